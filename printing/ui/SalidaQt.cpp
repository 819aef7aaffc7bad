#include "printing/ui/SalidaQt.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <filesystem>

#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Servicios.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

QFont FuenteQt(const Fuente& f) {
  QFont q;
  switch (f.familia) {
    case Fuente::Courier:
      q.setFamily(QStringLiteral("Courier New"));
      q.setStyleHint(QFont::TypeWriter);
      break;
    case Fuente::Arial:
      q.setFamily(QStringLiteral("Arial"));
      q.setStyleHint(QFont::SansSerif);
      break;
    case Fuente::Verdana:
      q.setFamily(QStringLiteral("Verdana"));
      q.setStyleHint(QFont::SansSerif);
      break;
  }
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.puntos * 20))));  // puntos a twips
  q.setBold(f.negrita);
  return q;
}

}  // namespace

void DibujarPagina(QPainter& p, const PaginaImpresion& pagina) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  for (const ElementoPagina& e : pagina.elementos) {
    const QRect caja(e.x, e.y, e.ancho, e.alto);
    switch (e.tipo) {
      case ElementoPagina::Rectangulo: p.fillRect(caja, Qt::black); break;
      case ElementoPagina::Marco:
        p.setPen(QPen(Qt::black, 10));
        p.setBrush(Qt::NoBrush);
        p.drawRect(caja);
        break;
      case ElementoPagina::Texto:
      case ElementoPagina::TextoCentrado:
        p.setPen(Qt::black);
        p.setFont(FuenteQt(e.fuente));
        p.drawText(
            caja,
            e.tipo == ElementoPagina::TextoCentrado ? Qt::AlignCenter | Qt::TextDontClip : Qt::AlignLeft | Qt::AlignTop,
            QString::fromStdString(e.texto));
        break;
      case ElementoPagina::CodigoQR: {
        if (e.imagen < 0 || static_cast<size_t>(e.imagen) >= pagina.imagenes.size()) break;
        const ImagenQR& q = pagina.imagenes[static_cast<size_t>(e.imagen)];
        if (q.lado == 0) break;
        // Módulos como rectángulos: nítidos en cualquier impresora y en el PDF.
        const double mx = static_cast<double>(e.ancho) / q.lado, my = static_cast<double>(e.alto) / q.lado;
        q.RecorrerTramos([&](int fx, int fy, int largo) {
          p.fillRect(QRectF(e.x + fx * mx, e.y + fy * my, largo * mx, my), Qt::black);
        });
        break;
      }
      case ElementoPagina::Imagen: {
        const QImage img(QString::fromStdString(e.texto));
        if (img.isNull()) break;
        const QSize tam = img.size().scaled(caja.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(caja.topLeft(), tam), img);
        break;
      }
    }
  }
  p.restore();
}

QImage ImagenDeQR(const ImagenQR& qr, int lado) {
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(Qt::white);
  if (qr.lado == 0) return img;
  QPainter p(&img);
  const double m = static_cast<double>(lado) / qr.lado;
  for (int y = 0; y < qr.lado; ++y)
    for (int x = 0; x < qr.lado; ++x)
      if (qr.Negro(x, y)) p.fillRect(QRectF(x * m, y * m, m, m), Qt::black);
  return img;
}

QStringList ListaImpresoras(IServicios& servicios, int& indicePorDefecto) {
  QStringList lista;
  for (const auto& n : servicios.Impresoras()) lista << QString::fromStdString(n);
  const int i = lista.indexOf(QPrinterInfo::defaultPrinterName());
  indicePorDefecto = i >= 0 ? i : 0;
  lista << QString::fromLatin1(kDocumentoPDF);
  return lista;
}

SalidaQt::SalidaQt(IServicios& servicios, QString impresora, QString nombrePDF)
    : servicios_(servicios), impresora_(std::move(impresora)), nombrePDF_(std::move(nombrePDF)) {}

SalidaQt::SalidaQt(IServicios& servicios, QPrinter* externa) : servicios_(servicios), externa_(externa) {}

SalidaQt::~SalidaQt() {
  if (pintor_.isActive()) pintor_.end();
  pdf_.reset();  // sin Terminar, el escritor atómico borra su temporal y el destino queda como estaba
}

bool SalidaQt::Empezar(bool apaisada) {
  const QPageLayout::Orientation orientacion = apaisada ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (externa_) {
    externa_->setPageOrientation(orientacion);
    externa_->setFullPage(true);
    dispositivo_ = externa_;
  } else if (impresora_ == QString::fromLatin1(kDocumentoPDF)) {
    PeticionFichero pet;
    pet.filtro = "Documento PDF (*.pdf)|*.pdf|";
    pet.indiceFiltro = 1;
    pet.nombreFichero = nombrePDF_.toStdString();
    pet.titulo = "Guardar como documento PDF";
    std::string ruta = servicios_.GuardarFicheroDialogo(pet);
    if (ruta.empty()) return false;
    if (MayusculasAscii(RutaAUtf8(RutaDesdeUtf8(ruta).extension())) != ".PDF") ruta += ".pdf";
    rutaPDF_ = QString::fromStdString(ruta);
    fichero_ = std::make_unique<FicheroAtomico>(RutaDesdeUtf8(ruta), servicios_.Disco());
    if (!fichero_->Abierto()) throw ErrorCombiplan("no se puede escribir " + ruta + ": " + fichero_->Error());
    memoria_ = std::make_unique<QBuffer>();
    memoria_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(memoria_.get());
    pdf_->setCreator(QStringLiteral("COMBIPLAN"));
    pdf_->setResolution(1200);
    pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacion, QMarginsF()));
    dispositivo_ = pdf_.get();
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(impresora_);
    printer_->setPageOrientation(orientacion);
    printer_->setFullPage(true);
    printer_->setDocName(QStringLiteral("COMBIPLAN"));
    dispositivo_ = printer_.get();
  }
  if (!pintor_.begin(dispositivo_)) {
    const QString donde = rutaPDF_.isEmpty() ? impresora_ : rutaPDF_;
    throw ErrorCombiplan("no se puede escribir en " + donde.toStdString());
  }
  const double escala = dispositivo_->logicalDpiX() / static_cast<double>(kTwipsPorPulgada);
  pintor_.scale(escala, dispositivo_->logicalDpiY() / static_cast<double>(kTwipsPorPulgada));
  primera_ = true;
  return true;
}

void SalidaQt::Pagina(const PaginaImpresion& pagina) { DibujarPagina(HojaNueva(), pagina); }

QPainter& SalidaQt::HojaNueva() {
  if (!pintor_.isActive()) throw ErrorCombiplan("documento sin empezar");
  if (!primera_ && !dispositivo_->newPage()) throw ErrorCombiplan("no se puede empezar una hoja nueva");
  primera_ = false;
  return pintor_;
}

void SalidaQt::Terminar() {
  if (!pintor_.end()) throw ErrorCombiplan("no se puede terminar el documento");
  if (pdf_) {
    pdf_.reset();
    const QByteArray& datos = memoria_->data();
    if (!fichero_->Escribir(std::string_view(datos.constData(), static_cast<size_t>(datos.size()))) ||
        !fichero_->Confirmar())
      throw ErrorCombiplan("no se puede escribir " + rutaPDF_.toStdString() + ": " + fichero_->Error());
    fichero_.reset();
    memoria_.reset();
  }
}

TamanoHoja SalidaQt::Hoja(bool apaisada) {
  if (!externa_ && impresora_ == QString::fromLatin1(kDocumentoPDF)) return ISalidaImpresion::Hoja(apaisada);
  QPrinter consulta(QPrinter::HighResolution);
  QPrinter* p = externa_;
  if (!p) {
    consulta.setPrinterName(impresora_);
    p = &consulta;
  }
  QPageLayout hoja = p->pageLayout();
  hoja.setOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRectF puntos = hoja.fullRect(QPageLayout::Point);
  if (puntos.isEmpty()) return ISalidaImpresion::Hoja(apaisada);
  return {static_cast<int>(puntos.width() * 20), static_cast<int>(puntos.height() * 20)};
}

bool SalidaQt::Detener() {
  servicios_.CederEventos();
  return false;
}

}  // namespace combiplan
