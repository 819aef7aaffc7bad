/*
 * Formats bet lines as fixed two-digit fields and writes files through a hidden temporary file
 * that replaces the target only when it is confirmed. FicheroAtomicoEnCurso opens a uniquely named
 * temporary file in the target's folder when it is built. Escribir appends to that file, and
 * Confirmar syncs it, closes it and renames it over the target. If Confirmar never runs, the
 * destructor closes and deletes the temporary file. After Confirmar the descriptor is -1, so later
 * writes fail and the destructor does nothing.
 */
#include "app/SalidaApuestas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "services/Texto.h"

namespace combiplan {

// Each value is written as exactly two digits, tens then units, so 7 becomes "07". A negative
// extra adds no field, and every line ends with a newline.
void AnadirLineaApuesta(std::string& destino, const uint8_t* numeros, int K, int extra) {
  auto dos = [&](int v) {
    destino += static_cast<char>('0' + (v / 10) % 10);
    destino += static_cast<char>('0' + v % 10);
  };
  for (int i = 0; i < K; ++i) {
    if (i > 0) destino += ' ';
    dos(numeros[i]);
  }
  if (extra >= 0) {
    destino += ' ';
    dos(extra);
  }
  destino += '\n';
}

FicheroAtomicoEnCurso::FicheroAtomicoEnCurso(const std::filesystem::path& destino) : destino_(destino) {
  const auto carpeta = destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
  std::random_device azar;
  // Up to 20 random names are tried. O_EXCL makes open fail with EEXIST when the name is taken,
  // and that is the only error that leads to another try.
  for (int intento = 0; intento < 20 && fd_ < 0; ++intento) {
    // A target "apuestas.txt" gives a name like ".apuestas.txt.tmp482913" in the same folder. This
    // keeps the later rename within one folder.
    temporal_ = carpeta / ("." + RutaAUtf8(destino.filename()) + ".tmp" + std::to_string(azar() % 1000000));
    fd_ = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  // errno here comes from the last failed open, so the stored message describes why that attempt
  // failed.
  if (fd_ < 0) error_ = std::strerror(errno);
}

FicheroAtomicoEnCurso::~FicheroAtomicoEnCurso() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temporal_.c_str());
  }
}

bool FicheroAtomicoEnCurso::Escribir(std::string_view datos) {
  if (fd_ < 0) return false;
  const char* p = datos.data();
  size_t falta = datos.size();
  while (falta > 0) {
    const ssize_t n = ::write(fd_, p, falta);
    if (n < 0) {
      // A write interrupted by a signal is retried. A short write moves the pointer forward, and
      // the loop sends the rest.
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return false;
    }
    p += n;
    falta -= static_cast<size_t>(n);
  }
  return true;
}

bool FicheroAtomicoEnCurso::Confirmar() {
  if (fd_ < 0) return false;
  // The fsync runs before the rename so the data is on disk before the target name points to it. A
  // close error is recorded only if fsync succeeded, so the first error is the one kept.
  bool ok = ::fsync(fd_) == 0;
  if (!ok) error_ = std::strerror(errno);
  if (::close(fd_) != 0 && ok) {
    ok = false;
    error_ = std::strerror(errno);
  }
  // The descriptor is marked closed whatever the result, so the destructor neither closes it twice
  // nor unlinks the temporary name after it may have become the target.
  fd_ = -1;
  if (ok) {
    std::error_code ec;
    // If the target already exists, its permissions are copied onto the temporary file so the
    // replacement keeps them. Errors here are ignored, and the file then keeps the 0644 it was
    // opened with, as filtered by the umask.
    const auto permisos = std::filesystem::status(destino_, ec).permissions();
    if (!ec && std::filesystem::exists(destino_, ec)) std::filesystem::permissions(temporal_, permisos, ec);
    if (std::rename(temporal_.c_str(), destino_.c_str()) != 0) {
      ok = false;
      error_ = std::strerror(errno);
    }
  }
  // On any failure the temporary file is removed and the existing target stays as it was.
  if (!ok) ::unlink(temporal_.c_str());
  return ok;
}

}  // namespace combiplan
