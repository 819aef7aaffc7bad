// combiplan-cli reducir: salida, mensajes y estado de salida, ejecutando el programa.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/Programa.h"

using combiplan::pruebas::EjecutarCli;
using combiplan::pruebas::Palabras;
using combiplan::pruebas::Salida;

namespace {

// Working folder handed to EjecutarCli, named after the process id; the helpers remove it after
// each run so no run sees what an earlier one left there.
const std::filesystem::path kCarpeta =
    std::filesystem::temp_directory_path() / ("cli_reducir_" + std::to_string(::getpid()));

// Splits the argument string into words with Palabras, runs the program and clears the working
// folder before returning the result.
Salida Ejecutar(const std::string& argumentos) {
  Salida s = EjecutarCli(kCarpeta, Palabras(argumentos));
  std::filesystem::remove_all(kCarpeta);
  return s;
}

// Counts newline characters, one per printed bet; a last line without a newline is not counted.
int Lineas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Ten numbers taken six at a time give C(10,6) = 210 bets; the trailing space lets each test
// append its own options.
const std::string kDiez = "reducir --numeros 3,7,12,18,22,30,31,40,45,49 --k 6 ";

}  // namespace

// Level 0 applies no reduction, so all 210 combinations come out in ascending order; the first two
// lines differ only in the last number, 30 then 31, and each line has 18 characters, hence the 36
// compared.
TEST(CliReducir, SinReduccionSalenLasCondicionadas) {
  const auto s = Ejecutar(kDiez + "--nivel 0 --metodo fast");
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(Lineas(s.out), 210);
  EXPECT_EQ(s.out.substr(0, 36), "03 07 12 18 22 30\n03 07 12 18 22 31\n");
  EXPECT_NE(s.err.find("Apuestas Reducidas: 210"), std::string::npos);
}

// Two identical optimus runs must print the same bets; five cycles may only keep or lower the bet
// count of the default single cycle, and never reach zero.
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

// With --iteraciones the run reports the count it started optimizing from, which must equal the
// bet count of the same run without iterations, and it must end strictly below that count.
TEST(CliReducir, OptimizarConIteracionesEsReproducible) {
  const auto a = Ejecutar(kDiez + "--nivel 1 --metodo optimus --iteraciones 30000");
  ASSERT_EQ(a.estado, 0) << a.err;
  EXPECT_EQ(Ejecutar(kDiez + "--nivel 1 --metodo optimus --iteraciones 30000").out, a.out);
  const auto sin = Ejecutar(kDiez + "--nivel 1 --metodo optimus");
  EXPECT_EQ(sin.err.find("Antes de optimizar"), std::string::npos);
  EXPECT_NE(a.err.find("Antes de optimizar: " + std::to_string(Lineas(sin.out)) + "\n"), std::string::npos) << a.err;
  EXPECT_LT(Lineas(a.out), Lineas(sin.out));
}

// En un terminal, cada cuenta menor de la optimización sale por la salida de errores según se halla; en un
// fichero, no (la salida es la misma).
TEST(CliReducir, EnUnTerminalAnunciaCadaMejoraDeLaOptimizacion) {
  const std::string orden = kDiez + "--nivel 1 --metodo optimus --iteraciones 30000";
  const auto fichero = Ejecutar(orden);
  ASSERT_EQ(fichero.estado, 0) << fichero.err;
  EXPECT_EQ(fichero.err.find("Optimizando"), std::string::npos) << fichero.err;
  // The final true runs the program as on a terminal; stdout must still match the run into files.
  const auto t = combiplan::pruebas::EjecutarCli(kCarpeta, Palabras(orden), {}, {}, true);
  std::filesystem::remove_all(kCarpeta);
  ASSERT_EQ(t.estado, 0) << t.err;
  EXPECT_EQ(t.out, fichero.out);
  std::vector<int> cuentas;
  std::istringstream err(t.err);
  int antes = 0;
  for (std::string linea; std::getline(err, linea);) {
    // rfind at position 0 only matches at the start, so this is a prefix test; the count begins
    // after the 13 characters of "Optimizando: ", so "Optimizando: 57 apuestas\r" gives 57.
    if (linea.rfind("Optimizando: ", 0) == 0) {
      EXPECT_EQ(linea.substr(linea.size() - 10), " apuestas\r") << linea;
      cuentas.push_back(std::stoi(linea.substr(13)));
    }
    // 20 is the length of "Antes de optimizar: ", so the number after it is the starting count.
    if (linea.rfind("Antes de optimizar: ", 0) == 0) antes = std::stoi(linea.substr(20));
  }
  ASSERT_FALSE(cuentas.empty()) << t.err;
  EXPECT_LT(cuentas.front(), antes);
  // is_sorted over reverse iterators means the counts never rise, and with no two neighbours equal
  // they strictly fall; the last announced count must be the number of bets actually printed.
  EXPECT_TRUE(std::is_sorted(cuentas.rbegin(), cuentas.rend()));
  EXPECT_EQ(std::adjacent_find(cuentas.begin(), cuentas.end()), cuentas.end());
  EXPECT_EQ(cuentas.back(), Lineas(t.out));
}

// Fast with --apuestas 4 prints exactly four bets; with --exactas, optimus over two cycles must
// reach exactly 30 and report that count.
TEST(CliReducir, NumeroDeApuestasYExactas) {
  const auto s = Ejecutar(kDiez + "--nivel 1 --metodo fast --apuestas 4");
  EXPECT_EQ(Lineas(s.out), 4);
  const auto e = Ejecutar(kDiez + "--nivel 1 --metodo optimus --apuestas 30 --exactas --ciclos 2");
  EXPECT_EQ(e.estado, 0);
  EXPECT_EQ(Lineas(e.out), 30);
  EXPECT_NE(e.err.find("Apuestas Reducidas: 30"), std::string::npos);
}

// Problems the program itself reports exit with 1 and print no bets: three numbers are fewer than
// the six needed for k 6, and an exact 300 is more than the 210 bets ten numbers give at all.
TEST(CliReducir, MensajesDelProgramaSalenConEstado1) {
  const auto pocos = Ejecutar("reducir --numeros 1,2,3 --k 6 --nivel 0 --metodo fast");
  EXPECT_EQ(pocos.estado, 1);
  EXPECT_TRUE(pocos.out.empty());
  EXPECT_NE(pocos.err.find("AVISO : DEBE SELECCIONAR MINIMO 6 NUMEROS\n"), std::string::npos);
  const auto exactas = Ejecutar(kDiez + "--nivel 1 --metodo fast --apuestas 300 --exactas");
  EXPECT_EQ(exactas.estado, 1);
  EXPECT_NE(exactas.err.find("ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS"), std::string::npos);
}

// Each line fails on its arguments alone (missing --metodo, a non-numeric, repeated or
// out-of-range number, an unknown method, level 3 with k 3, zero cycles or iterations, an unknown
// option, too large an --optimizar) and must exit with 2 without printing any bet.
TEST(CliReducir, LineaDeOrdenesIncorrectaSaleConEstado2) {
  for (const char* mal :
       {"reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0", "reducir --numeros 1,2,x --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,2,4,5,6,7 --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,91 --k 6 --nivel 0 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo rapido",
        "reducir --numeros 1,2,3,4,5,6,7 --k 3 --nivel 3 --metodo fast",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo fast --ciclos 0",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 0 --metodo fast --otra",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 1 --metodo fast --optimizar 86401",
        "reducir --numeros 1,2,3,4,5,6,7 --k 6 --nivel 1 --metodo fast --iteraciones 0"}) {
    const auto s = Ejecutar(mal);
    EXPECT_EQ(s.estado, 2) << mal;
    EXPECT_TRUE(s.out.empty()) << mal;
  }
}

TEST(CliReducir, CtrlCAntesDeTenerResultadoSaleCon130) {
  // V = 40, (n-2): segundos de trabajo; Ctrl-C en cuanto el programa lo atiende.
  std::string numeros = "1";
  for (int n = 2; n <= 40; ++n) numeros += "," + std::to_string(n);
  const auto s = EjecutarCli(kCarpeta, Palabras("reducir --numeros " + numeros + " --k 6 --nivel 2 --metodo fast"), {},
                             [](const std::string&) { return true; });
  std::filesystem::remove_all(kCarpeta);
  // 130 is the usual shell status of a process stopped by SIGINT, 128 + 2; with no result, stdout
  // stays empty and stderr reports zero reduced bets.
  EXPECT_EQ(s.estado, 130) << s.err;
  EXPECT_TRUE(s.out.empty());
  EXPECT_NE(s.err.find("Cálculo detenido\n"), std::string::npos) << s.err;
  EXPECT_NE(s.err.find("Apuestas Reducidas: 0\n"), std::string::npos) << s.err;
}

TEST(CliReducir, TextosDeFueraSalenConLosCaracteresDeControlEscapados) {
  // Lo que se repite de la línea de órdenes no llega al terminal como órdenes suyas.
  const std::pair<std::string, std::string> casos[] = {
      {"\x1b]0;titulo\x07", "\\x1b]0;titulo\\x07"},
      {"a\tb\rc\nd\x7f", "a\\x09b\\x0dc\\x0ad\\x7f"},
      {"\xc2\x9b"
       "31m\xff\xc3",
       "\\u009b31m\\xff\\xc3"},  // CSI de C1 y bytes que no son UTF-8
      {"ñandú €", "ñandú €"},
  };
  for (const auto& [orden, escapada] : casos) {
    const auto s = EjecutarCli(kCarpeta, {orden});
    EXPECT_EQ(s.estado, 2);
    // Only the first paragraph of stderr, up to the first blank line, is compared.
    EXPECT_EQ(s.err.substr(0, s.err.find("\n\n")), "Orden desconocida: " + escapada);
  }
  // Option values are escaped the same way, so the escape sequence given to --k comes back as
  // \x1b[2J.
  const auto s = EjecutarCli(kCarpeta, {"reducir", "--k", "\x1b[2J"});
  std::filesystem::remove_all(kCarpeta);
  EXPECT_EQ(s.estado, 2);
  EXPECT_NE(s.err.find("valor no numérico en --k: \\x1b[2J\n"), std::string::npos) << s.err;
}

TEST(CliAyuda, LaAyudaYElLeemeSoloNombranOrdenesQueExisten) {
  // Órdenes de la ayuda (sangría de dos blancos bajo "Órdenes:") y de los ejemplos del LÉEME.
  const auto ayuda = EjecutarCli(kCarpeta, {"--help"});
  ASSERT_EQ(ayuda.estado, 0);
  std::vector<std::string> ordenes;
  // The help is read from its "Órdenes:" heading; the heading line is skipped, and the list ends
  // at the first empty line.
  std::istringstream lineas(ayuda.out.substr(ayuda.out.find("Órdenes:\n")));
  std::string linea;
  std::getline(lineas, linea);
  while (std::getline(lineas, linea) && !linea.empty())
    if (linea.rfind("  ", 0) == 0 && linea[2] != ' ') ordenes.push_back(linea.substr(2, linea.find(' ', 2) - 2));
  EXPECT_GE(ordenes.size(), 2u);
  const std::string leeme =
      combiplan::pruebas::LeerFichero(std::filesystem::path(COMBIPLAN_DATOS_PRUEBA) / ".." / ".." / "README.md");
  ASSERT_FALSE(leeme.empty());
  for (size_t p = leeme.find("combiplan-cli "); p != std::string::npos; p = leeme.find("combiplan-cli ", p + 1)) {
    // 14 is the length of "combiplan-cli ", and the word ends at a space, newline or backtick;
    // words starting with -- are options such as --help, not commands.
    const size_t inicio = p + 14, fin = leeme.find_first_of(" \n`", inicio);
    const std::string orden = leeme.substr(inicio, fin - inicio);
    if (orden.rfind("--", 0) != 0) ordenes.push_back(orden);
  }
  // Cada una existe: con una opción que no tiene, la línea es incorrecta, no la orden desconocida.
  for (const auto& orden : ordenes) {
    // Both a bad option and an unknown command exit with 2, so only the start of the message tells
    // them apart.
    const auto s = EjecutarCli(kCarpeta, {orden, "--opcion-que-no-existe"});
    EXPECT_EQ(s.estado, 2) << orden;
    EXPECT_EQ(s.err.rfind("Línea de órdenes incorrecta: ", 0), 0u) << orden << ": " << s.err;
  }
  std::filesystem::remove_all(kCarpeta);
}
