#pragma once
#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr const char* kFicheroResumen = "COMBIPLAN_INFORME.txt";

// Texto del resumen de la combinación y de cada filtro activo (líneas con CR LF, sin el salto final).
std::string TextoResumen(const EspacioTrabajo& et);

// "Ver Resumen de Filtros": escribe el resumen en la carpeta de datos del programa y lo abre.
bool VerResumenFiltros(EspacioTrabajo& et, IServicios& sv);

}  // namespace combiplan
