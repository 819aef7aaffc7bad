#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MatrizApuestas.h"

namespace combiplan {

// Cuántas apuestas analizadas llevan cada número (1..90) y cada extra (0..19).
struct AnalisisApuestas {
  int32_t apuestas = 0;
  std::array<int32_t, 91> numeros{};
  std::array<int32_t, 20> extras{};
};

// Cuenta las apuestas 1..n (números). Con `extras` (uno por apuesta, 1..n) cuenta también los extras.
AnalisisApuestas AnalizarApuestas(const MatrizApuestas& apuestas, int32_t n, int K,
                                  const std::vector<uint8_t>* extras = nullptr);

// Valor redondeado a `decimales` sin ceros de sobra y con coma decimal ("16,67", "100", "0,5").
std::string NumeroRedondeado(double valor, int decimales);
// Texto de una cuenta en modo porcentaje: c × 100 / n redondeado a 2 decimales + " %"; vacío si c = 0.
std::string TextoPorcentajeAnalisis(int32_t c, int32_t n);
// Detalle: por cada número con cuenta, "nn  c" con la cuenta en 19 columnas y el porcentaje con un
// decimal y "%", con CR+LF ("01  100                100%").
std::string DetalleAnalisis(const AnalisisApuestas& a);

}  // namespace combiplan
