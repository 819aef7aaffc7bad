/*
 * Computes guarantee tables for a set of result bets. It enumerates the combinations to check
 * (system bets, subsets of the chosen numbers, or every draw grouped by how many of its numbers
 * lie among the relevant ones), turns each into a bitmask and counts how many result bets share
 * each number of hits with it. ConstruirRecorrido validates the definition and splits the
 * enumeration into rank-ranged blocks; Repartir hands the blocks to threads through an atomic
 * counter, each thread filling its own Acumulado, and these are merged afterwards. Vigia lets
 * every thread publish progress and honour the stop flag between batches. BuscarMejoraGarantia
 * reuses the same machinery to pick the system bet covering the most weighted holes, and the rest
 * estimates run time and formats results as text.
 */
#include "scrutiny/Garantias.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

#include "services/Errores.h"
#include "services/Formato.h"

namespace combiplan {
namespace {

// Saturation value for Binomial: far above kMaxCombinacionesRecorridas, so any saturated count is
// rejected by that limit, and a quarter of the int64 range leaves headroom to add a few of them
// without overflow.
constexpr int64_t kSaturado = std::numeric_limits<int64_t>::max() / 4;
// Más combinaciones que esto no se recorren (ni con paciencia acabaría).
constexpr int64_t kMaxCombinacionesRecorridas = int64_t{1} << 36;

// C(n, k) exacto, o kSaturado si no cabe.
int64_t Binomial(int n, int k) {
  // Out-of-range arguments give 0, which the unranking loop in RecorrerBloque relies on, e.g.
  // Binomial(3, 5) = 0.
  if (k < 0 || n < 0 || k > n) return 0;
  // Uses the symmetry C(n, k) = C(n, n−k) to run fewer iterations: C(10, 8) is computed as C(10,
  // 2).
  k = std::min(k, n - k);
  int64_t r = 1;
  // After step i, r holds C(n−k+i, i). For C(5, 2): i=1 gives 1·4/1 = 4, then i=2 gives 4·5/2 =
  // 10.
  for (int i = 1; i <= k; ++i) {
    int64_t p = 0;
    // r·(n−k+i) es siempre divisible entre i.
    if (__builtin_mul_overflow(r, static_cast<int64_t>(n - k + i), &p) || p / i >= kSaturado) return kSaturado;
    r = p / i;
  }
  return r;
}

// Bitmask for games with numbers above 64: number x sets bit x−1 of a when x ≤ 64, and bit x−65 of
// b otherwise.
struct M128 {
  uint64_t a = 0, b = 0;
};
// Number 1 maps to bit 0; only valid for numbers 1..64, which MayorNumero guarantees before this
// mask type is chosen.
inline void PonerBit(uint64_t& m, int numero) { m |= uint64_t{1} << (numero - 1); }
inline void PonerBit(M128& m, int numero) {
  if (numero <= 64)
    m.a |= uint64_t{1} << (numero - 1);
  else
    m.b |= uint64_t{1} << (numero - 65);
}

// Bucles interiores: con la instrucción popcnt cuando el procesador la tiene (se elige al cargar).
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define COMBIPLAN_POPCNT [[gnu::target_clones("popcnt", "default")]]
#else
#define COMBIPLAN_POPCNT
#endif

// h[j] += apuestas con j números en común con w.
COMBIPLAN_POPCNT void Histograma(uint64_t w, const uint64_t* ap, size_t n, int32_t* h) {
  // The popcount of the intersection is the count of shared numbers, so h needs at least K+1 slots
  // (callers pass 13 with K ≤ 12).
  for (size_t i = 0; i < n; ++i) ++h[__builtin_popcountll(w & ap[i])];
}
COMBIPLAN_POPCNT void Histograma(M128 w, const M128* ap, size_t n, int32_t* h) {
  // Shared numbers are counted separately in each half and added.
  for (size_t i = 0; i < n; ++i) ++h[__builtin_popcountll(w.a & ap[i].a) + __builtin_popcountll(w.b & ap[i].b)];
}
// Suma de los pesos de los huecos con al menos `nivel` números en común con c.
COMBIPLAN_POPCNT int64_t Ganadas(uint64_t c, const uint64_t* hu, const int64_t* peso, size_t n, int nivel) {
  // Accumulates weights, not counts: a hole standing for many draws counts that many times.
  int64_t g = 0;
  for (size_t i = 0; i < n; ++i)
    if (__builtin_popcountll(c & hu[i]) >= nivel) g += peso[i];
  return g;
}
COMBIPLAN_POPCNT int64_t Ganadas(M128 c, const M128* hu, const int64_t* peso, size_t n, int nivel) {
  int64_t g = 0;
  for (size_t i = 0; i < n; ++i)
    if (__builtin_popcountll(c.a & hu[i].a) + __builtin_popcountll(c.b & hu[i].b) >= nivel) g += peso[i];
  return g;
}

// Cada cuántas comparaciones (una apuesta contra una combinación) un hilo mira la parada y anota su
// avance: unas décimas de milisegundo de trabajo, tenga el resultado 100 apuestas o 14 millones.
constexpr int64_t kComparacionesPorVistazo = int64_t{1} << 18;

// Parada y avance de un hilo: las combinaciones hechas se anotan en `hechas` por tandas y, entre tanda
// y tanda, se mira la parada.
class Vigia {
 public:
  // Keeps a reference to the options, so a Vigia must not outlive them.
  explicit Vigia(const OpcionesCalculoGarantias& op) : op_(op) {}
  Vigia(const Vigia&) = delete;
  Vigia& operator=(const Vigia&) = delete;
  // Flushes the last partial batch so `hechas` ends up with every combination done, even when the
  // loop ends between batches.
  ~Vigia() { Anotar(); }
  // A null `detener` means the work can never be stopped.
  bool Parado() const { return op_.detener && op_.detener->load(std::memory_order_relaxed); }
  // Una combinación hecha con `comparaciones`; false si hay que parar.
  bool Hecha(int64_t comparaciones) {
    // Progress is published and the stop flag checked only when 2^18 comparisons have piled up:
    // with 100 result bets that is about 2622 combinations per check, with 14 million bets every
    // combination.
    ++combinaciones_;
    pendientes_ += comparaciones;
    if (pendientes_ < kComparacionesPorVistazo) return true;
    Anotar();
    return !Parado();
  }
  // Publishes the pending combinations to the shared counter with one atomic add, then resets both
  // counters.
  void Anotar() {
    if (op_.hechas && combinaciones_ > 0) op_.hechas->fetch_add(combinaciones_, std::memory_order_relaxed);
    combinaciones_ = 0;
    pendientes_ = 0;
  }

 private:
  const OpcionesCalculoGarantias& op_;
  int64_t combinaciones_ = 0;
  int64_t pendientes_ = 0;
};

// Histograma y huecos ganados por tramos, mirando la parada entre uno y otro: con millones de apuestas
// una sola combinación ya es mucho trabajo. false si se detuvo a medias (el resultado no vale).
template <class M>
bool HistogramaVigilado(const M& w, const M* ap, size_t n, int32_t* h, const Vigia& v) {
  // The stop flag is not checked before the first chunk, so at least one chunk is always
  // processed.
  constexpr size_t tramo = kComparacionesPorVistazo;
  for (size_t i = 0; i < n; i += tramo) {
    if (i > 0 && v.Parado()) return false;
    Histograma(w, ap + i, std::min(tramo, n - i), h);
  }
  return true;
}
template <class M>
bool GanadasVigilado(const M& c, const M* hu, const int64_t* peso, size_t n, int nivel, const Vigia& v,
                     int64_t& ganadas) {
  constexpr size_t tramo = kComparacionesPorVistazo;
  // Reset here so a caller never adds to a stale total.
  ganadas = 0;
  for (size_t i = 0; i < n; i += tramo) {
    if (i > 0 && v.Parado()) return false;
    ganadas += Ganadas(c, hu + i, peso + i, std::min(tramo, n - i), nivel);
  }
  return true;
}

// Un tramo de combinaciones comprobadas: subconjuntos de k números de `universo` (o la lista del sistema),
// cada uno con el mismo peso.
struct Segmento {
  // Numbers the k-subsets are drawn from; ignored when `lista` is set.
  std::vector<int> universo;
  int k = 0;
  // How many real combinations each enumerated one stands for (above 1 only when checking every
  // draw).
  int64_t peso = 1;
  // Number of combinations enumerated in this segment, not weighted.
  int64_t cuenta = 0;
  const MatrizApuestas* lista = nullptr;  // apuestas del sistema (números)
};

// A contiguous range of combination ranks [desde, desde+cuantos) inside one segment; the unit of
// work handed to a thread.
struct Bloque {
  int segmento = 0;
  int64_t desde = 0, cuantos = 0;
};

struct Recorrido {
  std::vector<Segmento> segmentos;
  std::vector<Bloque> bloques;
  int64_t total = 0;  // sin peso
};

// Block size is at least 4096 and otherwise total/20000, giving at most about 20000 blocks plus
// one per segment: 10^9 combinations give blocks of 50000; 100000 give 25 blocks of 4096. Blocks
// are appended, so `r.bloques` must start empty.
void Partir(Recorrido& r) {
  r.total = 0;
  for (const auto& s : r.segmentos) r.total += s.cuenta;
  const int64_t tam = std::max<int64_t>(4096, r.total / 20000);
  for (int i = 0; i < static_cast<int>(r.segmentos.size()); ++i)
    for (int64_t d = 0; d < r.segmentos[i].cuenta; d += tam)
      r.bloques.push_back({i, d, std::min(tam, r.segmentos[i].cuenta - d)});
}

// Recorre las combinaciones de un bloque: f(números, cuántos, peso), que devuelve false para parar.
// Devuelve false si f paró el recorrido.
template <class F>
bool RecorrerBloque(const Segmento& s, const Bloque& b, F&& f) {
  // Sixteen slots are enough because Validar caps K at 12.
  uint8_t nums[16] = {};
  if (s.lista) {
    const int K = s.lista->K();
    for (int64_t i = 0; i < b.cuantos; ++i) {
      // Bets in the list are 1-based, hence the +1 on the rank.
      const uint8_t* a = s.lista->Apuesta(static_cast<int32_t>(b.desde + i + 1));
      std::copy(a, a + K, nums);
      if (!f(nums, K, s.peso)) return false;
    }
    return true;
  }
  // Unranking: at each position, candidates x are skipped while the rank is at least the number of
  // combinations that start with x there. For n=5, k=2, rank 5: x=0 skips 4, x=1 stops with rank
  // 1; then x=2 skips 1 and x=3 stops, giving indices {1, 3}, the sixth 2-subset in lexicographic
  // order.
  const int n = static_cast<int>(s.universo.size()), k = s.k;
  // Combinación de rango b.desde en orden lexicográfico.
  std::array<int, 16> idx{};
  int64_t rango = b.desde;
  int x = 0;
  for (int i = 0; i < k; ++i) {
    for (;; ++x) {
      const int64_t c = Binomial(n - 1 - x, k - 1 - i);
      if (rango < c) break;
      rango -= c;
    }
    idx[i] = x++;
  }
  // Emits the current combination, then steps to its lexicographic successor.
  for (int64_t t = 0; t < b.cuantos; ++t) {
    for (int i = 0; i < k; ++i) nums[i] = static_cast<uint8_t>(s.universo[idx[i]]);
    if (!f(nums, k, s.peso)) return false;
    // Finds the rightmost index not yet at its largest value n−k+i; if there is none, the last
    // combination has been emitted.
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i) --i;
    if (i < 0) break;
    ++idx[i];
    // Every index after the incremented one restarts right after its predecessor, e.g. {0, 3, 4}
    // of 5 becomes {1, 2, 3}.
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
  return true;
}

// Con `detener` puesto a medias, acaba sin acabar de validar (quien llama mira la parada).
void Validar(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
             const std::atomic<bool>* detener) {
  // K is capped at 12 because the histograms hold 13 entries and the number buffers 16.
  if (d.K < 2 || d.K > 12) throw ErrorCombiplan("K debe ir de 2 a 12");
  // 90 fits in the 128-bit mask and in the 91-entry presence table used for the every-draw mode.
  if (d.maximo < d.K || d.maximo > 90) throw ErrorCombiplan("El número máximo del juego debe ir de K a 90");
  // Chosen numbers must be strictly ascending, which also rules out duplicates.
  for (size_t i = 0; i < d.numeros.size(); ++i)
    if (d.numeros[i] < 1 || d.numeros[i] > d.maximo || (i > 0 && d.numeros[i] <= d.numeros[i - 1]))
      throw ErrorCombiplan("Los números elegidos deben ser distintos, ascendentes y del juego");
  // There must be at least n result bets, each with exactly K numbers.
  if (n < 1 || resultado.NumApuestas() < n || resultado.K() != d.K)
    throw ErrorCombiplan("No hay apuestas resultado de " + std::to_string(d.K) + " números");
  // A valid bet has K strictly ascending numbers in 1..maximo; MayorNumero relies on the last one
  // being the largest.
  auto apuestaValida = [&](const uint8_t* a) {
    for (int e = 0; e < d.K; ++e)
      if (a[e] < 1 || a[e] > d.maximo || (e > 0 && a[e] <= a[e - 1])) return false;
    return true;
  };
  for (int32_t b = 1; b <= n; ++b) {
    // The stop flag is read only once every 65536 bets; returning early leaves validation
    // unfinished, and callers must check the flag before using anything.
    if (detener && b % 65536 == 0 && detener->load(std::memory_order_relaxed)) return;
    if (!apuestaValida(resultado.Apuesta(b)))
      throw ErrorCombiplan("La apuesta resultado " + std::to_string(b) + " no es válida");
  }
  // Only the total system enumerates the chosen numbers, so it needs at least K of them; any other
  // system only checks its own bet list.
  if (d.sistema == SistemaGarantias::Total) {
    if (static_cast<int>(d.numeros.size()) < d.K) throw ErrorCombiplan("Faltan números elegidos para el sistema");
  } else {
    if (d.modo != ModoComprobacion::Sistema)
      throw ErrorCombiplan("Solo el sistema total comprueba subconjuntos o todos los sorteos");
    if (d.numApuestasSistema < 1 || d.apuestasSistema.NumApuestas() < d.numApuestasSistema ||
        d.apuestasSistema.K() != d.K)
      throw ErrorCombiplan("El sistema no tiene apuestas");
    for (int32_t b = 1; b <= d.numApuestasSistema; ++b)
      if (!apuestaValida(d.apuestasSistema.Apuesta(b)))
        throw ErrorCombiplan("La apuesta " + std::to_string(b) + " del sistema no es válida");
  }
  // Subsets need a size between 1 and K, since v becomes the k of the segment.
  if (d.modo == ModoComprobacion::Subconjuntos && (d.v < 1 || d.v > d.K))
    throw ErrorCombiplan("El número de aciertos debe ir de 1 a K");
}

// Con `detener` puesto a medias, el recorrido no vale: quien llama mira la parada.
Recorrido ConstruirRecorrido(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
                             const std::atomic<bool>* detener = nullptr) {
  // Validar throws on a bad definition, so this function throws too.
  Validar(d, resultado, n, detener);
  // A stop during validation yields an empty traversal, which callers detect by checking the flag
  // again.
  if (detener && detener->load(std::memory_order_relaxed)) return {};
  Recorrido r;
  Segmento s;
  const int V = static_cast<int>(d.numeros.size());
  // Systems other than total: the combinations checked are the system's own bets.
  if (d.sistema != SistemaGarantias::Total) {
    s.lista = &d.apuestasSistema;
    s.k = d.K;
    s.cuenta = d.numApuestasSistema;
    r.segmentos.push_back(s);
  } else if (d.modo == ModoComprobacion::Sistema || d.modo == ModoComprobacion::Subconjuntos) {
    s.universo = d.numeros;
    s.k = d.modo == ModoComprobacion::Sistema ? d.K : d.v;
    s.cuenta = Binomial(V, s.k);
    r.segmentos.push_back(s);
  } else {
    // Todos los sorteos, agrupados por sus números entre los elegidos (y los de las apuestas resultado).
    std::array<bool, 91> esta{};
    // Numbers outside the universe are neither chosen nor in any result bet, so they are
    // interchangeable: a draw is described by its universe numbers, and each such group stands for
    // C(fuera, K−t) draws with the same histogram.
    for (int x : d.numeros) esta[x] = true;
    for (int32_t b = 1; b <= n; ++b)
      for (int e = 1; e <= d.K; ++e) esta[resultado(b, e)] = true;
    for (int x = 1; x <= d.maximo; ++x)
      if (esta[x]) s.universo.push_back(x);
    const int U = static_cast<int>(s.universo.size());
    const int fuera = d.maximo - U;
    // Example with maximo 49, K 6 and a universe of 20: fuera is 29, and t=2 gives C(20, 2) = 190
    // combinations of weight C(29, 4) = 23751 each.
    for (int t = 0; t <= std::min(d.K, U); ++t) {
      // A draw with t universe numbers needs K−t outside ones; when there are not that many, the
      // group is empty.
      if (d.K - t > fuera) continue;
      Segmento g = s;
      g.k = t;
      g.peso = Binomial(fuera, d.K - t);
      g.cuenta = Binomial(U, t);
      r.segmentos.push_back(g);
    }
  }
  // Each segment's count is checked before it is added, so a saturated value is rejected without
  // first entering the sum.
  int64_t total = 0;
  for (const auto& g : r.segmentos) {
    if (g.cuenta >= kMaxCombinacionesRecorridas || (total += g.cuenta) >= kMaxCombinacionesRecorridas)
      throw ErrorCombiplan("Demasiadas combinaciones que comprobar");
  }
  Partir(r);
  return r;
}

// Acumulado de un hilo (o del total): se suma y se combina en cualquier orden con el mismo resultado.
struct Acumulado {
  // mejores[m] is the weighted number of combinations whose best result bet hits exactly m
  // numbers.
  std::vector<int64_t> mejores;                  // 0..tope
  // Row f covers combinations whose best hit is tope−f; column c holds the fewest and most result
  // bets hitting K−c numbers.
  std::array<std::array<int32_t, 7>, 7> minimo;  // fila, columna
  std::array<std::array<int32_t, 7>, 7> maximo;
  // Weighted count of combinations below the guarantee level.
  int64_t huecos = 0;  // con peso
  int64_t huecosSinPeso = 0;
  explicit Acumulado(int tope) : mejores(static_cast<size_t>(tope) + 1, 0) {
    // Rows that never receive a combination keep kMinimoSinDatos.
    for (auto& f : minimo) f.fill(kMinimoSinDatos);
    for (auto& f : maximo) f.fill(0);
  }
  // Sums, minima and maxima are order-independent, so per-thread results merge to the same total
  // however blocks were shared out.
  void Sumar(const Acumulado& o) {
    for (size_t i = 0; i < mejores.size(); ++i) mejores[i] += o.mejores[i];
    for (int f = 0; f < 7; ++f)
      for (int c = 0; c < 7; ++c) {
        minimo[f][c] = std::min(minimo[f][c], o.minimo[f][c]);
        maximo[f][c] = std::max(maximo[f][c], o.maximo[f][c]);
      }
    huecos += o.huecos;
    huecosSinPeso += o.huecosSinPeso;
  }
};

// Huecos listados por bloque; solo se guardan los que pueden estar entre los primeros kMaxHuecosListados.
struct HuecosPorBloque {
  // Guards cuenta, prefijo and enPrefijo; lleno and limite are atomic because threads read them
  // without the lock.
  std::mutex m;
  std::vector<int64_t> cuenta;  // −1 = bloque sin terminar
  std::vector<std::vector<uint8_t>> numeros;
  std::vector<std::vector<int64_t>> pesos;
  // Holes are listed in block order, so only a finished prefix of blocks tells how many listed
  // holes are already certain.
  size_t prefijo = 0;  // bloques 0..prefijo−1 terminados
  int64_t enPrefijo = 0;
  std::atomic<bool> lleno{false};
  std::atomic<size_t> limite{std::numeric_limits<size_t>::max()};  // bloques desde aquí no hacen falta

  explicit HuecosPorBloque(size_t bloques) : cuenta(bloques, -1), numeros(bloques), pesos(bloques) {}
  // Records a finished block's hole count and extends the prefix of finished blocks. Once that
  // prefix alone holds kMaxHuecosListados holes, blocks from there on can no longer reach the
  // list, and `limite` tells threads to stop storing their holes.
  void Terminar(size_t b, int64_t c) {
    std::lock_guard<std::mutex> l(m);
    cuenta[b] = c;
    while (prefijo < cuenta.size() && cuenta[prefijo] >= 0) {
      enPrefijo += cuenta[prefijo++];
      // `lleno` makes the limit be set only once, at the first prefix that reaches the cap.
      if (enPrefijo >= kMaxHuecosListados && !lleno) {
        lleno = true;
        limite = prefijo;
      }
    }
  }
};

template <class M>
struct Calculo {
  // References to the definition and traversal: both must outlive the calculation.
  const DefinicionGarantias& d;
  const Recorrido& r;
  // One bitmask per result bet, built once so each comparison is a single AND and popcount.
  std::vector<M> apuestas;
  // Highest hit count tracked; mejores in the accumulators has tope+1 entries.
  int tope;
  // Columns K, K−1, … down to at most K−6: K=12 gives 7 columns (12..6), K=4 gives 5 (4..0).
  int columnas;

  bool parado = false;  // se detuvo mientras pasaba las apuestas a máscaras

  Calculo(const DefinicionGarantias& def, const Recorrido& rec, const MatrizApuestas& resultado, int32_t n,
          const OpcionesCalculoGarantias& op)
      : d(def), r(rec), tope(def.Tope()), columnas(std::min(6, def.K) + 1) {
    // Con millones de apuestas esto ya lleva su tiempo (también tocar la memoria por primera vez): se
    // llena por tandas mirando la parada.
    apuestas.reserve(static_cast<size_t>(n));
    // Only used to read the stop flag; no progress is counted while building masks.
    const Vigia vigia(op);
    for (int32_t b = 1; b <= n; ++b) {
      // A stop leaves the mask list incomplete; `parado` tells callers to discard the calculation.
      if (b % 65536 == 0 && vigia.Parado()) {
        parado = true;
        return;
      }
      M m{};
      // The mask type M must fit every number, which MayorNumero decides before the calculation is
      // built.
      for (int e = 1; e <= d.K; ++e) PonerBit(m, resultado(b, e));
      apuestas.push_back(m);
    }
  }

  static M Mascara(const uint8_t* nums, int k) {
    M m{};
    for (int i = 0; i < k; ++i) PonerBit(m, nums[i]);
    return m;
  }

  // Procesa un bloque: suma sus combinaciones a `a` y guarda los huecos si `lista`. false si se detuvo
  // a medias (el acumulado ya no vale).
  bool Bloque(const combiplan::Bloque& b, Acumulado& a, std::vector<uint8_t>* lista, std::vector<int64_t>* pesos,
              Vigia& vigia) {
    const Segmento& s = r.segmentos[static_cast<size_t>(b.segmento)];
    const auto n = static_cast<int64_t>(apuestas.size());
    return RecorrerBloque(s, b, [&](const uint8_t* nums, int k, int64_t peso) {
      const M w = Mascara(nums, k);
      // Thirteen slots hold hit counts 0..12, enough for K ≤ 12.
      std::array<int32_t, 13> h{};
      if (!HistogramaVigilado(w, apuestas.data(), apuestas.size(), h.data(), vigia)) return false;
      // The best hit count is the largest j at or below tope with some result bet; 0 if none. With
      // h[3]=2 and nothing higher, mejor is 3.
      int mejor = tope;
      while (mejor > 0 && h[static_cast<size_t>(mejor)] == 0) --mejor;
      a.mejores[static_cast<size_t>(mejor)] += peso;
      // Only the seven best rows (down to tope−6) keep per-column minima and maxima; lower results
      // are only counted in mejores.
      const int fila = tope - mejor;
      if (fila <= 6) {
        auto& mn = a.minimo[static_cast<size_t>(fila)];
        auto& mx = a.maximo[static_cast<size_t>(fila)];
        for (int c = 0; c < columnas; ++c) {
          // Column c shows how many result bets hit K−c numbers of this combination.
          const int32_t v = h[static_cast<size_t>(d.K - c)];
          mn[static_cast<size_t>(c)] = std::min(mn[static_cast<size_t>(c)], v);
          mx[static_cast<size_t>(c)] = std::max(mx[static_cast<size_t>(c)], v);
        }
      }
      // A combination whose best hit falls below the level is a hole; with a list, its k numbers
      // are stored flat and its weight alongside.
      if (mejor < d.nivel) {
        a.huecos += peso;
        ++a.huecosSinPeso;
        if (lista) {
          lista->insert(lista->end(), nums, nums + k);
          pesos->push_back(peso);
        }
      }
      // Each combination costs one comparison per result bet.
      return vigia.Hecha(n);
    });
  }
};

int Hilos(int pedidos) {
  // Zero or negative means one thread per hardware thread; hardware_concurrency may report 0,
  // hence the minimum of 1.
  return pedidos > 0 ? pedidos : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Reparte los bloques entre los hilos: trabajo(hilo, bloque, vigía), que devuelve false si se detuvo a
// medias. Devuelve false si se detuvo.
template <class F>
bool Repartir(size_t bloques, int hilos, const OpcionesCalculoGarantias& op, F&& trabajo) {
  // Blocks are handed out dynamically through this counter, so each is taken exactly once and fast
  // threads take more.
  std::atomic<size_t> siguiente{0};
  std::atomic<bool> parado{false};
  auto bucle = [&](int h) {
    Vigia vigia(op);
    for (;;) {
      // The stop flag is checked before every block, besides the checks inside the work itself.
      if (vigia.Parado()) {
        parado = true;
        return;
      }
      const size_t b = siguiente.fetch_add(1);
      if (b >= bloques) return;
      if (!trabajo(h, b, vigia)) {
        parado = true;
        return;
      }
    }
  };
  std::vector<std::thread> trabajadores;
  // Threads 1..hilos−1 are spawned and the caller works as thread 0, so `trabajo` can index
  // per-thread state by h without locks.
  for (int h = 1; h < hilos; ++h) trabajadores.emplace_back(bucle, h);
  bucle(0);
  for (auto& t : trabajadores) t.join();
  // One stopped thread makes the whole distribution report a stop.
  return !parado;
}

template <class M>
bool CalcularCon(const DefinicionGarantias& d, const Recorrido& r, const MatrizApuestas& resultado, int32_t n,
                 const OpcionesCalculoGarantias& op, TablaGarantias& tabla, HuecosGarantia* huecos) {
  Calculo<M> calc(d, r, resultado, n, op);
  if (calc.parado) return false;
  // No more threads than blocks, so none is started without work.
  const int hilos = std::max(1, std::min<int>(Hilos(op.hilos), static_cast<int>(r.bloques.size())));
  // One accumulator per thread; they are merged only after every thread has joined.
  std::vector<Acumulado> acumulados(static_cast<size_t>(hilos), Acumulado(calc.tope));
  HuecosPorBloque hb(r.bloques.size());
  const bool listar = huecos && op.conHuecos;
  const bool ok = Repartir(r.bloques.size(), hilos, op, [&](int h, size_t b, Vigia& vigia) {
    Acumulado& a = acumulados[static_cast<size_t>(h)];
    const int64_t antes = a.huecosSinPeso;
    // Blocks at or after the current limit skip storing holes; their holes are still counted
    // through Terminar.
    const bool guardar = listar && b < hb.limite.load();
    if (!calc.Bloque(r.bloques[b], a, guardar ? &hb.numeros[b] : nullptr, guardar ? &hb.pesos[b] : nullptr, vigia))
      return false;
    // The block's unweighted hole count is the difference in the thread's accumulator before and
    // after this block.
    if (listar) hb.Terminar(b, a.huecosSinPeso - antes);
    return true;
  });
  if (!ok) return false;
  Acumulado total(calc.tope);
  for (const auto& a : acumulados) total.Sumar(a);

  // The table is reset so no field from a previous calculation survives.
  tabla = TablaGarantias{};
  tabla.K = d.K;
  tabla.tope = calc.tope;
  tabla.apuestas = n;
  tabla.mejores = total.mejores;
  // The weighted total equals the number of real combinations checked, e.g. every draw of the game
  // in the every-draw mode.
  for (int64_t m : total.mejores) tabla.comprobadas += m;
  for (int c = 0; c < calc.columnas; ++c) tabla.columnas.push_back(d.K - c);
  // Up to seven rows, from tope down, never below 0 hits.
  for (int f = 0; f <= 6 && calc.tope - f >= 0; ++f) {
    FilaGarantias fila;
    fila.aciertos = calc.tope - f;
    fila.cuenta = total.mejores[static_cast<size_t>(fila.aciertos)];
    for (int c = 0; c < calc.columnas; ++c) {
      fila.minimo.push_back(total.minimo[static_cast<size_t>(f)][static_cast<size_t>(c)]);
      fila.maximo.push_back(total.maximo[static_cast<size_t>(f)][static_cast<size_t>(c)]);
    }
    tabla.filas.push_back(std::move(fila));
  }
  if (huecos) {
    *huecos = HuecosGarantia{};
    huecos->total = total.huecos;
    if (listar) {
      // Blocks are read in rank order, so the list holds the first holes in enumeration order,
      // capped at kMaxHuecosListados.
      for (size_t b = 0; b < hb.numeros.size() && static_cast<int64_t>(huecos->lista.size()) < kMaxHuecosListados;
           ++b) {
        const auto& nums = hb.numeros[b];
        // Each block stores its holes flat, so the size of a hole is the byte count divided by the
        // number of weights.
        const size_t k = hb.pesos[b].empty() ? 0 : nums.size() / hb.pesos[b].size();
        for (size_t i = 0; i < hb.pesos[b].size() && static_cast<int64_t>(huecos->lista.size()) < kMaxHuecosListados;
             ++i) {
          huecos->lista.emplace_back(nums.begin() + static_cast<ptrdiff_t>(i * k),
                                     nums.begin() + static_cast<ptrdiff_t>((i + 1) * k));
          huecos->pesos.push_back(hb.pesos[b][i]);
        }
      }
    }
  }
  return true;
}

// Máximo número que aparece en la definición y en el resultado (para elegir la máscara).
int MayorNumero(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n) {
  int m = 0;
  for (int x : d.numeros) m = std::max(m, x);
  // Result bets are ascending (checked by Validar), so element K is each bet's largest number.
  for (int32_t b = 1; b <= n; ++b) m = std::max<int>(m, resultado(b, d.K));
  for (int32_t b = 1; b <= d.numApuestasSistema && d.sistema != SistemaGarantias::Total; ++b)
    m = std::max<int>(m, d.apuestasSistema(b, d.K));
  // In the every-draw mode the numbers outside the universe never become mask bits, so the game's
  // maximum does not decide the mask type.
  return d.modo == ModoComprobacion::Todas ? std::max(m, 1) : m;
}

template <class M>
std::optional<MejoraGarantia> MejoraCon(const DefinicionGarantias& d, const Recorrido& r,
                                        const MatrizApuestas& resultado, int32_t n, const OpcionesCalculoGarantias& op,
                                        bool& detenido) {
  Calculo<M> calc(d, r, resultado, n, op);
  if (calc.parado) {
    detenido = true;
    return std::nullopt;
  }
  // Unlike CalcularCon, the thread count is not capped by the number of blocks.
  const int hilos = Hilos(op.hilos);
  // 1. Los huecos (todas las combinaciones por debajo del nivel), con su peso.
  std::vector<std::vector<uint8_t>> nums(r.bloques.size());
  std::vector<std::vector<int64_t>> pesos(r.bloques.size());
  std::vector<Acumulado> acum(static_cast<size_t>(hilos), Acumulado(calc.tope));
  // Every hole is stored here, without the listing cap, because all of them are scored against
  // each candidate.
  if (!Repartir(r.bloques.size(), hilos, op, [&](int h, size_t b, Vigia& vigia) {
        return calc.Bloque(r.bloques[b], acum[static_cast<size_t>(h)], &nums[b], &pesos[b], vigia);
      })) {
    detenido = true;
    return std::nullopt;
  }
  std::vector<M> huecos;
  std::vector<int64_t> peso;
  for (size_t b = 0; b < nums.size(); ++b) {
    const size_t k = pesos[b].empty() ? 0 : nums[b].size() / pesos[b].size();
    for (size_t i = 0; i < pesos[b].size(); ++i) {
      huecos.push_back(Calculo<M>::Mascara(nums[b].data() + i * k, static_cast<int>(k)));
      peso.push_back(pesos[b][i]);
    }
    // Each block's numbers are freed once turned into masks, to limit peak memory.
    std::vector<uint8_t>().swap(nums[b]);
  }
  // With no holes there is nothing to improve.
  if (huecos.empty()) return std::nullopt;

  // 2. Los candidatos: las apuestas del sistema.
  Recorrido candidatos;
  Segmento s;
  // Candidates are all K-subsets of the chosen numbers for the total system, or the system's bet
  // list otherwise.
  if (d.sistema == SistemaGarantias::Total) {
    s.universo = d.numeros;
    s.k = d.K;
    s.cuenta = Binomial(static_cast<int>(d.numeros.size()), d.K);
  } else {
    s.lista = &d.apuestasSistema;
    s.k = d.K;
    s.cuenta = d.numApuestasSistema;
  }
  candidatos.segmentos.push_back(s);
  Partir(candidatos);
  // Each thread's best candidate: the highest weighted count of holes it would lift to the level,
  // ties going to the lowest rank.
  struct Mejor {
    int64_t ganadas = 0;
    size_t bloque = 0;
    int64_t indice = -1;
    std::vector<uint8_t> apuesta;
  };
  std::vector<Mejor> mejores(static_cast<size_t>(hilos));
  const int nivel = d.nivel;
  const auto cuantosHuecos = static_cast<int64_t>(huecos.size());
  const bool ok = Repartir(candidatos.bloques.size(), hilos, op, [&](int h, size_t b, Vigia& vigia) {
    Mejor& m = mejores[static_cast<size_t>(h)];
    int64_t i = 0;
    return RecorrerBloque(candidatos.segmentos[0], candidatos.bloques[b], [&](const uint8_t* a, int k, int64_t) {
      const M c = Calculo<M>::Mascara(a, k);
      int64_t g = 0;
      if (!GanadasVigilado(c, huecos.data(), peso.data(), huecos.size(), nivel, vigia, g)) return false;
      // Rank of the candidate in the enumeration: block start plus its position inside the block.
      const int64_t indice = candidatos.bloques[b].desde + i++;
      // Breaking ties by lowest rank makes the result independent of how blocks were shared among
      // threads; a candidate winning nothing never replaces the initial empty entry.
      if (g > m.ganadas || (g == m.ganadas && g > 0 && indice < m.indice)) {
        m.ganadas = g;
        m.indice = indice;
        m.apuesta.assign(a, a + k);
      }
      // Each candidate costs one comparison per hole.
      return vigia.Hecha(cuantosHuecos);
    });
  });
  if (!ok) {
    detenido = true;
    return std::nullopt;
  }
  const Mejor* elegido = nullptr;
  // Threads are merged with the same rule, so the chosen bet is the lowest-ranked one among those
  // that win the most.
  for (const auto& m : mejores)
    if (m.ganadas > 0 &&
        (!elegido || m.ganadas > elegido->ganadas || (m.ganadas == elegido->ganadas && m.indice < elegido->indice)))
      elegido = &m;
  if (!elegido) return std::nullopt;
  return MejoraGarantia{elegido->apuesta, elegido->ganadas};
}

std::string Entero(int64_t v) { return std::to_string(v); }

}  // namespace

void AplicarElementoGarantia(DefinicionGarantias& d, int elemento) {
  // Elemento 0 or less checks every draw; K or more checks the system bets; anything between
  // checks subsets of that size, e.g. K=6 and elemento 3 gives subsets of 3.
  if (elemento <= 0) {
    d.modo = ModoComprobacion::Todas;
    d.v = 0;
  } else if (elemento >= d.K) {
    d.modo = ModoComprobacion::Sistema;
    d.v = 0;
  } else {
    d.modo = ModoComprobacion::Subconjuntos;
    d.v = elemento;
  }
}

// Cumulative percentages in row order, best row first: 200 combinations with rows of 50 and 100
// give 25 and 75. With nothing checked, every value is 0.
std::vector<double> TablaGarantias::Porcentajes() const {
  std::vector<double> p;
  double acumulado = 0;
  for (const auto& f : filas) {
    if (comprobadas > 0) acumulado += static_cast<double>(f.cuenta) * 100.0 / static_cast<double>(comprobadas);
    p.push_back(acumulado);
  }
  return p;
}

int64_t CombinacionesARecorrer(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n) {
  // Builds and validates the whole traversal, so it throws on a bad definition just as the
  // calculation would.
  return ConstruirRecorrido(d, resultado, n).total;
}

bool CalcularGarantias(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
                       const OpcionesCalculoGarantias& op, TablaGarantias& tabla, HuecosGarantia* huecos) {
  const Recorrido r = ConstruirRecorrido(d, resultado, n, op.detener);
  // The traversal is unusable if the stop came while it was being built.
  if (Vigia(op).Parado()) return false;
  // A single 64-bit word is enough when no relevant number exceeds 64; otherwise the two-word mask
  // is used.
  if (MayorNumero(d, resultado, n) <= 64) return CalcularCon<uint64_t>(d, r, resultado, n, op, tabla, huecos);
  return CalcularCon<M128>(d, r, resultado, n, op, tabla, huecos);
}

std::optional<MejoraGarantia> BuscarMejoraGarantia(const DefinicionGarantias& d, const MatrizApuestas& resultado,
                                                   int32_t n, const OpcionesCalculoGarantias& op, bool& detenido) {
  detenido = false;
  const Recorrido r = ConstruirRecorrido(d, resultado, n, op.detener);
  if (Vigia(op).Parado()) {
    detenido = true;
    return std::nullopt;
  }
  if (MayorNumero(d, resultado, n) <= 64) return MejoraCon<uint64_t>(d, r, resultado, n, op, detenido);
  return MejoraCon<M128>(d, r, resultado, n, op, detenido);
}

double ComparacionesGarantias(TrabajoGarantias trabajo, const DefinicionGarantias& d, const MatrizApuestas& resultado,
                              int32_t n, int64_t huecos) {
  // Estimates use the unweighted count of combinations actually enumerated.
  const double total = static_cast<double>(ConstruirRecorrido(d, resultado, n).total);
  const double apuestas = n;
  double c = 0;
  switch (trabajo) {
    case TrabajoGarantias::Tabla: c = total * apuestas; break;
    case TrabajoGarantias::Mejora: {
      // Los huecos, cada apuesta del sistema contra ellos y la tabla con la apuesta añadida.
      const double candidatos = d.sistema == SistemaGarantias::Total
                                    ? static_cast<double>(Binomial(static_cast<int>(d.numeros.size()), d.K))
                                    : d.numApuestasSistema;
      // Three passes: finding the holes, scoring every candidate against at most `total` holes,
      // and the table again with one more result bet.
      c = total * apuestas + candidatos * std::min(static_cast<double>(huecos), total) + total * (apuestas + 1);
      break;
    }
    case TrabajoGarantias::Secundarias:
      // Matches CalcularMiniGarantias, which checks every v-subset of the chosen numbers for v
      // from K down to 1.
      for (int v = 1; v <= d.K; ++v)
        c += static_cast<double>(Binomial(static_cast<int>(d.numeros.size()), v)) * apuestas;
      break;
  }
  // Con números por encima del 64 cada comparación cuesta dos.
  return MayorNumero(d, resultado, n) > 64 ? 2 * c : c;
}

double MedirRitmoGarantias(const std::function<double()>& segundos) {
  // Apuestas de seis números cualesquiera de 1..64, contra una combinación de seis.
  std::vector<uint64_t> apuestas(size_t{1} << 16);
  // Xorshift generator: fills 65536 masks with up to six bits each (repeated draws give fewer),
  // only to time the histogram loop.
  uint64_t x = 0x9E3779B97F4A7C15ULL;
  for (auto& a : apuestas)
    for (int e = 0; e < 6; ++e) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      a |= uint64_t{1} << (x % 64);
    }
  // A fixed six-number combination, bits 20..25.
  const uint64_t w = 0x3FULL << 20;
  std::array<int32_t, 65> h{};
  constexpr double kMedida = 0.02;   // segundos de medida
  constexpr int kMaxPasadas = 1000;  // con un reloj parado, la medida acaba igual
  const double inicio = segundos();
  double fin = inicio;
  double comparaciones = 0;
  // Stops after 0.02 s of measurement or 1000 passes, whichever comes first.
  for (int p = 0; p < kMaxPasadas && fin - inicio < kMedida; ++p) {
    Histograma(w, apuestas.data(), apuestas.size(), h.data());
    comparaciones += static_cast<double>(apuestas.size());
    fin = segundos();
  }
  // Que el compilador no se salte el bucle.
  volatile int32_t sumidero = h[0];
  (void)sumidero;
  // Comparisons per second; 0 if the clock did not advance.
  return fin > inicio ? comparaciones / (fin - inicio) : 0;
}

double SegundosEstimados(double comparaciones, double ritmo, int hilos) {
  // The negated test also returns 0 for a NaN rate.
  if (!(ritmo > 0)) return 0;
  // Divides by the effective thread count: 10^9 comparisons at 10^8 per second on 4 threads give
  // 2.5 s.
  return comparaciones / (ritmo * Hilos(hilos));
}

std::string TextoDuracion(double segundos) {
  // Rounded to whole units, never below 1.
  auto cuantos = [](double v) { return FormatoCantidad(std::max(1.0, std::round(v))); };
  if (segundos < 90) return "unos " + cuantos(segundos) + " segundos";
  // Each unit is used up to 1.5 of the next: 150 s is 2.5 minutes, rounded to 3.
  if (segundos < 90 * 60) return "unos " + cuantos(segundos / 60) + " minutos";
  if (segundos < 36 * 3600) return "unas " + cuantos(segundos / 3600) + " horas";
  return "unos " + cuantos(segundos / 86400) + " días";
}

std::string PreguntaDuracion(double segundos) {
  return "Este cálculo tardará " + TextoDuracion(segundos) + " en este equipo. ¿ Desea calcular de todas formas ?";
}

bool CalcularMiniGarantias(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
                           const OpcionesCalculoGarantias& op, std::vector<FilaMiniGarantias>& filas) {
  filas.clear();
  DefinicionGarantias dv;
  dv.sistema = SistemaGarantias::Total;
  dv.K = d.K;
  dv.maximo = d.maximo;
  dv.numeros = d.numeros;
  // Level 0 can never have a hole, since the best hit is never below 0, so only the table is
  // computed.
  dv.nivel = 0;
  dv.modo = ModoComprobacion::Subconjuntos;
  // One table per subset size, from K down to 1, each checking every v-subset of the chosen
  // numbers.
  for (int v = d.K; v >= 1; --v) {
    dv.v = v;
    TablaGarantias t;
    if (!CalcularGarantias(dv, resultado, n, op, t)) return false;
    FilaMiniGarantias f;
    f.v = v;
    f.subconjuntos = t.comprobadas;
    // The lowest hit count reached by some subset is the one guaranteed for every subset.
    for (int m = 0; m <= v; ++m)
      if (t.mejores[static_cast<size_t>(m)] > 0) {
        f.asegurados = m;
        break;
      }
    int64_t alMenos = 0;
    std::vector<double> p(static_cast<size_t>(v), 0.0);
    // Percentage with at least a hits, built from the top: v=3 with 10, 30 and 60 of 100 subsets
    // at 3, 2 and 1 hits gives 10, 40 and 100.
    for (int a = v; a >= 1; --a) {
      alMenos += t.mejores[static_cast<size_t>(a)];
      p[static_cast<size_t>(a - 1)] =
          t.comprobadas > 0 ? static_cast<double>(alMenos) * 100.0 / static_cast<double>(t.comprobadas) : 0.0;
    }
    f.porcentajes = std::move(p);
    filas.push_back(std::move(f));
  }
  return true;
}

std::string TextoMiniGarantia(const FilaMiniGarantias& f) {
  return "si " + std::to_string(f.v) + " → " + std::to_string(f.asegurados) + " asegurados";
}

std::string CabeceraGarantias(int K) {
  std::string s = " ";
  // Same columns as the table: K down to K−6, but not below 0. K=3 gives " de 03   de 02   de 01
  // de 00   ".
  for (int c = K; c >= std::max(0, K - 6); --c) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d", c);
    s += std::string("de ") + t + "   ";
  }
  return s;
}

std::string FormatoPorcentajeGarantia(double p, char separador) {
  char t[32];
  // Zero-padded to seven characters with three decimals: 5.5 becomes "005.500" before the
  // separator is replaced.
  std::snprintf(t, sizeof t, "%07.3f", p);
  std::string s = t;
  for (char& c : s)
    if (c == '.') c = separador;
  return s;
}

std::string RellenarTexto(const std::string& texto, int ancho, char lado) {
  const int largo = static_cast<int>(texto.size());
  // Empty text or text longer than the width becomes all blanks; 'D' right-aligns, so "abc" in 5
  // gives "  abc", and any other side left-aligns.
  if (ancho <= 0) return {};
  if (texto.empty() || largo > ancho) return std::string(static_cast<size_t>(ancho), ' ');
  const std::string blancos(static_cast<size_t>(ancho - largo), ' ');
  return lado == 'D' ? blancos + texto : texto + blancos;
}

std::string TextoCelda(const FilaGarantias& f, size_t columna) {
  // Rows that no combination reached, or columns beyond those tracked, print nothing instead of
  // the initial minimum.
  if (f.cuenta == 0 || columna >= f.minimo.size()) return {};
  return std::to_string(f.minimo[columna]) + "-" + std::to_string(f.maximo[columna]);
}

std::string SalidaTablaGarantias(const TablaGarantias& t) {
  // Tab-separated output with plain LF line ends, one line per row after the total.
  std::string s = "comprobadas\t" + Entero(t.comprobadas) + "\n";
  const auto p = t.Porcentajes();
  for (size_t f = 0; f < t.filas.size(); ++f) {
    const auto& fila = t.filas[f];
    char por[32];
    std::snprintf(por, sizeof por, "%.3f", p[f]);
    s += std::to_string(fila.aciertos) + "\t" + Entero(fila.cuenta) + "\t" + por;
    for (size_t c = 0; c < t.columnas.size(); ++c) s += "\t" + TextoCelda(fila, c);
    s += "\n";
  }
  return s;
}

std::string InformeTabuladoGarantias(const TablaGarantias& t, const std::string& titulo,
                                     const std::string& etiquetaSi) {
  const std::string fin = "\r\n";
  std::string s = titulo + fin;
  s += "Combinaciones comprobadas: " + FormatoCantidad(static_cast<double>(t.comprobadas)) + fin;
  s += "Apuestas resultado: " + FormatoCantidad(t.apuestas) + fin + fin;
  std::string cab = RellenarTexto("Aciertos", 10, 'I') + RellenarTexto("Combinaciones", 16, 'D') +
                    RellenarTexto("Porcentaje", 12, 'D') + "  ";
  for (int j : t.columnas) {
    char c[16];
    std::snprintf(c, sizeof c, "de %02d", j);
    cab += RellenarTexto(c, 14, 'D');
  }
  s += cab + fin;
  // The dash rule is exactly as wide as the header line.
  s += std::string(cab.size(), '-') + fin;
  const auto p = t.Porcentajes();
  for (size_t f = 0; f < t.filas.size(); ++f) {
    const auto& fila = t.filas[f];
    std::string l = RellenarTexto(std::to_string(fila.aciertos) + " si " + etiquetaSi, 10, 'I') +
                    RellenarTexto(FormatoCantidad(static_cast<double>(fila.cuenta)), 16, 'D') +
                    RellenarTexto(FormatoPorcentajeGarantia(p[f], ',') + "%", 12, 'D') + "  ";
    for (size_t c = 0; c < t.columnas.size(); ++c) l += RellenarTexto(TextoCelda(fila, c), 14, 'D');
    s += l + fin;
  }
  return s;
}

std::string ResumenGarantias(const TablaGarantias& t, const HuecosGarantia& h, int nivel) {
  const std::string fin = "\r\n";
  std::string s = "Combinaciones comprobadas: " + FormatoCantidad(static_cast<double>(t.comprobadas)) + " contra " +
                  FormatoCantidad(t.apuestas) + " apuestas." + fin;
  // The lowest hit count with any combination is the one guaranteed in every combination.
  int asegurado = -1;
  for (size_t i = 0; i < t.mejores.size(); ++i)
    if (t.mejores[i] > 0) {
      asegurado = static_cast<int>(i);
      break;
    }
  if (asegurado >= 0)
    s += "Aciertos asegurados en todas: " + std::to_string(asegurado) + " si " + std::to_string(t.tope) + "." + fin;
  // Share of combinations at or above the level: 1000 checked with 50 holes give 95.
  const double pc =
      t.comprobadas > 0 ? static_cast<double>(t.comprobadas - h.total) * 100.0 / static_cast<double>(t.comprobadas) : 0;
  s += "Nivel de garantía " + std::to_string(nivel) + ": alcanzado en el " + FormatoPorcentajeGarantia(pc, ',') +
       "% (" + FormatoCantidad(static_cast<double>(h.total)) + " combinaciones por debajo).";
  return s;
}

TareaSegundoPlano::~TareaSegundoPlano() {
  // A joinable thread must be joined before destruction; the stop flag is raised first so the
  // destructor does not wait for the whole job.
  if (hilo_.joinable()) {
    if (detener_) *detener_ = true;
    hilo_.join();
  }
}

void TareaSegundoPlano::Iniciar(std::function<void()> trabajo, std::atomic<bool>* detener) {
  // Any previous job is waited for before the thread object is replaced.
  Esperar();
  detener_ = detener;
  terminada_ = false;
  // The thread captures this, which is why the destructor joins it before the object goes away.
  hilo_ = std::thread([this, t = std::move(trabajo)]() {
    t();
    terminada_ = true;
  });
}

void TareaSegundoPlano::Esperar() {
  if (hilo_.joinable()) hilo_.join();
}

}  // namespace combiplan
