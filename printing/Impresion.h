#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "printing/Boletos.h"
#include "printing/Pagina.h"
#include "printing/QR.h"
#include "services/Servicios.h"

namespace combiplan {

// Lo que lleva la hoja de resumen de la combinación.
struct DatosResumen {
  std::string nombreBase;
  bool desdePrincipal = true;  // origen 0: con combinación y tipo de juego
  std::string combinacion;     // tipología ("Desde cero") o "Desde fichero"
  std::string tipoJuego;
  std::string modelo;  // texto del modelo de boleto
  int apuestasPorBoleto = 8;
  int32_t numBoletos = 0;
  int32_t N = 0;
  int numeroMaximo = 49;
  std::array<bool, 91> numeros{};  // números elegidos
  bool reintegros = false;         // chkREINTEGRO
  std::array<bool, 20> extrasVisibles{}, extrasElegidos{};
};

// Líneas de la hoja de resumen.
std::vector<std::string> LineasResumen(const DatosResumen& d, const FechaHora& ahora);
// La hoja de resumen: negrita Courier New 9, desde y = 1000, cada línea en x = 2000.
PaginaImpresion PaginaResumen(const std::vector<std::string>& lineas, bool apaisada);

// Una impresión de frmImprimir tal como está configurada al pulsar "Imprimir".
struct TrabajoImpresion {
  const ApuestasImpresion* apuestas = nullptr;
  int tipoPapel = kPapelBoletos;
  OpcionesBoleto boleto;
  int apuestasPorBoleto = 8;
  int modoBoletos = kTodosLosBoletos;
  std::string txtPri = "1", txtUlt = "1", txtN = "1";
  bool extrasGenerados = false;  // chkGuardarREINTEGROS de la ventana principal
  int margenIzquierdo = 1000, margenSuperior = 1000;
  int orientacion = 0;  // 0 "Horizontal" (vertical en la hoja), 1 "Vertical" (apaisada)
  bool resumen = false;
  DatosResumen datosResumen;
  bool preguntarTodos = true;  // "¿ IMPRIMIR TODOS LOS BOLETOS ?"
  // Recibe el texto QR de cada boleto impreso, en orden (en papel de boletos, el de su código QR).
  std::function<void(const std::string&)> alTextoQR;
};

struct ResultadoImpresion {
  bool impreso = false;
  bool detenido = false;
  FocoRango foco = FocoRango::Ninguno;  // caja que recibe el foco tras un error de rango
  int32_t paginas = 0;
};

// Manda a `salida` las hojas desde..hasta que da `hoja`, una a una y atendiendo la parada tras cada una;
// un fallo muestra kMsgErrorImprimir con su causa. El resultado dice si se imprimió, si se detuvo y cuántas
// hojas salieron.
ResultadoImpresion ImprimirHojas(IServicios& sv, ISalidaImpresion& salida, bool apaisada, int32_t desde, int32_t hasta,
                                 const std::function<PaginaImpresion(int32_t)>& hoja);

// "Imprimir": comprueba el rango, el boleto de una apuesta de Bonoloto y los reintegros (con su pregunta y,
// con "No", la división en ficheros), y manda las hojas a `salida` de una en una. Muestra sus mensajes.
ResultadoImpresion ImprimirCombinacion(const TrabajoImpresion& t, IServicios& sv, ISalidaImpresion& salida);
// "Resumen": la hoja de resumen sola.
bool ImprimirResumen(const TrabajoImpresion& t, IServicios& sv, ISalidaImpresion& salida);

// Un boleto de la secuencia que se imprime: su conjunto (el de un grupo de reintegro o el completo), sus
// apuestas y su número.
struct BoletoEnCurso {
  const ApuestasImpresion* conjunto;
  int32_t primera;
  int cuantas;
  int32_t numero;
  bool agrupado;  // numeración seguida entre grupos (sin " de ")
};
// Recorre los boletos primero..ultimo del conjunto o, agrupado, todos los boletos de cada grupo de
// reintegro, con numeración seguida. `f` devuelve false para parar; el recorrido devuelve si terminó.
bool RecorrerBoletos(const ApuestasImpresion& a, int b, int32_t primero, int32_t ultimo, bool agrupado,
                     const std::function<bool(const BoletoEnCurso&)>& f);
// "Bol.: 2 de 3" o, agrupado, "Bol.: 5".
std::string RotuloBoleto(const BoletoEnCurso& b, int32_t numBoletos);

}  // namespace combiplan
