#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli escrutar APUESTAS.txt… [--k K] (--combinacion N,… [--complementario C] [--reintegro R] |
//                        --sorteos SORTEOS.txt | --apuesta N,…) [--detallado]
int OrdenEscrutar(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
