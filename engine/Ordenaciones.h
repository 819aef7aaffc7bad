#pragma once
#include <cstdint>
#include <utility>

namespace combiplan {

namespace detalle {
// Índice central (lo + hi) / 2 redondeado al entero más próximo; las mitades, al par.
inline int64_t IndiceCentral(int64_t lo, int64_t hi) {
  const int64_t s = lo + hi;
  if (s % 2 == 0) return s / 2;
  const int64_t abajo = (s - 1) / 2;
  return abajo % 2 == 0 ? abajo : abajo + 1;
}
}  // namespace detalle

// Ordena A[lo..hi] de mayor a menor por partición y aplica cada intercambio también a B.
// La recursión va siempre por la parte menor, así que la pila crece como mucho log2(n).
template <class VectorA, class VectorB>
void OrdenarDescendenteConPareja(VectorA& A, VectorB& B, int64_t lo, int64_t hi) {
  while (lo < hi) {
    int64_t i = lo, j = hi;
    const double pivote = A[detalle::IndiceCentral(lo, hi)];
    while (j >= i) {
      while (i < hi && A[i] > pivote) ++i;
      while (A[j] < pivote && j > lo) --j;
      if (j < i) break;
      std::swap(A[i], A[j]);
      std::swap(B[i], B[j]);
      ++i;
      --j;
    }
    // Las dos partes son independientes: se ordena la menor por recursión y se sigue con la mayor.
    if (j - lo < hi - i) {
      if (lo < j) OrdenarDescendenteConPareja(A, B, lo, j);
      if (!(i < hi)) return;
      lo = i;
    } else {
      if (i < hi) OrdenarDescendenteConPareja(A, B, i, hi);
      if (!(lo < j)) return;
      hi = j;
    }
  }
}

// Ordena A[lo..hi] de menor a mayor con la misma partición (sin segundo vector).
template <class VectorA>
void OrdenarAscendente(VectorA& A, int64_t lo, int64_t hi) {
  while (lo < hi) {
    int64_t i = lo, j = hi;
    const double pivote = A[detalle::IndiceCentral(lo, hi)];
    while (j >= i) {
      while (i < hi && A[i] < pivote) ++i;
      while (A[j] > pivote && j > lo) --j;
      if (j < i) break;
      std::swap(A[i], A[j]);
      ++i;
      --j;
    }
    if (j - lo < hi - i) {
      if (lo < j) OrdenarAscendente(A, lo, j);
      if (!(i < hi)) return;
      lo = i;
    } else {
      if (i < hi) OrdenarAscendente(A, i, hi);
      if (!(lo < j)) return;
      hi = j;
    }
  }
}

}  // namespace combiplan
