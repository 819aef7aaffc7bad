#pragma once
// Grupos del filtro GRUPOS DE APUESTAS: carga de apuestas desde un fichero de texto y grupos
// guardados en XML. Las rutas las da el diálogo del filtro; los mensajes van por IServicios.
#include <filesystem>
#include <string>
#include <string_view>

#include "filters/EstadoFiltros.h"
#include "services/Servicios.h"

namespace combiplan {

// Diálogos de ficheros de la página de GRUPOS DE APUESTAS.
inline constexpr const char* kTituloCargarApuestasGrupo = "Cargar Apuestas - Formato: 010203040506";
inline constexpr const char* kFiltroCargarApuestasGrupo =
    "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|";
inline constexpr const char* kTituloAbrirGrupoXML = "Abrir Grupo en XML";
inline constexpr const char* kFiltroGrupoXML = "Ficheros de Grupos (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
std::string TituloGuardarGrupoXML(int pagina);    // "Guardar Grupo 3 en formato XML"
std::string NombrePropuestoGrupoXML(int pagina);  // "Grupo3.xml"

// Nombre con la extensión ".xml": si el nombre del fichero tiene un punto entre sus seis últimos
// caracteres se corta antes de él. Los puntos de las carpetas no cuentan.
std::string ForzarExtensionXml(std::string_view ruta);

// Deja el grupo sin apuestas, sin nombre de fichero y con los límites a 0.
void VaciarGrupoApuestas(GrupoDeApuestas& grupo);

// Carga las apuestas del grupo (1..10) desde un fichero de texto: una apuesta por línea, seis números
// separados por blancos (como los escribe la exportación de apuestas) o en los campos de dos caracteres
// 1-2 … 11-12; las líneas en blanco no cuentan; como mucho 12000 (lo que sigue no se lee). Activa el
// filtro y avisa de cuántas se cargaron; si algún número no está entre 1 y 99 o el fichero no se puede
// leer, avisa del error y deja el grupo como estaba.
bool CargarApuestasGrupo(EstadoFiltros& estado, int grupo, const std::filesystem::path& ruta, IServicios& servicios);

// Antes de abrir un grupo en XML: si ya tiene apuestas, pregunta si se pierden. true = seguir.
bool ConfirmarSustituirGrupo(const GrupoDeApuestas& grupo, IServicios& servicios);

// Abre un grupo guardado en XML y pone sus datos en el grupo indicado (el número de grupo del
// fichero no se usa). Las apuestas que faltan o no valen (números fuera de 1-99, aciertos fuera de 0-6 o
// al revés, n fuera de la cuenta) no se toman y se avisa de ellas. Devuelve false tras mostrar el error.
bool AbrirGrupoXML(EstadoFiltros& estado, int grupo, const std::filesystem::path& ruta, IServicios& servicios);

// Antes de guardar: sin apuestas cargadas avisa "No hay ningún fichero cargado" y devuelve false.
bool ComprobarGrupoConApuestas(const GrupoDeApuestas& grupo, IServicios& servicios);

// Texto XML del grupo `pagina`; `activado` = casilla del filtro 12 en el panel.
std::string TextoGrupoXML(const GrupoDeApuestas& grupo, int pagina, bool activado, const FechaHora& ahora);

// Guarda el grupo en la ruta elegida (con la extensión forzada a ".xml"). Devuelve false tras
// mostrar el error.
bool GuardarGrupoXML(const EstadoFiltros& estado, int grupo, bool activado, std::string_view rutaElegida,
                     IServicios& servicios);

}  // namespace combiplan
