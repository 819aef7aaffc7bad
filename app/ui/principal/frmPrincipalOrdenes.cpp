// Órdenes de la ventana principal: menús, iconos y botones que abren otras ventanas o llaman al núcleo.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/principal/NucleoPendiente.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"
#include "services/Servicios.h"

namespace combiplan {

bool frmPrincipal::HayApuestas() {
  if (et_.Principal.apuestasReducidas > 0) return true;
  servicios_.Mensaje(Texto("FPRINCIPAL0004", "ERROR: No hay apuestas generadas"), IconoMensaje::Error);
  return false;
}

bool frmPrincipal::ExtrasValidos() {
  if (!et_.Principal.guardarExtras) return true;
  return nucleo::ValidarYAsignarExtras(et_, servicios_, static_cast<int32_t>(et_.Principal.apuestasReducidas),
                                       et_.Principal.tituloExtras);
}

bool frmPrincipal::SinNumerosAltos() {
  for (int n = 50; n <= 90; ++n) {
    if (!et_.Principal.numerosElegidos[n]) continue;
    servicios_.Mensaje(Texto("FPRINCIPAL0008", "ERROR: No se pueden imprimir combinaciones con números más altos del 49."),
                       IconoMensaje::Error);
    return false;
  }
  return true;
}

void frmPrincipal::AbrirVentana(VentanaExterna ventana, bool necesitaApuestas, bool extras) {
  if (necesitaApuestas && !HayApuestas()) return;
  if (ventana == VentanaExterna::Imprimir && !SinNumerosAltos()) return;
  if (extras && !ExtrasValidos()) return;
  AbrirVentanaExterna(ventana, this, et_, servicios_, static_cast<int32_t>(et_.Principal.apuestasReducidas));
  Refrescar();
}

void frmPrincipal::AbrirFiltros() {
  AbrirVentanaFiltros(this, et_, servicios_);
  et_.CombinacionGuardada = false;
  Refrescar();
}

void frmPrincipal::AbrirOpcionesReduccion() {
  frmReduccion opciones(et_, servicios_, this);
  opciones.exec();
  // Al volver: el nivel elegido en el selector de garantía y la tipología.
  LlenarSelectorGarantia();
  Refrescar();
}

void frmPrincipal::AbrirAyuda() {
  try {
    const auto ruta = et_.Carpetas.BuscarRecurso("ayudaCOMBIPLAN.pdf");
    if (ruta.empty() || !servicios_.AbrirConSistema(ruta.string())) {
      servicios_.Mensaje(Texto("FPRINCIPAL0006", "ERROR: FICHERO DE AYUDA(ayudaCOMBIPLAN.pdf) NO ENCONTRADO O ERRONEO"),
                         IconoMensaje::Error);
    }
  } catch (const std::exception&) {
    servicios_.Mensaje(Texto("FPRINCIPAL0005", "ERROR: FICHERO DE AYUDA ERRONEO"), IconoMensaje::Error);
  }
}

void frmPrincipal::AbrirWeb(const char* direccion) {
  // Los fallos del navegador se ignoran.
  (void)servicios_.AbrirConSistema(direccion);
}

void frmPrincipal::AbrirAcercaDe() {
  frmAcercaDe acerca(et_, this);
  acerca.exec();
}

void frmPrincipal::NuevaBaseXML() {
  if (!et_.CombinacionGuardada) {
    const std::string pregunta = Texto("FPRINCIPAL0010",
                                       "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS "
                                       "FORMAS ?");
    if (servicios_.PreguntarSiNo(pregunta) == Respuesta::No) return;
  }
  auto& p = et_.Principal;
  LimpiarNumeros(et_);
  LiberarConjuntos(et_);
  p.guardarExtras = false;
  p.cargarExtras = false;
  p.ficheroBase = "Sin guardar.xml";
  p.rutaFicheroBase.clear();
  p.ficheroApuestas.clear();
  p.rutaFicheroApuestas.clear();
  p.apuestasCondicionadas = 0;
  InicializarFiltros(et_);
  et_.EliminadasPorFiltro.fill(0);
  et_.Opciones.Tipo = 0;
  et_.CombinacionGuardada = true;
  Refrescar();
}

void frmPrincipal::AbrirBaseXML() { nucleo::NoDisponible(servicios_, "Abrir Base en XML"); }

void frmPrincipal::GuardarBaseXML() { nucleo::NoDisponible(servicios_, "Guardar Base en XML"); }

void frmPrincipal::DesdeFichero() { nucleo::NoDisponible(servicios_, "Desde fichero"); }

void frmPrincipal::ExportarASCII(int /*modo*/) {
  if (!HayApuestas()) return;
  if (!ExtrasValidos()) return;
  nucleo::NoDisponible(servicios_, "Guardar modo ASCII");
}

void frmPrincipal::GuardarASD() { nucleo::NoDisponible(servicios_, "Guardar modo ASD(json)"); }

void frmPrincipal::VerResumenFiltros() { nucleo::NoDisponible(servicios_, "Ver Resumen de Filtros"); }

void frmPrincipal::VerInformeEliminadas() { nucleo::NoDisponible(servicios_, "Ver Informe de Apuestas Eliminadas"); }

void frmPrincipal::CalcularCombinacion() { nucleo::NoDisponible(servicios_, "Calcular"); }

}  // namespace combiplan
