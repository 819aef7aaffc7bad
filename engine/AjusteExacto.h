#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Desarrollo.h"
#include "engine/MatrizApuestas.h"

namespace combiplan {

inline constexpr int32_t kCombinaciones49_6 = 13983816;

// C(a,b) como producto (a−b+1)·…·a dividido entre b!, en doble precisión; 0 si a < b.
double Combinaciones(int a, int b);
// Rango lexicográfico (desde 1) de una combinación ascendente de K números de 1..rango:
// C(rango,K) − Σ C(rango − n_j, K + 1 − j). {1,2,3,4,5,6} → 1; {44..49} → 13.983.816.
int64_t RangoCombinacion(const uint8_t* numeros, int rango = 49, int K = 6);
// Inversa: escribe en numeros[0..K−1] la combinación de ese rango. Falso si el rango no existe.
bool CombinacionDeRango(int64_t rango, int K, int rangoNumeros, uint8_t* numeros);

// Lo que el ajuste necesita: las condicionadas (posiciones), la lista de números, el número más alto
// del tipo de juego, la cesión y el avance (0..100) del paso en curso.
struct AjusteExacto {
  const MatrizApuestas* condicionadas = nullptr;
  const std::vector<uint8_t>* listaNumeros = nullptr;
  int rango = 49;
  FuncionCeder ceder;
  std::function<void(int)> barra;  // porcentaje
};

// Lleva las apuestas reducidas (números) a exactamente Q: quita las del final o añade condicionadas
// que no estén ya, en un orden pseudoaleatorio fijo (semilla 1), el mismo en cada ejecución.
void AjustarApuestasExactas(MatrizApuestas& reducidas, int32_t Q, const AjusteExacto& ajuste);

}  // namespace combiplan
