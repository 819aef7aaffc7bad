// Grupos de GRUPOS DE APUESTAS: carga desde texto, apertura y guardado en XML.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "filters/FicheroGruposApuestas.h"
#include "services/Ficheros.h"
#include "services/Texto.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using namespace combiplan::pruebas;
namespace fs = std::filesystem;

namespace {

class FicheroGrupos : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("combiplan_grupos_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Escribir(const std::string& nombre, const std::string& contenido) {
    const fs::path p = dir_ / nombre;
    std::ofstream(p, std::ios::binary) << contenido;
    return p;
  }
  // Un grupo XML con el contenido dado dentro de <grupo>.
  fs::path GrupoXml(const std::string& nombre, const std::string& interior) {
    return Escribir(nombre, "<XML><BASE><Filtros><Filtro nombre='gruposdeapuestas' activado='1'><grupo numero='9'>" +
                                interior + "</grupo></Filtro></Filtros></BASE></XML>");
  }
  fs::path dir_;
  EstadoFiltros e;
  ServiciosFalsos s;
};

// Bytes de un literal, ceros incluidos.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}

std::string Lineas(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "0102030405" + std::to_string(10 + i % 90) + "  resto ignorado\r\n";
  return t;
}

}  // namespace

TEST_F(FicheroGrupos, CargaTresApuestasDeTexto) {
  const fs::path p = Escribir("tres.txt", "010203040506\n070809101112\n131415161718");
  ASSERT_TRUE(CargarApuestasGrupo(e, 4, p, s));
  const GrupoDeApuestas& g = e.GruposApuestas[4];
  ASSERT_EQ(g.NumApuestas(), 3);
  EXPECT_EQ(g.apuestas[1], (std::array<uint8_t, 6>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(g.aciertosMinimoApuesta, (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(g.aciertosMaximoApuesta, (std::vector<uint8_t>{6, 6, 6}));
  EXPECT_EQ(g.aciertosMinimo, 0);
  EXPECT_EQ(g.aciertosMaximo, 3);
  EXPECT_EQ(g.nombreFichero, "tres.txt");
  EXPECT_EQ(g.rutaFichero, RutaAUtf8(p));
  EXPECT_EQ(e.FiltrosActivados[kFiltroGruposApuestas], 1);
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_EQ(s.Ultimo().texto, "Se han cargado 3 Apuestas (máximo 12000)");
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Aviso);
}

TEST_F(FicheroGrupos, CargaComoMucho12000) {
  ASSERT_TRUE(CargarApuestasGrupo(e, 1, Escribir("muchas.txt", Lineas(12005)), s));
  EXPECT_EQ(e.GruposApuestas[1].NumApuestas(), 12000);
  EXPECT_EQ(e.GruposApuestas[1].aciertosMaximo, 12000);
  EXPECT_EQ(s.Ultimo().texto, "Se han cargado 12000 Apuestas (máximo 12000)");
}

TEST_F(FicheroGrupos, LeeLaExportacionDeApuestasYElFormatoFijo) {
  const std::vector<std::array<uint8_t, 6>> dos = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
  const std::string casos[] = {
      "01 02 03 04 05 06\n07 08 09 10 11 12\n",          // la exportación de apuestas
      "01 02 03 04 05 06 3\r\n07 08 09 10 11 12 0\r\n",  // la exportación con reintegros
      "1 2 3 4 5 6\n\t7  8 9 10 11 12\n",
      "010203040506\r\n\r\n \t\n070809101112 resto ignorado\r\n\r\n\n",  // líneas en blanco, también al final
      "010203040506\r070809101112\r",                                    // CR solo
      "\xEF\xBB\xBF 1 2 3 4 5 6\n0708 9101112\n",                        // BOM; blancos dentro de los campos fijos
  };
  for (const std::string& contenido : casos) {
    s.mensajes.clear();
    ASSERT_TRUE(CargarApuestasGrupo(e, 2, Escribir("a.txt", contenido), s)) << contenido;
    EXPECT_EQ(e.GruposApuestas[2].apuestas, dos) << contenido;
    EXPECT_EQ(s.Ultimo().texto, "Se han cargado 2 Apuestas (máximo 12000)");
  }
}

TEST_F(FicheroGrupos, CargaFallidaConservaElGrupoAnterior) {
  // Un fichero de 100 MB de una sola línea (disperso: no ocupa disco).
  const fs::path enorme = Escribir("enorme.txt", "010203040506");
  fs::resize_file(enorme, 100ull << 20);
  const std::string malos[] = {"01020A040506\n",
                               "0102030405\n",
                               "01-203040506\n",
                               "00 01 02 03 04 05\n",
                               "010203040500\n",
                               "01 02 03 04 05\n",
                               "010203040506\n" + std::string(5000, '1') + "\n",
                               Bytes("\x00\xff\xfe\x01\x02garbage\x80")};
  std::vector<fs::path> rutas = {enorme, dir_ / "no_existe.txt"};
  for (const std::string& contenido : malos)
    rutas.push_back(Escribir("malo" + std::to_string(rutas.size()), contenido));
  ASSERT_TRUE(CargarApuestasGrupo(e, 2, Escribir("bien.txt", "010203040506\n"), s));
  const GrupoDeApuestas antes = e.GruposApuestas[2];
  for (const fs::path& ruta : rutas) {
    e.FiltrosActivados.fill(0);
    EXPECT_FALSE(CargarApuestasGrupo(e, 2, ruta, s)) << ruta;
    EXPECT_EQ(e.GruposApuestas[2], antes) << ruta;
    EXPECT_EQ(e.FiltrosActivados[kFiltroGruposApuestas], 0);
    EXPECT_EQ(s.Ultimo().texto, "Error al cargar algunas Apuestas.");
    EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Error);
  }
}

TEST_F(FicheroGrupos, ElLimiteEsDe12000ApuestasNoElTamanoDelFichero) {
  // 12000 apuestas y detrás 70 MB que ya no se leen (disperso: no ocupa disco).
  const fs::path p = Escribir("grande.txt", Lineas(12000));
  fs::resize_file(p, 70ull << 20);
  ASSERT_TRUE(CargarApuestasGrupo(e, 1, p, s));
  EXPECT_EQ(e.GruposApuestas[1].NumApuestas(), 12000);
  EXPECT_EQ(s.Ultimo().texto, "Se han cargado 12000 Apuestas (máximo 12000)");
}

TEST_F(FicheroGrupos, GuardarYAbrirDevuelveElMismoGrupoEnLaPaginaActual) {
  ASSERT_TRUE(CargarApuestasGrupo(e, 3, Escribir("muchas.txt", Lineas(12005)), s));
  GrupoDeApuestas& g = e.GruposApuestas[3];
  g.nombreFichero = "O'Brien <grupo> & \"amigos\" ñ.txt";
  g.aciertosMinimo = 5;
  g.aciertosMaximo = 900;
  g.aciertosMinimoApuesta[0] = 2;
  g.aciertosMaximoApuesta[0] = 4;
  g.aciertosMinimoApuesta[11999] = 6;
  ASSERT_TRUE(GuardarGrupoXML(e, 3, true, RutaAUtf8(dir_ / "Grupo3.txt"), s));
  ASSERT_TRUE(fs::exists(dir_ / "Grupo3.xml"));

  EstadoFiltros otro;
  s.mensajes.clear();
  ASSERT_TRUE(AbrirGrupoXML(otro, 7, dir_ / "Grupo3.xml", s));
  EXPECT_TRUE(s.mensajes.empty());
  GrupoDeApuestas esperado = g;
  esperado.rutaFichero.clear();
  EXPECT_EQ(otro.GruposApuestas[7], esperado);
  EXPECT_EQ(otro.GruposApuestas[3], GrupoDeApuestas());
  EXPECT_EQ(otro.FiltrosActivados[kFiltroGruposApuestas], 1);
}

TEST_F(FicheroGrupos, TextoDelGrupo) {
  GrupoDeApuestas g;
  g.nombreFichero = "g.txt";
  g.apuestas = {{1, 2, 3, 4, 5, 6}};
  g.aciertosMinimoApuesta = {1};
  g.aciertosMaximoApuesta = {5};
  g.aciertosMaximo = 1;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(TextoGrupoXML(g, 4, false, s.reloj).c_str()));
  EXPECT_STREQ(doc.select_node("/XML/BASE/DatosGeneracionFicheroXML").node().attribute("fecha").value(), "12/12/2026");
  EXPECT_STREQ(doc.select_node("/XML/BASE/DatosGeneracionFicheroXML").node().attribute("hora").value(), "10:30:15");
  EXPECT_STREQ(doc.select_node("/XML/BASE/Programa").node().attribute("nombre").value(), "COMBIPLAN");
  const pugi::xml_node f = doc.select_node("/XML/BASE/Filtros/Filtro").node();
  EXPECT_STREQ(f.attribute("nombre").value(), "GRUPOSDEAPUESTAS");
  EXPECT_STREQ(f.attribute("activado").value(), "0");
  EXPECT_STREQ(f.child("grupo").attribute("numero").value(), "4");
  EXPECT_STREQ(f.child("grupo").child("numeroColumnasTotalesGRUPOSdeAPUESTAS").attribute("valor").value(), "1");
  const pugi::xml_node a = f.child("grupo").child("apuestas").child("apuesta");
  EXPECT_STREQ(a.attribute("n").value(), "1");
  EXPECT_STREQ(a.attribute("valor").value(), "010203040506");
  EXPECT_STREQ(a.attribute("aciertos").value(), "1-5");
  // Sin nombre de fichero no se escribe el grupo.
  g.nombreFichero = " ";
  ASSERT_TRUE(doc.load_string(TextoGrupoXML(g, 4, true, s.reloj).c_str()));
  EXPECT_FALSE(doc.select_node("/XML/BASE/Filtros/Filtro/grupo"));
}

TEST_F(FicheroGrupos, ApuestasNoValidasDelXmlSeDescartanYSeAvisan) {
  const fs::path p = GrupoXml("raro.xml",
                              "<NOMBREFICHEROGRUPOSDEAPUESTAS valor='r.txt'/>"
                              "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor='9'/>"
                              "<aciertosMinimoGRUPOSdeAPUESTAS valor='abc'/>"
                              "<aciertosMaximoGRUPOSdeAPUESTAS valor='-7'/>"
                              "<apuestas>"
                              "<apuesta n='1' valor='010203040506' aciertos='2'/>"
                              "<apuesta n='2' valor='070809101112' aciertos='1-3'/>"
                              "<apuesta n='4' valor='131415161718' aciertos='5-2'/>"
                              "<apuesta n='5' valor='192021222324' aciertos='0-200'/>"
                              "<apuesta n='6' valor='252627282930' aciertos='1-2-3'/>"
                              "<apuesta n='7' valor='07' aciertos='0-6'/>"
                              "<apuesta n='8' valor='-5xx99000000'/>"
                              "<apuesta n='9' valor='000102030405'/>"
                              "<apuesta n='0' valor='111111111111'/>"
                              "<apuesta n='10' valor='111111111111'/>"
                              "<apuesta n='zz' valor='111111111111'/>"
                              "</apuestas>");
  ASSERT_TRUE(AbrirGrupoXML(e, 1, p, s));
  const GrupoDeApuestas& g = e.GruposApuestas[1];
  EXPECT_EQ(g.nombreFichero, "r.txt");
  EXPECT_EQ(g.aciertosMinimo, 0);
  EXPECT_EQ(g.aciertosMaximo, -7);
  // Ni apuestas inventadas para los huecos ni intervalos de aciertos imposibles.
  EXPECT_EQ(g.apuestas,
            (std::vector<std::array<uint8_t, 6>>{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {25, 26, 27, 28, 29, 30}}));
  EXPECT_EQ(g.aciertosMinimoApuesta, (std::vector<uint8_t>{0, 1, 0}));
  EXPECT_EQ(g.aciertosMaximoApuesta, (std::vector<uint8_t>{6, 3, 6}));
  EXPECT_EQ(e.FiltrosActivados[kFiltroGruposApuestas], 1);
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_EQ(s.Ultimo().texto,
            "AVISO: No se han cargado 9 apuestas del grupo en XML:\n"
            "Apuesta 4: aciertos '5-2' fuera de 0-6\n"
            "Apuesta 5: aciertos '0-200' fuera de 0-6\n"
            "Apuesta 7: números no válidos\n"
            "Apuesta 8: números no válidos\n"
            "Apuesta 9: números no válidos\n"
            "Apuesta n='0': número de apuesta no válido\n"
            "Apuesta n='10': el grupo tiene 9 apuestas\n"
            "Apuesta n='zz': número de apuesta no válido\n"
            "Apuesta 3: falta en el fichero");
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Aviso);

  // Una cuenta menor que las presentes manda.
  s.mensajes.clear();
  ASSERT_TRUE(AbrirGrupoXML(e, 1,
                            GrupoXml("corto.xml",
                                     "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor='1'/><apuestas>"
                                     "<apuesta n='1' valor='010203040506'/><apuesta n='2' valor='010203040506'/>"
                                     "</apuestas>"),
                            s));
  EXPECT_EQ(e.GruposApuestas[1].NumApuestas(), 1);
  EXPECT_EQ(s.Ultimo().texto,
            "AVISO: No se han cargado 1 apuestas del grupo en XML:\nApuesta n='2': el grupo tiene 1 apuestas");

  // Solo la última de 12000: el aviso lista diez y cuenta las demás.
  s.mensajes.clear();
  ASSERT_TRUE(AbrirGrupoXML(e, 1,
                            GrupoXml("ultima.xml",
                                     "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor='99999'/><apuestas>"
                                     "<apuesta n='12000' valor='010203040506' aciertos='6-6'/>"
                                     "<apuesta n='12001' valor='010203040506'/></apuestas>"),
                            s));
  EXPECT_EQ(e.GruposApuestas[1].apuestas, (std::vector<std::array<uint8_t, 6>>{{1, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(e.GruposApuestas[1].aciertosMinimoApuesta, (std::vector<uint8_t>{6}));
  const std::string aviso = s.Ultimo().texto;
  EXPECT_EQ(aviso.substr(0, aviso.find('\n')), "AVISO: No se han cargado 12000 apuestas del grupo en XML:");
  EXPECT_EQ(std::count(aviso.begin(), aviso.end(), '\n'), 11);
  EXPECT_NE(aviso.find("\nApuesta n='12001': pasa del máximo de 12000 apuestas\n"), std::string::npos);
  EXPECT_EQ(aviso.substr(aviso.rfind('\n')), "\n... y 11990 más");
}

TEST_F(FicheroGrupos, RecorridoDelDocumento) {
  // FILTROS fuera del tercer nivel, o un Filtro cuyo primer hijo no es grupo: no se lee nada.
  e.GruposApuestas[2].nombreFichero = "previo.txt";
  ASSERT_TRUE(AbrirGrupoXML(e, 2,
                            Escribir("nivel.xml",
                                     "<XML><Filtros><Filtro nombre='GRUPOSDEAPUESTAS'><grupo>"
                                     "<nombreFicheroGRUPOSdeAPUESTAS valor='x'/></grupo></Filtro>"
                                     "</Filtros></XML>"),
                            s));
  EXPECT_EQ(e.GruposApuestas[2], GrupoDeApuestas());
  ASSERT_TRUE(AbrirGrupoXML(
      e, 2,
      Escribir(
          "segundo.xml",
          "<?xml version='1.0'?><!-- c --><XML><BASE><Programa/><Filtros>"
          "<Filtro nombre='DECENAS'><grupo><nombreFicheroGRUPOSdeAPUESTAS valor='no'/></grupo></Filtro>"
          "<Filtro nombre='GRUPOSDEAPUESTAS'><otro/><grupo><nombreFicheroGRUPOSdeAPUESTAS valor='no'/></grupo></Filtro>"
          "<Filtro nombre='GruposDeApuestas'><GRUPO><NombreFicheroGruposDeApuestas valor='si.txt'/></GRUPO></Filtro>"
          "</Filtros><Filtros><Filtro nombre='GRUPOSDEAPUESTAS'><grupo><nombreFicheroGRUPOSdeAPUESTAS valor='tampoco'/>"
          "</grupo></Filtro></Filtros></BASE></XML>"),
      s));
  EXPECT_EQ(e.GruposApuestas[2].nombreFichero, "si.txt");
  EXPECT_TRUE(s.mensajes.empty());
}

TEST_F(FicheroGrupos, XmlRotoOBasuraVaciaElGrupo) {
  const std::string malos[] = {"<XML><BASE><Filtros>", "<XML><a b='1></XML>", Bytes("\x00\x01\xff\xfe<\x80\x81"), ""};
  for (const std::string& contenido : malos) {
    e = EstadoFiltros();
    e.GruposApuestas[6].nombreFichero = "previo.txt";
    e.GruposApuestas[6].apuestas = {{1, 2, 3, 4, 5, 6}};
    s.mensajes.clear();
    EXPECT_FALSE(AbrirGrupoXML(e, 6, Escribir("roto.xml", contenido), s));
    EXPECT_EQ(e.GruposApuestas[6], GrupoDeApuestas());
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.Ultimo().texto.rfind("ERROR AL ABRIR EL GRUPO EN XML (", 0), 0u) << s.Ultimo().texto;
    EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Error);
  }
  EXPECT_FALSE(AbrirGrupoXML(e, 6, dir_ / "no_existe.xml", s));
  EXPECT_EQ(s.Ultimo().texto, "ERROR AL ABRIR EL GRUPO EN XML (No se puede leer el fichero no_existe.xml)");
}

TEST_F(FicheroGrupos, PreguntaYAvisosDeLaPagina) {
  GrupoDeApuestas g;
  EXPECT_TRUE(ConfirmarSustituirGrupo(g, s));
  EXPECT_TRUE(s.mensajes.empty());
  g.apuestas = {{1, 2, 3, 4, 5, 6}};
  s.respuestas = {Respuesta::No, Respuesta::Si};
  EXPECT_FALSE(ConfirmarSustituirGrupo(g, s));
  EXPECT_TRUE(ConfirmarSustituirGrupo(g, s));
  EXPECT_EQ(s.Ultimo().texto,
            "EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, ¿ DESEA CARGAR EL FICHERO XML CON DATOS DE "
            "TODAS FORMAS ?");
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Pregunta);

  // Guardar sin apuestas avisa y no escribe; en una carpeta que no existe, error.
  s.mensajes.clear();
  EXPECT_FALSE(GuardarGrupoXML(e, 5, true, RutaAUtf8(dir_ / "vacio"), s));
  EXPECT_EQ(s.Ultimo().texto, "No hay ningún fichero cargado");
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Aviso);
  EXPECT_FALSE(fs::exists(dir_ / "vacio.xml"));
  e.GruposApuestas[5] = g;
  e.GruposApuestas[5].nombreFichero = "g.txt";
  EXPECT_FALSE(GuardarGrupoXML(e, 5, true, RutaAUtf8(dir_ / "no" / "hay" / "g"), s));
  EXPECT_EQ(s.Ultimo().texto.rfind("ERROR AL GUARDAR EL GRUPO EN XML (", 0), 0u);
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Error);

  EXPECT_EQ(TituloGuardarGrupoXML(5), "Guardar Grupo 5 en formato XML");
  EXPECT_EQ(NombrePropuestoGrupoXML(5), "Grupo5.xml");
}

TEST(FicheroGruposNombre, ForzarExtensionXml) {
  const std::pair<const char*, const char*> casos[] = {
      {"C:\\x\\Grupo1.xml", "C:\\x\\Grupo1.xml"},
      {"/tmp/g.txt", "/tmp/g.xml"},
      {"/tmp/g", "/tmp/g.xml"},
      {"/tmp/g.abcde", "/tmp/g.xml"},
      {"/tmp/g.abcdef", "/tmp/g.abcdef.xml"},
      {"/tmp/datos.backup", "/tmp/datos.backup.xml"},
      {"/tmp/a.b/g", "/tmp/a.b/g.xml"},
      {"C:\\a.b\\g", "C:\\a.b\\g.xml"},
      {"/tmp/ñandú.ñ", "/tmp/ñandú.xml"},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(ForzarExtensionXml(entrada), salida) << entrada;
}
