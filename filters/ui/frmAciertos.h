#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

namespace combiplan {

class CeldaNumero;

// Selector de aciertos "ACIERTOS": trece etiquetas 0..12; solo las del margen MinimoAcierto..MaximoAcierto
// se pueden pulsar. Quien lo abre copia su lista en AciertosSeleccionados y la recoge al cerrarse.
class frmAciertos : public QDialog {
  Q_OBJECT
 public:
  explicit frmAciertos(QWidget* padre = nullptr);

  std::array<uint8_t, 13> AciertosSeleccionados{};
  int MinimoAcierto = 0;
  int MaximoAcierto = 12;
  // Oculta la etiqueta 0 (SEGUIDOS, HOMOLOGOS).
  void OcultarCero();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Mostrar();
  void MarcarRango(uint8_t valor);
  std::array<CeldaNumero*, 13> etiquetas_{};
};

}  // namespace combiplan
