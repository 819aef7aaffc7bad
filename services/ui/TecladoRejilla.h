#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QFrame;
class QWidget;

namespace combiplan {

// Una rejilla de casillas que se maneja con el teclado como un solo control: el contenedor toma el
// foco con el tabulador (una sola parada), las flechas mueven la casilla actual (saltando las ocultas
// y las deshabilitadas; izquierda y derecha siguen el orden de lectura), Inicio y Fin van a la primera
// y a la última, Espacio pulsa la actual y la tecla de menú o Mayús+F10 hacen de botón derecho. Un
// marco azul señala la casilla actual mientras el contenedor tiene el foco; un clic en una casilla la
// hace actual. Las casillas van en orden de lectura, en filas de `columnas`.
class TecladoRejilla : public QObject {
 public:
  using Accion = std::function<void(int indice)>;
  TecladoRejilla(QWidget* contenedor, const std::vector<QWidget*>& casillas, int columnas, Accion pulsar,
                 Accion menu = {});

  // Índice de la casilla actual (-1 si no hay ninguna disponible).
  int Actual() const { return actual_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool Disponible(int i) const;
  int Primera(int desde, int paso) const;  // la primera disponible desde `desde` en pasos de `paso`
  void Mover(int paso, bool enColumna);
  void Elegir(int i);
  void ColocarMarco();

  QWidget* contenedor_;
  std::vector<QPointer<QWidget>> casillas_;
  int columnas_;
  Accion pulsar_, menu_;
  int actual_ = -1;
  QFrame* marco_;
};

}  // namespace combiplan
