#include "scrutiny/ui/VentanasGarantias.h"

#include "app/EspacioTrabajo.h"
#include "scrutiny/ui/frmAnalisis.h"
#include "scrutiny/ui/frmGarantiasTOTAL.h"

namespace combiplan {

void AbrirfrmAnalisis(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmAnalisis v(et, servicios, padre);
  v.FijarApuestasAnalizar(et.NumReducidas());
  v.exec();
}

void AbrirfrmGarantiasTOTAL(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmGarantiasTOTAL v(et, servicios, padre);
  v.exec();
}

}  // namespace combiplan
