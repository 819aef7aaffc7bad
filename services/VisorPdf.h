#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace combiplan {

// La orden que abre el PDF `ruta` (absoluta) en su destino con nombre `destino` con el visor de PDF del
// sistema, dado por su fichero .desktop (p. ej. "org.gnome.Evince.desktop"): el programa y sus
// argumentos. Vacía si ese visor no admite destinos, si la ruta no es absoluta o si el destino no es un
// nombre de letras, cifras, "_" y "-": entonces el manual se abre al principio.
std::vector<std::string> OrdenVisorPdf(std::string_view aplicacion, const std::string& ruta,
                                       const std::string& destino);

// Un PDF y su destino con nombre en una sola cadena, "ruta#destino", la que recibe AbrirConSistema para
// abrir el manual en un capítulo. Sin destino válido, la ruta sola.
std::string PdfConDestino(const std::string& ruta, const std::string& destino);
// Lo contrario: "….pdf#destino" da la ruta y el destino; cualquier otra cadena, ella misma y "".
std::pair<std::string, std::string> SepararDestino(const std::string& documento);

// "file://" y la ruta con los bytes que no son letras, cifras, "/", "-", "_", "." o "~" escritos %XX.
std::string UrlDeFichero(const std::string& ruta);

}  // namespace combiplan
