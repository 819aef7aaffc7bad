#include "engine/Extras.h"

#include <cstddef>

#include "services/Aleatorio.h"

namespace combiplan {

std::vector<uint8_t> AsignarExtras(const std::vector<uint8_t>& elegidos, int modo, int32_t cuenta) {
  std::vector<uint8_t> r(static_cast<size_t>(cuenta < 0 ? 0 : cuenta) + 1, 0);
  const auto i = static_cast<int64_t>(elegidos.size());
  if (i == 0) return r;
  Aleatorio g;
  for (int32_t j = 1; j <= cuenta; ++j) {
    int64_t k = 0;  // índice 0..i−1 en elegidos
    if (modo == 1) {
      k = (j - 1) % i;
    } else if (modo == 2) {
      g.Reiniciar();
      g.Sembrar(j);
      const int64_t a = g.Entre0y(static_cast<double>(i));
      k = a >= 1 ? a - 1 : i - 1;
    }
    r[static_cast<size_t>(j)] = elegidos[static_cast<size_t>(k)];
  }
  return r;
}

}  // namespace combiplan
