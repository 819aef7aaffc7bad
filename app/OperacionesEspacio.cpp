#include "app/OperacionesEspacio.h"

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"

namespace combiplan {

Cambios ReiniciarBase(EspacioTrabajo& et, MotivoReinicio motivo) {
  auto& p = et.Principal;
  const bool importacion = motivo == MotivoReinicio::Importacion;
  LimpiarNumeros(et);  // también los extras, el modo "Al directo" y los contadores
  p.guardarExtras = importacion && p.cargarExtras;
  if (!importacion) p.cargarExtras = false;
  p.ficheroApuestas.clear();
  p.rutaFicheroApuestas.clear();
  et.EliminadasPorFiltro.fill(0);
  et.RegistroFiltrado.Limpiar();
  et.Opciones.Tipo = 0;
  // El resultado del último cálculo ya no corresponde a esta base.
  et.ApuestasCondicionadas.Liberar();
  DescartarResultado(et);
  Cambios cambios = kCambioNumeros | kCambioContadores | kCambioFicheros | kCambioBase;
  if (!importacion) {
    et.ApuestasImportadas.Liberar();
    et.NumApuestasImportadas = 0;
    et.CombinacionGuardada = true;
  }
  if (motivo == MotivoReinicio::BaseNueva || motivo == MotivoReinicio::CambioTipoJuego) {
    p.ficheroBase = "Sin guardar.xml";
    p.rutaFicheroBase.clear();
    InicializarFiltros(et);
    cambios |= kCambioFiltros;
  }
  ActualizarContadores(et);
  return cambios;
}

}  // namespace combiplan
