/*
 * Declares the multiple-bet print dialog. It holds references to the workspace and services, and
 * the widgets for the bet list, sheet settings, ticket options, ticket range and preview canvas.
 * Lista is the only public member besides the constructor, and returns the entries as plain
 * strings.
 */
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "printing/Multiple.h"
#include "printing/ui/ComunImpresion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class LienzoImpresion;

// "PANEL DE IMPRESION MODO MULTIPLE": una lista de apuestas múltiples (5 o de 7 a 11 números), impresas
// una por boleto con la casilla de su tamaño.
class frmImprimirMultiple : public QDialog {
  Q_OBJECT
 public:
  // et and servicios are stored as references, so both must outlive the dialog.
  frmImprimirMultiple(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  // Returns the list entries in display order, as typed or as loaded from a file.
  std::vector<std::string> Lista() const;

 private:
  void Construir();
  void Anadir();
  void Borrar();
  void BorrarTodas();
  void AbrirLista();
  void GuardarLista();
  void VerEnBlocDeNotas();
  void CambiarTipoBoleto();
  void CambiarModoBoletos();
  TrabajoMultiple Trabajo();
  void Imprimir();
  void Prueba();
  void Volver();
  void ActualizarCuenta();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  QLineEdit *txtApuesta_, *txtAnchura_, *txtAltura_, *txtNombreQuinielaBase_;
  // Controls that select all tickets, a range or a single ticket, read by Trabajo.
  ControlesBoletos boletos_;
  QListWidget* lstCombinacionesMultiples_;
  QLabel *lblApuestasCargadas_, *lblColorBoleto_;
  QComboBox *cboTipoPapel_, *cboTipoBoleto_, *cboTipoSorteo_, *cboOrientacion_, *cboNombreImpresora_;
  QCheckBox *chkJOKER_, *chkInfoCombi_, *chkCodigoBarras_, *chkCabeceraBoleto_;
  // Preview canvas for ticket templates and test drawings; the type is only forward-declared here.
  LienzoImpresion* picREVBoleto_;
};

}  // namespace combiplan
