#pragma once
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>

#include "printing/Pagina.h"

class QBuffer;
class QPagedPaintDevice;
class QPrinter;
class QPdfWriter;
class QWidget;

namespace combiplan {

class FicheroAtomico;
class IServicios;

// Última entrada de la lista de impresoras: escribe un PDF con el nombre que pida el usuario.
inline constexpr const char* kDocumentoPDF = "Documento PDF";

// Dibuja una hoja con el pintor en twips (el pintor ya está a escala: una unidad, un twip).
void DibujarPagina(QPainter& pintor, const PaginaImpresion& pagina);
// Dibujo de un código QR en una imagen de `lado` píxeles (módulos nítidos, sin suavizado).
QImage ImagenDeQR(const ImagenQR& qr, int lado);
// Impresoras del sistema (por los servicios) más "Documento PDF", y la que se elige al abrir.
QStringList ListaImpresoras(IServicios& servicios, int& indicePorDefecto);

// Salida a una impresora del sistema o, con "Documento PDF", a un fichero PDF que se pide al empezar.
// Cada hoja se dibuja y se suelta al llegar; el PDF se compone en memoria y se guarda con el escritor
// atómico del programa, que solo sustituye al destino al terminar.
class SalidaQt : public ISalidaImpresion {
 public:
  SalidaQt(IServicios& servicios, QString impresora, QString nombrePDF = QStringLiteral("COMBIPLAN.pdf"));
  // Sobre una impresora ya preparada por otro (la vista previa): no se pide nada.
  SalidaQt(IServicios& servicios, QPrinter* externa);
  ~SalidaQt() override;
  bool Empezar(bool apaisada) override;
  void Pagina(const PaginaImpresion& pagina) override;
  // Empieza la hoja siguiente y da el pintor para dibujar en ella a mano (en twips, como Pagina).
  QPainter& HojaNueva();
  void Terminar() override;
  bool Detener() override;
  // El papel de la impresora (o de la vista previa); A4 para "Documento PDF".
  TamanoHoja Hoja(bool apaisada) override;
  // Ruta del PDF escrito (vacía para una impresora).
  const QString& RutaPDF() const { return rutaPDF_; }

 private:
  IServicios& servicios_;
  QString impresora_, nombrePDF_, rutaPDF_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<FicheroAtomico> fichero_;
  std::unique_ptr<QBuffer> memoria_;  // antes que pdf_: lo sobrevive
  std::unique_ptr<QPdfWriter> pdf_;
  QPrinter* externa_ = nullptr;
  QPagedPaintDevice* dispositivo_ = nullptr;
  QPainter pintor_;
  bool primera_ = true;
};

}  // namespace combiplan
