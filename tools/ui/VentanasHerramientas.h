#pragma once

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Ventanas de las herramientas: cada función crea la ventana modal, la ejecuta y vuelve al cerrarse.
// La ventana principal comprueba antes las condiciones de su orden.
void AbrirfrmTsiM(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmAlgebra(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmFraccionador(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmGeneradorNumeros(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmGeneradorPorcentajes(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmPenas(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
void AbrirfrmSistemasPropios(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);

}  // namespace combiplan
