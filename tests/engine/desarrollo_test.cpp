#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <vector>

#include "engine/Desarrollo.h"
#include "engine/Ordenaciones.h"
#include "services/Errores.h"

using namespace combiplan;

namespace {
std::vector<int> Apuesta(const MatrizApuestas& m, int32_t b) {
  std::vector<int> r;
  for (int e = 1; e <= m.K(); ++e) r.push_back(m(b, e));
  return r;
}
}  // namespace

TEST(Desarrollo, NumeroCombinaciones) {
  EXPECT_EQ(NumeroCombinaciones(49, 6), 13983816.0);
  EXPECT_EQ(NumeroCombinaciones(10, 6), 210.0);
  EXPECT_EQ(NumeroCombinaciones(6, 6), 1.0);
  EXPECT_EQ(NumeroCombinaciones(5, 6), 0.0);
  for (int n = 0; n < 6; ++n) EXPECT_FALSE(std::signbit(NumeroCombinaciones(n, 6))) << n;  // nunca -0
  EXPECT_EQ(NumeroCombinaciones(90, 12), 1.0 * 90 * 89 * 88 * 87 * 86 * 85 * 84 * 83 * 82 * 81 * 80 * 79 / 479001600.0);
  EXPECT_EQ(ProductoDescendente(6, 6, 0), 720.0);
  EXPECT_EQ(ProductoDescendente(10, 3, 0), 720.0);
  EXPECT_EQ(ProductoDescendente(10, 0, 0), 1.0);
}

TEST(Desarrollo, OrdenLexicograficoYCuentas) {
  MatrizApuestas m;
  EXPECT_EQ(DesarrollarApuestas(m, 6, 6), 1);
  EXPECT_EQ(Apuesta(m, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(DesarrollarApuestas(m, 12, 2), 66);
  EXPECT_EQ(Apuesta(m, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(Apuesta(m, 11), (std::vector<int>{1, 12}));
  EXPECT_EQ(Apuesta(m, 12), (std::vector<int>{2, 3}));
  EXPECT_EQ(Apuesta(m, 66), (std::vector<int>{11, 12}));

  EXPECT_EQ(DesarrollarApuestas(m, 5, 3), 10);
  const std::vector<std::vector<int>> esperado = {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
                                                  {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(Apuesta(m, b), esperado[b - 1]);
  EXPECT_EQ(Apuesta(m, 0), (std::vector<int>{0, 0, 0}));  // la apuesta 0 queda vacía
}

TEST(Desarrollo, TodaKCompletaYEnOrdenDescendenteDeClave) {
  for (int K = 2; K <= 12; ++K) {
    const int V = K + 4;
    MatrizApuestas m;
    const int32_t n = DesarrollarApuestas(m, V, K);
    ASSERT_EQ(n, static_cast<int32_t>(NumeroCombinaciones(V, K))) << K;
    for (int32_t b = 1; b <= n; ++b) {
      for (int e = 2; e <= K; ++e) ASSERT_LT(m(b, e - 1), m(b, e));
      if (b > 1) {
        ASSERT_GT(ClaveApuesta(m.Apuesta(b - 1), K, V), ClaveApuesta(m.Apuesta(b), K, V));
      }
    }
    EXPECT_EQ(m(n, 1), V - K + 1);
  }
}

TEST(Desarrollo, CesionCada2000Apuestas) {
  MatrizApuestas m;
  int cesiones = 0;
  EXPECT_EQ(DesarrollarApuestas(m, 20, 4, [&] { ++cesiones; }), 4845);
  EXPECT_EQ(cesiones, 2);  // tras la 2000 y la 4000
}

TEST(Desarrollo, KFueraDeRangoYDesbordamiento) {
  MatrizApuestas m;
  EXPECT_EQ(DesarrollarApuestas(m, 10, 1), 0);
  EXPECT_EQ(DesarrollarApuestas(m, 10, 13), 0);
  EXPECT_EQ(DesarrollarApuestas(m, 5, 6), 0);
  // C(90,12) no cabe en 32 bits: error que informa quien llama, nunca un fallo.
  EXPECT_THROW(DesarrollarApuestas(m, 90, 12), ErrorCombiplan);
  EXPECT_THROW(ContarApuestas(60, 10), ErrorCombiplan);
}

TEST(Desarrollo, ConRelleno) {
  MatrizApuestas m;
  EXPECT_EQ(DesarrollarApuestasRelleno(m, 4, 2, 6), 6);
  EXPECT_EQ(Apuesta(m, 1), (std::vector<int>{1, 2, 99, 99, 99, 99}));
  EXPECT_EQ(Apuesta(m, 6), (std::vector<int>{3, 4, 99, 99, 99, 99}));
  EXPECT_EQ(DesarrollarApuestasRelleno(m, 3, 1, 2), 3);
  EXPECT_EQ(Apuesta(m, 3), (std::vector<int>{3, 99}));
  EXPECT_EQ(DesarrollarApuestasRelleno(m, 3, 0, 2), 0);
}

TEST(Desarrollo, ClaveDeLaPrimeraApuesta) {
  const uint8_t b[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(ClaveApuesta(b, 6, 10), 1009.0);
  const uint8_t u[6] = {5, 6, 7, 8, 9, 10};
  EXPECT_EQ(ClaveApuesta(u, 6, 10), 64.0);
}

TEST(Ordenaciones, DescendenteConParejaYAscendente) {
  std::vector<double> A = {3, 9, 1, 9};
  std::vector<int> B = {10, 20, 30, 40};
  OrdenarDescendenteConPareja(A, B, 0, 3);
  EXPECT_EQ(A, (std::vector<double>{9, 9, 3, 1}));
  for (size_t i = 0; i < A.size(); ++i) {
    const int esperado = A[i] == 3 ? 10 : A[i] == 1 ? 30 : 0;
    if (esperado) {
      EXPECT_EQ(B[i], esperado);
    } else {
      EXPECT_TRUE(B[i] == 20 || B[i] == 40);
    }
  }
  std::vector<double> C = {5, 1, 4, 1, 5, 9, 2, 6};
  OrdenarAscendente(C, 0, 7);
  EXPECT_TRUE(std::is_sorted(C.begin(), C.end()));
}

TEST(Ordenaciones, SoloElTramoPedidoYEntradasGrandes) {
  std::vector<double> A = {100, 5, 3, 8, 1, -1};
  std::vector<double> B = A;
  OrdenarDescendenteConPareja(A, B, 1, 4);
  EXPECT_EQ(A, (std::vector<double>{100, 8, 5, 3, 1, -1}));
  EXPECT_EQ(A, B);
  // Datos ya ordenados y todos iguales: sin desbordar la pila.
  std::vector<double> grande(200000);
  for (size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<double>(i % 7 == 0 ? 3 : i);
  OrdenarAscendente(grande, 0, static_cast<int64_t>(grande.size()) - 1);
  EXPECT_TRUE(std::is_sorted(grande.begin(), grande.end()));
  std::vector<double> iguales(100000, 1.0), par(100000, 0.0);
  OrdenarDescendenteConPareja(iguales, par, 0, 99999);
  EXPECT_EQ(iguales.front(), 1.0);
}
