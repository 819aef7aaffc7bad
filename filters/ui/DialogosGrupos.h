#pragma once
#include <array>

#include "filters/ui/DialogoFiltro.h"

class QLabel;
class QLineEdit;

namespace combiplan {

class RejillaNumeros;

// GRUPOS DE NUMEROS: tres grupos por página, 70 páginas.
class frmFiltroGRUPOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroGRUPOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  void MostrarPagina(int pagina);

 protected:
  bool AlVolver() override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  int Grupo(int columna) const;
  void Refrescar();
  QLabel* pagina_ = nullptr;
  std::array<QLabel*, 3> rotulos_{};
  std::array<RejillaNumeros*, 3> rejillas_{};
  std::array<QLineEdit*, 3> aciertos_{};
};

// GRUPOS RELACIONADOS: un grupo de seis subgrupos y seis condiciones por página, 60 páginas.
class frmFiltroGRURELACIONADOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroGRURELACIONADOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  void MostrarPagina(int pagina);

 protected:
  bool AlVolver() override;

 private:
  int Fila(int subgrupo) const;
  void Refrescar();
  QLabel* pagina_ = nullptr;
  std::array<RejillaNumeros*, 6> rejillas_{};
  std::array<QLineEdit*, 6> condiciones_{};
};

// POSICIONES: los números permitidos en cada una de las seis bolas.
class frmFiltroPOSICIONES : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroPOSICIONES(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);

 private:
  void GuardarBola(int bola);
  std::array<RejillaNumeros*, 7> rejillas_{};  // 1..6
};

// HOMOLOGOS: tamaños de clase permitidos y la lista de las nueve clases.
class frmFiltroHOMOLOGOS : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroHOMOLOGOS(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
};

}  // namespace combiplan
