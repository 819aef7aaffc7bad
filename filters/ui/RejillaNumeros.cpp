#include "filters/ui/RejillaNumeros.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

#include "services/ui/TecladoRejilla.h"

namespace combiplan {

CeldaNumero::CeldaNumero(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
  setAlignment(Qt::AlignCenter);
  setFixedSize(30, 24);
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 1.05);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  Pintar();
}

void CeldaNumero::FijarMarcada(bool marcada) {
  if (marcada_ == marcada) return;
  marcada_ = marcada;
  Pintar();
}

void CeldaNumero::FijarFondoBlanco(bool blanco) {
  fondoBlanco_ = blanco;
  Pintar();
}

void CeldaNumero::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && isEnabled()) emit pulsada();
  QLabel::mousePressEvent(evento);
}

void CeldaNumero::changeEvent(QEvent* evento) {
  if (evento->type() == QEvent::EnabledChange) Pintar();
  QLabel::changeEvent(evento);
}

void CeldaNumero::Pintar() {
  QString estilo;
  // Deshabilitada (una búsqueda en marcha, un número que no se puede elegir) la marca se sigue viendo,
  // más apagada.
  if (!isEnabled() && marcada_)
    estilo = QStringLiteral("background:#8c8c8c;color:#f4f4f4;border:1px solid #8c8c8c;font-weight:bold;");
  else if (!isEnabled())
    estilo = QStringLiteral("background:%1;color:#c0c0c0;border:1px solid #e4e4e4;")
                 .arg(fondoBlanco_ ? QStringLiteral("white") : QStringLiteral("transparent"));
  else if (marcada_)
    estilo = QStringLiteral("background:#404040;color:white;border:1px solid #404040;font-weight:bold;");
  else if (fondoBlanco_)
    estilo = QStringLiteral("background:white;color:black;border:1px solid #b0b0b0;");
  else
    estilo = QStringLiteral("background:transparent;color:#404040;border:1px solid #c8c8c8;");
  setStyleSheet(estilo);
}

RejillaNumeros::RejillaNumeros(const QString& nombreCeldas, int cantidad, int columnas, QWidget* padre)
    : QWidget(padre) {
  setObjectName(QStringLiteral("rejilla_") + nombreCeldas);
  auto* capa = new QGridLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(2);
  for (int n = 1; n <= cantidad; ++n) {
    auto* c = new CeldaNumero(QString::number(n), this);
    c->setObjectName(nombreCeldas);
    c->setProperty("Index", n - 1);
    capa->addWidget(c, (n - 1) / columnas, (n - 1) % columnas);
    connect(c, &CeldaNumero::pulsada, this, [this, n]() { emit numeroPulsado(n); });
    celdas_.push_back(c);
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Con el teclado: una parada del tabulador, flechas y Espacio (una pulsación, como el ratón).
  new TecladoRejilla(this, std::vector<QWidget*>(celdas_.begin(), celdas_.end()), columnas,
                     [this](int i) { emit numeroPulsado(i + 1); });
}

void RejillaNumeros::CeldasPequenas() {
  for (CeldaNumero* c : celdas_) c->setFixedSize(27, 22);
}

void RejillaNumeros::SoloMostrar() {
  setFocusPolicy(Qt::NoFocus);
  for (CeldaNumero* c : celdas_) c->setCursor(Qt::ArrowCursor);
}

void RejillaNumeros::FijarVisibles(int maximo) {
  for (int n = 1; n <= Cantidad(); ++n) Celda(n)->setVisible(n <= maximo);
}

void RejillaNumeros::FijarHabilitados(const bool* elegidos) {
  for (int n = 1; n <= Cantidad(); ++n) Celda(n)->setEnabled(elegidos[n]);
}

void RejillaNumeros::MostrarFila(const uint8_t* fila) {
  for (int n = 1; n <= Cantidad(); ++n) Celda(n)->FijarMarcada(fila[n] != 0);
}

}  // namespace combiplan
