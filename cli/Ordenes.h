#pragma once
#include <vector>

#include "cli/Opciones.h"

namespace combiplan::cli {

// Las órdenes de combiplan-cli en el orden de la ayuda. Una orden nueva es su fichero (su tabla `Orden`
// y lo que hace), su declaración aquí y su fila en Ordenes.cpp.
const std::vector<const Orden*>& Ordenes();

const Orden& OrdenReducir();
const Orden& OrdenCalcular();
const Orden& OrdenImprimir();
const Orden& OrdenEscrutar();
const Orden& OrdenEstadisticas();
const Orden& OrdenGarantias();
const Orden& OrdenVerificar();
const Orden& OrdenTsiM();
const Orden& OrdenGenerar();
const Orden& OrdenAlgebra();
const Orden& OrdenFraccionar();
const Orden& OrdenBiblioteca();

}  // namespace combiplan::cli
