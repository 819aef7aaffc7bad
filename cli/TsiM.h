#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli tsim --numeros 1,2,...,10 --k K --t T --m M [--ciclos N] [--aleatorio]
int OrdenTsiM(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
