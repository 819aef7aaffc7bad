#pragma once
#include <string>
#include <vector>

namespace combiplan::cli {

// combiplan-cli generar --numeros LISTA --k K --apuestas N [--semilla S]
// combiplan-cli generar --porcentajes FICHERO --apuestas N [--semilla S]
int OrdenGenerar(const std::vector<std::string>& argumentos);
// combiplan-cli algebra ordenar|sumar|sumar-sin-repetidas|interseccion|restar S1.txt [S2.txt] [--descendente]
int OrdenAlgebra(const std::vector<std::string>& argumentos);
// combiplan-cli fraccionar FICHERO.txt (--tramos N | --tamanos a,b,c)
int OrdenFraccionar(const std::vector<std::string>& argumentos);

}  // namespace combiplan::cli
