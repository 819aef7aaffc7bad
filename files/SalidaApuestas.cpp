#include "files/SalidaApuestas.h"

namespace combiplan {

void AnadirLineaApuesta(std::string& destino, const uint8_t* numeros, int K, int extra) {
  auto dos = [&](int v) {
    destino += static_cast<char>('0' + (v / 10) % 10);
    destino += static_cast<char>('0' + v % 10);
  };
  for (int i = 0; i < K; ++i) {
    if (i > 0) destino += ' ';
    dos(numeros[i]);
  }
  if (extra >= 0) {
    destino += ' ';
    dos(extra);
  }
  destino += '\n';
}

}  // namespace combiplan
