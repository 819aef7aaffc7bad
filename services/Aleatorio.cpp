#include "services/Aleatorio.h"

#include <bit>
#include <cmath>

namespace combiplan {

void Aleatorio::Sembrar(double x) {
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const uint32_t hi = static_cast<uint32_t>(bits >> 32);
  s_ = (s_ & 0xFFu) | (((hi ^ (hi >> 16)) & 0xFFFFu) << 8);
}

int64_t Aleatorio::EnteroInferior(double v) { return static_cast<int64_t>(std::floor(v)); }

}  // namespace combiplan
