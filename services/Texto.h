#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace combiplan {

// Todos los textos del núcleo son UTF-8. Lo leído de fuera que no es UTF-8 válido se toma como Windows-1252.
bool EsUtf8Valido(std::string_view bytes);
std::string DesdeWindows1252(std::string_view bytes);
// Convierte bytes leídos de fuera a UTF-8 (quita la marca BOM si la hay).
std::string TextoExternoAUtf8(std::string_view bytes);
// UTF-8 a Windows-1252 (los caracteres sin equivalente pasan a '?').
std::string AWindows1252(std::string_view utf8);

// Lee un fichero entero como bytes; nada si no se puede abrir o pasa de maxBytes.
std::optional<std::string> LeerFicheroBytes(const std::filesystem::path& ruta,
                                            uint64_t maxBytes = 512ull * 1024 * 1024);
// Lee un fichero de texto de fuera y lo devuelve en UTF-8.
std::optional<std::string> LeerFicheroTexto(const std::filesystem::path& ruta,
                                            uint64_t maxBytes = 512ull * 1024 * 1024);

// Parte un texto en líneas aceptando CRLF, LF y CR solos como finales de línea.
std::vector<std::string_view> PartirLineas(std::string_view texto);

// Lee las líneas de un fichero de fuera (o de un texto ya en memoria) una a una, sin cargarlo entero: finales
// CRLF, LF o CR solos, sin la marca BOM del comienzo. De una línea de más de `maxLongitud` bytes solo se
// guardan esos primeros bytes y se anota como larga: la memoria no depende de lo que traiga el fichero.
class LectorLineas {
 public:
  struct EnMemoria {
    std::string_view texto;
  };
  LectorLineas(const std::filesystem::path& ruta, size_t maxLongitud);
  LectorLineas(EnMemoria texto, size_t maxLongitud);
  ~LectorLineas();
  LectorLineas(const LectorLineas&) = delete;
  LectorLineas& operator=(const LectorLineas&) = delete;
  // Se pudo abrir (un texto en memoria siempre; un fichero, si es un fichero normal que se puede leer).
  bool Abierto() const { return abierto_; }
  // La línea siguiente, sin su final, válida hasta la llamada siguiente; false al acabar o ante un fallo.
  bool Siguiente(std::string_view& linea);
  bool Larga() const { return larga_; }       // la última línea pasaba de maxLongitud
  int64_t Numero() const { return numero_; }  // número de la última línea (desde 1)
  bool Fallo() const { return fallo_; }       // error de lectura del fichero

 private:
  bool Rellenar();
  struct Fichero;
  std::unique_ptr<Fichero> fichero_;
  std::string_view trozo_;  // lo leído y aún no entregado
  std::string buffer_, linea_;
  size_t max_;
  int64_t numero_ = 0;
  bool abierto_ = false, larga_ = false, fallo_ = false, saltarLF_ = false, primero_ = true;
};

// Quita blancos, tabuladores y finales de línea de los extremos.
std::string Recortar(std::string_view s);
// Mayúsculas y minúsculas ASCII (los nombres de secciones, claves y elementos son ASCII).
std::string MayusculasAscii(std::string_view s);
bool IgualesSinMayusculas(std::string_view a, std::string_view b);
// Número de caracteres (puntos de código) de un texto UTF-8 y sus primeros n caracteres.
size_t LongitudCaracteres(std::string_view utf8);
std::string PrimerosCaracteres(std::string_view utf8, size_t n);

// Texto para citar en un mensaje lo leído de fuera: deja los caracteres UTF-8 imprimibles, escribe los de
// control como \t, \n, \r o \xNN y los bytes que no son UTF-8 como \xNN; corta en `maxCaracteres` con "…".
std::string TextoImprimible(std::string_view bytes, size_t maxCaracteres = 200);
// Hay algún carácter de control (< 0x20 o 0x7F)?
bool TieneControl(std::string_view texto);

// Ruta de fichero desde y hacia texto UTF-8.
std::filesystem::path RutaDesdeUtf8(std::string_view utf8);
std::string RutaAUtf8(const std::filesystem::path& ruta);

}  // namespace combiplan
