// Diálogos de los filtros de grupos.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "filters/ui/DialogosGrupos.h"
#include "filters/ui/frmFiltroGRUPOSApuestas.h"
#include "filters/ui/frmFiltroVALORACIONES.h"
#include "filters/ui/frmFiltros.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {

void ElegirEnSelector(std::initializer_list<int> lista) {
  const std::vector<int> aciertos(lista);  // la lista inicial no vive hasta que se abra el selector
  AlAbrirse("frmAciertos", [aciertos](QWidget* w) {
    for (int a : aciertos) Pulsar(Control<QLabel>(w, "lblAciertos", a));
    Pulsar(Control<QPushButton>(w, "cmdVolver"));
  });
}

QString Ultimo(const ServiciosFalsos& s) {
  return s.mensajes.empty() ? QString() : QString::fromStdString(s.Ultimo().texto);
}

}  // namespace

class PruebaFiltrosGrupos : public QObject {
  Q_OBJECT
  std::unique_ptr<EspacioTrabajo> et;
  std::unique_ptr<ServiciosFalsos> s;
  QTemporaryDir dir;

  template <class D>
  std::unique_ptr<D> Abrir() {
    auto d = std::make_unique<D>(*et, *s);
    d->show();
    return d;
  }
  static void Poner(QLineEdit* c, const QString& t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, t);
  }
  std::string Fichero(const char* nombre, const std::string& contenido) {
    const std::string ruta = (dir.path() + QLatin1Char('/') + QLatin1String(nombre)).toStdString();
    std::ofstream(ruta, std::ios::binary) << contenido;
    return ruta;
  }

 private slots:
  void init() {
    et = std::make_unique<EspacioTrabajo>();
    IniciarEspacioTrabajo(*et);
    for (int n : {3, 7, 12, 18, 22, 30, 31, 40, 45, 49}) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
    ConstruirListaNumeros(*et);
    s = std::make_unique<ServiciosFalsos>();
  }

  void gruposDeNumerosGrupoSinAciertosNoSeCierra() {
    et->Filtros.GrupoNumeros[2][8] = 1;  // 8 no está elegido: desaparece al mostrar la página
    auto d = Abrir<frmFiltroGRUPOS>();
    QCOMPARE(et->Filtros.GrupoNumeros[2][8], uint8_t{0});
    QVERIFY(!Control<QLabel>(d.get(), "lblNumero_G2", 7)->isEnabled());
    QVERIFY(!Control<QPushButton>(d.get(), "cmdMENOSBloque")->isEnabled());
    Pulsar(Control<QPushButton>(d.get(), "cmdMASBloque"));
    QCOMPARE(Control<QLabel>(d.get(), "lblGrupo", 1)->text(), QStringLiteral("GRUPO 5"));
    Pulsar(Control<QLabel>(d.get(), "lblNumero_G2", 6));  // el 7 en el grupo 5
    QCOMPARE(et->Filtros.GrupoNumeros[5][7], uint8_t{1});
    QCOMPARE(et->Filtros.FiltrosActivados[4], uint8_t{1});
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QVERIFY(d->isVisible());
    QCOMPARE(Ultimo(*s), QStringLiteral("ERROR en GRUPO5 : Debe rellenar al menos un acierto"));
    QVERIFY(s->Ultimo().icono == IconoMensaje::Error);
    QVERIFY(!d->close());  // el cierre de la ventana también comprueba
    QCOMPARE(s->mensajes.size(), size_t{2});
    ElegirEnSelector({1});
    Pulsar(Control<QPushButton>(d.get(), "cmdModificar", 1));
    QCOMPARE(Control<QLineEdit>(d.get(), "txtAciertos", 1)->text(), QStringLiteral("1"));
    QCOMPARE(d->windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (1/210)"));
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QVERIFY(!d->isVisible());
  }

  void panelRehaceElRotuloDelGrupoAlVolver() {
    et->Paginas.gruposNumeros = 9;  // el panel abre siempre en la página 1
    frmFiltros h(*et, *s);
    h.show();
    AlAbrirse("frmFiltroGRUPOS", [](QWidget* d) {
      QCOMPARE(Control<QLabel>(d, "lblGrupo", 0)->text(), QStringLiteral("GRUPO 1"));
      Pulsar(Control<QWidget>(d, "imgALLNumeros", 2));  // las imágenes no encienden el filtro
      ElegirEnSelector({0, 6});
      Pulsar(Control<QPushButton>(d, "cmdModificar", 2));
      Pulsar(Control<QPushButton>(d, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&h, "cmdFILTROGruposdeNumeros"));
    QCOMPARE(Control<QPushButton>(&h, "cmdFILTROGruposdeNumeros")->text(), QStringLiteral("GRUPOS DE NUMEROS (1/210)"));
    QCOMPARE(et->Filtros.GrupoNumeros[3][49], uint8_t{1});
    QCOMPARE(et->Filtros.GrupoNumeros[3][48], uint8_t{0});
    QVERIFY(Control<QCheckBox>(&h, "chkFiltros", 3)->isChecked());
  }

  void relacionadosCompactaLosSubgruposAlVolver() {
    auto d = Abrir<frmFiltroGRURELACIONADOS>();
    QVERIFY(!d->close());                                  // solo "&Volver" cierra
    Pulsar(Control<QLabel>(d.get(), "lblNumero_G2", 2));   // 3 en el subgrupo 2
    Pulsar(Control<QLabel>(d.get(), "lblNumero_G4", 39));  // 40 en el subgrupo 4
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QCOMPARE(Ultimo(*s),
             QStringLiteral("ERROR en GRUPO1 : Si activa un subgrupo, debe de haber al menos una condición marcada"));
    QVERIFY(d->isVisible());
    ElegirEnSelector({1});
    Pulsar(Control<QPushButton>(d.get(), "cmdModificar", 0));
    QCOMPARE(et->Filtros.FiltrosActivados[5], uint8_t{1});
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QVERIFY(!d->isVisible());
    QCOMPARE(et->Filtros.SubgrupoNumeros[1][3], uint8_t{1});
    QCOMPARE(et->Filtros.SubgrupoNumeros[2][40], uint8_t{1});
    QCOMPARE(et->Filtros.SubgrupoNumeros[4][40], uint8_t{0});
  }

  void posicionesQuitaLosNumerosNoElegidos() {
    et->Filtros.Bola[1][7] = et->Filtros.Bola[6][7] = et->Filtros.Bola[2][12] = 1;
    et->Principal.numerosElegidos[7] = false;
    auto d = Abrir<frmFiltroPOSICIONES>();
    QCOMPARE(et->Filtros.Bola[1][7], uint8_t{0});
    QCOMPARE(et->Filtros.Bola[6][7], uint8_t{0});
    QCOMPARE(et->Filtros.Bola[2][12], uint8_t{1});
    QVERIFY(!Control<QLabel>(d.get(), "lblNumero", 6)->isEnabled());
    bool casilla = false;
    connect(d.get(), &DialogoFiltro::filtroEncendido, this, [&casilla](int f) { casilla = f == 10; });
    Pulsar(Control<QLabel>(d.get(), "lblNumero_G3", 44));
    QCOMPARE(et->Filtros.Bola[3][45], uint8_t{1});
    QVERIFY(casilla);
    QCOMPARE(et->Filtros.FiltrosActivados[10], uint8_t{0});  // la bandera sigue a la casilla al cerrar el panel
  }

  void homologosSinElCero() {
    auto d = Abrir<frmFiltroHOMOLOGOS>();
    AlAbrirse("frmAciertos", [](QWidget* w) {
      QVERIFY(Control<QLabel>(w, "lblAciertos", 0)->isHidden());
      QVERIFY(!Control<QLabel>(w, "lblAciertos", 7)->isEnabled());
      Pulsar(Control<QLabel>(w, "lblAciertos", 2));
      Pulsar(Control<QPushButton>(w, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(d.get(), "cmdM"));
    QCOMPARE(Control<QLineEdit>(d.get(), "txtNumero")->text(), QStringLiteral("2"));
    QCOMPARE(et->Filtros.HomologosAcertados[2], uint8_t{1});
    QCOMPARE(et->Filtros.FiltrosActivados[11], uint8_t{1});
    QCOMPARE(Control<QLabel>(d.get(), "lblHomologos", 0)->text(), QStringLiteral("\"Del uno\"   : 1,10,19,28,37 y 46"));
  }

  void gruposDeApuestasCargaModificaYValida() {
    std::string texto;
    for (int k = 1; k <= 25; ++k)
      texto += "0102030405" + std::string(k + 5 < 10 ? "0" : "") + std::to_string(k + 5) + "\r\n";
    s->EncolarFichero(Fichero("apuestas.txt", texto));
    auto d = Abrir<frmFiltroGRUPOSApuestas>();
    Pulsar(Control<QPushButton>(d.get(), "cmdCargarColumnas"));
    QCOMPARE(Ultimo(*s), QStringLiteral("Se han cargado 25 Apuestas (máximo 12000)"));
    auto* lista = Control<QListWidget>(d.get(), "lstColumnas");
    QCOMPARE(lista->count(), 25);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("    1. 010203040506    0-6"));
    QCOMPARE(Control<QLineEdit>(d.get(), "txtFichero")->text(), QStringLiteral("apuestas.txt"));
    QCOMPARE(Control<QLineEdit>(d.get(), "txtAciertosMAXIMO")->text(), QStringLiteral("25"));
    QCOMPARE(d->windowTitle(), QStringLiteral("GRUPOS DE APUESTAS (1/10)"));

    Control<QComboBox>(d.get(), "cboI1")->setCurrentIndex(2);
    Control<QComboBox>(d.get(), "cboI2")->setCurrentIndex(1);
    Pulsar(Control<QPushButton>(d.get(), "cmdMODIFICAR"));
    QCOMPARE(Ultimo(*s),
             QStringLiteral("ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo"));
    Control<QComboBox>(d.get(), "cboI1")->setCurrentIndex(1);
    Control<QComboBox>(d.get(), "cboI2")->setCurrentIndex(2);
    Control<QComboBox>(d.get(), "cboAciertosMIN")->setCurrentIndex(1);
    Control<QComboBox>(d.get(), "cboAciertosMAX")->setCurrentIndex(3);
    Pulsar(Control<QPushButton>(d.get(), "cmdMODIFICAR"));
    QCOMPARE(lista->item(2)->text(), QStringLiteral("    3. 010203040508    1-3"));
    QCOMPARE(lista->item(3)->text(), QStringLiteral("    4. 010203040509    0-6"));

    Poner(Control<QLineEdit>(d.get(), "txtAciertosMAXIMO"), QStringLiteral("30"));
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QVERIFY(d->isVisible());
    QCOMPARE(Ultimo(*s), QStringLiteral("ERROR GRUPO 1: El número de aciertos máximo es mayor que el número Total de "
                                        "Apuestas cargadas (Hay 25 cargadas)"));
    // Otra página guarda la actual; un grupo con nombre y sin apuestas se avisa y apaga el filtro al volver.
    Poner(Control<QLineEdit>(d.get(), "txtAciertosMAXIMO"), QStringLiteral("20"));
    Pulsar(Control<QPushButton>(d.get(), "cmdMASBloque"));
    QCOMPARE(et->Filtros.GruposApuestas[1].aciertosMaximo, 20);
    Poner(Control<QLineEdit>(d.get(), "txtFichero"), QStringLiteral("perdido.txt"));
    Pulsar(Control<QPushButton>(d.get(), "cmdVolver"));
    QVERIFY(!d->isVisible());
    QCOMPARE(Ultimo(*s),
             QStringLiteral("AVISO GRUPO 2: Las Apuestas NO se han cargado, tiene que cargar manualmente el "
                            "fichero.\nEl filtro será desactivado si no lo hace."));
    QVERIFY(s->Ultimo().icono == IconoMensaje::Aviso);
    QCOMPARE(et->Filtros.FiltrosActivados[12], uint8_t{0});
  }

  void gruposDeApuestasGuardaYAbreEnXML() {
    s->EncolarFichero(Fichero("tres.txt", "010203040506\r\n070809101112\r\n131415161718\r\n"));
    auto d = Abrir<frmFiltroGRUPOSApuestas>();
    Pulsar(Control<QPushButton>(d.get(), "cmdCargarColumnas"));
    const std::string xml = (dir.path() + QStringLiteral("/grupo")).toStdString();
    s->EncolarFichero(xml);
    Pulsar(Control<QPushButton>(d.get(), "cmdGuardarColumnasXML"));
    QCOMPARE(QString::fromStdString(s->solicitudes.back().titulo), QStringLiteral("Guardar Grupo 1 en formato XML"));
    QVERIFY(QFile::exists(QString::fromStdString(xml + ".xml")));
    Pulsar(Control<QPushButton>(d.get(), "cmdMASBloque"));
    s->EncolarFichero(xml + ".xml");
    Pulsar(Control<QPushButton>(d.get(), "cmdAbrirColumnasXML"));
    QCOMPARE(Control<QListWidget>(d.get(), "lstColumnas")->count(), 3);
    QCOMPARE(et->Filtros.GruposApuestas[2].NumApuestas(), 3);
    QCOMPARE(et->Filtros.GruposApuestas[2].aciertosMaximo, 3);
  }

  // Un XML de grupo con un error de formato avisa y, como la apertura correcta, enciende el filtro 12
  // también en la casilla del panel; un fichero que no se puede leer no lo enciende.
  void grupoXMLConErrorEnciendeLaCasillaDelPanel() {
    const std::string roto = Fichero("roto.xml", "<XML><BASE><FILTROS></BASE>");
    frmFiltros h(*et, *s);
    h.show();
    AlAbrirse("frmFiltroGRUPOSApuestas", [this, roto](QWidget* d) {
      s->EncolarFichero((dir.path() + QStringLiteral("/no_existe.xml")).toStdString());
      Pulsar(Control<QPushButton>(d, "cmdAbrirColumnasXML"));
      QCOMPARE(et->Filtros.FiltrosActivados[12], uint8_t{0});
      s->EncolarFichero(roto);
      Pulsar(Control<QPushButton>(d, "cmdAbrirColumnasXML"));
      QVERIFY(Ultimo(*s).startsWith(QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (")));
      Pulsar(Control<QPushButton>(d, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&h, "cmdFILTROGruposApuestas"));
    QVERIFY(Control<QCheckBox>(&h, "chkFiltros", 11)->isChecked());
    Pulsar(Control<QPushButton>(&h, "cmdVolver"));
    QCOMPARE(et->Filtros.FiltrosActivados[12], uint8_t{1});
  }

  void valoracionesIntervaloSinValoracionesNoCambiaDePagina() {
    auto d = Abrir<frmFiltroVALORACIONES>();
    QVERIFY(!Control<QComboBox>(d.get(), "cboPorcentaje", 0)->isEnabled());
    Poner(Control<QLineEdit>(d.get(), "txtValoracionMinima", 0), QStringLiteral("10"));
    Poner(Control<QLineEdit>(d.get(), "txtValoracionMaxima", 0), QStringLiteral("20"));
    Pulsar(Control<QPushButton>(d.get(), "cmdMASBloque"));
    QCOMPARE(Ultimo(*s),
             QStringLiteral(
                 "ERROR en GRUPO 1: Hay intervalos activos y no ha seleccionado ninguna valoración en los números"));
    QCOMPARE(et->Paginas.valoraciones, 1);
    QCOMPARE(Control<QLabel>(d.get(), "lblGrupo")->text(), QStringLiteral("GRUPO 1"));
    auto* c = Control<QComboBox>(d.get(), "cboPorcentaje", 2);  // número 3
    c->setCurrentIndex(15);
    emit c->activated(15);
    QCOMPARE(Control<QLabel>(d.get(), "lblTitValoracionesSeleccionadas")->text(),
             QStringLiteral("1 Valoraciones Seleccionadas"));
    QCOMPARE(Control<QLabel>(d.get(), "lblSumaPorcentajes")->text(), QStringLiteral("15"));
    Pulsar(Control<QPushButton>(d.get(), "cmdMASBloque"));
    QCOMPARE(et->Paginas.valoraciones, 2);
    QCOMPARE(et->Filtros.Valoraciones[1][3], int16_t{15});
    QCOMPARE(et->Filtros.IntervalosValoraciones[1][1], (Intervalo{10, 20}));
    QCOMPARE(d->windowTitle(), QStringLiteral("GRUPOS VALORACIONES (1/10)"));
  }

  void valoracionesFicheroDePorcentajes() {
    auto d = Abrir<frmFiltroVALORACIONES>();
    auto* c = Control<QComboBox>(d.get(), "cboPorcentaje", 6);  // número 7
    c->setCurrentIndex(40);
    const std::string ruta = (dir.path() + QStringLiteral("/porcentajes.dat")).toStdString();
    s->EncolarFichero(ruta);
    Pulsar(Control<QPushButton>(d.get(), "cmdGuardarPorcentajes"));
    const QString guardado = dir.path() + QStringLiteral("/porcentajes.txt");
    QVERIFY(QFile::exists(guardado));
    Pulsar(Control<QWidget>(d.get(), "imgININumeros"));
    QCOMPARE(c->currentIndex(), 0);
    s->EncolarFichero(guardado.toStdString());
    Pulsar(Control<QPushButton>(d.get(), "cmdAbrirPorcentajes"));
    QCOMPARE(c->currentIndex(), 40);
    QVERIFY(s->mensajes.empty());
    // Un fichero roto avisa y no rompe nada; los números no elegidos no se valoran.
    std::string roto = "7 50 basura";
    s->EncolarFichero(Fichero("roto.txt", roto));
    Pulsar(Control<QPushButton>(d.get(), "cmdAbrirPorcentajes"));
    QCOMPARE(Ultimo(*s), QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"));
    QCOMPARE(Control<QComboBox>(d.get(), "cboPorcentaje", 0)->currentIndex(), 0);
    QCOMPARE(s->Ultimo().icono, IconoMensaje::Error);
  }
};

QTEST_MAIN(PruebaFiltrosGrupos)
#include "filtros_grupos_test.moc"
