#pragma once
#include <cstdint>
#include <functional>

#include "engine/MatrizApuestas.h"

namespace combiplan {

// Llamada periódica de los bucles largos para ceder el control al sistema de ventanas.
using FuncionCeder = std::function<void()>;

// Cadencia de cesión del desarrollo: tras cada apuesta cuyo número es múltiplo de 2000.
inline constexpr int32_t kCadenciaCesionDesarrollo = 2000;

// n·(n−1)·…·(n−k+1) cuando s = 0 (k factores); con n = k da k!. Para k < 0 devuelve 0.
double ProductoDescendente(double n, int k, int s = 0);
// C(n,k) en doble precisión: exacto mientras el numerador quede por debajo de 2^53. 0 si k > n.
double NumeroCombinaciones(int n, int k);

// Desarrolla todas las apuestas de K posiciones de 1..V en orden lexicográfico (el último número
// cambia más deprisa), que es orden descendente de clave. Redimensiona la matriz a C(V,K) apuestas y
// devuelve las escritas. Solo K = 2..12; con otro K redimensiona y devuelve 0 sin escribir.
// Lanza ErrorCombiplan si C(V,K) pasa de 2^31 − 1 o no hay memoria.
// `detener` se lee tras cada cesión: si vale true, el desarrollo para, libera la matriz y devuelve 0.
int32_t DesarrollarApuestas(MatrizApuestas& matriz, int V, int K, const FuncionCeder& ceder = {},
                            const bool* detener = nullptr);

// Como la anterior para k = 1..12, con apuestas de R entradas (k ≤ R ≤ 12): las entradas k+1..R valen 99.
int32_t DesarrollarApuestasRelleno(MatrizApuestas& matriz, int n, int k, int R, const FuncionCeder& ceder = {});

// Número de apuestas C(V,K) como entero de 32 bits; lanza ErrorCombiplan si no cabe.
int32_t ContarApuestas(int V, int K);

// Clave de una apuesta de posiciones: 1 + Σ 2^(V−p); la posición 1 es el bit más significativo.
double ClaveApuesta(const uint8_t* posiciones, int K, int V);

}  // namespace combiplan
