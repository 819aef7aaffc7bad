#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace combiplan {
// Cantidades "#,#,0" con el punto de millares español (13.983.816), sea cual sea la configuración regional.
std::string FormatoCantidad(double valor);
// Importes "#,##0.00" en forma española (1.234,50; 262,00).
std::string FormatoImporte(double valor);
// Número con la coma decimal española, sin millares y con las cifras que hagan falta (120; 2,5; 0,3):
// así se muestran los totales que se calculan en una caja de texto.
std::string FormatoDecimal(double valor);
// Importe escrito con "." o "," decimal (con ambos, el "." separa millares); nada si no es un número.
std::optional<double> LeerImporte(std::string_view texto);
}  // namespace combiplan
