#include "printing/ui/VentanasImpresion.h"

#include "app/EspacioTrabajo.h"
#include "printing/DesdeEspacio.h"
#include "printing/ui/frmImprimir.h"
#include "printing/ui/frmImprimirInformePDF.h"
#include "printing/ui/frmImprimirMultiple.h"

namespace combiplan {

void AbrirfrmImprimir(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmImprimir v(et, servicios, 0, ApuestasDelResultado(et), padre);
  v.exec();
}

void AbrirfrmImprimirMultiple(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmImprimirMultiple v(et, servicios, padre);
  v.exec();
}

void AbrirfrmImprimirInformePDF(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmImprimirInformePDF v(et, servicios, ApuestasDelResultado(et), padre);
  v.exec();
}

void AbrirfrmImprimirSistema(QWidget* padre, EspacioTrabajo& et, IServicios& servicios, const MatrizApuestas& apuestas,
                             const std::vector<uint8_t>& extras) {
  ApuestasImpresion a;
  a.numeros = apuestas;
  if (extras.size() > static_cast<size_t>(apuestas.NumApuestas())) a.extras = extras;
  frmImprimir v(et, servicios, 2, std::move(a), padre);
  v.exec();
}

}  // namespace combiplan
