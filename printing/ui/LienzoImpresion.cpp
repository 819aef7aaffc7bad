/*
 * Qt widget that previews a PaginaImpresion. Mostrar stores the page and schedules a repaint.
 * paintEvent draws the white sheet with a grey border and, after scaling twips to pixels, lets
 * DibujarPagina draw the elements.
 */
#include "printing/ui/LienzoImpresion.h"

#include <QPainter>

#include "printing/ui/SalidaQt.h"

namespace combiplan {

LienzoImpresion::LienzoImpresion(int anchoTwips, int altoTwips, QWidget* padre)
    : QWidget(padre), ancho_(anchoTwips), alto_(altoTwips) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Size limits keep the sheet's proportions; portrait A4 gives a minimum of 300×424.
  setMinimumSize(300, 300 * altoTwips / anchoTwips);
  setMaximumHeight(600 * altoTwips / anchoTwips);
}

void LienzoImpresion::Mostrar(PaginaImpresion pagina) {
  pagina_ = std::move(pagina);
  update();
}

QSize LienzoImpresion::sizeHint() const { return {ancho_ / 18, alto_ / 18}; }

void LienzoImpresion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The smaller ratio keeps the whole sheet visible without distortion.
  const double escala = std::min(width() / static_cast<double>(ancho_), height() / static_cast<double>(alto_));
  p.fillRect(QRectF(0, 0, ancho_ * escala, alto_ * escala), Qt::white);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(QRectF(0, 0, ancho_ * escala - 1, alto_ * escala - 1));
  p.scale(escala, escala);
  DibujarPagina(p, pagina_);
}

}  // namespace combiplan
