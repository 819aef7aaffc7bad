#include "files/ExportarApuestas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Extras.h"
#include "files/BaseXML.h"
#include "files/Comun.h"
#include "files/SalidaApuestas.h"
#include "services/Enteros.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {

namespace {

bool ExtrasCompletos(const EspacioTrabajo& et, int32_t n) {
  return static_cast<int64_t>(et.ExtrasPorApuesta.size()) > n;
}

bool ComprobarExtras(EspacioTrabajo& et, IServicios& sv, int32_t n, const FuncionValidarExtras& validar) {
  if (!et.Principal.guardarExtras) return true;
  const bool valen =
      validar ? validar(n, et.Principal.tituloExtras) : ValidarYAsignarExtras(et, sv, n, et.Principal.tituloExtras);
  if (!valen) return false;
  if (!ExtrasCompletos(et, n)) {
    sv.Mensaje("ERROR: No se han asignado los " + et.Principal.tituloExtras + " de las apuestas", IconoMensaje::Error);
    return false;
  }
  return true;
}

std::string NombreConExtension(const std::string& nombre, const char* extension) {
  const auto punto = nombre.rfind('.');
  return (punto == std::string::npos || punto == 0 ? nombre : nombre.substr(0, punto)) + extension;
}

}  // namespace

std::string TextoApuestas(const EspacioTrabajo& et, int32_t n, bool conExtras) {
  std::string texto;
  const int K = et.ApuestasReducidas.K();
  texto.reserve(static_cast<size_t>(n) * static_cast<size_t>(3 * K + 4));
  for (int32_t b = 1; b <= n; ++b)
    AnadirLineaApuesta(texto, et.ApuestasReducidas.Apuesta(b), K,
                       conExtras ? et.ExtrasPorApuesta[static_cast<size_t>(b)] : -1);
  return texto;
}

bool EscribirApuestasASCII(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, int modo) {
  const int32_t n = et.NumReducidas();
  const bool conExtras = et.Principal.guardarExtras && ExtrasCompletos(et, n);
  if (const auto bien = EscribirFicheroAtomico(RutaDesdeUtf8(ruta), TextoApuestas(et, n, conExtras), sv.Disco());
      !bien) {
    sv.Mensaje(et.Texto("FPRINCIPAL0012", "ERROR AL GUARDAR EL FICHERO") + " (" + bien.Causa() + ")",
               IconoMensaje::Error);
    return false;
  }
  const std::string guardadas =
      "Se han guardado " + FormatoCantidad(n) + " apuestas " +
      (ruta == kSalidaEstandar ? std::string("en la salida estándar") : "en el fichero: " + ruta);
  if (modo != 2)
    sv.Mensaje(guardadas, IconoMensaje::Informacion);
  else if (!sv.AbrirEnEditorTexto(ruta))
    // El fichero está escrito: solo falta con qué verlo.
    sv.Mensaje(guardadas + "\nNo se ha encontrado ningún editor de texto para abrirlo.", IconoMensaje::Aviso);
  return true;
}

namespace {
// Comprobaciones de la exportación de texto: hay apuestas y, si se guardan, sus extras valen.
bool ComprobarExportacionASCII(EspacioTrabajo& et, IServicios& sv, const FuncionValidarExtras& validar) {
  const int32_t n = et.NumReducidas();
  if (n == 0) {
    sv.Mensaje(et.Texto("FPRINCIPAL0004", "ERROR: No hay apuestas generadas"), IconoMensaje::Error);
    return false;
  }
  return ComprobarExtras(et, sv, n, validar);
}
}  // namespace

bool ExportarApuestasASCIIEn(EspacioTrabajo& et, IServicios& sv, const std::string& ruta,
                             const FuncionValidarExtras& validar) {
  return ComprobarExportacionASCII(et, sv, validar) && EscribirApuestasASCII(et, sv, ruta, 1);
}

bool ExportarApuestasASCII(EspacioTrabajo& et, IServicios& sv, int modo, const FuncionValidarExtras& validar) {
  if (!ComprobarExportacionASCII(et, sv, validar)) return false;
  PeticionFichero pet;
  pet.filtro = kFiltroDialogoTexto;
  pet.titulo = modo == 2 ? "Guardar y ver las Apuestas en modo ASCII" : "Guardar las Apuestas en modo ASCII";
  pet.nombreFichero =
      NombreConExtension(et.Principal.ficheroBase.empty() ? kSinGuardarTxt : et.Principal.ficheroBase, ".txt");
  const std::string ruta = sv.GuardarFicheroDialogo(pet);
  if (ruta.empty()) return false;
  return EscribirApuestasASCII(et, sv, ruta, modo);
}

std::optional<DatosASD> PrepararExportacionASD(EspacioTrabajo& et, IServicios& sv,
                                               const FuncionValidarExtras& validar) {
  const int32_t n = et.NumReducidas();
  if (n == 0) {
    sv.Mensaje(et.Texto("FPRINCIPAL0004", "ERROR: No hay apuestas generadas"), IconoMensaje::Error);
    return std::nullopt;
  }
  if (n < 100) {
    sv.Mensaje(et.Texto("FPRINCIPAL0042",
                        "ERROR: NO SE PUEDE GENERAR EL FICHERO ASD(json) CON COMBINACIONES DE MENOS DE 100 APUESTAS"),
               IconoMensaje::Error);
    return std::nullopt;
  }
  if (n > 999999) {
    sv.Mensaje(et.Texto("FPRINCIPAL0043",
                        "ERROR: NO SE PUEDE GENERAR EL FICHERO ASD(json) CON COMBINACIONES DE MAS DE 999999 APUESTAS"),
               IconoMensaje::Error);
    return std::nullopt;
  }
  if (n > 200000 &&
      sv.PreguntarSiNo(et.Texto("FPRINCIPAL0023", "Se han generado más de 200.000 de apuestas, ¿ desea guardar ?")) !=
          Respuesta::Si)
    return std::nullopt;
  if (!ComprobarExtras(et, sv, n, validar)) return std::nullopt;
  DatosASD d;
  d.nApuestas = n;
  d.boletos = n % 8 == 0 ? n / 8 : n / 8 + 1;
  d.importe = FormatoImporte(n);
  d.anio = std::to_string(sv.Ahora().anio);
  return d;
}

std::string GenerarDocumentoASD(const EspacioTrabajo& et, const DatosASD& datos,
                                const std::function<void(double)>& progreso) {
  using nlohmann::ordered_json;
  const int32_t n = std::min(datos.nApuestas, et.NumReducidas());
  const int K = et.ApuestasReducidas.K();
  const bool conExtras = et.Principal.guardarExtras && ExtrasCompletos(et, n);
  auto relleno = [](const std::string& s, size_t ancho) {
    return s.size() >= ancho ? s : std::string(ancho - s.size(), '0') + s;
  };
  ordered_json doc;
  doc["formato"] = "ASD-json";
  doc["version"] = 1;
  doc["programa"] = {{"nombre", kNombrePrograma}, {"version", kVersionPrograma}};
  doc["receptor"] = relleno(datos.receptor, 5);
  const std::string jornada = relleno(datos.jornada, 3);
  doc["sorteo"] = {{"anio", LeerCifras(datos.anio, 4).ValorO(0)},
                   {"numero", LeerCifras(jornada, 3).ValorO(0)},
                   {"identificador", datos.anio + "/" + jornada}};
  doc["juego"] = {{"tipo", TextoTipoJuego(et, et.Principal.tipoJuego)}, {"numerosPorApuesta", K}};
  // Boletos de hasta 8 apuestas seguidas con el mismo reintegro: el número de boletos puede pasar
  // de la estimación de la ventana cuando los reintegros cambian de una apuesta a otra.
  ordered_json boletos = ordered_json::array();
  ordered_json boleto;
  int enBoleto = 0, reintegroBoleto = -1;
  auto cerrar = [&] {
    if (enBoleto > 0) boletos.push_back(std::move(boleto));
    enBoleto = 0;
  };
  for (int32_t b = 1; b <= n; ++b) {
    const int reintegro = conExtras ? et.ExtrasPorApuesta[static_cast<size_t>(b)] : -1;
    if (enBoleto == 8 || (enBoleto > 0 && reintegro != reintegroBoleto)) cerrar();
    if (enBoleto == 0) {
      boleto = ordered_json::object();
      boleto["boleto"] = boletos.size() + 1;
      boleto["reintegro"] = reintegro >= 0 ? ordered_json(reintegro) : ordered_json(nullptr);
      boleto["apuestas"] = ordered_json::array();
      reintegroBoleto = reintegro;
    }
    const uint8_t* a = et.ApuestasReducidas.Apuesta(b);
    boleto["apuestas"].push_back(std::vector<int>(a, a + K));
    ++enBoleto;
    if (progreso && b % 1000 == 0) progreso(static_cast<double>(b) / n);
  }
  cerrar();
  const auto numBoletos = boletos.size();
  doc["boletos"] = std::move(boletos);
  doc["totales"] = {{"apuestas", n}, {"boletos", numBoletos}, {"importe", static_cast<double>(n)}};
  if (progreso) progreso(1.0);
  return doc.dump(1) + "\n";
}

bool GuardarFicheroASDEn(EspacioTrabajo& et, IServicios& sv, const DatosASD& datos, const std::string& ruta,
                         const std::function<void(double)>& progreso) {
  try {
    if (const auto bien =
            EscribirFicheroAtomico(RutaDesdeUtf8(ruta), GenerarDocumentoASD(et, datos, progreso), sv.Disco());
        !bien) {
      sv.Mensaje(et.Texto("FPRINCIPAL0012", "ERROR AL GUARDAR EL FICHERO") + " (" + bien.Causa() + ")",
                 IconoMensaje::Error);
      return false;
    }
  } catch (const std::exception& e) {
    sv.Mensaje(std::string("ERROR: ") + e.what(), IconoMensaje::Error);
    return false;
  }
  sv.Mensaje("Se ha guardado el fichero ASD(json): " + ruta, IconoMensaje::Informacion);
  return true;
}

bool GuardarFicheroASD(EspacioTrabajo& et, IServicios& sv, const DatosASD& datos,
                       const std::function<void(double)>& progreso) {
  auto cifras = [](const std::string& s, size_t minimo, size_t maximo) {
    return s.size() >= minimo && s.size() <= maximo &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!cifras(datos.receptor, 1, 5)) {
    sv.Mensaje("ERROR: El código de receptor ha de tener de 1 a 5 cifras", IconoMensaje::Error);
    return false;
  }
  if (!cifras(datos.anio, 4, 4)) {
    sv.Mensaje("ERROR: El año del identificador del sorteo ha de tener 4 cifras", IconoMensaje::Error);
    return false;
  }
  if (LeerCifras(datos.jornada, 3).ValorO(0) == 0) {
    sv.Mensaje("ERROR: El número de sorteo ha de tener de 1 a 3 cifras y no ser 0", IconoMensaje::Error);
    return false;
  }
  PeticionFichero pet;
  pet.filtro = kFiltroDialogoASD;
  pet.titulo = "Guardar el fichero ASD(json)";
  std::string jornada = datos.jornada;
  while (jornada.size() < 3) jornada = "0" + jornada;
  pet.nombreFichero = "ASD_" + datos.anio + "_" + jornada + ".json";
  const std::string ruta = sv.GuardarFicheroDialogo(pet);
  if (ruta.empty()) return false;
  return GuardarFicheroASDEn(et, sv, datos, ruta, progreso);
}

}  // namespace combiplan
