#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace combiplan {

class IServicios;

// Filtra las teclas de una caja de texto con uno de los modos de FiltrarTecla; una tecla rechazada
// se traga con un pitido de los servicios. El texto pegado o soltado se filtra con la misma regla.
void AplicarFiltroTeclas(QLineEdit* caja, int modo, IServicios& servicios);

// Con `quitar`, la ventana pierde su botón de cerrar y rechaza las peticiones de cierre (la tecla Esc
// incluida): solo se cierra con sus propios botones. Sin `quitar`, vuelve a lo normal.
void QuitarCerrarMenuSistema(QWidget* ventana, bool quitar);

// Busca un control por su nombre (objectName) y, en una matriz de controles, por su propiedad "Index".
QWidget* BuscarControl(QWidget* raiz, const QString& nombre, int indice = -1);

}  // namespace combiplan
