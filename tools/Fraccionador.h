#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MatrizApuestas.h"
#include "services/Resultado.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr int kMaxValoresFraccionador = 30;

// Partes de un fraccionado: tamaños en orden y, si la lista no cuadra con el fichero, el aviso.
struct PlanFraccionado {
  std::vector<int32_t> tamanos;
  std::string aviso;  // "" si la lista cuadra
};

// n tramos iguales de N apuestas (los primeros, una más cuando N no es múltiplo de n). Falla ("ERROR: …")
// sin apuestas o con más tramos que apuestas.
Resultado<PlanFraccionado> PlanPorTramos(int32_t N, int64_t tramos);
// Los tamaños de la lista en orden. Si la lista pide más apuestas de las que hay, la parte en que se
// acaban lleva las que quedan (y no hay más); si pide menos, una parte más lleva el resto. Falla sin
// apuestas, con la lista vacía o con un tamaño menor que 1.
Resultado<PlanFraccionado> PlanPorTamanos(int32_t N, const std::vector<int64_t>& tamanos);

// "<carpeta>/<nombre>_F<i>.txt" de un fichero "<carpeta>/<nombre>.<ext>" (i desde 1).
std::string RutaFraccion(const std::string& origen, int i);

// Partes "<nombre>_F<i>.txt" junto al origen con i mayor que `partes`: las que dejó un fraccionado anterior
// en más partes (ficheros o enlaces), por orden de i.
std::vector<std::string> PartesSobrantes(const std::string& origen, int partes);

// Lo que hizo un fraccionado: las partes escritas (todas las del plan si salió bien) y las de un
// fraccionado anterior en más partes que se borraron.
struct ResultadoFraccionado {
  std::vector<std::string> escritas;
  std::vector<std::string> borradas;
};

// Escribe las partes junto al origen en el formato de los ficheros de apuestas, cada una de forma atómica,
// y borra después las sobrantes de un fraccionado anterior. Antes de escribir nada: una parte que es el
// propio origen o que no es un fichero normal detiene el fraccionado con su mensaje; si alguna parte ya
// existe o sobra alguna, pregunta nombrando las que se reemplazan y las que se borran (No = nada).
ResultadoFraccionado Fraccionar(IServicios& sv, const std::string& origen, const MatrizApuestas& apuestas,
                                const PlanFraccionado& plan);

}  // namespace combiplan
