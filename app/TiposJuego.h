#pragma once
#include <string>
#include <vector>

namespace combiplan {

// Un tipo de juego integrado (los ocho primeros elementos del selector).
struct TipoJuegoIntegrado {
  const char* texto;             // texto exacto del elemento del selector
  int rango;                     // número más alto seleccionable
  int K;                         // números por apuesta
  int primerExtra, ultimoExtra;  // extras ofrecidos; primerExtra < 0 = ninguno
  const char* tituloExtras;      // rótulo de los extras
  bool herramientas649;          // herramientas solo para juegos 6/49
  int primeraColumnaOculta;      // primera columna (0..8) cuyo conmutador se oculta; 9 = ninguna
  bool guardarExtras;            // marca "Guardar" los extras con las apuestas
};

inline constexpr int kNumTiposIntegrados = 8;
inline constexpr int kTipoPrimitivaConReintegro = 7;
inline constexpr int kMaxTiposCatalogo = 99;

const TipoJuegoIntegrado& TipoIntegrado(int indice);  // 0..7

// Una fila del catálogo "COMBIPLAN_TIPOJUEGO.xml" (cuatro columnas de texto).
struct TipoJuego {
  std::string descripcion;        // sus primeros 22 caracteres
  std::string rango;              // "1".."90" (o "90" si estaba fuera de rango)
  std::string K;                  // "2".."12" (o "6")
  std::string estrellasVisibles;  // "0".."19" (o "0")
  bool operator==(const TipoJuego&) const = default;
};

inline constexpr const char* kFicheroCatalogoTipos = "COMBIPLAN_TIPOJUEGO.xml";

}  // namespace combiplan
