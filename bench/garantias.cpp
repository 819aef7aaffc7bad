// Tabla de garantías del sistema total (Release, los hilos de la máquina).
#include <benchmark/benchmark.h>

#include <numeric>

#include "engine/Desarrollo.h"
#include "scrutiny/Garantias.h"

namespace {

using namespace combiplan;

// n apuestas repartidas por todo el desarrollo de V números (una de cada C(V,6)/n).
MatrizApuestas Repartidas(int V, int32_t n) {
  MatrizApuestas todas;
  const int32_t total = DesarrollarApuestas(todas, V, 6);
  MatrizApuestas r;
  r.Redimensionar(n, 6);
  for (int32_t b = 1; b <= n; ++b) {
    const int32_t origen = static_cast<int32_t>(1 + (static_cast<int64_t>(b - 1) * total) / n);
    for (int e = 1; e <= 6; ++e) r(b, e) = todas(origen, e);  // posiciones = números 1..V
  }
  return r;
}

void Medir(benchmark::State& estado, int V, int32_t n, int elemento) {
  DefinicionGarantias d;
  d.numeros.resize(static_cast<size_t>(V));
  std::iota(d.numeros.begin(), d.numeros.end(), 1);
  d.K = 6;
  d.maximo = 49;
  d.nivel = 5;
  AplicarElementoGarantia(d, elemento);
  const MatrizApuestas r = Repartidas(V, n);
  OpcionesCalculoGarantias op;
  op.conHuecos = true;
  for (auto _ : estado) {
    TablaGarantias t;
    HuecosGarantia h;
    CalcularGarantias(d, r, n, op, t, &h);
    benchmark::DoNotOptimize(t.comprobadas);
  }
}

void TotalV20Contra1500(benchmark::State& s) { Medir(s, 20, 1500, 6); }
void TotalV49Contra163(benchmark::State& s) { Medir(s, 49, 163, 6); }
void TodasV20Contra1500(benchmark::State& s) { Medir(s, 20, 1500, 0); }

}  // namespace

BENCHMARK(TotalV20Contra1500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TotalV49Contra163)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(TodasV20Contra1500)->Unit(benchmark::kMillisecond)->UseRealTime();
