#pragma once
#include <optional>
#include <string>
#include <string_view>

// Lo que la regla de errores no deja pasar en el núcleo.
std::string ComprobarCosa(int n);
bool GuardarCosa(int n, std::string& causa);
std::optional<int> LeerCosa(std::string_view texto, std::string& error);
struct CargaCosa {
  int n = 0;
  std::string error;  // "" si se cargó
};
// Lo que sí deja pasar: una línea leída en un std::string&.
bool Siguiente(std::string& linea);
