#include "filters/ui/DialogoFiltro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "app/EspacioTrabajo.h"
#include "app/OperacionesEspacio.h"
#include "filters/CamposFiltros.h"
#include "filters/EstadoFiltros.h"
#include "filters/ValidacionFiltros.h"
#include "filters/ui/DialogosFiltros.h"
#include "filters/ui/frmAciertos.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {

DialogoFiltro::DialogoFiltro(EspacioTrabajo& et, IServicios& servicios, int filtro, QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios), filtro_(filtro) {
  setObjectName(QString::fromLatin1(VentanaDeFiltro(filtro).dialogo));
  setWindowTitle(QString::fromUtf8(Filtro(filtro).titulo));
  setModal(true);
  capa_ = new QVBoxLayout(this);
  capa_->setContentsMargins(14, 12, 14, 12);
  capa_->setSpacing(10);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  auto* volver = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  volver_ = volver;
  volver->setAutoDefault(false);
  volver->setMinimumWidth(110);
  pie->addWidget(volver);
  capa_->addLayout(pie);
  connect(volver, &QPushButton::clicked, this, &DialogoFiltro::Volver);
  QuitarCerrarMenuSistema(this, true, volver);
}

void DialogoFiltro::Anadir(QWidget* w) { capa_->insertWidget(capa_->count() - 1, w); }
void DialogoFiltro::Anadir(QLayout* l) { capa_->insertLayout(capa_->count() - 1, l); }

void DialogoFiltro::Volver() {
  if (AlVolver()) accept();
}

void DialogoFiltro::EncenderFiltro(bool tambienBandera) {
  if (tambienBandera) ActivarFiltro(et_, filtro_, true);
  ultimoAviso_ = 1;
  emit filtroEncendido(filtro_);
}

void DialogoFiltro::ApagarFiltro() {
  ActivarFiltro(et_, filtro_, false);
  ultimoAviso_ = 0;
  emit filtroApagado(filtro_);
}

void DialogoFiltro::RepetirAvisoPanel() {
  if (ultimoAviso_ == 1) emit filtroEncendido(filtro_);
  if (ultimoAviso_ == 0) emit filtroApagado(filtro_);
}

void DialogoFiltro::ElegirAciertos(uint8_t* lista, int tam, int minimo, int maximo, bool ocultarCero) {
  frmAciertos picker(this);
  const int n = std::min(tam, 13);
  for (int i = 0; i < n; ++i) picker.AciertosSeleccionados[static_cast<size_t>(i)] = lista[i];
  picker.MinimoAcierto = minimo;
  picker.MaximoAcierto = std::min(maximo, n - 1);
  if (ocultarCero) picker.OcultarCero();
  picker.exec();
  for (int i = 0; i < n; ++i) lista[i] = picker.AciertosSeleccionados[static_cast<size_t>(i)];
}

QLineEdit* DialogoFiltro::FilaAciertos(QGridLayout* rejilla, int fila, const QString& rotulo, const char* nombreCaja,
                                       int indice, const QString& textoBoton, const char* nombreBoton,
                                       const std::function<uint8_t*()>& lista, int minimo, int maximo) {
  auto* etiqueta = new QLabel(rotulo, this);
  auto* caja = CrearCajaAciertos(nombreCaja, indice);
  auto* boton = Boton(this, nombreBoton, textoBoton, indice);
  boton->setToolTip(QStringLiteral("Elegir los aciertos"));
  if (textoBoton.size() <= 1) boton->setFixedWidth(34);
  rejilla->addWidget(etiqueta, fila, 0);
  rejilla->addWidget(caja, fila, 1);
  rejilla->addWidget(boton, fila, 2);
  caja->setText(QString::fromStdString(TextoListaCuentas(lista(), 0, 12)));
  connect(boton, &QPushButton::clicked, this, [this, caja, lista, minimo, maximo]() {
    uint8_t* l = lista();
    ElegirAciertos(l, 13, minimo, maximo, minimo > 0);
    caja->setText(QString::fromStdString(TextoListaCuentas(l, 0, 12)));
    EncenderFiltro();
  });
  return caja;
}

QLineEdit* DialogoFiltro::CrearCajaAciertos(const char* nombre, int indice) {
  auto* c = new QLineEdit(this);
  c->setObjectName(QString::fromLatin1(nombre));
  if (indice >= 0) c->setProperty("Index", indice);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  c->setMinimumWidth(150);
  c->setStyleSheet(QStringLiteral("QLineEdit{background:#f4f4f4;}"));
  return c;
}

QLineEdit* DialogoFiltro::CrearCajaNumero(const char* nombre, int indice, int cifras, bool enciende) {
  auto* c = new QLineEdit(this);
  c->setObjectName(QString::fromLatin1(nombre));
  if (indice >= 0) c->setProperty("Index", indice);
  c->setMaxLength(cifras);
  c->setAlignment(Qt::AlignRight);
  c->setFixedWidth(cifras <= 2 ? 44 : 54);
  AplicarFiltroTeclas(c, kSoloDigitos, servicios_);
  if (enciende) connect(c, &QLineEdit::textEdited, this, [this]() { EncenderFiltro(); });
  return c;
}

bool DialogoFiltro::CasillaPanel(int filtro) const {
  if (casillaPanel_) return casillaPanel_(filtro);
  return et_.Filtros.FiltrosActivados[static_cast<size_t>(filtro)] == 1;
}

void DialogoFiltro::ActualizarTitulo() {
  setWindowTitle(QString::fromUtf8(Filtro(filtro_).titulo) + QStringLiteral(" (") +
                 QString::fromStdString(ContarGruposDefinidos(et_.Filtros, filtro_, et_.Parametros.K)) +
                 QLatin1Char(')'));
}

QHBoxLayout* DialogoFiltro::CrearBarraPaginas(QLabel* rotulo, const std::function<void(int)>& cambiar) {
  auto* barra = new QHBoxLayout;
  menos_ = Boton(this, "cmdMENOSBloque", QStringLiteral("-"));
  mas_ = Boton(this, "cmdMASBloque", QStringLiteral("+"));
  for (QPushButton* b : {menos_, mas_}) {
    b->setFixedSize(40, 30);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    b->setFont(f);
  }
  menos_->setToolTip(QStringLiteral("Página anterior"));
  mas_->setToolTip(QStringLiteral("Página siguiente"));
  QFont f = rotulo->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  rotulo->setFont(f);
  rotulo->setStyleSheet(QStringLiteral("color:#404040;"));
  barra->addWidget(menos_);
  barra->addWidget(rotulo);
  barra->addWidget(mas_);
  barra->addStretch();
  connect(menos_, &QPushButton::clicked, this, [this, cambiar]() { cambiar(pagina_ - 1); });
  connect(mas_, &QPushButton::clicked, this, [this, cambiar]() { cambiar(pagina_ + 1); });
  return barra;
}

void DialogoFiltro::MostrarBarraPaginas(int pagina, int ultima) {
  pagina_ = pagina;
  menos_->setEnabled(pagina > 1);
  mas_->setEnabled(pagina < ultima);
}

void DialogoFiltro::MostrarError(const std::string& texto) { servicios_.Mensaje(texto, IconoMensaje::Error); }

}  // namespace combiplan
