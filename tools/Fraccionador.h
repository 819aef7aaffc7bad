#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MatrizApuestas.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr int kMaxValoresFraccionador = 30;

// Partes de un fraccionado: tamaños en orden y, si la lista no cuadra con el fichero, el aviso.
struct PlanFraccionado {
  std::vector<int32_t> tamanos;
  std::string aviso;  // "" si la lista cuadra
  std::string error;  // "" si se puede fraccionar
};

// n tramos iguales de N apuestas (los primeros, una más cuando N no es múltiplo de n).
PlanFraccionado PlanPorTramos(int32_t N, int64_t tramos);
// Los tamaños de la lista en orden. Si la lista pide más apuestas de las que hay, la parte en que se
// acaban lleva las que quedan (y no hay más); si pide menos, una parte más lleva el resto.
PlanFraccionado PlanPorTamanos(int32_t N, const std::vector<int64_t>& tamanos);

// "<carpeta>/<nombre>_F<i>.txt" de un fichero "<carpeta>/<nombre>.<ext>" (i desde 1).
std::string RutaFraccion(const std::string& origen, int i);

// Escribe las partes junto al origen en el formato de los ficheros de apuestas, cada una de forma atómica.
// Si alguna ya existe, pregunta antes (No = no escribe nada). Devuelve las rutas escritas (vacío si nada).
std::vector<std::string> Fraccionar(IServicios& sv, const std::string& origen, const MatrizApuestas& apuestas,
                                    const PlanFraccionado& plan);

}  // namespace combiplan
