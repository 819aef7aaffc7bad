#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "printing/Boletos.h"
#include "printing/Pagina.h"
#include "services/Resultado.h"

namespace combiplan {

// Juego del texto QR: "PRIMITIVA" o "BONOLOTO".
enum class JuegoQR { Primitiva, Bonoloto };
const char* NombreJuegoQR(JuegoQR g);

// Opciones del boleto que entran en el texto QR.
struct OpcionesQR {
  int tipoSorteo = 0;      // W
  bool reintegro = false;  // chkREINTEGRO (solo PRIMITIVA)
  bool joker = false;      // chkJOKER (solo PRIMITIVA)
};

// Apuestas del boleto s (desde 1) con b apuestas por boleto: primera apuesta y cuántas.
std::pair<int32_t, int> ApuestasDelBoleto(int32_t N, int b, int32_t s);
// Lo mismo en el visor: con BoletoDeUnaApuesta, el penúltimo boleto lleva b − 1 y el último las dos restantes.
std::pair<int32_t, int> ApuestasDelBoletoVisor(int32_t N, int b, int32_t s);

// Texto QR de las apuestas primera..primera+cuantas−1 del conjunto.
std::string TextoQRApuestas(const ApuestasImpresion& conjunto, int32_t primera, int cuantas, JuegoQR g,
                            const OpcionesQR& op);
// Texto QR del boleto s con b apuestas por boleto (reparto normal).
std::string TextoQRBoleto(const ApuestasImpresion& conjunto, int32_t s, int b, JuegoQR g, const OpcionesQR& op);

// Dibujo de un código QR hecho en la máquina (ninguna apuesta sale a un servicio de fuera).
class ClsQrCode {
 public:
  // La imagen del código de `texto` (nivel de corrección M, borde de 4 módulos), o nada si el texto no se
  // puede codificar. El ancho, el alto y el resto de parámetros se aceptan por compatibilidad: la imagen se
  // escala al dibujarla. Una imagen de lado 0 es un fallo, igual que nada.
  std::optional<ImagenQR> GetPictureQrCode(const std::string& texto, int ancho = 0, int alto = 0,
                                           const std::string& codificacion = "UTF-8", char nivel = 'L',
                                           int colorFondo = 0xFFFFFF, int p1 = 0, int p2 = 0) const;
};

// Página de códigos QR: lienzo de 9255 × 14540 con seis celdas (título y dibujo).
inline constexpr int kCeldasPaginaQR = 6;
struct CeldaQR {
  int xTitulo, yTitulo, xDibujo, yDibujo;
};
CeldaQR CeldaPaginaQR(int i);
inline constexpr int kAnchoPaginaQR = 9255, kAltoPaginaQR = 14540;
// Pone en la celda i, con el origen del lienzo en (x0, y0) y el lienzo a esa escala, el título (si se
// muestra) y el código.
void DibujarCeldaQR(PaginaImpresion& p, int x0, int y0, int i, const std::string& titulo, bool conTitulo,
                    ImagenQR imagen, double escala = 1.0);

// Dónde va el lienzo de códigos QR en la hoja: en los márgenes y a tamaño real si cabe entero; si no, desde
// los márgenes (los negativos, desde el borde) y reducido hasta caber, con un aviso; si ni reducido a la
// mitad cabe, no se imprime (falla con "ERROR: …").
struct ColocacionQR {
  int x0 = 0, y0 = 0;
  double escala = 1.0;
  std::string aviso;  // "AVISO: …" si se reduce
};
inline constexpr double kEscalaMinimaQR = 0.5;
Resultado<ColocacionQR> ColocarPaginaQR(int margenIzquierdo, int margenSuperior, const TamanoHoja& hoja);

// Un código QR de boleto lleva apuestas sencillas de seis números: bien o el error ("ERROR: …") si no lo son.
Resultado<void> ComprobarApuestasQR(const ApuestasImpresion& a);

inline constexpr const char* kMsgErrorQR = "ERROR: NO SE PUEDE GENERAR EL CODIGO QR";
inline constexpr const char* kMsgErrorImprimirQR = "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR EL CODIGO QR (";
inline constexpr const char* kMsgVisorVariosReintegros =
    "ERROR: NO SE PUEDE VISUALIZAR EL CODIGO QR PORQUE LA COMBINACION TIENE VARIOS REINTEGROS DIFERENTES, "
    "SEPARELA EN VARIOS FICHEROS O ELIJA LA OPCION DE IMPRIMIRLA";

}  // namespace combiplan
