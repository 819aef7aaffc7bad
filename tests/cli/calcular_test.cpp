// combiplan-cli calcular: una base guardada se calcula sin ventanas, con sus filtros.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
namespace fs = std::filesystem;

namespace {

struct Salida {
  int estado = -1;
  std::string out, err;
};

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct CliCalcular : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cli_calcular_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  Salida Ejecutar(const std::string& argumentos) {
    const auto out = dir / "out.txt", err = dir / "err.txt";
    const std::string orden =
        std::string(COMBIPLAN_CLI) + " " + argumentos + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    const int r = std::system(orden.c_str());
    Salida s;
    s.estado = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    s.out = Leer(out);
    s.err = Leer(err);
    return s;
  }

  // Base de diez números con el filtro PARES E IMPARES (tres pares) y reducción (n-1) en ciclos.
  std::string GuardarBase() {
    auto et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    for (int n = 1; n <= 10; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
    et->Principal.guardarExtras = false;
    et->Filtros.FiltrosActivados[kFiltroParesImpares] = 1;
    et->Filtros.ParesActivos[3] = 1;
    et->Opciones.Tipo = 1;
    et->Opciones.ActivarCiclos = 1;
    pruebas::ServiciosFalsos s;
    const std::string ruta = (dir / "base.xml").string();
    EXPECT_TRUE(GuardarBaseXMLEn(*et, s, ruta));
    return ruta;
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
  EXPECT_EQ(Leer(txt), a.out);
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

TEST_F(CliCalcular, BaseQueNoExisteYLineaIncorrecta) {
  const auto a = Ejecutar("calcular " + (dir / "no_existe.xml").string());
  EXPECT_EQ(a.estado, 1);
  EXPECT_NE(a.err.find("ERRORES detectados al abrir la BASE:"), std::string::npos) << a.err;
  EXPECT_TRUE(a.out.empty());
  EXPECT_EQ(Ejecutar("calcular").estado, 2);
  EXPECT_EQ(Ejecutar("calcular a.xml --ciclos 0").estado, 2);
  EXPECT_EQ(Ejecutar("calcular a.xml --nada").estado, 2);
}

TEST_F(CliCalcular, FicheroHostilNoRompeElPrograma) {
  std::ofstream(dir / "basura.xml", std::ios::binary) << std::string("\0\xff<COMBIPLAN><Filtros", 21);
  const auto a = Ejecutar("calcular " + (dir / "basura.xml").string());
  EXPECT_EQ(a.estado, 1);  // errores al abrir y, sin números, el aviso de mínimo
  EXPECT_NE(a.err.find("ERRORES detectados al abrir la BASE:"), std::string::npos) << a.err;
}
