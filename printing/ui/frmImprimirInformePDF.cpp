/*
 * Builds a modal dialog that previews the bet report one page at a time and then prints it. The
 * constructor splits the bet count into pages and blocks, builds a white page widget whose size
 * and label positions come from twip constants, and shows page 1. Clicking the header or footer
 * places one shared text editor over that label, and editando_ records which label is being
 * edited. TerminarEdicion writes the edited text back, so it runs before a page change, before a
 * new edit and before printing. Imprimir gathers the page texts, logo path and page-range settings
 * into a TrabajoInforme and passes it to ImprimirInforme.
 */
#include "printing/ui/frmImprimirInformePDF.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "i18n/ui/TraducirFormulario.h"
#include "printing/ui/ComunImpresion.h"
#include "printing/ui/SalidaQt.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {
namespace {

// La vista previa dibuja la página a 1/15 de twip por píxel (96 puntos por pulgada).
constexpr int kTwipsPorPixel = 15;
// Converts a twip rectangle to pixels by integer division, which truncates: 120 twips gives 8 px
// and 7000 gives 466 px.
QRect APixeles(int x, int y, int ancho, int alto) {
  return {x / kTwipsPorPixel, y / kTwipsPorPixel, ancho / kTwipsPorPixel, alto / kTwipsPorPixel};
}

}  // namespace

frmImprimirInformePDF::frmImprimirInformePDF(EspacioTrabajo& et, IServicios& servicios, ApuestasImpresion apuestas,
                                             QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios), apuestas_(std::move(apuestas)) {
  setObjectName(QStringLiteral("frmImprimirInformePDF"));
  setWindowTitle(QStringLiteral("Imprimir informe de apuestas"));
  setModal(true);
  // reparto_ must exist before Construir, because Construir uses numPaginas as the default last
  // page.
  reparto_ = CalcularRepartoInforme(apuestas_.N());
  Construir();
  TraducirFormulario(this, "FIMPRIMIRINFORMEPDF", et_.Principal.idioma, et_.Carpetas);
  lblCabecera_->setText(QString::fromStdString(TextoCabeceraInforme(reparto_, apuestas_.N())));
  // Sets the visibility of the range boxes for the combo's initial index. With zero pages,
  // MostrarPagina(1) returns at once and leaves the page blank.
  CambiarNumeroPaginas();
  MostrarPagina(1);
}

void frmImprimirInformePDF::Construir() {
  auto* raiz = new QHBoxLayout(this);
  // La página.
  picPagina_ = new QWidget;
  picPagina_->setObjectName(QStringLiteral("picPagina"));
  // The page widget has a fixed pixel size derived from the report page size in twips. The scroll
  // area shows whatever part does not fit.
  picPagina_->setFixedSize(kAnchoPaginaInforme / kTwipsPorPixel, kAltoPaginaInforme / kTwipsPorPixel);
  picPagina_->setAutoFillBackground(true);
  QPalette blanco = picPagina_->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  blanco.setColor(QPalette::WindowText, Qt::black);
  picPagina_->setPalette(blanco);
  QFont fija(QStringLiteral("Courier New"));
  fija.setStyleHint(QFont::TypeWriter);
  fija.setPixelSize(10);
  // Creates a label on the page at a fixed position, aligned top-left, in the 10-pixel fixed-pitch
  // font.
  auto rotulo = [&](const char* nombre, QRect r) {
    QLabel* l = Etiqueta(picPagina_, nombre, QString());
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(fija);
    return l;
  };
  // The header gets a bold 12-pixel copy of the font, replacing the one set by rotulo.
  lblCabecera_ = rotulo("lblCabecera", APixeles(120, 120, 7000, 1200));
  QFont negrita = fija;
  negrita.setBold(true);
  negrita.setPixelSize(12);
  lblCabecera_->setFont(negrita);
  lblCabecera_->setToolTip(QStringLiteral("Pulse para editar la cabecera"));
  imgLogo_ = rotulo("imgLogo", APixeles(kXPaginaInforme, 120, kAnchoBloqueInforme, 1200));
  // The pixmap is not stretched to the label. CargarLogo scales it beforehand, keeping the aspect
  // ratio.
  imgLogo_->setScaledContents(false);
  // One label per block slot on the page. Its slot index is stored in the "Index" property.
  for (int j = 0; j < kBloquesPorPaginaInforme; ++j) {
    const Casilla c = PosicionBloqueInforme(j);
    lblBoleto_[j] = rotulo("lblBoleto", APixeles(c.x, c.y, c.ancho, c.alto));
    lblBoleto_[j]->setProperty("Index", j);
  }
  lblPie_ = rotulo("lblPie", APixeles(120, kYPaginaInforme, 7000, 360));
  lblPie_->setText(QStringLiteral("Informe de apuestas generado con COMBIPLAN"));
  lblPie_->setToolTip(QStringLiteral("Pulse para editar el pie"));
  lblNumeroPagina_ = rotulo("lblNumeroPagina", APixeles(kXPaginaInforme, kYPaginaInforme, kAnchoBloqueInforme, 360));
  // Only the header and footer are filtered, so only those two labels can be clicked to edit.
  for (QLabel* l : {lblCabecera_, lblPie_}) l->installEventFilter(this);
  // A single hidden editor, a child of the page like the labels, so a label's geometry can be
  // copied onto it directly. It is also filtered so that losing focus commits the edit.
  txtEdicion_ = new QPlainTextEdit(picPagina_);
  txtEdicion_->setObjectName(QStringLiteral("txtEdicion"));
  txtEdicion_->hide();
  txtEdicion_->installEventFilter(this);
  desplazamiento_ = new QScrollArea(this);
  desplazamiento_->setWidget(picPagina_);
  desplazamiento_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
  // Adds 24 pixels to the page width so the whole page stays visible beside the vertical scroll
  // bar.
  desplazamiento_->setMinimumWidth(picPagina_->width() + 24);
  raiz->addWidget(desplazamiento_, 1);

  // Opciones.
  auto* lado = new QVBoxLayout;
  auto* g = new QGridLayout;
  cboNumeroPaginas_ = Selector(this, "cboNumeroPaginas", {"Todas", "Una", "Varias"});
  txtNPaginaINI_ = Caja(this, "txtNPaginaINI", QStringLiteral("1"));
  // The default last page is the page count, but never less than 1, even when there are no bets.
  txtNPaginaFIN_ = Caja(this, "txtNPaginaFIN", QString::number(std::max(1, reparto_.numPaginas)));
  for (QLineEdit* c : {txtNPaginaINI_, txtNPaginaFIN_}) {
    // Page numbers: at most 7 characters, digits only.
    c->setMaxLength(7);
    AplicarFiltroTeclas(c, kSoloDigitos, servicios_);
  }
  lblSeparador_ = Etiqueta(this, "lblSeparador", QStringLiteral("-"));
  auto* paginas = new QHBoxLayout;
  paginas->addWidget(txtNPaginaINI_);
  paginas->addWidget(lblSeparador_);
  paginas->addWidget(txtNPaginaFIN_);
  cboNombreImpresora_ = SelectorImpresoras(this, servicios_);
  txtImagen_ = Caja(this, "txtImagen", QString());
  txtImagen_->setReadOnly(true);
  auto* cmdAbrirImagen = Boton(this, "cmdAbrirImagen", QStringLiteral("..."));
  cmdAbrirImagen->setToolTip(QStringLiteral("Elegir el logotipo"));
  auto* cmdIniImagen = Boton(this, "cmdIniImagen", QStringLiteral("&Quitar logotipo"));
  auto* l1 = new QLabel(QStringLiteral("Pá&ginas :"), this);
  l1->setBuddy(cboNumeroPaginas_);
  auto* l2 = new QLabel(QStringLiteral("Im&presora :"), this);
  l2->setBuddy(cboNombreImpresora_);
  auto* l3 = new QLabel(QStringLiteral("&Logotipo :"), this);
  l3->setBuddy(cmdAbrirImagen);
  g->addWidget(l1, 0, 0);
  g->addWidget(cboNumeroPaginas_, 0, 1);
  g->addLayout(paginas, 1, 1);
  g->addWidget(l2, 2, 0);
  g->addWidget(cboNombreImpresora_, 2, 1);
  g->addWidget(l3, 3, 0);
  auto* logo = new QHBoxLayout;
  logo->addWidget(txtImagen_, 1);
  logo->addWidget(cmdAbrirImagen);
  g->addLayout(logo, 3, 1);
  g->addWidget(cmdIniImagen, 4, 1);
  lado->addLayout(g);
  auto* nav = new QHBoxLayout;
  cmdAnterior_ = Boton(this, "cmdPaginaAnterior", QStringLiteral("< P&ágina"));
  cmdSiguiente_ = Boton(this, "cmdPaginaSiguiente", QStringLiteral("Pági&na >"));
  nav->addWidget(cmdAnterior_);
  nav->addWidget(cmdSiguiente_);
  lado->addLayout(nav);
  lado->addStretch();
  auto* cmdImprimir = Boton(this, "cmdImprimir", QStringLiteral("&Imprimir"));
  auto* cmdVolver = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  lado->addWidget(cmdImprimir);
  lado->addWidget(cmdVolver);
  raiz->addLayout(lado);

  connect(cboNumeroPaginas_, &QComboBox::currentIndexChanged, this, &frmImprimirInformePDF::CambiarNumeroPaginas);
  connect(cmdAbrirImagen, &QPushButton::clicked, this, &frmImprimirInformePDF::AbrirImagen);
  // Removing the logo clears both the path and the image, so the next print gets an empty logo
  // path.
  connect(cmdIniImagen, &QPushButton::clicked, this, [this] {
    txtImagen_->clear();
    imgLogo_->clear();
  });
  // Stepping past either end is harmless because MostrarPagina ignores pages out of range. The
  // buttons are also disabled at the ends.
  connect(cmdAnterior_, &QPushButton::clicked, this, [this] { MostrarPagina(pagina_ - 1); });
  connect(cmdSiguiente_, &QPushButton::clicked, this, [this] { MostrarPagina(pagina_ + 1); });
  connect(cmdImprimir, &QPushButton::clicked, this, &frmImprimirInformePDF::Imprimir);
  connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
  QuitarCerrarMenuSistema(this, true, cmdVolver);
  resize(1000, 700);
}

void frmImprimirInformePDF::MostrarPagina(int32_t p) {
  // Pages are numbered from 1 to numPaginas. Any other value, or a report with no pages, leaves
  // the view unchanged.
  if (reparto_.numPaginas == 0 || p < 1 || p > reparto_.numPaginas) return;
  // Commits an open header or footer edit before the page changes.
  TerminarEdicion();
  pagina_ = p;
  // primero and ultimo are the block indices of this page. Slots past ultimo, as on a last page
  // that is not full, are hidden instead of filled.
  const auto [primero, ultimo] = BloquesDePagina(p, reparto_.numBoletos);
  for (int j = 0; j < kBloquesPorPaginaInforme; ++j) {
    const int32_t i = primero + j;
    lblBoleto_[j]->setVisible(i <= ultimo);
    if (i <= ultimo)
      lblBoleto_[j]->setText(
          QString::fromStdString(TextoBloqueInforme(apuestas_, et_.Principal.guardarExtras, i, reparto_.numBoletos)));
  }
  lblNumeroPagina_->setText(QString::fromStdString(TextoNumeroPagina(p, reparto_.numPaginas)));
  cmdAnterior_->setEnabled(p > 1);
  cmdSiguiente_->setEnabled(p < reparto_.numPaginas);
}

bool frmImprimirInformePDF::eventFilter(QObject* objeto, QEvent* evento) {
  // A press on the header or footer opens the editor and is consumed, so the label itself never
  // receives it.
  if (evento->type() == QEvent::MouseButtonPress && (objeto == lblCabecera_ || objeto == lblPie_)) {
    Editar(static_cast<QLabel*>(objeto));
    return true;
  }
  // Losing focus commits the edit. The event is still passed on to the base filter.
  if (objeto == txtEdicion_ && evento->type() == QEvent::FocusOut) TerminarEdicion();
  return QDialog::eventFilter(objeto, evento);
}

void frmImprimirInformePDF::Editar(QLabel* rotulo) {
  // Commits any edit already open first, so moving from header to footer keeps the header text.
  TerminarEdicion();
  editando_ = rotulo;
  txtEdicion_->setGeometry(rotulo->geometry());
  txtEdicion_->setPlainText(rotulo->text());
  txtEdicion_->show();
  txtEdicion_->raise();
  txtEdicion_->setFocus();
}

void frmImprimirInformePDF::TerminarEdicion() {
  // Returns at once when no edit is open, which makes repeated calls harmless.
  if (!editando_) return;
  QLabel* rotulo = editando_;
  // editando_ is cleared before the editor is hidden. Hiding the focused editor can send FocusOut,
  // which calls this method again, and that nested call then returns at once.
  editando_ = nullptr;
  rotulo->setText(txtEdicion_->toPlainText());
  txtEdicion_->hide();
  txtEdicion_->clear();
}

void frmImprimirInformePDF::AbrirImagen() {
  PeticionFichero pet;
  pet.filtro = "Ficheros gráficos (*.bmp)|*.bmp|Ficheros gráficos (*.gif)|*.gif|Ficheros gráficos (*.jpg)|*.jpg|";
  pet.titulo = et_.Texto("FPRINCIPAL0041", "Abrir Imagen");
  std::string ruta = servicios_.AbrirFicheroDialogo(pet);
  // An empty path means the file dialog was cancelled.
  if (ruta.empty()) return;
  // Collapses doubled backslashes by deleting one character of each pair until none are left; four
  // backslashes in a row end up as one.
  for (size_t p; (p = ruta.find("\\\\")) != std::string::npos;) ruta.erase(p, 1);
  CargarLogo(QString::fromStdString(ruta));
}

void frmImprimirInformePDF::CargarLogo(const QString& ruta) {
  const QPixmap imagen(ruta);
  // A null pixmap means the file could not be loaded. The current path and image are then left as
  // they were.
  if (imagen.isNull()) {
    servicios_.Mensaje("ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA", IconoMensaje::Error);
    return;
  }
  txtImagen_->setText(ruta);
  // The image is scaled to fit the logo label, keeping its aspect ratio.
  imgLogo_->setPixmap(imagen.scaled(imgLogo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmImprimirInformePDF::CambiarNumeroPaginas() {
  // Index 0 (all pages) hides the range boxes, 1 (one page) shows only the first box, and 2
  // (several pages) shows both boxes and the dash.
  const int modo = cboNumeroPaginas_->currentIndex();
  txtNPaginaINI_->setVisible(modo >= 1);
  lblSeparador_->setVisible(modo == 2);
  txtNPaginaFIN_->setVisible(modo == 2);
}

void frmImprimirInformePDF::Imprimir() {
  // Commits an edit in progress so that the text just typed is printed.
  TerminarEdicion();
  TrabajoInforme t;
  // Points to this dialog's own bets, so the job is only valid while the dialog exists.
  t.apuestas = &apuestas_;
  t.conExtras = et_.Principal.guardarExtras;
  t.cabecera = lblCabecera_->text().toStdString();
  t.pie = lblPie_->text().toStdString();
  t.logotipo = txtImagen_->text().toStdString();
  t.modoPaginas = cboNumeroPaginas_->currentIndex();
  // Page numbers are passed as raw text; ImprimirInforme checks them.
  t.txtIni = txtNPaginaINI_->text().toStdString();
  t.txtFin = txtNPaginaFIN_->text().toStdString();
  SalidaQt salida(servicios_, cboNombreImpresora_->currentText(), QStringLiteral("INFORME_APUESTAS.pdf"));
  const ResultadoImpresion r = ImprimirInforme(t, servicios_, salida);
  // When the result names a range field at fault, the first-page box is focused and its text
  // selected for correction.
  if (r.foco != FocoRango::Ninguno) {
    txtNPaginaINI_->setFocus();
    txtNPaginaINI_->selectAll();
  }
}

}  // namespace combiplan
