#include "printing/ui/ComunImpresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/EspacioTrabajo.h"
#include "printing/ui/SalidaQt.h"

namespace combiplan {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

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
  c->addItems(ListaImpresoras(servicios, porDefecto));
  c->setCurrentIndex(porDefecto);
  c->setToolTip(c->currentText());
  QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setToolTip(c->currentText()); });
  return c;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, const QString& texto) {
  auto* c = new QLineEdit(texto, padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QCheckBox* Marcable(QWidget* padre, const char* nombre, const char* texto) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  return b;
}

void ColorModelo(QLabel* rotulo, const QString& texto, const QColor& letra, const QColor& fondo) {
  rotulo->setText(texto);
  rotulo->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 2px;").arg(letra.name(), fondo.name()));
}

ConfigImpresion LeerConfigImpresionEspacio(EspacioTrabajo& et) {
  const ConfigImpresion c = LeerConfigImpresion(et.Carpetas.RutaDatos(kFicheroConfigImpresion));
  et.DesplazamientosImpresora = {c.margenSuperior, c.margenIzquierdo, c.orientacion};
  return c;
}

void GuardarConfigImpresionEspacio(EspacioTrabajo& et, const ConfigImpresion& c, bool escribirFichero,
                                   IServicios& sv) {
  et.DesplazamientosImpresora = {c.margenSuperior, c.margenIzquierdo, c.orientacion};
  if (escribirFichero) GuardarConfigImpresionAvisando(et.Carpetas, c, sv);
}

QString NombrePDF(const std::string& nombreBase) {
  QString base = QFileInfo(QString::fromStdString(nombreBase)).completeBaseName();
  if (base.isEmpty()) base = QStringLiteral("COMBIPLAN");
  return base + QStringLiteral(".pdf");
}

}  // namespace combiplan
