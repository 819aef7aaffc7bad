// Filtros de forma de los números: BAJOS Y ALTOS, DECENAS, DISTANCIAS, PARES E IMPARES, SEGUIDOS,
// SUMAS, TERMINACIONES y SUMAS POR TRIOS. Cada uno prepara tablas por posición y por resultado
// antes de la pasada, de modo que en el bucle solo hay sumas y consultas a tablas.
#include <climits>
#include <vector>

#include "filters/Figuras.h"
#include "filters/Recorrido.h"

namespace combiplan::detalle {

namespace {

// Tabla "suma → fuera de todos los intervalos definidos" para sumas 0..maxSuma.
std::vector<uint8_t> TablaIntervalos(const Intervalo* intervalos, int n, int maxSuma) {
  // Every sum starts as failing and is cleared by the first defined interval that contains it.
  // Example: with only [5, 10] defined, 7 passes and 11 fails. With nothing defined every sum
  // fails, so FiltrarSumas and FiltrarSumasPorTrios check AlgunoDefinido first.
  std::vector<uint8_t> falla(static_cast<size_t>(maxSuma) + 1, 1);
  for (int s = 0; s <= maxSuma; ++s)
    for (int i = 0; i < n; ++i)
      if (intervalos[i].Definido() && intervalos[i].minimo <= s && s <= intervalos[i].maximo) {
        falla[static_cast<size_t>(s)] = 0;
        break;
      }
  return falla;
}

bool AlgunoDefinido(const Intervalo* intervalos, int n) {
  for (int i = 0; i < n; ++i)
    if (intervalos[i].Definido()) return true;
  return false;
}

}  // namespace

int32_t FiltrarBajosAltos(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  const bool conAltos = !ListaVacia(e.Altos), conBajos = !ListaVacia(e.Bajos);
  // Veredicto por cantidad de altos A (los bajos son K − A).
  std::array<uint8_t, 13> falla{};
  // A list restricts only when it is not empty. Example: with K = 6 and A = 4 altos, the bet fails
  // if Altos[4] or Bajos[2] is 0 in a non-empty list.
  for (int A = 0; A <= K; ++A) falla[A] = (conAltos && e.Altos[A] == 0) || (conBajos && e.Bajos[K - A] == 0);
  std::array<uint8_t, 256> alto{};
  // Any number above 24 counts as alto; everything else counts as bajo.
  for (int p = 0; p < 256; ++p) alto[p] = r.numero[p] > 24;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned A = 0;
      for (int i = 0; i < k; ++i) A += alto[a[i]];
      return falla[A];
    });
  }));
}

int32_t FiltrarDecenas(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  const ListaCuentas* listas[5] = {&e.Decena0109, &e.Decena1019, &e.Decena2029, &e.Decena3039, &e.Decena4049};
  const bool conFiguras = AlgunoActivo(e.FigurasDecenas, 1, kFigurasDecenas);
  // Las cuentas de las cinco decenas se codifican en base K + 1: clave = Σ (K+1)^decena.
  const unsigned base = static_cast<unsigned>(K) + 1;
  unsigned potencia[6] = {1, 0, 0, 0, 0, 0};
  for (int d = 1; d < 6; ++d) potencia[d] = potencia[d - 1] * base;
  std::vector<uint8_t> falla(potencia[5], 0);
  int c[5];
  // This enumerates every way to spread at most K numbers over the five decades and stores the
  // verdict at its key.
  for (c[0] = 0; c[0] <= K; ++c[0])
    for (c[1] = 0; c[0] + c[1] <= K; ++c[1])
      for (c[2] = 0; c[0] + c[1] + c[2] <= K; ++c[2])
        for (c[3] = 0; c[0] + c[1] + c[2] + c[3] <= K; ++c[3])
          for (c[4] = 0; c[0] + c[1] + c[2] + c[3] + c[4] <= K; ++c[4]) {
            bool f = false;
            // When any decade figure is active, the figure decides alone and the per-decade lists
            // are ignored. Figure 0 never fails.
            if (conFiguras) {
              const int figura = ClasificarFiguraDecenasSeguidos(ConstruirFigura(c, 5));
              f = figura >= 1 && figura <= kFigurasDecenas && e.FigurasDecenas[figura] == 0;
            } else {
              for (int d = 0; d < 5 && !f; ++d) f = !ListaVacia(*listas[d]) && (*listas[d])[c[d]] == 0;
            }
            // Each count is at most K, which is below the base, so every key is unique. Example: K
            // = 6 (base 7) and counts {1,1,1,3,0} give 1 + 7 + 49 + 3·343 = 1086.
            unsigned clave = 0;
            for (int d = 0; d < 5; ++d) clave += static_cast<unsigned>(c[d]) * potencia[d];
            falla[clave] = f;
          }
  std::array<unsigned, 256> aporte{};
  for (int p = 0; p < 256; ++p) {
    const int n = r.numero[p];
    // n / 10 puts 1..9 in decade 0 and 40..49 in decade 4. Numbers outside 1..49 add nothing to
    // any decade.
    if (n >= 1 && n <= 49) aporte[p] = potencia[n / 10];
  }
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned clave = 0;
      for (int i = 0; i < k; ++i) clave += aporte[a[i]];
      return falla[clave];
    });
  }));
}

int32_t FiltrarDistancias(const EstadoFiltros& e, const Recorrido& r) {
  // Cotas de cada par; un par sin definir no limita.
  int lo[6], hi[6];
  for (int j = 1; j <= 5; ++j) {
    lo[j] = e.Distancias[j].Definido() ? e.Distancias[j].minimo : INT_MIN;
    hi[j] = e.Distancias[j].Definido() ? e.Distancias[j].maximo : INT_MAX;
  }
  const int loG = e.Distancia16.Definido() ? e.Distancia16.minimo : INT_MIN;
  const int hiG = e.Distancia16.Definido() ? e.Distancia16.maximo : INT_MAX;
  // The sum bounds are applied as stored, without a Definido check.
  const int loS = e.SumaDistancias.minimo, hiS = e.SumaDistancias.maximo;
  const bool ordenadas = e.DistanciasOrdenadas == 1;
  const auto& num = r.numero;
  auto prueba = [&](auto ordenar) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      const uint8_t n1 = num[a[0]], n2 = num[a[1]], n3 = num[a[2]], n4 = num[a[3]], n5 = num[a[4]], n6 = num[a[5]];
      // Gaps between neighbouring positions of the first six are taken modulo 256 through uint8_t.
      // G is the span from first to last, and S is the sum of the five gaps.
      int d[6] = {0,
                  static_cast<uint8_t>(n2 - n1),
                  static_cast<uint8_t>(n3 - n2),
                  static_cast<uint8_t>(n4 - n3),
                  static_cast<uint8_t>(n5 - n4),
                  static_cast<uint8_t>(n6 - n5)};
      const int G = static_cast<uint8_t>(n6 - n1);
      const int S = d[1] + d[2] + d[3] + d[4] + d[5];
      // With DistanciasOrdenadas set, the gaps are sorted ascending, so bound j applies to the
      // j-th smallest gap; G and S are taken before sorting. Example: 3 8 9 20 21 40 gives gaps
      // 5,1,11,1,19, sorted to 1,1,5,11,19, with G = S = 37.
      if constexpr (decltype(ordenar)::value) {
        // Red de ordenación de cinco elementos.
        auto cx = [&](int i, int j) {
          const int x = std::min(d[i], d[j]), y = std::max(d[i], d[j]);
          d[i] = x;
          d[j] = y;
        };
        cx(1, 2);
        cx(4, 5);
        cx(3, 5);
        cx(3, 4);
        cx(2, 5);
        cx(1, 4);
        cx(1, 3);
        cx(2, 4);
        cx(2, 3);
      }
      bool f = (G < loG) | (G > hiG) | (S < loS) | (S > hiS);
      for (int j = 1; j <= 5; ++j) f |= (d[j] < lo[j]) | (d[j] > hi[j]);
      return f;
    });
  };
  // The true_type or false_type argument picks the sorting branch at compile time through if
  // constexpr.
  return SinParada(ordenadas ? prueba(std::true_type{}) : prueba(std::false_type{}));
}

int32_t FiltrarParesImpares(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  // No pass runs at all when ListaVacia reports ParesActivos empty for K.
  if (ListaVacia(e.ParesActivos, K)) return 0;
  std::array<uint8_t, 256> par{};
  for (int p = 0; p < 256; ++p) par[p] = r.numero[p] % 2 == 0;
  std::array<uint8_t, 13> falla{};
  // A bet fails when its count of even numbers P has ParesActivos[P] equal to 0.
  for (int P = 0; P <= K; ++P) falla[P] = e.ParesActivos[P] == 0;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned P = 0;
      for (int i = 0; i < k; ++i) P += par[a[i]];
      return falla[P];
    });
  }));
}

int32_t FiltrarSeguidos(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  const bool conLista = !ListaVacia(e.NumerosSeguidos, K);
  const bool conFiguras = AlgunoActivo(e.FigurasSeguidos, 1, kFigurasSeguidos);
  if (!conLista && !conFiguras) return 0;
  // El veredicto solo depende de qué números vecinos son consecutivos: bit i = el número i+1
  // sigue al i. Se precalcula para las 2^(K−1) combinaciones.
  const unsigned combinaciones = 1u << (K - 1);
  // There is one verdict per pattern of neighbour links, so K = 6 gives 32 entries.
  std::vector<uint8_t> falla(combinaciones, 0);
  for (unsigned mascara = 0; mascara < combinaciones; ++mascara) {
    int tramos[12];
    int n = 0, largo = 1, maximo = 1;
    // This splits the mask into run lengths. Example with K = 6: 4 5 6 10 20 21 sets bits 0, 1 and
    // 4. That gives runs 3, 1, 2, the figure "312" (number 6, "3-2-1") and a longest run of 3.
    for (int i = 0; i < K - 1; ++i) {
      if ((mascara >> i) & 1u) {
        ++largo;
      } else {
        tramos[n++] = largo;
        largo = 1;
      }
    }
    tramos[n++] = largo;
    for (int i = 0; i < n; ++i) maximo = std::max(maximo, tramos[i]);
    // Active figures decide alone. Otherwise the bet fails unless NumerosSeguidos marks its
    // longest run with 1.
    if (conFiguras) {
      const int figura = ClasificarFiguraDecenasSeguidos(ConstruirFigura(tramos, n));
      falla[mascara] = figura != 0 && e.FigurasSeguidos[figura] == 0;
    } else {
      falla[mascara] = e.NumerosSeguidos[maximo] != 1;
    }
  }
  const auto& num = r.numero;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned mascara = 0;
      for (int i = 0; i + 1 < k; ++i) mascara |= static_cast<unsigned>(num[a[i + 1]] == num[a[i]] + 1) << i;
      return falla[mascara];
    });
  }));
}

int32_t FiltrarSumas(const EstadoFiltros& e, const Recorrido& r) {
  if (!AlgunoDefinido(&e.IntervalosSumas[1], 10)) return 0;
  const int K = r.K;
  // The table covers sums 0..K·255, that is, K numbers of at most 255 each.
  const std::vector<uint8_t> falla = TablaIntervalos(&e.IntervalosSumas[1], 10, K * 255);
  const auto& num = r.numero;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned S = 0;
      for (int i = 0; i < k; ++i) S += num[a[i]];
      return falla[S];
    });
  }));
}

int32_t FiltrarTerminaciones(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  const bool conFiguras = AlgunoActivo(e.FigurasTerminaciones, 1, kFigurasTerminaciones);
  // Cuentas por cifra final en 4 bits cada una (cifras 0..9) y la suma de terminaciones desde el bit 40.
  std::array<uint64_t, 256> aporte{};
  for (int p = 0; p < 256; ++p) {
    const int n = r.numero[p];
    // Example: 23 adds 1 to the digit-3 counter (bits 12..15) and 3 to the sum at bit 40.
    if (n >= 1 && n <= 49) aporte[p] = (1ull << (4 * (n % 10))) | (static_cast<uint64_t>(n % 10) << 40);
  }
  // Por cifra y cuenta: longitud y cifras que aporta a la figura, y si la cuenta está prohibida.
  std::array<std::array<uint32_t, 16>, 10> rasgos{};
  for (int t = 0; t < 10; ++t) {
    const bool restringida = !ListaVacia(e.TerminadosEn[t], K);
    for (int c = 0; c < 16; ++c) {
      // A restricted digit also limits count 0, so if count 0 is not allowed for a digit, that
      // digit must appear. Counts above 12 are always prohibited.
      const bool prohibida = restringida && (c > 12 || e.TerminadosEn[t][c] == 0);
      rasgos[t][c] =
          static_cast<uint32_t>(LongitudCuenta(c)) | (CifrasCuenta(c) << 8) | (static_cast<uint32_t>(prohibida) << 31);
    }
  }
  // Veredicto de la figura por longitud (0..31) y cifras 3, 4, 5 y 6 presentes.
  std::array<uint8_t, 32 * 16> fallaFigura{};
  if (conFiguras)
    for (int L = 0; L < 32; ++L)
      for (unsigned c = 0; c < 16; ++c) {
        // Only digits 3..6 are kept for each length, so c << 3 rebuilds them as bits 3..6 of a
        // digit mask.
        const int figura = ClasificarTerminaciones(L, c << 3);
        fallaFigura[static_cast<size_t>(L) * 16 + c] = figura != 0 && e.FigurasTerminaciones[figura] == 0;
      }
  const unsigned minT = e.SumaTerminacionesMinima, maxT = e.SumaTerminacionesMaxima;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      uint64_t clave = 0;
      for (int i = 0; i < k; ++i) clave += aporte[a[i]];
      const unsigned T = static_cast<unsigned>(clave >> 40);
      uint32_t L = 0, otros = 0;
      // L adds up the figure characters of every digit's count, and otros ORs together their digit
      // masks and prohibited flags. Absent digits add length 0. Example: counts 2, 2, 1, 1 give L
      // = 4 and no digit 3..6, so figure 8 ("2-2-1-1").
      for (int t = 0; t < 10; ++t) {
        const uint32_t x = rasgos[t][(clave >> (4 * t)) & 0xF];
        L += x & 0xFF;
        otros |= x;
      }
      const uint32_t cifras = (otros >> (8 + 3)) & 0xF;  // cifras 3, 4, 5 y 6
      // A bet fails on a terminations sum outside minT..maxT, on any prohibited count, or on a
      // rejected figure. fallaFigura is all zeros when no figure is active.
      return (T < minT) | (T > maxT) | (otros >> 31) | fallaFigura[(L & 0x1F) * 16 + cifras];
    });
  }));
}

int32_t FiltrarSumasPorTrios(const EstadoFiltros& e, const Recorrido& r) {
  const bool conT1 = AlgunoDefinido(&e.IntervalosT1[1], 5), conT2 = AlgunoDefinido(&e.IntervalosT2[1], 5);
  if (!conT1 && !conT2) return 0;
  const int K = r.K;
  // Both tables start as all zeros, so nothing fails. A table is replaced only when its trio has
  // defined intervals.
  std::vector<uint8_t> falla1(3 * 255 + 1, 0), falla2(static_cast<size_t>(std::max(K - 3, 0)) * 255 + 1, 0);
  if (conT1) falla1 = TablaIntervalos(&e.IntervalosT1[1], 5, 3 * 255);
  if (conT2) falla2 = TablaIntervalos(&e.IntervalosT2[1], 5, std::max(K - 3, 0) * 255);
  const auto& num = r.numero;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      unsigned T1 = 0, T2 = 0;
      // T1 sums the first three positions and T2 sums the rest. With K ≤ 3, T2 stays 0 and reads
      // the only entry of its table.
      for (int i = 0; i < 3 && i < k; ++i) T1 += num[a[i]];
      for (int i = 3; i < k; ++i) T2 += num[a[i]];
      return falla1[T1] | falla2[T2];
    });
  }));
}

}  // namespace combiplan::detalle
