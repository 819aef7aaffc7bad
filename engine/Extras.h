#pragma once
#include <cstdint>
#include <vector>

namespace combiplan {

// Un extra por apuesta (índices 1..cuenta; el 0 no se usa) a partir de los extras elegidos E[1..i]
// (ascendentes) y el modo: 0 "Al directo" (todas E[1]), 1 "Secuenciales" (E[1], E[2], … por turno),
// 2 "Aleatorios" (apuesta j: generador reiniciado y sembrado con j; a = parte entera de (aleatorio × i);
// E[a] si a ≥ 1, E[i] si a = 0). Sin extras elegidos devuelve todo a 0.
std::vector<uint8_t> AsignarExtras(const std::vector<uint8_t>& elegidos, int modo, int32_t cuenta);

}  // namespace combiplan
