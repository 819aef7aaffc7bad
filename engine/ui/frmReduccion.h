#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "Opciones de Reducción": edita OpcionesReduccion del espacio de trabajo. Solo "&Volver" las guarda.
class frmReduccion : public QDialog {
  Q_OBJECT
 public:
  frmReduccion(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre = nullptr);

 private:
  void ElegirTipo(int item);
  void Volver();

  EspacioTrabajo& et_;
  QComboBox* cboMetodo_ = nullptr;
  QComboBox* cboTipoReduccion_ = nullptr;
  QCheckBox* chkActivarCiclos_ = nullptr;
  QCheckBox* chkAleatorio_ = nullptr;
  QRadioButton* optTipo_[2] = {nullptr, nullptr};
  QLineEdit* txtNColumnas_ = nullptr;
  QLineEdit* txtPorcentaje_ = nullptr;
  QPushButton* cmdPorcentaje_ = nullptr;
  QCheckBox* chkApuestasExactas_ = nullptr;
  QLabel* lblApuestasExactas_ = nullptr;
  QCheckBox* chkOptimizar_ = nullptr;
  QLineEdit* txtSegundosOptimizar_ = nullptr;
};

}  // namespace combiplan
