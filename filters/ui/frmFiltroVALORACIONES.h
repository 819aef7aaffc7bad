#pragma once
#include <array>
#include <cstdint>

#include "filters/ui/DialogoFiltro.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace combiplan {

// GRUPOS VALORACIONES: valoración de los números 1..49 y cuatro intervalos por página, 10 páginas.
class frmFiltroVALORACIONES : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroVALORACIONES(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  void MostrarPagina(int pagina);
  bool GuardarPagina();
  std::array<int16_t, 50> ValoracionesMostradas() const;
  void MostrarValoraciones(const std::array<int16_t, 50>& v);
  void Resumen();
  void AbrirPorcentajes();
  void GuardarPorcentajes();

  QLabel *pagina_ = nullptr, *seleccionadas_ = nullptr, *suma_ = nullptr;
  std::array<QComboBox*, 50> combos_{};  // 1..49
  std::array<QLabel*, 50> rotulos_{};
  std::array<QLineEdit*, 4> minimas_{}, maximas_{};
};

}  // namespace combiplan
