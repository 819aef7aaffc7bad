#include "tools/ui/VentanasHerramientas.h"

#include "tools/ui/frmAlgebra.h"
#include "tools/ui/frmFraccionador.h"
#include "tools/ui/frmGeneradorApuestasNumeros.h"
#include "tools/ui/frmGeneradorApuestasXPorcentaje.h"
#include "tools/ui/frmPenas.h"
#include "tools/ui/frmSistemasPropios.h"
#include "tools/ui/frmTsiM.h"

namespace combiplan {

void AbrirfrmTsiM(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmTsiM ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmAlgebra(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmAlgebra ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmFraccionador(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmFraccionador ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmGeneradorNumeros(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmGeneradorApuestasNumeros ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmGeneradorPorcentajes(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmGeneradorApuestasXPorcentaje ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmPenas(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmPenas ventana(et, servicios, padre);
  ventana.exec();
}

void AbrirfrmSistemasPropios(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmSistemasPropios ventana(et, servicios, padre);
  ventana.exec();
}

}  // namespace combiplan
