#pragma once
#include <QDialog>
#include <cstdint>
#include <vector>

#include "tools/Algebra.h"
#include "tools/SistemasPropios.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class CeldaNumero;
class PanelBibliotecaSistemas;
class PanelExtrasHerramienta;
class RejillaNumeros;

// "SISTEMAS PROPIOS": un sistema de apuestas de un fichero (ORIGEN) pasado a otros números (DESTINO),
// por rango o por el orden elegido; las apuestas resultantes se guardan, se ven o se imprimen.
class frmSistemasPropios : public QDialog {
  Q_OBJECT
 public:
  frmSistemasPropios(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

  int16_t TipoK_SistemasPropios = 6;
  // Cada número de DESTINO marcado tiene elegido su número de ORIGEN.
  bool chequearCOMBOS() const;
  const SistemaApuestas& Origen() const { return origen_; }
  const MatrizApuestas& ApuestasSistemaPropio() const { return apuestasSistemaPropio_; }
  const std::vector<uint8_t>& Extras() const { return extras_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearOrigen();
  QWidget* CrearDestino();
  QWidget* CrearBotones();
  void CambiarK();
  void CargarOrigen();
  void CargarDeBiblioteca();
  void MostrarOrigen();
  void MostrarPorcentajes();
  void DestinoCambiado();
  void MarcarDestino(int numero, bool marcado);
  std::vector<int> Destino() const;
  void DestinoAlAzar();
  void DestinoDesdeBase();
  void ElegirOrden(bool activar);
  void LlenarCasillasOrden();
  void CasillaElegida(int i);
  void OrdenAlAzarPulsado();
  int NumeroEnCasilla(int i) const;
  void SeleccionarEnCasilla(int i, int numero);
  OrdenSistemaPropio OrdenActual() const;
  bool Generar();
  void Guardar();
  void Ver();
  void Imprimir();
  void Ocupado(bool ocupado);
  void Resaltar(int boton);

  EspacioTrabajo& et_;
  IServicios& servicios_;
  int maximo_ = 49;
  SistemaApuestas origen_;
  std::vector<int> listaOrigen_;  // números de origen de las listas de las casillas de orden
  MatrizApuestas apuestasSistemaPropio_;
  std::vector<uint8_t> extras_;
  bool ignorarCasillas_ = false;

  QWidget *picSistemaOrigen_ = nullptr, *picSistemaDestino_ = nullptr;
  QComboBox *cboK_ = nullptr, *cboTipoOrdenacion_ = nullptr, *cboNumeros_ = nullptr;
  QPushButton *cmdDesdeFichero_ = nullptr, *cmdAlazar_ = nullptr, *cmdCargarNumerosXML_ = nullptr,
              *cmdAlazarOrden_ = nullptr, *cmdGuardar_ = nullptr, *cmdVer_ = nullptr, *cmdImprimir_ = nullptr,
              *cmdVolver_ = nullptr;
  QLineEdit *txtFicheroASCII_ = nullptr, *txtApuCargadas_ = nullptr;
  QPlainTextEdit* txtPorcentajesNumeros_ = nullptr;
  RejillaNumeros* rejillaOrigen_ = nullptr;
  QLabel *lblTitNumerosORIGEN_ = nullptr, *lblTitNumerosDESTINO_ = nullptr, *lbltituloProgress_ = nullptr;
  std::vector<QWidget*> celdasDestino_;  // número y casilla de orden de cada número de destino
  std::vector<CeldaNumero*> lblNumeroFINAL_;
  std::vector<QComboBox*> cboOrden_;
  QCheckBox* chkElegirOrden_ = nullptr;
  PanelExtrasHerramienta* extrasPanel_ = nullptr;
  PanelBibliotecaSistemas* bibliotecaPanel_ = nullptr;
  QFrame* BordeApuestas_[3] = {};
  QFrame* picVentanaEspera_ = nullptr;
  QProgressBar* lblProgressBar_ = nullptr;
};

}  // namespace combiplan
