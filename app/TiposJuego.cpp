/*
 * Holds the fixed table of the eight built-in game types and returns one by index. Any index
 * outside 0..7 falls back to the first entry, the free game with numbers up to 90.
 */
#include "app/TiposJuego.h"

namespace combiplan {

const TipoJuegoIntegrado& TipoIntegrado(int indice) {
  // A function-local static, built on the first call. Each row follows the field order of
  // TipoJuegoIntegrado.
  static const TipoJuegoIntegrado tabla[kNumTiposIntegrados] = {
      {"01: Juego Libre/Free Game", 90, 6, 0, 19, "Números Extras", false, 9, false},
      {"02: 5/50 + 2/12", 50, 5, 1, 12, "Estrellas", false, 5, false},
      {"03: 5/54 + 1/10", 54, 5, 0, 9, "Número Clave", false, 6, false},
      {"04: 6/49", 49, 6, -1, -1, "Números Extras", true, 5, false},
      {"05: 7/39", 39, 7, -1, -1, "Números Extras", false, 4, false},
      {"06: Bonoloto", 49, 6, -1, -1, "Números Extras", true, 5, false},
      {"07: 6/31 + 1/12", 31, 6, 1, 12, "Número de Caballo", false, 4, false},
      {"08: Primitiva con Reintegro", 49, 6, 0, 9, "Reintegros", true, 5, true},
  };
  if (indice < 0 || indice >= kNumTiposIntegrados) return tabla[0];
  return tabla[indice];
}

}  // namespace combiplan
