#pragma once
// Optimización después de la reducción: busca, partiendo del resultado, un conjunto con menos apuestas que
// mantiene la garantía sobre las mismas condicionadas (cada condicionada comparte al menos K − t números
// con alguna apuesta del conjunto). Recocido simulado sobre conjuntos de apuestas, en varios hilos; sobre
// el desarrollo completo, la mitad de las búsquedas imponen al conjunto una simetría de las posiciones.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MatrizApuestas.h"

namespace combiplan {

// Una apuesta como máscara: el bit p − 1 para la posición p (1..V).
using MascaraApuesta = uint64_t;

// Hasta 64 números (una máscara de 64 bits); con más, la optimización no se hace.
inline constexpr int kMaxNumerosOptimizar = 64;

// Juego de instrucciones de las búsquedas: el mejor que tiene la máquina o uno fijo (todos dan el mismo
// resultado; uno que la máquina no tiene se cambia por el mejor que tiene).
enum class InstruccionesOptimizador { Maquina, Base, Popcnt, Avx2 };

struct ParametrosOptimizador {
  int V = 0;
  int K = 0;
  int t = 1;                // nivel de garantía: T = K − t
  double segundos = 0;      // presupuesto de tiempo (0 = sin tiempo límite)
  int64_t iteraciones = 0;  // presupuesto de movimientos de cada búsqueda (0 = sin límite)
  uint64_t semilla = 1;
  int busquedas = 0;  // búsquedas independientes; 0 = una por hilo (al menos 2) con tiempo, 2 con iteraciones
  int hilos = 0;      // 0 = los núcleos de la máquina
  InstruccionesOptimizador instrucciones = InstruccionesOptimizador::Maquina;
};

// Los juegos de instrucciones que este programa puede usar en esta máquina, de menos a más (Base siempre).
std::vector<InstruccionesOptimizador> InstruccionesDisponibles();

// Lo que la optimización cuenta y lee mientras trabaja; todo en el hilo que la llama.
struct AvisosOptimizador {
  std::function<void()> ceder;               // unas 50 veces por segundo
  const bool* detener = nullptr;             // se lee tras cada cesión
  std::function<void(int32_t, int)> avance;  // mejor cuenta hasta ahora y avance 0..100
};

struct ResultadoOptimizador {
  std::vector<MascaraApuesta> apuestas;  // el mejor conjunto (el de partida si no hubo mejora), ordenado
  int32_t sinCubrir = -1;                // condicionadas que no cubre (−1: parada antes de contarlas)
  bool mejorado = false;                 // menos apuestas o menos sin cubrir que la partida
  bool detenido = false;
  int64_t iteraciones = 0;  // movimientos probados entre todas las búsquedas
};

// Parte de `inicio` (apuestas del conjunto) y devuelve un conjunto de las condicionadas con, como mucho,
// tantas apuestas y, como mucho, tantas condicionadas sin cubrir. Con presupuesto de iteraciones y la
// misma semilla el resultado es el mismo en toda máquina y con cualquier número de hilos.
// Lanza ErrorCombiplan si los parámetros no valen (V > 64, t fuera de 1..K−1, apuestas mal formadas).
ResultadoOptimizador OptimizarCobertura(const std::vector<MascaraApuesta>& condicionadas,
                                        const std::vector<MascaraApuesta>& inicio, const ParametrosOptimizador& p,
                                        const AvisosOptimizador& avisos = {});

// La búsqueda de solo órbitas de la optimización, aparte: cubre el desarrollo completo de V números al nivel
// t con órbitas de la permutación de ciclos de longitud m (tramos de m posiciones seguidas; las que sobran,
// fijas), con `iteraciones` movimientos y empezando por órbitas para la mitad más de `cuenta` apuestas.
// Devuelve las apuestas de la mejor (vacío si no llegó a cubrir). Lanza ErrorCombiplan si los parámetros no
// valen (también con un desarrollo de más de 16 millones de apuestas).
std::vector<MascaraApuesta> CubrirConOrbitas(int V, int K, int t, int m, size_t cuenta, uint64_t semilla,
                                             int64_t iteraciones);

MascaraApuesta MascaraDePosiciones(const uint8_t* posiciones, int K);
// Las posiciones (ascendentes, 1..64) de una máscara; escribe tantas como unos tenga.
void PosicionesDeMascara(MascaraApuesta m, uint8_t* destino);
std::vector<MascaraApuesta> MascarasDe(const MatrizApuestas& posiciones);

}  // namespace combiplan
