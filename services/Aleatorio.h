#pragma once
#include <cstdint>

namespace combiplan {

// Generador pseudoaleatorio fijo: los mismos resultados en toda máquina para la misma semilla.
// Estado de 24 bits; congruencial s = (s * 0x43FD43FD + 0xC39EC3) mod 2^24.
class Aleatorio {
 public:
  static constexpr uint32_t kEstadoInicial = 0x8000BF;

  Aleatorio() = default;
  // Vuelve al estado inicial fijo.
  void Reiniciar() { s_ = kEstadoInicial; }
  // Siembra con un número (se usan los 32 bits altos de su representación IEEE-754).
  void Sembrar(double x);
  // Siembra con los segundos desde la medianoche local (con su fracción).
  void SembrarReloj(double segundosDesdeMedianoche) { Sembrar(segundosDesdeMedianoche); }
  // Siguiente valor en [0,1).
  double Siguiente() {
    s_ = (s_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(s_) / 16777216.0;
  }
  // Int(aleatorio × n + 1): entero de 1 a n.
  int64_t Entre1y(double n) { return EnteroInferior(Siguiente() * n + 1.0); }
  // Parte entera de (aleatorio × n): entero de 0 a n−1.
  int64_t Entre0y(double n) { return EnteroInferior(Siguiente() * n); }

  uint32_t Estado() const { return s_; }
  void FijarEstado(uint32_t s) { s_ = s & 0xFFFFFFu; }

 private:
  static int64_t EnteroInferior(double v);
  uint32_t s_ = kEstadoInicial;
};

}  // namespace combiplan
