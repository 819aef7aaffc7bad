#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli imprimir ENTRADA --pdf SALIDA.pdf [--papel boletos|qr-primitiva|qr-bonoloto]
//   [--modelo 117|342|118] [--por-boleto 1..8] [--sorteo 0|1|2] [--joker] [--reintegro] [--boletos A-B]
//   [--resumen] [--textos-qr] [--ciclos N]
int OrdenImprimir(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
