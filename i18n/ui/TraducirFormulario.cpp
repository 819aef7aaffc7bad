#include "i18n/ui/TraducirFormulario.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include "i18n/Idioma.h"

namespace combiplan {
namespace {

// Prefijos de tipo que el nombre de la clave omite.
const char* const kPrefijos[] = {"cmd", "lbl", "img", "chk", "txt", "cbo", "opt", "pic", "fra"};

bool NombreCoincide(const QString& nombreObjeto, const QString& control) {
  if (nombreObjeto.compare(control, Qt::CaseInsensitive) == 0) return true;
  for (const char* p : kPrefijos)
    if (nombreObjeto.compare(QLatin1String(p) + control, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Los objetos a los que se refiere la parte "Control" de una clave: la ventana ("NombreForm"),
// un control o todos los elementos de una matriz de controles, o el elemento n de "matrizN".
QList<QObject*> Destinos(QWidget* ventana, QString control) {
  QList<QObject*> r;
  if (control.compare(QStringLiteral("NombreForm"), Qt::CaseInsensitive) == 0) return {ventana};
  if (control == QStringLiteral("BotonCalcular")) control = QStringLiteral("lblCalcular");
  const auto todos = ventana->findChildren<QObject*>();
  for (QObject* o : todos)
    if (!o->objectName().isEmpty() && NombreCoincide(o->objectName(), control)) r << o;
  if (!r.isEmpty()) return r;
  static const QRegularExpression conIndice(QStringLiteral("^(.*\\D)(\\d+)$"));
  const auto m = conIndice.match(control);
  if (m.hasMatch()) {
    const QString base = m.captured(1);
    const int indice = m.captured(2).toInt();
    for (QObject* o : todos) {
      const QVariant i = o->property("Index");
      if (i.isValid() && i.toInt() == indice && NombreCoincide(o->objectName(), base)) r << o;
    }
  }
  return r;
}

QString LeerTexto(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w->windowTitle();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
  if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
  if (auto* a = qobject_cast<QAction*>(o)) return a->text();
  return {};
}

QString LeerAyuda(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
  if (auto* a = qobject_cast<QAction*>(o)) return a->toolTip();
  return {};
}

void PonerTexto(QObject* o, const QString& t) {
  if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
    w->setWindowTitle(t);
  else if (auto* l = qobject_cast<QLabel*>(o))
    l->setText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(o))
    b->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(o))
    g->setTitle(t);
  else if (auto* m = qobject_cast<QMenu*>(o))
    m->setTitle(t);
  else if (auto* a = qobject_cast<QAction*>(o))
    a->setText(t);
}

void PonerAyuda(QObject* o, const QString& t) {
  if (auto* w = qobject_cast<QWidget*>(o))
    w->setToolTip(t);
  else if (auto* a = qobject_cast<QAction*>(o))
    a->setToolTip(t);
}

// El texto en español se guarda en el objeto la primera vez que se traduce, para poder volver a él.
constexpr const char* kTextoEspanol = "combiplanTextoEspanol";
constexpr const char* kAyudaEspanol = "combiplanAyudaEspanol";

QString Original(QObject* o, const char* propiedad, const QString& actual) {
  const QVariant v = o->property(propiedad);
  if (v.isValid()) return v.toString();
  o->setProperty(propiedad, actual);
  return actual;
}

}  // namespace

bool TraducirFormulario(QWidget* ventana, std::string_view claveFormulario, std::string_view idioma,
                        const CarpetasPrograma& carpetas) {
  const auto ruta = carpetas.BuscarRecurso(NombreFicheroIdioma(idioma));
  if (ruta.empty()) return false;
  const auto fichero = FicheroIdioma::Leer(ruta);
  if (!fichero) return false;
  const auto* formulario = BuscarFormularioTraducible(ventana->objectName().toStdString());
  if (!formulario) return true;
  for (std::string_view clave : formulario->claves) {
    const auto valor = fichero->Valor(claveFormulario, clave);
    const auto [control, propiedad] = PartirClaveControl(clave);
    for (QObject* o : Destinos(ventana, QString::fromStdString(control))) {
      // Falta o está vacío: el texto en español (también tras haber elegido otro idioma).
      if (propiedad == "caption") {
        const QString espanol = Original(o, kTextoEspanol, LeerTexto(o));
        PonerTexto(o, valor ? QString::fromStdString(*valor) : espanol);
      } else if (propiedad == "tooltiptext") {
        const QString espanol = Original(o, kAyudaEspanol, LeerAyuda(o));
        PonerAyuda(o, valor ? QString::fromStdString(*valor) : espanol);
      }
    }
  }
  return true;
}

void RestaurarFormulario(QWidget* ventana) {
  QList<QObject*> objetos = ventana->findChildren<QObject*>();
  objetos.prepend(ventana);
  for (QObject* o : objetos) {
    const QVariant texto = o->property(kTextoEspanol);
    if (texto.isValid()) PonerTexto(o, texto.toString());
    const QVariant ayuda = o->property(kAyudaEspanol);
    if (ayuda.isValid()) PonerAyuda(o, ayuda.toString());
  }
}

}  // namespace combiplan
