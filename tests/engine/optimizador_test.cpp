#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Optimizador.h"
#include "services/Errores.h"
#include "tests/engine/ApoyoReduccion.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {

// Comprobación independiente: cada condicionada (posiciones) comparte al menos K − t números con alguna
// apuesta del resultado (números, traducidos con la lista). Devuelve cuántas quedan sin cubrir.
int SinCubrir(const MatrizApuestas& cond, const MatrizApuestas& resultado, const std::vector<uint8_t>& lista, int t) {
  const int K = cond.K();
  int fallos = 0;
  for (int32_t c = 1; c <= cond.NumApuestas(); ++c) {
    bool cubierta = false;
    for (int32_t r = 1; r <= resultado.NumApuestas() && !cubierta; ++r) {
      int comunes = 0;
      for (int i = 1; i <= K; ++i)
        for (int j = 1; j <= K; ++j) comunes += lista[cond(c, i)] == resultado(r, j);
      cubierta = comunes >= K - t;
    }
    fallos += !cubierta;
  }
  return fallos;
}

// Cada apuesta del resultado es una condicionada (y por tanto pasa los filtros).
bool TodasCondicionadas(const MatrizApuestas& cond, const MatrizApuestas& resultado,
                        const std::vector<uint8_t>& lista) {
  std::set<std::vector<uint8_t>> conjunto;
  for (int32_t c = 1; c <= cond.NumApuestas(); ++c) {
    std::vector<uint8_t> a;
    for (int i = 1; i <= cond.K(); ++i) a.push_back(lista[cond(c, i)]);
    conjunto.insert(a);
  }
  for (int32_t r = 1; r <= resultado.NumApuestas(); ++r)
    if (!conjunto.count(std::vector<uint8_t>(resultado.Apuesta(r), resultado.Apuesta(r) + resultado.K()))) return false;
  return true;
}

MatrizApuestas DeMascaras(const std::vector<MascaraApuesta>& m, int K, const std::vector<uint8_t>& lista) {
  MatrizApuestas r;
  r.Redimensionar(static_cast<int32_t>(m.size()), K);
  for (size_t i = 0; i < m.size(); ++i) {
    uint8_t p[64];
    PosicionesDeMascara(m[i], p);
    for (int j = 0; j < K; ++j) r.Apuesta(static_cast<int32_t>(i) + 1)[j] = lista[p[j]];
  }
  return r;
}

// Filtro sencillo: fuera las apuestas con las posiciones 1 y 2 juntas o con suma par de posiciones.
bool FiltroSencillo(const uint8_t* a, int K) {
  int suma = 0;
  bool uno = false, dos = false;
  for (int j = 0; j < K; ++j) {
    suma += a[j];
    uno |= a[j] == 1;
    dos |= a[j] == 2;
  }
  return !(uno && dos) && suma % 2 == 1;
}

OpcionesReduccion ConOptimizar(int t, int64_t iteraciones) {
  OpcionesReduccion o;
  o.Tipo = static_cast<int16_t>(t);
  o.Metodo = kMetodoFast;
  o.ActivarCiclos = 0;
  o.Optimizar = 1;
  o.IteracionesOptimizar = iteraciones;
  return o;
}

}  // namespace

// La garantía sobre una tabla de casos pequeños, con y sin filtro: nunca más apuestas que la reducción,
// todas condicionadas y todas las condicionadas cubiertas.
TEST(Optimizador, MantieneLaGarantiaConYSinFiltro) {
  for (int V = 8; V <= 14; V += 2)
    for (int K : {5, 6})
      for (int t = 1; t <= 4 && t < K; ++t)
        for (bool filtro : {false, true}) {
          SCOPED_TRACE("V=" + std::to_string(V) + " K=" + std::to_string(K) + " t=" + std::to_string(t) +
                       (filtro ? " con filtro" : ""));
          const MatrizApuestas cond = filtro
                                          ? Condicionadas(V, K, [K](const uint8_t* a) { return FiltroSencillo(a, K); })
                                          : Condicionadas(V, K);
          const auto lista = ListaPrueba(V);
          Ejecucion x;
          x.opciones = ConOptimizar(t, 3000);
          Ejecutar(x, cond, lista, V, K, !filtro, true);
          ASSERT_GT(x.reducidas.NumApuestas(), 0);
          EXPECT_EQ(SinCubrir(cond, x.reducidas, lista, t), 0);
          EXPECT_TRUE(TodasCondicionadas(cond, x.reducidas, lista));
          EXPECT_LE(x.reducidas.NumApuestas(), x.antesDeOptimizar);
        }
}

// La reducción voraz de V = 12, K = 6, "(n-1)" no es óptima: la optimización la mejora (la mejor conocida
// es 38) y avisa de cada mejor cuenta.
TEST(Optimizador, MejoraLaReduccionVoraz) {
  const MatrizApuestas cond = Condicionadas(12, 6);
  const auto lista = ListaPrueba(12);
  Ejecucion x;
  x.opciones = ConOptimizar(1, 200000);
  Ejecutar(x, cond, lista, 12, 6, true, true);
  EXPECT_LT(x.reducidas.NumApuestas(), x.antesDeOptimizar);
  EXPECT_EQ(SinCubrir(cond, x.reducidas, lista, 1), 0);
  EXPECT_EQ(x.progreso.titulo, "Optimizando ...");
  ASSERT_FALSE(x.progreso.optimizando.empty());
  EXPECT_EQ(x.progreso.optimizando.front(), x.antesDeOptimizar);
  EXPECT_EQ(x.progreso.optimizando.back(), x.reducidas.NumApuestas());
}

// Con presupuesto de tiempo, la ventana cuenta los segundos que quedan: a la baja, desde el presupuesto
// hasta 0 al acabar.
TEST(Optimizador, CuentaElTiempoQueQueda) {
  const MatrizApuestas cond = Condicionadas(12, 6);
  const auto lista = ListaPrueba(12);
  Ejecucion x;
  x.opciones = ConOptimizar(1, 0);
  x.opciones.SegundosOptimizar = 2;
  Ejecutar(x, cond, lista, 12, 6, true, true);
  ASSERT_GE(x.progreso.quedan.size(), 2u);
  EXPECT_EQ(x.progreso.quedan.front(), 2);
  EXPECT_EQ(x.progreso.quedan.back(), 0);
  EXPECT_TRUE(std::is_sorted(x.progreso.quedan.rbegin(), x.progreso.quedan.rend()));
}

// Sin la opción, el resultado es el de la reducción, apuesta por apuesta.
TEST(Optimizador, SinLaOpcionNadaCambia) {
  const MatrizApuestas cond = Condicionadas(10, 6);
  const auto lista = ListaPrueba(10);
  Ejecucion con, sin;
  con.opciones = ConOptimizar(2, 5000);
  sin.opciones = con.opciones;
  sin.opciones.Optimizar = 0;
  con.opciones.Optimizar = 0;
  Ejecutar(con, cond, lista, 10, 6, true, true);
  Ejecutar(sin, cond, lista, 10, 6, true);
  EXPECT_EQ(Filas(con.reducidas), Filas(sin.reducidas));
  EXPECT_EQ(con.antesDeOptimizar, 0);
  EXPECT_TRUE(con.progreso.optimizando.empty());
}

// Con semilla e iteraciones fijas, el mismo resultado con uno o con varios hilos: con filtro (dos búsquedas
// sin simetría) y sobre el desarrollo completo (una sin simetría y una serie de simétricas).
TEST(Optimizador, ReproducibleConSemillaEIteraciones) {
  for (bool filtro : {true, false}) {
    SCOPED_TRACE(filtro ? "con filtro" : "desarrollo completo");
    const MatrizApuestas cond =
        filtro ? Condicionadas(13, 6, [](const uint8_t* a) { return FiltroSencillo(a, 6); }) : Condicionadas(13, 6);
    const auto todas = MascarasDe(cond);
    // Partida: una de cada tres condicionadas, más que suficientes para cubrir "(n-2)".
    std::vector<MascaraApuesta> inicio;
    for (size_t i = 0; i < todas.size(); i += 3) inicio.push_back(todas[i]);
    ParametrosOptimizador p;
    p.V = 13;
    p.K = 6;
    p.t = 2;
    p.iteraciones = 20000;
    p.semilla = 7;
    std::vector<std::vector<MascaraApuesta>> resultados;
    for (int hilos : {1, 2, 1}) {
      p.hilos = hilos;
      const ResultadoOptimizador r = OptimizarCobertura(todas, inicio, p);
      EXPECT_EQ(SinCubrir(cond, DeMascaras(r.apuestas, 6, ListaPrueba(13)), ListaPrueba(13), 2), r.sinCubrir);
      EXPECT_EQ(r.iteraciones, 2 * p.iteraciones);
      resultados.push_back(r.apuestas);
    }
    EXPECT_EQ(resultados[0], resultados[1]);
    EXPECT_EQ(resultados[0], resultados[2]);
    p.semilla = 8;
    EXPECT_NE(OptimizarCobertura(todas, inicio, p).apuestas, resultados[0]);
  }
}

// Cada juego de instrucciones que tiene la máquina (POPCNT, AVX2) da lo mismo que la base x86-64: con filtro,
// sobre el desarrollo completo (con las series simétricas) y en "(n-1)".
TEST(Optimizador, LosJuegosDeInstruccionesDanLoMismo) {
  struct Caso {
    int V, t;
    bool filtro;
  };
  const auto disponibles = InstruccionesDisponibles();
  ASSERT_EQ(disponibles.front(), InstruccionesOptimizador::Base);
  for (const Caso c : {Caso{13, 2, true}, Caso{13, 2, false}, Caso{12, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "V=" << c.V << " t=" << c.t << (c.filtro ? " con filtro" : ""));
    const MatrizApuestas cond =
        c.filtro ? Condicionadas(c.V, 6, [](const uint8_t* a) { return FiltroSencillo(a, 6); }) : Condicionadas(c.V, 6);
    const auto todas = MascarasDe(cond);
    ParametrosOptimizador p;
    p.V = c.V;
    p.K = 6;
    p.t = c.t;
    p.iteraciones = 20000;
    p.semilla = 3;
    p.instrucciones = InstruccionesOptimizador::Base;
    const ResultadoOptimizador base = OptimizarCobertura(todas, todas, p);
    ASSERT_TRUE(base.mejorado);
    for (const auto i : disponibles) {
      p.instrucciones = i;
      const ResultadoOptimizador r = OptimizarCobertura(todas, todas, p);
      EXPECT_EQ(r.apuestas, base.apuestas) << static_cast<int>(i);
      EXPECT_EQ(r.sinCubrir, base.sinCubrir);
    }
  }
}

// "(n-3)" sobre 20 números: el recocido sin simetría se queda en 13 apuestas; las búsquedas simétricas
// (ciclos de 5 o de 10) llegan a 10, la mejor cuenta conocida.
TEST(Optimizador, LasSimetricasLleganALaMejorConocida) {
  const MatrizApuestas cond = Condicionadas(20, 6);
  const auto lista = ListaPrueba(20);
  Ejecucion x;
  x.opciones = ConOptimizar(3, 50000);
  Ejecutar(x, cond, lista, 20, 6, true, true);
  EXPECT_EQ(x.reducidas.NumApuestas(), 10);
  EXPECT_EQ(SinCubrir(cond, x.reducidas, lista, 3), 0);
  EXPECT_TRUE(TodasCondicionadas(cond, x.reducidas, lista));
}

// La búsqueda de solo órbitas, aparte, llega a las mejores cuentas conocidas de "(n-2)" en 18 números (7
// órbitas de ciclos de 6; las búsquedas con apuestas libres se quedan hacia 50) y de "(n-3)" en 20 (una
// órbita de ciclos de 10), con apuestas distintas que lo cubren todo.
TEST(Optimizador, LasDeSoloOrbitasLleganALaMejorConocida) {
  struct Caso {
    int V, t, m;
    size_t cuenta;
    size_t esperadas;
  };
  for (const Caso c : {Caso{18, 2, 6, 56, 42}, Caso{20, 3, 10, 30, 10}}) {
    SCOPED_TRACE(testing::Message() << "V=" << c.V << " t=" << c.t);
    const MatrizApuestas cond = Condicionadas(c.V, 6);
    const auto lista = ListaPrueba(c.V);
    const auto r = CubrirConOrbitas(c.V, 6, c.t, c.m, c.cuenta, 1, 200000);
    ASSERT_EQ(r.size(), c.esperadas);
    EXPECT_EQ(std::set<MascaraApuesta>(r.begin(), r.end()).size(), r.size());
    const MatrizApuestas apuestas = DeMascaras(r, 6, lista);
    EXPECT_EQ(SinCubrir(cond, apuestas, lista, c.t), 0);
    EXPECT_TRUE(TodasCondicionadas(cond, apuestas, lista));
  }
  EXPECT_THROW(CubrirConOrbitas(18, 6, 2, 1, 56, 1, 1000), ErrorCombiplan);  // sin simetría
  EXPECT_THROW(CubrirConOrbitas(60, 6, 2, 6, 56, 1, 1000), ErrorCombiplan);  // desarrollo demasiado grande
}

// La parada, sin tiempo ni iteraciones que la acaben, termina la búsqueda con la mejor hallada.
TEST(Optimizador, DetenerConservaLaMejor) {
  const MatrizApuestas cond = Condicionadas(11, 6);
  const auto lista = ListaPrueba(11);
  const auto todas = MascarasDe(cond);
  ParametrosOptimizador p;
  p.V = 11;
  p.K = 6;
  p.t = 1;
  bool detener = false;
  int cesiones = 0;
  AvisosOptimizador a;
  a.detener = &detener;
  a.ceder = [&] {
    if (++cesiones == 10) detener = true;
  };
  // Sin tiempo ni movimientos límite: la optimización solo acaba porque las búsquedas leen la parada.
  const ResultadoOptimizador r = OptimizarCobertura(todas, todas, p, a);
  EXPECT_TRUE(r.detenido);
  EXPECT_GE(cesiones, 10);
  EXPECT_TRUE(r.mejorado);
  EXPECT_LT(r.apuestas.size(), todas.size());
  EXPECT_EQ(SinCubrir(cond, DeMascaras(r.apuestas, 6, lista), lista, 1), 0);
}

// Una partida que no cubre todo (parada por porcentaje) no cubre menos después.
TEST(Optimizador, PartidaIncompletaNoEmpeora) {
  const MatrizApuestas cond = Condicionadas(12, 6);
  const auto lista = ListaPrueba(12);
  Ejecucion x;
  x.opciones = ConOptimizar(2, 20000);
  x.opciones.Porcentaje = 70;
  Ejecutar(x, cond, lista, 12, 6, true, true);
  ASSERT_GT(x.antesDeOptimizar, 0);
  EXPECT_LE(x.reducidas.NumApuestas(), x.antesDeOptimizar);
  EXPECT_LE(SinCubrir(cond, x.reducidas, lista, 2), cond.NumApuestas() * 30 / 100);
}

TEST(Optimizador, ParametrosNoValidos) {
  const auto todas = MascarasDe(Condicionadas(8, 4));
  ParametrosOptimizador p;
  p.V = 8;
  p.K = 4;
  p.iteraciones = 10;
  for (int t : {0, 4}) {
    p.t = t;
    EXPECT_THROW(OptimizarCobertura(todas, todas, p), ErrorCombiplan);
  }
  p.t = 1;
  EXPECT_THROW(OptimizarCobertura(todas, {0x7}, p), ErrorCombiplan);    // tres unos
  EXPECT_THROW(OptimizarCobertura(todas, {0x10F}, p), ErrorCombiplan);  // fuera de 1..V
  p.V = 65;
  EXPECT_THROW(OptimizarCobertura(todas, todas, p), ErrorCombiplan);
  // Una partida que no es de las condicionadas se devuelve tal cual.
  p.V = 8;
  const std::vector<MascaraApuesta> ajena{0xF0};
  const std::vector<MascaraApuesta> parte(todas.begin(), todas.begin() + 10);
  EXPECT_EQ(OptimizarCobertura(parte, ajena, p).apuestas, ajena);
}
