#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace combiplan {

// Escribe un fichero por completo en uno temporal de la misma carpeta y lo renombra sobre el destino:
// un fallo nunca destruye el fichero anterior. Devuelve false y la descripción del fallo en `error`.
bool EscribirFicheroAtomico(const std::filesystem::path& destino, std::string_view contenido, std::string& error);

// Carpetas del programa: los recursos de solo lectura (catálogo de tipos de juego, ficheros de idioma,
// manual) se buscan en orden en `recursos`; lo que el programa escribe para sí va a `datos`.
struct CarpetasPrograma {
  std::vector<std::filesystem::path> recursos;
  std::filesystem::path datos;

  // Primera carpeta de recursos que contiene `nombre`, o la ruta vacía.
  std::filesystem::path BuscarRecurso(std::string_view nombre) const;
  // Ruta de un fichero que el programa escribe para sí (crea la carpeta de datos si falta).
  std::filesystem::path RutaDatos(std::string_view nombre) const;
};

}  // namespace combiplan
