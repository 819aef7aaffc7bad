#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/EspacioTrabajo.h"
#include "app/RegistroEliminadas.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr int32_t kBloqueGeneracionDisco = 1 << 20;

struct OpcionesGeneracionDisco {
  std::function<void(const std::string&)> rotulo;  // rótulo de progreso de la ventana principal
  std::function<void(double)> progreso;            // fracción desarrollada (0..1)
  int32_t bloque = kBloqueGeneracionDisco;         // apuestas desarrolladas por bloque
  FuncionCondicionar condicionar = CondicionarApuestas;
};

// "Modo generar a Disco" del cálculo (con et.Principal.generarADisco): pide el fichero y desarrolla la
// combinación por bloques; a cada bloque le pasa los filtros activos y escribe las apuestas que quedan,
// en el formato de la exportación de texto, sin tener nunca el desarrollo entero en memoria. Atiende
// la parada (et.DetenerCalculo) y deja los contadores: iniciales = C(V,K), condicionadas = reducidas
// = apuestas escritas. Devuelve true si el fichero quedó escrito. Quien llama ya ha comprobado V ≥ K
// y entrado en el estado de cálculo; sale de él como tras cualquier cálculo.
bool GenerarADisco(EspacioTrabajo& et, IServicios& sv, const OpcionesGeneracionDisco& op = {});
// Igual, con el fichero ya elegido.
bool GenerarADiscoEn(EspacioTrabajo& et, IServicios& sv, const std::string& ruta,
                     const OpcionesGeneracionDisco& op = {});

}  // namespace combiplan
