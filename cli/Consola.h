#pragma once
#include <string>

#include "app/Calculo.h"
#include "cli/ServiciosConsola.h"
#include "engine/MatrizApuestas.h"

namespace combiplan::cli {

// Servicios de consola que, al ceder, convierten Ctrl-C en las paradas del cálculo y de la reducción.
class ServiciosConParada : public ServiciosConsola {
 public:
  bool* detenerCalculo = nullptr;
  bool* detenerReduccion = nullptr;
  void CederEventos() override;
};

// Progreso del cálculo en la consola: `ciclos` > 0 detiene la reducción justo tras el ciclo N.
class ProgresoConsola : public IProgresoCalculo {
 public:
  ProgresoConsola(ServiciosConParada& s, long long ciclos) : s_(s), ciclos_(ciclos) {}
  void AbrirReduccion(bool* detener) override { s_.detenerReduccion = detener; }
  void CerrarReduccion() override { s_.detenerReduccion = nullptr; }
  void CicloCompletado(double ciclos) override;

 private:
  ServiciosConParada& s_;
  long long ciclos_;
};

// Carpetas del programa en la consola: recursos en ~/.config/COMBIPLAN y junto al ejecutable;
// datos en ~/.local/share/COMBIPLAN (las mismas que usa el programa de escritorio).
CarpetasPrograma CarpetasConsola();

// Las apuestas, una por línea, cada número con dos cifras separadas por un blanco.
void EscribirApuestas(const MatrizApuestas& m);
// Resumen por la salida de errores: cuentas, ciclos y tiempo.
void EscribirResumen(const EspacioTrabajo& et, const ResultadoCalculo& r, double segundos);

}  // namespace combiplan::cli
