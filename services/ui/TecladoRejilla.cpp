#include "services/ui/TecladoRejilla.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QWidget>

namespace combiplan {

TecladoRejilla::TecladoRejilla(QWidget* contenedor, const std::vector<QWidget*>& casillas, int columnas, Accion pulsar,
                               Accion menu)
    : QObject(contenedor),
      contenedor_(contenedor),
      columnas_(std::max(1, columnas)),
      pulsar_(std::move(pulsar)),
      menu_(std::move(menu)) {
  setObjectName(QStringLiteral("tecladoRejilla"));
  for (QWidget* c : casillas) {
    casillas_.emplace_back(c);
    c->installEventFilter(this);
  }
  contenedor_->setFocusPolicy(Qt::StrongFocus);
  contenedor_->installEventFilter(this);
  marco_ = new QFrame(contenedor_);
  marco_->setObjectName(QStringLiteral("marcoFoco"));
  marco_->setAttribute(Qt::WA_TransparentForMouseEvents);
  marco_->setFocusPolicy(Qt::NoFocus);
  marco_->setStyleSheet(
      QStringLiteral("QFrame { border: 2px solid #1f5fa8; border-radius: 3px; background: transparent; }"));
  marco_->hide();
}

bool TecladoRejilla::Disponible(int i) const {
  if (i < 0 || i >= static_cast<int>(casillas_.size())) return false;
  const QWidget* c = casillas_[static_cast<size_t>(i)];
  return c && c->isVisibleTo(contenedor_) && c->isEnabled();
}

int TecladoRejilla::Primera(int desde, int paso) const {
  for (int i = desde; i >= 0 && i < static_cast<int>(casillas_.size()); i += paso)
    if (Disponible(i)) return i;
  return -1;
}

void TecladoRejilla::Mover(int paso, bool enColumna) {
  if (!Disponible(actual_)) {
    Elegir(Primera(0, 1));
    return;
  }
  // En columna se busca en la misma columna; si no hay nada, la casilla no cambia (como en un borde).
  const int destino = Primera(actual_ + (enColumna ? paso * columnas_ : paso), enColumna ? paso * columnas_ : paso);
  if (destino >= 0) Elegir(destino);
}

void TecladoRejilla::Elegir(int i) {
  actual_ = i;
  ColocarMarco();
}

void TecladoRejilla::ColocarMarco() {
  if (!contenedor_->hasFocus() || !Disponible(actual_)) {
    marco_->hide();
    return;
  }
  const QWidget* c = casillas_[static_cast<size_t>(actual_)];
  marco_->setGeometry(QRect(c->mapTo(contenedor_, QPoint(0, 0)), c->size()).adjusted(-1, -1, 1, 1));
  marco_->raise();
  marco_->show();
}

bool TecladoRejilla::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != contenedor_) {
    // Un clic en una casilla la hace actual (el foco llega al contenedor, que acepta el clic); si la
    // actual se mueve, cambia de tamaño o se oculta, el marco la sigue.
    const bool esActual = Disponible(actual_) ? casillas_[static_cast<size_t>(actual_)] == objeto : false;
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
        for (size_t i = 0; i < casillas_.size(); ++i)
          if (casillas_[i] == objeto) Elegir(static_cast<int>(i));
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Hide:
      case QEvent::EnabledChange:
        if (esActual || evento->type() != QEvent::Move) ColocarMarco();
        break;
      default: break;
    }
    return false;
  }
  switch (evento->type()) {
    case QEvent::FocusIn:
      if (!Disponible(actual_)) actual_ = Primera(0, 1);
      ColocarMarco();
      return false;
    case QEvent::FocusOut:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show: ColocarMarco(); return false;
    case QEvent::KeyPress: break;
    default: return false;
  }
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const auto mods = tecla->modifiers() & ~Qt::KeypadModifier;
  if (tecla->key() == Qt::Key_Menu || (tecla->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    if (!menu_) return false;
    if (Disponible(actual_)) menu_(actual_);
    ColocarMarco();
    return true;
  }
  if (mods != Qt::NoModifier) return false;  // Alt+letra y los demás atajos siguen su camino
  switch (tecla->key()) {
    case Qt::Key_Left: Mover(-1, false); return true;
    case Qt::Key_Right: Mover(1, false); return true;
    case Qt::Key_Up: Mover(-1, true); return true;
    case Qt::Key_Down: Mover(1, true); return true;
    case Qt::Key_Home: Elegir(Primera(0, 1)); return true;
    case Qt::Key_End: Elegir(Primera(static_cast<int>(casillas_.size()) - 1, -1)); return true;
    case Qt::Key_Space:
      if (Disponible(actual_)) pulsar_(actual_);
      ColocarMarco();  // la pulsación puede cambiar la rejilla
      return true;
    default: return false;
  }
}

}  // namespace combiplan
