#pragma once
#include <QString>

#include "files/VerApuestas.h"

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "Ver apuestas" de la ventana principal: las apuestas resultado con sus extras (si se guardan).
void AbrirfrmVerApuestas(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);
// La misma ventana con las apuestas de una herramienta (`origen`: "Reductor T si M"…).
void VerApuestasEnVentana(QWidget* padre, EspacioTrabajo& et, IServicios& servicios, const ApuestasAVer& apuestas,
                          const QString& origen);

}  // namespace combiplan
