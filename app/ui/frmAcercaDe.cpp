/*
 * Shows a fixed-size, black, modal About dialog with the program name and version, build date and
 * web link, drawn over dots drifting from left to right. The constructor seeds the generator from
 * the seconds since midnight and places every star anywhere in the window. A 16 ms timer, started
 * when the dialog is shown, calls Pasada, which moves the stars, wraps them back to the left and
 * requests a repaint. paintEvent then draws each star with a radius and brightness that depend on
 * its size.
 */
#include "app/ui/frmAcercaDe.h"

#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "i18n/ui/TraducirFormulario.h"
#include "services/Servicios.h"
#include "services/Version.h"
#include "services/ui/AyudasVentana.h"

namespace combiplan {

QString frmAcercaDe::FechaCompilacion() {
  // __DATE__ es "Mmm dd aaaa" en inglés.
  const QDate d = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
  // If parsing fails, the raw __DATE__ text is shown instead of dd/MM/yyyy.
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString::fromLatin1(__DATE__);
}

frmAcercaDe::frmAcercaDe(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAcercaDe"));
  setWindowTitle(QStringLiteral("Acerca de ..."));
  setModal(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setFixedSize(520, 300);

  auto* lblPrograma =
      new QLabel(QString::fromLatin1(kNombrePrograma) + QLatin1Char(' ') + QString::fromLatin1(kVersionPrograma), this);
  lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
  QFont f = lblPrograma->font();
  f.setPointSizeF(f.pointSizeF() * 2.4);
  f.setBold(true);
  lblPrograma->setFont(f);
  lblPrograma->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  lblPrograma->setAlignment(Qt::AlignCenter);
  auto* lblFecha = new QLabel(QLatin1Char('(') + FechaCompilacion() + QLatin1Char(')'), this);
  lblFecha->setObjectName(QStringLiteral("lblFecha"));
  lblFecha->setStyleSheet(QStringLiteral("color: #c0c0c0; background: transparent;"));
  lblFecha->setAlignment(Qt::AlignCenter);
  auto* lblLinkWeb = new QLabel(
      QStringLiteral("<a style=\"color:#7fb3ff\" href=\"%1\">%1</a>").arg(QString::fromLatin1(kPaginaWeb)), this);
  lblLinkWeb->setObjectName(QStringLiteral("lblLinkWeb"));
  lblLinkWeb->setAlignment(Qt::AlignCenter);
  lblLinkWeb->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // El sistema abre el navegador; los fallos se ignoran.
  connect(lblLinkWeb, &QLabel::linkActivated, this,
          [&servicios](const QString& enlace) { (void)servicios.AbrirConSistema(enlace.toStdString()); });
  auto* volver = new QPushButton(QStringLiteral("&Volver"), this);
  volver->setObjectName(QStringLiteral("cmdVolver"));
  connect(volver, &QPushButton::clicked, this, &QDialog::accept);
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(volver);
  auto* capa = new QVBoxLayout(this);
  capa->addStretch(1);
  capa->addWidget(lblPrograma);
  capa->addWidget(lblFecha);
  capa->addSpacing(12);
  capa->addWidget(lblLinkWeb);
  capa->addStretch(1);
  capa->addLayout(pie);

  azar_.Reiniciar();
  // Seeding with seconds since midnight makes the starting layout depend on when the dialog is
  // opened.
  azar_.Sembrar(servicios.Ahora().SegundosDesdeMedianoche());
  estrellas_.resize(kNumEstrellas);
  for (auto& e : estrellas_) Colocar(e, true);
  temporizador_ = new QTimer(this);
  temporizador_->setInterval(16);
  connect(temporizador_, &QTimer::timeout, this, &frmAcercaDe::Pasada);
  TraducirFormulario(this, "FACERCADE", espacio.Principal.idioma, espacio.Carpetas);
  QuitarCerrarMenuSistema(this, true, volver);
}

void frmAcercaDe::Colocar(Estrella& e, bool alInicio) {
  // The size also sets the speed in Pasada and the radius and brightness in paintEvent.
  e.tam = azar_.Siguiente() * 3.0;
  e.y = azar_.Siguiente() * height();
  // Al empezar, en cualquier lugar; al salir por la derecha, vuelve a entrar por la izquierda.
  e.x = alInicio ? azar_.Siguiente() * width() : -azar_.Siguiente() * width() * 0.5;
}

void frmAcercaDe::Pasada() {
  for (auto& e : estrellas_) {
    // The step is 0.8 times the size, so bigger stars move faster: a star of size 2.5 moves 2
    // pixels on each 16 ms tick.
    e.x += e.tam / 5.0 * 4.0;
    // Past the right edge, the star gets a new size and height and restarts off-screen to the
    // left.
    if (e.x > width()) Colocar(e, false);
  }
  update();
}

void frmAcercaDe::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The timer starts only once the dialog is visible, so width() and height() already hold the
  // fixed 520×300 when the stars move.
  temporizador_->start();
}

void frmAcercaDe::paintEvent(QPaintEvent* evento) {
  QDialog::paintEvent(evento);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (const auto& e : estrellas_) {
    // Size 0 gives 140 and size 3 gives 254 for red and green, with blue fixed at 255, so bigger
    // stars look whiter.
    const int brillo = 140 + static_cast<int>(e.tam * 38);
    p.setBrush(QColor(brillo, brillo, 255));
    // The radius is 0.7 × size + 0.4, so even a size-0 star draws a dot 0.4 pixels across.
    p.drawEllipse(QPointF(e.x, e.y), e.tam * 0.7 + 0.4, e.tam * 0.7 + 0.4);
  }
}

}  // namespace combiplan
