#include <gtest/gtest.h>

#include <memory>

#include "app/Extras.h"
#include "engine/Extras.h"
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

  // Aleatorios: la apuesta j reinicia el generador (s = 0x8000BF), lo siembra con j y toma
  // a = parte entera de (siguiente × i); recibe E[a], o E[i] si a = 0. Valores sacados a mano de la
  // definición del generador. Apuesta 1: los 32 bits altos de 1.0 son 0x3FF00000, así que
  // s = 0xBF | (0x3FF0 << 8) = 0x3FF0BF y el siguiente s = (0x3FF0BF × 0x43FD43FD + 0xC39EC3) mod 2^24
  // = 12159110 → 0,7247…; con i = 3, a = 2 → E[2] = 3. Apuesta 2: s = 0x4000BF → 16341126 → 0,9740…,
  // a = 2 → 3. Apuesta 3: s = 0x4008BF → 1654918 → 0,0986…, a = 0 → E[3] = 8. Las apuestas 3 a 12 dan
  // 0,0986 0,2233 0,2856 0,3479 0,4102 0,4725 0,0037 0,5349 0,0660 0,5972.
  EXPECT_EQ(AsignarExtras({1, 3, 8}, kExtrasAleatorios, 12),
            (std::vector<uint8_t>{0, 3, 3, 8, 8, 8, 1, 1, 1, 8, 1, 8, 1}));
  // Con i = 2 los mismos valores: a = 1 (≥ 0,5) da E[1], a = 0 da E[2].
  EXPECT_EQ(AsignarExtras({4, 6}, kExtrasAleatorios, 12),
            (std::vector<uint8_t>{0, 4, 4, 6, 6, 6, 6, 6, 6, 6, 4, 6, 4}));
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
