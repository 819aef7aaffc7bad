#include "files/ui/frmASD.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/ui/AyudasVentana.h"

namespace combiplan {
namespace {

QLineEdit* Caja(const char* nombre, const QString& texto, QWidget* padre, bool soloLectura) {
  auto* c = new QLineEdit(texto, padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setReadOnly(soloLectura);
  c->setAlignment(Qt::AlignRight);
  return c;
}

}  // namespace

frmASD::frmASD(EspacioTrabajo& espacio, IServicios& servicios, const DatosASD& datos, QWidget* padre)
    : QDialog(padre), et_(espacio), servicios_(servicios), datos_(datos) {
  setObjectName(QStringLiteral("frmASD"));
  setWindowTitle(QStringLiteral("ASD(json) - VALIDACION DE APUESTAS EN SOPORTE DIGITAL"));
  setModal(true);

  auto* combinacion = new QGroupBox(QStringLiteral(" Información Combinación"), this);
  auto* fc = new QFormLayout(combinacion);
  fc->addRow(QStringLiteral("Nº Apuestas :"),
             Caja("txtNApuestas", QString::number(datos.nApuestas), combinacion, true));
  fc->addRow(QStringLiteral("Importe :"), Caja("txtImporte", QString::fromStdString(datos.importe), combinacion, true));
  auto* lblBoletos = new QLabel(QStringLiteral("Nº Boletos(*) :"), combinacion);
  lblBoletos->setObjectName(QStringLiteral("lblBoletos"));
  lblBoletos->setToolTip(
      QStringLiteral("El número de boletos será recalculado al generar el fichero ASD final y podría no ser igual"));
  fc->addRow(lblBoletos, Caja("txtBoletos", QString::number(datos.boletos), combinacion, true));

  auto* fichero = new QGroupBox(QStringLiteral(" Información para el fichero ASD(json)"), this);
  auto* ff = new QFormLayout(fichero);
  txtReceptor_ = Caja("txtReceptor", QString::fromStdString(datos.receptor), fichero, false);
  txtReceptor_->setMaxLength(5);
  txtAnio_ = Caja("txtAnio", QString::number(servicios.Ahora().anio), fichero, false);
  txtAnio_->setMaxLength(4);
  txtJornada_ = Caja("txtJornada", QString::fromStdString(datos.jornada), fichero, false);
  txtJornada_->setMaxLength(3);
  const QString ayuda = QStringLiteral("Comprobar que el identificador del sorteo sea SIEMPRE correcto");
  for (QLineEdit* c : {txtReceptor_, txtAnio_, txtJornada_}) AplicarFiltroTeclas(c, kSoloDigitos, servicios);
  txtAnio_->setToolTip(ayuda);
  txtJornada_->setToolTip(ayuda);
  ff->addRow(QStringLiteral("Receptor :"), txtReceptor_);
  auto* sorteo = new QHBoxLayout;
  sorteo->addWidget(txtAnio_);
  sorteo->addWidget(new QLabel(QStringLiteral("/"), fichero));
  sorteo->addWidget(txtJornada_);
  ff->addRow(QStringLiteral("Identificador Sorteo :"), sorteo);

  picFondoProgressBar_ = new QFrame(this);
  picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
  picFondoProgressBar_->setFixedHeight(14);
  picFondoProgressBar_->setStyleSheet(
      QStringLiteral("#picFondoProgressBar { background: #e6e6e6; border-radius: 3px; }"));
  lblProgressBar_ = new QFrame(picFondoProgressBar_);
  lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar_->setStyleSheet(QStringLiteral("background: #2e8b57; border-radius: 3px;"));
  lblProgressBar_->setGeometry(0, 0, 0, 14);

  cmdGuardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  cmdGuardar_->setObjectName(QStringLiteral("cmdGuardar"));
  cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  // Un formulario: Intro en una caja guarda; Esc cancela.
  cmdGuardar_->setDefault(true);
  cmdCancelar_->setAutoDefault(false);
  connect(cmdGuardar_, &QPushButton::clicked, this, &frmASD::Guardar);
  connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(cmdGuardar_);
  pie->addWidget(cmdCancelar_);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(combinacion);
  capa->addWidget(fichero);
  capa->addWidget(picFondoProgressBar_);
  capa->addLayout(pie);
  setMinimumWidth(440);
  QuitarCerrarMenuSistema(this, true, cmdCancelar_);  // aquí Esc es "Cancelar"
}

void frmASD::Habilitar(bool habilitar) {
  for (QWidget* w : std::initializer_list<QWidget*>{txtReceptor_, txtJornada_, txtAnio_, cmdGuardar_, cmdCancelar_})
    w->setEnabled(habilitar);
}

void frmASD::FijarProgreso(double fraccion) {
  const int ancho = static_cast<int>(picFondoProgressBar_->width() * std::clamp(fraccion, 0.0, 1.0));
  lblProgressBar_->setGeometry(0, 0, ancho, picFondoProgressBar_->height());
  servicios_.CederEventos();
}

void frmASD::Guardar() {
  datos_.receptor = txtReceptor_->text().trimmed().toStdString();
  datos_.anio = txtAnio_->text().trimmed().toStdString();
  datos_.jornada = txtJornada_->text().trimmed().toStdString();
  Habilitar(false);
  FijarProgreso(0);
  const bool hecho = GuardarFicheroASD(et_, servicios_, datos_, [this](double f) { FijarProgreso(f); });
  Habilitar(true);
  if (hecho)
    accept();
  else
    FijarProgreso(0);
}

}  // namespace combiplan
