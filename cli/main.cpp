// combiplan-cli: el núcleo de COMBIPLAN desde un terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Ordenes.h"
#include "cli/ServiciosConsola.h"
#include "services/Version.h"

namespace {

const char* kAyuda =
    "Uso: combiplan-cli ORDEN [opciones]\n"
    "\n"
    "Órdenes:\n"
    "  reducir --numeros 3,7,12,18,22,30,31,40,45,49 --k 6 --nivel 1 --metodo optimus|fast\n"
    "          [--porcentaje P] [--apuestas N] [--exactas] [--ciclos N] [--aleatorio]\n"
    "          [--optimizar SEGUNDOS] [--iteraciones N]\n"
    "      Reduce la combinación de esos números (sin filtros) como \"Calcular\".\n"
    "      --optimizar busca después, durante esos segundos, menos apuestas con la misma garantía;\n"
    "      --iteraciones N optimiza con un presupuesto fijo de N movimientos por búsqueda en lugar del\n"
    "      tiempo (con él, el resultado es siempre el mismo).\n"
    "  calcular BASE.xml [--ciclos N] [--exportar FICHERO.txt] [--optimizar SEGUNDOS] [--iteraciones N]\n"
    "      Abre una base y ejecuta \"Calcular\" con sus filtros; con ciclos activados y sin --ciclos,\n"
    "      repite hasta Ctrl-C, anuncia cada resultado menor y da el mejor. --exportar guarda además el\n"
    "      resultado como fichero de apuestas de texto (y es el fichero de salida de una base en modo\n"
    "      generar a disco). --optimizar e --iteraciones, como en reducir (también si la base tiene la\n"
    "      opción Optimizar); con ellas, los ciclos sin --ciclos se quedan en uno.\n"
    "  imprimir ENTRADA --pdf SALIDA.pdf [--papel boletos|qr-primitiva|qr-bonoloto]\n"
    "          [--modelo 117|342|118] [--por-boleto 1..8] [--sorteo 0|1|2] [--joker] [--reintegro]\n"
    "          [--boletos A-B] [--resumen] [--textos-qr] [--ciclos N]\n"
    "      Imprime en PDF los boletos (o las páginas de códigos QR) de un fichero de apuestas, en su\n"
    "      orden, o del resultado de una base .xml calculada como \"calcular\". Con --reintegro cada\n"
    "      línea del fichero lleva su reintegro al final. --textos-qr escribe el texto QR de cada\n"
    "      boleto impreso por la salida estándar.\n"
    "  tsim --numeros ... --k K --t T --m M [--ciclos N] [--aleatorio]\n"
    "      Reductor T si M: apuestas de K números que dan T aciertos si M de los ganadores están entre\n"
    "      los números dados. Sin --ciclos para en la primera cobertura completa; con --ciclos N, tras\n"
    "      el ciclo N (o con Ctrl-C) y da la mejor.\n"
    "  generar --numeros LISTA --k K --apuestas N [--semilla S]\n"
    "  generar --porcentajes FICHERO --apuestas N [--semilla S]\n"
    "      Apuestas al azar: combinaciones de K de esos números, o apuestas de 6 números de 1..49 en\n"
    "      las que cada número valorado en el fichero de porcentajes sale en su porcentaje de apuestas.\n"
    "  algebra ordenar|sumar|sumar-sin-repetidas|interseccion|restar S1.txt [S2.txt] [--descendente]\n"
    "      Álgebra de dos sistemas de apuestas de 6 números (ordenar solo usa el primero).\n"
    "  fraccionar FICHERO.txt (--tramos N | --tamanos a,b,c)\n"
    "      Parte un fichero de apuestas en FICHERO_F1.txt, FICHERO_F2.txt ... junto a él (da sus rutas).\n"
    "  escrutar APUESTAS.txt... [--k K] (--combinacion N,N,... [--complementario C] [--reintegro R]\n"
    "           | --sorteos SORTEOS.txt | --apuesta N,N,...) [--detallado]\n"
    "      Con un fichero y --combinacion, el resumen del escrutinio simple (K = 6 pide el\n"
    "      complementario); con --sorteos o --apuesta, el informe del multiescrutinio. K vale 6 si no se da.\n"
    "  estadisticas SORTEOS.txt --dato 0..7 [--temporadas A-B] [--sorteos A-B]\n"
    "               [--dia todos|jueves|sabado] [--solo-numeros]\n"
    "      Estadística de sorteos (0 Números, 1 Bajos y Altos, 2 Decenas, 3 Distancias, 4 Pares e\n"
    "      Impares, 5 Seguidos, 6 Sumas, 7 Terminaciones); \"Sorteos consultados: N\" por la salida de errores.\n"
    "  garantias APUESTAS.txt --numeros LISTA --k K [--si V | --todas] [--maximo NMAX] [--nivel 0..4]\n"
    "            [--prueba PRUEBA.json]\n"
    "      Tabla de garantías de las apuestas sobre el sistema total de esos números (NMAX 49 si no se\n"
    "      da): \"comprobadas<TAB>T\" y una línea por fila (aciertos, combinaciones, porcentaje acumulado y\n"
    "      las celdas mínimo-máximo). --prueba guarda además el fichero de prueba (JSON, con SHA-256 y los\n"
    "      huecos por debajo del nivel de garantía K − --nivel).\n"
    "  biblioteca [V K T M --numeros LISTA]\n"
    "      Sin argumentos, los sistemas de la biblioteca, uno por línea: \"V K T M APUESTAS\". Con V K T M y\n"
    "      los V números, las apuestas de ese sistema (\"T si M\" con apuestas de K) sobre esos números.\n"
    "  verificar PRUEBA.json\n"
    "      Vuelve a calcular una prueba de garantías; estado 0 si todo coincide, 1 con la primera diferencia.\n"
    "\n"
    "Las apuestas resultantes salen por la salida estándar, una por línea, cada número con dos\n"
    "cifras separadas por un blanco; el resumen y los mensajes, por la salida de errores.\n"
    "Estado de salida: 0 bien, 1 tras un mensaje de aviso o error, 2 línea de órdenes incorrecta,\n"
    "130 si Ctrl-C detuvo el cálculo antes de tener un resultado (un segundo Ctrl-C lo termina en el acto).\n"
    "\n"
    "  --help      muestra esta ayuda\n"
    "  --version   muestra la versión\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kAyuda;
    return 2;
  }
  const std::string orden = args.front();
  if (orden == "--help" || orden == "-h" || orden == "ayuda") {
    std::cout << kAyuda;
    return 0;
  }
  if (orden == "--version") {
    std::cout << combiplan::kNombrePrograma << ' ' << combiplan::kVersionPrograma << '\n';
    return 0;
  }
  // Ctrl-C detiene el cálculo en su próxima cesión (no mata el programa a medias).
  combiplan::ServiciosConsola::InstalarCtrlC();
  std::vector<std::string> resto(args.begin() + 1, args.end());
  for (const auto& o : combiplan::cli::Ordenes())
    if (orden == o.nombre) return o.ejecutar(resto);
  std::cerr << "Orden desconocida: " << combiplan::TextoTerminal(orden, false) << "\n\n" << kAyuda;
  return 2;
}
