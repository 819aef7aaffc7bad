#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// Una orden de la línea de órdenes: recibe sus argumentos y devuelve el estado de salida.
struct Orden {
  const char* nombre;
  int (*ejecutar)(const std::vector<std::string>& argumentos);
};

const std::vector<Orden>& Ordenes();

}  // namespace combiplan::cli
