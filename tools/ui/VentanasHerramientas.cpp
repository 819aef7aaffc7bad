#include "tools/ui/VentanasHerramientas.h"

#include "tools/ui/frmTsiM.h"

namespace combiplan {

void AbrirfrmTsiM(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmTsiM ventana(et, servicios, padre);
  ventana.exec();
}

}  // namespace combiplan
