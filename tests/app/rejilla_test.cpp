// Operaciones de la rejilla de la ventana principal.
#include <gtest/gtest.h>

#include <functional>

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

// Lo que cada operación dice haber cambiado, que es lo que la ventana redibuja; un cambio de números
// descarta el resultado del cálculo anterior, que ya no corresponde a la combinación.
TEST_F(Rejilla, CadaOperacionDiceLoQueCambia) {
  Aleatorio azar;
  const Cambios rejilla = kCambioNumeros | kCambioContadores;
  const struct {
    const char* nombre;
    std::function<Cambios()> operacion;
    Cambios esperado;
  } casos[] = {
      {"número", [&] { return ConmutarNumero(*et, 5); }, rejilla},
      {"número fuera del rango", [&] { return ConmutarNumero(*et, 50); }, kCambioNada},
      {"fila", [&] { return ConmutarFila(*et, 2); }, rejilla},
      {"fila inexistente", [&] { return ConmutarFila(*et, 10); }, kCambioNada},
      {"columna", [&] { return ConmutarColumna(*et, 1); }, rejilla},
      {"columna inexistente", [&] { return ConmutarColumna(*et, 9); }, kCambioNada},
      {"todos", [&] { return ElegirTodos(*et); }, rejilla},
      {"limpiar", [&] { return LimpiarNumeros(*et); }, rejilla},
      {"al azar", [&] { return ElegirAlAzar(*et, 6, azar, 100); }, rejilla},
      {"rango", [&] { return CambiarRango(*et, 40); }, rejilla},
  };
  for (const auto& c : casos) {
    et->ApuestasReducidas.Redimensionar(3, 6);
    EXPECT_EQ(c.operacion(), c.esperado) << c.nombre;
    EXPECT_EQ(et->NumResultado(), c.esperado == kCambioNada ? 3 : 0) << c.nombre;
  }
  et->ApuestasReducidas.Redimensionar(3, 6);
  EXPECT_EQ(ConmutarExtra(*et, 4), kCambioNumeros);
  EXPECT_EQ(et->NumResultado(), 3);  // los extras no cambian las apuestas
  EXPECT_EQ(ConmutarExtra(*et, 12), kCambioNada);
}
