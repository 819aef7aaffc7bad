#pragma once
#include <functional>
#include <vector>

class QWidget;

namespace combiplan {
struct EspacioTrabajo;
class IServicios;
}  // namespace combiplan

namespace combiplan::captura {

// Ventanas que se pueden capturar: nombre y cómo crearla sobre un espacio de trabajo ya iniciado.
struct VentanaCapturable {
  const char* nombre;
  std::function<QWidget*(EspacioTrabajo&, IServicios&)> crear;
};

const std::vector<VentanaCapturable>& Ventanas();

}  // namespace combiplan::captura
