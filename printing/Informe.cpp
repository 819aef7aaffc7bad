#include "printing/Informe.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "services/Enteros.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

constexpr int kAltoLineaInforme = 190;
// Margen de la página del informe sobre la hoja A4 vertical (11906 × 16838 twips).
constexpr int kX0Informe = (11906 - kAnchoPaginaInforme) / 2, kY0Informe = 1440;

// Un texto de varias líneas, una línea por elemento.
void Lineas(PaginaImpresion& p, int x, int y, int ancho, const std::string& texto, const Fuente& f, int maxLineas) {
  int n = 0;
  for (std::string_view l : PartirLineas(texto)) {
    if (n == maxLineas) break;
    if (!l.empty()) p.Texto(x, y + n * kAltoLineaInforme, ancho, kAltoLineaInforme, std::string(l), f);
    ++n;
  }
}

}  // namespace

RepartoInforme CalcularRepartoInforme(int32_t N) {
  RepartoInforme r;
  r.numBoletos = N <= 0 ? 0 : (N - 1) / kApuestasPorBloqueInforme + 1;
  r.numPaginas = r.numBoletos == 0 ? 0 : (r.numBoletos - 1) / kBloquesPorPaginaInforme + 1;
  return r;
}

std::string TextoCabeceraInforme(const RepartoInforme& r, int32_t N) {
  return "JUEGO DE LA PRIMITIVA\nTotal Boletos  : " + std::to_string(r.numBoletos) +
         "\nTotal Apuestas : " + std::to_string(N) + "\n";
}

std::string TextoBloqueInforme(const ApuestasImpresion& a, bool conExtras, int32_t i, int32_t numBoletos) {
  std::string t = "Bol.: " + std::to_string(i) + "/" + std::to_string(numBoletos) + "\n";
  const int K = a.numeros.K();
  for (int j = 1; j <= kApuestasPorBloqueInforme; ++j) {
    const int32_t k = kApuestasPorBloqueInforme * (i - 1) + j;
    if (k <= a.N()) {
      t += std::to_string(j) + ".";
      const uint8_t* n = a.numeros.Apuesta(k);
      for (int e = 0; e < K; ++e) {
        char b[4];
        std::snprintf(b, sizeof b, "%02d", n[e]);
        if (e > 0) t += ' ';
        t += b;
      }
      if (conExtras && a.ConExtras()) t += "+" + std::to_string(a.extras[static_cast<size_t>(k)]);
    }
    t += "\n";
  }
  return t + "\n";
}

Casilla PosicionBloqueInforme(int j) {
  static constexpr int xs[4] = {120, 2520, 4920, 7320};
  return {xs[j % 4], 9240 - (4 - j / 4) * kAltoBloqueInforme, kAnchoBloqueInforme, kAltoBloqueInforme};
}

std::string TextoNumeroPagina(int32_t p, int32_t numPaginas) {
  return "Página " + std::to_string(p) + "/" + std::to_string(numPaginas);
}

std::pair<int32_t, int32_t> BloquesDePagina(int32_t p, int32_t numBoletos) {
  const int32_t primero = kBloquesPorPaginaInforme * (p - 1) + 1;
  return {primero, std::min(numBoletos, kBloquesPorPaginaInforme * p)};
}

PaginaImpresion PaginaInforme(const TrabajoInforme& t, int32_t pagina) {
  const RepartoInforme r = CalcularRepartoInforme(t.apuestas->N());
  PaginaImpresion p;
  const int x0 = kX0Informe, y0 = kY0Informe;
  p.Marco(x0, y0, kAnchoPaginaInforme, kAltoPaginaInforme);
  const Fuente cabecera{Fuente::Courier, 9, true};
  Lineas(p, x0 + 120, y0 + 120, 7000, t.cabecera, cabecera, 7);
  if (!t.logotipo.empty()) p.Imagen(x0 + kXPaginaInforme, y0 + 120, kAnchoBloqueInforme, 1200, t.logotipo);
  // Letra más pequeña cuando las apuestas tienen más de seis números, para que quepan en el bloque.
  const int K = std::max(6, t.apuestas->numeros.K());
  const double puntos = std::min(8.0, kAnchoBloqueInforme / (20.0 * 0.6 * (3 * K + 5)));
  const Fuente bloque{Fuente::Courier, puntos, false};
  const auto [primero, ultimo] = BloquesDePagina(pagina, r.numBoletos);
  for (int32_t i = primero; i <= ultimo; ++i) {
    const Casilla c = PosicionBloqueInforme(static_cast<int>(i - primero));
    Lineas(p, x0 + c.x, y0 + c.y, c.ancho, TextoBloqueInforme(*t.apuestas, t.conExtras, i, r.numBoletos), bloque, 10);
  }
  Lineas(p, x0 + 120, y0 + kYPaginaInforme, 7000, t.pie, {Fuente::Courier, 8, false}, 2);
  p.Texto(x0 + kXPaginaInforme, y0 + kYPaginaInforme, kAnchoBloqueInforme, kAltoLineaInforme,
          TextoNumeroPagina(pagina, r.numPaginas), {Fuente::Courier, 8, true});
  return p;
}

ResultadoImpresion ImprimirInforme(const TrabajoInforme& t, IServicios& sv, ISalidaImpresion& salida) {
  ResultadoImpresion res;
  const RepartoInforme r = CalcularRepartoInforme(t.apuestas ? t.apuestas->N() : 0);
  if (r.numPaginas == 0) {
    sv.Mensaje("ERROR: No hay apuestas generadas", IconoMensaje::Error);
    return res;
  }
  int32_t desde = 1, hasta = r.numPaginas;
  if (t.modoPaginas != 0) {
    const auto a = LeerEntero(t.txtIni);
    const auto b = t.modoPaginas == 1 ? a : LeerEntero(t.txtFin);
    if (!a || !b || *a < 1 || *a > *b || *b > r.numPaginas) {
      sv.Mensaje(std::string(kMsgPaginasInforme) + " " + std::to_string(r.numPaginas), IconoMensaje::Error);
      res.foco = FocoRango::Primero;
      return res;
    }
    desde = static_cast<int32_t>(*a);
    hasta = static_cast<int32_t>(*b);
  }
  return ImprimirHojas(sv, salida, false, desde, hasta, [&t](int32_t p) { return PaginaInforme(t, p); });
}

}  // namespace combiplan
