// Reducción de un ciclo, sin filtros, con todas las apuestas del desarrollo.
#include <benchmark/benchmark.h>

#include "engine/Desarrollo.h"
#include "engine/Reduccion.h"

using namespace combiplan;

namespace {

void UnCiclo(benchmark::State& estado, int V, int K, int t, int16_t metodo) {
  MatrizApuestas cond;
  DesarrollarApuestas(cond, V, K);
  std::vector<uint8_t> lista(static_cast<size_t>(V) + 1);
  for (int p = 0; p <= V; ++p) lista[static_cast<size_t>(p)] = static_cast<uint8_t>(p);
  IProgresoCalculo progreso;
  int32_t apuestas = 0;
  for (auto _ : estado) {
    MatrizApuestas red;
    OpcionesReduccion o;
    o.Tipo = static_cast<int16_t>(t);
    o.Metodo = metodo;
    o.ActivarCiclos = 0;
    EntradaReduccion e;
    e.condicionadas = &cond;
    e.listaNumeros = &lista;
    e.V = V;
    e.K = K;
    e.desarrolloCompleto = true;
    e.reducidas = &red;
    (void)ReducirCondicionadas(e, o, progreso);
    apuestas = red.NumApuestas();
    benchmark::DoNotOptimize(red.Datos());
  }
  estado.counters["condicionadas"] = cond.NumApuestas();
  estado.counters["reducidas"] = apuestas;
}

}  // namespace

BENCHMARK_CAPTURE(UnCiclo, Optimus_n1_V30_K6, 30, 6, 1, kMetodoOptimus)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(UnCiclo, Optimus_n2_V24_K6, 24, 6, 2, kMetodoOptimus)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(UnCiclo, Fast_n2_V20_K6, 20, 6, 2, kMetodoFast)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(UnCiclo, Fast_n1_V49_K6, 49, 6, 1, kMetodoFast)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(UnCiclo, Optimus_n1_V49_K6, 49, 6, 1, kMetodoOptimus)->Unit(benchmark::kSecond)->Iterations(1);
