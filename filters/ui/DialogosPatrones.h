#pragma once
#include <array>

#include "filters/ui/DialogoFiltro.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace combiplan {

// Diálogos de los filtros de forma de la apuesta (1, 2, 3, 6, 7, 8, 9 y 14).

class frmFiltroALTOSBAJOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroALTOSBAJOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
};

class frmFiltroDECENAS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroDECENAS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  std::array<QCheckBox*, 11> figuras_{};
};

class frmFiltroDISTANCIAS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroDISTANCIAS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  void Diferencia(int par);
  std::array<QLineEdit*, 6> minimas_{}, maximas_{};
  std::array<QLabel*, 5> diferencias_{};
  QLineEdit *sumaMinima_ = nullptr, *sumaMaxima_ = nullptr;
  QCheckBox* ordenadas_ = nullptr;
};

class frmFiltroPARESIMPARES : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroPARESIMPARES(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
};

class frmFiltroSEGUIDOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroSEGUIDOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  std::array<QCheckBox*, 12> figuras_{};
};

class frmFiltroSUMAS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroSUMAS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  std::array<QLineEdit*, 10> minimas_{}, maximas_{};
};

class frmFiltroTERMINACIONES : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroTERMINACIONES(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  std::array<QCheckBox*, 11> figuras_{};
  QLineEdit *sumaMinima_ = nullptr, *sumaMaxima_ = nullptr;
};

class frmFiltroSUMASPORTRIOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroSUMASPORTRIOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 protected:
  bool AlVolver() override;

 private:
  std::array<QLineEdit*, 5> min1_{}, max1_{}, min2_{}, max2_{};
};

}  // namespace combiplan
