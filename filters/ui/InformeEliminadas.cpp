#include "filters/ui/InformeEliminadas.h"

#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Formato.h"
#include "services/Servicios.h"

namespace combiplan {

// Provisional: las cuentas del último cálculo por filtro, hasta que exista el informe de ficheros.
void VerInformeEliminadas(EspacioTrabajo& et, IServicios& servicios, QWidget*) {
  std::string texto = "APUESTAS ELIMINADAS EN EL ÚLTIMO CÁLCULO\n";
  double total = 0;
  for (int f = 1; f <= kNumFiltros; ++f) {
    const int32_t n = et.EliminadasPorFiltro[static_cast<size_t>(f)];
    total += n;
    texto += "\n" + std::to_string(f) + ". " + Filtro(f).titulo + ": " + FormatoCantidad(n);
  }
  texto += "\n\nTotal: " + FormatoCantidad(total);
  servicios.Mensaje(texto, IconoMensaje::Informacion);
}

}  // namespace combiplan
