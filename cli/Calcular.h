#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli calcular BASE.xml [--ciclos N] [--exportar FICHERO.txt]
int OrdenCalcular(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
