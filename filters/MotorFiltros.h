#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Desarrollo.h"
#include "engine/MatrizApuestas.h"
#include "filters/EstadoFiltros.h"

namespace combiplan {

// Lo que el motor de filtros necesita de quien lo llama: las apuestas desarrolladas (posiciones),
// la lista de números elegidos, K, las marcas y cuentas que escribe, la parada y el progreso.
struct EntradaFiltrado {
  const MatrizApuestas* apuestas = nullptr;  // apuestas 1..N en posiciones
  int32_t N = 0;
  int K = 6;
  const std::vector<uint8_t>* listaNumeros = nullptr;          // 1..V
  std::vector<uint8_t>* marcas = nullptr;                      // 1..N (tamaño N + 1), 1 = eliminada
  std::array<int32_t, kNumFiltros + 1>* eliminadas = nullptr;  // cuentas por filtro 1..14
  const bool* detener = nullptr;                               // se lee tras cada cesión
  FuncionCeder ceder;                                          // deja atender los eventos
  std::function<void(const std::string&)> rotulo;              // rótulo de progreso de la ventana principal
};

// Pasa los filtros activos en su orden fijo 1..14 sobre las apuestas 1..N; devuelve la suma de las
// cuentas de eliminadas por filtro. Con K ≠ 6 desactiva en el estado los filtros que solo valen con K = 6.
int32_t CondicionarApuestas(EstadoFiltros& estado, const EntradaFiltrado& entrada);

}  // namespace combiplan
