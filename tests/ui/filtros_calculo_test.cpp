// De principio a fin: los filtros puestos en sus ventanas desde la ventana principal condicionan el
// cálculo de "Calcular" igual que el motor de filtros con el mismo estado.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "app/ui/principal/frmPrincipal.h"
#include "engine/Desarrollo.h"
#include "filters/MotorFiltros.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "tests/support/AyudaVentanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {

void Poner(QLineEdit* c, const QString& texto) {
  c->selectAll();
  QTest::keyClick(c, Qt::Key_Backspace);
  Escribir(c, texto);
}

// Lo que deja el motor de filtros, por su cuenta, para esos números y ese estado.
int32_t CondicionadasPorElMotor(const std::vector<int>& numeros, EstadoFiltros estado) {
  std::vector<uint8_t> lista{0};
  for (int n : numeros) lista.push_back(static_cast<uint8_t>(n));
  MatrizApuestas m;
  const int32_t n = DesarrollarApuestas(m, static_cast<int>(numeros.size()), 6);
  std::vector<uint8_t> marcas(static_cast<size_t>(n) + 1, 0);
  std::array<int32_t, kNumFiltros + 1> eliminadas{};
  EntradaFiltrado e;
  e.apuestas = &m;
  e.N = n;
  e.K = 6;
  e.listaNumeros = &lista;
  e.marcas = &marcas;
  e.eliminadas = &eliminadas;
  return n - CondicionarApuestas(estado, e);
}

}  // namespace

class PruebaFiltrosCalculo : public QObject {
  Q_OBJECT

 private slots:
  void filtrosDeLasVentanasCondicionanElCalculo() {
    QTemporaryDir carpeta;
    auto et = std::make_unique<EspacioTrabajo>();
    et->Carpetas.datos = RutaDesdeUtf8(carpeta.path().toStdString());
    IniciarEspacioTrabajo(*et);
    ServiciosFalsos s;
    frmPrincipal v(*et, s);
    v.show();
    const std::vector<int> numeros = {2, 5, 9, 11, 14, 17, 23, 26, 30, 33, 38, 41, 44, 47};
    for (int n : numeros) Pulsar(Control<QPushButton>(&v, "lblNumero", n - 1));

    // En el panel de filtros: SUMAS 100–160, PARES E IMPARES con 2 o 3 pares, TERMINACIONES sin cambios.
    AlAbrirse("frmFiltros", [](QWidget* h) {
      AlAbrirse("frmFiltroSUMAS", [](QWidget* d) {
        Poner(Control<QLineEdit>(d, "txtSumaMinima", 0), QStringLiteral("100"));
        Poner(Control<QLineEdit>(d, "txtSumaMaxima", 0), QStringLiteral("160"));
        Pulsar(Control<QPushButton>(d, "cmdVolver"));
      });
      Pulsar(Control<QPushButton>(h, "cmdFILTROSumas"));
      AlAbrirse("frmFiltroPARESIMPARES", [](QWidget* d) {
        Pulsar(Control<QCheckBox>(d, "chkParesImpares", 2));
        Pulsar(Control<QCheckBox>(d, "chkParesImpares", 3));
        Pulsar(Control<QPushButton>(d, "cmdVolver"));
      });
      Pulsar(Control<QPushButton>(h, "cmdFILTROParesImpares"));
      Pulsar(Control<QPushButton>(h, "cmdVolver"));
    });
    Pulsar(Control<QPushButton>(&v, "cmdFiltros"));
    QCOMPARE(Control<QLabel>(&v, "lblNumeroFiltrosActivados")->text(), QStringLiteral("(2)"));

    Pulsar(Control<QPushButton>(&v, "lblCalcular"));
    QVERIFY2(s.mensajes.empty(), s.mensajes.empty() ? "" : s.mensajes.front().texto.c_str());

    EstadoFiltros esperado;
    esperado.FiltrosActivados[kFiltroSumas] = esperado.FiltrosActivados[kFiltroParesImpares] = 1;
    esperado.IntervalosSumas[1] = {100, 160};
    esperado.ParesActivos[2] = esperado.ParesActivos[3] = 1;
    const int32_t quedan = CondicionadasPorElMotor(numeros, esperado);
    QVERIFY(quedan > 0 && quedan < 3003);
    QCOMPARE(Control<QLineEdit>(&v, "txtApuestasIniciales")->text(), QStringLiteral("3.003"));
    QCOMPARE(Control<QLineEdit>(&v, "txtApuestasCondicionadas")->text(),
             QString::fromStdString(FormatoCantidad(quedan)));
    QCOMPARE(et->NumCondicionadas(), quedan);
    QCOMPARE(et->EliminadasPorFiltro[kFiltroParesImpares] + et->EliminadasPorFiltro[kFiltroSumas], 3003 - quedan);
  }
};

QTEST_MAIN(PruebaFiltrosCalculo)
#include "filtros_calculo_test.moc"
