#pragma once
#include <cstdint>

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Ventanas que abre la ventana principal y que se construyen en otros asuntos. Cada una se engancha
// en VentanasPendientes.cpp; hasta entonces el usuario recibe un aviso de que aún no está disponible.
enum class VentanaExterna {
  Garantias,          // "Garantías y Premios"
  EscrutadorSimple,   // "Escrutador Simple" (ApuestasATRATAR)
  Analisis,           // "Análisis" (publicApuestasAnalizar)
  Imprimir,           // "Imprimir Combinación" (publicFormOrigen 0, publicApuestasImprimir)
  ImpresionMultiple,  // "Impresión Combinación Múltiple"
  InformeImpreso,     // cmdImprimirInformeApuestas
  SistemasPropios,
  ReductorTsiM,
  GeneradorNumeros,
  GeneradorPorcentajes,
  EstadisticasSorteos,
  MultiEscrutinio,
  Algebra,
  Fraccionador,
  Penas,  // "Gestión de Participaciones de Peñas"
  ComprobarVersion,
};

// Abre la ventana de forma modal. `apuestas` es el número de apuestas resultado que se le pasa.
void AbrirVentanaExterna(VentanaExterna ventana, QWidget* padre, EspacioTrabajo& et, IServicios& servicios,
                         int32_t apuestas);

// Ventana de filtros (frmFiltros), modal.
void AbrirVentanaFiltros(QWidget* padre, EspacioTrabajo& et, IServicios& servicios);

}  // namespace combiplan
