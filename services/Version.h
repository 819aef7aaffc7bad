#pragma once
// Versión del programa: una sola constante para el título, el "Acerca de", los ficheros XML,
// los informes y la comprobación de versión (que compara sus cuatro primeros caracteres).
namespace combiplan {
inline constexpr const char* kVersionPrograma = "1.00";
inline constexpr const char* kNombrePrograma = "COMBIPLAN";
}  // namespace combiplan
namespace combiplan {
// Páginas del programa que abre el menú de ayuda.
inline constexpr const char* kPaginaWeb = "https://www.combiplan.es";
inline constexpr const char* kPaginaRedSocial = "https://www.combiplan.es/comunidad";
}  // namespace combiplan
