#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli reducir --numeros 3,7,12,... --k 6 --nivel 1 --metodo optimus|fast
//   [--porcentaje P] [--apuestas N] [--exactas] [--ciclos N] [--aleatorio]
int OrdenReducir(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
