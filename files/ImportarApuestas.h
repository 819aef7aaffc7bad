#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/EspacioTrabajo.h"
#include "services/Resultado.h"
#include "services/Servicios.h"

namespace combiplan {

inline constexpr int64_t kMaxLineasImportacion = 999999999;
inline constexpr int32_t kCadenciaProgresoImportacion = 8000;
// Caracteres de una línea como mucho: una línea más larga rechaza el fichero en cuanto se lee.
inline constexpr size_t kMaxLongitudLineaImportacion = 4096;

struct OpcionesImportacion {
  int K = 6;                              // números por apuesta esperados
  bool exigirOrden = true;                // números de cada apuesta estrictamente ascendentes
  int cargarReintegros = 0;               // 1 = un reintegro por apuesta; cualquier otro valor, ninguno
  std::function<void(int32_t)> progreso;  // caja de progreso: apuestas aceptadas hasta ahora
  int64_t maxLineas = kMaxLineasImportacion;
  // Si se da (y no se cargan reintegros), recibe cuántas apuestas llevan tras sus K números un campo de 0 a
  // 9: el reintegro que escribe el programa, que la importación no lee (quien la llama lo dice).
  int32_t* reintegrosSinLeer = nullptr;
};

// Lee un fichero de apuestas en texto (formato fijo "010203040506" o separado por blancos, comas o
// guiones, decidido por la primera línea) en `matriz` (números). Rellena et.FrecuenciasImportadas
// (1..NumeroMaximo) y, con reintegros, et.ExtrasPorApuesta (1..n). Muestra ella misma cada rechazo y
// devuelve el número de apuestas aceptadas, o 0.
int32_t ImportarApuestasASCII(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, MatrizApuestas& matriz,
                              const OpcionesImportacion& op);

// Forma de un fichero de apuestas del que no se sabe K (la línea de órdenes): cuántos números lleva cada
// apuesta y si el último campo es el reintegro que escribe el programa.
struct FormaFicheroApuestas {
  int K = 0;
  bool reintegro = false;
};
// Todas las líneas con datos han de tener los mismos campos, todos números (el formato, como la
// importación, lo decide la primera línea). Con `conReintegro` el último campo es el reintegro. Sin él,
// con 7 campos cuyo séptimo va de 0 a 9, el séptimo es el reintegro si en todas las líneas no sigue al sexto
// en orden, o si todas llevan el mismo y el nombre acaba en "_R" y ese valor (los ficheros que escribe la
// impresión al dividir por reintegros); si solo en unas líneas no sigue, se rechaza (el fallo lleva el
// detalle del rechazo).
Resultado<FormaFicheroApuestas> AnalizarFicheroApuestas(const std::string& ruta, bool conReintegro);

// Lo mismo para un fichero ASD(json) escrito por la exportación: mismas comprobaciones y mismo resultado.
// Cada apuesta ha de tener K números (si no, se rechaza); el reintegro es el del boleto.
int32_t ImportarApuestasASD(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, MatrizApuestas& matriz,
                            const OpcionesImportacion& op);

inline constexpr const char* kFiltroDialogoApuestas =
    "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
    "Ficheros ASD-json (ASD)|*.*|Todos los archivos (*.*)|*.*|";

// "Desde fichero" de la ventana principal: elige el fichero, importa sus apuestas en
// ApuestasImportadas, marca los números encontrados, fija V y ListaNumeros, copia las apuestas en
// ApuestasReducidas y marca los reintegros leídos. Devuelve el número de apuestas importadas.
int32_t ImportarDesdeFichero(EspacioTrabajo& et, IServicios& sv, const std::function<void(int32_t)>& progreso = {});
// Lo mismo con el fichero ya elegido (`filtroElegido` = 3: ASD(json)).
int32_t ImportarDesdeFicheroEn(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, int filtroElegido,
                               const std::function<void(int32_t)>& progreso = {});

}  // namespace combiplan
