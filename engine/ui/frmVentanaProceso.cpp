#include "engine/ui/frmVentanaProceso.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/EspacioTrabajo.h"
#include "i18n/ui/TraducirFormulario.h"
#include "services/Formato.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Iconos.h"

namespace combiplan {
namespace {

QLabel* Valor(const char* nombre, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  l->setFont(f);
  return l;
}

// "45 s", "3 min 05 s", "2 h 05 min".
QString TextoTiempo(int segundos) {
  if (segundos < 60) return QStringLiteral("%1 s").arg(segundos);
  if (segundos < 3600)
    return QStringLiteral("%1 min %2 s").arg(segundos / 60).arg(segundos % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1 h %2 min").arg(segundos / 3600).arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

frmVentanaProceso::frmVentanaProceso(EspacioTrabajo& espacio, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmVentanaProceso"));
  setWindowTitle(QStringLiteral("Reduciendo..."));
  setWindowModality(Qt::ApplicationModal);
  auto* g = new QGridLayout;
  auto titulo = [&](const char* nombre, const char* texto, int fila) {
    auto* l = new QLabel(QString::fromUtf8(texto), this);
    l->setObjectName(QString::fromLatin1(nombre));
    g->addWidget(l, fila, 0);
    return l;
  };
  titulo("lblTitTipo", "Garantía :", 0);
  titulo("lblTitMetodo", "Método :", 1);
  titulo("lblTitApuestas", "Apuestas :", 2);
  lblTitCicloActual_ = titulo("lblTitCicloActual", "Ciclos :", 3);
  lblTipo_ = Valor("lblTipo", this);
  lblMetodo_ = Valor("lblMetodo", this);
  lblApuestasVP_ = Valor("lblApuestasVP", this);
  lblCiclos_ = Valor("lblCiclos", this);
  lblCiclos_->setText(QStringLiteral("0"));
  g->addWidget(lblTipo_, 0, 1);
  g->addWidget(lblMetodo_, 1, 1);
  g->addWidget(lblApuestasVP_, 2, 1);
  g->addWidget(lblCiclos_, 3, 1);
  g->setColumnStretch(1, 1);

  cmdDETENER_ =
      new BotonImagen(QStringLiteral("cmdDETENER"), Icono::Detener, QStringLiteral("Detener el proceso"), 44, this);
  connect(cmdDETENER_, &QToolButton::clicked, this, [this]() {
    if (detener_) *detener_ = true;
  });
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(g, 1);
  arriba->addWidget(cmdDETENER_, 0, Qt::AlignTop);

  picFondoProgressBar_ = new QFrame(this);
  picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
  picFondoProgressBar_->setFixedHeight(16);
  picFondoProgressBar_->setStyleSheet(
      QStringLiteral("#picFondoProgressBar { background: #e6e6e6; border: 1px solid #c0c0c0; border-radius: 3px; }"));
  lblProgressBar_ = new QFrame(picFondoProgressBar_);
  lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar_->setStyleSheet(QStringLiteral("background: #1f5fa8; border-radius: 3px;"));
  lblProgressBar_->setGeometry(0, 0, 0, 16);

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(arriba);
  capa->addSpacing(8);
  capa->addWidget(picFondoProgressBar_);
  setMinimumWidth(380);
  TraducirFormulario(this, "FVENTANAPROCESO", espacio.Principal.idioma, espacio.Carpetas);
  QuitarCerrarMenuSistema(this, true);
}

void frmVentanaProceso::TipoYMetodo(const std::string& tipo, const std::string& metodo) {
  lblTipo_->setText(QString::fromStdString(tipo));
  lblMetodo_->setText(QString::fromStdString(metodo));
}

void frmVentanaProceso::MejorCuenta(int32_t cuenta, double ciclo) {
  lblApuestasVP_->setText(QString::fromStdString(FormatoCantidad(cuenta)));
  lblApuestasVP_->setToolTip(ciclo > 0 ? QStringLiteral("Obtenida en el ciclo: ") +
                                             QString::fromStdString(FormatoCantidad(ciclo))
                                       : QString());
}

void frmVentanaProceso::Ciclos(double completados) {
  lblCiclos_->setText(QString::fromStdString(FormatoCantidad(completados)));
}

void frmVentanaProceso::AnalizandoCobertura() { lblCiclos_->setText(QStringLiteral("Analizando ...")); }

void frmVentanaProceso::Optimizando(int32_t mejorCuenta) {
  lblTitCicloActual_->setText(QStringLiteral("Optimizado :"));
  optimizada_ = mejorCuenta;
  MostrarOptimizacion();
}

void frmVentanaProceso::QuedaOptimizar(int segundos) {
  quedan_ = std::max(segundos, 0);
  MostrarOptimizacion();
}

void frmVentanaProceso::MostrarOptimizacion() {
  QString texto = QString::fromStdString(FormatoCantidad(optimizada_));
  if (quedan_ >= 0) texto += QStringLiteral(" · quedan ") + TextoTiempo(quedan_);
  lblCiclos_->setText(texto);
}

void frmVentanaProceso::Barra(int ancho) {
  ancho_ = std::clamp(ancho, 0, kAnchoBarra);
  const int w = static_cast<int>(static_cast<long long>(picFondoProgressBar_->width()) * ancho_ / kAnchoBarra);
  lblProgressBar_->setGeometry(0, 0, w, picFondoProgressBar_->height());
}

void frmVentanaProceso::Titulo(const std::string& texto) { setWindowTitle(QString::fromStdString(texto)); }

void frmVentanaProceso::MostrarDetener(bool visible) { cmdDETENER_->setVisible(visible); }

void frmVentanaProceso::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Barra(ancho_);
}

}  // namespace combiplan
