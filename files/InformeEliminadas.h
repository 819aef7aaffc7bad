#pragma once
#include <cstdint>
#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr const char* kFicheroEliminadas = "COMBIPLAN_ELIMINADAS.txt";
// Apuestas que se listan como mucho por filtro (el informe ha de poder abrirse en un editor).
inline constexpr int32_t kMaxListadasPorFiltro = 100000;

// Texto del informe de apuestas eliminadas del último cálculo (et.RegistroFiltrado): cuentas por
// filtro y, debajo, las apuestas que eliminó cada uno, en números. Líneas con CR LF.
std::string TextoInformeEliminadas(const EspacioTrabajo& et, int32_t maxPorFiltro = kMaxListadasPorFiltro);

// "Ver Informe de Apuestas Eliminadas": escribe el informe en la carpeta de datos y lo abre.
bool VerInformeEliminadas(EspacioTrabajo& et, IServicios& sv);

}  // namespace combiplan
