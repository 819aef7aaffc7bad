#pragma once
#include <memory>

#include "engine/ProgresoCalculo.h"

namespace combiplan {

struct EspacioTrabajo;
class frmPrincipal;
class frmVentanaProceso;

// Lo que el cálculo cuenta mientras trabaja, dibujado en la ventana principal (panel de espera y su
// avance, bloqueo, contadores) y en la ventana de reducción, que se abre y se cierra a petición del núcleo.
class ProgresoPantalla : public IProgresoCalculo {
 public:
  ProgresoPantalla(frmPrincipal& principal, EspacioTrabajo& et);
  ~ProgresoPantalla() override;

  void CalculoEnCurso(bool enCurso) override;
  void MostrarEspera(bool visible) override;
  void TituloEspera(const std::string& texto) override;
  void Avance(FaseCalculo fase, double hechas, double total) override;
  void ContadoresCambiados() override;

  void AbrirReduccion(bool* detener) override;
  void CerrarReduccion() override;
  void TipoYMetodo(const std::string& tipo, const std::string& metodo) override;
  void MejorCuenta(int32_t cuenta, double ciclo) override;
  void AnalizandoCobertura() override;
  void Ciclos(double completados) override;
  void Optimizando(int32_t mejorCuenta) override;
  void QuedaOptimizar(int segundos) override;
  void AvanceReduccion(int porcentaje) override;
  void TituloReduccion(const std::string& texto) override;
  void MostrarDetenerReduccion(bool visible) override;

 private:
  frmPrincipal& principal_;
  EspacioTrabajo& et_;
  std::unique_ptr<frmVentanaProceso> reduccion_;
};

}  // namespace combiplan
