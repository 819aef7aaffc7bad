#pragma once
#include <string>

namespace combiplan {

// Mensaje cuando el fichero existe pero el sistema no tiene ningún programa con que abrirlo
// (`que`: "el manual del programa", "el informe"…); dice dónde está el fichero para abrirlo a mano.
std::string MensajeSinProgramaParaAbrir(const std::string& que, const std::string& ruta);

}  // namespace combiplan
