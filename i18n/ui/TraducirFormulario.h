#pragma once
#include <string_view>

class QWidget;

namespace combiplan {

struct CarpetasPrograma;

// Traduce los textos y ayudas de una ventana con la sección `claveFormulario` del fichero del idioma.
// Sin fichero no cambia nada y devuelve false. Una clave que falta deja el texto en español.
// Una ventana que no está en la tabla de ventanas traducibles no cambia (y devuelve true).
bool TraducirFormulario(QWidget* ventana, std::string_view claveFormulario, std::string_view idioma,
                        const CarpetasPrograma& carpetas);

// Devuelve a la ventana los textos y ayudas en español que tenía antes de traducirla.
void RestaurarFormulario(QWidget* ventana);

}  // namespace combiplan
