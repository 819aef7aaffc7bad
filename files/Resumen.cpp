#include "files/Resumen.h"

#include <algorithm>
#include <vector>

#include "files/Comun.h"
#include "filters/CamposFiltros.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {
namespace {

constexpr const char* kFin = "\r\n";

// Celda de cuatro caracteres: " 5  ", " 15 " o " -- ".
std::string Celda(int v, bool marcado, bool dosCifras) {
  if (!marcado) return " -- ";
  std::string s = std::to_string(v);
  if (dosCifras && s.size() < 2) s = "0" + s;
  while (s.size() < 2) s += ' ';
  return " " + s + " ";
}

// Rótulo con el índice en lugar de "%d".
std::string Rotulo(const char* rotulo, int indice) {
  std::string r = rotulo;
  if (const auto p = r.find("%d"); p != std::string::npos) r.replace(p, 2, std::to_string(indice));
  return r;
}

// Valor de un campo tal como sale en el resumen (la rejilla va aparte).
std::string VistaCampo(const CampoFiltro& c, const DatoCampo& d, const EstadoFiltros& f, int g, int K) {
  const int Kc = std::min(K, 12);
  switch (c.vista) {
    case VistaResumen::CuentasHastaK: return ListaMarcados(d, c.desde, std::min(c.hasta, Kc));
    case VistaResumen::CuentasHastaK6: return ListaMarcados(d, c.desde, std::min({c.hasta, K, 6}));
    case VistaResumen::Marcas: return ListaMarcados(d, c.desde, c.hasta);
    case VistaResumen::MarcasOGuion: {
      const std::string l = ListaMarcados(d, c.desde, c.hasta);
      return l.empty() ? "-" : l;
    }
    case VistaResumen::NumerosConBlanco: {
      std::string r;
      for (int n = c.desde; n <= c.hasta; ++n)
        if (d[static_cast<size_t>(n)] != 0) r += std::to_string(n) + " ";
      return r;
    }
    case VistaResumen::Figuras: {
      std::string r;
      for (int i = 1; i <= c.hasta; ++i)
        if (d[static_cast<size_t>(i)] != 0) {
          if (!r.empty()) r += ',';
          r += c.rotuloFigura(i);
        }
      return r;
    }
    case VistaResumen::ParesImpares: {
      static const char* nombres[7] = {"0-6", "1-5", "2-4", "3-3", "4-2", "5-1", "6-0"};
      std::string r;
      for (int v = c.desde; v <= std::min(c.hasta, Kc); ++v)
        if (d[static_cast<size_t>(v)] != 0) {
          if (!r.empty()) r += ',';
          r += v <= 6 ? std::string(nombres[v]) : TextoRango(v, K - v);
        }
      return r;
    }
    case VistaResumen::Rango: return TextoRango(d[0], d[1]);
    case VistaResumen::SiNo: return d[0] == 1 ? "Si" : "No";
    case VistaResumen::Texto: return d.Texto();
    case VistaResumen::ApuestasCargadas: return std::to_string(f.GruposApuestas[g].NumApuestas());
    case VistaResumen::Entero: return std::to_string(d[0]);
    default: return {};
  }
}

// Rejilla de valoraciones: diez filas, los números de cada decena en una columna.
void Rejilla(std::string& t, const DatoCampo& d) {
  auto celda = [&](int n) {
    const auto v = d[static_cast<size_t>(n)];
    if (v == 0) return std::string(" ---");
    std::string s = std::to_string(v);
    while (s.size() < 3) s += ' ';
    return " " + s;
  };
  t += "    " + celda(10) + celda(20) + celda(30) + celda(40) + kFin;
  for (int r = 1; r <= 9; ++r) t += celda(r) + celda(r + 10) + celda(r + 20) + celda(r + 30) + celda(r + 40) + kFin;
}

// Los campos de un filtro (del grupo g) en el orden del resumen.
void CamposResumen(std::string& t, const std::vector<const CampoFiltro*>& campos, const EstadoFiltros& f, int g,
                   int K) {
  auto linea = [&](const std::string& s) { t += s + kFin; };
  for (const CampoFiltro* c : campos) {
    if (c->vista == VistaResumen::Ninguna) continue;
    if (c->cabecera != nullptr) linea(c->cabecera);
    if (!c->EsFamilia()) {
      int32_t cero = 0;  // un campo sin dato guardado vale 0
      const DatoCampo d = c->dato != nullptr ? DatoParaLeer(*c, f, g, 0) : DatoCampo(cero);
      if (c->vista == VistaResumen::Rejilla)
        Rejilla(t, d);
      else
        linea(c->rotulo + VistaCampo(*c, d, f, g, K));
      continue;
    }
    std::vector<std::pair<int, std::string>> entradas;
    for (int i = c->primero; i <= c->ultimo; ++i) {
      if (c->entradas == EntradasResumen::HastaK6 && i > std::min(K, 6)) break;
      entradas.emplace_back(i, VistaCampo(*c, DatoParaLeer(*c, f, g, i), f, g, K));
    }
    if (c->entradas == EntradasResumen::HastaLaUltimaNoVacia)
      while (!entradas.empty() && entradas.back().second.empty()) entradas.pop_back();
    for (const auto& [i, valor] : entradas) {
      if (c->entradas == EntradasResumen::NoVacias && valor.empty()) continue;
      linea(Rotulo(c->rotulo, c->indiceEscrito != nullptr ? c->indiceEscrito(g, i) : i) + valor);
    }
  }
}

void SeccionFiltro(std::string& t, const EspacioTrabajo& et, int filtro) {
  const auto& f = et.Filtros;
  const int K = et.Parametros.K;
  const DescripcionCampos& d = CamposDeFiltro(filtro);
  std::vector<const CampoFiltro*> campos;
  for (const CampoFiltro& c : d.campos) campos.push_back(&c);
  std::stable_sort(campos.begin(), campos.end(),
                   [](const CampoFiltro* a, const CampoFiltro* b) { return a->ordenResumen < b->ordenResumen; });
  t += std::string(d.tituloResumen) + kFin;
  if (d.grupos.cantidad == 0) {
    CamposResumen(t, campos, f, 0, K);
    t += kFin;
    return;
  }
  using Blanco = GruposFiltro::Blanco;
  bool hayGrupos = false;
  for (int g = 1; g <= d.grupos.cantidad; ++g) {
    if (!(d.grupos.usadoResumen != nullptr ? d.grupos.usadoResumen(f, g, K) : d.grupos.usado(f, g))) continue;
    if (d.grupos.blanco == Blanco::Antes) t += kFin;
    t += Rotulo(d.grupos.rotulo, g) + kFin;
    CamposResumen(t, campos, f, g, K);
    if (d.grupos.blanco == Blanco::Despues) t += kFin;
    hayGrupos = true;
  }
  // Tras los grupos con su propia línea en blanco detrás, la sección solo la añade si no hubo ninguno.
  if (d.grupos.blanco != Blanco::Despues || !hayGrupos) t += kFin;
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
  linea("Nº de Apuestas     : " + FormatoCantidad(et.NumResultado()));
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
