#include "scrutiny/ui/frmAnalisis.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "app/EspacioTrabajo.h"
#include "i18n/ui/TraducirFormulario.h"
#include "scrutiny/ui/GraficoBarras.h"
#include "services/ui/AyudasVentana.h"

namespace combiplan {
namespace {

QLabel* Celda(const char* nombre, int indice, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setProperty("Index", indice);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(52);
  return l;
}

// Cuenta o porcentaje con su fondo: amarillo claro si hay cuenta, blanco y vacío si no.
void PintarCuenta(QLabel* l, int32_t c, int32_t n, bool porcentaje) {
  if (c <= 0) {
    l->clear();
    l->setStyleSheet(QStringLiteral("background-color: rgb(255,255,255); border: 1px solid #c0c0c0;"));
    return;
  }
  l->setText(porcentaje ? QString::fromStdString(TextoPorcentajeAnalisis(c, n)) : QString::number(c));
  l->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192); border: 1px solid #c0c0c0;"));
}

}  // namespace

frmAnalisis::frmAnalisis(EspacioTrabajo& espacio, IServicios&, QWidget* padre) : QDialog(padre), et_(espacio) {
  setObjectName(QStringLiteral("frmAnalisis"));
  setWindowTitle(QStringLiteral("ANALISIS"));
  setModal(true);

  auto* numeros = new QGroupBox(QStringLiteral("Números"), this);
  numeros->setObjectName(QStringLiteral("fraNumeros"));
  auto* rejilla = new QGridLayout(numeros);
  rejilla->setSpacing(1);
  for (int i = 0; i < 90; ++i) {
    lblNumero_[static_cast<size_t>(i)] = Celda("lblNumero", i, numeros);
    lblNumero_[static_cast<size_t>(i)]->setText(QString::number(i + 1));
    lblNumero_[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("font-weight: bold; color: #404040;"));
    lblN_[static_cast<size_t>(i)] = Celda("lblN", i, numeros);
    rejilla->addWidget(lblNumero_[static_cast<size_t>(i)], (i / 10) * 2, i % 10);
    rejilla->addWidget(lblN_[static_cast<size_t>(i)], (i / 10) * 2 + 1, i % 10);
  }

  picVentanaReintegros_ = new QGroupBox(QString::fromStdString(et_.Principal.tituloExtras), this);
  picVentanaReintegros_->setObjectName(QStringLiteral("picVentanaReintegros"));
  auto* re = new QGridLayout(picVentanaReintegros_);
  re->setSpacing(1);
  for (int e = 0; e < 20; ++e) {
    lblReintegro_[static_cast<size_t>(e)] = Celda("lblReintegro", e, picVentanaReintegros_);
    lblReintegro_[static_cast<size_t>(e)]->setText(QString::number(e));
    lblReintegro_[static_cast<size_t>(e)]->setStyleSheet(QStringLiteral("font-weight: bold; color: #404040;"));
    lblR_[static_cast<size_t>(e)] = Celda("lblR", e, picVentanaReintegros_);
    re->addWidget(lblReintegro_[static_cast<size_t>(e)], (e / 5) * 2, e % 5);
    re->addWidget(lblR_[static_cast<size_t>(e)], (e / 5) * 2 + 1, e % 5);
  }

  picDetalle_ = new QGroupBox(QStringLiteral("Detalle"), this);
  picDetalle_->setObjectName(QStringLiteral("picDetalle"));
  auto* de = new QVBoxLayout(picDetalle_);
  txtNumeros_ = new QPlainTextEdit(picDetalle_);
  txtNumeros_->setObjectName(QStringLiteral("txtNumeros"));
  txtNumeros_->setReadOnly(true);
  txtNumeros_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtNumeros_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* cerrar = new QPushButton(QStringLiteral("&Cerrar"), picDetalle_);
  cerrar->setObjectName(QStringLiteral("cmdCerrar"));
  connect(cerrar, &QPushButton::clicked, picDetalle_, &QWidget::hide);
  de->addWidget(txtNumeros_);
  de->addWidget(cerrar, 0, Qt::AlignRight);
  picDetalle_->hide();

  grafico_ = new GraficoBarras(this);
  grafico_->setObjectName(QStringLiteral("graNumeros"));
  grafico_->setMinimumHeight(220);

  cmdSwitch_ = new QPushButton(QStringLiteral("%"), this);
  cmdSwitch_->setObjectName(QStringLiteral("cmdSwitch"));
  cmdSwitch_->setToolTip(QStringLiteral("Cambia entre cuentas y porcentajes"));
  connect(cmdSwitch_, &QPushButton::clicked, this, &frmAnalisis::Cambiar);
  auto* detalle = new QPushButton(QStringLiteral("&Detalle"), this);
  detalle->setObjectName(QStringLiteral("cmdVerDetalle"));
  connect(detalle, &QPushButton::clicked, this, &frmAnalisis::VerDetalle);
  auto* volver = new QPushButton(QStringLiteral("&Volver"), this);
  volver->setObjectName(QStringLiteral("cmdVolver"));
  volver->setDefault(true);
  connect(volver, &QPushButton::clicked, this, &QDialog::accept);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(picVentanaReintegros_);
  derecha->addWidget(picDetalle_, 1);
  derecha->addStretch(0);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(numeros, 0, Qt::AlignTop);
  arriba->addLayout(derecha, 1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(cmdSwitch_);
  pie->addWidget(detalle);
  pie->addStretch(1);
  pie->addWidget(volver);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(arriba);
  capa->addWidget(grafico_, 1);
  capa->addLayout(pie);
  setTabOrder(cmdSwitch_, detalle);
  setTabOrder(detalle, volver);

  TraducirFormulario(this, "FANALISIS", et_.Principal.idioma, et_.Carpetas);
  QuitarCerrarMenuSistema(this, true, volver);
  resize(1000, 700);
}

void frmAnalisis::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Analizar();
}

void frmAnalisis::Analizar() {
  const bool extras = et_.Principal.guardarExtras;
  analisis_ =
      AnalizarApuestas(et_.ApuestasReducidas, apuestas_, et_.Parametros.K, extras ? &et_.ExtrasPorApuesta : nullptr);
  picVentanaReintegros_->setVisible(extras);
  picVentanaReintegros_->setTitle(QString::fromStdString(et_.Principal.tituloExtras));
  for (int i = 0; i < 90; ++i) {
    const bool visible = i + 1 <= et_.NumeroMaximo;
    lblNumero_[static_cast<size_t>(i)]->setVisible(visible);
    lblN_[static_cast<size_t>(i)]->setVisible(visible);
  }
  for (int e = 0; e < 20; ++e) {
    const bool visible = et_.Principal.extrasVisibles[static_cast<size_t>(e)];
    lblReintegro_[static_cast<size_t>(e)]->setVisible(visible);
    lblR_[static_cast<size_t>(e)]->setVisible(visible);
  }
  Mostrar();
  DibujarGrafico();
}

void frmAnalisis::Mostrar() {
  for (int i = 0; i < 90; ++i)
    PintarCuenta(lblN_[static_cast<size_t>(i)], analisis_.numeros[static_cast<size_t>(i + 1)], analisis_.apuestas,
                 porcentaje_);
  for (int e = 0; e < 20; ++e)
    PintarCuenta(lblR_[static_cast<size_t>(e)], analisis_.extras[static_cast<size_t>(e)], analisis_.apuestas,
                 porcentaje_);
}

void frmAnalisis::Cambiar() {
  // El botón dice a qué se pasa: "%" muestra porcentajes (y pasa a decir "Nº") y al revés.
  porcentaje_ = cmdSwitch_->text() == QStringLiteral("%");
  cmdSwitch_->setText(porcentaje_ ? QStringLiteral("Nº") : QStringLiteral("%"));
  Mostrar();
}

void frmAnalisis::VerDetalle() {
  txtNumeros_->setPlainText(QString::fromStdString(DetalleAnalisis(analisis_)).remove(QLatin1Char('\r')));
  picDetalle_->show();
  txtNumeros_->setFocus();
}

void frmAnalisis::DibujarGrafico() {
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Apuestas con cada número"));
  chart->legend()->hide();
  auto* serie = new QBarSeries(chart);
  auto* barras = new QBarSet(QStringLiteral("Apuestas"));
  barras->setColor(QColor(64, 64, 64));
  auto* ejeX = new QCategoryAxis(chart);
  ejeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  ejeX->setStartValue(-0.5);
  int32_t mayor = 0;
  for (int x = 1; x <= et_.NumeroMaximo && x <= 90; ++x) {
    const int32_t c = analisis_.numeros[static_cast<size_t>(x)];
    *barras << c;
    mayor = std::max(mayor, c);
    // Rótulo bajo la barra del 1 y de cada múltiplo de 5 (la barra x está en x − 1).
    if (x == 1 || x % 5 == 0) ejeX->append(QString::number(x), x - 1);
  }
  serie->append(barras);
  serie->setBarWidth(0.8);
  chart->addSeries(serie);
  ejeX->setRange(-0.5, std::max(1, static_cast<int>(et_.NumeroMaximo)) - 0.5);
  ejeX->setGridLineVisible(false);
  chart->addAxis(ejeX, Qt::AlignBottom);
  serie->attachAxis(ejeX);
  auto* ejeY = GraficoBarras::EjeCuentas(mayor, chart);
  chart->addAxis(ejeY, Qt::AlignLeft);
  serie->attachAxis(ejeY);
  grafico_->Mostrar(chart, mayor > 0);
}

}  // namespace combiplan
