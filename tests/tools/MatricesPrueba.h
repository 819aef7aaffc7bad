#pragma once
// Conjuntos de apuestas escritos como listas, para las pruebas de las herramientas.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/MatrizApuestas.h"

namespace combiplan::pruebas {

inline MatrizApuestas Matriz(const std::vector<std::vector<uint8_t>>& apuestas) {
  MatrizApuestas m;
  m.Redimensionar(static_cast<int32_t>(apuestas.size()), apuestas.empty() ? 6 : static_cast<int>(apuestas[0].size()));
  for (size_t b = 0; b < apuestas.size(); ++b)
    std::copy(apuestas[b].begin(), apuestas[b].end(), m.Apuesta(static_cast<int32_t>(b) + 1));
  return m;
}

inline std::vector<std::vector<uint8_t>> Filas(const MatrizApuestas& m) {
  std::vector<std::vector<uint8_t>> v;
  for (int32_t b = 1; b <= m.NumApuestas(); ++b) v.emplace_back(m.Apuesta(b), m.Apuesta(b) + m.K());
  return v;
}

}  // namespace combiplan::pruebas
