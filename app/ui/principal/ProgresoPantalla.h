#pragma once
#include <memory>

#include "engine/ProgresoCalculo.h"

namespace combiplan {

struct EspacioTrabajo;
class frmPrincipal;
class frmVentanaProceso;

// Lo que el cálculo cuenta mientras trabaja, dibujado en la ventana principal (panel de espera,
// bloqueo, contadores) y en la ventana de reducción, que se abre y se cierra a petición del núcleo.
class ProgresoPantalla : public IProgresoCalculo {
 public:
  ProgresoPantalla(frmPrincipal& principal, EspacioTrabajo& et);
  ~ProgresoPantalla() override;

  void MostrarEspera(bool visible) override;
  void TituloEspera(const std::string& texto) override;
  void MostrarBarraEspera(bool visible) override;
  void BloquearControles(bool bloquear) override;
  void ContadoresCambiados() override;

  void AbrirReduccion(bool* detener) override;
  void CerrarReduccion() override;
  void TipoYMetodo(const std::string& tipo, const std::string& metodo) override;
  void MejorCuenta(const std::string& cuenta, const std::string& nota) override;
  void RotuloCiclos(const std::string& texto) override;
  void CicloCompletado(double ciclos) override;
  void Barra(int ancho) override;
  void TituloReduccion(const std::string& texto) override;
  void MostrarDetenerReduccion(bool visible) override;

 private:
  frmPrincipal& principal_;
  EspacioTrabajo& et_;
  std::unique_ptr<frmVentanaProceso> reduccion_;
};

}  // namespace combiplan
