#pragma once
#include <string>

namespace combiplan {
// Cantidades "#,#,0" con el punto de millares español (13.983.816), sea cual sea la configuración regional.
std::string FormatoCantidad(double valor);
// Importes "#,##0.00" en forma española (1.234,50; 262,00).
std::string FormatoImporte(double valor);
}  // namespace combiplan
