#include "engine/CoberturaTsiM.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <limits>
#include <thread>

#include "engine/Binomiales.h"
#include "services/Errores.h"

namespace combiplan {

namespace {

const auto& kC = kBinomiales;

// Más grupos no caben en las tablas de una búsqueda (unos 28 bytes por grupo).
constexpr uint64_t kMaxGrupos = uint64_t{1} << 24;
// Movimientos que solo se miden, al empezar, para fijar la temperatura inicial.
constexpr int64_t kSondeo = 300;
constexpr int kMaxSalto = 255;  // empeoramiento mayor: nunca se acepta

// Generador de la búsqueda (splitmix64): solo enteros, el mismo resultado en toda máquina.
class Azar {
 public:
  explicit Azar(uint64_t semilla) : x_(semilla) {}
  uint64_t Siguiente() {
    uint64_t z = (x_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Entero de 0 a n − 1.
  uint32_t Menor(uint32_t n) { return static_cast<uint32_t>(((Siguiente() >> 32) * n) >> 32); }
  uint32_t Bits32() { return static_cast<uint32_t>(Siguiente() >> 32); }
  // Uno de los bits de m (no vacía).
  uint64_t UnBit(uint64_t m) {
    for (uint32_t k = Menor(static_cast<uint32_t>(std::popcount(m))); k > 0; --k) m &= m - 1;
    return m & (~m + 1);
  }

 private:
  uint64_t x_;
};

// e^(−x) para x ≥ 0, solo con sumas y productos (el mismo resultado en toda máquina).
double ExpMenos(double x) {
  if (x > 700) return 0;
  int mitades = 0;
  while (x > 0.5) {
    x /= 2;
    ++mitades;
  }
  double termino = 1, suma = 1;
  for (int i = 1; i <= 14; ++i) {
    termino = termino * (-x) / i;
    suma += termino;
  }
  while (mitades-- > 0) suma *= suma;
  return suma;
}

// Grupos (elementos) con su máscara; cada uno sabe su sitio en la lista en que está.
struct Lista {
  std::vector<uint64_t> m;
  std::vector<int32_t> g;
};

// Una búsqueda: recocido sobre conjuntos de n apuestas; coste = grupos sin cubrir. Cada grupo lleva cuántas
// apuestas lo cubren y el xor de sus huecos; está en la lista de los sin cubrir, en la de los que solo cubre
// su único hueco o en ninguna. Un cambio de un número de una apuesta se mide con esas dos listas.
class Busqueda {
 public:
  Busqueda(const ParametrosCoberturaTsiM& p, uint64_t semilla, double calor, const std::atomic<bool>* parar)
      : V_(p.V),
        K_(p.K),
        T_(p.T),
        M_(p.M),
        todos_((uint64_t{1} << p.V) - 1),
        azar_(semilla),
        calor_(calor),
        parar_(parar) {}

  void Ejecutar(const std::vector<uint64_t>& inicio, int64_t iteraciones, int64_t pasosSinMejora) {
    const auto G = static_cast<size_t>(kC.c[V_][M_]);
    cnt_.assign(G, 0);
    xr_.assign(G, 0);
    lugar_.assign(G, -1);
    if (inicio.empty())
      Construir();
    else
      Contar(inicio);
    if (Parado()) return;
    Recocer(iteraciones, pasosSinMejora);
  }

  const std::vector<uint64_t>& Mejor() const { return mejor_; }

 private:
  bool Parado() const { return parar_ != nullptr && parar_->load(std::memory_order_relaxed); }
  int32_t Coste() const { return static_cast<int32_t>(listas_[0].m.size()); }
  int32_t Rango(uint64_t y) const { return static_cast<int32_t>(RangoColex(y)); }

  void Meter(size_t lista, int32_t g, uint64_t y) {
    Lista& l = listas_[lista];
    lugar_[static_cast<size_t>(g)] = static_cast<int32_t>(l.g.size());
    l.g.push_back(g);
    l.m.push_back(y);
  }
  void Sacar(size_t lista, int32_t g) {
    Lista& l = listas_[lista];
    const auto i = static_cast<size_t>(lugar_[static_cast<size_t>(g)]);
    l.g[i] = l.g.back();
    l.m[i] = l.m.back();
    lugar_[static_cast<size_t>(l.g[i])] = static_cast<int32_t>(i);
    l.g.pop_back();
    l.m.pop_back();
  }
  // El hueco s pasa a cubrir el grupo y, o deja de cubrirlo (listas: 0 = sin cubrir, s + 1 = solo s).
  void Cubre(uint64_t y, int32_t s) {
    const int32_t g = Rango(y);
    const auto k = static_cast<size_t>(g);
    if (cnt_[k] == 0) {
      Sacar(0, g);
      Meter(static_cast<size_t>(s) + 1, g, y);
    } else if (cnt_[k] == 1) {
      Sacar(static_cast<size_t>(xr_[k]) + 1, g);
    }
    ++cnt_[k];
    xr_[k] ^= s;
  }
  void Descubre(uint64_t y, int32_t s) {
    const int32_t g = Rango(y);
    const auto k = static_cast<size_t>(g);
    --cnt_[k];
    xr_[k] ^= s;
    if (cnt_[k] == 0) {
      Sacar(static_cast<size_t>(s) + 1, g);
      Meter(0, g, y);
    } else if (cnt_[k] == 1) {
      Meter(static_cast<size_t>(xr_[k]) + 1, g, y);
    }
  }

  // Los grupos que cubre la apuesta b: j de sus números (T ≤ j) y M − j de fuera.
  template <class F>
  void Bola(uint64_t b, F&& f) {
    for (int j = T_; j <= std::min(K_, M_); ++j) {
      SubconjuntosDeMascara(b, j, dentro_);
      SubconjuntosDeMascara(todos_ & ~b, M_ - j, fuera_);
      for (uint64_t d : dentro_)
        for (uint64_t e : fuera_) f(d | e);
    }
  }

  // Cuenta desde cero lo que cubre `s` y pone cada grupo en su lista.
  void Contar(const std::vector<uint64_t>& s) {
    bloques_ = s;
    std::fill(cnt_.begin(), cnt_.end(), 0);
    std::fill(xr_.begin(), xr_.end(), 0);
    listas_.assign(s.size() + 1, Lista{});
    for (size_t j = 0; j < s.size(); ++j)
      Bola(s[j], [&](uint64_t y) {
        const auto k = static_cast<size_t>(Rango(y));
        ++cnt_[k];
        xr_[k] ^= static_cast<int32_t>(j);
      });
    for (size_t k = 0; k < cnt_.size(); ++k)
      if (cnt_[k] <= 1)
        Meter(cnt_[k] == 0 ? 0 : static_cast<size_t>(xr_[k]) + 1, static_cast<int32_t>(k),
              MascaraDeRangoColex(k, M_, V_));
  }

  // Una cobertura de partida: por cada grupo sin cubrir (en orden), una apuesta con min(K, M) de sus números
  // al azar y el resto de fuera.
  void Construir() {
    std::vector<uint64_t> s;
    std::vector<uint8_t> cubierto(cnt_.size(), 0);
    for (size_t k = 0; k < cubierto.size(); ++k) {
      if (cubierto[k]) continue;
      if (Parado()) return;
      uint64_t y = MascaraDeRangoColex(k, M_, V_), b = 0;
      for (int i = 0; i < std::min(K_, M_); ++i) {
        const uint64_t x = azar_.UnBit(y);
        b |= x;
        y &= ~x;
      }
      while (std::popcount(b) < K_) b |= azar_.UnBit(todos_ & ~b & ~y);
      s.push_back(b);
      Bola(b, [&](uint64_t g) { cubierto[static_cast<size_t>(Rango(g))] = 1; });
    }
    Contar(s);
  }

  // Guarda el conjunto (sin repetidas) si tiene menos apuestas que el mejor.
  void Anotar() {
    std::vector<uint64_t> d = bloques_;
    std::sort(d.begin(), d.end());
    d.erase(std::unique(d.begin(), d.end()), d.end());
    if (mejor_.empty() || d.size() < mejor_.size()) mejor_ = std::move(d);
  }

  // Quita la apuesta que menos grupos cubre sola (la primera si empatan); la última pasa a su hueco.
  void Quitar() {
    size_t s = 0;
    for (size_t j = 1; j < bloques_.size(); ++j)
      if (listas_[j + 1].g.size() < listas_[s + 1].g.size()) s = j;
    const auto hueco = static_cast<int32_t>(s);
    Bola(bloques_[s], [&](uint64_t y) { Descubre(y, hueco); });
    const size_t ultimo = bloques_.size() - 1;
    if (s != ultimo) {
      const auto cambio = static_cast<int32_t>(s ^ ultimo);
      Bola(bloques_[ultimo], [&](uint64_t y) { xr_[static_cast<size_t>(Rango(y))] ^= cambio; });
      bloques_[s] = bloques_[ultimo];
      std::swap(listas_[s + 1], listas_[ultimo + 1]);
    }
    bloques_.pop_back();
    listas_.pop_back();
  }

  // Cuánto empeoraría el coste poner n en el hueco s, sin hacerlo.
  int64_t Medir(size_t s, uint64_t n) const {
    int64_t delta = 0;
    for (uint64_t y : listas_[s + 1].m) delta += std::popcount(y & n) < T_;
    for (uint64_t y : listas_[0].m) delta -= std::popcount(y & n) >= T_;
    return delta;
  }

  // Cambia a por c en la apuesta del hueco s: pierde los grupos con a, sin c y justo T de la apuesta; gana
  // los mismos con c en lugar de a.
  void Cambiar(size_t s, uint64_t a, uint64_t c) {
    const uint64_t b = bloques_[s];
    const auto hueco = static_cast<int32_t>(s);
    SubconjuntosDeMascara(b & ~a, T_ - 1, dentro_);
    SubconjuntosDeMascara(todos_ & ~(b | c), M_ - T_, fuera_);
    for (uint64_t d : dentro_)
      for (uint64_t e : fuera_) Descubre(d | e | a, hueco);
    for (uint64_t d : dentro_)
      for (uint64_t e : fuera_) Cubre(d | e | c, hueco);
    bloques_[s] = b ^ a ^ c;
  }

  // Un movimiento: un grupo sin cubrir al azar, una apuesta a un cambio de cubrirlo (T − 1 comunes; si no
  // hay, cualquiera) y el cambio de uno de sus números de fuera del grupo por uno del grupo. Devuelve cuánto
  // empeora; lo hace si `hacer` y el recocido lo acepta.
  int64_t Mover(bool hacer) {
    const auto& sin = listas_[0].m;
    const uint64_t x = sin[azar_.Menor(static_cast<uint32_t>(sin.size()))];
    uint32_t candidatas = 0;
    size_t s = 0;
    for (size_t j = 0; j < bloques_.size(); ++j)
      if (std::popcount(bloques_[j] & x) == T_ - 1 && azar_.Menor(++candidatas) == 0) s = j;
    if (candidatas == 0) s = azar_.Menor(static_cast<uint32_t>(bloques_.size()));
    const uint64_t b = bloques_[s];
    const uint64_t a = azar_.UnBit(b & ~x);
    const uint64_t c = azar_.UnBit(x & ~b);
    const uint32_t r = azar_.Bits32();
    const int64_t delta = Medir(s, b ^ a ^ c);
    if (hacer && (delta <= 0 || (delta <= kMaxSalto && r < umbral_[static_cast<size_t>(delta)]))) Cambiar(s, a, c);
    return delta;
  }

  void FijarTemperatura(double t) {
    temperatura_ = t;
    const double q = ExpMenos(1.0 / t);
    double u = 4294967296.0;
    for (auto& x : umbral_) {
      x = u >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(u);
      u *= q;
    }
  }

  void Recocer(int64_t iteraciones, int64_t pasosSinMejora) {
    if (bloques_.empty() || mejor_.size() == minimo_) return;
    if (Coste() == 0) {
      Anotar();
      if (bloques_.size() <= minimo_) return;
      Quitar();
    }
    // Temperatura inicial: una parte (calor_) del empeoramiento medio de unos movimientos de prueba.
    int64_t suma = 0, peores = 0, iter = 0;
    for (int64_t i = 0; i < kSondeo && Coste() > 0; ++i) {
      const int64_t d = Mover(false);
      if (d > 0) {
        suma += d;
        ++peores;
      }
    }
    const double inicial = std::max(0.05, peores > 0 ? calor_ * static_cast<double>(suma) / peores : 1.0);
    FijarTemperatura(inicial);
    int64_t enTemperatura = 0, pasos = 0;
    const int64_t vecinos = int64_t{K_} * (V_ - K_);
    while (iter < iteraciones && (pasosSinMejora <= 0 || pasos < pasosSinMejora)) {
      if (Coste() == 0) {
        Anotar();
        pasos = 0;
        if (bloques_.size() <= minimo_) return;
        Quitar();
        continue;
      }
      if ((iter & 255) == 0 && Parado()) return;
      Mover(true);
      ++iter;
      const int64_t porTemperatura = std::max<int64_t>(500, static_cast<int64_t>(bloques_.size()) * vecinos / 4);
      if (++enTemperatura >= porTemperatura) {
        enTemperatura = 0;
        ++pasos;
        // Se enfría un 3 % por paso y, diez veces más frío que al empezar, vuelve a calentar.
        const double t = temperatura_ * 0.97;
        FijarTemperatura(t * 10 < inicial ? inicial : t);
      }
    }
    if (Coste() == 0) Anotar();
  }

  const int V_, K_, T_, M_;
  const uint64_t todos_;
  Azar azar_;
  const double calor_;
  const std::atomic<bool>* parar_;
  // Con menos apuestas no se puede cubrir.
  const size_t minimo_ = static_cast<size_t>(CotaTsiM(V_, K_, T_, M_));
  std::vector<uint64_t> bloques_, mejor_;
  std::vector<int32_t> cnt_, xr_, lugar_;
  std::vector<Lista> listas_;
  std::vector<uint64_t> dentro_, fuera_;
  double temperatura_ = 1;
  std::array<uint32_t, kMaxSalto + 1> umbral_{};
};

bool ParametrosValidos(int V, int K, int T, int M) {
  return V >= 1 && V <= kMaxNumerosTsiM && K >= 1 && K <= 12 && K <= V && T >= 1 && T <= M && M <= V && T <= K;
}

}  // namespace

int64_t CotaTsiM(int V, int K, int T, int M) {
  if (TsiMTrivial(V, K, T, M)) return 1;
  if (T != M) return 2;
  // Schönheim: L(v,k,t) = ⌈v/k · L(v−1,k−1,t−1)⌉, con L(·,·,0) = 1.
  int64_t c = 1;
  for (int i = T - 1; i >= 0; --i) {
    const int64_t v = V - i, k = K - i;
    c = (v * c + k - 1) / k;
  }
  return std::max<int64_t>(c, 2);
}

bool TsiMTrivial(int V, int K, int T, int M) { return T <= M - (V - K) || (T == M && M == K); }

std::vector<MascaraApuesta> CubrirTsiM(const std::vector<MascaraApuesta>& inicio, const ParametrosCoberturaTsiM& p,
                                       const std::atomic<bool>* parar) {
  if (!ParametrosValidos(p.V, p.K, p.T, p.M) || p.iteraciones < 1 || p.busquedas < 1 || kC.c[p.V][p.M] > kMaxGrupos)
    throw ErrorCombiplan("Parámetros de la cobertura no válidos");
  if (!inicio.empty() && !CubreTsiM(p.V, p.K, p.T, p.M, inicio))
    throw ErrorCombiplan("El conjunto de partida no cubre");
  const int maquina = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int hilos = std::min(p.busquedas, p.hilos > 0 ? p.hilos : maquina);
  std::vector<std::vector<uint64_t>> mejores(static_cast<size_t>(p.busquedas));
  std::vector<std::exception_ptr> fallos(static_cast<size_t>(p.busquedas));
  std::atomic<int> siguiente{0};
  auto trabajar = [&] {
    for (int i; (i = siguiente.fetch_add(1)) < p.busquedas;) {
      try {
        // Unas búsquedas frías y otras calientes: cada instancia prefiere una.
        Busqueda b(p, p.semilla * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ull,
                   i % 2 == 0 ? 0.3 : 1.0, parar);
        b.Ejecutar(inicio, p.iteraciones, p.pasosSinMejora);
        mejores[static_cast<size_t>(i)] = b.Mejor();
      } catch (...) {
        fallos[static_cast<size_t>(i)] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> h;
  for (int i = 1; i < hilos; ++i) h.emplace_back(trabajar);
  trabajar();
  for (auto& x : h) x.join();
  for (const auto& f : fallos)
    if (f) std::rethrow_exception(f);
  std::vector<uint64_t> r = inicio;
  std::sort(r.begin(), r.end());
  for (auto& m : mejores)
    if (!m.empty() && (r.empty() || m.size() < r.size())) r = std::move(m);
  return r;
}

bool CubreTsiM(int V, int K, int T, int M, const std::vector<MascaraApuesta>& apuestas, MascaraApuesta* hueco) {
  if (!ParametrosValidos(V, K, T, M)) return false;
  const uint64_t todos = (uint64_t{1} << V) - 1;
  for (const MascaraApuesta b : apuestas)
    if ((b & ~todos) != 0 || std::popcount(b) != K) return false;
  // Los grupos en orden lexicográfico de posiciones; primero se prueba la apuesta que cubrió el anterior.
  std::vector<int> g(static_cast<size_t>(M));
  for (int i = 0; i < M; ++i) g[static_cast<size_t>(i)] = i;
  size_t ultima = 0;
  for (;;) {
    uint64_t y = 0;
    for (int x : g) y |= uint64_t{1} << x;
    bool cubierto = !apuestas.empty() && std::popcount(apuestas[ultima] & y) >= T;
    for (size_t j = 0; !cubierto && j < apuestas.size(); ++j)
      if (std::popcount(apuestas[j] & y) >= T) {
        cubierto = true;
        ultima = j;
      }
    if (!cubierto) {
      if (hueco != nullptr) *hueco = y;
      return false;
    }
    int i = M - 1;
    while (i >= 0 && g[static_cast<size_t>(i)] == V - M + i) --i;
    if (i < 0) return true;
    ++g[static_cast<size_t>(i)];
    for (int j = i + 1; j < M; ++j) g[static_cast<size_t>(j)] = g[static_cast<size_t>(j - 1)] + 1;
  }
}

}  // namespace combiplan
