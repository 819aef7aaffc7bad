/*
 * Declares the report print dialog. It owns its bets and page split, and the page currently shown.
 * It holds one label per block slot plus a header, footer, logo and page-number label, all on a
 * scrollable page widget, and one shared editor for the header and footer. MostrarPagina is
 * public, so code outside the dialog can move the preview.
 */
#pragma once
#include <QDialog>
#include <cstdint>

#include "printing/Informe.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// "Imprimir informe de apuestas": las apuestas en páginas de hasta 20 bloques de 8, con cabecera y pie
// editables y un logotipo.
class frmImprimirInformePDF : public QDialog {
  Q_OBJECT
 public:
  frmImprimirInformePDF(EspacioTrabajo& et, IServicios& servicios, ApuestasImpresion apuestas,
                        QWidget* padre = nullptr);
  // Number of bets held in apuestas_.
  int32_t publicApuestasMostrar() const { return apuestas_.N(); }
  const RepartoInforme& Reparto() const { return reparto_; }
  // Page currently shown, counted from 1.
  int32_t PaginaMostrada() const { return pagina_; }
  // Shows page p. Pages out of range are ignored.
  void MostrarPagina(int32_t p);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir();
  void Editar(QLabel* rotulo);
  void TerminarEdicion();
  void AbrirImagen();
  void CargarLogo(const QString& ruta);
  void CambiarNumeroPaginas();
  void Imprimir();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  ApuestasImpresion apuestas_;
  RepartoInforme reparto_;
  int32_t pagina_ = 1;
  QScrollArea* desplazamiento_;
  QWidget* picPagina_;
  // lblBoleto_ has one label per block slot of a page, indexed by slot.
  QLabel *lblCabecera_, *lblPie_, *imgLogo_, *lblNumeroPagina_, *lblBoleto_[kBloquesPorPaginaInforme];
  QPlainTextEdit* txtEdicion_;
  // Label whose text is being edited, or null when no edit is open.
  QLabel* editando_ = nullptr;
  QComboBox *cboNumeroPaginas_, *cboNombreImpresora_;
  QLineEdit *txtNPaginaINI_, *txtNPaginaFIN_, *txtImagen_;
  QLabel* lblSeparador_;
  QPushButton *cmdAnterior_, *cmdSiguiente_;
};

}  // namespace combiplan
