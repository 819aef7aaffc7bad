#pragma once
#include <QDialog>
#include <vector>

#include "services/Aleatorio.h"

class QTimer;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "Acerca de ...": fondo negro, nombre y versión del programa, fecha de compilación y 151 estrellas
// que cruzan la ventana de izquierda a derecha.
class frmAcercaDe : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kNumEstrellas = 151;
  frmAcercaDe(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre = nullptr);

  // Fecha de compilación "dd/mm/aaaa".
  static QString FechaCompilacion();
  // Una pasada de la animación (la llama el temporizador).
  void Pasada();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  struct Estrella {
    double x, y, tam;
  };
  void Colocar(Estrella& e, bool alInicio);
  std::vector<Estrella> estrellas_;
  Aleatorio azar_;
  QTimer* temporizador_ = nullptr;
};

}  // namespace combiplan
