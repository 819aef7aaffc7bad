#include "nucleo/a.h"

#include <cstdlib>
#include <stdexcept>

int Leer(int n) {
  if (n < 0) throw std::runtime_error("Número no válido");
  return n;
}

int Cuenta(const char* s) { return std::atoi(s); }
