// Generadores de apuestas: por números (K, marcar, generar, guardar y cargar como base) y por porcentajes
// (contadores, fichero de porcentajes, generar).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "tests/files/Ayuda.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"
#include "tools/ui/frmGeneradorApuestasNumeros.h"
#include "tools/ui/frmGeneradorApuestasXPorcentaje.h"

using namespace combiplan;
using combiplan::pruebas::Control;
using combiplan::pruebas::Escribir;
using combiplan::pruebas::LeerTodo;
using combiplan::pruebas::Pulsar;
using combiplan::pruebas::ServiciosFalsos;

class PruebaGeneradores : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  ServiciosFalsos s;
  std::filesystem::path dir;

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    s = ServiciosFalsos();
    dir = std::filesystem::temp_directory_path() / ("ui_gen_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
  }
  void cleanup() { std::filesystem::remove_all(dir); }

  void porNumerosGeneraYCargaComoBase() {
    frmGeneradorApuestasNumeros f(*et, s);
    f.show();
    QCOMPARE(Control<QComboBox>(&f, "cboK")->currentText(), QStringLiteral("6"));
    QCOMPARE(Control<QLineEdit>(&f, "txtApuestas")->text(), QStringLiteral("1"));
    for (int n : {2, 5, 9, 14, 21, 30, 44}) Pulsar(Control<QLabel>(&f, "lblNumero", n - 1));
    QCOMPARE(Control<QLabel>(&f, "lblTipoCombinacion")->text(), QStringLiteral("7"));
    QCOMPARE(Control<QLabel>(&f, "lblApuestasIniciales")->text(), QStringLiteral("7"));
    // Cambiar K desmarca todo.
    Control<QComboBox>(&f, "cboK")->setCurrentIndex(3);
    QCOMPARE(Control<QLabel>(&f, "lblTipoCombinacion")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(&f, "lblApuestasIniciales")->text(), QStringLiteral("0"));
    Pulsar(Control<QPushButton>(&f, "cmdGenerar"));
    QCOMPARE(s.Ultimo().texto, std::string("AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"));

    for (int n : {2, 5, 9, 14, 21, 30}) Pulsar(Control<QLabel>(&f, "lblNumero", n - 1));
    auto* caja = Control<QLineEdit>(&f, "txtApuestas");
    caja->clear();
    // Con 6 números hay 6 apuestas de 5: se piden 25, se avisa y salen las 6, sin repetir ninguna.
    Escribir(caja, QStringLiteral("25"));
    s.EncolarFichero((dir / "gen.txt").string());
    s.respuestas.push_back(Respuesta::Si);
    Pulsar(Control<QPushButton>(&f, "cmdGenerar"));
    const auto aviso = std::find_if(s.mensajes.begin(), s.mensajes.end(), [](const auto& m) {
      return m.texto ==
             "AVISO: Con 6 números solo hay 6 apuestas distintas de 5 (Apuestas posibles: 6) y se han pedido 25: se "
             "generan todas las posibles.";
    });
    QVERIFY(aviso != s.mensajes.end() && aviso->icono == IconoMensaje::Aviso);
    const std::string texto = LeerTodo(dir / "gen.txt");
    std::istringstream lineas(texto);
    std::set<std::string> distintas;
    for (std::string l; std::getline(lineas, l);) distintas.insert(l);
    QCOMPARE(static_cast<int>(std::count(texto.begin(), texto.end(), '\n')), 6);
    QCOMPARE(static_cast<int>(distintas.size()), 6);
    // Cargadas como base "Desde fichero" con K = 5.
    QCOMPARE(et->Principal.base, TipoBase::DesdeFichero);
    QCOMPARE(et->Parametros.K, int16_t{5});
    QCOMPARE(et->NumApuestasImportadas, 6);
    QVERIFY(et->Principal.numerosElegidos[44] == false);
    QVERIFY(Control<QPushButton>(&f, "cmdGenerar")->isEnabled());
  }

  void porPorcentajes() {
    frmGeneradorApuestasXPorcentaje f(*et, s);
    f.show();
    QCOMPARE(Control<QLabel>(&f, "lblTitNumeros")->text(), QStringLiteral("0 Porcentajes de Números Seleccionados"));
    Pulsar(Control<QPushButton>(&f, "cmdGenerar"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR: DEBE SELECCIONAR EL PORCENTAJE DE ALGUN NUMERO"));

    // Un fichero con 30 para el 7 y 0 en el resto: solo cambia el 7.
    Control<QComboBox>(&f, "cboPorcentaje", 1)->setCurrentIndex(15);
    std::string linea;
    for (int n = 1; n <= 49; ++n) linea += (n > 1 ? " " : "") + std::string(n == 7 ? "30" : "0");
    std::ofstream(dir / "p.txt") << linea << "\r\n";
    s.EncolarFichero((dir / "p.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdAbrirPorcentajes"));
    QCOMPARE(f.Porcentajes()[7], 30);
    QCOMPARE(f.Porcentajes()[2], 15);
    QCOMPARE(Control<QLabel>(&f, "lblSumaPorcentajes")->text(), QStringLiteral("45"));
    QCOMPARE(Control<QLabel>(&f, "lblTitNumeros")->text(), QStringLiteral("2 Porcentajes de Números Seleccionados"));
    // Dos blancos seguidos: error, con los valores de antes puestos.
    std::ofstream(dir / "mal.txt") << "1 2  3";
    s.EncolarFichero((dir / "mal.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdAbrirPorcentajes"));
    QCOMPARE(s.Ultimo().texto, std::string("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"));
    QCOMPARE(f.Porcentajes()[1], 1);
    QCOMPARE(f.Porcentajes()[2], 2);

    // Guardar y volver a leer.
    s.EncolarFichero((dir / "guardado").string());
    Pulsar(Control<QPushButton>(&f, "cmdGuardarPorcentajes"));
    Pulsar(Control<QPushButton>(&f, "imgININumeros"));
    QCOMPARE(Control<QLabel>(&f, "lblSumaPorcentajes")->text(), QStringLiteral("0"));
    s.EncolarFichero((dir / "guardado.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdAbrirPorcentajes"));
    QCOMPARE(f.Porcentajes()[7], 30);
    QCOMPARE(f.Porcentajes()[1], 1);

    auto* caja = Control<QLineEdit>(&f, "txtApuestas");
    caja->clear();
    Escribir(caja, QStringLiteral("10"));
    s.EncolarFichero((dir / "gen.txt").string());
    Pulsar(Control<QPushButton>(&f, "cmdGenerar"));
    const std::string texto = LeerTodo(dir / "gen.txt");
    QCOMPARE(static_cast<int>(std::count(texto.begin(), texto.end(), '\n')), 10);
    QCOMPARE(et->Principal.base, TipoBase::DesdeCero);  // sin respuesta: "No", no se carga
  }
};

QTEST_MAIN(PruebaGeneradores)
#include "frmGeneradores_test.moc"
