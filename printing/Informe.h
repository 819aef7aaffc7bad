#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "printing/Boletos.h"
#include "printing/Impresion.h"
#include "services/Servicios.h"

namespace combiplan {

// Informe impreso de apuestas: bloques de 8 apuestas, 20 bloques por página.
inline constexpr int kApuestasPorBloqueInforme = 8;
inline constexpr int kBloquesPorPaginaInforme = 20;
// Página de la vista previa (picPagina) y bloques (lblBoleto), en twips.
inline constexpr int kAnchoPaginaInforme = 9735;
inline constexpr int kAltoPaginaInforme = 11625;
inline constexpr int kAnchoBloqueInforme = 2295;
inline constexpr int kAltoBloqueInforme = 1935;

struct RepartoInforme {
  int32_t numBoletos = 0;
  int32_t numPaginas = 0;
};
RepartoInforme CalcularRepartoInforme(int32_t N);

// Cabecera inicial: "JUEGO DE LA PRIMITIVA", "Total Boletos  : ", "Total Apuestas : ", cada una con salto.
std::string TextoCabeceraInforme(const RepartoInforme& r, int32_t N);
// Texto del bloque i (desde 1): "Bol.: i/NumBoletos", las ocho líneas y un salto final.
std::string TextoBloqueInforme(const ApuestasImpresion& a, bool conExtras, int32_t i, int32_t numBoletos);
// Posición (esquina) del bloque j (0..19) de una página.
Casilla PosicionBloqueInforme(int j);
inline constexpr int kXPaginaInforme = 7320, kYPaginaInforme = 11235;
// "Página p/NumPaginas".
std::string TextoNumeroPagina(int32_t p, int32_t numPaginas);
// Bloques (desde 1) de la página p: primero y último (ambos incluidos).
std::pair<int32_t, int32_t> BloquesDePagina(int32_t p, int32_t numBoletos);

struct TrabajoInforme {
  const ApuestasImpresion* apuestas = nullptr;
  bool conExtras = false;
  std::string cabecera, pie, logotipo;
  int modoPaginas = 0;  // 0 "Todas", 1 "Una", 2 "Varias"
  std::string txtIni = "1", txtFin = "1";
};
// La página p del informe, lista para imprimir (la página del informe centrada en A4 vertical).
PaginaImpresion PaginaInforme(const TrabajoInforme& t, int32_t p);
// "Imprimir" del informe: comprueba las páginas pedidas y las manda a la salida.
ResultadoImpresion ImprimirInforme(const TrabajoInforme& t, IServicios& sv, ISalidaImpresion& salida);

inline constexpr const char* kMsgPaginasInforme = "ERROR: LAS PAGINAS DEBEN ESTAR ENTRE 1 y";

}  // namespace combiplan
