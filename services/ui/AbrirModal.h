#pragma once
#include <utility>

class QWidget;

namespace combiplan {

// Abre una ventana modal y vuelve al cerrarse: la crea con los datos de su constructor (el padre, que va
// el último, aparte) y la ejecuta. Una ventana que dice lo que ha cambiado (`CambiosHechos()`) lo devuelve;
// las demás, lo que devuelve exec().
template <class Ventana, class... Datos>
auto AbrirModal(QWidget* padre, Datos&&... datos) {
  Ventana ventana(std::forward<Datos>(datos)..., padre);
  const int respuesta = ventana.exec();
  if constexpr (requires { ventana.CambiosHechos(); })
    return ventana.CambiosHechos();
  else
    return respuesta;
}

}  // namespace combiplan
