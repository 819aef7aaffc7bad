#include "services/ui/DescargaSegura.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

namespace combiplan {
namespace {

int PuertoEfectivo(const QUrl& url) {
  return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool MismoSitio(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && PuertoEfectivo(a) == PuertoEfectivo(b);
}

QString Tamano(qint64 bytes) {
  if (bytes >= (1 << 20) && bytes % (1 << 20) == 0) return QString::number(bytes >> 20) + QStringLiteral(" MB");
  return QString::number(bytes) + QStringLiteral(" bytes");
}

QString TextoDemasiadasRedirecciones(const LimitesDescarga& limites) {
  return QStringLiteral("El servidor redirige demasiadas veces (más de %1).").arg(limites.maxRedirecciones);
}

// La causa de un fallo de red, en español para los que se ven con una dirección mal puesta o un servidor
// que se porta mal; los demás, con el texto del sistema.
QString CausaFallo(const QNetworkReply& r) {
  switch (r.error()) {
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("No se encuentra el servidor ") + r.url().host() + QLatin1Char('.');
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("El servidor ha rechazado la conexión.");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("El servidor ha cerrado la conexión.");
    default: return r.errorString();
  }
}

}  // namespace

DescargaSegura::DescargaSegura(QObject* padre) : QObject(padre) {
  red_ = new QNetworkAccessManager(this);
  red_->setAutoDeleteReplies(false);
  reloj_ = new QTimer(this);
  reloj_->setSingleShot(true);
  connect(reloj_, &QTimer::timeout, this,
          [this] { Fallar(QNetworkReply::TimeoutError, QStringLiteral("El servidor no ha respondido a tiempo.")); });
}

DescargaSegura::~DescargaSegura() { Soltar(); }

QString DescargaSegura::DireccionNoAdmitida(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty())
    return QStringLiteral("La dirección no es válida: ") + url.toDisplayString();
  const QString esquema = url.scheme().toLower();
  if (esquema == QLatin1String("https")) return {};
  // HTTP sin cifrar solo hacia el bucle local, escrito como dirección IP (un nombre podría resolverse fuera).
  if (esquema == QLatin1String("http")) {
    const QHostAddress ip(url.host());
    if (!ip.isNull() && ip.isLoopback()) return {};
  }
  return QStringLiteral("Solo se admiten direcciones HTTPS: ") + url.toDisplayString();
}

void DescargaSegura::Pedir(const QString& direccion, const Cabeceras& cabeceras, const LimitesDescarga& limites) {
  const QUrl url(direccion, QUrl::StrictMode);
  if (url.isValid() || direccion.isEmpty()) return Pedir(url, cabeceras, limites);
  Cancelar();
  ResultadoDescarga r;
  r.numeroFallo = QNetworkReply::ProtocolUnknownError;
  r.causa = QStringLiteral("La dirección no es válida: ") + direccion;
  emit Terminada(r);
}

void DescargaSegura::Pedir(const QUrl& url, const Cabeceras& cabeceras, const LimitesDescarga& limites) {
  Cancelar();
  url_ = url;
  cabeceras_ = cabeceras;
  limites_ = limites;
  redirecciones_ = 0;
  cuerpo_.clear();
  if (const QString no = DireccionNoAdmitida(url); !no.isEmpty()) {
    ResultadoDescarga r;
    r.numeroFallo = QNetworkReply::ProtocolUnknownError;
    r.causa = no;
    emit Terminada(r);
    return;
  }
  reloj_->start(limites.esperaMs);
  Enviar(url);
}

void DescargaSegura::Enviar(const QUrl& url) {
  QNetworkRequest peticion(url);
  for (const auto& [nombre, valor] : cabeceras_) peticion.setRawHeader(nombre, valor);
  // Las redirecciones las sigue Acabada, que las cuenta y solo va al mismo sitio.
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  peticion.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Una respuesta comprimida tampoco se abre más allá del máximo.
  peticion.setDecompressedSafetyCheckThreshold(limites_.maxBytes);
#if QT_CONFIG(ssl)
  // El certificado del servidor se comprueba siempre: sus errores cortan la descarga.
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  peticion.setSslConfiguration(ssl);
#endif
  QNetworkReply* r = red_->get(peticion);
  respuesta_ = r;
  // Lo que Qt guarda sin leer también queda acotado.
  r->setReadBufferSize(qMin<qint64>(limites_.maxBytes + 1, 64 * 1024));
  connect(r, &QNetworkReply::metaDataChanged, this, [this] {
    if (!respuesta_) return;
    const QVariant largo = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    if (largo.isValid() && largo.toLongLong() > limites_.maxBytes)
      Fallar(QNetworkReply::UnknownContentError,
             QStringLiteral("La respuesta del servidor pasa de ") + Tamano(limites_.maxBytes) + QLatin1Char('.'));
  });
  connect(r, &QNetworkReply::readyRead, this, &DescargaSegura::Leer);
  connect(r, &QNetworkReply::finished, this, &DescargaSegura::Acabada);
}

void DescargaSegura::Leer() {
  if (!respuesta_) return;
  // Nunca más de un byte por encima del máximo: basta para saber que se ha pasado.
  const qint64 cabe = limites_.maxBytes + 1 - cuerpo_.size();
  if (cabe > 0) cuerpo_ += respuesta_->read(cabe);
  if (cuerpo_.size() > limites_.maxBytes)
    Fallar(QNetworkReply::UnknownContentError,
           QStringLiteral("La respuesta del servidor pasa de ") + Tamano(limites_.maxBytes) + QLatin1Char('.'));
}

void DescargaSegura::Acabada() {
  if (!respuesta_) return;
  Leer();
  if (!respuesta_) return;
  const QVariant estado = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int error = respuesta_->error();
  // Qt corta la descompresión al pasar del máximo y lo da como contenido desconocido.
  if (error == QNetworkReply::UnknownContentError && !respuesta_->rawHeader("Content-Encoding").isEmpty())
    return Fallar(error, QStringLiteral("La respuesta del servidor pasa de ") + Tamano(limites_.maxBytes) +
                             QStringLiteral(" al descomprimirla."));
  // Una redirección: al mismo sitio y no más de las permitidas (un bucle acaba aquí).
  const QVariant destino = respuesta_->attribute(QNetworkRequest::RedirectionTargetAttribute);
  if (estado.toInt() / 100 == 3 && destino.isValid()) {
    const QUrl nueva = respuesta_->url().resolved(destino.toUrl());
    if (!MismoSitio(nueva, url_))
      return Fallar(QNetworkReply::InsecureRedirectError, QStringLiteral("El servidor redirige a otro sitio: ") +
                                                              nueva.toDisplayString(QUrl::RemoveUserInfo));
    if (++redirecciones_ > limites_.maxRedirecciones)
      return Fallar(QNetworkReply::TooManyRedirectsError, TextoDemasiadasRedirecciones(limites_));
    SoltarRespuesta();
    cuerpo_.clear();
    return Enviar(nueva);
  }
  ResultadoDescarga r;
  // Un estado HTTP de error (404, 500...) también trae un cuerpo que leer; los fallos de red no.
  const bool conRespuesta =
      error == QNetworkReply::NoError || (estado.isValid() && (error / 100 == 2 || error / 100 == 4));
  if (conRespuesta) {
    r.respuesta = true;
    r.estadoHttp = estado.toInt();
    r.cuerpo = std::move(cuerpo_);
  } else {
    r.numeroFallo = error;
    r.causa = CausaFallo(*respuesta_);
  }
  Soltar();
  emit Terminada(r);
}

void DescargaSegura::Fallar(int numero, const QString& causa) {
  ResultadoDescarga r;
  r.numeroFallo = numero;
  r.causa = causa;
  Soltar();
  emit Terminada(r);
}

void DescargaSegura::Cancelar() { Soltar(); }

void DescargaSegura::Soltar() {
  reloj_->stop();
  cuerpo_.clear();
  SoltarRespuesta();
}

void DescargaSegura::SoltarRespuesta() {
  if (!respuesta_) return;
  QNetworkReply* r = respuesta_.data();
  respuesta_ = nullptr;
  r->disconnect(this);
  r->abort();
  r->deleteLater();
}

}  // namespace combiplan
