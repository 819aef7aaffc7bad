#include "scrutiny/ui/TablaGarantiasVista.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>

#include "services/Formato.h"

namespace combiplan {

TablaGarantiasVista::TablaGarantiasVista(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("fraTablaGarantias"));
  const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const int ancho = QFontMetrics(fija).horizontalAdvance(QStringLiteral("de 00   "));
  auto* g = new QGridLayout(this);
  g->setHorizontalSpacing(0);
  g->setVerticalSpacing(2);
  auto* t1 = new QLabel(QStringLiteral("Combinaciones"), this);
  auto* t2 = new QLabel(QStringLiteral("Porcentaje"), this);
  g->addWidget(t1, 0, 1);
  g->addWidget(t2, 0, 2);
  lblDe_ = new QLabel(this);
  lblDe_->setObjectName(QStringLiteral("lblDe"));
  lblDe_->setFont(fija);
  g->addWidget(lblDe_, 0, 3, 1, 7);
  for (int r = 6; r >= 0; --r) {
    const int fila = 7 - r;
    auto* aciertos = new QLabel(QString::number(r), this);
    aciertos->setFixedWidth(20);
    titulos_[static_cast<size_t>(r)] = aciertos;
    g->addWidget(aciertos, fila, 0);
    auto* apu = new QLabel(this);
    apu->setObjectName(QStringLiteral("lblApu%1").arg(r));
    apu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    apu->setMinimumWidth(110);
    apu->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0; padding: 1px 4px;"));
    auto* por = new QLabel(this);
    por->setObjectName(QStringLiteral("lblPor%1").arg(r));
    por->setMinimumWidth(150);
    por->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0; padding: 1px 4px;"));
    lblApu_[static_cast<size_t>(r)] = apu;
    lblPor_[static_cast<size_t>(r)] = por;
    g->addWidget(apu, fila, 1);
    g->addWidget(por, fila, 2);
    for (int c = 6; c >= 0; --c) {
      auto* celda = new QLabel(this);
      celda->setObjectName(QStringLiteral("lblde%1_%2").arg(r).arg(c));
      celda->setFont(fija);
      celda->setMinimumWidth(ancho);  // crece si "mínimo-máximo" no cabe
      celda->setAlignment(Qt::AlignCenter);
      celda->setStyleSheet(QStringLiteral("background: rgb(255,255,192); border: 1px solid #c0c0c0;"));
      lblde_[static_cast<size_t>(r)][static_cast<size_t>(c)] = celda;
      g->addWidget(celda, fila, 3 + (6 - c));
    }
  }
  g->setColumnStretch(10, 1);
}

void TablaGarantiasVista::FijarCabecera(int K) {
  lblDe_->setText(QString::fromStdString(CabeceraGarantias(K)));
  // Aciertos de cada fila: la 6 es la de K.
  for (int r = 0; r < 7; ++r) {
    const int aciertos = K - (6 - r);
    titulos_[static_cast<size_t>(r)]->setText(aciertos >= 0 ? QString::number(aciertos) : QString());
  }
}

void TablaGarantiasVista::Vaciar() {
  for (int r = 0; r < 7; ++r) {
    lblApu_[static_cast<size_t>(r)]->clear();
    lblPor_[static_cast<size_t>(r)]->clear();
    for (auto* c : lblde_[static_cast<size_t>(r)]) c->clear();
  }
}

void TablaGarantiasVista::Mostrar(const TablaGarantias& t, const QString& etiquetaSi) {
  Vaciar();
  const auto p = t.Porcentajes();
  for (size_t f = 0; f < t.filas.size(); ++f) {
    const FilaGarantias& fila = t.filas[f];
    // Con K = 6 la fila es su número de aciertos; con otra K, las filas bajan desde la 6.
    const int r = t.K == 6 ? fila.aciertos : 6 - static_cast<int>(f);
    if (r < 0 || r > 6) continue;
    lblApu_[static_cast<size_t>(r)]->setText(QString::fromStdString(FormatoCantidad(static_cast<double>(fila.cuenta))));
    lblPor_[static_cast<size_t>(r)]->setText(QString::fromStdString(FormatoPorcentajeGarantia(p[f], ',')) +
                                             QStringLiteral("% %1 si ").arg(fila.aciertos) + etiquetaSi);
    for (size_t c = 0; c < t.columnas.size() && c < 7; ++c)
      lblde_[static_cast<size_t>(r)][6 - c]->setText(QString::fromStdString(TextoCelda(fila, c)));
  }
}

void TablaGarantiasVista::MostrarFilas(int hasta) {
  for (int r = 0; r < 7; ++r) {
    const bool visible = r <= hasta;
    titulos_[static_cast<size_t>(r)]->setVisible(visible);
    lblApu_[static_cast<size_t>(r)]->setVisible(visible);
    lblPor_[static_cast<size_t>(r)]->setVisible(visible);
    for (auto* c : lblde_[static_cast<size_t>(r)]) c->setVisible(visible);
  }
}

}  // namespace combiplan
