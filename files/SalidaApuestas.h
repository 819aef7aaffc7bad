#pragma once
#include <cstdint>
#include <string>

namespace combiplan {

// Añade la línea de una apuesta en el formato de los ficheros de apuestas que escribe el programa:
// cada número con dos cifras y un blanco entre ellos ("03 07 12 18 22 30"); con extra >= 0, este va
// como campo siguiente (el séptimo en una apuesta de seis), que la importación lee como reintegro.
void AnadirLineaApuesta(std::string& destino, const uint8_t* numeros, int K, int extra = -1);

}  // namespace combiplan
