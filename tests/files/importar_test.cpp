/*
 * Tests reading bets from text and ASD files written to a temporary folder. It covers which line
 * formats are accepted, the exact message for each rejection, loading reintegros, progress
 * callbacks, line and length limits, and paths that are not regular files. It also tests
 * ImportarDesdeFichero, which fills the workspace from the imported bets. The Importar helper
 * writes the content, imports it with a chosen K, reintegro option and highest number, and returns
 * the bet count, each row as K numbers (plus the reintegro when asked) and every message shown.
 * Every rejection seen here yields zero bets and one message beginning with kError.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/ExportarApuestas.h"
#include "files/ImportarApuestas.h"
#include "filters/FicheroGruposApuestas.h"
#include "tests/files/Ayuda.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::CarpetaTemporal;
using combiplan::pruebas::LeerTodo;
using combiplan::pruebas::NuevoEspacio;
using combiplan::pruebas::ServiciosFalsos;

namespace {

// Every rejection message starts with this prefix; the detail in parentheses follows it.
const std::string kError = "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO";

struct Importacion {
  int32_t n;
  std::vector<std::vector<int>> apuestas;
  std::vector<std::string> mensajes;
};

Importacion Importar(const std::string& contenido, int K = 6, bool reintegros = false, int maximo = 49) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  // Sets the highest valid number, which is the upper end of the range check.
  et->NumeroMaximo = static_cast<int16_t>(maximo);
  OpcionesImportacion op;
  op.K = K;
  op.cargarReintegros = reintegros ? 1 : 0;
  MatrizApuestas m;
  Importacion r;
  r.n = ImportarApuestasASCII(*et, sv, dir.Escribir("a.txt", contenido), m, op);
  for (int32_t b = 1; b <= r.n; ++b) {
    std::vector<int> a;
    // The matrix is indexed from 1 for both the bet and the position.
    for (int i = 1; i <= K; ++i) a.push_back(m(b, i));
    if (reintegros) a.push_back(et->ExtrasPorApuesta[static_cast<size_t>(b)]);
    r.apuestas.push_back(a);
  }
  r.mensajes = sv.Textos();
  return r;
}

}  // namespace

// The first line fixes the field format used for the whole file: spaces, commas, dashes with a
// trailing dash, or fixed two-digit pairs.
TEST(Importar, FormatosElegidosPorLaPrimeraLinea) {
  const std::vector<std::vector<int>> dos = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 49}};
  struct Caso {
    const char* contenido;
    std::vector<std::vector<int>> apuestas;
  };
  const Caso casos[] = {
      {"01 02 03 04 05 06\n07  08 09 10 11 49\n", dos},
      {"1,2,3,4,5,6\r\n7,8,9,10,11,49", dos},
      {"01-02-03-04-05-06-\r07-08-09-10-11-49-\r", dos},  // CR solo y campo vacío final
      {"010203040506\n07+08*09-10,11 49\n", dos},         // formato fijo
      {"\xEF\xBB\xBF"
       "01 02 03 04 05 06\n\n  \n07 08 09 10 11 49 22 33\n",
       dos},  // BOM, líneas cortas, campos de más
      {"01*02*03*04*05*06\n", {{1, 2, 3, 4, 5, 6}}},
  };
  for (const auto& c : casos) {
    const auto r = Importar(c.contenido);
    EXPECT_TRUE(r.mensajes.empty()) << c.contenido << (r.mensajes.empty() ? "" : r.mensajes[0]);
    EXPECT_EQ(r.apuestas, c.apuestas) << c.contenido;
  }
}

// Each case yields one message with a precise detail. A comma line under the space format reads as
// a single field, so it reports 1 number. Equal neighbours count as not ascending. A 23-digit
// value and a fixed-format 99 are both reported as out of 1-49. A bad field is quoted. A six-digit
// fixed line leaves the missing field empty, and is quoted as ''.
TEST(Importar, DetallesDeCadaRechazo) {
  const std::pair<std::string, std::string> casos[] = {
      {"01 02 03 04 05 06\n01,02,03,04,05,06\n", " ( Ha elegido K=6) y hay apuestas con 1 números (Apuesta 2))"},
      {"\n\n01 02 03 04 05 06\n01 03 02 04 05 06\n", " ( Apuestas con números no en orden ascendente (Apuesta 2))"},
      {"01 05 05 07 08 09\n", " ( Apuestas con números no en orden ascendente (Apuesta 1))"},
      {"00 01 02 03 04 05\n", " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"01 02 03 04 05 50\n", " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"01 02 03 04 05 99999999999999999999999\n", " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"010203040599\n", " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"01 02 03 04 05 x6\n", " (No coinciden los tipos ('x6', Apuesta 1) )"},
      {"0102030405x6\n", " (No coinciden los tipos ('x6', Apuesta 1) )"},
      {"010203\n", " (No coinciden los tipos ('', Apuesta 1) )"},
      {"", " (El fichero está vacío )"},
  };
  for (const auto& [contenido, detalle] : casos) {
    const auto r = Importar(contenido);
    EXPECT_EQ(r.n, 0) << contenido;
    ASSERT_EQ(r.mensajes.size(), 1u) << contenido;
    EXPECT_EQ(r.mensajes[0], kError + detalle) << contenido;
  }
}

// With reintegros on, a seventh field is required and must be 0-9.
TEST(Importar, Reintegros) {
  const std::pair<std::string, std::string> rechazos[] = {
      {"01 02 03 04 05 06\n",
       " ( Ha elegido la opción de Cargar Reintegros y el fichero no tiene reintegros en sus apuestas (Apuesta 1))"},
      {"01 02 03 04 05 06 10\n", " ( Apuestas con reintegros fuera del intervalo 0-9 (Apuesta 1))"},
  };
  for (const auto& [contenido, detalle] : rechazos) {
    const auto r = Importar(contenido, 6, true);
    EXPECT_EQ(r.n, 0);
    ASSERT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0], kError + detalle);
  }
  // The first bet's fixed-format line takes its seventh pair as the reintegro (7). The second bet,
  // written with spaces, is still accepted.
  const auto r = Importar("01020304050607\n01 02 03 04 05 07 3\n", 6, true);
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(r.apuestas, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 7, 3}}));
  // Sin pedir reintegros el séptimo campo se ignora.
  EXPECT_EQ(Importar("01 02 03 04 05 06 10\n").n, 1);
}

// A line with too few numbers is skipped, not rejected. A file of only such lines ends with the
// zero-bets warning, which lists the accepted formats and the current K.
TEST(Importar, CeroApuestasAvisaEnTresLineas) {
  const auto r = Importar("\n1 2\n\n", 6);
  EXPECT_EQ(r.n, 0);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0],
            "AVISO: Se han importado 0 apuestas.\n"
            "El fichero ha de estar en formato: 01020304nn ... o 01,02,03,04,nn, ... o 01 02 03 04 nn ... o "
            "01-02-03-04-nn- ...\nTipo de Loto seleccionada (K=6).");
}

// Progress fires once per 8000 bets: 7999→0, 8000→1, 16001→2. Each call goes with one yield to the
// services (cesiones), and the first call reports 8000.
TEST(Importar, ProgresoCadaOchoMilApuestasYFrecuencias) {
  CarpetaTemporal dir;
  for (int total : {7999, 8000, 16001}) {
    std::string contenido;
    for (int i = 0; i < total; ++i) contenido += "01 02 03 04 05 06\n";
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    std::vector<int32_t> avisos;
    OpcionesImportacion op;
    op.progreso = [&](int32_t e) { avisos.push_back(e); };
    MatrizApuestas m;
    EXPECT_EQ(ImportarApuestasASCII(*et, sv, dir.Escribir("p.txt", contenido), m, op), total);
    EXPECT_EQ(static_cast<int>(avisos.size()), total / 8000);
    EXPECT_EQ(sv.cesiones, total / 8000);
    if (!avisos.empty()) {
      EXPECT_EQ(avisos[0], 8000);
    }
    // Frequencies are indexed by number, 0 to 49. Every imported bet counts number 6 once and
    // never 7.
    ASSERT_EQ(et->FrecuenciasImportadas.size(), 50u);
    EXPECT_EQ(et->FrecuenciasImportadas[6], total);
    EXPECT_EQ(et->FrecuenciasImportadas[7], 0);
  }
}

// maxLineas counts lines read, blank ones included, so four blank lines exceed a limit of 3. The
// result is a warning and an empty matrix.
TEST(Importar, LimiteDeLineasYFicherosHostiles) {
  CarpetaTemporal dir;
  {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    OpcionesImportacion op;
    op.maxLineas = 3;
    MatrizApuestas m;
    EXPECT_EQ(ImportarApuestasASCII(*et, sv, dir.Escribir("l.txt", "\n\n\n\n"), m, op), 0);
    EXPECT_EQ(sv.Ultimo().texto, "SOLO SE PUEDEN IMPORTAR 3 APUESTAS");
    EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Aviso);
    EXPECT_EQ(m.NumApuestas(), 0);
  }
  std::string basura;
  for (int i = 0; i < 100000; ++i) basura += static_cast<char>((i * 7919) % 256);
  // Each hostile input gives exactly one message and zero bets. The 3000000-character line exceeds
  // the line-length limit.
  const std::string hostiles[] = {basura, std::string(3000000, '1'), std::string(200000, '\r'),
                                  std::string(5, '\0') + "01 02 03 04 05 06"};
  for (const auto& contenido : hostiles) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    OpcionesImportacion op;
    MatrizApuestas m;
    EXPECT_EQ(ImportarApuestasASCII(*et, sv, dir.Escribir("h.txt", contenido), m, op), 0);
    ASSERT_EQ(sv.mensajes.size(), 1u);
  }
  // Lo que no es un fichero se dice en español, y una tubería no deja la importación esperando.
  std::filesystem::create_directories(dir.Ruta("carpeta.txt"));
  ASSERT_EQ(::mkfifo(dir.Ruta("tuberia.txt").c_str(), 0600), 0);
  const std::pair<const char*, const char*> noFicheros[] = {
      {"no_existe.txt", "No existe el fichero o la carpeta"},
      {"carpeta.txt", "Es una carpeta"},
      {"tuberia.txt", "Es una tubería (FIFO), no un fichero"},
  };
  for (const auto& [nombre, causa] : noFicheros) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    MatrizApuestas m;
    EXPECT_EQ(ImportarApuestasASCII(*et, sv, dir.Ruta(nombre), m, OpcionesImportacion{}), 0);
    // The cause sits between " (" and " )" after the prefix.
    EXPECT_EQ(sv.Ultimo().texto, kError + " (" + causa + " )");
  }
}

// The second argument chosen for the file dialog is the filter index; 1 here means the text
// format. The title reflects the current game type.
TEST(Importar, DesdeFicheroEnLaVentanaPrincipal) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  et->Principal.base = TipoBase::DesdeFichero;
  et->Principal.cargarExtras = true;
  et->EliminadasPorFiltro[3] = 5;
  et->Opciones.Tipo = 2;
  sv.EncolarFichero(dir.Escribir("apuestas.txt", "03 07 12 18 22 30 1\n03 07 12 18 22 49 4\n"), 1);
  EXPECT_EQ(ImportarDesdeFichero(*et, sv), 2);
  EXPECT_EQ(sv.solicitudes[0].titulo, "Abrir Fichero Tipo Loto: 08: Primitiva con Reintegro");
  ASSERT_EQ(sv.mensajes.size(), 1u);
  // The two bets carry different reintegros (1 and 4), which triggers this single warning.
  EXPECT_EQ(sv.Ultimo().texto,
            "AVISO: LA COMBINACION IMPORTADA TIENE MAS DE 1 REINTEGRO Y SE PERDERA EL ORDEN DE LOS REINTEGROS SI LA "
            "REDUCE O LA FILTRA");
  // V counts distinct numbers across the bets: 3 7 12 18 22 30 49 gives 7. ListaNumeros holds them
  // ascending after an unused slot 0.
  EXPECT_EQ(et->Parametros.V, 7);
  EXPECT_EQ(et->ListaNumeros, (std::vector<uint8_t>{0, 3, 7, 12, 18, 22, 30, 49}));
  EXPECT_EQ(et->NumApuestasImportadas, 2);
  ASSERT_EQ(et->ApuestasReducidas.NumApuestas(), 2);
  // Row 0 of the reduced matrix stays zero; the bets start at row 1.
  EXPECT_EQ(et->ApuestasReducidas(0, 1), 0);
  EXPECT_EQ(et->ApuestasReducidas(2, 6), 49);
  EXPECT_EQ(et->Principal.apuestasIniciales, 2);
  EXPECT_EQ(et->Principal.apuestasCondicionadas, 2);
  EXPECT_EQ(et->NumResultado(), 2);
  // Each reintegro found is marked as chosen, and the file's reintegros turn on saving extras.
  EXPECT_TRUE(et->Principal.extrasElegidos[1]);
  EXPECT_TRUE(et->Principal.extrasElegidos[4]);
  EXPECT_FALSE(et->Principal.extrasElegidos[0]);
  EXPECT_TRUE(et->Principal.guardarExtras);
  // A new base clears earlier filter elimination counts and the option type.
  EXPECT_EQ(et->EliminadasPorFiltro[3], 0);
  EXPECT_EQ(et->Opciones.Tipo, 0);
  // Only the file name is kept, without its folder.
  EXPECT_EQ(et->Principal.ficheroApuestas, "apuestas.txt");
  EXPECT_FALSE(et->Calculando);

  // Juego libre: el título lleva K; un fichero rechazado deja cero.
  AplicarTipoJuego(*et, 0);
  et->Principal.cargarExtras = false;
  sv.EncolarFichero(dir.Escribir("malo.txt", "03 02 01 04 05 06\n"), 1);
  EXPECT_EQ(ImportarDesdeFichero(*et, sv), 0);
  EXPECT_EQ(sv.solicitudes[1].titulo, "Abrir Fichero Tipo Loto: 01: Juego Libre/Free Game (K=6)");
  EXPECT_EQ(et->Principal.apuestasIniciales, 0);
  EXPECT_EQ(ContarNumerosElegidos(*et), 0);
}

// Dialog filter 3 routes the file to the ASD reader. The two bets share the number 4, so V = 6 + 6
// − 1 = 11.
TEST(Importar, DesdeFicheroConElTercerFiltroLeeASD) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  et->Principal.base = TipoBase::DesdeFichero;
  sv.EncolarFichero(
      dir.Escribir("s.json", "{\"boletos\": [{\"reintegro\": 2, \"apuestas\": [[4,9,16,25,36,49],[1,2,3,4,5,6]]}]}"),
      3);
  EXPECT_EQ(ImportarDesdeFichero(*et, sv), 2);
  EXPECT_TRUE(sv.mensajes.empty());
  EXPECT_EQ(et->Parametros.V, 11);
  EXPECT_EQ(et->ApuestasImportadas(1, 6), 49);
  EXPECT_EQ(et->ApuestasReducidas(2, 1), 1);
  EXPECT_EQ(et->Principal.ficheroApuestas, "s.json");
}

TEST(Importar, LineaDemasiadoLargaRechazaElFicheroEnCuantoSeLee) {
  const std::string bien = "01 02 03 04 05 06";
  // Una línea de apuesta con blancos hasta el límite se lee; un carácter más rechaza el fichero.
  const std::string alLimite = bien + std::string(kMaxLongitudLineaImportacion - bien.size(), ' ');
  EXPECT_EQ(Importar(alLimite + "\n").n, 1);
  const std::string detalle = " (La línea 3 pasa de 4096 caracteres: no es un fichero de apuestas )";
  for (const std::string& larga : {alLimite + " ", std::string(5000000, '7')}) {
    for (const char* fin : {"\n", "\r\n", ""}) {
      const auto r = Importar(bien + "\n\n" + larga + fin + bien + "\n");
      EXPECT_EQ(r.n, 0);
      ASSERT_EQ(r.mensajes.size(), 1u);
      EXPECT_EQ(r.mensajes[0], kError + detalle);
    }
  }
}

// In ASD the reintegro belongs to the boleto and is copied to each of its bets. Any bet whose
// length differs from K is rejected, whether longer or shorter, unlike short text lines, which are
// skipped. A null reintegro while loading reintegros is rejected.
TEST(Importar, ASDConKNumerosPorApuestaYElReintegroDelBoleto) {
  struct Caso {
    std::string json;
    int K;
    bool reintegros;
    std::vector<std::vector<int>> apuestas;  // vacío: rechazado con `detalle`
    std::string detalle;
  };
  const Caso casos[] = {
      // El reintegro es el del boleto, no un séptimo número.
      {R"({"boletos": [{"reintegro": 3, "apuestas": [[1,2,3,4,5,6]]}, {"reintegro": 8, "apuestas": [[7,8,9,10,11,12]]}]})",
       6,
       true,
       {{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 8}},
       ""},
      {R"({"boletos": [{"reintegro": 2, "apuestas": [[1,2,3,4,5]]}]})", 5, true, {{1, 2, 3, 4, 5, 2}}, ""},
      // Más números que K: rechazo, con reintegros o sin ellos.
      {R"({"boletos": [{"reintegro": 3, "apuestas": [[1,2,3,4,5,6],[1,2,3,4,5,6,7]]}]})",
       6,
       true,
       {},
       " ( Ha elegido K=6) y hay apuestas con 7 números (Apuesta 2))"},
      {R"({"boletos": [{"reintegro": 3, "apuestas": [[1,2,3,4,5,6,7]]}]})",
       6,
       false,
       {},
       " ( Ha elegido K=6) y hay apuestas con 7 números (Apuesta 1))"},
      // Menos: tampoco se salta como una línea corta.
      {R"({"boletos": [{"reintegro": 3, "apuestas": [[1,2]]}]})",
       6,
       false,
       {},
       " ( Ha elegido K=6) y hay apuestas con 2 números (Apuesta 1))"},
      {R"({"boletos": [{"reintegro": null, "apuestas": [[1,2,3,4,5,6]]}]})",
       6,
       true,
       {},
       " ( Ha elegido la opción de Cargar Reintegros y el fichero no tiene reintegros en sus apuestas (Apuesta 1))"},
  };
  CarpetaTemporal dir;
  for (const auto& c : casos) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    OpcionesImportacion op;
    op.K = c.K;
    op.cargarReintegros = c.reintegros ? 1 : 0;
    MatrizApuestas m;
    const int32_t n = ImportarApuestasASD(*et, sv, dir.Escribir("a.json", c.json), m, op);
    std::vector<std::vector<int>> leidas;
    for (int32_t b = 1; b <= n; ++b) {
      std::vector<int> a;
      for (int i = 1; i <= c.K; ++i) a.push_back(m(b, i));
      if (c.reintegros) a.push_back(et->ExtrasPorApuesta[static_cast<size_t>(b)]);
      leidas.push_back(a);
    }
    EXPECT_EQ(leidas, c.apuestas) << c.json;
    if (c.detalle.empty()) {
      EXPECT_TRUE(sv.mensajes.empty()) << c.json;
    } else {
      ASSERT_EQ(sv.mensajes.size(), 1u) << c.json;
      EXPECT_EQ(sv.Ultimo().texto, kError + c.detalle);
      // A rejected ASD file leaves the frequency table empty.
      EXPECT_TRUE(et->FrecuenciasImportadas.empty());
    }
  }
}

// The text written by EscribirApuestasASCII, with or without a reintegro column, must load into
// bet group 3 with the same six numbers per bet.
TEST(Importar, LaExportacionDeTextoSeCargaComoGrupoDeApuestas) {
  // Lo que escribe "Guardar modo ASCII", con reintegros o sin ellos, vale para GRUPOS DE APUESTAS.
  CarpetaTemporal dir;
  for (bool conExtras : {false, true}) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    et->ApuestasReducidas.Redimensionar(3, 6);
    const std::vector<std::array<uint8_t, 6>> apuestas = {
        {1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 45, 49}, {7, 11, 13, 17, 19, 23}};
    for (int32_t b = 1; b <= 3; ++b)
      std::copy(apuestas[static_cast<size_t>(b - 1)].begin(), apuestas[static_cast<size_t>(b - 1)].end(),
                et->ApuestasReducidas.Apuesta(b));
    et->Principal.guardarExtras = conExtras;
    // Slot 0 is unused; bets 1 to 3 get reintegros 1, 0 and 9.
    et->ExtrasPorApuesta = {0, 1, 0, 9};
    const std::string ruta = dir.Ruta("exportadas.txt");
    ASSERT_TRUE(EscribirApuestasASCII(*et, sv, ruta, 1));
    EstadoFiltros estado;
    ASSERT_TRUE(CargarApuestasGrupo(estado, 3, RutaDesdeUtf8(ruta), sv)) << LeerTodo(ruta);
    EXPECT_EQ(estado.GruposApuestas[3].apuestas, apuestas) << LeerTodo(ruta);
  }
}
