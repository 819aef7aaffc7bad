// combiplan-cli escrutar y estadisticas: salida exacta, mensajes y estados de salida.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

class CliEscrutinio : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("cli_escrutar_" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir);
    Escribir("a.txt", "01 02 03 04 05 06\n01 02 03 04 05 07\n01 02 03 20 21 22\n");
    Escribir("b.txt", "01,02,03,04,05,06\n");
    Escribir("k5.txt", "01 02 03 04 05\n01 02 03 40 41\n");
    Escribir("s.txt", "010203040506\n010203040809\n");
    Escribir("est.txt", "01,02,03,04,05,06 2007 1 J\n10,20,30,40,41,42 2008 2 S\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Escribir(const char* nombre, const std::string& texto) {
    std::ofstream(dir / nombre, std::ios::binary) << texto;
  }
  static std::string Leer(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  Salida Ejecutar(const std::string& argumentos) {
    const auto out = dir / "out", err = dir / "err";
    const std::string orden =
        "cd " + dir.string() + " && " + COMBIPLAN_CLI + " " + argumentos + " >" + out.string() + " 2>" + err.string();
    const int r = std::system(orden.c_str());
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, Leer(out), Leer(err)};
  }
};

}  // namespace

TEST_F(CliEscrutinio, EscrutinioSimpleComoLaVentana) {
  auto s = Ejecutar("escrutar a.txt --combinacion 6,5,4,3,2,1 --complementario 7 --reintegro 3");
  EXPECT_EQ(s.estado, 0) << s.err;
  EXPECT_EQ(s.out,
            "Apuestas : 3\nDe 6      :  1\nDe 5+C :  1\nDe 5      :  -\nDe 4      :  -\nDe 3      :  1\n"
            "------------------\nDe 2      :  -\nDe 1      :  -\nDe 0      :  -\n------------------\n");
  s = Ejecutar("escrutar k5.txt --k 5 --combinacion 1,2,3,4,5");
  EXPECT_EQ(
      s.out,
      "Apuestas : 2\nDe 05     :  1\nDe 04     :  -\nDe 03     :  1\nDe 02     :  -\nDe 01     :  -\nDe 00     :  -\n");
  struct Caso {
    const char* argumentos;
    int estado;
    const char* error;
  };
  const Caso casos[] = {
      {"escrutar a.txt --combinacion 1,2,3,4,5,6", 1, "AVISO: tiene que marcar 6 números y el complementario\n"},
      {"escrutar a.txt --combinacion 1,2,3,4,5,6 --complementario 6", 1,
       "El número complementario ha de ser distinto de los 6 números elegidos\n"},
      {"escrutar a.txt --combinacion 1,2,3,4,5 --complementario 9", 1, "AVISO: tiene que marcar 6 números\n"},
      {"escrutar a.txt --combinacion 1,2,3,4,5,6,7 --complementario 9", 1, "AVISO: tiene que marcar 6 números\n"},
      {"escrutar no_existe.txt --combinacion 1,2,3,4,5,6 --complementario 9", 1, "ERROR AL IMPORTAR EL FICHERO"},
      {"escrutar a.txt", 2, "Línea de órdenes incorrecta"},
      {"escrutar a.txt b.txt --combinacion 1,2,3,4,5,6", 2, "Línea de órdenes incorrecta"},
      {"escrutar a.txt --combinacion 1,2,x", 2, "Línea de órdenes incorrecta"},
      {"escrutar a.txt --sorteos s.txt --apuesta 1,2,3,4,5,6", 2, "Línea de órdenes incorrecta"},
      {"escrutar a.txt --k 13 --sorteos s.txt", 2, "Línea de órdenes incorrecta"},
  };
  for (const Caso& c : casos) {
    const auto r = Ejecutar(c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << c.argumentos;
    EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << c.argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.argumentos;
  }
}

TEST_F(CliEscrutinio, MultiescrutinioContraSorteosYApuesta) {
  auto s = Ejecutar("escrutar a.txt b.txt --sorteos s.txt --detallado");
  EXPECT_EQ(s.estado, 0) << s.err;
  EXPECT_EQ(s.out.find('\r'), std::string::npos);
  EXPECT_NE(s.out.find("Contra fichero de sorteos: s.txt (2 sorteos)\n"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("  Sorteo nº 2: 01 02 03 04 08 09\n    De 6 : 0 De 5 : 0 De 4 : 2 De 3 : 1\n"),
            std::string::npos)
      << s.out;
  EXPECT_NE(s.out.find("TOTAL\n  Apuestas      : 4\n  De 6          : 2\n  De 5          : 1\n  De 4          : 3\n"),
            std::string::npos);
  s = Ejecutar("escrutar a.txt --apuesta 1,2,3,20,21,22");
  EXPECT_EQ(s.estado, 0);
  EXPECT_NE(s.out.find("  De 6          : 1\n  De 5          : 0\n  De 4          : 0\n  De 3          : 2\n"),
            std::string::npos)
      << s.out;
  s = Ejecutar("escrutar a.txt --apuesta 1,2,3");
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.err, "La apuesta sencilla ha de tener 6 números distintos del 1 al 90\n");
}

// Un mismo historial (el de ejemplo del README) sirve para las estadísticas y para el multiescrutinio; un
// sorteo que no puede serlo se rechaza con su línea.
TEST_F(CliEscrutinio, UnHistorialDeSorteosParaLasDosCosas) {
  const std::string ejemplo =
      (std::filesystem::path(COMBIPLAN_DATOS_PRUEBA) / ".." / ".." / "resources" / "ejemplos" / "sorteos.txt").string();
  auto s = Ejecutar("escrutar a.txt --sorteos " + ejemplo);
  EXPECT_EQ(s.estado, 0) << s.err;
  EXPECT_NE(s.out.find("(10 sorteos)"), std::string::npos) << s.out;
  s = Ejecutar("estadisticas " + ejemplo + " --dato 0");
  EXPECT_EQ(s.estado, 0) << s.err;
  EXPECT_EQ(s.err, "Sorteos consultados: 10\n");
  // Los números del historial, en cualquier orden, se escrutan como la apuesta ordenada.
  Escribir("h.txt", "04,03,02,01,06,05 2007 1 J\n09,08,04,03,02,01 2007 2 S\n");
  s = Ejecutar("escrutar a.txt b.txt --sorteos h.txt --detallado");
  EXPECT_EQ(s.estado, 0) << s.err;
  std::string esperado = Ejecutar("escrutar a.txt b.txt --sorteos s.txt --detallado").out;
  const size_t nombre = esperado.find("s.txt (2 sorteos)");
  ASSERT_NE(nombre, std::string::npos) << esperado;
  EXPECT_EQ(s.out, esperado.replace(nombre, 5, "h.txt"));
  Escribir("h2.txt", "04,03,02,01,06,05 2007 1 J\n01,02,03,04,05,06,07 2007 2 S\n");
  s = Ejecutar("escrutar a.txt --sorteos h2.txt");
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.err,
            "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (Sobran números: un sorteo tiene seis (línea 2))\n");
  EXPECT_EQ(s.out, "");
}

TEST_F(CliEscrutinio, Estadisticas) {
  auto s = Ejecutar("estadisticas est.txt --dato 2");
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.out, "01-09 ---> 6\n10-19 ---> 1\n20-29 ---> 1\n30-39 ---> 1\n40-49 ---> 3\n");
  EXPECT_EQ(s.err, "Sorteos consultados: 2\n");
  s = Ejecutar("estadisticas est.txt --dato 6 --dia sabado --temporadas 2008-2008 --sorteos 1-5");
  EXPECT_EQ(s.out, "181-190 ---> 1\n");
  EXPECT_EQ(s.err, "Sorteos consultados: 1\n");
  s = Ejecutar("estadisticas est.txt --dato 0 --temporadas 1985-2007");
  EXPECT_EQ(s.out, "01 ---> 1\n02 ---> 1\n03 ---> 1\n04 ---> 1\n05 ---> 1\n06 ---> 1\n");
  s = Ejecutar("estadisticas a.txt --dato 5 --solo-numeros");
  EXPECT_EQ(s.estado, 0) << s.err;
  EXPECT_EQ(s.err, "Sorteos consultados: 3\n");
  Escribir("malo.txt", "01,02,03,04,05,50 2007 1 J\n");
  s = Ejecutar("estadisticas malo.txt --dato 0");
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.err.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u);
  EXPECT_EQ(s.out, "");
  s = Ejecutar("estadisticas a.txt --dato 0");  // un fichero de apuestas: se dice qué formato se espera
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.err,
            "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (el fichero tiene apuestas sin fecha, no sorteos. El "
            "fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J; para leer solo sus combinaciones, cárguelo "
            "como combinaciones de 6 números sin fechas)\n");
  for (const char* malo : {"estadisticas est.txt", "estadisticas est.txt --dato 8", "estadisticas --dato 1",
                           "estadisticas est.txt --dato 1 --dia lunes", "estadisticas est.txt --dato 1 --sorteos 5-1",
                           "estadisticas a.txt --dato 1 --solo-numeros --dia jueves"})
    EXPECT_EQ(Ejecutar(malo).estado, 2) << malo;
}
