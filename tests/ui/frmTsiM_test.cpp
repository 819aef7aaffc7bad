// Reductor T si M: textos, comprobaciones, búsqueda con y sin ciclos, parada, guardar y ver.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "files/ui/VistaApuestas.h"
#include "filters/ui/RejillaNumeros.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"
#include "tools/ui/frmTsiM.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaTsiM : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::filesystem::path dir;

  std::unique_ptr<frmTsiM> Abrir() {
    auto f = std::make_unique<frmTsiM>(*et, s);
    f->show();
    return f;
  }
  static void Marcar(frmTsiM* f, int desde, int hasta) {
    for (int n = desde; n <= hasta; ++n) Pulsar(Control<QLabel>(f, "lblNumero", n - 1));
  }
  static QString Texto(frmTsiM* f, const char* nombre) {
    if (auto* l = qobject_cast<QLabel*>(combiplan::pruebas::ControlObligatorio(f, QString::fromLatin1(nombre))))
      return l->text();
    return Control<QLineEdit>(f, nombre)->text();
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = ServiciosFalsos();
    dir = std::filesystem::temp_directory_path() / ("ui_tsim_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
    et->Carpetas.datos = dir;
  }
  void cleanup() { std::filesystem::remove_all(dir); }

  void cargaYRefrescaLosTextos() {
    auto f = Abrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("REDUCTOR T SI M"));
    QCOMPARE(Texto(f.get(), "lblK"), QStringLiteral("6"));
    auto* t = Control<QComboBox>(f.get(), "cboTipoReduccion");
    auto* m = Control<QComboBox>(f.get(), "cboM");
    QCOMPARE(t->count(), 6);
    QCOMPARE(t->itemText(0), QStringLiteral("6 (n)"));
    QCOMPARE(t->itemText(5), QStringLiteral("1 (n-5)"));
    QCOMPARE(t->currentIndex(), 1);
    QCOMPARE(m->itemText(0), QStringLiteral("6"));
    QCOMPARE(m->currentText(), QStringLiteral("5"));
    QCOMPARE(Texto(f.get(), "txtTipologiaCombinacion"), QStringLiteral("C(0,6,5,5)"));
    QVERIFY(Control<QCheckBox>(f.get(), "chkActivarCiclos")->isChecked());
    QVERIFY(!Control<QCheckBox>(f.get(), "chkAleatorio")->isChecked());
    QVERIFY(!Control<QFrame>(f.get(), "picVentanaEspera")->isVisible());
    QVERIFY(!Control<QLabel>(f.get(), "lblNumero", 49)->isVisible());  // solo hasta el 49

    Marcar(f.get(), 1, 10);
    QCOMPARE(Texto(f.get(), "lblTipoCombinacion"), QStringLiteral("10 Números"));
    QCOMPARE(Texto(f.get(), "lblApuestasIniciales"), QStringLiteral("210 Apuestas"));
    m->setCurrentIndex(2);
    QCOMPARE(Texto(f.get(), "txtTipologiaCombinacion"), QStringLiteral("C(10,6,5,4)"));
    QCOMPARE(Texto(f.get(), "lblTipoReduccion"), QStringLiteral("5 si 4"));
    Pulsar(Control<QWidget>(f.get(), "imgININumeros"));
    QCOMPARE(Texto(f.get(), "lblTipoCombinacion"), QStringLiteral("0 Números"));
    Control<QComboBox>(f.get(), "cboNumeros")->setCurrentIndex(7);
    Pulsar(Control<QPushButton>(f.get(), "cmdAlazar"));
    QCOMPARE(Texto(f.get(), "lblTipoCombinacion"), QStringLiteral("8 Números"));
    Pulsar(Control<QWidget>(f.get(), "imgALLNumeros"));
    QCOMPARE(Texto(f.get(), "lblTipoCombinacion"), QStringLiteral("49 Números"));
  }

  void rechazaLosParametrosImposibles() {
    auto f = Abrir();
    Marcar(f.get(), 1, 8);
    auto* t = Control<QComboBox>(f.get(), "cboTipoReduccion");
    auto* m = Control<QComboBox>(f.get(), "cboM");
    t->setCurrentIndex(0);
    m->setCurrentIndex(0);
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    m->setCurrentIndex(1);
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    QCOMPARE(s.Textos(),
             (std::vector<std::string>{
                 "ERROR: NO SE PUEDE REDUCIR CON LOS PARAMETROS SELECCIONADOS, LA COMBINACION ES AL DIRECTO",
                 "ERROR: IMPOSIBLE REDUCIR (T > M)"}));
    QCOMPARE(s.mensajes[0].icono, IconoMensaje::Error);
    QCOMPARE(s.cesiones, 0);
    // Con pocos números, el aviso de la búsqueda.
    Pulsar(Control<QWidget>(f.get(), "imgININumeros"));
    t->setCurrentIndex(1);
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    QCOMPARE(s.Ultimo().texto, std::string("AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"));
    QVERIFY(Control<QPushButton>(f.get(), "cmdReducir")->isEnabled());
  }

  void sinCiclosParaEnLaPrimeraCoberturaYGuarda() {
    auto f = Abrir();
    Marcar(f.get(), 1, 10);
    Pulsar(Control<QCheckBox>(f.get(), "chkActivarCiclos"));
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    const int mejor = Texto(f.get(), "txtMejorReduccion").toInt();
    QVERIFY(mejor > 1);
    QCOMPARE(f->Resultado().mejor, mejor);
    QVERIFY(Control<QPushButton>(f.get(), "cmdGuardarASCII")->isEnabled());
    QVERIFY(!Control<QFrame>(f.get(), "picVentanaEspera")->isVisible());

    s.EncolarFichero((dir / "tsim.dat").string());
    Pulsar(Control<QPushButton>(f.get(), "cmdGuardarASCII"));
    std::ifstream fichero(dir / "tsim.txt");
    std::stringstream texto;
    texto << fichero.rdbuf();
    const std::string contenido = texto.str();
    QCOMPARE(static_cast<int>(std::count(contenido.begin(), contenido.end(), '\n')), mejor);
    QCOMPARE(s.solicitudes.back().titulo, std::string("Guardar Apuestas"));

    // "Ver Apuestas": la mejor reducción en la ventana de apuestas, y desde ella en el editor.
    int filas = 0;
    pruebas::AlAbrirse("frmVerApuestas", [&](QWidget* w) {
      filas = Control<VistaApuestas>(w, "tblApuestas")->model()->rowCount();
      Pulsar(Control<QPushButton>(w, "cmdEditor"));
      Pulsar(Control<QPushButton>(w, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(f.get(), "cmdVerBlocNotas"));
    QCOMPARE(filas, mejor);
    QCOMPARE(s.abiertos.size(), size_t{1});
    QVERIFY(std::filesystem::exists(dir / "COMBIPLAN_TSIM.txt"));

    // Cambiar M pone la cuenta a 0 pero conserva las apuestas.
    Control<QComboBox>(f.get(), "cboM")->setCurrentIndex(2);
    QCOMPARE(Texto(f.get(), "txtMejorReduccion"), QStringLiteral("0"));
    QCOMPARE(f->Resultado().mejor, mejor);
  }

  void conCiclosSigueHastaStop() {
    auto f = Abrir();
    Marcar(f.get(), 1, 12);
    bool bloqueado = false, espera = false;
    QString ciclos;
    s.alCeder = [&]() {
      bloqueado =
          !Control<QPushButton>(f.get(), "cmdVolver")->isEnabled() && !Control<QComboBox>(f.get(), "cboM")->isEnabled();
      espera = Control<QFrame>(f.get(), "picVentanaEspera")->isVisible();
      ciclos = Control<QLabel>(f.get(), "lblCiclos")->text();
      if (ciclos == QStringLiteral("Ciclo actual: 5")) Pulsar(Control<QPushButton>(f.get(), "cmdStop"));
    };
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    QVERIFY(bloqueado);
    QVERIFY(espera);
    QCOMPARE(ciclos, QStringLiteral("Ciclo actual: 5"));
    QVERIFY(Texto(f.get(), "txtMejorReduccion").toInt() > 0);
    QVERIFY(!Control<QFrame>(f.get(), "picVentanaEspera")->isVisible());
    QVERIFY(Control<QPushButton>(f.get(), "cmdVolver")->isEnabled());
  }

  // La rejilla sin ratón: una parada del tabulador con la casilla actual enmarcada, flechas que saltan
  // los números ocultos (solo hasta el 49) y Espacio que marca como un clic.
  void rejillaConTeclado() {
    auto f = Abrir();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    auto* rejilla = Control<RejillaNumeros>(f.get(), "rejilla_lblNumero");
    Control<QPushButton>(f.get(), "cmdVolver")->setFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget() != rejilla; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rejilla);
    auto* marco = Control<QFrame>(f.get(), "marcoFoco");
    auto enMarco = [&](int n) {
      return marco->isVisible() && marco->geometry().contains(rejilla->Celda(n)->geometry().center());
    };
    QVERIFY(enMarco(1));
    struct Paso {
      Qt::Key tecla;
      int numero;  // la casilla actual tras la tecla
    };
    for (const Paso& p : {Paso{Qt::Key_Left, 1}, Paso{Qt::Key_Right, 2}, Paso{Qt::Key_Down, 12}, Paso{Qt::Key_Up, 2},
                          Paso{Qt::Key_End, 49}, Paso{Qt::Key_Down, 49}, Paso{Qt::Key_Right, 49}, Paso{Qt::Key_Up, 39},
                          Paso{Qt::Key_Home, 1}, Paso{Qt::Key_Right, 2}}) {
      QTest::keyClick(rejilla, p.tecla);
      QVERIFY2(enMarco(p.numero), qPrintable(QString::number(p.numero)));
    }
    QTest::keyClick(rejilla, Qt::Key_Space);
    QVERIFY(rejilla->Marcado(2));
    QCOMPARE(Texto(f.get(), "lblTipoCombinacion"), QStringLiteral("1 Números"));
    QTest::keyClick(rejilla, Qt::Key_Space);
    QVERIFY(!rejilla->Marcado(2));
    // Un clic hace actual la casilla; Tab deja la rejilla.
    Pulsar(rejilla->Celda(17));
    QVERIFY(rejilla->Marcado(17));
    QVERIFY(enMarco(17));
    QTest::keyClick(rejilla, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != rejilla);
    QVERIFY(!marco->isVisible());
  }

  // Durante la búsqueda la rejilla se deshabilita, pero los números elegidos se siguen viendo marcados; la
  // ventana no cambia de tamaño ni al mostrar el progreso ni al acabar.
  void laBusquedaNoBorraLasMarcasNiMueveLaVentana() {
    auto f = Abrir();
    Marcar(f.get(), 1, 12);
    QCoreApplication::processEvents();
    const QSize antes = f->size();
    auto* rejilla = Control<RejillaNumeros>(f.get(), "rejilla_lblNumero");
    // Claridad del fondo de una casilla (dentro de su borde), como se ve en la ventana.
    auto fondo = [&f](QWidget* celda) {
      return QColor(f->grab().toImage().pixel(celda->mapTo(f.get(), QPoint(3, celda->height() / 2)))).lightness();
    };
    int marcada = -1, libre = -1;
    QSize durante;
    s.alCeder = [&]() {
      QCoreApplication::processEvents();  // lo que hace la cesión de verdad: la ventana se redibuja
      if (marcada < 0) {
        QVERIFY(!rejilla->Celda(3)->isEnabled());
        marcada = fondo(rejilla->Celda(3));
        libre = fondo(rejilla->Celda(20));
        durante = f->size();
      }
      Pulsar(Control<QPushButton>(f.get(), "cmdStop"));
    };
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    QVERIFY2(marcada < 160 && libre > 200, qPrintable(QStringLiteral("%1 / %2").arg(marcada).arg(libre)));
    QCOMPARE(durante, antes);
    QCoreApplication::processEvents();
    QCOMPARE(f->size(), antes);
  }

  void stopAntesDeLaPrimeraCoberturaYVolver() {
    auto f = Abrir();
    Marcar(f.get(), 1, 16);
    s.alCeder = [&]() { Pulsar(Control<QPushButton>(f.get(), "cmdStop")); };
    Pulsar(Control<QPushButton>(f.get(), "cmdReducir"));
    QCOMPARE(Texto(f.get(), "txtMejorReduccion"), QStringLiteral("0"));
    Pulsar(Control<QPushButton>(f.get(), "cmdGuardarASCII"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: No hay apuestas generadas"));
    QVERIFY(!f->close());  // el cierre de la barra de título se rechaza
    Pulsar(Control<QPushButton>(f.get(), "cmdVolver"));
    QCOMPARE(f->result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(PruebaTsiM)
#include "frmTsiM_test.moc"
