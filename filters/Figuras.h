#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace combiplan {

// Figuras de DECENAS, SEGUIDOS y TERMINACIONES: las cuentas no nulas de cada clase escritas en
// decimal, una tras otra y sin separador ("1113"). El número de figura indexa la tabla de figuras
// permitidas del filtro; 0 = ninguna figura (la prueba de figuras no se aplica a esa apuesta).
inline constexpr int kFigurasDecenas = 10;
inline constexpr int kFigurasSeguidos = 11;
inline constexpr int kFigurasTerminaciones = 10;

// Escribe la figura de n cuentas, saltando las que valen 0.
std::string ConstruirFigura(const int* cuentas, int n);

// Clasificación por longitud y cifras presentes (mascaraCifras: bit d = aparece el carácter d).
int ClasificarDecenasSeguidos(int longitud, unsigned mascaraCifras);
int ClasificarTerminaciones(int longitud, unsigned mascaraCifras);

// Lo mismo a partir del texto de la figura.
int ClasificarFiguraDecenasSeguidos(std::string_view figura);
int ClasificarFiguraTerminaciones(std::string_view figura);

// Longitud que aporta una cuenta a la figura (0, 1 o 2 caracteres) y sus cifras.
int LongitudCuenta(int cuenta);
unsigned CifrasCuenta(int cuenta);

// Rótulos de las figuras ("6-0", "5-1"...), índices 1..10 u 1..11; "" fuera de rango.
const char* RotuloFiguraDecenas(int figura);
const char* RotuloFiguraSeguidos(int figura);
const char* RotuloFiguraTerminaciones(int figura);

}  // namespace combiplan
