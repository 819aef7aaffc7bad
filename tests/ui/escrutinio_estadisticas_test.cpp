// Estadísticas de sorteos en pantalla: carga, consulta con día, gráfico, informe, errores y limpieza.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "scrutiny/ui/frmEstadisticas.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"
#include "tests/ui/EntornoEscrutinio.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaEstadisticas : public QObject, public pruebas::EntornoEscrutinio {
  Q_OBJECT

 private slots:
  void init() { Iniciar("combiplan_estadisticas_ui"); }
  void cleanup() { Terminar(); }

  void cargarConsultarYGrafico() {
    frmEstadisticas v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(Control<QLineEdit>(&v, "txtTemporadaHASTA")->text(), QStringLiteral("2026"));
    QCOMPARE(Control<QComboBox>(&v, "cboDia")->currentText(), QStringLiteral("Todos"));
    s.EncolarFichero(
        Fichero("s.txt", "01,02,03,04,05,06 2007 1 J\n1,2,3,4,5,6 2007 1 J\n10,20,30,40,41,42 2008 2 S\n"));
    Pulsar(Control<QPushButton>(&v, "cmdDesdeFichero"));
    QCOMPARE(s.solicitudes.back().titulo, std::string("Abrir Fichero"));
    QCOMPARE(s.solicitudes.back().filtros.front().first, std::string("Ficheros de Estadísticas (*.TXT)"));
    QCOMPARE(Control<QLineEdit>(&v, "txtFicheroASCII")->text(), QStringLiteral("s.txt"));
    QCOMPARE(Control<QLineEdit>(&v, "txtSorteosCargados")->text(), QStringLiteral("2"));
    QCOMPARE(Control<QLabel>(&v, "lblTemporadaDESDE")->text(), QStringLiteral("2007"));
    QCOMPARE(Control<QLabel>(&v, "lblSorteoHASTA")->text(), QStringLiteral("2"));
    QVERIFY(Control<QPushButton>(&v, "cmdVolver")->isEnabled());

    Control<QComboBox>(&v, "cboDia")->setCurrentIndex(1);  // Jueves
    Pulsar(Control<QRadioButton>(&v, "optFiltro", 1));
    QCOMPARE(Control<QLabel>(&v, "lblDatos")->text(), QStringLiteral("Bajos  Altos          Apariciones"));
    QCOMPARE(Control<QPlainTextEdit>(&v, "txtDatos")->toPlainText().split(QLatin1Char('\n')).first(),
             QStringLiteral("6    0  ---> 1"));
    QCOMPARE(Control<QLabel>(&v, "lblSorteosConsultados")->text(), QStringLiteral("1"));
    QVERIFY(Control<QRadioButton>(&v, "optFiltro", 0)->styleSheet().contains(QStringLiteral("#808080")));
    auto* chart = Control<QChartView>(&v, "chtDatos")->chart();
    auto* serie = qobject_cast<QBarSeries*>(chart->series().value(0));
    QVERIFY(serie);
    QCOMPARE(serie->barSets().first()->count(), 7);
    QCOMPARE(serie->barSets().first()->at(0), 1.0);

    Control<QComboBox>(&v, "cboDia")->setCurrentIndex(0);
    Pulsar(Control<QRadioButton>(&v, "optFiltro", 2));
    QCOMPARE(Control<QPlainTextEdit>(&v, "txtDatos")->toPlainText(),
             QStringLiteral("01-09 ---> 6\n10-19 ---> 1\n20-29 ---> 1\n30-39 ---> 1\n40-49 ---> 3"));
    Pulsar(Control<QToolButton>(&v, "cmdVerInformeTabulado"));
    QCOMPARE(s.abiertos.size(), size_t{1});
    QVERIFY(std::filesystem::exists(s.abiertos.back()));

    Pulsar(Control<QToolButton>(&v, "imgINIFichero"));
    QVERIFY(v.Sorteos().empty());
    QCOMPARE(Control<QLineEdit>(&v, "txtSorteosCargados")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(&v, "lblTemporadaDESDE")->text(), QStringLiteral("-"));
    QCOMPARE(Control<QPlainTextEdit>(&v, "txtDatos")->toPlainText(), QString());
    QVERIFY(!v.close());
  }

  void erroresYSoloNumeros() {
    frmEstadisticas v(*et, s);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    s.EncolarFichero(Fichero("malo.txt", "01,02,03,04,05,06 2007 1 J\n01,02,03,04,05,50 2007 1 J\n"));
    Pulsar(Control<QPushButton>(&v, "cmdDesdeFichero"));
    QCOMPARE(s.Ultimo().icono, IconoMensaje::Error);
    QVERIFY(s.Ultimo().texto.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0) == 0);
    QVERIFY(v.Sorteos().empty());
    QCOMPARE(Control<QLineEdit>(&v, "txtFicheroASCII")->text(), QString());
    QVERIFY(Control<QPushButton>(&v, "cmdDesdeFichero")->isEnabled());  // rehabilitado tras el error

    s.EncolarFichero(Fichero("cortas.txt", "1,2,3,4,5,6 2007 1 J\n"));
    Pulsar(Control<QPushButton>(&v, "cmdDesdeFichero"));
    QCOMPARE(s.Ultimo().texto,
             std::string(
                 "AVISO: Se han importado 0 apuestas.\nEl fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J"));

    // Un fichero de apuestas sin la casilla: se dice qué formato se espera y cómo leerlo.
    s.EncolarFichero(Fichero("apuestas.txt", "01 02 03 04 05 06\n10 11 12 13 14 15\n"));
    Pulsar(Control<QPushButton>(&v, "cmdDesdeFichero"));
    QCOMPARE(s.Ultimo().icono, IconoMensaje::Error);
    QVERIFY2(
        s.Ultimo().texto.find("El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J") != std::string::npos &&
            s.Ultimo().texto.find("combinaciones de 6 números sin fechas") != std::string::npos,
        s.Ultimo().texto.c_str());
    QVERIFY(v.Sorteos().empty());

    Pulsar(Control<QCheckBox>(&v, "chkSolo6Numeros"));
    QVERIFY(!Control<QGroupBox>(&v, "fraConsultas")->isEnabled());
    s.EncolarFichero((dir / "apuestas.txt").string());
    Control<QLineEdit>(&v, "txtTemporadaDESDE")->setText(QStringLiteral("2000"));
    Pulsar(Control<QPushButton>(&v, "cmdDesdeFichero"));
    QCOMPARE(v.Sorteos().size(), size_t{2});
    QCOMPARE(Control<QLineEdit>(&v, "txtTemporadaDESDE")->text(), QStringLiteral("1985"));
    Pulsar(Control<QRadioButton>(&v, "optFiltro", 5));
    QVERIFY(Control<QPlainTextEdit>(&v, "txtDatos")->toPlainText().isEmpty());  // consulta deshabilitada
    Pulsar(Control<QCheckBox>(&v, "chkSolo6Numeros"));                          // desmarcar también limpia
    QVERIFY(v.Sorteos().empty());
    Pulsar(Control<QRadioButton>(&v, "optFiltro", 5));
    QCOMPARE(Control<QLabel>(&v, "lblSorteosConsultados")->text(), QStringLiteral("0"));
    Pulsar(Control<QPushButton>(&v, "cmdVolver"));
    QVERIFY(!v.isVisible());
  }
};

QTEST_MAIN(PruebaEstadisticas)
#include "escrutinio_estadisticas_test.moc"
