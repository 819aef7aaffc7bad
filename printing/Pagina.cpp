/*
 * Appends QR elements whose images are stored in imagenes and linked by index, and shifts every
 * element of a page by an offset.
 */
#include "printing/Pagina.h"

namespace combiplan {

void PaginaImpresion::QR(int x, int y, int ancho, int alto, ImagenQR imagen) {
  imagenes.push_back(std::move(imagen));
  // The index points at the image pushed just above, so it always holds the last position of
  // imagenes.
  ElementoPagina e{ElementoPagina::CodigoQR, x, y, ancho, alto, {}, {}, static_cast<int>(imagenes.size()) - 1};
  elementos.push_back(std::move(e));
}

void PaginaImpresion::Desplazar(int dx, int dy) {
  for (auto& e : elementos) {
    e.x += dx;
    e.y += dy;
  }
}

}  // namespace combiplan
