#pragma once
#include <QColor>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace combiplan {

// Iconos del programa, dibujados con QPainter (sin ficheros de imágenes).
enum class Icono {
  Calcular,
  Garantias,
  Escrutador,
  Analisis,
  SistemasPropios,
  Imprimir,
  ReductorTsiM,
  Ayuda,
  Guardar,
  Abrir,
  Nuevo,
  Informe,
  BlocNotas,
  Resumen,
  Eliminadas,
  Todos,
  Ninguno,
  Fila,
  Columna,
  Detener,
  Filtros,
};

QIcon IconoPrograma(Icono icono, int lado = 48);

// Botón de imagen: un icono sin marco que muestra un borde al pasar el puntero por encima. Se llega
// con el tabulador (marco visible con el foco) y se pulsa con Espacio o Intro.
class BotonImagen : public QToolButton {
  Q_OBJECT
 public:
  BotonImagen(const QString& nombre, Icono icono, const QString& ayuda, int lado, QWidget* padre = nullptr,
              int indice = -1);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
};

// Casilla de una rejilla de números: elegida = fondo opaco #404040 y texto blanco;
// sin elegir = fondo transparente y texto #404040.
class CasillaNumero : public QPushButton {
  Q_OBJECT
 public:
  CasillaNumero(const QString& nombre, int indice, const QString& texto, QWidget* padre = nullptr);
  void FijarElegida(bool elegida);
  bool Elegida() const { return elegida_; }

 private:
  bool elegida_ = true;
};

inline const QColor kColorCasilla{0x40, 0x40, 0x40};

}  // namespace combiplan
