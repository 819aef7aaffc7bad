#pragma once
#include <cstdint>
#include <string>

namespace combiplan {

// Lo que el cálculo y la reducción cuentan a las ventanas mientras trabajan. Las ventanas solo dibujan
// lo que se les dice; toda la lógica queda en el núcleo. Cada método tiene una versión vacía.
class IProgresoCalculo {
 public:
  virtual ~IProgresoCalculo() = default;

  // Ventana principal: panel de espera (picVentanaEspera con picDetener y el Timer1 en marcha).
  virtual void MostrarEspera(bool /*visible*/) {}
  // Título del panel de espera (lbltituloProgress).
  virtual void TituloEspera(const std::string& /*texto*/) {}
  // Marco de la barra de progreso del panel de espera (picFondoProgressBar).
  virtual void MostrarBarraEspera(bool /*visible*/) {}
  // BloquearControles (true) y DesbloquearControles (false).
  virtual void BloquearControles(bool /*bloquear*/) {}
  // Han cambiado los contadores o la tipología guardados en el espacio de trabajo.
  virtual void ContadoresCambiados() {}

  // Ventana de reducción (frmVentanaProceso). Al abrirla recibe la marca de parada: su imagen de
  // parada la pone a true y la reducción la lee tras cada cesión.
  virtual void AbrirReduccion(bool* /*detener*/) {}
  virtual void CerrarReduccion() {}
  // lblTipo y lblMetodo.
  virtual void TipoYMetodo(const std::string& /*tipo*/, const std::string& /*metodo*/) {}
  // lblApuestasVP (mejor cuenta, ya formateada) y su nota "Obtenida en el ciclo: n" (vacía al empezar).
  virtual void MejorCuenta(const std::string& /*cuenta*/, const std::string& /*nota*/) {}
  // lblCiclos: "0", "Analizando ..." o los ciclos completados.
  virtual void RotuloCiclos(const std::string& /*texto*/) {}
  // Se ha completado un ciclo más (ciclos = total completado).
  virtual void CicloCompletado(double /*ciclos*/) {}
  // Anchura de lblProgressBar (0..3300).
  virtual void Barra(int /*ancho*/) {}
  // Título de la ventana de reducción y visibilidad de su imagen de parada.
  virtual void TituloReduccion(const std::string& /*texto*/) {}
  virtual void MostrarDetenerReduccion(bool /*visible*/) {}
};

}  // namespace combiplan
