#pragma once
#include <QWidget>
#include <array>

#include "scrutiny/Garantias.h"

class QLabel;

namespace combiplan {

// La tabla de la ventana de garantías: cabecera lblDe, filas 6..0 con lblApu (combinaciones), lblPor
// (porcentaje acumulado) y las celdas lblde<fila>_<columna> con el mínimo y el máximo.
class TablaGarantiasVista : public QWidget {
  Q_OBJECT
 public:
  explicit TablaGarantiasVista(QWidget* padre = nullptr);
  void FijarCabecera(int K);
  void Vaciar();
  // `etiquetaSi`: lo que sigue a " si " en cada porcentaje (K o el elemento elegido).
  void Mostrar(const TablaGarantias& t, const QString& etiquetaSi);
  // Con K = 6 y "si v Aciertos", solo las filas v..0.
  void MostrarFilas(int hasta);

 private:
  QLabel* lblDe_ = nullptr;
  std::array<QLabel*, 7> lblApu_{};
  std::array<QLabel*, 7> lblPor_{};
  std::array<std::array<QLabel*, 7>, 7> lblde_{};  // fila, columna (6..0)
  std::array<QLabel*, 7> titulos_{};
};

}  // namespace combiplan
