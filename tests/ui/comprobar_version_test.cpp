// "Comprobar versión" contra un servidor HTTP de la propia prueba en 127.0.0.1 (HTTP sin cifrar solo se
// admite hacia el bucle local): respuestas buenas, malas, enormes, lentas y redirecciones.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "app/ComprobarVersion.h"
#include "app/EspacioTrabajo.h"
#include "app/ui/frmComprobarVersion.h"
#include "services/Version.h"
#include "services/ui/DescargaSegura.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

namespace {

const QString kRuta = QStringLiteral("/xml/combiplanversion.xml");

QByteArray RespuestaHttp(const QByteArray& estado, const QByteArray& cuerpo, const QByteArray& extra = {}) {
  return "HTTP/1.1 " + estado + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + cuerpo;
}

QByteArray Documento(const QByteArray& programa) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<COMBIPLAN><Version>" + programa +
         "<Novedades texto=\"Línea 1&#10;Línea 2\"/></Version></COMBIPLAN>";
}

// Clave y certificado para 127.0.0.1 hechos al empezar la prueba, firmados por sí mismos: ningún sistema
// confía en ellos.
std::pair<QByteArray, QByteArray> CertificadoPropio() {
  EVP_PKEY* clave = EVP_EC_gen("P-256");
  X509* x = X509_new();
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), -60);
  X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
  X509_set_pubkey(x, clave);
  X509_NAME* nombre = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                             0);
  X509_set_issuer_name(x, nombre);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
  if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(x, clave, EVP_sha256());
  auto pem = [](auto escribir) {
    BIO* b = BIO_new(BIO_s_mem());
    escribir(b);
    char* datos = nullptr;
    const long n = BIO_get_mem_data(b, &datos);
    QByteArray r(datos, static_cast<qsizetype>(n));
    BIO_free(b);
    return r;
  };
  const QByteArray cert = pem([x](BIO* b) { PEM_write_bio_X509(b, x); });
  const QByteArray priv =
      pem([clave](BIO* b) { PEM_write_bio_PrivateKey(b, clave, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(x);
  EVP_PKEY_free(clave);
  return {cert, priv};
}

// Servidor HTTP mínimo: lee la petición entera y deja que la prueba conteste.
class Servidor : public QObject {
 public:
  using Contestar = std::function<void(QTcpSocket*, const QByteArray& peticion)>;
  Contestar contestar;
  QByteArrayList peticiones;

  explicit Servidor(const QHostAddress& ip = QHostAddress::LocalHost) {
    QVERIFY(servidor_.listen(ip, 0));
    connect(&servidor_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto leido = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, leido] {
          *leido += s->readAll();
          if (!leido->contains("\r\n\r\n")) return;
          peticiones << *leido;
          const QByteArray p = *leido;
          leido->clear();
          contestar(s, p);
        });
      }
    });
  }
  quint16 Puerto() const { return servidor_.serverPort(); }
  QString Url(const QString& host = QStringLiteral("127.0.0.1")) const {
    return QStringLiteral("http://%1:%2%3").arg(host).arg(Puerto()).arg(kRuta);
  }

 private:
  QTcpServer servidor_;
};

}  // namespace

class PruebaComprobarVersion : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::unique_ptr<QTemporaryDir> config;

  // La dirección del documento, en el fichero de ajustes de la carpeta de configuración.
  void Ajustes(const QString& direccion, const QString& web = QStringLiteral("https://web.example")) {
    std::ofstream(config->filePath(QString::fromLatin1(kFicheroAjustesVersion)).toStdString())
        << "[ComprobarVersion]\nDireccion=" << direccion.toStdString() << "\nWeb=" << web.toStdString() << "\n";
  }

  // Pulsa "Comprobar" y espera a que termine, con la ventana atendiendo eventos todo el tiempo.
  static void ComprobarYEsperar(frmComprobarVersion& v) {
    QEventLoop bucle;
    QObject::connect(&v, &frmComprobarVersion::ComprobacionTerminada, &bucle, &QEventLoop::quit);
    Pulsar(Control<QPushButton>(&v, "cmdComprobar"));
    if (v.Comprobando()) {
      QVERIFY(Control<QLabel>(&v, "lblComprobando")->isVisible());
      QVERIFY(!Control<QPushButton>(&v, "cmdComprobar")->isEnabled());
      bucle.exec();
    }
    QVERIFY(!Control<QLabel>(&v, "lblComprobando")->isVisible());
    QVERIFY(Control<QPushButton>(&v, "cmdComprobar")->isEnabled());
  }

  static QString Estado(frmComprobarVersion& v) { return Control<QPlainTextEdit>(&v, "txtEstado")->toPlainText(); }
  static QColor ColorEstado(frmComprobarVersion& v) {
    return Control<QPlainTextEdit>(&v, "txtEstado")->palette().color(QPalette::Text);
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    config = std::make_unique<QTemporaryDir>();
    et->Carpetas.recursos = {config->path().toStdString()};
  }

  void abreConLaVersionYSinTextos() {
    frmComprobarVersion v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.windowTitle(), QStringLiteral("Comprobar versión"));
    QCOMPARE(Control<QLineEdit>(&v, "txtVersion")->text(), QLatin1String(kVersionPrograma));
    QVERIFY(Control<QLineEdit>(&v, "txtVersion")->isReadOnly());
    QVERIFY(Estado(v).isEmpty());
    QVERIFY(Control<QPlainTextEdit>(&v, "txtNovedades")->toPlainText().isEmpty());
    QVERIFY(!Control<QLabel>(&v, "lblComprobando")->isVisible());
    QCOMPARE(Control<QLabel>(&v, "lblComprobando")->text(), QStringLiteral("Comprobando ..."));
    for (const char* n : {"lblVersion", "lblEstado", "lblNovedades"}) QVERIFY(Control<QLabel>(&v, n)->isVisible());
    QVERIFY(v.width() <= 1024 && v.height() <= 768);
    Pulsar(Control<QPushButton>(&v, "cmdVolver"));
    QVERIFY(!v.isVisible());
  }

  // Los textos salen de la sección FCOMPROBARVERSION del fichero de idioma.
  void textosDelFicheroDeIdioma() {
    std::ofstream(config->filePath(QStringLiteral("Spanish.lng")).toStdString())
        << "[FCOMPROBARVERSION]\nNombreForm.caption=T\nVolver.caption=&V\nVersion.caption=1\nEstado.caption=2\n"
           "Novedades.caption=3\nComprobar.caption=C\nComprobando.caption=...\n";
    frmComprobarVersion v(*et, s);
    QCOMPARE(v.windowTitle(), QStringLiteral("T"));
    const std::pair<const char*, const char*> controles[] = {{"cmdVolver", "&V"},   {"lblVersion", "1"},
                                                             {"lblEstado", "2"},    {"lblNovedades", "3"},
                                                             {"cmdComprobar", "C"}, {"lblComprobando", "..."}};
    for (const auto& [nombre, texto] : controles) {
      QWidget* w = Control<QWidget>(&v, nombre);
      const QString actual =
          qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QPushButton*>(w)->text();
      QCOMPARE(actual, QString::fromLatin1(texto));
    }
  }

  // Cada respuesta del servidor con su texto y su color.
  void respuestas_data() {
    QTest::addColumn<QByteArray>("respuesta");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("novedades");
    const QColor verde(0, 128, 0), rojo(192, 0, 0);
    const QString nueva = QStringLiteral("Existe una nueva versión disponible\n");
    const QString consulte = QStringLiteral("Consulte más información en https://web.example");
    QTest::newRow("la misma versión")
        << RespuestaHttp("200 OK",
                         Documento("<Programa nombre=\"COMBIPLAN\" version=\"" + QByteArray(kVersionPrograma) +
                                   ".9\" revision=\"1\" fechaversion=\"01/01/2027\"/>"))
        << QStringLiteral("Usted ya tiene la última versión.\nNo hay nueva versión disponible.") << verde
        << QStringLiteral("Línea 1\nLínea 2");
    QTest::newRow("una nueva") << RespuestaHttp("200 OK",
                                                Documento("<Programa nombre=\"COMBIPLAN\" version=\"9.99\"/>"))
                               << nueva + QStringLiteral("Nueva versión: 9.99\n") + consulte << rojo
                               << QStringLiteral("Línea 1\nLínea 2");
    // Lo que no trae la versión del programa es un fallo con su causa, nunca una versión nueva.
    const QString noComprobada = QStringLiteral("No ha sido posible comprobar la versión.\n");
    QTest::newRow("el programa de otro") << RespuestaHttp("200 OK",
                                                          Documento("<Programa nombre=\"OTRO\" version=\"1.00\"/>"))
                                         << noComprobada +
                                                QStringLiteral("El documento recibido no trae la versión de COMBIPLAN.")
                                         << rojo << QString();
    QTest::newRow("página HTML de error")
        << RespuestaHttp("404 Not Found",
                         "<html>\r\n<head><title>404 Not Found</title></head>\r\n<body>\r\n<center><h1>404 Not "
                         "Found</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n")
        << noComprobada + QStringLiteral("El servidor ha respondido con el estado HTTP 404.") << rojo << QString();
    QTest::newRow("página XHTML de error")
        << RespuestaHttp("404 Not Found",
                         "<?xml version=\"1.0\"?>\n<html><head><title>404</title></head><body><p>No está</p></body>"
                         "</html>\n")
        << noComprobada + QStringLiteral("El servidor ha respondido con el estado HTTP 404.") << rojo << QString();
    QTest::newRow("error del servidor con un documento")
        << RespuestaHttp("500 Internal Server Error", Documento("<Programa nombre=\"COMBIPLAN\" version=\"9.99\"/>"))
        << noComprobada + QStringLiteral("El servidor ha respondido con el estado HTTP 500.") << rojo << QString();
    QTest::newRow("respuesta vacía") << RespuestaHttp("200 OK", "")
                                     << QStringLiteral(
                                            "No ha sido posible comprobar la versión.\nError de conexión (16).")
                                     << rojo << QString();
    QTest::newRow("redirección al mismo sitio")
        << QByteArray("HTTP/1.1 301 Moved\r\nLocation: /xml/otro.xml\r\nContent-Length: 0\r\n\r\n") << QString()
        << verde << QStringLiteral("Línea 1\nLínea 2");
  }

  void respuestas() {
    QFETCH(QByteArray, respuesta);
    QFETCH(QString, estado);
    QFETCH(QColor, color);
    QFETCH(QString, novedades);
    Servidor servidor;
    servidor.contestar = [&](QTcpSocket* sk, const QByteArray& peticion) {
      if (peticion.startsWith("GET /xml/otro.xml "))
        sk->write(RespuestaHttp(
            "200 OK", Documento("<Programa nombre=\"COMBIPLAN\" version=\"" + QByteArray(kVersionPrograma) + "\"/>")));
      else
        sk->write(respuesta);
      sk->disconnectFromHost();
    };
    Ajustes(servidor.Url());
    frmComprobarVersion v(*et, s);
    v.show();
    ComprobarYEsperar(v);
    if (estado.isEmpty())
      estado = QStringLiteral("Usted ya tiene la última versión.\nNo hay nueva versión disponible.");
    QCOMPARE(Estado(v), estado);
    QCOMPARE(ColorEstado(v), color);
    QCOMPARE(Control<QPlainTextEdit>(&v, "txtNovedades")->toPlainText(), novedades);
    // La petición: GET de la ruta, sin caché.
    const QByteArray& p = servidor.peticiones.first();
    QVERIFY(p.startsWith("GET " + kRuta.toLatin1() + " HTTP/1.1\r\n"));
    for (const char* cabecera : {"Content-Type: text/xml", "Pragma: no-cache",
                                 "Cache-Control: no-cache, no-store, must-revalidate", "Expires: -1"})
      QVERIFY2(p.contains(QByteArray(cabecera) + "\r\n"), cabecera);
    // Una segunda comprobación vacía los cuadros y vuelve a pedir.
    ComprobarYEsperar(v);
    QCOMPARE(Estado(v), estado);
  }

  // Fallos: el texto del Part con el número del fallo y su causa en la tercera línea.
  void fallos_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("causa");
    QTest::newRow("respuesta de 50 MB sin longitud") << "enorme" << 299 << "La respuesta del servidor pasa de 1 MB.";
    QTest::newRow("respuesta que anuncia 50 MB") << "anunciada" << 299 << "La respuesta del servidor pasa de 1 MB.";
    QTest::newRow("servidor que no contesta") << "mudo" << 4 << "El servidor no ha respondido a tiempo.";
    QTest::newRow("redirección a otra máquina")
        << "redirige" << 11 << "El servidor redirige a otro sitio: http://127.0.0.2:";
    QTest::newRow("dirección sin HTTPS") << "http" << 301
                                         << "Solo se admiten direcciones HTTPS: http://combiplan.example/";
    QTest::newRow("nombre local sin HTTPS")
        << "localhost" << 301 << "Solo se admiten direcciones HTTPS: http://localhost:";
    QTest::newRow("nadie escucha") << "cerrado" << 1 << "";
    QTest::newRow("comprimida que al abrirse pasa de 1 MB")
        << "comprimida" << 299 << "La respuesta del servidor pasa de 1 MB al descomprimirla.";
    QTest::newRow("redirecciones en bucle") << "bucle" << 10 << "El servidor redirige demasiadas veces (más de 5).";
    QTest::newRow("dirección no válida") << "invalida" << 301
                                         << "La dirección no es válida: https://www.combi plan.es/xml/v.xml";
  }

  void fallos() {
    QFETCH(QString, caso);
    QFETCH(int, numero);
    QFETCH(QString, causa);
    Servidor servidor;
    qint64 enviados = 0;
    const qint64 total = 50ll * 1024 * 1024;
    // 50 MB de ceros comprimidos en unos 50 kB.
    const QByteArray comprimida =
        caso == QLatin1String("comprimida") ? qCompress(QByteArray(total, '0'), 9).mid(4) : QByteArray();
    servidor.contestar = [&](QTcpSocket* sk, const QByteArray& peticion) {
      if (caso == QLatin1String("mudo")) return;  // ni contesta ni cierra
      if (caso == QLatin1String("comprimida")) {
        sk->write(RespuestaHttp("200 OK", comprimida, "Content-Encoding: deflate\r\n"));
        return;
      }
      if (caso == QLatin1String("bucle")) {  // de una a otra, sin fin
        sk->write("HTTP/1.1 302 Found\r\nLocation: /xml/" +
                  QByteArray(peticion.startsWith("GET /xml/otra.xml ") ? "combiplanversion.xml" : "otra.xml") +
                  "\r\nContent-Length: 0\r\n\r\n");
        return;
      }
      if (caso == QLatin1String("redirige")) {
        sk->write("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:" + QByteArray::number(servidor.Puerto()) +
                  "/xml/combiplanversion.xml\r\nContent-Length: 0\r\n\r\n");
        return;
      }
      // 50 MB por trozos, a medida que el cliente los recoge (sin longitud: hasta cerrar).
      sk->write(caso == QLatin1String("anunciada")
                    ? "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(total) +
                          "\r\n\r\n"
                    : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n"));
      const QByteArray trozo(64 * 1024, 'x');
      auto escribir = [sk, &enviados, total, trozo] {
        if (sk->state() != QAbstractSocket::ConnectedState) return;
        if (enviados >= total) return sk->disconnectFromHost();
        if (sk->bytesToWrite() > 0) return;
        enviados += sk->write(trozo);
      };
      QObject::connect(sk, &QTcpSocket::bytesWritten, sk, escribir);
      escribir();
    };
    if (caso == QLatin1String("invalida"))
      Ajustes(QStringLiteral("https://www.combi plan.es/xml/v.xml"));
    else if (caso == QLatin1String("http"))
      Ajustes(QStringLiteral("http://combiplan.example/xml/combiplanversion.xml"));
    else if (caso == QLatin1String("localhost"))
      Ajustes(servidor.Url(QStringLiteral("localhost")));
    else if (caso == QLatin1String("cerrado")) {
      QTcpServer libre;  // un puerto que nadie escucha
      QVERIFY(libre.listen(QHostAddress::LocalHost, 0));
      const quint16 puerto = libre.serverPort();
      libre.close();
      Ajustes(QStringLiteral("http://127.0.0.1:%1/xml/combiplanversion.xml").arg(puerto));
    } else {
      Ajustes(servidor.Url());
    }
    // Abrir lo comprimido lleva su tiempo: ese caso, con la espera normal.
    frmComprobarVersion v(*et, s, nullptr, /*esperaMs=*/caso == QLatin1String("comprimida") ? 0 : 300);
    v.show();
    ComprobarYEsperar(v);
    const QStringList lineas = Estado(v).split(QLatin1Char('\n'));
    QVERIFY2(lineas.size() == 3 || (causa.isEmpty() && lineas.size() >= 2), qPrintable(Estado(v)));
    QCOMPARE(lineas[0], QStringLiteral("No ha sido posible comprobar la versión."));
    QCOMPARE(lineas[1], QStringLiteral("Error de conexión a internet (%1).").arg(numero));
    if (!causa.isEmpty()) QVERIFY2(lineas[2].startsWith(causa), qPrintable(lineas[2]));
    QCOMPARE(ColorEstado(v), QColor(192, 0, 0));
    QVERIFY(Control<QPlainTextEdit>(&v, "txtNovedades")->toPlainText().isEmpty());
    QVERIFY2(enviados < total, "la descarga no se cortó");
    if (caso == QLatin1String("redirige")) QCOMPARE(servidor.peticiones.size(), 1);  // no fue a la otra máquina
  }

  // HTTPS con un certificado en el que nadie confía: la conexión se rechaza en el saludo TLS.
  void certificadoNoFiable() {
    const auto [cert, priv] = CertificadoPropio();
    const QSslCertificate certificado(cert, QSsl::Pem);
    const QSslKey clave(priv, QSsl::Ec, QSsl::Pem);
    QVERIFY(!certificado.isNull() && !clave.isNull());
    QSslServer servidor;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(certificado);
    ssl.setPrivateKey(clave);
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    servidor.setSslConfiguration(ssl);
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    int saludos = 0;
    connect(&servidor, &QSslServer::startedEncryptionHandshake, this, [&saludos](QSslSocket*) { ++saludos; });
    Ajustes(QStringLiteral("https://127.0.0.1:%1/xml/combiplanversion.xml").arg(servidor.serverPort()));
    frmComprobarVersion v(*et, s);
    v.show();
    ComprobarYEsperar(v);
    const QStringList lineas = Estado(v).split(QLatin1Char('\n'));
    QCOMPARE(lineas.value(1), QStringLiteral("Error de conexión a internet (6)."));  // SslHandshakeFailedError
    QVERIFY(saludos > 0);  // llegó a hablar TLS con el servidor
    QVERIFY(Control<QPlainTextEdit>(&v, "txtNovedades")->toPlainText().isEmpty());
  }

  // "&Volver" con la comprobación en marcha cierra la ventana y corta la descarga.
  void volverDuranteLaComprobacion() {
    Servidor servidor;
    servidor.contestar = [](QTcpSocket*, const QByteArray&) {};
    Ajustes(servidor.Url());
    auto v = std::make_unique<frmComprobarVersion>(*et, s);
    v->show();
    Pulsar(Control<QPushButton>(v.get(), "cmdComprobar"));
    QVERIFY(v->Comprobando());
    while (servidor.peticiones.isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Pulsar(Control<QPushButton>(v.get(), "cmdVolver"));
    QVERIFY(!v->isVisible());
    v.reset();  // sin descargas colgando ni señales a una ventana que ya no existe
    QTest::qWait(50);
  }

  void direccionesAdmitidas() {
    for (const char* admitida : {"https://www.combiplan.es/xml/combiplanversion.xml", "HTTPS://x.example:8443/v.xml",
                                 "http://127.0.0.1:8080/v.xml", "http://127.9.9.9/v.xml", "http://[::1]:80/v.xml"})
      QVERIFY2(DescargaSegura::DireccionNoAdmitida(QUrl(QLatin1String(admitida))).isEmpty(), admitida);
    for (const char* rechazada :
         {"http://www.combiplan.es/xml/combiplanversion.xml", "http://localhost/v.xml", "http://10.0.0.1/v.xml",
          "ftp://127.0.0.1/v.xml", "file:///etc/passwd", "https:///sin", "http://127.0.0.1.example/v.xml", ""})
      QVERIFY2(!DescargaSegura::DireccionNoAdmitida(QUrl(QLatin1String(rechazada))).isEmpty(), rechazada);
  }
};

QTEST_MAIN(PruebaComprobarVersion)
#include "comprobar_version_test.moc"
