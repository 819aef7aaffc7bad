#include "scripts/captura/Ventanas.h"

#include <QComboBox>

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"
#include "engine/ui/frmVentanaProceso.h"
#include "files/ui/frmASD.h"
#include "services/Formato.h"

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
      {"frmPrincipal-calculando",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         for (int n = 1; n <= 20; ++n) ConmutarNumero(et, n);
         v->Refrescar();
         v->BloquearControles();
         v->FijarTituloEspera(QStringLiteral("Analizando ..."));
         v->MostrarEspera(true);
         return v;
       }},
      {"frmPrincipal-euro",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         v->findChild<QComboBox*>(QStringLiteral("cboTipoJuego"))->setCurrentIndex(1);
         return v;
       }},
      {"frmReduccion", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmReduccion(et, s); }},
      {"frmVentanaProceso",
       [](EspacioTrabajo& et, IServicios&) -> QWidget* {
         auto* v = new frmVentanaProceso(et);
         v->TipoYMetodo("5 (n-1)", "Optimus");
         v->MejorCuenta("12", "Obtenida en el ciclo: 3");
         v->RotuloCiclos("7");
         v->Barra(2100);
         return v;
       }},
      {"frmASD",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         DatosASD d;
         d.nApuestas = 210;
         d.importe = FormatoImporte(210);
         d.boletos = 27;
         d.anio = "2026";
         return new frmASD(et, s, d);
       }},
      {"frmAcercaDe", [](EspacioTrabajo& et, IServicios&) -> QWidget* { return new frmAcercaDe(et); }},
  };
  return tabla;
}

}  // namespace combiplan::captura
