// Ventana de reducción y "Acerca de ...".
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/frmAcercaDe.h"
#include "engine/ui/frmVentanaProceso.h"
#include "services/Version.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaVentanasAuxiliares : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
  }

  void reduccionBarraParadaYCierre() {
    frmVentanaProceso v(*et);
    v.resize(500, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.windowTitle(), QStringLiteral("Reduciendo..."));
    auto* fondo = Control<QWidget>(&v, "picFondoProgressBar");
    auto* barra = Control<QWidget>(&v, "lblProgressBar");
    v.Barra(3300);
    QCOMPARE(barra->width(), fondo->width());
    v.Barra(1650);
    QVERIFY(qAbs(barra->width() - fondo->width() / 2) <= 1);
    v.Barra(99999);  // nunca más ancha que su fondo
    QCOMPARE(barra->width(), fondo->width());
    v.resize(700, 200);  // a escala de la ventana
    QTest::qWait(20);
    QCOMPARE(barra->width(), fondo->width());

    bool detener = false;
    v.FijarMarcaParada(&detener);
    auto* parada = Control<QToolButton>(&v, "cmdDETENER");
    QCOMPARE(parada->toolTip(), QStringLiteral("Detener el proceso"));
    Pulsar(parada);
    QVERIFY(detener);
    QVERIFY(!v.close());
    v.MejorCuenta(1234, 2);
    QCOMPARE(Control<QLabel>(&v, "lblApuestasVP")->text(), QStringLiteral("1.234"));
    QCOMPARE(Control<QLabel>(&v, "lblApuestasVP")->toolTip(), QStringLiteral("Obtenida en el ciclo: 2"));
    v.MejorCuenta(1300, 0);  // la de partida no lleva nota
    QVERIFY(Control<QLabel>(&v, "lblApuestasVP")->toolTip().isEmpty());
    v.Ciclos(90708);
    QCOMPARE(Control<QLabel>(&v, "lblCiclos")->text(), QStringLiteral("90.708"));
    v.Avance(50);
    QVERIFY(qAbs(barra->width() - fondo->width() / 2) <= 1);
    v.Titulo("Ajustando Apuestas ...");
    v.MostrarDetener(false);
    QCOMPARE(v.windowTitle(), QStringLiteral("Ajustando Apuestas ..."));
    QVERIFY(!parada->isVisible());
  }

  // Durante la optimización, la mejor cuenta y el tiempo que queda; la ventana no cambia de tamaño.
  void optimizacionMejorCuentaYTiempoQueQueda() {
    frmVentanaProceso v(*et);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    const QSize tamano = v.size();
    auto* ciclos = Control<QLabel>(&v, "lblCiclos");
    v.Optimizando(1234);
    QCOMPARE(Control<QLabel>(&v, "lblTitCicloActual")->text(), QStringLiteral("Optimizado :"));
    QCOMPARE(ciclos->text(), QStringLiteral("1.234"));
    struct Caso {
      int segundos;
      const char* texto;
    };
    for (const Caso c : {Caso{45, "1.234 · quedan 45 s"}, Caso{185, "1.234 · quedan 3 min 05 s"},
                         Caso{86400, "1.234 · quedan 24 h 00 min"}, Caso{7500, "1.234 · quedan 2 h 05 min"},
                         Caso{0, "1.234 · quedan 0 s"}}) {
      v.QuedaOptimizar(c.segundos);
      QCOMPARE(ciclos->text(), QString::fromUtf8(c.texto));
    }
    v.Optimizando(1200);  // una cuenta mejor no borra el tiempo
    QCOMPARE(ciclos->text(), QStringLiteral("1.200 · quedan 0 s"));
    QTest::qWait(20);
    QCOMPARE(v.size(), tamano);
  }

  void acercaDeConVersionFechaYEstrellas() {
    frmAcercaDe a(*et, s);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QCOMPARE(a.windowTitle(), QStringLiteral("Acerca de ..."));
    QCOMPARE(Control<QLabel>(&a, "lblPrograma")->text(),
             QStringLiteral("COMBIPLAN ") + QLatin1String(kVersionPrograma));
    const QString fecha = Control<QLabel>(&a, "lblFecha")->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\(\\d\\d/\\d\\d/\\d{4}\\)$")).match(fecha).hasMatch(),
             qPrintable(fecha));
    QCOMPARE(frmAcercaDe::kNumEstrellas, 151);
    const QImage antes = a.grab().toImage();
    for (int i = 0; i < 30; ++i) a.Pasada();
    QVERIFY(a.grab().toImage() != antes);  // las estrellas se mueven
    emit Control<QLabel>(&a, "lblLinkWeb")->linkActivated(QString::fromLatin1(kPaginaWeb));
    QCOMPARE(s.abiertos.back(), std::string(kPaginaWeb));
    Pulsar(Control<QPushButton>(&a, "cmdVolver"));
    QVERIFY(!a.isVisible());
  }
};

QTEST_MAIN(PruebaVentanasAuxiliares)
#include "ventanas_auxiliares_test.moc"
