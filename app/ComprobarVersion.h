#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/Ficheros.h"

namespace combiplan {

// Comprobación de versión: lectura del documento que publica la web del programa y texto del resultado.
// Sin Qt: la descarga la hace la ventana.

// Mayor respuesta que se lee; lo que pase de aquí se corta en la descarga y no llega a analizarse.
inline constexpr int64_t kMaxBytesDocumentoVersion = 1024 * 1024;
// Espera máxima de la descarga, en milisegundos.
inline constexpr int kEsperaComprobarVersionMs = 10000;

// Ajustes de la comprobación, en el fichero kFicheroAjustesVersion (formato INI, sección
// [ComprobarVersion]) de la carpeta de configuración del usuario:
//   Direccion=https://…/xml/combiplanversion.xml   (el documento de versión; solo HTTPS)
//   Web=https://…                                   (la página que se cita al haber versión nueva)
inline constexpr const char* kFicheroAjustesVersion = "COMBIPLAN_VERSION.ini";
inline constexpr const char* kDireccionVersionPorDefecto = "https://www.combiplan.es/xml/combiplanversion.xml";

struct AjustesVersion {
  std::string direccion = kDireccionVersionPorDefecto;
  std::string web;  // vacía: la página del programa (kPaginaWeb)
};

// Lee los ajustes de la primera carpeta de recursos que tenga el fichero; lo que falte queda por defecto.
AjustesVersion LeerAjustesVersion(const CarpetasPrograma& carpetas);

// Cabeceras de la petición GET del documento (sin caché en ningún punto del camino).
std::vector<std::pair<std::string, std::string>> CabecerasPeticionVersion();

// Lo que se saca del documento de versión.
struct DocumentoVersion {
  bool esXML = false;
  int codigoError = 0;  // código del analizador XML cuando no lo es
  // Del elemento PROGRAMA cuyo nombre es COMBIPLAN (vacíos si no hay ninguno).
  std::string version, revision, fechaVersion;
  // Texto del elemento NOVEDADES, cada salto de línea como CR + LF.
  std::string novedades;
};

// Analiza la respuesta del servidor y recorre los elementos del tercer nivel (hijos del documento, sus
// hijos y los hijos de estos). Cualquier entrada da un resultado: nunca lanza.
DocumentoVersion LeerDocumentoVersion(std::string_view respuesta);

enum class ColorEstado { Verde, Rojo };
inline constexpr uint32_t kColorVerdeVersion = 0x008000;  // RGB (0,128,0)
inline constexpr uint32_t kColorRojoVersion = 0xC00000;   // RGB (192,0,0)

// Texto del cuadro "Estado" (líneas separadas por '\n') y su color.
struct EstadoVersion {
  std::string texto;
  ColorEstado color = ColorEstado::Rojo;
};

// Iguales si coinciden los cuatro primeros caracteres de cada versión, sin los blancos de los extremos.
bool MismaVersion(std::string_view versionPrograma, std::string_view versionServidor);

// Resultado de una respuesta recibida con su estado HTTP: un estado que no es 2xx, un error del analizador o
// un documento sin la versión del programa no dicen nada de la versión (fallo, con su texto); si no, versión
// igual o versión nueva.
EstadoVersion EstadoRespuestaVersion(std::string_view versionPrograma, int estadoHttp,
                                     const DocumentoVersion& documento, std::string_view web);
// La respuesta trae una versión que mostrar (y sus novedades).
bool RespuestaConVersion(int estadoHttp, const DocumentoVersion& documento);

// Resultado de una descarga fallida (sin red, servidor inalcanzable, tiempo agotado, respuesta rechazada):
// el número del fallo y, si la hay, su causa en una tercera línea.
EstadoVersion EstadoFalloVersion(int numeroFallo, std::string_view causa);

}  // namespace combiplan
