#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/AjusteExacto.h"
#include "tests/engine/ApoyoReduccion.h"

using namespace combiplan;
using namespace combiplan::pruebas;

TEST(AjusteExacto, RangosYSuInversa) {
  struct Fila {
    std::vector<uint8_t> numeros;
    int64_t rango;
  };
  const Fila filas[] = {{{1, 2, 3, 4, 5, 6}, 1},
                        {{1, 2, 3, 4, 5, 7}, 2},
                        {{1, 2, 3, 4, 5, 49}, 44},
                        {{1, 2, 3, 4, 6, 7}, 45},
                        {{44, 45, 46, 47, 48, 49}, 13983816}};
  for (const auto& f : filas) {
    EXPECT_EQ(RangoCombinacion(f.numeros.data()), f.rango);
    uint8_t n[6];
    ASSERT_TRUE(CombinacionDeRango(f.rango, 6, 49, n));
    EXPECT_EQ(std::vector<uint8_t>(n, n + 6), f.numeros);
  }
  uint8_t n[6];
  EXPECT_FALSE(CombinacionDeRango(13983817, 6, 49, n));
  EXPECT_FALSE(CombinacionDeRango(0, 6, 49, n));
  EXPECT_EQ(Combinaciones(49, 6), 13983816.0);
  EXPECT_EQ(Combinaciones(3, 5), 0.0);
  EXPECT_EQ(Combinaciones(7, 0), 1.0);
}

namespace {
std::string Texto(const std::vector<uint8_t>& ap) { return std::string(ap.begin(), ap.end()); }
// Condicionadas de V = 12, K = 6 (la mitad), en números 2p + 1; resultado = las R primeras.
struct Fijo : ::testing::Test {
  int32_t vistas = 0;
  MatrizApuestas cond = Condicionadas(12, 6, [this](const uint8_t*) { return ++vistas % 2 == 0; });
  std::vector<uint8_t> lista = ListaPrueba(12);
  MatrizApuestas Primeras(int32_t R) const {
    MatrizApuestas r;
    r.Redimensionar(R, 6);
    for (int32_t b = 1; b <= R; ++b)
      for (int e = 1; e <= 6; ++e) r(b, e) = lista[cond(b * 7, e)];
    return r;
  }
  std::set<std::string> EnNumeros() const {
    std::set<std::string> s;
    for (int32_t b = 1; b <= cond.NumApuestas(); ++b) {
      std::string a;
      for (int e = 1; e <= 6; ++e) a.push_back(static_cast<char>(lista[cond(b, e)]));
      s.insert(a);
    }
    return s;
  }
};
}  // namespace

TEST_F(Fijo, SobranSeQuedanLasPrimeras) {
  auto r = Primeras(30);
  const auto antes = Filas(r);
  AjustarApuestasExactas(r, 25, {&cond, &lista, 49, {}, {}});
  EXPECT_EQ(Filas(r), std::vector<std::vector<uint8_t>>(antes.begin(), antes.begin() + 25));
}

TEST_F(Fijo, FaltanSeAnadenCondicionadasDistintasYSiempreLasMismas) {
  for (int rango : {49, 90}) {  // con 90, la vía de las condicionadas barajadas
    SCOPED_TRACE(rango);
    auto r = Primeras(20);
    const auto antes = Filas(r);
    int cesiones = 0;
    AjusteExacto a{&cond, &lista, rango, [&] { ++cesiones; }, {}};
    AjustarApuestasExactas(r, 25, a);
    const auto despues = Filas(r);
    ASSERT_EQ(despues.size(), 25u);
    EXPECT_EQ(std::vector<std::vector<uint8_t>>(despues.begin(), despues.begin() + 20), antes);
    const auto condicionadas = EnNumeros();
    std::set<std::string> todas;
    for (const auto& ap : despues) todas.insert(Texto(ap));
    EXPECT_EQ(todas.size(), 25u);
    for (const auto& ap : despues) EXPECT_TRUE(condicionadas.count(Texto(ap)));
    auto otra = Primeras(20);
    AjustarApuestasExactas(otra, 25, a);
    EXPECT_EQ(Filas(otra), despues);
    if (rango == 49) {
      EXPECT_GT(cesiones, 0);
    }
  }
}

TEST_F(Fijo, LaVia49SigueElOrdenDeRangosBarajado) {
  // La primera añadida es la primera condicionada libre en el orden barajado (semilla 1, tres pasadas).
  auto r = Primeras(1);
  AjustarApuestasExactas(r, 2, {&cond, &lista, 49, {}, {}});
  std::vector<int32_t> orden(kCombinaciones49_6 + 1);
  for (int32_t j = 0; j <= kCombinaciones49_6; ++j) orden[static_cast<size_t>(j)] = j;
  Aleatorio g;
  g.Reiniciar();
  g.Sembrar(1);
  for (int p = 0; p < 3; ++p)
    for (int32_t j = 1; j <= kCombinaciones49_6; ++j)
      std::swap(orden[static_cast<size_t>(j)], orden[static_cast<size_t>(g.Entre1y(kCombinaciones49_6))]);
  const auto condicionadas = EnNumeros();
  const auto primera = Filas(r)[0];
  for (int32_t j = 1; j <= kCombinaciones49_6; ++j) {
    uint8_t n[6];
    CombinacionDeRango(orden[static_cast<size_t>(j)], 6, 49, n);
    const std::vector<uint8_t> ap(n, n + 6);
    if (condicionadas.count(Texto(ap)) && ap != primera) {
      EXPECT_EQ(Filas(r)[1], ap);
      break;
    }
  }
}

TEST(AjusteExacto, LaReduccionAjustaAlFinalYSeVeEnLaVentana) {
  const auto cond = Condicionadas(10, 6);
  const auto lista = ListaPrueba(10);
  Ejecucion x;
  x.opciones.Tipo = 1;
  x.opciones.ActivarNumeroApuestas = 1;
  x.opciones.ApuestasExactas = 1;
  x.opciones.NuApuestas = 40;
  x.opciones.ActivarCiclos = 0;
  Ejecutar(x, cond, lista, 10, 6, true, true, 90);
  EXPECT_EQ(x.reducidas.NumApuestas(), 40);
  EXPECT_EQ(x.progreso.titulo, "Ajustando Apuestas ...");
  EXPECT_FALSE(x.progreso.detenerVisible);
}

TEST(AjusteExacto, ConKDistintoDe6NoSeAjusta) {
  const auto cond = Condicionadas(9, 5);
  Ejecucion x;
  x.opciones.Tipo = 1;
  x.opciones.ActivarNumeroApuestas = 1;
  x.opciones.ApuestasExactas = 1;
  x.opciones.NuApuestas = 100;
  x.opciones.ActivarCiclos = 0;
  Ejecutar(x, cond, ListaPrueba(9), 9, 5, true, true);
  EXPECT_EQ(x.opciones.ApuestasExactas, 0);
  EXPECT_TRUE(x.progreso.titulo.empty());
  EXPECT_LT(x.reducidas.NumApuestas(), 100);
}

TEST(AjusteExacto, UnPrimerCicloDeUnaApuestaTambienSeAjusta) {
  // V = 7, K = 6, "(n-1)": una apuesta cubre las siete; el ciclo termina y cuenta como completado.
  const auto cond = Condicionadas(7, 6);
  for (int16_t metodo : {kMetodoFast, kMetodoOptimus}) {
    Ejecucion x;
    x.opciones.Metodo = metodo;
    x.opciones.Tipo = 1;
    x.opciones.ActivarNumeroApuestas = 1;
    x.opciones.ApuestasExactas = 1;
    x.opciones.NuApuestas = 3;
    Ejecutar(x, cond, ListaPrueba(7), 7, 6, true, true, 90);
    EXPECT_EQ(x.ciclos, 1) << metodo;
    EXPECT_EQ(x.reducidas.NumApuestas(), 3) << metodo;
  }
}
