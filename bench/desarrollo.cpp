// Desarrollo de C(49,6) = 13.983.816 apuestas.
#include <benchmark/benchmark.h>

#include "engine/Desarrollo.h"

using namespace combiplan;

static void BM_DesarrollarApuestas_49_6(benchmark::State& estado) {
  MatrizApuestas m;
  int cesiones = 0;
  for (auto _ : estado) {
    const int32_t n = DesarrollarApuestas(m, 49, 6, [&] { ++cesiones; });
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(m.Datos());
    benchmark::ClobberMemory();
  }
  estado.counters["apuestas"] = 13983816;
}
BENCHMARK(BM_DesarrollarApuestas_49_6)->Unit(benchmark::kMillisecond)->MinTime(2.0);
