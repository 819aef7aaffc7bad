#pragma once
#include <QChartView>
#include <cstdint>

class QLabel;
class QValueAxis;

namespace combiplan {

// Vista de un gráfico de barras de cuentas: el eje vertical con marcas en números enteros y, cuando no
// hay nada que contar, el aviso "No hay datos que mostrar" en medio del gráfico.
class GraficoBarras : public QChartView {
  Q_OBJECT
 public:
  explicit GraficoBarras(QWidget* padre = nullptr);

  // Eje vertical de 0 a la mayor cuenta (o algo más, hasta una marca), con las marcas en enteros.
  static QValueAxis* EjeCuentas(int64_t mayor, QObject* padre);
  // Pone el gráfico (y libera el anterior); sin datos, muestra el aviso encima.
  void Mostrar(QChart* grafico, bool hayDatos);
  bool HayDatos() const { return hayDatos_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  QLabel* lblSinDatos_ = nullptr;
  bool hayDatos_ = false;
};

}  // namespace combiplan
