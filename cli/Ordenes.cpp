#include "cli/Ordenes.h"

#include "cli/Biblioteca.h"
#include "cli/Calcular.h"
#include "cli/Escrutar.h"
#include "cli/Estadisticas.h"
#include "cli/Garantias.h"
#include "cli/Herramientas.h"
#include "cli/Imprimir.h"
#include "cli/Reducir.h"
#include "cli/TsiM.h"

namespace combiplan::cli {

const std::vector<Orden>& Ordenes() {
  static const std::vector<Orden> tabla = {
      {"reducir", &OrdenReducir},           {"calcular", &OrdenCalcular},
      {"imprimir", &OrdenImprimir},         {"escrutar", &OrdenEscrutar},
      {"estadisticas", &OrdenEstadisticas}, {"garantias", &OrdenGarantias},
      {"verificar", &OrdenVerificar},       {"tsim", &OrdenTsiM},
      {"generar", &OrdenGenerar},           {"algebra", &OrdenAlgebra},
      {"fraccionar", &OrdenFraccionar},     {"biblioteca", &OrdenBiblioteca},
  };
  return tabla;
}

}  // namespace combiplan::cli
