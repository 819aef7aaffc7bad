#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MatrizApuestas.h"
#include "filters/EstadoFiltros.h"
#include "filters/MotorFiltros.h"

namespace combiplan {

// Qué filtro eliminó cada apuesta desarrollada en el último cálculo, para el informe de apuestas
// eliminadas. Medio byte por apuesta: 0 = conservada, f = eliminada por el filtro f (1..14).
// Las apuestas se reconstruyen al escribir el informe: las desarrolladas desde la lista de números
// (orden lexicográfico) y las importadas desde su copia.
struct RegistroEliminadas {
  bool valido = false;      // hay un cálculo registrado
  bool conDetalle = false;  // se sabe qué apuestas eliminó cada filtro
  bool detenido = false;    // el cálculo se detuvo durante el filtrado
  int32_t N = 0;            // apuestas desarrolladas
  int K = 0;
  int V = 0;
  std::vector<uint8_t> listaNumeros;  // 1..V
  MatrizApuestas importadas;          // apuestas en números cuando la base era "Desde fichero"
  std::vector<uint8_t> codigos;       // dos apuestas por byte: la b en el medio byte b % 2
  std::array<int32_t, kNumFiltros + 1> eliminadas{};

  void Limpiar() { *this = RegistroEliminadas(); }
  int Filtro(int32_t b) const {
    const uint8_t c = codigos[static_cast<size_t>(b) >> 1];
    return (b & 1) ? (c >> 4) : (c & 0x0F);
  }
  void Fijar(int32_t b, int f) {
    uint8_t& c = codigos[static_cast<size_t>(b) >> 1];
    c = (b & 1) ? static_cast<uint8_t>((c & 0x0F) | (f << 4)) : static_cast<uint8_t>((c & 0xF0) | f);
  }
  // Números (ascendentes) de la apuesta desarrollada b (1..N) en `destino` (K bytes).
  void NumerosApuesta(int32_t b, uint8_t* destino) const;
};

// La rutina que condiciona un conjunto de apuestas (CondicionarApuestas del motor de filtros).
using FuncionCondicionar = std::function<int32_t(EstadoFiltros&, const EntradaFiltrado&)>;

// Sustituto de CondicionarApuestas para el cálculo: pasa los filtros activos en el mismo orden y con
// el mismo resultado (marcas, cuentas por filtro, parada), y además deja en `registro` qué filtro
// eliminó cada apuesta. `importadas` son las apuestas en números de una base "Desde fichero" (o nada).
int32_t CondicionarApuestasRegistrando(EstadoFiltros& estado, const EntradaFiltrado& entrada,
                                       RegistroEliminadas& registro, int V, const MatrizApuestas* importadas = nullptr,
                                       const FuncionCondicionar& condicionar = CondicionarApuestas);

// La apuesta r-ésima (1..C(V,K)) del desarrollo lexicográfico de las posiciones 1..V, en posiciones.
void ApuestaDesarrollada(int V, int K, int64_t r, uint8_t* posiciones);

}  // namespace combiplan
