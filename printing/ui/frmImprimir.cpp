#include "printing/ui/frmImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "printing/ConfigImpresion.h"
#include "printing/DesdeEspacio.h"
#include "printing/ui/ComunImpresion.h"
#include "printing/ui/LienzoImpresion.h"
#include "printing/ui/SalidaQt.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmImprimir::frmImprimir(EspacioTrabajo& et, IServicios& servicios, int origen, ApuestasImpresion apuestas,
                         QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios), origen_(origen), apuestas_(std::move(apuestas)) {
  setObjectName(QStringLiteral("frmImprimir"));
  setWindowTitle(QStringLiteral("PANEL DE IMPRESION"));
  setModal(true);
  Construir();
  cambiando_ = true;
  // Una apuesta por boleto con más de seis números por apuesta; si no, ocho.
  cboApuestasPorBoleto_->setCurrentIndex(apuestas_.numeros.K() > 6 ? 0 : 7);
  cambiando_ = false;
  CambiarApuestasPorBoleto();
  if (origen_ == 0) txtNombreQuinielaBase_->setText(Q(NombreBaseImpresion(et_)));
  MostrarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_);
  cboTipoBoleto_->setCurrentIndex(kModelo118);
  CambiarTipoPapel();
  CambiarModoBoletos();
  picREVBoleto_->Mostrar(PlantillaBoleto(kModelo118));
  QuitarCerrarMenuSistema(this, true, cmdVolver_);
}

void frmImprimir::Construir() {
  auto* raiz = new QVBoxLayout(this);
  lblColorBoleto_ = Etiqueta(this, "lblColorBoleto", QString());
  lblColorBoleto_->setAlignment(Qt::AlignCenter);
  lblColorBoleto_->setMinimumHeight(30);
  QFont grande = lblColorBoleto_->font();
  grande.setPointSize(grande.pointSize() + 4);
  grande.setBold(true);
  lblColorBoleto_->setFont(grande);
  raiz->addWidget(lblColorBoleto_);

  ajustes_ = new QWidget(this);
  auto* columnas = new QHBoxLayout(ajustes_);
  columnas->setContentsMargins(0, 0, 0, 0);

  // Configuración del papel y del boleto.
  auto* config = new QGroupBox(QStringLiteral("Configuración"), ajustes_);
  auto* g = new QGridLayout(config);
  cboTipoPapel_ =
      Selector(config, "cboTipoPapel", {"En reverso Boletos", "En códigos QR PRIMITIVA", "En códigos QR BONOLOTO"});
  cboTipoBoleto_ = Selector(config, "cboTipoBoleto", {"117-Primitiva", "342-BonoLoto", "118-Primitiva REINTEGRO"});
  cboTipoSorteo_ = Selector(config, "cboTipoSorteo", {"Un sorteo", "Semana en curso", "Dos semanas"});
  cboOrientacion_ = Selector(config, "cboOrientacion", {"Horizontal", "Vertical"});
  cboTipoFondoCuadro_ = Selector(config, "cboTipoFondoCuadro", {"Equis", "Cuadro"});
  cboApuestasPorBoleto_ = Selector(config, "cboApuestasPorBoleto", {"1", "2", "3", "4", "5", "6", "7", "8"});
  cboNombreImpresora_ = SelectorImpresoras(config, servicios_);
  lblBoletos_ = Etiqueta(config, "lblBoletos", QString());
  lblTipoBoleto_ = nullptr;
  int f = 0;
  auto fila = [&](const char* texto, QWidget* control, QLabel** etiqueta = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(texto), config);
    l->setBuddy(control);
    g->addWidget(l, f, 0);
    g->addWidget(control, f++, 1);
    if (etiqueta) *etiqueta = l;
  };
  fila("Tipo &de Papel :", cboTipoPapel_);
  fila("&Modelo de Boleto :", cboTipoBoleto_, &lblTipoBoleto_);
  fila("&Tipo de Sorteo :", cboTipoSorteo_);
  fila("&Orientación :", cboOrientacion_);
  fila("M&arca :", cboTipoFondoCuadro_);
  fila("Ap&uestas por Boleto :", cboApuestasPorBoleto_);
  g->addWidget(new QLabel(QStringLiteral("Nº Boletos :"), config), f, 0);
  g->addWidget(lblBoletos_, f++, 1);
  fila("Imp&resora :", cboNombreImpresora_);
  txtNombreQuinielaBase_ = Caja(config, "txtNombreQuinielaBase", QString());
  fila("&Nombre :", txtNombreQuinielaBase_);
  columnas->addWidget(config);

  // Márgenes, casillas y boletos.
  auto* centro = new QVBoxLayout;
  auto* margenes = new QGroupBox(QStringLiteral("Márgenes (twips)"), ajustes_);
  auto* gm = new QGridLayout(margenes);
  txtAnchura_ = Caja(margenes, "txtAnchuraREVERSOBOLETOS", QString());
  txtAltura_ = Caja(margenes, "txtAlturaREVERSOBOLETOS", QString());
  for (QLineEdit* c : {txtAnchura_, txtAltura_}) {
    c->setMaxLength(6);
    AplicarFiltroTeclas(c, kMargen, servicios_);
  }
  auto* l1 = new QLabel(QStringLiteral("&1. Margen Izquierdo :"), margenes);
  l1->setBuddy(txtAnchura_);
  auto* l2 = new QLabel(QStringLiteral("&2. Margen Superior  :"), margenes);
  l2->setBuddy(txtAltura_);
  gm->addWidget(l1, 0, 0);
  gm->addWidget(txtAnchura_, 0, 1);
  gm->addWidget(l2, 1, 0);
  gm->addWidget(txtAltura_, 1, 1);
  gm->addWidget(new QLabel(QStringLiteral("Los márgenes permiten valores negativos"), margenes), 2, 0, 1, 2);
  centro->addWidget(margenes);

  auto* casillas = new QGroupBox(QStringLiteral("Opciones"), ajustes_);
  auto* gc = new QVBoxLayout(casillas);
  chkCabeceraBoleto_ = Marcable(casillas, "chkCabeceraBoleto", "Imprimir &Cabecera/Pie y Nº Boleto");
  chkResumenBoleto_ = Marcable(casillas, "chkResumenBoleto", "Imprimir resumen en último boleto");
  chkInfoCombi_ = Marcable(casillas, "chkInfoCombi", "Imprimir In&formación Numérica");
  chkCodigoBarras_ = Marcable(casillas, "chkCodigoBarras", "Imprimir Códigos de &Barras");
  chkREINTEGRO_ = Marcable(casillas, "chkREINTEGRO", "Imprimir &y Marcar REINTEGROS");
  chkJOKER_ = Marcable(casillas, "chkJOKER", "Imprimir y Marcar casilla de &JOKER");
  for (QCheckBox* c :
       {chkCabeceraBoleto_, chkResumenBoleto_, chkInfoCombi_, chkCodigoBarras_, chkREINTEGRO_, chkJOKER_})
    gc->addWidget(c);
  chkCabeceraBoleto_->setChecked(true);
  centro->addWidget(casillas);
  columnas->addLayout(centro);

  auto* boletos = new QGroupBox(QStringLiteral("Boletos"), ajustes_);
  auto* gb = new QVBoxLayout(boletos);
  boletos_ = CrearControlesBoletos(boletos, servicios_, true, [this] { CambiarModoBoletos(); });
  for (QRadioButton* o : boletos_.opciones) gb->addWidget(o);
  gb->addWidget(boletos_.intervalo);
  gb->addWidget(boletos_.unBoleto);
  gb->addStretch();
  columnas->addWidget(boletos);
  raiz->addWidget(ajustes_);

  // Lienzo del boleto y visor de códigos QR, uno en el sitio del otro: abrir el visor no cambia el
  // tamaño de la ventana.
  vista_ = new QStackedWidget(this);
  picREVBoleto_ = new LienzoImpresion(kAnchoBoleto, kAltoBoleto, vista_);
  picREVBoleto_->setObjectName(QStringLiteral("picREVBoleto"));
  vista_->addWidget(picREVBoleto_);
  picContenedor_ = new QFrame(vista_);
  picContenedor_->setObjectName(QStringLiteral("picContenedor"));
  picContenedor_->setFrameShape(QFrame::Box);
  auto* vq = new QVBoxLayout(picContenedor_);
  auto* cerrar = new QHBoxLayout;
  lblNumeroBoletoVisorQR_ = Etiqueta(picContenedor_, "lblNumeroBoletoVisorQR", QString());
  cerrar->addWidget(lblNumeroBoletoVisorQR_, 1);
  auto* cmdCerrar = Boton(picContenedor_, "cmdCerrarpicContenedor", QStringLiteral("X"));
  cmdCerrar->setToolTip(QStringLiteral("Cerrar el visor"));
  cerrar->addWidget(cmdCerrar);
  vq->addLayout(cerrar);
  picQR_ = Etiqueta(picContenedor_, "picQR", QString());
  picQR_->setFixedSize(220, 220);
  picQR_->setAlignment(Qt::AlignCenter);
  vq->addWidget(picQR_, 0, Qt::AlignHCenter);
  auto* nav = new QHBoxLayout;
  auto* primero = Boton(picContenedor_, "cmdPRIMERBoleto", QStringLiteral("|<"));
  auto* anterior = Boton(picContenedor_, "boletoANT", QStringLiteral("<"));
  auto* siguiente = Boton(picContenedor_, "boletoSIG", QStringLiteral(">"));
  auto* ultimo = Boton(picContenedor_, "cmdULTIMOBoleto", QStringLiteral(">|"));
  for (QPushButton* b : {primero, anterior, siguiente, ultimo}) nav->addWidget(b);
  primero->setToolTip(QStringLiteral("Primer boleto"));
  anterior->setToolTip(QStringLiteral("Boleto anterior"));
  siguiente->setToolTip(QStringLiteral("Boleto siguiente"));
  ultimo->setToolTip(QStringLiteral("Último boleto"));
  vq->addLayout(nav);
  vista_->addWidget(picContenedor_);
  raiz->addWidget(vista_, 1);
  connect(cmdCerrar, &QPushButton::clicked, this, &frmImprimir::CerrarVisorQR);
  connect(primero, &QPushButton::clicked, this, [this] { MostrarBoletoQR(1, false); });
  connect(anterior, &QPushButton::clicked, this, [this] {
    if (boletoVisor_ > 1) MostrarBoletoQR(boletoVisor_ - 1, false);
  });
  connect(siguiente, &QPushButton::clicked, this, [this] {
    if (boletoVisor_ < reparto_.numBoletos) MostrarBoletoQR(boletoVisor_ + 1, false);
  });
  connect(ultimo, &QPushButton::clicked, this, [this] { MostrarBoletoQR(reparto_.numBoletos, false); });

  // Botones.
  auto* botones = new QHBoxLayout;
  cmdImprimir_ = Boton(this, "cmdImprimir", QStringLiteral("&Imprimir"));
  cmdImprimirBoletoSiguiente_ = Boton(this, "cmdImprimirBoletoSiguiente", QStringLiteral("Imp. &Sigu."));
  cmdImprimirResumen_ = Boton(this, "cmdImprimirResumen", QStringLiteral("Imprimir R&esumen"));
  cmdPrueba_ = Boton(this, "cmdPrueba", QStringLiteral("Prueba co&locación"));
  cmdGraficoAyudaImpresionReverso_ = Boton(this, "cmdGraficoAyudaImpresionReverso", QStringLiteral("?"));
  cmdGraficoAyudaImpresionReverso_->setToolTip(QStringLiteral("Reverso del boleto y sus casillas"));
  cmdVisorQR_ = Boton(this, "cmdVisorQR", QStringLiteral("Ver código &QR"));
  cmdVistaPrevia_ = Boton(this, "cmdVistaPrevia", QStringLiteral("Vista &previa"));
  cmdVistaPrevia_->setToolTip(QStringLiteral("Las hojas tal como se imprimirán en la impresora elegida"));
  cmdVolver_ = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  for (QPushButton* b : {cmdImprimir_, cmdImprimirBoletoSiguiente_, cmdImprimirResumen_, cmdPrueba_,
                         cmdGraficoAyudaImpresionReverso_, cmdVistaPrevia_, cmdVisorQR_})
    botones->addWidget(b);
  botones->addStretch();
  botones->addWidget(cmdVolver_);
  raiz->addLayout(botones);

  connect(cboApuestasPorBoleto_, &QComboBox::currentIndexChanged, this, [this] {
    if (!cambiando_) CambiarApuestasPorBoleto();
  });
  connect(cboTipoBoleto_, &QComboBox::currentIndexChanged, this, &frmImprimir::CambiarTipoBoleto);
  connect(cboTipoPapel_, &QComboBox::currentIndexChanged, this, &frmImprimir::CambiarTipoPapel);
  connect(cboNombreImpresora_, &QComboBox::currentIndexChanged, this,
          [this] { cboNombreImpresora_->setToolTip(cboNombreImpresora_->currentText()); });
  connect(cmdImprimir_, &QPushButton::clicked, this, &frmImprimir::Imprimir);
  connect(cmdImprimirBoletoSiguiente_, &QPushButton::clicked, this, &frmImprimir::ImprimirSiguiente);
  connect(cmdImprimirResumen_, &QPushButton::clicked, this, &frmImprimir::ImprimirSoloResumen);
  connect(cmdPrueba_, &QPushButton::clicked, this, &frmImprimir::Prueba);
  connect(cmdVistaPrevia_, &QPushButton::clicked, this, &frmImprimir::VistaPrevia);
  connect(cmdGraficoAyudaImpresionReverso_, &QPushButton::clicked, this, &frmImprimir::AyudaReverso);
  connect(cmdVisorQR_, &QPushButton::clicked, this, &frmImprimir::AbrirVisorQR);
  connect(cmdVolver_, &QPushButton::clicked, this, &frmImprimir::Volver);
}

void frmImprimir::CambiarApuestasPorBoleto() {
  reparto_ = CalcularReparto(apuestas_.N(), cboApuestasPorBoleto_->currentIndex() + 1);
  lblBoletos_->setText(Q(TextoBoletos(reparto_, apuestas_.N())));
}

void frmImprimir::CambiarTipoBoleto() {
  switch (cboTipoBoleto_->currentIndex()) {
    case kModelo117:
      ColorModelo(lblColorBoleto_, QStringLiteral("Primitiva           117"), Qt::white, QColor(0x80, 0x40, 0x00));
      chkJOKER_->setEnabled(true);
      chkREINTEGRO_->setEnabled(false);
      chkREINTEGRO_->setChecked(false);
      break;
    case kModelo342:
      ColorModelo(lblColorBoleto_, QStringLiteral("Bonoloto            342"), Qt::white, QColor(0xE0, 0x60, 0x90));
      chkJOKER_->setEnabled(false);
      chkJOKER_->setChecked(false);
      chkREINTEGRO_->setEnabled(false);
      chkREINTEGRO_->setChecked(false);
      break;
    default:
      ColorModelo(lblColorBoleto_, QStringLiteral("Primitiva REINTEGRO     118"), Qt::black, QColor(0x90, 0xEE, 0x90));
      chkJOKER_->setEnabled(true);
      chkJOKER_->setChecked(false);
      chkREINTEGRO_->setEnabled(true);
      chkREINTEGRO_->setChecked(true);
      break;
  }
  if (cboTipoPapel_->currentIndex() == kPapelBoletos)
    picREVBoleto_->Mostrar(PlantillaBoleto(static_cast<ModeloBoleto>(cboTipoBoleto_->currentIndex())));
}

void frmImprimir::CambiarTipoPapel() {
  const int papel = cboTipoPapel_->currentIndex();
  const bool boletos = papel == kPapelBoletos;
  chkCodigoBarras_->setEnabled(boletos);
  chkCodigoBarras_->setChecked(boletos);
  chkInfoCombi_->setEnabled(boletos);
  chkInfoCombi_->setChecked(boletos);
  cboTipoBoleto_->setVisible(boletos);
  lblTipoBoleto_->setVisible(boletos);
  lblColorBoleto_->setVisible(boletos);
  cmdVisorQR_->setVisible(!boletos);
  if (boletos) {
    // Las casillas de reintegro y Joker vuelven a lo que permite el modelo elegido.
    CambiarTipoBoleto();
  } else {
    const bool primitiva = papel == kPapelQRPrimitiva;
    chkREINTEGRO_->setEnabled(primitiva);
    chkREINTEGRO_->setChecked(primitiva);
    chkJOKER_->setEnabled(primitiva);
    chkJOKER_->setChecked(false);
  }
}

void frmImprimir::CambiarModoBoletos() {
  const int modo = boletos_.Modo();
  boletos_.intervalo->setVisible(modo == kIntervaloBoletos);
  boletos_.unBoleto->setVisible(modo == kUnSoloBoleto);
  cmdImprimirBoletoSiguiente_->setVisible(modo == kUnSoloBoleto);
  chkResumenBoleto_->setEnabled(modo == kTodosLosBoletos);
  if (modo != kTodosLosBoletos) chkResumenBoleto_->setChecked(false);
}

TrabajoImpresion frmImprimir::Trabajo() {
  // Márgenes vacíos o no numéricos: 900 el izquierdo y 1000 el superior, que también se guardan.
  const ConfigImpresion hoja = TomarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_, false, servicios_);
  TrabajoImpresion t;
  t.apuestas = &apuestas_;
  t.tipoPapel = cboTipoPapel_->currentIndex();
  t.boleto.modelo = static_cast<ModeloBoleto>(cboTipoBoleto_->currentIndex());
  t.boleto.tipoSorteo = cboTipoSorteo_->currentIndex();
  t.boleto.cuadro = cboTipoFondoCuadro_->currentIndex() == 1;
  t.boleto.cabecera = chkCabeceraBoleto_->isChecked();
  t.boleto.info = chkInfoCombi_->isChecked();
  t.boleto.codigosBarras = chkCodigoBarras_->isChecked();
  t.boleto.reintegro = chkREINTEGRO_->isChecked();
  t.boleto.joker = chkJOKER_->isChecked();
  t.boleto.nombreBase = txtNombreQuinielaBase_->text().toStdString();
  t.apuestasPorBoleto = reparto_.apuestasPorBoleto;
  t.modoBoletos = boletos_.Modo();
  t.txtPri = boletos_.primero->text().toStdString();
  t.txtUlt = boletos_.ultimo->text().toStdString();
  t.txtN = boletos_.numero->text().toStdString();
  t.extrasGenerados = origen_ == 0 ? et_.Principal.guardarExtras : apuestas_.ConExtras();
  t.margenIzquierdo = hoja.margenIzquierdo;
  t.margenSuperior = hoja.margenSuperior;
  t.orientacion = hoja.orientacion;
  t.resumen = chkResumenBoleto_->isChecked();
  t.datosResumen =
      ResumenDesdeEspacio(et_, apuestas_, origen_ == 0, t.boleto.modelo, t.apuestasPorBoleto, t.boleto.reintegro);
  t.datosResumen.nombreBase = t.boleto.nombreBase;
  if (t.tipoPapel != kPapelBoletos) t.datosResumen.modelo = cboTipoPapel_->currentText().toStdString();
  return t;
}

void frmImprimir::Imprimir() {
  const TrabajoImpresion t = Trabajo();
  SalidaQt salida(servicios_, cboNombreImpresora_->currentText(), NombrePDF(t.boleto.nombreBase));
  const ResultadoImpresion r = ImprimirCombinacion(t, servicios_, salida);
  Enfocar(r.foco);
}

void frmImprimir::Enfocar(FocoRango foco) {
  QLineEdit* caja = foco == FocoRango::Primero  ? boletos_.primero
                    : foco == FocoRango::Numero ? boletos_.numero
                                                : nullptr;
  if (!caja) return;
  caja->setFocus();
  caja->selectAll();
}

void frmImprimir::ImprimirSiguiente() {
  bool ok = false;
  const long long n = boletos_.numero->text().trimmed().toLongLong(&ok);
  if (!ok || n < 1 || n >= reparto_.numBoletos) {
    servicios_.Mensaje(kMsgNoHaySiguiente, IconoMensaje::Error);
    Enfocar(FocoRango::Numero);
    return;
  }
  boletos_.numero->setText(QString::number(n + 1));
  Imprimir();
}

void frmImprimir::ImprimirSoloResumen() {
  const TrabajoImpresion t = Trabajo();
  SalidaQt salida(servicios_, cboNombreImpresora_->currentText(), NombrePDF(t.boleto.nombreBase + "_RESUMEN"));
  ImprimirResumen(t, servicios_, salida);
}

void frmImprimir::Prueba() {
  // El primer boleto con las marcas de lectura, en el lienzo, a la vista.
  TrabajoImpresion t = Trabajo();
  t.boleto.codigosBarras = true;
  PaginaImpresion p;
  const auto [primera, cuantas] = ApuestasDelBoleto(apuestas_.N(), t.apuestasPorBoleto, 1);
  DibujarBoleto(p, 0, 0, t.boleto, apuestas_, primera, cuantas, "Bol.: 1 de " + std::to_string(reparto_.numBoletos));
  picREVBoleto_->Mostrar(std::move(p));
  servicios_.Mensaje("terminado", IconoMensaje::Informacion);
}

void frmImprimir::VistaPrevia() {
  // Las hojas del rango elegido en la impresora elegida (o en A4 para "Documento PDF"), sin preguntar.
  QPrinter impresora(QPrinter::HighResolution);
  if (cboNombreImpresora_->currentText() != QString::fromLatin1(kDocumentoPDF))
    impresora.setPrinterName(cboNombreImpresora_->currentText());
  QPrintPreviewDialog vista(&impresora, this);
  vista.setObjectName(QStringLiteral("dlgVistaPrevia"));
  vista.setWindowTitle(QStringLiteral("Vista previa"));
  // Abre con la barra de herramientas entera (sin el botón ">>"), dentro de la pantalla.
  if (const auto* barra = vista.findChild<QToolBar*>()) {
    QSize tamano(barra->sizeHint().width() + 24, 680);
    if (screen()) tamano = tamano.boundedTo(screen()->availableGeometry().size() - QSize(0, 40));
    vista.resize(tamano);
  }
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
    TrabajoImpresion t = Trabajo();
    t.preguntarTodos = false;
    SalidaQt salida(servicios_, p);
    ImprimirCombinacion(t, servicios_, salida);
  });
  vista.exec();
}

void frmImprimir::AyudaReverso() {
  picREVBoleto_->Mostrar(PlantillaBoleto(static_cast<ModeloBoleto>(cboTipoBoleto_->currentIndex())));
}

void frmImprimir::HabilitarAjustes(bool habilitar) {
  ajustes_->setEnabled(habilitar);
  for (QPushButton* b : {cmdImprimir_, cmdImprimirBoletoSiguiente_, cmdImprimirResumen_, cmdPrueba_,
                         cmdGraficoAyudaImpresionReverso_, cmdVisorQR_, cmdVistaPrevia_, cmdVolver_})
    b->setEnabled(habilitar);
}

void frmImprimir::AbrirVisorQR() {
  if (const auto bien = ComprobarApuestasQR(apuestas_); !bien) {
    servicios_.Mensaje(bien.Causa(), IconoMensaje::Error);
    return;
  }
  if (chkREINTEGRO_->isChecked()) {
    const bool generados = origen_ == 0 ? et_.Principal.guardarExtras : apuestas_.ConExtras();
    if (!generados || !apuestas_.ConExtras()) {
      servicios_.Mensaje(kMsgSinReintegros, IconoMensaje::Error);
      return;
    }
    if (ValoresDeReintegro(apuestas_) > 1) {
      servicios_.Mensaje(kMsgVisorVariosReintegros, IconoMensaje::Error);
      return;
    }
  }
  juegoVisor_ = cboTipoPapel_->currentIndex() == kPapelQRBonoloto ? JuegoQR::Bonoloto : JuegoQR::Primitiva;
  if (juegoVisor_ == JuegoQR::Bonoloto && reparto_.boletoDeUnaApuesta) {
    servicios_.Mensaje(kMsgBonolotoUnaApuesta, IconoMensaje::Error);
    return;
  }
  HabilitarAjustes(false);
  vista_->setCurrentWidget(picContenedor_);
  MostrarBoletoQR(1, true);
}

void frmImprimir::MostrarBoletoQR(int32_t s, bool alAbrir) {
  OpcionesQR op;
  op.tipoSorteo = cboTipoSorteo_->currentIndex();
  op.reintegro = juegoVisor_ == JuegoQR::Primitiva && chkREINTEGRO_->isChecked();
  op.joker = chkJOKER_->isChecked();
  const auto [primera, cuantas] = ApuestasDelBoletoVisor(apuestas_.N(), reparto_.apuestasPorBoleto, s);
  const std::string texto = TextoQRApuestas(apuestas_, primera, cuantas, juegoVisor_, op);
  const auto imagen = ClsQrCode().GetPictureQrCode(texto, picQR_->width(), picQR_->height(), "UTF-8", 'L');
  if (!imagen || imagen->lado == 0) {
    if (alAbrir) {
      servicios_.Mensaje(std::string(kMsgErrorQR) + (imagen ? "(code2)" : "(code1)"), IconoMensaje::Error);
      CerrarVisorQR();
    } else {
      servicios_.Mensaje(kMsgErrorQR, IconoMensaje::Error);
    }
    return;
  }
  boletoVisor_ = s;
  picQR_->setPixmap(QPixmap::fromImage(ImagenDeQR(*imagen, picQR_->width())));
  picQR_->setToolTip(Q(texto));
  lblNumeroBoletoVisorQR_->setText(QStringLiteral("Boleto %1 de %2").arg(s).arg(reparto_.numBoletos));
}

void frmImprimir::CerrarVisorQR() {
  vista_->setCurrentWidget(picREVBoleto_);
  HabilitarAjustes(true);
}

void frmImprimir::Volver() {
  (void)TomarAjustesHoja(et_, txtAnchura_, txtAltura_, cboOrientacion_, true, servicios_);
  accept();
}

}  // namespace combiplan
