#include "services/Ficheros.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "services/Texto.h"

namespace combiplan {

bool EscribirFicheroAtomico(const std::filesystem::path& destino, std::string_view contenido, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  std::random_device azar;
  fs::path temporal;
  int fd = -1;
  for (int intento = 0; intento < 20 && fd < 0; ++intento) {
    temporal = carpeta / ("." + RutaAUtf8(destino.filename()) + ".tmp" + std::to_string(azar() % 1000000));
    fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const char* p = contenido.data();
  size_t falta = contenido.size();
  bool ok = true;
  while (falta > 0) {
    const ssize_t n = ::write(fd, p, falta);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    falta -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) error = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (ok) {
    // Conserva los permisos de un fichero que ya existía.
    std::error_code ec;
    const auto permisos = fs::status(destino, ec).permissions();
    if (!ec && fs::exists(destino, ec)) fs::permissions(temporal, permisos, ec);
    if (std::rename(temporal.c_str(), destino.c_str()) != 0) {
      ok = false;
      error = std::strerror(errno);
    }
  }
  if (!ok) ::unlink(temporal.c_str());
  return ok;
}

std::filesystem::path CarpetasPrograma::BuscarRecurso(std::string_view nombre) const {
  std::error_code ec;
  for (const auto& carpeta : recursos) {
    const auto ruta = carpeta / RutaDesdeUtf8(nombre);
    if (std::filesystem::is_regular_file(ruta, ec)) return ruta;
  }
  return {};
}

std::filesystem::path CarpetasPrograma::RutaDatos(std::string_view nombre) const {
  std::error_code ec;
  if (!datos.empty()) std::filesystem::create_directories(datos, ec);
  return datos / RutaDesdeUtf8(nombre);
}

}  // namespace combiplan
