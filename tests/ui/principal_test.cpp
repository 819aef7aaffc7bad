// Ventana principal: arranque y cierre.
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/principal/frmPrincipal.h"
#include "services/Version.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::ServiciosFalsos;

class PruebaPrincipal : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  std::unique_ptr<ServiciosFalsos> s;
  std::unique_ptr<frmPrincipal> v;

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = std::make_unique<ServiciosFalsos>();
    v = std::make_unique<frmPrincipal>(*et, *s);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
  }
  void cleanup() { v.reset(); }

  void tituloConLaVersion() {
    QCOMPARE(v->windowTitle(), QStringLiteral("1.00 COMBIPLAN"));
    QCOMPARE(v->objectName(), QStringLiteral("frmPrincipal"));
  }

  void cerrarTrasArrancarNoPregunta() {
    QVERIFY(v->close());
    QVERIFY(s->mensajes.empty());
  }

  void cerrarConCambiosPreguntaYNoMantieneAbierto() {
    et->CombinacionGuardada = false;
    s->respuestas.push_back(Respuesta::No);
    QVERIFY(!v->close());
    QVERIFY(v->isVisible());
    QCOMPARE(s->mensajes.size(), size_t{1});
    QCOMPARE(QString::fromStdString(s->Ultimo().texto),
             QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?"));
    QVERIFY(s->Ultimo().icono == IconoMensaje::Pregunta);
    s->respuestas.push_back(Respuesta::Si);
    QVERIFY(v->close());
  }

  void mientrasCalculaNoSeCierra() {
    et->Calculando = true;
    et->CombinacionGuardada = false;
    QVERIFY(!v->close());
    QVERIFY(v->isVisible());
    QVERIFY(s->mensajes.empty());
  }

  void salirPreguntaUnaSolaVez() {
    et->CombinacionGuardada = false;
    s->respuestas.push_back(Respuesta::Si);
    v->Salir();
    QVERIFY(!v->isVisible());
    QCOMPARE(s->mensajes.size(), size_t{1});
  }
};

QTEST_MAIN(PruebaPrincipal)
#include "principal_test.moc"
