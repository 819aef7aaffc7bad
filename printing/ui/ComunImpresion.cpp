/*
 * Builds the shared Qt controls of the print windows: named combo boxes, the printer selector,
 * check boxes and the three-option ticket chooser. It also keeps the margins and orientation in
 * step between the window's boxes, the workspace's DesplazamientosImpresora and the print
 * configuration file. Reading from the file always updates the workspace, while writing back goes
 * to the file only when asked.
 */
#include "printing/ui/ComunImpresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/EspacioTrabajo.h"
#include "printing/Boletos.h"
#include "printing/ui/SalidaQt.h"
#include "services/FiltrarTecla.h"
#include "services/ui/AyudasVentana.h"
#include "services/ui/Controles.h"

namespace combiplan {

QComboBox* Selector(QWidget* padre, const char* nombre, std::initializer_list<const char*> elementos) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  for (const char* e : elementos) c->addItem(QString::fromUtf8(e));
  return c;
}

QComboBox* SelectorImpresoras(QWidget* padre, IServicios& servicios) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QStringLiteral("cboNombreImpresora"));
  int porDefecto = 0;
  // ListaImpresoras reports in porDefecto which entry to select.
  c->addItems(ListaImpresoras(servicios, porDefecto));
  c->setCurrentIndex(porDefecto);
  c->setToolTip(c->currentText());
  // The tooltip is updated on every selection change, so it always equals the current text.
  QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setToolTip(c->currentText()); });
  return c;
}

QCheckBox* Marcable(QWidget* padre, const char* nombre, const char* texto) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

void ColorModelo(QLabel* rotulo, const QString& texto, const QColor& letra, const QColor& fondo) {
  rotulo->setText(texto);
  // Colours are inserted by their QColor::name, and the label gets 2px of padding.
  rotulo->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 2px;").arg(letra.name(), fondo.name()));
}

ConfigImpresion LeerConfigImpresionEspacio(EspacioTrabajo& et) {
  const ConfigImpresion c = LeerConfigImpresion(et.Carpetas.RutaDatos(kFicheroConfigImpresion));
  // Every read overwrites the workspace copy with the file's top margin, left margin and
  // orientation.
  et.DesplazamientosImpresora = {c.margenSuperior, c.margenIzquierdo, c.orientacion};
  return c;
}

void GuardarConfigImpresionEspacio(EspacioTrabajo& et, const ConfigImpresion& c, bool escribirFichero, IServicios& sv) {
  et.DesplazamientosImpresora = {c.margenSuperior, c.margenIzquierdo, c.orientacion};
  // The workspace is always updated, but the file is written only with escribirFichero.
  if (escribirFichero) GuardarConfigImpresionAvisando(et.Carpetas, c, sv);
}

// Option 1 is tested before option 2, and anything else, including option 0, gives 0.
int ControlesBoletos::Modo() const { return opciones[1]->isChecked() ? 1 : opciones[2]->isChecked() ? 2 : 0; }

ControlesBoletos CrearControlesBoletos(QWidget* grupo, IServicios& servicios, bool conRotulos,
                                       const std::function<void()>& alCambiarOpcion) {
  ControlesBoletos c;
  // Sin atajos: el grupo es una parada del tabulador y se elige con las flechas (las letras hacen falta
  // para los demás controles de las ventanas de impresión).
  const char* textos[3] = {"IMPRIMIR TODOS LOS BOLETOS", "IMPRIMIR UN INTERVALO DE BOLETOS", "IMPRIMIR UN SOLO BOLETO"};
  for (int i = 0; i < 3; ++i) {
    c.opciones[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
    // All three buttons share one object name and are told apart by their "Index" property, 0..2.
    c.opciones[i]->setObjectName(QStringLiteral("optImBoletos"));
    c.opciones[i]->setProperty("Index", i);
  }
  c.intervalo = new QWidget(grupo);
  auto* hi = new QHBoxLayout(c.intervalo);
  hi->setContentsMargins(0, 0, 0, 0);
  // The range and single-ticket boxes all start at "1".
  c.primero = Caja(c.intervalo, "txtPriBoleto", QStringLiteral("1"));
  c.ultimo = Caja(c.intervalo, "txtUltBoleto", QStringLiteral("1"));
  if (conRotulos) hi->addWidget(new QLabel(QStringLiteral("Del"), c.intervalo));
  hi->addWidget(c.primero);
  hi->addWidget(new QLabel(QStringLiteral("al"), c.intervalo));
  hi->addWidget(c.ultimo);
  c.unBoleto = new QWidget(grupo);
  auto* hu = new QHBoxLayout(c.unBoleto);
  hu->setContentsMargins(0, 0, 0, 0);
  c.numero = Caja(c.unBoleto, "txtNBoleto", QStringLiteral("1"));
  if (conRotulos) hu->addWidget(new QLabel(QStringLiteral("Boleto Nº"), c.unBoleto));
  hu->addWidget(c.numero);
  // The first option is checked before the signals are connected, so the initial choice does not
  // call alCambiarOpcion.
  c.opciones[0]->setChecked(true);
  for (QRadioButton* o : c.opciones)
    QObject::connect(o, &QRadioButton::toggled, o, [alCambiarOpcion](bool activo) {
      // toggled fires for the button losing the check and for the one gaining it, so only the one
      // gaining it calls the callback, once per change. An empty function is never called.
      if (activo && alCambiarOpcion) alCambiarOpcion();
    });
  for (QLineEdit* caja : {c.primero, c.ultimo, c.numero}) {
    // At most nine characters, filtered to digits only.
    caja->setMaxLength(9);
    AplicarFiltroTeclas(caja, kSoloDigitos, servicios);
  }
  return c;
}

void MostrarAjustesHoja(EspacioTrabajo& et, QLineEdit* izquierdo, QLineEdit* superior, QComboBox* orientacion) {
  const ConfigImpresion c = LeerConfigImpresionEspacio(et);
  izquierdo->setText(QString::number(c.margenIzquierdo));
  superior->setText(QString::number(c.margenSuperior));
  orientacion->setCurrentIndex(c.orientacion);
}

ConfigImpresion TomarAjustesHoja(EspacioTrabajo& et, QLineEdit* izquierdo, QLineEdit* superior, QComboBox* orientacion,
                                 bool escribirFichero, IServicios& sv) {
  ConfigImpresion c;
  // Invalid or empty text becomes the default margin, and the box is then rewritten with the value
  // actually used.
  c.margenIzquierdo = ValidarMargen(izquierdo->text().toStdString(), kMargenIzquierdoPorDefecto);
  c.margenSuperior = ValidarMargen(superior->text().toStdString(), kMargenSuperiorPorDefecto);
  c.orientacion = orientacion->currentIndex();
  izquierdo->setText(QString::number(c.margenIzquierdo));
  superior->setText(QString::number(c.margenSuperior));
  GuardarConfigImpresionEspacio(et, c, escribirFichero, sv);
  return c;
}

QString NombrePDF(const std::string& nombreBase) {
  QString base = QFileInfo(QString::fromStdString(nombreBase)).completeBaseName();
  // completeBaseName drops only the last extension, so "a.b.txt" gives "a.b". An empty base gives
  // "COMBIPLAN.pdf".
  if (base.isEmpty()) base = QStringLiteral("COMBIPLAN");
  return base + QStringLiteral(".pdf");
}

}  // namespace combiplan
