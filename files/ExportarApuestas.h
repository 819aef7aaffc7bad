#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"

namespace combiplan {

// "Validar y asignar extras" (vacío = ValidarYAsignarExtras del espacio de trabajo): recibe el número de apuestas y el
// rótulo de los extras, muestra él mismo su mensaje y devuelve false si la operación debe detenerse.
using FuncionValidarExtras = std::function<bool(int32_t cuenta, const std::string& rotulo)>;

inline constexpr const char* kFiltroDialogoTexto = "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|";
inline constexpr const char* kFiltroDialogoASD = "Ficheros ASD-json (*.json)|*.json|Todos los archivos (*.*)|*.*|";

// Texto del fichero de apuestas: una por línea, números de dos cifras separados por un blanco y,
// con extras, el de cada apuesta como campo siguiente.
std::string TextoApuestas(const EspacioTrabajo& et, int32_t n, bool conExtras);

// "Guardar modo ASCII" (modo 1) y "ver en el Bloc de notas" (modo 2: además lo abre en el editor).
bool ExportarApuestasASCII(EspacioTrabajo& et, IServicios& sv, int modo, const FuncionValidarExtras& validar = {});
// Las comprobaciones de "Guardar modo ASCII" y la escritura en una ruta ya elegida (sin diálogo).
bool ExportarApuestasASCIIEn(EspacioTrabajo& et, IServicios& sv, const std::string& ruta,
                             const FuncionValidarExtras& validar = {});
// Escritura en una ruta ya elegida (tras las comprobaciones); con el modo 2 la abre después en el editor
// de texto (si no hay editor, avisa de dónde quedó el fichero). false solo si no se pudo escribir.
bool EscribirApuestasASCII(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, int modo);

// Campos de la ventana ASD(json).
struct DatosASD {
  int32_t nApuestas = 0;  // txtNApuestas
  std::string importe;    // txtImporte
  int32_t boletos = 0;    // txtBoletos (estimación)
  std::string receptor = "00001";
  std::string anio;
  std::string jornada = "001";
};

// Comprobaciones de "Guardar modo ASD(json)" y valores iniciales de su ventana; nada si se detiene.
std::optional<DatosASD> PrepararExportacionASD(EspacioTrabajo& et, IServicios& sv,
                                               const FuncionValidarExtras& validar = {});

// Documento ASD(json): receptor, sorteo, boletos de hasta 8 apuestas con un mismo reintegro y totales.
// `progreso` recibe la fracción hecha (0..1).
std::string GenerarDocumentoASD(const EspacioTrabajo& et, const DatosASD& datos,
                                const std::function<void(double)>& progreso = {});

// "Guardar" de la ventana ASD(json): comprueba los campos, pide el nombre y escribe el fichero.
bool GuardarFicheroASD(EspacioTrabajo& et, IServicios& sv, const DatosASD& datos,
                       const std::function<void(double)>& progreso = {});
bool GuardarFicheroASDEn(EspacioTrabajo& et, IServicios& sv, const DatosASD& datos, const std::string& ruta,
                         const std::function<void(double)>& progreso = {});

}  // namespace combiplan
