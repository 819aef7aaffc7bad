// Escrutinio: una combinación contra un millón de apuestas, multiescrutinio de 100 ficheros de 10.000
// apuestas contra 3.500 sorteos y carga de 10.000 sorteos con una estadística.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "files/ImportarApuestas.h"
#include "scrutiny/Escrutinio.h"
#include "scrutiny/Estadisticas.h"
#include "scrutiny/MultiEscrutinio.h"
#include "services/Aleatorio.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

namespace {

// Apuestas de 6 números distintos de 1..49, ascendentes, al azar con semilla fija.
MatrizApuestas ApuestasAlAzar(int32_t n, double semilla) {
  Aleatorio g;
  g.Sembrar(semilla);
  MatrizApuestas m;
  m.Redimensionar(n, 6);
  for (int32_t b = 1; b <= n; ++b) {
    MascaraNumeros usados;
    for (int i = 0; i < 6;) {
      const int x = static_cast<int>(g.Entre1y(49));
      if (usados.Tiene(x)) continue;
      usados.Poner(x);
      m.Apuesta(b)[i++] = static_cast<uint8_t>(x);
    }
    std::sort(m.Apuesta(b), m.Apuesta(b) + 6);
  }
  return m;
}

std::string Texto(const MatrizApuestas& m) {
  std::string t;
  char linea[32];
  for (int32_t b = 1; b <= m.NumApuestas(); ++b) {
    const uint8_t* a = m.Apuesta(b);
    std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d\n", a[0], a[1], a[2], a[3], a[4], a[5]);
    t += linea;
  }
  return t;
}

void BM_UnaCombinacionContraUnMillon(benchmark::State& estado) {
  const MatrizApuestas m = ApuestasAlAzar(1000000, 7);
  const std::vector<uint8_t> ganadores{0, 3, 11, 19, 27, 35, 44};
  for (auto _ : estado) {
    auto r = EscrutarConComplementario(m, 1000000, ganadores, 8, false, {}, 0);
    benchmark::DoNotOptimize(r.contadores.data());
  }
}
BENCHMARK(BM_UnaCombinacionContraUnMillon)->Unit(benchmark::kMillisecond);

// Todo el trabajo de la ventana: leer los 100 ficheros y los sorteos, escrutar en los dos núcleos y
// escribir el informe resumen.
void BM_MultiEscrutinio100x10000Contra3500(benchmark::State& estado) {
  const auto dir = std::filesystem::temp_directory_path() / ("bench_multi_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> rutas;
  for (int f = 0; f < 100; ++f) {
    rutas.push_back((dir / ("a" + std::to_string(f) + ".txt")).string());
    std::ofstream(rutas.back(), std::ios::binary) << Texto(ApuestasAlAzar(10000, 100 + f));
  }
  const std::string sorteos = (dir / "sorteos.txt").string();
  std::ofstream(sorteos, std::ios::binary) << Texto(ApuestasAlAzar(3500, 3));
  auto base = std::make_unique<EspacioTrabajo>();
  auto et = EspacioImportacion(*base, 49);
  pruebas::ServiciosFalsos sv;  // la importación correcta no muestra nada
  for (auto _ : estado) {
    ReferenciaEscrutinio ref;
    OpcionesImportacion op;
    ref.n = ImportarApuestasASCII(*et, sv, sorteos, ref.combinaciones, op);
    std::vector<FicheroApuestas> ficheros(rutas.size());
    for (size_t i = 0; i < rutas.size(); ++i) {
      ficheros[i].ruta = rutas[i];
      ficheros[i].n = ImportarApuestasASCII(*et, sv, rutas[i], ficheros[i].apuestas, op);
      ficheros[i].importado = ficheros[i].n > 0;
    }
    std::vector<ResultadoMultiFichero> r;
    EscrutarMultiple(ficheros, ref, {}, r);
    const std::string informe = InformeMultiEscrutinio(ficheros, ref, r, 6, false);
    benchmark::DoNotOptimize(informe.data());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MultiEscrutinio100x10000Contra3500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Solo el escrutinio (ficheros ya leídos), con uno y con dos hilos.
void BM_MultiEscrutinioSoloCalculo(benchmark::State& estado) {
  std::vector<FicheroApuestas> ficheros(100);
  for (int f = 0; f < 100; ++f) {
    ficheros[static_cast<size_t>(f)].apuestas = ApuestasAlAzar(10000, 100 + f);
    ficheros[static_cast<size_t>(f)].n = 10000;
    ficheros[static_cast<size_t>(f)].importado = true;
  }
  ReferenciaEscrutinio ref;
  ref.combinaciones = ApuestasAlAzar(3500, 3);
  ref.n = 3500;
  OpcionesMultiEscrutinio op;
  op.hilos = static_cast<int>(estado.range(0));
  for (auto _ : estado) {
    std::vector<ResultadoMultiFichero> r;
    EscrutarMultiple(ficheros, ref, op, r);
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_MultiEscrutinioSoloCalculo)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cargar10000SorteosYEstadistica(benchmark::State& estado) {
  const MatrizApuestas m = ApuestasAlAzar(10000, 11);
  std::string texto;
  char linea[64];
  for (int32_t b = 1; b <= 10000; ++b) {
    const uint8_t* a = m.Apuesta(b);
    std::snprintf(linea, sizeof linea, "%02d,%02d,%02d,%02d,%02d,%02d %d %d %s\r\n", a[0], a[1], a[2], a[3], a[4], a[5],
                  1985 + b / 104, b % 104 + 1, b % 2 ? "J" : "S");
    texto += linea;
  }
  const int dato = static_cast<int>(estado.range(0));
  for (auto _ : estado) {
    const auto c = LeerSorteos(texto);
    const ResultadoEstadistica r = CalcularEstadistica(c->sorteos, {}, dato);
    benchmark::DoNotOptimize(r.lineas.data());
  }
}
BENCHMARK(BM_Cargar10000SorteosYEstadistica)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
