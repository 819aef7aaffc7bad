#include "scrutiny/EjeGrafico.h"

#include <algorithm>

namespace combiplan {

EjeCuentas CalcularEjeCuentas(int64_t mayor, int intervalos) {
  if (mayor < 1) return {};
  mayor = std::min<int64_t>(mayor, int64_t{1} << 50);  // ninguna cuenta llega aquí
  const int64_t maximoIntervalos = std::max(1, intervalos);
  for (int64_t potencia = 1;; potencia *= 10)
    for (int64_t factor : {1, 2, 5}) {
      const int64_t paso = factor * potencia;
      const int64_t marcas = (mayor + paso - 1) / paso;
      if (marcas <= maximoIntervalos) return {paso, marcas * paso};
    }
}

}  // namespace combiplan
