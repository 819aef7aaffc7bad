#pragma once
#include <QDialog>

#include "tools/Penas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class ModeloParticipantes;

// "Gestión de participaciones de Peñas": datos de la peña, participantes, textos de las participaciones,
// su fichero XML y la vista previa e impresión de las participaciones.
class frmPenas : public QDialog {
  Q_OBJECT
 public:
  frmPenas(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  ~frmPenas() override;
  // Los datos tal como están en las cajas y la lista.
  DatosPena Datos() const;
  bool Guardado() const { return guardado_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Mostrar(const DatosPena& d);
  void Totales();
  void Modificado();
  void ElegirFondo(int fondo);
  void AnadirParticipante();
  void QuitarParticipante();
  void VaciarParticipantes();
  void ContarParticipantes();
  void AbrirImagen();
  void VerImagen();
  bool CargarImagen(QPixmap& imagen) const;
  void GuardarXML();
  void CargarXML();
  void Previsualizar();
  void Volver();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  bool guardado_ = true;
  bool mostrando_ = false;  // las cajas cambian por programa: no es una edición
  std::vector<std::string> participantes_;
  ModeloParticipantes* modelo_ = nullptr;

  QLineEdit *txtNombrePena_ = nullptr, *txtImagen_ = nullptr, *txtCombinacion_ = nullptr, *txtApuestas_ = nullptr,
            *txtPrecio_ = nullptr, *txtNParticipaciones_ = nullptr, *txtJugadoParticipacion_ = nullptr,
            *txtComision_ = nullptr, *txtPrecioParticipacion_ = nullptr, *txtTOTALJugado_ = nullptr,
            *txtNombreParticipante_ = nullptr;
  QListView* lstParticipantes_ = nullptr;
  QLabel *lblNumParticipantes_ = nullptr, *lblQuinielaBase_ = nullptr, *lblPie_ = nullptr, *picImagen_ = nullptr;
  QComboBox* cboFondoParticipacion_ = nullptr;
  QCheckBox *chkCombinacion_ = nullptr, *chkQuinielaBase_ = nullptr;
  QPlainTextEdit *txtQuinielaBase_ = nullptr, *txtOtrosDatos_ = nullptr, *txtPie_ = nullptr;
};

}  // namespace combiplan
