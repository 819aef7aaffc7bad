/*
 * Tests of the reduction engine: the route chosen for each method, V and level, the guarantee
 * level texts, option normalization, the initial neighbour counters, the chosen bets in visit
 * order, stops, the key table for V = 30, rejected input and the option window values. The helpers
 * rebuild, apart from the engine, the shuffled visit order and the numbers of a conditioned bet,
 * so the expected result of a run is known beforehand. The V10K6 fixture holds the 210 bets of V =
 * 10, K = 6, and its EntradaReduccion points at its own members, so the fixture must outlive any
 * Reductor built from it.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/ReduccionPasos.h"
#include "services/Errores.h"
#include "tests/engine/ApoyoReduccion.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {

// El orden de visita tras BarajarOrden(n) con el ciclo c, calculado aparte.
std::vector<int32_t> OrdenBarajado(int32_t n, double ciclo) {
  // One slot more than n so positions run 1..n as in the engine; slot 0 stays 0 and is never read.
  std::vector<int32_t> o(static_cast<size_t>(n) + 1);
  std::iota(o.begin(), o.end(), 0);
  Aleatorio g;
  g.Reiniciar();
  // The seed is the cycle plus 1234 (cycle 0 gives 1234); the tests expect the engine's order to
  // equal this one, so the seed and the draw sequence below must match the engine's shuffle.
  g.Sembrar(ciclo + 1234);
  // Each position i from 1 to n is swapped with a position drawn in 1..n, one draw per step, so
  // the number and order of the draws fix the result.
  for (int32_t i = 1; i <= n; ++i) std::swap(o[static_cast<size_t>(i)], o[static_cast<size_t>(g.Entre1y(n))]);
  return o;
}

// Each cell of cond holds a 1-based index into lista, so row b is turned into its numbers through
// lista.
std::vector<uint8_t> EnNumeros(const MatrizApuestas& cond, int32_t b, const std::vector<uint8_t>& lista) {
  std::vector<uint8_t> r;
  for (int e = 1; e <= cond.K(); ++e) r.push_back(lista[cond(b, e)]);
  return r;
}

struct V10K6 : ::testing::Test {
  MatrizApuestas cond = Condicionadas(10, 6);
  std::vector<uint8_t> lista = ListaPrueba(10);
  Ejecucion x;
  // Entrada de la reducción de las 210 apuestas de V = 10, K = 6.
  EntradaReduccion Entrada(bool desarrolloCompleto) {
    // Only the pointed-to members of the fixture are used, and the reduced bets go into
    // x.reducidas, where the tests read them.
    EntradaReduccion e;
    e.condicionadas = &cond;
    e.listaNumeros = &lista;
    e.V = 10;
    e.K = 6;
    e.desarrolloCompleto = desarrolloCompleto;
    e.reducidas = &x.reducidas;
    return e;
  }
};

}  // namespace

TEST(Reduccion, TablaDeRutas) {
  struct Fila {
    int metodo, V, t;
    RutaReduccion ruta;
  };
  // Each row is a method, V, level and expected route; Fast always sweeps, while for Optimus the
  // rows pin the limits in V and level (24 with level 2 covers but level 3 sweeps, 53 with level 1
  // covers but 54 with level 0 sweeps).
  const Fila filas[] = {
      {kMetodoFast, 10, 1, RutaReduccion::Barrido},      {kMetodoFast, 49, 0, RutaReduccion::Barrido},
      {kMetodoOptimus, 24, 2, RutaReduccion::Cobertura}, {kMetodoOptimus, 24, 3, RutaReduccion::Barrido},
      {kMetodoOptimus, 25, 1, RutaReduccion::Cobertura}, {kMetodoOptimus, 30, 2, RutaReduccion::Barrido},
      {kMetodoOptimus, 53, 1, RutaReduccion::Cobertura}, {kMetodoOptimus, 54, 0, RutaReduccion::Barrido},
      {kMetodoOptimus, 1, 0, RutaReduccion::Cobertura},  {kMetodoOptimus, 90, 1, RutaReduccion::Barrido},
  };
  for (const auto& f : filas) EXPECT_EQ(ElegirRuta(f.metodo, f.V, f.t), f.ruta) << f.metodo << " " << f.V << " " << f.t;
}

TEST(Reduccion, OptimusConV30YNivel2TomaElBarridoConRadio2) {
  const auto cond = Condicionadas(30, 3);
  Ejecucion x;
  x.opciones.Tipo = 2;
  x.opciones.ActivarCiclos = 0;
  Ejecutar(x, cond, ListaPrueba(30), 30, 3, true);
  EXPECT_EQ(x.ruta, RutaReduccion::Barrido);
  EXPECT_EQ(x.progreso.metodo, "Optimus");
  // "1 (n-2)" is the text of level 2 for K = 3, the same as NivelesGarantia(3)[2].
  EXPECT_EQ(x.progreso.tipo, "1 (n-2)");
  // Con radio 2 y K = 3 cada apuesta cubre a todas las que comparten un número.
  EXPECT_GT(x.reducidas.NumApuestas(), 1);
  EXPECT_LT(x.reducidas.NumApuestas(), 30);
}

TEST(Reduccion, NivelesYTextos) {
  // For K = 6 there are five texts and level 1 reads "5 (n-1)": K minus the level, then n minus
  // the level.
  EXPECT_EQ(NivelesGarantia(3), (std::vector<std::string>{"3 (n)", "2 (n-1)", "1 (n-2)"}));
  EXPECT_EQ(NivelesGarantia(6).size(), 5u);
  EXPECT_EQ(NivelesGarantia(6)[4], "2 (n-4)");
  EXPECT_EQ(TextoNivelGarantia(6, 1), "5 (n-1)");
  EXPECT_FALSE(PermiteApuestasExactas(5));
  OpcionesReduccion o;
  // Default options need no reduction; a percentage below 100 or a stop by number of bets each
  // make one necessary.
  EXPECT_FALSE(ReduccionNecesaria(o));
  o.Porcentaje = 99;
  EXPECT_TRUE(ReduccionNecesaria(o));
  o = {};
  o.ActivarNumeroApuestas = 1;
  EXPECT_TRUE(ReduccionNecesaria(o));
}

TEST_F(V10K6, NormalizaYGuardaLasOpciones) {
  // A percentage of 0 and one of 150 both become 100 and a negative number of bets becomes 1, and
  // the normalized values are written back into y.opciones.
  for (int16_t p : {0, 150}) {
    Ejecucion y;
    y.opciones.Porcentaje = p;
    y.opciones.NuApuestas = -4;
    y.opciones.Tipo = 1;
    y.opciones.ActivarCiclos = 0;
    Ejecutar(y, cond, lista, 10, 6, true);
    EXPECT_EQ(y.opciones.Porcentaje, 100);
    EXPECT_EQ(y.opciones.NuApuestas, 1);
  }
}

TEST_F(V10K6, OptimusNivel1ContadoresDe25YPrimeraElegidaLaPrimeraDelOrden) {
  x.opciones.Tipo = 1;
  x.opciones.ActivarNumeroApuestas = 1;
  x.opciones.NuApuestas = 1;
  x.opciones.ActivarCiclos = 0;
  const EntradaReduccion e = Entrada(true);
  Reductor reductor(e, x.opciones, x.progreso);
  AccesoReductor r{reductor};
  r.Reducir();
  EXPECT_EQ(r.ruta(), RutaReduccion::Cobertura);
  EXPECT_EQ(r.radio(), 2);
  // With level 1 a bet counts those sharing 5 numbers: itself plus 6 × 4 swaps of one number with
  // one of the other 4, so 25 for each of the 210.
  for (int32_t b = 1; b <= 210; ++b)
    ASSERT_EQ(r.Tablas().CopiaContadores[static_cast<size_t>(r.IndiceDeApuesta(b)) + 1], 25);
  const auto orden = OrdenBarajado(210, 0);
  ASSERT_EQ(x.reducidas.NumApuestas(), 1);
  // With NuApuestas = 1 the single chosen bet is the first of the cycle 0 order, and it covers
  // itself and its 24 neighbours.
  EXPECT_EQ(Filas(x.reducidas)[0], EnNumeros(cond, orden[1], lista));
  EXPECT_EQ(r.cubiertas(), 25);
  EXPECT_EQ(r.ciclos(), 1);
}

TEST_F(V10K6, OptimusNivel2Contadores115) {
  x.opciones.Tipo = 2;
  x.opciones.ActivarCiclos = 0;
  const EntradaReduccion e = Entrada(true);
  Reductor reductor(e, x.opciones, x.progreso);
  AccesoReductor r{reductor};
  r.Reducir();
  // Level 2 counts bets sharing at least 4 numbers: 1 + 24 + C(6,2) × C(4,2) = 1 + 24 + 90 = 115.
  EXPECT_EQ(r.Tablas().CopiaContadores[static_cast<size_t>(r.IndiceDeApuesta(7)) + 1], 115);
}

TEST(Reduccion, ContadoresInicialesConFiltroYAnalizando) {
  // Quedan 50 de las 210: cada contador cuenta las de esas 50 que comparten 5 números, ella incluida.
  int32_t vistas = 0;
  // Keeps visits 1, 5, 9, … up to 197, that is 50 of the 210 bets.
  const auto cond = Condicionadas(10, 6, [&](const uint8_t*) { return ++vistas % 4 == 1 && vistas <= 200; });
  ASSERT_EQ(cond.NumApuestas(), 50);
  const auto lista = ListaPrueba(10);
  Ejecucion x;
  x.opciones.Tipo = 1;
  x.opciones.ActivarCiclos = 0;
  EntradaReduccion e;
  e.condicionadas = &cond;
  e.listaNumeros = &lista;
  e.V = 10;
  e.K = 6;
  e.reducidas = &x.reducidas;
  Reductor reductor(e, x.opciones, x.progreso);
  AccesoReductor r{reductor};
  r.Reducir();
  // Without the complete development set, the second cycle label reads "Analizando ...".
  ASSERT_GE(x.progreso.rotulosCiclos.size(), 2u);
  EXPECT_EQ(x.progreso.rotulosCiclos[1], "Analizando ...");
  for (int32_t b = 1; b <= 50; ++b) {
    int esperado = 0;
    for (int32_t j = 1; j <= 50; ++j) {
      int comunes = 0;
      for (int x1 = 1; x1 <= 6; ++x1)
        for (int x2 = 1; x2 <= 6; ++x2) comunes += cond(b, x1) == cond(j, x2);
      esperado += comunes >= 5;
    }
    EXPECT_EQ(r.Tablas().CopiaContadores[static_cast<size_t>(r.IndiceDeApuesta(b)) + 1], esperado) << b;
    // A filtered subset can never have more neighbours than the 25 of the complete set.
    EXPECT_LE(esperado, 25);
  }
}

TEST_F(V10K6, FastNivel1PrimeraElegidaYSus24Vecinas) {
  x.opciones.Metodo = kMetodoFast;
  x.opciones.Tipo = 1;
  x.opciones.ActivarNumeroApuestas = 1;
  x.opciones.NuApuestas = 1;
  x.opciones.ActivarCiclos = 0;
  const EntradaReduccion e = Entrada(true);
  Reductor reductor(e, x.opciones, x.progreso);
  AccesoReductor r{reductor};
  r.Reducir();
  ASSERT_EQ(x.reducidas.NumApuestas(), 1);
  EXPECT_EQ(Filas(x.reducidas)[0], (std::vector<uint8_t>{3, 5, 7, 9, 11, 13}));
  // The chosen bet plus its 24 neighbours are the 25 covered.
  EXPECT_EQ(r.cubiertas(), 25);
}

TEST_F(V10K6, FastNivel0Al50PorCientoSinYConCiclos) {
  x.opciones.Metodo = kMetodoFast;
  x.opciones.Porcentaje = 50;
  x.opciones.ActivarCiclos = 0;
  Ejecutar(x, cond, lista, 10, 6, true);
  // 50 % of 210 is 105, taken as the first 105 bets of the cycle 0 order.
  ASSERT_EQ(x.reducidas.NumApuestas(), 105);
  const auto orden = OrdenBarajado(210, 0);
  for (int32_t i = 1; i <= 105; ++i)
    ASSERT_EQ(Filas(x.reducidas)[static_cast<size_t>(i - 1)], EnNumeros(cond, orden[i], lista));
  EXPECT_EQ(x.ciclos, 1);

  // Con ciclos: los siguientes también dan 105, que no es menor; se sigue hasta la parada.
  Ejecucion y;
  y.opciones = x.opciones;
  y.opciones.ActivarCiclos = 1;
  y.progreso.pararTrasCiclos = 4;
  Ejecutar(y, cond, lista, 10, 6, true);
  EXPECT_EQ(y.ciclos, 4);
  // Later cycles also give 105, not fewer, so the only best recorded is 105 at cycle 1, while the
  // run still goes on to the stop after 4 cycles.
  EXPECT_EQ(y.progreso.mejores, (std::vector<int32_t>{105}));
  EXPECT_EQ(y.progreso.ciclosMejores, (std::vector<double>{1}));
  EXPECT_EQ(Filas(y.reducidas), Filas(x.reducidas));
  EXPECT_EQ(y.reducidas.NumApuestas(), 105);
}

TEST(Reduccion, CiclosContadosHastaLaParada) {
  // Al 50 % los ciclos no bajan de su primer resultado: se sigue hasta la parada.
  const auto cond = Condicionadas(8, 6);
  const auto lista = ListaPrueba(8);
  Ejecucion x;
  x.opciones.Metodo = kMetodoFast;
  x.opciones.Porcentaje = 50;
  x.opciones.ActivarCiclos = 1;
  // At 50 % no cycle improves, so only pararTrasCiclos ends the run, after exactly 1000 cycles.
  x.progreso.pararTrasCiclos = 1000;
  Ejecutar(x, cond, lista, 8, 6, true);
  EXPECT_EQ(x.ciclos, 1000);
  ASSERT_FALSE(x.progreso.rotulosCiclos.empty());
  // El motor cuenta el número; el separador de miles lo pone la ventana (ventanas_auxiliares_test).
  EXPECT_EQ(x.progreso.rotulosCiclos.back(), "1000");
}

TEST(Reduccion, OptimusNivel0Al40PorCientoDeCien) {
  int32_t vistas = 0;
  const auto cond = Condicionadas(10, 6, [&](const uint8_t*) { return ++vistas <= 100; });
  const auto lista = ListaPrueba(10);
  Ejecucion x;
  x.opciones.Porcentaje = 40;
  x.opciones.ActivarCiclos = 0;
  Ejecutar(x, cond, lista, 10, 6, false);
  EXPECT_EQ(x.ruta, RutaReduccion::Cobertura);
  // 40 % of the 100 kept bets gives 40, again in the shuffled order of those 100.
  ASSERT_EQ(x.reducidas.NumApuestas(), 40);
  const auto orden = OrdenBarajado(100, 0);
  for (int32_t i = 1; i <= 40; ++i)
    EXPECT_EQ(Filas(x.reducidas)[static_cast<size_t>(i - 1)], EnNumeros(cond, orden[i], lista));
}

TEST_F(V10K6, ParadaEnElPrimerCicloNoEscribeNada) {
  for (int16_t metodo : {kMetodoFast, kMetodoOptimus}) {
    Ejecucion y;
    y.opciones.Metodo = metodo;
    y.opciones.Tipo = 1;
    y.reducidas.Redimensionar(3, 6);  // lo que hubiera antes se queda
    // The stop flag is set at the first yield, before any cycle ends: no cycle is counted, no best
    // is written and the 3 rows already in reducidas stay.
    y.progreso.alCeder = [&y] { *y.progreso.detener = true; };
    Ejecutar(y, cond, lista, 10, 6, true, true);
    EXPECT_EQ(y.ciclos, 0) << metodo;
    EXPECT_EQ(y.progreso.rotulosCiclos.back(), "0");
    EXPECT_TRUE(y.progreso.mejores.empty());
    EXPECT_EQ(y.reducidas.NumApuestas(), 3);
  }
}

TEST(Reduccion, ParadaDuranteElConteoInicial) {
  int32_t vistas = 0;
  // Keeps the even visits, 462 of the 924 bets; the stop arrives while the counters are still
  // being built, so nothing is reduced.
  const auto cond = Condicionadas(12, 6, [&](const uint8_t*) { return ++vistas % 2 == 0; });
  Ejecucion x;
  x.opciones.Tipo = 1;
  x.progreso.alCeder = [&x] { *x.progreso.detener = true; };
  Ejecutar(x, cond, ListaPrueba(12), 12, 6, false);
  EXPECT_EQ(x.ciclos, 0);
  EXPECT_EQ(x.reducidas.NumApuestas(), 0);
  EXPECT_TRUE(x.progreso.mejores.empty());
}

TEST(Reduccion, ClavesAscendentesConV30) {
  const auto cond = Condicionadas(30, 6);
  const auto lista = ListaPrueba(30);
  MatrizApuestas red;
  OpcionesReduccion o;
  o.Tipo = 1;
  ProgresoAnotado p;
  EntradaReduccion e;
  e.condicionadas = &cond;
  e.listaNumeros = &lista;
  e.V = 30;
  e.K = 6;
  e.desarrolloCompleto = true;
  e.reducidas = &red;
  Reductor reductor(e, o, p);
  AccesoReductor r{reductor};
  r.PrepararTablas();
  const auto& t = r.Tablas();
  // C(30,6) = 593775 bets, one key each.
  const int32_t N = 593775;
  ASSERT_EQ(t.NumClaves, N);
  EXPECT_TRUE(std::is_sorted(t.TablaClaves.begin() + 1, t.TablaClaves.end()));
  // The bets come in descending key order, so bet 1 holds the largest key and bet N the smallest;
  // sorted ascending, bet b lands at N − b + 1, and bet 100 at N − 99.
  EXPECT_EQ(t.ClaveMaxima, ClaveApuesta(cond.Apuesta(1), 6, 30));
  EXPECT_EQ(t.ClaveMinima, ClaveApuesta(cond.Apuesta(N), 6, 30));
  EXPECT_EQ(t.TablaClaves[static_cast<size_t>(N - 99)], ClaveApuesta(cond.Apuesta(100), 6, 30));
  // Fuera de los límites no hay búsqueda; dentro, la clave está en su lugar.
  EXPECT_EQ(r.BusquedaBinaria(t.ClaveMinima - 1), -1);
  EXPECT_EQ(r.BusquedaBinaria(t.ClaveMaxima + 1), -1);
  EXPECT_EQ(r.BusquedaBinaria(t.TablaClaves[12345]), 12345);
  EXPECT_EQ(r.BusquedaBinaria(t.TablaClaves[12345] + 1), -1);  // una clave con 7 unos no está
  for (int32_t b : {1, 2, 1000, N}) EXPECT_EQ(r.IndiceDeApuesta(b), N - b + 1);
  const uint64_t mascara = static_cast<uint64_t>(t.TablaClaves[777]) - 1;
  // The key minus 1 is still a bet of the set, while the same value with the three lowest bits set
  // is not.
  EXPECT_TRUE(r.EsApuestaDelConjunto(mascara));
  EXPECT_FALSE(r.EsApuestaDelConjunto(mascara | 1u | 2u | 4u));
}

TEST(Reduccion, ApuestaCondicionadaNoValidaEsUnError) {
  MatrizApuestas cond;
  cond.Redimensionar(1, 3);
  // Element 0 is not a valid 1-based index into the list, so building the Reductor throws
  // ErrorCombiplan.
  cond(1, 1) = 0;
  cond(1, 2) = 2;
  cond(1, 3) = 3;
  const auto lista = ListaPrueba(5);
  MatrizApuestas red;
  OpcionesReduccion o;
  ProgresoAnotado p;
  EntradaReduccion e;
  e.condicionadas = &cond;
  e.listaNumeros = &lista;
  e.V = 5;
  e.K = 3;
  e.reducidas = &red;
  EXPECT_THROW(Reductor r(e, o, p), ErrorCombiplan);
}

TEST_F(V10K6, ModoAleatorioSiembraConElReloj) {
  x.opciones.Metodo = kMetodoFast;
  x.opciones.Porcentaje = 50;
  x.opciones.ActivarCiclos = 0;
  x.opciones.Aleatorio = 1;
  Ejecutar(x, cond, lista, 10, 6, true);
  Aleatorio g;
  // The expected order uses SembrarReloj(37815.25), so the check holds only if the engine, in
  // random mode, seeded from that same clock value.
  g.SembrarReloj(37815.25);
  std::vector<int32_t> o(211);
  std::iota(o.begin(), o.end(), 0);
  for (int32_t i = 1; i <= 210; ++i) std::swap(o[static_cast<size_t>(i)], o[static_cast<size_t>(g.Entre1y(210))]);
  EXPECT_EQ(Filas(x.reducidas)[0], EnNumeros(cond, o[1], lista));
}

TEST(Reduccion, ValoresDeLaVentanaDeOpciones) {
  OpcionesReduccion o;
  o.ApuestasExactas = 1;
  o.ActivarNumeroApuestas = 1;
  // K = 5 does not allow exact bets, so opening clears ApuestasExactas both in the options and in
  // the window values.
  auto v = ValoresAlAbrir(o, 5);  // con K = 5 no hay número exacto
  EXPECT_EQ(o.ApuestasExactas, 0);
  EXPECT_FALSE(v.exactas);
  v.porcentaje = "  ";
  v.numeroApuestas = "";
  v.indiceTipo = 2;
  v.exactas = true;
  // A blank percentage and an empty number are saved as 100 and 1; exact bets stay off because K =
  // 5 does not allow them.
  GuardarValoresVentana(o, v, 5);
  EXPECT_EQ(o.Porcentaje, 100);
  EXPECT_EQ(o.NuApuestas, 1);
  EXPECT_EQ(o.Tipo, 2);
  EXPECT_EQ(o.ApuestasExactas, 0);
  // Con K = 6 y parada por porcentaje tampoco queda marcado.
  v.porNumero = false;
  v.porcentaje = "85";
  v.numeroApuestas = "12345678";
  // With the stop by percentage, exact bets are not kept even for K = 6; the number of bets is
  // still saved as typed.
  GuardarValoresVentana(o, v, 6);
  EXPECT_EQ(o.ApuestasExactas, 0);
  EXPECT_EQ(o.ActivarNumeroApuestas, 0);
  EXPECT_EQ(o.Porcentaje, 85);
  EXPECT_EQ(o.NuApuestas, 12345678);
  v.porNumero = true;
  // With the stop by number and K = 6 the exact mark is kept, and reopening the window shows it.
  GuardarValoresVentana(o, v, 6);
  EXPECT_EQ(o.ApuestasExactas, 1);
  EXPECT_TRUE(ValoresAlAbrir(o, 6).exactas);
}
