#include <gtest/gtest.h>

#include "app/EspacioTrabajo.h"
#include "engine/Desarrollo.h"

using namespace combiplan;

TEST(EspacioTrabajo, EstadoTrasLaPuestaEnMarcha) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  EXPECT_EQ(et->Principal.tipoJuego, 7);
  EXPECT_STREQ(TipoIntegrado(et->Principal.tipoJuego).texto, "08: Primitiva con Reintegro");
  EXPECT_EQ(et->NumeroMaximo, 49);
  EXPECT_EQ(et->Parametros.K, 6);
  EXPECT_EQ(et->Parametros.M, 6);
  EXPECT_EQ(et->NivelT(), 0);
  EXPECT_EQ(et->Opciones.Metodo, kMetodoOptimus);
  EXPECT_EQ(et->Opciones.Porcentaje, 100);
  EXPECT_EQ(et->Opciones.ActivarCiclos, 1);
  EXPECT_EQ(et->Opciones.NuApuestas, 1);
  EXPECT_EQ(ContarNumerosElegidos(*et), 0);
  EXPECT_EQ(et->Filtros.ContarActivos(), 0);
  EXPECT_TRUE(et->CombinacionGuardada);
  EXPECT_EQ(et->Principal.tituloExtras, "Reintegros");
  EXPECT_TRUE(et->Principal.guardarExtras);
  for (int e = 0; e < 20; ++e) EXPECT_EQ(et->Principal.extrasVisibles[e], e <= 9) << e;
  EXPECT_EQ(et->Ganadora.numeros.size(), 7u);
  EXPECT_EQ(et->Principal.idioma, "Spanish");
  EXPECT_EQ(et->Principal.ficheroBase, "Sin guardar.xml");
}

TEST(EspacioTrabajo, ListaDeNumerosYClaves) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  for (int n : {49, 3, 7, 12, 18, 22, 30, 31, 40, 45}) et->Principal.numerosElegidos[n] = true;
  EXPECT_EQ(ContarNumerosElegidos(*et), 10);
  ConstruirListaNumeros(*et);
  EXPECT_EQ(et->ListaNumeros, (std::vector<uint8_t>{0, 3, 7, 12, 18, 22, 30, 31, 40, 45, 49}));
  ActualizarContadores(*et);
  EXPECT_EQ(et->Principal.apuestasIniciales, 210);
  EXPECT_EQ(et->Principal.apuestasCondicionadas, 210);
  MatrizApuestas m;
  DesarrollarApuestas(m, 10, 6);
  EXPECT_EQ(ClaveApuesta(m.Apuesta(1), 6, 10), 1009.0);  // la más alta
}

TEST(EspacioTrabajo, TiposDeJuegoIntegrados) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  et->Principal.numerosElegidos[50] = true;
  et->Principal.numerosElegidos[45] = true;
  AplicarTipoJuego(*et, 1);  // "02: 5/50 + 2/12"
  EXPECT_EQ(et->NumeroMaximo, 50);
  EXPECT_EQ(et->Parametros.K, 5);
  EXPECT_EQ(et->Principal.tituloExtras, "Estrellas");
  EXPECT_FALSE(et->Principal.extrasVisibles[0]);
  EXPECT_TRUE(et->Principal.extrasVisibles[12]);
  EXPECT_TRUE(et->Principal.numerosElegidos[50]);
  AplicarTipoJuego(*et, 4);  // "05: 7/39"
  EXPECT_FALSE(et->Principal.numerosElegidos[45]);
  EXPECT_EQ(et->Parametros.K, 7);
  EXPECT_EQ(et->Ganadora.numeros.size(), 8u);
  // Una fila del catálogo.
  et->Catalogo.push_back({"Mi juego", "60", "8", "3"});
  AplicarTipoJuego(*et, 8);
  EXPECT_EQ(et->NumeroMaximo, 60);
  EXPECT_EQ(et->Parametros.K, 8);
  EXPECT_TRUE(et->Principal.extrasVisibles[2]);
  EXPECT_FALSE(et->Principal.extrasVisibles[3]);
  EXPECT_EQ(et->Principal.tituloExtras, "Números Extras");
}
