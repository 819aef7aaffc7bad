#pragma once
#include <QDialog>

#include "tools/ReductorTsiM.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class PanelNumerosHerramienta;

// "REDUCTOR T SI M": busca coberturas "T si M" sobre sus propios números; no toca el espacio de trabajo.
class frmTsiM : public QDialog, private IProgresoTsiM {
  Q_OBJECT
 public:
  frmTsiM(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

  const ResultadoTsiM& Resultado() const { return resultado_; }
  bool Reduciendo() const { return reduciendo_; }

 private:
  int T() const;
  int M() const;
  void Refrescar();
  void Reducir();
  void Bloquear(bool bloquear);
  void GuardarASCII();
  void VerApuestas();
  bool HayApuestas();

  // IProgresoTsiM
  void MostrarEspera(bool visible) override;
  void Barra(int ancho) override;
  void CicloActual(double c) override;
  void MejorReduccion(int32_t cuenta) override;

  EspacioTrabajo& et_;
  IServicios& servicios_;
  int K_ = 6;
  PanelNumerosHerramienta* numeros_ = nullptr;
  QLabel *lblK_ = nullptr, *lblApuestasIniciales_ = nullptr, *lblTipoCombinacion_ = nullptr,
         *lblTipoReduccion_ = nullptr, *lblCiclos_ = nullptr, *lbltituloProgress_ = nullptr;
  QLineEdit *txtTipologiaCombinacion_ = nullptr, *txtMejorReduccion_ = nullptr;
  QComboBox *cboTipoReduccion_ = nullptr, *cboM_ = nullptr;
  QCheckBox *chkActivarCiclos_ = nullptr, *chkAleatorio_ = nullptr;
  QPushButton *cmdReducir_ = nullptr, *cmdGuardarASCII_ = nullptr, *cmdVerBlocNotas_ = nullptr, *cmdVolver_ = nullptr,
              *cmdStop_ = nullptr;
  QFrame* picVentanaEspera_ = nullptr;
  QProgressBar* lblProgressBar_ = nullptr;
  bool detener_ = false;
  bool reduciendo_ = false;
  ResultadoTsiM resultado_;
};

}  // namespace combiplan
