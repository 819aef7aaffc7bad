// Órdenes de la ventana principal: menús, iconos y botones que abren otras ventanas o llaman al núcleo.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/Calculo.h"
#include "app/EspacioTrabajo.h"
#include "app/Extras.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/principal/ProgresoPantalla.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"
#include "files/BaseXML.h"
#include "files/ExportarApuestas.h"
#include "files/GeneracionDisco.h"
#include "files/ImportarApuestas.h"
#include "files/InformeEliminadas.h"
#include "files/Resumen.h"
#include "files/ui/frmASD.h"
#include "services/Formato.h"
#include "services/Servicios.h"

namespace combiplan {

bool frmPrincipal::HayApuestas() {
  if (et_.Principal.apuestasReducidas > 0) return true;
  servicios_.Mensaje(Texto("FPRINCIPAL0004", "ERROR: No hay apuestas generadas"), IconoMensaje::Error);
  return false;
}

bool frmPrincipal::ExtrasValidos() {
  if (!et_.Principal.guardarExtras) return true;
  return ValidadorExtras()(static_cast<int32_t>(et_.Principal.apuestasReducidas), et_.Principal.tituloExtras);
}

bool frmPrincipal::SinNumerosAltos() {
  for (int n = 50; n <= 90; ++n) {
    if (!et_.Principal.numerosElegidos[n]) continue;
    servicios_.Mensaje(
        Texto("FPRINCIPAL0008", "ERROR: No se pueden imprimir combinaciones con números más altos del 49."),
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
  frmAcercaDe acerca(et_, servicios_, this);
  acerca.exec();
}

void frmPrincipal::NuevaBaseXML() {
  if (!combiplan::NuevaBaseXML(et_, servicios_)) return;
  LiberarConjuntos(et_);  // una base nueva descarta las apuestas del último cálculo
  Refrescar();
}

void frmPrincipal::AbrirBaseXML() {
  combiplan::AbrirBaseXML(et_, servicios_);
  Refrescar();
}

void frmPrincipal::GuardarBaseXML() {
  combiplan::GuardarBaseXML(et_, servicios_);
  Refrescar();
}

void frmPrincipal::DesdeFichero() {
  BloquearControles();
  combiplan::ImportarDesdeFichero(et_, servicios_, [this](int32_t n) {
    Control<QLineEdit>("txtApuestasIniciales")->setText(QString::fromStdString(FormatoCantidad(n)));
    servicios_.CederEventos();
  });
  et_.Calculando = false;
  DesbloquearControles();
  Refrescar();
}

void frmPrincipal::ExportarASCII(int modo) {
  combiplan::ExportarApuestasASCII(et_, servicios_, modo, ValidadorExtras());
  Refrescar();
}

void frmPrincipal::GuardarASD() {
  const auto datos = PrepararExportacionASD(et_, servicios_, ValidadorExtras());
  if (!datos) return;
  frmASD asd(et_, servicios_, *datos, this);
  asd.exec();
}

void frmPrincipal::VerResumenFiltros() { combiplan::VerResumenFiltros(et_, servicios_); }

void frmPrincipal::VerInformeEliminadas() { combiplan::VerInformeEliminadas(et_, servicios_); }

FuncionValidarExtras frmPrincipal::ValidadorExtras() {
  return [this](int32_t cuenta, const std::string& rotulo) {
    return ValidarYAsignarExtras(et_, servicios_, cuenta, rotulo);
  };
}

void frmPrincipal::CalcularCombinacion() {
  if (et_.Calculando) return;
  ProgresoPantalla progreso(*this, et_);
  GanchosCalculo ganchos;
  ganchos.guardarAutomaticamente = [this](EspacioTrabajo&) { ExportarASCII(1); };
  ganchos.generarADisco = [this](EspacioTrabajo& e, IProgresoCalculo& p) {
    OpcionesGeneracionDisco op;
    op.rotulo = [&p](const std::string& t) { p.TituloEspera(t); };
    GenerarADisco(e, servicios_, op);
  };
  combiplan::CalcularCombinacion(et_, servicios_, progreso, ganchos);
  Refrescar();
}

}  // namespace combiplan
