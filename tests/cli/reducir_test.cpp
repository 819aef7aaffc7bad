// combiplan-cli reducir: salida, mensajes y estado de salida, ejecutando el programa.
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

struct Salida {
  int estado = -1;
  std::string out, err;
};

std::string Leer(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Salida Ejecutar(const std::string& argumentos) {
  const auto dir = std::filesystem::temp_directory_path() / ("cli_reducir_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto out = dir / "out.txt", err = dir / "err.txt";
  const std::string orden = std::string(COMBIPLAN_CLI) + " " + argumentos + " >" + out.string() + " 2>" + err.string();
  const int r = std::system(orden.c_str());
  Salida s;
  s.estado = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
  s.out = Leer(out);
  s.err = Leer(err);
  std::filesystem::remove_all(dir);
  return s;
}

int Lineas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

const std::string kDiez = "reducir --numeros 3,7,12,18,22,30,31,40,45,49 --k 6 ";

}  // namespace

TEST(CliReducir, SinReduccionSalenLasCondicionadas) {
  const auto s = Ejecutar(kDiez + "--nivel 0 --metodo fast");
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(Lineas(s.out), 210);
  EXPECT_EQ(s.out.substr(0, 36), "03 07 12 18 22 30\n03 07 12 18 22 31\n");
  EXPECT_NE(s.err.find("Apuestas Reducidas: 210"), std::string::npos);
}

TEST(CliReducir, OptimusNivel1EsReproducibleYParaTrasLosCiclosPedidos) {
  const auto a = Ejecutar(kDiez + "--nivel 1 --metodo optimus --ciclos 5");
  const auto b = Ejecutar(kDiez + "--nivel 1 --metodo optimus --ciclos 5");
  EXPECT_EQ(a.estado, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.err.find("Ciclos: 5\n"), std::string::npos);
  const auto uno = Ejecutar(kDiez + "--nivel 1 --metodo optimus");
  EXPECT_NE(uno.err.find("Ciclos: 1\n"), std::string::npos);
  EXPECT_LE(Lineas(a.out), Lineas(uno.out));
  EXPECT_GT(Lineas(a.out), 0);
}

TEST(CliReducir, NumeroDeApuestasYExactas) {
  const auto s = Ejecutar(kDiez + "--nivel 1 --metodo fast --apuestas 4");
  EXPECT_EQ(Lineas(s.out), 4);
  const auto e = Ejecutar(kDiez + "--nivel 1 --metodo optimus --apuestas 30 --exactas --ciclos 2");
  EXPECT_EQ(e.estado, 0);
  EXPECT_EQ(Lineas(e.out), 30);
  EXPECT_NE(e.err.find("Apuestas Reducidas: 30"), std::string::npos);
}

TEST(CliReducir, MensajesDelProgramaSalenConEstado1) {
  const auto pocos = Ejecutar("reducir --numeros 1,2,3 --k 6 --nivel 0 --metodo fast");
  EXPECT_EQ(pocos.estado, 1);
  EXPECT_TRUE(pocos.out.empty());
  EXPECT_NE(pocos.err.find("AVISO : DEBE SELECCIONAR MINIMO 6 NUMEROS\n"), std::string::npos);
  const auto exactas = Ejecutar(kDiez + "--nivel 1 --metodo fast --apuestas 300 --exactas");
  EXPECT_EQ(exactas.estado, 1);
  EXPECT_NE(exactas.err.find("ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS"), std::string::npos);
}

TEST(CliReducir, LineaDeOrdenesIncorrectaSaleConEstado2) {
  for (const char* mal :
       {"reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0", "reducir --numeros 1,2,x --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,2,4,5,6,7 --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,91 --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo rapido",
        "reducir --numeros 1,2,3,4,5,6,7 --k 3 --nivel 3 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo fast --ciclos 0",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo fast --otra"}) {
    const auto s = Ejecutar(mal);
    EXPECT_EQ(s.estado, 2) << mal;
    EXPECT_TRUE(s.out.empty()) << mal;
  }
}
