// combiplan-cli tsim, generar, algebra y fraccionar: salida, mensajes y estado de salida.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Salida {
  int estado = -1;
  std::string out, err;
};

std::string LeerTodo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Carpeta de trabajo propia de cada prueba.
class CliHerramientas : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cli_herramientas_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Salida Ejecutar(const std::string& argumentos) {
    const auto out = dir_ / "out.txt", err = dir_ / "err.txt";
    const std::string orden = "cd " + dir_.string() + " && " + std::string(COMBIPLAN_CLI) + " " + argumentos + " >" +
                              out.string() + " 2>" + err.string();
    const int r = std::system(orden.c_str());
    Salida s;
    s.estado = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    s.out = LeerTodo(out);
    s.err = LeerTodo(err);
    return s;
  }
  fs::path Fichero(const std::string& nombre, const std::string& texto) {
    std::ofstream(dir_ / nombre, std::ios::binary) << texto;
    return dir_ / nombre;
  }

  fs::path dir_;
};

int Lineas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST_F(CliHerramientas, TsiMSinCiclosParaEnLaPrimeraCobertura) {
  const auto a = Ejecutar("tsim --numeros 1,2,3,4,5,6,7,8,9,10 --k 6 --t 4 --m 5");
  const auto b = Ejecutar("tsim --numeros 10,9,8,7,6,5,4,3,2,1 --k 6 --t 4 --m 5");
  EXPECT_EQ(a.estado, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_GT(Lineas(a.out), 1);
  EXPECT_EQ(a.out.size(), static_cast<size_t>(Lineas(a.out)) * 18);
  EXPECT_NE(a.err.find("Tipología: C(10,6,4,5)"), std::string::npos);
  EXPECT_NE(a.err.find("Ciclos: 0"), std::string::npos);
}

TEST_F(CliHerramientas, TsiMConCiclosNoEmpeora) {
  const auto uno = Ejecutar("tsim --numeros 1,2,3,4,5,6,7,8,9,10,11,12 --k 6 --t 4 --m 5");
  const auto varios = Ejecutar("tsim --numeros 1,2,3,4,5,6,7,8,9,10,11,12 --k 6 --t 4 --m 5 --ciclos 6");
  EXPECT_EQ(varios.estado, 0);
  EXPECT_LE(Lineas(varios.out), Lineas(uno.out));
  EXPECT_NE(varios.err.find("Ciclos: 6"), std::string::npos);
}

TEST_F(CliHerramientas, TsiMMensajesYLineaIncorrecta) {
  struct Caso {
    const char* argumentos;
    int estado;
    const char* texto;
  } casos[] = {
      {"tsim --numeros 1,2,3,4,5,6,7 --k 6 --t 6 --m 5", 1, "ERROR: IMPOSIBLE REDUCIR (T > M)"},
      {"tsim --numeros 1,2,3,4,5,6,7 --k 6 --t 6 --m 6", 1, "LA COMBINACION ES AL DIRECTO"},
      {"tsim --numeros 1,2,3,4,5 --k 6 --t 5 --m 5", 1, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"},
      {"tsim --numeros 1,2,3,4,5,6,7 --k 6 --t 5", 2, "Línea de órdenes incorrecta"},
      {"tsim --numeros 1,2,2,4,5,6,7 --k 6 --t 5 --m 5", 2, "--numeros"},
      {"tsim --numeros 1,2,3,4,5,6,7 --k 6 --t 7 --m 5", 2, "--t y --m"},
      {"tsim --numeros 1,2,3,4,5,6,7 --k 6 --t 5 --m 5 --ciclos 0", 2, "--ciclos"},
  };
  for (const auto& c : casos) {
    const auto s = Ejecutar(c.argumentos);
    EXPECT_EQ(s.estado, c.estado) << c.argumentos;
    EXPECT_NE(s.err.find(c.texto), std::string::npos) << c.argumentos << "\n" << s.err;
    EXPECT_TRUE(s.out.empty());
  }
}

}  // namespace
