#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Ficheros.h"

namespace combiplan {

// Fichero de idioma en formato INI: secciones [nombre] y líneas clave=valor. Los nombres de secciones
// y claves se comparan sin distinguir mayúsculas; un valor se corta a 254 caracteres; un valor vacío
// cuenta como ausente. Se lee en UTF-8 o, si no lo es, en Windows-1252.
class FicheroIdioma {
 public:
  static constexpr size_t kLongitudMaximaValor = 254;

  // Lee el fichero; nada si no existe o no se puede leer.
  static std::optional<FicheroIdioma> Leer(const std::filesystem::path& ruta);
  static FicheroIdioma DesdeTexto(std::string_view texto);

  // Valor de la clave, o nada si falta la sección, la clave o el valor está vacío.
  std::optional<std::string> Valor(std::string_view seccion, std::string_view clave) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> secciones_;  // nombres en mayúsculas
};

// Lectura de un valor del fichero de idioma con su valor por defecto (también ante cualquier error).
std::string LeerValorIdioma(const std::filesystem::path& fichero, std::string_view seccion, std::string_view clave,
                            const std::string& porDefecto);

// Nombre del fichero de un idioma: el idioma seguido de ".lng".
std::string NombreFicheroIdioma(std::string_view idioma);

// Texto de un mensaje: la clave de la sección "ERRORES" del fichero del idioma, o el texto por defecto.
std::string TraducirTexto(const CarpetasPrograma& carpetas, const std::string& porDefecto, std::string_view clave,
                          std::string_view idioma);

// Idiomas de la lista (oculta) de la ventana principal; el primero es el que se usa.
inline constexpr const char* kIdiomas[] = {"Spanish", "English", "Custom"};
inline constexpr size_t kMaxIdiomasListados = 50;

// Idiomas que se pueden elegir: "Spanish" (los textos del programa) y después, en orden alfabético y sin
// repetir, el nombre de cada fichero ".lng" de las carpetas de recursos (como mucho kMaxIdiomasListados).
std::vector<std::string> IdiomasDisponibles(const CarpetasPrograma& carpetas);

// Claves de traducción de una ventana: "Control.propiedad" tal como figuran en su sección.
struct FormularioTraducible {
  std::string_view ventana;  // nombre de la ventana (objectName)
  std::string_view claveFormulario;
  std::vector<std::string_view> claves;
};

// La ventana traducible de ese nombre, o nada.
const FormularioTraducible* BuscarFormularioTraducible(std::string_view ventana);
const std::vector<FormularioTraducible>& FormulariosTraducibles();

// Parte "Control.propiedad" en sus dos mitades (la propiedad se devuelve en minúsculas).
std::pair<std::string, std::string> PartirClaveControl(std::string_view clave);

}  // namespace combiplan
