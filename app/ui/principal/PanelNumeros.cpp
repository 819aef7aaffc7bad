#include "app/ui/principal/PanelNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "services/ui/Iconos.h"

namespace combiplan {

PanelNumeros::PanelNumeros(QWidget* padre) : QGroupBox(QStringLiteral("Números"), padre) {
  setObjectName(QStringLiteral("picNumeros"));
  auto* rejilla = new QGridLayout;
  rejilla->setSpacing(3);
  // Fila 0: conmutadores de columna; columna 0: conmutadores de fila.
  for (int c = 0; c < 9; ++c) {
    columnas_[c] = new BotonImagen(QStringLiteral("imgINIColumna"), Icono::Columna,
                                   QStringLiteral("Marcar o desmarcar la columna"), 14, this, c);
    rejilla->addWidget(columnas_[c], 0, c + 1, Qt::AlignCenter);
    connect(columnas_[c], &QToolButton::clicked, this, [this, c]() { emit columnaPulsada(c); });
  }
  for (int r = 0; r < 10; ++r) {
    filas_[r] = new BotonImagen(QStringLiteral("imgINIFila"), Icono::Fila, QStringLiteral("Marcar o desmarcar la fila"),
                                14, this, r);
    rejilla->addWidget(filas_[r], r + 1, 0, Qt::AlignCenter);
    connect(filas_[r], &QToolButton::clicked, this, [this, r]() { emit filaPulsada(r); });
  }
  // Columna c: números 10c+1..10c+10; fila r: r+1, r+11, …, r+81.
  for (int i = 0; i < 90; ++i) {
    const int numero = i + 1;
    const int c = i / 10, r = i % 10;
    casillas_[i] = new CasillaNumero(QStringLiteral("lblNumero"), i, QString::number(numero), this);
    rejilla->addWidget(casillas_[i], r + 1, c + 1);
    connect(casillas_[i], &QPushButton::clicked, this, [this, numero]() { emit numeroPulsado(numero); });
  }
  todos_ = new BotonImagen(QStringLiteral("imgALLNumeros"), Icono::Todos, QStringLiteral("Marcar todos los números"),
                           18, this);
  limpiar_ = new BotonImagen(QStringLiteral("imgININumeros"), Icono::Ninguno,
                             QStringLiteral("Desmarcar todos los números y extras"), 18, this);
  connect(todos_, &QToolButton::clicked, this, &PanelNumeros::todosPulsado);
  connect(limpiar_, &QToolButton::clicked, this, &PanelNumeros::limpiarPulsado);
  auto* esquina = new QHBoxLayout;
  esquina->setSpacing(0);
  esquina->addWidget(todos_);
  esquina->addWidget(limpiar_);
  rejilla->addLayout(esquina, 0, 0);

  cboNumeros_ = new QComboBox(this);
  cboNumeros_->setObjectName(QStringLiteral("cboNumeros"));
  cboNumeros_->setToolTip(QStringLiteral("Cantidad de números que se eligen al azar"));
  auto* alAzar = new QPushButton(QStringLiteral("Al azar"), this);
  alAzar->setObjectName(QStringLiteral("cmdAlazar"));
  alAzar->setToolTip(QStringLiteral("Elige al azar la cantidad de números indicada"));
  connect(alAzar, &QPushButton::clicked, this, &PanelNumeros::alAzarPulsado);
  auto* generador = new QPushButton(QStringLiteral("G"), this);
  generador->setObjectName(QStringLiteral("cmdGeneradorApuestas"));
  generador->setToolTip(QStringLiteral("Generador de Apuestas por Números"));
  generador->setFixedWidth(32);
  connect(generador, &QPushButton::clicked, this, &PanelNumeros::generadorPulsado);
  auto* titV = new QLabel(QStringLiteral("Números elegidos (V) :"), this);
  lblTipoCombinacion_ = new QLabel(QStringLiteral("0"), this);
  lblTipoCombinacion_->setObjectName(QStringLiteral("lblTipoCombinacion"));
  QFont f = lblTipoCombinacion_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  lblTipoCombinacion_->setFont(f);
  lblTipoCombinacion_->setMinimumWidth(28);

  auto* pie = new QHBoxLayout;
  pie->addWidget(cboNumeros_);
  pie->addWidget(alAzar);
  pie->addWidget(generador);
  pie->addStretch(1);
  pie->addWidget(titV);
  pie->addWidget(lblTipoCombinacion_);

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla, 1);
  capa->addLayout(pie);
}

void PanelNumeros::Refrescar(const EspacioTrabajo& et, int primeraColumnaOculta) {
  for (int i = 0; i < 90; ++i) {
    const int n = i + 1;
    const bool visible = n <= et.NumeroMaximo;
    // Las casillas ocultas de una columna con números visibles guardan su sitio; las columnas sin
    // ningún número visible desaparecen y la rejilla ocupa el espacio.
    QSizePolicy sp = casillas_[i]->sizePolicy();
    sp.setRetainSizeWhenHidden(10 * (i / 10) + 1 <= et.NumeroMaximo);
    casillas_[i]->setSizePolicy(sp);
    casillas_[i]->setVisible(visible);
    casillas_[i]->FijarElegida(visible && et.Principal.numerosElegidos[n]);
  }
  for (int c = 0; c < 9; ++c) {
    QSizePolicy sp = columnas_[c]->sizePolicy();
    sp.setRetainSizeWhenHidden(10 * c + 1 <= et.NumeroMaximo);
    columnas_[c]->setSizePolicy(sp);
    columnas_[c]->setVisible(c < primeraColumnaOculta);
  }
  lblTipoCombinacion_->setText(QString::number(ContarNumerosElegidos(et)));
}

PanelExtras::PanelExtras(QWidget* padre) : QGroupBox(padre) {
  setObjectName(QStringLiteral("picREINTEGROS"));
  titulo_ = new QLabel(QStringLiteral("Reintegros"), this);
  titulo_->setObjectName(QStringLiteral("lblTitReintegros"));
  QFont f = titulo_->font();
  f.setBold(true);
  titulo_->setFont(f);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(3);
  for (int e = 0; e < 20; ++e) {
    casillas_[e] = new CasillaNumero(QStringLiteral("lblEstrella"), e, QString::number(e), this);
    casillas_[e]->setMinimumSize(26, 24);
    QSizePolicy sp = casillas_[e]->sizePolicy();
    sp.setRetainSizeWhenHidden(false);
    casillas_[e]->setSizePolicy(sp);
    fila->addWidget(casillas_[e]);
    connect(casillas_[e], &QPushButton::clicked, this, [this, e]() { emit extraPulsado(e); });
  }
  fila->addStretch(1);
  modo_ = new QComboBox(this);
  modo_->setObjectName(QStringLiteral("cboTipoReintegros"));
  modo_->addItems({QStringLiteral("Al directo"), QStringLiteral("Secuenciales"), QStringLiteral("Aleatorios")});
  modo_->setToolTip(QStringLiteral("Cómo se asignan los extras a las apuestas"));
  connect(modo_, &QComboBox::currentIndexChanged, this, &PanelExtras::modoCambiado);
  guardar_ = new QCheckBox(QStringLiteral("Guardar"), this);
  guardar_->setObjectName(QStringLiteral("chkGuardarREINTEGROS"));
  guardar_->setToolTip(QStringLiteral("Guardar los extras con las apuestas"));
  connect(guardar_, &QCheckBox::clicked, this, &PanelExtras::guardarPulsado);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(titulo_);
  cabecera->addStretch(1);
  cabecera->addWidget(modo_);
  cabecera->addWidget(guardar_);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(cabecera);
  capa->addLayout(fila);
}

void PanelExtras::Refrescar(const EspacioTrabajo& et, bool mostrarModo) {
  const auto& p = et.Principal;
  bool alguno = false;
  for (int e = 0; e < 20; ++e) {
    casillas_[e]->setVisible(p.extrasVisibles[e]);
    casillas_[e]->FijarElegida(p.extrasElegidos[e]);
    alguno = alguno || p.extrasVisibles[e];
  }
  titulo_->setText(QString::fromStdString(p.tituloExtras));
  titulo_->setVisible(alguno);
  guardar_->setVisible(alguno);
  modo_->setVisible(alguno && mostrarModo);
  const QSignalBlocker b1(modo_), b2(guardar_);
  modo_->setCurrentIndex(p.modoExtras);
  guardar_->setChecked(p.guardarExtras);
}

}  // namespace combiplan
