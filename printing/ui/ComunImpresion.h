#pragma once
#include <QColor>
#include <QString>
#include <initializer_list>
#include <string>

#include "printing/ConfigImpresion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Controles con su nombre (objectName) de las ventanas de impresión.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto);
QComboBox* Selector(QWidget* padre, const char* nombre, std::initializer_list<const char*> elementos);
// cboNombreImpresora: impresoras del sistema y "Documento PDF", la actual elegida y como información.
QComboBox* SelectorImpresoras(QWidget* padre, IServicios& servicios);
QLineEdit* Caja(QWidget* padre, const char* nombre, const QString& texto);
QCheckBox* Marcable(QWidget* padre, const char* nombre, const char* texto);
QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto);
// Rótulo de color del modelo de boleto.
void ColorModelo(QLabel* rotulo, const QString& texto, const QColor& letra, const QColor& fondo);

// "config_imp.txt" de la carpeta de datos: se lee al abrir una ventana de impresión y se escribe al cerrarla
// (un fallo al escribirlo se ignora). El espacio de trabajo guarda los valores en DesplazamientosImpresora.
ConfigImpresion LeerConfigImpresionEspacio(EspacioTrabajo& et);
void GuardarConfigImpresionEspacio(EspacioTrabajo& et, const ConfigImpresion& c, bool escribirFichero,
                                   IServicios& sv);
// Nombre propuesto para el PDF: el de la base sin extensión + ".pdf".
QString NombrePDF(const std::string& nombreBase);

}  // namespace combiplan
