#pragma once
// Los pasos de la reducción, para las pruebas diferenciales y de tablas: el programa usa solo
// ReducirCondicionadas (engine/Reduccion.h). Ninguna biblioteca fuera de engine/ incluye esta cabecera
// (lo comprueba la prueba "capas").
#include "engine/Reduccion.h"

namespace combiplan {

// Tablas de trabajo de la ruta de máxima cobertura. Los nombres son los del programa; los tipos,
// estrechos: cada fila de MatrizIncidencia es una máscara (bit V − p para la posición p) y la clave de
// una apuesta es 1 + su máscara.
struct TablasReduccion {
  std::vector<uint64_t> MatrizIncidencia;  // 1..N
  int32_t NumClaves = 0;
  std::vector<uint8_t> TablaClavesBits;  // V ≤ 24: 0..2^V, 1 si la clave es de una condicionada
  std::vector<double> TablaClaves;       // V ≥ 25: 1..N, claves en orden ascendente
  double ClaveMinima = 0, ClaveMaxima = 0;
  std::vector<int32_t> ContadoresCobertura;  // elemento i en [i + 1]; el −1 en [0]
  std::vector<int32_t> CopiaContadores;
  std::vector<int32_t> IndiceApuesta;  // V ≥ 25 sin desarrollo completo: índice de cada apuesta
  std::vector<uint8_t> Cubierta;       // por índice de contador: ya cubierta en este ciclo
};

struct AccesoReductor;

// La reducción por pasos: reduce las condicionadas con la garantía pedida por una de las dos rutas, en
// ciclos, y escribe cada resultado estrictamente menor. Su única entrada es Ejecutar (la usa
// ReducirCondicionadas); las pruebas llegan a los pasos y al estado por AccesoReductor, que definen ellas.
class Reductor {
 public:
  Reductor(const EntradaReduccion& entrada, OpcionesReduccion& opciones, IProgresoCalculo& progreso);

  // Todo el trabajo de la ventana: Reducir y, con número exacto y algún ciclo completado, el ajuste.
  void Ejecutar();

 private:
  friend struct AccesoReductor;
  friend ResultadoReduccion ReducirCondicionadas(const EntradaReduccion&, OpcionesReduccion&, IProgresoCalculo&);

  void Reducir();
  // Tras Reducir, con la opción Optimizar: busca un resultado menor con la misma garantía.
  void OptimizarResultado();
  void BarajarOrden(int32_t n);
  void ReducirRapido();
  void ReducirMaximaCobertura();

  // Búsqueda de una clave (V ≥ 25: búsqueda binaria en TablaClaves; V ≤ 24: acceso directo).
  int32_t BusquedaBinaria(double clave) const;
  // Prepara las tablas de la ruta de máxima cobertura (lo hace Reducir si toma esa ruta).
  void PrepararTablas();
  // Sobre VectorPosiciones (una máscara con K unos, o no).
  bool EsApuestaDelConjunto(uint64_t vector) const;
  bool EstaSinCubrir(uint64_t vector) const;
  void DescontarBola(uint64_t vector);
  bool ContarCoberturaInicial();
  void ElegirApuesta();
  void ActualizarCobertura();

  // Estado de la ventana.
  bool detener = false;  // imagen de parada; también true al terminar Reducir
  double ciclos = 0;     // ciclos completados
  int32_t mejor = 0;     // apuestas del menor resultado escrito (N + 1 al empezar)
  int16_t radio = 0;
  int16_t porcentaje = 100;
  int32_t cubiertas = 0;
  int32_t antesDeOptimizar = 0;
  RutaReduccion ruta = RutaReduccion::Barrido;

  // Índice del contador de la apuesta condicionada c.
  int32_t IndiceDeApuesta(int32_t c) const;

  void Ceder() {
    if (e_.ceder) e_.ceder();
  }
  void Barra(int porcentaje);  // avisa solo si cambia
  void NotificarCiclo();
  void EscribirMejor(int32_t cuenta, const std::function<void(int32_t, uint8_t*)>& apuesta);
  int32_t IndiceMascara(uint64_t m) const;
  template <class F>
  void RecorrerBola(uint64_t u, int r, bool cederEnDobles, F&& f);
  void DescontarBolaCompleta(uint64_t u);
  void PrepararBarrido();
  void CubrirVecinas(int32_t b);

  EntradaReduccion e_;
  OpcionesReduccion& o_;
  IProgresoCalculo& p_;
  int32_t N_ = 0;
  int V_ = 0, K_ = 0;
  Aleatorio aleatorio_;
  std::vector<int32_t> orden_;  // 0..N
  int barra_ = -1;
  TablasReduccion t_;
  // Ruta de máxima cobertura.
  int32_t objetivo_ = 0;
  int32_t inicio_ = 1;
  // Cota del contador más alto de cada bloque de 2^kBitsBloque lugares del orden (ElegirApuesta).
  static constexpr int kBitsBloque = 6;
  static constexpr int32_t kAdelanto = 16;  // lugares que se adelanta la lectura de contadores
  std::vector<int32_t> cotas_;
  int32_t elegida_ = 0;
  uint64_t vector_ = 0;
  // Barrido.
  std::vector<uint8_t> cubiertaBarrido_;              // 1..N
  std::vector<std::pair<uint64_t, int32_t>> rangos_;  // sin desarrollo completo: (rango, apuesta)
  bool porBola_ = false;
  uint64_t total_ = 0;  // C(V,K)
};

}  // namespace combiplan
