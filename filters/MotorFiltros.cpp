#include "filters/MotorFiltros.h"

namespace combiplan {

int32_t CondicionarApuestas(EstadoFiltros& estado, const EntradaFiltrado& entrada) {
  if (entrada.K != 6)
    for (int f = 1; f <= kNumFiltros; ++f)
      if (Filtro(f).soloK6) estado.FiltrosActivados[f] = 0;
  // Las pruebas de cada filtro se incorporan aquí; de momento ninguna elimina apuestas.
  int32_t total = 0;
  if (entrada.eliminadas)
    for (int f = 1; f <= kNumFiltros; ++f) total += (*entrada.eliminadas)[f];
  return total;
}

}  // namespace combiplan
