#include "scrutiny/ui/GraficoBarras.h"

#include <QChart>
#include <QLabel>
#include <QLocale>
#include <QValueAxis>

#include "scrutiny/EjeGrafico.h"

namespace combiplan {

GraficoBarras::GraficoBarras(QWidget* padre) : QChartView(padre) {
  setRenderHint(QPainter::Antialiasing);
  lblSinDatos_ = new QLabel(QStringLiteral("No hay datos que mostrar"), this);
  lblSinDatos_->setObjectName(QStringLiteral("lblSinDatos"));
  lblSinDatos_->setAlignment(Qt::AlignCenter);
  lblSinDatos_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblSinDatos_->setStyleSheet(QStringLiteral("color: #606060; font-size: 13pt; background: transparent;"));
  lblSinDatos_->hide();
}

QValueAxis* GraficoBarras::EjeCuentas(int64_t mayor, QObject* padre) {
  const combiplan::EjeCuentas e = CalcularEjeCuentas(mayor);
  auto* eje = new QValueAxis(padre);
  eje->setRange(0, static_cast<qreal>(e.tope));
  eje->setTickType(QValueAxis::TicksDynamic);
  eje->setTickAnchor(0);
  eje->setTickInterval(static_cast<qreal>(e.paso));
  eje->setMinorTickCount(0);
  eje->setLabelFormat(QStringLiteral("%.0f"));  // con números localizados, "%d" no da rótulos
  return eje;
}

void GraficoBarras::Mostrar(QChart* grafico, bool hayDatos) {
  // Las cuentas con los separadores españoles ("15.000").
  grafico->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  grafico->setLocalizeNumbers(true);
  QChart* anterior = chart();
  setChart(grafico);
  delete anterior;
  hayDatos_ = hayDatos;
  lblSinDatos_->setGeometry(rect());
  lblSinDatos_->setVisible(!hayDatos);
  lblSinDatos_->raise();
}

void GraficoBarras::resizeEvent(QResizeEvent* evento) {
  QChartView::resizeEvent(evento);
  lblSinDatos_->setGeometry(rect());
}

}  // namespace combiplan
