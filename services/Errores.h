#pragma once
#include <stdexcept>
#include <string>
#include <system_error>

namespace combiplan {
// Error de una operación que el llamador muestra como "ERROR: " + descripción.
class ErrorCombiplan : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Causa de un fallo del sistema (un valor de errno) para un mensaje: en español las que encuentra un
// usuario ("Permiso denegado", "No existe el fichero o la carpeta", "Es una carpeta", "No queda espacio en
// el disco", "Sistema de ficheros de solo lectura", "Nombre de fichero demasiado largo"); las demás, con el
// texto del sistema.
std::string CausaSistema(int codigo);
// Lo mismo para un error de std::filesystem (los que no son del sistema, con su propio texto).
std::string CausaSistema(const std::error_code& ec);
}  // namespace combiplan
