#include "filters/FicheroGruposApuestas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "services/Ficheros.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {

namespace {

// Ficheros de grupos y de apuestas mayores que esto no son de este programa.
constexpr uint64_t kMaxBytesFichero = 64ull * 1024 * 1024;

// Entero al principio del texto (blancos, signo y cifras); 0 si no hay ninguno. Acotado a 32 bits.
int64_t ValorEntero(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negativo = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativo = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (s[i] - '0'), INT32_MAX);
  return negativo ? -v : v;
}

uint8_t Acotar(int64_t v, int64_t maximo) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, maximo)); }

// Campo de dos caracteres de una línea de apuestas: número decimal (con blancos alrededor) o nada.
std::optional<int> CampoNumerico(std::string_view campo) {
  const std::string t = Recortar(campo);
  if (t.empty() || t.size() > 2) return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string Subcadena(std::string_view s, size_t desde, size_t n) {
  if (desde >= s.size()) return {};
  return std::string(s.substr(desde, n));
}

std::string Mayus(const char* s) { return MayusculasAscii(s ? s : ""); }

std::string DosCifras(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Lee los datos del grupo del documento; sin el grupo en él, no lee nada.
void LeerDocumentoGrupo(const pugi::xml_document& doc, GrupoDeApuestas& g) {
  // FILTROS está en el tercer nivel: nodos de primer nivel con hijos, sus hijos con hijos, y los hijos de estos.
  pugi::xml_node filtros;
  for (pugi::xml_node a = doc.first_child(); a && !filtros; a = a.next_sibling()) {
    if (!a.first_child()) continue;
    for (pugi::xml_node b = a.first_child(); b && !filtros; b = b.next_sibling()) {
      if (!b.first_child()) continue;
      for (pugi::xml_node c = b.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Mayus(c.name()) == "FILTROS") {
          filtros = c;
          break;
        }
    }
  }
  if (!filtros) return;
  pugi::xml_node grupo;
  for (pugi::xml_node f = filtros.first_child(); f; f = f.next_sibling()) {
    if (Mayus(f.attribute("nombre").value()) != "GRUPOSDEAPUESTAS") continue;
    const pugi::xml_node primero = f.first_child();
    if (primero && Mayus(primero.name()) == "GRUPO") {
      grupo = primero;
      break;
    }
  }
  if (!grupo) return;

  int64_t B = 0;
  int32_t mayorLeida = 0;
  std::vector<std::array<uint8_t, 6>> apuestas(kMaxApuestasGrupo);
  std::vector<uint8_t> minimos(kMaxApuestasGrupo, 0), maximos(kMaxApuestasGrupo, 6);
  for (pugi::xml_node d = grupo.first_child(); d; d = d.next_sibling()) {
    const std::string nombre = Mayus(d.name());
    const char* valor = d.attribute("valor").value();
    if (nombre == "NOMBREFICHEROGRUPOSDEAPUESTAS") {
      g.nombreFichero = valor;
      g.rutaFichero.clear();
    } else if (nombre == "NUMEROCOLUMNASTOTALESGRUPOSDEAPUESTAS") {
      B = ValorEntero(valor);
    } else if (nombre == "ACIERTOSMINIMOGRUPOSDEAPUESTAS") {
      g.aciertosMinimo = static_cast<int32_t>(ValorEntero(valor));
    } else if (nombre == "ACIERTOSMAXIMOGRUPOSDEAPUESTAS") {
      g.aciertosMaximo = static_cast<int32_t>(ValorEntero(valor));
    } else if (nombre == "APUESTAS") {
      for (pugi::xml_node a = d.first_child(); a; a = a.next_sibling()) {
        // Solo las apuestas 1..12000.
        const int64_t k = ValorEntero(a.attribute("n").value());
        if (k < 1 || k > kMaxApuestasGrupo) continue;
        const size_t i = static_cast<size_t>(k - 1);
        const std::string_view v = a.attribute("valor").value();
        for (size_t j = 0; j < 6; ++j) apuestas[i][j] = Acotar(ValorEntero(Subcadena(v, 2 * j, 2)), 99);
        const std::string aciertos = a.attribute("aciertos").value();
        std::vector<std::string> partes;
        std::stringstream ss(aciertos);
        for (std::string p; std::getline(ss, p, '-');) partes.push_back(p);
        if (!aciertos.empty() && aciertos.back() == '-') partes.emplace_back();
        if (partes.size() == 2) {
          minimos[i] = Acotar(ValorEntero(partes[0]), 255);
          maximos[i] = Acotar(ValorEntero(partes[1]), 255);
        } else {
          minimos[i] = 0;
          maximos[i] = 6;
        }
        mayorLeida = std::max(mayorLeida, static_cast<int32_t>(k));
      }
    }
  }
  // Una cuenta mayor que las apuestas presentes se ignora: quedan las leídas.
  const size_t n = static_cast<size_t>(std::clamp<int64_t>(B, 0, mayorLeida));
  apuestas.resize(n);
  minimos.resize(n);
  maximos.resize(n);
  g.apuestas = std::move(apuestas);
  g.aciertosMinimoApuesta = std::move(minimos);
  g.aciertosMaximoApuesta = std::move(maximos);
}

}  // namespace

std::string TituloGuardarGrupoXML(int pagina) { return "Guardar Grupo " + std::to_string(pagina) + " en formato XML"; }

std::string NombrePropuestoGrupoXML(int pagina) { return "Grupo" + std::to_string(pagina) + ".xml"; }

std::string ForzarExtensionXml(std::string_view ruta) {
  const size_t separador = ruta.find_last_of("/\\");
  const size_t inicioNombre = separador == std::string_view::npos ? 0 : separador + 1;
  const size_t punto = ruta.rfind('.');
  std::string r(ruta);
  if (punto != std::string_view::npos && punto >= inicioNombre && LongitudCaracteres(ruta.substr(punto)) <= 6)
    r.resize(punto);
  return r + ".xml";
}

void VaciarGrupoApuestas(GrupoDeApuestas& grupo) { grupo = GrupoDeApuestas(); }

bool CargarApuestasGrupo(EstadoFiltros& estado, int grupo, const std::filesystem::path& ruta, IServicios& servicios) {
  if (grupo < 1 || grupo > kGruposApuestas) return false;
  GrupoDeApuestas& g = estado.GruposApuestas[grupo];
  auto fallo = [&] {
    g.apuestas.clear();
    g.aciertosMinimoApuesta.clear();
    g.aciertosMaximoApuesta.clear();
    g.nombreFichero.clear();
    g.rutaFichero.clear();
    servicios.Mensaje("Error al cargar algunas Apuestas.", IconoMensaje::Error);
    return false;
  };
  const std::optional<std::string> texto = LeerFicheroTexto(ruta, kMaxBytesFichero);
  if (!texto) return fallo();
  std::vector<std::array<uint8_t, 6>> apuestas;
  for (std::string_view linea : PartirLineas(*texto)) {
    if (apuestas.size() >= static_cast<size_t>(kMaxApuestasGrupo)) break;
    std::array<uint8_t, 6> a{};
    for (size_t j = 0; j < 6; ++j) {
      const std::optional<int> n = CampoNumerico(Subcadena(linea, 2 * j, 2));
      if (!n) return fallo();
      a[j] = static_cast<uint8_t>(*n);
    }
    apuestas.push_back(a);
  }
  const int32_t B = static_cast<int32_t>(apuestas.size());
  g.apuestas = std::move(apuestas);
  g.aciertosMinimoApuesta.assign(static_cast<size_t>(B), 0);
  g.aciertosMaximoApuesta.assign(static_cast<size_t>(B), 6);
  g.nombreFichero = RutaAUtf8(ruta.filename());
  g.rutaFichero = RutaAUtf8(ruta);
  g.aciertosMinimo = 0;
  g.aciertosMaximo = B;
  estado.FiltrosActivados[kFiltroGruposApuestas] = 1;
  servicios.Mensaje("Se han cargado " + std::to_string(B) + " Apuestas (máximo " + "12000" + ")", IconoMensaje::Aviso);
  return true;
}

bool ConfirmarSustituirGrupo(const GrupoDeApuestas& grupo, IServicios& servicios) {
  if (grupo.NumApuestas() == 0) return true;
  return servicios.PreguntarSiNo(
             "EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, ¿ DESEA CARGAR EL FICHERO XML CON "
             "DATOS DE TODAS FORMAS ?") == Respuesta::Si;
}

bool AbrirGrupoXML(EstadoFiltros& estado, int grupo, const std::filesystem::path& ruta, IServicios& servicios) {
  if (grupo < 1 || grupo > kGruposApuestas) return false;
  GrupoDeApuestas& g = estado.GruposApuestas[grupo];
  try {
    VaciarGrupoApuestas(g);
    const std::optional<std::string> bytes = LeerFicheroBytes(ruta, kMaxBytesFichero);
    if (!bytes) throw std::runtime_error("No se puede leer el fichero " + RutaAUtf8(ruta.filename()));
    const std::string texto = TextoExternoAUtf8(*bytes);
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
    bool correcto = true;
    if (r) {
      LeerDocumentoGrupo(doc, g);
    } else {
      correcto = false;
      servicios.Mensaje("ERROR AL ABRIR EL GRUPO EN XML (" + std::to_string(static_cast<int>(r.status)) + ")",
                        IconoMensaje::Error);
    }
    estado.FiltrosActivados[kFiltroGruposApuestas] = 1;
    return correcto;
  } catch (const std::exception& e) {
    VaciarGrupoApuestas(g);
    servicios.Mensaje(std::string("ERROR AL ABRIR EL GRUPO EN XML (") + e.what() + ")", IconoMensaje::Error);
    return false;
  }
}

bool ComprobarGrupoConApuestas(const GrupoDeApuestas& grupo, IServicios& servicios) {
  if (grupo.NumApuestas() > 0) return true;
  servicios.Mensaje("No hay ningún fichero cargado", IconoMensaje::Aviso);
  return false;
}

std::string TextoGrupoXML(const GrupoDeApuestas& g, int pagina, bool activado, const FechaHora& ahora) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto base = doc.append_child("XML").append_child("BASE");
  char fecha[32], hora[32];
  std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", ahora.dia, ahora.mes, ahora.anio);
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
  auto datos = base.append_child("DatosGeneracionFicheroXML");
  datos.append_attribute("fecha") = fecha;
  datos.append_attribute("hora") = hora;
  auto programa = base.append_child("Programa");
  programa.append_attribute("nombre") = kNombrePrograma;
  programa.append_attribute("version") = kVersionPrograma;
  auto filtro = base.append_child("Filtros").append_child("Filtro");
  filtro.append_attribute("nombre") = "GRUPOSDEAPUESTAS";
  filtro.append_attribute("activado") = activado ? "1" : "0";
  if (!Recortar(g.nombreFichero).empty()) {
    auto grupo = filtro.append_child("grupo");
    grupo.append_attribute("numero") = pagina;
    auto valor = [&](const char* elemento, const std::string& v) {
      grupo.append_child(elemento).append_attribute("valor") = v.c_str();
    };
    valor("nombreFicheroGRUPOSdeAPUESTAS", g.nombreFichero);
    valor("numeroColumnasTotalesGRUPOSdeAPUESTAS", std::to_string(g.NumApuestas()));
    valor("aciertosMinimoGRUPOSdeAPUESTAS", std::to_string(g.aciertosMinimo));
    valor("aciertosMaximoGRUPOSdeAPUESTAS", std::to_string(g.aciertosMaximo));
    auto apuestas = grupo.append_child("apuestas");
    for (int32_t k = 1; k <= g.NumApuestas(); ++k) {
      const size_t i = static_cast<size_t>(k - 1);
      std::string v;
      for (uint8_t n : g.apuestas[i]) v += DosCifras(n);
      const int lo = i < g.aciertosMinimoApuesta.size() ? g.aciertosMinimoApuesta[i] : 0;
      const int hi = i < g.aciertosMaximoApuesta.size() ? g.aciertosMaximoApuesta[i] : 6;
      auto a = apuestas.append_child("apuesta");
      a.append_attribute("n") = k;
      a.append_attribute("valor") = v.c_str();
      a.append_attribute("aciertos") = (std::to_string(lo) + "-" + std::to_string(hi)).c_str();
    }
  }
  std::ostringstream salida;
  doc.save(salida, "  ", pugi::format_default, pugi::encoding_utf8);
  return salida.str();
}

bool GuardarGrupoXML(const EstadoFiltros& estado, int grupo, bool activado, std::string_view rutaElegida,
                     IServicios& servicios) {
  if (grupo < 1 || grupo > kGruposApuestas) return false;
  const GrupoDeApuestas& g = estado.GruposApuestas[grupo];
  if (!ComprobarGrupoConApuestas(g, servicios)) return false;
  std::string error;
  try {
    const std::string texto = TextoGrupoXML(g, grupo, activado, servicios.Ahora());
    if (EscribirFicheroAtomico(RutaDesdeUtf8(ForzarExtensionXml(rutaElegida)), texto, error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  servicios.Mensaje("ERROR AL GUARDAR EL GRUPO EN XML (" + error + ")", IconoMensaje::Error);
  return false;
}

}  // namespace combiplan
