#pragma once
#include <cstdint>
#include <cstring>
#include <memory>

namespace combiplan {

// Libera un bloque de apuestas: los grandes van en páginas enormes alineadas (menos fallos de página).
struct LiberadorBloque {
  size_t longitudMapeada = 0;  // 0 = reservado con new[]
  uint8_t* base = nullptr;
  void operator()(uint8_t* p) const;
};

// Conjunto de N apuestas de K entradas de un byte cada una, en un único bloque contiguo.
// Las apuestas se numeran desde 1; existe además una apuesta 0 (vacía, a ceros) delante de la 1.
// Las entradas de una apuesta se numeran 1..K (o 0..K−1 a través del puntero de Apuesta()).
class MatrizApuestas {
 public:
  MatrizApuestas() = default;
  MatrizApuestas(const MatrizApuestas& otra) { *this = otra; }
  MatrizApuestas& operator=(const MatrizApuestas& otra);
  MatrizApuestas(MatrizApuestas&&) noexcept = default;
  MatrizApuestas& operator=(MatrizApuestas&&) noexcept = default;

  // Redimensiona a n apuestas de k entradas, todas a 0. Lanza ErrorCombiplan si no hay memoria.
  void Redimensionar(int32_t n, int k);
  // Igual, pero sin poner a cero el contenido (quien llama lo escribe entero); la apuesta 0 sí queda a 0.
  void RedimensionarSinIniciar(int32_t n, int k);
  // Libera la memoria; liberar un conjunto vacío no hace nada.
  void Liberar();

  int32_t NumApuestas() const { return n_; }
  int K() const { return k_; }
  bool Vacia() const { return n_ == 0; }

  // Puntero a las K entradas de la apuesta b (0..N).
  uint8_t* Apuesta(int32_t b) { return datos_.get() + static_cast<size_t>(b) * static_cast<size_t>(k_); }
  const uint8_t* Apuesta(int32_t b) const { return datos_.get() + static_cast<size_t>(b) * static_cast<size_t>(k_); }
  // Entrada e (1..K) de la apuesta b.
  uint8_t& operator()(int32_t b, int e) { return Apuesta(b)[e - 1]; }
  uint8_t operator()(int32_t b, int e) const { return Apuesta(b)[e - 1]; }

  // Todo el bloque, apuesta 0 incluida.
  uint8_t* Datos() { return datos_.get(); }
  const uint8_t* Datos() const { return datos_.get(); }
  size_t Bytes() const { return (static_cast<size_t>(n_) + 1) * static_cast<size_t>(k_); }

  bool operator==(const MatrizApuestas& otra) const;

 private:
  void Reservar(int32_t n, int k, bool aCero);
  std::unique_ptr<uint8_t[], LiberadorBloque> datos_;
  int32_t n_ = 0;
  int k_ = 0;
};

}  // namespace combiplan
