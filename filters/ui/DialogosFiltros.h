#pragma once
#include <memory>

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class DialogoFiltro;

// Crea el diálogo del filtro f (1..14) sin mostrarlo; nullptr si f no es un filtro con diálogo.
std::unique_ptr<DialogoFiltro> CrearDialogoFiltro(int f, EspacioTrabajo& et, IServicios& servicios, QWidget* padre);

}  // namespace combiplan
