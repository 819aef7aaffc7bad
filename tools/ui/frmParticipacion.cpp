#include "tools/ui/frmParticipacion.h"

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "printing/ui/ComunImpresion.h"
#include "printing/ui/SalidaQt.h"
#include "services/Ficheros.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/Texto.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"
#include "tools/ui/ComunHerramientas.h"
#include "tools/ui/LaminasParticipacion.h"

namespace combiplan {
namespace {

// Posición de la participación en la hoja impresa, en twips.
constexpr int kMargenHoja = 1000;

}  // namespace

frmParticipacion::frmParticipacion(DatosPena& pena, const EspacioTrabajo& et, IServicios& servicios, QWidget* padre)
    : QDialog(padre), pena_(pena), servicios_(servicios) {
  setObjectName(QStringLiteral("frmParticipacion"));
  setWindowTitle(QStringLiteral("Previsualizar/Imprimir Participaciones"));
  setModal(true);
  for (std::string* s : {&pena_.nParticipaciones, &pena_.precioParticipacion, &pena_.comision})
    if (Recortar(*s).empty()) *s = "0";

  picContenedor_ = new QFrame(this);
  picContenedor_->setObjectName(QStringLiteral("picContenedor"));
  picContenedor_->setFrameShape(QFrame::StyledPanel);
  picContenedor_->setFixedSize(kAnchoLamina + 4, kAltoLamina + 4);
  picContenedor_->setStyleSheet(QStringLiteral("#picContenedor { background: #808080; }"));
  const QPixmap imagen = LeerImagenPena(QString::fromStdString(pena_.imagen));
  blanco_ = new LaminaColorBlanco(pena_, imagen, picContenedor_);
  auto* boleto = new LaminaBoleto(pena_, imagen, et.Principal.numerosElegidos, picContenedor_);
  const bool conBoleto = pena_.fondo == kFondoBoletoOficial;
  lamina_ = conBoleto ? static_cast<LaminaParticipacion*>(boleto) : blanco_;
  blanco_->setVisible(!conBoleto);
  boleto->setVisible(conBoleto);
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  // Si la participación no cabe en el contenedor, la barra la desplaza.
  const int H = picContenedor_->contentsRect().height();
  lamina_->move(2, 2);
  if (kAltoLamina > H) {
    VScroll1_->setRange(0, kAltoLamina - H);
    VScroll1_->setPageStep(H);
    VScroll1_->setSingleStep(std::max(1, H / 5));
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) { lamina_->move(2, 2 - v); });
  } else {
    VScroll1_->hide();
  }

  txtEdicion_ = new QPlainTextEdit(blanco_);
  txtEdicion_->setObjectName(QStringLiteral("txtEdicion"));
  txtEdicion_->setFrameShape(QFrame::Box);
  txtEdicion_->setTabChangesFocus(true);
  txtEdicion_->hide();
  txtEdicion_->installEventFilter(this);
  for (QLabel* l : blanco_->Editables()) {
    l->installEventFilter(this);
    l->setCursor(Qt::IBeamCursor);
    l->setToolTip(QStringLiteral("Pulse para retocar este texto"));
  }

  // Impresión
  auto* impresion = new QGroupBox(QStringLiteral("Imprimir"), this);
  auto* gi = new QGridLayout(impresion);
  cboNumeroParticipaciones_ = Selector(impresion, "cboNumeroParticipaciones", {"Todas", "Una", "Varias"});
  txtNParticipacionINI_ = Caja(impresion, "txtNParticipacionINI", QStringLiteral("1"));
  txtNParticipacionFIN_ = Caja(impresion, "txtNParticipacionFIN", QStringLiteral("1"));
  for (QLineEdit* c : {txtNParticipacionINI_, txtNParticipacionFIN_}) {
    AplicarFiltroTeclas(c, kSoloDigitos, servicios_);
    c->setMaxLength(9);
    c->setAlignment(Qt::AlignRight);
  }
  lineSeparacion_ = Etiqueta(impresion, "lineSeparacion", QStringLiteral("—"));
  lineSeparacion_->setAlignment(Qt::AlignCenter);
  cboNombreImpresora_ = SelectorImpresoras(impresion, servicios_);
  auto* cmdImprimir = CrearBotonHerramienta(QStringLiteral("&Imprimir"), "cmdImprimir", impresion);
  auto* lblCuales = new QLabel(QStringLiteral("&Participaciones :"), impresion);
  lblCuales->setBuddy(cboNumeroParticipaciones_);
  auto* lblImpresora = new QLabel(QStringLiteral("Impr&esora :"), impresion);
  lblImpresora->setBuddy(cboNombreImpresora_);
  auto* intervalo = new QHBoxLayout;
  intervalo->addWidget(txtNParticipacionINI_);
  intervalo->addWidget(lineSeparacion_);
  intervalo->addWidget(txtNParticipacionFIN_);
  gi->addWidget(lblCuales, 0, 0);
  gi->addWidget(cboNumeroParticipaciones_, 1, 0);
  gi->addLayout(intervalo, 2, 0);
  gi->addWidget(lblImpresora, 3, 0);
  gi->addWidget(cboNombreImpresora_, 4, 0);
  gi->addWidget(cmdImprimir, 5, 0);
  auto* cmdGuardarImagen = CrearBotonHerramienta(QStringLiteral("&Generar Imagen"), "cmdGuardarImagen", this);
  cmdGuardarImagen->setToolTip(QStringLiteral("Guardar la participación como imagen .bmp"));
  auto* cmdVolver = CrearBotonHerramienta(QStringLiteral("&Volver"), "cmdVolver", this);
  auto* nota = new QLabel(
      QStringLiteral("Pulse sobre el precio, la información general, la combinación base, otros datos o el pie para "
                     "retocarlos antes de imprimir."),
      this);
  nota->setWordWrap(true);
  nota->setVisible(!conBoleto);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(impresion);
  derecha->addWidget(cmdGuardarImagen);
  derecha->addWidget(nota);
  derecha->addStretch(1);
  derecha->addWidget(cmdVolver);
  auto* h = new QHBoxLayout(this);
  h->addWidget(picContenedor_, 0, Qt::AlignTop);
  h->addWidget(VScroll1_);
  h->addLayout(derecha);

  connect(cboNumeroParticipaciones_, &QComboBox::currentIndexChanged, this, &frmParticipacion::ElegirRango);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmParticipacion::Imprimir);
  connect(cmdGuardarImagen, &QPushButton::clicked, this, &frmParticipacion::GuardarImagen);
  connect(cmdVolver, &QPushButton::clicked, this, &frmParticipacion::Volver);
  cboNumeroParticipaciones_->setCurrentIndex(kImprimirTodas);
  ElegirRango(kImprimirTodas);
  QuitarCerrarMenuSistema(this, true, cmdVolver);
}

frmParticipacion::~frmParticipacion() = default;

void frmParticipacion::ElegirRango(int modo) {
  txtNParticipacionINI_->setVisible(modo != kImprimirTodas);
  lineSeparacion_->setVisible(modo == kImprimirVarias);
  txtNParticipacionFIN_->setVisible(modo == kImprimirVarias);
}

bool frmParticipacion::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (QLabel* l : blanco_->Editables())
      if (objeto == l) {
        Editar(l);
        return true;
      }
  }
  if (objeto == txtEdicion_ && e->type() == QEvent::FocusOut) ConfirmarEdicion();
  return QDialog::eventFilter(objeto, e);
}

void frmParticipacion::Editar(QLabel* rotulo) {
  ConfirmarEdicion();
  txtEdicion_->setGeometry(rotulo->geometry());
  txtEdicion_->setFont(rotulo->font());
  editado_ = rotulo;
  txtEdicion_->setPlainText(rotulo->text());
  txtEdicion_->show();
  txtEdicion_->raise();
  txtEdicion_->setFocus();
}

void frmParticipacion::ConfirmarEdicion() {
  if (!editado_) return;
  QLabel* rotulo = editado_;
  editado_ = nullptr;  // el foco que se va al esconder el editor no vuelve a entrar aquí
  rotulo->setText(txtEdicion_->toPlainText());
  txtEdicion_->hide();
  txtEdicion_->clear();
}

QImage frmParticipacion::Imagen() const {
  QImage imagen(lamina_->size(), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  lamina_->render(&imagen, QPoint(), QRegion(), QWidget::DrawChildren);
  return imagen;
}

void frmParticipacion::Imprimir() {
  ConfirmarEdicion();
  const int64_t N = NumeroParticipaciones(pena_);
  const auto rango = ComprobarRangoParticipaciones(cboNumeroParticipaciones_->currentIndex(),
                                                   txtNParticipacionINI_->text().toStdString(),
                                                   txtNParticipacionFIN_->text().toStdString(), N);
  if (!rango) {
    servicios_.Mensaje(rango.Causa(), IconoMensaje::Error);
    if (rango.Codigo() == kFalloPrimeraParticipacion) txtNParticipacionINI_->setFocus();
    return;
  }
  if (!rango->pregunta.empty() && servicios_.PreguntarSiNo(rango->pregunta) != Respuesta::Si) return;
  const std::string nombre = Recortar(pena_.nombre);
  try {
    SalidaQt salida(servicios_, cboNombreImpresora_->currentText(),
                    QString::fromStdString((nombre.empty() ? std::string("Participaciones") : nombre) + ".pdf"));
    if (!salida.Empezar(false)) return;
    for (int64_t s = rango->desde; s <= rango->hasta; ++s) {
      lamina_->MostrarParticipacion(s, pena_);
      QPainter& p = salida.HojaNueva();
      p.save();
      p.translate(kMargenHoja, kMargenHoja);
      p.scale(kTwipsPorPunto, kTwipsPorPunto);
      lamina_->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
      p.restore();
      salida.Detener();  // repinta la ventana entre hoja y hoja
    }
    salida.Terminar();
  } catch (const std::exception& e) {
    servicios_.Mensaje(std::string("ERROR: ") + e.what(), IconoMensaje::Error);
  }
}

void frmParticipacion::GuardarImagen() {
  ConfirmarEdicion();
  PeticionFichero p;
  p.titulo = "Guardar Participación en formato gráfico (.bmp)";
  p.filtro = "Todos los archivos (*.*)|*.*|Ficheros gráficos (*.bmp)|*.bmp|";
  const std::string nombre = Recortar(pena_.nombre);
  p.nombreFichero = (nombre.empty() ? std::string("Participacion") : nombre) + ".bmp";
  const std::string elegida = servicios_.GuardarFicheroDialogo(p);
  if (elegida.empty()) return;
  const std::string ruta = RutaConExtension(elegida, ".bmp");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  std::string error;
  if (!Imagen().save(&buffer, "BMP")) {
    error = "no se puede crear la imagen";
  } else if (const auto bien = EscribirFicheroAtomico(
                 RutaDesdeUtf8(ruta), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                 servicios_.Disco());
             !bien) {
    error = bien.Causa();
  } else {
    servicios_.Mensaje("SE HA GUARDADO CORRECTAMENTE LA PARTICIPACION EN EL FICHERO : " + ruta, IconoMensaje::Aviso);
    return;
  }
  servicios_.Mensaje("ERROR AL GUARDAR EL FICHERO (" + error + ")", IconoMensaje::Error);
}

void frmParticipacion::Volver() {
  ConfirmarEdicion();
  pena_.quinielaBase = blanco_->QuinielaBase()->text().toStdString();
  pena_.otrosDatos = blanco_->OtrosDatos()->text().toStdString();
  pena_.pie = blanco_->Pie()->text().toStdString();
  accept();
}

}  // namespace combiplan
