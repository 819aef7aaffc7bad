#include "app/ui/principal/VentanasPendientes.h"

#include <string>

#include "app/EspacioTrabajo.h"
#include "filters/ui/frmFiltros.h"
#include "services/Servicios.h"

namespace combiplan {
namespace {

const char* Nombre(VentanaExterna v) {
  switch (v) {
    case VentanaExterna::Garantias: return "Garantías y Premios";
    case VentanaExterna::EscrutadorSimple: return "Escrutador Simple";
    case VentanaExterna::Analisis: return "Análisis";
    case VentanaExterna::Imprimir: return "Imprimir Combinación";
    case VentanaExterna::ImpresionMultiple: return "Impresión Combinación Múltiple";
    case VentanaExterna::InformeImpreso: return "Informe impreso de apuestas";
    case VentanaExterna::SistemasPropios: return "Sistemas Propios";
    case VentanaExterna::ReductorTsiM: return "Reductor T si M";
    case VentanaExterna::GeneradorNumeros: return "Generador de Apuestas por Números";
    case VentanaExterna::GeneradorPorcentajes: return "Generador de Apuestas por Porcentajes";
    case VentanaExterna::EstadisticasSorteos: return "Estadísticas de Sorteos";
    case VentanaExterna::MultiEscrutinio: return "MultiEscrutinio";
    case VentanaExterna::Algebra: return "Algebra de Combinaciones";
    case VentanaExterna::Fraccionador: return "Fraccionar Combinación";
    case VentanaExterna::Penas: return "Gestión de Participaciones de Peñas";
    case VentanaExterna::ComprobarVersion: return "Comprobar Versión";
  }
  return "";
}

void NoDisponible(IServicios& servicios, const std::string& nombre) {
  servicios.Mensaje("La ventana \"" + nombre + "\" todavía no está disponible en esta versión.",
                    IconoMensaje::Informacion);
}

}  // namespace

void AbrirVentanaExterna(VentanaExterna ventana, QWidget* /*padre*/, EspacioTrabajo& /*et*/, IServicios& servicios,
                         int32_t /*apuestas*/) {
  // Aquí se abren las ventanas según vayan existiendo.
  NoDisponible(servicios, Nombre(ventana));
}

void AbrirVentanaFiltros(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmFiltros filtros(et, servicios, padre);
  filtros.exec();
}

}  // namespace combiplan
