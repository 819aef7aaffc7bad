#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli estadisticas SORTEOS.txt --dato 0..7 [--temporadas A-B] [--sorteos A-B]
//                            [--dia todos|jueves|sabado] [--solo-numeros]
int OrdenEstadisticas(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
