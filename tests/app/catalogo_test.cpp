// Catálogo de tipos de juego: reglas de lectura y ficheros rotos u hostiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CatalogoTiposJuego.h"
#include "app/EspacioTrabajo.h"

using namespace combiplan;

namespace {

std::string Documento(const std::string& tipos) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><COMBIPLAN><DATOS><TIPOJUEGO>" + tipos +
         "</TIPOJUEGO></DATOS></COMBIPLAN>";
}

std::string Tipo(const std::string& d, const std::string& v, const std::string& k, const std::string& e) {
  return "<BASE_TIPO DESCRIPCION=\"" + d + "\" V=\"" + v + "\" K=\"" + k + "\" ESTRELLASVISIBLES=\"" + e + "\"/>";
}

}  // namespace

TEST(CatalogoTiposJuego, EntradaValidaYValoresFueraDeRango) {
  const auto filas = LeerCatalogoTiposJuegoTexto(Documento(
      Tipo("Euro", "50", "5", "12") + "<OTRO/>" + Tipo("Raro", "120", "1", "25") + Tipo("Cero", "0", "13", "-1")));
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], (TipoJuego{"Euro", "50", "5", "12"}));
  EXPECT_EQ(filas[1], (TipoJuego{"Raro", "90", "6", "0"}));
  EXPECT_EQ(filas[2], (TipoJuego{"Cero", "90", "6", "0"}));
}

TEST(CatalogoTiposJuego, DescripcionCortadaA22CaracteresYNumerada) {
  const auto filas = LeerCatalogoTiposJuegoTexto(Documento(Tipo("Lotería de treinta carácteres", "49", "6", "0")));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].descripcion, "Lotería de treinta car");
  EXPECT_EQ(TextoElementoCatalogo(1, filas[0].descripcion), "09: Lotería de treinta car");
  const auto textos = TextosTiposJuego(filas);
  ASSERT_EQ(textos.size(), 9u);
  EXPECT_EQ(textos[7], "08: Primitiva con Reintegro");
  EXPECT_EQ(textos[8], "09: Lotería de treinta car");
}

TEST(CatalogoTiposJuego, ComoMucho99Entradas) {
  std::string tipos;
  for (int i = 1; i <= 120; ++i) tipos += Tipo("T" + std::to_string(i), "49", "6", "0");
  const auto filas = LeerCatalogoTiposJuegoTexto(Documento(tipos));
  ASSERT_EQ(filas.size(), 99u);
  EXPECT_EQ(filas.back().descripcion, "T99");
  const auto textos = TextosTiposJuego(filas);
  EXPECT_EQ(textos[8], "09: T1");
  EXPECT_EQ(textos.back(), "107: T99");
}

TEST(CatalogoTiposJuego, FallosVacianLaTablaSinAplicarNada) {
  const std::string buena = Tipo("Buena", "49", "6", "0");
  const std::vector<std::string> casos = {
      Documento(buena + "<BASE_TIPO DESCRIPCION=\"x\" V=\"49\" K=\"6\"/>"),  // falta un atributo
      Documento(buena + Tipo("x", "cuarenta", "6", "0")),                    // no es un número
      Documento(buena + Tipo("x", "49", "6abc", "0")),
      Documento(buena + Tipo("x", "", "6", "0")),
      Documento(buena + Tipo("x", "nan", "6", "0")),
      Documento(buena) + "<basura",  // XML roto
      "",
      "\xFF\xFE\x00",
      std::string(1000, '<'),
  };
  for (size_t i = 0; i < casos.size(); ++i) EXPECT_TRUE(LeerCatalogoTiposJuegoTexto(casos[i]).empty()) << i;
}

TEST(CatalogoTiposJuego, NombresSinMayusculasYNivelesLibres) {
  const auto filas = LeerCatalogoTiposJuegoTexto(
      "<a><b><tipojuego><base_tipo DESCRIPCION=\"x\" V=\" 31 \" K=\"6.0\" ESTRELLASVISIBLES=\"25\"/></tipojuego>"
      "<TipoJuego>" +
      Tipo("y", "999999999999", "7", "3") + "</TipoJuego></b><TIPOJUEGO>" + Tipo("fuera", "1", "2", "0") +
      "</TIPOJUEGO></a>");
  ASSERT_EQ(filas.size(), 2u);  // el TIPOJUEGO del segundo nivel no cuenta
  EXPECT_EQ(filas[0], (TipoJuego{"x", "31", "6", "0"}));
  EXPECT_EQ(filas[1].rango, "90");
}

TEST(CatalogoTiposJuego, Windows1252YFicheroAusente) {
  const auto filas =
      LeerCatalogoTiposJuegoTexto(Documento(Tipo("Loter\xED"
                                                 "a",
                                                 "49", "6", "0")));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].descripcion, "Lotería");
  EXPECT_TRUE(LeerCatalogoTiposJuego("/no/existe/COMBIPLAN_TIPOJUEGO.xml").empty());
  EXPECT_TRUE(LeerCatalogoTiposJuego({}).empty());
}

TEST(CatalogoTiposJuego, CargaDesdeLaCarpetaYAplicaLaFila) {
  const auto carpeta = std::filesystem::temp_directory_path() / "combiplan_catalogo_prueba";
  std::filesystem::create_directories(carpeta);
  {
    std::ofstream f(carpeta / kFicheroCatalogoTipos, std::ios::binary);
    f << Documento(Tipo("Mi juego", "60", "7", "4"));
  }
  auto et = std::make_unique<EspacioTrabajo>();
  et->Carpetas.recursos = {carpeta};
  IniciarEspacioTrabajo(*et);
  CargarTiposJuego(*et);
  ASSERT_EQ(et->Catalogo.size(), 1u);
  AplicarTipoJuego(*et, 8);
  EXPECT_EQ(et->NumeroMaximo, 60);
  EXPECT_EQ(et->Parametros.K, 7);
  EXPECT_EQ(et->Principal.tituloExtras, "Números Extras");
  for (int e = 0; e < 20; ++e) EXPECT_EQ(et->Principal.extrasVisibles[e], e < 4) << e;
  std::filesystem::remove_all(carpeta);
}

TEST(CatalogoTiposJuego, ElEjemploDelProgramaSeLee) {
  const auto ruta = std::filesystem::path(COMBIPLAN_DATOS_PRUEBA) / "../../resources/ejemplos" / kFicheroCatalogoTipos;
  const auto filas = LeerCatalogoTiposJuego(ruta);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], (TipoJuego{"Lotería 6/45", "45", "6", "0"}));
  EXPECT_EQ(filas[2].estrellasVisibles, "4");
}
