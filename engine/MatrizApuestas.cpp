#include "engine/MatrizApuestas.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "services/Errores.h"

namespace combiplan {

MatrizApuestas& MatrizApuestas::operator=(const MatrizApuestas& otra) {
  if (this == &otra) return *this;
  if (!otra.datos_) {
    Liberar();
    k_ = otra.k_;
    return *this;
  }
  Reservar(otra.n_, otra.k_, false);
  std::memcpy(datos_.get(), otra.datos_.get(), otra.Bytes());
  return *this;
}

namespace {
constexpr size_t kPaginaEnorme = size_t{2} << 20;
constexpr size_t kUmbralMapeo = size_t{8} << 20;
}  // namespace

void LiberadorBloque::operator()(uint8_t* p) const {
  if (!p) return;
  if (longitudMapeada)
    ::munmap(base, longitudMapeada);
  else
    delete[] p;
}

void MatrizApuestas::Reservar(int32_t n, int k, bool aCero) {
  if (n < 0 || k < 0) throw ErrorCombiplan("Tamaño de conjunto de apuestas no válido");
  Liberar();
  const size_t bytes = (static_cast<size_t>(n) + 1) * static_cast<size_t>(k);
  if (bytes > 0) {
    LiberadorBloque liberador;
    uint8_t* p = nullptr;
    if (bytes >= kUmbralMapeo) {
      // Memoria anónima: ya viene a cero.
      const size_t longitud = bytes + kPaginaEnorme;
      void* m = ::mmap(nullptr, longitud, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (m == MAP_FAILED) throw ErrorCombiplan("Memoria insuficiente");
      liberador.base = static_cast<uint8_t*>(m);
      liberador.longitudMapeada = longitud;
      p = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(m) + kPaginaEnorme - 1) & ~(kPaginaEnorme - 1));
      ::madvise(p, bytes, MADV_HUGEPAGE);
      aCero = false;
    } else {
      p = new (std::nothrow) uint8_t[bytes];
      if (!p) throw ErrorCombiplan("Memoria insuficiente");
    }
    datos_ = std::unique_ptr<uint8_t[], LiberadorBloque>(p, liberador);
    if (aCero)
      std::memset(p, 0, bytes);
    else if (!liberador.longitudMapeada)
      std::memset(p, 0, static_cast<size_t>(k));
  }
  n_ = n;
  k_ = k;
}

void MatrizApuestas::Redimensionar(int32_t n, int k) { Reservar(n, k, true); }

void MatrizApuestas::RedimensionarSinIniciar(int32_t n, int k) { Reservar(n, k, false); }

void MatrizApuestas::Liberar() {
  datos_ = nullptr;
  n_ = 0;
}

bool MatrizApuestas::operator==(const MatrizApuestas& otra) const {
  if (n_ != otra.n_ || k_ != otra.k_) return false;
  if (n_ == 0) return true;
  return std::memcmp(Apuesta(1), otra.Apuesta(1), static_cast<size_t>(n_) * static_cast<size_t>(k_)) == 0;
}

}  // namespace combiplan
