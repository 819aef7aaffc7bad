#pragma once
#include <QWidget>

#include "printing/Pagina.h"

namespace combiplan {

// Vista en pantalla de una hoja o de un lienzo (twips), a escala para caber en el control.
class LienzoImpresion : public QWidget {
  Q_OBJECT
 public:
  LienzoImpresion(int anchoTwips, int altoTwips, QWidget* padre = nullptr);
  void Mostrar(PaginaImpresion pagina);
  const PaginaImpresion& Pagina() const { return pagina_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int ancho_, alto_;
  PaginaImpresion pagina_;
};

}  // namespace combiplan
