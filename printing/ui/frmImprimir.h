/*
 * Declares the main print panel dialog. It keeps references to the workspace and the services it
 * is given, its own set of bets, and a ticket split for those bets. The widgets that configure the
 * ticket model, paper, margins and ticket range sit beside a print preview canvas and a QR viewer
 * that steps through tickets. The public accessors expose the origin, the bet count and the split.
 */
#pragma once
#include <QDialog>
#include <cstdint>

#include "printing/Boletos.h"
#include "printing/Impresion.h"
#include "printing/QR.h"
#include "printing/ui/ComunImpresion.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class LienzoImpresion;

// "PANEL DE IMPRESION": imprime las apuestas en los boletos 117, 342 y 118 o como páginas de códigos QR.
// Origen 0: las apuestas resultado de la ventana principal; origen 2: las de un sistema propio.
class frmImprimir : public QDialog {
  Q_OBJECT
 public:
  // et and servicios are stored as references, so both must outlive the dialog; apuestas is taken
  // by value and kept in apuestas_.
  frmImprimir(EspacioTrabajo& et, IServicios& servicios, int origen, ApuestasImpresion apuestas,
              QWidget* padre = nullptr);

  // Returns the origin given to the constructor, unchanged.
  int publicFormOrigen() const { return origen_; }
  // Number of bets held in apuestas_.
  int32_t publicApuestasImprimir() const { return apuestas_.N(); }
  const RepartoBoletos& Reparto() const { return reparto_; }

 private:
  void Construir();
  void CambiarApuestasPorBoleto();
  void CambiarTipoBoleto();
  void CambiarTipoPapel();
  void CambiarModoBoletos();
  TrabajoImpresion Trabajo();
  void Imprimir();
  void ImprimirSiguiente();
  void ImprimirSoloResumen();
  void Prueba();
  void VistaPrevia();
  void AyudaReverso();
  void AbrirVisorQR();
  void MostrarBoletoQR(int32_t s, bool alAbrir);
  void CerrarVisorQR();
  void Volver();
  void HabilitarAjustes(bool habilitar);
  void Enfocar(FocoRango foco);

  EspacioTrabajo& et_;
  IServicios& servicios_;
  int origen_;
  ApuestasImpresion apuestas_;
  RepartoBoletos reparto_;
  bool cambiando_ = false;
  // State of the QR viewer: ticket number, starting at 1, and the game shown, starting at
  // Primitiva.
  int32_t boletoVisor_ = 1;
  JuegoQR juegoVisor_ = JuegoQR::Primitiva;

  QComboBox *cboTipoPapel_, *cboTipoBoleto_, *cboTipoSorteo_, *cboOrientacion_, *cboTipoFondoCuadro_,
      *cboApuestasPorBoleto_, *cboNombreImpresora_;
  QLabel *lblColorBoleto_, *lblBoletos_, *lblTipoBoleto_;
  QLineEdit *txtAnchura_, *txtAltura_, *txtNombreQuinielaBase_;
  // Option buttons and line edits that select all tickets, a range of tickets or a single ticket.
  ControlesBoletos boletos_;
  QCheckBox *chkCabeceraBoleto_, *chkResumenBoleto_, *chkInfoCombi_, *chkCodigoBarras_, *chkREINTEGRO_, *chkJOKER_;
  QPushButton *cmdImprimir_, *cmdImprimirBoletoSiguiente_, *cmdImprimirResumen_, *cmdPrueba_,
      *cmdGraficoAyudaImpresionReverso_, *cmdVisorQR_, *cmdVistaPrevia_, *cmdVolver_;
  QWidget* ajustes_;
  // Preview canvas for the ticket drawing; the type is only forward-declared here.
  LienzoImpresion* picREVBoleto_;
  QFrame* picContenedor_;
  QStackedWidget* vista_;
  QLabel *picQR_, *lblNumeroBoletoVisorQR_;
};

}  // namespace combiplan
