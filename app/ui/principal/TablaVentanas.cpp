#include "app/ui/principal/TablaVentanas.h"

#include <QAbstractButton>
#include <QAction>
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
#include "scrutiny/ui/VentanasEscrutinio.h"
#include "scrutiny/ui/VentanasGarantias.h"
#include "services/Servicios.h"
#include "tools/ui/VentanasHerramientas.h"

namespace combiplan {
namespace {

void AbrirFiltros(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmFiltros filtros(et, servicios, padre);
  filtros.exec();
  et.CombinacionGuardada = false;
}

void AbrirOpcionesReduccion(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmReduccion opciones(et, servicios, padre);
  opciones.exec();
}

void AbrirAcercaDe(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmAcercaDe acerca(et, servicios, padre);
  acerca.exec();
}

void AbrirComprobarVersion(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmComprobarVersion version(et, servicios, padre);
  version.exec();
}

}  // namespace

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
    // ventana                 título                                    apuestas extras ≤49  menú                                imagen
    {V::Garantias,            "Garantías y Premios",                     true,  false, false, "menuGarantiasYPremios",            "imgGarantias",               AbrirfrmGarantiasTOTAL},
    {V::EscrutadorSimple,     "Escrutador Simple",                       true,  true,  false, "menuEscrutadorSimple",             "imgEscrutadorSimple",        AbrirfrmEscrutarSimple},
    {V::Analisis,             "Análisis",                                true,  true,  false, "menuAnalisis",                     "imgAnalisis",                AbrirfrmAnalisis},
    {V::Imprimir,             "Imprimir Combinación",                    true,  true,  true,  "menuImprimirCombinacion",          "imgImprimir",                AbrirfrmImprimir},
    {V::ImpresionMultiple,    "Impresión Combinación Múltiple",          false, false, false, "menuImpresionMultiple",            nullptr,                      AbrirfrmImprimirMultiple},
    {V::InformeImpreso,       "Informe impreso de apuestas",             true,  true,  false, nullptr,                            "cmdImprimirInformeApuestas", AbrirfrmImprimirInformePDF},
    {V::SistemasPropios,      "Sistemas Propios",                        false, false, false, "menuSistemasPropios",              "imgSistemasPropios",         AbrirfrmSistemasPropios},
    {V::ReductorTsiM,         "Reductor T si M",                         false, false, false, "menuReductorTsiM",                 "imgReductorTsiM",            AbrirfrmTsiM},
    {V::GeneradorNumeros,     "Generador de Apuestas por Números",       false, false, false, "menuGeneradorApuestasNumeros",     "cmdGeneradorApuestas",       AbrirfrmGeneradorNumeros},
    {V::GeneradorPorcentajes, "Generador de Apuestas por Porcentajes",   false, false, false, "menuGeneradorApuestasPorcentajes", nullptr,                      AbrirfrmGeneradorPorcentajes},
    {V::EstadisticasSorteos,  "Estadísticas de Sorteos",                 false, false, false, "menuEstadisticasSorteos",          nullptr,                      AbrirfrmEstadisticas},
    {V::MultiEscrutinio,      "MultiEscrutinio",                         false, false, false, "menuMultiEscrutinio",              nullptr,                      AbrirfrmMultiEscrutinio},
    {V::Algebra,              "Algebra de Combinaciones",                false, false, false, "menuAlgebra",                      nullptr,                      AbrirfrmAlgebra},
    {V::Fraccionador,         "Fraccionar Combinación",                  false, false, false, "menuFraccionador",                 nullptr,                      AbrirfrmFraccionador},
    {V::Penas,                "Gestión de Participaciones de Peñas",     false, false, false, "menuPenas",                        nullptr,                      AbrirfrmPenas},
    {V::ComprobarVersion,     "Comprobar Versión",                       false, false, false, "menuComprobarVersion",             nullptr,                      AbrirComprobarVersion},
    {V::Filtros,              "Filtros",                                 false, false, false, nullptr,                            "cmdFiltros",                 AbrirFiltros},
    {V::OpcionesReduccion,    "Opciones de Reducción",                   false, false, false, nullptr,                            "cmdVerOpcionesReduccion",    AbrirOpcionesReduccion},
    {V::AcercaDe,             "Acerca de ...",                           false, false, false, "menuAcercade",                     nullptr,                      AbrirAcercaDe},
    {V::VerApuestas,          "Ver apuestas",                            true,  true,  false, nullptr,                            "cmdVerApuestas",             AbrirfrmVerApuestas},
  };
  // clang-format on
  return tabla;
}

}  // namespace combiplan
