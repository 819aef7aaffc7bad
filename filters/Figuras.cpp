/*
 * Builds figure strings from per-class counts and turns them into figure numbers and labels. A
 * figure is classified only by its length and by which digit characters it contains, so the order
 * of the counts does not matter. Example: counts {1,1,1,3,0} give "1113", which has length 4 and
 * contains digit 3, so it becomes number 7 with label "3-1-1-1".
 */
#include "filters/Figuras.h"

namespace combiplan {

namespace {
bool Tiene(unsigned mascara, int cifra) { return (mascara >> cifra) & 1u; }
}  // namespace

// Counts of 10 or more add two characters, so the length is not always the number of nonzero
// counts. Example: {0,2,4} gives "24".
std::string ConstruirFigura(const int* cuentas, int n) {
  std::string figura;
  for (int i = 0; i < n; ++i)
    if (cuentas[i] != 0) figura += std::to_string(cuentas[i]);
  return figura;
}

int LongitudCuenta(int cuenta) {
  if (cuenta == 0) return 0;
  return static_cast<int>(std::to_string(cuenta).size());
}

// Bit d is set for each decimal digit d of the count, so 12 gives bits 1 and 2 (mask 6). A count
// of 0 gives an empty mask, matching its absence from the figure.
unsigned CifrasCuenta(int cuenta) {
  if (cuenta == 0) return 0;
  unsigned m = 0;
  for (char c : std::to_string(cuenta))
    if (c >= '0' && c <= '9') m |= 1u << (c - '0');
  return m;
}

// Each length tests the larger digits first. Length 2 with a 5 gives 2 ("5-1"), with a 4 gives 3
// ("4-2"), and otherwise 5 ("3-3"). Any other length, including 0, gives 0.
int ClasificarDecenasSeguidos(int longitud, unsigned m) {
  switch (longitud) {
    case 1: return Tiene(m, 6) ? 1 : 0;
    case 2: return Tiene(m, 5) ? 2 : Tiene(m, 4) ? 3 : 5;
    case 3: return Tiene(m, 4) ? 4 : Tiene(m, 3) ? 6 : 8;
    case 4: return Tiene(m, 3) ? 7 : 9;
    case 5: return 10;
    case 6: return 11;
    default: return 0;
  }
}

// Unlike the decenas table there is no "6-0" here, so length 1 falls to default and gives 0.
// Length 2 checks 4 before 5, so "45" counts as 2 ("4-2").
int ClasificarTerminaciones(int longitud, unsigned m) {
  switch (longitud) {
    case 2: return Tiene(m, 4) ? 2 : Tiene(m, 5) ? 1 : 4;
    case 3: return Tiene(m, 4) ? 3 : Tiene(m, 3) ? 5 : 7;
    case 4: return Tiene(m, 3) ? 6 : 8;
    case 5: return 9;
    case 6: return 10;
    default: return 0;
  }
}

namespace {
unsigned MascaraTexto(std::string_view figura) {
  unsigned m = 0;
  for (char c : figura)
    if (c >= '0' && c <= '9') m |= 1u << (c - '0');
  return m;
}
}  // namespace

int ClasificarFiguraDecenasSeguidos(std::string_view figura) {
  return ClasificarDecenasSeguidos(static_cast<int>(figura.size()), MascaraTexto(figura));
}

int ClasificarFiguraTerminaciones(std::string_view figura) {
  return ClasificarTerminaciones(static_cast<int>(figura.size()), MascaraTexto(figura));
}

const char* RotuloFiguraDecenas(int figura) {
  static const char* const r[] = {"",      "6-0",     "5-1",   "4-2",     "4-1-1",    "3-3",
                                  "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1"};
  return figura >= 1 && figura <= kFigurasDecenas ? r[figura] : "";
}

// Figure 11 exists only for seguidos. It lies outside the decenas range, so every other number is
// handed on to RotuloFiguraDecenas.
const char* RotuloFiguraSeguidos(int figura) {
  if (figura == 11) return "1-1-1-1-1-1";
  return RotuloFiguraDecenas(figura);
}

const char* RotuloFiguraTerminaciones(int figura) {
  static const char* const r[] = {"",        "5-1",   "4-2",     "4-1-1",     "3-3",        "3-2-1",
                                  "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1"};
  return figura >= 1 && figura <= kFigurasTerminaciones ? r[figura] : "";
}

}  // namespace combiplan
