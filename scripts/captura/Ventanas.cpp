#include "scripts/captura/Ventanas.h"

#include "app/EspacioTrabajo.h"
#include "app/ui/principal/frmPrincipal.h"

namespace combiplan::captura {

const std::vector<VentanaCapturable>& Ventanas() {
  static const std::vector<VentanaCapturable> tabla = {
      {"frmPrincipal", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmPrincipal(et, s); }},
  };
  return tabla;
}

}  // namespace combiplan::captura
