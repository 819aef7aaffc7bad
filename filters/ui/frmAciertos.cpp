#include "filters/ui/frmAciertos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "filters/ui/RejillaNumeros.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/TecladoRejilla.h"

namespace combiplan {

frmAciertos::frmAciertos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAciertos"));
  setWindowTitle(QStringLiteral("ACIERTOS"));
  auto* capa = new QVBoxLayout(this);
  auto* rejilla = new QWidget(this);
  auto* fila = new QHBoxLayout(rejilla);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(3);
  for (int i = 0; i <= 12; ++i) {
    auto* e = new CeldaNumero(QString::number(i), rejilla);
    e->setObjectName(QStringLiteral("lblAciertos"));
    e->setProperty("Index", i);
    e->setFixedSize(34, 30);
    e->FijarFondoBlanco(true);
    connect(e, &CeldaNumero::pulsada, this, [this, i]() {
      AciertosSeleccionados[static_cast<size_t>(i)] = AciertosSeleccionados[static_cast<size_t>(i)] ? 0 : 1;
      Mostrar();
    });
    etiquetas_[static_cast<size_t>(i)] = e;
    fila->addWidget(e);
  }
  capa->addWidget(rejilla);
  new TecladoRejilla(rejilla, std::vector<QWidget*>(etiquetas_.begin(), etiquetas_.end()), 13,
                     [this](int i) { emit etiquetas_[static_cast<size_t>(i)]->pulsada(); });

  auto* botones = new QHBoxLayout;
  auto* todos = new QToolButton(this);
  todos->setObjectName(QStringLiteral("imgTodos"));
  todos->setText(QStringLiteral("Todos"));
  todos->setToolTip(QStringLiteral("Selecciona todos los aciertos"));
  auto* ninguno = new QToolButton(this);
  ninguno->setObjectName(QStringLiteral("imgNinguno"));
  ninguno->setText(QStringLiteral("Ninguno"));
  ninguno->setToolTip(QStringLiteral("Inicializa todos los aciertos"));
  auto* volver = new QPushButton(QStringLiteral("&Volver"), this);
  volver->setObjectName(QStringLiteral("cmdVolver"));
  volver->setDefault(true);
  botones->addWidget(todos);
  botones->addWidget(ninguno);
  botones->addStretch();
  botones->addWidget(volver);
  capa->addLayout(botones);

  connect(todos, &QToolButton::clicked, this, [this]() { MarcarRango(1); });
  connect(ninguno, &QToolButton::clicked, this, [this]() { MarcarRango(0); });
  connect(volver, &QPushButton::clicked, this, &QDialog::accept);
  QuitarCerrarMenuSistema(this, true, volver);
}

void frmAciertos::OcultarCero() { etiquetas_[0]->hide(); }

void frmAciertos::showEvent(QShowEvent* evento) {
  Mostrar();
  QDialog::showEvent(evento);
}

void frmAciertos::Mostrar() {
  for (int i = 0; i <= 12; ++i) {
    auto* e = etiquetas_[static_cast<size_t>(i)];
    const bool enRango = i >= MinimoAcierto && i <= MaximoAcierto;
    e->setEnabled(enRango);
    e->FijarMarcada(enRango && AciertosSeleccionados[static_cast<size_t>(i)] == 1);
  }
}

void frmAciertos::MarcarRango(uint8_t valor) {
  for (int i = MinimoAcierto; i <= MaximoAcierto; ++i)
    if (i >= 0 && i <= 12 && !etiquetas_[static_cast<size_t>(i)]->isHidden())
      AciertosSeleccionados[static_cast<size_t>(i)] = valor;
  Mostrar();
}

}  // namespace combiplan
