/*
 * Splits a set of bets into tickets, writes the QR text of a range of bets, encodes that text with
 * libqrencode into a module image with a quiet border, and places up to six QR cells on a canvas.
 * ColocarPaginaQR decides where the canvas goes on the sheet and at what scale. DibujarCeldaQR
 * then draws each cell at that origin and scale, using CeldaPaginaQR for the unscaled cell layout.
 */
#include "printing/QR.h"

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace combiplan {

const char* NombreJuegoQR(JuegoQR g) { return g == JuegoQR::Primitiva ? "PRIMITIVA" : "BONOLOTO"; }

// Ticket s starts at bet (s−1)·b+1 and takes b bets or whatever is left. For example, N=10, b=4,
// s=3 gives primera=9 and min(4, 2)=2, so {9, 2}. When s<1 or the start is past N, the count is 0.
std::pair<int32_t, int> ApuestasDelBoleto(int32_t N, int b, int32_t s) {
  const int32_t primera = (s - 1) * b + 1;
  if (s < 1 || primera > N) return {primera, 0};
  return {primera, static_cast<int>(std::min<int32_t>(b, N - primera + 1))};
}

// This only changes the last two tickets, and only when the split has a one-bet ticket and at
// least two tickets. For example, with b=4 and 3 tickets, ticket 2 gives {5, 3} and ticket 3 gives
// {8, 2}. Any ticket beyond the last gives {N+1, 0}.
std::pair<int32_t, int> ApuestasDelBoletoVisor(int32_t N, int b, int32_t s) {
  const RepartoBoletos r = CalcularReparto(N, b);
  if (!r.boletoDeUnaApuesta || r.numBoletos < 2 || s < r.numBoletos - 1) return ApuestasDelBoleto(N, b, s);
  const int32_t primeraPenultimo = (r.numBoletos - 2) * b + 1;
  if (s == r.numBoletos - 1) return {primeraPenultimo, b - 1};
  if (s == r.numBoletos) return {primeraPenultimo + b - 1, 2};
  return {N + 1, 0};
}

std::string TextoQRApuestas(const ApuestasImpresion& conjunto, int32_t primera, int cuantas, JuegoQR g,
                            const OpcionesQR& op) {
  const bool primitiva = g == JuegoQR::Primitiva;
  std::string t = "A=0;P=";
  t += primitiva ? "1" : "2";
  // tipoSorteo is clamped into 0..2, so out-of-range values are written as the nearest bound.
  t += ";S=0:1;W=" + std::to_string(std::clamp(op.tipoSorteo, 0, 2)) + ";";
  const int K = conjunto.numeros.K();
  for (int k = 1; k <= cuantas; ++k) {
    const int32_t i = primera + k - 1;
    // Counting stops at the first bet outside 1..N, so a cuantas that runs past the end is
    // truncated.
    if (i < 1 || i > conjunto.N()) break;
    t += "." + std::to_string(k) + "=";
    const uint8_t* n = conjunto.numeros.Apuesta(i);
    for (int e = 0; e < K; ++e) {
      // Each number is written as two digits, tens then units, so 7 becomes "07".
      t += static_cast<char>('0' + n[e] / 10 % 10);
      t += static_cast<char>('0' + n[e] % 10);
    }
  }
  if (primitiva && op.reintegro && conjunto.ConExtras() && conjunto.N() >= 1)
    t += ";R=" + std::to_string(conjunto.extras[1]);
  if (primitiva) t += op.joker ? ";J=1" : ";J=NO";
  t += ";T=00000-0;";
  return t;
}

std::string TextoQRBoleto(const ApuestasImpresion& conjunto, int32_t s, int b, JuegoQR g, const OpcionesQR& op) {
  const auto [primera, cuantas] = ApuestasDelBoleto(conjunto.N(), b, s);
  return TextoQRApuestas(conjunto, primera, cuantas, g, op);
}

std::optional<ImagenQR> ClsQrCode::GetPictureQrCode(const std::string& texto, int, int, const std::string&, char, int,
                                                    int, int) const {
  if (texto.empty()) return std::nullopt;
  // The unique_ptr with QRcode_free releases the encoder's result on every return path. Version 0
  // lets the library pick the smallest version, and level M is fixed whatever nivel says.
  std::unique_ptr<QRcode, void (*)(QRcode*)> qr(
      QRcode_encodeData(static_cast<int>(texto.size()), reinterpret_cast<const unsigned char*>(texto.data()), 0,
                        QR_ECLEVEL_M),
      QRcode_free);
  if (!qr || qr->width <= 0) return std::nullopt;
  // A 4-module white border goes on each side, so a 21-module code gives lado 29.
  constexpr int borde = 4;
  ImagenQR img;
  img.lado = qr->width + 2 * borde;
  img.modulos.assign(static_cast<size_t>(img.lado) * static_cast<size_t>(img.lado), 0);
  for (int y = 0; y < qr->width; ++y)
    for (int x = 0; x < qr->width; ++x)
      if (qr->data[y * qr->width + x] & 1)
        img.modulos[static_cast<size_t>(y + borde) * static_cast<size_t>(img.lado) + static_cast<size_t>(x + borde)] =
            1;
  return img;
}

// Cells fill two columns of three rows on a 4800-twip pitch, and the drawing sits 600 twips below
// the title. For example, i=4 gives column 1, row 1, title at (4920, 4920) and drawing at (4920,
// 5520).
CeldaQR CeldaPaginaQR(int i) {
  const int columna = i / 3, fila = i % 3;
  const int x = 120 + 4800 * columna, y = 120 + 4800 * fila;
  return {x, y, x, y + 600};
}

void DibujarCeldaQR(PaginaImpresion& p, int x0, int y0, int i, const std::string& titulo, bool conTitulo,
                    ImagenQR imagen, double escala) {
  const CeldaQR c = CeldaPaginaQR(i);
  // Cell-relative lengths are scaled and rounded to the nearest twip. The canvas origin x0, y0 is
  // added unscaled.
  const auto e = [escala](int v) { return static_cast<int>(std::lround(v * escala)); };
  if (conTitulo)
    p.Texto(x0 + e(c.xTitulo), y0 + e(c.yTitulo), e(4215), e(480), titulo, {Fuente::Courier, 8.25 * escala, true});
  // El código, cuadrado, centrado en su caja de 4215 × 3975.
  constexpr int lado = 3975;
  // (4215−3975)/2 = 120 twips centres the square horizontally in its box.
  p.QR(x0 + e(c.xDibujo + (4215 - lado) / 2), y0 + e(c.yDibujo), e(lado), e(lado), std::move(imagen));
}

Resultado<ColocacionQR> ColocarPaginaQR(int margenIzquierdo, int margenSuperior, const TamanoHoja& hoja) {
  ColocacionQR c;
  c.x0 = margenIzquierdo;
  c.y0 = margenSuperior;
  if (c.x0 >= 0 && c.y0 >= 0 && c.x0 + kAnchoPaginaQR <= hoja.ancho && c.y0 + kAltoPaginaQR <= hoja.alto) return c;
  // When the canvas does not fit at full size, the margins are clamped onto the sheet and the
  // scale is the smallest of 1 and the two room ratios. For example, landscape A4 with a top
  // margin of 300 gives 11606/14540 ≈ 0.798.
  c.x0 = std::clamp(margenIzquierdo, 0, hoja.ancho);
  c.y0 = std::clamp(margenSuperior, 0, hoja.alto);
  c.escala = std::min({1.0, static_cast<double>(hoja.ancho - c.x0) / kAnchoPaginaQR,
                       static_cast<double>(hoja.alto - c.y0) / kAltoPaginaQR});
  if (c.escala < kEscalaMinimaQR)
    return Fallo{
        "ERROR: Con la orientación y los márgenes elegidos los códigos QR no caben en la hoja ni reducidos a la "
        "mitad. Elija otra orientación o márgenes más pequeños."};
  // A scale of 1 here means only clamping a negative margin was needed, so the canvas keeps full
  // size from the sheet edge.
  if (c.escala >= 1) {
    c.aviso = "AVISO: Con los márgenes elegidos los códigos QR se saldrían de la hoja: se imprimen desde su borde.";
    return c;
  }
  // Flooring to a whole percent keeps the canvas inside the room and matches the percentage in the
  // warning: 0.798 becomes 0.79, shown as "79 %".
  c.escala = std::floor(c.escala * 100) / 100;
  c.aviso = "AVISO: Con la orientación y los márgenes elegidos los códigos QR no caben en la hoja: se imprimen al " +
            std::to_string(static_cast<int>(std::lround(c.escala * 100))) + " % de su tamaño.";
  return c;
}

Resultado<void> ComprobarApuestasQR(const ApuestasImpresion& a) {
  const int K = a.numeros.K();
  if (K == 6) return {};
  return Fallo{"ERROR: Un código QR de boleto solo lleva apuestas sencillas de 6 números y estas apuestas tienen " +
               std::to_string(K) + ". Imprímalas en el papel \"En reverso Boletos\"."};
}

}  // namespace combiplan
