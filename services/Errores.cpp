#include "services/Errores.h"

#include <cerrno>
#include <cstring>

namespace combiplan {

std::string CausaSistema(int codigo) {
  struct Causa {
    int codigo;
    const char* texto;
  };
  static constexpr Causa kCausas[] = {
      {EACCES, "Permiso denegado"},
      {EPERM, "Permiso denegado"},
      {ENOENT, "No existe el fichero o la carpeta"},
      {EISDIR, "Es una carpeta"},
      {ENOSPC, "No queda espacio en el disco"},
      {EDQUOT, "No queda espacio en el disco"},
      {EROFS, "Sistema de ficheros de solo lectura"},
      {ENAMETOOLONG, "Nombre de fichero demasiado largo"},
  };
  for (const Causa& c : kCausas)
    if (c.codigo == codigo) return c.texto;
  return std::strerror(codigo);
}

std::string CausaSistema(const std::error_code& ec) {
  if (ec.category() == std::generic_category() || ec.category() == std::system_category())
    return CausaSistema(ec.value());
  return ec.message();
}

}  // namespace combiplan
