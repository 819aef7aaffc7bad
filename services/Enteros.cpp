#include "services/Enteros.h"

#include <algorithm>

#include "services/Texto.h"

namespace combiplan {

namespace {

Fallo FalloNumero(std::string_view texto, int codigo) {
  return Fallo{std::string(codigo == kNoEsNumero ? "No coinciden los tipos" : "Desbordamiento") + " ('" +
                   TextoImprimible(texto, 40) + "')",
               codigo};
}

}  // namespace

Resultado<int64_t> LeerEntero(std::string_view texto, int64_t minimo, int64_t maximo) {
  size_t a = 0, b = texto.size();
  auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (a < b && blanco(texto[a])) ++a;
  while (b > a && blanco(texto[b - 1])) --b;
  const std::string_view s = texto.substr(a, b - a);
  size_t i = 0;
  bool negativo = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativo = s[i++] == '-';
  if (i == s.size()) return FalloNumero(s, kNoEsNumero);
  int64_t v = 0;
  bool desborda = false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return FalloNumero(s, kNoEsNumero);
    if (v > 100000000000LL)
      desborda = true;
    else
      v = v * 10 + (s[i] - '0');
  }
  if (negativo) v = -v;
  if (desborda || v < minimo || v > maximo) return FalloNumero(s, kDesbordamiento);
  return v;
}

Resultado<int64_t> LeerCifras(std::string_view texto, size_t maxCifras) {
  if (texto.empty() || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return FalloNumero(texto, kNoEsNumero);
  if (texto.size() > std::min<size_t>(maxCifras, 18)) return FalloNumero(texto, kDesbordamiento);
  int64_t v = 0;
  for (char c : texto) v = v * 10 + (c - '0');
  return v;
}

Resultado<std::vector<int64_t>> LeerListaEnteros(std::string_view texto, char separador, int64_t minimo, int64_t maximo,
                                                 bool distintos, size_t maximoElementos) {
  std::vector<int64_t> r;
  if (texto.empty()) return r;
  for (size_t desde = 0;;) {
    const size_t fin = texto.find(separador, desde);
    const std::string_view campo = texto.substr(desde, fin == std::string_view::npos ? fin : fin - desde);
    if (r.size() == maximoElementos) return Fallo{"hay más de " + std::to_string(maximoElementos) + " valores"};
    const auto v = LeerEntero(campo);
    if (!v) return Fallo{"'" + TextoImprimible(campo, 40) + "' no es un número"};
    if (*v < minimo || *v > maximo)
      return Fallo{std::to_string(*v) + " no está entre " + std::to_string(minimo) + " y " + std::to_string(maximo)};
    if (distintos && std::find(r.begin(), r.end(), *v) != r.end()) return Fallo{std::to_string(*v) + " está repetido"};
    r.push_back(*v);
    if (fin == std::string_view::npos) return r;
    desde = fin + 1;
  }
}

}  // namespace combiplan
