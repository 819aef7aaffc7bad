#include "tools/Generadores.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Binomiales.h"
#include "engine/Desarrollo.h"  // NumeroCombinaciones
#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan {

namespace {

// Apuestas ya sacadas, por su número de orden: un bit por combinación posible si no son muchas; si no,
// una tabla de dispersión con sitio para el doble de las que se sacan.
class ApuestasSacadas {
 public:
  ApuestasSacadas(uint64_t posibles, int64_t sacadas) {
    if (posibles <= (uint64_t{1} << 27)) {
      bits_.assign(static_cast<size_t>((posibles + 63) / 64), 0);
    } else {
      size_t capacidad = 16;
      while (capacidad < 2 * static_cast<uint64_t>(sacadas)) capacidad <<= 1;
      tabla_.assign(capacidad, 0);
    }
  }
  // Anota la apuesta; false si ya estaba.
  bool Anotar(uint64_t orden) {
    if (!bits_.empty()) {
      uint64_t& w = bits_[static_cast<size_t>(orden >> 6)];
      const uint64_t m = uint64_t{1} << (orden & 63);
      if (w & m) return false;
      w |= m;
      return true;
    }
    const uint64_t clave = orden + 1;  // 0 = hueco libre
    const size_t mascara = tabla_.size() - 1;
    for (size_t i = static_cast<size_t>((clave * 0x9E3779B97F4A7C15ull) >> 20) & mascara;; i = (i + 1) & mascara) {
      if (tabla_[i] == clave) return false;
      if (tabla_[i] == 0) {
        tabla_[i] = clave;
        return true;
      }
    }
  }
  bool Esta(uint64_t orden) const {
    return (bits_[static_cast<size_t>(orden >> 6)] >> (orden & 63)) & 1;  // solo con bits
  }

 private:
  std::vector<uint64_t> bits_, tabla_;
};

}  // namespace

MatrizApuestas GenerarPorNumeros(const std::vector<int>& numeros, int K, int32_t N, Aleatorio& azar) {
  const int V = static_cast<int>(numeros.size());
  if (K < 1 || K > 12 || V < K) throw ErrorCombiplan("DEBE SELECCIONAR MINIMO " + std::to_string(K) + " NUMEROS");
  if (N < 1 || N > kMaxApuestasGeneradas) throw ErrorCombiplan("NUMERO DE APUESTAS NO VALIDO");
  std::vector<int> ordenados(numeros);
  std::sort(ordenados.begin(), ordenados.end());
  if (V > 90 || ordenados.front() < 1 || ordenados.back() > 90 ||
      std::adjacent_find(ordenados.begin(), ordenados.end()) != ordenados.end())
    throw ErrorCombiplan("LOS NUMEROS HAN DE SER DISTINTOS, DEL 1 AL 90");
  MatrizApuestas m;
  const uint64_t posibles = kBinomiales.c[V][K];
  // Pasa a f cada apuesta posible, en orden lexicográfico, mientras f devuelva true.
  const auto recorrerTodas = [&](auto&& f) {
    std::array<int, 12> idx{};
    std::array<uint8_t, 12> ap{};
    for (int d = 0; d < K; ++d) idx[static_cast<size_t>(d)] = d;
    for (;;) {
      for (int d = 0; d < K; ++d)
        ap[static_cast<size_t>(d)] = static_cast<uint8_t>(ordenados[static_cast<size_t>(idx[static_cast<size_t>(d)])]);
      if (!f(ap.data())) return;
      int d = K - 1;
      while (d >= 0 && idx[static_cast<size_t>(d)] == V - K + d) --d;
      if (d < 0) return;
      ++idx[static_cast<size_t>(d)];
      for (int e = d + 1; e < K; ++e) idx[static_cast<size_t>(e)] = idx[static_cast<size_t>(e - 1)] + 1;
    }
  };
  if (static_cast<uint64_t>(N) >= posibles) {
    // Todas las posibles, en orden.
    m.Redimensionar(static_cast<int32_t>(posibles), K);
    int32_t b = 1;
    recorrerTodas([&](const uint8_t* ap) {
      std::copy(ap, ap + K, m.Apuesta(b++));
      return true;
    });
    return m;
  }
  // Número de orden de una apuesta (ascendente) entre las C(V, K): sistema combinatorio de las posiciones.
  std::array<int, 91> posicion{};
  for (int i = 0; i < V; ++i) posicion[static_cast<size_t>(ordenados[static_cast<size_t>(i)])] = i;
  const auto orden = [&](const uint8_t* ap) {
    uint64_t r = 0;
    for (int d = 0; d < K; ++d) r += kBinomiales.c[posicion[ap[d]]][d + 1];
    return r;
  };
  std::vector<int> lista(numeros);
  // Barajado parcial: los K primeros de la lista son la apuesta.
  const auto sortear = [&](uint8_t* ap) {
    for (int d = 0; d < K; ++d) {
      const auto r = static_cast<size_t>(d + azar.Entre0y(V - d));
      std::swap(lista[static_cast<size_t>(d)], lista[r]);
    }
    for (int d = 0; d < K; ++d) ap[d] = static_cast<uint8_t>(lista[static_cast<size_t>(d)]);
    std::sort(ap, ap + K);
  };
  m.Redimensionar(N, K);
  if (2 * static_cast<uint64_t>(N) <= posibles) {
    // Pocas de las posibles: se sortea hasta dar con una que no haya salido.
    ApuestasSacadas sacadas(posibles, N);
    for (int32_t b = 1; b <= N; ++b) {
      do {
        sortear(m.Apuesta(b));
      } while (!sacadas.Anotar(orden(m.Apuesta(b))));
    }
    return m;
  }
  // Más de la mitad: se sortean las que se quedan fuera, se toman las demás y se barajan.
  const int64_t fuera = static_cast<int64_t>(posibles) - N;
  ApuestasSacadas excluidas(posibles, fuera);
  std::array<uint8_t, 12> ap{};
  for (int64_t e = 0; e < fuera;) {
    sortear(ap.data());
    if (excluidas.Anotar(orden(ap.data()))) ++e;
  }
  int32_t b = 1;
  recorrerTodas([&](const uint8_t* todas) {
    if (!excluidas.Esta(orden(todas))) std::copy(todas, todas + K, m.Apuesta(b++));
    return b <= N;
  });
  for (int32_t i = N; i > 1; --i) {
    const auto j = static_cast<int32_t>(1 + azar.Entre0y(i));
    if (j != i) std::swap_ranges(m.Apuesta(i), m.Apuesta(i) + K, m.Apuesta(j));
  }
  return m;
}

std::string AvisoApuestasPosibles(int V, int K, int64_t pedidas) {
  const double posibles = NumeroCombinaciones(V, K);
  if (static_cast<double>(pedidas) <= posibles) return {};
  return "AVISO: Con " + std::to_string(V) + " números solo hay " + FormatoCantidad(posibles) +
         " apuestas distintas de " + std::to_string(K) + " (Apuestas posibles: " + FormatoCantidad(posibles) +
         ") y se han pedido " + FormatoCantidad(static_cast<double>(pedidas)) + ": se generan todas las posibles.";
}

Resultado<void> ComprobarPorcentajes(const PorcentajesNumeros& p, int64_t N) {
  int suma = 0, valorados = 0;
  for (int n = 1; n <= 49; ++n) {
    const int v = p[static_cast<size_t>(n)];
    if (v < 0 || v > 100)
      return Fallo{"ERROR: EL PORCENTAJE DEL NUMERO " + std::to_string(n) + " DEBE ESTAR ENTRE 1 Y 100"};
    suma += v;
    valorados += v > 0;
  }
  if (valorados == 0) return Fallo{"ERROR: DEBE SELECCIONAR EL PORCENTAJE DE ALGUN NUMERO"};
  if (suma > kMaxSumaPorcentajes)
    return Fallo{"ERROR: LA SUMA DE LOS PORCENTAJES (" + std::to_string(suma) +
                 "%) NO PUEDE PASAR DEL 600% (6 NUMEROS POR APUESTA)"};
  if (N < 1 || N > kMaxApuestasGeneradas)
    return Fallo{"ERROR: EL NUMERO DE APUESTAS A GENERAR DEBE ESTAR ENTRE 1 Y 10000000"};
  return {};
}

std::array<int32_t, 50> CuposPorcentajes(const PorcentajesNumeros& p, int32_t N) {
  std::array<int32_t, 50> q{};
  int64_t total = 0;
  for (int n = 1; n <= 49; ++n) {
    q[static_cast<size_t>(n)] =
        static_cast<int32_t>(std::floor(p[static_cast<size_t>(n)] * static_cast<double>(N) / 100.0 + 0.5));
    total += q[static_cast<size_t>(n)];
  }
  // El redondeo no puede pedir más huecos de los que hay: se quita a los más redondeados hacia arriba.
  while (total > 6LL * N) {
    int peor = 0;
    double exceso = -1;
    for (int n = 1; n <= 49; ++n) {
      const double e = q[static_cast<size_t>(n)] - p[static_cast<size_t>(n)] * static_cast<double>(N) / 100.0;
      if (q[static_cast<size_t>(n)] > 0 && e > exceso) {
        exceso = e;
        peor = n;
      }
    }
    --q[static_cast<size_t>(peor)];
    --total;
  }
  return q;
}

MatrizApuestas GenerarPorPorcentajes(const PorcentajesNumeros& p, int32_t N, Aleatorio& azar) {
  if (const auto bien = ComprobarPorcentajes(p, N); !bien) throw ErrorCombiplan(bien.Causa().substr(7));
  const auto cupos = CuposPorcentajes(p, N);
  MatrizApuestas m;
  m.Redimensionar(N, 6);
  std::vector<uint8_t> libres(static_cast<size_t>(N) + 1, 6);
  // Cubos de apuestas por huecos libres (0..6); se toman siempre de los más libres para que el reparto
  // quede equilibrado (huecos que difieren como mucho en 1), lo que garantiza que todo cupo cabe.
  std::array<std::vector<int32_t>, 7> cubos;
  cubos[6].resize(static_cast<size_t>(N));
  std::iota(cubos[6].begin(), cubos[6].end(), 1);
  std::vector<int> orden;
  for (int n = 1; n <= 49; ++n)
    if (cupos[static_cast<size_t>(n)] > 0) orden.push_back(n);
  std::stable_sort(orden.begin(), orden.end(),
                   [&](int a, int b) { return cupos[static_cast<size_t>(a)] > cupos[static_cast<size_t>(b)]; });
  for (int n : orden) {
    int32_t falta = cupos[static_cast<size_t>(n)];
    std::array<std::vector<int32_t>, 7> tomadas;
    for (int f = 6; f >= 1 && falta > 0; --f) {
      auto& cubo = cubos[static_cast<size_t>(f)];
      const auto tam = static_cast<int32_t>(cubo.size());
      if (tam <= falta) {
        tomadas[static_cast<size_t>(f)] = std::move(cubo);
        cubo.clear();
        falta -= tam;
        continue;
      }
      // Elige `falta` apuestas al azar del cubo (barajado parcial, se quitan del final).
      for (int32_t d = 0; d < falta; ++d) {
        const auto r = static_cast<size_t>(d + azar.Entre0y(tam - d));
        std::swap(cubo[static_cast<size_t>(d)], cubo[r]);
      }
      tomadas[static_cast<size_t>(f)].assign(cubo.begin(), cubo.begin() + falta);
      cubo.erase(cubo.begin(), cubo.begin() + falta);
      falta = 0;
    }
    for (int f = 1; f <= 6; ++f)
      for (int32_t b : tomadas[static_cast<size_t>(f)]) {
        const int usados = 6 - libres[static_cast<size_t>(b)];
        m.Apuesta(b)[usados] = static_cast<uint8_t>(n);
        --libres[static_cast<size_t>(b)];
        cubos[static_cast<size_t>(f - 1)].push_back(b);
      }
  }
  // Los huecos que quedan, con números sin valorar al azar (si no bastan, con cualquiera que falte).
  std::vector<int> sinValorar, todos;
  for (int n = 1; n <= 49; ++n) {
    todos.push_back(n);
    if (p[static_cast<size_t>(n)] == 0) sinValorar.push_back(n);
  }
  for (int32_t b = 1; b <= N; ++b) {
    uint8_t* ap = m.Apuesta(b);
    int usados = 6 - libres[static_cast<size_t>(b)];
    for (const std::vector<int>* fuente : {&sinValorar, &todos}) {
      std::vector<int> posibles;
      for (int n : *fuente)
        if (std::find(ap, ap + usados, n) == ap + usados) posibles.push_back(n);
      const int tam = static_cast<int>(posibles.size());
      for (int d = 0; d < tam && usados < 6; ++d) {
        const auto r = static_cast<size_t>(d + azar.Entre0y(tam - d));
        std::swap(posibles[static_cast<size_t>(d)], posibles[r]);
        ap[usados++] = static_cast<uint8_t>(posibles[static_cast<size_t>(d)]);
      }
    }
    std::sort(ap, ap + 6);
  }
  return m;
}

bool LeerPorcentajesGenerador(std::string_view texto, PorcentajesNumeros& p) {
  const auto lineas = PartirLineas(texto);
  if (lineas.empty()) return false;
  const std::string linea = Recortar(lineas.front());
  size_t desde = 0;
  for (int n = 1; n <= 49; ++n) {
    if (desde > linea.size()) return false;
    const size_t blanco = linea.find(' ', desde);
    const std::string campo = linea.substr(desde, blanco == std::string::npos ? std::string::npos : blanco - desde);
    desde = blanco == std::string::npos ? linea.size() + 1 : blanco + 1;
    const auto v = LeerCifras(campo, 3);
    if (!v || *v > 100) return false;
    if (*v != 0) p[static_cast<size_t>(n)] = static_cast<int>(*v);
  }
  return true;
}

std::string TextoPorcentajesGenerador(const PorcentajesNumeros& p) {
  std::string t;
  for (int n = 1; n <= 49; ++n) {
    if (n > 1) t += ' ';
    t += std::to_string(std::clamp(p[static_cast<size_t>(n)], 0, 100));
  }
  return t + "\r\n";
}

}  // namespace combiplan
