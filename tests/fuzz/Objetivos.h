#pragma once
#include <span>
#include <string_view>

namespace combiplan::fuzz {

// Un lector de datos de fuera puesto a prueba con bytes cualesquiera: ni un fallo de memoria, ni una
// excepción que escape, ni una reserva desmedida. Su corpus de semillas está en corpus/<nombre> y los
// casos que rompieron algo, ya corregidos, en regresiones/<nombre>.
struct ObjetivoFuzz {
  const char* nombre;
  void (*probar)(std::string_view datos);
};

std::span<const ObjetivoFuzz> Objetivos();
const ObjetivoFuzz* BuscarObjetivo(std::string_view nombre);

}  // namespace combiplan::fuzz
