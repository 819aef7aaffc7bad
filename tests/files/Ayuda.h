#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/EspacioTrabajo.h"
#include "services/Texto.h"

namespace combiplan::pruebas {

// Carpeta temporal propia de cada prueba, borrada al terminar.
struct CarpetaTemporal {
  std::filesystem::path ruta;
  CarpetaTemporal() {
    ruta = std::filesystem::temp_directory_path() /
           ("combiplan_ficheros_" + std::to_string(::getpid()) + "_" + std::to_string(contador()++));
    std::filesystem::create_directories(ruta);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta, ec);
  }
  std::string Escribir(const std::string& nombre, const std::string& contenido) const {
    std::ofstream f(ruta / nombre, std::ios::binary);
    f << contenido;
    return (ruta / nombre).string();
  }
  std::string Ruta(const std::string& nombre) const { return (ruta / nombre).string(); }
  static int& contador() {
    static int c = 0;
    return c;
  }
};

// Un conjunto de apuestas escrito fila a fila: {{1, 2, 3}, {4, 5, 6}}.
inline MatrizApuestas MatrizDeFilas(const std::vector<std::vector<int>>& filas) {
  MatrizApuestas m;
  m.Redimensionar(static_cast<int32_t>(filas.size()), static_cast<int>(filas.front().size()));
  for (size_t b = 0; b < filas.size(); ++b)
    for (size_t e = 0; e < filas[b].size(); ++e)
      m(static_cast<int32_t>(b + 1), static_cast<int>(e + 1)) = static_cast<uint8_t>(filas[b][e]);
  return m;
}

inline std::string LeerTodo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Espacio de trabajo en el estado de la puesta en marcha, con la carpeta de datos en `datos`.
inline std::unique_ptr<EspacioTrabajo> NuevoEspacio(const std::filesystem::path& datos = {}) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  et->Carpetas.datos = datos;
  return et;
}

}  // namespace combiplan::pruebas
