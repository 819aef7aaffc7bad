// Las salidas de la línea de órdenes: nunca sobre una entrada ni sobre lo que no es un fichero normal,
// "-" como salida estándar y las causas del sistema en español.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "tests/cli/Programa.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using pruebas::EjecutarCli;
using pruebas::LeerFichero;
using pruebas::Salida;
namespace fs = std::filesystem;

namespace {

const char kApuestas[] = "01 02 03 04 05 06\n07 08 09 10 11 12\n";
const char kNumeros[] = "1,2,3,4,5,6,7,8,9,10,11,12";

struct CliSalidas : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cli_salidas_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Fichero("a.txt", kApuestas);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "solo.pdf", fs::perms::owner_all, ec);
    fs::remove_all(dir);
  }
  std::string Fichero(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(dir / nombre, std::ios::binary) << contenido;
    return (dir / nombre).string();
  }
  std::string Ruta(const std::string& nombre) const { return (dir / nombre).string(); }
  Salida Ejecutar(const std::vector<std::string>& argumentos) const {
    return EjecutarCli(dir / "cli", argumentos, {"XDG_DATA_HOME=" + (dir / "datos").string()});
  }
  // Una base de 8 números que "calcular" desarrolla en C(8,6) = 28 apuestas.
  std::string Base(const std::string& nombre) const {
    auto et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    for (int n = 1; n <= 8; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
    et->Principal.extrasElegidos[6] = true;
    pruebas::ServiciosFalsos s;
    EXPECT_TRUE(GuardarBaseXMLEn(*et, s, Ruta(nombre)));
    return Ruta(nombre);
  }
};

}  // namespace

// "imprimir a.txt --pdf a.txt" convertía el fichero de apuestas en un PDF: toda salida que es una de las
// entradas (por su nombre, otra forma de escribirlo, un enlace duro o uno simbólico) se rechaza antes de
// escribir nada.
TEST_F(CliSalidas, LaSalidaNuncaEsUnaDeLasEntradas) {
  const std::string a = Ruta("a.txt"), base = Base("base.xml");
  const std::string baseAntes = LeerFichero(base);
  fs::create_hard_link(a, dir / "duro.pdf");
  fs::create_symlink("a.txt", dir / "simbolico.pdf");
  fs::create_directories(dir / "sub");
  struct Caso {
    std::vector<std::string> argumentos;
    std::string entrada;
  };
  const Caso casos[] = {
      {{"imprimir", a, "--pdf", a}, a},
      {{"imprimir", a, "--pdf", Ruta("sub/../a.txt")}, a},
      {{"imprimir", a, "--pdf", Ruta("duro.pdf")}, a},
      {{"imprimir", a, "--pdf", Ruta("simbolico.pdf")}, a},
      {{"imprimir", base, "--pdf", base}, base},
      {{"calcular", base, "--exportar", base}, base},
      {{"garantias", a, "--numeros", kNumeros, "--k", "6", "--prueba", Ruta("duro.pdf")}, a},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos[0] + " " + c.argumentos.back());
    const Salida s = Ejecutar(c.argumentos);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find(" (Es el mismo fichero que la entrada " + c.entrada + ")\n"), std::string::npos) << s.err;
    EXPECT_EQ(LeerFichero(a), kApuestas);
    EXPECT_EQ(LeerFichero(base), baseAntes);
  }
  EXPECT_TRUE(fs::is_symlink(dir / "simbolico.pdf"));
}

// Una tubería, una carpeta, un fichero de solo lectura o una carpeta que no existe como salida: la causa,
// en español, y lo que había sigue como estaba.
TEST_F(CliSalidas, DestinosQueNoSeSustituyen) {
  const std::string a = Ruta("a.txt"), base = Base("base.xml");
  ASSERT_EQ(::mkfifo(Ruta("tuberia").c_str(), 0600), 0);
  fs::create_directories(dir / "carpeta.pdf");
  Fichero("solo.pdf", "anterior");
  fs::permissions(dir / "solo.pdf", fs::perms::owner_read);
  struct Caso {
    std::vector<std::string> argumentos;
    std::string causa;
  };
  const std::string tuberia = "(Es una tubería (FIFO), no un fichero)";
  const Caso casos[] = {
      {{"imprimir", a, "--pdf", Ruta("tuberia")}, tuberia},
      {{"calcular", base, "--exportar", Ruta("tuberia")}, tuberia},
      {{"garantias", a, "--numeros", kNumeros, "--k", "6", "--prueba", Ruta("tuberia")}, tuberia},
      {{"imprimir", a, "--pdf", Ruta("carpeta.pdf")}, "(Es una carpeta)"},
      {{"imprimir", a, "--pdf", Ruta("solo.pdf")}, ": El fichero es de solo lectura)"},
      {{"imprimir", a, "--pdf", Ruta("no/x.pdf")},
       "(no se puede escribir " + Ruta("no/x.pdf") + ": No existe el fichero o la carpeta)"},
      {{"garantias", a, "--numeros", kNumeros, "--k", "6", "--prueba", Ruta("no/p.json")},
       "ERROR: No existe el fichero o la carpeta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos[0] + " " + c.argumentos.back());
    const Salida s = Ejecutar(c.argumentos);
    EXPECT_EQ(s.estado, 1);
    EXPECT_NE(s.err.find(c.causa), std::string::npos) << s.err;
  }
  EXPECT_EQ(fs::status(dir / "tuberia").type(), fs::file_type::fifo);
  EXPECT_EQ(LeerFichero(dir / "solo.pdf"), "anterior");
  EXPECT_TRUE(fs::is_directory(dir / "carpeta.pdf"));
}

// Una entrada que existe y no es un fichero no es "No se encuentra el fichero"; una tubería como entrada no
// deja la orden esperando.
TEST_F(CliSalidas, EntradasQueNoSonFicheros) {
  fs::create_directories(dir / "carpeta.txt");
  ASSERT_EQ(::mkfifo(Ruta("tuberia.txt").c_str(), 0600), 0);
  struct Caso {
    std::vector<std::string> argumentos;
    std::string error;
  };
  const Caso casos[] = {
      {{"imprimir", Ruta("carpeta.txt"), "--pdf", Ruta("x.pdf")},
       "ERROR: No se puede leer " + Ruta("carpeta.txt") + " (Es una carpeta)\n"},
      {{"imprimir", Ruta("falta.txt"), "--pdf", Ruta("x.pdf")},
       "ERROR: No se puede leer " + Ruta("falta.txt") + " (No existe el fichero o la carpeta)\n"},
      {{"imprimir", Ruta("tuberia.txt"), "--pdf", Ruta("x.pdf")},
       "ERROR: No se puede leer " + Ruta("tuberia.txt") + " (Es una tubería (FIFO), no un fichero)\n"},
      {{"escrutar", Ruta("tuberia.txt"), "--combinacion", "1,2,3,4,5,6", "--complementario", "7"},
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (Es una tubería (FIFO), no un fichero )\n"},
      {{"algebra", "ordenar", Ruta("carpeta.txt")},
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (Es una carpeta )\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos[0] + " " + c.argumentos[1]);
    const Salida s = Ejecutar(c.argumentos);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.err, c.error);
  }
  EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

// "-" escribe en la salida estándar (para encadenar órdenes); nunca crea un fichero llamado "-".
TEST_F(CliSalidas, GuionEsLaSalidaEstandar) {
  const std::string a = Ruta("a.txt"), base = Base("base.xml");
  Salida s = Ejecutar({"imprimir", a, "--pdf", "-"});
  ASSERT_EQ(s.estado, 0) << s.err;
  EXPECT_EQ(s.out.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(s.out.substr(s.out.size() - 6), "%%EOF\n");
  EXPECT_NE(s.err.find("Impresas 1 hojas (2 apuestas) en la salida estándar\n"), std::string::npos) << s.err;
  s = Ejecutar({"calcular", base, "--exportar", "-"});
  ASSERT_EQ(s.estado, 0) << s.err;
  // Las apuestas del fichero exportado (con su reintegro), una sola vez.
  EXPECT_EQ(std::count(s.out.begin(), s.out.end(), '\n'), 28);
  EXPECT_EQ(s.out.substr(0, 42), "01 02 03 04 05 06 06\n01 02 03 04 05 07 06\n");
  EXPECT_FALSE(fs::exists(dir / "cli" / "-"));
  EXPECT_FALSE(fs::exists("-"));
  // Dos cosas a la vez por la salida estándar no caben.
  EXPECT_EQ(Ejecutar({"imprimir", a, "--pdf", "-", "--textos-qr"}).estado, 2);
  EXPECT_EQ(Ejecutar({"garantias", a, "--numeros", kNumeros, "--k", "6", "--prueba", "-"}).estado, 2);
}
