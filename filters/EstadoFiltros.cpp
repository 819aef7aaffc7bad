#include "filters/EstadoFiltros.h"

namespace combiplan {

int EstadoFiltros::ContarActivos() const {
  int n = 0;
  for (int f = 1; f <= kNumFiltros; ++f)
    if (FiltrosActivados[f] == 1) ++n;
  return n;
}

const DescripcionFiltro& Filtro(int numero) {
  static const DescripcionFiltro tabla[kNumFiltros + 1] = {
      {"", "", "", false},
      {"BAJOS Y ALTOS", "Filtrando ... Bajos y Altos", "ALTOSBAJOS", false},
      {"DECENAS", "Filtrando ... Decenas", "DECENAS", false},
      {"DISTANCIAS", "Filtrando ... Distancias", "DISTANCIAS", true},
      {"GRUPOS DE NUMEROS", "Filtrando ... Grupos de números", "GRUPOS", false},
      {"GRUPOS RELACIONADOS", "Filtrando ... Gru. Relacionados", "GRUPOSRELACIONADOS", false},
      {"PARES E IMPARES", "Filtrando ... Pares e Impares", "PARESIMPARES", false},
      {"SEGUIDOS", "Filtrando ... Seguidos", "SEGUIDOS", false},
      {"SUMAS", "Filtrando ... Sumas", "SUMAS", false},
      {"TERMINACIONES", "Filtrando ... Terminaciones", "TERMINACIONES", false},
      {"POSICIONES", "Filtrando ... Posiciones", "POSICIONES", true},
      {"HOMOLOGOS", "Filtrando ... Homólogos", "HOMOLOGOS", true},
      {"GRUPOS DE APUESTAS", "Filtrando ... Gru. de Apuestas", "GRUPOSDEAPUESTAS", true},
      {"GRUPOS VALORACIONES", "Filtrando ... Valoraciones", "VALORACIONES", true},
      {"SUMAS POR TRIOS", "Filtrando ... Sumas por Trios", "SUMASPORTRIOS", true},
  };
  if (numero < 1 || numero > kNumFiltros) return tabla[0];
  return tabla[numero];
}

}  // namespace combiplan
