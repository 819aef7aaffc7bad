#include "engine/Desarrollo.h"

#include <cmath>
#include <cstring>

#include "services/Errores.h"

namespace combiplan {

double ProductoDescendente(double n, int k, int s) {
  if (k < 0 || s > k) return 0.0;
  // Mismo orden de productos que la definición recursiva: n · ((n−1) · (… · ((n−k+s+1) · 1))).
  double t = 1.0;
  for (int j = k - 1 - s; j >= 0; --j) t = (n - j) * t;
  return t;
}

double NumeroCombinaciones(int n, int k) {
  if (k < 0 || k > n) return 0.0;  // también evita el -0 del producto con factores negativos
  return ProductoDescendente(n, k, 0) / ProductoDescendente(k, k, 0);
}

int32_t ContarApuestas(int V, int K) {
  const double c = NumeroCombinaciones(V, K);
  if (!(c <= 2147483647.0)) throw ErrorCombiplan("Desbordamiento: demasiadas apuestas para desarrollar");
  return c < 0 ? 0 : static_cast<int32_t>(c);
}

namespace {

struct Salida {
  uint8_t* p;
  int32_t falta;
  const FuncionCeder* ceder;
  const bool* detener;
};

// Sale de los bucles anidados cuando se pide la parada en una cesión.
struct DesarrolloDetenido {};

// Bucle más interno: escribe una apuesta por vuelta desde una copia local del prefijo (que así no
// se confunde con la memoria de salida y puede vivir en registros).
template <int K, int Ancho>
void Interno(const uint8_t* prefijo, Salida& s, int desde, int V, int ancho) {
  uint8_t local[12];
  std::memcpy(local, prefijo, sizeof local);
  uint8_t* p = s.p;
  int32_t falta = s.falta;
  const size_t bytes = Ancho > 0 ? static_cast<size_t>(Ancho) : static_cast<size_t>(ancho);
  for (int i = desde; i <= V; ++i) {
    local[K - 1] = static_cast<uint8_t>(i);
    std::memcpy(p, local, Ancho > 0 ? static_cast<size_t>(Ancho) : bytes);
    p += bytes;
    if (--falta == 0) {
      falta = kCadenciaCesionDesarrollo;
      if (*s.ceder) (*s.ceder)();
      if (s.detener && *s.detener) throw DesarrolloDetenido{};
    }
  }
  s.p = p;
  s.falta = falta;
}

// Bucles anidados de conteo, uno por profundidad, desplegados en tiempo de compilación.
// `ancho` es el número de bytes escritos por apuesta (K, o R en el desarrollo con relleno).
template <int K, int D>
void Nivel(uint8_t* prefijo, Salida& s, int desde, int V, int ancho) {
  if constexpr (D < K - 1) {
    const int hasta = V - K + D + 1;
    for (int i = desde; i <= hasta; ++i) {
      prefijo[D] = static_cast<uint8_t>(i);
      Nivel<K, D + 1>(prefijo, s, i + 1, V, ancho);
    }
  } else if (ancho == K) {
    Interno<K, K>(prefijo, s, desde, V, ancho);
  } else {
    Interno<K, 0>(prefijo, s, desde, V, ancho);
  }
}

void DesarrollarDesde(int K, uint8_t* prefijo, Salida& s, int V, int ancho) {
  switch (K) {
    case 1: Nivel<1, 0>(prefijo, s, 1, V, ancho); break;
    case 2: Nivel<2, 0>(prefijo, s, 1, V, ancho); break;
    case 3: Nivel<3, 0>(prefijo, s, 1, V, ancho); break;
    case 4: Nivel<4, 0>(prefijo, s, 1, V, ancho); break;
    case 5: Nivel<5, 0>(prefijo, s, 1, V, ancho); break;
    case 6: Nivel<6, 0>(prefijo, s, 1, V, ancho); break;
    case 7: Nivel<7, 0>(prefijo, s, 1, V, ancho); break;
    case 8: Nivel<8, 0>(prefijo, s, 1, V, ancho); break;
    case 9: Nivel<9, 0>(prefijo, s, 1, V, ancho); break;
    case 10: Nivel<10, 0>(prefijo, s, 1, V, ancho); break;
    case 11: Nivel<11, 0>(prefijo, s, 1, V, ancho); break;
    case 12: Nivel<12, 0>(prefijo, s, 1, V, ancho); break;
    default: break;
  }
}

// Devuelve false si se detuvo en una cesión.
bool Desarrollar(int K, uint8_t* destino, int V, int ancho, const FuncionCeder& ceder, const bool* detener) {
  uint8_t prefijo[12];
  std::memset(prefijo, 99, sizeof prefijo);
  Salida s{destino, kCadenciaCesionDesarrollo, &ceder, detener};
  try {
    DesarrollarDesde(K, prefijo, s, V, ancho);
  } catch (const DesarrolloDetenido&) {
    return false;
  }
  return true;
}

void ComprobarV(int V) {
  if (V < 0 || V > 255) throw ErrorCombiplan("Número de posiciones fuera de rango");
}

}  // namespace

int32_t DesarrollarApuestas(MatrizApuestas& matriz, int V, int K, const FuncionCeder& ceder, const bool* detener) {
  ComprobarV(V);
  const int32_t n = ContarApuestas(V, K);
  if (K < 2 || K > 12) {
    matriz.Redimensionar(n, K < 0 ? 0 : K);
    return 0;
  }
  matriz.RedimensionarSinIniciar(n, K);
  if (n > 0 && !Desarrollar(K, matriz.Apuesta(1), V, K, ceder, detener)) {
    matriz.Liberar();
    return 0;
  }
  return n;
}

int32_t DesarrollarApuestasRelleno(MatrizApuestas& matriz, int n, int k, int R, const FuncionCeder& ceder) {
  ComprobarV(n);
  if (k < 1 || k > 12) return 0;
  if (R < k) R = k;
  if (R > 12) R = 12;
  const int32_t total = ContarApuestas(n, k);
  matriz.RedimensionarSinIniciar(total, R);
  if (total > 0) Desarrollar(k, matriz.Apuesta(1), n, R, ceder, nullptr);
  return total;
}

double ClaveApuesta(const uint8_t* posiciones, int K, int V) {
  double clave = 1.0;
  for (int e = 0; e < K; ++e) clave += std::ldexp(1.0, V - posiciones[e]);
  return clave;
}

}  // namespace combiplan
