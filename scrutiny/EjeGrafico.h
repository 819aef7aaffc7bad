#pragma once
#include <cstdint>

namespace combiplan {

// Eje vertical de un gráfico de cuentas: de 0 a `tope` con una marca cada `paso`, todas en números
// enteros.
struct EjeCuentas {
  int64_t paso = 1;
  int64_t tope = 1;
  bool operator==(const EjeCuentas&) const = default;
};

// El paso más pequeño de la serie 1, 2, 5, 10, 20, 50… que cubre `mayor` con `intervalos` como mucho, y
// el tope en la primera marca que llega a `mayor` (sin nada que contar, de 0 a 1).
EjeCuentas CalcularEjeCuentas(int64_t mayor, int intervalos = 5);

}  // namespace combiplan
