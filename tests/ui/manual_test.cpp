// El manual: cada ventana y cada orden tienen su capítulo, las etiquetas se escriben sin "&", el PDF
// lleva los destinos con nombre y F1 pide el capítulo de la ventana activa.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/AyudaF1.h"
#include "engine/ui/frmReduccion.h"
#include "resources/manual/Manual.h"
#include "scripts/captura/Ventanas.h"
#include "services/Version.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

namespace {

QString Ejecutar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Los destinos con nombre que pdfinfo encuentra, con su página.
QMap<QString, int> Destinos(const QString& pdf) {
  QMap<QString, int> d;
  static const QRegularExpression linea(QStringLiteral("^\\s*(\\d+) \\[.*\\] \"(.*)\"$"));
  for (const QString& l :
       Ejecutar(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), pdf}).split(QLatin1Char('\n'))) {
    const auto m = linea.match(l);
    if (m.hasMatch()) d.insert(m.captured(2), m.captured(1).toInt());
  }
  return d;
}

QString Manual() {
  QString error;
  const QString html = manual::ComponerManual(QStringLiteral(COMBIPLAN_MANUAL), QStringLiteral("1.00"), &error);
  if (html.isEmpty()) qWarning("%s", qPrintable(error));
  return html;
}

}  // namespace

class PruebaManual : public QObject {
  Q_OBJECT

 private slots:
  void cadaVentanaTieneSuCapituloYSuDestino() {
    // Las ventanas por su objectName, tal como las crea la herramienta de capturas.
    QSet<QString> ventanas;
    for (const auto& v : captura::Ventanas()) {
      auto et = std::make_unique<EspacioTrabajo>();
      IniciarEspacioTrabajo(*et);
      pruebas::ServiciosFalsos servicios;
      std::unique_ptr<QWidget> w(v.crear(*et, servicios));
      ventanas.insert(w->objectName());
    }
    QVERIFY(ventanas.size() > 30);
    QStringList anclas = manual::Anclas(Manual());
    const auto destinos = Destinos(QStringLiteral(COMBIPLAN_MANUAL_PDF));
    for (const QString& v : ventanas) {
      QVERIFY2(anclas.contains(v), qPrintable(QStringLiteral("Sin capítulo en el manual: ") + v));
      QVERIFY2(destinos.contains(v), qPrintable(QStringLiteral("Sin destino en el PDF: ") + v));
    }
    QCOMPARE(anclas.removeDuplicates(), qsizetype{0});
    // Los destinos llevan a páginas distintas de la portada, en el orden del manual.
    QVERIFY(destinos.value(QStringLiteral("frmPrincipal")) > 1);
    QVERIFY(destinos.value(QStringLiteral("frmFiltros")) > destinos.value(QStringLiteral("frmPrincipal")));
    QVERIFY(destinos.value(QStringLiteral("combiplan-cli")) > destinos.value(QStringLiteral("frmPenas")));
  }

  void cadaOrdenDeLaAyudaTieneSuApartado() {
    const QString ayuda = Ejecutar(QStringLiteral(COMBIPLAN_CLI), {QStringLiteral("--help")});
    const qsizetype desde = ayuda.indexOf(QStringLiteral("Órdenes:"));
    QVERIFY(desde >= 0);
    const QString html = Manual();
    const qsizetype inicio = html.indexOf(QStringLiteral("<a name=\"combiplan-cli\">"));
    QVERIFY(inicio >= 0);
    const QString capitulo = html.mid(inicio, html.indexOf(QStringLiteral("<h1"), inicio) - inicio);
    static const QRegularExpression orden(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    QStringList ordenes;
    for (auto it = orden.globalMatch(ayuda, desde); it.hasNext();) {
      const QString o = it.next().captured(1);
      if (!ordenes.contains(o)) ordenes << o;
    }
    QVERIFY(ordenes.contains(QStringLiteral("verificar")));
    for (const QString& o : ordenes)
      QVERIFY2(capitulo.contains(QStringLiteral("<h2>") + o + QStringLiteral("</h2>")),
               qPrintable(QStringLiteral("Sin apartado en el manual: ") + o));
  }

  void lasEtiquetasSeEscribenSinMarcas() {
    const struct {
      const char* fuente;
      const char* html;
    } casos[] = {
        {"[[&Volver]]", "<b><u>V</u>olver</b>"},
        {"[[Guardar modo AS&CII]]", "<b>Guardar modo AS<u>C</u>II</b>"},
        {"[[Marta && Jorge]]", "<b>Marta &amp; Jorge</b>"},
        {"[[&&&Uno]]", "<b>&amp;<u>U</u>no</b>"},
        {"[[Sin atajo]] y [[Otro&]]", "<b>Sin atajo</b> y <b>Otro&amp;</b>"},
        {"[[<i>&x</i>]]", "<b>&lt;i&gt;<u>x</u>&lt;/i&gt;</b>"},
    };
    for (const auto& c : casos)
      QCOMPARE(manual::ResolverEtiquetas(QString::fromUtf8(c.fuente)), QString::fromUtf8(c.html));
    // En el texto que se lee, ninguna marca de atajo ("&Volver"), tampoco escrita como "&amp;Volver".
    QTextDocument documento;
    documento.setHtml(Manual());
    const QString texto = documento.toPlainText();
    const auto marca = QRegularExpression(QStringLiteral("&\\w")).match(texto);
    QVERIFY2(!marca.hasMatch(), qPrintable(texto.mid(marca.capturedStart() - 40, 80)));
    // Y en las fuentes, ningún "&" suelto: solo entidades HTML.
    QString html = Manual();
    html.remove(QRegularExpression(QStringLiteral("&(#[0-9]+|[a-zA-Z]+);")));
    QVERIFY2(!html.contains(QLatin1Char('&')), qPrintable(html.mid(html.indexOf(QLatin1Char('&')) - 40, 80)));
  }

  void losDestinosSeAnadenAlPdf() {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tres.pdf"));
    {
      QPrinter impresora(QPrinter::HighResolution);
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(ruta);
      QPainter p(&impresora);
      for (int i = 0; i < 3; ++i) {
        if (i) impresora.newPage();
        p.drawText(100, 100, QString::number(i + 1));
      }
    }
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray pdf = f.readAll();
    f.close();
    const QByteArray original = pdf;
    // Un nombre repetido se queda con el primero; los nombres con paréntesis se escapan.
    QVERIFY(manual::AnadirDestinos(pdf, {{"frmB", 1, 500}, {"frmA", 0, 800}, {"frm(C)", 2, 100}, {"frmA", 2, 5}}));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pdf);
    f.close();
    const auto d = Destinos(ruta);
    QCOMPARE(d.size(), 3);
    QCOMPARE(d.value(QStringLiteral("frmA")), 1);
    QCOMPARE(d.value(QStringLiteral("frmB")), 2);
    QCOMPARE(d.value(QStringLiteral("frm(C)")), 3);
    QVERIFY(Ejecutar(QStringLiteral("pdfinfo"), {ruta}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));

    // Lo que no entiende lo deja como estaba: basura, un PDF cortado, una página que no existe.
    const QByteArray malos[] = {QByteArray(), QByteArray("%PDF-1.4\ntrailer\n<< >>\nstartxref\n0\n%%EOF\n"),
                                pdf.left(pdf.size() / 2), QByteArray(4096, '\0')};
    for (QByteArray m : malos) {
      const QByteArray antes = m;
      QVERIFY(!manual::AnadirDestinos(m, {{"frmA", 0, 800}}));
      QCOMPARE(m, antes);
    }
    QByteArray otraVez = pdf;
    QVERIFY(!manual::AnadirDestinos(otraVez, {{"frmZ", 0, 800}}));  // ya tiene árbol de nombres
    QByteArray fuera = original;
    QVERIFY(!manual::AnadirDestinos(fuera, {{"frmA", 0, 800}, {"frmB", 3, 800}}));  // solo hay tres páginas
    QCOMPARE(fuera, original);
  }

  void f1PideElCapituloDeLaVentanaActiva() {
    std::vector<std::string> pedidos;
    AyudaF1 ayuda([&pedidos](const std::string& d) { pedidos.push_back(d); });
    qApp->installEventFilter(&ayuda);
    auto et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    pruebas::ServiciosFalsos s;
    frmReduccion v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTest::keyClick(v.focusWidget() ? v.focusWidget() : &v, Qt::Key_F1);
    // Un diálogo sin nombre sobre la ventana (un mensaje, un diálogo de ficheros) toma el de ella.
    QDialog mensaje(&v);
    mensaje.show();
    QTest::keyClick(&mensaje, Qt::Key_F1);
    QTest::keyClick(&mensaje, Qt::Key_F1, Qt::ShiftModifier);  // Mayúsculas+F1 no es la ayuda
    QWidget suelta;
    suelta.show();
    QTest::keyClick(&suelta, Qt::Key_F1);  // sin ventana con nombre: al principio
    qApp->removeEventFilter(&ayuda);
    QCOMPARE(pedidos, (std::vector<std::string>{"frmReduccion", "frmReduccion", ""}));
  }
};

QTEST_MAIN(PruebaManual)
#include "manual_test.moc"
