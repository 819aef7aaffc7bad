// Programa de libFuzzer para los lectores de datos de fuera: el objetivo se elige con la variable
// COMBIPLAN_FUZZ_OBJETIVO; con el valor "lista", escribe los nombres de los objetivos y termina.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/Objetivos.h"

using combiplan::fuzz::ObjetivoFuzz;

namespace {
const ObjetivoFuzz* objetivo = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* nombre = std::getenv("COMBIPLAN_FUZZ_OBJETIVO");
  if (nombre != nullptr && std::string_view(nombre) == "lista") {
    for (const auto& o : combiplan::fuzz::Objetivos()) std::printf("%s\n", o.nombre);
    std::exit(0);
  }
  if (nombre != nullptr) objetivo = combiplan::fuzz::BuscarObjetivo(nombre);
  if (objetivo == nullptr) {
    std::fprintf(stderr, "COMBIPLAN_FUZZ_OBJETIVO ha de ser uno de:\n");
    for (const auto& o : combiplan::fuzz::Objetivos()) std::fprintf(stderr, "  %s\n", o.nombre);
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
  objetivo->probar(std::string_view(reinterpret_cast<const char*>(datos), tam));
  return 0;
}
