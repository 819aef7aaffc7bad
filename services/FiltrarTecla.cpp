#include "services/FiltrarTecla.h"

namespace combiplan {

int FiltrarTecla(std::u16string_view textoCaja, int codigo, int modo) {
  const bool digito = codigo >= '0' && codigo <= '9';
  const bool control = codigo == kTeclaRetroceso || codigo == kTeclaEscape;
  bool acepta = false;
  switch (modo) {
    case kImporte:
      acepta =
          digito || control || codigo == '.' || (codigo == ',' && textoCaja.find(u',') == std::u16string_view::npos);
      break;
    case kMargen: acepta = digito || control || ((codigo == '+' || codigo == '-') && textoCaja.empty()); break;
    case kDigitosConIntro: acepta = digito || control || codigo == kTeclaIntro; break;
    case kDigitosYComas: acepta = digito || control || codigo == ','; break;
    case kSoloDigitos:
    default: acepta = digito || control; break;
  }
  return acepta ? codigo : 0;
}

std::u16string FiltrarTexto(std::u16string_view texto, int modo, int posicion, int* quitados) {
  std::u16string r;
  int antes = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i];
    // Las teclas de control (Retroceso, Esc, Intro) no son texto: nunca se quedan en la caja.
    const bool control = c < 32;
    if (!control && FiltrarTecla(r, c, modo) != 0) {
      r.push_back(c);
    } else if (static_cast<int>(i) < posicion) {
      ++antes;
    }
  }
  if (quitados) *quitados = antes;
  return r;
}

}  // namespace combiplan
