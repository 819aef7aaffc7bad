/*
 * Builds the version-check dialog and runs at most one asynchronous download at a time. Comprobar
 * re-reads the settings, clears both boxes, shows the busy label and disables its button. It then
 * asks DescargaSegura for the version document, passing the configured address, the request
 * headers, the wait and a size limit. When the download emits Terminada, Recibida turns the
 * response or the failure into a coloured status text and fills the news box when the response
 * carries a version. Recibida also restores the controls and emits ComprobacionTerminada. The web
 * address read in Comprobar is kept in web_ so Recibida can put it into the status text.
 */
#include "app/ui/frmComprobarVersion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ComprobarVersion.h"
#include "app/EspacioTrabajo.h"
#include "i18n/ui/TraducirFormulario.h"
#include "services/Version.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/DescargaSegura.h"

namespace combiplan {

namespace {
QLabel* Titulo(const QString& texto, const char* nombre, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QLatin1String(nombre));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Cuadro de texto de solo lectura, con su título como compañero; el tabulador pasa al control siguiente.
QPlainTextEdit* CuadroLectura(const char* nombre, QLabel* titulo, QWidget* padre) {
  auto* t = new QPlainTextEdit(padre);
  t->setObjectName(QLatin1String(nombre));
  t->setReadOnly(true);
  t->setTabChangesFocus(true);
  titulo->setBuddy(t);
  return t;
}
}  // namespace

frmComprobarVersion::frmComprobarVersion(EspacioTrabajo& espacio, IServicios&, QWidget* padre, int esperaMs)
    : QDialog(padre), et_(espacio), esperaMs_(esperaMs > 0 ? esperaMs : kEsperaComprobarVersionMs) {
  setObjectName(QStringLiteral("frmComprobarVersion"));
  setWindowTitle(QStringLiteral("Comprobar versión"));
  setModal(true);

  auto* lblVersion = Titulo(QStringLiteral("Versión Actual"), "lblVersion", this);
  txtVersion_ = new QLineEdit(this);
  txtVersion_->setObjectName(QStringLiteral("txtVersion"));
  txtVersion_->setReadOnly(true);
  txtVersion_->setFixedWidth(110);
  lblVersion->setBuddy(txtVersion_);

  auto* lblEstado = Titulo(QStringLiteral("Estado"), "lblEstado", this);
  txtEstado_ = CuadroLectura("txtEstado", lblEstado, this);
  QFont fe = txtEstado_->font();
  fe.setBold(true);
  txtEstado_->setFont(fe);
  // The status box is sized for four text lines plus 12 pixels for frame and margins.
  txtEstado_->setFixedHeight(txtEstado_->fontMetrics().lineSpacing() * 4 + 12);

  auto* lblNovedades = Titulo(QStringLiteral("Novedades"), "lblNovedades", this);
  txtNovedades_ = CuadroLectura("txtNovedades", lblNovedades, this);

  lblComprobando_ = new QLabel(QStringLiteral("Comprobando ..."), this);
  lblComprobando_->setObjectName(QStringLiteral("lblComprobando"));
  lblComprobando_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  lblComprobando_->setVisible(false);
  // El hueco de la etiqueta se guarda aunque esté oculta: los botones no se mueven.
  QSizePolicy sp = lblComprobando_->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  lblComprobando_->setSizePolicy(sp);

  cmdComprobar_ = new QPushButton(QStringLiteral("Comprobar"), this);
  cmdComprobar_->setObjectName(QStringLiteral("cmdComprobar"));
  // Enter starts a check. Volver has autoDefault off so it does not take over Enter when it gets
  // focus.
  cmdComprobar_->setDefault(true);
  auto* cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
  cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
  cmdVolver->setAutoDefault(false);

  auto* fila = new QHBoxLayout;
  fila->addWidget(lblVersion);
  fila->addWidget(txtVersion_);
  fila->addStretch(1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(lblComprobando_);
  pie->addStretch(1);
  pie->addWidget(cmdComprobar_);
  pie->addWidget(cmdVolver);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(fila);
  capa->addSpacing(6);
  capa->addWidget(lblEstado);
  capa->addWidget(txtEstado_);
  capa->addSpacing(6);
  capa->addWidget(lblNovedades);
  capa->addWidget(txtNovedades_, 1);
  capa->addLayout(pie);
  // Tab goes from Comprobar to Volver, then to both read-only boxes, then to the version field,
  // starting from Comprobar, which gets the initial focus.
  setTabOrder(cmdComprobar_, cmdVolver);
  setTabOrder(cmdVolver, txtEstado_);
  setTabOrder(txtEstado_, txtNovedades_);
  setTabOrder(txtNovedades_, txtVersion_);
  resize(560, 440);

  // The download object is a child of the dialog and is destroyed with it.
  descarga_ = new DescargaSegura(this);
  connect(descarga_, &DescargaSegura::Terminada, this, &frmComprobarVersion::Recibida);
  connect(cmdComprobar_, &QPushButton::clicked, this, &frmComprobarVersion::Comprobar);
  connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);

  txtVersion_->setText(QString::fromLatin1(kVersionPrograma));
  txtEstado_->clear();
  txtNovedades_->clear();
  TraducirFormulario(this, "FCOMPROBARVERSION", et_.Principal.idioma, et_.Carpetas);
  QuitarCerrarMenuSistema(this, true);
  cmdComprobar_->setFocus();
}

bool frmComprobarVersion::Comprobando() const { return descarga_->EnCurso(); }

void frmComprobarVersion::Comprobar() {
  // A second request while a download is running is ignored, and the button is also disabled until
  // Recibida re-enables it.
  if (Comprobando()) return;
  txtEstado_->clear();
  txtNovedades_->clear();
  lblComprobando_->setVisible(true);
  cmdComprobar_->setEnabled(false);
  // Los ajustes se leen en cada comprobación: un cambio del fichero vale sin cerrar el programa.
  const AjustesVersion ajustes = LeerAjustesVersion(et_.Carpetas);
  // Kept for Recibida, which passes it to EstadoRespuestaVersion.
  web_ = ajustes.web;
  DescargaSegura::Cabeceras cabeceras;
  for (const auto& [nombre, valor] : CabecerasPeticionVersion())
    cabeceras.append({QByteArray::fromStdString(nombre), QByteArray::fromStdString(valor)});
  LimitesDescarga limites;
  limites.esperaMs = esperaMs_;
  // The size limit is fixed, and the wait is the one chosen when the dialog was built.
  limites.maxBytes = kMaxBytesDocumentoVersion;
  descarga_->Pedir(QString::fromStdString(ajustes.direccion), cabeceras, limites);
}

void frmComprobarVersion::Recibida(const ResultadoDescarga& resultado) {
  // With a response, both the HTTP status and the parsed body feed the status. Without one, the
  // failure number and cause describe what went wrong.
  if (resultado.respuesta) {
    const DocumentoVersion doc = LeerDocumentoVersion(
        std::string_view(resultado.cuerpo.constData(), static_cast<size_t>(resultado.cuerpo.size())));
    MostrarEstado(EstadoRespuestaVersion(kVersionPrograma, resultado.estadoHttp, doc, web_));
    // The news box is filled only when RespuestaConVersion accepts the status and document.
    // Otherwise it stays empty, as Comprobar left it.
    if (RespuestaConVersion(resultado.estadoHttp, doc))
      txtNovedades_->setPlainText(QString::fromStdString(doc.novedades));
  } else {
    MostrarEstado(EstadoFalloVersion(resultado.numeroFallo, resultado.causa.toStdString()));
  }
  // The controls are restored on both paths before the signal, so listeners see the dialog ready
  // again.
  lblComprobando_->setVisible(false);
  cmdComprobar_->setEnabled(true);
  emit ComprobacionTerminada();
}

void frmComprobarVersion::MostrarEstado(const EstadoVersion& estado) {
  const QColor color = QColor::fromRgb(estado.color == ColorEstado::Verde ? kColorVerdeVersion : kColorRojoVersion);
  QPalette p = txtEstado_->palette();
  // The colour is set in all three palette groups, so the text stays green or red while the dialog
  // is inactive.
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(grupo, QPalette::Text, color);
  txtEstado_->setPalette(p);
  txtEstado_->setPlainText(QString::fromStdString(estado.texto));
}

}  // namespace combiplan
