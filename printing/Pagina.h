#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace combiplan {

// Unidades: twips (1/1440 de pulgada), origen arriba a la izquierda de la hoja.
inline constexpr int kTwipsPorPulgada = 1440;

struct Fuente {
  enum Familia { Courier, Arial, Verdana } familia = Courier;
  double puntos = 9;
  bool negrita = false;
};

// Imagen de un código QR: módulos negros (1) o blancos (0), fila a fila, con su borde blanco incluido.
struct ImagenQR {
  int lado = 0;
  std::vector<uint8_t> modulos;
  bool Negro(int x, int y) const {
    return modulos[static_cast<size_t>(y) * static_cast<size_t>(lado) + static_cast<size_t>(x)] != 0;
  }
  // Cada tramo de módulos negros seguidos de una fila, como f(columna, fila, largo): se dibuja como un
  // rectángulo, nítido en cualquier impresora y en el PDF.
  template <class F>
  void RecorrerTramos(F&& f) const {
    for (int fy = 0; fy < lado; ++fy)
      for (int fx = 0; fx < lado;) {
        if (!Negro(fx, fy)) {
          ++fx;
          continue;
        }
        int fin = fx;
        while (fin < lado && Negro(fin, fy)) ++fin;
        f(fx, fy, fin - fx);
        fx = fin;
      }
  }
};

// Hoja de papel, en twips: A4 en vertical.
inline constexpr int kAnchoA4 = 11906, kAltoA4 = 16838;
struct TamanoHoja {
  int ancho = kAnchoA4, alto = kAltoA4;
};

// Un elemento dibujado en la página, en twips. Un Texto no sale de su caja (lo que no cabe se corta); un
// TextoCentrado se centra en la suya aunque la pase (los rótulos pequeños de las casillas).
struct ElementoPagina {
  enum Tipo { Rectangulo, Texto, TextoCentrado, CodigoQR, Marco, Imagen } tipo = Rectangulo;
  int x = 0, y = 0, ancho = 0, alto = 0;
  std::string texto;  // UTF-8 (Imagen: la ruta del fichero)
  Fuente fuente;
  int imagen = -1;  // índice en PaginaImpresion::imagenes (CodigoQR)
};

// Una hoja impresa: lo que se dibuja y su orientación.
struct PaginaImpresion {
  bool apaisada = false;
  std::vector<ElementoPagina> elementos;
  std::vector<ImagenQR> imagenes;  // imágenes de los elementos QR

  void Rect(int x, int y, int ancho, int alto) {
    elementos.push_back({ElementoPagina::Rectangulo, x, y, ancho, alto, {}, {}, -1});
  }
  void Texto(int x, int y, int ancho, int alto, std::string texto, Fuente f) {
    elementos.push_back({ElementoPagina::Texto, x, y, ancho, alto, std::move(texto), f, -1});
  }
  void Centrado(int x, int y, int ancho, int alto, std::string texto, Fuente f) {
    elementos.push_back({ElementoPagina::TextoCentrado, x, y, ancho, alto, std::move(texto), f, -1});
  }
  void Marco(int x, int y, int ancho, int alto) {
    elementos.push_back({ElementoPagina::Marco, x, y, ancho, alto, {}, {}, -1});
  }
  void QR(int x, int y, int ancho, int alto, ImagenQR imagen);
  // Un dibujo de fichero (el logotipo); las salidas que no leen dibujos lo omiten.
  void Imagen(int x, int y, int ancho, int alto, std::string ruta) {
    elementos.push_back({ElementoPagina::Imagen, x, y, ancho, alto, std::move(ruta), {}, -1});
  }
  void Desplazar(int dx, int dy);
};

// Destino de una impresión: una impresora, un PDF, una vista previa. Recibe las hojas de una en una
// (la memoria no crece con el número de boletos).
class ISalidaImpresion {
 public:
  virtual ~ISalidaImpresion() = default;
  // Empieza el documento; false si el usuario lo cancela (sin mensaje). Un fallo lanza ErrorCombiplan.
  virtual bool Empezar(bool apaisada) = 0;
  virtual void Pagina(const PaginaImpresion& pagina) = 0;
  // Termina el documento; un fallo lanza ErrorCombiplan.
  virtual void Terminar() = 0;
  // Deja atender eventos y dice si hay que parar (la consola con Ctrl-C).
  virtual bool Detener() { return false; }
  // Ancho y alto de la hoja, en twips, con esa orientación (A4 si la salida no sabe de otro papel).
  virtual TamanoHoja Hoja(bool apaisada) {
    return apaisada ? TamanoHoja{kAltoA4, kAnchoA4} : TamanoHoja{kAnchoA4, kAltoA4};
  }
};

}  // namespace combiplan
