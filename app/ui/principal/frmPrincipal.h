#pragma once
#include <QMainWindow>

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Ventana principal: dueña del espacio de trabajo durante toda la ejecución.
class frmPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  frmPrincipal(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre = nullptr);

  EspacioTrabajo& Espacio() { return et_; }
  IServicios& Servicios() { return servicios_; }

 public slots:
  // "Salir": pregunta si hay cambios sin guardar y cierra la ventana, que termina el programa.
  void Salir();

 protected:
  // Cierre desde la barra de título: rechazado mientras se calcula; con cambios sin guardar, pregunta.
  void closeEvent(QCloseEvent* evento) override;

 private:
  bool PreguntarSalirSinGuardar();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  bool cerrandoPorPrograma_ = false;
};

}  // namespace combiplan
