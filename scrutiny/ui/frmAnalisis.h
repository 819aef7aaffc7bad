#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

#include "scrutiny/Analisis.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class GraficoBarras;

// "ANALISIS": cuántas apuestas resultado llevan cada número y cada extra, en cuentas o en porcentaje,
// con el detalle por número y un gráfico de barras de las cuentas.
class frmAnalisis : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int publicApuestasAnalizar READ ApuestasAnalizar WRITE FijarApuestasAnalizar)
 public:
  frmAnalisis(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre = nullptr);

  int ApuestasAnalizar() const { return apuestas_; }
  void FijarApuestasAnalizar(int n) { apuestas_ = n; }
  // Cuenta las apuestas y rellena la ventana (al mostrarse).
  void Analizar();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Mostrar();
  void Cambiar();
  void VerDetalle();
  void DibujarGrafico();

  EspacioTrabajo& et_;
  int apuestas_ = 0;
  bool porcentaje_ = false;
  AnalisisApuestas analisis_;
  std::array<QLabel*, 90> lblNumero_{};
  std::array<QLabel*, 90> lblN_{};
  std::array<QLabel*, 20> lblReintegro_{};
  std::array<QLabel*, 20> lblR_{};
  QGroupBox* picVentanaReintegros_ = nullptr;
  QGroupBox* picDetalle_ = nullptr;
  QPlainTextEdit* txtNumeros_ = nullptr;
  QPushButton* cmdSwitch_ = nullptr;
  GraficoBarras* grafico_ = nullptr;
};

}  // namespace combiplan
