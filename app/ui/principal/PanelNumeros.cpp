/*
 * Builds the two number-picking group boxes of the main window and turns every click into a
 * signal, leaving all state changes to whoever listens. PanelNumeros lays out 90 number cells
 * under column toggles and beside row toggles, with an all/none pair in the corner and a
 * random-pick combo and buttons below. PanelExtras holds 20 extra cells, a mode combo and a save
 * check box. Each Refrescar reads EspacioTrabajo and only updates visibility, marks and labels.
 * Arrow keys move focus inside each grid through a filter installed on its focusable cells.
 */
#include "app/ui/principal/PanelNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "services/ui/Iconos.h"

namespace combiplan {
namespace {

// Las flechas llevan el foco a la casilla vecina de la rejilla (saltando las ocultas o deshabilitadas).
class FlechasRejilla : public QObject {
 public:
  FlechasRejilla(QGridLayout* rejilla, QObject* padre) : QObject(padre), rejilla_(rejilla) {}

 protected:
  // Arrows move focus along the row or column, and every other key event passes through untouched.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    int df = 0, dc = 0;
    switch (static_cast<QKeyEvent*>(evento)->key()) {
      case Qt::Key_Left: dc = -1; break;
      case Qt::Key_Right: dc = 1; break;
      case Qt::Key_Up: df = -1; break;
      case Qt::Key_Down: df = 1; break;
      default: return false;
    }
    // A widget that is not in this grid lets the arrow key continue to its normal handling.
    const int indice = rejilla_->indexOf(static_cast<QWidget*>(objeto));
    if (indice < 0) return false;
    int f = 0, c = 0, sf = 0, sc = 0;
    rejilla_->getItemPosition(indice, &f, &c, &sf, &sc);
    // The loop steps one cell at a time until it finds a visible, enabled, focusable widget or
    // leaves the grid. Right from column 3 with column 4 hidden lands on column 5.
    for (f += df, c += dc; f >= 0 && c >= 0 && f < rejilla_->rowCount() && c < rejilla_->columnCount();
         f += df, c += dc) {
      QLayoutItem* item = rejilla_->itemAtPosition(f, c);
      QWidget* w = item ? item->widget() : nullptr;
      if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
        w->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
    return true;  // en el borde la flecha no hace nada
  }

 private:
  QGridLayout* rejilla_;
};

// Casilla o conmutador que se puede elegir con el teclado: Tab, flechas y Espacio.
void Enfocable(QWidget* w, QObject* flechas) {
  // StrongFocus lets Tab and clicks reach the cell, and the filter adds arrow movement. Tool
  // buttons also get a blue 2-pixel border while focused.
  w->setFocusPolicy(Qt::StrongFocus);
  w->installEventFilter(flechas);
  if (qobject_cast<QToolButton*>(w))
    w->setStyleSheet(w->styleSheet() + QStringLiteral("QToolButton:focus { border: 2px solid #1f5fa8; }"));
}

}  // namespace

PanelNumeros::PanelNumeros(QWidget* padre) : QGroupBox(QStringLiteral("Números"), padre) {
  setObjectName(QStringLiteral("picNumeros"));
  auto* rejilla = new QGridLayout;
  rejilla->setSpacing(3);
  // Fila 0: conmutadores de columna; columna 0: conmutadores de fila.
  for (int c = 0; c < 9; ++c) {
    // Toggle c goes in grid column c+1 because grid column 0 holds the row toggles and the corner
    // pair.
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
    // Number 37 is i = 36, so c = 3 and r = 6, and it is placed at grid row 7, column 4.
    const int c = i / 10, r = i % 10;
    casillas_[i] = new CasillaNumero(QStringLiteral("lblNumero"), i, QString::number(numero), this);
    rejilla->addWidget(casillas_[i], r + 1, c + 1);
    // The signal carries the number 1..90, not the array index.
    connect(casillas_[i], &QPushButton::clicked, this, [this, numero]() { emit numeroPulsado(numero); });
  }
  todos_ = new BotonImagen(QStringLiteral("imgALLNumeros"), Icono::Todos, QStringLiteral("Marcar todos los números"),
                           18, this);
  limpiar_ = new BotonImagen(QStringLiteral("imgININumeros"), Icono::Ninguno,
                             QStringLiteral("Desmarcar todos los números y extras"), 18, this);
  connect(todos_, &QToolButton::clicked, this, &PanelNumeros::todosPulsado);
  connect(limpiar_, &QToolButton::clicked, this, &PanelNumeros::limpiarPulsado);
  auto* esquina = new QGridLayout;
  esquina_ = esquina;
  esquina->setSpacing(0);
  esquina->addWidget(todos_, 0, 0);
  esquina->addWidget(limpiar_, 0, 1);
  // The all/none pair shares grid cell (0,0) through a nested grid. That nested grid gets its own
  // arrow filter so the arrows move between those two buttons.
  rejilla->addLayout(esquina, 0, 0);

  cboNumeros_ = new QComboBox(this);
  cboNumeros_->setObjectName(QStringLiteral("cboNumeros"));
  cboNumeros_->setToolTip(QStringLiteral("Cantidad de números que se eligen al azar"));
  auto* alAzar = new QPushButton(QStringLiteral("Al a&zar"), this);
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

  // Teclado: orden de tabulación por filas, como se ven; las flechas se mueven por la rejilla.
  auto* flechas = new FlechasRejilla(rejilla, this);
  // Tab order: the corner pair, the nine column toggles, then each row's toggle followed by the
  // nine numbers in that row.
  QList<QWidget*> orden{todos_, limpiar_};
  for (auto* c : columnas_) orden << c;
  for (int r = 0; r < 10; ++r) {
    orden << filas_[r];
    // Index 10c+r is the number in column c, row r, so row 0 gives 1, 11, …, 81.
    for (int c = 0; c < 9; ++c) orden << casillas_[static_cast<size_t>(10 * c + r)];
  }
  auto* flechasEsquina = new FlechasRejilla(esquina_, this);
  for (QWidget* w : orden) Enfocable(w, w == todos_ || w == limpiar_ ? flechasEsquina : flechas);
  // The combo and the two buttons are added after the Enfocable pass, so they keep their own focus
  // policy and get no arrow filter.
  orden << cboNumeros_ << alAzar << generador;
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

void PanelNumeros::Refrescar(const EspacioTrabajo& et, int primeraColumnaOculta) {
  for (int i = 0; i < 90; ++i) {
    const int n = i + 1;
    // Numbers above et.NumeroMaximo are hidden and also drawn unmarked, whatever their stored
    // state.
    const bool visible = n <= et.NumeroMaximo;
    // Las casillas ocultas de una columna con números visibles guardan su sitio; las columnas sin
    // ningún número visible desaparecen y la rejilla ocupa el espacio.
    QSizePolicy sp = casillas_[i]->sizePolicy();
    // A column keeps its space only if its first number is in range. With NumeroMaximo 49, column
    // 4 (41..50) keeps the hidden 50's space and column 5 (51..60) collapses.
    sp.setRetainSizeWhenHidden(10 * (i / 10) + 1 <= et.NumeroMaximo);
    casillas_[i]->setSizePolicy(sp);
    casillas_[i]->setVisible(visible);
    casillas_[i]->FijarElegida(visible && et.Principal.numerosElegidos[n]);
  }
  for (int c = 0; c < 9; ++c) {
    QSizePolicy sp = columnas_[c]->sizePolicy();
    sp.setRetainSizeWhenHidden(10 * c + 1 <= et.NumeroMaximo);
    columnas_[c]->setSizePolicy(sp);
    // Una columna sin ningún número visible no tiene conmutador: quedaría fuera de su columna.
    columnas_[c]->setVisible(c < primeraColumnaOculta && 10 * c + 1 <= et.NumeroMaximo);
  }
  // The label shows the count of chosen numbers taken from the state, not from the cells.
  lblTipoCombinacion_->setText(QString::number(ContarNumerosElegidos(et)));
}

PanelExtras::PanelExtras(QWidget* padre) : QGroupBox(padre) {
  setObjectName(QStringLiteral("picREINTEGROS"));
  // Starts as "Reintegros", and Refrescar replaces it with the current game's title for the
  // extras.
  titulo_ = new QLabel(QStringLiteral("Reintegros"), this);
  titulo_->setObjectName(QStringLiteral("lblTitReintegros"));
  QFont f = titulo_->font();
  f.setBold(true);
  titulo_->setFont(f);
  // Diez casillas por fila: con los veinte extras de "Juego Libre" la ventana sigue cabiendo en 1024.
  auto* fila = new QGridLayout;
  fila->setSpacing(3);
  for (int e = 0; e < 20; ++e) {
    casillas_[e] = new CasillaNumero(QStringLiteral("lblEstrella"), e, QString::number(e), this);
    casillas_[e]->setFixedSize(30, 26);
    // Extra e starts at row e/10, column e%10, so extra 13 goes to row 1, column 3. Each cell
    // shows its own number, counting from 0.
    fila->addWidget(casillas_[e], e / 10, e % 10);
    connect(casillas_[e], &QPushButton::clicked, this, [this, e]() { emit extraPulsado(e); });
  }
  // The stretch after column 9 keeps the cells packed to the left.
  fila->setColumnStretch(10, 1);
  rejillaExtras_ = fila;
  auto* flechas = new FlechasRejilla(fila, this);
  for (auto* c : casillas_) Enfocable(c, flechas);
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
  // Las casillas visibles, seguidas, de diez en diez.
  int puestas = 0;
  // Visible extras are re-added to consecutive cells, so gaps left by hidden ones close up. With
  // extras 1..12 visible, extra 11 lands at row 1, column 0.
  for (int e = 0; e < 20; ++e) {
    // Every cell is removed first, so hidden extras keep no place in the grid.
    rejillaExtras_->removeWidget(casillas_[e]);
    if (p.extrasVisibles[e]) {
      rejillaExtras_->addWidget(casillas_[e], puestas / 10, puestas % 10);
      ++puestas;
    }
    casillas_[e]->setVisible(p.extrasVisibles[e]);
    casillas_[e]->FijarElegida(p.extrasElegidos[e]);
    alguno = alguno || p.extrasVisibles[e];
  }
  // Records whether any extra is visible. If none is, the title, mode combo and save box are
  // hidden too.
  hayExtras_ = alguno;
  titulo_->setText(QString::fromStdString(p.tituloExtras));
  titulo_->setVisible(alguno);
  guardar_->setVisible(alguno);
  // The mode combo needs both a visible extra and the caller's mostrarModo.
  modo_->setVisible(alguno && mostrarModo);
  // Blocking signals until the function returns stops the values set from the state from emitting
  // modoCambiado, as if the user had changed them.
  const QSignalBlocker b1(modo_), b2(guardar_);
  modo_->setCurrentIndex(p.modoExtras);
  guardar_->setChecked(p.guardarExtras);
}

}  // namespace combiplan
