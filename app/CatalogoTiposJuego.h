#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/TiposJuego.h"

namespace combiplan {

struct EspacioTrabajo;

// Lee el catálogo de tipos de juego "COMBIPLAN_TIPOJUEGO.xml". Devuelve sus filas (99 como mucho),
// o ninguna si el fichero no existe, no es XML o una entrada no se puede leer: en ese caso no se
// aplica ninguna entrada del fichero. Nunca avisa al usuario.
std::vector<TipoJuego> LeerCatalogoTiposJuego(const std::filesystem::path& ruta);
std::vector<TipoJuego> LeerCatalogoTiposJuegoTexto(std::string_view contenido);

// Busca el catálogo en las carpetas del programa y deja sus filas en et.Catalogo.
void CargarTiposJuego(EspacioTrabajo& et);

// Texto del elemento del selector de la fila `fila` (1..99) del catálogo: "09: descripción".
std::string TextoElementoCatalogo(int fila, const std::string& descripcion);

// Textos del selector de tipos de juego: los ocho integrados y luego las filas del catálogo.
std::vector<std::string> TextosTiposJuego(const std::vector<TipoJuego>& catalogo);

}  // namespace combiplan
