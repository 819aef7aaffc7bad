#pragma once
// Reducción escrita paso a paso, tal cual el algoritmo, sin ninguna optimización (solo para pruebas):
// sirve de referencia para comprobar que el motor rápido elige las mismas apuestas.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Desarrollo.h"
#include "engine/MatrizApuestas.h"
#include "engine/OpcionesReduccion.h"
#include "engine/Ordenaciones.h"
#include "services/Aleatorio.h"

namespace combiplan::pruebas {

class ReduccionLiteral {
 public:
  // Entradas.
  MatrizApuestas cond;         // posiciones
  std::vector<uint8_t> lista;  // 1..V
  int V = 0, K = 0;
  bool DesarrolloCompleto = false;
  OpcionesReduccion o;
  int pararTrasCiclos = 0;  // 0 = nunca; si no, "parada" tras ese ciclo completado
  // Salidas.
  std::vector<std::vector<uint8_t>> resultado;  // números
  std::vector<int32_t> escritos;                // cuenta de cada resultado escrito, en orden
  double ciclos = 0;
  int32_t mejor = 0;
  bool rutaCobertura = false;

  void Reducir() {
    N = cond.NumApuestas();
    // Tablas del paso 13 del cálculo.
    Orden.assign(N + 1, 0);
    for (int i = 0; i <= N; ++i) Orden[i] = i;
    g.Reiniciar();
    g.Sembrar(1234);
    ciclos = 0;
    stop = false;
    if (o.Porcentaje == 0 || o.Porcentaje > 100) o.Porcentaje = 100;
    if (o.NuApuestas < 1) o.NuApuestas = 1;
    if (K != 6) o.ApuestasExactas = 0;
    P = (o.ApuestasExactas == 1 || o.ActivarNumeroApuestas != 0) ? 100 : o.Porcentaje;
    const int t = o.Tipo;
    bool cobertura = false;
    if (o.Metodo == 1) {
      if (V <= 24)
        cobertura = t <= 2;
      else if (V <= 53)
        cobertura = t <= 1;
    }
    rutaCobertura = cobertura;
    if (cobertura) {
      radio = 2 * t;
      PrepararTablas();
      ReducirMaximaCobertura();
    } else {
      radio = t;
      ReducirRapido();
    }
    stop = true;
  }

 private:
  int32_t N = 0;
  Aleatorio g;
  bool stop = false;
  int radio = 0, P = 100;
  int32_t cubiertas = 0;
  std::vector<int32_t> Orden;

  void Ciclo() {
    if (pararTrasCiclos > 0 && ciclos >= pararTrasCiclos) stop = true;
  }

  void BarajarOrden(int32_t n) {
    g.Reiniciar();
    g.Sembrar(ciclos + 1234);
    for (int32_t i = 1; i <= n; ++i) {
      const int64_t j = static_cast<int64_t>(std::floor(g.Siguiente() * n + 1));
      std::swap(Orden[i], Orden[j]);
    }
  }

  void Escribir(const std::vector<std::vector<uint8_t>>& apuestas) {
    resultado = apuestas;
    escritos.push_back(static_cast<int32_t>(apuestas.size()));
  }

  // ------------------------------------------------------------ "Fast"
  void ReducirRapido() {
    mejor = N + 1;
    ciclos = 0;
    if (radio == 0) BarajarOrden(N);
    while (!stop) {
      cubiertas = 0;
      std::vector<bool> cubierta(N + 1, false);
      int32_t i = 0;
      int e = 0;
      std::vector<int32_t> elegidas;
      bool abandonado = false;
      for (int32_t place = 1; place <= N; ++place) {
        if (place % 100 == 0 && stop) return;
        const int32_t b = Orden[place];
        if (cubierta[b]) continue;
        cubierta[b] = true;
        i = i + 1;
        cubiertas = cubiertas + 1;
        if (i > mejor) {
          abandonado = true;
          break;
        }
        elegidas.push_back(b);
        for (int32_t j = 1; j <= N; ++j) {
          if (cubierta[j]) continue;
          int cuenta = 0;
          for (int x = 1; x <= K; ++x)
            for (int y = 1; y <= K; ++y)
              if (cond(b, x) == cond(j, y)) {
                ++cuenta;
                break;
              }
          if (cuenta >= K - radio) {
            cubierta[j] = true;
            cubiertas = cubiertas + 1;
          }
        }
        e = static_cast<int>(std::floor(static_cast<double>(cubiertas) / N * 100));
        bool fin;
        if (o.ActivarNumeroApuestas == 0 || o.ApuestasExactas == 1)
          fin = e >= P;
        else
          fin = e >= 100 || (o.ActivarCiclos == 0 && i == o.NuApuestas);
        if (fin) break;
      }
      if (!abandonado) {
        if (i < mejor) {
          std::vector<std::vector<uint8_t>> r;
          for (int32_t b : elegidas) {
            std::vector<uint8_t> ap;
            for (int x = 1; x <= K; ++x) ap.push_back(lista[cond(b, x)]);
            r.push_back(ap);
          }
          Escribir(r);
          mejor = i;
          if ((o.ActivarNumeroApuestas == 0 && o.ActivarCiclos == 0) || i == 1 ||
              (o.ActivarNumeroApuestas != 0 && o.ApuestasExactas == 0 && o.NuApuestas >= i)) {
            ciclos = ciclos + 1;
            Ciclo();
            break;
          }
        }
      }
      ciclos = ciclos + 1;
      Ciclo();
      BarajarOrden(N);
      if (o.ActivarCiclos == 0) break;
    }
  }

  // ------------------------------------------------------------ "Optimus"
  std::vector<std::vector<uint8_t>> MatrizIncidencia;  // [b][p]
  std::vector<double> TablaClaves;
  double ClaveMinima = 0, ClaveMaxima = 0;
  int32_t NumClaves = 0;
  std::vector<int32_t> Cont;  // índice −1..X en [i + 1]
  std::vector<int32_t> Copia;
  std::vector<uint8_t> VectorPosiciones;
  std::vector<int32_t> elegidasCiclo;
  int32_t objetivo = 0, inicio = 1, elegida = 0;

  int32_t& C(int32_t i) { return Cont[i + 1]; }

  double Clave(const std::vector<uint8_t>& v) const {
    double c = 1;
    for (int p = 1; p <= V; ++p)
      if (v[p]) c += std::pow(2.0, V - p);
    return c;
  }
  int Unos(const std::vector<uint8_t>& v) const {
    int u = 0;
    for (int p = 1; p <= V; ++p) u += v[p];
    return u;
  }

  void PrepararTablas() {
    MatrizIncidencia.assign(N + 1, std::vector<uint8_t>(V + 1, 0));
    for (int32_t b = 1; b <= N; ++b)
      for (int x = 1; x <= K; ++x) MatrizIncidencia[b][cond(b, x)] = 1;
    NumClaves = N;
    if (V < 25) {
      Cont.assign((size_t{1} << V) + 2, 0);
      TablaClaves.assign((size_t{1} << V) + 1, 0.0);
      for (int32_t b = 1; b <= N; ++b) TablaClaves[static_cast<size_t>(Clave(MatrizIncidencia[b]))] = 1.0;
    } else {
      Cont.assign(N + 2, 0);
      TablaClaves.assign(N + 1, 0.0);
      for (int32_t b = 1; b <= N; ++b) TablaClaves[N - b + 1] = Clave(MatrizIncidencia[b]);
      OrdenarAscendente(TablaClaves, 1, N);
      ClaveMinima = TablaClaves[1];
      ClaveMaxima = TablaClaves[N];
    }
    VectorPosiciones.assign(V + 1, 0);
  }

  int32_t BusquedaBinaria(double clave) const {
    if (V <= 24) {
      const auto k = static_cast<int64_t>(std::nearbyint(clave));
      return TablaClaves[k] == 1.0 ? static_cast<int32_t>(k) : -1;
    }
    if (clave < ClaveMinima || clave > ClaveMaxima) return -1;
    int64_t lo = 1, hi = NumClaves;
    if (hi < 1) return -1;
    while (hi >= lo) {
      const int64_t mid = detalle::IndiceCentral(lo, hi);
      if (TablaClaves[mid] == clave) return static_cast<int32_t>(mid);
      if (TablaClaves[mid] > clave)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    return -1;
  }

  bool EsApuestaDelConjunto(const std::vector<uint8_t>& v) const {
    if (Unos(v) != K) return false;
    if (DesarrolloCompleto) return true;
    return BusquedaBinaria(Clave(v)) != -1;
  }

  bool EstaSinCubrir(const std::vector<uint8_t>& v) const {
    for (int32_t b : elegidasCiclo) {
      int suma = 0;
      bool lejos = false;
      for (int p = 1; p <= V; ++p) {
        suma += MatrizIncidencia[b][p] != v[p] ? 1 : 0;
        if (suma > radio) {
          lejos = true;
          break;
        }
      }
      if (!lejos) return false;
    }
    return true;
  }

  // Recorre la bola de u dando voltajes y deshaciéndolos, como está escrito.
  template <class F>
  void Bola(std::vector<uint8_t> u, F&& f) {
    f(u);
    if (radio >= 2)
      for (int i = 1; i <= V - 1; ++i)
        for (int j = i + 1; j <= V; ++j)
          if (u[i] != u[j]) {
            u[i] ^= 1;
            u[j] ^= 1;
            f(u);
            u[i] ^= 1;
            u[j] ^= 1;
          }
    if (radio >= 4)
      for (int i = 1; i <= V; ++i)
        for (int j = i + 1; j <= V; ++j)
          for (int k = j + 1; k <= V; ++k)
            for (int l = k + 1; l <= V; ++l) {
              u[i] ^= 1;
              u[j] ^= 1;
              u[k] ^= 1;
              u[l] ^= 1;
              if (Unos(u) == K) f(u);
              u[i] ^= 1;
              u[j] ^= 1;
              u[k] ^= 1;
              u[l] ^= 1;
            }
  }

  void DescontarBola(const std::vector<uint8_t>& u) {
    Bola(u, [&](const std::vector<uint8_t>& w) {
      const int32_t i = BusquedaBinaria(Clave(w));
      if (i != -1) C(i) = C(i) - 1;
    });
  }

  bool ContarCoberturaInicial() {
    if (DesarrolloCompleto) {
      auto comb = [](int n, int k) -> double {
        if (k > n) return 0;
        double f = 1, a = 1, b = 1;
        for (int i = 2; i <= n; ++i) f *= i;
        for (int i = 2; i <= n - k; ++i) a *= i;
        for (int i = 2; i <= k; ++i) b *= i;
        return std::nearbyint(f / (a * b));
      };
      double bola = 1;
      if (radio == 2) bola = 1 + K * (V - K);
      if (radio == 4) bola = 1 + K * (V - K) + comb(K, 2) * comb(V - K, 2);
      const int32_t X = V < 25 ? (1 << V) : N;
      for (int32_t i = 1; i <= X; ++i) C(i) = static_cast<int32_t>(bola);
      return true;
    }
    for (int32_t i = 1; i <= N; ++i) {
      if (i % 500 == 0 && stop) return false;
      Bola(MatrizIncidencia[i], [&](const std::vector<uint8_t>& w) {
        const int32_t k = BusquedaBinaria(Clave(w));
        if (k != -1) C(k) = C(k) + 1;
      });
    }
    return true;
  }

  void ElegirApuesta() {
    int32_t best = 0;
    for (;;) {
      bool parar = false;
      for (int32_t place = inicio; place <= N; ++place) {
        const int32_t c = Orden[place];
        double clave = Clave(MatrizIncidencia[c]);
        if (V >= 25) clave = BusquedaBinaria(clave);
        const int32_t v = C(static_cast<int32_t>(clave));
        if (v > best) {
          elegida = c;
          best = v;
          if (v == objetivo) {
            inicio = place + 1;
            parar = true;
            break;
          }
        }
      }
      if (parar) break;
      if (inicio == 1) break;
      inicio = 1;
      objetivo = objetivo - 1;
      best = best - 1;
    }
    VectorPosiciones = MatrizIncidencia[elegida];
    objetivo = best;
    cubiertas = cubiertas + best;
  }

  void ActualizarCobertura() {
    if (radio == 0) {
      if (EsApuestaDelConjunto(VectorPosiciones)) DescontarBola(VectorPosiciones);
      return;
    }
    Bola(VectorPosiciones, [&](const std::vector<uint8_t>& w) {
      if (EsApuestaDelConjunto(w) && EstaSinCubrir(w)) DescontarBola(w);
    });
  }

  void ReducirMaximaCobertura() {
    if (!ContarCoberturaInicial()) return;
    BarajarOrden(N);
    mejor = N + 1;
    Copia = Cont;
    int32_t objetivoInicial = 0;
    for (size_t i = 1; i < Cont.size(); ++i) objetivoInicial = std::max(objetivoInicial, Cont[i]);
    do {
      elegidasCiclo.clear();
      cubiertas = 0;
      int32_t n = 0;
      objetivo = objetivoInicial;
      inicio = 1;
      for (;;) {
        ElegirApuesta();
        n = n + 1;
        if (n >= mejor) break;
        ActualizarCobertura();
        elegidasCiclo.push_back(elegida);
        const int e = static_cast<int>(std::floor(static_cast<double>(cubiertas) / N * 100));
        if (stop) return;
        bool seguir;
        if (o.ActivarNumeroApuestas == 0 || o.ApuestasExactas == 1)
          seguir = e < P;
        else
          seguir = e < 100 && (o.ActivarCiclos != 0 || n != o.NuApuestas);
        if (!seguir) break;
      }
      ciclos = ciclos + 1;
      Ciclo();
      if (n < mejor) {
        mejor = n;
        std::vector<std::vector<uint8_t>> r;
        for (int32_t b : elegidasCiclo) {
          std::vector<uint8_t> ap;
          for (int p = 1; p <= V; ++p)
            if (MatrizIncidencia[b][p] == 1) ap.push_back(lista[p]);
          r.push_back(ap);
        }
        Escribir(r);
        if (n == 1 || (o.ActivarNumeroApuestas != 0 && o.ApuestasExactas == 0 && o.NuApuestas >= n)) break;
      }
      Cont = Copia;
      Cont[0] = 0;
      BarajarOrden(N);
    } while (o.ActivarCiclos != 0);
  }
};

}  // namespace combiplan::pruebas
