// Opciones de reducción y su vuelta a la ventana principal.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/ui/frmReduccion.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Escribir;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaReduccion : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;

  std::unique_ptr<frmReduccion> Abrir() {
    auto f = std::make_unique<frmReduccion>(*et, s);
    f->show();
    return f;
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
  }

  void cargaLosValoresYLosDevuelve() {
    auto f = Abrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Opciones de Reducción"));
    QCOMPARE(Control<QComboBox>(f.get(), "cboMetodo")->currentText(), QStringLiteral("Optimus"));
    QCOMPARE(Control<QComboBox>(f.get(), "cboTipoReduccion")->count(), 5);
    QVERIFY(Control<QRadioButton>(f.get(), "optTipo", 1)->isChecked());
    QCOMPARE(Control<QLineEdit>(f.get(), "txtPorcentaje")->text(), QStringLiteral("100"));
    QVERIFY(!Control<QLineEdit>(f.get(), "txtNColumnas")->isEnabled());
    QVERIFY(!Control<QCheckBox>(f.get(), "chkApuestasExactas")->isEnabled());
    QVERIFY(Control<QCheckBox>(f.get(), "chkActivarCiclos")->isChecked());
    QCOMPARE(Control<QCheckBox>(f.get(), "chkActivarCiclos")->toolTip(),
             QStringLiteral("Activa y desactiva los ciclos en la reducción"));

    Pulsar(Control<QRadioButton>(f.get(), "optTipo", 0));
    auto* columnas = Control<QLineEdit>(f.get(), "txtNColumnas");
    columnas->clear();
    Escribir(columnas, QStringLiteral("12a5"));  // la letra se traga con un pitido
    QCOMPARE(columnas->text(), QStringLiteral("125"));
    QCOMPARE(s.pitidos, 1);
    Pulsar(Control<QCheckBox>(f.get(), "chkApuestasExactas"));
    Control<QComboBox>(f.get(), "cboMetodo")->setCurrentIndex(0);
    Control<QComboBox>(f.get(), "cboTipoReduccion")->setCurrentIndex(2);
    Pulsar(Control<QCheckBox>(f.get(), "chkAleatorio"));
    Pulsar(Control<QPushButton>(f.get(), "cmdVolver"));
    QCOMPARE(f->result(), int(QDialog::Accepted));
    QCOMPARE(et->Opciones.ActivarNumeroApuestas, int16_t{1});
    QCOMPARE(et->Opciones.NuApuestas, 125);
    QCOMPARE(et->Opciones.ApuestasExactas, int16_t{1});
    QCOMPARE(et->Opciones.Metodo, int16_t{0});
    QCOMPARE(et->Opciones.Tipo, int16_t{2});
    QCOMPARE(et->Opciones.Aleatorio, int16_t{1});
  }

  void porcentajeDesmarcaExactasYVaciosPorDefecto() {
    et->Opciones.ActivarNumeroApuestas = 1;
    et->Opciones.ApuestasExactas = 1;
    auto f = Abrir();
    QVERIFY(Control<QCheckBox>(f.get(), "chkApuestasExactas")->isChecked());
    Pulsar(Control<QRadioButton>(f.get(), "optTipo", 1));
    QVERIFY(!Control<QCheckBox>(f.get(), "chkApuestasExactas")->isChecked());
    QVERIFY(!Control<QCheckBox>(f.get(), "chkApuestasExactas")->isEnabled());
    Control<QLineEdit>(f.get(), "txtPorcentaje")->clear();
    Control<QLineEdit>(f.get(), "txtNColumnas")->setText(QStringLiteral("  "));
    Pulsar(Control<QPushButton>(f.get(), "cmdVolver"));
    QCOMPARE(et->Opciones.Porcentaje, int16_t{100});
    QCOMPARE(et->Opciones.NuApuestas, 1);
    QCOMPARE(et->Opciones.ApuestasExactas, int16_t{0});
    QCOMPARE(et->Opciones.ActivarNumeroApuestas, int16_t{0});

    auto g = Abrir();
    Control<QLineEdit>(g.get(), "txtPorcentaje")->setText(QStringLiteral("40"));
    Pulsar(Control<QPushButton>(g.get(), "cmdPorcentaje"));
    QCOMPARE(Control<QLineEdit>(g.get(), "txtPorcentaje")->text(), QStringLiteral("100"));
  }

  void conKTresYCincoSinExactas() {
    FijarK(*et, 3);
    auto f = Abrir();
    auto* tipos = Control<QComboBox>(f.get(), "cboTipoReduccion");
    QCOMPARE(tipos->count(), 3);
    QCOMPARE(tipos->itemText(0), QStringLiteral("3 (n)"));
    QCOMPARE(tipos->itemText(2), QStringLiteral("1 (n-2)"));
    f.reset();
    FijarK(*et, 5);
    et->Opciones.ApuestasExactas = 1;
    auto g = Abrir();
    QVERIFY(!Control<QCheckBox>(g.get(), "chkApuestasExactas")->isVisible());
    QVERIFY(!Control<QLabel>(g.get(), "lblApuestasExactas")->isVisible());
    Pulsar(Control<QPushButton>(g.get(), "cmdVolver"));
    QCOMPARE(et->Opciones.ApuestasExactas, int16_t{0});
  }

  void optimizarConSusSegundos() {
    auto f = Abrir();
    auto* chk = Control<QCheckBox>(f.get(), "chkOptimizar");
    auto* segundos = Control<QLineEdit>(f.get(), "txtSegundosOptimizar");
    QVERIFY(!chk->isChecked());
    QCOMPARE(segundos->text(), QStringLiteral("20"));
    QVERIFY(!segundos->isEnabled());
    Pulsar(chk);
    QVERIFY(segundos->isEnabled());
    segundos->clear();
    Escribir(segundos, QStringLiteral("4x5"));
    QCOMPARE(segundos->text(), QStringLiteral("45"));
    Pulsar(Control<QPushButton>(f.get(), "cmdVolver"));
    QCOMPARE(et->Opciones.Optimizar, int16_t{1});
    QCOMPARE(et->Opciones.SegundosOptimizar, 45);

    // Vuelve a abrirse como se dejó; en blanco son los segundos de siempre y 0 es 1.
    auto g = Abrir();
    QVERIFY(Control<QCheckBox>(g.get(), "chkOptimizar")->isChecked());
    QCOMPARE(Control<QLineEdit>(g.get(), "txtSegundosOptimizar")->text(), QStringLiteral("45"));
    Control<QLineEdit>(g.get(), "txtSegundosOptimizar")->clear();
    Pulsar(Control<QPushButton>(g.get(), "cmdVolver"));
    QCOMPARE(et->Opciones.SegundosOptimizar, kSegundosOptimizarPorDefecto);
    auto h = Abrir();
    Control<QLineEdit>(h.get(), "txtSegundosOptimizar")->setText(QStringLiteral("0"));
    Pulsar(Control<QCheckBox>(h.get(), "chkOptimizar"));
    Pulsar(Control<QPushButton>(h.get(), "cmdVolver"));
    QCOMPARE(et->Opciones.SegundosOptimizar, 1);
    QCOMPARE(et->Opciones.Optimizar, int16_t{0});
  }

  void cerrarDeOtraFormaNoGuarda() {
    auto f = Abrir();
    Control<QComboBox>(f.get(), "cboMetodo")->setCurrentIndex(0);
    QVERIFY(!f->close());  // sin botón de cerrar: solo "&Volver"
    f->reject();
    QCOMPARE(et->Opciones.Metodo, kMetodoOptimus);
  }

  void volverALaPrincipalMuestraElNivel() {
    frmPrincipal v(*et, s);
    v.show();
    for (int n = 1; n <= 10; ++n) Pulsar(Control<QPushButton>(&v, "lblNumero", n - 1));
    pruebas::AlAbrirseModal([](QWidget* w) {
      Control<QComboBox>(w, "cboTipoReduccion")->setCurrentIndex(2);
      Pulsar(Control<QPushButton>(w, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&v, "cmdVerOpcionesReduccion"));
    QCOMPARE(Control<QComboBox>(&v, "cboT")->currentText(), QStringLiteral("4 (n-2)"));
    QCOMPARE(Control<QLabel>(&v, "lblTipoReduccion")->text(), QStringLiteral("4 (n-2)"));
    QCOMPARE(Control<QLineEdit>(&v, "txtTipologiaCombinacion")->text(),
             QStringLiteral("C(V,K,T,M L=1)=>C(10,6,4,6 L=1)"));
    v.Salir();
  }
};

QTEST_MAIN(PruebaReduccion)
#include "reduccion_test.moc"
