#include "tools/ui/frmFraccionador.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "services/FiltrarTecla.h"
#include "services/Texto.h"
#include "services/ui/AyudasVentana.h"
#include "tools/Fraccionador.h"
#include "tools/ui/ComunHerramientas.h"

namespace combiplan {

frmFraccionador::frmFraccionador(EspacioTrabajo& et, IServicios& servicios, QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios) {
  setObjectName(QStringLiteral("frmFraccionador"));
  setWindowTitle(QStringLiteral("FRACCIONADOR"));
  setModal(true);

  auto* fuente = new QGroupBox(QStringLiteral("Fichero"), this);
  auto* gf = new QGridLayout(fuente);
  txtFicheroASCII_ = new QLineEdit(fuente);
  txtFicheroASCII_->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII_->setReadOnly(true);
  txtApuCargadas_ = new QLineEdit(QStringLiteral("0"), fuente);
  txtApuCargadas_->setObjectName(QStringLiteral("txtApuCargadas"));
  txtApuCargadas_->setReadOnly(true);
  txtApuCargadas_->setAlignment(Qt::AlignRight);
  cmdDesdeFichero_ = CrearBotonHerramienta(QStringLiteral("&Abrir..."), "cmdDesdeFichero", fuente);
  cmdDesdeFichero_->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
  imgINICombinacion_ = CrearBotonHerramienta(QStringLiteral("Lim&piar"), "imgINICombinacion", fuente);
  imgINICombinacion_->setToolTip(QStringLiteral("Inicializa toda la combinación"));
  gf->addWidget(new QLabel(QStringLiteral("Fichero a fraccionar :"), fuente), 0, 0);
  gf->addWidget(txtFicheroASCII_, 0, 1);
  gf->addWidget(cmdDesdeFichero_, 0, 2);
  gf->addWidget(new QLabel(QStringLiteral("Nº Apuestas .......... :"), fuente), 1, 0);
  gf->addWidget(txtApuCargadas_, 1, 1);
  gf->addWidget(imgINICombinacion_, 1, 2);

  auto* modos = new QGroupBox(QStringLiteral("Fraccionar"), this);
  auto* gm = new QGridLayout(modos);
  opt_[0] = new QRadioButton(QStringLiteral("Por &tramos :"), modos);
  opt_[1] = new QRadioButton(QStringLiteral("Por &número de apuestas (Máx. 30 valores)"), modos);
  for (int i = 0; i < 2; ++i) {
    opt_[i]->setObjectName(QStringLiteral("optTipoFraccionado"));
    opt_[i]->setProperty("Index", i);
    connect(opt_[i], &QRadioButton::clicked, this, [this, i]() { ElegirModo(i); });
  }
  txtNumeroTramos_ = new QLineEdit(QStringLiteral("2"), modos);
  txtNumeroTramos_->setObjectName(QStringLiteral("txtNumeroTramos"));
  txtNumeroTramos_->setMaxLength(7);
  txtADD_ = new QLineEdit(modos);
  txtADD_->setObjectName(QStringLiteral("txtADD"));
  txtADD_->setMaxLength(7);
  for (QLineEdit* c : {txtNumeroTramos_, txtADD_}) {
    c->setAlignment(Qt::AlignRight);
    AplicarFiltroTeclas(c, kSoloDigitos, servicios);
  }
  cmdADD_ = CrearBotonHerramienta(QStringLiteral("Añade a la &lista"), "cmdADD", modos);
  cmdBorrarUna_ = CrearBotonHerramienta(QStringLiteral("Borrar &Una"), "cmdBorrarUna", modos);
  cmdBorrarTodas_ = CrearBotonHerramienta(QStringLiteral("Borrar T&odas"), "cmdBorrarTodas", modos);
  lstNumeroApuestas_ = new QListWidget(modos);
  lstNumeroApuestas_->setObjectName(QStringLiteral("lstNumeroApuestas"));
  lblTotal_ = new QLabel(QStringLiteral("Total: 0"), modos);
  lblTotal_->setObjectName(QStringLiteral("lblTotal"));
  gm->addWidget(opt_[0], 0, 0);
  gm->addWidget(txtNumeroTramos_, 0, 1);
  gm->addWidget(opt_[1], 1, 0, 1, 3);
  gm->addWidget(txtADD_, 2, 0);
  gm->addWidget(cmdADD_, 2, 1);
  gm->addWidget(lstNumeroApuestas_, 3, 0, 3, 1);
  gm->addWidget(cmdBorrarUna_, 3, 1);
  gm->addWidget(cmdBorrarTodas_, 4, 1);
  gm->addWidget(lblTotal_, 6, 0);

  auto* nota = new QLabel(
      QStringLiteral("NOTA: Los ficheros resultantes se denominarán xxx_F1.txt, xxx_F2.txt, ..., xxx_Fn.txt"), this);
  nota->setWordWrap(true);
  cmdFraccionar_ = CrearBotonHerramienta(QStringLiteral("&Fraccionar"), "cmdFraccionar", this);
  cmdFraccionar_->setToolTip(QStringLiteral("Fraccionar el fichero"));
  cmdVolver_ = CrearBotonHerramienta(QStringLiteral("&Volver"), "cmdVolver", this);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdFraccionar_);
  botones->addWidget(cmdVolver_);

  auto* v = new QVBoxLayout(this);
  v->addWidget(fuente);
  v->addWidget(modos);
  v->addWidget(nota);
  v->addLayout(botones);

  connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmFraccionador::Cargar);
  connect(imgINICombinacion_, &QPushButton::clicked, this, [this]() {
    origen_.Liberar();
    txtApuCargadas_->setText(QStringLiteral("0"));
    txtFicheroASCII_->clear();
    txtFicheroASCII_->setToolTip({});
  });
  connect(cmdADD_, &QPushButton::clicked, this, &frmFraccionador::Anadir);
  IntroHace(txtADD_, [this] { Anadir(); });
  connect(cmdBorrarUna_, &QPushButton::clicked, this, [this]() {
    if (lstNumeroApuestas_->currentRow() < 0 || !lstNumeroApuestas_->currentItem()->isSelected()) {
      servicios_.Mensaje("DEBE SELECCIONAR UN VALOR PARA ELIMINARLO", IconoMensaje::Aviso);
      return;
    }
    delete lstNumeroApuestas_->takeItem(lstNumeroApuestas_->currentRow());
    Total();
  });
  connect(cmdBorrarTodas_, &QPushButton::clicked, this, [this]() {
    lstNumeroApuestas_->clear();
    Total();
  });
  connect(cmdFraccionar_, &QPushButton::clicked, this, &frmFraccionador::Fraccionar);
  connect(cmdVolver_, &QPushButton::clicked, this, [this]() {
    origen_.Liberar();
    accept();
  });
  opt_[0]->setChecked(true);
  ElegirModo(0);
  QuitarCerrarMenuSistema(this, true, cmdVolver_);
}

void frmFraccionador::ElegirModo(int modo) {
  for (int i = 0; i < 2; ++i)
    opt_[i]->setStyleSheet(i == modo ? QStringLiteral("color: rgb(255,128,128);")
                                     : QStringLiteral("color: rgb(64,64,64);"));
  txtNumeroTramos_->setEnabled(modo == 0);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lstNumeroApuestas_, txtADD_, cmdADD_, cmdBorrarUna_, cmdBorrarTodas_})
    w->setEnabled(modo == 1);
}

void frmFraccionador::Anadir() {
  const QString valor = txtADD_->text().trimmed();
  if (valor.isEmpty()) return;
  if (lstNumeroApuestas_->count() >= kMaxValoresFraccionador) {
    servicios_.Mensaje("SOLO SE PUEDEN AÑADIR 30 VALORES", IconoMensaje::Aviso);
    return;
  }
  lstNumeroApuestas_->addItem(valor);
  txtADD_->clear();
  Total();
}

void frmFraccionador::Total() {
  long long suma = 0;
  for (int i = 0; i < lstNumeroApuestas_->count(); ++i) suma += lstNumeroApuestas_->item(i)->text().toLongLong();
  lblTotal_->setText(QStringLiteral("Total: ") + QString::number(suma));
}

void frmFraccionador::Ocupado(bool ocupado) {
  for (QWidget* w : std::initializer_list<QWidget*>{cmdDesdeFichero_, imgINICombinacion_, txtFicheroASCII_,
                                                    txtApuCargadas_, cmdFraccionar_, cmdVolver_})
    w->setEnabled(!ocupado);
}

void frmFraccionador::Cargar() {
  Ocupado(true);
  CargarSistemaConDialogo(et_, servicios_, true, origen_, txtApuCargadas_, txtFicheroASCII_);
  Ocupado(false);
}

void frmFraccionador::Fraccionar() {
  const auto hecho = [this] {
    if (opt_[0]->isChecked()) return PlanPorTramos(origen_.N(), txtNumeroTramos_->text().toLongLong());
    std::vector<int64_t> tamanos;
    tamanos.reserve(static_cast<size_t>(lstNumeroApuestas_->count()));
    for (int i = 0; i < lstNumeroApuestas_->count(); ++i)
      tamanos.push_back(lstNumeroApuestas_->item(i)->text().toLongLong());
    return PlanPorTamanos(origen_.N(), tamanos);
  }();
  if (!hecho) {
    servicios_.Mensaje(hecho.Causa(), IconoMensaje::Error);
    return;
  }
  const PlanFraccionado& plan = *hecho;
  if (!plan.aviso.empty()) servicios_.Mensaje(plan.aviso, IconoMensaje::Informacion);
  Ocupado(true);
  const ResultadoFraccionado r = combiplan::Fraccionar(servicios_, origen_.ruta, origen_.apuestas, plan);
  Ocupado(false);
  const auto& rutas = r.escritas;
  if (rutas.size() != plan.tamanos.size()) return;
  std::string texto = "Se han generado " + std::to_string(rutas.size()) + " ficheros en " +
                      RutaAUtf8(RutaDesdeUtf8(rutas.front()).parent_path()) + " (" +
                      RutaAUtf8(RutaDesdeUtf8(rutas.front()).filename()) + " ... " +
                      RutaAUtf8(RutaDesdeUtf8(rutas.back()).filename()) + ").";
  if (!r.borradas.empty())
    texto += "\nSe han borrado " + std::to_string(r.borradas.size()) + " de un fraccionado anterior en más partes (" +
             RutaAUtf8(RutaDesdeUtf8(r.borradas.front()).filename()) +
             (r.borradas.size() > 1 ? " ... " + RutaAUtf8(RutaDesdeUtf8(r.borradas.back()).filename()) : "") + ").";
  if (const std::string nota = NotaReintegrosSinCopiar({&origen_}); !nota.empty()) texto += "\n" + nota;
  servicios_.Mensaje(texto, IconoMensaje::Informacion);
}

}  // namespace combiplan
