// COMBIPLAN: programa de escritorio.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/AyudaF1.h"
#include "app/ui/principal/frmPrincipal.h"
#include "services/Texto.h"
#include "services/ui/ServiciosQt.h"

using namespace combiplan;

namespace {

std::filesystem::path Ruta(const QString& s) { return RutaDesdeUtf8(s.toStdString()); }

// Recursos de solo lectura: carpeta de configuración del usuario, junto al ejecutable, carpeta instalada.
CarpetasPrograma Carpetas() {
  CarpetasPrograma c;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!config.isEmpty()) c.recursos.push_back(Ruta(config + QStringLiteral("/COMBIPLAN")));
  const QString programa = QCoreApplication::applicationDirPath();
  c.recursos.push_back(Ruta(programa));
  c.recursos.push_back(Ruta(programa + QStringLiteral("/resources")));
  c.recursos.push_back(Ruta(QDir::cleanPath(programa + QStringLiteral("/../share/combiplan"))));
#ifdef COMBIPLAN_DIR_RECURSOS
  c.recursos.push_back(Ruta(QStringLiteral(COMBIPLAN_DIR_RECURSOS)));
#endif
  c.datos = Ruta(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  FormatoQtEnEspanol();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("COMBIPLAN"));
  // El icono y la entrada del menú instalados (share/icons, share/applications).
  QGuiApplication::setDesktopFileName(QStringLiteral("es.combiplan.Combiplan"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("combiplan")));
  // Diálogos de ficheros y botones de Qt en español.
  InstalarTraduccionesQt();
  ServiciosQt servicios;
  auto espacio = std::make_unique<EspacioTrabajo>();
  espacio->Carpetas = Carpetas();
  IniciarEspacioTrabajo(*espacio);
  frmPrincipal ventana(*espacio, servicios);
  // F1 en cualquier ventana: el manual en el capítulo de la ventana activa.
  AyudaF1 ayuda([&ventana](const std::string& destino) { ventana.AbrirAyuda(destino); });
  app.installEventFilter(&ayuda);
  ventana.show();
  return QApplication::exec();
}
