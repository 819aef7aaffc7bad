#pragma once
#include <QGroupBox>
#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QCheckBox;
class QToolButton;

namespace combiplan {

struct EspacioTrabajo;
class CasillaNumero;
class BotonImagen;

// Panel de números (picNumeros): la rejilla de diez filas por nueve columnas con sus conmutadores de
// fila y columna, elegir todos y limpiar, "Al azar", "G" y el número de números elegidos.
class PanelNumeros : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelNumeros(QWidget* padre = nullptr);
  // Muestra la elección y los números visibles del espacio de trabajo.
  void Refrescar(const EspacioTrabajo& et, int primeraColumnaOculta);
  QComboBox* cboNumeros() const { return cboNumeros_; }
  BotonImagen* imgALLNumeros() const { return todos_; }
  BotonImagen* imgININumeros() const { return limpiar_; }

 signals:
  void numeroPulsado(int numero);
  void filaPulsada(int fila);
  void columnaPulsada(int columna);
  void todosPulsado();
  void limpiarPulsado();
  void alAzarPulsado();
  void generadorPulsado();

 private:
  std::array<CasillaNumero*, 90> casillas_{};
  std::array<BotonImagen*, 10> filas_{};
  std::array<BotonImagen*, 9> columnas_{};
  BotonImagen* todos_ = nullptr;
  BotonImagen* limpiar_ = nullptr;
  QComboBox* cboNumeros_ = nullptr;
  QLabel* lblTipoCombinacion_ = nullptr;
  QGridLayout* esquina_ = nullptr;
};

// Panel de extras (picREINTEGROS): las casillas 0..19, el modo de asignación, "Guardar" y su rótulo.
class PanelExtras : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelExtras(QWidget* padre = nullptr);
  void Refrescar(const EspacioTrabajo& et, bool mostrarModo);
  QComboBox* cboTipoReintegros() const { return modo_; }
  QCheckBox* chkGuardarREINTEGROS() const { return guardar_; }
  // El tipo de juego ofrece algún extra (sin extras el panel no se muestra).
  bool HayExtras() const { return hayExtras_; }

 signals:
  void extraPulsado(int extra);
  void modoCambiado(int modo);
  void guardarPulsado(bool marcado);

 private:
  std::array<CasillaNumero*, 20> casillas_{};
  QComboBox* modo_ = nullptr;
  QCheckBox* guardar_ = nullptr;
  QLabel* titulo_ = nullptr;
  bool hayExtras_ = false;
  QGridLayout* rejillaExtras_ = nullptr;
};

}  // namespace combiplan
