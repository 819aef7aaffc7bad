#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QNetworkReply>

class QNetworkAccessManager;
class QTimer;

namespace combiplan {

// Límites de una descarga.
struct LimitesDescarga {
  int esperaMs = 10000;       // tiempo total, desde la petición hasta el último byte
  qint64 maxBytes = 1 << 20;  // la descarga se corta en cuanto lo pasa
  int maxRedirecciones = 5;   // solo al mismo sitio (esquema, máquina y puerto); más es un bucle
};

// Lo que devuelve una descarga: el cuerpo de una respuesta HTTP (sea cual sea su estado) o un fallo.
struct ResultadoDescarga {
  bool respuesta = false;
  int estadoHttp = 0;
  QByteArray cuerpo;
  int numeroFallo = 0;  // QNetworkReply::NetworkError
  QString causa;        // en español
};

// GET asíncrono con las reglas del programa para hablar con un servidor de fuera:
// - solo HTTPS con el certificado comprobado (nunca se pasan por alto sus errores); HTTP sin cifrar solo
//   hacia una dirección IP de bucle local (127.0.0.0/8, ::1), que no sale de la máquina;
// - las redirecciones solo se siguen dentro del mismo sitio;
// - la respuesta se corta al pasar de maxBytes y la espera total, al pasar de esperaMs.
// Termina siempre con una sola señal Terminada, también si la dirección no se admite.
class DescargaSegura : public QObject {
  Q_OBJECT
 public:
  using Cabeceras = QList<QPair<QByteArray, QByteArray>>;
  explicit DescargaSegura(QObject* padre = nullptr);
  ~DescargaSegura() override;

  // La causa por la que no se admite una dirección, o vacío si se admite.
  static QString DireccionNoAdmitida(const QUrl& url);

  void Pedir(const QUrl& url, const Cabeceras& cabeceras, const LimitesDescarga& limites);
  // Lo mismo con la dirección escrita: una que no se puede leer como dirección se dice tal cual.
  void Pedir(const QString& direccion, const Cabeceras& cabeceras, const LimitesDescarga& limites);
  // Corta la descarga en curso sin emitir Terminada.
  void Cancelar();
  bool EnCurso() const { return respuesta_ != nullptr; }

 signals:
  void Terminada(const combiplan::ResultadoDescarga& resultado);

 private:
  void Enviar(const QUrl& url);
  void Leer();
  void Acabada();
  void Fallar(int numero, const QString& causa);
  void Soltar();
  void SoltarRespuesta();

  QNetworkAccessManager* red_ = nullptr;
  QTimer* reloj_ = nullptr;
  QPointer<QNetworkReply> respuesta_;
  QUrl url_;
  Cabeceras cabeceras_;
  LimitesDescarga limites_;
  QByteArray cuerpo_;
  int redirecciones_ = 0;
};

}  // namespace combiplan
