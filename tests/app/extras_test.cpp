#include <gtest/gtest.h>

#include <memory>

#include "app/Extras.h"
#include "engine/Extras.h"
#include "services/Aleatorio.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {
struct Extras : ::testing::Test {
  std::unique_ptr<EspacioTrabajo> et = std::make_unique<EspacioTrabajo>();
  ServiciosFalsos s;
  void SetUp() override { IniciarEspacioTrabajo(*et); }
  void Elegir(int tipo, int modo, std::initializer_list<int> extras) {
    AplicarTipoJuego(*et, tipo);
    et->Principal.modoExtras = modo;
    for (int e : extras) et->Principal.extrasElegidos[static_cast<size_t>(e)] = true;
  }
};
}  // namespace

TEST_F(Extras, MensajesDeError) {
  struct Fila {
    int tipo, modo;
    std::initializer_list<int> extras;
    const char* titulo;
    const char* mensaje;
  };
  const Fila filas[] = {
      {7, 0, {3, 7}, "Reintegros", "ERROR: El tipo de loto elegido sólo permite seleccionar 1 Reintegros"},
      {1, 0, {}, "Estrellas", "ERROR: Si marca el Check de Guardar Estrellas, ha de seleccionar mínimo 1 Estrellas"},
      {1,
       1,
       {2, 5},
       "Estrellas",
       "ERROR: El tipo de loto elegido no permite seleccionar Modo de generación Aleatorio o Secuencial"},
      {0, 0, {1, 2, 3}, "Números Extras", "ERROR: Al directo sólo se pueden seleccionar 2 Números Extras máximo."},
      {3, 0, {4}, "Números Extras", "ERROR: El tipo de loto elegido no permite seleccionar Números Extras"},
      {6,
       0,
       {1, 2},
       "Número de Caballo",
       "ERROR: El tipo de loto elegido sólo permite seleccionar 1 Número de Caballo"},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.mensaje);
    et->Principal.extrasElegidos.fill(false);
    s.mensajes.clear();
    Elegir(f.tipo, f.modo, f.extras);
    EXPECT_FALSE(ValidarYAsignarExtras(*et, s, 5, f.titulo));
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.Ultimo().texto, f.mensaje);
    EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Error);
  }
}

TEST_F(Extras, LosTresModos) {
  Elegir(0, kExtrasSecuenciales, {2, 5, 9});
  ASSERT_TRUE(ValidarYAsignarExtras(*et, s, 7, "Números Extras"));
  EXPECT_EQ(et->ExtrasPorApuesta, (std::vector<uint8_t>{0, 2, 5, 9, 2, 5, 9, 2}));

  et->Principal.modoExtras = kExtrasAlDirecto;
  et->Principal.extrasElegidos.fill(false);
  et->Principal.extrasElegidos[4] = et->Principal.extrasElegidos[6] = true;
  ASSERT_TRUE(ValidarYAsignarExtras(*et, s, 3, "Números Extras"));  // "01" admite dos al directo
  EXPECT_EQ(et->ExtrasPorApuesta, (std::vector<uint8_t>{0, 4, 4, 4}));

  // Aleatorios: la apuesta j reinicia el generador y lo siembra con j.
  const std::vector<uint8_t> e = {1, 3, 8};
  const auto r = AsignarExtras(e, kExtrasAleatorios, 50);
  for (int32_t j = 1; j <= 50; ++j) {
    Aleatorio g;
    g.Reiniciar();
    g.Sembrar(j);
    const int64_t a = g.Entre0y(3);
    EXPECT_EQ(r[static_cast<size_t>(j)], a >= 1 ? e[static_cast<size_t>(a - 1)] : e[2]) << j;
  }
  EXPECT_EQ(AsignarExtras({7}, kExtrasAleatorios, 6), (std::vector<uint8_t>{0, 7, 7, 7, 7, 7, 7}));
  EXPECT_TRUE(s.mensajes.empty());
}

TEST_F(Extras, BaseDesdeFicheroConservaLosImportados) {
  Elegir(7, 0, {3, 7});
  et->Principal.base = TipoBase::DesdeFichero;
  et->ExtrasPorApuesta = {0, 9, 9};
  EXPECT_TRUE(ValidarYAsignarExtras(*et, s, 2, "Reintegros"));
  EXPECT_EQ(et->ExtrasPorApuesta, (std::vector<uint8_t>{0, 9, 9}));
  // Desde otra ventana sí se comprueba.
  EXPECT_FALSE(ValidarYAsignarExtras(*et, s, 2, "Reintegros", false));
}
