#pragma once
// Banco de pruebas de los filtros: apuestas dadas por sus números (lista de números = identidad,
// así cada posición es su propio número) y una ejecución del motor con lo que se pida.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Desarrollo.h"
#include "filters/MotorFiltros.h"

namespace combiplan::pruebas {

struct BancoFiltros {
  std::vector<uint8_t> lista;
  MatrizApuestas apuestas;
  std::vector<uint8_t> marcas;
  std::array<int32_t, kNumFiltros + 1> eliminadas{};
  bool detener = false;
  int cesiones = 0;
  std::function<void()> alCeder;
  std::vector<std::string> rotulos;
  int K = 6;

  BancoFiltros() {
    for (int n = 0; n <= 90; ++n) lista.push_back(static_cast<uint8_t>(n));
  }
  void Poner(int k, const std::vector<std::vector<int>>& bets) {
    K = k;
    apuestas.Redimensionar(static_cast<int32_t>(bets.size()), k);
    for (size_t b = 0; b < bets.size(); ++b)
      for (int i = 0; i < k; ++i) apuestas(static_cast<int32_t>(b + 1), i + 1) = static_cast<uint8_t>(bets[b][i]);
  }
  // Todas las apuestas de K números elegidos entre `numeros` (en orden lexicográfico).
  void Desarrollar(const std::vector<int>& numeros, int k) {
    K = k;
    lista.assign(1, 0);
    for (int n : numeros) lista.push_back(static_cast<uint8_t>(n));
    DesarrollarApuestas(apuestas, static_cast<int>(numeros.size()), k);
  }
  int32_t Ejecutar(EstadoFiltros& e) {
    marcas.assign(static_cast<size_t>(apuestas.NumApuestas()) + 1, 0);
    eliminadas.fill(0);
    EntradaFiltrado en;
    en.apuestas = &apuestas;
    en.N = apuestas.NumApuestas();
    en.K = K;
    en.listaNumeros = &lista;
    en.marcas = &marcas;
    en.eliminadas = &eliminadas;
    en.detener = &detener;
    en.ceder = [this] {
      ++cesiones;
      if (alCeder) alCeder();
    };
    en.rotulo = [this](const std::string& r) { rotulos.push_back(r); };
    return CondicionarApuestas(e, en);
  }
  // Veredicto de cada apuesta (1 = eliminada) con solo el filtro f activo.
  std::vector<int> Veredictos(EstadoFiltros e, int f) {
    e.FiltrosActivados.fill(0);
    e.FiltrosActivados[f] = 1;
    Ejecutar(e);
    return std::vector<int>(marcas.begin() + 1, marcas.end());
  }
  int32_t Marcadas() const {
    int32_t n = 0;
    for (size_t b = 1; b < marcas.size(); ++b) n += marcas[b];
    return n;
  }
};

// Lista de cuentas con esos valores permitidos.
inline ListaCuentas Permitir(std::initializer_list<int> valores) {
  ListaCuentas l{};
  for (int v : valores) l[static_cast<size_t>(v)] = 1;
  return l;
}

}  // namespace combiplan::pruebas
