#include "engine/AjusteExacto.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "services/Aleatorio.h"
#include "services/Errores.h"

namespace combiplan {

double Combinaciones(int a, int b) {
  if (a < b || b < 0) return 0.0;
  double num = 1.0, den = 1.0;
  for (int i = a - b + 1; i <= a; ++i) num *= i;
  for (int i = 2; i <= b; ++i) den *= i;
  return num / den;
}

int64_t RangoCombinacion(const uint8_t* numeros, int rango, int K) {
  double s = 0;
  for (int j = 1; j <= K; ++j) s += Combinaciones(rango - numeros[j - 1], K + 1 - j);
  return static_cast<int64_t>(Combinaciones(rango, K) - s);
}

bool CombinacionDeRango(int64_t rango, int K, int rangoNumeros, uint8_t* numeros) {
  if (K < 1 || rango < 1 || static_cast<double>(rango) > Combinaciones(rangoNumeros, K)) return false;
  double acc = 0;
  int c = 0;
  for (int i = 1; i <= K - 1; ++i) {
    for (;;) {
      ++c;
      if (c > rangoNumeros) return false;
      const double v = Combinaciones(rangoNumeros - c, K - i);
      if (acc + v >= static_cast<double>(rango)) break;
      acc += v;
    }
    numeros[i - 1] = static_cast<uint8_t>(c);
  }
  const double ultimo = (K >= 2 ? numeros[K - 2] : 0) + (static_cast<double>(rango) - acc);
  if (ultimo > rangoNumeros) return false;
  numeros[K - 1] = static_cast<uint8_t>(ultimo);
  return true;
}

namespace {

void Recortar(MatrizApuestas& reducidas, int32_t Q) {
  MatrizApuestas m;
  m.Redimensionar(Q, reducidas.K());
  std::copy_n(reducidas.Apuesta(1), static_cast<size_t>(Q) * static_cast<size_t>(reducidas.K()), m.Apuesta(1));
  reducidas = std::move(m);
}

// Tres pasadas de intercambios con el generador reiniciado y sembrado con 1.
void Barajar(std::vector<int32_t>& orden, int32_t n, const AjusteExacto& a, int32_t cada) {
  Aleatorio g;
  g.Reiniciar();
  g.Sembrar(1);
  for (int pasada = 0; pasada < 3; ++pasada)
    for (int32_t j = 1; j <= n; ++j) {
      std::swap(orden[static_cast<size_t>(j)], orden[static_cast<size_t>(g.Entre1y(n))]);
      if (cada > 0 && j % cada == 0) {
        if (a.barra) a.barra(static_cast<int>(std::floor(static_cast<double>(j) / n * 100.0)));
        if (a.ceder) a.ceder();
      }
    }
}

uint64_t Codigo(const uint8_t* numeros, int K) {
  uint64_t c = 0;
  for (int j = 0; j < K; ++j) c = (c << 7) | numeros[j];
  return c;
}

}  // namespace

void AjustarApuestasExactas(MatrizApuestas& reducidas, int32_t Q, const AjusteExacto& a) {
  const int32_t R = reducidas.NumApuestas();
  const int K = reducidas.K();
  if (Q < 1 || R == Q) return;
  if (R > Q) {
    Recortar(reducidas, Q);
    return;
  }
  if (!a.condicionadas || !a.listaNumeros || K < 1 || K > 9) throw ErrorCombiplan("Ajuste exacto sin datos");
  const auto& lista = *a.listaNumeros;
  const MatrizApuestas& cond = *a.condicionadas;
  const int32_t Nc = cond.NumApuestas();
  MatrizApuestas trabajo;
  trabajo.Redimensionar(Q, K);
  if (R > 0) std::copy_n(reducidas.Apuesta(1), static_cast<size_t>(R) * static_cast<size_t>(K), trabajo.Apuesta(1));
  int32_t i = R + 1;
  uint8_t numeros[12];
  auto traducir = [&](int32_t b) {
    const uint8_t* p = cond.Apuesta(b);
    for (int j = 0; j < K; ++j) numeros[j] = lista[p[j]];
  };
  const bool hasta49 =
      a.rango <= 49 && K == 6 && std::all_of(lista.begin() + 1, lista.end(), [](uint8_t n) { return n <= 49; });
  if (hasta49) {
    // Todas las combinaciones de 6 de 49 por su rango.
    const int32_t T = kCombinaciones49_6;
    std::vector<uint8_t> marcas(static_cast<size_t>(T) + 1, 1);
    std::vector<int32_t> orden(static_cast<size_t>(T) + 1);
    for (int32_t j = 0; j <= T; ++j) orden[static_cast<size_t>(j)] = j;
    for (int32_t b = 1; b <= Nc; ++b) {
      traducir(b);
      marcas[static_cast<size_t>(RangoCombinacion(numeros))] = 0;
    }
    for (int32_t b = 1; b <= R; ++b) marcas[static_cast<size_t>(RangoCombinacion(reducidas.Apuesta(b)))] = 1;
    Barajar(orden, T, a, 50000);
    for (int32_t j = 1; j <= T && i <= Q; ++j) {
      if (j % 10000 == 0) {
        if (a.barra) a.barra(static_cast<int>(std::floor(static_cast<double>(j) / T * 100.0)));
        if (a.ceder) a.ceder();
      }
      const int32_t r = orden[static_cast<size_t>(j)];
      if (marcas[static_cast<size_t>(r)] == 0 && CombinacionDeRango(r, 6, 49, trabajo.Apuesta(i))) ++i;
    }
  } else {
    // Números por encima de 49: las condicionadas en un orden dado por el mismo generador (semilla 1).
    std::unordered_set<uint64_t> usadas;
    for (int32_t b = 1; b <= R; ++b) usadas.insert(Codigo(reducidas.Apuesta(b), K));
    std::vector<int32_t> orden(static_cast<size_t>(Nc) + 1);
    for (int32_t j = 0; j <= Nc; ++j) orden[static_cast<size_t>(j)] = j;
    Barajar(orden, Nc, a, 50000);
    for (int32_t j = 1; j <= Nc && i <= Q; ++j) {
      if (j % 10000 == 0) {
        if (a.barra) a.barra(static_cast<int>(std::floor(static_cast<double>(j) / Nc * 100.0)));
        if (a.ceder) a.ceder();
      }
      traducir(orden[static_cast<size_t>(j)]);
      if (usadas.insert(Codigo(numeros, K)).second) {
        std::copy_n(numeros, K, trabajo.Apuesta(i));
        ++i;
      }
    }
  }
  reducidas = std::move(trabajo);
  // Con apuestas repetidas entre las condicionadas puede no haber bastantes distintas: sin apuestas vacías.
  if (i - 1 < Q) Recortar(reducidas, i - 1);
}

}  // namespace combiplan
