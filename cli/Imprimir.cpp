/*
 * Implements the "imprimir" command, which turns bets into a PDF of tickets or QR pages, or writes
 * the QR texts to standard output. Imprimir validates the command line, checks that the input can
 * be read and that the output is allowed, and reads the saved margins and orientation before
 * applying any overrides. It then branches on the input's extension. A .xml base is computed by
 * CalcularBase; any other file is imported by CargarFichero. Both leave the bets in the same
 * EspacioTrabajo, and ApuestasDelResultado reads them from there. A TrabajoImpresion is filled and
 * handed to ImprimirCombinacion together with a PDFConsola, which stops on a Ctrl-C counted
 * through ServiciosConsola.
 */
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Calculo.h"
#include "app/Extras.h"
#include "cli/Consola.h"
#include "cli/Ordenes.h"
#include "files/BaseXML.h"
#include "files/Comun.h"
#include "files/ImportarApuestas.h"
#include "printing/ConfigImpresion.h"
#include "printing/DesdeEspacio.h"
#include "printing/Impresion.h"
#include "printing/SalidaPDF.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan::cli {
namespace {

// La consola contesta "Sí" a las preguntas de la ventana de impresión.
class ServiciosImprimir : public ServiciosConParada {
 public:
  // Every question gets "yes", so the print flow never waits for an answer; the question text is
  // ignored.
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::Si; }
};

// PDF que se detiene con un Ctrl-C pulsado después de empezar a imprimir (el de antes detuvo los ciclos).
class PDFConsola : public SalidaPDF {
 public:
  using SalidaPDF::SalidaPDF;
  // Stops only when the Ctrl-C count has grown since this object was built, so an earlier press,
  // such as the one that ended a base's cycles, does not abort printing.
  bool Detener() override { return ServiciosConsola::Pulsaciones() > pulsacionesAlEmpezar_; }

 private:
  // Snapshot taken at construction; the object is created right before ImprimirCombinacion, so
  // only presses from then on count.
  int pulsacionesAlEmpezar_ = ServiciosConsola::Pulsaciones();
};

// Una base: se calcula primero, como "calcular". Devuelve el estado de salida si no se sigue.
std::optional<int> CalcularBase(EspacioTrabajo& et, ServiciosImprimir& servicios, const std::string& entrada,
                                int64_t ciclos) {
  // A load that returns true but has shown any message is still treated as a failure with status
  // 1.
  if (!CargarBaseXML(et, servicios, entrada) || servicios.MensajesMostrados() > 0) return 1;
  GanchosCalculo ganchos;
  // The autosave hook is replaced with a no-op, so computing from the command line leaves the base
  // as it was.
  ganchos.guardarAutomaticamente = [](EspacioTrabajo&) {};
  // In generate-to-disk mode only this error message is shown; whether the run then ends is
  // decided by the r.fin check below.
  ganchos.generarADisco = [&](EspacioTrabajo&, IProgresoCalculo&) {
    servicios.Mensaje("ERROR: La base está en modo generar a disco: no se puede imprimir", IconoMensaje::Error);
  };
  // Con ciclos y sin --ciclos se repite hasta Ctrl-C, como en calcular: cada resultado menor se anuncia.
  ProgresoConsola progreso(servicios, ciclos, ciclos == 0 && et.Opciones.ActivarCiclos == 1);
  const ResultadoCalculo r = CalcularCombinacion(et, servicios, progreso, ganchos);
  // An interrupt with nothing computed leaves the exit status to EstadoSalidaCalculo.
  if (!HayResultado(et, r) && ServiciosConsola::Interrumpido()) return EstadoSalidaCalculo(servicios, false);
  if (r.fin != FinCalculo::Completo) return 1;
  const int32_t n = et.NumReducidas();
  if (n == 0) {
    servicios.Mensaje(et.Texto("FPRINCIPAL0004", "ERROR: No hay apuestas generadas"), IconoMensaje::Error);
    return 1;
  }
  // When the base keeps extras, they are validated against the n reduced bets before printing; if
  // validation fails, the status is 1.
  if (et.Principal.guardarExtras && !ValidarYAsignarExtras(et, servicios, n, et.Principal.tituloExtras)) return 1;
  return std::nullopt;
}

// Un fichero de apuestas, en su orden, con las comprobaciones de la importación de la ventana: un solo K en
// todo el fichero, números ascendentes y distintos; el reintegro al final con --reintegro o si es el que
// escribe el programa. Devuelve el estado de salida si no se sigue.
std::optional<int> CargarFichero(EspacioTrabajo& et, ServiciosImprimir& servicios, const std::string& entrada,
                                 bool& reintegro) {
  // reintegro is both input and output: the flag guides the analysis, and the analysed shape
  // overwrites it below so that Imprimir sees the final value.
  const auto leida = AnalizarFicheroApuestas(entrada, reintegro);
  if (!leida) {
    servicios.Mensaje(
        et.Texto("FPRINCIPAL0014", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO") + " ( " + leida.Causa() + ")",
        IconoMensaje::Error);
    return 1;
  }
  const FormaFicheroApuestas& forma = *leida;
  // Notices go to stderr, so stdout stays free for --textos-qr.
  if (forma.reintegro && !reintegro)
    std::cerr << "El 7º campo de las apuestas es su reintegro: se imprime como con --reintegro\n";
  reintegro = forma.reintegro;
  FijarK(et, forma.K);
  et.NumeroMaximo = 90;
  OpcionesImportacion op;
  op.K = forma.K;
  op.cargarReintegros = reintegro ? 1 : 0;
  MatrizApuestas leidas;
  const int32_t n = ImportarApuestasASCII(et, servicios, entrada, leidas, op);
  if (n == 0) return 1;
  et.ApuestasReducidas = std::move(leidas);
  // Extras are kept only when reintegros were loaded; this later becomes t.extrasGenerados.
  et.Principal.guardarExtras = reintegro;
  et.Principal.base = TipoBase::DesdeFichero;
  et.Principal.ficheroApuestas = NombreSinCarpeta(entrada);
  // Bets are read 1-based as (bet, position), and every number any bet uses is marked as chosen.
  // For example, a first bet "01 05 ..." sets numerosElegidos[1] and [5].
  for (int32_t b = 1; b <= n; ++b)
    for (int e = 1; e <= forma.K; ++e) et.Principal.numerosElegidos[et.ApuestasReducidas(b, e)] = true;
  return std::nullopt;
}

// Returns 0 after printing, 1 after a shown error, the Incorrecta status for a bad command line,
// or the Detenida status when printing is stopped.
int Imprimir(const Argumentos& l) {
  const std::string entrada = l.Posicionales().front();
  const auto pdf = l.Texto("--pdf");
  if (!pdf) return l.Incorrecta("falta --pdf SALIDA.pdf");
  const std::string papelTexto = l.Texto("--papel").value_or("boletos");
  // The fallback to boletos only matters in theory, because LeerArgumentos already restricts
  // --papel to the three choices.
  const int papel = papelTexto == "qr-primitiva"  ? kPapelQRPrimitiva
                    : papelTexto == "qr-bonoloto" ? kPapelQRBonoloto
                                                  : kPapelBoletos;
  const std::string modeloTexto = l.Texto("--modelo").value_or("118");
  const int modelo = modeloTexto == "117" ? kModelo117 : modeloTexto == "342" ? kModelo342 : kModelo118;
  const bool joker = l.Marca("--joker"), textosQR = l.Marca("--textos-qr");
  bool reintegro = l.Marca("--reintegro");
  // Bonoloto means either QR Bonoloto paper or tickets of model 342. For example, "--modelo 342
  // --joker" is rejected before any work is done.
  const bool bonoloto = papel == kPapelQRBonoloto || (papel == kPapelBoletos && modelo == kModelo342);
  if (bonoloto && (joker || reintegro)) return l.Incorrecta("el Bonoloto no lleva Joker ni reintegro");
  if (*pdf == kSalidaEstandar && textosQR)
    return l.Incorrecta("--pdf - y --textos-qr escribirían los dos en la salida estándar");
  const auto margenes = l.Lista("--margenes");
  // The Lista declaration allows at most 2 values; this check also rejects a single value.
  if (margenes && margenes->size() != 2) return l.Incorrecta("--margenes son dos valores: IZQUIERDO,SUPERIOR");

  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioConsola(*et);
  ServiciosImprimir servicios;
  // Lets the services stop the calculation through the workspace's own flag.
  servicios.detenerCalculo = &et->DetenerCalculo;
  const std::string extension = MayusculasAscii(RutaAUtf8(RutaDesdeUtf8(entrada).extension()));
  // Con una base, el primer Ctrl-C detiene los ciclos (se imprime el mejor resultado) y el segundo, la
  // impresión.
  if (extension == ".XML") ServiciosConsola::AtenderCtrlC(2);

  if (const auto legible = ComprobarEntrada(RutaDesdeUtf8(entrada)); !legible) {
    servicios.Mensaje("ERROR: No se puede leer " + TextoImprimible(entrada) + " (" + legible.Causa() + ")",
                      IconoMensaje::Error);
    return 1;
  }
  // The input is passed so that SalidaPermitida can compare the output against it.
  if (!SalidaPermitida(servicios, *pdf, {entrada})) return 1;
  // Márgenes y orientación: los que guardó la ventana de impresión, salvo los que se den.
  ConfigImpresion hoja = LeerConfigImpresion(et->Carpetas.datos / kFicheroConfigImpresion);
  if (margenes) {
    hoja.margenIzquierdo = (*margenes)[0];
    hoja.margenSuperior = (*margenes)[1];
  }
  // Any value other than "vertical" gives 0; as the option help says, these names are the reverse
  // of how the page comes out.
  if (const auto orientacion = l.Texto("--orientacion")) hoja.orientacion = *orientacion == "vertical" ? 1 : 0;

  if (extension == ".XML") {
    // Without --ciclos, 0 is passed, which lets a base with cycles run until Ctrl-C.
    if (const auto estado = CalcularBase(*et, servicios, entrada, l.Entero("--ciclos").value_or(0))) return *estado;
    et->Principal.ficheroBase = NombreSinCarpeta(entrada);
  } else if (const auto estado = CargarFichero(*et, servicios, entrada, reintegro)) {
    return *estado;
  }
  // From here the base path and the file path share the same code.
  const ApuestasImpresion apuestas = ApuestasDelResultado(*et);
  if (UsaNumerosAltos(*et, apuestas)) {
    servicios.Mensaje(et->Texto("FPRINCIPAL0008", kMsgNumerosAltos), IconoMensaje::Error);
    return 1;
  }
  const auto boletos = l.Intervalo("--boletos");
  // Con varios reintegros se imprime por grupos, todos los boletos (la pregunta de la ventana lo dice).
  if (boletos && reintegro && !bonoloto && apuestas.ConExtras() && ValoresDeReintegro(apuestas) > 1) {
    servicios.Mensaje(
        "ERROR: La combinación tiene más de 1 tipo de reintegro: se imprime entera, con los boletos de cada "
        "reintegro seguidos (sin --boletos)",
        IconoMensaje::Error);
    return 1;
  }

  TrabajoImpresion t;
  t.apuestas = &apuestas;
  t.tipoPapel = papel;
  t.boleto.modelo = static_cast<ModeloBoleto>(modelo);
  t.boleto.tipoSorteo = static_cast<int>(l.Entero("--sorteo").value_or(0));
  t.boleto.cabecera = true;
  // Info and barcodes appear only on ticket paper, never on QR pages.
  t.boleto.info = t.boleto.codigosBarras = papel == kPapelBoletos;
  t.boleto.joker = joker;
  t.boleto.reintegro = reintegro;
  t.boleto.nombreBase = NombreBaseImpresion(*et);
  const int64_t porBoleto = l.Entero("--por-boleto").value_or(0);
  // Example: without --por-boleto, K=7 gives 1 bet per ticket and K=6 gives 8; "--por-boleto 3"
  // gives 3.
  t.apuestasPorBoleto = porBoleto > 0 ? static_cast<int>(porBoleto) : (apuestas.numeros.K() > 6 ? 1 : 8);
  t.extrasGenerados = et->Principal.guardarExtras;
  t.margenIzquierdo = hoja.margenIzquierdo;
  t.margenSuperior = hoja.margenSuperior;
  t.orientacion = hoja.orientacion;
  // The range is passed as text, matching what the print window fills in.
  if (boletos) {
    t.modoBoletos = kIntervaloBoletos;
    t.txtPri = std::to_string(boletos->first);
    t.txtUlt = std::to_string(boletos->second);
  }
  t.preguntarTodos = false;
  t.resumen = l.Marca("--resumen");
  t.datosResumen = ResumenDesdeEspacio(*et, apuestas, true, t.boleto.modelo, t.apuestasPorBoleto, reintegro);
  // Each QR text is written as one line on stdout, which is why "--pdf -" was refused together
  // with this option.
  if (textosQR) t.alTextoQR = [](const std::string& texto) { std::cout << texto << '\n'; };
  const std::string destino = *pdf == kSalidaEstandar ? std::string("la salida estándar") : TextoImprimible(*pdf);
  std::cerr << "Imprimiendo " << FormatoCantidad(apuestas.N()) << " apuestas en " << destino << "\n";
  // Built just before printing, so its Ctrl-C baseline already includes any press that ended the
  // cycles.
  PDFConsola salida(*pdf);
  const ResultadoImpresion r = ImprimirCombinacion(t, servicios, salida);
  if (r.detenido) return Detenida("Impresión detenida");
  if (!r.impreso) return 1;
  std::cerr << "Impresas " << r.paginas << " hojas (" << FormatoCantidad(apuestas.N()) << " apuestas) en " << destino
            << "\n";
  return 0;
}

}  // namespace

// The function-local static is built once, on the first call. It bundles the name, usage form,
// description, positional, option declarations and the Imprimir handler for the command framework.
const Orden& OrdenImprimir() {
  static const Orden orden{
      "imprimir",
      {"ENTRADA --pdf SALIDA.pdf [--papel boletos|qr-primitiva|qr-bonoloto] [--modelo 117|342|118] "
       "[--por-boleto 1..8] [--sorteo 0|1|2] [--joker] [--reintegro] [--boletos A-B] [--resumen] [--textos-qr] "
       "[--ciclos N] [--margenes IZQUIERDO,SUPERIOR] [--orientacion horizontal|vertical]"},
      "Imprime en PDF los boletos (o las páginas de códigos QR) de un fichero de apuestas, en su orden, o del "
      "resultado de una base .xml calculada como \"calcular\" (el primer Ctrl-C detiene sus ciclos y se imprime el "
      "mejor resultado; el segundo, la impresión). El fichero de apuestas pasa las comprobaciones de la importación "
      "de la ventana principal: el mismo número de números en todas las apuestas, ascendentes y distintos. Con "
      "--reintegro cada línea lleva su reintegro al final; el de los ficheros que escribe el programa (el 7º campo) "
      "se reconoce solo. Los márgenes y la orientación son los que guardó la ventana de impresión "
      "(config_imp.txt), salvo que se den. --textos-qr escribe el texto QR de cada boleto impreso por la salida "
      "estándar.",
      {{"ENTRADA", "el fichero de entrada"}},
      {
          Salida("--pdf", "SALIDA.pdf", "El PDF que se escribe"),
          Eleccion("--papel", {"boletos", "qr-primitiva", "qr-bonoloto"}, "Boletos o páginas de códigos QR"),
          Eleccion("--modelo", {"117", "342", "118"}, "Modelo de boleto; 118 si no se da"),
          Entero("--por-boleto", "N", 1, 8, "Apuestas por boleto; si no se da, 8, o 1 con más de 6 números"),
          Entero("--sorteo", "S", 0, 2, "0 un sorteo, 1 semana en curso, 2 dos semanas"),
          Marca("--joker", "Marca la casilla del Joker"),
          Marca("--reintegro", "Cada apuesta lleva su reintegro al final de la línea, y se marca"),
          Intervalo("--boletos", "A-B", 1, 2000000000, "Imprime solo esos boletos"),
          Marca("--resumen", "Añade la hoja de resumen"),
          Marca("--textos-qr", "Escribe el texto QR de cada boleto por la salida estándar"),
          Entero("--ciclos", "N", 1, 1000000000, "Con una base con ciclos, para tras el ciclo N"),
          Lista("--margenes", "IZQUIERDO,SUPERIOR", -99999, 99999,
                "Márgenes izquierdo y superior en twips, 1/1440 de pulgada, separados por una coma", false, 2),
          Eleccion("--orientacion", {"horizontal", "vertical"},
                   "Como la lista de la ventana: horizontal imprime la hoja en vertical y vertical, apaisada"),
      },
      1,
      &Imprimir};
  return orden;
}

}  // namespace combiplan::cli
