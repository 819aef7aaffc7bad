#pragma once
#include <cstdint>
#include <string>

namespace combiplan {

// Fases largas del cálculo antes de la reducción.
enum class FaseCalculo { Desarrollo, Filtrado };

// Lo que el cálculo y la reducción cuentan mientras trabajan, en números: las ventanas deciden cómo
// dibujarlo (anchos, textos, bloqueo de controles). Cada método tiene una versión vacía.
class IProgresoCalculo {
 public:
  virtual ~IProgresoCalculo() = default;

  // El cálculo empieza (true) o termina (false): quien lo muestra bloquea o libera lo que haga falta.
  virtual void CalculoEnCurso(bool /*enCurso*/) {}
  // Espera del cálculo (antes de la reducción): se muestra u oculta, y su título.
  virtual void MostrarEspera(bool /*visible*/) {}
  virtual void TituloEspera(const std::string& /*texto*/) {}
  // Avance del desarrollo o del filtrado: `hechas` de `total` apuestas (total > 0).
  virtual void Avance(FaseCalculo /*fase*/, double /*hechas*/, double /*total*/) {}
  // Han cambiado los contadores o la tipología guardados en el espacio de trabajo.
  virtual void ContadoresCambiados() {}

  // Reducción. Al abrirla recibe la marca de parada: quien la muestre la pone a true para parar, y
  // la reducción la lee tras cada cesión.
  virtual void AbrirReduccion(bool* /*detener*/) {}
  virtual void CerrarReduccion() {}
  // Nivel de garantía y método, ya como textos de sus selectores.
  virtual void TipoYMetodo(const std::string& /*tipo*/, const std::string& /*metodo*/) {}
  // Mejor cuenta de apuestas hasta ahora y el ciclo (1..) en que se obtuvo; ciclo 0 = la de partida.
  virtual void MejorCuenta(int32_t /*cuenta*/, double /*ciclo*/) {}
  // Preparando el primer ciclo (análisis de la cobertura).
  virtual void AnalizandoCobertura() {}
  // Ciclos completados (0 al empezar y tras el análisis).
  virtual void Ciclos(double /*completados*/) {}
  // Se ha completado un ciclo más (ciclos = total completado).
  virtual void CicloCompletado(double /*ciclos*/) {}
  // Avance del paso en curso de la reducción, 0..100.
  virtual void AvanceReduccion(int /*porcentaje*/) {}
  // Optimización tras la reducción: la mejor cuenta hasta ahora (se muestra en lugar de los ciclos).
  virtual void Optimizando(int32_t /*mejorCuenta*/) {}
  // Segundos que quedan de la optimización (con presupuesto de iteraciones, estimados por su avance).
  virtual void QuedaOptimizar(int /*segundos*/) {}
  // Título de la reducción y si se puede detener.
  virtual void TituloReduccion(const std::string& /*texto*/) {}
  virtual void MostrarDetenerReduccion(bool /*visible*/) {}
};

}  // namespace combiplan
