#include "filters/ui/DialogosFiltros.h"

#include "filters/EstadoFiltros.h"
#include "filters/ui/DialogosPatrones.h"

namespace combiplan {

DialogoFiltro* CrearDialogoFiltro(int f, EspacioTrabajo& et, IServicios& s, QWidget* padre) {
  switch (f) {
    case kFiltroBajosAltos: return new frmFiltroALTOSBAJOS(et, s, padre);
    case kFiltroDecenas: return new frmFiltroDECENAS(et, s, padre);
    case kFiltroDistancias: return new frmFiltroDISTANCIAS(et, s, padre);
    case kFiltroParesImpares: return new frmFiltroPARESIMPARES(et, s, padre);
    case kFiltroSeguidos: return new frmFiltroSEGUIDOS(et, s, padre);
    case kFiltroSumas: return new frmFiltroSUMAS(et, s, padre);
    case kFiltroTerminaciones: return new frmFiltroTERMINACIONES(et, s, padre);
    case kFiltroSumasPorTrios: return new frmFiltroSUMASPORTRIOS(et, s, padre);
    default: return nullptr;
  }
}

}  // namespace combiplan
