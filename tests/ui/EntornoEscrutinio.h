#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/EspacioTrabajo.h"
#include "tests/support/ServiciosFalsos.h"

namespace combiplan::pruebas {

// Entorno de las pruebas de las ventanas de escrutinio: espacio de trabajo recién iniciado, servicios
// falsos y una carpeta temporal para los ficheros de la prueba y los informes que se escriben.
struct EntornoEscrutinio {
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::filesystem::path dir;

  void Iniciar(const char* carpeta) {
    dir = std::filesystem::temp_directory_path() / carpeta;
    std::filesystem::create_directories(dir);
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    et->Carpetas.datos = dir;
    s = ServiciosFalsos{};
  }
  void Terminar() { std::filesystem::remove_all(dir); }
  std::string Fichero(const char* nombre, const std::string& texto) const {
    std::ofstream(dir / nombre, std::ios::binary) << texto;
    return (dir / nombre).string();
  }
};

}  // namespace combiplan::pruebas
