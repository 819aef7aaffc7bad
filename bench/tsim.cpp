// Reductor T si M: un ciclo completo de la búsqueda.
#include <benchmark/benchmark.h>

#include "tests/support/ServiciosFalsos.h"
#include "tools/ReductorTsiM.h"

namespace {

using namespace combiplan;

// Detiene la búsqueda justo tras el primer ciclo completado.
class UnCiclo : public IProgresoTsiM {
 public:
  bool* detener = nullptr;
  void CicloActual(double c) override {
    if (c >= 1) *detener = true;
  }
};

void TsiMUnCiclo(benchmark::State& estado) {
  const int V = static_cast<int>(estado.range(0)), K = static_cast<int>(estado.range(1));
  const int T = static_cast<int>(estado.range(2)), M = static_cast<int>(estado.range(3));
  std::vector<uint8_t> numeros;
  for (int n = 1; n <= V; ++n) numeros.push_back(static_cast<uint8_t>(n));
  pruebas::ServiciosFalsos servicios;
  int32_t mejor = 0;
  for (auto _ : estado) {
    bool detener = false;
    UnCiclo progreso;
    progreso.detener = &detener;
    ResultadoTsiM r;
    BuscarTsiM(numeros, {K, T, M, true, false}, servicios, detener, progreso, r);
    mejor = r.mejor;
    benchmark::DoNotOptimize(r.apuestas.Datos());
  }
  estado.counters["apuestas"] = mejor;
}

BENCHMARK(TsiMUnCiclo)->Args({20, 6, 3, 6})->Args({25, 6, 4, 6})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
