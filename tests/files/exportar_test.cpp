/*
 * Tests exporting a result to plain text and to the ASD JSON document, and checks that what is
 * written reads back through the importers with the same numbers and reintegros. ConResultado
 * builds a workspace with n generated bets. ServiciosFalsos stands in for the user: it hands out
 * queued file paths and answers, and it records each file request, message, question and opened
 * file. Each test therefore checks the dialogue as well as the file contents. A failing extras
 * check stops both export paths before any file name is asked for.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "files/ExportarApuestas.h"
#include "files/ImportarApuestas.h"
#include "tests/files/Ayuda.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::CarpetaTemporal;
using combiplan::pruebas::LeerTodo;
using combiplan::pruebas::NuevoEspacio;
using combiplan::pruebas::ServiciosFalsos;

namespace {

// Resultado de n apuestas distintas de seis números y reintegros 0..9 en turno.
std::unique_ptr<EspacioTrabajo> ConResultado(int32_t n, bool conExtras = true) {
  // Bet x (counting from 0) is spread over base-7 digits, one per column. Each column has its own
  // band of values, so every row is ascending. For example, x=0 gives 1 8 15 22 29 36, and x=8
  // gives 2 9 15 22 29 36. Every x below 7^5·14 = 235298 gives a different bet.
  auto et = NuevoEspacio();
  // Makes room for n bets of six numbers. Apuesta(b) is indexed from 1.
  et->ApuestasReducidas.Redimensionar(n, 6);
  for (int32_t b = 1; b <= n; ++b) {
    const int32_t x = b - 1;
    uint8_t* a = et->ApuestasReducidas.Apuesta(b);
    a[0] = static_cast<uint8_t>(1 + x % 7);
    a[1] = static_cast<uint8_t>(8 + (x / 7) % 7);
    a[2] = static_cast<uint8_t>(15 + (x / 49) % 7);
    a[3] = static_cast<uint8_t>(22 + (x / 343) % 7);
    a[4] = static_cast<uint8_t>(29 + (x / 2401) % 7);
    a[5] = static_cast<uint8_t>(36 + (x / 16807) % 14);
  }
  et->Principal.guardarExtras = conExtras;
  if (conExtras) {
    // Has n+1 slots so it can be indexed by bet number; slot 0 is never set. Bet b gets b % 10, so
    // bet 10 gets reintegro 0.
    et->ExtrasPorApuesta.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t b = 1; b <= n; ++b) et->ExtrasPorApuesta[static_cast<size_t>(b)] = static_cast<uint8_t>(b % 10);
  }
  return et;
}

// Extras check that accepts every count and label, so only the export itself is under test.
const FuncionValidarExtras kValida = [](int32_t, const std::string&) { return true; };

// Reads n·K bytes as one block starting at bet 1, so two matrices can be compared whole.
std::vector<uint8_t> Bytes(const MatrizApuestas& m, int32_t n) {
  return std::vector<uint8_t>(m.Apuesta(1), m.Apuesta(1) + static_cast<size_t>(n) * static_cast<size_t>(m.K()));
}

}  // namespace

// Mode 1 asks for a save path; the default name is the base file name with .xml replaced by .txt.
TEST(ExportarTexto, SeLeeDeVueltaConYSinReintegros) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = ConResultado(20);
  et->Principal.ficheroBase = "mi.base.xml";
  sv.EncolarFichero(dir.Ruta("res.txt"));
  ASSERT_TRUE(ExportarApuestasASCII(*et, sv, 1, kValida));
  EXPECT_EQ(sv.solicitudes[0].nombrePorDefecto, "mi.base.txt");
  EXPECT_TRUE(sv.solicitudes[0].guardar);
  const std::string texto = LeerTodo(dir.Ruta("res.txt"));
  // Each line is six two-digit fields plus the reintegro, 21 characters with the newline. Bets 1
  // and 2 carry reintegros 01 and 02.
  EXPECT_EQ(texto.substr(0, 42), "01 08 15 22 29 36 01\n02 08 15 22 29 36 02\n");
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Informacion);

  // The numbers must read back the same whether reintegros are loaded or not.
  for (int cargar : {0, 1}) {
    auto otro = NuevoEspacio();
    OpcionesImportacion op;
    op.cargarReintegros = cargar;
    MatrizApuestas m;
    ASSERT_EQ(ImportarApuestasASCII(*otro, sv, dir.Ruta("res.txt"), m, op), 20);
    EXPECT_EQ(Bytes(m, 20), Bytes(et->ApuestasReducidas, 20));
    if (cargar) {
      for (int b = 1; b <= 20; ++b) EXPECT_EQ(otro->ExtrasPorApuesta[b], b % 10);
    }
  }

  // Modo 2: se abre en el editor; sin extras, seis campos.
  auto sin = ConResultado(3, false);
  // Mode 2 writes the file and then hands it to the editor through the services.
  sv.EncolarFichero(dir.Ruta("ver.txt"));
  ASSERT_TRUE(ExportarApuestasASCII(*sin, sv, 2, kValida));
  EXPECT_EQ(sv.abiertos.back(), dir.Ruta("ver.txt"));
  // With no base file, the suggested name falls back to a fixed placeholder.
  EXPECT_EQ(sv.solicitudes.back().nombrePorDefecto, "Sin guardar.txt");
  EXPECT_EQ(LeerTodo(dir.Ruta("ver.txt")), "01 08 15 22 29 36\n02 08 15 22 29 36\n03 08 15 22 29 36\n");

  // Sin editor de texto el fichero queda escrito, y el aviso lo dice y dice dónde (no es un fallo).
  sv.aperturaCorrecta = false;
  sv.EncolarFichero(dir.Ruta("sin_editor.txt"));
  EXPECT_TRUE(ExportarApuestasASCII(*sin, sv, 2, kValida));
  // Three lines of six fields without reintegro: 3 × 18 = 54 bytes.
  EXPECT_EQ(LeerTodo(dir.Ruta("sin_editor.txt")).size(), 54u);
  EXPECT_EQ(sv.Ultimo().texto, "Se han guardado 3 apuestas en el fichero: " + dir.Ruta("sin_editor.txt") +
                                   "\nNo se ha encontrado ningún editor de texto para abrirlo.");
  // The missing editor is reported as a warning, and the export still returns true.
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Aviso);
}

// An empty workspace is rejected with an error before any validation or dialog.
TEST(ExportarTexto, ComprobacionesAntesDeEscribir) {
  ServiciosFalsos sv;
  auto vacio = NuevoEspacio();
  EXPECT_FALSE(ExportarApuestasASCII(*vacio, sv, 1, kValida));
  EXPECT_EQ(sv.Ultimo().texto, "ERROR: No hay apuestas generadas");
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Error);

  // La asignación de extras va primero y su fallo lo detiene todo.
  auto et = ConResultado(5);
  std::string rotulo;
  int32_t cuenta = 0;
  // Records what the export passes to the extras check, then refuses.
  const FuncionValidarExtras falla = [&](int32_t n, const std::string& r) {
    cuenta = n;
    rotulo = r;
    return false;
  };
  EXPECT_FALSE(ExportarApuestasASCII(*et, sv, 1, falla));
  // The ASD path passes its bet count (150) and the label Reintegros to the same check.
  EXPECT_FALSE(PrepararExportacionASD(*ConResultado(150), sv, falla));
  EXPECT_EQ(rotulo, "Reintegros");
  EXPECT_EQ(cuenta, 150);
  // No file dialog was opened by either refused export.
  EXPECT_TRUE(sv.solicitudes.empty());

  // Fallo de escritura: mensaje y nada más.
  EXPECT_FALSE(EscribirApuestasASCII(*et, sv, "/no/existe/x.txt", 1));
  EXPECT_EQ(sv.Ultimo().texto.rfind("ERROR AL GUARDAR EL FICHERO (", 0), 0u);
}

// Bet-count rules for ASD: fewer than 100 is an error, 100 to 200000 passes silently, 200001 to
// 999999 asks the user, and 1000000 or more is an error.
TEST(ExportarASD, LimitesYPregunta) {
  struct Caso {
    int32_t n;
    int pregunta;  // -1 sin pregunta; 0 "No"; 1 "Sí"
    bool abre;
    std::string error;
  };
  const Caso casos[] = {
      {99, -1, false, "ERROR: NO SE PUEDE GENERAR EL FICHERO ASD(json) CON COMBINACIONES DE MENOS DE 100 APUESTAS"},
      {100, -1, true, ""},
      {200000, -1, true, ""},
      {200001, 0, false, ""},
      {999999, 1, true, ""},
      {1000000, -1, false,
       "ERROR: NO SE PUEDE GENERAR EL FICHERO ASD(json) CON COMBINACIONES DE MAS DE 999999 APUESTAS"},
  };
  for (const auto& c : casos) {
    ServiciosFalsos sv;
    auto et = ConResultado(c.n);
    // Queues the answer the fake gives to the question.
    if (c.pregunta >= 0) sv.respuestas.push_back(c.pregunta ? Respuesta::Si : Respuesta::No);
    const auto d = PrepararExportacionASD(*et, sv, kValida);
    EXPECT_EQ(d.has_value(), c.abre) << c.n;
    if (c.pregunta >= 0) {
      ASSERT_FALSE(sv.mensajes.empty());
      EXPECT_EQ(sv.mensajes[0].texto, "Se han generado más de 200.000 de apuestas, ¿ desea guardar ?");
      EXPECT_EQ(sv.mensajes[0].icono, IconoMensaje::Pregunta);
    }
    if (!c.error.empty()) {
      ASSERT_EQ(sv.mensajes.size(), 1u);
      EXPECT_EQ(sv.Ultimo().texto, c.error);
    }
    // Inside the silent range no message of any kind may appear.
    if (c.pregunta < 0 && c.error.empty()) {
      EXPECT_TRUE(sv.mensajes.empty()) << c.n;
    }
    EXPECT_EQ(sv.imprevistos, 0);
  }
}

// Boletos are n/8 rounded up: 100→13, 104→13, 105→14, 250000→31250. The amount is the bet count
// with a dot for thousands and a comma with two decimals.
TEST(ExportarASD, ValoresDeLaVentana) {
  const std::tuple<int32_t, int32_t, const char*> casos[] = {
      {100, 13, "100,00"}, {104, 13, "104,00"}, {105, 14, "105,00"}, {250000, 31250, "250.000,00"}};
  for (const auto& [n, boletos, importe] : casos) {
    ServiciosFalsos sv;
    sv.respuestas.push_back(Respuesta::Si);
    auto d = PrepararExportacionASD(*ConResultado(n), sv, kValida);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nApuestas, n);
    EXPECT_EQ(d->boletos, boletos);
    EXPECT_EQ(d->importe, importe);
    EXPECT_EQ(d->receptor, "00001");
    EXPECT_EQ(d->anio, "2026");
    EXPECT_EQ(d->jornada, "001");
  }
}

// GenerarDocumentoASD recomputes boletos from the reintegros. A run of bets sharing one reintegro
// is packed eight per boleto, so 16→2, 17→3 and 120→15. When every bet changes reintegro, each bet
// is its own boleto (120). With no extras, 120 bets also give 15.
TEST(ExportarASD, BoletosRecalculadosYLecturaIgualQueElTexto) {
  CarpetaTemporal dir;
  // 16 apuestas con un mismo reintegro: 2 boletos; 17: 3. Reintegros que cambian: un boleto por tramo.
  for (const auto& [n, reintegros, boletos] : {std::tuple{16, 1, 2}, std::tuple{17, 1, 3}, std::tuple{120, 1, 15},
                                               std::tuple{120, 10, 120}, std::tuple{120, 0, 15}}) {
    ServiciosFalsos sv;
    auto et = ConResultado(n, reintegros > 0);
    if (reintegros == 1)
      for (auto& e : et->ExtrasPorApuesta) e = 4;
    DatosASD d;
    d.nApuestas = n;
    d.anio = "2026";
    // A one-digit jornada is padded to three digits in the identifier, as in 7→007.
    d.jornada = "7";
    const auto doc = nlohmann::json::parse(GenerarDocumentoASD(*et, d));
    EXPECT_EQ(doc["boletos"].size(), static_cast<size_t>(boletos));
    EXPECT_EQ(doc["totales"]["boletos"], boletos);
    EXPECT_EQ(doc["totales"]["apuestas"], n);
    EXPECT_EQ(doc["sorteo"]["identificador"], "2026/007");
    EXPECT_EQ(doc["receptor"], "00001");

    const std::string rutaASD = dir.Ruta("f.json"), rutaTxt = dir.Ruta("f.txt");
    ASSERT_TRUE(GuardarFicheroASDEn(*et, sv, d, rutaASD));
    ASSERT_TRUE(EscribirApuestasASCII(*et, sv, rutaTxt, 1));
    for (int cargar : {0, 1}) {
      // Loading reintegros is skipped when none were saved, because the importer would reject that
      // file.
      if (cargar && reintegros == 0) continue;
      auto a = NuevoEspacio();
      auto b = NuevoEspacio();
      OpcionesImportacion op;
      op.cargarReintegros = cargar;
      MatrizApuestas ma, mb;
      ASSERT_EQ(ImportarApuestasASD(*a, sv, rutaASD, ma, op), n);
      ASSERT_EQ(ImportarApuestasASCII(*b, sv, rutaTxt, mb, op), n);
      EXPECT_EQ(Bytes(ma, n), Bytes(mb, n));
      EXPECT_EQ(a->FrecuenciasImportadas, b->FrecuenciasImportadas);
      if (cargar) {
        // Compares slot 0 as well, so both importers must leave the unused slot alike.
        EXPECT_EQ(std::vector<uint8_t>(a->ExtrasPorApuesta.begin(), a->ExtrasPorApuesta.begin() + n + 1),
                  std::vector<uint8_t>(b->ExtrasPorApuesta.begin(), b->ExtrasPorApuesta.begin() + n + 1));
      }
    }
  }
}

// The receptor must be 1 to 5 digits, and a jornada of 000 is refused. The suggested name carries
// the padded jornada, the progress callback finishes at 1.0, and receptor 42 is written as 00042.
TEST(ExportarASD, GuardarCompruebaLosCamposYPideElNombre) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = ConResultado(100);
  DatosASD d = *PrepararExportacionASD(*et, sv, kValida);
  d.receptor = "12a";
  EXPECT_FALSE(GuardarFicheroASD(*et, sv, d));
  EXPECT_EQ(sv.Ultimo().texto, "ERROR: El código de receptor ha de tener de 1 a 5 cifras");
  d.receptor = "42";
  d.jornada = "000";
  EXPECT_FALSE(GuardarFicheroASD(*et, sv, d));
  d.jornada = "12";
  sv.EncolarFichero(dir.Ruta("asd.json"));
  double ultimo = 0;
  ASSERT_TRUE(GuardarFicheroASD(*et, sv, d, [&](double f) { ultimo = f; }));
  EXPECT_EQ(sv.solicitudes.back().nombrePorDefecto, "ASD_2026_012.json");
  EXPECT_EQ(ultimo, 1.0);
  const auto doc = nlohmann::json::parse(LeerTodo(dir.Ruta("asd.json")));
  EXPECT_EQ(doc["receptor"], "00042");
}

// Malformed or hostile JSON must give zero bets and exactly one message. This covers an empty
// file, raw bytes, 100000 nested brackets, wrong value types, the largest unsigned 64-bit value, a
// negative number and a short bet. A reintegro of -1 passes when reintegros are not being loaded.
TEST(ExportarASD, LectorAnteFicherosHostiles) {
  CarpetaTemporal dir;
  std::string profundo(100000, '[');
  const std::pair<std::string, std::string> casos[] = {
      {"", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("},
      {std::string("\x00\x01\xFF", 3), "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("},
      {profundo,
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (El fichero ASD(json) no tiene el formato esperado )"},
      {"{\"boletos\": 3}",
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (El fichero ASD(json) no tiene el formato esperado )"},
      {"{\"boletos\": [{\"apuestas\": [[1,2,3,4,5,\"6\"]]}]}",
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (Número no válido en el fichero ASD (Apuesta 1) )"},
      {"{\"boletos\": [{\"apuestas\": [[1,2,3,4,5,18446744073709551615]]}]}",
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números fuera del intervalo 1-49 (Apuesta "
       "1))"},
      {"{\"boletos\": [{\"apuestas\": [[1,2,3,4,-5,6]]}]}",
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números fuera del intervalo 1-49 (Apuesta "
       "1))"},
      {"{\"boletos\": [{\"apuestas\": [[1,2,3,4,5]]}]}",
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Ha elegido K=6) y hay apuestas con 5 números (Apuesta "
       "1))"},
      {"{\"boletos\": [{\"reintegro\": -1, \"apuestas\": [[1,2,3,4,5,6]]}]}", ""},
  };
  for (const auto& [contenido, esperado] : casos) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    MatrizApuestas m;
    // Default options: the messages expect K=6 and no reintegro loading.
    const int32_t n = ImportarApuestasASD(*et, sv, dir.Escribir("h.json", contenido), m, OpcionesImportacion{});
    if (esperado.empty()) {
      EXPECT_EQ(n, 1);
      EXPECT_TRUE(sv.mensajes.empty());
      continue;
    }
    EXPECT_EQ(n, 0);
    ASSERT_EQ(sv.mensajes.size(), 1u) << contenido.substr(0, 40);
    // Only the prefix is compared, because for empty or binary input the parser's detail text
    // follows it.
    EXPECT_EQ(sv.Ultimo().texto.substr(0, esperado.size()), esperado) << contenido.substr(0, 40);
  }
  // Reintegro fuera de intervalo cuando se cargan.
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  MatrizApuestas m;
  OpcionesImportacion op;
  op.cargarReintegros = 1;
  // The same file that passed above is rejected once reintegros are loaded, because -1 is outside
  // 0-9.
  EXPECT_EQ(ImportarApuestasASD(
                *et, sv, dir.Escribir("r.json", "{\"boletos\": [{\"reintegro\": -1, \"apuestas\": [[1,2,3,4,5,6]]}]}"),
                m, op),
            0);
  EXPECT_EQ(sv.Ultimo().texto,
            "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con reintegros fuera del intervalo 0-9 "
            "(Apuesta 1))");
}
