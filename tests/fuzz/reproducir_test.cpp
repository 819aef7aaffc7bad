// Repite sin el motor de fuzzing las semillas y los casos que rompieron algún lector (ya corregidos):
// con AddressSanitizer en la construcción sanitizada, sin él en la normal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/Objetivos.h"

namespace fs = std::filesystem;
using combiplan::fuzz::Objetivos;

namespace {

const fs::path kDir = COMBIPLAN_DIR_FUZZ;

int Repetir(const combiplan::fuzz::ObjetivoFuzz& o, const fs::path& carpeta) {
  int n = 0;
  std::error_code ec;
  if (!fs::is_directory(carpeta, ec)) return 0;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    const std::string datos(std::istreambuf_iterator<char>(f), {});
    SCOPED_TRACE(e.path().string());
    o.probar(datos);
    ++n;
  }
  return n;
}

}  // namespace

TEST(Fuzz, CadaObjetivoTieneSemillasYLasLeeSinFallos) {
  for (const auto& o : Objetivos()) {
    SCOPED_TRACE(o.nombre);
    EXPECT_GT(Repetir(o, kDir / "corpus" / o.nombre), 0) << "sin semillas en corpus/" << o.nombre;
  }
}

TEST(Fuzz, LosCasosQueRompieronUnLectorSeLeenSinFallos) {
  for (const auto& o : Objetivos()) {
    SCOPED_TRACE(o.nombre);
    Repetir(o, kDir / "regresiones" / o.nombre);
  }
  // Cada carpeta de regresiones es de un objetivo que existe.
  std::error_code ec;
  if (fs::is_directory(kDir / "regresiones", ec)) {
    for (const auto& e : fs::directory_iterator(kDir / "regresiones"))
      EXPECT_NE(combiplan::fuzz::BuscarObjetivo(e.path().filename().string()), nullptr) << e.path();
  }
}
