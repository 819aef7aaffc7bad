#pragma once
// Uso interno del motor de filtros: el marco común de las pasadas sobre las apuestas.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/Desarrollo.h"
#include "filters/EstadoFiltros.h"

namespace combiplan::detalle {

// Cada cuántas apuestas se cede el control y se mira la parada.
inline constexpr int32_t kCadenciaCesionFiltros = 3000;
// Cada cuántas apuestas cargadas cede además GRUPOS DE APUESTAS.
inline constexpr int32_t kCadenciaCesionGruposApuestas = 600;

// Conjunto de números 0..127 como máscara de bits.
struct Mascara128 {
  uint64_t bajo = 0, alto = 0;
  void Poner(unsigned n) {
    if (n < 64)
      bajo |= 1ull << n;
    else if (n < 128)
      alto |= 1ull << (n - 64);
  }
  bool Tiene(unsigned n) const { return n < 64 ? (bajo >> n) & 1u : n < 128 ? (alto >> (n - 64)) & 1u : false; }
  Mascara128& operator|=(const Mascara128& o) {
    bajo |= o.bajo;
    alto |= o.alto;
    return *this;
  }
  bool Vacia() const { return (bajo | alto) == 0; }
  int Comunes(const Mascara128& o) const { return std::popcount(bajo & o.bajo) + std::popcount(alto & o.alto); }
};

// Lo que comparten las rutinas de los filtros en una ejecución.
struct Recorrido {
  const uint8_t* datos = nullptr;  // apuesta 0 de la matriz
  size_t paso = 0;                 // entradas por apuesta en la matriz
  int K = 6;
  int32_t N = 0;
  uint8_t* marcas = nullptr;  // 1..N
  const bool* detener = nullptr;
  const FuncionCeder* ceder = nullptr;
  std::array<uint8_t, 256> numero{};      // número de cada posición (0 si la posición no existe)
  std::array<Mascara128, 256> mascara{};  // el número de cada posición como máscara

  void Ceder() const {
    if (ceder && *ceder) (*ceder)();
  }
  // Cede el control y dice si hay que seguir (false = parada pedida).
  bool CederYSeguir() const {
    Ceder();
    return !(detener && *detener);
  }
  Mascara128 MascaraApuesta(const uint8_t* a) const {
    Mascara128 m;
    for (int i = 0; i < K; ++i) m |= mascara[a[i]];
    return m;
  }
};

// Resultado de una pasada interrumpida por la parada.
inline constexpr int32_t kParada = -1;
inline int32_t SinParada(int32_t cuenta) { return cuenta < 0 ? 0 : cuenta; }

// Una pasada por las apuestas 1..N con el marco común: antes de cada apuesta múltiplo de 3000 cede y,
// si se pidió parar, devuelve kParada; salta las marcadas; marca y cuenta las que `falla` rechaza.
// Con kSinSaltos la prueba se evalúa también en las ya marcadas (ha de ser barata y sin efectos)
// para que el bucle no dependa de la predicción de saltos.
template <bool kSinSaltos, class Falla>
int32_t Pasada(const Recorrido& r, Falla&& falla) {
  constexpr int64_t C = kCadenciaCesionFiltros;
  int32_t cuenta = 0;
  const int64_t N = r.N;
  uint8_t* const marcas = r.marcas;
  int64_t b = 1;
  while (b <= N) {
    const int64_t fin = std::min<int64_t>(N, (b / C + 1) * C - 1);
    const uint8_t* a = r.datos + static_cast<size_t>(b) * r.paso;
    for (; b <= fin; ++b, a += r.paso) {
      if constexpr (kSinSaltos) {
        const uint8_t marca = marcas[b];
        const uint8_t f = static_cast<uint8_t>(static_cast<bool>(falla(a)) & (marca == 0));
        marcas[b] = marca | f;
        cuenta += f;
      } else {
        if (marcas[b] != 0) continue;
        if (falla(a)) {
          marcas[b] = 1;
          ++cuenta;
        }
      }
    }
    if (b > N) break;
    if (!r.CederYSeguir()) return kParada;
  }
  return cuenta;
}

// Llama a f con K como constante cuando K = 6 (el caso habitual) y como entero en otro caso.
template <class F>
int32_t ConK(int K, F&& f) {
  if (K == 6) return f(std::integral_constant<int, 6>{});
  return f(K);
}

// Lista sin ningún 1 entre los índices 0..hasta.
inline bool ListaVacia(const ListaCuentas& l, int hasta = 12) {
  hasta = std::clamp(hasta, 0, 12);
  for (int i = 0; i <= hasta; ++i)
    if (l[i] == 1) return false;
  return true;
}
template <size_t T>
bool AlgunoActivo(const std::array<uint8_t, T>& a, int desde, int hasta) {
  for (int i = desde; i <= hasta && i < static_cast<int>(T); ++i)
    if (a[i] == 1) return true;
  return false;
}

// Rutinas de los filtros: devuelven cuántas apuestas han marcado (0 si se pidió parar).
int32_t FiltrarBajosAltos(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarDecenas(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarDistancias(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarGruposNumeros(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarGruposRelacionados(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarParesImpares(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarSeguidos(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarSumas(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarTerminaciones(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarPosiciones(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarHomologos(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarGruposApuestas(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarValoraciones(const EstadoFiltros& e, const Recorrido& r);
int32_t FiltrarSumasPorTrios(const EstadoFiltros& e, const Recorrido& r);

}  // namespace combiplan::detalle
