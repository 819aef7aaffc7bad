// Operaciones de la rejilla de la ventana principal.
#include <gtest/gtest.h>

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "services/Aleatorio.h"

using namespace combiplan;

namespace {

std::vector<int> Elegidos(const EspacioTrabajo& et) {
  std::vector<int> r;
  for (int n = 1; n <= 90; ++n)
    if (et.Principal.numerosElegidos[n]) r.push_back(n);
  return r;
}

class Rejilla : public ::testing::Test {
 protected:
  void SetUp() override {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);  // rango 49
  }
  std::unique_ptr<EspacioTrabajo> et;
};

}  // namespace

TEST_F(Rejilla, FilaNueveYColumnaCuatroConRango49) {
  ConmutarFila(*et, 9);
  EXPECT_EQ(Elegidos(*et), (std::vector<int>{10, 20, 30, 40}));
  EXPECT_FALSE(et->CombinacionGuardada);
  ConmutarFila(*et, 9);
  EXPECT_TRUE(Elegidos(*et).empty());
  ConmutarColumna(*et, 4);
  EXPECT_EQ(Elegidos(*et), (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 49}));
  EXPECT_EQ(et->Principal.apuestasIniciales, 84);  // C(9,6)
  ConmutarColumna(*et, 4);
  EXPECT_TRUE(Elegidos(*et).empty());
}

TEST_F(Rejilla, LaFilaDecideSegunSuPrimerNumero) {
  ConmutarNumero(*et, 13);
  ConmutarFila(*et, 2);  // el 3 no está: se eligen todos
  EXPECT_EQ(Elegidos(*et), (std::vector<int>{3, 13, 23, 33, 43}));
  ConmutarNumero(*et, 13);
  ConmutarFila(*et, 2);  // el 3 está: se quitan todos
  EXPECT_TRUE(Elegidos(*et).empty());
}

TEST_F(Rejilla, TodosLimpiarYRango) {
  et->Principal.extrasElegidos[3] = true;
  et->Principal.modoExtras = kExtrasSecuenciales;
  ElegirTodos(*et);
  EXPECT_EQ(Elegidos(*et).size(), 49u);
  CambiarRango(*et, 20);
  EXPECT_EQ(Elegidos(*et).size(), 20u);
  EXPECT_EQ(et->Principal.apuestasIniciales, 38760);
  LimpiarNumeros(*et);
  EXPECT_TRUE(Elegidos(*et).empty());
  EXPECT_FALSE(et->Principal.extrasElegidos[3]);
  EXPECT_EQ(et->Principal.modoExtras, kExtrasAlDirecto);
  EXPECT_EQ(et->Principal.apuestasIniciales, 0);
}

TEST_F(Rejilla, AlAzarEligeDistintosDentroDelRango) {
  Aleatorio azar;
  for (double segundos : {0.0, 1.5, 36000.25, 86399.9}) {
    ElegirAlAzar(*et, 8, azar, segundos);
    const auto e = Elegidos(*et);
    ASSERT_EQ(e.size(), 8u) << segundos;
    EXPECT_LE(e.back(), 49);
    EXPECT_EQ(et->Principal.apuestasIniciales, 28);  // C(8,6)
  }
  ElegirAlAzar(*et, 90, azar, 10.0);  // más que el rango: todos
  EXPECT_EQ(Elegidos(*et).size(), 49u);
}

TEST_F(Rejilla, ExtrasSoloVisiblesYSinContadores) {
  ConmutarExtra(*et, 5);
  EXPECT_TRUE(et->Principal.extrasElegidos[5]);
  ConmutarExtra(*et, 15);  // oculto con la Primitiva
  EXPECT_FALSE(et->Principal.extrasElegidos[15]);
}
