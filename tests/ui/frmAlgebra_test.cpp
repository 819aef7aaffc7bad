// Álgebra: carga de sistemas (con y sin orden), limpiar, operaciones, guardar con extras.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "files/ui/VistaApuestas.h"
#include "filters/ui/RejillaNumeros.h"
#include "tests/files/Ayuda.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"
#include "tools/ui/frmAlgebra.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::LeerTodo;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaAlgebra : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::filesystem::path dir;

  std::string Fichero(const std::string& nombre, const std::string& texto) {
    std::ofstream(dir / nombre, std::ios::binary) << texto;
    return (dir / nombre).string();
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = ServiciosFalsos();
    dir = std::filesystem::temp_directory_path() / ("ui_algebra_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
  }
  void cleanup() { std::filesystem::remove_all(dir); }

  void ficheroDescendenteSoloConLaCasilla() {
    frmAlgebra f(*et, s);
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("ALGEBRA"));
    const auto ruta = Fichero("desc.txt", "12 10 08 06 04 02\n49 30 20 10 05 01\n");
    s.EncolarFichero(ruta);
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 0));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuCargadas", 0)->text(), QStringLiteral("0"));
    QVERIFY(s.Ultimo().texto.find("no en orden ascendente") != std::string::npos);
    QCOMPARE(s.solicitudes.back().titulo, std::string("Abrir Sistema"));
    QCOMPARE(s.solicitudes.back().filtros.size(), size_t{3});

    Pulsar(Control<QCheckBox>(&f, "chkNumerosSINOrden"));
    s.EncolarFichero(ruta);
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 0));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuCargadas", 0)->text(), QStringLiteral("2"));
    QCOMPARE(Control<QLineEdit>(&f, "txtFicheroASCII", 0)->text(), QStringLiteral("desc.txt"));
    QCOMPARE(Control<QLabel>(&f, "lblTitNumerosS1")->text(), QStringLiteral("11 Números"));
    QVERIFY(Control<CeldaNumero>(&f, "lblNumero", 48)->Marcada());
    QVERIFY(!Control<CeldaNumero>(&f, "lblNumero", 2)->Marcada());
    QCOMPARE(f.Sistema(0).apuestas(1, 1), uint8_t{2});  // guardada ascendente

    // Sistema 2 y limpiarlo no toca el 1.
    s.EncolarFichero(Fichero("s2.txt", "02 04 06 08 10 12\n"));
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 1));
    QCOMPARE(Control<QLabel>(&f, "lblTitNumerosS2")->text(), QStringLiteral("6 Números"));
    Pulsar(Control<QPushButton>(&f, "imgINICombinacion", 1));
    QCOMPARE(Control<QLabel>(&f, "lblTitNumerosS2")->text(), QStringLiteral("0 Números"));
    QCOMPARE(Control<QLabel>(&f, "lblTitNumerosS1")->text(), QStringLiteral("11 Números"));
    QVERIFY(Control<CeldaNumero>(&f, "lblNumero", 48)->Marcada());
  }

  void calculaYGuarda() {
    frmAlgebra f(*et, s);
    f.show();
    Pulsar(Control<QPushButton>(&f, "cmdCalcular"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: NO ESTA CARGADO EL SISTEMA 1"));
    Pulsar(Control<QPushButton>(&f, "cmdGuardar"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"));
    s.EncolarFichero(Fichero("a.txt", "07 08 09 10 11 12\n01 02 03 04 05 06\n"));
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 0));
    s.EncolarFichero(Fichero("b.txt", "07 08 09 10 11 12\n07 08 09 10 11 12\n01 02 03 04 05 06\n"));
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 1));

    Pulsar(Control<QRadioButton>(&f, "optTipo", 4));
    Pulsar(Control<QPushButton>(&f, "cmdCalcular"));
    QVERIFY(Control<QPlainTextEdit>(&f, "txtVentanaResultados")
                ->toPlainText()
                .contains(QStringLiteral("Sistema resultante: 0 apuestas")));
    Pulsar(Control<QPushButton>(&f, "cmdGuardar"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"));

    Pulsar(Control<QRadioButton>(&f, "optTipo", 2));
    QVERIFY(Control<QPlainTextEdit>(&f, "txtVentanaResultados")->toPlainText().isEmpty());
    Pulsar(Control<QPushButton>(&f, "cmdCalcular"));
    QCOMPARE(f.Resultado().NumApuestas(), 2);
    // Con extras pedidos pero ninguno marcado, no guarda.
    Pulsar(Control<QCheckBox>(&f, "chkGuardarREINTEGROS"));
    Pulsar(Control<QPushButton>(&f, "cmdGuardar"));
    QVERIFY(s.Ultimo().texto.find("tiene que seleccionar mínimo 1 número") != std::string::npos);
    Pulsar(Control<CeldaNumero>(&f, "lblEstrella", 4));
    s.EncolarFichero((dir / "suma").string());
    Pulsar(Control<QPushButton>(&f, "cmdGuardar"));
    QCOMPARE(LeerTodo(dir / "suma.txt"), std::string("07 08 09 10 11 12 04\n01 02 03 04 05 06 04\n"));

    // "Ver apuestas": el sistema resultante en la ventana de apuestas; otra operación lo quita.
    std::string filas;
    pruebas::AlAbrirse("frmVerApuestas", [&](QWidget* w) {
      filas = pruebas::FilasDeModelo(Control<VistaApuestas>(w, "tblApuestas")->model());
      Pulsar(Control<QPushButton>(w, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&f, "cmdVerApuestas"));
    QCOMPARE(filas, std::string("07 08 09 10 11 12\n01 02 03 04 05 06\n"));
    Pulsar(Control<QRadioButton>(&f, "optTipo", 3));
    Pulsar(Control<QPushButton>(&f, "cmdVerApuestas"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: No hay apuestas generadas"));
  }

  // Un sistema que el programa escribió con reintegros: el resultado dice que no los lleva; y el resultado
  // no se guarda sobre uno de los sistemas cargados.
  void reintegrosYSistemasDeEntrada() {
    frmAlgebra f(*et, s);
    f.show();
    const std::string a = Fichero("a.txt", "07 08 09 10 11 12 03\n01 02 03 04 05 06 03\n");
    s.EncolarFichero(a);
    Pulsar(Control<QPushButton>(&f, "cmdDesdeFichero", 0));
    Pulsar(Control<QPushButton>(&f, "cmdCalcular"));
    QVERIFY(Control<QPlainTextEdit>(&f, "txtVentanaResultados")
                ->toPlainText()
                .contains(QStringLiteral("Sistema resultante: 2 apuestas\nNOTA: Las apuestas de a.txt llevaban "
                                         "reintegro (7º campo), que no se ha copiado.\n")));
    s.EncolarFichero(a);
    Pulsar(Control<QPushButton>(&f, "cmdGuardar"));
    QCOMPARE(s.Ultimo().texto, "ERROR AL GUARDAR EL FICHERO (Es el mismo fichero que la entrada " + a + ")");
    QCOMPARE(LeerTodo(a), std::string("07 08 09 10 11 12 03\n01 02 03 04 05 06 03\n"));
  }
};

QTEST_MAIN(PruebaAlgebra)
#include "frmAlgebra_test.moc"
