#include "engine/Optimizador.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

#include "engine/Binomiales.h"
#include "services/Errores.h"

namespace combiplan {

namespace {

const auto& kC = kBinomiales;

// La máscara de K unos con ese rango colex.
uint64_t DesdeRango(uint64_t r, int K, int V) {
  uint64_t m = 0;
  int c = V - 1;
  for (int i = K; i >= 1; --i) {
    while (kC.c[c][i] > r) --c;
    m |= uint64_t{1} << c;
    r -= kC.c[c][i];
    --c;
  }
  return m;
}

// Generador propio de la optimización (xoshiro256**): el del programa tiene 24 bits de estado y su
// periodo (16 millones) se agota en segundos. Solo enteros: el mismo resultado en toda máquina.
class Generador {
 public:
  explicit Generador(uint64_t semilla) {
    uint64_t x = semilla;
    for (auto& v : s_) {  // splitmix64
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
  uint64_t Siguiente() {
    const uint64_t r = std::rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return r;
  }
  uint32_t Bits32() { return static_cast<uint32_t>(Siguiente() >> 32); }
  // Entero de 0 a n − 1.
  uint32_t Menor(uint32_t n) { return static_cast<uint32_t>((static_cast<uint64_t>(Bits32()) * n) >> 32); }
  // Uno de los bits de m (no vacía), al azar.
  uint64_t BitDe(uint64_t m) {
    int k = static_cast<int>(Menor(static_cast<uint32_t>(std::popcount(m))));
    while (k-- > 0) m &= m - 1;
    return m & (~m + 1);
  }

 private:
  std::array<uint64_t, 4> s_{};
};

// Las máscaras de los subconjuntos de s elementos de m, en `salida`.
void Subconjuntos(uint64_t m, int s, std::vector<uint64_t>& salida) {
  salida.clear();
  int e[64];
  int n = 0;
  for (uint64_t x = m; x; x &= x - 1) e[n++] = std::countr_zero(x);
  if (s > n) return;
  if (s == 0) {
    salida.push_back(0);
    return;
  }
  int idx[64];
  for (int i = 0; i < s; ++i) idx[i] = i;
  for (;;) {
    uint64_t w = 0;
    for (int i = 0; i < s; ++i) w |= uint64_t{1} << e[idx[i]];
    salida.push_back(w);
    int i = s - 1;
    while (i >= 0 && idx[i] == n - s + i) --i;
    if (i < 0) break;
    ++idx[i];
    for (int j = i + 1; j < s; ++j) idx[j] = idx[j - 1] + 1;
  }
}

// Las condicionadas sin repetir, cada una con su índice 0..M−1.
class Universo {
 public:
  Universo(const std::vector<MascaraApuesta>& condicionadas, int V, int K) : V_(V), K_(K) {
    const uint64_t total = kC.c[V][K];
    std::vector<uint64_t> rangos;
    rangos.reserve(condicionadas.size());
    for (uint64_t m : condicionadas) rangos.push_back(RangoColex(m));
    std::sort(rangos.begin(), rangos.end());
    rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
    M_ = static_cast<int32_t>(rangos.size());
    completo_ = rangos.size() == total;
    if (completo_) return;
    mascaras_.reserve(rangos.size());
    for (uint64_t r : rangos) mascaras_.push_back(DesdeRango(r, K, V));
    if (total <= (uint64_t{40} << 20)) {
      denso_.assign(static_cast<size_t>(total), -1);
      for (size_t i = 0; i < rangos.size(); ++i) denso_[static_cast<size_t>(rangos[i])] = static_cast<int32_t>(i);
    } else {
      rangos_ = std::move(rangos);
    }
  }

  int32_t M() const { return M_; }
  int V() const { return V_; }
  int K() const { return K_; }
  // Índice de una máscara de K unos, o −1 si no es condicionada.
  int32_t Indice(uint64_t m) const {
    const uint64_t r = RangoColex(m);
    if (completo_) return static_cast<int32_t>(r);
    if (!denso_.empty()) return denso_[static_cast<size_t>(r)];
    const auto it = std::lower_bound(rangos_.begin(), rangos_.end(), r);
    return (it != rangos_.end() && *it == r) ? static_cast<int32_t>(it - rangos_.begin()) : -1;
  }
  uint64_t Mascara(int32_t i) const {
    return completo_ ? DesdeRango(static_cast<uint64_t>(i), K_, V_) : mascaras_[static_cast<size_t>(i)];
  }

 private:
  int V_, K_;
  int32_t M_ = 0;
  bool completo_ = false;
  std::vector<int32_t> denso_;
  std::vector<uint64_t> rangos_;
  std::vector<uint64_t> mascaras_;
};

// Lo que comparten las búsquedas mientras trabajan.
struct Compartido {
  std::atomic<bool> parar{false};
  std::atomic<int32_t> mejorCuenta{std::numeric_limits<int32_t>::max()};
  std::atomic<int64_t> hechas{0};
};

// Probabilidades en coma fija de 32 bits; temperaturas en coma fija de 16 bits (en unidades de coste).
constexpr uint64_t kUno = uint64_t{1} << 32;
constexpr int kMaxDelta = 255;
constexpr int64_t kSondeo = 300;      // movimientos que se miden (sin hacerlos) para fijar la temperatura
constexpr int64_t kEnfriamiento = 97;  // % que queda de la temperatura en cada paso
constexpr int64_t kPasoPorCien = 25;   // movimientos por temperatura, en % de b·K·(V−K)

// Perfiles de temperatura de las búsquedas (la búsqueda i usa el i mod 2): la inicial en % del
// empeoramiento medio medido y cuántas veces más baja es la final antes de volver a calentar. Unas
// instancias salen mejor frías y otras calientes; con dos búsquedas se prueban las dos.
struct PerfilTemperatura {
  int64_t inicialPorCien, rango;
};
constexpr PerfilTemperatura kPerfiles[] = {{30, 10}, {100, 30}};

// e^(−x) con x y el resultado en coma fija de 32 bits, solo con enteros (igual en toda máquina):
// la serie de e^(−x/2^16) elevada al cuadrado 16 veces.
uint64_t ExpNegativa(uint64_t x) {
  if (x == 0) return kUno;
  if (x >= (uint64_t{40} << 32)) return 0;
  const uint64_t y = x >> 16;
  const uint64_t y2 = (y * y) >> 32;
  const uint64_t y3 = (y2 * y) >> 32;
  uint64_t e = kUno - y + y2 / 2 - y3 / 6;
  for (int i = 0; i < 16; ++i) e = (e * e) >> 32;
  return e;
}

// Una búsqueda: recocido sobre conjuntos de b apuestas. Coste = condicionadas sin cubrir; movimiento =
// cambiar un número de una apuesta para cubrir una condicionada sin cubrir elegida al azar.
class Busqueda {
 public:
  Busqueda(const Universo& u, int t, uint64_t semilla, PerfilTemperatura perfil, Compartido& c)
      : u_(u), t_(t), K_(u.K()), rnd_(semilla), perfil_(perfil), c_(c) {}

  // El objetivo es no dejar más condicionadas sin cubrir que la partida.
  void Ejecutar(const std::vector<uint64_t>& inicio, int64_t maxIter) {
    bloques_ = inicio;
    mejor_ = inicio;
    const auto M = static_cast<size_t>(u_.M());
    cnt_.assign(M, 0);
    lugar_.assign(M, -1);
    sinCubrir_.clear();
    for (uint64_t b : bloques_) {
      if (c_.parar.load(std::memory_order_relaxed)) {
        mejorSinCubrir_ = std::numeric_limits<int32_t>::max();
        return;
      }
      RecorrerBola(b, [&](int32_t i) { ++cnt_[static_cast<size_t>(i)]; });
    }
    for (size_t i = 0; i < M; ++i)
      if (cnt_[i] == 0) Descubrir(static_cast<int32_t>(i));
    mejorSinCubrir_ = objetivo_ = Coste();
    contada_ = true;
    const int64_t porTemperatura = std::max<int64_t>(
        500, static_cast<int64_t>(bloques_.size()) * K_ * (u_.V() - K_) * kPasoPorCien / 100);
    int64_t enTemperatura = 0, pendientes = 0;
    int64_t sumaPeores = 0, peores = 0;
    while (iter_ < maxIter) {
      if (Coste() <= objetivo_) {
        Anotar();
        if (bloques_.size() <= 1) break;
        QuitarBloque();
        continue;
      }
      if (c_.parar.load(std::memory_order_relaxed)) break;
      if (iter_ < kSondeo) {
        // Primeros movimientos: solo se mide cuánto empeoran para fijar la temperatura inicial.
        const int64_t d = Mover(true);
        if (d > 0) {
          sumaPeores += d;
          ++peores;
        }
        if (++iter_ == kSondeo) {
          temperaturaInicial_ = peores > 0 ? std::max<uint64_t>(uint64_t{1} << 13, static_cast<uint64_t>(
                                                 (sumaPeores << 16) * perfil_.inicialPorCien / (peores * 100)))
                                           : uint64_t{1} << 16;
          FijarTemperatura(temperaturaInicial_);
        }
        continue;
      }
      Mover(false);
      ++iter_;
      if (++pendientes == 256) {
        c_.hechas.fetch_add(pendientes, std::memory_order_relaxed);
        pendientes = 0;
      }
      if (++enTemperatura >= porTemperatura) {
        enTemperatura = 0;
        const uint64_t q = temperatura_ * static_cast<uint64_t>(kEnfriamiento) / 100;
        FijarTemperatura(q * static_cast<uint64_t>(perfil_.rango) < temperaturaInicial_ ? temperaturaInicial_ : q);
      }
    }
    if (Coste() <= objetivo_) Anotar();
    c_.hechas.fetch_add(pendientes, std::memory_order_relaxed);
  }

  const std::vector<uint64_t>& Mejor() const { return mejor_; }
  int32_t MejorSinCubrir() const { return mejorSinCubrir_; }
  int32_t SinCubrirAlEmpezar() const { return objetivo_; }
  bool Contada() const { return contada_; }  // contó la cobertura de partida (no la paró antes)
  int64_t Iteraciones() const { return iter_; }

 private:
  int32_t Coste() const { return static_cast<int32_t>(sinCubrir_.size()); }

  void Descubrir(int32_t i) {
    lugar_[static_cast<size_t>(i)] = static_cast<int32_t>(sinCubrir_.size());
    sinCubrir_.push_back(i);
  }
  void Cubrir(int32_t i) {
    const int32_t l = lugar_[static_cast<size_t>(i)];
    const int32_t ultimo = sinCubrir_.back();
    sinCubrir_[static_cast<size_t>(l)] = ultimo;
    lugar_[static_cast<size_t>(ultimo)] = l;
    sinCubrir_.pop_back();
    lugar_[static_cast<size_t>(i)] = -1;
  }

  // Temperatura T (coma fija de 16 bits): un movimiento que empeora en d se acepta con probabilidad e^(−d/T).
  void FijarTemperatura(uint64_t T) {
    temperatura_ = std::max<uint64_t>(T, 1);
    const uint64_t q = ExpNegativa((uint64_t{1} << 48) / temperatura_);
    umbral_[0] = kUno;
    for (int d = 1; d <= kMaxDelta; ++d) umbral_[d] = (umbral_[d - 1] * q) >> 32;
  }

  // Las condicionadas a distancia ≤ t de b (que comparten al menos K − t números).
  template <class F>
  void RecorrerBola(uint64_t b, F&& f) {
    const uint64_t fuera = ~b & (u_.V() == 64 ? ~uint64_t{0} : (uint64_t{1} << u_.V()) - 1);
    for (int s = 0; s <= t_; ++s) {
      Subconjuntos(b, s, quitar_);
      Subconjuntos(fuera, s, poner_);
      for (uint64_t q : quitar_)
        for (uint64_t p : poner_) {
          const int32_t i = u_.Indice((b ^ q) | p);
          if (i >= 0) f(i);
        }
    }
  }

  void Anotar() {
    const int32_t coste = Coste();
    if (bloques_.size() < mejor_.size() || coste < mejorSinCubrir_) {
      mejor_ = bloques_;
      mejorSinCubrir_ = coste;
      if (coste <= objetivo_) {
        int32_t actual = c_.mejorCuenta.load(std::memory_order_relaxed);
        const auto n = static_cast<int32_t>(bloques_.size());
        while (n < actual && !c_.mejorCuenta.compare_exchange_weak(actual, n, std::memory_order_relaxed)) {
        }
      }
    }
  }

  // Quita la apuesta que deja menos condicionadas sin cubrir (la primera si empatan).
  void QuitarBloque() {
    size_t elegido = 0;
    int64_t menor = std::numeric_limits<int64_t>::max();
    for (size_t j = 0; j < bloques_.size() && menor > 0 && !c_.parar.load(std::memory_order_relaxed); ++j) {
      int64_t perdidas = 0;
      RecorrerBola(bloques_[j], [&](int32_t i) { perdidas += cnt_[static_cast<size_t>(i)] == 1; });
      if (perdidas < menor) {
        menor = perdidas;
        elegido = j;
      }
    }
    RecorrerBola(bloques_[elegido], [&](int32_t i) {
      if (--cnt_[static_cast<size_t>(i)] == 0) Descubrir(i);
    });
    bloques_[elegido] = bloques_.back();
    bloques_.pop_back();
  }

  // Propone un movimiento y lo hace si el recocido lo acepta (con `sondeo`, solo lo mide). Devuelve cuánto
  // empeora el coste (0 si no hay movimiento).
  int64_t Mover(bool sondeo) {
    const uint64_t x = u_.Mascara(sinCubrir_[rnd_.Menor(static_cast<uint32_t>(sinCubrir_.size()))]);
    // Una apuesta a un cambio de cubrir x (comparte K − t − 1 números con ella); si no hay, cualquiera.
    const int cerca = K_ - t_ - 1;
    uint32_t candidatas = 0;
    size_t j = 0;
    for (size_t k = 0; k < bloques_.size(); ++k)
      if (std::popcount(bloques_[k] & x) == cerca && rnd_.Menor(++candidatas) == 0) j = k;
    if (candidatas == 0) j = rnd_.Menor(static_cast<uint32_t>(bloques_.size()));
    const uint64_t b = bloques_[j];
    const uint64_t a = rnd_.BitDe(b & ~x);
    const uint64_t c = rnd_.BitDe(x & ~b);
    const uint64_t nuevo = b ^ a ^ c;
    if (u_.Indice(nuevo) < 0) return 0;  // no es una condicionada
    // Lo que deja de cubrir b y lo que pasa a cubrir la nueva: las que tienen a (o c), no la otra, y
    // K − t − 1 números del resto de b y t de fuera.
    const uint64_t resto = b & ~a;
    const uint64_t todos = u_.V() == 64 ? ~uint64_t{0} : (uint64_t{1} << u_.V()) - 1;
    Subconjuntos(resto, K_ - t_ - 1, quitar_);
    Subconjuntos(todos & ~(b | c), t_, poner_);
    pierde_.clear();
    gana_.clear();
    int64_t delta = 0;
    for (uint64_t q : quitar_)
      for (uint64_t p : poner_) {
        const uint64_t w = q | p;
        const int32_t i = u_.Indice(w | a);
        if (i >= 0) {
          pierde_.push_back(i);
          delta += cnt_[static_cast<size_t>(i)] == 1;
        }
        const int32_t k = u_.Indice(w | c);
        if (k >= 0) {
          gana_.push_back(k);
          delta -= cnt_[static_cast<size_t>(k)] == 0;
        }
      }
    if (sondeo || (delta > 0 && (delta > kMaxDelta || rnd_.Bits32() >= umbral_[delta]))) return delta;
    for (int32_t i : pierde_)
      if (--cnt_[static_cast<size_t>(i)] == 0) Descubrir(i);
    for (int32_t k : gana_)
      if (cnt_[static_cast<size_t>(k)]++ == 0) Cubrir(k);
    bloques_[j] = nuevo;
    return delta;
  }

  const Universo& u_;
  int t_, K_;
  Generador rnd_;
  PerfilTemperatura perfil_;
  Compartido& c_;
  std::vector<uint64_t> bloques_, mejor_;
  int32_t objetivo_ = 0;
  int32_t mejorSinCubrir_ = 0;
  bool contada_ = false;
  std::vector<int32_t> cnt_, lugar_, sinCubrir_;
  std::vector<uint64_t> quitar_, poner_;
  std::vector<int32_t> pierde_, gana_;
  uint64_t temperatura_ = 1, temperaturaInicial_ = 1;
  std::array<uint64_t, kMaxDelta + 1> umbral_{};
  int64_t iter_ = 0;
};

}  // namespace

MascaraApuesta MascaraDePosiciones(const uint8_t* posiciones, int K) {
  MascaraApuesta m = 0;
  for (int j = 0; j < K; ++j) m |= MascaraApuesta{1} << (posiciones[j] - 1);
  return m;
}

void PosicionesDeMascara(MascaraApuesta m, uint8_t* destino) {
  int j = 0;
  for (; m; m &= m - 1) destino[j++] = static_cast<uint8_t>(std::countr_zero(m) + 1);
}

std::vector<MascaraApuesta> MascarasDe(const MatrizApuestas& posiciones) {
  std::vector<MascaraApuesta> r;
  r.reserve(static_cast<size_t>(posiciones.NumApuestas()));
  for (int32_t b = 1; b <= posiciones.NumApuestas(); ++b)
    r.push_back(MascaraDePosiciones(posiciones.Apuesta(b), posiciones.K()));
  return r;
}

ResultadoOptimizador OptimizarCobertura(const std::vector<MascaraApuesta>& condicionadas,
                                        const std::vector<MascaraApuesta>& inicio, const ParametrosOptimizador& p,
                                        const AvisosOptimizador& avisos) {
  if (p.V < 1 || p.V > kMaxNumerosOptimizar || p.K < 1 || p.K > 12 || p.K > p.V || p.t < 1 || p.t >= p.K)
    throw ErrorCombiplan("Parámetros de optimización no válidos");
  const uint64_t todos = p.V == 64 ? ~uint64_t{0} : (uint64_t{1} << p.V) - 1;
  auto valida = [&](uint64_t m) { return (m & ~todos) == 0 && std::popcount(m) == p.K; };
  if (!std::all_of(condicionadas.begin(), condicionadas.end(), valida) ||
      !std::all_of(inicio.begin(), inicio.end(), valida))
    throw ErrorCombiplan("Apuesta no válida para la optimización");

  ResultadoOptimizador r;
  r.apuestas = inicio;
  if (inicio.empty() || condicionadas.empty()) return r;
  const Universo u(condicionadas, p.V, p.K);
  // La partida tiene que ser de las condicionadas: si no, se deja como está.
  if (!std::all_of(inicio.begin(), inicio.end(), [&](uint64_t m) { return u.Indice(m) >= 0; })) return r;
  r.sinCubrir = -1;

  const int hilosMaquina = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int hilosPedidos = p.hilos > 0 ? p.hilos : hilosMaquina;
  const int busquedas = p.busquedas > 0 ? p.busquedas : (p.iteraciones > 0 ? 2 : hilosPedidos);
  const int hilos = std::min(hilosPedidos, busquedas);
  const int64_t maxIter = p.iteraciones > 0 ? p.iteraciones : std::numeric_limits<int64_t>::max();

  Compartido compartido;
  compartido.mejorCuenta = static_cast<int32_t>(inicio.size());
  std::vector<std::unique_ptr<Busqueda>> b(static_cast<size_t>(busquedas));
  std::atomic<int> siguiente{0}, terminadas{0};
  std::vector<std::exception_ptr> fallos(static_cast<size_t>(busquedas));
  auto trabajar = [&] {
    for (;;) {
      const int i = siguiente.fetch_add(1);
      if (i >= busquedas) break;
      const uint64_t semilla = p.semilla * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ull;
      try {
        b[static_cast<size_t>(i)] = std::make_unique<Busqueda>(u, p.t, semilla, kPerfiles[i % 2], compartido);
        b[static_cast<size_t>(i)]->Ejecutar(inicio, maxIter);
      } catch (...) {  // sin memoria: paran todas y el fallo sale en el hilo que llama
        fallos[static_cast<size_t>(i)] = std::current_exception();
        compartido.parar = true;
      }
      terminadas.fetch_add(1);
    }
  };
  std::vector<std::thread> h;
  std::exception_ptr fallo;
  try {
    for (int i = 0; i < hilos; ++i) h.emplace_back(trabajar);
  } catch (...) {
    compartido.parar = true;
    fallo = std::current_exception();
  }

  using Reloj = std::chrono::steady_clock;
  const auto inicioReloj = Reloj::now();
  while (!fallo && terminadas.load() < busquedas) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (avisos.ceder) avisos.ceder();
    const double transcurrido = std::chrono::duration<double>(Reloj::now() - inicioReloj).count();
    if (avisos.detener && *avisos.detener) {
      compartido.parar = true;
      r.detenido = true;
    }
    if (p.segundos > 0 && transcurrido >= p.segundos) compartido.parar = true;
    if (avisos.avance) {
      double hecho = 0;
      if (p.iteraciones > 0)
        hecho = static_cast<double>(compartido.hechas.load()) / (static_cast<double>(maxIter) * busquedas);
      if (p.segundos > 0) hecho = std::max(hecho, transcurrido / p.segundos);
      avisos.avance(compartido.mejorCuenta.load(), static_cast<int>(std::clamp(hecho, 0.0, 1.0) * 100.0));
    }
  }
  for (auto& x : h) x.join();
  if (fallo) std::rethrow_exception(fallo);
  for (const auto& f : fallos)
    if (f) std::rethrow_exception(f);

  // La mejor: menos sin cubrir y después menos apuestas; a igualdad, la de menor número.
  const Busqueda* elegida = nullptr;
  for (const auto& x : b) {
    if (!x || !x->Contada()) continue;
    r.iteraciones += x->Iteraciones();
    r.sinCubrir = x->SinCubrirAlEmpezar();
    if (!elegida || x->MejorSinCubrir() < elegida->MejorSinCubrir() ||
        (x->MejorSinCubrir() == elegida->MejorSinCubrir() && x->Mejor().size() < elegida->Mejor().size()))
      elegida = x.get();
  }
  if (elegida && (elegida->Mejor().size() < inicio.size() || elegida->MejorSinCubrir() < r.sinCubrir)) {
    r.apuestas = elegida->Mejor();
    r.sinCubrir = elegida->MejorSinCubrir();
    r.mejorado = true;
  }
  // Orden de salida: lexicográfico de posiciones (el de las apuestas desarrolladas).
  // (la que tiene el número más bajo en que difieren va antes).
  std::sort(r.apuestas.begin(), r.apuestas.end(), [](uint64_t x, uint64_t y) {
    const uint64_t d = x ^ y;
    return (x & d & (~d + 1)) != 0;
  });
  return r;
}

}  // namespace combiplan
