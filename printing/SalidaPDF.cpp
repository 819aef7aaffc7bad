/*
 * Writes a PDF 1.4 document page by page through a FicheroAtomico, and the call order is Empezar,
 * then any number of Pagina calls, then Terminar. Empezar writes the header and the four Type1
 * font objects. Each Pagina writes a content stream and a page object, recording their byte
 * offsets in posiciones_. Terminar writes the page tree and the catalog, which hold the fixed
 * object numbers 2 and 1. It then writes the cross-reference table and trailer, and commits the
 * file.
 */
#include "printing/SalidaPDF.h"

#include <cstdio>

#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

// A4 in points; twips divided by 20 give points.
constexpr double kAnchoA4Puntos = 595.28, kAltoA4Puntos = 841.89;
constexpr int kObjCatalogo = 1, kObjPaginas = 2, kPrimeraFuente = 3;
constexpr const char* kFuentes[] = {"Courier", "Courier-Bold", "Helvetica", "Helvetica-Bold"};

std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// /F1../F4 are Courier, Courier-Bold, Helvetica and Helvetica-Bold, so Arial and Verdana both map
// to Helvetica. For example, bold Arial gives index 3, which is /F4.
int IndiceFuente(const Fuente& f) { return (f.familia == Fuente::Courier ? 0 : 2) + (f.negrita ? 1 : 0); }

// Texto PDF en Windows-1252 con sus caracteres especiales escapados.
std::string CadenaPDF(const std::string& utf8) {
  // Parentheses and backslashes are escaped so the literal stays balanced, and control bytes below
  // 32 become spaces.
  std::string r = "(";
  for (unsigned char c : AWindows1252(utf8)) {
    if (c == '(' || c == ')' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 32) {
      r += ' ';
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + ")";
}

// Ancho aproximado de un texto en puntos (solo para centrar).
double AnchoTexto(const std::string& texto, const Fuente& f) {
  // Character count × em factor × size. For example, 10 Courier characters at 9 pt give 54 pt.
  const double em = f.familia == Fuente::Courier ? 0.6 : (f.negrita ? 0.667 : 0.556);
  return static_cast<double>(LongitudCaracteres(texto)) * em * f.puntos;
}

}  // namespace

SalidaPDF::SalidaPDF(std::string ruta) : ruta_(std::move(ruta)) {}
SalidaPDF::~SalidaPDF() = default;

void SalidaPDF::Escribir(const std::string& datos) {
  // escrito_ must count every byte written, because the xref offsets are taken from it.
  if (!fichero_->Escribir(datos)) throw ErrorCombiplan(fichero_->Error());
  escrito_ += datos.size();
}

// Appends a slot and returns its 1-based object number. The caller stores the offset in slot
// number−1 before writing the object.
int SalidaPDF::NuevoObjeto() {
  posiciones_.push_back(0);
  return static_cast<int>(posiciones_.size());
}

bool SalidaPDF::Empezar(bool) {
  // Each document gets a new FicheroAtomico, and the target is replaced only when Confirmar
  // succeeds in Terminar.
  fichero_ = std::make_unique<FicheroAtomico>(RutaDesdeUtf8(ruta_));
  if (!fichero_->Abierto()) throw ErrorCombiplan("no se puede escribir " + ruta_ + ": " + fichero_->Error());
  escrito_ = 0;
  // Six slots are reserved, for objects 1..6 with the fonts in 3..6, so page objects are numbered
  // from 7.
  posiciones_.assign(kPrimeraFuente + 3, 0);  // catálogo, árbol de hojas y las cuatro fuentes
  paginas_.clear();
  // The comment line of high bytes after the header marks the file as binary.
  Escribir("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  for (int i = 0; i < 4; ++i) {
    // Font i is object kPrimeraFuente+i, stored at index kPrimeraFuente+i−1 because posiciones_
    // starts at object 1.
    posiciones_[static_cast<size_t>(kPrimeraFuente + i - 1)] = escrito_;
    Escribir(std::to_string(kPrimeraFuente + i) + " 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /" + kFuentes[i] +
             " /Encoding /WinAnsiEncoding >>\nendobj\n");
  }
  return true;
}

std::string SalidaPDF::ContenidoPagina(const PaginaImpresion& pagina, double alto) {
  std::string c;
  c.reserve(4096);
  auto x = [](int tw) { return tw / 20.0; };
  // PDF's origin is bottom-left while twips start at the top, so y is flipped against the page
  // height.
  auto y = [alto](int tw) { return alto - tw / 20.0; };
  c += "0 g 0 G\n";
  for (const ElementoPagina& e : pagina.elementos) {
    switch (e.tipo) {
      case ElementoPagina::Rectangulo:
        // A PDF rectangle starts at its lower-left corner, so the bottom edge y(e.y+e.alto) is
        // used.
        c +=
            Num(x(e.x)) + " " + Num(y(e.y + e.alto)) + " " + Num(e.ancho / 20.0) + " " + Num(e.alto / 20.0) + " re f\n";
        break;
      case ElementoPagina::Marco:
        c += "0.5 w " + Num(x(e.x)) + " " + Num(y(e.y + e.alto)) + " " + Num(e.ancho / 20.0) + " " +
             Num(e.alto / 20.0) + " re S\n";
        break;
      case ElementoPagina::Texto:
      case ElementoPagina::TextoCentrado: {
        if (e.texto.empty()) break;
        // Línea base: arriba de la caja más el ascendente de la fuente.
        double px = x(e.x);
        // The baseline sits 0.85 of the font size below the box top. Centred text instead puts the
        // middle of a 0.7-size cap height at the box's vertical centre.
        double base = y(e.y) - e.fuente.puntos * 0.85;
        if (e.tipo == ElementoPagina::TextoCentrado) {
          // Text wider than the box gives a negative offset, so it spills evenly past both sides.
          px += (e.ancho / 20.0 - AnchoTexto(e.texto, e.fuente)) / 2;
          base = y(e.y) - (e.alto / 20.0 + e.fuente.puntos * 0.7) / 2;
        }
        const std::string texto = "BT /F" + std::to_string(IndiceFuente(e.fuente) + 1) + " " + Num(e.fuente.puntos) +
                                  " Tf " + Num(px) + " " + Num(base) + " Td " + CadenaPDF(e.texto) + " Tj ET\n";
        if (e.tipo == ElementoPagina::TextoCentrado) {
          c += texto;
        } else {
          // Lo que no cabe en la caja se corta.
          c += "q " + Num(x(e.x)) + " " + Num(y(e.y + e.alto)) + " " + Num(e.ancho / 20.0) + " " + Num(e.alto / 20.0) +
               " re W n\n" + texto + "Q\n";
        }
        break;
      }
      case ElementoPagina::Imagen: break;
      case ElementoPagina::CodigoQR: {
        // A bad image index or an empty image is skipped with nothing drawn.
        if (e.imagen < 0 || static_cast<size_t>(e.imagen) >= pagina.imagenes.size()) break;
        const ImagenQR& q = pagina.imagenes[static_cast<size_t>(e.imagen)];
        if (q.lado == 0) break;
        // Module size in points. For example, a 3975-twip box with lado 29 gives 198.75/29 ≈ 6.85
        // pt.
        const double mx = e.ancho / 20.0 / q.lado, my = e.alto / 20.0 / q.lado;
        q.RecorrerTramos([&](int fx, int fy, int largo) {
          // Each run becomes one rectangle whose bottom is row fy+1, and all of them are filled by
          // the single f that follows.
          c += Num(x(e.x) + fx * mx) + " " + Num(y(e.y) - (fy + 1) * my) + " " + Num(largo * mx) + " " + Num(my) +
               " re\n";
        });
        c += "f\n";
        break;
      }
    }
  }
  return c;
}

void SalidaPDF::Pagina(const PaginaImpresion& pagina) {
  if (!fichero_) throw ErrorCombiplan("documento sin empezar");
  // Landscape swaps the A4 dimensions, and each page carries its own MediaBox.
  const double ancho = pagina.apaisada ? kAltoA4Puntos : kAnchoA4Puntos,
               alto = pagina.apaisada ? kAnchoA4Puntos : kAltoA4Puntos;
  const std::string contenido = ContenidoPagina(pagina, alto);
  const int objContenido = NuevoObjeto();
  posiciones_[static_cast<size_t>(objContenido - 1)] = escrito_;
  Escribir(std::to_string(objContenido) + " 0 obj\n<< /Length " + std::to_string(contenido.size()) + " >>\nstream\n" +
           contenido + "endstream\nendobj\n");
  const int objPagina = NuevoObjeto();
  posiciones_[static_cast<size_t>(objPagina - 1)] = escrito_;
  std::string fuentes;
  // Every page references all four fonts, whichever it uses.
  for (int i = 0; i < 4; ++i)
    fuentes += " /F" + std::to_string(i + 1) + " " + std::to_string(kPrimeraFuente + i) + " 0 R";
  Escribir(std::to_string(objPagina) + " 0 obj\n<< /Type /Page /Parent " + std::to_string(kObjPaginas) +
           " 0 R /MediaBox [0 0 " + Num(ancho) + " " + Num(alto) + "] /Resources << /Font <<" + fuentes +
           " >> >> /Contents " + std::to_string(objContenido) + " 0 R >>\nendobj\n");
  paginas_.push_back(objPagina);
}

void SalidaPDF::Terminar() {
  if (!fichero_) throw ErrorCombiplan("documento sin empezar");
  std::string hijos;
  for (int p : paginas_) hijos += std::to_string(p) + " 0 R ";
  // The page tree is written last because Kids needs every page number, while earlier pages
  // already point to object 2 as Parent.
  posiciones_[kObjPaginas - 1] = escrito_;
  Escribir("2 0 obj\n<< /Type /Pages /Kids [" + hijos + "] /Count " + std::to_string(paginas_.size()) +
           " >>\nendobj\n");
  posiciones_[kObjCatalogo - 1] = escrito_;
  Escribir("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  const uint64_t xref = escrito_;
  // The table starts with the free entry for object 0, so both the count and /Size are the number
  // of objects + 1. Each entry is exactly 20 bytes.
  std::string t = "xref\n0 " + std::to_string(posiciones_.size() + 1) + "\n0000000000 65535 f \n";
  for (uint64_t p : posiciones_) {
    char linea[32];
    std::snprintf(linea, sizeof linea, "%010llu 00000 n \n", static_cast<unsigned long long>(p));
    t += linea;
  }
  t += "trailer\n<< /Size " + std::to_string(posiciones_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
       std::to_string(xref) + "\n%%EOF\n";
  Escribir(t);
  // After the commit the file is released, so a later Pagina or Terminar throws "documento sin
  // empezar" until Empezar runs again.
  if (!fichero_->Confirmar()) throw ErrorCombiplan("no se puede escribir " + ruta_ + ": " + fichero_->Error());
  fichero_.reset();
}

}  // namespace combiplan
