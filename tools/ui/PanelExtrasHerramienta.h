#pragma once
#include <QGroupBox>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace combiplan {

class IServicios;
class CeldaNumero;

// Extras que una herramienta añade a sus apuestas: lblEstrella(0..n−1), cboTipoReintegros,
// chkGuardarREINTEGROS y lblTitReintegros (el rótulo de los extras del tipo de juego). Solo se ofrecen los
// extras del tipo de juego (`delJuego`); sin ninguno, la casilla de añadirlos queda deshabilitada.
class PanelExtrasHerramienta : public QGroupBox {
  Q_OBJECT
 public:
  PanelExtrasHerramienta(int cuantos, const std::array<bool, 20>& delJuego, const QString& rotulo,
                         const QString& textoCasilla, QWidget* padre);

  // Sin la casilla marcada: true y `extras` vacío. Con ella: comprueba los extras (mensaje si no valen)
  // y asigna uno por apuesta (1..cuenta) según el modo elegido.
  bool Asignar(IServicios& sv, int32_t cuenta, std::vector<uint8_t>& extras) const;
  std::vector<uint8_t> Marcados() const;

 private:
  std::array<bool, 20> delJuego_;
  std::vector<CeldaNumero*> celdas_;
  QComboBox* cboTipoReintegros_ = nullptr;
  QCheckBox* chkGuardarREINTEGROS_ = nullptr;
  bool hayExtras_ = false;  // el tipo de juego tiene alguno
};

}  // namespace combiplan
