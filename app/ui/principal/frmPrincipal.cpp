#include "app/ui/principal/frmPrincipal.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "services/Servicios.h"
#include "services/Version.h"

namespace combiplan {

frmPrincipal::frmPrincipal(EspacioTrabajo& espacio, IServicios& servicios, QWidget* padre)
    : QMainWindow(padre), et_(espacio), servicios_(servicios) {
  setObjectName(QStringLiteral("frmPrincipal"));
  // 1. El título es la versión del programa, un blanco y "COMBIPLAN".
  setWindowTitle(QString::fromLatin1(kVersionPrograma) + QLatin1Char(' ') + QString::fromLatin1(kNombrePrograma));
  auto* centro = new QWidget(this);
  centro->setObjectName(QStringLiteral("picFondo"));
  auto* capa = new QVBoxLayout(centro);
  auto* titulo = new QLabel(QString::fromLatin1(kNombrePrograma), centro);
  titulo->setObjectName(QStringLiteral("lblTituloPrograma"));
  titulo->setAlignment(Qt::AlignCenter);
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  titulo->setFont(f);
  capa->addWidget(titulo);
  setCentralWidget(centro);
  resize(960, 640);
}

bool frmPrincipal::PreguntarSalirSinGuardar() {
  if (et_.CombinacionGuardada) return true;
  const std::string texto = et_.Texto(
      "FPRINCIPAL0007", "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");
  return servicios_.PreguntarSiNo(texto) == Respuesta::Si;
}

void frmPrincipal::Salir() {
  if (!PreguntarSalirSinGuardar()) return;
  cerrandoPorPrograma_ = true;
  close();
  cerrandoPorPrograma_ = false;
}

void frmPrincipal::closeEvent(QCloseEvent* evento) {
  if (cerrandoPorPrograma_) {
    evento->accept();
    return;
  }
  if (et_.Calculando || !PreguntarSalirSinGuardar()) {
    evento->ignore();
    return;
  }
  evento->accept();
}

}  // namespace combiplan
