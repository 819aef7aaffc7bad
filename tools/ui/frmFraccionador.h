#pragma once
#include <QDialog>

#include "tools/Algebra.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "FRACCIONADOR": parte un fichero de apuestas en tramos iguales o en tamaños de una lista.
class frmFraccionador : public QDialog {
  Q_OBJECT
 public:
  frmFraccionador(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  const SistemaApuestas& Origen() const { return origen_; }

 private:
  void ElegirModo(int modo);
  void Anadir();
  void Total();
  void Cargar();
  void Fraccionar();
  void Ocupado(bool ocupado);

  EspacioTrabajo& et_;
  IServicios& servicios_;
  SistemaApuestas origen_;
  QRadioButton* opt_[2] = {};
  QLineEdit *txtFicheroASCII_ = nullptr, *txtApuCargadas_ = nullptr, *txtNumeroTramos_ = nullptr, *txtADD_ = nullptr;
  QListWidget* lstNumeroApuestas_ = nullptr;
  QLabel* lblTotal_ = nullptr;
  QPushButton *cmdADD_ = nullptr, *cmdBorrarUna_ = nullptr, *cmdBorrarTodas_ = nullptr, *cmdFraccionar_ = nullptr,
              *cmdVolver_ = nullptr, *cmdDesdeFichero_ = nullptr, *imgINICombinacion_ = nullptr;
};

}  // namespace combiplan
