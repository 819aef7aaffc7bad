// Destinos de escritura que no se sustituyen, causas del sistema en español y los lectores de enteros.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Texto.h"
#include "tests/support/DiscoQueFalla.h"

using namespace combiplan;
using combiplan::pruebas::DiscoQueFalla;
using combiplan::pruebas::PasoEscritura;
namespace fs = std::filesystem;

namespace {

struct Carpeta : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("combiplan_destinos_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "cerrada", fs::perms::owner_all, ec);
    fs::remove_all(dir);
  }
  fs::path Crear(const std::string& nombre, const std::string& contenido = "apuestas") const {
    std::ofstream(dir / nombre, std::ios::binary) << contenido;
    return dir / nombre;
  }
  size_t Entradas() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

}  // namespace

// Una tubería, un socket o un dispositivo como destino: se rechazan antes de escribir y siguen siendo lo
// que eran (nunca se renombra el temporal sobre ellos), también a través de un enlace simbólico.
TEST_F(Carpeta, LoQueNoEsUnFicheroNormalNoSeSustituye) {
  ASSERT_EQ(::mkfifo((dir / "tuberia").c_str(), 0600), 0);
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  std::strncpy(direccion.sun_path, (dir / "socket").c_str(), sizeof direccion.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
  fs::create_symlink("tuberia", dir / "enlace");
  struct Caso {
    const char* nombre;
    const char* causa;
    fs::file_type tipo;
  };
  std::vector<Caso> casos = {
      {"tuberia", "Es una tubería (FIFO), no un fichero", fs::file_type::fifo},
      {"enlace", "Es una tubería (FIFO), no un fichero", fs::file_type::fifo},
      {"socket", "Es un socket, no un fichero", fs::file_type::socket},
  };
  // Un nodo de dispositivo propio (como /dev/full) solo lo puede crear root.
  if (::mknod((dir / "dispositivo").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0)
    casos.push_back({"dispositivo", "Es un dispositivo, no un fichero", fs::file_type::character});
  const size_t antes = Entradas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto escrito = EscribirFicheroAtomico(dir / c.nombre, "%PDF");
    EXPECT_FALSE(escrito);
    EXPECT_EQ(escrito.Causa(), c.causa);
    EXPECT_EQ(fs::status(dir / c.nombre).type(), c.tipo);
    const auto destino = ComprobarDestino(dir / c.nombre, {});
    EXPECT_FALSE(destino);
    EXPECT_EQ(destino.Causa(), c.causa);
    EXPECT_EQ(ComprobarEntrada(dir / c.nombre).Causa(), c.causa);
  }
  EXPECT_EQ(Entradas(), antes);  // ningún temporal
  ::close(s);
}

// La salida que es una de las entradas se reconoce por el fichero, no por el nombre.
TEST_F(Carpeta, ElMismoFicheroPorOtroNombreOEnlace) {
  const fs::path entrada = Crear("a.txt");
  Crear("b.txt");
  fs::create_hard_link(entrada, dir / "duro.txt");
  fs::create_symlink("a.txt", dir / "simbolico.txt");
  fs::create_directories(dir / "sub");
  struct Caso {
    fs::path destino;
    bool mismo;
  };
  const Caso casos[] = {
      {entrada, true},          {dir / "sub" / ".." / "a.txt", true},
      {dir / "duro.txt", true}, {dir / "simbolico.txt", true},
      {dir / "b.txt", false},   {dir / "nuevo.txt", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino.string());
    EXPECT_EQ(MismoFichero(c.destino, entrada), c.mismo);
    const auto destino = ComprobarDestino(c.destino, {dir / "b.txt.no", entrada});
    EXPECT_EQ(destino.Bien(), !c.mismo);
    EXPECT_EQ(destino.Causa(), c.mismo ? "Es el mismo fichero que la entrada " + entrada.string() : "");
  }
  EXPECT_TRUE(ComprobarDestino(RutaDesdeUtf8(kSalidaEstandar), {entrada}));
}

// Las causas que encuentra un usuario, en español y sacadas de situaciones reales.
TEST_F(Carpeta, CausasDelSistemaEnEspanol) {
  EXPECT_EQ(EscribirFicheroAtomico(dir / "no" / "x.txt", "x").Causa(), "No existe el fichero o la carpeta");
  EXPECT_EQ(EscribirFicheroAtomico(dir, "x").Causa(), "Es una carpeta");
  EXPECT_EQ(EscribirFicheroAtomico(dir / std::string(300, 'n'), "x").Causa(), "Nombre de fichero demasiado largo");
  DiscoQueFalla lleno(PasoEscritura::Escribir);
  EXPECT_EQ(EscribirFicheroAtomico(dir / "x.txt", "x", lleno).Causa(), "No queda espacio en el disco");
  fs::create_directories(dir / "cerrada");
  fs::permissions(dir / "cerrada", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {  // root escribe en cualquier carpeta
    EXPECT_EQ(EscribirFicheroAtomico(dir / "cerrada" / "x.txt", "x").Causa(), "Permiso denegado");
  }
  EXPECT_EQ(CausaSistema(EROFS), "Sistema de ficheros de solo lectura");
  EXPECT_EQ(CausaSistema(EIO), std::strerror(EIO));  // las demás, con el texto del sistema
  EXPECT_EQ(ComprobarEntrada(dir / "falta.txt").Causa(), "No existe el fichero o la carpeta");
  EXPECT_TRUE(ComprobarEntrada(Crear("hay.txt")));
}

// "-" es la salida estándar: sin temporal ni carpeta, lo escrito sale por el descriptor 1.
TEST_F(Carpeta, GuionEsLaSalidaEstandar) {
  const fs::path recogida = dir / "recogida";
  std::fflush(stdout);
  const int copia = ::dup(STDOUT_FILENO);
  const int fd = ::open(recogida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
  const auto escrito = EscribirFicheroAtomico(RutaDesdeUtf8(kSalidaEstandar), "%PDF-1.4\n");
  ::dup2(copia, STDOUT_FILENO);
  ::close(copia);
  EXPECT_TRUE(escrito) << escrito.Causa();
  EXPECT_EQ(*LeerFicheroBytes(recogida), "%PDF-1.4\n");
  EXPECT_FALSE(fs::exists("-"));
  EXPECT_EQ(Entradas(), 1u);
}

TEST(Enteros, UnLectorParaTodos) {
  struct Caso {
    const char* texto;
    int64_t minimo, maximo;
    std::optional<int64_t> valor;
    const char* error;
  };
  const Caso casos[] = {
      {"42", 0, 100, 42, ""},
      {"  -7\t", -10, 10, -7, ""},
      {"+5", 0, 9, 5, ""},
      {"", 0, 9, std::nullopt, "No coinciden los tipos ('')"},
      {"-", 0, 9, std::nullopt, "No coinciden los tipos ('-')"},
      {"4 2", 0, 99, std::nullopt, "No coinciden los tipos ('4 2')"},
      {"12x", 0, 99, std::nullopt, "No coinciden los tipos ('12x')"},
      {"100", 0, 99, std::nullopt, "Desbordamiento ('100')"},
      {"99999999999999999999999", 0, 99, std::nullopt, "Desbordamiento ('99999999999999999999999')"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LeerEntero(c.texto, c.minimo, c.maximo);
    EXPECT_EQ(r.Bien(), c.valor.has_value());
    if (c.valor) EXPECT_EQ(r.ValorO(-1), *c.valor);
    EXPECT_EQ(r.Causa(), c.valor ? "" : c.error);
  }
}

TEST(Enteros, CamposDeSoloCifras) {
  struct Caso {
    const char* texto;
    size_t maxCifras;
    std::optional<int64_t> valor;
    int codigo;
  };
  const Caso casos[] = {
      {"007", 3, 7, 0},
      {"100", 3, 100, 0},
      {"1000", 3, std::nullopt, kDesbordamiento},
      {"", 3, std::nullopt, kNoEsNumero},
      {"+5", 3, std::nullopt, kNoEsNumero},  // LeerEntero sí lo admite; un campo de cifras, no
      {"-5", 3, std::nullopt, kNoEsNumero},
      {" 5", 3, std::nullopt, kNoEsNumero},
      {"5\r", 3, std::nullopt, kNoEsNumero},
      {"999999999999999999", 18, 999999999999999999, 0},
      {"9999999999999999999", 40, std::nullopt, kDesbordamiento},  // más de 18 cifras nunca cabe
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LeerCifras(c.texto, c.maxCifras);
    EXPECT_EQ(r.Bien(), c.valor.has_value());
    if (c.valor) EXPECT_EQ(r.ValorO(-1), *c.valor);
    EXPECT_EQ(r.Codigo(), c.codigo);
  }
  EXPECT_EQ(LeerCifras("12x").Causa(), "No coinciden los tipos ('12x')");
  EXPECT_EQ(LeerEntero("12x").Codigo(), kNoEsNumero);
  EXPECT_EQ(LeerEntero("100", 0, 99).Codigo(), kDesbordamiento);
}

TEST(Enteros, ListasConSusCausas) {
  struct Caso {
    const char* texto;
    bool distintos;
    size_t maximo;
    std::optional<std::vector<int64_t>> valor;
    const char* error;
  };
  const Caso casos[] = {
      {"3,7,12", true, 90, std::vector<int64_t>{3, 7, 12}, ""},
      {"", true, 90, std::vector<int64_t>{}, ""},
      {"5,5", false, 90, std::vector<int64_t>{5, 5}, ""},
      {"5,5", true, 90, std::nullopt, "5 está repetido"},
      {"1,,2", true, 90, std::nullopt, "'' no es un número"},
      {"1,x", true, 90, std::nullopt, "'x' no es un número"},
      {"1,91", true, 90, std::nullopt, "91 no está entre 1 y 90"},
      {"1,2,3", true, 2, std::nullopt, "hay más de 2 valores"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LeerListaEnteros(c.texto, ',', 1, 90, c.distintos, c.maximo);
    EXPECT_EQ(r.Bien(), c.valor.has_value());
    if (c.valor && r) EXPECT_EQ(*r, *c.valor);
    EXPECT_EQ(r.Causa(), c.error);
  }
}
