#pragma once
#include <QDialog>

#include "tools/Algebra.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class PanelExtrasHerramienta;
class RejillaNumeros;

// "ALGEBRA": dos sistemas de apuestas leídos de ficheros y cinco operaciones sobre ellos.
class frmAlgebra : public QDialog {
  Q_OBJECT
 public:
  frmAlgebra(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  const SistemaApuestas& Sistema(int i) const { return sistemas_[i]; }
  const MatrizApuestas& Resultado() const { return resultado_; }

 private:
  QWidget* CrearPanelSistema(int i);
  void Cargar(int i);
  void Limpiar(int i);
  void MostrarSistema(int i);
  void Calcular();
  void Guardar();
  void VerApuestas();
  void QuitarResultado();
  void Ocupado(bool ocupado);
  OperacionAlgebra Operacion() const;

  EspacioTrabajo& et_;
  IServicios& servicios_;
  SistemaApuestas sistemas_[2];
  MatrizApuestas resultado_;
  RejillaNumeros* rejillas_[2] = {};
  QLabel* lblTitNumeros_[2] = {};
  QLineEdit *txtApuCargadas_[2] = {}, *txtFicheroASCII_[2] = {};
  QPushButton *cmdDesdeFichero_[2] = {}, *imgINICombinacion_[2] = {};
  QRadioButton* optTipo_[5] = {};
  QComboBox* cboTipoOrdenacion_ = nullptr;
  QCheckBox* chkNumerosSINOrden_ = nullptr;
  PanelExtrasHerramienta* extras_ = nullptr;
  QPlainTextEdit* txtVentanaResultados_ = nullptr;
  QPushButton *cmdCalcular_ = nullptr, *cmdGuardar_ = nullptr, *cmdVerApuestas_ = nullptr, *cmdVolver_ = nullptr;
};

}  // namespace combiplan
