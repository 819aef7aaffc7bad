#pragma once
#include <QColor>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

#include "printing/ConfigImpresion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Controles con su nombre (objectName) de las ventanas de impresión.
QComboBox* Selector(QWidget* padre, const char* nombre, std::initializer_list<const char*> elementos);
// cboNombreImpresora: impresoras del sistema y "Documento PDF", la actual elegida y como información.
QComboBox* SelectorImpresoras(QWidget* padre, IServicios& servicios);
QCheckBox* Marcable(QWidget* padre, const char* nombre, const char* texto);
// Boletos que se imprimen: optImBoletos 0..2 (todos, un intervalo, uno solo, el primero elegido), el
// intervalo txtPriBoleto–txtUltBoleto en su panel y el boleto txtNBoleto en el suyo, para mostrarlos según
// la opción (cajas de solo cifras, nueve como mucho). Con rótulos, "Del" va delante del intervalo y
// "Boleto Nº" delante del boleto. Al elegir una opción se llama a `alCambiarOpcion`. La ventana coloca las
// opciones y los paneles.
struct ControlesBoletos {
  QRadioButton* opciones[3] = {};
  QWidget* intervalo = nullptr;
  QLineEdit *primero = nullptr, *ultimo = nullptr;
  QWidget* unBoleto = nullptr;
  QLineEdit* numero = nullptr;
  // Opción elegida: 0 todos, 1 intervalo, 2 uno solo.
  int Modo() const;
};
ControlesBoletos CrearControlesBoletos(QWidget* grupo, IServicios& servicios, bool conRotulos,
                                       const std::function<void()>& alCambiarOpcion);
// Rótulo de color del modelo de boleto.
void ColorModelo(QLabel* rotulo, const QString& texto, const QColor& letra, const QColor& fondo);

// "config_imp.txt" de la carpeta de datos: se lee al abrir una ventana de impresión y se escribe al cerrarla
// (un fallo al escribirlo se avisa con `sv`). El espacio de trabajo guarda los valores en DesplazamientosImpresora.
ConfigImpresion LeerConfigImpresionEspacio(EspacioTrabajo& et);
void GuardarConfigImpresionEspacio(EspacioTrabajo& et, const ConfigImpresion& c, bool escribirFichero, IServicios& sv);
// Márgenes y orientación de una ventana de impresión. Al abrirla, los de "config_imp.txt"; al imprimir o
// volver, los de sus cajas (vacíos o no numéricos pasan a los de por defecto, que se escriben en ellas),
// que se anotan en el espacio y, con `escribirFichero`, en el fichero.
void MostrarAjustesHoja(EspacioTrabajo& et, QLineEdit* izquierdo, QLineEdit* superior, QComboBox* orientacion);
ConfigImpresion TomarAjustesHoja(EspacioTrabajo& et, QLineEdit* izquierdo, QLineEdit* superior, QComboBox* orientacion,
                                 bool escribirFichero, IServicios& sv);
// Nombre propuesto para el PDF: el de la base sin extensión + ".pdf".
QString NombrePDF(const std::string& nombreBase);

}  // namespace combiplan
