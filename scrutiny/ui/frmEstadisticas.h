#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "scrutiny/Estadisticas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class GraficoBarras;

// "ESTADISTICAS": estadísticas de un fichero de sorteos pasados, en texto y en gráfico de barras.
class frmEstadisticas : public QDialog {
  Q_OBJECT
 public:
  frmEstadisticas(EspacioTrabajo& et, IServicios& servicios, QWidget* padre = nullptr);
  const std::vector<SorteoHistorico>& Sorteos() const { return sorteos_; }
  const ResultadoEstadistica& Ultima() const { return ultima_; }

 private:
  void Cargar();
  void Limpiar();
  void Habilitar(bool si);
  void ElegirDato(int dato);
  void Consultar();
  void InformeTabulado();
  ConsultaSorteos LeerConsulta() const;
  void DibujarGrafico();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  std::vector<SorteoHistorico> sorteos_;
  ResultadoEstadistica ultima_;
  int dato_ = 0;
  std::string ruta_;

  QGroupBox *fraFichero_ = nullptr, *fraConsultas_ = nullptr, *fraDatos_ = nullptr;
  QLineEdit *txtFicheroASCII_ = nullptr, *txtSorteosCargados_ = nullptr;
  QLineEdit *txtTemporadaDESDE_ = nullptr, *txtTemporadaHASTA_ = nullptr, *txtSorteoDESDE_ = nullptr,
            *txtSorteoHASTA_ = nullptr;
  QLabel *lblTemporadaDESDE_ = nullptr, *lblSorteoDESDE_ = nullptr, *lblTemporadaHASTA_ = nullptr,
         *lblSorteoHASTA_ = nullptr, *lblSorteosConsultados_ = nullptr, *lblDatos_ = nullptr;
  QCheckBox* chkSolo6Numeros_ = nullptr;
  QComboBox* cboDia_ = nullptr;
  QPushButton *cmdDesdeFichero_ = nullptr, *cmdConsultar_ = nullptr, *cmdVolver_ = nullptr;
  QToolButton *imgINIFichero_ = nullptr, *cmdVerInformeTabulado_ = nullptr;
  std::array<QRadioButton*, kNumEstadisticas> optFiltro_{};
  QPlainTextEdit* txtDatos_ = nullptr;
  GraficoBarras* grafico_ = nullptr;
};

}  // namespace combiplan
