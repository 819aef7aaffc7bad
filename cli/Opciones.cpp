/*
 * Holds the command-line framework shared by the commands. Each Orden declares its name, usage
 * forms, description, positionals and a list of Opcion values built by Marca, Entero, Lista,
 * Intervalo, Eleccion, Texto, Entrada and Salida. LeerArgumentos checks an argument vector against
 * an Orden and fills Argumentos with a map from option name to a typed Valor plus the positionals
 * in order. The typed accessors compare the requested type with the declared one and throw
 * logic_error on a mismatch. EjecutarOrden ties together parsing, help and the handler. The same
 * tables also generate the wrapped help text, troff man pages and a bash completion script.
 */
#include "cli/Opciones.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "cli/ServiciosConsola.h"
#include "services/Enteros.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan::cli {
namespace {

constexpr size_t kAncho = 100;        // columnas de la ayuda
constexpr size_t kColumnaAyuda = 28;  // donde empieza la explicación de cada opción

// Linear search by exact name; returns nullptr when the command has no such option.
const Opcion* BuscarOpcion(const Orden& o, std::string_view nombre) {
  for (const auto& op : o.opciones)
    if (op.nombre == nombre) return &op;
  return nullptr;
}

std::string Numero(int64_t v) { return std::to_string(v); }

// Une las palabras con comas y una "o" final: "a, b o c".
std::string ConO(const std::vector<std::string_view>& palabras) {
  // Example: {"a"} gives "a", {"a","b"} gives "a o b", {"a","b","c"} gives "a, b o c", and an
  // empty list gives "".
  std::string r;
  for (size_t i = 0; i < palabras.size(); ++i) {
    if (i > 0) r += i + 1 == palabras.size() ? " o " : ", ";
    r += palabras[i];
  }
  return r;
}

// Puntos donde se puede partir una línea: los blancos fuera de corchetes; en una forma de uso
// (`forma`), tampoco el que separa una opción de su valor.
std::vector<std::string> Piezas(std::string_view texto, bool forma) {
  // Blanks split the text only at bracket depth 0. For example, "A [--x N] B" gives "A", "[--x
  // N]", "B".
  std::vector<std::string> r;
  std::string actual;
  int corchetes = 0;
  for (char c : texto) {
    if (c == '[') ++corchetes;
    if (c == ']') --corchetes;
    if (c == ' ' && corchetes == 0) {
      if (!actual.empty()) r.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) r.push_back(actual);
  if (!forma) return r;
  // Una opción y su valor ("--metodo optimus|fast") van juntos.
  std::vector<std::string> juntas;
  for (auto& p : r) {
    // p is never empty here, because empty pieces are not pushed. A value is a piece that starts
    // with none of '-', '[', '(' or '|'.
    const bool esValor = p[0] != '-' && p[0] != '[' && p[0] != '(' && p[0] != '|';
    const std::string& previa = juntas.empty() ? std::string() : juntas.back();
    // Joins a value only onto a bare option that has no value yet. For example, "--pdf SALIDA.pdf"
    // becomes one piece, while a further value after it starts a new piece.
    if (esValor && (previa.rfind("--", 0) == 0 || previa.rfind("(--", 0) == 0) && previa.find(' ') == std::string::npos)
      juntas.back() += " " + p;
    else
      juntas.push_back(std::move(p));
  }
  return juntas;
}

// Parte un texto en líneas de kAncho columnas: la primera empieza con `primera`, las demás con `sangria`
// blancos. Un salto de línea del texto se respeta; las piezas, como en Piezas.
std::string Envolver(std::string_view texto, const std::string& primera, size_t sangria, bool forma = false) {
  // A paragraph always starts a new line. A piece wider than the line is still placed alone,
  // because the break happens only when the line already has a piece.
  std::string r;
  bool primeraLinea = true;
  for (std::string_view parrafo : PartirLineas(texto)) {
    std::string linea = primeraLinea ? primera : std::string(sangria, ' ');
    primeraLinea = false;
    size_t largo = LongitudCaracteres(linea);
    bool vacia = true;  // sin ninguna pieza todavía
    for (const std::string& p : Piezas(parrafo, forma)) {
      const size_t n = LongitudCaracteres(p);
      // Example: with 95 columns used, a 6-column piece needs 95+1+6=102 > 100, so the line is
      // flushed and the piece starts an indented line.
      if (!vacia && largo + 1 + n > kAncho) {
        r += linea + "\n";
        linea = std::string(sangria, ' ');
        largo = sangria;
        vacia = true;
      }
      if (!vacia) {
        linea += ' ';
        ++largo;
      }
      linea += p;
      largo += n;
      vacia = false;
    }
    r += linea + "\n";
  }
  return r;
}

// Texto completo de una opción en la ayuda: lo que hace y sus valores.
std::string ExplicacionOpcion(const Opcion& o) {
  // Example: an Entero 1..8 option yields its help followed by " (de 1 a 8).".
  std::string r(o.ayuda);
  // Las elecciones ya se ven en la cabecera de la opción.
  const std::string valores = o.tipo == TipoValor::Eleccion ? std::string() : DescribirValores(o);
  if (!valores.empty()) r += " (" + valores + ")";
  return r + ".";
}

std::string CabeceraOpcion(const Opcion& o) {
  // Example: "--papel boletos|qr-primitiva|qr-bonoloto", "--pdf SALIDA.pdf", or just the name for
  // a flag.
  std::string r(o.nombre);
  if (o.tipo == TipoValor::Eleccion) {
    r += ' ';
    for (size_t i = 0; i < o.elecciones.size(); ++i) r += (i > 0 ? "|" : "") + std::string(o.elecciones[i]);
  } else if (o.tipo != TipoValor::Ninguno) {
    r += ' ';
    r += o.valor;
  }
  return r;
}

// Un valor leído con el tipo de su opción, o el motivo de que no valga.
Resultado<Argumentos::Valor> LeerValor(const Opcion& o, const std::string& v) {
  const std::string nombre(o.nombre);
  using Valor = Argumentos::Valor;
  switch (o.tipo) {
    case TipoValor::Entero: {
      const auto n = LeerEntero(v);
      // Comparing with Recortar rejects surrounding blanks, so " 5" fails even if LeerEntero would
      // accept it.
      if (!n || Recortar(v) != v) return Fallo{"valor no numérico en " + nombre + ": " + v};
      if (*n < o.minimo || *n > o.maximo) return Fallo{nombre + " va " + DescribirValores(o)};
      return Valor{*n};
    }
    case TipoValor::Lista: {
      // An empty list is accepted only when the option was declared with admiteVacia.
      if (v.empty() && !o.admiteVacia) return Fallo{nombre + " necesita al menos un número"};
      const auto lista = LeerListaEnteros(v, ',', o.minimo, o.maximo, o.distintos, o.maximoElementos);
      if (!lista) return Fallo{nombre + ": " + lista.Causa()};
      return Valor{std::vector<int>(lista->begin(), lista->end())};
    }
    case TipoValor::Intervalo: {
      // Splits at the first hyphen. For example, "3-7" gives (3,7), while "7-3" fails because A >
      // B.
      const size_t guion = v.find('-');
      if (guion == std::string::npos) return Fallo{nombre + " es " + DescribirValores(o)};
      const auto a = LeerEntero(v.substr(0, guion), o.minimo, o.maximo);
      const auto b = LeerEntero(v.substr(guion + 1), o.minimo, o.maximo);
      if (!a || !b || *a > *b) return Fallo{nombre + " es " + DescribirValores(o)};
      return Valor{std::make_pair(*a, *b)};
    }
    case TipoValor::Eleccion:
      // Only an exact, case-sensitive match with a declared choice is accepted.
      if (std::find(o.elecciones.begin(), o.elecciones.end(), v) == o.elecciones.end())
        return Fallo{nombre + " es " + DescribirValores(o)};
      return Valor{v};
    case TipoValor::Entrada:
    case TipoValor::Salida:
      if (v.empty()) return Fallo{nombre + " necesita el nombre del fichero"};
      return Valor{v};
    // Texto values are stored as written, empty included.
    default: return Valor{v};
  }
}

}  // namespace

Opcion Marca(std::string_view nombre, std::string_view ayuda) {
  // Leaves tipo at the Opcion default, which Argumentos::Marca looks up as TipoValor::Ninguno;
  // every other builder starts from here.
  Opcion o;
  o.nombre = nombre;
  o.ayuda = ayuda;
  return o;
}

Opcion Entero(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo, std::string_view ayuda,
              std::string_view unidad) {
  Opcion o = Marca(nombre, ayuda);
  o.tipo = TipoValor::Entero;
  o.valor = valor;
  o.minimo = minimo;
  o.maximo = maximo;
  o.unidad = unidad;
  return o;
}

Opcion Lista(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo, std::string_view ayuda,
             bool distintos, size_t maximoElementos, bool admiteVacia) {
  // Reuses Entero to set the range, then replaces the type; Intervalo below does the same.
  Opcion o = Entero(nombre, valor, minimo, maximo, ayuda);
  o.tipo = TipoValor::Lista;
  o.distintos = distintos;
  o.maximoElementos = maximoElementos;
  o.admiteVacia = admiteVacia;
  return o;
}

Opcion Intervalo(std::string_view nombre, std::string_view valor, int64_t minimo, int64_t maximo,
                 std::string_view ayuda) {
  Opcion o = Entero(nombre, valor, minimo, maximo, ayuda);
  o.tipo = TipoValor::Intervalo;
  return o;
}

Opcion Eleccion(std::string_view nombre, std::initializer_list<std::string_view> elecciones, std::string_view ayuda) {
  Opcion o = Marca(nombre, ayuda);
  o.tipo = TipoValor::Eleccion;
  o.elecciones = elecciones;
  return o;
}

Opcion Texto(std::string_view nombre, std::string_view valor, std::string_view ayuda) {
  Opcion o = Marca(nombre, ayuda);
  o.tipo = TipoValor::Texto;
  o.valor = valor;
  return o;
}

Opcion Entrada(std::string_view nombre, std::string_view valor, std::string_view ayuda) {
  Opcion o = Texto(nombre, valor, ayuda);
  o.tipo = TipoValor::Entrada;
  return o;
}

Opcion Salida(std::string_view nombre, std::string_view valor, std::string_view ayuda) {
  Opcion o = Texto(nombre, valor, ayuda);
  o.tipo = TipoValor::Salida;
  return o;
}

// Example: an Entero 1..8 gives "de 1 a 8". A minimum of int64 min gives "un entero", and a
// maximum of kSinMaximo gives "desde N".
std::string DescribirValores(const Opcion& o) {
  const std::string unidad = o.unidad.empty() ? std::string() : " " + std::string(o.unidad);
  switch (o.tipo) {
    case TipoValor::Entero:
      if (o.minimo == std::numeric_limits<int64_t>::min()) return "un entero";
      return o.maximo == kSinMaximo ? "desde " + Numero(o.minimo) + unidad
                                    : "de " + Numero(o.minimo) + " a " + Numero(o.maximo) + unidad;
    case TipoValor::Lista: {
      std::string r = "de " + Numero(o.minimo) + " a " + Numero(o.maximo);
      if (o.distintos) r += ", sin repetir";
      // Example: --margenes in imprimir, with a limit of 2, reads "de -99999 a 99999, como mucho 2
      // valores"; a limit of 90 or more adds nothing.
      if (o.maximoElementos < 90) r += ", como mucho " + Numero(static_cast<int64_t>(o.maximoElementos)) + " valores";
      return r;
    }
    case TipoValor::Intervalo:
      // Example: --boletos in imprimir reads "A-B con 1 <= A <= B <= 2000000000".
      return "A-B con " + Numero(o.minimo) + " <= A <= B" + (o.maximo == kSinMaximo ? "" : " <= " + Numero(o.maximo));
    case TipoValor::Eleccion: return ConO(o.elecciones);
    case TipoValor::Salida: return "\"-\": la salida estándar";
    default: return {};
  }
}

// Entrada, Salida and Eleccion are classed as Texto, so Texto() reads any of them. An unknown name
// or a type mismatch is a programming error and throws; an option that was not given returns
// nullptr.
const Argumentos::Valor* Argumentos::Buscar(std::string_view opcion, TipoValor esperado) const {
  const Opcion* o = BuscarOpcion(*orden_, opcion);
  const auto mismoTipo = [&](TipoValor t) {
    const auto clase = [](TipoValor x) {
      return x == TipoValor::Entrada || x == TipoValor::Salida || x == TipoValor::Eleccion ? TipoValor::Texto : x;
    };
    return clase(t) == clase(esperado);
  };
  if (!o || !mismoTipo(o->tipo))
    throw std::logic_error("la orden " + std::string(orden_->nombre) + " no tiene la opción " + std::string(opcion) +
                           " de ese tipo");
  const auto v = valores_.find(o->nombre);
  return v == valores_.end() ? nullptr : &v->second;
}

// Unlike Buscar, this accepts an option of any type; it throws only for a name the command does
// not declare.
bool Argumentos::Dada(std::string_view opcion) const {
  const Opcion* o = BuscarOpcion(*orden_, opcion);
  if (!o)
    throw std::logic_error("la orden " + std::string(orden_->nombre) + " no tiene la opción " + std::string(opcion));
  return valores_.count(o->nombre) > 0;
}

bool Argumentos::Marca(std::string_view opcion) const { return Buscar(opcion, TipoValor::Ninguno) != nullptr; }

std::optional<int64_t> Argumentos::Entero(std::string_view opcion) const {
  const Valor* v = Buscar(opcion, TipoValor::Entero);
  // The variant alternative always matches, because LeerValor stores each type in its own
  // alternative and Buscar has already checked the type.
  return v ? std::optional<int64_t>(std::get<int64_t>(*v)) : std::nullopt;
}

std::optional<std::vector<int>> Argumentos::Lista(std::string_view opcion) const {
  const Valor* v = Buscar(opcion, TipoValor::Lista);
  return v ? std::optional<std::vector<int>>(std::get<std::vector<int>>(*v)) : std::nullopt;
}

std::optional<std::pair<int64_t, int64_t>> Argumentos::Intervalo(std::string_view opcion) const {
  const Valor* v = Buscar(opcion, TipoValor::Intervalo);
  return v ? std::optional<std::pair<int64_t, int64_t>>(std::get<std::pair<int64_t, int64_t>>(*v)) : std::nullopt;
}

std::optional<std::string> Argumentos::Texto(std::string_view opcion) const {
  const Valor* v = Buscar(opcion, TipoValor::Texto);
  return v ? std::optional<std::string>(std::get<std::string>(*v)) : std::nullopt;
}

int Argumentos::Incorrecta(const std::string& motivo) const { return LineaIncorrecta(*orden_, motivo); }

Resultado<LecturaArgumentos> LeerArgumentos(const Orden& orden, const std::vector<std::string>& a) {
  // "--help" anywhere before "--" returns an empty LecturaArgumentos, which EjecutarOrden treats
  // as a help request. An argument shorter than 2 characters or not starting with '-', such as
  // "-", is a positional. A repeated option keeps its last value.
  Argumentos leidos(orden);
  bool soloPosicionales = false;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (!soloPosicionales && arg == "--help") return LecturaArgumentos{};
    if (soloPosicionales || arg.size() < 2 || arg[0] != '-') {
      leidos.posicionales_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      soloPosicionales = true;
      continue;
    }
    const Opcion* o = BuscarOpcion(orden, arg);
    if (!o) return Fallo{"opción desconocida: " + arg};
    Argumentos::Valor valor;
    if (o->tipo != TipoValor::Ninguno) {
      // The next argument is always taken as the value even if it starts with '-'. For example,
      // "--margenes -5,10" reads -5,10.
      if (i + 1 >= a.size()) return Fallo{"falta el valor de " + arg};
      auto leido = LeerValor(*o, a[++i]);
      if (!leido) return Fallo{leido.Causa()};
      valor = std::move(leido).Valor();
    }
    // A flag is stored with a default-constructed Valor; only its presence matters.
    leidos.valores_[o->nombre] = std::move(valor);
  }
  // Los posicionales, en su orden: los que faltan y los que sobran.
  size_t minimos = 0, maximos = 0;
  bool sinLimite = false;
  for (const auto& p : orden.posicionales) {
    // Minimums are checked cumulatively in declaration order, so the first declaration left short
    // names what is missing. A negative maximo means no upper limit; otherwise the first extra
    // positional is reported.
    if (leidos.posicionales_.size() < minimos + static_cast<size_t>(p.minimo))
      return Fallo{"falta " + std::string(p.falta)};
    minimos += static_cast<size_t>(p.minimo);
    if (p.maximo < 0) sinLimite = true;
    maximos += static_cast<size_t>(std::max(p.maximo, 0));
  }
  if (!sinLimite && leidos.posicionales_.size() > maximos)
    return Fallo{"sobra el argumento " + leidos.posicionales_[maximos]};
  return LecturaArgumentos{std::move(leidos)};
}

int LineaIncorrecta(const Orden& orden, const std::string& motivo) {
  std::cerr << "Línea de órdenes incorrecta: " << TextoTerminal(motivo, false) << "\n" << TextoUso(orden);
  // Status 2 is the "bad command line" status that the general help documents.
  return 2;
}

// A parse failure returns 2 with the usage, help returns 0 with the text on stdout, and anything
// else runs the command's handler.
int EjecutarOrden(const Orden& orden, const std::vector<std::string>& argumentos) {
  const auto l = LeerArgumentos(orden, argumentos);
  if (!l) return LineaIncorrecta(orden, l.Causa());
  if (l->Ayuda()) {
    std::cout << AyudaOrden(orden);
    return 0;
  }
  return orden.ejecutar(*l->argumentos);
}

std::string TextoUso(const Orden& orden) {
  std::string r;
  for (size_t i = 0; i < orden.formas.size(); ++i) {
    const std::string inicio =
        (i == 0 ? "Uso: " : "     ") + std::string("combiplan-cli ") + std::string(orden.nombre) + " ";
    // The first form starts with "Uso: " and the later ones with blanks of the same width; wrapped
    // lines are indented by 7.
    r += Envolver(orden.formas[i], inicio, 7, true);
  }
  return r;
}

std::string AyudaOrden(const Orden& orden) {
  std::string r = TextoUso(orden) + "\n" + Envolver(orden.descripcion, "", 0) + "\nOpciones:\n";
  auto linea = [&](const std::string& cabecera, const std::string& explicacion) {
    std::string primera = "  " + cabecera;
    const size_t largo = LongitudCaracteres(primera);
    // A header that leaves fewer than 2 blanks before column 28 gets its own line, and the
    // explanation starts below it. For example, "  --margenes IZQUIERDO,SUPERIOR" is 31 columns
    // wide.
    if (largo + 2 > kColumnaAyuda) {
      r += primera + "\n";
      primera.clear();
    }
    // Pads the line to column 28 so that every explanation starts in the same column.
    primera.resize(primera.size() + (kColumnaAyuda - std::min(kColumnaAyuda, LongitudCaracteres(primera))), ' ');
    r += Envolver(explicacion, primera, kColumnaAyuda);
  };
  for (const auto& o : orden.opciones) linea(CabeceraOpcion(o), ExplicacionOpcion(o));
  // --help is added by hand because no Orden declares it.
  linea("--help", "Muestra esta ayuda.");
  return r;
}

std::string AyudaGeneral(const std::vector<const Orden*>& ordenes) {
  std::string r = "Uso: combiplan-cli ORDEN [opciones]\n\nÓrdenes:\n";
  for (const Orden* o : ordenes) {
    const std::string inicio = "  " + std::string(o->nombre) + " ";
    // Continuation lines of a form are indented to the width of the "  name " prefix.
    for (const auto& forma : o->formas) r += Envolver(forma, inicio, inicio.size(), true);
    r += Envolver(o->descripcion, "      ", 6);
  }
  r += "\n"
       "Las apuestas resultantes salen por la salida estándar, una por línea, cada número con dos\n"
       "cifras separadas por un blanco; el resumen y los mensajes, por la salida de errores. Un fichero\n"
       "de salida \"-\" es la salida estándar; una salida que es uno de los ficheros de entrada, o que\n"
       "existe y no es un fichero normal, se rechaza antes de escribir nada.\n"
       "Estado de salida: 0 bien, 1 tras un mensaje de aviso o error, 2 línea de órdenes incorrecta,\n"
       "130 si Ctrl-C detuvo la orden antes de tener un resultado (lo dice por la salida de errores).\n"
       "\n"
       "  ORDEN --help   muestra la ayuda de una orden, con todas sus opciones\n"
       "  --help         muestra esta ayuda\n"
       "  --version      muestra la versión\n";
  return r;
}

namespace {

// Texto para troff: barras y guiones escapados; una línea que empieza por "." o "'" se protege.
std::string Troff(std::string_view texto) {
  std::string r;
  // inicio is true at the start and after each newline, so "\&" protects only a '.' or '\'' that
  // begins a line. That keeps troff from reading such a line as a request.
  bool inicio = true;
  for (char c : texto) {
    if (inicio && (c == '.' || c == '\'')) r += "\\&";
    inicio = c == '\n';
    if (c == '\\')
      r += "\\e";
    else if (c == '-')
      r += "\\-";
    else
      r += c;
  }
  return r;
}

}  // namespace

std::string PaginaManualCli(const std::vector<const Orden*>& ordenes) {
  // Builds a section-1 page. Each command gets a .SS heading, its forms in bold and its options as
  // .TP entries from the same CabeceraOpcion and ExplicacionOpcion texts as the help, and every
  // free text goes through Troff.
  std::string r = std::string(".TH COMBIPLAN-CLI 1 \"\" \"") + kNombrePrograma + " " + kVersionPrograma +
                  "\" \"Órdenes de usuario\"\n"
                  ".SH NOMBRE\n"
                  "combiplan-cli \\- el núcleo de COMBIPLAN desde un terminal\n"
                  ".SH SINOPSIS\n"
                  ".B combiplan-cli\n"
                  ".I ORDEN\n"
                  "[\\fIopciones\\fR]\n"
                  ".br\n"
                  ".B combiplan-cli\n"
                  ".I ORDEN\n"
                  ".B \\-\\-help\n"
                  ".SH DESCRIPCIÓN\n" +
                  Troff(
                      "combiplan-cli reduce, calcula, imprime, escruta y comprueba apuestas de loterías de números "
                      "con el mismo núcleo que el programa de escritorio combiplan, para trabajos por lotes. Las "
                      "apuestas resultantes salen por la salida estándar, una por línea, cada número con dos cifras "
                      "separadas por un blanco; el resumen y los mensajes, por la salida de errores. Un fichero de "
                      "salida \"-\" es la salida estándar; una salida que es uno de los ficheros de entrada (el mismo "
                      "fichero, también por otro nombre o enlace), o que existe y no es un fichero normal, se rechaza "
                      "antes de escribir nada.") +
                  "\n.SH ÓRDENES\n";
  for (const Orden* o : ordenes) {
    r += ".SS " + std::string(o->nombre) + "\n";
    for (const auto& forma : o->formas)
      r += ".B combiplan-cli " + std::string(o->nombre) + "\n" + Troff(forma) + "\n.br\n";
    r += ".PP\n" + Troff(o->descripcion) + "\n";
    for (const auto& op : o->opciones)
      r += ".TP\n.B " + Troff(CabeceraOpcion(op)) + "\n" + Troff(ExplicacionOpcion(op)) + "\n";
  }
  r += ".SH ESTADO DE SALIDA\n" +
       Troff(
           "0 bien; 1 tras un mensaje de aviso o error; 2 línea de órdenes incorrecta; 130 si Ctrl-C detuvo la "
           "orden antes de tener un resultado (lo dice por la salida de errores). Una orden que calcula atiende "
           "el primer Ctrl-C, da el mejor resultado que tenga y, si no tiene ninguno, sale con 130; el siguiente "
           "Ctrl-C la termina en el acto.") +
       "\n.SH FICHEROS\n" +
       Troff(
           "~/.config/COMBIPLAN: catálogo de tipos de juego COMBIPLAN_TIPOJUEGO.xml. ~/.local/share/COMBIPLAN/"
           "config_imp.txt: márgenes y orientación de la impresión que guarda el programa de escritorio y que "
           "usa imprimir.") +
       "\n.SH VÉASE TAMBIÉN\n.BR combiplan (1)\n";
  return r;
}

std::string PaginaManualEscritorio() {
  // Desktop counterpart with fixed text; only the program name and version are filled in.
  return std::string(".TH COMBIPLAN 1 \"\" \"") + kNombrePrograma + " " + kVersionPrograma +
         "\" \"Órdenes de usuario\"\n"
         ".SH NOMBRE\n"
         "combiplan \\- reducción de apuestas de loterías de números con garantía\n"
         ".SH SINOPSIS\n"
         ".B combiplan\n"
         ".SH DESCRIPCIÓN\n" +
         Troff(
             "combiplan es un programa de escritorio para jugadores de loterías de números. Usted elige V números "
             "de un juego, cuántos números lleva cada apuesta (K) y un nivel de garantía; el programa desarrolla "
             "todas las apuestas posibles, las condiciona con catorce filtros y las reduce a un conjunto pequeño "
             "que mantiene la garantía. Imprime boletos y páginas de códigos QR, escruta el resultado, comprueba "
             "sus garantías y ofrece herramientas: reductor T si M, sistemas propios, generadores de apuestas, "
             "álgebra de combinaciones, fraccionador y peñas. El manual completo se abre desde el menú de ayuda.") +
         "\n.SH FICHEROS\n" +
         Troff(
             "~/.config/COMBIPLAN: catálogo de tipos de juego COMBIPLAN_TIPOJUEGO.xml, ficheros de idioma .lng y "
             "COMBIPLAN_VERSION.ini. ~/.local/share/COMBIPLAN: lo que el programa guarda para sí, como "
             "config_imp.txt (márgenes y orientación de la impresión) y los informes.") +
         "\n.SH VÉASE TAMBIÉN\n.BR combiplan\\-cli (1)\n";
}

std::string CompletadoBash(const std::vector<const Orden*>& ordenes) {
  // Generates a bash function. The first word completes command names, --help and --version. After
  // a command, the previous word decides: a choice option completes its choices, a file option
  // completes file names, and any other option with a value completes nothing. Otherwise a word
  // starting with '-' completes option names, the second word completes the first positional's
  // choices when it has them, and anything else completes file names.
  std::string nombres;
  for (const Orden* o : ordenes) nombres += std::string(o->nombre) + " ";
  std::string r =
      "# Completado de bash de combiplan-cli (generado de su tabla de órdenes).\n"
      "_combiplan_cli() {\n"
      "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
      "  COMPREPLY=()\n"
      "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
      "    COMPREPLY=($(compgen -W \"" +
      nombres +
      "--help --version\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  case \"${COMP_WORDS[1]}\" in\n";
  for (const Orden* o : ordenes) {
    r += "    " + std::string(o->nombre) + ")\n      case \"$prev\" in\n";
    std::string conFichero, sinNada, opciones;
    for (const auto& op : o->opciones) {
      opciones += std::string(op.nombre) + " ";
      if (op.tipo == TipoValor::Eleccion) {
        std::string palabras;
        for (const auto& e : op.elecciones) palabras += std::string(e) + " ";
        // Drops the trailing blank left by the loop before the list is quoted.
        palabras.pop_back();
        r += "        " + std::string(op.nombre) + ") COMPREPLY=($(compgen -W \"" + palabras +
             "\" -- \"$cur\")); return ;;\n";
      } else if (op.tipo == TipoValor::Entrada || op.tipo == TipoValor::Salida) {
        conFichero += (conFichero.empty() ? "" : "|") + std::string(op.nombre);
      } else if (op.tipo != TipoValor::Ninguno) {
        sinNada += (sinNada.empty() ? "" : "|") + std::string(op.nombre);
      }
    }
    if (!conFichero.empty()) r += "        " + conFichero + ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
    if (!sinNada.empty()) r += "        " + sinNada + ") return ;;\n";
    r += "      esac\n      if [[ \"$cur\" == -* ]]; then\n        COMPREPLY=($(compgen -W \"" + opciones +
         "--help\" -- \"$cur\"))\n";
    // Una primera palabra con elecciones (la operación del álgebra) se completa antes que los ficheros.
    if (!o->posicionales.empty() && !o->posicionales.front().elecciones.empty()) {
      std::string palabras;
      for (const auto& e : o->posicionales.front().elecciones) palabras += std::string(e) + " ";
      palabras.pop_back();
      r += "      elif [[ $COMP_CWORD -eq 2 ]]; then\n        COMPREPLY=($(compgen -W \"" + palabras +
           "\" -- \"$cur\"))\n";
    }
    r += "      else\n        COMPREPLY=($(compgen -f -- \"$cur\"))\n      fi\n      ;;\n";
  }
  r += "  esac\n"
       "}\n"
       "complete -o filenames -F _combiplan_cli combiplan-cli\n";
  return r;
}

}  // namespace combiplan::cli
