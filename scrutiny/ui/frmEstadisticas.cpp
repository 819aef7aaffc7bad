#include "scrutiny/ui/frmEstadisticas.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/EspacioTrabajo.h"
#include "files/Comun.h"
#include "files/ImportarApuestas.h"
#include "scrutiny/ui/ComunEscrutinio.h"
#include "scrutiny/ui/GraficoBarras.h"
#include "services/Ficheros.h"
#include "services/FiltrarTecla.h"
#include "services/Formato.h"
#include "services/Servicios.h"
#include "services/Texto.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {
namespace {

const char* const kOpciones[] = {"&Números",         "&Bajos y Altos", "&Decenas", "D&istancias",
                                 "&Pares e Impares", "&Seguidos",      "S&umas",   "&Terminaciones"};

}  // namespace

frmEstadisticas::frmEstadisticas(EspacioTrabajo& et, IServicios& servicios, QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios) {
  setObjectName(QStringLiteral("frmEstadisticas"));
  setWindowTitle(QStringLiteral("ESTADISTICAS"));
  setModal(true);

  fraFichero_ = new QGroupBox(QStringLiteral("Datos Fichero Estadísticas"), this);
  fraFichero_->setObjectName(QStringLiteral("fraFichero"));
  auto* gf = new QGridLayout(fraFichero_);
  txtFicheroASCII_ = Caja(fraFichero_, "txtFicheroASCII", {});
  txtFicheroASCII_->setReadOnly(true);
  cmdDesdeFichero_ = Boton(fraFichero_, "cmdDesdeFichero", QStringLiteral("As&cii"));
  cmdDesdeFichero_->setToolTip(QStringLiteral("Cargar un fichero de sorteos"));
  imgINIFichero_ =
      Imagen("imgINIFichero", QStyle::SP_DialogResetButton, QStringLiteral("Quitar el fichero cargado"), fraFichero_);
  chkSolo6Numeros_ = new QCheckBox(QStringLiteral("Cargar sólo combinaciones de 6 números (sin &fechas)"), fraFichero_);
  chkSolo6Numeros_->setObjectName(QStringLiteral("chkSolo6Numeros"));
  txtSorteosCargados_ = Caja(fraFichero_, "txtSorteosCargados", QStringLiteral("0"));
  txtSorteosCargados_->setReadOnly(true);
  txtSorteosCargados_->setAlignment(Qt::AlignRight);
  lblTemporadaDESDE_ = Etiqueta(fraFichero_, "lblTemporadaDESDE", QStringLiteral("-"));
  lblSorteoDESDE_ = Etiqueta(fraFichero_, "lblSorteoDESDE", QStringLiteral("-"));
  lblTemporadaHASTA_ = Etiqueta(fraFichero_, "lblTemporadaHASTA", QStringLiteral("-"));
  lblSorteoHASTA_ = Etiqueta(fraFichero_, "lblSorteoHASTA", QStringLiteral("-"));
  gf->addWidget(new QLabel(QStringLiteral("Fichero :"), fraFichero_), 0, 0);
  gf->addWidget(txtFicheroASCII_, 0, 1, 1, 3);
  gf->addWidget(cmdDesdeFichero_, 0, 4);
  gf->addWidget(imgINIFichero_, 0, 5);
  gf->addWidget(chkSolo6Numeros_, 1, 0, 1, 6);
  gf->addWidget(new QLabel(QStringLiteral("Sorteos cargados :"), fraFichero_), 2, 0);
  gf->addWidget(txtSorteosCargados_, 2, 1);
  gf->addWidget(new QLabel(QStringLiteral("Primero (temporada/sorteo) :"), fraFichero_), 3, 0);
  gf->addWidget(lblTemporadaDESDE_, 3, 1);
  gf->addWidget(lblSorteoDESDE_, 3, 2);
  gf->addWidget(new QLabel(QStringLiteral("Último (temporada/sorteo) :"), fraFichero_), 4, 0);
  gf->addWidget(lblTemporadaHASTA_, 4, 1);
  gf->addWidget(lblSorteoHASTA_, 4, 2);

  fraConsultas_ = new QGroupBox(QStringLiteral("Consultas"), this);
  fraConsultas_->setObjectName(QStringLiteral("fraConsultas"));
  auto* gc = new QGridLayout(fraConsultas_);
  txtTemporadaDESDE_ = Caja(fraConsultas_, "txtTemporadaDESDE", QStringLiteral("1985"));
  txtTemporadaHASTA_ = Caja(fraConsultas_, "txtTemporadaHASTA", QString::number(servicios.Ahora().anio));
  txtSorteoDESDE_ = Caja(fraConsultas_, "txtSorteoDESDE", QStringLiteral("1"));
  txtSorteoHASTA_ = Caja(fraConsultas_, "txtSorteoHASTA", QStringLiteral("999"));
  for (QLineEdit* c : {txtTemporadaDESDE_, txtTemporadaHASTA_, txtSorteoDESDE_, txtSorteoHASTA_}) {
    AplicarFiltroTeclas(c, kSoloDigitos, servicios_);
    c->setMaxLength(5);
    c->setMaximumWidth(70);
  }
  cboDia_ = new QComboBox(fraConsultas_);
  cboDia_->setObjectName(QStringLiteral("cboDia"));
  cboDia_->addItems({QStringLiteral("Todos"), QStringLiteral("Jueves"), QStringLiteral("Sábado")});
  cmdConsultar_ = Boton(fraConsultas_, "cmdConsultar", QStringLiteral("C&onsultar"));
  lblSorteosConsultados_ = Etiqueta(fraConsultas_, "lblSorteosConsultados", {});
  auto* lblTemp = new QLabel(QStringLiteral("T&emporadas desde :"), fraConsultas_);
  lblTemp->setBuddy(txtTemporadaDESDE_);
  gc->addWidget(lblTemp, 0, 0);
  gc->addWidget(txtTemporadaDESDE_, 0, 1);
  gc->addWidget(new QLabel(QStringLiteral("hasta :"), fraConsultas_), 0, 2);
  gc->addWidget(txtTemporadaHASTA_, 0, 3);
  auto* lblSort = new QLabel(QStringLiteral("Sorteos desde :"), fraConsultas_);
  gc->addWidget(lblSort, 1, 0);
  gc->addWidget(txtSorteoDESDE_, 1, 1);
  gc->addWidget(new QLabel(QStringLiteral("hasta :"), fraConsultas_), 1, 2);
  gc->addWidget(txtSorteoHASTA_, 1, 3);
  auto* lblDia = new QLabel(QStringLiteral("Dí&a :"), fraConsultas_);
  lblDia->setBuddy(cboDia_);
  gc->addWidget(lblDia, 2, 0);
  gc->addWidget(cboDia_, 2, 1, 1, 2);
  gc->addWidget(cmdConsultar_, 2, 3);
  gc->addWidget(new QLabel(QStringLiteral("Sorteos consultados :"), fraConsultas_), 3, 0, 1, 2);
  gc->addWidget(lblSorteosConsultados_, 3, 2, 1, 2);

  fraDatos_ = new QGroupBox(QStringLiteral("Datos"), this);
  fraDatos_->setObjectName(QStringLiteral("fraDatos"));
  auto* gd = new QGridLayout(fraDatos_);
  auto* opciones = new QVBoxLayout;
  for (int i = 0; i < kNumEstadisticas; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(kOpciones[i]), fraDatos_);
    o->setObjectName(QStringLiteral("optFiltro"));
    o->setProperty("Index", i);
    optFiltro_[static_cast<size_t>(i)] = o;
    opciones->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] { ElegirDato(i); });
  }
  cmdVerInformeTabulado_ = Imagen("cmdVerInformeTabulado", QStyle::SP_FileDialogDetailedView,
                                  QStringLiteral("Informe tabulado con las ocho estadísticas"), fraDatos_);
  opciones->addWidget(cmdVerInformeTabulado_);
  opciones->addStretch(1);
  lblDatos_ = Etiqueta(fraDatos_, "lblDatos", QString::fromUtf8(CabeceraEstadistica(0)));
  lblDatos_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  txtDatos_ = new QPlainTextEdit(fraDatos_);
  txtDatos_->setObjectName(QStringLiteral("txtDatos"));
  txtDatos_->setReadOnly(true);
  txtDatos_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  txtDatos_->setMinimumWidth(270);
  grafico_ = new GraficoBarras(fraDatos_);
  grafico_->setObjectName(QStringLiteral("chtDatos"));
  grafico_->setMinimumSize(420, 300);
  gd->addLayout(opciones, 0, 0, 2, 1);
  gd->addWidget(lblDatos_, 0, 1);
  gd->addWidget(txtDatos_, 1, 1);
  gd->addWidget(grafico_, 0, 2, 2, 1);
  gd->setColumnStretch(2, 1);

  cmdVolver_ = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(fraFichero_, 3);
  arriba->addWidget(fraConsultas_, 2);
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(cmdVolver_);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(arriba);
  capa->addWidget(fraDatos_, 1);
  capa->addLayout(pie);

  connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmEstadisticas::Cargar);
  connect(imgINIFichero_, &QToolButton::clicked, this, &frmEstadisticas::Limpiar);
  connect(chkSolo6Numeros_, &QCheckBox::toggled, this, [this](bool marcado) {
    Limpiar();
    fraConsultas_->setEnabled(!marcado);
    cmdConsultar_->setEnabled(!marcado);
  });
  connect(cmdConsultar_, &QPushButton::clicked, this, &frmEstadisticas::Consultar);
  connect(cmdVerInformeTabulado_, &QToolButton::clicked, this, &frmEstadisticas::InformeTabulado);
  connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
  optFiltro_[0]->setChecked(true);
  for (size_t i = 0; i < optFiltro_.size(); ++i)
    optFiltro_[i]->setStyleSheet(i == 0 ? QStringLiteral("color:black;") : QStringLiteral("color:#808080;"));
  DibujarGrafico();
  QuitarCerrarMenuSistema(this, true, cmdVolver_);
  resize(1000, 700);
}

void frmEstadisticas::Habilitar(bool si) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmdDesdeFichero_, cmdConsultar_, cmdVolver_, fraFichero_, fraDatos_})
    w->setEnabled(si);
  fraConsultas_->setEnabled(si && !chkSolo6Numeros_->isChecked());
  cmdConsultar_->setEnabled(si && !chkSolo6Numeros_->isChecked());
}

void frmEstadisticas::Limpiar() {
  sorteos_.clear();
  sorteos_.shrink_to_fit();
  ruta_.clear();
  txtFicheroASCII_->clear();
  txtFicheroASCII_->setToolTip({});
  txtDatos_->clear();
  lblSorteosConsultados_->clear();
  for (QLabel* l : {lblTemporadaDESDE_, lblSorteoDESDE_, lblTemporadaHASTA_, lblSorteoHASTA_})
    l->setText(QStringLiteral("-"));
  txtSorteosCargados_->setText(QStringLiteral("0"));
  ultima_ = {};
  DibujarGrafico();
}

void frmEstadisticas::Cargar() {
  PeticionFichero p;
  p.filtro = "Ficheros de Estadísticas (*.TXT)|*.TXT|todos los archivos (*.*)|*.*|";
  p.titulo = "Abrir Fichero";
  const std::string ruta = servicios_.AbrirFicheroDialogo(p);
  if (Recortar(ruta).empty()) return;
  Habilitar(false);
  Limpiar();
  ruta_ = ruta;
  txtFicheroASCII_->setText(Qs(NombreSinCarpeta(ruta)));
  txtFicheroASCII_->setToolTip(Qs(ruta));
  auto progreso = [this](int32_t n) {
    txtSorteosCargados_->setText(Qs(FormatoCantidad(n)));
    servicios_.CederEventos();
  };
  if (chkSolo6Numeros_->isChecked()) {
    auto espacio = EspacioImportacion(et_, 49);
    MatrizApuestas apuestas;
    OpcionesImportacion op;
    op.K = 6;
    op.progreso = progreso;
    const int32_t n = ImportarApuestasASCII(*espacio, servicios_, ruta, apuestas, op);
    sorteos_ = SorteosDesdeApuestas(apuestas, n);
    txtTemporadaDESDE_->setText(QStringLiteral("1985"));
    txtTemporadaHASTA_->setText(QString::number(servicios_.Ahora().anio));
    txtSorteoDESDE_->setText(QStringLiteral("1"));
    txtSorteoHASTA_->setText(QStringLiteral("999"));
    cboDia_->setCurrentIndex(0);
  } else {
    auto carga = CargarFicheroSorteos(ruta, progreso);
    const std::string mensaje = MensajeCargaSorteos(carga);
    if (!carga) {
      servicios_.Mensaje(mensaje, IconoMensaje::Error);
      Limpiar();
      Habilitar(true);
      return;
    }
    CargaSorteos& c = *carga;
    if (!c.sorteos.empty()) {
      lblTemporadaDESDE_->setText(QString::number(c.primeraTemporada));
      lblSorteoDESDE_->setText(QString::number(c.primerSorteo));
      lblTemporadaHASTA_->setText(QString::number(c.ultimaTemporada));
      lblSorteoHASTA_->setText(QString::number(c.ultimoSorteo));
    }
    sorteos_ = std::move(c.sorteos);
    if (!mensaje.empty()) servicios_.Mensaje(mensaje, IconoMensaje::Aviso);
  }
  txtSorteosCargados_->setText(Qs(FormatoCantidad(static_cast<double>(sorteos_.size()))));
  Habilitar(true);
}

void frmEstadisticas::ElegirDato(int dato) {
  dato_ = dato;
  for (size_t i = 0; i < optFiltro_.size(); ++i)
    optFiltro_[i]->setStyleSheet(static_cast<int>(i) == dato ? QStringLiteral("color:black;")
                                                             : QStringLiteral("color:#808080;"));
  optFiltro_[static_cast<size_t>(dato)]->setChecked(true);
  lblDatos_->setText(QString::fromUtf8(CabeceraEstadistica(dato)));
  txtDatos_->clear();
  if (cmdConsultar_->isEnabled()) Consultar();
}

ConsultaSorteos frmEstadisticas::LeerConsulta() const {
  ConsultaSorteos c;
  c.temporadaDesde = txtTemporadaDESDE_->text().toInt();
  c.temporadaHasta = txtTemporadaHASTA_->text().toInt();
  c.sorteoDesde = txtSorteoDESDE_->text().toInt();
  c.sorteoHasta = txtSorteoHASTA_->text().toInt();
  c.dia = cboDia_->currentIndex();
  return c;
}

void frmEstadisticas::Consultar() {
  ultima_ = CalcularEstadistica(sorteos_, LeerConsulta(), dato_);
  txtDatos_->setPlainText(Qs(ultima_.Texto()));
  lblSorteosConsultados_->setText(Qs(FormatoCantidad(ultima_.consultados)));
  DibujarGrafico();
}

void frmEstadisticas::DibujarGrafico() {
  auto* chart = new QChart;
  chart->setTitle(QString::fromUtf8(NombreEstadistica(dato_)).remove(QLatin1Char('&')));
  chart->legend()->hide();
  auto* serie = new QBarSeries(chart);
  auto* barras = new QBarSet(QStringLiteral("Apariciones"));
  barras->setColor(QColor(0x40, 0x70, 0xb0));
  QStringList etiquetas;
  int64_t mayor = 0;
  for (const auto& [etiqueta, valor] : ultima_.barras) {
    *barras << static_cast<qreal>(valor);
    etiquetas << Qs(etiqueta);
    mayor = std::max(mayor, valor);
  }
  serie->append(barras);
  serie->setBarWidth(0.8);
  chart->addSeries(serie);
  // Con muchas barras (números, distancias, sumas) se rotulan solo algunas, para que se lean.
  QAbstractAxis* ejeX = nullptr;
  if (etiquetas.size() <= 12) {
    auto* categorias = new QBarCategoryAxis(chart);
    categorias->append(etiquetas);
    ejeX = categorias;
  } else {
    auto* rotulos = new QCategoryAxis(chart);
    rotulos->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    rotulos->setRange(-0.5, etiquetas.size() - 0.5);
    const int paso = (static_cast<int>(etiquetas.size()) + 11) / 12;
    for (int i = 0; i < etiquetas.size(); i += paso) rotulos->append(etiquetas[i], i);
    rotulos->setGridLineVisible(false);
    ejeX = rotulos;
  }
  QFont f = ejeX->labelsFont();
  f.setPointSizeF(8);
  ejeX->setLabelsFont(f);
  auto* ejeY = GraficoBarras::EjeCuentas(mayor, chart);
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejeY, Qt::AlignLeft);
  serie->attachAxis(ejeX);
  serie->attachAxis(ejeY);
  grafico_->Mostrar(chart, mayor > 0);
}

void frmEstadisticas::InformeTabulado() {
  if (sorteos_.empty()) {
    servicios_.Mensaje("No hay sorteos cargados", IconoMensaje::Aviso);
    return;
  }
  EscribirYAbrirInforme(et_, servicios_, "COMBIPLAN_ESTADISTICAS.txt",
                        InformeTabuladoEstadisticas(sorteos_, LeerConsulta(), ruta_));
}

}  // namespace combiplan
