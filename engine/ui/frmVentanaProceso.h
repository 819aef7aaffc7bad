#pragma once
#include <QDialog>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;

namespace combiplan {

struct EspacioTrabajo;
class BotonImagen;

// "Reduciendo...": muestra la marcha de la reducción (garantía, método, mejor cuenta, ciclos y barra)
// mientras el núcleo trabaja, y su imagen de parada pone a true la marca que la reducción lee.
// Sin botón de cerrar: se cierra cuando termina la reducción.
class frmVentanaProceso : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAnchoBarra = 3300;
  frmVentanaProceso(EspacioTrabajo& espacio, QWidget* padre = nullptr);

  // Marca de parada que pone la imagen de parada (la de la reducción en curso).
  void FijarMarcaParada(bool* detener) { detener_ = detener; }
  void TipoYMetodo(const std::string& tipo, const std::string& metodo);
  // Mejor cuenta ("1.234") y, si ciclo > 0, su nota "Obtenida en el ciclo: n".
  void MejorCuenta(int32_t cuenta, double ciclo);
  // lblCiclos: los ciclos completados, o "Analizando ..." mientras se prepara el primero.
  void Ciclos(double completados);
  void AnalizandoCobertura();
  // Durante la optimización, lblCiclos muestra la mejor cuenta hallada.
  void Optimizando(int32_t mejorCuenta);
  // Durante la optimización, tras la mejor cuenta: el tiempo que queda ("quedan 3 min 05 s").
  void QuedaOptimizar(int segundos);
  // Anchura de la barra en unidades de 0..3300, a escala de la ventana.
  void Barra(int ancho);
  // Avance del paso en curso, 0..100.
  void Avance(int porcentaje) { Barra(porcentaje * (kAnchoBarra / 100)); }
  void Titulo(const std::string& texto);
  void MostrarDetener(bool visible);
  int AnchoBarra() const { return ancho_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  QLabel* lblTipo_ = nullptr;
  QLabel* lblMetodo_ = nullptr;
  QLabel* lblApuestasVP_ = nullptr;
  QLabel* lblCiclos_ = nullptr;
  QLabel* lblTitCicloActual_ = nullptr;
  QFrame* picFondoProgressBar_ = nullptr;
  QFrame* lblProgressBar_ = nullptr;
  BotonImagen* cmdDETENER_ = nullptr;
  bool* detener_ = nullptr;
  int ancho_ = 0;
  int32_t optimizada_ = 0;
  int quedan_ = -1;  // segundos que quedan de la optimización (−1: aún no se sabe)

  void MostrarOptimizacion();
};

}  // namespace combiplan
