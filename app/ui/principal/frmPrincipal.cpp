#include "app/ui/principal/frmPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Calculo.h"
#include "app/CatalogoTiposJuego.h"
#include "app/EspacioTrabajo.h"
#include "app/OperacionesPrincipal.h"
#include "app/ui/comun/Iconos.h"
#include "app/ui/principal/PanelNumeros.h"
#include "engine/OpcionesReduccion.h"
#include "i18n/Idioma.h"
#include "services/Formato.h"
#include "services/Servicios.h"
#include "services/Version.h"

namespace combiplan {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Rotulo(const QString& texto, QWidget* padre, const char* nombre = nullptr) {
  auto* l = new QLabel(texto, padre);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

QLineEdit* CajaLectura(const char* nombre, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setReadOnly(true);
  return c;
}

QLabel* Nota(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setStyleSheet(QStringLiteral("color: #606060;"));
  return l;
}

}  // namespace

frmPrincipal::frmPrincipal(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre)
    : QMainWindow(padre), et_(espacio), servicios_(servicios) {
  setObjectName(QStringLiteral("frmPrincipal"));
  CrearMenus();
  auto* centro = new QWidget(this);
  centro->setObjectName(QStringLiteral("picFondo"));
  numeros_ = new PanelNumeros(centro);
  extras_ = new PanelExtras(centro);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(CrearTipoJuego());
  izquierda->addWidget(CrearParametros());
  izquierda->addWidget(CrearBase());
  izquierda->addStretch(1);
  auto* medio = new QVBoxLayout;
  medio->addWidget(numeros_, 1);
  medio->addWidget(extras_);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 0);
  cuerpo->addLayout(medio, 1);
  cuerpo->addWidget(CrearApuestas(), 0);
  auto* capa = new QVBoxLayout(centro);
  capa->addWidget(CrearIconos());
  capa->addLayout(cuerpo, 1);
  setCentralWidget(centro);
  CrearEspera();

  connect(numeros_, &PanelNumeros::numeroPulsado, this, [this](int n) { ConmutarNumero(et_, n); Refrescar(); });
  connect(numeros_, &PanelNumeros::filaPulsada, this, [this](int r) { ConmutarFila(et_, r); Refrescar(); });
  connect(numeros_, &PanelNumeros::columnaPulsada, this, [this](int c) { ConmutarColumna(et_, c); Refrescar(); });
  connect(numeros_, &PanelNumeros::todosPulsado, this, [this]() { ElegirTodos(et_); Refrescar(); });
  connect(numeros_, &PanelNumeros::limpiarPulsado, this, [this]() { LimpiarNumeros(et_); Refrescar(); });
  connect(numeros_, &PanelNumeros::alAzarPulsado, this, &frmPrincipal::ElegirAlAzar);
  connect(numeros_, &PanelNumeros::generadorPulsado, this, [this]() {
    FijarK(et_, cboK_->currentText().toInt());
    AbrirVentana(VentanaExterna::GeneradorNumeros, false, false);
  });
  connect(numeros_->cboNumeros(), &QComboBox::currentIndexChanged, this,
          [this](int i) { et_.Principal.numerosAlAzar = i + 1; });
  connect(extras_, &PanelExtras::extraPulsado, this, [this](int e) { ConmutarExtra(et_, e); Refrescar(); });
  connect(extras_, &PanelExtras::modoCambiado, this, [this](int m) { et_.Principal.modoExtras = m; });
  connect(extras_, &PanelExtras::guardarPulsado, this, [this](bool marcado) {
    et_.Principal.guardarExtras = marcado;
    if (et_.Principal.base == TipoBase::DesdeCero) et_.ExtrasPorApuesta.clear();
  });

  resize(1180, 760);
  PuestaEnMarcha();
}

// ---------------------------------------------------------------------------------------------
// Construcción

QAction* frmPrincipal::Accion(QMenu* menu, const char* nombre, const QString& texto) {
  auto* a = menu->addAction(texto);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

QAction* frmPrincipal::BuscarAccion(const char* nombre) const {
  return findChild<QAction*>(QString::fromLatin1(nombre));
}

void frmPrincipal::CrearMenus() {
  auto menu = [this](const char* nombre, const QString& texto) {
    QMenu* m = menuBar()->addMenu(texto);
    m->setObjectName(QString::fromLatin1(nombre));
    menus_[QString::fromLatin1(nombre)] = m;
    return m;
  };
  QMenu* archivo = menu("menuArchivo", QStringLiteral("&Archivo"));
  connect(Accion(archivo, "menuNuevaBaseXML", QStringLiteral("Nueva Base en XML")), &QAction::triggered, this,
          &frmPrincipal::NuevaBaseXML);
  connect(Accion(archivo, "menuAbrirBaseXML", QStringLiteral("Abrir Base en XML")), &QAction::triggered, this,
          &frmPrincipal::AbrirBaseXML);
  connect(Accion(archivo, "menuGuardarBaseXML", QStringLiteral("Guardar Base en XML")), &QAction::triggered, this,
          &frmPrincipal::GuardarBaseXML);
  archivo->addSeparator();
  connect(Accion(archivo, "menuGuardarASCII", QStringLiteral("Guardar modo ASCII")), &QAction::triggered, this,
          [this]() { ExportarASCII(1); });
  connect(Accion(archivo, "menuGuardarASD", QStringLiteral("Guardar modo ASD(json)")), &QAction::triggered, this,
          &frmPrincipal::GuardarASD);
  archivo->addSeparator();
  connect(Accion(archivo, "menuSalir", QStringLiteral("Salir")), &QAction::triggered, this, &frmPrincipal::Salir);

  QMenu* desarrollos = menu("menuDesarrollos", QStringLiteral("&Desarrollos"));
  connect(Accion(desarrollos, "menuCalcularCombinacion", QStringLiteral("Calcular Combinación")),
          &QAction::triggered, this, &frmPrincipal::CalcularCombinacion);
  connect(Accion(desarrollos, "menuImprimirCombinacion", QStringLiteral("Imprimir Combinación")),
          &QAction::triggered, this, [this]() { AbrirVentana(VentanaExterna::Imprimir, true, true); });
  connect(Accion(desarrollos, "menuImpresionMultiple", QStringLiteral("Impresión Combinación Múltiple")),
          &QAction::triggered, this, [this]() { AbrirVentana(VentanaExterna::ImpresionMultiple, false, false); });
  desarrollos->addSeparator();
  connect(Accion(desarrollos, "menuAnalisis", QStringLiteral("Análisis")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::Analisis, true, true); });
  connect(Accion(desarrollos, "menuGarantiasYPremios", QStringLiteral("Garantías y Premios")), &QAction::triggered,
          this, [this]() { AbrirVentana(VentanaExterna::Garantias, true, false); });
  connect(Accion(desarrollos, "menuEstadisticasSorteos", QStringLiteral("Estadísticas de Sorteos")),
          &QAction::triggered, this, [this]() { AbrirVentana(VentanaExterna::EstadisticasSorteos, false, false); });

  QMenu* utilidades = menu("menuUtilidades", QStringLiteral("&Utilidades"));
  connect(Accion(utilidades, "menuEscrutadorSimple", QStringLiteral("Escrutador Simple")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::EscrutadorSimple, true, true); });
  connect(Accion(utilidades, "menuMultiEscrutinio", QStringLiteral("MultiEscrutinio")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::MultiEscrutinio, false, false); });
  utilidades->addSeparator();
  connect(Accion(utilidades, "menuGeneradorApuestasNumeros", QStringLiteral("Generador de Apuestas por Números")),
          &QAction::triggered, this, [this]() {
            FijarK(et_, cboK_->currentText().toInt());
            AbrirVentana(VentanaExterna::GeneradorNumeros, false, false);
          });
  connect(Accion(utilidades, "menuGeneradorApuestasPorcentajes",
                 QStringLiteral("Generador de Apuestas por Porcentajes")),
          &QAction::triggered, this, [this]() { AbrirVentana(VentanaExterna::GeneradorPorcentajes, false, false); });
  utilidades->addSeparator();
  connect(Accion(utilidades, "menuSistemasPropios", QStringLiteral("Sistemas Propios")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::SistemasPropios, false, false); });
  connect(Accion(utilidades, "menuAlgebra", QStringLiteral("Algebra de Combinaciones")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::Algebra, false, false); });
  connect(Accion(utilidades, "menuFraccionador", QStringLiteral("Fraccionar Combinación")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::Fraccionador, false, false); });
  connect(Accion(utilidades, "menuPenas", QStringLiteral("Gestión de Participaciones de Peñas")), &QAction::triggered,
          this, [this]() { AbrirVentana(VentanaExterna::Penas, false, false); });
  connect(Accion(utilidades, "menuReductorTsiM", QStringLiteral("Reductor T si M")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::ReductorTsiM, false, false); });
  utilidades->addSeparator();
  connect(Accion(utilidades, "menuVerFiltros", QStringLiteral("Ver Resumen de Filtros")), &QAction::triggered, this,
          &frmPrincipal::VerResumenFiltros);
  connect(Accion(utilidades, "menuVerInformeEliminadas", QStringLiteral("Ver Informe de Apuestas Eliminadas")),
          &QAction::triggered, this, &frmPrincipal::VerInformeEliminadas);

  QMenu* ayuda = menu("menuAyuda", QStringLiteral("A&yuda"));
  connect(Accion(ayuda, "menuManual", QStringLiteral("Manual del programa")), &QAction::triggered, this,
          &frmPrincipal::AbrirAyuda);
  connect(Accion(ayuda, "menuWeb", QStringLiteral("Página web de COMBIPLAN")), &QAction::triggered, this,
          [this]() { AbrirWeb(kPaginaWeb); });
  connect(Accion(ayuda, "menuRedSocial", QStringLiteral("COMBIPLAN en las redes sociales")), &QAction::triggered,
          this, [this]() { AbrirWeb(kPaginaRedSocial); });
  ayuda->addSeparator();
  connect(Accion(ayuda, "menuComprobarVersion", QStringLiteral("Comprobar Versión")), &QAction::triggered, this,
          [this]() { AbrirVentana(VentanaExterna::ComprobarVersion, false, false); });
  ayuda->addSeparator();
  connect(Accion(ayuda, "menuAcercade", QStringLiteral("Acerca de ...")), &QAction::triggered, this,
          &frmPrincipal::AbrirAcercaDe);
}

QWidget* frmPrincipal::CrearIconos() {
  auto* barra = new QFrame(this);
  barra->setObjectName(QStringLiteral("picIconos"));
  barra->setStyleSheet(QStringLiteral("#picIconos { background: #f4f6f8; border-bottom: 1px solid #d0d4d8; }"));
  auto* capa = new QHBoxLayout(barra);
  capa->setContentsMargins(6, 2, 6, 2);
  struct Def { const char* nombre; Icono icono; const char* ayuda; };
  const Def defs[] = {
      {"imgCalcular", Icono::Calcular, "Calcular la combinación"},
      {"imgGarantias", Icono::Garantias, "Garantías y premios"},
      {"imgEscrutadorSimple", Icono::Escrutador, "Escrutador simple"},
      {"imgAnalisis", Icono::Analisis, "Análisis de la combinación"},
      {"imgSistemasPropios", Icono::SistemasPropios, "Sistemas propios"},
      {"imgImprimir", Icono::Imprimir, "Imprimir la combinación en boletos"},
      {"imgReductorTsiM", Icono::ReductorTsiM, "Reductor T si M"},
      {"imgAyuda", Icono::Ayuda, "Manual del programa"},
  };
  for (const auto& d : defs) {
    auto* b = new BotonImagen(QString::fromLatin1(d.nombre), d.icono, QString::fromUtf8(d.ayuda), 36, barra);
    iconos_[QString::fromLatin1(d.nombre)] = b;
    capa->addWidget(b);
  }
  capa->addStretch(1);
  auto* titulo = new QLabel(QString::fromLatin1(kNombrePrograma), barra);
  QFont f = titulo->font();
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  titulo->setFont(f);
  titulo->setStyleSheet(QStringLiteral("color: #404040;"));
  capa->addWidget(titulo);

  connect(iconos_[QStringLiteral("imgCalcular")], &QToolButton::clicked, this, &frmPrincipal::CalcularCombinacion);
  connect(iconos_[QStringLiteral("imgGarantias")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::Garantias, true, false); });
  connect(iconos_[QStringLiteral("imgEscrutadorSimple")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::EscrutadorSimple, true, true); });
  connect(iconos_[QStringLiteral("imgAnalisis")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::Analisis, true, true); });
  connect(iconos_[QStringLiteral("imgSistemasPropios")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::SistemasPropios, false, false); });
  connect(iconos_[QStringLiteral("imgImprimir")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::Imprimir, true, true); });
  connect(iconos_[QStringLiteral("imgReductorTsiM")], &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::ReductorTsiM, false, false); });
  connect(iconos_[QStringLiteral("imgAyuda")], &QToolButton::clicked, this, &frmPrincipal::AbrirAyuda);
  return barra;
}

QGroupBox* frmPrincipal::CrearTipoJuego() {
  picTipoJuego_ = new QGroupBox(QStringLiteral("Tipo de juego"), this);
  picTipoJuego_->setObjectName(QStringLiteral("picTipoJuego"));
  cboTipoJuego_ = new QComboBox(picTipoJuego_);
  cboTipoJuego_->setObjectName(QStringLiteral("cboTipoJuego"));
  cboTipoJuego_->setMaxVisibleItems(20);
  auto* capa = new QVBoxLayout(picTipoJuego_);
  capa->addWidget(cboTipoJuego_);
  connect(cboTipoJuego_, &QComboBox::currentIndexChanged, this, &frmPrincipal::CambiarTipoJuego);
  return picTipoJuego_;
}

QGroupBox* frmPrincipal::CrearParametros() {
  picCombinacion_ = new QGroupBox(QStringLiteral("Parámetros de la combinación"), this);
  picCombinacion_->setObjectName(QStringLiteral("picCombinacion"));
  auto* g = new QGridLayout(picCombinacion_);
  cboV_ = new QComboBox(picCombinacion_);
  cboV_->setObjectName(QStringLiteral("cboV"));
  cboK_ = new QComboBox(picCombinacion_);
  cboK_->setObjectName(QStringLiteral("cboK"));
  cboT_ = new QComboBox(picCombinacion_);
  cboT_->setObjectName(QStringLiteral("cboT"));
  lblM_ = Rotulo(QStringLiteral("6"), picCombinacion_, "lblM");
  auto* lblL = Rotulo(QStringLiteral("1"), picCombinacion_, "lblL");
  for (QLabel* l : {lblM_, lblL}) {
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(40);
  }
  int fila = 0;
  auto poner = [&](const char* letra, QWidget* w, const char* nota) {
    g->addWidget(Rotulo(QString::fromLatin1(letra), picCombinacion_), fila, 0);
    g->addWidget(w, fila, 1);
    g->addWidget(Nota(QString::fromUtf8(nota), picCombinacion_), fila, 2);
    ++fila;
  };
  poner("V", cboV_, "(números seleccionables 2-90)");
  poner("K", cboK_, "(tipo de juego de loto 2-12)");
  poner("T", cboT_, "(tipo de garantía n,n-1,n-2,n-3,n-4)");
  poner("M", lblM_, "(números a acertar para garantizar T)");
  poner("L", lblL, "(número de premios)");
  txtTipologia_ = CajaLectura("txtTipologiaCombinacion", picCombinacion_);
  txtTipologia_->setToolTip(QStringLiteral("Tipología de la combinación"));
  txtInversa_ = CajaLectura("txtInversaCombinacion", picCombinacion_);
  txtInversa_->setToolTip(QStringLiteral("Tipología de la combinación inversa"));
  g->addWidget(txtTipologia_, fila++, 0, 1, 3);
  g->addWidget(txtInversa_, fila++, 0, 1, 3);
  chkGenerarADISCO_ = new QCheckBox(QStringLiteral("Activar Modo generar a Disco"), picCombinacion_);
  chkGenerarADISCO_->setObjectName(QStringLiteral("chkGenerarADISCO"));
  g->addWidget(chkGenerarADISCO_, fila++, 0, 1, 3);
  g->setColumnStretch(2, 1);

  connect(cboV_, &QComboBox::currentIndexChanged, this, &frmPrincipal::CambiarRangoUsuario);
  connect(cboK_, &QComboBox::currentIndexChanged, this, &frmPrincipal::CambiarKUsuario);
  connect(cboT_, &QComboBox::currentIndexChanged, this, &frmPrincipal::CambiarNivelT);
  connect(chkGenerarADISCO_, &QCheckBox::clicked, this, &frmPrincipal::PulsarGenerarADisco);
  return picCombinacion_;
}

QGroupBox* frmPrincipal::CrearBase() {
  picBase_ = new QGroupBox(QStringLiteral("Base de la combinación"), this);
  picBase_->setObjectName(QStringLiteral("picBase"));
  auto* g = new QGridLayout(picBase_);
  const char* titulos[2] = {"Desde cero ...", "Desde fichero"};
  QLabel* rotulos[2];
  for (int i = 0; i < 2; ++i) {
    optBase_[i] = new QRadioButton(picBase_);
    optBase_[i]->setObjectName(QStringLiteral("optBase"));
    optBase_[i]->setProperty("Index", i);
    rotulos[i] = Rotulo(QString::fromLatin1(titulos[i]), picBase_, i == 0 ? "lblTitDesdeCero" : "lblTitDesdeFichero");
    rotulos[i]->setBuddy(optBase_[i]);
    connect(optBase_[i], &QRadioButton::clicked, this, [this, i]() { PulsarBase(i); });
  }
  lblTitDesdeCero_ = rotulos[0];
  lblTitDesdeFichero_ = rotulos[1];
  auto* filaOpciones = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    filaOpciones->addWidget(optBase_[i]);
    filaOpciones->addWidget(rotulos[i]);
    filaOpciones->addSpacing(12);
  }
  filaOpciones->addStretch(1);
  g->addLayout(filaOpciones, 0, 0, 1, 3);

  lblTitFichero_ = Rotulo(QStringLiteral("Fichero :"), picBase_, "lblTitFichero");
  txtFicheroASCII_ = CajaLectura("txtFicheroASCII", picBase_);
  cmdDesdeFichero_ = new BotonImagen(QStringLiteral("cmdDesdeFichero"), Icono::Abrir,
                                     QStringLiteral("Importar las apuestas de un fichero"), 22, picBase_);
  connect(cmdDesdeFichero_, &QToolButton::clicked, this, &frmPrincipal::DesdeFichero);
  g->addWidget(lblTitFichero_, 1, 0);
  g->addWidget(txtFicheroASCII_, 1, 1);
  g->addWidget(cmdDesdeFichero_, 1, 2);

  lblTitCargarReintegros_ = Rotulo(QStringLiteral("Cargar Reintegros :"), picBase_, "lblTitCargarReintegros");
  chkCargarReintegros_ = new QCheckBox(picBase_);
  chkCargarReintegros_->setObjectName(QStringLiteral("chkCargarReintegros"));
  connect(chkCargarReintegros_, &QCheckBox::clicked, this, &frmPrincipal::PulsarCargarReintegros);
  auto* filaCargar = new QHBoxLayout;
  filaCargar->addWidget(lblTitCargarReintegros_);
  filaCargar->addWidget(chkCargarReintegros_);
  filaCargar->addStretch(1);
  g->addLayout(filaCargar, 2, 0, 1, 3);

  txtFicheroBASE_ = CajaLectura("txtFicheroBASE", picBase_);
  auto* filaBase = new QHBoxLayout;
  filaBase->addWidget(txtFicheroBASE_, 1);
  struct Def { const char* nombre; Icono icono; const char* ayuda; };
  const Def defs[] = {
      {"imgINICombinacion", Icono::Nuevo, "Nueva base"},
      {"cmdAbrirBASE", Icono::Abrir, "Abrir una base en XML"},
      {"cmdGuardarBASE", Icono::Guardar, "Guardar la base en XML"},
      {"cmdVerResumenFiltros", Icono::Resumen, "Ver el resumen de la combinación y sus filtros"},
  };
  for (const auto& d : defs) {
    auto* b = new BotonImagen(QString::fromLatin1(d.nombre), d.icono, QString::fromUtf8(d.ayuda), 22, picBase_);
    iconos_[QString::fromLatin1(d.nombre)] = b;
    filaBase->addWidget(b);
  }
  connect(iconos_[QStringLiteral("imgINICombinacion")], &QToolButton::clicked, this, &frmPrincipal::NuevaBaseXML);
  connect(iconos_[QStringLiteral("cmdAbrirBASE")], &QToolButton::clicked, this, &frmPrincipal::AbrirBaseXML);
  connect(iconos_[QStringLiteral("cmdGuardarBASE")], &QToolButton::clicked, this, &frmPrincipal::GuardarBaseXML);
  connect(iconos_[QStringLiteral("cmdVerResumenFiltros")], &QToolButton::clicked, this,
          &frmPrincipal::VerResumenFiltros);
  g->addWidget(Rotulo(QStringLiteral("Base :"), picBase_), 3, 0);
  g->addLayout(filaBase, 3, 1, 1, 2);

  auto* lblIdioma = Rotulo(QStringLiteral("Idioma :"), picBase_, "lblIdioma");
  cboIdioma_ = new QComboBox(picBase_);
  cboIdioma_->setObjectName(QStringLiteral("cboIdioma"));
  for (const char* i : kIdiomas) cboIdioma_->addItem(QString::fromLatin1(i));
  lblIdioma->hide();
  cboIdioma_->hide();
  g->addWidget(lblIdioma, 4, 0);
  g->addWidget(cboIdioma_, 4, 1);
  return picBase_;
}

QGroupBox* frmPrincipal::CrearApuestas() {
  picApuestas_ = new QGroupBox(QStringLiteral("Apuestas"), this);
  picApuestas_->setObjectName(QStringLiteral("picApuestas"));
  picApuestas_->setMinimumWidth(250);
  auto* capa = new QVBoxLayout(picApuestas_);
  auto contador = [&](const char* nombre, const char* rotulo) {
    capa->addWidget(Rotulo(QString::fromUtf8(rotulo), picApuestas_));
    QLineEdit* c = CajaLectura(nombre, picApuestas_);
    c->setAlignment(Qt::AlignRight);
    QFont f = c->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    c->setFont(f);
    capa->addWidget(c);
    return c;
  };
  txtIniciales_ = contador("txtApuestasIniciales", "Apuestas Iniciales :");
  txtCondicionadas_ = contador("txtApuestasCondicionadas", "Apuestas Condicionadas :");
  txtReducidas_ = contador("txtApuestasReducidas", "Apuestas Reducidas :");

  auto* filaGarantia = new QHBoxLayout;
  filaGarantia->addWidget(Rotulo(QStringLiteral("Garantía :"), picApuestas_));
  lblTipoReduccion_ = Rotulo(QString(), picApuestas_, "lblTipoReduccion");
  QFont fb = lblTipoReduccion_->font();
  fb.setBold(true);
  lblTipoReduccion_->setFont(fb);
  filaGarantia->addWidget(lblTipoReduccion_);
  filaGarantia->addStretch(1);
  capa->addSpacing(6);
  capa->addLayout(filaGarantia);

  auto* filaFiltros = new QHBoxLayout;
  cmdFiltros_ = new QPushButton(IconoPrograma(Icono::Filtros, 18), QStringLiteral("Filtros"), picApuestas_);
  cmdFiltros_->setObjectName(QStringLiteral("cmdFiltros"));
  cmdFiltros_->setToolTip(QStringLiteral("Filtros de la combinación"));
  lblNumeroFiltrosActivados_ = Rotulo(QStringLiteral("(0)"), picApuestas_, "lblNumeroFiltrosActivados");
  lblNumeroFiltrosActivados_->setToolTip(QStringLiteral("Número de filtros activados"));
  auto* eliminadas = new BotonImagen(QStringLiteral("cmdVerInformeEliminadas"), Icono::Eliminadas,
                                     QStringLiteral("Ver el informe de apuestas eliminadas"), 20, picApuestas_);
  iconos_[QStringLiteral("cmdVerInformeEliminadas")] = eliminadas;
  filaFiltros->addWidget(cmdFiltros_, 1);
  filaFiltros->addWidget(lblNumeroFiltrosActivados_);
  filaFiltros->addWidget(eliminadas);
  capa->addLayout(filaFiltros);
  cmdVerOpcionesReduccion_ = new QPushButton(QStringLiteral("Opciones"), picApuestas_);
  cmdVerOpcionesReduccion_->setObjectName(QStringLiteral("cmdVerOpcionesReduccion"));
  cmdVerOpcionesReduccion_->setToolTip(QStringLiteral("Opciones de reducción"));
  capa->addWidget(cmdVerOpcionesReduccion_);

  auto* calcular = new QPushButton(IconoPrograma(Icono::Calcular, 28), QStringLiteral("   Calcular"), picApuestas_);
  calcular->setObjectName(QStringLiteral("lblCalcular"));
  calcular->setToolTip(QStringLiteral("Calcular la combinación"));
  calcular->setIconSize(QSize(28, 28));
  calcular->setMinimumHeight(48);
  calcular->setCursor(Qt::PointingHandCursor);
  calcular->setStyleSheet(QStringLiteral(
      "QPushButton { background: #1f5fa8; color: white; font-size: 15pt; font-weight: bold; border-radius: 6px;"
      " border: 2px solid #1f5fa8; }"
      "QPushButton:hover { border: 2px solid #f1c40f; }"
      "QPushButton:disabled { background: #9fb3c8; border-color: #9fb3c8; }"));
  capa->addSpacing(6);
  capa->addWidget(calcular);

  picOpcionesGuardar_ = new QFrame(picApuestas_);
  picOpcionesGuardar_->setObjectName(QStringLiteral("picOpcionesGuardar"));
  auto* filaGuardar = new QHBoxLayout(picOpcionesGuardar_);
  filaGuardar->setContentsMargins(0, 6, 0, 0);
  chkGuardarAutomaticamente_ = new QCheckBox(QStringLiteral("Guardar modo Auto :"), picOpcionesGuardar_);
  chkGuardarAutomaticamente_->setObjectName(QStringLiteral("chkGuardarAutomaticamente"));
  chkGuardarAutomaticamente_->setLayoutDirection(Qt::RightToLeft);
  chkGuardarAutomaticamente_->setToolTip(QStringLiteral("Guardar las apuestas en texto al terminar cada cálculo"));
  filaGuardar->addWidget(chkGuardarAutomaticamente_);
  filaGuardar->addStretch(1);
  struct Def { const char* nombre; Icono icono; const char* ayuda; };
  const Def defs[] = {
      {"imgGuardarReduccion", Icono::Guardar, "Guardar las apuestas en un fichero de texto"},
      {"cmdImprimirInformeApuestas", Icono::Informe, "Imprimir el informe de las apuestas"},
      {"cmdVerenBlocdeNotas", Icono::BlocNotas, "Ver las apuestas en el editor de texto"},
  };
  for (const auto& d : defs) {
    auto* b = new BotonImagen(QString::fromLatin1(d.nombre), d.icono, QString::fromUtf8(d.ayuda), 22,
                              picOpcionesGuardar_);
    iconos_[QString::fromLatin1(d.nombre)] = b;
    filaGuardar->addWidget(b);
  }
  cmdImprimirInformeApuestas_ = iconos_[QStringLiteral("cmdImprimirInformeApuestas")];
  capa->addWidget(picOpcionesGuardar_);
  capa->addStretch(1);

  connect(calcular, &QPushButton::clicked, this, &frmPrincipal::CalcularCombinacion);
  connect(cmdFiltros_, &QPushButton::clicked, this, &frmPrincipal::AbrirFiltros);
  connect(cmdVerOpcionesReduccion_, &QPushButton::clicked, this, &frmPrincipal::AbrirOpcionesReduccion);
  connect(eliminadas, &QToolButton::clicked, this, &frmPrincipal::VerInformeEliminadas);
  connect(chkGuardarAutomaticamente_, &QCheckBox::toggled, this,
          [this](bool m) { et_.Principal.guardarAutomaticamente = m; });
  connect(iconos_[QStringLiteral("imgGuardarReduccion")], &QToolButton::clicked, this, [this]() { ExportarASCII(1); });
  connect(iconos_[QStringLiteral("cmdVerenBlocdeNotas")], &QToolButton::clicked, this, [this]() { ExportarASCII(2); });
  connect(cmdImprimirInformeApuestas_, &QToolButton::clicked, this,
          [this]() { AbrirVentana(VentanaExterna::InformeImpreso, true, true); });
  return picApuestas_;
}

void frmPrincipal::CrearEspera() {
  picVentanaEspera_ = new QFrame(centralWidget());
  picVentanaEspera_->setObjectName(QStringLiteral("picVentanaEspera"));
  picVentanaEspera_->setStyleSheet(QStringLiteral(
      "#picVentanaEspera { background: white; border: 2px solid #404040; border-radius: 8px; }"));
  auto* capa = new QVBoxLayout(picVentanaEspera_);
  lbltituloProgress_ = Rotulo(QString(), picVentanaEspera_, "lbltituloProgress");
  lbltituloProgress_->setAlignment(Qt::AlignCenter);
  QFont f = lbltituloProgress_->font();
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  lbltituloProgress_->setFont(f);
  capa->addWidget(lbltituloProgress_);
  picFondoProgressBar_ = new QFrame(picVentanaEspera_);
  picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
  picFondoProgressBar_->hide();
  capa->addWidget(picFondoProgressBar_);
  picDetener_ = new QWidget(picVentanaEspera_);
  picDetener_->setObjectName(QStringLiteral("picDetener"));
  auto* capaDetener = new QHBoxLayout(picDetener_);
  auto* detener = new BotonImagen(QStringLiteral("cmdDETENER"), Icono::Detener, QStringLiteral("Detener el proceso"),
                                  40, picDetener_);
  capaDetener->addStretch(1);
  capaDetener->addWidget(detener);
  capaDetener->addStretch(1);
  capa->addWidget(picDetener_);
  connect(detener, &QToolButton::clicked, this, [this]() { et_.DetenerCalculo = true; });
  picVentanaEspera_->hide();

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(5);
  connect(Timer1_, &QTimer::timeout, this, [this]() {
    // Color al azar del título de espera.
    const int r = static_cast<int>(azar_.Entre0y(256));
    const int g = static_cast<int>(azar_.Entre0y(256));
    const int b = static_cast<int>(azar_.Entre0y(256));
    lbltituloProgress_->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3);").arg(r).arg(g).arg(b));
  });
}

void frmPrincipal::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  if (picVentanaEspera_ && centralWidget()) {
    const QSize t(420, 170);
    const QRect r = centralWidget()->rect();
    picVentanaEspera_->setGeometry(QRect(r.center() - QPoint(t.width() / 2, t.height() / 2), t));
  }
}

// ---------------------------------------------------------------------------------------------
// Puesta en marcha y refresco

void frmPrincipal::PuestaEnMarcha() {
  const QSignalBlocker b0(cboTipoJuego_), b1(cboV_), b2(cboK_), b3(cboT_), b4(numeros_->cboNumeros());
  // 1. Título: versión, un blanco y "COMBIPLAN".
  setWindowTitle(QString::fromLatin1(kVersionPrograma) + QLatin1Char(' ') + QString::fromLatin1(kNombrePrograma));
  // 3. Catálogo de tipos de juego tras los ocho integrados.
  CargarTiposJuego(et_);
  cboTipoJuego_->clear();
  for (const auto& t : TextosTiposJuego(et_.Catalogo)) cboTipoJuego_->addItem(Q(t));
  // 4. Rango 2..90 y números al azar 1..90.
  for (int v = 2; v <= 90; ++v) cboV_->addItem(QString::number(v));
  // 6. K de 2 a 12.
  for (int k = 2; k <= 12; ++k) cboK_->addItem(QString::number(k));
  optBase_[0]->setChecked(true);
  // 9. "08: Primitiva con Reintegro" y los demás valores de la puesta en marcha.
  IniciarEspacioTrabajo(et_);
  cboTipoJuego_->setCurrentIndex(kTipoPrimitivaConReintegro);
  numeros_->cboNumeros()->clear();
  for (int n = 1; n <= et_.NumeroMaximo; ++n) numeros_->cboNumeros()->addItem(QString::number(n));
  numeros_->cboNumeros()->setCurrentIndex(et_.Parametros.K - 1);
  et_.Principal.numerosAlAzar = et_.Parametros.K;
  LlenarSelectorGarantia();
  cambiosActivos_ = true;
  cambiosTipoActivos_ = true;
  Refrescar();
}

void frmPrincipal::LlenarSelectorGarantia() {
  const QSignalBlocker b(cboT_);
  cboT_->clear();
  for (const auto& t : NivelesGarantia(et_.Parametros.K)) cboT_->addItem(Q(t));
  if (et_.Opciones.Tipo >= cboT_->count()) et_.Opciones.Tipo = 0;
  cboT_->setCurrentIndex(et_.Opciones.Tipo);
}

void frmPrincipal::Refrescar() {
  const auto& p = et_.Principal;
  {
    const QSignalBlocker b0(cboTipoJuego_), b1(cboV_), b2(cboK_), b3(cboT_);
    cboTipoJuego_->setCurrentIndex(p.tipoJuego);
    cboV_->setCurrentIndex(et_.NumeroMaximo - 2);
    cboK_->setCurrentIndex(et_.Parametros.K - 2);
    if (cboT_->count() != static_cast<int>(NivelesGarantia(et_.Parametros.K).size()) ||
        cboT_->itemText(0) != Q(TextoNivelGarantia(et_.Parametros.K, 0)))
      LlenarSelectorGarantia();
    if (et_.Opciones.Tipo < cboT_->count()) cboT_->setCurrentIndex(et_.Opciones.Tipo);
  }
  if (numeros_->cboNumeros()->count() != et_.NumeroMaximo) {
    // El rango cambió desde fuera (una base abierta): se rehace la lista de "Al azar".
    const QSignalBlocker b(numeros_->cboNumeros());
    numeros_->cboNumeros()->clear();
    for (int n = 1; n <= et_.NumeroMaximo; ++n) numeros_->cboNumeros()->addItem(QString::number(n));
  }
  {
    const QSignalBlocker b(numeros_->cboNumeros());
    numeros_->cboNumeros()->setCurrentIndex(std::clamp(p.numerosAlAzar, 1, int{et_.NumeroMaximo}) - 1);
  }
  lblM_->setText(cboK_->currentText());
  lblTipoReduccion_->setText(cboT_->currentText());
  const int columnaOculta = p.tipoJuego < kNumTiposIntegrados ? TipoIntegrado(p.tipoJuego).primeraColumnaOculta : 9;
  numeros_->Refrescar(et_, columnaOculta);
  extras_->Refrescar(et_, p.base == TipoBase::DesdeCero);
  {
    const QSignalBlocker b0(optBase_[0]), b1(optBase_[1]), b2(chkGenerarADISCO_), b3(chkCargarReintegros_),
        b4(chkGuardarAutomaticamente_);
    optBase_[static_cast<int>(p.base)]->setChecked(true);
    chkGenerarADISCO_->setChecked(p.generarADisco);
    chkCargarReintegros_->setChecked(p.cargarExtras);
    chkGuardarAutomaticamente_->setChecked(p.guardarAutomaticamente);
  }
  lblTitCargarReintegros_->setText(QStringLiteral("Cargar ") + Q(p.tituloExtras) + QStringLiteral(" :"));
  txtFicheroASCII_->setText(Q(p.ficheroApuestas));
  txtFicheroASCII_->setToolTip(Q(p.rutaFicheroApuestas));
  txtFicheroBASE_->setText(Q(p.ficheroBase));
  txtFicheroBASE_->setToolTip(Q(p.rutaFicheroBase));
  RefrescarContadores();
  ActualizarEstadoControles();
}

void frmPrincipal::RefrescarContadores() {
  lblNumeroFiltrosActivados_->setText(QStringLiteral("(%1)").arg(et_.Filtros.ContarActivos()));
  txtIniciales_->setText(Q(FormatoCantidad(et_.Principal.apuestasIniciales)));
  txtCondicionadas_->setText(Q(FormatoCantidad(et_.Principal.apuestasCondicionadas)));
  txtReducidas_->setText(Q(FormatoCantidad(et_.Principal.apuestasReducidas)));
  MostrarTipologia(et_);
  txtTipologia_->setText(Q(et_.Principal.tipologiaCombinacion));
  txtInversa_->setText(Q(et_.Principal.tipologiaInversa));
  txtTipologia_->setCursorPosition(0);
  txtInversa_->setCursorPosition(0);
}

// Visibilidad y habilitación de los controles según la base, el modo a disco, el tipo de juego y el bloqueo.
void frmPrincipal::ActualizarEstadoControles() {
  const auto& p = et_.Principal;
  const bool libre = !bloqueado_;
  const bool desdeCero = p.base == TipoBase::DesdeCero;
  const bool disco = p.generarADisco;
  const bool integrado = p.tipoJuego < kNumTiposIntegrados;
  const bool tipo649 = integrado && TipoIntegrado(p.tipoJuego).herramientas649;

  for (const char* m : {"menuArchivo", "menuDesarrollos", "menuUtilidades", "menuAyuda"})
    menus_[QString::fromLatin1(m)]->setEnabled(libre);
  picCombinacion_->setEnabled(libre && desdeCero);
  numeros_->setEnabled(libre && desdeCero);
  extras_->setEnabled(libre && desdeCero);
  picBase_->setEnabled(libre);
  picApuestas_->setEnabled(libre);
  cboTipoJuego_->setEnabled(libre);
  cboIdioma_->setEnabled(libre);
  cboV_->setEnabled(p.tipoJuego == 0);
  cboK_->setEnabled(libre && p.tipoJuego == 0);
  cboT_->setEnabled(libre && !disco);
  cmdFiltros_->setEnabled(libre);
  cmdVerOpcionesReduccion_->setEnabled(libre && !disco);
  cmdDesdeFichero_->setEnabled(libre);
  for (const char* i : {"imgCalcular", "imgGarantias", "imgEscrutadorSimple", "imgAnalisis", "imgSistemasPropios",
                        "imgImprimir", "imgReductorTsiM", "imgAyuda"})
    iconos_[QString::fromLatin1(i)]->setEnabled(libre);

  // Base: lo que se muestra y se oculta.
  lblTitDesdeCero_->setEnabled(desdeCero);
  lblTitDesdeFichero_->setEnabled(!desdeCero);
  lblTitFichero_->setVisible(!desdeCero);
  txtFicheroASCII_->setVisible(!desdeCero);
  cmdDesdeFichero_->setVisible(!desdeCero);
  numeros_->imgALLNumeros()->setVisible(desdeCero);
  numeros_->imgININumeros()->setVisible(desdeCero);
  chkGenerarADISCO_->setVisible(desdeCero);
  const bool cargar = !desdeCero && p.tipoJuego == kTipoPrimitivaConReintegro;
  lblTitCargarReintegros_->setVisible(cargar);
  chkCargarReintegros_->setVisible(cargar);

  // Modo generar a disco.
  picOpcionesGuardar_->setVisible(!disco);
  for (const char* i : {"imgImprimir", "imgSistemasPropios", "imgAnalisis", "imgEscrutadorSimple", "imgGarantias"})
    iconos_[QString::fromLatin1(i)]->setVisible(!disco);
  extras_->setVisible(!disco);
  for (const char* a : {"menuImprimirCombinacion", "menuAnalisis", "menuGarantiasYPremios", "menuGuardarASCII",
                        "menuEscrutadorSimple"})
    BuscarAccion(a)->setEnabled(!disco);

  // Herramientas de los juegos 6/49.
  for (const char* a : {"menuAlgebra", "menuFraccionador", "menuEstadisticasSorteos",
                        "menuGeneradorApuestasPorcentajes"})
    BuscarAccion(a)->setEnabled(tipo649);
  BuscarAccion("menuGuardarASD")->setEnabled(tipo649 && !disco && et_.Parametros.K == 6);
  cmdImprimirInformeApuestas_->setVisible(tipo649);
  BuscarAccion("menuReductorTsiM")->setEnabled(true);
}

std::string frmPrincipal::Texto(const char* clave, const std::string& porDefecto) const {
  return et_.Texto(clave, porDefecto);
}

// ---------------------------------------------------------------------------------------------
// Cambios de los selectores

void frmPrincipal::CambiarTipoJuego(int indice) {
  if (!cambiosTipoActivos_) {
    cambiosTipoActivos_ = true;
    return;
  }
  auto& p = et_.Principal;
  const bool desdeFichero = p.base == TipoBase::DesdeFichero;
  if (desdeFichero && p.apuestasCondicionadas > 0) {
    const std::string pregunta = Texto("FPRINCIPAL0009",
                                       "Hay apuestas importadas y estas se perderán si cambia el tipo de Juego, ¿ desea "
                                       "cambiar de todas formas ?");
    if (servicios_.PreguntarSiNo(pregunta) == Respuesta::No) {
      const QSignalBlocker b(cboTipoJuego_);
      cboTipoJuego_->setCurrentIndex(p.tipoJuegoAnterior);
      return;
    }
  }
  AplicarTipoJuego(et_, indice);
  et_.Opciones.Tipo = 0;  // el selector de garantía se rehace para la K nueva
  {
    const QSignalBlocker b(numeros_->cboNumeros());
    numeros_->cboNumeros()->clear();
    for (int n = 1; n <= et_.NumeroMaximo; ++n) numeros_->cboNumeros()->addItem(QString::number(n));
    numeros_->cboNumeros()->setCurrentIndex(et_.Parametros.K - 1);
    p.numerosAlAzar = et_.Parametros.K;
  }
  if (desdeFichero) {
    p.numerosElegidos.fill(false);
    p.extrasElegidos.fill(false);
    p.guardarExtras = false;
    p.cargarExtras = false;
    p.modoExtras = kExtrasAlDirecto;
    p.ficheroBase = "Sin guardar.xml";
    p.rutaFicheroBase.clear();
    p.ficheroApuestas.clear();
    p.rutaFicheroApuestas.clear();
    et_.CombinacionGuardada = true;
    InicializarFiltros(et_);
    ActualizarContadores(et_);
  }
  p.tipoJuegoAnterior = indice;
  LlenarSelectorGarantia();
  Refrescar();
}

void frmPrincipal::CambiarRangoUsuario(int indice) {
  CambiarRango(et_, indice + 2);
  Refrescar();
}

void frmPrincipal::CambiarKUsuario(int indice) {
  FijarK(et_, indice + 2);
  ActualizarContadores(et_);
  et_.Opciones.Tipo = 0;
  LlenarSelectorGarantia();
  Refrescar();
}

void frmPrincipal::CambiarNivelT(int indice) {
  if (indice < 0) return;
  et_.Opciones.Tipo = static_cast<int16_t>(indice);
  lblTipoReduccion_->setText(cboT_->currentText());
  RefrescarContadores();
}

void frmPrincipal::PulsarBase(int item) {
  auto& p = et_.Principal;
  if (static_cast<int>(p.base) == item && cambiosActivos_) {
    // Pulsar la opción ya elegida no cambia nada.
    return;
  }
  if (cambiosActivos_ && p.apuestasCondicionadas > 0) {
    const std::string pregunta = Texto("FPRINCIPAL0026",
                                       "Ha habido cambios en su pronóstico y estos se perderán si cambia el tipo de "
                                       "Base, ¿ desea cambiar de todas formas ?");
    if (servicios_.PreguntarSiNo(pregunta) == Respuesta::No) {
      const QSignalBlocker b0(optBase_[0]), b1(optBase_[1]);
      optBase_[1 - item]->setChecked(true);
      return;
    }
  }
  LimpiarNumeros(et_);
  p.guardarExtras = false;
  p.cargarExtras = false;
  et_.EliminadasPorFiltro.fill(0);
  p.ficheroApuestas.clear();
  p.rutaFicheroApuestas.clear();
  et_.CombinacionGuardada = true;
  et_.Opciones.Tipo = 0;
  p.base = item == 0 ? TipoBase::DesdeCero : TipoBase::DesdeFichero;
  p.generarADisco = false;
  if (item == 1) p.modoExtras = kExtrasAlDirecto;
  cambiosActivos_ = true;
  Refrescar();
}

void frmPrincipal::PulsarGenerarADisco(bool marcado) {
  if (!cambiosActivos_) {
    cambiosActivos_ = true;
    return;
  }
  auto& p = et_.Principal;
  if (marcado) {
    servicios_.Mensaje(Texto("FPRINCIPAL0002",
                             "AVISO : Algunas opciones serán deshabilitadas, con este modo SOLO se puede generar y "
                             "filtrar directamente a DISCO, no se puede reducir la combinación."),
                       IconoMensaje::Aviso);
    p.generarADisco = true;
    et_.Opciones.Tipo = 0;
  } else {
    if (txtReducidas_->text() != QStringLiteral("0")) {
      const std::string pregunta = Texto("FPRINCIPAL0040",
                                         "Hay una combinación generada y esta se perderá si desactiva esta opción, ¿ "
                                         "desea desactivarla de todas formas ?");
      if (servicios_.PreguntarSiNo(pregunta) == Respuesta::No) {
        const QSignalBlocker b(chkGenerarADISCO_);
        chkGenerarADISCO_->setChecked(true);
        return;
      }
      p.apuestasReducidas = 0;
    }
    p.generarADisco = false;
  }
  Refrescar();
}

void frmPrincipal::PulsarCargarReintegros(bool marcado) {
  et_.Principal.cargarExtras = marcado;
  et_.Principal.guardarExtras = marcado;
  Refrescar();
}

void frmPrincipal::ElegirAlAzar() {
  const FechaHora ahora = servicios_.Ahora();
  combiplan::ElegirAlAzar(et_, et_.Principal.numerosAlAzar, azar_, ahora.SegundosDesdeMedianoche());
  Refrescar();
}

// ---------------------------------------------------------------------------------------------
// Bloqueo y panel de espera

void frmPrincipal::BloquearControles() {
  bloqueado_ = true;
  ActualizarEstadoControles();
}

void frmPrincipal::DesbloquearControles() {
  bloqueado_ = false;
  ActualizarEstadoControles();
}

void frmPrincipal::MostrarEspera(bool mostrar) {
  if (mostrar) {
    picFondoProgressBar_->hide();
    picDetener_->show();
    resizeEvent(nullptr);
    picVentanaEspera_->raise();
    picVentanaEspera_->show();
    Timer1_->start();
  } else {
    Timer1_->stop();
    picVentanaEspera_->hide();
    picDetener_->hide();
    lbltituloProgress_->clear();
  }
}

void frmPrincipal::FijarTituloEspera(const QString& titulo) { lbltituloProgress_->setText(titulo); }

// ---------------------------------------------------------------------------------------------
// Cierre

bool frmPrincipal::PreguntarSalirSinGuardar() {
  if (et_.CombinacionGuardada) return true;
  const std::string texto = Texto(
      "FPRINCIPAL0007", "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");
  return servicios_.PreguntarSiNo(texto) == Respuesta::Si;
}

void frmPrincipal::Salir() {
  if (!PreguntarSalirSinGuardar()) return;
  cerrandoPorPrograma_ = true;
  close();
  cerrandoPorPrograma_ = false;
}

void frmPrincipal::closeEvent(QCloseEvent* evento) {
  if (cerrandoPorPrograma_) {
    evento->accept();
    LiberarConjuntos(et_);
    return;
  }
  if (et_.Calculando || !PreguntarSalirSinGuardar()) {
    evento->ignore();
    return;
  }
  evento->accept();
  LiberarConjuntos(et_);
}

}  // namespace combiplan
