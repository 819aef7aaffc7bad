#include "tools/Penas.h"

#include <pugixml.hpp>

#include <cstdio>
#include <limits>

#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "files/Comun.h"
#include "services/Enteros.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "services/Version.h"
#include "services/Xml.h"

namespace combiplan {
namespace {

double Valor(const std::string& texto) { return LeerImporte(texto).ValorO(0); }

void CeroSiVacio(std::string& s) {
  if (Recortar(s).empty()) s = "0";
}

// Entero sin signo de una caja de dígitos; los que no caben valen el mayor entero.
std::optional<int64_t> Digitos(std::string_view texto) {
  const auto v = LeerCifras(Recortar(texto));
  if (v) return *v;
  if (v.Codigo() == kDesbordamiento) return std::numeric_limits<int64_t>::max();
  return std::nullopt;
}

// Atributo entre comillas simples con el valor escapado como en la base.
std::string Atributo(const char* nombre, std::string_view valor) {
  return std::string(" ") + nombre + "='" + EscaparTextoXML(valor) + "'";
}

// Saltos de línea leídos (CRLF, CR o LF) como "\n".
std::string LineasUnix(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r') {
      r += '\n';
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      r += texto[i];
    }
  }
  return r;
}

void LeerPenia(const pugi::xml_node& penia, DatosPena& d, std::string& errores) {
  PorElementos(penia, [&](const pugi::xml_node& h) {
    const std::string n = MayusculasAscii(h.name());
    if (n == "NOMBRE") {
      d.nombre = h.attribute("valor").value();
    } else if (n == "IMAGEN") {
      d.imagen = h.attribute("ruta").value();
    } else if (n == "COMBINACION") {
      d.combinacion = h.attribute("Numeros").value();
      d.apuestas = h.attribute("apuestas").value();
      d.precio = h.attribute("precio").value();
    } else if (n == "PARTICIPACIONES") {
      d.nParticipaciones = h.attribute("numeroTotal").value();
      if (const auto a = h.attribute("JugadoPorParticipacion")) d.jugadoParticipacion = a.value();
      if (const auto a = h.attribute("ComisionPorParticipacion")) d.comision = a.value();
    } else if (n == "PARTICIPANTES") {
      // Uno por elemento leído: lo que se reserva no pasa de lo que trae el fichero.
      d.participantes.clear();
      PorElementos(h, [&](const pugi::xml_node& p) { d.participantes.emplace_back(p.attribute("nombre").value()); });
    } else if (n == "FONDOPARTICIPACION") {
      const auto id = Digitos(h.attribute("id").value());
      if (id && (*id == kFondoColorBlanco || *id == kFondoBoletoOficial))
        d.fondo = static_cast<int>(*id);
      else
        errores += std::string(errores.empty() ? "" : "; ") +
                   "valor de fondo no válido: " + TextoImprimible(h.attribute("id").value(), 40);
    } else if (n == "BASE") {
      d.quinielaBase = LineasUnix(h.attribute("texto").value());
    } else if (n == "OTROSDATOS") {
      d.otrosDatos = LineasUnix(h.attribute("texto").value());
    } else if (n == "PIE") {
      d.pie = LineasUnix(h.attribute("texto").value());
    }
  });
}

}  // namespace

const char* TextoFondoParticipacion(int fondo) {
  return fondo == kFondoBoletoOficial ? "Boleto Oficial" : "Color Blanco";
}

DatosPena DatosPenaIniciales(const EspacioTrabajo& et) {
  DatosPena d;
  d.combinacion = std::to_string(ContarNumerosElegidos(et)) + " Números";
  d.apuestas = d.precio = std::to_string(et.NumResultado());
  d.totalJugado = d.precio;
  return d;
}

void TomarCombinacion(DatosPena& d, const EspacioTrabajo& et) {
  const DatosPena inicial = DatosPenaIniciales(et);
  d.combinacion = inicial.combinacion;
  d.apuestas = inicial.apuestas;
  d.precio = inicial.precio;
  CalcularTotales(d);
}

std::string TextoQuinielaBase(const EspacioTrabajo& et) {
  const auto& p = et.Principal;
  std::string t = "Números\n";
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 8; ++c) {
      const int n = r + 10 * c + 1;
      if (n > et.NumeroMaximo) continue;
      if (p.numerosElegidos[static_cast<size_t>(n)]) {
        std::string cifras = std::to_string(n);
        cifras.resize(2, ' ');
        t += " " + cifras + " ";
      } else {
        t += " -- ";
      }
    }
    t += "\n";
  }
  if (p.guardarExtras) {
    t += "\n" + p.tituloExtras + " (" + TextoModoExtras(p.modoExtras) + ")\n";
    for (int e = 0; e <= 19; ++e) {
      if (!p.extrasVisibles[static_cast<size_t>(e)]) continue;
      char cifras[8];
      std::snprintf(cifras, sizeof cifras, "%02d", e);
      t += p.extrasElegidos[static_cast<size_t>(e)] ? std::string(" ") + cifras + " " : std::string(" -- ");
      if (e == 9) t += "\n";
    }
  }
  return t;
}

void CalcularTotales(DatosPena& d) {
  for (std::string* s : {&d.precio, &d.nParticipaciones, &d.jugadoParticipacion, &d.comision}) CeroSiVacio(*s);
  const double precioParticipacion = Valor(d.jugadoParticipacion) + Valor(d.comision);
  d.precioParticipacion = FormatoDecimal(precioParticipacion);
  d.totalJugado = FormatoDecimal(precioParticipacion * Valor(d.nParticipaciones));
}

void LimpiarDatosGenerales(DatosPena& d) {
  d.nombre.clear();
  d.combinacion.clear();
  d.apuestas = d.precio = "0";
  CalcularTotales(d);
}

void LimpiarDatosParticipaciones(DatosPena& d) {
  d.nParticipaciones = d.jugadoParticipacion = d.comision = "0";
  d.totalJugado = d.precio;
  CalcularTotales(d);
}

void LimpiarTextos(DatosPena& d) {
  d.quinielaBase.clear();
  d.otrosDatos.clear();
  d.pie.clear();
}

AnadirParticipante AnadirParticipanteA(DatosPena& d, std::string_view nombre) {
  if (d.participantes.size() >= kMaxParticipantes) return AnadirParticipante::ListaLlena;
  std::string limpio = Recortar(nombre);
  if (limpio.empty()) return AnadirParticipante::NombreVacio;
  d.participantes.push_back(std::move(limpio));
  return AnadirParticipante::Anadido;
}

std::string GenerarXMLPena(const DatosPena& d, const FechaHora& momento) {
  const SelloXML sello = SelloDeFecha(momento);
  std::string t;
  t.reserve(1024 + d.participantes.size() * 64);
  t += "<XML>\n<BASE>\n";
  t += "<DatosGeneracionFicheroXML" + Atributo("fecha", sello.fecha) + Atributo("hora", sello.hora) + "/>\n";
  t += "<Programa" + Atributo("nombre", kNombrePrograma) + Atributo("version", kVersionPrograma) + "/>\n";
  t += "<Penia" + Atributo("tipo", "Primitiva") + ">\n";
  t += "<Nombre" + Atributo("valor", Recortar(d.nombre)) + "/>\n";
  t += "<Imagen" + Atributo("ruta", Recortar(d.imagen)) + "/>\n";
  t += "<Combinacion" + Atributo("Numeros", d.combinacion) + Atributo("apuestas", Recortar(d.apuestas)) +
       Atributo("precio", Recortar(d.precio)) + "/>\n";
  t += "<Participaciones" + Atributo("numeroTotal", Recortar(d.nParticipaciones)) +
       Atributo("JugadoPorParticipacion", Recortar(d.jugadoParticipacion)) +
       Atributo("ComisionPorParticipacion", Recortar(d.comision)) + "/>\n";
  t += "<Participantes>\n";
  for (size_t i = 0; i < d.participantes.size(); ++i)
    t += "<participante" + Atributo("numero", std::to_string(i + 1)) +
         Atributo("nombre", Recortar(d.participantes[i])) + "/>\n";
  t += "</Participantes>\n";
  t += "<FondoParticipacion" + Atributo("id", std::to_string(d.fondo)) +
       Atributo("descripcion", TextoFondoParticipacion(d.fondo)) + "/>\n";
  t += "<Base" + Atributo("texto", Recortar(d.quinielaBase)) + "/>\n";
  t += "<OtrosDatos" + Atributo("texto", Recortar(d.otrosDatos)) + "/>\n";
  t += "<Pie" + Atributo("texto", Recortar(d.pie)) + "/>\n";
  t += "</Penia>\n</BASE>\n</XML>\n";
  return t;
}

Resultado<void> GuardarPenaXML(const DatosPena& d, const std::string& ruta, const FechaHora& momento, IDisco& disco) {
  try {
    return GuardarTextoXML(GenerarXMLPena(d, momento), RutaDesdeUtf8(ruta), disco);
  } catch (const std::exception& e) {
    return Fallo{e.what()};
  }
}

Resultado<void> LeerPenaXML(const std::string& ruta, DatosPena& d) {
  pugi::xml_document doc;
  std::string texto;  // el documento se construye sobre este texto
  const auto valido = LeerDocumentoBase(ruta, texto, doc, kMaxBytesPena);
  // Un documento cortado se lee hasta donde llegó el analizador.
  std::string errores;
  PorElementos(doc, [&](const pugi::xml_node& raiz) {
    PorElementos(raiz, [&](const pugi::xml_node& base) {
      PorElementos(base, [&](const pugi::xml_node& h) {
        if (MayusculasAscii(h.name()) == "PENIA") LeerPenia(h, d, errores);
      });
    });
  });
  if (!valido) return Fallo{valido.Causa()};
  if (!errores.empty()) return Fallo{errores};
  return {};
}

int64_t NumeroParticipaciones(const DatosPena& d) {
  const auto n = Digitos(d.nParticipaciones);
  return n ? *n : 0;
}

std::string NombreParticipacion(const DatosPena& d, int64_t s) {
  if (s >= 1 && static_cast<uint64_t>(s) <= d.participantes.size()) return d.participantes[static_cast<size_t>(s - 1)];
  return "Participante" + std::to_string(s);
}

std::string TextoEuros(std::string_view importe) { return FormatoImporte(LeerImporte(importe).ValorO(0)) + " euros"; }

std::string TextoInformacionGeneral(const DatosPena& d) {
  return "Total Jugado Peña : " + TextoEuros(d.totalJugado) +
         "\nTotal Participaciones Peña : " + Recortar(d.nParticipaciones) + "\nCombinación : " + d.combinacion;
}

Resultado<RangoParticipaciones> ComprobarRangoParticipaciones(int modo, std::string_view primera,
                                                              std::string_view ultima, int64_t N) {
  const std::string n = std::to_string(N);
  if (N <= 0)
    return Fallo{"ERROR: EL NUMERO DE PARTICIPACIONES DEFINIDAS EN LA PEÑA ES 0, CAMBIE EL NUMERO PARA PODER IMPRIMIR"};
  const auto f = Digitos(primera);
  if (modo == kImprimirTodas)
    return RangoParticipaciones{1, N, "SE VAN A IMPRIMIR " + n + " PARTICIPACIONES, ¿ DESEA CONTINUAR ?"};
  if (modo == kImprimirUna) {
    if (!f) return Fallo{"ERROR: NUMERO DE PARTICIPACIONES A IMPRIMIR INCORRECTO", kFalloPrimeraParticipacion};
    if (*f == 0)
      return Fallo{"ERROR: EL NUMERO DE PARTICIPACIONES A IMPRIMIR HA DE SER MAYOR QUE 0", kFalloPrimeraParticipacion};
    if (*f > N)
      return Fallo{"ERROR: EL NUMERO DE PARTICIPACION NO PUEDE SER MAYOR QUE " + n, kFalloPrimeraParticipacion};
    return RangoParticipaciones{*f, *f, {}};
  }
  const auto l = Digitos(ultima);
  if (!f || !l || *f == 0 || *l == 0)
    return Fallo{"ERROR: INTERVALO DE PARTICIPACIONES A IMPRIMIR INCORRECTO", kFalloPrimeraParticipacion};
  if (*l < *f || *l > N || *f < 1) return Fallo{"ERROR: EL INTERVALO DE PARTICIPACIONES DEBE ESTAR ENTRE 1 y " + n};
  return RangoParticipaciones{*f, *l, {}};
}

}  // namespace combiplan
