#include "scripts/captura/Ventanas.h"

#include <QComboBox>

#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"
#include "engine/ui/frmVentanaProceso.h"
#include "files/ui/frmASD.h"
#include "filters/ui/DialogoFiltro.h"
#include "filters/ui/DialogosFiltros.h"
#include "filters/ui/frmAciertos.h"
#include "filters/ui/frmFiltros.h"
#include "services/Formato.h"
#include "printing/ui/frmImprimir.h"
#include "printing/ui/frmImprimirInformePDF.h"
#include "printing/ui/frmImprimirMultiple.h"
#include <QListWidget>
#include <QPushButton>

namespace combiplan::captura {

namespace {
// Un diálogo de filtro con diez números elegidos (los de los grupos solo ofrecen esos).
QWidget* Dialogo(int f, EspacioTrabajo& et, IServicios& s) {
  for (int n : {3, 7, 12, 18, 22, 30, 31, 40, 45, 49}) et.Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  ConstruirListaNumeros(et);
  et.Filtros.Bajos[2] = et.Filtros.Bajos[3] = 1;
  return CrearDialogoFiltro(f, et, s, nullptr);
}
// n apuestas de seis números con el reintegro 7, para las ventanas de impresión.
ApuestasImpresion ApuestasDeMuestra(int32_t n) {
  ApuestasImpresion a;
  a.numeros.Redimensionar(n, 6);
  for (int32_t i = 1; i <= n; ++i)
    for (int e = 1; e <= 6; ++e) a.numeros(i, e) = static_cast<uint8_t>((e - 1) * 8 + 1 + (i * (e + 2)) % 8);
  a.extras.assign(static_cast<size_t>(n) + 1, 7);
  return a;
}
}  // namespace

const std::vector<VentanaCapturable>& Ventanas() {
  static const std::vector<VentanaCapturable> tabla = {
      {"frmPrincipal", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmPrincipal(et, s); }},
      {"frmPrincipal-diez",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         for (int n : {3, 7, 12, 18, 22, 30, 31, 40, 45, 49}) ConmutarNumero(et, n);
         ConmutarExtra(et, 4);
         v->Refrescar();
         return v;
       }},
      {"frmPrincipal-calculando",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         for (int n = 1; n <= 20; ++n) ConmutarNumero(et, n);
         v->Refrescar();
         v->BloquearControles();
         v->FijarTituloEspera(QStringLiteral("Analizando ..."));
         v->MostrarEspera(true);
         return v;
       }},
      {"frmPrincipal-euro",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmPrincipal(et, s);
         v->findChild<QComboBox*>(QStringLiteral("cboTipoJuego"))->setCurrentIndex(1);
         return v;
       }},
      {"frmReduccion", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmReduccion(et, s); }},
      {"frmVentanaProceso",
       [](EspacioTrabajo& et, IServicios&) -> QWidget* {
         auto* v = new frmVentanaProceso(et);
         v->TipoYMetodo("5 (n-1)", "Optimus");
         v->MejorCuenta("12", "Obtenida en el ciclo: 3");
         v->RotuloCiclos("7");
         v->Barra(2100);
         return v;
       }},
      {"frmASD",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         DatosASD d;
         d.nApuestas = 210;
         d.importe = FormatoImporte(210);
         d.boletos = 27;
         d.anio = "2026";
         return new frmASD(et, s, d);
       }},
      {"frmImprimir",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         et.Principal.ficheroBase = "MiCombinacion.xml";
         return new frmImprimir(et, s, 0, ApuestasDeMuestra(17));
       }},
      {"frmImprimir-visorqr",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmImprimir(et, s, 0, ApuestasDeMuestra(17));
         v->findChild<QComboBox*>(QStringLiteral("cboTipoPapel"))->setCurrentIndex(1);
         v->findChild<QPushButton*>(QStringLiteral("cmdVisorQR"))->click();
         return v;
       }},
      {"frmImprimirMultiple",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         auto* v = new frmImprimirMultiple(et, s);
         auto* lista = v->findChild<QListWidget*>(QStringLiteral("lstCombinacionesMultiples"));
         lista->addItems({QStringLiteral("1,7,13,22,35,41,48"), QStringLiteral("3,9,15,27,33")});
         return v;
       }},
      {"frmImprimirInformePDF",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         return new frmImprimirInformePDF(et, s, ApuestasDeMuestra(161));
       }},
      {"frmAcercaDe", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return new frmAcercaDe(et, s); }},
      {"frmFiltros",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         et.Filtros.FiltrosActivados[1] = et.Filtros.FiltrosActivados[8] = 1;
         et.EliminadasPorFiltro[1] = 1234567;
         et.EliminadasPorFiltro[8] = 8123;
         return new frmFiltros(et, s);
       }},
      {"frmFiltros-k5",
       [](EspacioTrabajo& et, IServicios& s) -> QWidget* {
         et.Parametros.K = 5;
         return new frmFiltros(et, s);
       }},
      {"frmAciertos",
       [](EspacioTrabajo&, IServicios&) -> QWidget* {
         auto* a = new frmAciertos;
         a->MaximoAcierto = 6;
         a->AciertosSeleccionados[1] = a->AciertosSeleccionados[3] = 1;
         return a;
       }},
      {"frmFiltroALTOSBAJOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(1, et, s); }},
      {"frmFiltroDECENAS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(2, et, s); }},
      {"frmFiltroDISTANCIAS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(3, et, s); }},
      {"frmFiltroGRUPOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(4, et, s); }},
      {"frmFiltroGRURELACIONADOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(5, et, s); }},
      {"frmFiltroPARESIMPARES", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(6, et, s); }},
      {"frmFiltroSEGUIDOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(7, et, s); }},
      {"frmFiltroSUMAS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(8, et, s); }},
      {"frmFiltroTERMINACIONES", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(9, et, s); }},
      {"frmFiltroPOSICIONES", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(10, et, s); }},
      {"frmFiltroHOMOLOGOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(11, et, s); }},
      {"frmFiltroGRUPOSApuestas", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(12, et, s); }},
      {"frmFiltroVALORACIONES", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(13, et, s); }},
      {"frmFiltroSUMASPORTRIOS", [](EspacioTrabajo& et, IServicios& s) -> QWidget* { return Dialogo(14, et, s); }},
  };
  return tabla;
}

}  // namespace combiplan::captura
