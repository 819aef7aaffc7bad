#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace combiplan {

// C(n,k) exactos para n ≤ 90 y k ≤ 13 (0 si k > n), para las cuentas de la reducción y la optimización.
struct TablaBinomiales {
  std::array<std::array<uint64_t, 14>, 91> c{};
  constexpr TablaBinomiales() {
    for (int n = 0; n <= 90; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= 13; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
};
inline constexpr TablaBinomiales kBinomiales{};

// Rango colex de los bits de una máscara: su lugar (desde 0) entre las máscaras con tantos unos.
inline uint64_t RangoColex(uint64_t m) {
  uint64_t r = 0;
  int i = 1;
  while (m) {
    r += kBinomiales.c[std::countr_zero(m)][i++];
    m &= m - 1;
  }
  return r;
}

// La máscara de k unos entre las posiciones 0..V−1 con ese rango colex (la inversa de RangoColex).
inline uint64_t MascaraDeRangoColex(uint64_t r, int k, int V) {
  uint64_t m = 0;
  int c = V - 1;
  for (int i = k; i >= 1; --i) {
    while (kBinomiales.c[c][i] > r) --c;
    m |= uint64_t{1} << c;
    r -= kBinomiales.c[c][i];
    --c;
  }
  return m;
}

// Las máscaras de los subconjuntos de s elementos de m (en orden lexicográfico de posiciones), en `salida`.
inline void SubconjuntosDeMascara(uint64_t m, int s, std::vector<uint64_t>& salida) {
  salida.clear();
  int e[64];
  int n = 0;
  for (uint64_t x = m; x; x &= x - 1) e[n++] = std::countr_zero(x);
  if (s < 0 || s > n) return;
  int idx[64];
  for (int i = 0; i < s; ++i) idx[i] = i;
  for (;;) {
    uint64_t w = 0;
    for (int i = 0; i < s; ++i) w |= uint64_t{1} << e[idx[i]];
    salida.push_back(w);
    int i = s - 1;
    while (i >= 0 && idx[i] == n - s + i) --i;
    if (i < 0) return;
    ++idx[i];
    for (int j = i + 1; j < s; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace combiplan
