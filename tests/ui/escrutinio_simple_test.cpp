// Escrutador simple en pantalla: marcar, escrutar, páginas, ir a apuesta, automático, premiadas,
// calculadora de premios y cierre.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "scrutiny/ui/frmEscrutarSimple.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::AlAbrirse;
using combiplan::pruebas::Control;
using combiplan::pruebas::Escribir;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

namespace {

QString Estilo(QWidget* w) { return w->styleSheet(); }
bool Fondo(QWidget* w, const char* rrggbb) {
  return Estilo(w).contains(QStringLiteral("background:#") + QLatin1String(rrggbb));
}

}  // namespace

class PruebaEscrutarSimple : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;

  // 17 apuestas: 6 aciertos, 5+C, 3 aciertos y 14 de ninguno con la combinación 1..6 C7.
  void Apuestas(int K = 6) {
    et->ApuestasReducidas.Redimensionar(17, K);
    const int filas[3][6] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 20, 21, 22}};
    for (int32_t b = 1; b <= 17; ++b)
      for (int i = 1; i <= K; ++i)
        et->ApuestasReducidas(b, i) = static_cast<uint8_t>(b <= 3 ? filas[b - 1][i - 1] : 30 + i);
    et->ExtrasPorApuesta.assign(18, 2);
    for (int n = 1; n <= 7; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  }
  void Numero(QWidget* v, int n, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseClick(Control<QLabel>(v, "lblNumero", n - 1), boton);
  }
  int Marcados(QWidget* v) {
    int c = 0;
    for (int n = 1; n <= 49; ++n)
      c += Control<QLabel>(v, "lblNumero", n - 1)->styleSheet().contains(QStringLiteral("color:white")) ? 1 : 0;
    return c;
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = ServiciosFalsos{};
  }

  void marcarEscrutarYPaginas() {
    Apuestas();
    frmEscrutarSimple v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.windowTitle(), QStringLiteral("ESCRUTADOR SIMPLE"));
    auto* premios = Control<QPlainTextEdit>(&v, "txtPremios");
    QVERIFY(premios->toPlainText().contains(QStringLiteral("De 0      :  17")));  // sin números: todas de 0
    QVERIFY(!Control<QLabel>(&v, "lblNumero", 49)->isVisible());                  // solo hasta el 49
    QCOMPARE(Control<QLabel>(&v, "lblEtqPremio", 1)->text(), QStringLiteral("De 5+C/5"));
    for (int n = 1; n <= 7; ++n) Numero(&v, n);  // el séptimo no entra
    QCOMPARE(Marcados(&v), 6);
    Numero(&v, 40);
    QCOMPARE(Marcados(&v), 6);
    QVERIFY(Fondo(Control<QLabel>(&v, "lblNumero", 0), "008000"));
    Pulsar(Control<QPushButton>(&v, "cmdEscrutar"));  // sin complementario: aviso
    QCOMPARE(s.Ultimo().texto, std::string("AVISO: tiene que marcar 6 números y el complementario"));
    QCOMPARE(s.Ultimo().icono, IconoMensaje::Aviso);
    Control<QComboBox>(&v, "cboComplementario")->setCurrentIndex(7);
    Pulsar(Control<QPushButton>(&v, "cmdEscrutar"));
    QCOMPARE(premios->toPlainText().split(QLatin1Char('\n')).mid(0, 6),
             QStringList({QStringLiteral("Apuestas : 17"), QStringLiteral("De 6      :  1"),
                          QStringLiteral("De 5+C :  1"), QStringLiteral("De 5      :  -"),
                          QStringLiteral("De 4      :  -"), QStringLiteral("De 3      :  1")}));
    const char* cuentas[] = {"1", "1", "0", "0", "1"};
    for (int i = 0; i < 5; ++i)
      QCOMPARE(Control<QLineEdit>(&v, "txtCalculadoraPremios", i)->text(), QString::fromLatin1(cuentas[i]));
    QCOMPARE(Control<QLabel>(&v, "lblAciertosN", 1)->text(), QStringLiteral("5+C"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblAciertosN", 0), "00ff00"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblAciertosN", 1), "c0ffc0"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblAciertosN", 2), "ffffc0"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblAciertosN", 3), "e0e0e0"));
    QCOMPARE(Control<QLabel>(&v, "lblColumna", 12 * 2 + 3)->text(), QStringLiteral("20"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblColumna", 12 * 2 + 3), "ffc0c0"));
    QVERIFY(Fondo(Control<QLabel>(&v, "lblColumna", 12 * 2 + 2), "ffffff"));
    QCOMPARE(Control<QLabel>(&v, "lblNumeroBoleto")->text(), QStringLiteral("1-8"));
    QVERIFY(!Control<QPushButton>(&v, "cmdRetroceder")->isEnabled());

    Pulsar(Control<QPushButton>(&v, "cmdUltimo"));  // N = 17: tercera página con una columna
    QCOMPARE(v.PaginaActual(), 3);
    QCOMPARE(Control<QLabel>(&v, "lblNumeroBoleto")->text(), QStringLiteral("17-24"));
    QCOMPARE(Control<QLabel>(&v, "lblNuApuesta", 7)->text(), QStringLiteral("24"));
    QCOMPARE(Control<QLabel>(&v, "lblColumna", 0)->text(), QStringLiteral("31"));
    QCOMPARE(Control<QLabel>(&v, "lblColumna", 12)->text(), QString());
    QVERIFY(Fondo(Control<QLabel>(&v, "lblColumna", 12), "ffffff"));
    QVERIFY(!Control<QPushButton>(&v, "cmdAvanzar")->isEnabled());
    QVERIFY(Control<QPushButton>(&v, "cmdRetroceder")->isEnabled());
    Pulsar(Control<QPushButton>(&v, "cmdRetroceder"));
    QCOMPARE(v.PaginaActual(), 2);

    auto* ir = Control<QLineEdit>(&v, "txtIrApuesta");
    ir->clear();
    Escribir(ir, QStringLiteral("x9"));  // solo cifras
    QCOMPARE(ir->text(), QStringLiteral("9"));
    QTest::keyClick(ir, Qt::Key_Return);
    QCOMPARE(v.PaginaActual(), 2);
    ir->setText(QStringLiteral("1"));
    QTest::keyClick(ir, Qt::Key_Return);
    QCOMPARE(v.PaginaActual(), 1);
    for (const char* malo : {"0", "18"}) {
      ir->setText(QString::fromLatin1(malo));
      QTest::keyClick(ir, Qt::Key_Return);
      QCOMPARE(s.Ultimo().texto, std::string("ERROR: EL NUMERO DE APUESTA DEBE ESTAR ENTRE 1 y 17"));
      QCOMPARE(s.Ultimo().icono, IconoMensaje::Error);
      QCOMPARE(ir->text(), QStringLiteral("1"));
    }

    // Volver valida antes de cerrar y deja la combinación en el espacio de trabajo.
    Numero(&v, 6);  // quedan 5
    Pulsar(Control<QPushButton>(&v, "cmdVolver"));
    QCOMPARE(s.Ultimo().texto, std::string("AVISO: tiene que marcar 6 números"));
    QVERIFY(v.isVisible());
    QVERIFY(!v.close());  // la X no cierra
    Numero(&v, 9);
    Control<QComboBox>(&v, "cboReintegro")->setCurrentIndex(2);
    Pulsar(Control<QPushButton>(&v, "cmdVolver"));
    QVERIFY(!v.isVisible());
    QCOMPARE(et->Ganadora.numeros, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 9}));
    QCOMPARE(et->Ganadora.indiceComplementario, 7);
    QCOMPARE(et->Ganadora.indiceReintegro, 2);
  }

  // La combinación ganadora sin ratón: la rejilla es una parada del tabulador, Espacio marca el número
  // actual y Mayús+F10 (el botón derecho) lo fija para el sorteo automático. Escrutar no cambia el
  // tamaño de la ventana.
  void combinacionConTecladoYEscrutarSinSaltos() {
    Apuestas();
    frmEscrutarSimple v(*et, s);
    v.show();
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    auto* uno = Control<QLabel>(&v, "lblNumero", 0);
    QWidget* rejilla = uno->parentWidget();
    Control<QPushButton>(&v, "cmdVolver")->setFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget() != rejilla; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rejilla);
    QTest::keyClick(rejilla, Qt::Key_Space);
    for (int n = 2; n <= 6; ++n) {
      QTest::keyClick(rejilla, Qt::Key_Right);
      QTest::keyClick(rejilla, Qt::Key_Space);
    }
    QCOMPARE(Marcados(&v), 6);
    QTest::keyClick(rejilla, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(Control<QLabel>(&v, "lblNumero", 5)->styleSheet().contains(QStringLiteral("2px solid black")));
    QTest::keyClick(rejilla, Qt::Key_Down);  // 16: fuera del límite de seis, no se marca
    QTest::keyClick(rejilla, Qt::Key_Space);
    QCOMPARE(Marcados(&v), 6);

    Control<QComboBox>(&v, "cboComplementario")->setCurrentIndex(7);
    QCoreApplication::processEvents();
    const QSize antes = v.size();
    Pulsar(Control<QPushButton>(&v, "cmdEscrutar"));
    QCoreApplication::processEvents();
    QVERIFY(Control<QPlainTextEdit>(&v, "txtPremios")->toPlainText().contains(QStringLiteral("De 6      :  1")));
    QCOMPARE(v.size(), antes);
  }

  void automaticoConChinchetasYLimpiar() {
    Apuestas();
    frmEscrutarSimple v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    Numero(&v, 11);
    Numero(&v, 44);
    Numero(&v, 11, Qt::RightButton);  // chincheta
    Numero(&v, 44, Qt::RightButton);
    Numero(&v, 44, Qt::RightButton);  // se quita
    for (int vez = 0; vez < 5; ++vez) {
      s.reloj.segundo = vez * 7;
      Pulsar(Control<QPushButton>(&v, "cmdAuto"));
      QCOMPARE(Marcados(&v), 6);
      QVERIFY(Control<QLabel>(&v, "lblNumero", 10)->styleSheet().contains(QStringLiteral("color:white")));
      QVERIFY(Control<QComboBox>(&v, "cboComplementario")->currentIndex() > 0);
      QCOMPARE(Control<QPlainTextEdit>(&v, "txtPremios")->toPlainText().left(13), QStringLiteral("Apuestas : 17"));
    }
    QCOMPARE(et->Ganadora.numeros.size(), size_t{7});
    Pulsar(Control<QToolButton>(&v, "imgININumeros"));
    QCOMPARE(Marcados(&v), 0);
    QCOMPARE(Control<QComboBox>(&v, "cboComplementario")->currentIndex(), 0);
    QVERIFY(Control<QPlainTextEdit>(&v, "txtPremios")->toPlainText().contains(QStringLiteral("De 0      :  17")));
  }

  void otroKSinComplementario() {
    AplicarTipoJuego(*et, 0);
    FijarK(*et, 5);
    Apuestas(5);
    et->Ganadora.numeros = {0, 1, 2, 3, 4, 5};
    frmEscrutarSimple v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(!Control<QPushButton>(&v, "cmdCalculadoraPremios")->isVisible());
    QVERIFY(!Control<QComboBox>(&v, "cboComplementario")->isVisible());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(Control<QLabel>(&v, "lblEtqPremio", i)->text(), QStringLiteral("De %1").arg(5 - i));
    QCOMPARE(Control<QPlainTextEdit>(&v, "txtPremios")->toPlainText(),
             QStringLiteral("Apuestas : 17\nDe 05     :  2\nDe 04     :  -\nDe 03     :  1\nDe 02     :  -\n"
                            "De 01     :  -\nDe 00     :  14\n"));
    auto* tipos = Control<QComboBox>(&v, "cboTipoPremioaMostrar");
    QCOMPARE(tipos->count(), 5);
    QCOMPARE(tipos->itemText(4), QStringLiteral("Sólo>4"));
    QVERIFY(!Control<QLabel>(&v, "lblColumna", 5)->isVisible());  // fila 6 con K = 5
  }

  void premiadasSeGuardanYCalculadoraDevuelveLaCombinacion() {
    Apuestas();
    et->Ganadora.numeros = {0, 1, 2, 3, 4, 5, 6};
    et->Ganadora.indiceComplementario = 7;
    frmEscrutarSimple v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    Control<QComboBox>(&v, "cboTipoPremioaMostrar")->setCurrentIndex(3);  // "Sólo>3"
    const auto ruta = std::filesystem::temp_directory_path() / "combiplan_premiadas_prueba.txt";
    bool visto = false;
    AlAbrirse("frmBoletosPremiados", [&](QWidget* w) {
      visto = true;
      QCOMPARE(Control<QTableWidget>(w, "tblPremiadas")->rowCount(), 3);  // al menos 3 aciertos
      QCOMPARE(Control<QTableWidget>(w, "tblPremiadas")->item(1, 2)->text(), QStringLiteral("5+C"));
      s.EncolarFichero(ruta.string());
      Pulsar(Control<QPushButton>(w, "cmdGuardar"));
      Pulsar(Control<QPushButton>(w, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&v, "cmdVerBoletosPremiados"));
    QVERIFY(visto);
    std::ifstream f(ruta);
    std::stringstream texto;
    texto << f.rdbuf();
    QVERIFY(texto.str().find("[01] [02] [03] [04] [05]  07") != std::string::npos);
    QVERIFY(texto.str().find("Sólo>3 (3)") != std::string::npos);
    std::filesystem::remove(ruta);

    visto = false;
    AlAbrirse("frmCalculadoraPremios", [&](QWidget* w) {
      visto = true;
      QCOMPARE(Control<QLineEdit>(w, "txtCalculadoraAciertos", 0)->text(), QStringLiteral("1"));
      QCOMPARE(Control<QLineEdit>(w, "txtCalculadoraAciertos", 1)->text(), QStringLiteral("1"));
      Control<QLineEdit>(w, "txtCombinacionGanadora")
          ->setText(QStringLiteral("20 - 21 - 22 - 01 - 02 - 03 C(05) R(8)"));
      Pulsar(Control<QPushButton>(w, "cmdCogerColumnaGanadora"));
    });
    Pulsar(Control<QPushButton>(&v, "cmdCalculadoraPremios"));
    QVERIFY(visto);
    QCOMPARE(et->Ganadora.numeros, (std::vector<uint8_t>{0, 1, 2, 3, 20, 21, 22}));
    QCOMPARE(Control<QComboBox>(&v, "cboComplementario")->currentIndex(), 5);
    QCOMPARE(Control<QComboBox>(&v, "cboReintegro")->currentIndex(), 8);
    QVERIFY(Control<QPlainTextEdit>(&v, "txtPremios")->toPlainText().contains(QStringLiteral("De 6      :  1")));
    QVERIFY(Control<QLabel>(&v, "lblNumero", 19)->styleSheet().contains(QStringLiteral("background:#ff0000")));
  }
};

QTEST_MAIN(PruebaEscrutarSimple)
#include "escrutinio_simple_test.moc"
