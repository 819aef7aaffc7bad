/*
 * An application-wide event filter that turns an unmodified F1 key press into one call to the
 * stored callback, passing the manual target of the window that received the key.
 */
#include "app/ui/AyudaF1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace combiplan {

AyudaF1::AyudaF1(std::function<void(const std::string&)> abrir, QObject* padre)
    : QObject(padre), abrir_(std::move(abrir)) {}

std::string AyudaF1::DestinoDe(const QWidget* w) {
  // Starts at the widget itself and climbs parents. A dialog with no "frm"/"dlg" name opened over
  // "frmAcercaDe" yields "frmAcercaDe".
  for (; w; w = w->parentWidget()) {
    const QString nombre = w->objectName();
    if (nombre.startsWith(QLatin1String("frm")) || nombre.startsWith(QLatin1String("dlg"))) return nombre.toStdString();
  }
  return {};
}

bool AyudaF1::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  // F1 with Shift, Ctrl or any other modifier is ignored and passes through.
  if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
  const auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  // window() gives the top-level window, so a key pressed in any child control resolves from its
  // window upward.
  abrir_(DestinoDe(w->window()));
  return true;  // atendida: no sigue a las ventanas de detrás
}

}  // namespace combiplan
