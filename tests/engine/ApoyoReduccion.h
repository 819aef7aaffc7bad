#pragma once
// Apoyo de las pruebas de la reducción: un progreso que anota lo que se le dice y puede "pulsar" la
// parada tras un ciclo, y la ejecución del motor sobre un conjunto de posiciones.
#include <functional>
#include <string>
#include <vector>

#include "engine/Desarrollo.h"
#include "engine/ReduccionPasos.h"
#include "services/Formato.h"

namespace combiplan {

// Lo que las pruebas leen y ejecutan del Reductor, paso a paso (es amigo suyo).
struct AccesoReductor {
  Reductor& r;
  void Reducir() { r.Reducir(); }
  void PrepararTablas() { r.PrepararTablas(); }
  bool* Detener() { return &r.detener; }
  double ciclos() const { return r.ciclos; }
  int32_t mejor() const { return r.mejor; }
  int16_t radio() const { return r.radio; }
  int32_t cubiertas() const { return r.cubiertas; }
  RutaReduccion ruta() const { return r.ruta; }
  const TablasReduccion& Tablas() const { return r.t_; }
  int32_t IndiceDeApuesta(int32_t c) const { return r.IndiceDeApuesta(c); }
  int32_t BusquedaBinaria(double clave) const { return r.BusquedaBinaria(clave); }
  bool EsApuestaDelConjunto(uint64_t vector) const { return r.EsApuestaDelConjunto(vector); }
};

}  // namespace combiplan

namespace combiplan::pruebas {

struct ProgresoAnotado : IProgresoCalculo {
  bool* detener = nullptr;
  double pararTrasCiclos = 0;  // 0 = nunca
  std::string tipo, metodo, titulo;
  std::vector<int32_t> mejores;            // cuentas mejores tras la de partida
  std::vector<double> ciclosMejores;       // ciclo en que se obtuvo cada una
  std::vector<std::string> rotulosCiclos;  // "Analizando ..." o los ciclos completados
  std::vector<int> barras;                 // porcentajes
  std::vector<int32_t> optimizando;        // mejores cuentas durante la optimización
  std::vector<int> quedan;                 // segundos que quedan de la optimización
  bool detenerVisible = true;
  int contadores = 0;
  std::function<void()> alCeder;

  void AbrirReduccion(bool* d) override { detener = d; }
  void TipoYMetodo(const std::string& t, const std::string& m) override {
    tipo = t;
    metodo = m;
  }
  void MejorCuenta(int32_t c, double ciclo) override {
    if (ciclo == 0) return;
    mejores.push_back(c);
    ciclosMejores.push_back(ciclo);
  }
  void AnalizandoCobertura() override { rotulosCiclos.push_back("Analizando ..."); }
  void Ciclos(double c) override { rotulosCiclos.push_back(std::to_string(static_cast<long long>(c))); }
  void CicloCompletado(double c) override {
    if (pararTrasCiclos > 0 && c >= pararTrasCiclos && detener) *detener = true;
  }
  void AvanceReduccion(int a) override { barras.push_back(a); }
  void Optimizando(int32_t c) override { optimizando.push_back(c); }
  void QuedaOptimizar(int q) override { quedan.push_back(q); }
  void TituloReduccion(const std::string& t) override { titulo = t; }
  void MostrarDetenerReduccion(bool v) override { detenerVisible = v; }
  void ContadoresCambiados() override { ++contadores; }
};

// Lista de números de prueba: la posición p es el número 2p + 1 (así se nota una traducción olvidada).
inline std::vector<uint8_t> ListaPrueba(int V) {
  std::vector<uint8_t> l(static_cast<size_t>(V) + 1, 0);
  for (int p = 1; p <= V; ++p) l[static_cast<size_t>(p)] = static_cast<uint8_t>(2 * p + 1 > 90 ? p : 2 * p + 1);
  return l;
}

// Las apuestas del desarrollo de V, K que cumplen el predicado (todas si no hay).
inline MatrizApuestas Condicionadas(int V, int K, const std::function<bool(const uint8_t*)>& quedarse = {}) {
  MatrizApuestas d;
  const int32_t n = DesarrollarApuestas(d, V, K);
  std::vector<int32_t> quedan;
  for (int32_t b = 1; b <= n; ++b)
    if (!quedarse || quedarse(d.Apuesta(b))) quedan.push_back(b);
  MatrizApuestas c;
  c.Redimensionar(static_cast<int32_t>(quedan.size()), K);
  for (size_t i = 0; i < quedan.size(); ++i)
    std::copy_n(d.Apuesta(quedan[i]), K, c.Apuesta(static_cast<int32_t>(i) + 1));
  return c;
}

struct Ejecucion {
  MatrizApuestas reducidas;
  double ciclos = 0;
  int32_t mejor = 0;
  int32_t antesDeOptimizar = 0;
  RutaReduccion ruta{};
  ProgresoAnotado progreso;
  OpcionesReduccion opciones;
};

// Ejecuta el motor (sin el ajuste exacto salvo que se pida).
inline void Ejecutar(Ejecucion& x, const MatrizApuestas& cond, const std::vector<uint8_t>& lista, int V, int K,
                     bool completo, bool conAjuste = false, int rango = 49) {
  EntradaReduccion e;
  e.condicionadas = &cond;
  e.listaNumeros = &lista;
  e.V = V;
  e.K = K;
  e.desarrolloCompleto = completo;
  e.rango = rango;
  e.reducidas = &x.reducidas;
  e.ceder = [&x] {
    if (x.progreso.alCeder) x.progreso.alCeder();
  };
  e.segundosReloj = [] { return 37815.25; };
  if (conAjuste) {
    // La entrada pública, como la usa el cálculo.
    const ResultadoReduccion r = ReducirCondicionadas(e, x.opciones, x.progreso);
    x.ciclos = r.ciclos;
    x.mejor = r.mejor;
    x.ruta = r.ruta;
    x.antesDeOptimizar = r.antesDeOptimizar;
    return;
  }
  Reductor reductor(e, x.opciones, x.progreso);
  AccesoReductor r{reductor};
  x.progreso.AbrirReduccion(r.Detener());
  r.Reducir();
  x.ciclos = r.ciclos();
  x.mejor = r.mejor();
  x.ruta = r.ruta();
}

inline std::vector<std::vector<uint8_t>> Filas(const MatrizApuestas& m) {
  std::vector<std::vector<uint8_t>> r;
  for (int32_t b = 1; b <= m.NumApuestas(); ++b) r.emplace_back(m.Apuesta(b), m.Apuesta(b) + m.K());
  return r;
}

}  // namespace combiplan::pruebas
