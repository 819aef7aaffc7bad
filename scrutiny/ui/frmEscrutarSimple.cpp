#include "scrutiny/ui/frmEscrutarSimple.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "files/Comun.h"
#include "i18n/ui/TraducirFormulario.h"
#include "scrutiny/ui/ComunEscrutinio.h"
#include "scrutiny/ui/frmBoletosPremiados.h"
#include "scrutiny/ui/frmCalculadoraPremios.h"
#include "services/Aleatorio.h"
#include "services/FiltrarTecla.h"
#include "services/Servicios.h"
#include "services/ui/AbrirModal.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"
#include "services/ui/TecladoRejilla.h"

namespace combiplan {

frmEscrutarSimple::frmEscrutarSimple(EspacioTrabajo& et, IServicios& servicios, QWidget* padre)
    : QDialog(padre), et_(et), servicios_(servicios) {
  setObjectName(QStringLiteral("frmEscrutarSimple"));
  setWindowTitle(QStringLiteral("ESCRUTADOR SIMPLE"));
  setModal(true);
  apuestasATratar_ = et.NumReducidas();

  txtTipoJuego_ = Caja(this, "txtTipoJuego", {});
  txtTipoJuego_->setReadOnly(true);
  txtTipologiaCombinacion_ = Caja(this, "txtTipologiaCombinacion", {});
  txtTipologiaCombinacion_->setReadOnly(true);
  lblNumeros_ = Etiqueta(this, "lblNumeros", {});

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(txtTipoJuego_);
  izquierda->addWidget(txtTipologiaCombinacion_);
  izquierda->addWidget(lblNumeros_);
  izquierda->addWidget(CrearRejilla());

  lblComplementario_ = Etiqueta(this, "lblComplementario", QStringLiteral("C&omplementario :"));
  cboComplementario_ = new QComboBox(this);
  cboComplementario_->setObjectName(QStringLiteral("cboComplementario"));
  lblComplementario_->setBuddy(cboComplementario_);
  lblTitReintegro_ = Etiqueta(this, "lblTitReintegro", QStringLiteral("Rein&tegro :"));
  cboReintegro_ = new QComboBox(this);
  cboReintegro_->setObjectName(QStringLiteral("cboReintegro"));
  lblTitReintegro_->setBuddy(cboReintegro_);
  auto* extras = new QHBoxLayout;
  extras->addWidget(lblComplementario_);
  extras->addWidget(cboComplementario_);
  extras->addSpacing(12);
  extras->addWidget(lblTitReintegro_);
  extras->addWidget(cboReintegro_);
  extras->addStretch(1);
  izquierda->addLayout(extras);
  connect(cboComplementario_, &QComboBox::currentIndexChanged, this, [this] { ColorearComplementario(); });

  cmdAuto_ = Boton(this, "cmdAuto", QStringLiteral("A"));
  cmdAuto_->setToolTip(
      QStringLiteral("Combinación ganadora al azar (respeta los números fijados con el botón derecho)"));
  cmdAuto_->setFixedWidth(36);
  imgININumeros_ =
      Imagen("imgININumeros", QStyle::SP_DialogResetButton, QStringLiteral("Limpiar la combinación"), this);
  cmdEscrutar_ = Boton(this, "cmdEscrutar", QStringLiteral("&Escrutar"));
  auto* acciones = new QHBoxLayout;
  acciones->addWidget(cmdAuto_);
  acciones->addWidget(imgININumeros_);
  acciones->addStretch(1);
  acciones->addWidget(cmdEscrutar_);
  izquierda->addLayout(acciones);

  txtPremios_ = new QPlainTextEdit(this);
  txtPremios_->setObjectName(QStringLiteral("txtPremios"));
  txtPremios_->setReadOnly(true);
  txtPremios_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  txtPremios_->setMinimumHeight(190);
  izquierda->addWidget(txtPremios_, 1);
  cmdCalculadoraPremios_ = Boton(this, "cmdCalculadoraPremios", QStringLiteral("RESUMEN DE PREMIOS"));
  izquierda->addWidget(cmdCalculadoraPremios_);
  for (int i = 0; i < 5; ++i) {
    txtCalculadoraPremios_[static_cast<size_t>(i)] = Caja(this, "txtCalculadoraPremios", QStringLiteral("0"), i);
    txtCalculadoraPremios_[static_cast<size_t>(i)]->setVisible(false);  // lo que recibe la calculadora
  }

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(CrearBoleto(), 1);

  cmdVerBoletosPremiados_ = Boton(this, "cmdVerBoletosPremiados", QStringLiteral("Ve&r"));
  cmdVerBoletosPremiados_->setToolTip(QStringLiteral("Ver las apuestas premiadas"));
  cboTipoPremioaMostrar_ = new QComboBox(this);
  cboTipoPremioaMostrar_->setObjectName(QStringLiteral("cboTipoPremioaMostrar"));
  auto* lblPremiadas = new QLabel(QStringLiteral("Apuestas premiadas:"), this);
  cmdVolver_ = Boton(this, "cmdVolver", QStringLiteral("&Volver"));
  auto* pie = new QHBoxLayout;
  pie->addWidget(lblPremiadas);
  pie->addWidget(cboTipoPremioaMostrar_);
  pie->addWidget(cmdVerBoletosPremiados_);
  pie->addStretch(1);
  pie->addWidget(cmdVolver_);
  derecha->addLayout(pie);

  auto* capa = new QHBoxLayout(this);
  capa->addLayout(izquierda);
  capa->addLayout(derecha, 1);

  connect(cmdEscrutar_, &QPushButton::clicked, this, [this] {
    if (!ValidarCombinacionGanadora()) return;
    Escrutar();
    MostrarPagina(1);
  });
  connect(cmdPrimero_, &QPushButton::clicked, this, [this] { Navegar(1); });
  connect(cmdUltimo_, &QPushButton::clicked, this, [this] { Navegar(UltimaPagina(N())); });
  connect(cmdRetroceder_, &QPushButton::clicked, this, [this] {
    if (pagina_ > 1) Navegar(pagina_ - 1);
  });
  connect(cmdAvanzar_, &QPushButton::clicked, this, [this] {
    if (PuedeAvanzar(pagina_, N())) Navegar(pagina_ + 1);
  });
  connect(txtIrApuesta_, &QLineEdit::returnPressed, this, &frmEscrutarSimple::IrApuesta);
  connect(cmdAuto_, &QPushButton::clicked, this, &frmEscrutarSimple::Auto);
  connect(imgININumeros_, &QToolButton::clicked, this, &frmEscrutarSimple::Limpiar);
  connect(cmdVerBoletosPremiados_, &QPushButton::clicked, this, &frmEscrutarSimple::VerPremiados);
  connect(cmdCalculadoraPremios_, &QPushButton::clicked, this, &frmEscrutarSimple::AbrirCalculadora);
  connect(cmdVolver_, &QPushButton::clicked, this, &frmEscrutarSimple::Volver);
  QuitarCerrarMenuSistema(this, true, cmdVolver_);
  resize(1000, 700);
}

QWidget* frmEscrutarSimple::CrearRejilla() {
  auto* caja = new QWidget(this);
  auto* g = new QGridLayout(caja);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);
  for (int n = 1; n <= 90; ++n) {
    auto* c = new CeldaGanadora(n, caja);
    c->setToolTip(
        QStringLiteral("Botón izquierdo o Espacio: marcar; botón derecho o Mayús+F10: fijar para el "
                       "sorteo automático"));
    g->addWidget(c, (n - 1) / 10, (n - 1) % 10);
    connect(c, &CeldaGanadora::izquierda, this, &frmEscrutarSimple::PulsarNumero);
    connect(c, &CeldaGanadora::derecha, this, &frmEscrutarSimple::PulsarChincheta);
    numeros_.push_back(c);
  }
  new TecladoRejilla(
      caja, std::vector<QWidget*>(numeros_.begin(), numeros_.end()), 10, [this](int i) { PulsarNumero(i + 1); },
      [this](int i) { PulsarChincheta(i + 1); });
  return caja;
}

QWidget* frmEscrutarSimple::CrearBoleto() {
  picFondoPrimitiva_ = new QFrame(this);
  picFondoPrimitiva_->setObjectName(QStringLiteral("picFondoPrimitiva"));
  picFondoPrimitiva_->setFrameShape(QFrame::StyledPanel);
  auto* v = new QVBoxLayout(picFondoPrimitiva_);

  auto* nav = new QHBoxLayout;
  cmdPrimero_ = Boton(picFondoPrimitiva_, "cmdPrimero", QStringLiteral("<<"));
  cmdRetroceder_ = Boton(picFondoPrimitiva_, "cmdRetroceder", QStringLiteral("<"));
  lblNumeroBoleto_ = Etiqueta(picFondoPrimitiva_, "lblNumeroBoleto", {});
  lblNumeroBoleto_->setAlignment(Qt::AlignCenter);
  lblNumeroBoleto_->setMinimumWidth(140);
  cmdAvanzar_ = Boton(picFondoPrimitiva_, "cmdAvanzar", QStringLiteral(">"));
  cmdUltimo_ = Boton(picFondoPrimitiva_, "cmdUltimo", QStringLiteral(">>"));
  for (QPushButton* b : {cmdPrimero_, cmdRetroceder_, cmdAvanzar_, cmdUltimo_}) b->setFixedWidth(36);
  auto* lblIr = new QLabel(QStringLiteral("&Ir a apuesta:"), picFondoPrimitiva_);
  txtIrApuesta_ = Caja(picFondoPrimitiva_, "txtIrApuesta", QStringLiteral("1"));
  txtIrApuesta_->setFixedWidth(80);
  lblIr->setBuddy(txtIrApuesta_);
  AplicarFiltroTeclas(txtIrApuesta_, kDigitosConIntro, servicios_);
  nav->addWidget(cmdPrimero_);
  nav->addWidget(cmdRetroceder_);
  nav->addWidget(lblNumeroBoleto_);
  nav->addWidget(cmdAvanzar_);
  nav->addWidget(cmdUltimo_);
  nav->addStretch(1);
  nav->addWidget(lblIr);
  nav->addWidget(txtIrApuesta_);
  v->addLayout(nav);

  auto* g = new QGridLayout;
  g->setSpacing(3);
  for (int c = 0; c < 8; ++c) {
    auto* cab = Etiqueta(picFondoPrimitiva_, "lblNuApuesta", {}, c);
    cab->setAlignment(Qt::AlignCenter);
    lblNuApuesta_[static_cast<size_t>(c)] = cab;
    g->addWidget(cab, 0, c);
    for (int r = 1; r <= 12; ++r) {
      auto* celda = Etiqueta(picFondoPrimitiva_, "lblColumna", {}, 12 * c + r - 1);
      celda->setAlignment(Qt::AlignCenter);
      celda->setMinimumSize(42, 20);
      lblColumna_[static_cast<size_t>(12 * c + r - 1)] = celda;
      g->addWidget(celda, r, c);
    }
    auto* ac = Etiqueta(picFondoPrimitiva_, "lblAciertosN", {}, c);
    ac->setAlignment(Qt::AlignCenter);
    ac->setMinimumHeight(22);
    ac->setToolTip(QStringLiteral("Aciertos de la apuesta"));
    lblAciertosN_[static_cast<size_t>(c)] = ac;
    g->addWidget(ac, 13, c);
  }
  v->addLayout(g);

  picCuadroReintegros_ = new QFrame(picFondoPrimitiva_);
  picCuadroReintegros_->setObjectName(QStringLiteral("picCuadroReintegros"));
  auto* fr = new QGridLayout(picCuadroReintegros_);
  fr->setContentsMargins(0, 0, 0, 0);
  fr->setSpacing(3);
  for (int c = 0; c < 8; ++c) {
    auto* r = Etiqueta(picCuadroReintegros_, "lblReintegro", {}, c);
    r->setAlignment(Qt::AlignCenter);
    r->setMinimumSize(42, 20);
    r->setToolTip(QStringLiteral("Reintegro de la apuesta"));
    lblReintegro_[static_cast<size_t>(c)] = r;
    fr->addWidget(r, 0, c);
  }
  v->addWidget(picCuadroReintegros_);

  auto* leyenda = new QHBoxLayout;
  static const char* const colores[] = {"lblColorPremioN", "lblColorPremioN_1", "lblColorPremioN_2",
                                        "lblColorPremioN_3"};
  for (int i = 0; i < 4; ++i) {
    auto* color = Etiqueta(picFondoPrimitiva_, colores[i], {});
    color->setFixedSize(18, 14);
    color->setStyleSheet(EstiloCelda(kColoresCategoria[static_cast<size_t>(i)]));
    auto* etq = Etiqueta(picFondoPrimitiva_, "lblEtqPremio", {}, i);
    lblColorPremio_[static_cast<size_t>(i)] = color;
    lblEtqPremio_[static_cast<size_t>(i)] = etq;
    leyenda->addWidget(color);
    leyenda->addWidget(etq);
    leyenda->addSpacing(10);
  }
  leyenda->addStretch(1);
  v->addLayout(leyenda);
  v->addStretch(1);
  return picFondoPrimitiva_;
}

int32_t frmEscrutarSimple::N() const { return std::min(apuestasATratar_, et_.NumReducidas()); }

void frmEscrutarSimple::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activar();
}

int frmEscrutarSimple::Marcados() const {
  int c = 0;
  for (auto* n : numeros_) c += n->Marcada() ? 1 : 0;
  return c;
}

void frmEscrutarSimple::Activar() {
  activando_ = true;
  const int K = et_.Parametros.K;
  TraducirFormulario(this, "FESCRUTARSIMPLE", et_.Principal.idioma, et_.Carpetas);
  txtPremios_->clear();
  lblNumeros_->setText(QStringLiteral("Seleccione ") + QString::number(K) + QStringLiteral(" Números"));
  txtTipologiaCombinacion_->setText(Qs(et_.Principal.tipologiaCombinacion));
  txtTipoJuego_->setText(
      (QStringLiteral("Tipo Juego '") + Qs(TextoTipoJuego(et_, et_.Principal.tipoJuego)) + QStringLiteral("'"))
          .toUpper());
  for (auto* c : numeros_) {
    c->FijarMarcada(false, false);
    c->setVisible(c->Numero() <= et_.NumeroMaximo);
  }
  for (size_t i = 1; i < et_.Ganadora.numeros.size(); ++i) {
    const int n = et_.Ganadora.numeros[i];
    if (n >= 1 && n <= 90)
      numeros_[static_cast<size_t>(n - 1)]->FijarMarcada(true, et_.Principal.numerosElegidos[static_cast<size_t>(n)]);
  }
  LimpiarPagina();
  modoComplementario_ = K == 6;
  cmdCalculadoraPremios_->setVisible(modoComplementario_);
  lblComplementario_->setVisible(modoComplementario_);
  cboComplementario_->setVisible(modoComplementario_);
  picFondoPrimitiva_->setVisible(true);
  const bool conReintegro = modoComplementario_ && et_.Principal.tipoJuego == kTipoPrimitivaConReintegro;
  lblTitReintegro_->setVisible(conReintegro);
  cboReintegro_->setVisible(conReintegro);
  picCuadroReintegros_->setVisible(conReintegro && et_.Principal.guardarExtras);
  if (modoComplementario_) {
    cboComplementario_->clear();
    cboComplementario_->addItem(QStringLiteral("--"));
    for (int i = 1; i <= 49; ++i) cboComplementario_->addItem(QString::number(i));
    cboComplementario_->setCurrentIndex(std::clamp(et_.Ganadora.indiceComplementario, 0, 49));
    cboReintegro_->clear();
    for (int i = 0; i <= 9; ++i) cboReintegro_->addItem(QString::number(i));
    cboReintegro_->setCurrentIndex(std::clamp(et_.Ganadora.indiceReintegro, 0, 9));
  }
  const auto leyendas = LeyendasCategorias(K);
  for (size_t i = 0; i < 4; ++i) lblEtqPremio_[i]->setText(Qs(leyendas[i]));
  cboTipoPremioaMostrar_->clear();
  for (const auto& t : TiposPremioAMostrar(K)) cboTipoPremioaMostrar_->addItem(Qs(t));
  cboTipoPremioaMostrar_->setCurrentIndex(0);
  for (int r = 1; r <= 12; ++r)
    for (int c = 0; c < 8; ++c) lblColumna_[static_cast<size_t>(12 * c + r - 1)]->setVisible(r <= K);
  activando_ = false;
  ColorearComplementario();
  // La combinación guardada se escruta al abrir; si no es válida, se escruta sin números.
  std::vector<uint8_t> g;
  CombinacionMarcada m;
  for (auto* c : numeros_)
    if (c->Marcada()) m.numeros.push_back(c->Numero());
  m.complementario = modoComplementario_ ? cboComplementario_->currentIndex() : 0;
  combiplan::ValidarCombinacionGanadora(m, K, modoComplementario_, g);
  GuardarGanadora(&g, false, false);
  Escrutar();
  MostrarPagina(1);
  QuitarCerrarMenuSistema(this, true);
}

void frmEscrutarSimple::PulsarNumero(int n) {
  CeldaGanadora* c = numeros_[static_cast<size_t>(n - 1)];
  if (c->Marcada()) {
    c->FijarMarcada(false, false);
    c->FijarChincheta(false);
  } else if (Marcados() < et_.Parametros.K) {
    c->FijarMarcada(true, et_.Principal.numerosElegidos[static_cast<size_t>(n)]);
  }
}

void frmEscrutarSimple::PulsarChincheta(int n) {
  CeldaGanadora* c = numeros_[static_cast<size_t>(n - 1)];
  if (!c->Marcada()) return;
  if (c->Chincheta()) {
    c->FijarChincheta(false);
    return;
  }
  int fijadas = 0;
  for (auto* x : numeros_) fijadas += x->Chincheta() ? 1 : 0;
  if (fijadas < et_.Parametros.K) c->FijarChincheta(true);
}

void frmEscrutarSimple::GuardarGanadora(const std::vector<uint8_t>* numeros, bool complementario, bool reintegro) {
  CombinacionGanadora g = et_.Ganadora;
  if (numeros) g.numeros = *numeros;
  if (modoComplementario_ && complementario) g.indiceComplementario = cboComplementario_->currentIndex();
  if (modoComplementario_ && reintegro) g.indiceReintegro = std::max(0, cboReintegro_->currentIndex());
  cambios_ |= FijarGanadora(et_, g);
}

void frmEscrutarSimple::ColorearComplementario() {
  if (activando_) return;
  const int c = cboComplementario_->currentIndex();
  if (c <= 0) {
    cboComplementario_->setStyleSheet({});
    return;
  }
  const bool elegido = et_.Principal.numerosElegidos[static_cast<size_t>(c)];
  cboComplementario_->setStyleSheet(QStringLiteral("QComboBox { background:#%1; color:white; }")
                                        .arg(elegido ? kColorElegido : kColorNoElegido, 6, 16, QLatin1Char('0')));
}

bool frmEscrutarSimple::ValidarCombinacionGanadora() {
  CombinacionMarcada m;
  for (auto* c : numeros_)
    if (c->Marcada()) m.numeros.push_back(c->Numero());
  m.complementario = modoComplementario_ ? cboComplementario_->currentIndex() : 0;
  std::vector<uint8_t> g;
  const ValidacionGanadora v = combiplan::ValidarCombinacionGanadora(m, et_.Parametros.K, modoComplementario_, g);
  GuardarGanadora(&g, v != ValidacionGanadora::FaltanNumeros, false);
  if (v == ValidacionGanadora::Valida) return true;
  servicios_.Mensaje(TextoAvisoValidacion(v, et_.Parametros.K), IconoMensaje::Aviso);
  return false;
}

void frmEscrutarSimple::Escrutar() {
  const int K = et_.Parametros.K;
  if (modoComplementario_) {
    GuardarGanadora(nullptr, true, true);
    resultado_ =
        EscrutarConComplementario(et_.ApuestasReducidas, N(), et_.Ganadora.numeros, et_.Ganadora.indiceComplementario,
                                  et_.Principal.guardarExtras, et_.ExtrasPorApuesta, et_.Ganadora.indiceReintegro);
    for (size_t i = 0; i < 5; ++i) txtCalculadoraPremios_[i]->setText(QString::number(resultado_.calculadora[i]));
  } else {
    resultado_ = EscrutarPorAciertos(et_.ApuestasReducidas, N(), K, et_.Ganadora.numeros);
  }
  txtPremios_->setPlainText(Qs(resultado_.txtPremios));
}

void frmEscrutarSimple::LimpiarPagina() {
  for (auto* c : lblColumna_) {
    c->clear();
    c->setStyleSheet(EstiloCelda(kColorVacio));
  }
  for (auto* c : lblAciertosN_) {
    c->clear();
    c->setStyleSheet(EstiloCelda(kColorVacio));
  }
  for (auto* c : lblReintegro_) {
    c->clear();
    c->setStyleSheet(EstiloCelda(0xFFFFFF));
  }
}

void frmEscrutarSimple::MostrarPagina(int32_t p) {
  const int32_t n = N();
  pagina_ = std::max(1, p);
  const int32_t desplazamiento = 8 * (pagina_ - 1);
  const int columnas = ColumnasDePagina(pagina_, n);
  if (columnas < 8) LimpiarPagina();
  for (int j = 0; j < 8; ++j) {
    const QString t = QString::number(desplazamiento + 1 + j);
    lblNuApuesta_[static_cast<size_t>(j)]->setText(t);
    lblNuApuesta_[static_cast<size_t>(j)]->setToolTip(t);
  }
  lblNumeroBoleto_->setText(lblNuApuesta_[0]->text() + QStringLiteral("-") + lblNuApuesta_[7]->text());
  lblNumeroBoleto_->setToolTip(QStringLiteral("Boleto actual : ") + QString::number(pagina_));
  GuardarGanadora(nullptr, true, false);
  const int K = et_.Parametros.K;
  MascaraNumeros ganadora;
  for (size_t i = 1; i < et_.Ganadora.numeros.size(); ++i) ganadora.Poner(et_.Ganadora.numeros[i]);
  const int kb = std::min(K, et_.ApuestasReducidas.K());
  for (int c = 0; c < columnas; ++c) {
    const int32_t b = desplazamiento + c + 1;
    const uint8_t* a = et_.ApuestasReducidas.Apuesta(b);
    for (int r = 1; r <= kb; ++r) {
      QLabel* celda = lblColumna_[static_cast<size_t>(12 * c + r - 1)];
      celda->setText(QStringLiteral("%1").arg(a[r - 1], 2, 10, QLatin1Char('0')));
      celda->setStyleSheet(EstiloCelda(ganadora.Tiene(a[r - 1]) ? kColorAcierto : kColorFallo));
    }
    if (et_.Principal.guardarExtras && static_cast<size_t>(b) < et_.ExtrasPorApuesta.size()) {
      const int extra = et_.ExtrasPorApuesta[static_cast<size_t>(b)];
      lblReintegro_[static_cast<size_t>(c)]->setText(QString::number(extra));
      lblReintegro_[static_cast<size_t>(c)]->setStyleSheet(
          EstiloCelda(extra == std::max(0, cboReintegro_->currentIndex()) ? kColorAcierto : kColorFallo));
    }
    const int h = static_cast<size_t>(b) < resultado_.aciertos.size() ? resultado_.aciertos[static_cast<size_t>(b)] : 0;
    lblAciertosN_[static_cast<size_t>(c)]->setText(Qs(TextoAciertos(resultado_, b)));
    lblAciertosN_[static_cast<size_t>(c)]->setStyleSheet(EstiloCelda(ColorAciertos(h, K)));
  }
  for (int c = columnas; c < 8; ++c)
    for (int r = 1; r <= K && r <= 12; ++r)
      lblColumna_[static_cast<size_t>(12 * c + r - 1)]->setStyleSheet(EstiloCelda(0xFFFFFF));
  ActualizarNavegacion();
}

void frmEscrutarSimple::ActualizarNavegacion() {
  cmdAvanzar_->setEnabled(PuedeAvanzar(pagina_, N()));
  cmdRetroceder_->setEnabled(PuedeRetroceder(pagina_));
}

void frmEscrutarSimple::Navegar(int32_t pagina) {
  if (!ValidarCombinacionGanadora()) return;
  MostrarPagina(pagina);
}

void frmEscrutarSimple::IrApuesta() {
  bool ok = false;
  const long long v = txtIrApuesta_->text().toLongLong(&ok);
  if (ok && v > 0 && v <= N()) {
    if (!ValidarCombinacionGanadora()) return;
    MostrarPagina(PaginaDeApuesta(static_cast<int32_t>(v)));
    return;
  }
  servicios_.Mensaje(
      et_.Texto("FPRINCIPAL0032", "ERROR: EL NUMERO DE APUESTA DEBE ESTAR ENTRE 1 y") + " " + std::to_string(N()),
      IconoMensaje::Error);
  txtIrApuesta_->setText(QString::number(8 * (pagina_ - 1) + 1));
}

void frmEscrutarSimple::Auto() {
  if (modoComplementario_) {
    cboComplementario_->setCurrentIndex(0);
    cboReintegro_->setCurrentIndex(0);
  }
  std::vector<int> fijados;
  for (auto* c : numeros_) {
    if (c->Numero() > et_.NumeroMaximo) continue;
    if (c->Chincheta()) fijados.push_back(c->Numero());
    c->FijarMarcada(false, false);
  }
  Aleatorio g;
  g.SembrarReloj(servicios_.Ahora().SegundosDesdeMedianoche());
  const SorteoAutomatico s = SortearCombinacion(et_.Parametros.K, et_.NumeroMaximo, fijados, modoComplementario_, g);
  for (int n : s.numeros)
    numeros_[static_cast<size_t>(n - 1)]->FijarMarcada(true, et_.Principal.numerosElegidos[static_cast<size_t>(n)]);
  if (modoComplementario_) {
    cboComplementario_->setCurrentIndex(s.complementario);
    cboReintegro_->setCurrentIndex(s.reintegro);
  }
  cmdEscrutar_->click();
}

void frmEscrutarSimple::Limpiar() {
  for (auto* c : numeros_) {
    c->FijarMarcada(false, false);
    c->FijarChincheta(false);
  }
  if (modoComplementario_) {
    cboComplementario_->setCurrentIndex(0);
    cboReintegro_->setCurrentIndex(0);
  }
  cmdEscrutar_->click();
}

void frmEscrutarSimple::VerPremiados() {
  if (!ValidarCombinacionGanadora()) return;
  Escrutar();
  MostrarPagina(pagina_);
  const int minimo = cboTipoPremioaMostrar_->currentIndex();  // "Todas" = 0; "Sólo>m" = al menos m aciertos
  AbrirModal<frmBoletosPremiados>(this, et_, servicios_, resultado_, minimo, Ss(cboTipoPremioaMostrar_->currentText()));
}

void frmEscrutarSimple::AbrirCalculadora() {
  if (!ValidarCombinacionGanadora()) return;
  std::array<int32_t, 5> cuentas{};
  for (size_t i = 0; i < 5; ++i) cuentas[i] = txtCalculadoraPremios_[i]->text().toInt();
  cambios_ |= AbrirModal<frmCalculadoraPremios>(this, et_, servicios_, cuentas, apuestasATratar_);
  Activar();  // vuelve a ser la ventana activa
}

void frmEscrutarSimple::Volver() {
  if (!ValidarCombinacionGanadora()) return;
  GuardarGanadora(nullptr, true, true);
  accept();
}

}  // namespace combiplan
