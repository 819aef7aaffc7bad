#pragma once
#include <QDialog>

#include "files/ExportarApuestas.h"

class QLineEdit;
class QPushButton;
class QFrame;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "ASD(json) - VALIDACION DE APUESTAS EN SOPORTE DIGITAL": datos del fichero ASD(json) y su escritura.
class frmASD : public QDialog {
  Q_OBJECT
 public:
  frmASD(EspacioTrabajo& espacio, IServicios& servicios, const DatosASD& datos, QWidget* padre = nullptr);

 private:
  void Guardar();
  void Habilitar(bool habilitar);
  void FijarProgreso(double fraccion);

  EspacioTrabajo& et_;
  IServicios& servicios_;
  DatosASD datos_;
  QLineEdit* txtReceptor_ = nullptr;
  QLineEdit* txtAnio_ = nullptr;
  QLineEdit* txtJornada_ = nullptr;
  QPushButton* cmdGuardar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  QFrame* picFondoProgressBar_ = nullptr;
  QFrame* lblProgressBar_ = nullptr;
};

}  // namespace combiplan
