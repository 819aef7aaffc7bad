#pragma once
#include <QGroupBox>
#include <vector>

class QComboBox;
class QPushButton;

namespace combiplan {

class IServicios;
class RejillaNumeros;
class BotonImagen;

// Rejilla de números de una herramienta con "todos", "ninguno" y "al azar" (cboNumeros + cmdAlazar).
// Guarda qué números están marcados y avisa de cada cambio.
class PanelNumerosHerramienta : public QGroupBox {
  Q_OBJECT
 public:
  PanelNumerosHerramienta(const QString& titulo, const QString& nombreCeldas, const QString& textoAzar,
                          IServicios& servicios, QWidget* padre);

  // Números 1..maximo visibles; los de encima se desmarcan. `alAzar` = elemento inicial de cboNumeros.
  void FijarMaximo(int maximo, int alAzar);
  int Maximo() const { return maximo_; }
  void Marcar(int numero, bool marcado);
  bool Marcado(int numero) const;
  void DesmarcarTodos();
  // Los números marcados, ascendentes.
  std::vector<int> Marcados() const;
  int CuantosMarcados() const;
  RejillaNumeros* Rejilla() const { return rejilla_; }
  QComboBox* cboNumeros() const { return cboNumeros_; }
  QPushButton* cmdAlazar() const { return cmdAlazar_; }

 signals:
  void cambiado();

 private:
  IServicios& servicios_;
  RejillaNumeros* rejilla_ = nullptr;
  BotonImagen *imgALL_ = nullptr, *imgINI_ = nullptr;
  QComboBox* cboNumeros_ = nullptr;
  QPushButton* cmdAlazar_ = nullptr;
  int maximo_ = 90;
};

}  // namespace combiplan
