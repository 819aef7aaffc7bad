// combiplan-cli calcular: una base guardada se calcula sin ventanas, con sus filtros.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/CatalogoTiposJuego.h"
#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "tests/cli/Programa.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::EjecutarCli;
using combiplan::pruebas::LeerFichero;
using combiplan::pruebas::Palabras;
using combiplan::pruebas::Salida;
namespace fs = std::filesystem;

namespace {

int Lineas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

struct CliCalcular : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cli_calcular_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  Salida Ejecutar(const std::string& argumentos) { return EjecutarCli(dir / "ejecucion", Palabras(argumentos)); }

  std::unique_ptr<EspacioTrabajo> Espacio() {
    auto et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    et->Principal.guardarExtras = false;
    return et;
  }
  std::string Guardar(EspacioTrabajo& et, const std::string& nombre = "base.xml") {
    pruebas::ServiciosFalsos s;
    const std::string ruta = (dir / nombre).string();
    EXPECT_TRUE(GuardarBaseXMLEn(et, s, ruta));
    return ruta;
  }

  // Base de diez números con el filtro PARES E IMPARES (tres pares) y reducción (n-1) en ciclos.
  std::string GuardarBase() {
    auto et = Espacio();
    for (int n = 1; n <= 10; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
    et->Filtros.FiltrosActivados[kFiltroParesImpares] = 1;
    et->Filtros.ParesActivos[3] = 1;
    et->Opciones.Tipo = 1;
    et->Opciones.ActivarCiclos = 1;
    return Guardar(*et);
  }
};

}  // namespace

TEST_F(CliCalcular, CalculaLaBaseConSusFiltrosYExporta) {
  const std::string base = GuardarBase();
  const std::string txt = (dir / "resultado.txt").string();
  const auto a = Ejecutar("calcular " + base + " --ciclos 3 --exportar " + txt);
  ASSERT_EQ(a.estado, 0) << a.err;
  EXPECT_NE(a.err.find("Apuestas Condicionadas: 100"), std::string::npos) << a.err;
  EXPECT_NE(a.err.find("Ciclos: 3"), std::string::npos) << a.err;
  EXPECT_EQ(LeerFichero(txt), a.out);
  std::istringstream lineas(a.out);
  std::string linea;
  int n = 0;
  while (std::getline(lineas, linea)) {
    ++n;
    std::istringstream campos(linea);
    int x, pares = 0, total = 0;
    while (campos >> x) {
      pares += x % 2 == 0;
      ++total;
    }
    EXPECT_EQ(total, 6) << linea;
    EXPECT_EQ(pares, 3) << linea;
  }
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 100);
  // Reproducible.
  EXPECT_EQ(Ejecutar("calcular " + base + " --ciclos 3").out, a.out);
}

// La base guarda la opción Optimizar: con --iteraciones el resultado se repite, pasa el filtro y no tiene
// más apuestas que la reducción; los ciclos sin --ciclos se quedan en uno (Ctrl-C acabaría la optimización).
TEST_F(CliCalcular, OptimizaConLaOpcionDeLaBase) {
  auto et = Espacio();
  for (int n = 1; n <= 12; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et->Filtros.FiltrosActivados[kFiltroParesImpares] = 1;
  et->Filtros.ParesActivos[3] = 1;
  et->Filtros.ParesActivos[4] = 1;
  et->Opciones.Tipo = 2;
  et->Opciones.Optimizar = 1;
  const std::string base = Guardar(*et);
  const auto a = Ejecutar("calcular " + base + " --iteraciones 20000");
  ASSERT_EQ(a.estado, 0) << a.err;
  EXPECT_NE(a.err.find("Ciclos: 1\n"), std::string::npos) << a.err;
  const size_t antes = a.err.find("Antes de optimizar: ");
  ASSERT_NE(antes, std::string::npos) << a.err;
  EXPECT_LE(Lineas(a.out), std::stoi(a.err.substr(antes + 20)));
  std::istringstream lineas(a.out);
  std::string linea;
  while (std::getline(lineas, linea)) {
    std::istringstream campos(linea);
    int x, pares = 0;
    while (campos >> x) pares += x % 2 == 0;
    EXPECT_TRUE(pares == 3 || pares == 4) << linea;
  }
  EXPECT_EQ(Ejecutar("calcular " + base + " --iteraciones 20000").out, a.out);
  EXPECT_EQ(Ejecutar("calcular " + base + " --optimizar 0").estado, 2);
  EXPECT_EQ(Ejecutar("calcular " + base + " --iteraciones -3").estado, 2);
}

TEST_F(CliCalcular, BaseQueNoExisteYLineaIncorrecta) {
  const auto a = Ejecutar("calcular " + (dir / "no_existe.xml").string());
  EXPECT_EQ(a.estado, 1);
  EXPECT_NE(a.err.find("ERRORES detectados al abrir la BASE:"), std::string::npos) << a.err;
  EXPECT_TRUE(a.out.empty());
  EXPECT_EQ(Ejecutar("calcular").estado, 2);
  EXPECT_EQ(Ejecutar("calcular a.xml --ciclos 0").estado, 2);
  EXPECT_EQ(Ejecutar("calcular a.xml --nada").estado, 2);
  // Un nombre de exportación vacío no se pasa por alto.
  const auto vacio = EjecutarCli(dir / "ejecucion", {"calcular", GuardarBase(), "--ciclos", "1", "--exportar", ""});
  EXPECT_EQ(vacio.estado, 2);
  EXPECT_TRUE(vacio.out.empty());
  EXPECT_NE(vacio.err.find("--exportar necesita el nombre del fichero"), std::string::npos) << vacio.err;
}

TEST_F(CliCalcular, FicheroHostilNoRompeElPrograma) {
  std::ofstream(dir / "basura.xml", std::ios::binary) << std::string("\0\xff<COMBIPLAN><Filtros", 21);
  const auto a = Ejecutar("calcular " + (dir / "basura.xml").string());
  EXPECT_EQ(a.estado, 1);  // errores al abrir y, sin números, el aviso de mínimo
  EXPECT_NE(a.err.find("ERRORES detectados al abrir la BASE:"), std::string::npos) << a.err;
}

TEST_F(CliCalcular, CtrlCSinResultadoSaleCon130YNoExporta) {
  // V = 40, (n-2) por "Fast": segundos de trabajo; Ctrl-C en cuanto el programa lo atiende.
  auto et = Espacio();
  for (int n = 1; n <= 40; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et->Opciones.Tipo = 2;
  et->Opciones.Metodo = kMetodoFast;
  const std::string base = Guardar(*et);
  const fs::path txt = dir / "resultado.txt";
  const auto a = EjecutarCli(dir / "ejecucion", {"calcular", base, "--exportar", txt.string()}, {},
                             [](const std::string&) { return true; });
  EXPECT_EQ(a.estado, 130) << a.err;
  EXPECT_TRUE(a.out.empty());
  EXPECT_NE(a.err.find("Cálculo detenido\n"), std::string::npos) << a.err;
  EXPECT_FALSE(fs::exists(txt));
}

TEST_F(CliCalcular, CtrlCTrasUnResultadoEnCiclosDaElMejorYSaleCon0) {
  // Con ciclos y sin --ciclos se repite hasta Ctrl-C; se pulsa tras el primer resultado anunciado.
  const std::string base = GuardarBase();
  const fs::path txt = dir / "resultado.txt";
  const auto a = EjecutarCli(dir / "ejecucion", {"calcular", base, "--exportar", txt.string()}, {},
                             [](const std::string& err) { return err.find("Mejor resultado: ") != std::string::npos; });
  ASSERT_EQ(a.estado, 0) << a.err;
  EXPECT_NE(a.err.find(" apuestas (Obtenida en el ciclo: 1)\n"), std::string::npos) << a.err;
  EXPECT_EQ(a.err.find("Cálculo detenido"), std::string::npos) << a.err;
  EXPECT_GT(Lineas(a.out), 0);
  EXPECT_LT(Lineas(a.out), 100);
  EXPECT_NE(a.err.find("Apuestas Reducidas: " + std::to_string(Lineas(a.out)) + "\n"), std::string::npos) << a.err;
  EXPECT_EQ(LeerFichero(txt), a.out);
}

TEST_F(CliCalcular, BaseConUnTipoDeJuegoDelCatalogo) {
  // El catálogo se busca donde lo busca la ventana principal: en la carpeta de configuración del usuario.
  const std::string catalogo =
      "<COMBIPLAN><CATALOGO><TIPOJUEGO>"
      "<BASE_TIPO DESCRIPCION='Loteria 6/45' V='45' K='6' ESTRELLASVISIBLES='0'/>"
      "</TIPOJUEGO></CATALOGO></COMBIPLAN>";
  fs::create_directories(dir / "config" / "COMBIPLAN");
  std::ofstream(dir / "config" / "COMBIPLAN" / kFicheroCatalogoTipos) << catalogo;
  auto et = Espacio();
  et->Catalogo = LeerCatalogoTiposJuegoTexto(catalogo);
  ASSERT_EQ(et->Catalogo.size(), 1u);
  AplicarTipoJuego(*et, kNumTiposIntegrados);
  for (int n : {3, 9, 17, 28, 41, 44, 45}) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  const std::string base = Guardar(*et);
  const auto a = EjecutarCli(dir / "ejecucion", {"calcular", base}, {"XDG_CONFIG_HOME=" + (dir / "config").string()});
  EXPECT_EQ(a.estado, 0) << a.err;
  EXPECT_EQ(Lineas(a.out), 7);
  EXPECT_EQ(a.out.substr(0, 18), "03 09 17 28 41 44\n");
  // Sin el catálogo, el tipo de la base no existe.
  const auto sin = EjecutarCli(dir / "ejecucion", {"calcular", base}, {"XDG_CONFIG_HOME=" + (dir / "nada").string()});
  EXPECT_EQ(sin.estado, 1);
  EXPECT_NE(sin.err.find("tipoIndex 8"), std::string::npos) << sin.err;
}

TEST_F(CliCalcular, RutaDeLaBaseSaleConLosCaracteresDeControlEscapados) {
  auto et = Espacio();
  for (int n = 1; n <= 6; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et->Principal.rutaFicheroApuestas = "/tmp/MARCA.txt";
  const std::string ruta = Guardar(*et);
  std::string texto = LeerFichero(ruta);
  const size_t marca = texto.find("MARCA");
  ASSERT_NE(marca, std::string::npos);
  texto.replace(marca, 5, "&#27;]0;x&#7;&#27;[2J&#155;");
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;
  const auto a = Ejecutar("calcular " + ruta);
  EXPECT_EQ(a.estado, 1);  // el aviso de la base importada de un fichero
  EXPECT_NE(a.err.find("/tmp/\\x1b]0;x\\x07\\x1b[2J\\u009b.txt"), std::string::npos) << a.err;
  EXPECT_EQ(a.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(a.err.find("\xc2\x9b"), std::string::npos);
}
