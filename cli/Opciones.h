#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/Resultado.h"

namespace combiplan::cli {

// Una orden de combiplan-cli se describe una sola vez, con su tabla de opciones: de ella salen la lectura
// de su línea (tipos, intervalos y el mensaje de línea incorrecta), su ayuda (`ORDEN --help`), la ayuda
// general, la página de manual y el completado de bash.

inline constexpr int64_t kSinMaximo = std::numeric_limits<int64_t>::max();

// Qué valor lleva una opción: cómo se lee, cómo se describe y cómo se completa.
enum class TipoValor {
  Ninguno,    // una marca: --joker
  Entero,     // --k 6, entre minimo y maximo
  Lista,      // --numeros 3,7,12: enteros entre minimo y maximo separados por comas
  Intervalo,  // --boletos 2-5: A-B con minimo <= A <= B <= maximo
  Eleccion,   // --metodo optimus|fast
  Texto,      // --apuesta 1,2,3,4,5,6 (lo lee la orden)
  Entrada,    // un fichero que la orden lee
  Salida,     // un fichero que la orden escribe ("-": la salida estándar)
};

struct Opcion {
  std::string_view nombre;  // "--k"
  TipoValor tipo = TipoValor::Ninguno;
  std::string_view valor;  // nombre del valor en la ayuda: "K", "N,N,...", "SALIDA.pdf"
  std::string_view ayuda;  // qué hace; el intervalo y las elecciones se añaden solos
  int64_t minimo = 0, maximo = 0;
  std::vector<std::string_view> elecciones;
  bool distintos = false;       // lista sin repetidos
  size_t maximoElementos = 90;  // elementos de una lista
  bool admiteVacia = false;     // lista que puede darse vacía ("")
  std::string_view unidad;      // "segundos", en el texto del intervalo
};

Opcion Marca(std::string_view nombre, std::string_view ayuda);
Opcion Entero(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo, std::string_view ayuda,
              std::string_view unidad = {});
Opcion Lista(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo, std::string_view ayuda,
             bool distintos = true, size_t maximoElementos = 90, bool admiteVacia = false);
Opcion Intervalo(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo,
                 std::string_view ayuda);
Opcion Eleccion(std::string_view nombre, std::initializer_list<std::string_view> elecciones, std::string_view ayuda);
Opcion Texto(std::string_view nombre, std::string_view valor, std::string_view ayuda);
Opcion Entrada(std::string_view nombre, std::string_view valor, std::string_view ayuda);
Opcion Salida(std::string_view nombre, std::string_view valor, std::string_view ayuda);

// Argumento sin opción (un fichero, una operación): `falta` completa "falta ..." cuando no se da.
struct Posicional {
  std::string_view nombre;                        // "BASE.xml"
  std::string_view falta;                         // "el fichero de la base"
  int minimo = 1, maximo = 1;                     // cuántos; maximo < 0: sin límite
  std::vector<std::string_view> elecciones = {};  // las palabras que admite (las comprueba la orden)
};

class Argumentos;
struct LecturaArgumentos;

struct Orden {
  std::string_view nombre;
  std::vector<std::string_view> formas;  // lo que sigue a "combiplan-cli nombre" en cada forma de uso
  std::string_view descripcion;          // la orden en un párrafo
  std::vector<Posicional> posicionales;
  std::vector<Opcion> opciones;
  // Pulsaciones de Ctrl-C que la orden atiende (se detiene y lo dice); la siguiente la termina en el
  // acto. Con 0, la primera.
  int paradasCtrlC = 1;
  int (*ejecutar)(const Argumentos&) = nullptr;
};

// Los valores de una línea de órdenes ya leída y comprobada contra la tabla de su orden. Pedir una opción
// que la tabla no tiene, o con otro tipo, es un fallo del programa (std::logic_error).
class Argumentos {
 public:
  using Valor = std::variant<std::monostate, int64_t, std::vector<int>, std::pair<int64_t, int64_t>, std::string>;
  explicit Argumentos(const Orden& orden) : orden_(&orden) {}
  const Orden& orden() const { return *orden_; }

  bool Dada(std::string_view opcion) const;
  bool Marca(std::string_view opcion) const;
  std::optional<int64_t> Entero(std::string_view opcion) const;
  std::optional<std::vector<int>> Lista(std::string_view opcion) const;
  std::optional<std::pair<int64_t, int64_t>> Intervalo(std::string_view opcion) const;
  // Texto, Entrada, Salida y Eleccion.
  std::optional<std::string> Texto(std::string_view opcion) const;
  const std::vector<std::string>& Posicionales() const { return posicionales_; }

  // Línea de órdenes incorrecta: el motivo y el uso de la orden por la salida de errores. Devuelve 2.
  int Incorrecta(const std::string& motivo) const;

 private:
  friend Resultado<LecturaArgumentos> LeerArgumentos(const Orden& orden, const std::vector<std::string>& argumentos);
  const Valor* Buscar(std::string_view opcion, TipoValor esperado) const;
  const Orden* orden_;
  std::map<std::string_view, Valor> valores_;
  std::vector<std::string> posicionales_;
};

// Lo que da una línea bien escrita: sus argumentos o, con `--help`, ninguno (se pide la ayuda).
struct LecturaArgumentos {
  std::optional<Argumentos> argumentos;
  bool Ayuda() const { return !argumentos; }
};
// Lee una línea contra la tabla de su orden; si es incorrecta, el fallo lleva el motivo.
Resultado<LecturaArgumentos> LeerArgumentos(const Orden& orden, const std::vector<std::string>& argumentos);

// Lee la línea de una orden y la ejecuta: con --help escribe su ayuda (estado 0); con una línea
// incorrecta, el motivo y su uso (estado 2).
int EjecutarOrden(const Orden& orden, const std::vector<std::string>& argumentos);

// "Línea de órdenes incorrecta: " + motivo, y el uso de la orden. Devuelve 2.
int LineaIncorrecta(const Orden& orden, const std::string& motivo);

// Textos que salen de las tablas.
std::string TextoUso(const Orden& orden);
std::string AyudaOrden(const Orden& orden);
std::string AyudaGeneral(const std::vector<const Orden*>& ordenes);
// El intervalo o las elecciones de una opción, como se ven en la ayuda: "de 2 a 12", "optimus o fast".
std::string DescribirValores(const Opcion& o);
// Página de manual (troff, man(7)) de combiplan-cli y de combiplan; completado de bash de combiplan-cli.
std::string PaginaManualCli(const std::vector<const Orden*>& ordenes);
std::string PaginaManualEscritorio();
std::string CompletadoBash(const std::vector<const Orden*>& ordenes);

}  // namespace combiplan::cli
