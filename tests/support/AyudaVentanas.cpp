#include "tests/support/AyudaVentanas.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>

#include "services/ui/ServiciosQt.h"

namespace combiplan::pruebas {
namespace {

// Las pruebas de ventanas ven los diálogos de Qt en español, como el programa.
void TraduccionesAlArrancar() { InstalarTraduccionesQt(); }
Q_COREAPP_STARTUP_FUNCTION(TraduccionesAlArrancar)

}  // namespace

QWidget* ControlObligatorio(QWidget* raiz, const QString& nombre, int indice) {
  QWidget* w = BuscarControl(raiz, nombre, indice);
  if (!w) {
    const QByteArray n = nombre.toUtf8();
    qFatal("No se encuentra el control %s (índice %d) en %s", n.constData(), indice,
           raiz ? raiz->objectName().toUtf8().constData() : "(nada)");
  }
  return w;
}

void Pulsar(QWidget* control) {
  if (!control->isVisible() || !control->isEnabled())
    qFatal("El control %s no se puede pulsar (oculto o deshabilitado)", control->objectName().toUtf8().constData());
  if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->click();
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton);
}

void Escribir(QLineEdit* caja, const QString& texto) {
  caja->setFocus();
  QTest::keyClicks(caja, texto);
}

std::string FilasDeModelo(const QAbstractItemModel* m) {
  std::string texto;
  for (int f = 0; f < m->rowCount(); ++f) {
    for (int c = 0; c < m->columnCount(); ++c)
      texto += (c > 0 ? " " : "") + m->data(m->index(f, c)).toString().toStdString();
    texto += '\n';
  }
  return texto;
}

void AlAbrirseModal(std::function<void(QWidget*)> accion) {
  auto* temporizador = new QTimer(qApp);
  temporizador->setInterval(10);
  QObject::connect(temporizador, &QTimer::timeout, temporizador, [temporizador, accion]() {
    if (QWidget* w = QApplication::activeModalWidget()) {
      temporizador->stop();
      temporizador->deleteLater();
      accion(w);
    }
  });
  temporizador->start();
}

void AlAbrirse(const char* nombre, std::function<void(QWidget*)> accion) {
  auto* t = new QTimer(qApp);
  t->setInterval(10);
  const QString n = QString::fromLatin1(nombre);
  QObject::connect(t, &QTimer::timeout, t, [t, n, accion]() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != n || !w->isVisible()) return;
    t->stop();
    t->deleteLater();
    accion(w);
  });
  t->start();
}

}  // namespace combiplan::pruebas
