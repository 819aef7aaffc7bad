#pragma once

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Informe de apuestas eliminadas (botón del panel de filtros y de la ventana principal).
void VerInformeEliminadas(EspacioTrabajo& et, IServicios& servicios, QWidget* padre);

}  // namespace combiplan
