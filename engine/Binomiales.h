#pragma once
#include <array>
#include <bit>
#include <cstdint>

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

}  // namespace combiplan
