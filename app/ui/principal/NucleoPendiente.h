#pragma once
#include <cstdint>
#include <string>

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Partes del núcleo que esta ventana usa y que llegan en otros asuntos (cálculo, extras, ficheros).
// Cada función de NucleoPendiente.cpp se sustituye por la llamada al núcleo cuando esté disponible.
namespace nucleo {

bool ValidarYAsignarExtras(EspacioTrabajo& et, IServicios& servicios, int32_t apuestas, const std::string& titulo);
void NoDisponible(IServicios& servicios, const std::string& que);

}  // namespace nucleo
}  // namespace combiplan
