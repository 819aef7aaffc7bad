#include "engine/Reduccion.h"
#include "engine/ReduccionPasos.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#ifdef __linux__
#include <sys/mman.h>
#endif

#include "engine/AjusteExacto.h"
#include "engine/Binomiales.h"
#include "engine/Optimizador.h"
#include "engine/Ordenaciones.h"
#include "services/Errores.h"

namespace combiplan {

namespace {

// Porcentaje cubierto tal como está escrito: parte entera de (cubiertas / N × 100), en doble precisión.
int PorcentajeCubierto(int32_t cubiertas, int32_t N) {
  return static_cast<int>(std::floor(static_cast<double>(cubiertas) / static_cast<double>(N) * 100.0));
}

// Siguiente combinación de s índices de 0..n−1 en orden lexicográfico; false al acabar.
inline bool SiguienteCombinacion(int* idx, int s, int n) {
  int i = s - 1;
  while (i >= 0 && idx[i] == n - s + i) --i;
  if (i < 0) return false;
  ++idx[i];
  for (int j = i + 1; j < s; ++j) idx[j] = idx[j - 1] + 1;
  return true;
}

// Recorre las apuestas (posiciones ascendentes) a distancia ≤ t de a: quitar s números y poner s de fuera.
template <class F>
void RecorrerVecinas(const uint8_t* a, int K, int V, int t, F&& f) {
  uint8_t fuera[90];
  int nf = 0;
  {
    int e = 0;
    for (int p = 1; p <= V; ++p) {
      if (e < K && a[e] == p) {
        ++e;
        continue;
      }
      fuera[nf++] = static_cast<uint8_t>(p);
    }
  }
  uint8_t quedan[12], salida[12];
  int quita[12], pone[12];
  for (int s = 0; s <= t && s <= K && s <= nf; ++s) {
    for (int i = 0; i < s; ++i) quita[i] = i;
    do {
      int nq = 0;
      for (int e = 0, q = 0; e < K; ++e) {
        if (q < s && quita[q] == e) {
          ++q;
          continue;
        }
        quedan[nq++] = a[e];
      }
      for (int i = 0; i < s; ++i) pone[i] = i;
      do {
        int x = 0, y = 0, z = 0;
        while (x < nq || y < s) {
          if (y >= s || (x < nq && quedan[x] < fuera[pone[y]]))
            salida[z++] = quedan[x++];
          else
            salida[z++] = fuera[pone[y++]];
        }
        f(static_cast<const uint8_t*>(salida));
      } while (SiguienteCombinacion(pone, s, nf));
    } while (SiguienteCombinacion(quita, s, K));
  }
}

inline int Comunes(const uint8_t* a, const uint8_t* b, int K) {
  int i = 0, j = 0, c = 0;
  while (i < K && j < K) {
    if (a[i] == b[j]) {
      ++c;
      ++i;
      ++j;
    } else if (a[i] < b[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return c;
}

// Las tablas de la ruta de máxima cobertura se leen y escriben al azar: con páginas grandes (si el sistema
// las da) hay muchos menos fallos de TLB. Deja el vector con n elementos de valor v.
template <class T>
void AsignarGrande(std::vector<T>& x, size_t n, T v) {
  if (x.capacity() < n) {
    std::vector<T>().swap(x);
    x.reserve(n);
#ifdef __linux__
    constexpr uintptr_t kPagina = uintptr_t{2} << 20;
    const auto desde = (reinterpret_cast<uintptr_t>(x.data()) + kPagina - 1) & ~(kPagina - 1);
    const auto hasta = (reinterpret_cast<uintptr_t>(x.data() + n)) & ~(kPagina - 1);
    if (hasta > desde) (void)madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
#endif
  }
  x.assign(n, v);
}

}  // namespace

uint64_t Binomial(int n, int k) {
  if (n < 0 || k < 0 || k > 12 || n > 90 || k > n) return 0;
  return kBinomiales.c[n][k];
}

uint64_t RangoInversoPosiciones(const uint8_t* a, int K, int V) {
  uint64_t s = 0;
  for (int j = 0; j < K; ++j) s += kBinomiales.c[V - a[j]][K - j];
  return s;
}

RutaReduccion ElegirRuta(int metodo, int V, int t) {
  if (metodo == kMetodoFast || V >= 54) return RutaReduccion::Barrido;
  if (V >= 25) return t <= 1 ? RutaReduccion::Cobertura : RutaReduccion::Barrido;
  return t <= 2 ? RutaReduccion::Cobertura : RutaReduccion::Barrido;
}

Reductor::Reductor(const EntradaReduccion& entrada, OpcionesReduccion& opciones, IProgresoCalculo& progreso)
    : e_(entrada), o_(opciones), p_(progreso) {
  if (!e_.condicionadas || !e_.listaNumeros || !e_.reducidas)
    throw ErrorCombiplan("Reducción sin apuestas condicionadas");
  N_ = e_.condicionadas->NumApuestas();
  V_ = e_.V;
  K_ = e_.K;
  if (V_ < 1 || V_ > 90 || K_ < 1 || K_ > 12 || K_ > V_ || e_.condicionadas->K() != K_ ||
      static_cast<int>(e_.listaNumeros->size()) < V_ + 1)
    throw ErrorCombiplan("Parámetros de reducción no válidos");
  // Cada apuesta, posiciones estrictamente ascendentes dentro de 1..V.
  for (int32_t b = 1; b <= N_; ++b) {
    const uint8_t* a = e_.condicionadas->Apuesta(b);
    for (int j = 0; j < K_; ++j)
      if (a[j] < 1 || a[j] > V_ || (j > 0 && a[j] <= a[j - 1])) throw ErrorCombiplan("Apuesta condicionada no válida");
  }
  orden_.resize(static_cast<size_t>(N_) + 1);
  for (int32_t i = 0; i <= N_; ++i) orden_[static_cast<size_t>(i)] = i;
}

void Reductor::Barra(int porcentaje) {
  if (porcentaje == barra_) return;
  barra_ = porcentaje;
  p_.AvanceReduccion(porcentaje);
}

void Reductor::NotificarCiclo() {
  p_.Ciclos(ciclos);
  p_.CicloCompletado(ciclos);
}

void Reductor::EscribirMejor(int32_t cuenta, const std::function<void(int32_t, uint8_t*)>& apuesta) {
  MatrizApuestas& r = *e_.reducidas;
  r.Redimensionar(cuenta, K_);
  for (int32_t i = 1; i <= cuenta; ++i) apuesta(i, r.Apuesta(i));
  mejor = cuenta;
  p_.MejorCuenta(cuenta, ciclos + 1);
  p_.ContadoresCambiados();
}

void Reductor::Ejecutar() {
  Reducir();
  OptimizarResultado();
  if (o_.ApuestasExactas == 1 && ciclos > 0) {
    p_.MostrarDetenerReduccion(false);
    barra_ = -1;
    Barra(0);
    p_.TituloReduccion(e_.tituloAjuste);
    AjusteExacto ajuste{e_.condicionadas, e_.listaNumeros, e_.rango, e_.ceder,
                        [this](int porcentaje) { p_.AvanceReduccion(porcentaje); }};
    AjustarApuestasExactas(*e_.reducidas, o_.NuApuestas, ajuste);
    p_.ContadoresCambiados();
  }
}

void Reductor::OptimizarResultado() {
  // Hace falta un resultado de esta reducción, garantía por debajo de "(n)" y números que quepan en 64 bits.
  if (o_.Optimizar != 1 || mejor < 1 || mejor > N_ || o_.Tipo < 1 || V_ > kMaxNumerosOptimizar) return;
  const auto& lista = *e_.listaNumeros;
  std::array<uint8_t, 256> posicion{};
  for (int p = 1; p <= V_; ++p) posicion[lista[static_cast<size_t>(p)]] = static_cast<uint8_t>(p);
  MatrizApuestas& r = *e_.reducidas;
  std::vector<MascaraApuesta> inicio;
  inicio.reserve(static_cast<size_t>(r.NumApuestas()));
  for (int32_t b = 1; b <= r.NumApuestas(); ++b) {
    uint8_t pos[12];
    for (int j = 0; j < K_; ++j) pos[j] = posicion[r.Apuesta(b)[j]];
    inicio.push_back(MascaraDePosiciones(pos, K_));
  }
  antesDeOptimizar = r.NumApuestas();
  ParametrosOptimizador par;
  par.V = V_;
  par.K = K_;
  par.t = o_.Tipo;
  par.iteraciones = o_.IteracionesOptimizar > 0 ? o_.IteracionesOptimizar : 0;
  par.segundos = par.iteraciones > 0 ? 0.0 : o_.SegundosOptimizar;
  // Sin Aleatorio, la misma semilla siempre (con iteraciones, el mismo resultado).
  par.semilla = o_.Aleatorio != 0 && e_.segundosReloj ? static_cast<uint64_t>(e_.segundosReloj() * 1000.0) : 1;
  detener = false;
  p_.TituloReduccion(e_.tituloOptimizar);
  barra_ = -1;
  Barra(0);
  int32_t mostrada = antesDeOptimizar;
  p_.Optimizando(mostrada);
  AvisosOptimizador avisos;
  avisos.ceder = [this] { Ceder(); };
  avisos.detener = &detener;
  const auto comienzo = std::chrono::steady_clock::now();
  int quedaMostrado = -1;
  avisos.avance = [&](int32_t cuenta, int porcentaje) {
    Barra(porcentaje);
    if (cuenta != mostrada) p_.Optimizando(mostrada = cuenta);
    const double pasado = std::chrono::duration<double>(std::chrono::steady_clock::now() - comienzo).count();
    double queda = -1;
    if (par.segundos > 0)
      queda = std::max(0.0, par.segundos - pasado);
    else if (porcentaje > 0)
      queda = pasado * (100 - porcentaje) / porcentaje;
    if (queda < 0) return;
    const int q = static_cast<int>(std::ceil(queda));
    if (q != quedaMostrado) p_.QuedaOptimizar(quedaMostrado = q);
  };
  const ResultadoOptimizador res = OptimizarCobertura(MascarasDe(*e_.condicionadas), inicio, par, avisos);
  if (res.mejorado) {
    const auto n = static_cast<int32_t>(res.apuestas.size());
    r.Redimensionar(n, K_);
    for (int32_t i = 1; i <= n; ++i) {
      uint8_t pos[64];
      PosicionesDeMascara(res.apuestas[static_cast<size_t>(i - 1)], pos);
      for (int j = 0; j < K_; ++j) r.Apuesta(i)[j] = lista[pos[j]];
    }
    mejor = n;
    p_.Optimizando(n);
    p_.MejorCuenta(n, 0);
    p_.ContadoresCambiados();
  }
  Barra(0);
  detener = true;
}

ResultadoReduccion ReducirCondicionadas(const EntradaReduccion& entrada, OpcionesReduccion& opciones,
                                        IProgresoCalculo& progreso) {
  Reductor reductor(entrada, opciones, progreso);
  progreso.AbrirReduccion(&reductor.detener);
  try {
    reductor.Ejecutar();
  } catch (...) {
    progreso.CerrarReduccion();
    throw;
  }
  progreso.CerrarReduccion();
  return {reductor.ciclos, reductor.mejor, reductor.ruta, reductor.antesDeOptimizar};
}

void Reductor::Reducir() {
  aleatorio_.Reiniciar();
  aleatorio_.Sembrar(1234);
  ciclos = 0;
  detener = false;
  p_.Ciclos(0);
  barra_ = -1;
  Barra(0);
  p_.TipoYMetodo(TextoNivelGarantia(K_, o_.Tipo), TextoMetodo(o_.Metodo));
  p_.MejorCuenta(N_, 0);
  NormalizarOpciones(o_, K_);
  porcentaje = PorcentajeObjetivo(o_);
  ruta = ElegirRuta(o_.Metodo, V_, o_.Tipo);
  if (N_ > 0) {
    if (ruta == RutaReduccion::Cobertura) {
      radio = static_cast<int16_t>(2 * o_.Tipo);
      PrepararTablas();
      ReducirMaximaCobertura();
    } else {
      radio = o_.Tipo;
      ReducirRapido();
    }
  }
  Barra(0);
  detener = true;
}

void Reductor::BarajarOrden(int32_t n) {
  if (o_.Aleatorio != 0) {
    aleatorio_.SembrarReloj(e_.segundosReloj ? e_.segundosReloj() : 0.0);
  } else {
    aleatorio_.Reiniciar();
    aleatorio_.Sembrar(ciclos + 1234);
  }
  for (int32_t i = 1; i <= n; ++i) {
    const auto j = static_cast<size_t>(aleatorio_.Entre1y(n));
    std::swap(orden_[static_cast<size_t>(i)], orden_[j]);
  }
}

// ---------------------------------------------------------------- barrido ("Fast")

void Reductor::PrepararBarrido() {
  const bool completo = e_.desarrolloCompleto;
  total_ = Binomial(V_, K_);
  double bola = 0;
  for (int s = 0; s <= radio && s <= K_; ++s)
    bola += static_cast<double>(Binomial(K_, s)) * static_cast<double>(Binomial(V_ - K_, s));
  // Recorrer la bola y buscar cada vecina, o comparar con todas las apuestas: lo más barato.
  const double busqueda = completo ? 1.0 : std::log2(static_cast<double>(N_) + 1.0) + 2.0;
  porBola_ = bola * busqueda * 2.0 < static_cast<double>(N_);
  rangos_.clear();
  if (porBola_ && !completo) {
    rangos_.resize(static_cast<size_t>(N_));
    for (int32_t b = 1; b <= N_; ++b)
      rangos_[static_cast<size_t>(b - 1)] = {RangoInversoPosiciones(e_.condicionadas->Apuesta(b), K_, V_), b};
    std::sort(rangos_.begin(), rangos_.end());
  }
}

void Reductor::CubrirVecinas(int32_t b) {
  const uint8_t* a = e_.condicionadas->Apuesta(b);
  auto marcar = [this](int32_t j) {
    auto& c = cubiertaBarrido_[static_cast<size_t>(j)];
    if (!c) {
      c = 1;
      ++cubiertas;
    }
  };
  if (porBola_) {
    if (e_.desarrolloCompleto) {
      RecorrerVecinas(a, K_, V_, radio, [&](const uint8_t* w) {
        marcar(static_cast<int32_t>(total_ - RangoInversoPosiciones(w, K_, V_)));
      });
    } else {
      RecorrerVecinas(a, K_, V_, radio, [&](const uint8_t* w) {
        const uint64_t r = RangoInversoPosiciones(w, K_, V_);
        auto it = std::lower_bound(rangos_.begin(), rangos_.end(), std::pair<uint64_t, int32_t>{r, 0});
        for (; it != rangos_.end() && it->first == r; ++it) marcar(it->second);
      });
    }
    return;
  }
  const int minimo = K_ - radio;
  for (int32_t j = 1; j <= N_; ++j)
    if (!cubiertaBarrido_[static_cast<size_t>(j)] && Comunes(a, e_.condicionadas->Apuesta(j), K_) >= minimo) marcar(j);
}

void Reductor::ReducirRapido() {
  PrepararBarrido();
  const bool porNumero = o_.ActivarNumeroApuestas != 0 && o_.ApuestasExactas != 1;
  const bool terminaPorNumero = o_.ActivarNumeroApuestas != 0 && o_.ApuestasExactas == 0;
  const bool conCiclos = o_.ActivarCiclos != 0;
  mejor = N_ + 1;
  ciclos = 0;
  if (radio == 0) BarajarOrden(N_);
  std::vector<int32_t> elegidas;
  while (!detener) {
    cubiertas = 0;
    Ceder();
    cubiertaBarrido_.assign(static_cast<size_t>(N_) + 1, 0);
    elegidas.clear();
    int32_t i = 0;
    int e = 0;
    bool abandonado = false;
    for (int32_t lugar = 1; lugar <= N_; ++lugar) {
      Barra(e);
      if (lugar % 100 == 0) {
        Ceder();
        if (detener) return;
      }
      const int32_t b = orden_[static_cast<size_t>(lugar)];
      if (cubiertaBarrido_[static_cast<size_t>(b)]) continue;
      cubiertaBarrido_[static_cast<size_t>(b)] = 1;
      ++i;
      ++cubiertas;
      if (i > mejor) {
        abandonado = true;
        break;
      }
      elegidas.push_back(b);
      CubrirVecinas(b);
      e = PorcentajeCubierto(cubiertas, N_);
      const bool fin = porNumero ? (e >= 100 || (!conCiclos && i == o_.NuApuestas)) : e >= porcentaje;
      if (fin) break;
    }
    if (!abandonado && i < mejor) {
      const auto& lista = *e_.listaNumeros;
      EscribirMejor(i, [&](int32_t k, uint8_t* destino) {
        const uint8_t* a = e_.condicionadas->Apuesta(elegidas[static_cast<size_t>(k - 1)]);
        for (int j = 0; j < K_; ++j) destino[j] = lista[a[j]];
      });
      if ((o_.ActivarNumeroApuestas == 0 && !conCiclos) || i == 1 || (terminaPorNumero && o_.NuApuestas >= i)) {
        // El ciclo que termina la reducción también cuenta como completado.
        ciclos += 1;
        NotificarCiclo();
        break;
      }
    }
    ciclos += 1;
    NotificarCiclo();
    Barra(0);
    BarajarOrden(N_);
    if (!conCiclos) break;
  }
  cubiertaBarrido_ = {};
  rangos_ = {};
}

// ---------------------------------------------------------------- máxima cobertura ("Optimus")

void Reductor::PrepararTablas() {
  if (V_ > 53) throw ErrorCombiplan("Demasiados números para la reducción por claves");
  auto& m = t_.MatrizIncidencia;
  AsignarGrande<uint64_t>(m, static_cast<size_t>(N_) + 1, 0);
  for (int32_t b = 1; b <= N_; ++b) {
    const uint8_t* a = e_.condicionadas->Apuesta(b);
    uint64_t x = 0;
    for (int j = 0; j < K_; ++j) x |= uint64_t{1} << (V_ - a[j]);
    m[static_cast<size_t>(b)] = x;
  }
  t_.NumClaves = N_;
  size_t X;
  if (V_ <= 24) {
    X = size_t{1} << V_;
    t_.TablaClavesBits.assign(X + 1, 0);
    for (int32_t b = 1; b <= N_; ++b) t_.TablaClavesBits[m[static_cast<size_t>(b)] + 1] = 1;
  } else {
    X = static_cast<size_t>(N_);
    auto& c = t_.TablaClaves;
    c.assign(static_cast<size_t>(N_) + 1, 0.0);
    for (int32_t b = 1; b <= N_; ++b)
      c[static_cast<size_t>(N_ - b + 1)] = static_cast<double>(m[static_cast<size_t>(b)] + 1);
    // Apuestas importadas en otro orden: la lista de claves se ordena para poder buscar en ella.
    if (!std::is_sorted(c.begin() + 1, c.end())) std::sort(c.begin() + 1, c.end());
    t_.ClaveMinima = c[1];
    t_.ClaveMaxima = c[static_cast<size_t>(N_)];
    if (!e_.desarrolloCompleto) {
      t_.IndiceApuesta.assign(static_cast<size_t>(N_) + 1, -1);
      for (int32_t b = 1; b <= N_; ++b)
        t_.IndiceApuesta[static_cast<size_t>(b)] = BusquedaBinaria(static_cast<double>(m[static_cast<size_t>(b)] + 1));
    }
  }
  AsignarGrande<int32_t>(t_.ContadoresCobertura, X + 2, 0);
  AsignarGrande<uint8_t>(t_.Cubierta, X + 2, 0);
}

int32_t Reductor::BusquedaBinaria(double clave) const {
  if (V_ <= 24) {
    const double k = std::nearbyint(clave);
    if (!(k >= 0) || k >= static_cast<double>(t_.TablaClavesBits.size())) return -1;
    return t_.TablaClavesBits[static_cast<size_t>(k)] ? static_cast<int32_t>(k) : -1;
  }
  if (clave < t_.ClaveMinima || clave > t_.ClaveMaxima) return -1;
  int64_t lo = 1, hi = t_.NumClaves;
  if (hi < 1) return -1;
  while (hi >= lo) {
    const int64_t mid = detalle::IndiceCentral(lo, hi);
    const double v = t_.TablaClaves[static_cast<size_t>(mid)];
    if (v == clave) return static_cast<int32_t>(mid);
    if (v > clave)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return -1;
}

inline int32_t Reductor::IndiceMascara(uint64_t m) const {
  if (V_ <= 24) {
    const size_t clave = static_cast<size_t>(m) + 1;
    return (e_.desarrolloCompleto || t_.TablaClavesBits[clave]) ? static_cast<int32_t>(clave) : -1;
  }
  if (e_.desarrolloCompleto) return static_cast<int32_t>(RangoColex(m) + 1);
  return BusquedaBinaria(static_cast<double>(m + 1));
}

int32_t Reductor::IndiceDeApuesta(int32_t c) const {
  if (V_ <= 24) return static_cast<int32_t>(t_.MatrizIncidencia[static_cast<size_t>(c)] + 1);
  if (e_.desarrolloCompleto) return N_ - c + 1;
  return t_.IndiceApuesta[static_cast<size_t>(c)];
}

template <class F>
void Reductor::RecorrerBola(uint64_t u, int r, bool cederEnDobles, F&& f) {
  f(u);
  if (r < 2) return;
  int unos[12], ceros[90];
  int nu = 0, nc = 0;
  for (int b = 0; b < V_; ++b) {
    if ((u >> b) & 1)
      unos[nu++] = b;
    else
      ceros[nc++] = b;
  }
  for (int i = 0; i < nu; ++i) {
    const uint64_t sin = u ^ (uint64_t{1} << unos[i]);
    for (int j = 0; j < nc; ++j) f(sin | (uint64_t{1} << ceros[j]));
  }
  if (r < 4) return;
  for (int i = 0; i < nu; ++i)
    for (int i2 = i + 1; i2 < nu; ++i2) {
      const uint64_t sin = u ^ (uint64_t{1} << unos[i]) ^ (uint64_t{1} << unos[i2]);
      for (int j = 0; j < nc; ++j) {
        const uint64_t con = sin | (uint64_t{1} << ceros[j]);
        for (int j2 = j + 1; j2 < nc; ++j2) {
          f(con | (uint64_t{1} << ceros[j2]));
          if (cederEnDobles) Ceder();
        }
      }
    }
}

bool Reductor::EsApuestaDelConjunto(uint64_t vector) const {
  if (std::popcount(vector) != K_) return false;
  if (e_.desarrolloCompleto) return true;
  return BusquedaBinaria(static_cast<double>(vector + 1)) != -1;
}

bool Reductor::EstaSinCubrir(uint64_t vector) const {
  const int32_t i = IndiceMascara(vector);
  return i >= 0 && !t_.Cubierta[static_cast<size_t>(i) + 1];
}

// Desarrollo completo con V ≥ 25 y radio 2: el lugar de cada vecina (su rango colex + 1) sale de sumas
// parciales de la apuesta, sin recorrer sus bits.
void Reductor::DescontarBolaCompleta(uint64_t u) {
  int32_t* cont = t_.ContadoresCobertura.data() + 2;  // cont[rango] es el contador del lugar rango + 1
  const auto& C = kBinomiales.c;
  int bit[13];
  uint64_t P[13], S[13], U[13];
  int k = 0;
  P[0] = S[0] = U[0] = 0;
  for (uint64_t m = u; m; m &= m - 1) {
    const int b = std::countr_zero(m);
    ++k;
    bit[k] = b;
    P[k] = P[k - 1] + C[b][k];
    S[k] = S[k - 1] + C[b][k - 1];
    U[k] = U[k - 1] + C[b][k + 1];
  }
  const uint64_t T = P[K_];
  --cont[T];
  int ceros[90], menores[90];
  int nc = 0;
  for (int b = 0, cuenta = 0; b < V_; ++b) {
    if ((u >> b) & 1) {
      ++cuenta;
    } else {
      ceros[nc] = b;
      menores[nc++] = cuenta;
    }
  }
  // Primero los lugares (pidiendo ya sus líneas de memoria), después las restas: los accesos al azar se
  // solapan en lugar de esperar uno tras otro.
  uint64_t lugares[12 * 90];
  int n = 0;
  for (int j = 1; j <= K_; ++j) {
    const int cj = bit[j];
    for (int z = 0; z < nc; ++z) {
      const int b = ceros[z];
      const int m = menores[z];
      const uint64_t r = b > cj ? P[j - 1] + (S[m] - S[j]) + C[b][m] + (T - P[m])
                                : P[m] + C[b][m + 1] + (U[j - 1] - U[m]) + (T - P[j]);
      __builtin_prefetch(&cont[r], 1);
      lugares[n++] = r;
    }
  }
  for (int i = 0; i < n; ++i) --cont[lugares[i]];
}

void Reductor::DescontarBola(uint64_t vector) {
  if (V_ > 24 && e_.desarrolloCompleto && radio == 2) {
    DescontarBolaCompleta(vector);
    return;
  }
  int32_t* c = t_.ContadoresCobertura.data() + 1;
  RecorrerBola(vector, radio, false, [&](uint64_t w) {
    const int32_t i = IndiceMascara(w);
    if (i >= 0) --c[i];
  });
}

bool Reductor::ContarCoberturaInicial() {
  auto& c = t_.ContadoresCobertura;
  if (e_.desarrolloCompleto) {
    uint64_t bola = 1;
    if (radio >= 2) bola += static_cast<uint64_t>(K_) * static_cast<uint64_t>(V_ - K_);
    if (radio >= 4) bola += Binomial(K_, 2) * Binomial(V_ - K_, 2);
    std::fill(c.begin() + 2, c.end(), static_cast<int32_t>(bola));  // índices 1..X
    return true;
  }
  p_.AnalizandoCobertura();
  Ceder();
  int32_t* cc = c.data() + 1;
  for (int32_t i = 1; i <= N_; ++i) {
    if (i % 500 == 0) {
      Barra(static_cast<int>(std::floor(static_cast<double>(i) / N_ * 100.0)));
      Ceder();
      if (detener) return false;
    }
    RecorrerBola(t_.MatrizIncidencia[static_cast<size_t>(i)], radio, false, [&](uint64_t w) {
      const int32_t k = IndiceMascara(w);
      if (k >= 0) ++cc[k];
    });
  }
  p_.Ciclos(0);
  return true;
}

void Reductor::ElegirApuesta() {
  const int32_t* c = t_.ContadoresCobertura.data() + 1;
  const int32_t* orden = orden_.data();
  int32_t mejorValor = 0;
  for (;;) {
    bool encontrado = false;
    // Por bloques de lugares: un bloque cuya cota no pasa de la mejor hasta ahora no puede cambiar la
    // elección y se salta; el que se recorre entero deja su máximo como cota (los contadores solo bajan).
    for (int32_t lugar = inicio_; lugar <= N_ && !encontrado;) {
      const auto bloque = static_cast<size_t>(lugar) >> kBitsBloque;
      const int32_t fin = std::min<int32_t>(N_, static_cast<int32_t>(((bloque + 1) << kBitsBloque) - 1));
      if (cotas_[bloque] <= mejorValor) {
        lugar = fin + 1;
        continue;
      }
      const bool entero = lugar <= std::max<int32_t>(1, static_cast<int32_t>(bloque << kBitsBloque));
      int32_t maximo = 0;
      for (; lugar <= fin; ++lugar) {
        if (lugar + kAdelanto <= N_) __builtin_prefetch(&c[IndiceDeApuesta(orden[lugar + kAdelanto])]);
        const int32_t ap = orden[lugar];
        const int32_t v = c[IndiceDeApuesta(ap)];
        maximo = std::max(maximo, v);
        if (v > mejorValor) {
          elegida_ = ap;
          mejorValor = v;
          if (v == objetivo_) {
            inicio_ = lugar + 1;
            encontrado = true;
            break;
          }
        }
      }
      if (!encontrado && entero) cotas_[bloque] = maximo;
    }
    if (encontrado || inicio_ == 1) break;
    inicio_ = 1;
    objetivo_ -= 1;
    mejorValor -= 1;
  }
  vector_ = t_.MatrizIncidencia[static_cast<size_t>(elegida_)];
  objetivo_ = mejorValor;
  cubiertas += mejorValor;
}

void Reductor::ActualizarCobertura() {
  if (radio == 0) {
    if (EsApuestaDelConjunto(vector_)) DescontarBola(vector_);
    return;
  }
  uint8_t* cub = t_.Cubierta.data() + 1;
  RecorrerBola(vector_, radio, true, [&](uint64_t w) {
    const int32_t i = IndiceMascara(w);
    if (i < 0 || cub[i]) return;
    cub[i] = 1;
    DescontarBola(w);
  });
}

void Reductor::ReducirMaximaCobertura() {
  if (!ContarCoberturaInicial()) return;
  BarajarOrden(N_);
  Barra(0);
  p_.Ciclos(0);
  mejor = N_ + 1;
  t_.CopiaContadores = t_.ContadoresCobertura;
  const int32_t objetivoInicial = *std::max_element(t_.ContadoresCobertura.begin() + 1, t_.ContadoresCobertura.end());
  const bool porNumero = o_.ActivarNumeroApuestas != 0 && o_.ApuestasExactas != 1;
  const bool terminaPorNumero = o_.ActivarNumeroApuestas != 0 && o_.ApuestasExactas == 0;
  std::vector<int32_t> elegidas;
  elegidas.reserve(1000);
  do {
    elegidas.clear();
    cubiertas = 0;
    int32_t n = 0;
    objetivo_ = objetivoInicial;
    inicio_ = 1;
    cotas_.assign((static_cast<size_t>(N_) >> kBitsBloque) + 1, objetivoInicial);
    if (radio > 0) std::fill(t_.Cubierta.begin(), t_.Cubierta.end(), 0);
    for (;;) {
      ElegirApuesta();
      ++n;
      if (n >= mejor) break;
      ActualizarCobertura();
      elegidas.push_back(elegida_);
      const int e = PorcentajeCubierto(cubiertas, N_);
      Barra(e);
      Ceder();
      if (detener) return;
      const bool seguir = porNumero ? (e < 100 && (o_.ActivarCiclos != 0 || n != o_.NuApuestas)) : e < porcentaje;
      if (!seguir) break;
    }
    ciclos += 1;
    NotificarCiclo();
    if (n < mejor) {
      const auto& lista = *e_.listaNumeros;
      --ciclos;  // la nota dice el ciclo ya contado
      EscribirMejor(n, [&](int32_t k, uint8_t* destino) {
        const uint64_t x = t_.MatrizIncidencia[static_cast<size_t>(elegidas[static_cast<size_t>(k - 1)])];
        int j = 0;
        for (int p = 1; p <= V_; ++p)
          if ((x >> (V_ - p)) & 1) destino[j++] = lista[static_cast<size_t>(p)];
      });
      ++ciclos;
      if (n == 1 || (terminaPorNumero && o_.NuApuestas >= n)) break;
    }
    t_.ContadoresCobertura = t_.CopiaContadores;
    t_.ContadoresCobertura[0] = 0;
    BarajarOrden(N_);
  } while (o_.ActivarCiclos != 0);
}

}  // namespace combiplan
