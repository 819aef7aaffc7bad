// combiplan-cli tsim, generar, algebra y fraccionar: salida, mensajes y estado de salida.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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

TEST_F(CliHerramientas, GenerarEsRepetibleConSemilla) {
  const auto a = Ejecutar("generar --numeros 5,9,14,20,33,41,48 --k 5 --apuestas 15 --semilla 77");
  const auto b = Ejecutar("generar --numeros 5,9,14,20,33,41,48 --k 5 --apuestas 15 --semilla 77");
  EXPECT_EQ(a.estado, 0);
  EXPECT_EQ(Lineas(a.out), 15);
  EXPECT_EQ(a.out, b.out);
  // Con 8 números hay 28 apuestas de 6: 20 sin repetir; 40 son todas, con aviso.
  const auto sinRepetir = Ejecutar("generar --numeros 3,7,12,18,22,30,31,40 --k 6 --apuestas 20 --semilla 5");
  EXPECT_EQ(sinRepetir.estado, 0) << sinRepetir.err;
  std::istringstream lineas(sinRepetir.out);
  std::set<std::string> distintas;
  for (std::string l; std::getline(lineas, l);) distintas.insert(l);
  EXPECT_EQ(distintas.size(), 20u);
  const auto todas = Ejecutar("generar --numeros 3,7,12,18,22,30,31,40 --k 6 --apuestas 40");
  EXPECT_EQ(todas.estado, 1);
  EXPECT_EQ(Lineas(todas.out), 28);
  EXPECT_NE(todas.err.find("(Apuestas posibles: 28) y se han pedido 40"), std::string::npos) << todas.err;
  std::string linea;
  for (int n = 1; n <= 49; ++n) linea += (n > 1 ? " " : "") + std::string(n == 10 ? "50" : n == 20 ? "100" : "0");
  Fichero("p.txt", linea + "\n");
  const auto p = Ejecutar("generar --porcentajes p.txt --apuestas 10 --semilla 1");
  EXPECT_EQ(p.estado, 0) << p.err;
  EXPECT_EQ(Lineas(p.out), 10);
  int veinte = 0;  // el 20, al 100 %, en todas; el 10, al 50 %, en la mitad
  int diez = 0;
  for (size_t i = 0; i + 1 < p.out.size(); i += 3) {
    veinte += p.out.compare(i, 2, "20") == 0;
    diez += p.out.compare(i, 2, "10") == 0;
  }
  EXPECT_EQ(veinte, 10);
  EXPECT_EQ(diez, 5);
  Fichero("mal.txt", "10  20\n");
  const auto m = Ejecutar("generar --porcentajes mal.txt --apuestas 10");
  EXPECT_EQ(m.estado, 1);
  EXPECT_NE(m.err.find("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"), std::string::npos);
  EXPECT_EQ(Ejecutar("generar --numeros 1,2,3 --apuestas 4").estado, 2);
}

TEST_F(CliHerramientas, AlgebraYFraccionar) {
  Fichero("s1.txt", "07 08 09 10 11 12\n01 02 03 04 05 06\n01 02 03 04 05 06\n");
  Fichero("s2.txt", "01 02 03 04 05 06\n20 21 22 23 24 25\n");
  struct Caso {
    const char* orden;
    const char* salida;
  } casos[] = {
      {"algebra ordenar s1.txt --descendente", "07 08 09 10 11 12\n01 02 03 04 05 06\n01 02 03 04 05 06\n"},
      {"algebra sumar-sin-repetidas s1.txt s2.txt", "07 08 09 10 11 12\n01 02 03 04 05 06\n20 21 22 23 24 25\n"},
      {"algebra interseccion s1.txt s2.txt", "01 02 03 04 05 06\n"},
      {"algebra restar s1.txt s2.txt", "07 08 09 10 11 12\n"},
  };
  for (const auto& c : casos) {
    const auto s = Ejecutar(c.orden);
    EXPECT_EQ(s.estado, 0) << c.orden << s.err;
    EXPECT_EQ(s.out, c.salida) << c.orden;
  }
  EXPECT_EQ(Ejecutar("algebra restar s1.txt").estado, 2);
  Fichero("roto.txt", "03 02 01 04 05 06\n");
  const auto roto = Ejecutar("algebra ordenar roto.txt");
  EXPECT_EQ(roto.estado, 1);
  EXPECT_NE(roto.err.find("ERROR AL IMPORTAR EL FICHERO"), std::string::npos);

  const auto f = Ejecutar("fraccionar s1.txt --tramos 2");
  EXPECT_EQ(f.estado, 0) << f.err;
  EXPECT_EQ(Lineas(f.out), 2);
  EXPECT_EQ(LeerTodo(dir_ / "s1_F1.txt"), "07 08 09 10 11 12\n01 02 03 04 05 06\n");
  EXPECT_EQ(LeerTodo(dir_ / "s1_F2.txt"), "01 02 03 04 05 06\n");
  const auto otra = Ejecutar("fraccionar s1.txt --tamanos 1,1,1");
  EXPECT_EQ(otra.estado, 1);  // no reemplaza sin preguntar
  EXPECT_FALSE(fs::exists(dir_ / "s1_F3.txt"));
  EXPECT_EQ(Ejecutar("fraccionar s1.txt").estado, 2);
  EXPECT_EQ(Ejecutar("fraccionar s1.txt --tramos 2 --tamanos 1").estado, 2);
}

}  // namespace
