#pragma once
#include "filters/ui/DialogoFiltro.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace combiplan {

struct GrupoDeApuestas;

// GRUPOS DE APUESTAS: un grupo de apuestas cargadas por página, 10 páginas.
class frmFiltroGRUPOSApuestas : public DialogoFiltro {
  Q_OBJECT
 public:
  frmFiltroGRUPOSApuestas(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  void MostrarPagina(int pagina);

 protected:
  bool AlVolver() override;

 private:
  GrupoDeApuestas& Grupo();
  void GuardarPagina();
  void MostrarGrupo();
  void Cargar();
  void AbrirXML();
  void GuardarXML();
  void Borrar();
  void Modificar();

  QLabel* pagina_ = nullptr;
  QLineEdit *fichero_ = nullptr, *minimo_ = nullptr, *maximo_ = nullptr;
  QListWidget* lista_ = nullptr;
  QComboBox *primera_ = nullptr, *ultima_ = nullptr, *aciertosMin_ = nullptr, *aciertosMax_ = nullptr;
};

}  // namespace combiplan
