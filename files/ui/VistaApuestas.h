#pragma once
#include <QAbstractScrollArea>
#include <cstdint>
#include <vector>

#include "files/VerApuestas.h"

class QAbstractItemModel;

namespace combiplan {

// Tabla virtual de apuestas: pinta solo las filas que se ven y las lee del modelo (una fila por apuesta,
// con su número delante), así que se abre al momento aunque sean millones. Las apuestas se eligen como en
// una tabla: clic, Mayús+clic y arrastrar (de la fija a esa), Ctrl+clic (una más o una menos), flechas,
// RePág/AvPág e Inicio/Fin (con Mayús extienden la elección; con Ctrl solo mueven la actual, que Ctrl+Espacio
// elige o deja) y Ctrl+A (todas).
class VistaApuestas : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit VistaApuestas(QAbstractItemModel* modelo, QWidget* padre = nullptr);

  QAbstractItemModel* model() const { return modelo_; }
  // Apuesta actual (desde 1); 0 sin apuestas.
  int32_t Actual() const { return actual_; }
  // Apuestas elegidas, en tramos ordenados y sin solapes.
  const TramosApuestas& Elegidas() const { return elegidas_; }
  // Elige solo esa apuesta y la deja a la vista, en el centro.
  void IrA(int32_t apuesta);
  void ElegirTodas();
  // Dónde se ve la fila de la apuesta (vacío si no se ve).
  QRect RectFila(int32_t apuesta) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  int32_t Cuantas() const;
  int FilasVisibles() const;
  int32_t PrimeraVisible() const;
  int32_t ApuestaEn(int y) const;
  // Lleva la actual a `apuesta`: sola elegida, extendiendo la elección desde la fija, conmutándola o sin
  // tocar la elección.
  enum class Modo { Sola, Extender, Conmutar, Mover };
  void Ir(int32_t apuesta, Modo modo);
  void AsegurarVisible(int32_t apuesta);
  void AjustarBarra();
  int AnchoTotal() const;

  QAbstractItemModel* modelo_;
  int alto_ = 0;  // de una fila
  int altoCabecera_ = 0;
  int anchoNumero_ = 0;      // columna del número de apuesta
  std::vector<int> anchos_;  // de cada columna del modelo
  int32_t actual_ = 0;
  int32_t fija_ = 0;  // donde empieza la elección que se extiende
  TramosApuestas elegidas_;
};

}  // namespace combiplan
