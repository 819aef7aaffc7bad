#include "app/Apertura.h"

namespace combiplan {

std::string MensajeSinProgramaParaAbrir(const std::string& que, const std::string& ruta) {
  return "ERROR: No se ha encontrado ningún programa para abrir " + que + ". El fichero está en: " + ruta;
}

}  // namespace combiplan
