#include "scripts/captura/Ventanas.h"

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"

namespace combiplan::captura {

const std::vector<VentanaCapturable>& Ventanas() {
  static const std::vector<VentanaCapturable> tabla = {
      {"frmPrincipal", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmPrincipal(et, s); }},
      {"frmPrincipal-diez",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         for (int n : {3, 7, 12, 18, 22, 30, 31, 40, 45, 49}) ConmutarNumero(et, n);
         ConmutarExtra(et, 4);
         v->Refrescar();
         return v;
       }},
      {"frmPrincipal-euro",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         AplicarTipoJuego(et, 1);
         v->Refrescar();
         return v;
       }},
      {"frmReduccion", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmReduccion(et, s); }},
      {"frmAcercaDe", [](EspacioTrabajo& et, IServicios&) -> QWidget* { return new frmAcercaDe(et); }},
  };
  return tabla;
}

}  // namespace combiplan::captura
