// Abre una ventana por su nombre con un espacio de trabajo de ejemplo y guarda su imagen.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "scripts/captura/Ventanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto& tabla = captura::Ventanas();
  if (argc < 3) {
    std::fprintf(stderr, "Uso: combiplan-captura VENTANA FICHERO.png\nVentanas:\n");
    for (const auto& v : tabla) std::fprintf(stderr, "  %s\n", v.nombre);
    return argc < 2 ? 0 : 2;
  }
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  pruebas::ServiciosFalsos servicios;  // ningún diálogo de verdad durante la captura
  for (const auto& v : tabla) {
    if (QString::fromLatin1(v.nombre) != QString::fromLocal8Bit(argv[1])) continue;
    std::unique_ptr<QWidget> w(v.crear(*et, servicios));
    w->show();
    QString salida = QString::fromLocal8Bit(argv[2]);
    int estado = 1;
    QTimer::singleShot(400, [&]() {
      estado = w->grab().save(salida) ? 0 : 1;
      QApplication::exit(estado);  // exit: quit() pediría cerrar las ventanas, y las modales lo rechazan
    });
    QApplication::exec();
    return estado;
  }
  std::fprintf(stderr, "Ventana desconocida: %s\n", argv[1]);
  return 2;
}
