#include "cli/ArgumentosHerramientas.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace combiplan::cli {

std::optional<long long> EnteroArgumento(const std::string& s) {
  long long v = 0;
  const auto* fin = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), fin, v);
  if (s.empty() || ec != std::errc() || p != fin) return std::nullopt;
  return v;
}

std::optional<std::vector<int>> ListaArgumento(const std::string& s, int minimo, int maximo) {
  std::vector<int> r;
  size_t desde = 0;
  for (;;) {
    const size_t coma = s.find(',', desde);
    const auto n = EnteroArgumento(s.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
    if (!n || *n < minimo || *n > maximo) return std::nullopt;
    r.push_back(static_cast<int>(*n));
    if (coma == std::string::npos) break;
    desde = coma + 1;
  }
  auto ordenados = r;
  std::sort(ordenados.begin(), ordenados.end());
  if (std::adjacent_find(ordenados.begin(), ordenados.end()) != ordenados.end()) return std::nullopt;
  return r;
}

int LineaIncorrecta(const std::string& motivo, const char* uso) {
  std::cerr << "Línea de órdenes incorrecta: " << motivo << "\n" << uso;
  return 2;
}

}  // namespace combiplan::cli
