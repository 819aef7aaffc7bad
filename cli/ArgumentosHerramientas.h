#pragma once
#include <optional>
#include <string>
#include <vector>

namespace combiplan::cli {

// Entero decimal sin nada más alrededor.
std::optional<long long> EnteroArgumento(const std::string& s);
// Lista "3,7,12" de enteros entre minimo y maximo, sin repetidos; nada si no es válida.
std::optional<std::vector<int>> ListaArgumento(const std::string& s, int minimo, int maximo);
// Mensaje de línea de órdenes incorrecta con el uso de la orden; devuelve 2.
int LineaIncorrecta(const std::string& motivo, const char* uso);

}  // namespace combiplan::cli
