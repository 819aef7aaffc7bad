// Peñas: totales, fichero XML (ida y vuelta, atributos que faltan, ficheros hostiles), participantes y
// rangos de participaciones a imprimir.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "services/Ficheros.h"
#include "services/Texto.h"
#include "tests/support/Resultados.h"
#include "tools/Penas.h"

namespace combiplan {
namespace {

namespace fs = std::filesystem;

class FicherosPena : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("penas_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Escribir(const char* nombre, const std::string& texto) {
    std::ofstream(dir / nombre, std::ios::binary) << texto;
    return (dir / nombre).string();
  }
  static std::string Leer(const std::string& ruta) { return LeerFicheroBytes(ruta).value_or("<nada>"); }
  fs::path dir;
  FechaHora reloj{2026, 12, 13, 4, 30, 5, 0};
};

// Una peña con todo lo que el fichero puede estropear: comillas, "&", "<", saltos de línea, acentos.
DatosPena PenaCompleta() {
  DatosPena d;
  d.nombre = "Peña d'Alcalá & Cía";
  d.imagen = "/home/o'neil/fotos & más/logo.bmp";
  d.combinacion = " 10 Números ";  // no se recorta
  d.apuestas = d.precio = "210";
  d.nParticipaciones = "40";
  d.jugadoParticipacion = "2,5";
  d.comision = "0,5";
  d.participantes = {"Ana O'Donnell", "Juan & Luis", "<Pepe> \"el de la tienda\"", "Iñaki\tMuñoz"};
  d.fondo = kFondoBoletoOficial;
  d.quinielaBase = "Números\n 1   --  21\n\nReintegros (Al directo)";
  d.otrosDatos = "Sorteo del jueves\nCaduca a los 3 meses";
  d.pie = "Depositario: Bar Paco's";
  CalcularTotales(d);
  return d;
}

TEST(Penas, TotalesDeLaParticipacion) {
  struct Caso {
    const char *jugado, *comision, *n, *precioParticipacion, *total;
  };
  const Caso casos[] = {
      {"2.5", "0.5", "40", "3", "120"},  // la regla del ejemplo
      {"2,5", "0,5", "40", "3", "120"},  // con la coma decimal
      {"1,25", "", "3", "1,25", "3,75"}, {"", "", "", "0", "0"},
      {"0,1", "0,2", "10", "0,3", "3"},  {"abc", "1", "2", "1", "2"},  // lo que no es un número cuenta 0
  };
  for (const auto& c : casos) {
    DatosPena d;
    d.precio = "";
    d.jugadoParticipacion = c.jugado;
    d.comision = c.comision;
    d.nParticipaciones = c.n;
    CalcularTotales(d);
    EXPECT_EQ(d.precioParticipacion, c.precioParticipacion) << c.jugado << " + " << c.comision;
    EXPECT_EQ(d.totalJugado, c.total) << c.jugado << " + " << c.comision << " x " << c.n;
    EXPECT_EQ(d.precio, "0");
    if (!*c.comision) {
      EXPECT_EQ(d.comision, "0");
    }
    if (!*c.n) {
      EXPECT_EQ(d.nParticipaciones, "0");
    }
  }
}

TEST(Penas, DatosDeLaVentanaPrincipal) {
  EspacioTrabajo et;
  IniciarEspacioTrabajo(et);
  for (int n : {7, 17, 49}) et.Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et.Principal.extrasElegidos[3] = true;
  et.ApuestasEnDisco = 30;  // un resultado de 30 apuestas
  const DatosPena d = DatosPenaIniciales(et);
  EXPECT_EQ(d.combinacion, "3 Números");
  EXPECT_EQ(d.apuestas, "30");
  EXPECT_EQ(d.totalJugado, "30");
  EXPECT_EQ(d.nParticipaciones, "0");

  const std::string t = TextoQuinielaBase(et);
  const auto lineas = PartirLineas(t);
  ASSERT_GE(lineas.size(), 11u);
  EXPECT_EQ(lineas[0], "Números");
  // Fila 7: 7, 17, 27, 37, 47; con 49 como número más alto caben cinco columnas.
  EXPECT_EQ(lineas[7], " 7   17  --  --  -- ");
  EXPECT_EQ(lineas[9], " --  --  --  --  49 ");
  EXPECT_EQ(lineas[10], " --  --  --  -- ");  // 10, 20, 30, 40: el 50 pasa del 49
  // Reintegros 0..9 visibles en la Primitiva, el 3 elegido.
  EXPECT_NE(t.find("\nReintegros (Al directo)\n --  --  --  03  --  --  --  --  --  -- \n"), std::string::npos) << t;
  et.Principal.guardarExtras = false;
  EXPECT_EQ(TextoQuinielaBase(et).find("Reintegros"), std::string::npos);
}

TEST(Penas, ParticipantesHastaDiezMil) {
  DatosPena d;
  EXPECT_EQ(AnadirParticipanteA(d, "   "), AnadirParticipante::NombreVacio);
  EXPECT_EQ(AnadirParticipanteA(d, "  Ana  "), AnadirParticipante::Anadido);
  EXPECT_EQ(d.participantes.back(), "Ana");
  while (d.participantes.size() < kMaxParticipantes) (void)AnadirParticipanteA(d, "x");
  EXPECT_EQ(AnadirParticipanteA(d, "el 10.001"), AnadirParticipante::ListaLlena);
  EXPECT_EQ(d.participantes.size(), 10000u);
}

TEST(Penas, ExtensionDelNombreElegido) {
  struct Caso {
    const char *elegido, *extension, *guardado;
  };
  const Caso casos[] = {
      {"/tmp/a.txt.bak", ".xml", "/tmp/a.txt.xml"},  // el último punto cae en los seis últimos
      {"/tmp/peña", ".xml", "/tmp/peña.xml"},
      {"/tmp/sorteo.jueves", ".xml", "/tmp/sorteo.jueves.xml"},  // punto antes de los seis últimos
      {"/tmp/v1.2/participacion", ".bmp", "/tmp/v1.2/participacion.bmp"},
      {"/tmp/participacion.png", ".bmp", "/tmp/participacion.bmp"},
      {"/tmp/x.bmp", ".bmp", "/tmp/x.bmp"},
  };
  for (const auto& c : casos) EXPECT_EQ(RutaConExtension(c.elegido, c.extension), c.guardado) << c.elegido;
}

TEST_F(FicherosPena, GuardarAbrirGuardarEsLaIdentidad) {
  const DatosPena d = PenaCompleta();
  const std::string ruta = (dir / "p.xml").string();
  ASSERT_TRUE(Bien(GuardarPenaXML(d, ruta, reloj)));
  const std::string primero = Leer(ruta);
  EXPECT_NE(primero.find("<DatosGeneracionFicheroXML fecha=\"13/12/2026\" hora=\"04:30:05\" />"), std::string::npos)
      << primero;
  EXPECT_NE(primero.find("<Programa nombre=\"COMBIPLAN\" version=\"1.00\" />"), std::string::npos);
  EXPECT_NE(primero.find("<Penia tipo=\"Primitiva\">"), std::string::npos);
  EXPECT_NE(primero.find("<participante numero=\"2\" nombre=\"Juan &amp; Luis\" />"), std::string::npos) << primero;
  EXPECT_NE(primero.find("<FondoParticipacion id=\"1\" descripcion=\"Boleto Oficial\" />"), std::string::npos);

  DatosPena leida;
  ASSERT_TRUE(Bien(LeerPenaXML(ruta, leida)));
  CalcularTotales(leida);  // los totales no se guardan: se calculan al cargar
  EXPECT_EQ(leida, d);
  ASSERT_TRUE(Bien(GuardarPenaXML(leida, ruta, reloj)));
  EXPECT_EQ(Leer(ruta), primero);
}

TEST_F(FicherosPena, GuardarRecortaLosValoresMenosLaCombinacionYFallaSinTocarElAnterior) {
  DatosPena d = PenaCompleta();
  d.nombre = "  Peña  ";
  d.pie = "\n pie \n";
  const std::string ruta = (dir / "p.xml").string();
  ASSERT_TRUE(Bien(GuardarPenaXML(d, ruta, reloj)));
  DatosPena leida;
  ASSERT_TRUE(Bien(LeerPenaXML(ruta, leida)));
  EXPECT_EQ(leida.nombre, "Peña");
  EXPECT_EQ(leida.pie, "pie");
  EXPECT_EQ(leida.combinacion, " 10 Números ");

  const std::string antes = Leer(ruta);
  fs::permissions(ruta, fs::perms::owner_read);
  if (::geteuid() != 0) {
    EXPECT_NE(GuardarPenaXML(PenaCompleta(), ruta, reloj).Causa(), "");
  }
  fs::permissions(ruta, fs::perms::owner_all);
  EXPECT_EQ(Leer(ruta), antes);
  EXPECT_NE(GuardarPenaXML(d, (dir / "no_existe" / "p.xml").string(), reloj).Causa(), "");
}

TEST_F(FicherosPena, LoQueFaltaEnElFicheroConservaSuValor) {
  // Sin jugado ni comisión, sin nombre, imagen, textos ni fondo; los nombres de elementos en otra caja.
  const std::string ruta = Escribir("antigua.xml",
                                    "<?xml version='1.0'?><xml><base><PENIA tipo='Primitiva'>"
                                    "<combinacion Numeros='8 Números' apuestas='28' precio='28'/>"
                                    "<participaciones numeroTotal='20'/>"
                                    "<PARTICIPANTES><participante nombre='Ana'/><p numero='9' nombre='Luis'/>"
                                    "<participante/></PARTICIPANTES>"
                                    "<Pie texto='línea 1&#13;&#10;línea 2&#10;línea 3'/></PENIA></base></xml>");
  DatosPena d = PenaCompleta();
  const DatosPena antes = d;
  ASSERT_TRUE(Bien(LeerPenaXML(ruta, d)));
  EXPECT_EQ(d.jugadoParticipacion, antes.jugadoParticipacion);
  EXPECT_EQ(d.comision, antes.comision);
  EXPECT_EQ(d.nombre, antes.nombre);
  EXPECT_EQ(d.imagen, antes.imagen);
  EXPECT_EQ(d.fondo, antes.fondo);
  EXPECT_EQ(d.otrosDatos, antes.otrosDatos);
  EXPECT_EQ(d.nParticipaciones, "20");
  EXPECT_EQ(d.combinacion, "8 Números");
  EXPECT_EQ(d.participantes, (std::vector<std::string>{"Ana", "Luis", ""}));
  EXPECT_EQ(d.pie, "línea 1\nlínea 2\nlínea 3");
}

TEST_F(FicherosPena, FicherosHostiles) {
  std::string error;
  // Cortado a mitad: se lee lo que llegó antes del corte y se da la causa.
  {
    DatosPena d;
    const std::string ruta =
        Escribir("cortado.xml", "<XML><BASE><Penia><Nombre valor='Peña A'/><Participantes><participante nombre='x");
    error = LeerPenaXML(ruta, d).Causa();
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("XML"), std::string::npos) << error;
    EXPECT_EQ(d.nombre, "Peña A");
  }
  // No existe, binario, vacío, demasiado grande, un fondo imposible.
  {
    DatosPena d = PenaCompleta();
    error = LeerPenaXML((dir / "no.xml").string(), d).Causa();
    EXPECT_EQ(error, "no existe");
    error = LeerPenaXML(Escribir("bin.xml", std::string("\x00\xff\xfe<\x01", 5)), d).Causa();
    EXPECT_NE(error, "");
    error = LeerPenaXML(Escribir("vacio.xml", ""), d).Causa();
    EXPECT_NE(error, "");
    {
      std::ofstream f(dir / "grande.xml", std::ios::binary);
      f.seekp(static_cast<std::streamoff>(kMaxBytesPena) + 1);
      f.put('x');
    }
    error = LeerPenaXML((dir / "grande.xml").string(), d).Causa();
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("demasiado grande"), std::string::npos) << error;
    EXPECT_EQ(d, PenaCompleta());
    error = LeerPenaXML(Escribir("fondo.xml",
                                 "<X><B><Penia><FondoParticipacion id='7'/>"
                                 "<Nombre valor='N'/></Penia></B></X>"),
                        d)
                .Causa();
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("fondo"), std::string::npos) << error;
    EXPECT_EQ(d.fondo, kFondoBoletoOficial);
    EXPECT_EQ(d.nombre, "N");
  }
  // Windows-1252 y una lista enorme: se cargan todos, más de 10.000.
  {
    std::string t =
        "<XML><BASE><Penia><Nombre valor='Pe\xf1"
        "a'/><Participantes>";
    for (int i = 0; i < 50000; ++i) t += "<participante nombre='p" + std::to_string(i) + "'/>";
    t += "</Participantes></Penia></BASE></XML>";
    DatosPena d;
    ASSERT_TRUE(Bien(LeerPenaXML(Escribir("lista.xml", t), d)));
    EXPECT_EQ(d.nombre, "Peña");
    EXPECT_EQ(d.participantes.size(), 50000u);
    EXPECT_EQ(d.participantes.back(), "p49999");
    EXPECT_EQ(AnadirParticipanteA(d, "uno más"), AnadirParticipante::ListaLlena);
  }
}

TEST(Penas, RangosDeParticipacionesAImprimir) {
  struct Caso {
    int modo;
    const char *primera, *ultima;
    int64_t N;
    int64_t desde, hasta;
    const char* error;
    bool foco;
  };
  const Caso casos[] = {
      {kImprimirTodas, "1", "1", 0, 0, 0,
       "ERROR: EL NUMERO DE PARTICIPACIONES DEFINIDAS EN LA PEÑA ES 0, CAMBIE EL NUMERO PARA PODER IMPRIMIR", false},
      {kImprimirTodas, "", "", 10, 1, 10, "", false},
      {kImprimirUna, "", "", 10, 0, 0, "ERROR: NUMERO DE PARTICIPACIONES A IMPRIMIR INCORRECTO", true},
      {kImprimirUna, "0", "", 10, 0, 0, "ERROR: EL NUMERO DE PARTICIPACIONES A IMPRIMIR HA DE SER MAYOR QUE 0", true},
      {kImprimirUna, "11", "", 10, 0, 0, "ERROR: EL NUMERO DE PARTICIPACION NO PUEDE SER MAYOR QUE 10", true},
      {kImprimirUna, "99999999999999999999999", "", 10, 0, 0,
       "ERROR: EL NUMERO DE PARTICIPACION NO PUEDE SER MAYOR QUE 10", true},
      {kImprimirUna, "10", "", 10, 10, 10, "", false},
      {kImprimirVarias, "3", "5", 10, 3, 5, "", false},
      {kImprimirVarias, "", "5", 10, 0, 0, "ERROR: INTERVALO DE PARTICIPACIONES A IMPRIMIR INCORRECTO", true},
      {kImprimirVarias, "3", "0", 10, 0, 0, "ERROR: INTERVALO DE PARTICIPACIONES A IMPRIMIR INCORRECTO", true},
      {kImprimirVarias, "5", "3", 10, 0, 0, "ERROR: EL INTERVALO DE PARTICIPACIONES DEBE ESTAR ENTRE 1 y 10", false},
      {kImprimirVarias, "3", "11", 10, 0, 0, "ERROR: EL INTERVALO DE PARTICIPACIONES DEBE ESTAR ENTRE 1 y 10", false},
  };
  for (const auto& c : casos) {
    const auto r = ComprobarRangoParticipaciones(c.modo, c.primera, c.ultima, c.N);
    const std::string donde = std::to_string(c.modo) + ": " + c.primera + ".." + c.ultima;
    EXPECT_EQ(r.Causa(), c.error) << donde;
    EXPECT_EQ(r.Codigo() == kFalloPrimeraParticipacion, c.foco) << donde;
    if (!r) continue;
    EXPECT_EQ(r->desde, c.desde) << donde;
    EXPECT_EQ(r->hasta, c.hasta) << donde;
  }
  EXPECT_EQ(ComprobarRangoParticipaciones(kImprimirTodas, "", "", 40)->pregunta,
            "SE VAN A IMPRIMIR 40 PARTICIPACIONES, ¿ DESEA CONTINUAR ?");
}

TEST(Penas, TextosDeLaParticipacion) {
  DatosPena d = PenaCompleta();
  EXPECT_EQ(NombreParticipacion(d, 2), "Juan & Luis");
  EXPECT_EQ(NombreParticipacion(d, 5), "Participante5");
  EXPECT_EQ(TextoEuros("2,5"), "2,50 euros");
  EXPECT_EQ(TextoEuros("1234.5"), "1.234,50 euros");
  EXPECT_EQ(TextoInformacionGeneral(d),
            "Total Jugado Peña : 120,00 euros\nTotal Participaciones Peña : 40\nCombinación :  10 Números ");
  d.nParticipaciones = "x";
  EXPECT_EQ(NumeroParticipaciones(d), 0);
}

}  // namespace
}  // namespace combiplan
