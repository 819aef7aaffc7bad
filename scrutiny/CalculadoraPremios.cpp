#include "scrutiny/CalculadoraPremios.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "services/Enteros.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

std::string DosCifras(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

bool SoloDigitos(std::string_view s, size_t maximo) {
  if (s.empty() || s.size() > maximo) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EsImporte(std::string_view s) { return s.size() <= 32 && LeerImporte(s).Bien(); }

const char* const kDiasSemana[] = {"--", "L", "M", "X", "J", "V", "S", "D"};
const char* const kCategorias[] = {"6", "5+C", "5", "4", "3"};

}  // namespace

std::optional<int64_t> LeerEnteroSinSigno(std::string_view texto) {
  const auto v = LeerCifras(Recortar(texto), 15);
  return v ? std::optional<int64_t>(*v) : std::nullopt;
}

TotalesPremios CalcularTotalesPremios(const std::array<std::string, 5>& acertantes,
                                      const std::array<std::string, 5>& premios, int32_t apuestasJugadas) {
  TotalesPremios r;
  double total = 0;
  bool valido = true;
  for (size_t i = 0; i < 5 && valido; ++i) {
    const auto a = LeerEnteroSinSigno(acertantes[i]);
    const auto p = LeerImporte(premios[i]);
    if (!a || !p)
      valido = false;
    else
      total += static_cast<double>(*a) * *p;
  }
  r.total = valido ? total : 0;
  r.textoTotal = FormatoImporte(r.total);
  const double leido = LeerImporte(r.textoTotal).ValorO(0);
  r.rendimiento = apuestasJugadas > 0 ? std::round(leido * 100.0 / apuestasJugadas * 100.0) / 100.0 : 0;
  r.textoPorcentaje = FormatoCantidad(r.rendimiento) + "%";
  r.verde = r.rendimiento >= 100;
  return r;
}

std::string TextoSeisMasR(std::string_view acertantes, std::string_view premio) {
  return "Acertantes de 6+R : " + FormatoCantidad(static_cast<double>(LeerEnteroSinSigno(acertantes).value_or(0))) +
         "\nImporte premio de 6+R : " + FormatoImporte(LeerImporte(premio).ValorO(0));
}

std::optional<GanadoraLeida> LeerComGanadora(std::string_view texto, int maximo) {
  if (Recortar(texto).empty()) return std::nullopt;
  std::string cabeza(texto.substr(0, 28));
  cabeza.erase(std::remove(cabeza.begin(), cabeza.end(), ' '), cabeza.end());
  GanadoraLeida g;
  size_t desde = 0;
  for (int i = 0; i < 6; ++i) {
    size_t guion = cabeza.find('-', desde);
    if (guion == std::string::npos) guion = cabeza.size();
    const auto n = LeerEnteroSinSigno(std::string_view(cabeza).substr(desde, guion - desde));
    if (!n || *n < 1 || *n > maximo) return std::nullopt;
    g.numeros[static_cast<size_t>(i)] = static_cast<int>(*n);
    desde = std::min(guion + 1, cabeza.size());
  }
  std::array<int, 6> orden = g.numeros;
  std::sort(orden.begin(), orden.end());
  if (std::adjacent_find(orden.begin(), orden.end()) != orden.end()) return std::nullopt;
  g.numeros = orden;
  auto extra = [&](char letra, int64_t limite) -> std::optional<int> {
    const size_t p = texto.find(letra);
    if (p == std::string_view::npos) return std::nullopt;
    std::string s(texto.substr(p + 1, 4));
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '(' || c == ')'; }), s.end());
    const auto v = LeerEnteroSinSigno(s);
    if (!v || *v > limite) return std::nullopt;
    return static_cast<int>(*v);
  };
  const auto c = extra('C', 49), r = extra('R', 9);
  if (!c || !r) return std::nullopt;
  if (std::find(orden.begin(), orden.end(), *c) != orden.end()) return std::nullopt;
  g.complementario = *c;
  g.reintegro = *r;
  return g;
}

std::string TextoComGanadora(const std::array<int, 6>& numeros, int complementario, int reintegro) {
  std::string t;
  for (size_t i = 0; i < 6; ++i) t += (i ? " - " : "") + DosCifras(numeros[i]);
  return t + " C(" + DosCifras(complementario) + ") R(" + std::to_string(reintegro) + ")";
}

int64_t SorteoPremios::Fecha() const {
  const auto a = LeerEnteroSinSigno(anio).value_or(0), m = LeerEnteroSinSigno(mes).value_or(0),
             d = LeerEnteroSinSigno(dia).value_or(0);
  return a * 10000 + m * 100 + d;
}

std::string TextoPremiosXML(const std::vector<SorteoPremios>& sorteos) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto raiz = doc.append_child("PremiosSorteos");
  raiz.append_attribute("version") = "1";
  for (const auto& s : sorteos) {
    auto n = raiz.append_child("Sorteo");
    n.append_attribute("id") = s.id.c_str();
    n.append_attribute("juego") = s.juego.c_str();
    n.append_attribute("anio") = s.anio.c_str();
    n.append_attribute("mes") = s.mes.c_str();
    n.append_attribute("dia") = s.dia.c_str();
    n.append_attribute("diaSemana") = s.diaSemana.c_str();
    n.append_attribute("recaudacion") = s.recaudacion.c_str();
    n.append_attribute("bote") = s.bote.c_str();
    n.append_attribute("combinacion") = s.combinacion.c_str();
    for (size_t i = 0; i < 5; ++i) {
      auto c = n.append_child("Categoria");
      c.append_attribute("nombre") = kCategorias[i];
      c.append_attribute("acertantes") = s.acertantes[i].c_str();
      c.append_attribute("premio") = s.premios[i].c_str();
    }
    auto c = n.append_child("Categoria");
    c.append_attribute("nombre") = "6+R";
    c.append_attribute("acertantes") = s.acertantes6R.c_str();
    c.append_attribute("premio") = s.premio6R.c_str();
  }
  std::ostringstream o;
  doc.save(o, "  ", pugi::format_default, pugi::encoding_utf8);
  return o.str();
}

Resultado<std::vector<SorteoPremios>> LeerPremiosXML(std::string_view texto) {
  std::string error;
  if (texto.size() > kMaxBytesPremios) {
    error = "El fichero es demasiado grande";
    return Fallo{error};
  }
  pugi::xml_document doc;
  // Sin entidades de DOCTYPE: pugixml no las expande.
  const auto r = doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    error = std::string("XML no válido: ") + r.description() + " (posición " + std::to_string(r.offset) + ")";
    return Fallo{error};
  }
  const auto raiz = doc.child("PremiosSorteos");
  if (!raiz) {
    error = "No es un fichero de premios (falta el elemento PremiosSorteos)";
    return Fallo{error};
  }
  std::vector<SorteoPremios> lista;
  int num = 0;
  for (auto n : raiz.children("Sorteo")) {
    ++num;
    const std::string donde = " (sorteo " + std::to_string(num) + ")";
    if (lista.size() >= kMaxSorteosPremios) {
      error = "Demasiados sorteos en el fichero";
      return Fallo{error};
    }
    SorteoPremios s;
    auto attr = [&](const char* nombre, std::string& destino, auto valido) -> bool {
      const auto a = n.attribute(nombre);
      if (!a) return true;  // falta: se queda el valor por defecto
      destino = a.value();
      if (!valido(destino)) {
        error = std::string("Valor no válido en ") + nombre + donde;
        return false;
      }
      return true;
    };
    auto digitos = [](std::size_t m) { return [m](const std::string& v) { return SoloDigitos(v, m); }; };
    auto juego = [](const std::string& v) { return v == "Primitiva" || v == "Bonoloto"; };
    auto semana = [](const std::string& v) {
      return std::any_of(std::begin(kDiasSemana), std::end(kDiasSemana), [&](const char* d) { return v == d; });
    };
    auto combinacion = [](const std::string& v) { return v.size() <= 64 && EsUtf8Valido(v); };
    auto importe = [](const std::string& v) { return EsImporte(v); };
    if (!attr("id", s.id, digitos(9)) || !attr("juego", s.juego, juego) || !attr("anio", s.anio, digitos(4)) ||
        !attr("mes", s.mes, digitos(2)) || !attr("dia", s.dia, digitos(2)) || !attr("diaSemana", s.diaSemana, semana) ||
        !attr("recaudacion", s.recaudacion, importe) || !attr("bote", s.bote, importe) ||
        !attr("combinacion", s.combinacion, combinacion))
      return Fallo{error};
    for (auto c : n.children("Categoria")) {
      const std::string nombre = c.attribute("nombre").value();
      std::string* a = nullptr;
      std::string* p = nullptr;
      for (size_t i = 0; i < 5; ++i)
        if (nombre == kCategorias[i]) {
          a = &s.acertantes[i];
          p = &s.premios[i];
        }
      if (nombre == "6+R") {
        a = &s.acertantes6R;
        p = &s.premio6R;
      }
      if (!a) {
        error = "Categoría desconocida '" + nombre.substr(0, 16) + "'" + donde;
        return Fallo{error};
      }
      const std::string va = c.attribute("acertantes").as_string("0"), vp = c.attribute("premio").as_string("0");
      if (!SoloDigitos(va, 9) || !EsImporte(vp)) {
        error = "Valor no válido en la categoría " + nombre + donde;
        return Fallo{error};
      }
      *a = va;
      *p = vp;
    }
    lista.push_back(std::move(s));
  }
  return lista;
}

Resultado<void> GuardarPremiosXML(const std::string& ruta, const std::vector<SorteoPremios>& sorteos, IDisco& disco) {
  return EscribirFicheroAtomico(RutaDesdeUtf8(ruta), TextoPremiosXML(sorteos), disco);
}

Resultado<std::vector<SorteoPremios>> CargarPremiosXML(const std::string& ruta) {
  const auto bytes = LeerFicheroBytes(RutaDesdeUtf8(ruta), kMaxBytesPremios);
  if (!bytes) return Fallo{"No se puede leer el fichero " + ruta + " (o es demasiado grande)"};
  return LeerPremiosXML(*bytes);
}

void IncorporarSorteo(std::vector<SorteoPremios>& lista, const SorteoPremios& s) {
  for (auto& x : lista)
    if (x.Fecha() == s.Fecha() && x.juego == s.juego) {
      x = s;
      return;
    }
  const auto pos = std::upper_bound(lista.begin(), lista.end(), s, [](const SorteoPremios& a, const SorteoPremios& b) {
    return a.Fecha() != b.Fecha() ? a.Fecha() < b.Fecha() : a.juego < b.juego;
  });
  lista.insert(pos, s);
}

int BuscarSorteoPorFecha(const std::vector<SorteoPremios>& lista, int64_t fecha) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].Fecha() == fecha) return static_cast<int>(i);
  return -1;
}

std::string InformePremios(const DatosInformePremios& d) {
  const auto& s = d.sorteo;
  std::string t = "INFORME DE PREMIOS\r\n\r\n";
  t += "Sorteo          : " + s.juego + " nº " + s.id + " del " + s.dia + "/" + s.mes + "/" + s.anio +
       (s.diaSemana != "--" ? " (" + s.diaSemana + ")" : "") + "\r\n";
  t += "Recaudación     : " + FormatoImporte(LeerImporte(s.recaudacion).ValorO(0)) + "\r\n";
  t += "Bote            : " + FormatoImporte(LeerImporte(s.bote).ValorO(0)) + "\r\n";
  t += "Com. Ganadora   : " + s.combinacion + "\r\n\r\n";
  t += "Categoría   Acertantes sorteo   Premio sorteo      Mis acertantes   Mi premio unitario   Importe\r\n";
  static const char* const etiquetas[] = {"De 6", "De 5+C", "De 5", "De 4", "De 3"};
  for (size_t i = 0; i < 5; ++i) {
    const double a = static_cast<double>(LeerEnteroSinSigno(d.acertantes[i]).value_or(0));
    const double p = LeerImporte(d.premios[i]).ValorO(0);
    char linea[256];
    std::snprintf(linea, sizeof linea, "%-10s  %17s   %14s   %14s   %18s   %s\r\n", etiquetas[i],
                  FormatoCantidad(static_cast<double>(LeerEnteroSinSigno(s.acertantes[i]).value_or(0))).c_str(),
                  FormatoImporte(LeerImporte(s.premios[i]).ValorO(0)).c_str(), FormatoCantidad(a).c_str(),
                  FormatoImporte(p).c_str(), FormatoImporte(a * p).c_str());
    t += linea;
  }
  if (s.juego == "Primitiva")
    t += "6+R         " +
         std::string(
             17 - std::min<size_t>(
                      17, FormatoCantidad(static_cast<double>(LeerEnteroSinSigno(s.acertantes6R).value_or(0))).size()),
             ' ') +
         FormatoCantidad(static_cast<double>(LeerEnteroSinSigno(s.acertantes6R).value_or(0))) + "   " +
         FormatoImporte(LeerImporte(s.premio6R).ValorO(0)) + "\r\n";
  const TotalesPremios tot = CalcularTotalesPremios(d.acertantes, d.premios, d.apuestasJugadas);
  t += "\r\nApuestas jugadas : " + FormatoCantidad(d.apuestasJugadas) + "\r\n";
  t += "Total premios    : " + tot.textoTotal + "\r\n";
  t += "Rendimiento      : " + tot.textoPorcentaje + "\r\n";
  return t;
}

}  // namespace combiplan
