#include "services/Formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "services/Texto.h"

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

std::string FormatoDecimal(double valor) {
  if (!std::isfinite(valor)) return "0";
  if (valor == 0) return "0";  // sin "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", valor);
  std::string s = buf;
  if (s.find('e') != std::string::npos) {
    // Sin notación científica: enteros grandes enteros, fracciones pequeñas con seis decimales.
    std::snprintf(buf, sizeof buf, std::fabs(valor) >= 1 ? "%.0f" : "%.6f", valor);
    s = buf;
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
  }
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::optional<double> LeerImporte(std::string_view texto) {
  const std::string t = Recortar(texto);
  if (t.empty() || t.size() > 64) return std::nullopt;
  std::string limpio;
  const bool conComa = t.find(',') != std::string::npos;
  for (char c : t) {
    if (c >= '0' && c <= '9')
      limpio += c;
    else if (c == ',')
      limpio += '.';
    else if (c == '.') {
      if (!conComa) limpio += '.';
    } else {
      return std::nullopt;
    }
  }
  if (std::count(limpio.begin(), limpio.end(), '.') > 1 || limpio == ".") return std::nullopt;
  double v = 0;
  const auto [p, ec] = std::from_chars(limpio.data(), limpio.data() + limpio.size(), v);
  if (ec != std::errc() || p != limpio.data() + limpio.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace combiplan
