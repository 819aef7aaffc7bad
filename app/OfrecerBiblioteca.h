#pragma once
#include "app/Calculo.h"
#include "app/OperacionesEspacio.h"

namespace combiplan {

// Tras "Calcular": si la reducción fue sin filtros y con la garantía entera (100 %, sin número de apuestas) y
// la biblioteca de sistemas tiene para los mismos V, K y nivel un sistema con menos apuestas que el
// resultado, lo dice y ofrece usarlo; con "Sí", sus apuestas sobre los números elegidos pasan a ser el
// resultado. Devuelve lo que ha cambiado.
Cambios OfrecerSistemaDeBiblioteca(EspacioTrabajo& et, IServicios& servicios, const ResultadoCalculo& r);

}  // namespace combiplan
