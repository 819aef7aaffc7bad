#include "app/ui/principal/TablaVentanas.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EspacioTrabajo.h"
#include "app/ui/frmAcercaDe.h"
#include "app/ui/frmComprobarVersion.h"
#include "engine/ui/frmReduccion.h"
#include "files/ui/VentanasFicheros.h"
#include "filters/ui/frmFiltros.h"
#include "printing/ui/VentanasImpresion.h"
#include "printing/ui/frmImprimirMultiple.h"
#include "scrutiny/ui/VentanasEscrutinio.h"
#include "scrutiny/ui/VentanasGarantias.h"
#include "scrutiny/ui/frmEstadisticas.h"
#include "scrutiny/ui/frmGarantiasTOTAL.h"
#include "scrutiny/ui/frmMultiEscrutinio.h"
#include "services/Servicios.h"
#include "services/ui/AbrirModal.h"
#include "tools/ui/frmAlgebra.h"
#include "tools/ui/frmFraccionador.h"
#include "tools/ui/frmGeneradorApuestasNumeros.h"
#include "tools/ui/frmGeneradorApuestasXPorcentaje.h"
#include "tools/ui/frmPenas.h"
#include "tools/ui/frmSistemasPropios.h"
#include "tools/ui/frmTsiM.h"

namespace combiplan {
namespace {

// Abridor de una ventana que solo pide el espacio de trabajo y los servicios: lo que dice que ha cambiado
// (CambiosHechos()) o, si no puede cambiarlo, nada.
template <class Ventana>
Cambios Abrir(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  if constexpr (requires(Ventana & v) { v.CambiosHechos(); }) {
    return AbrirModal<Ventana>(padre, et, servicios);
  } else {
    AbrirModal<Ventana>(padre, et, servicios);
    return kCambioNada;
  }
}

// Abridor propio de una ventana que no cambia el espacio de trabajo.
template <void (*abrir)(QWidget*, EspacioTrabajo&, IServicios&)>
Cambios SinCambios(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  abrir(padre, et, servicios);
  return kCambioNada;
}

}  // namespace

void CrearEntradasMenu(QMenu& menu, std::span<const EntradaVentana> tabla) {
  for (const auto& e : tabla) {
    if (!e.menuPadre || menu.objectName() != QLatin1String(e.menuPadre)) continue;
    if (e.separador) menu.addSeparator();
    menu.addAction(QString::fromUtf8(e.textoMenu))->setObjectName(QString::fromLatin1(e.menu));
  }
}

std::map<VentanaExterna, ControlesVentana> ResolverVentanas(const QObject& raiz,
                                                            std::span<const EntradaVentana> tabla) {
  std::map<VentanaExterna, ControlesVentana> r;
  for (const auto& e : tabla) {
    ControlesVentana c{&e, nullptr, nullptr};
    if (e.menu) {
      c.menu = raiz.findChild<QAction*>(QString::fromLatin1(e.menu));
      if (!c.menu) throw std::logic_error(std::string("Tabla de ventanas: no existe el menú ") + e.menu);
    }
    if (e.imagen) {
      c.imagen = raiz.findChild<QAbstractButton*>(QString::fromLatin1(e.imagen));
      if (!c.imagen) throw std::logic_error(std::string("Tabla de ventanas: no existe la imagen ") + e.imagen);
    }
    if (!c.menu && !c.imagen) throw std::logic_error(std::string("Tabla de ventanas: sin menú ni imagen: ") + e.titulo);
    if (!e.abrir) throw std::logic_error(std::string("Tabla de ventanas: sin abridor: ") + e.titulo);
    if (!r.emplace(e.ventana, c).second)
      throw std::logic_error(std::string("Tabla de ventanas: ventana repetida: ") + e.titulo);
  }
  return r;
}

std::span<const EntradaVentana> TablaVentanas() {
  using V = VentanaExterna;
  // Para enganchar una ventana nueva basta una fila con su abridor.
  // clang-format off
  static const std::vector<EntradaVentana> tabla = {
    // ventana                 título                                    apuestas extras ≤49   menú padre         entrada de menú                     texto de la entrada                          separador imagen                       abridor
    {V::Imprimir,             "Imprimir Combinación",                    true,  true,  true,  "menuDesarrollos", "menuImprimirCombinacion",          "&Imprimir Combinación",                     false, "imgImprimir",                SinCambios<AbrirfrmImprimir>},
    {V::ImpresionMultiple,    "Impresión Combinación Múltiple",          false, false, false, "menuDesarrollos", "menuImpresionMultiple",            "Impresión Combinación &Múltiple",           false, nullptr,                      Abrir<frmImprimirMultiple>},
    {V::Analisis,             "Análisis",                                true,  true,  false, "menuDesarrollos", "menuAnalisis",                     "&Análisis",                                 true,  "imgAnalisis",                SinCambios<AbrirfrmAnalisis>},
    {V::Garantias,            "Garantías y Premios",                     true,  false, false, "menuDesarrollos", "menuGarantiasYPremios",            "&Garantías y Premios",                      false, "imgGarantias",               Abrir<frmGarantiasTOTAL>},
    {V::EstadisticasSorteos,  "Estadísticas de Sorteos",                 false, false, false, "menuDesarrollos", "menuEstadisticasSorteos",          "&Estadísticas de Sorteos",                  false, nullptr,                      Abrir<frmEstadisticas>},
    {V::EscrutadorSimple,     "Escrutador Simple",                       true,  true,  false, "menuUtilidades",  "menuEscrutadorSimple",             "&Escrutador Simple",                        false, "imgEscrutadorSimple",        AbrirfrmEscrutarSimple},
    {V::MultiEscrutinio,      "MultiEscrutinio",                         false, false, false, "menuUtilidades",  "menuMultiEscrutinio",              "M&ultiEscrutinio",                          false, nullptr,                      Abrir<frmMultiEscrutinio>},
    {V::GeneradorNumeros,     "Generador de Apuestas por Números",       false, false, false, "menuUtilidades",  "menuGeneradorApuestasNumeros",     "Generador de Apuestas por &Números",        true,  "cmdGeneradorApuestas",       Abrir<frmGeneradorApuestasNumeros>},
    {V::GeneradorPorcentajes, "Generador de Apuestas por Porcentajes",   false, false, false, "menuUtilidades",  "menuGeneradorApuestasPorcentajes", "Generador de Apuestas por &Porcentajes",    false, nullptr,                      Abrir<frmGeneradorApuestasXPorcentaje>},
    {V::SistemasPropios,      "Sistemas Propios",                        false, false, false, "menuUtilidades",  "menuSistemasPropios",              "&Sistemas Propios",                         true,  "imgSistemasPropios",         Abrir<frmSistemasPropios>},
    {V::Algebra,              "Algebra de Combinaciones",                false, false, false, "menuUtilidades",  "menuAlgebra",                      "&Algebra de Combinaciones",                 false, nullptr,                      Abrir<frmAlgebra>},
    {V::Fraccionador,         "Fraccionar Combinación",                  false, false, false, "menuUtilidades",  "menuFraccionador",                 "&Fraccionar Combinación",                   false, nullptr,                      Abrir<frmFraccionador>},
    {V::Penas,                "Gestión de Participaciones de Peñas",     false, false, false, "menuUtilidades",  "menuPenas",                        "&Gestión de Participaciones de Peñas",      false, nullptr,                      Abrir<frmPenas>},
    {V::ReductorTsiM,         "Reductor T si M",                         false, false, false, "menuUtilidades",  "menuReductorTsiM",                 "Reductor &T si M",                          false, "imgReductorTsiM",            Abrir<frmTsiM>},
    {V::ComprobarVersion,     "Comprobar Versión",                       false, false, false, "menuAyuda",       "menuComprobarVersion",             "&Comprobar Versión",                        true,  nullptr,                      Abrir<frmComprobarVersion>},
    {V::AcercaDe,             "Acerca de ...",                           false, false, false, "menuAyuda",       "menuAcercade",                     "Acerca &de ...",                            true,  nullptr,                      Abrir<frmAcercaDe>},
    {V::InformeImpreso,       "Informe impreso de apuestas",             true,  true,  false, nullptr,           nullptr,                            nullptr,                                     false, "cmdImprimirInformeApuestas", SinCambios<AbrirfrmImprimirInformePDF>},
    {V::Filtros,              "Filtros",                                 false, false, false, nullptr,           nullptr,                            nullptr,                                     false, "cmdFiltros",                 Abrir<frmFiltros>},
    {V::OpcionesReduccion,    "Opciones de Reducción",                   false, false, false, nullptr,           nullptr,                            nullptr,                                     false, "cmdVerOpcionesReduccion",    Abrir<frmReduccion>},
    {V::VerApuestas,          "Ver apuestas",                            true,  true,  false, nullptr,           nullptr,                            nullptr,                                     false, "cmdVerApuestas",             SinCambios<AbrirfrmVerApuestas>},
  };
  // clang-format on
  return tabla;
}

}  // namespace combiplan
