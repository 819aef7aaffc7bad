#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MatrizApuestas.h"
#include "printing/Pagina.h"
#include "services/Disco.h"
#include "services/Resultado.h"

namespace combiplan {

// Modelos de boleto (cboTipoBoleto) y tipos de papel (cboTipoPapel).
enum ModeloBoleto : int { kModelo117 = 0, kModelo342 = 1, kModelo118 = 2 };
enum TipoPapel : int { kPapelBoletos = 0, kPapelQRPrimitiva = 1, kPapelQRBonoloto = 2 };
// Qué boletos se imprimen (optImBoletos).
enum ModoBoletos : int { kTodosLosBoletos = 0, kIntervaloBoletos = 1, kUnSoloBoleto = 2 };

// Lienzo del boleto (picREVBoleto) y casilla de una marca, en twips.
inline constexpr int kAnchoBoleto = 9090;
inline constexpr int kAltoBoleto = 4635;
inline constexpr int kAnchoCasilla = 135;
inline constexpr int kAltoCasilla = 195;
inline constexpr int kBloquesBoleto = 8;

struct Casilla {
  int x = 0, y = 0, ancho = kAnchoCasilla, alto = kAltoCasilla;
  bool operator==(const Casilla&) const = default;
};

// Casilla del número n (1..49) del bloque b (0..7).
Casilla CasillaNumero(int bloque, int n);
// Casilla del reintegro r (0..9) en la fila de extras.
Casilla CasillaReintegro(int r);
// Casilla del Joker del modelo (117 en el bloque 7, 118 en el bloque 4); el 342 no tiene.
std::optional<Casilla> CasillaJoker(ModeloBoleto modelo);
// Casilla del tipo de sorteo (0 "Un sorteo", 1 "Semana en curso", 2 "Dos semanas") del modelo.
Casilla CasillaSorteo(ModeloBoleto modelo, int tipoSorteo);
// Marcas de lectura del modelo: los dos cuadrados y las barras que muestra.
std::vector<Casilla> MarcasLectura(ModeloBoleto modelo);
// "T-117", "T-342", "T-118" y los textos del selector de modelos.
const char* CodigoModelo(ModeloBoleto modelo);
const char* TextoModelo(ModeloBoleto modelo);
// Dirección web impresa en el pie, las páginas QR y el resumen.
std::string DireccionWebImpresa();
// Nombre de la base para la cabecera: con más de 27 caracteres, un blanco tras el 27.º.
std::string NombreCabecera(const std::string& nombre);

// Apuestas que se imprimen: números (K por apuesta, desde 1) y, si las hay, su extra (1..N).
struct ApuestasImpresion {
  MatrizApuestas numeros;
  std::vector<uint8_t> extras;  // vacío: sin extras generados
  int32_t N() const { return numeros.NumApuestas(); }
  bool ConExtras() const { return extras.size() > static_cast<size_t>(N()); }
};

// Reparto en boletos (ApuestasPorBoleto, NumBoletos, BoletoDeUnaApuesta).
struct RepartoBoletos {
  int apuestasPorBoleto = 8;
  int32_t numBoletos = 0;
  bool boletoDeUnaApuesta = false;
};
RepartoBoletos CalcularReparto(int32_t N, int apuestasPorBoleto);
// Texto de lblBoletos: "3 (17 Apuestas)".
std::string TextoBoletos(const RepartoBoletos& r, int32_t N);

// Mensajes de la impresión.
inline constexpr const char* kMsgTodosLosBoletos = "¿ IMPRIMIR TODOS LOS BOLETOS ?";
inline constexpr const char* kMsgCompletarIntervalo = "ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS";
inline constexpr const char* kMsgIntervalo = "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y";
inline constexpr const char* kMsgNumeroBoleto = "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y";
inline constexpr const char* kMsgBonolotoUnaApuesta =
    "ERROR: LA CONFIGURACION ACTUAL DE IMPRESION IMPLICA IMPRIMIR UN BOLETO DE 1 APUESTA Y EN EL JUEGO DE "
    "BONOLOTO NO ES POSIBLE, CAMBIE LA CONFIGURACION";
inline constexpr const char* kMsgSinReintegros =
    "ERROR: Ha elegido imprimir boletos con REINTEGRO y la combinación actual no tiene REINTEGROS generados.";
inline constexpr const char* kMsgVariosReintegros =
    "AVISO: SE HA DETECTADO MAS DE 1 TIPO DE REINTEGRO, LA COMBINACION TIENE QUE SER IMPRESA CON LA OPCION DE "
    "TODOS LOS BOLETOS, ¿DESEA CONTINUAR?\n\nNota: Si elige NO, se dividirá la combinación y se guardará en "
    "tantos ficheros como reintegros distintos tenga.";
inline constexpr const char* kMsgErrorImprimir = "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (";
inline constexpr const char* kMsgNoHaySiguiente = "ERROR: NO HAY SIGUIENTE BOLETO";

// Caja que recibe el foco tras un rango mal escrito.
enum class FocoRango { Ninguno, Primero, Numero };
// Rango de boletos elegido.
struct RangoBoletos {
  int32_t primero = 1, ultimo = 0;
};
// Comprueba el intervalo o el boleto suelto (el caso "todos" no necesita cajas). El fallo lleva el mensaje
// y, en su código, la caja que recibe el foco (FocoDelRango).
Resultado<RangoBoletos> ComprobarRango(int modo, const std::string& txtPri, const std::string& txtUlt,
                                       const std::string& txtN, int32_t numBoletos);
inline FocoRango FocoDelRango(const Resultado<RangoBoletos>& r) { return static_cast<FocoRango>(r.Codigo()); }

// Margen de una caja: vacío o no numérico da el valor por defecto (izquierdo 900, superior 1000).
int ValidarMargen(const std::string& texto, int porDefecto);
inline constexpr int kMargenIzquierdoPorDefecto = 900;
inline constexpr int kMargenSuperiorPorDefecto = 1000;

// Grupos por valor de extra (0..19, ascendente): las apuestas (1..N) de cada uno en su orden.
std::vector<std::pair<int, std::vector<int32_t>>> AgruparPorReintegro(const ApuestasImpresion& a);
// Cuántos valores de extra distintos hay.
int ValoresDeReintegro(const ApuestasImpresion& a);
// Copia las apuestas indicadas en un conjunto propio (con sus extras).
ApuestasImpresion SubConjunto(const ApuestasImpresion& a, const std::vector<int32_t>& indices);

// Divide la combinación en un fichero por reintegro: "<base>_R<v>.txt" en la carpeta de `rutaBase`
// (de la que se toma el nombre sin extensión), en el formato de los ficheros de apuestas del programa.
// Devuelve las rutas escritas; un fallo lanza ErrorCombiplan (los ficheros ya escritos quedan).
std::vector<std::string> DividirPorReintegro(const ApuestasImpresion& a, const std::string& rutaBase,
                                             IDisco& disco = DiscoSistema());

// Lo que se dibuja en un boleto.
struct OpcionesBoleto {
  ModeloBoleto modelo = kModelo118;
  int tipoSorteo = 0;
  bool cuadro = false;         // cboTipoFondoCuadro: "Cuadro" (relleno) o "Equis"
  bool cabecera = false;       // chkCabeceraBoleto
  bool info = false;           // chkInfoCombi
  bool codigosBarras = false;  // chkCodigoBarras
  bool reintegro = false;      // chkREINTEGRO
  bool joker = false;          // chkJOKER
  std::string nombreBase;
};

// Cabecera y pie del boleto (base, rótulo del boleto, dirección web y modelo), con "Imprimir Cabecera".
void DibujarCabeceraBoleto(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op, const std::string& rotulo);
// Dibuja en `p`, con el origen del lienzo en (x0, y0), el boleto con las apuestas primera..primera+cuantas−1
// del conjunto (una por bloque) y el rótulo de número de boleto ("Bol.: 2 de 3").
void DibujarBoleto(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op, const ApuestasImpresion& a,
                   int32_t primera, int cuantas, const std::string& rotulo);
// Dibuja una marca en la casilla con el estilo elegido.
void DibujarMarca(PaginaImpresion& p, int x0, int y0, const Casilla& c, bool cuadro);
// Las marcas de lectura y las casillas fijas (Joker y sorteo) de un boleto.
void DibujarCasillasFijas(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op);
void DibujarMarcasLectura(PaginaImpresion& p, int x0, int y0, ModeloBoleto modelo);

// Los números de una apuesta unidos por ",".
std::string NumerosConComas(const uint8_t* numeros, int K);

}  // namespace combiplan

namespace combiplan {
// Plantilla del reverso del boleto (ayuda "?"): el contorno de cada casilla del modelo y sus marcas de lectura.
PaginaImpresion PlantillaBoleto(ModeloBoleto modelo);
}  // namespace combiplan
