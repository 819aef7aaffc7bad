#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "services/Resultado.h"

namespace combiplan {

// El lector de enteros del programa: un número decimal con signo opcional ("+" o "-") que ocupa todo el
// texto salvo blancos en los extremos (blanco, tabulador, fin de línea), dentro de [minimo, maximo]. Si no
// lo es, la causa con el texto citado: "No coinciden los tipos ('x')" si no es un número, "Desbordamiento
// ('x')" si se sale del intervalo.
Resultado<int64_t> LeerEntero(std::string_view texto, int64_t minimo = std::numeric_limits<int64_t>::min(),
                              int64_t maximo = std::numeric_limits<int64_t>::max());

// Códigos de los fallos de los lectores de enteros, para quien tenga que distinguirlos.
inline constexpr int kNoEsNumero = 1;
inline constexpr int kDesbordamiento = 2;

// Un campo que solo puede llevar cifras (sin signo ni blancos), de 1 a `maxCifras` (como mucho 18): los
// campos de los ficheros y las cajas de dígitos. Las mismas causas que LeerEntero: "No coinciden los
// tipos" si lleva otra cosa o está vacío, "Desbordamiento" si tiene más cifras.
Resultado<int64_t> LeerCifras(std::string_view texto, size_t maxCifras = 18);

// Lista de enteros separados por `separador` ("3,7,12"), cada uno leído con LeerEntero en [minimo, maximo],
// como mucho `maximoElementos`; con `distintos`, sin repetidos. El texto vacío es la lista vacía. Si no
// vale, la causa: "'x' no es un número", "91 no está entre 1 y 90", "2 está repetido", "hay más de 30
// valores".
Resultado<std::vector<int64_t>> LeerListaEnteros(std::string_view texto, char separador, int64_t minimo, int64_t maximo,
                                                 bool distintos, size_t maximoElementos);

}  // namespace combiplan
