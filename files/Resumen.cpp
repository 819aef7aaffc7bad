#include "files/Resumen.h"

#include <algorithm>

#include "files/Comun.h"
#include "filters/Figuras.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {
namespace {

constexpr const char* kFin = "\r\n";

template <class Tabla>
std::string Figuras(const Tabla& flags, const char* (*rotulo)(int), int n) {
  std::string r;
  for (int i = 1; i <= n; ++i)
    if (flags[i]) {
      if (!r.empty()) r += ',';
      r += rotulo(i);
    }
  return r;
}

std::string Rango(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

// Celda de cuatro caracteres: " 5  ", " 15 " o " -- ".
std::string Celda(int v, bool marcado, bool dosCifras) {
  if (!marcado) return " -- ";
  std::string s = std::to_string(v);
  if (dosCifras && s.size() < 2) s = "0" + s;
  while (s.size() < 2) s += ' ';
  return " " + s + " ";
}

void SeccionFiltro(std::string& t, const EspacioTrabajo& et, int filtro) {
  const auto& f = et.Filtros;
  const int K = et.Parametros.K;
  const int Kc = std::min(K, 12);
  auto linea = [&](const std::string& s) { t += s + kFin; };
  bool hayGrupos = false;
  switch (filtro) {
    case kFiltroBajosAltos:
      linea("Filtro BAJOS Y ALTOS:");
      linea("Números 01 al 24: " + ListaMarcados(f.Bajos, 0, Kc));
      linea("Números 25 al 49: " + ListaMarcados(f.Altos, 0, Kc));
      break;
    case kFiltroDecenas:
      linea("Filtro DECENAS:");
      linea("Decena del 01 al 09: " + ListaMarcados(f.Decena0109, 0, Kc));
      linea("Decena del 10 al 19: " + ListaMarcados(f.Decena1019, 0, Kc));
      linea("Decena del 20 al 29: " + ListaMarcados(f.Decena2029, 0, Kc));
      linea("Decena del 30 al 39: " + ListaMarcados(f.Decena3039, 0, Kc));
      linea("Decena del 40 al 49: " + ListaMarcados(f.Decena4049, 0, Kc));
      linea("Figuras jugadas: " + Figuras(f.FigurasDecenas, RotuloFiguraDecenas, 10));
      break;
    case kFiltroDistancias: {
      linea("Filtro DISTANCIAS:");
      static const char* pares[5] = {"1 y 2", "2 y 3", "3 y 4", "4 y 5", "5 y 6"};
      for (int i = 1; i <= 5; ++i)
        linea(std::string("Distancia entre números ") + pares[i - 1] +
              "(Mín-Máx): " + Rango(f.Distancias[i].minimo, f.Distancias[i].maximo));
      linea(std::string("Distancias ordenadas: ") + (f.DistanciasOrdenadas == 1 ? "Si" : "No"));
      linea("Distancia general números del 1 al 6(Mín-Máx): " + Rango(f.Distancia16.minimo, f.Distancia16.maximo));
      linea("Suma de Distancias: " + Rango(f.SumaDistancias.minimo, f.SumaDistancias.maximo));
      break;
    }
    case kFiltroGruposNumeros:
      linea("Filtro GRUPOS DE NUMEROS:");
      for (int g = 1; g <= kGruposNumeros; ++g) {
        if (ListaMarcados(f.GrupoAciertos[g], 0, Kc).empty()) continue;
        linea("Grupo " + std::to_string(g));
        linea("Números en el grupo: " + ListaMarcados(f.GrupoNumeros[g], 1, 90));
        linea("Aciertos en el grupo: " + ListaMarcados(f.GrupoAciertos[g], 0, Kc));
        t += kFin;  // una línea en blanco tras cada grupo
        hayGrupos = true;
      }
      if (!hayGrupos) t += kFin;
      return;
    case kFiltroGruposRelacionados:
      linea("Filtro GRUPOS RELACIONADOS:");
      for (int g = 1; g <= kGruposRelacionados; ++g) {
        int usados = 0;
        for (int s = 1; s <= 6; ++s)
          if (!ListaMarcados(f.SubgrupoNumeros[(g - 1) * 6 + s], 1, 90).empty()) usados = s;
        if (usados == 0) continue;
        linea("GRUPO " + std::to_string(g));
        for (int k = 1; k <= usados; ++k) {
          const int fila = (g - 1) * 6 + k;
          std::string s = "Números en Subgrupo " + std::to_string(fila) + ": ";
          for (int n = 1; n <= 90; ++n)
            if (f.SubgrupoNumeros[fila][n]) s += std::to_string(n) + " ";
          linea(s);
        }
        for (int c = 1; c <= 6; ++c) {
          const std::string l = ListaMarcados(f.AciertosBloque[(g - 1) * 6 + c], 0, Kc);
          if (!l.empty()) linea("Aciertos en algún Subgrupo: " + l);
        }
      }
      break;
    case kFiltroParesImpares: {
      linea("Filtro PARES E IMPARES:");
      static const char* nombres[7] = {"0-6", "1-5", "2-4", "3-3", "4-2", "5-1", "6-0"};
      std::string s;
      for (int v = 0; v <= Kc; ++v)
        if (f.ParesActivos[v]) {
          if (!s.empty()) s += ',';
          s += v <= 6 ? std::string(nombres[v]) : Rango(v, K - v);
        }
      linea("Números jugados (Pares-Impares): " + s);
      break;
    }
    case kFiltroSeguidos:
      linea("Filtro SEGUIDOS:");
      linea("Números Seguidos: " + ListaMarcados(f.NumerosSeguidos, 1, Kc));
      linea("Figuras jugadas: " + Figuras(f.FigurasSeguidos, RotuloFiguraSeguidos, 11));
      break;
    case kFiltroSumas:
      linea("Filtro SUMAS:");
      for (int i = 1; i <= 10; ++i)
        linea("Intervalo " + std::to_string(i) +
              "(Suma Mín-Máx): " + Rango(f.IntervalosSumas[i].minimo, f.IntervalosSumas[i].maximo));
      break;
    case kFiltroTerminaciones:
      linea("Filtro TERMINACIONES:");
      for (int d = 0; d <= 9; ++d)
        linea("Terminados en " + std::to_string(d) + ": " + ListaMarcados(f.TerminadosEn[d], 0, Kc));
      linea("Figuras jugadas: " + Figuras(f.FigurasTerminaciones, RotuloFiguraTerminaciones, 10));
      linea("Suma de Terminaciones: " + Rango(f.SumaTerminacionesMinima, f.SumaTerminacionesMaxima));
      break;
    case kFiltroPosiciones:
      linea("Filtro POSICIONES:");
      linea("Números seleccionados en cada bola:");
      for (int b = 1; b <= std::min(K, 6); ++b) {
        const std::string l = ListaMarcados(f.Bola[b], 1, 49);
        linea("BOLA " + std::to_string(b) + ": " + (l.empty() ? "-" : l));
      }
      break;
    case kFiltroHomologos:
      linea("Filtro HOMOLOGOS:");
      linea("Homólogos acertados: " + ListaMarcados(f.HomologosAcertados, 1, std::min(K, 6)));
      break;
    case kFiltroGruposApuestas:
      linea("Filtro GRUPOS DE APUESTAS");
      for (int g = 1; g <= kGruposApuestas; ++g) {
        const auto& grupo = f.GruposApuestas[g];
        if (grupo.nombreFichero.empty()) continue;
        t += kFin;
        linea("GRUPO " + std::to_string(g));
        linea("Fichero cargado : " + grupo.nombreFichero);
        linea("Nº de Apuestas  : " + std::to_string(grupo.NumApuestas()));
        linea("Aciertos Mínimo : " + std::to_string(grupo.aciertosMinimo));
        linea("Aciertos Máximo : " + std::to_string(grupo.aciertosMaximo));
      }
      break;
    case kFiltroValoraciones:
      linea("Filtro VALORACIONES:");
      for (int g = 1; g <= kGruposValoraciones; ++g) {
        bool definido = false;
        for (int p = 1; p <= 4; ++p) definido = definido || f.IntervalosValoraciones[g][p].Definido();
        if (!definido) continue;
        linea("Grupo " + std::to_string(g));
        for (int j = 1; j <= 4; ++j)
          linea("Intervalo " + std::to_string(j) +
                "(Mín-Máx): " + Rango(f.IntervalosValoraciones[g][j].minimo, f.IntervalosValoraciones[g][j].maximo));
        linea("Valoraciones:");
        auto celda = [&](int n) {
          const int v = f.Valoraciones[g][n];
          if (v == 0) return std::string(" ---");
          std::string s = std::to_string(v);
          while (s.size() < 3) s += ' ';
          return " " + s;
        };
        linea("    " + celda(10) + celda(20) + celda(30) + celda(40));
        for (int r = 1; r <= 9; ++r) linea(celda(r) + celda(r + 10) + celda(r + 20) + celda(r + 30) + celda(r + 40));
        t += kFin;
        hayGrupos = true;
      }
      if (!hayGrupos) t += kFin;
      return;
    case kFiltroSumasPorTrios:
      linea("Filtro SUMAS POR TRIOS:");
      linea("Tres Primeros Números:");
      for (int i = 1; i <= 5; ++i)
        linea("Intervalo " + std::to_string(i) +
              "(Suma Mín-Máx): " + Rango(f.IntervalosT1[i].minimo, f.IntervalosT1[i].maximo));
      linea("Tres Ultimos Números:");
      for (int i = 1; i <= 5; ++i)
        linea("Intervalo " + std::to_string(i) +
              "(Suma Mín-Máx): " + Rango(f.IntervalosT2[i].minimo, f.IntervalosT2[i].maximo));
      break;
    default: return;
  }
  t += kFin;
}

}  // namespace

std::string TextoResumen(const EspacioTrabajo& et) {
  const auto& p = et.Principal;
  std::string t;
  auto linea = [&](const std::string& s) { t += s + kFin; };
  linea("RESUMEN");
  linea("");
  linea(std::string("Programa           : ") + kNombrePrograma + " " + kVersionPrograma);
  linea("Nombre combinación : " + p.ficheroBase);
  linea("Nº de Apuestas     : " + FormatoCantidad(p.apuestasReducidas));
  linea("");
  linea("COMBINACION BASE");
  linea("");
  linea("NUMEROS");
  for (int r = 0; r <= 9; ++r) {
    std::string s;
    for (int n = r + 1; n <= 90 && n <= et.NumeroMaximo; n += 10) s += Celda(n, p.numerosElegidos[n], false);
    linea(s);
  }
  if (p.guardarExtras) {
    t += kFin;
    linea(p.tituloExtras + " (" + TextoModoExtras(p.modoExtras) + ")");
    for (int e = 0; e < 20; ++e) {
      if (p.extrasVisibles[e]) t += Celda(e, p.extrasElegidos[e], true);
      if (e == 9) t += kFin;
    }
  }
  t += kFin;
  if (p.base == TipoBase::DesdeFichero) {
    linea("Base desde Fichero : " + p.rutaFicheroApuestas);
    linea("");
  }
  if (et.Filtros.ContarActivos() > 0) {
    linea("FILTROS");
    linea("");
    for (int f = 1; f <= kNumFiltros; ++f)
      if (et.Filtros.FiltrosActivados[f] == 1) SeccionFiltro(t, et, f);
  }
  // El texto no termina con su último salto de línea: se añade uno al escribirlo.
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, kFin) == 0) t.resize(t.size() - 2);
  return t;
}

bool VerResumenFiltros(EspacioTrabajo& et, IServicios& sv) {
  return EscribirYAbrirInforme(et, sv, kFicheroResumen, TextoResumen(et) + kFin);
}

}  // namespace combiplan
