#pragma once
#include <string>
#include <string_view>

namespace combiplan {

// Códigos de las teclas de control que llegan a una caja de texto.
inline constexpr int kTeclaRetroceso = 8;
inline constexpr int kTeclaIntro = 13;
inline constexpr int kTeclaEscape = 27;

// Modos de filtrado de teclas de las cajas de texto.
enum ModoTecla : int {
  kSoloDigitos = 1,       // dígitos; Retroceso y Esc
  kImporte = 4,           // dígitos, "." y una sola ","; Retroceso y Esc
  kMargen = 8,            // dígitos; "+" y "-" solo con la caja vacía; Retroceso y Esc
  kDigitosConIntro = 17,  // dígitos; Retroceso, Esc e Intro
  kDigitosYComas = 20,    // dígitos y ","; Retroceso y Esc
};

// Devuelve el código si la caja lo acepta, o 0 si hay que tragarlo (con un pitido).
// `textoCaja` es lo que la caja contiene antes de la tecla.
int FiltrarTecla(std::u16string_view textoCaja, int codigo, int modo);

// Texto que entra de golpe (pegado, arrastrado): queda lo que se habría podido escribir tecla a tecla
// en la caja vacía con ese modo; los caracteres que la tecla rechazaría se quitan. `quitados` recibe
// cuántos se quitaron antes de la posición `posicion` (para colocar el cursor), si no es nulo.
std::u16string FiltrarTexto(std::u16string_view texto, int modo, int posicion = 0, int* quitados = nullptr);

}  // namespace combiplan
