#pragma once
// Coberturas "T si M" de V números con apuestas de K: cada grupo de M de los V comparte al menos T números
// con alguna apuesta. La búsqueda (recocido simulado sobre conjuntos de apuestas, con un presupuesto fijo de
// movimientos: el mismo resultado en toda máquina) y la comprobación independiente de la garantía.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/Optimizador.h"

namespace combiplan {

// Hasta 32 números (las tablas de grupos, C(V,M), tienen que caber en memoria).
inline constexpr int kMaxNumerosTsiM = 32;

struct ParametrosCoberturaTsiM {
  int V = 0, K = 0, T = 0, M = 0;
  int64_t iteraciones = 0;     // movimientos de cada búsqueda (obligatorio, > 0)
  int64_t pasosSinMejora = 0;  // deja una búsqueda tras tantos pasos de temperatura sin cubrir con menos
                               // (0 = nunca)
  uint64_t semilla = 1;
  int busquedas = 2;  // búsquedas independientes, cada una con su semilla
  int hilos = 0;      // 0 = los núcleos de la máquina
};

// Busca una cobertura menor que `inicio` (o, vacío, que la que construye al empezar). Devuelve la menor
// hallada, ordenada (la de partida si no hubo mejora; vacío solo si la paran antes de tener ninguna).
// Con los mismos parámetros el resultado es el mismo con cualquier número de hilos. `parar` se lee entre
// movimientos. Lanza ErrorCombiplan si los parámetros no valen o `inicio` no cubre.
std::vector<MascaraApuesta> CubrirTsiM(const std::vector<MascaraApuesta>& inicio, const ParametrosCoberturaTsiM& p,
                                       const std::atomic<bool>* parar = nullptr);

// La comprobación independiente: recorre cada grupo de M números y busca una apuesta con T de ellos. Verdadero
// si todos la tienen; si no, `hueco` (si se da) recibe el primer grupo sin cubrir. Las apuestas han de ser de K
// números de 1..V (si no, falso).
bool CubreTsiM(int V, int K, int T, int M, const std::vector<MascaraApuesta>& apuestas,
               MascaraApuesta* hueco = nullptr);

// Una cota por debajo del número de apuestas: la de Schönheim con T = M; si no, 2 (1 si es trivial).
int64_t CotaTsiM(int V, int K, int T, int M);

// Trivial: una sola apuesta lo cubre todo (T ≤ M − (V − K)) o hace falta el desarrollo entero (T = M = K).
bool TsiMTrivial(int V, int K, int T, int M);

}  // namespace combiplan
