#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/EspacioTrabajo.h"
#include "app/RegistroEliminadas.h"
#include "engine/ProgresoCalculo.h"
#include "filters/MotorFiltros.h"
#include "services/Servicios.h"

namespace combiplan {

// Lo que hace otro módulo y el cálculo solo llama si quien lo usa lo da.
struct GanchosCalculo {
  FuncionCondicionar condicionar;  // vacío = CondicionarApuestas
  // chkGenerarADISCO marcado: la generación a disco (files/GeneracionDisco); vacío = no se escribe nada.
  std::function<void(EspacioTrabajo&, IProgresoCalculo&)> generarADisco;
  std::function<void(EspacioTrabajo&)> guardarAutomaticamente;  // ExportarApuestasASCII(1)
};

enum class FinCalculo {
  Completo,          // resultado en ApuestasReducidas (con o sin reducción)
  FaltanNumeros,     // V < K
  SinFichero,        // "Desde fichero" sin apuestas importadas
  SinApuestas,       // 0 apuestas tras condicionar
  ExactasExcesivas,  // más apuestas exactas pedidas que condicionadas
  Detenido,          // parada durante el condicionamiento
  SinResultado,      // parada de la reducción antes de su primer resultado
  GeneradoADisco,
  Error,
};

struct ResultadoCalculo {
  FinCalculo fin = FinCalculo::Completo;
  bool reducido = false;         // se abrió la reducción
  double ciclos = 0;             // ciclos completados por la reducción
  int32_t antesDeOptimizar = 0;  // apuestas de la reducción antes de optimizarla (0 sin optimización)
};

// "Calcular": desarrolla (o toma las importadas), condiciona, reduce si hace falta y deja los tres
// contadores y el resultado en el espacio de trabajo. Los mensajes van por los servicios; el avance,
// por el progreso.
ResultadoCalculo CalcularCombinacion(EspacioTrabajo& et, IServicios& servicios, IProgresoCalculo& progreso,
                                     const GanchosCalculo& ganchos = {});

// Textos de tipología de la combinación y su inversa.
struct Tipologia {
  std::string combinacion, inversa;
};
Tipologia TextosTipologia(int V, int K, int t, bool desdeFichero);
// Llena et.Principal.tipologiaCombinacion y tipologiaInversa con los números elegidos, K y el nivel.
void MostrarTipologia(EspacioTrabajo& et);

}  // namespace combiplan
