// frmImprimirInformePDF: páginas de bloques, cabecera y pie editables, logotipo e impresión a PDF.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "printing/ui/frmImprimirInformePDF.h"
#include "services/Texto.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

namespace {
ApuestasImpresion Apuestas(int32_t n) {
  ApuestasImpresion a;
  a.numeros.Redimensionar(n, 6);
  for (int32_t i = 1; i <= n; ++i)
    for (int e = 1; e <= 6; ++e) a.numeros(i, e) = static_cast<uint8_t>(e * 7 - (i % 7));
  a.extras.assign(static_cast<size_t>(n) + 1, 3);
  return a;
}
}  // namespace

class PruebaInforme : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::unique_ptr<QTemporaryDir> carpeta;

 private slots:
  void init() {
    carpeta = std::make_unique<QTemporaryDir>();
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    et->Carpetas.datos = RutaDesdeUtf8(carpeta->path().toStdString());
    s = ServiciosFalsos{};
  }

  void paginasYBloques() {
    frmImprimirInformePDF v(*et, s, Apuestas(161));
    v.show();
    QCOMPARE(v.windowTitle(), QStringLiteral("Imprimir informe de apuestas"));
    QVERIFY(v.size().width() <= 1024 && v.size().height() <= 768);  // cabe en 1024 x 768
    QCOMPARE(v.Reparto().numBoletos, 21);
    QCOMPARE(v.Reparto().numPaginas, 2);
    QCOMPARE(Control<QLabel>(&v, "lblCabecera")->text(),
             QStringLiteral("JUEGO DE LA PRIMITIVA\nTotal Boletos  : 21\nTotal Apuestas : 161\n"));
    QCOMPARE(Control<QLabel>(&v, "lblNumeroPagina")->text(), QStringLiteral("Página 1/2"));
    QVERIFY(Control<QLabel>(&v, "lblBoleto", 19)->isVisible());
    QVERIFY(Control<QLabel>(&v, "lblBoleto", 0)->text().startsWith(QStringLiteral("Bol.: 1/21\n1.")));
    QVERIFY(Control<QLabel>(&v, "lblBoleto", 0)->text().contains(QStringLiteral("+3\n")));  // con reintegros
    Pulsar(Control<QPushButton>(&v, "cmdPaginaSiguiente"));
    QCOMPARE(Control<QLabel>(&v, "lblNumeroPagina")->text(), QStringLiteral("Página 2/2"));
    QVERIFY(Control<QLabel>(&v, "lblBoleto", 0)->text().startsWith(QStringLiteral("Bol.: 21/21\n1.")));
    for (int j = 1; j < 20; ++j) QVERIFY(!Control<QLabel>(&v, "lblBoleto", j)->isVisible());
    QVERIFY(!Control<QPushButton>(&v, "cmdPaginaSiguiente")->isEnabled());
    // Selector de páginas.
    auto* ini = Control<QLineEdit>(&v, "txtNPaginaINI");
    auto* fin = Control<QLineEdit>(&v, "txtNPaginaFIN");
    QVERIFY(!ini->isVisible() && !fin->isVisible());
    Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(1);
    QVERIFY(ini->isVisible() && !fin->isVisible());
    Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(2);
    QVERIFY(ini->isVisible() && fin->isVisible());
  }

  void cabeceraEditableLogoEImpresion() {
    frmImprimirInformePDF v(*et, s, Apuestas(17));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* cabecera = Control<QLabel>(&v, "lblCabecera");
    auto* edicion = Control<QPlainTextEdit>(&v, "txtEdicion");
    QTest::mouseClick(cabecera, Qt::LeftButton);
    QVERIFY(edicion->isVisible());
    QCOMPARE(edicion->geometry(), cabecera->geometry());
    QCOMPARE(edicion->toPlainText(), cabecera->text());
    edicion->setPlainText(QStringLiteral("PEÑA DEL BAR\nSemana 12"));
    // Pulsar el pie devuelve el texto a la cabecera y abre la edición del pie.
    QTest::mouseClick(Control<QLabel>(&v, "lblPie"), Qt::LeftButton);
    QCOMPARE(cabecera->text(), QStringLiteral("PEÑA DEL BAR\nSemana 12"));
    QCOMPARE(edicion->geometry(), Control<QLabel>(&v, "lblPie")->geometry());
    // Logotipo: una imagen que no existe da su mensaje; una buena se carga.
    s.EncolarFichero(carpeta->filePath(QStringLiteral("no.bmp")).toStdString());
    Pulsar(Control<QPushButton>(&v, "cmdAbrirImagen"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA"));
    QCOMPARE(s.solicitudes.back().titulo, std::string("Abrir Imagen"));
    const QString logo = carpeta->filePath(QStringLiteral("logo.bmp"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(logo));
    s.EncolarFichero(logo.toStdString());
    Pulsar(Control<QPushButton>(&v, "cmdAbrirImagen"));
    QCOMPARE(Control<QLineEdit>(&v, "txtImagen")->text(), logo);
    QVERIFY(!Control<QLabel>(&v, "imgLogo")->pixmap().isNull());
    // A PDF: una página; páginas fuera de rango se rechazan.
    auto* impresoras = Control<QComboBox>(&v, "cboNombreImpresora");
    impresoras->setCurrentIndex(impresoras->count() - 1);
    Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(1);
    Control<QLineEdit>(&v, "txtNPaginaINI")->setText(QStringLiteral("2"));
    Pulsar(Control<QPushButton>(&v, "cmdImprimir"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: LAS PAGINAS DEBEN ESTAR ENTRE 1 y 1"));
    Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(0);
    const QString pdf = carpeta->filePath(QStringLiteral("informe.pdf"));
    s.EncolarFichero(pdf.toStdString());
    Pulsar(Control<QPushButton>(&v, "cmdImprimir"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(texto.contains(QStringLiteral("PEÑA DEL BAR")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Bol.: 3/3")));
    QVERIFY(texto.contains(QStringLiteral("Página 1/1")));
  }
};

QTEST_MAIN(PruebaInforme)
#include "imprimir_informe_test.moc"
