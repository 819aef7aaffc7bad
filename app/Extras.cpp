#include "app/Extras.h"

#include "engine/Extras.h"

namespace combiplan {

namespace {
std::vector<uint8_t> ExtrasElegidos(const EspacioTrabajo& et) {
  std::vector<uint8_t> e;
  for (int i = 0; i < 20; ++i)
    if (et.Principal.extrasElegidos[static_cast<size_t>(i)]) e.push_back(static_cast<uint8_t>(i));
  return e;
}
}  // namespace

void AsignarExtras(EspacioTrabajo& et, int32_t cuenta) {
  et.ExtrasPorApuesta = AsignarExtras(ExtrasElegidos(et), et.Principal.modoExtras, cuenta);
}

bool ValidarYAsignarExtras(EspacioTrabajo& et, IServicios& servicios, int32_t cuenta, const std::string& titulo,
                           bool desdeVentanaPrincipal) {
  const auto i = ExtrasElegidos(et).size();
  auto error = [&](const std::string& texto) {
    servicios.Mensaje(texto, IconoMensaje::Error);
    return false;
  };
  if (i == 0) return error("ERROR: Si marca el Check de Guardar " + titulo + ", ha de seleccionar mínimo 1 " + titulo);
  if (desdeVentanaPrincipal && et.Principal.base == TipoBase::DesdeFichero) return true;
  const int tipo = et.Principal.tipoJuego;
  const int modo = et.Principal.modoExtras;
  if (modo == kExtrasAlDirecto) {
    if (i > 2) return error("ERROR: Al directo sólo se pueden seleccionar 2 " + titulo + " máximo.");
    // "04: 6/49", "05: 7/39" y "06: Bonoloto" no tienen extras.
    if (tipo >= 3 && tipo <= 5) return error("ERROR: El tipo de loto elegido no permite seleccionar " + titulo);
    // "03: 5/54 + 1/10", "07: 6/31 + 1/12" y "08: Primitiva con Reintegro": uno solo.
    if ((tipo == 2 || tipo == 6 || tipo == 7) && i > 1)
      return error("ERROR: El tipo de loto elegido sólo permite seleccionar 1 " + titulo);
  }
  if ((modo == kExtrasSecuenciales || modo == kExtrasAleatorios) && tipo == 1)
    return error("ERROR: El tipo de loto elegido no permite seleccionar Modo de generación Aleatorio o Secuencial");
  AsignarExtras(et, cuenta);
  return true;
}

}  // namespace combiplan
