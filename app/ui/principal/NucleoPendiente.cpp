/*
 * ValidarYAsignarExtras ignores all its arguments and returns true. NoDisponible shows an
 * information message saying the named feature is not yet available in this version.
 */
#include "app/ui/principal/NucleoPendiente.h"

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"

namespace combiplan::nucleo {

bool ValidarYAsignarExtras(EspacioTrabajo& /*et*/, IServicios& /*servicios*/, int32_t /*apuestas*/,
                           const std::string& /*titulo*/) {
  return true;
}

void NoDisponible(IServicios& servicios, const std::string& que) {
  servicios.Mensaje("\"" + que + "\" todavía no está disponible en esta versión.", IconoMensaje::Informacion);
}

}  // namespace combiplan::nucleo
