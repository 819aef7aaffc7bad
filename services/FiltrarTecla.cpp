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

}  // namespace combiplan
