#include "filters/ui/DialogosFiltros.h"

#include "filters/EstadoFiltros.h"
#include "filters/ui/DialogosGrupos.h"
#include "filters/ui/DialogosPatrones.h"
#include "filters/ui/frmFiltroGRUPOSApuestas.h"
#include "filters/ui/frmFiltroVALORACIONES.h"

namespace combiplan {

std::unique_ptr<DialogoFiltro> CrearDialogoFiltro(int f, EspacioTrabajo& et, IServicios& s, QWidget* padre) {
  switch (f) {
    case kFiltroBajosAltos: return std::make_unique<frmFiltroALTOSBAJOS>(et, s, padre);
    case kFiltroDecenas: return std::make_unique<frmFiltroDECENAS>(et, s, padre);
    case kFiltroDistancias: return std::make_unique<frmFiltroDISTANCIAS>(et, s, padre);
    case kFiltroParesImpares: return std::make_unique<frmFiltroPARESIMPARES>(et, s, padre);
    case kFiltroSeguidos: return std::make_unique<frmFiltroSEGUIDOS>(et, s, padre);
    case kFiltroSumas: return std::make_unique<frmFiltroSUMAS>(et, s, padre);
    case kFiltroTerminaciones: return std::make_unique<frmFiltroTERMINACIONES>(et, s, padre);
    case kFiltroSumasPorTrios: return std::make_unique<frmFiltroSUMASPORTRIOS>(et, s, padre);
    case kFiltroGruposNumeros: return std::make_unique<frmFiltroGRUPOS>(et, s, padre);
    case kFiltroGruposRelacionados: return std::make_unique<frmFiltroGRURELACIONADOS>(et, s, padre);
    case kFiltroPosiciones: return std::make_unique<frmFiltroPOSICIONES>(et, s, padre);
    case kFiltroHomologos: return std::make_unique<frmFiltroHOMOLOGOS>(et, s, padre);
    case kFiltroGruposApuestas: return std::make_unique<frmFiltroGRUPOSApuestas>(et, s, padre);
    case kFiltroValoraciones: return std::make_unique<frmFiltroVALORACIONES>(et, s, padre);
    default: return nullptr;
  }
}

}  // namespace combiplan
