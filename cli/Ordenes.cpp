#include "cli/Ordenes.h"

namespace combiplan::cli {

const std::vector<Orden>& Ordenes() {
  static const std::vector<Orden> tabla = {
  };
  return tabla;
}

}  // namespace combiplan::cli
