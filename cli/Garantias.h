#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli garantias APUESTAS.txt --numeros LISTA --k K [--si V | --todas] [--maximo NMAX]
//                        [--nivel 0..4] [--prueba PRUEBA.json]
int OrdenGarantias(const std::vector<std::string>& argumentos);
// combiplan-cli verificar PRUEBA.json
int OrdenVerificar(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
