#pragma once
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace combiplan {

// Celda de número que se pulsa con el ratón (las etiquetas de las rejillas y del selector de aciertos).
class CeldaNumero : public QLabel {
  Q_OBJECT
 public:
  CeldaNumero(const QString& texto, QWidget* padre);
  // Colores: marcada (fondo #404040, texto blanco) o sin marcar; `fondoBlanco` para el selector de aciertos.
  void FijarMarcada(bool marcada);
  bool Marcada() const { return marcada_; }
  void FijarFondoBlanco(bool blanco);

 signals:
  void pulsada();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  void Pintar();
  bool marcada_ = false;
  bool fondoBlanco_ = false;
};

// Rejilla de números 1..cantidad en filas de `columnas`; cada celda se llama `nombreCeldas` con la
// propiedad "Index" = número − 1. No guarda nada: quien la usa decide qué hace una pulsación. Se maneja
// también con el teclado (TecladoRejilla): Tab, flechas y Espacio.
class RejillaNumeros : public QWidget {
  Q_OBJECT
 public:
  RejillaNumeros(const QString& nombreCeldas, int cantidad, int columnas, QWidget* padre);

  int Cantidad() const { return static_cast<int>(celdas_.size()); }
  CeldaNumero* Celda(int numero) const { return celdas_[static_cast<size_t>(numero - 1)]; }
  // Solo se ven los números hasta `maximo`.
  void FijarVisibles(int maximo);
  // Habilita los números elegidos (elegidos[n], n = 1..cantidad) y deshabilita el resto.
  void FijarHabilitados(const bool* elegidos);
  // Marca los números de una fila (fila[n] == 1, n = 1..cantidad).
  void MostrarFila(const uint8_t* fila);
  void FijarMarcado(int numero, bool marcado) { Celda(numero)->FijarMarcada(marcado); }
  // Casillas más pequeñas, para las ventanas con varias rejillas de 90 números en una fila.
  void CeldasPequenas();
  // Rejilla que solo enseña números: no toma el foco ni parece que se pueda pulsar.
  void SoloMostrar();
  bool Marcado(int numero) const { return Celda(numero)->Marcada(); }

 signals:
  void numeroPulsado(int numero);

 private:
  std::vector<CeldaNumero*> celdas_;
};

}  // namespace combiplan
