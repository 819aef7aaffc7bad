#pragma once
#include <cstdint>

namespace combiplan {

inline constexpr int16_t kMetodoFast = 0;
inline constexpr int16_t kMetodoOptimus = 1;

// Cómo se hace la próxima reducción. Los nombres son también los elementos de Reduccion en la base.
struct OpcionesReduccion {
  int16_t Tipo = 0;                   // nivel de garantía t: T = K − t (0..4)
  int16_t Metodo = kMetodoOptimus;    // 0 "Fast", 1 "Optimus"
  int16_t Porcentaje = 100;           // 0 o más de 100 se ejecutan como 100
  int16_t ActivarNumeroApuestas = 0;  // 1 = parar por número de apuestas
  int32_t NuApuestas = 1;             // menos de 1 se ejecuta como 1
  int16_t ApuestasExactas = 0;        // 1 = llevar el resultado a NuApuestas exactas (solo K = 6)
  int16_t ActivarCiclos = 1;          // 1 = repetir en ciclos
  int16_t Aleatorio = 0;              // 1 = sembrar cada ciclo con el reloj

  bool operator==(const OpcionesReduccion&) const = default;
};

}  // namespace combiplan
