#pragma once

class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class DialogoFiltro;

// Crea el diálogo del filtro f (1..14) sin mostrarlo.
DialogoFiltro* CrearDialogoFiltro(int f, EspacioTrabajo& et, IServicios& servicios, QWidget* padre);

}  // namespace combiplan
