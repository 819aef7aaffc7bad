#include "filters/ui/DialogosFiltros.h"

#include "filters/EstadoFiltros.h"
#include "filters/ui/DialogosGrupos.h"
#include "filters/ui/DialogosPatrones.h"
#include "filters/ui/frmFiltroGRUPOSApuestas.h"
#include "filters/ui/frmFiltroVALORACIONES.h"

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
    case kFiltroGruposNumeros: return new frmFiltroGRUPOS(et, s, padre);
    case kFiltroGruposRelacionados: return new frmFiltroGRURELACIONADOS(et, s, padre);
    case kFiltroPosiciones: return new frmFiltroPOSICIONES(et, s, padre);
    case kFiltroHomologos: return new frmFiltroHOMOLOGOS(et, s, padre);
    case kFiltroGruposApuestas: return new frmFiltroGRUPOSApuestas(et, s, padre);
    case kFiltroValoraciones: return new frmFiltroVALORACIONES(et, s, padre);
    default: return nullptr;
  }
}

}  // namespace combiplan
