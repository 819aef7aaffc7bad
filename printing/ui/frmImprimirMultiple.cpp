/*
 * Builds the multiple-bet print dialog. The user builds a list of multiple bets by typing them one
 * at a time or by loading a text file, and can save the list or view it in an editor. Each entry
 * is validated before it is added. The settings on the right (paper, model, draw, margins, options
 * and ticket range) are read into a TrabajoMultiple by Trabajo. Imprimir sends that job to a
 * printer or PDF, and Prueba draws only the first bet on the preview canvas. The constructor
 * builds the widgets first and then applies the saved sheet settings, the default paper and the
 * initial model, range and count states.
 */
#include "printing/ui/frmImprimirMultiple.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

#include "app/EspacioTrabajo.h"
#include "files/Comun.h"
#include "printing/DesdeEspacio.h"
#include "printing/ui/ComunImpresion.h"
#include "printing/ui/LienzoImpresion.h"
#include "printing/ui/SalidaQt.h"
#include "services/Ficheros.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/Texto.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {
namespace {

// File dialog filter made of description|pattern pairs, each followed by a bar.
constexpr const char* kFiltroLista = "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|";

}  // namespace

frmImprimirMultiple::frmImprimirMultiple(EspacioTrabajo& et, IServicios& servicios, QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios) {
  setObjectName(QStringLiteral("frmImprimirMultiple"));
  setWindowTitle(QStringLiteral("PANEL DE IMPRESION MODO MULTIPLE"));
  setModal(true);
  Construir();
  MostrarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_);
  // Opens with reverse-of-ticket paper selected.
  cboTipoPapel_->setCurrentIndex(kMultipleReverso);
  txtNombreQuinielaBase_->setText(QString::fromStdString(NombreBaseImpresion(et_)));
  // These calls set the model label and JOKER box, the range control visibility and the count
  // label for the initial state.
  CambiarTipoBoleto();
  CambiarModoBoletos();
  ActualizarCuenta();
  picREVBoleto_->Mostrar(PlantillaBoleto(kModelo117));
}

void frmImprimirMultiple::Construir() {
  auto* raiz = new QHBoxLayout(this);

  // La lista de apuestas.
  auto* lista = new QGroupBox(QStringLiteral("Apuestas múltiples"), this);
  auto* vl = new QVBoxLayout(lista);
  auto* entrada = new QHBoxLayout;
  txtApuesta_ = Caja(lista, "txtApuesta", QString());
  // The bet entry accepts only digits and commas.
  AplicarFiltroTeclas(txtApuesta_, kDigitosYComas, servicios_);
  auto* lblApuesta = new QLabel(QStringLiteral("Ap&uesta :"), lista);
  lblApuesta->setBuddy(txtApuesta_);
  entrada->addWidget(lblApuesta);
  entrada->addWidget(txtApuesta_, 1);
  auto* cmdADD = Boton(lista, "cmdADDApuesta", QStringLiteral("&Añadir"));
  entrada->addWidget(cmdADD);
  vl->addLayout(entrada);
  auto* nota = new QLabel(QStringLiteral("Nota : Los números de la apuesta deben estar separados por comas."), lista);
  nota->setWordWrap(true);
  vl->addWidget(nota);
  lstCombinacionesMultiples_ = new QListWidget(lista);
  lstCombinacionesMultiples_->setObjectName(QStringLiteral("lstCombinacionesMultiples"));
  vl->addWidget(lstCombinacionesMultiples_, 1);
  lblApuestasCargadas_ = Etiqueta(lista, "lblApuestasCargadas", QString());
  vl->addWidget(lblApuestasCargadas_);
  auto* gl = new QGridLayout;
  auto* cmdDel = Boton(lista, "cmdDelApuesta", QStringLiteral("&Quitar"));
  auto* cmdDelAll = Boton(lista, "cmdDELALL", QStringLiteral("Quitar &todas"));
  auto* cmdAyuda = Boton(lista, "cmdAyudaFormatos", QStringLiteral("?"));
  cmdAyuda->setToolTip(QStringLiteral("Tamaños de apuesta múltiple"));
  auto* cmdAbrir = Boton(lista, "cmdAbrirASCII", QStringLiteral("Ab&rir..."));
  auto* cmdGuardar = Boton(lista, "cmdGuardarASCII", QStringLiteral("&Guardar..."));
  auto* cmdBloc = Boton(lista, "cmdVerBlocDeNotas", QStringLiteral("Ver en &editor"));
  gl->addWidget(cmdDel, 0, 0);
  gl->addWidget(cmdDelAll, 0, 1);
  gl->addWidget(cmdAyuda, 0, 2);
  gl->addWidget(cmdAbrir, 1, 0);
  gl->addWidget(cmdGuardar, 1, 1);
  gl->addWidget(cmdBloc, 1, 2);
  vl->addLayout(gl);
  raiz->addWidget(lista, 2);

  // Configuración e impresión.
  auto* derecha = new QVBoxLayout;
  lblColorBoleto_ = Etiqueta(this, "lblColorBoleto", QString());
  lblColorBoleto_->setAlignment(Qt::AlignCenter);
  QFont grande = lblColorBoleto_->font();
  grande.setPointSize(grande.pointSize() + 3);
  grande.setBold(true);
  lblColorBoleto_->setFont(grande);
  derecha->addWidget(lblColorBoleto_);
  auto* config = new QGroupBox(QStringLiteral("Configuración"), this);
  auto* g = new QGridLayout(config);
  // The combo indices are passed on as they stand: papel takes the paper index, and model index 1
  // means 342, anything else 117.
  cboTipoPapel_ = Selector(config, "cboTipoPapel", {"Boletos Oficiales", "Papel en Blanco", "Reverso Boletos"});
  cboTipoBoleto_ = Selector(config, "cboTipoBoleto", {"117-Primitiva", "342-BonoLoto"});
  cboTipoSorteo_ = Selector(config, "cboTipoSorteo", {"Un sorteo", "Semana en curso", "Dos semanas"});
  cboOrientacion_ = Selector(config, "cboOrientacion", {"Horizontal", "Vertical"});
  cboNombreImpresora_ = SelectorImpresoras(config, servicios_);
  txtAnchura_ = Caja(config, "txtAnchuraREVERSOBOLETOS", QString());
  txtAltura_ = Caja(config, "txtAlturaREVERSOBOLETOS", QString());
  // Margins: at most 6 characters, using the margin key filter, which allows negative values.
  for (QLineEdit* c : {txtAnchura_, txtAltura_}) {
    c->setMaxLength(6);
    AplicarFiltroTeclas(c, kMargen, servicios_);
  }
  txtNombreQuinielaBase_ = Caja(config, "txtNombreQuinielaBase", QString());
  int f = 0;
  // Adds a buddy label in column 0 and the control in column 1 of the next row, then moves f to
  // the following row.
  auto fila = [&](const char* texto, QWidget* control) {
    auto* l = new QLabel(QString::fromUtf8(texto), config);
    l->setBuddy(control);
    g->addWidget(l, f, 0);
    g->addWidget(control, f++, 1);
  };
  fila("Tipo &de Papel :", cboTipoPapel_);
  fila("&Modelo de Boleto :", cboTipoBoleto_);
  fila("Tipo de &Sorteo :", cboTipoSorteo_);
  fila("&Orientación :", cboOrientacion_);
  fila("Im&presora :", cboNombreImpresora_);
  fila("&1. Margen Izquierdo :", txtAnchura_);
  fila("&2. Margen Superior  :", txtAltura_);
  fila("&Nombre :", txtNombreQuinielaBase_);
  g->addWidget(new QLabel(QStringLiteral("Los márgenes permiten valores negativos"), config), f++, 0, 1, 2);
  chkJOKER_ = Marcable(config, "chkJOKER", "Imprimir y Marcar casilla de &JOKER");
  chkInfoCombi_ = Marcable(config, "chkInfoCombi", "Imprimir In&formación Numérica");
  chkCodigoBarras_ = Marcable(config, "chkCodigoBarras", "Imprimir Códigos de &Barras");
  chkCabeceraBoleto_ = Marcable(config, "chkCabeceraBoleto", "Imprimir &Cabecera/Pie y Nº Boleto");
  chkInfoCombi_->setChecked(true);
  chkCodigoBarras_->setChecked(true);
  chkCabeceraBoleto_->setChecked(true);
  for (QCheckBox* c : {chkJOKER_, chkInfoCombi_, chkCodigoBarras_, chkCabeceraBoleto_}) g->addWidget(c, f++, 0, 1, 2);
  derecha->addWidget(config);

  // The ticket range group sits in the left column, under the list.
  auto* boletos = new QGroupBox(QStringLiteral("Boletos"), lista);
  auto* gb = new QGridLayout(boletos);
  // The callback updates which range controls are visible whenever an option changes.
  boletos_ = CrearControlesBoletos(boletos, servicios_, false, [this] { CambiarModoBoletos(); });
  // The three options go in column 0. The range fields sit beside option 1 and the single-ticket
  // field beside option 2.
  for (int i = 0; i < 3; ++i) gb->addWidget(boletos_.opciones[i], i, 0);
  gb->addWidget(boletos_.intervalo, 1, 1);
  gb->addWidget(boletos_.unBoleto, 2, 1);
  vl->addWidget(boletos);
  picREVBoleto_ = new LienzoImpresion(kAnchoBoleto, kAltoBoleto, this);
  picREVBoleto_->setObjectName(QStringLiteral("picREVBoleto"));
  derecha->addWidget(picREVBoleto_);
  auto* botones = new QHBoxLayout;
  auto* cmdImprimir = Boton(this, "cmdImprimir", QStringLiteral("&Imprimir"));
  auto* cmdPrueba = Boton(this, "cmdPrueba", QStringLiteral("Prueba co&locación"));
  auto* cmdGrafico = Boton(this, "cmdGraficoAyudaImpresionReverso", QStringLiteral("?"));
  cmdGrafico->setToolTip(QStringLiteral("Reverso del boleto y sus casillas"));
  auto* cmdVolver = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  botones->addWidget(cmdImprimir);
  botones->addWidget(cmdPrueba);
  botones->addWidget(cmdGrafico);
  botones->addStretch();
  botones->addWidget(cmdVolver);
  derecha->addLayout(botones);
  raiz->addLayout(derecha, 3);

  // The count label follows rows inserted into or removed from the list model. The editing methods
  // also update it themselves.
  connect(lstCombinacionesMultiples_->model(), &QAbstractItemModel::rowsInserted, this,
          &frmImprimirMultiple::ActualizarCuenta);
  connect(lstCombinacionesMultiples_->model(), &QAbstractItemModel::rowsRemoved, this,
          &frmImprimirMultiple::ActualizarCuenta);
  connect(cmdADD, &QPushButton::clicked, this, &frmImprimirMultiple::Anadir);
  // Enter in the bet box adds the bet, the same as the button.
  IntroHace(txtApuesta_, [this] { Anadir(); });
  connect(cmdDel, &QPushButton::clicked, this, &frmImprimirMultiple::Borrar);
  connect(cmdDelAll, &QPushButton::clicked, this, &frmImprimirMultiple::BorrarTodas);
  connect(cmdAyuda, &QPushButton::clicked, this,
          [this] { servicios_.Mensaje(TextoTamanosMultiple(), IconoMensaje::Informacion); });
  connect(cmdAbrir, &QPushButton::clicked, this, &frmImprimirMultiple::AbrirLista);
  connect(cmdGuardar, &QPushButton::clicked, this, &frmImprimirMultiple::GuardarLista);
  connect(cmdBloc, &QPushButton::clicked, this, &frmImprimirMultiple::VerEnBlocDeNotas);
  connect(cboTipoBoleto_, &QComboBox::currentIndexChanged, this, &frmImprimirMultiple::CambiarTipoBoleto);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmImprimirMultiple::Imprimir);
  connect(cmdPrueba, &QPushButton::clicked, this, &frmImprimirMultiple::Prueba);
  // Redraws the blank template of the selected model, replacing any test drawing.
  connect(cmdGrafico, &QPushButton::clicked, this, [this] {
    picREVBoleto_->Mostrar(PlantillaBoleto(cboTipoBoleto_->currentIndex() == 1 ? kModelo342 : kModelo117));
  });
  connect(cmdVolver, &QPushButton::clicked, this, &frmImprimirMultiple::Volver);
  QuitarCerrarMenuSistema(this, true, cmdVolver);
}

// Returns the entry texts in list order.
std::vector<std::string> frmImprimirMultiple::Lista() const {
  std::vector<std::string> r;
  r.reserve(static_cast<size_t>(lstCombinacionesMultiples_->count()));
  for (int i = 0; i < lstCombinacionesMultiples_->count(); ++i)
    r.push_back(lstCombinacionesMultiples_->item(i)->text().toStdString());
  return r;
}

void frmImprimirMultiple::ActualizarCuenta() {
  lblApuestasCargadas_->setText(QString::number(lstCombinacionesMultiples_->count()) +
                                QStringLiteral(" Apuestas cargadas"));
}

void frmImprimirMultiple::Anadir() {
  // Surrounding spaces are removed; an empty entry is ignored with no message.
  const QString texto = txtApuesta_->text().trimmed();
  if (texto.isEmpty()) return;
  // An invalid bet shows its cause and keeps the text in the box for correction. Valid bets are
  // appended even if they are already in the list.
  if (const auto bien = ValidarApuestaMultiple(texto.toStdString()); !bien) {
    servicios_.Mensaje(bien.Causa(), IconoMensaje::Error);
    txtApuesta_->setFocus();
    return;
  }
  lstCombinacionesMultiples_->addItem(texto);
  txtApuesta_->clear();
  txtApuesta_->setFocus();
  ActualizarCuenta();
}

void frmImprimirMultiple::Borrar() {
  const int fila = lstCombinacionesMultiples_->currentRow();
  // Nothing is removed unless there is a current row and that item is selected.
  if (fila < 0 || !lstCombinacionesMultiples_->currentItem()->isSelected()) return;
  // takeItem hands back ownership of the item, so it is deleted here.
  delete lstCombinacionesMultiples_->takeItem(fila);
  ActualizarCuenta();
}

void frmImprimirMultiple::BorrarTodas() {
  // Confirmation is asked only when the list has entries.
  if (lstCombinacionesMultiples_->count() == 0) return;
  if (servicios_.PreguntarSiNo("SE ELIMINARAN TODAS LAS APUESTAS DE LA LISTA, ¿ DESEA CONTINUAR ?") == Respuesta::No)
    return;
  lstCombinacionesMultiples_->clear();
  ActualizarCuenta();
}

void frmImprimirMultiple::AbrirLista() {
  PeticionFichero pet;
  pet.filtro = kFiltroLista;
  pet.indiceFiltro = 1;
  pet.titulo = "Abrir lista de apuestas múltiples";
  const std::string ruta = servicios_.AbrirFicheroDialogo(pet);
  if (ruta.empty()) return;
  try {
    // The list is replaced only after the file has been read. If LeerListaMultiple throws, the old
    // list stays and the error is shown.
    const ListaLeida l = LeerListaMultiple(ruta);
    lstCombinacionesMultiples_->clear();
    for (const auto& a : l.apuestas) lstCombinacionesMultiples_->addItem(QString::fromStdString(a));
    ActualizarCuenta();
    if (!l.rechazos.empty()) {
      std::string texto = "Se han descartado " + std::to_string(l.rechazos.size()) + " líneas del fichero:";
      // Shows the number of rejected lines and at most the first 10. With 13 rejects, the message
      // says 13, lists 10 lines and ends with "...".
      for (size_t i = 0; i < l.rechazos.size() && i < 10; ++i) texto += "\n" + l.rechazos[i];
      if (l.rechazos.size() > 10) texto += "\n...";
      servicios_.Mensaje(texto, IconoMensaje::Aviso);
    }
  } catch (const std::exception& e) {
    servicios_.Mensaje(std::string("ERROR: ") + e.what(), IconoMensaje::Error);
  }
}

void frmImprimirMultiple::GuardarLista() {
  // An empty list is not saved.
  if (lstCombinacionesMultiples_->count() == 0) {
    servicios_.Mensaje("LA LISTA ESTA VACIA", IconoMensaje::Aviso);
    return;
  }
  PeticionFichero pet;
  pet.filtro = kFiltroLista;
  pet.indiceFiltro = 1;
  pet.titulo = "Guardar lista de apuestas múltiples";
  pet.nombreFichero = "MULTIPLES.txt";
  const std::string ruta = servicios_.GuardarFicheroDialogo(pet);
  if (ruta.empty()) return;
  // Writes the list text through EscribirFicheroAtomico. A failure shows the translated save error
  // followed by the cause in parentheses.
  if (const auto bien = EscribirFicheroAtomico(RutaDesdeUtf8(ruta), TextoListaMultiple(Lista()), servicios_.Disco());
      !bien)
    servicios_.Mensaje(et_.Texto("FPRINCIPAL0012", "ERROR AL GUARDAR EL FICHERO") + " (" + bien.Causa() + ")",
                       IconoMensaje::Error);
}

// Writes the list text to a named report file and opens it. An empty list is refused as in
// GuardarLista.
void frmImprimirMultiple::VerEnBlocDeNotas() {
  if (lstCombinacionesMultiples_->count() == 0) {
    servicios_.Mensaje("LA LISTA ESTA VACIA", IconoMensaje::Aviso);
    return;
  }
  EscribirYAbrirInforme(et_, servicios_, "COMBIPLAN_MULTIPLES.txt", TextoListaMultiple(Lista()));
}

void frmImprimirMultiple::CambiarTipoBoleto() {
  if (cboTipoBoleto_->currentIndex() == 0) {
    ColorModelo(lblColorBoleto_, QStringLiteral("Primitiva             117"), Qt::white, QColor(0x80, 0x40, 0x00));
    chkJOKER_->setEnabled(true);
  } else {
    // BonoLoto, model 342, disables and unchecks JOKER, so JOKER can only be sent for Primitiva.
    ColorModelo(lblColorBoleto_, QStringLiteral("Bonoloto              342"), Qt::white, QColor(0xE0, 0x60, 0x90));
    chkJOKER_->setEnabled(false);
    chkJOKER_->setChecked(false);
  }
}

void frmImprimirMultiple::CambiarModoBoletos() {
  boletos_.intervalo->setVisible(boletos_.opciones[1]->isChecked());
  boletos_.unBoleto->setVisible(boletos_.opciones[2]->isChecked());
}

TrabajoMultiple frmImprimirMultiple::Trabajo() {
  // Reads margins and orientation with false as the flag; Volver reads them with true.
  const ConfigImpresion hoja = TomarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_, false, servicios_);
  TrabajoMultiple t;
  t.lista = Lista();
  t.papel = cboTipoPapel_->currentIndex();
  t.boleto.modelo = cboTipoBoleto_->currentIndex() == 1 ? kModelo342 : kModelo117;
  t.boleto.tipoSorteo = cboTipoSorteo_->currentIndex();
  t.boleto.joker = chkJOKER_->isChecked();
  t.boleto.info = chkInfoCombi_->isChecked();
  t.boleto.codigosBarras = chkCodigoBarras_->isChecked();
  t.boleto.cabecera = chkCabeceraBoleto_->isChecked();
  t.boleto.nombreBase = txtNombreQuinielaBase_->text().toStdString();
  // The range mode and its three texts are passed raw, and the print step checks them.
  t.modoBoletos = boletos_.Modo();
  t.txtPri = boletos_.primero->text().toStdString();
  t.txtUlt = boletos_.ultimo->text().toStdString();
  t.txtN = boletos_.numero->text().toStdString();
  t.margenIzquierdo = hoja.margenIzquierdo;
  t.margenSuperior = hoja.margenSuperior;
  t.orientacion = hoja.orientacion;
  return t;
}

void frmImprimirMultiple::Imprimir() {
  const TrabajoMultiple t = Trabajo();
  // The PDF name is the base name followed by "_MULTIPLE".
  SalidaQt salida(servicios_, cboNombreImpresora_->currentText(), NombrePDF(t.boleto.nombreBase + "_MULTIPLE"));
  const ResultadoImpresion r = ImprimirMultiple(t, servicios_, salida);
  // Focuses and selects the first-ticket box or the ticket-number box when the result names it;
  // any other result changes no focus.
  QLineEdit* caja = r.foco == FocoRango::Primero  ? boletos_.primero
                    : r.foco == FocoRango::Numero ? boletos_.numero
                                                  : nullptr;
  if (caja) {
    caja->setFocus();
    caja->selectAll();
  }
}

void frmImprimirMultiple::Prueba() {
  const TrabajoMultiple t = Trabajo();
  PaginaImpresion p;
  OpcionesBoleto op = t.boleto;
  // The test drawing always includes barcodes, whatever the checkbox says.
  op.codigosBarras = true;
  // Only the first bet in the list is drawn; with an empty list the ticket is drawn with no
  // numbers.
  const std::vector<int> numeros = t.lista.empty() ? std::vector<int>{} : NumerosApuestaMultiple(t.lista.front());
  // The ticket is drawn at 0,0 with a label that counts the list: with 4 bets it reads "Bol.: 1 de
  // 4".
  DibujarBoletoMultiple(p, 0, 0, op, t.papel, numeros, "Bol.: 1 de " + std::to_string(t.lista.size()));
  picREVBoleto_->Mostrar(std::move(p));
  servicios_.Mensaje("terminado", IconoMensaje::Informacion);
}

void frmImprimirMultiple::Volver() {
  (void)TomarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_, true, servicios_);
  accept();
}

}  // namespace combiplan
