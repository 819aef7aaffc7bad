// Genera el manual en PDF: el HTML de resources/manual con las capturas de las ventanas, impreso con
// QTextDocument y QPrinter. Uso: combiplan-manual ENTRADA.html SALIDA.pdf
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "scripts/captura/Ventanas.h"
#include "services/Version.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

namespace {

QImage Capturar(const QString& nombre) {
  for (const auto& v : captura::Ventanas()) {
    if (QString::fromLatin1(v.nombre) != nombre) continue;
    auto et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    pruebas::ServiciosFalsos servicios;
    std::unique_ptr<QWidget> w(v.crear(*et, servicios));
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    QApplication::processEvents();
    QImage imagen = w->grab().toImage();
    w->hide();
    return imagen;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "Uso: combiplan-manual ENTRADA.html SALIDA.pdf\n");
    return 2;
  }
  QFile entrada(QString::fromLocal8Bit(argv[1]));
  if (!entrada.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
    return 1;
  }
  QString html = QString::fromUtf8(entrada.readAll());
  html.replace(QStringLiteral("{VERSION}"), QString::fromLatin1(kVersionPrograma));

  QTextDocument documento;
  static const QRegularExpression capturas(QStringLiteral("captura:([A-Za-z0-9_-]+)"));
  for (auto it = capturas.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QImage imagen = Capturar(m.captured(1));
    if (imagen.isNull()) {
      std::fprintf(stderr, "Ventana desconocida en el manual: %s\n", m.captured(1).toUtf8().constData());
      return 1;
    }
    documento.addResource(QTextDocument::ImageResource, QUrl(m.captured(0)), imagen);
  }
  documento.setHtml(html);

  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(QString::fromLocal8Bit(argv[2]));
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
  impresora.setDocName(QStringLiteral("COMBIPLAN - Manual del programa"));
  impresora.setCreator(QStringLiteral("COMBIPLAN"));
  documento.print(&impresora);
  return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
