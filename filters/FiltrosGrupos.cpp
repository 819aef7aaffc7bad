// Filtros de grupos: GRUPOS DE NUMEROS, GRUPOS RELACIONADOS, POSICIONES, HOMOLOGOS,
// GRUPOS DE APUESTAS y GRUPOS VALORACIONES. Los de varios grupos hacen una pasada por grupo.
#include <vector>

#include "filters/Recorrido.h"

namespace combiplan::detalle {

namespace {

// Only entries exactly equal to 1 at indexes 1..90 become members; index 0 is ignored.
Mascara128 MascaraFila(const std::array<uint8_t, 91>& fila) {
  Mascara128 m;
  for (unsigned n = 1; n <= 90; ++n)
    if (fila[n] == 1) m.Poner(n);
  return m;
}

// ¿Pueden darse subgrupos distintos a las condiciones i..nc−1? cumple[i]: bit f = el subgrupo f
// cumple la condición i.
bool Asignar(const uint8_t* cumple, int i, int nc, unsigned usados) {
  // This is a backtracking search in which each condition takes a subgroup not yet used. Reaching
  // nc means every condition got a distinct subgroup.
  if (i == nc) return true;
  // libres &= libres − 1 clears the lowest candidate after trying it. When all candidates are
  // exhausted, the caller backtracks. Example: cumple = {0b01, 0b01} fails, since both conditions
  // want subgroup 0.
  for (unsigned libres = cumple[i] & ~usados; libres != 0; libres &= libres - 1) {
    // This two's-complement trick isolates the lowest set bit: 0b0110 gives 0b0010.
    const unsigned bit = libres & (~libres + 1);
    if (Asignar(cumple, i + 1, nc, usados | bit)) return true;
  }
  return false;
}

}  // namespace

// For each non-empty group, a bet fails when its hit count H with the group has
// GrupoAciertos[g][H] other than 1. The counts from the passes add up, and a kParada from any pass
// makes the whole result 0.
int32_t FiltrarGruposNumeros(const EstadoFiltros& e, const Recorrido& r) {
  int32_t total = 0;
  for (int g = 1; g <= kGruposNumeros; ++g) {
    const Mascara128 grupo = MascaraFila(e.GrupoNumeros[g]);
    if (grupo.Vacia()) continue;
    std::array<uint8_t, 13> falla{};
    for (int H = 0; H <= 12; ++H) falla[H] = e.GrupoAciertos[g][H] != 1;
    const int32_t c = Pasada<true>(r, [&](const uint8_t* a) { return falla[r.MascaraApuesta(a).Comunes(grupo)]; });
    if (c == kParada) return 0;
    total += c;
  }
  return total;
}

int32_t FiltrarGruposRelacionados(const EstadoFiltros& e, const Recorrido& r) {
  const int K = r.K;
  int32_t total = 0;
  for (int h = 1; h <= kGruposRelacionados; ++h) {
    const int base = (h - 1) * 6;
    int S = 0;
    for (int f = 1; f <= 6; ++f)
      if (!MascaraFila(e.SubgrupoNumeros[base + f]).Vacia()) ++S;
    if (S == 0) continue;
    // Se miran los S primeros subgrupos (el diálogo los deja al principio).
    Mascara128 subgrupo[6];
    for (int f = 0; f < S; ++f) subgrupo[f] = MascaraFila(e.SubgrupoNumeros[base + f + 1]);
    const ListaCuentas* condicion[6];
    int nc = 0;
    for (int c = 1; c <= 6; ++c)
      if (!ListaVacia(e.AciertosBloque[base + c], K)) condicion[nc++] = &e.AciertosBloque[base + c];
    // With no conditions, or with more conditions than subgroups, no assignment can succeed, so
    // every bet is reported as failing.
    const bool imposible = nc == 0 || nc > S;
    const int32_t c = Pasada<false>(r, [&](const uint8_t* a) {
      if (imposible) return true;
      const Mascara128 apuesta = r.MascaraApuesta(a);
      int H[6];
      for (int f = 0; f < S; ++f) H[f] = apuesta.Comunes(subgrupo[f]);
      uint8_t cumple[6] = {};
      // cumple[i] collects the subgroups whose hit count condition i accepts. Example: hits {2,
      // 3}, with condition 0 accepting 2 and condition 1 accepting 2 or 3, give {0b01, 0b11}.
      // Condition 0 takes subgroup 0 and condition 1 takes subgroup 1, so the bet passes.
      for (int i = 0; i < nc; ++i) {
        cumple[i] = 0;
        for (int f = 0; f < S; ++f)
          if ((*condicion[i])[H[f]] == 1) cumple[i] |= static_cast<uint8_t>(1u << f);
      }
      return !Asignar(cumple, 0, nc, 0);
    });
    if (c == kParada) return 0;
    total += c;
  }
  return total;
}

int32_t FiltrarPosiciones(const EstadoFiltros& e, const Recorrido& r) {
  const int posiciones = std::min(r.K, 6);
  // vale[p][posición]: el número de esa posición está permitido en la bola p (o la bola no limita).
  std::array<std::array<uint8_t, 256>, 6> vale{};
  for (int p = 0; p < posiciones; ++p) {
    const auto& bola = e.Bola[p + 1];
    // A ball with no active entry in 1..49 accepts any number. Once a ball is restricted, only
    // numbers 1..49 marked 1 pass.
    const bool restringida = AlgunoActivo(bola, 1, 49);
    for (int q = 0; q < 256; ++q) {
      const int n = r.numero[q];
      vale[p][q] = !restringida || (n >= 1 && n <= 49 && bola[n] == 1);
    }
  }
  // Only the first min(K, 6) positions are tested. A bet fails if any of them holds a number that
  // its ball rejects.
  return SinParada(Pasada<true>(r, [&](const uint8_t* a) {
    bool f = false;
    for (int p = 0; p < posiciones; ++p) f |= vale[p][a[p]] == 0;
    return f;
  }));
}

int32_t FiltrarHomologos(const EstadoFiltros& e, const Recorrido& r) {
  if (!AlgunoActivo(e.HomologosAcertados, 0, std::min(r.K, 6))) return 0;
  // Cuentas de las nueve clases (resto módulo 9) en 4 bits cada una.
  std::array<uint64_t, 256> aporte{};
  for (int q = 0; q < 256; ++q) {
    const int n = r.numero[q];
    // Numbers with the same (n − 1) mod 9 share a 4-bit counter: 1, 10, 19, 28, 37 and 46 all add
    // to class 0.
    if (n >= 1 && n <= 49) aporte[q] = 1ull << (4 * ((n - 1) % 9));
  }
  std::array<uint8_t, 16> permitido{};
  for (int s = 0; s <= 6; ++s) permitido[s] = e.HomologosAcertados[s] == 1;
  const int K = r.K;
  return SinParada(ConK(K, [&](auto k) {
    return Pasada<true>(r, [&](const uint8_t* a) {
      uint64_t clave = 0;
      for (int i = 0; i < k; ++i) clave += aporte[a[i]];
      uint8_t pasa = 0;
      // A bet passes if any of the nine class counts is permitted. Empty classes test permitido[0]
      // too, and counts above 6 are never permitted.
      for (int c = 0; c < 9; ++c) pasa |= permitido[(clave >> (4 * c)) & 0xF];
      return pasa == 0;
    });
  }));
}

int32_t FiltrarGruposApuestas(const EstadoFiltros& e, const Recorrido& r) {
  struct Cargada {
    Mascara128 numeros;
    uint8_t minimo, maximo;
    bool repetidos;  // la apuesta repite algún número: se cuenta posición a posición
    std::array<uint8_t, 6> apuesta;
  };
  int32_t total = 0;
  std::vector<Cargada> cargadas;
  for (int g = 1; g <= kGruposApuestas; ++g) {
    const GrupoDeApuestas& grupo = e.GruposApuestas[g];
    // Groups with no file name are skipped, whatever bets they hold.
    if (grupo.nombreFichero.empty()) continue;
    const int32_t B = grupo.NumApuestas();
    // assign resets every entry to a fresh Cargada{}, so nothing from the previous group remains.
    cargadas.assign(static_cast<size_t>(B), Cargada{});
    for (int32_t k = 0; k < B; ++k) {
      Cargada& c = cargadas[static_cast<size_t>(k)];
      c.apuesta = grupo.apuestas[static_cast<size_t>(k)];
      c.repetidos = false;
      for (int j = 0; j < 6; ++j) {
        // A mask counts a repeated number only once, so such bets are flagged and scored position
        // by position. Example: 1 1 2 3 4 5 against a bet holding 1 scores 2 for that number.
        if (c.numeros.Tiene(c.apuesta[j])) c.repetidos = true;
        c.numeros.Poner(c.apuesta[j]);
      }
      const size_t i = static_cast<size_t>(k);
      // Bets beyond the length of the per-bet limit vectors use the full range 0..6.
      c.minimo = i < grupo.aciertosMinimoApuesta.size() ? grupo.aciertosMinimoApuesta[i] : 0;
      c.maximo = i < grupo.aciertosMaximoApuesta.size() ? grupo.aciertosMaximoApuesta[i] : 6;
    }
    const int64_t m = grupo.aciertosMinimo, M = grupo.aciertosMaximo;
    const int32_t c = Pasada<false>(r, [&](const uint8_t* a) {
      const Mascara128 apuesta = r.MascaraApuesta(a);
      int64_t J = 0;
      int32_t k = 1;
      while (k <= B) {
        // This sets the end of the chunk. With C = kCadenciaCesionGruposApuestas, k = 1 gives fin
        // = C − 1 and k = C gives fin = 2C − 1. So Ceder runs before each loaded bet whose index
        // is a multiple of C.
        const int32_t fin =
            std::min<int32_t>(B, (k / kCadenciaCesionGruposApuestas + 1) * kCadenciaCesionGruposApuestas - 1);
        for (; k <= fin; ++k) {
          const Cargada& x = cargadas[static_cast<size_t>(k - 1)];
          int h;
          if (!x.repetidos) {
            h = apuesta.Comunes(x.numeros);
          } else {
            h = 0;
            for (int j = 0; j < 6; ++j) h += apuesta.Tiene(x.apuesta[j]);
          }
          // J counts the loaded bets whose hits fall inside their own range. Once J passes M the
          // bet already fails, so the remaining loaded bets are not checked.
          if (h >= x.minimo && h <= x.maximo && ++J > M) return J < m || J > M;
        }
        if (k > B) break;
        r.Ceder();  // antes de la apuesta cargada múltiplo de 600
      }
      return J < m || J > M;
    });
    if (c == kParada) return 0;
    total += c;
  }
  return total;
}

int32_t FiltrarValoraciones(const EstadoFiltros& e, const Recorrido& r) {
  int32_t total = 0;
  const int K = r.K;
  for (int g = 1; g <= kGruposValoraciones; ++g) {
    int lo[4], hi[4], n = 0;
    for (int i = 1; i <= 4; ++i) {
      const Intervalo& iv = e.IntervalosValoraciones[g][i];
      if (iv.Definido()) {
        lo[n] = iv.minimo;
        hi[n] = iv.maximo;
        ++n;
      }
    }
    if (n == 0) continue;
    // Los números por encima de 49 no tienen valoración: cuentan 0.
    std::array<int, 256> valor{};
    for (int q = 0; q < 256; ++q) {
      const int x = r.numero[q];
      if (x >= 1 && x <= 49) valor[q] = e.Valoraciones[g][x];
    }
    // A bet fails when the sum of the valuations of its numbers lies outside every defined
    // interval. Example: with intervals [10,20] and [30,40], V = 25 fails.
    const int32_t c = ConK(K, [&](auto k) {
      return Pasada<true>(r, [&](const uint8_t* a) {
        int V = 0;
        for (int i = 0; i < k; ++i) V += valor[a[i]];
        bool pasa = false;
        for (int i = 0; i < n; ++i) pasa |= (lo[i] <= V) & (V <= hi[i]);
        return !pasa;
      });
    });
    if (c == kParada) return 0;
    total += c;
  }
  return total;
}

}  // namespace combiplan::detalle
