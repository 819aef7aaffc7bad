#include "scrutiny/ui/VentanasEscrutinio.h"

#include "app/EspacioTrabajo.h"
#include "scrutiny/ui/frmCalculadoraPremios.h"
#include "scrutiny/ui/frmEscrutarSimple.h"
#include "scrutiny/ui/frmEstadisticas.h"
#include "scrutiny/ui/frmMultiEscrutinio.h"

namespace combiplan {

void AbrirfrmEscrutarSimple(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmEscrutarSimple v(et, servicios, padre);
  v.FijarApuestasATRATAR(et.NumReducidas());
  v.exec();
}

void AbrirfrmCalculadoraPremios(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  // Sin escrutinio previo: las cuentas empiezan a 0 y las apuestas jugadas son las del resultado.
  frmCalculadoraPremios v(et, servicios, {}, et.NumReducidas(), padre);
  v.exec();
}

void AbrirfrmMultiEscrutinio(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmMultiEscrutinio v(et, servicios, padre);
  v.exec();
}

void AbrirfrmEstadisticas(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmEstadisticas v(et, servicios, padre);
  v.exec();
}

}  // namespace combiplan
