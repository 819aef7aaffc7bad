#pragma once
#include <QDialog>
#include <string>

#include "scrutiny/Escrutinio.h"

class QTableWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "Apuestas Premiadas": las apuestas con al menos `minimo` aciertos (0 = todas), con los acertados
// resaltados; se pueden guardar como texto.
class frmBoletosPremiados : public QDialog {
  Q_OBJECT
 public:
  // Filas que se muestran como mucho (el fichero guardado lleva todas).
  static constexpr size_t kMaxFilas = 20000;
  frmBoletosPremiados(EspacioTrabajo& et, IServicios& servicios, const ResultadoEscrutinio& r, int minimo,
                      const std::string& filtro, QWidget* padre = nullptr);

 private:
  void Guardar();
  EspacioTrabajo& et_;
  IServicios& servicios_;
  const ResultadoEscrutinio& resultado_;
  int minimo_;
  std::string filtro_;
};

}  // namespace combiplan
