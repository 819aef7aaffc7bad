// Ctrl-C en las órdenes: la que se detiene lo dice por la salida de errores y sale con 130 si no tiene
// resultado; imprimir una base con ciclos da, con el primer Ctrl-C, el mejor resultado impreso.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "tests/cli/Programa.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using pruebas::EjecutarCli;
using pruebas::Salida;
namespace fs = std::filesystem;

namespace {

struct CliParadas : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cli_paradas_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Ruta(const std::string& nombre) const { return (dir / nombre).string(); }
  // Un fichero de n apuestas distintas de 6 números.
  std::string Apuestas(const std::string& nombre, int n) const {
    std::ofstream f(dir / nombre, std::ios::binary);
    char linea[32];
    for (int i = 0, hechas = 0; hechas < n; ++i) {
      const int a = 1 + i % 40, b = a + 1 + (i / 40) % 3;
      std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d\n", a, b, b + 1, b + 2, b + 3, b + 4);
      f << linea;
      ++hechas;
    }
    return Ruta(nombre);
  }
  size_t Entradas() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
  Salida ConCtrlC(const std::vector<std::string>& argumentos, const std::string& esperar = {}) const {
    return EjecutarCli(dir / "cli", argumentos, {"XDG_DATA_HOME=" + Ruta("datos")},
                       [&](const std::string& err) { return err.find(esperar) != std::string::npos; });
  }
};

}  // namespace

// El primer Ctrl-C detiene los ciclos de la base y se imprime el mejor resultado; no detiene la impresión.
TEST_F(CliParadas, ImprimirUnaBaseConCiclos) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  for (int n = 1; n <= 12; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et->Principal.extrasElegidos[6] = true;
  et->Opciones.Tipo = 1;  // (n-1), con ciclos hasta que se detengan
  et->Opciones.ActivarCiclos = 1;
  pruebas::ServiciosFalsos s;
  ASSERT_TRUE(GuardarBaseXMLEn(*et, s, Ruta("ciclos.xml")));
  const Salida r = ConCtrlC({"imprimir", Ruta("ciclos.xml"), "--pdf", Ruta("ciclos.pdf")}, "Mejor resultado: ");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_NE(r.err.find("Impresas "), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_regular_file(dir / "ciclos.pdf"));
}

// Ctrl-C durante la impresión de un fichero: "Impresión detenida", 130, y ni PDF ni temporales.
TEST_F(CliParadas, ImprimirUnFicheroGrande) {
  const std::string entrada = Apuestas("grande.txt", 200000);
  const Salida r = ConCtrlC({"imprimir", entrada, "--pdf", Ruta("grande.pdf")}, "Imprimiendo 200.000 apuestas");
  EXPECT_EQ(r.estado, 130);
  EXPECT_NE(r.err.find("\nImpresión detenida\n"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "grande.pdf"));
  EXPECT_EQ(Entradas(), 2u);  // grande.txt y la carpeta de la salida de la prueba
}

// Las órdenes que se detienen lo dicen: el escrutinio por su cuenta; las que no atienden Ctrl-C, en el acto.
TEST_F(CliParadas, CadaOrdenDetenidaLoDice) {
  const std::string apuestas = Apuestas("a.txt", 300000), sorteos = Apuestas("s.txt", 50);
  std::string todos = "1";
  for (int n = 2; n <= 49; ++n) todos += "," + std::to_string(n);
  struct Caso {
    std::vector<std::string> argumentos;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{"escrutar", apuestas, "--sorteos", sorteos}, "Escrutinio detenido\n"},
      {{"escrutar", apuestas, "--combinacion", "1,2,3,4,5,6", "--complementario", "7"}, "Escrutinio detenido\n"},
      {{"generar", "--numeros", todos, "--k", "6", "--apuestas", "10000000", "--semilla", "1"},
       "Orden detenida (Ctrl-C)\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos[0]);
    const Salida r = ConCtrlC(c.argumentos);
    EXPECT_EQ(r.estado, 130);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << r.err;
  }
}
