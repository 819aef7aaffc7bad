#pragma once
#include <QString>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace combiplan {

class IServicios;

// Filtra las teclas de una caja de texto con uno de los modos de FiltrarTecla; una tecla rechazada
// se traga con un pitido de los servicios. El texto pegado o soltado se filtra con la misma regla.
void AplicarFiltroTeclas(QLineEdit* caja, int modo, IServicios& servicios);

// Intro en la caja hace `accion` (aquello para lo que es la caja, como añadir lo escrito) y no sigue
// hacia la ventana. Se pone después de AplicarFiltroTeclas: va antes que el filtro, que tragaría Intro.
void IntroHace(QLineEdit* caja, std::function<void()> accion);

// Con `quitar`, la ventana pierde su botón de cerrar y rechaza las peticiones de cierre: solo se cierra
// con sus propios botones. La tecla Esc pulsa `volver` (con sus comprobaciones y preguntas; nada si está
// deshabilitado u oculto); sin `volver`, Esc no hace nada. Sin `quitar`, vuelve a lo normal.
void QuitarCerrarMenuSistema(QWidget* ventana, bool quitar, QAbstractButton* volver = nullptr);

// Busca un control por su nombre (objectName) y, en una matriz de controles, por su propiedad "Index".
QWidget* BuscarControl(QWidget* raiz, const QString& nombre, int indice = -1);

}  // namespace combiplan
