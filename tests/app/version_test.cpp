// Documento de versión: recorrido, textos del resultado, entradas hostiles y ajustes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ComprobarVersion.h"
#include "services/Texto.h"
#include "services/Version.h"

using namespace combiplan;

namespace {

std::string Documento(const std::string& interior) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<COMBIPLAN><Version>" + interior + "</Version></COMBIPLAN>";
}

const std::string kSalto = "\n";

}  // namespace

TEST(DocumentoVersion, RecorreElTercerNivel) {
  struct Caso {
    const char* nombre;
    std::string texto;
    std::string version, novedades;
  };
  const Caso casos[] = {
      {"programa y novedades",
       Documento("<Programa nombre=\"COMBIPLAN\" version=\"1.02\" revision=\"7\" fechaversion=\"01/02/2027\"/>"
                 "<Novedades texto=\"uno&#10;dos&#13;&#10;tres&#13;cuatro\"/>"),
       "1.02", "uno\r\ndos\r\ntres\r\ncuatro"},
      {"nombres en cualquier caja",
       Documento("<PROGRAMA nombre=\"combiplan\" version=\"2.0\"/><novedades texto=\"x\"/>"), "2.0", "x"},
      {"el programa de otro", Documento("<Programa nombre=\"OTRO\" version=\"9.99\"/>"), "", ""},
      {"manda el último",
       Documento("<Programa nombre=\"COMBIPLAN\" version=\"1.01\"/><Programa nombre=\"COMBIPLAN\" version=\"1.03\"/>"),
       "1.03", ""},
      {"otro nivel no cuenta",
       "<Programa nombre=\"COMBIPLAN\" version=\"5.0\"><Programa nombre=\"COMBIPLAN\" version=\"6.0\"/></Programa>", "",
       ""},
      {"cuarto nivel no cuenta", Documento("<x><Programa nombre=\"COMBIPLAN\" version=\"7.0\"/></x>"), "", ""},
      {"sin atributos", Documento("<Programa nombre=\"COMBIPLAN\"/><Novedades/>"), "", ""},
      {"salto literal en un atributo es un blanco (XML)", Documento("<Novedades texto=\"a\nb\"/>"), "", "a b"},
  };
  for (const auto& c : casos) {
    const DocumentoVersion d = LeerDocumentoVersion(c.texto);
    EXPECT_TRUE(d.esXML) << c.nombre;
    EXPECT_EQ(d.version, c.version) << c.nombre;
    EXPECT_EQ(d.novedades, c.novedades) << c.nombre;
  }
  const auto d = LeerDocumentoVersion(casos[0].texto);
  EXPECT_EQ(d.revision, "7");
  EXPECT_EQ(d.fechaVersion, "01/02/2027");
}

TEST(DocumentoVersion, ElEjemploPublicadoEsDeEstaVersion) {
  const auto texto =
      LeerFicheroTexto(std::filesystem::path(COMBIPLAN_DATOS_PRUEBA) / "../../resources/ejemplos/combiplanversion.xml");
  ASSERT_TRUE(texto);
  const auto d = LeerDocumentoVersion(*texto);
  ASSERT_TRUE(d.esXML);
  EXPECT_EQ(d.version, kVersionPrograma);
  EXPECT_NE(d.novedades.find("\r\n- Reducción"), std::string::npos);
}

TEST(DocumentoVersion, TextosDelEstado) {
  DocumentoVersion igual;
  igual.esXML = true;
  igual.version = "1.00";
  auto e = EstadoRespuestaVersion("1.00", 200, igual, "https://web");
  EXPECT_EQ(e.texto, "Usted ya tiene la última versión." + kSalto + "No hay nueva versión disponible.");
  EXPECT_EQ(e.color, ColorEstado::Verde);
  EXPECT_TRUE(RespuestaConVersion(200, igual));

  DocumentoVersion nueva = igual;
  nueva.version = "1.01 beta";
  e = EstadoRespuestaVersion("1.00", 203, nueva, "https://web");
  EXPECT_EQ(e.texto, "Existe una nueva versión disponible" + kSalto + "Nueva versión: 1.01 beta" + kSalto +
                         "Consulte más información en https://web");
  EXPECT_EQ(e.color, ColorEstado::Rojo);

  // Lo que no trae la versión del programa no anuncia una nueva: un estado que no es 2xx, un documento sin su
  // elemento o uno que no es XML.
  DocumentoVersion otro = igual;  // sin PROGRAMA de este programa
  otro.version.clear();
  const std::pair<int, const DocumentoVersion*> fallos[] = {{404, &nueva}, {500, &igual}, {301, &nueva}, {200, &otro}};
  for (const auto& [estado, documento] : fallos) {
    e = EstadoRespuestaVersion("1.00", estado, *documento, "");
    EXPECT_EQ(e.texto.rfind("No ha sido posible comprobar la versión." + kSalto, 0), 0u) << estado << e.texto;
    EXPECT_EQ(e.texto.find("nueva versión"), std::string::npos) << e.texto;
    EXPECT_EQ(e.color, ColorEstado::Rojo);
    EXPECT_FALSE(RespuestaConVersion(estado, *documento));
  }
  EXPECT_EQ(EstadoRespuestaVersion("1.00", 404, nueva, "").texto,
            "No ha sido posible comprobar la versión." + kSalto + "El servidor ha respondido con el estado HTTP 404.");
  EXPECT_EQ(EstadoRespuestaVersion("1.00", 200, otro, "").texto, "No ha sido posible comprobar la versión." + kSalto +
                                                                     "El documento recibido no trae la versión de " +
                                                                     kNombrePrograma + ".");

  DocumentoVersion roto;
  roto.codigoError = 14;
  e = EstadoRespuestaVersion("1.00", 200, roto, "https://web");
  EXPECT_EQ(e.texto, "No ha sido posible comprobar la versión." + kSalto + "Error de conexión (14).");
  EXPECT_EQ(e.color, ColorEstado::Rojo);

  e = EstadoFalloVersion(4, "El servidor no ha respondido a tiempo.");
  EXPECT_EQ(e.texto, "No ha sido posible comprobar la versión." + kSalto + "Error de conexión a internet (4)." +
                         kSalto + "El servidor no ha respondido a tiempo.");
  EXPECT_EQ(EstadoFalloVersion(99, "").texto,
            "No ha sido posible comprobar la versión." + kSalto + "Error de conexión a internet (99).");

  // Una versión del servidor con bytes de control no llega tal cual al cuadro.
  nueva.version = std::string("2.0\x1b[31m", 8);
  EXPECT_EQ(EstadoRespuestaVersion("1.00", 200, nueva, "").texto.find('\x1b'), std::string::npos);
}

TEST(DocumentoVersion, SoloCuentanLosCuatroPrimerosCaracteres) {
  struct Caso {
    const char* programa;
    const char* servidor;
    bool igual;
  } casos[] = {
      {"1.00", "1.00", true}, {"1.00", "1.00.7 final", true}, {"1.00", "1.01", false},  {"1.00", "", false},
      {"1.0 ", "1.0", true},  {" 1.0", "1.0", true},          {"1.00", " 1.00", false},  // " 1.0" frente a "1.00"
      {"1.00", "1.0", false}, {"2ñ.0", "2ñ.0x", true},                                   // caracteres, no bytes
  };
  for (const auto& c : casos)
    EXPECT_EQ(MismaVersion(c.programa, c.servidor), c.igual) << c.programa << " / " << c.servidor;
}

TEST(DocumentoVersion, EntradasHostiles) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int codigo;  // 0: es XML; -1: cualquier error del analizador
  };
  std::string profundo;
  for (int i = 0; i < 200000; ++i) profundo += "<a>";
  for (int i = 0; i < 200000; ++i) profundo += "</a>";
  std::string muchos = "<r><v>";
  for (int i = 0; i < 50000; ++i) muchos += "<Programa nombre=\"COMBIPLAN\" version=\"" + std::to_string(i) + "\"/>";
  muchos += "</v></r>";
  const Caso casos[] = {
      {"vacía", "", 16},
      {"solo blancos", " \r\n", 16},
      {"página HTML de error",
       "<html>\r\n<head><title>404 Not Found</title></head>\r\n<body>\r\n<center><h1>404 Not Found</h1></center>\r\n"
       "<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n",
       14},
      {"cortada", Documento("<Programa nombre=\"COMBIPLAN\" version=\"1.0").substr(0, 70), -1},
      {"binaria", std::string("\x00\xff\xfe\x01<\x00", 6), 16},
      {"anidada 200.000 niveles", profundo, 0},
      {"50.000 programas", muchos, 0},
      {"entidades que no se expanden",
       "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
       "<r><v><Novedades texto=\"&b;&b;&b;\"/></v></r>",
       0},
      {"entidad externa",
       "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><v><Novedades texto=\"&x;\"/></v></r>", 0},
      {"no UTF-8", Documento("<Programa nombre=\"COMBIPLAN\" version=\"\xe9\xff\"/>"), 0},
  };
  for (const auto& c : casos) {
    const DocumentoVersion d = LeerDocumentoVersion(c.texto);
    EXPECT_EQ(d.esXML, c.codigo == 0) << c.nombre;
    if (c.codigo >= 0)
      EXPECT_EQ(d.codigoError, c.codigo) << c.nombre;
    else
      EXPECT_GT(d.codigoError, 0) << c.nombre;
    EXPECT_TRUE(EsUtf8Valido(d.version) && EsUtf8Valido(d.novedades)) << c.nombre;
    EXPECT_LT(d.novedades.size(), 1000u) << c.nombre;  // ni expansión de entidades ni ficheros leídos
  }
  EXPECT_EQ(LeerDocumentoVersion(muchos).version, "49999");
}

TEST(AjustesVersion, PorDefectoYDesdeElFichero) {
  const auto dir = std::filesystem::temp_directory_path() / ("combiplan_version_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  CarpetasPrograma carpetas;
  carpetas.recursos = {dir};
  auto a = LeerAjustesVersion(carpetas);
  EXPECT_EQ(a.direccion, kDireccionVersionPorDefecto);
  EXPECT_EQ(a.direccion.rfind("https://", 0), 0u);
  EXPECT_EQ(a.direccion.substr(a.direccion.size() - 25), "/xml/combiplanversion.xml");
  EXPECT_TRUE(a.web.empty());

  std::ofstream(dir / kFicheroAjustesVersion)
      << "[comprobarversion]\r\ndireccion = https://espejo.example/v.xml \r\nWeb=\r\n";
  a = LeerAjustesVersion(carpetas);
  EXPECT_EQ(a.direccion, "https://espejo.example/v.xml");
  EXPECT_TRUE(a.web.empty());  // vacío: la página del programa
  std::ofstream(dir / kFicheroAjustesVersion) << "[Otra]\nDireccion=http://x\n[ComprobarVersion]\nWeb=https://w\n";
  a = LeerAjustesVersion(carpetas);
  EXPECT_EQ(a.direccion, kDireccionVersionPorDefecto);
  EXPECT_EQ(a.web, "https://w");
  std::filesystem::remove_all(dir);
}
