// Con el entorno en "C", el diálogo de ficheros de Qt enseña fechas y tamaños en español, como arranca el
// programa; la biblioteca de C sigue en "C" (los formatos propios del programa no dependen de ella).
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cstring>

#include "services/Formato.h"
#include "services/ui/ServiciosQt.h"
#include "tests/support/AyudaVentanas.h"

using namespace combiplan;

class PruebaFormatoEspanol : public QObject {
  Q_OBJECT

 private slots:
  void dialogoDeFicherosConFechasYTamanosEnEspanol() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("apuestas.txt"));
    {
      QFile f(ruta);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(1536, '1'));
    }
    const QDateTime cambio = QFileInfo(ruta).lastModified();
    QDir::setCurrent(carpeta.path());  // el diálogo abre en la carpeta actual

    QString tamano, fecha;
    pruebas::AlAbrirse("dialogoFichero", [&](QWidget* d) {
      auto* modelo = d->findChild<QFileSystemModel*>();
      QModelIndex i;
      // El modelo lee la carpeta en otro hilo: se atienden eventos hasta que el fichero aparece.
      while (modelo && !(i = modelo->index(ruta)).isValid())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      while (modelo && modelo->data(i.siblingAtColumn(1)).toString().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (modelo) {
        tamano = modelo->data(i.siblingAtColumn(1)).toString();
        fecha = modelo->data(i.siblingAtColumn(3)).toString();
      }
      qobject_cast<QDialog*>(d)->reject();
    });
    ServiciosQt servicios;
    PeticionFichero p;
    p.filtro = "Ficheros de Apuestas (*.TXT)|*.TXT|";
    QVERIFY(servicios.AbrirFicheroDialogo(p).empty());

    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    QCOMPARE(tamano, espanol.formattedDataSize(1536));  // "1,5 KiB"
    QVERIFY(tamano.contains(QLatin1Char(',')));
    QCOMPARE(fecha, espanol.toString(cambio, QLocale::ShortFormat));
    // La biblioteca de C, como dice el entorno; las cantidades del programa, como siempre.
    QCOMPARE(std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "C"), 0);
    QCOMPARE(FormatoCantidad(13983816), std::string("13.983.816"));
    QCOMPARE(FormatoImporte(262), std::string("262,00"));
  }
};

int main(int argc, char** argv) {
  // Un entorno sin idioma, como el de muchos servicios y contenedores.
  qputenv("LANG", "C");
  qputenv("LC_ALL", "C");
  FormatoQtEnEspanol();  // como el programa, antes de crear la aplicación
  QApplication app(argc, argv);
  PruebaFormatoEspanol prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "formato_espanol_test.moc"
