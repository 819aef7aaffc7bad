#pragma once
#include <QFrame>
#include <QGroupBox>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace combiplan {

class BotonImagen;

// Paneles de la ventana principal. Solo construyen y colocan sus controles; la ventana los conecta
// y los llena desde el espacio de trabajo.

// Barra de iconos: calcular, garantías, escrutador, análisis, sistemas propios, imprimir, T si M, ayuda.
class BarraIconos : public QFrame {
  Q_OBJECT
 public:
  explicit BarraIconos(QWidget* padre);
  BotonImagen* Icono(const char* nombre) const;

 private:
  std::map<QString, BotonImagen*> iconos_;
};

// Parámetros de la combinación (picCombinacion): V, K, T, M, L, tipologías y modo a disco.
class PanelParametros : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelParametros(QWidget* padre);
  QComboBox *cboV, *cboK, *cboT;
  QLabel* lblM;
  QLineEdit *txtTipologiaCombinacion, *txtInversaCombinacion;
  QCheckBox* chkGenerarADISCO;
};

// Base de la combinación (picBase): "Desde cero ..." o "Desde fichero", ficheros y el idioma oculto.
class PanelBase : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelBase(QWidget* padre);
  QRadioButton* optBase[2];
  QLabel *lblTitDesdeCero, *lblTitDesdeFichero, *lblTitFichero, *lblTitCargarReintegros;
  QLineEdit *txtFicheroASCII, *txtFicheroBASE;
  QCheckBox* chkCargarReintegros;
  BotonImagen *cmdDesdeFichero, *imgINICombinacion, *cmdAbrirBASE, *cmdGuardarBASE, *cmdVerResumenFiltros;
  QComboBox* cboIdioma;
};

// Apuestas (picApuestas): contadores, garantía, filtros, opciones, "Calcular" y opciones de guardado.
class PanelApuestas : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelApuestas(QWidget* padre);
  QLineEdit *txtApuestasIniciales, *txtApuestasCondicionadas, *txtApuestasReducidas;
  QLabel *lblTipoReduccion, *lblNumeroFiltrosActivados;
  QPushButton *cmdFiltros, *cmdVerOpcionesReduccion, *lblCalcular, *cmdVerApuestas;
  BotonImagen *cmdVerInformeEliminadas, *imgGuardarReduccion, *cmdImprimirInformeApuestas, *cmdVerenBlocdeNotas;
  QFrame* picOpcionesGuardar;
  QCheckBox* chkGuardarAutomaticamente;
};

// Panel de espera del cálculo (picVentanaEspera): título animado y parada.
class PanelEspera : public QFrame {
  Q_OBJECT
 public:
  explicit PanelEspera(QWidget* padre);
  QLabel* lbltituloProgress;
  QFrame* picFondoProgressBar;  // avance del desarrollo y del filtrado
  QProgressBar* prgAvance;
  QLabel* lblAvance;
  QWidget* picDetener;
  BotonImagen* cmdDETENER;
};

}  // namespace combiplan
