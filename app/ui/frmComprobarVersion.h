#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class DescargaSegura;
struct ResultadoDescarga;
struct EstadoVersion;

// "Comprobar versión": pide a la web del programa el documento de la última versión (sin bloquear la
// ventana mientras se muestra "Comprobando ..."), lo compara con la versión del programa y muestra el
// resultado y las novedades. La dirección sale del fichero de ajustes (LeerAjustesVersion).
class frmComprobarVersion : public QDialog {
  Q_OBJECT
 public:
  frmComprobarVersion(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre = nullptr,
                      int esperaMs = 0);  // 0: la espera normal (kEsperaComprobarVersionMs)

  // "Comprobar": empieza una comprobación (nada si ya hay una en curso).
  void Comprobar();
  bool Comprobando() const;

 signals:
  void ComprobacionTerminada();

 private:
  void Recibida(const ResultadoDescarga& resultado);
  void MostrarEstado(const EstadoVersion& estado);

  EspacioTrabajo& et_;
  int esperaMs_;
  std::string web_;  // la de los ajustes leídos en la última comprobación
  DescargaSegura* descarga_ = nullptr;
  QLineEdit* txtVersion_ = nullptr;
  QPlainTextEdit* txtEstado_ = nullptr;
  QPlainTextEdit* txtNovedades_ = nullptr;
  QLabel* lblComprobando_ = nullptr;
  QPushButton* cmdComprobar_ = nullptr;
};

}  // namespace combiplan
