#pragma once
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace combiplan {

// F1 en cualquier ventana abre el manual en el capítulo de esa ventana. Se instala una vez en la
// aplicación (qApp->installEventFilter): ninguna ventana tiene que ocuparse de la tecla.
class AyudaF1 : public QObject {
 public:
  explicit AyudaF1(std::function<void(const std::string& destino)> abrir, QObject* padre = nullptr);

  // El destino del manual de una ventana: el primer objectName de ventana ("frm…" o "dlg…") desde ella
  // hacia sus padres (un mensaje o un diálogo de ficheros toma el de su ventana); vacío si no hay.
  static std::string DestinoDe(const QWidget* w);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<void(const std::string&)> abrir_;
};

}  // namespace combiplan
