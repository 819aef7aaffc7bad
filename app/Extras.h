#pragma once
#include <cstdint>
#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"

namespace combiplan {

// Comprueba los extras elegidos en la ventana principal para el modo de asignación y el tipo de juego
// y, si valen, llena et.ExtrasPorApuesta con uno por apuesta (1..cuenta). Muestra el error y devuelve
// false si no valen. Desde la ventana principal con base "Desde fichero" valen los extras importados.
bool ValidarYAsignarExtras(EspacioTrabajo& et, IServicios& servicios, int32_t cuenta, const std::string& titulo,
                           bool desdeVentanaPrincipal = true);

// Llena et.ExtrasPorApuesta según los extras elegidos y et.Principal.modoExtras.
void AsignarExtras(EspacioTrabajo& et, int32_t cuenta);

}  // namespace combiplan
