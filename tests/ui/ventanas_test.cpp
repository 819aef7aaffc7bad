// Todas las ventanas de la tabla de capturas, una a una: atajos con Alt sin repetir, lo que se pulsa
// con el ratón se alcanza con el tabulador, cabe en una pantalla de 1024 × 768, Esc hace lo que "Volver",
// Intro en una caja de texto no pulsa botones ajenos y ninguna caja de cerrar se queda sin hacer nada.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>
#include <set>

#include "app/EspacioTrabajo.h"
#include "scripts/captura/Ventanas.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

namespace {

// Pantalla de 1024 × 768 con un panel de 32 px y la barra de título de la ventana.
constexpr int kAnchoPantalla = 1024;
constexpr int kAltoUtil = 706;

// La letra que sigue al "&" (sin contar "&&"), en mayúscula; nula si no hay atajo.
QChar Atajo(const QString& t) {
  for (int i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != QLatin1Char('&')) continue;
    if (t[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return t[i + 1].toUpper();
  }
  return {};
}

QString Nombre(const QObject* o) {
  const QVariant i = o->property("Index");
  return o->objectName() + (i.isValid() ? QStringLiteral("(%1)").arg(i.toInt()) : QString());
}

// Una ventana de la tabla, con su espacio de trabajo y sus servicios (que viven más que ella).
struct Abierta {
  std::unique_ptr<EspacioTrabajo> et = std::make_unique<EspacioTrabajo>();
  pruebas::ServiciosFalsos s;
  std::unique_ptr<QWidget> v;
  std::set<QObject*> predeterminados;  // botones que la ventana hace predeterminados a propósito

  explicit Abierta(int fila) {
    IniciarEspacioTrabajo(*et);
    v.reset(captura::Ventanas()[static_cast<size_t>(fila)].crear(*et, s));
    for (auto* b : Propios<QPushButton>())
      if (b->isDefault()) predeterminados.insert(b);
    v->show();
    QCoreApplication::processEvents();
  }
  // Los controles de la propia ventana (no los de otra ventana hija).
  template <class T>
  QList<T*> Propios() const {
    QList<T*> r;
    for (T* w : v->findChildren<T*>())
      if (w->window() == v.get()) r << w;
    return r;
  }
  QAbstractButton* Volver() const {
    for (auto* b : Propios<QAbstractButton>())
      if (b->objectName() == QLatin1String("cmdVolver") || b->objectName() == QLatin1String("cmdCancelar")) return b;
    return nullptr;
  }
};

void Filas() {
  QTest::addColumn<int>("fila");
  const auto& t = captura::Ventanas();
  for (size_t i = 0; i < t.size(); ++i) QTest::newRow(t[i].nombre) << static_cast<int>(i);
}

}  // namespace

class PruebaVentanas : public QObject {
  Q_OBJECT

 private slots:
  // Cada Alt+letra lleva a un solo control (visible ahora o en otro momento de la ventana), y las
  // órdenes de uso frecuente tienen la suya.
  void atajosSinRepetir_data() { Filas(); }
  void atajosSinRepetir() {
    QFETCH(int, fila);
    Abierta a(fila);
    std::map<QChar, QStringList> atajos;
    auto anotar = [&](const QString& texto, const QString& quien) {
      const QChar c = Atajo(texto);
      if (!c.isNull()) atajos[c] << quien + QStringLiteral(" \"") + texto + QLatin1Char('"');
    };
    for (auto* b : a.Propios<QAbstractButton>()) anotar(b->text(), Nombre(b));
    for (auto* l : a.Propios<QLabel>())
      if (l->buddy()) anotar(l->text(), Nombre(l->buddy()));
    for (auto* g : a.Propios<QGroupBox>()) anotar(g->title(), Nombre(g));
    if (auto* principal = qobject_cast<QMainWindow*>(a.v.get()))
      for (auto* m : principal->menuBar()->actions()) anotar(m->text(), QStringLiteral("menú"));
    QStringList choques;
    for (const auto& [letra, quienes] : atajos)
      if (quienes.size() > 1)
        choques << QStringLiteral("Alt+%1: %2").arg(letra).arg(quienes.join(QStringLiteral(", ")));
    QVERIFY2(choques.isEmpty(), qPrintable(choques.join(QStringLiteral("; "))));

    static const char* const kFrecuentes[] = {"imprimir", "calcular", "filtros",  "opciones",
                                              "al azar",  "añadir",   "comprobar"};
    for (auto* b : a.Propios<QAbstractButton>()) {
      if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
      const QString t = QString(b->text()).remove(QLatin1Char('&')).trimmed().toLower();
      for (const char* f : kFrecuentes)
        if (t.startsWith(QString::fromUtf8(f)))
          QVERIFY2(!Atajo(b->text()).isNull(), qPrintable(Nombre(b) + QStringLiteral(" sin atajo: ") + b->text()));
    }
  }

  // Lo que parece que se pulsa (la mano del puntero) se alcanza con el tabulador: el control mismo o
  // la rejilla que lo contiene.
  void loQueSePulsaSeAlcanzaConTab_data() { Filas(); }
  void loQueSePulsaSeAlcanzaConTab() {
    QFETCH(int, fila);
    Abierta a(fila);
    std::set<QWidget*> alcanzables;
    QWidget* w = a.v.get();
    do {
      w = w->nextInFocusChain();
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) alcanzables.insert(w);
    } while (w != a.v.get());
    QStringList fuera;
    for (auto* c : a.Propios<QWidget>()) {
      if (!c->isVisible() || !c->isEnabled() || !c->testAttribute(Qt::WA_SetCursor) ||
          c->cursor().shape() != Qt::PointingHandCursor)
        continue;
      bool alcanzable = false;
      for (QWidget* p = c; p && !alcanzable; p = p->parentWidget()) alcanzable = alcanzables.count(p) > 0;
      if (!alcanzable) fuera << Nombre(c);
    }
    fuera.removeDuplicates();
    QVERIFY2(fuera.isEmpty(), qPrintable(QStringLiteral("sin tabulador: ") + fuera.join(QStringLiteral(", "))));
  }

  // La ventana, a su tamaño más pequeño y al que abre, cabe en 1024 × 768 con su barra de título y un
  // panel de 32 px.
  void cabeEnLaPantalla_data() { Filas(); }
  void cabeEnLaPantalla() {
    QFETCH(int, fila);
    Abierta a(fila);
    const QSize minimo = a.v->minimumSize().expandedTo(a.v->minimumSizeHint());
    QVERIFY2(minimo.width() <= kAnchoPantalla && minimo.height() <= kAltoUtil,
             qPrintable(QStringLiteral("mínimo %1 × %2").arg(minimo.width()).arg(minimo.height())));
    QVERIFY2(a.v->width() <= kAnchoPantalla && a.v->height() <= kAltoUtil,
             qPrintable(QStringLiteral("abre a %1 × %2").arg(a.v->width()).arg(a.v->height())));
  }

  // Esc pulsa "Volver" (o "Cancelar"), con sus comprobaciones y preguntas, desde el control con el foco.
  void escapeEsVolver_data() { Filas(); }
  void escapeEsVolver() {
    QFETCH(int, fila);
    Abierta a(fila);
    QAbstractButton* volver = a.Volver();
    if (!volver || !volver->isVisible() || !volver->isEnabled()) QSKIP("sin Volver a mano");
    QSignalSpy pulsado(volver, &QAbstractButton::clicked);
    QWidget* foco = a.v->focusWidget() ? a.v->focusWidget() : a.v.get();
    QTest::keyClick(foco, Qt::Key_Escape);
    QCOMPARE(pulsado.count(), 1);
  }

  // Una ventana con "Volver" que enseña la caja de cerrar la tiene para cerrarse (no se traga el clic).
  void cajaDeCerrarQueCierra_data() { Filas(); }
  void cajaDeCerrarQueCierra() {
    QFETCH(int, fila);
    Abierta a(fila);
    if (!a.Volver()) QSKIP("sin Volver");
    if (a.v->windowFlags() & Qt::WindowCloseButtonHint) QVERIFY2(a.v->close(), "caja de cerrar que no cierra");
  }

  // Intro en una caja de texto hace lo que pide la caja y no pulsa ningún botón que la ventana no haya
  // hecho predeterminado a propósito (ni abre otra ventana).
  void introNoPulsaBotonesAjenos_data() { Filas(); }
  void introNoPulsaBotonesAjenos() {
    QFETCH(int, fila);
    Abierta a(fila);
    QStringList pulsados;
    QObject receptor;  // se va antes que `pulsados`, y con él las conexiones
    bool predeterminado = false;
    for (auto* b : a.Propios<QAbstractButton>()) {
      if (a.predeterminados.count(b))
        connect(b, &QAbstractButton::clicked, &receptor, [&predeterminado] { predeterminado = true; });
      else
        connect(b, &QAbstractButton::clicked, &receptor, [&pulsados, b] { pulsados << Nombre(b); });
    }
    // Una ventana modal que se abriera se anota y se cierra, para que la prueba siga.
    QStringList abiertas;
    QTimer vigia;
    vigia.setInterval(0);
    connect(&vigia, &QTimer::timeout, &vigia, [&abiertas, &a] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m == a.v.get()) return;
      abiertas << m->objectName();
      if (auto* d = qobject_cast<QDialog*>(m)) d->done(QDialog::Rejected);
    });
    vigia.start();
    a.s.solicitudes.clear();  // las de la preparación de la ventana
    for (auto* caja : a.Propios<QLineEdit>()) {
      if (!a.v->isVisible()) a.v->show();  // Intro en el predeterminado "Volver" la cierra
      if (!caja->isVisible() || !caja->isEnabled() || caja->focusPolicy() == Qt::NoFocus) continue;
      caja->setFocus();
      QTest::keyClick(caja, Qt::Key_Return);
      QVERIFY2(pulsados.isEmpty(),
               qPrintable(Nombre(caja) + QStringLiteral(" pulsa ") + pulsados.join(QLatin1Char(','))));
    }
    QVERIFY2(abiertas.isEmpty(), qPrintable(QStringLiteral("abre ") + abiertas.join(QLatin1Char(','))));
    // Ningún diálogo de ficheros, salvo el del botón predeterminado ("Guardar" de un formulario).
    QVERIFY(predeterminado || a.s.solicitudes.empty());
  }
};

QTEST_MAIN(PruebaVentanas)
#include "ventanas_test.moc"
