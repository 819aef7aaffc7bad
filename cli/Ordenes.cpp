#include "cli/Ordenes.h"

namespace combiplan::cli {

const std::vector<const Orden*>& Ordenes() {
  static const std::vector<const Orden*> tabla = {
      &OrdenReducir(),      &OrdenCalcular(),  &OrdenImprimir(),   &OrdenTsiM(),
      &OrdenGenerar(),      &OrdenAlgebra(),   &OrdenFraccionar(), &OrdenEscrutar(),
      &OrdenEstadisticas(), &OrdenGarantias(), &OrdenBiblioteca(), &OrdenVerificar(),
  };
  return tabla;
}

}  // namespace combiplan::cli
