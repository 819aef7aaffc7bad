#include "services/Formato.h"

#include <cmath>
#include <cstdio>

namespace combiplan {
namespace {

// Agrupa de tres en tres las cifras de un entero sin signo escrito en decimal.
std::string AgruparMillares(const std::string& cifras) {
  std::string r;
  const size_t n = cifras.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += '.';
    r += cifras[i];
  }
  return r;
}

std::string CifrasEnteras(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

std::string FormatoCantidad(double valor) {
  if (!std::isfinite(valor)) return "0";
  double r = std::round(valor);  // mitad lejos de cero
  if (r == 0) r = 0;             // sin "-0"
  const bool negativo = r < 0;
  if (negativo) r = -r;
  std::string s = AgruparMillares(CifrasEnteras(r));
  return negativo && r != 0 ? "-" + s : s;
}

std::string FormatoImporte(double valor) {
  if (!std::isfinite(valor)) return "0,00";
  const bool negativo = valor < 0;
  double centimos = std::round(std::fabs(valor) * 100.0);
  const double enteros = std::floor(centimos / 100.0);
  const int resto = static_cast<int>(centimos - enteros * 100.0);
  char dec[4];
  std::snprintf(dec, sizeof dec, "%02d", resto);
  std::string s = AgruparMillares(CifrasEnteras(enteros)) + "," + dec;
  return negativo && centimos != 0 ? "-" + s : s;
}

}  // namespace combiplan
