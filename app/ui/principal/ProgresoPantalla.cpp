#include "app/ui/principal/ProgresoPantalla.h"

#include <QApplication>
#include <QString>

#include "app/EspacioTrabajo.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmVentanaProceso.h"

namespace combiplan {

ProgresoPantalla::ProgresoPantalla(frmPrincipal& principal, EspacioTrabajo& et) : principal_(principal), et_(et) {}

ProgresoPantalla::~ProgresoPantalla() { CerrarReduccion(); }

void ProgresoPantalla::MostrarEspera(bool visible) { principal_.MostrarEspera(visible); }

void ProgresoPantalla::TituloEspera(const std::string& texto) {
  principal_.FijarTituloEspera(QString::fromStdString(texto));
}

void ProgresoPantalla::Avance(FaseCalculo fase, double hechas, double total) {
  principal_.AvanceEspera(fase == FaseCalculo::Desarrollo ? "Desarrolladas" : "Filtradas", hechas, total);
}

void ProgresoPantalla::CalculoEnCurso(bool enCurso) {
  if (enCurso)
    principal_.BloquearControles();
  else
    principal_.DesbloquearControles();
}

void ProgresoPantalla::ContadoresCambiados() { principal_.RefrescarContadores(); }

void ProgresoPantalla::AbrirReduccion(bool* detener) {
  reduccion_ = std::make_unique<frmVentanaProceso>(et_, &principal_);
  reduccion_->FijarMarcaParada(detener);
  reduccion_->Barra(0);
  reduccion_->show();  // modal para toda la aplicación: la principal queda detrás
  QApplication::processEvents();
}

void ProgresoPantalla::CerrarReduccion() {
  if (!reduccion_) return;
  reduccion_->FijarMarcaParada(nullptr);
  reduccion_->hide();
  reduccion_.reset();
}

void ProgresoPantalla::TipoYMetodo(const std::string& tipo, const std::string& metodo) {
  if (reduccion_) reduccion_->TipoYMetodo(tipo, metodo);
}

void ProgresoPantalla::MejorCuenta(int32_t cuenta, double ciclo) {
  if (reduccion_) reduccion_->MejorCuenta(cuenta, ciclo);
  principal_.RefrescarContadores();
}

void ProgresoPantalla::AnalizandoCobertura() {
  if (reduccion_) reduccion_->AnalizandoCobertura();
}

void ProgresoPantalla::Ciclos(double completados) {
  if (reduccion_) reduccion_->Ciclos(completados);
}

void ProgresoPantalla::Optimizando(int32_t mejorCuenta) {
  if (reduccion_) reduccion_->Optimizando(mejorCuenta);
}

void ProgresoPantalla::QuedaOptimizar(int segundos) {
  if (reduccion_) reduccion_->QuedaOptimizar(segundos);
}

void ProgresoPantalla::AvanceReduccion(int porcentaje) {
  if (reduccion_) reduccion_->Avance(porcentaje);
}

void ProgresoPantalla::TituloReduccion(const std::string& texto) {
  if (reduccion_) reduccion_->Titulo(texto);
}

void ProgresoPantalla::MostrarDetenerReduccion(bool visible) {
  if (reduccion_) reduccion_->MostrarDetener(visible);
}

}  // namespace combiplan
