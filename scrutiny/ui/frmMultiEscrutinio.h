#pragma once
#include <QDialog>
#include <array>
#include <atomic>
#include <string>

#include "scrutiny/MultiEscrutinio.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "MultiEscrutinios": escruta una lista de ficheros de apuestas contra un fichero de sorteos o una
// apuesta sencilla y escribe el informe de premios.
class frmMultiEscrutinio : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxFicheros = 1000;
  frmMultiEscrutinio(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  const std::string& Informe() const { return informe_; }
  // Marca de parada (la pulsa cmdStop).
  std::atomic<bool>& Detener() { return detener_; }

 private:
  void ElegirModo(int modo);
  void Anadir();
  void Quitar();
  void QuitarTodos();
  void CargarSorteos();
  void LimpiarSorteos();
  void Ocupado(bool ocupado);
  void Escrutar();
  void VerInforme();
  void GuardarInforme();
  void Volver();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  ReferenciaEscrutinio sorteos_;
  std::atomic<bool> detener_{false};
  bool leyendoSorteos_ = false;
  int modo_ = 0;
  std::string informe_;

  QListWidget* lstFicheros_ = nullptr;
  std::array<QRadioButton*, 2> optTipo_{};
  QLineEdit *txtFicheroASCIISORTEOS_ = nullptr, *txtApuCargadasSORTEOS_ = nullptr, *txtColumnaSencilla_ = nullptr;
  QLineEdit *txtImportando_ = nullptr, *txtTipoJuego_ = nullptr;
  QLabel* lblEstado_ = nullptr;
  QCheckBox* chkTipoListadoPremios_ = nullptr;
  QPlainTextEdit* txtInforme_ = nullptr;
  QPushButton *cmdADD_ = nullptr, *cmdDEL_ = nullptr, *cmdDELALL_ = nullptr, *cmdEscrutar_ = nullptr,
              *cmdVolver_ = nullptr, *cmdStop_ = nullptr, *cmdGuardarInforme_ = nullptr;
  QToolButton *cmdDesdeFicheroSORTEOS_ = nullptr, *imgINICombinacionSORTEOS_ = nullptr,
              *imgVerInformeResumenPremios_ = nullptr;
  QWidget* fraOpciones_ = nullptr;
  QFrame* picEspera_ = nullptr;
  QProgressBar* barra_ = nullptr;
};

}  // namespace combiplan
