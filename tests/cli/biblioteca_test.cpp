// combiplan-cli biblioteca: la lista de sistemas y las apuestas de uno sobre unos números, que cumplen su
// garantía.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CoberturaTsiM.h"
#include "tests/cli/Programa.h"

namespace combiplan {
namespace {

namespace fs = std::filesystem;
using pruebas::EjecutarCli;
using pruebas::Salida;

class CliBiblioteca : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cli_biblioteca_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Sin carpeta de configuración del usuario: se usa la biblioteca de resources/.
  Salida Ejecutar(const std::vector<std::string>& args) {
    return EjecutarCli(dir_, args, {"HOME=" + dir_.string(), "XDG_CONFIG_HOME=" + (dir_ / "config").string()});
  }
  fs::path dir_;
};

std::string Lista(const std::vector<int>& v) {
  std::string r;
  for (int x : v) r += (r.empty() ? "" : ",") + std::to_string(x);
  return r;
}

TEST_F(CliBiblioteca, CadaSistemaListadoSeEscribeSobreLosNumerosYCubre) {
  const Salida lista = Ejecutar({"biblioteca"});
  ASSERT_EQ(lista.estado, 0) << lista.err;
  struct Ficha {
    int V, K, T, M, n;
  };
  std::vector<Ficha> fichas;
  std::istringstream is(lista.out);
  for (std::string linea; std::getline(is, linea);) {
    Ficha f{};
    std::istringstream l(linea);
    std::string resto;
    ASSERT_TRUE(l >> f.V >> f.K >> f.T >> f.M >> f.n) << linea;
    ASSERT_FALSE(l >> resto) << linea;
    fichas.push_back(f);
  }
  ASSERT_FALSE(fichas.empty());
  // Unos cuantos repartidos por la lista (el primero y el último incluidos): cada uno es un proceso.
  std::vector<Ficha> probar;
  for (size_t i = 0; i < fichas.size(); i += std::max<size_t>(1, fichas.size() / 6)) probar.push_back(fichas[i]);
  probar.push_back(fichas.back());
  for (const Ficha& f : probar) {
    // Números salteados y dados desordenados: 49, 47, 45, ...
    std::vector<int> numeros;
    for (int i = 0; i < f.V; ++i) numeros.push_back(49 - 2 * i);
    const Salida s = Ejecutar({"biblioteca", std::to_string(f.V), std::to_string(f.K), std::to_string(f.T),
                               std::to_string(f.M), "--numeros", Lista(numeros)});
    SCOPED_TRACE(std::to_string(f.V) + " " + std::to_string(f.K) + " " + std::to_string(f.T) + " " +
                 std::to_string(f.M));
    ASSERT_EQ(s.estado, 0) << s.err;
    std::sort(numeros.begin(), numeros.end());
    std::vector<MascaraApuesta> apuestas;
    std::vector<std::string> lineas;
    std::istringstream sal(s.out);
    for (std::string linea; std::getline(sal, linea);) {
      lineas.push_back(linea);
      ASSERT_EQ(linea.size(), static_cast<size_t>(3 * f.K - 1)) << linea;  // "03 07 12 ..."
      std::istringstream l(linea);
      MascaraApuesta m = 0;
      int anterior = 0;
      for (int x; l >> x;) {
        EXPECT_GT(x, anterior) << linea;
        anterior = x;
        const auto it = std::find(numeros.begin(), numeros.end(), x);
        ASSERT_NE(it, numeros.end()) << linea;
        m |= MascaraApuesta{1} << (it - numeros.begin());
      }
      apuestas.push_back(m);
    }
    EXPECT_EQ(static_cast<int>(apuestas.size()), f.n);
    EXPECT_TRUE(std::is_sorted(lineas.begin(), lineas.end()));
    EXPECT_TRUE(CubreTsiM(f.V, f.K, f.T, f.M, apuestas));
  }
}

TEST_F(CliBiblioteca, UnSistemaQueNoTieneSaleConAvisoYUnaOrdenMalEscritaCon2) {
  const Salida s = Ejecutar({"biblioteca", "7", "6", "6", "6", "--numeros", "1,2,3,4,5,6,7"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_NE(s.err.find("no tiene el sistema C(7,6,6,6)"), std::string::npos) << s.err;
  EXPECT_TRUE(s.out.empty());
  const std::vector<std::vector<std::string>> mal = {
      {"biblioteca", "15", "6", "5", "6", "--numeros", "1,2,3"},  // no son V números
      {"biblioteca", "15", "6", "5", "6"},                        // faltan los números
      {"biblioteca", "15", "6"},
      {"biblioteca", "--numeros", "1,2,3"},
      {"biblioteca", "x"},
  };
  for (const auto& a : mal) EXPECT_EQ(Ejecutar(a).estado, 2) << a.size();
}

}  // namespace
}  // namespace combiplan
