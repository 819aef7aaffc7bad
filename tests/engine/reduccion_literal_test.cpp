// El motor rápido frente a la reducción escrita paso a paso: mismas apuestas, mismo orden, mismos ciclos.
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "tests/engine/ApoyoReduccion.h"
#include "tests/engine/ReduccionLiteral.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {

struct Caso {
  int V, K;
  OpcionesReduccion o;
  int eliminar;             // 0 = ninguna; si no, módulo del predicado de eliminación
  int pararTras;            // ciclos antes de la parada (con ciclos activados)
  bool desordenar = false;  // apuestas en otro orden y alguna repetida, como las de un fichero
};

std::string Describir(const Caso& c) {
  const auto& o = c.o;
  return "V=" + std::to_string(c.V) + " K=" + std::to_string(c.K) + " t=" + std::to_string(o.Tipo) +
         " metodo=" + std::to_string(o.Metodo) + " P=" + std::to_string(o.Porcentaje) +
         " num=" + std::to_string(o.ActivarNumeroApuestas) + "/" + std::to_string(o.NuApuestas) +
         " exactas=" + std::to_string(o.ApuestasExactas) + " ciclos=" + std::to_string(o.ActivarCiclos) +
         " elim=" + std::to_string(c.eliminar) + " parar=" + std::to_string(c.pararTras) +
         " desordenar=" + std::to_string(c.desordenar);
}

MatrizApuestas ConjuntoDelCaso(const Caso& c) {
  MatrizApuestas m = c.eliminar == 0 ? Condicionadas(c.V, c.K) : Condicionadas(c.V, c.K, [&](const uint8_t* a) {
    int s = 0;
    for (int j = 0; j < c.K; ++j) s += a[j] * (j + 3);
    return s % c.eliminar != 0;
  });
  if (!c.desordenar) return m;
  // Orden barajado y unas cuantas apuestas repetidas.
  const int32_t n = m.NumApuestas();
  const int32_t extra = n / 10;
  MatrizApuestas d;
  d.Redimensionar(n + extra, c.K);
  Aleatorio g;
  g.Reiniciar();
  g.Sembrar(77);
  std::vector<int32_t> orden(static_cast<size_t>(n));
  std::iota(orden.begin(), orden.end(), 1);
  for (int32_t i = 0; i < n; ++i) std::swap(orden[static_cast<size_t>(i)], orden[static_cast<size_t>(g.Entre0y(n))]);
  for (int32_t i = 0; i < extra; ++i) orden.push_back(orden[static_cast<size_t>(g.Entre0y(n))]);
  for (size_t i = 0; i < orden.size(); ++i)
    std::copy_n(m.Apuesta(orden[i]), c.K, d.Apuesta(static_cast<int32_t>(i) + 1));
  return d;
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  Aleatorio g;
  g.Reiniciar();
  g.Sembrar(2024);
  auto elige = [&](std::initializer_list<int> v) { return *(v.begin() + g.Entre0y(static_cast<double>(v.size()))); };
  for (int V = 7; V <= 16; ++V)
    for (int K = 3; K <= 7 && K < V; ++K) {
      const double n = NumeroCombinaciones(V, K);
      if (n > 1300) continue;
      for (int rep = 0; rep < 3; ++rep) {
        Caso c{V, K, {}, 0, 0};
        c.o.Tipo = static_cast<int16_t>(g.Entre0y(std::min(5, K)));
        if (c.o.Tipo == 4 && V > 12) c.o.Tipo = 3;  // la bola de radio 8 literal es cara
        c.o.Metodo = static_cast<int16_t>(g.Entre0y(2));
        c.o.Porcentaje = static_cast<int16_t>(elige({100, 100, 60, 85, 97, 0, 150}));
        c.o.ActivarNumeroApuestas = static_cast<int16_t>(g.Entre0y(2));
        c.o.NuApuestas = elige({1, 4, 12, 30, 0});
        c.o.ApuestasExactas = static_cast<int16_t>(g.Entre0y(3) == 0 ? 1 : 0);
        c.o.ActivarCiclos = static_cast<int16_t>(g.Entre0y(2));
        c.eliminar = elige({0, 0, 3, 5, 7});
        c.pararTras = elige({1, 2, 3, 4});
        casos.push_back(c);
      }
    }
  // Números de 25 en adelante: claves por búsqueda binaria; también desordenadas y repetidas.
  for (int V : {25, 27})
    for (int t : {0, 1, 2})
      for (int variante = 0; variante < 3; ++variante) {
        Caso c{V, 3, {}, variante == 0 ? 0 : 4, 3, variante == 2};
        c.o.Tipo = static_cast<int16_t>(t);
        c.o.Metodo = kMetodoOptimus;
        c.o.Porcentaje = static_cast<int16_t>(variante == 1 ? 90 : 100);
        casos.push_back(c);
      }
  for (bool desordenar : {false, true}) {  // "Fast" buscando las vecinas entre condicionadas filtradas
    Caso c{30, 3, {}, 4, 0, desordenar};
    c.o.Tipo = 1;
    c.o.Metodo = kMetodoFast;
    c.o.ActivarCiclos = 0;
    casos.push_back(c);
  }
  // Miles de apuestas: la elección recorre muchos bloques de lugares y da muchas vueltas al orden, en dos
  // ciclos; con V ≥ 25 y el desarrollo completo, los lugares de las vecinas salen de sumas parciales.
  for (const auto& [V, K, eliminar] : {std::tuple{26, 4, 0}, std::tuple{26, 4, 3}}) {
    Caso c{V, K, {}, eliminar, 2};
    c.o.Tipo = 1;
    c.o.Metodo = kMetodoOptimus;
    casos.push_back(c);
  }
  for (int V : {9, 12}) {  // desordenadas con V ≤ 24
    Caso c{V, 4, {}, 5, 2, true};
    c.o.Tipo = 1;
    casos.push_back(c);
    c.o.Metodo = kMetodoFast;
    casos.push_back(c);
  }
  return casos;
}

}  // namespace

TEST(ReduccionLiteral, ElMotorEligeLoMismoQueElAlgoritmoEscrito) {
  int conCobertura = 0, conBarrido = 0, conVariosCiclos = 0;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(Describir(c));
    const MatrizApuestas cond = ConjuntoDelCaso(c);
    if (cond.NumApuestas() == 0) continue;
    const auto lista = ListaPrueba(c.V);
    const bool completo = c.eliminar == 0 && !c.desordenar;

    ReduccionLiteral lit;
    lit.cond = cond;
    lit.lista = lista;
    lit.V = c.V;
    lit.K = c.K;
    lit.DesarrolloCompleto = completo;
    lit.o = c.o;
    lit.pararTrasCiclos = c.pararTras;
    lit.Reducir();

    Ejecucion x;
    x.opciones = c.o;
    x.progreso.pararTrasCiclos = c.pararTras;
    Ejecutar(x, cond, lista, c.V, c.K, completo);

    ASSERT_EQ(x.ruta == RutaReduccion::Cobertura, lit.rutaCobertura);
    EXPECT_EQ(Filas(x.reducidas), lit.resultado);
    EXPECT_EQ(x.ciclos, lit.ciclos);
    EXPECT_EQ(x.mejor, lit.mejor);
    EXPECT_EQ(x.opciones, lit.o);
    EXPECT_EQ(x.progreso.mejores, std::vector<int32_t>(lit.escritos.begin(), lit.escritos.end()));
    (lit.rutaCobertura ? conCobertura : conBarrido)++;
    if (lit.ciclos > 1) ++conVariosCiclos;
  }
  // La tabla tiene que ejercitar las dos rutas y los ciclos.
  EXPECT_GT(conCobertura, 20);
  EXPECT_GT(conBarrido, 20);
  EXPECT_GT(conVariosCiclos, 10);
}
