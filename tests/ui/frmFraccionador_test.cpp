// Fraccionador: modos, lista de tamaños con su total y límites, carga y fraccionado.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"
#include "tools/ui/frmFraccionador.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Escribir;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaFraccionador : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::filesystem::path dir;

  static void Anadir(frmFraccionador* f, const QString& v) {
    Escribir(Control<QLineEdit>(f, "txtADD"), v);
    Pulsar(Control<QPushButton>(f, "cmdADD"));
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = ServiciosFalsos();
    dir = std::filesystem::temp_directory_path() / ("ui_fracc_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
  }
  void cleanup() { std::filesystem::remove_all(dir); }

  void listaDeTamanos() {
    frmFraccionador f(*et, s);
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("FRACCIONADOR"));
    QVERIFY(Control<QLineEdit>(&f, "txtNumeroTramos")->isEnabled());
    QVERIFY(!Control<QLineEdit>(&f, "txtADD")->isEnabled());
    Pulsar(Control<QRadioButton>(&f, "optTipoFraccionado", 1));
    QVERIFY(!Control<QLineEdit>(&f, "txtNumeroTramos")->isEnabled());
    Anadir(&f, QStringLiteral("5"));
    Anadir(&f, QStringLiteral("10"));
    Anadir(&f, QStringLiteral("2a0"));  // la letra se traga
    QCOMPARE(Control<QLabel>(&f, "lblTotal")->text(), QStringLiteral("Total: 35"));
    Pulsar(Control<QPushButton>(&f, "cmdBorrarUna"));
    QCOMPARE(s.Ultimo().texto, std::string("DEBE SELECCIONAR UN VALOR PARA ELIMINARLO"));
    auto* lista = Control<QListWidget>(&f, "lstNumeroApuestas");
    lista->setCurrentRow(1);
    Pulsar(Control<QPushButton>(&f, "cmdBorrarUna"));
    QCOMPARE(Control<QLabel>(&f, "lblTotal")->text(), QStringLiteral("Total: 25"));
    for (int i = 0; i < 28; ++i) Anadir(&f, QStringLiteral("1"));
    QCOMPARE(lista->count(), 30);
    Anadir(&f, QStringLiteral("1"));
    QCOMPARE(lista->count(), 30);
    QCOMPARE(s.Ultimo().texto, std::string("SOLO SE PUEDEN AÑADIR 30 VALORES"));
    QCOMPARE(s.Ultimo().icono, IconoMensaje::Aviso);
    Pulsar(Control<QPushButton>(&f, "cmdBorrarTodas"));
    QCOMPARE(Control<QLabel>(&f, "lblTotal")->text(), QStringLiteral("Total: 0"));
    // Intro en la caja añade lo escrito, como el botón.
    auto* caja = Control<QLineEdit>(&f, "txtADD");
    caja->clear();  // el valor que no cupo sigue en la caja
    Escribir(caja, QStringLiteral("7"));
    QTest::keyClick(caja, Qt::Key_Return);
    QCOMPARE(lista->count(), 1);
    QCOMPARE(Control<QLabel>(&f, "lblTotal")->text(), QStringLiteral("Total: 7"));
  }

  void cargaYFracciona() {
    frmFraccionador f(*et, s);
    f.show();
    Pulsar(Control<QPushButton>(&f, "cmdFraccionar"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: NO HAY NINGUN FICHERO CARGADO PARA FRACCIONAR"));
    std::string texto;
    for (int b = 0; b < 7; ++b) texto += "01 02 03 04 05 " + std::to_string(10 + b) + "\n";
    std::ofstream(dir / "sis.txt") << texto;
    s.EncolarFichero((dir / "sis.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero"));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuCargadas")->text(), QStringLiteral("7"));
    QCOMPARE(Control<QLineEdit>(&f, "txtFicheroASCII")->toolTip(), QString::fromStdString((dir / "sis.txt").string()));
    auto* tramos = Control<QLineEdit>(&f, "txtNumeroTramos");
    tramos->clear();
    Escribir(tramos, QStringLiteral("3"));
    Pulsar(Control<QPushButton>(&f, "cmdFraccionar"));
    QVERIFY(s.Ultimo().texto.find("Se han generado 3 ficheros") != std::string::npos);
    QVERIFY(std::filesystem::exists(dir / "sis_F3.txt"));
    QCOMPARE(std::filesystem::file_size(dir / "sis_F1.txt"), std::uintmax_t{3 * 18});
    Pulsar(Control<QPushButton>(&f, "imgINICombinacion"));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuCargadas")->text(), QStringLiteral("0"));
    QVERIFY(f.Origen().N() == 0);
  }

  // Un fraccionado en menos partes que el anterior borra las que sobran y lo dice; las apuestas con
  // reintegro (7º campo) pierden su reintegro en las partes, y el mensaje lo dice una vez.
  void partesSobrantesYReintegros() {
    frmFraccionador f(*et, s);
    f.show();
    std::string texto;
    for (int b = 0; b < 8; ++b) texto += "01 02 03 04 05 " + std::to_string(10 + b) + " 0" + std::to_string(b) + "\n";
    std::ofstream(dir / "sis.txt") << texto;
    s.EncolarFichero((dir / "sis.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero"));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuCargadas")->text(), QStringLiteral("8"));
    auto* tramos = Control<QLineEdit>(&f, "txtNumeroTramos");
    tramos->clear();
    Escribir(tramos, QStringLiteral("4"));
    Pulsar(Control<QPushButton>(&f, "cmdFraccionar"));
    QVERIFY(std::filesystem::exists(dir / "sis_F4.txt"));
    const std::string nota = "NOTA: Las apuestas de sis.txt llevaban reintegro (7º campo), que no se ha copiado.";
    QCOMPARE(s.Ultimo().texto.substr(s.Ultimo().texto.find('\n') + 1), nota);
    tramos->clear();
    Escribir(tramos, QStringLiteral("2"));
    s.respuestas.push_back(Respuesta::Si);
    Pulsar(Control<QPushButton>(&f, "cmdFraccionar"));
    QCOMPARE(s.mensajes[s.mensajes.size() - 2].texto,
             std::string("Ya existen ficheros con los nombres de las partes.\nSe reemplazarán: sis_F1.txt, "
                         "sis_F2.txt\nSe borrarán: sis_F3.txt, sis_F4.txt\n¿ Desea continuar ?"));
    QVERIFY(s.Ultimo().texto.find("\nSe han borrado 2 de un fraccionado anterior en más partes (sis_F3.txt ... "
                                  "sis_F4.txt).\n" +
                                  nota) != std::string::npos);
    QVERIFY(!std::filesystem::exists(dir / "sis_F3.txt"));
    QCOMPARE(std::filesystem::file_size(dir / "sis_F1.txt") + std::filesystem::file_size(dir / "sis_F2.txt"),
             std::uintmax_t{8 * 18});
  }
};

QTEST_MAIN(PruebaFraccionador)
#include "frmFraccionador_test.moc"
