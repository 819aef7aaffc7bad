#pragma once
#include <cstdint>

namespace combiplan {

struct EspacioTrabajo;

// Lo que una operación del espacio de trabajo ha cambiado: las ventanas redibujan a partir de esto.
enum Cambio : uint32_t {
  kCambioNada = 0,
  kCambioNumeros = 1u << 0,     // números y extras elegidos, rango, K
  kCambioContadores = 1u << 1,  // contadores y tipología
  kCambioFicheros = 1u << 2,    // nombres de la base y del fichero de apuestas
  kCambioFiltros = 1u << 3,     // filtros y opciones de reducción
  kCambioBase = 1u << 4,        // tipo de base, casillas de extras y de modo a disco
  kCambioTodo = 0xFFFFFFFFu,
};
using Cambios = uint32_t;

// Por qué se reinicia la base de la combinación.
enum class MotivoReinicio {
  BaseNueva,        // "Nueva Base en XML": todo a cero, filtros incluidos
  CambioTipoJuego,  // otro tipo de juego con base "Desde fichero": se pierden las importadas
  CambioBase,       // "Desde cero ..." ⇄ "Desde fichero"
  Importacion,      // antes de importar un fichero de apuestas
};

// Reinicio de la base: quita números y extras, los contadores de eliminadas y su registro, el nivel de
// garantía, el fichero de apuestas y el resultado del último cálculo. Según el motivo, además:
// BaseNueva y CambioTipoJuego vuelven los filtros a sus valores y la base a "Sin guardar.xml" y
// liberan las importadas; CambioBase las libera también. Salvo Importacion, la combinación queda como
// guardada y sin extras que guardar ni cargar (Importacion guarda los extras si se cargan).
Cambios ReiniciarBase(EspacioTrabajo& et, MotivoReinicio motivo);

}  // namespace combiplan
