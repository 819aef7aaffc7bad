#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli biblioteca [V K T M --numeros LISTA]
int OrdenBiblioteca(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
