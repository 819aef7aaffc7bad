#pragma once
#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

#include "engine/BibliotecaSistemas.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace combiplan {

struct CarpetasPrograma;
class IServicios;

// "Biblioteca": los sistemas "T si M" comprobados de la biblioteca para apuestas de K números. El jugador
// elige V, M y T (cboBibliotecaV, cboBibliotecaM, cboBibliotecaT), ve cuántas apuestas tiene y la mejor
// cuenta publicada (lblBibliotecaApuestas) y lo usa (cmdBiblioteca): `sistemaElegido` avisa entonces de
// que Elegido() tiene sus apuestas en posiciones 1..V.
class PanelBibliotecaSistemas : public QGroupBox {
  Q_OBJECT
 public:
  PanelBibliotecaSistemas(const CarpetasPrograma& carpetas, IServicios& servicios, int K, int maximoV, QWidget* padre);

  struct Sistema {
    FichaSistema ficha;
    MatrizApuestas posiciones;
  };
  const Sistema& Elegido() const { return elegido_; }
  // Sus controles en el orden del tabulador.
  std::vector<QWidget*> OrdenTabulador() const;

 signals:
  void sistemaElegido();

 private:
  void LlenarV();
  void LlenarM();
  void LlenarT();
  // Los valores (`valor`) de las fichas que `vale` acepta, sin repetir, en la lista.
  void Rellenar(QComboBox* lista, int (*valor)(const FichaSistema&),
                const std::function<bool(const FichaSistema&)>& vale, bool descendente);
  void MostrarFicha();
  void Usar();

  IServicios& servicios_;
  int K_;
  BibliotecaSistemas biblioteca_;
  std::vector<FichaSistema> fichas_;  // las de K, con V hasta el máximo del juego
  Sistema elegido_;
  QComboBox *cboBibliotecaV_ = nullptr, *cboBibliotecaT_ = nullptr, *cboBibliotecaM_ = nullptr;
  QLabel* lblBibliotecaApuestas_ = nullptr;
  QPushButton* cmdBiblioteca_ = nullptr;
};

}  // namespace combiplan
