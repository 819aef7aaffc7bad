#include "files/ui/VistaApuestas.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace combiplan {

VistaApuestas::VistaApuestas(QAbstractItemModel* modelo, QWidget* padre) : QAbstractScrollArea(padre), modelo_(modelo) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  const QFontMetrics fm = fontMetrics();
  alto_ = fm.height() + 6;
  altoCabecera_ = fm.height() + 8;
  const int celda = fm.horizontalAdvance(QStringLiteral("000")) + 16;
  for (int c = 0; c < modelo_->columnCount(); ++c)
    anchos_.push_back(std::max(celda, fm.horizontalAdvance(modelo_->headerData(c, Qt::Horizontal).toString()) + 12));
  // El número más ancho es el de la última apuesta.
  const int32_t n = Cuantas();
  anchoNumero_ =
      fm.horizontalAdvance(n > 0 ? modelo_->headerData(n - 1, Qt::Vertical).toString() : QStringLiteral("0")) + 16;
  actual_ = fija_ = n > 0 ? 1 : 0;
  verticalScrollBar()->setSingleStep(1);
  AjustarBarra();
}

int32_t VistaApuestas::Cuantas() const { return modelo_->rowCount(); }

int VistaApuestas::FilasVisibles() const { return std::max(1, (viewport()->height() - altoCabecera_) / alto_); }

int32_t VistaApuestas::PrimeraVisible() const { return verticalScrollBar()->value() + 1; }

int VistaApuestas::AnchoTotal() const {
  int ancho = anchoNumero_;
  for (int a : anchos_) ancho += a;
  return ancho;
}

QSize VistaApuestas::sizeHint() const {
  const int marco = 2 * frameWidth();
  return {AnchoTotal() + verticalScrollBar()->sizeHint().width() + marco, altoCabecera_ + 20 * alto_ + marco};
}

QSize VistaApuestas::minimumSizeHint() const {
  const int marco = 2 * frameWidth();
  return {AnchoTotal() + verticalScrollBar()->sizeHint().width() + marco, altoCabecera_ + 5 * alto_ + marco};
}

void VistaApuestas::AjustarBarra() {
  const int visibles = FilasVisibles();
  verticalScrollBar()->setPageStep(visibles);
  verticalScrollBar()->setRange(0, std::max(0, Cuantas() - visibles));
}

void VistaApuestas::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  AjustarBarra();
}

void VistaApuestas::scrollContentsBy(int, int) { viewport()->update(); }

int32_t VistaApuestas::ApuestaEn(int y) const {
  if (y < altoCabecera_) return 0;
  const int64_t b = int64_t{PrimeraVisible()} + (y - altoCabecera_) / alto_;
  return b <= Cuantas() ? static_cast<int32_t>(b) : 0;
}

QRect VistaApuestas::RectFila(int32_t apuesta) const {
  const int64_t i = int64_t{apuesta} - PrimeraVisible();
  if (apuesta < 1 || apuesta > Cuantas() || i < 0 || i > FilasVisibles()) return {};
  return {0, altoCabecera_ + static_cast<int>(i) * alto_, AnchoTotal(), alto_};
}

void VistaApuestas::AsegurarVisible(int32_t apuesta) {
  const int fila = apuesta - 1;
  const int visibles = FilasVisibles();
  if (fila < verticalScrollBar()->value())
    verticalScrollBar()->setValue(fila);
  else if (fila >= verticalScrollBar()->value() + visibles)
    verticalScrollBar()->setValue(fila - visibles + 1);
}

void VistaApuestas::Ir(int32_t apuesta, Modo modo) {
  if (Cuantas() < 1) return;
  apuesta = std::clamp(apuesta, 1, Cuantas());
  switch (modo) {
    case Modo::Sola:
      elegidas_ = {{apuesta, apuesta}};
      fija_ = apuesta;
      break;
    case Modo::Extender: elegidas_ = {{std::min(fija_, apuesta), std::max(fija_, apuesta)}}; break;
    case Modo::Conmutar:
      elegidas_ = ConmutarEnTramos(elegidas_, apuesta);
      fija_ = apuesta;
      break;
    case Modo::Mover: break;
  }
  actual_ = apuesta;
  AsegurarVisible(apuesta);
  viewport()->update();
}

void VistaApuestas::IrA(int32_t apuesta) {
  Ir(apuesta, Modo::Sola);
  verticalScrollBar()->setValue(actual_ - 1 - FilasVisibles() / 2);
}

void VistaApuestas::ElegirTodas() {
  if (Cuantas() < 1) return;
  elegidas_ = {{1, Cuantas()}};
  viewport()->update();
}

void VistaApuestas::mousePressEvent(QMouseEvent* evento) {
  const int32_t b = ApuestaEn(evento->position().toPoint().y());
  if (evento->button() != Qt::LeftButton || b == 0) return QAbstractScrollArea::mousePressEvent(evento);
  const auto m = evento->modifiers();
  Ir(b, m & Qt::ShiftModifier ? Modo::Extender : m & Qt::ControlModifier ? Modo::Conmutar : Modo::Sola);
}

void VistaApuestas::mouseMoveEvent(QMouseEvent* evento) {
  if (!(evento->buttons() & Qt::LeftButton) || Cuantas() < 1) return QAbstractScrollArea::mouseMoveEvent(evento);
  // Arrastrar extiende la elección; por encima o por debajo de las filas, sigue desplazándose.
  const int y = evento->position().toPoint().y();
  const int32_t b = y < altoCabecera_  ? PrimeraVisible() - 1
                    : ApuestaEn(y) > 0 ? ApuestaEn(y)
                                       : PrimeraVisible() + FilasVisibles();
  Ir(b, Modo::Extender);
}

void VistaApuestas::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::SelectAll)) return ElegirTodas();
  const int32_t paso = FilasVisibles();
  int32_t destino = 0;
  switch (evento->key()) {
    case Qt::Key_Up: destino = actual_ - 1; break;
    case Qt::Key_Down: destino = actual_ + 1; break;
    case Qt::Key_PageUp: destino = actual_ - paso; break;
    case Qt::Key_PageDown: destino = actual_ + paso; break;
    case Qt::Key_Home: destino = 1; break;
    case Qt::Key_End: destino = Cuantas(); break;
    case Qt::Key_Space: return Ir(actual_, evento->modifiers() & Qt::ControlModifier ? Modo::Conmutar : Modo::Sola);
    default: return QAbstractScrollArea::keyPressEvent(evento);
  }
  const auto m = evento->modifiers();
  Ir(destino, m & Qt::ShiftModifier ? Modo::Extender : m & Qt::ControlModifier ? Modo::Mover : Modo::Sola);
}

void VistaApuestas::focusInEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusInEvent(evento);
  viewport()->update();
}

void VistaApuestas::focusOutEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusOutEvent(evento);
  viewport()->update();
}

void VistaApuestas::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  const int ancho = viewport()->width();
  const QColor linea = pal.color(QPalette::Mid);
  // Cabecera: "Nº" y los títulos de las columnas.
  p.fillRect(0, 0, ancho, altoCabecera_, pal.button());
  p.setPen(pal.color(QPalette::ButtonText));
  p.drawText(QRect(0, 0, anchoNumero_ - 6, altoCabecera_), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Nº"));
  int x = anchoNumero_;
  for (int c = 0; c < static_cast<int>(anchos_.size()); ++c) {
    p.drawText(QRect(x, 0, anchos_[static_cast<size_t>(c)], altoCabecera_), Qt::AlignCenter,
               modelo_->headerData(c, Qt::Horizontal).toString());
    x += anchos_[static_cast<size_t>(c)];
  }
  // Las filas que se ven (y la siguiente, que asoma).
  const int32_t primera = PrimeraVisible();
  for (int i = 0; i <= FilasVisibles(); ++i) {
    const int32_t b = primera + i;
    if (b > Cuantas()) break;
    const QRect fila(0, altoCabecera_ + i * alto_, ancho, alto_);
    const bool elegida = EstaEnTramos(elegidas_, b);
    p.fillRect(fila.adjusted(anchoNumero_, 0, 0, 0),
               elegida ? pal.highlight() : (b % 2 == 0 ? pal.alternateBase() : pal.base()));
    p.fillRect(QRect(0, fila.top(), anchoNumero_, alto_), pal.button());
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(QRect(0, fila.top(), anchoNumero_ - 6, alto_), Qt::AlignRight | Qt::AlignVCenter,
               modelo_->headerData(b - 1, Qt::Vertical).toString());
    p.setPen(pal.color(elegida ? QPalette::HighlightedText : QPalette::Text));
    x = anchoNumero_;
    for (int c = 0; c < static_cast<int>(anchos_.size()); ++c) {
      p.drawText(QRect(x, fila.top(), anchos_[static_cast<size_t>(c)], alto_), Qt::AlignCenter,
                 modelo_->data(modelo_->index(b - 1, c)).toString());
      x += anchos_[static_cast<size_t>(c)];
    }
    if (b == actual_ && hasFocus()) {
      QStyleOptionFocusRect foco;
      foco.initFrom(this);
      foco.rect = QRect(anchoNumero_, fila.top(), AnchoTotal() - anchoNumero_, alto_).adjusted(1, 1, -1, -1);
      foco.backgroundColor = elegida ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
  }
  p.setPen(linea);
  p.drawLine(0, altoCabecera_ - 1, ancho, altoCabecera_ - 1);
  p.drawLine(anchoNumero_ - 1, 0, anchoNumero_ - 1, viewport()->height());
}

}  // namespace combiplan
