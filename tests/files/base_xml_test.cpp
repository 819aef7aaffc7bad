/*
 * Tests of saving and opening a base as XML: path normalization, text escaping, round trips of
 * random states through GuardarBaseXMLEn and CargarBaseXML, fixed FNV-1a hashes of what the
 * writer, the summary and the reader produce, a per-field round trip driven by the field
 * descriptions, damaged bases that must settle after one save, the error lines of the filter
 * reader, broken files and the optimization attributes of Reduccion. ServiciosFalsos hands out
 * queued file names and answers and records every message and dialog request, so each test checks
 * what the user would see. Each CarpetaTemporal is a folder of its own, removed at the end of the
 * test.
 */
#include <gtest/gtest.h>

#include "app/Calculo.h"
#include "files/BaseXML.h"
#include "files/Resumen.h"
#include "filters/CamposFiltros.h"
#include "services/Aleatorio.h"
#include "services/Texto.h"
#include "tests/files/Ayuda.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::CarpetaTemporal;
using combiplan::pruebas::NuevoEspacio;
using combiplan::pruebas::ServiciosFalsos;

namespace {

// The combination fragment goes before <Filtros>, inside XML/BASE, so one call builds a whole
// base.
std::string BaseMinima(const std::string& filtros, const std::string& combinacion = "") {
  return "<?xml version=\"1.0\"?><XML><BASE>" + combinacion + "<Filtros>" + filtros + "</Filtros></BASE></XML>";
}

}  // namespace

TEST(BaseXML, NormalizacionDeLaRuta) {
  // Each pair is an input path and its expected normalized form: an uppercase extension, none, a
  // last extension replaced, a suffix kept with .xml added, a Windows path, and a dot in a folder
  // name.
  const std::pair<const char*, const char*> casos[] = {
      {"/d/base.XML", "/d/base.xml"},
      {"/d/base", "/d/base.xml"},
      {"/d/mi.base.final", "/d/mi.base.xml"},
      {"/d/informe.backup", "/d/informe.backup.xml"},
      {"C:\\datos\\base.xml", "C:\\datos\\base.xml"},
      // Un punto de la carpeta no corta la ruta.
      {"/x/d.e/ab", "/x/d.e/ab.xml"},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(NormalizarRutaBase(entrada), salida) << entrada;
}

TEST(BaseXML, EscapadoEnOrden) {
  // Every special character becomes its decimal reference, and & is handled so that the & of the
  // new references is not escaped again; an existing "&#38;" still gets its own & escaped, once.
  EXPECT_EQ(EscaparTextoXML("a&b<c>d'e\"f"), "a&#38;b&#60;c&#62;d&#39;e&#34;f");
  EXPECT_EQ(EscaparTextoXML("&#38;"), "&#38;#38;");
}

TEST(BaseXML, GuardarYAbrirConservaRutaConCaracteresEspeciales) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  const std::string rutaApuestas = "/home/ana/apuestas & 'sorteos' <\"1\">.txt";
  et->Principal.rutaFicheroApuestas = rutaApuestas;
  // The queued name ends in .XML; the base is stored as base.xml and ficheroBase keeps only the
  // name.
  sv.EncolarFichero(dir.Ruta("base.XML"));
  ASSERT_TRUE(GuardarBaseXML(*et, sv));
  EXPECT_EQ(sv.solicitudes.back().nombrePorDefecto, "Sin guardar.xml");
  EXPECT_EQ(sv.solicitudes.back().titulo, "Guardar una BASE en XML");
  EXPECT_EQ(et->Principal.ficheroBase, "base.xml");
  EXPECT_TRUE(std::filesystem::exists(dir.ruta / "base.xml"));

  auto otro = NuevoEspacio();
  sv.EncolarFichero(dir.Ruta("base.xml"));
  ASSERT_TRUE(AbrirBaseXML(*otro, sv));
  EXPECT_EQ(otro->Principal.rutaFicheroApuestas, rutaApuestas);
  // A non-empty bets file path is the reason for the only message on opening: the warning that the
  // base came from an ASCII file.
  ASSERT_EQ(sv.mensajes.size(), 1u);  // solo el aviso del fichero de apuestas
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Aviso);
  EXPECT_EQ(sv.Ultimo().texto, "AVISO : La Base fue importada desde el fichero en ASCII: " + rutaApuestas +
                                   "\nDebe importarlo de nuevo con la opción 'Desde fichero' si quiere que su "
                                   "Combinación parta de dicho fichero.");
}

TEST(BaseXML, FalloAlGuardarNoCambiaElEstado) {
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  et->CombinacionGuardada = false;
  // The folder does not exist, so saving fails with its cause and neither the file name nor the
  // saved flag changes.
  EXPECT_FALSE(GuardarBaseXMLEn(*et, sv, "/no/existe/carpeta/base.xml"));
  EXPECT_EQ(sv.Ultimo().texto, "ERROR AL GUARDAR EL FICHERO (No existe el fichero o la carpeta)");
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Error);
  EXPECT_EQ(et->Principal.ficheroBase, "Sin guardar.xml");
  EXPECT_FALSE(et->CombinacionGuardada);
}

// Rutas con tabulador y finales de línea vuelven idénticas; con otros caracteres de control (que XML 1.0
// no admite) el guardado se rechaza con su causa, sin tocar el fichero anterior.
TEST(BaseXML, RutasConCaracteresDeControl) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  // Tab, CR, LF and a trailing space must all come back as they were.
  const std::string ruta = "/a\tb/c\r\nd.txt ";
  et->Principal.rutaFicheroApuestas = ruta;
  et->Filtros.GruposApuestas[2].nombreFichero = "g\n1.xml";
  ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, dir.Ruta("b.xml")));
  auto otro = NuevoEspacio();
  ASSERT_TRUE(CargarBaseXML(*otro, sv, dir.Ruta("b.xml")));
  EXPECT_EQ(otro->Principal.rutaFicheroApuestas, ruta);
  EXPECT_EQ(otro->Filtros.GruposApuestas[2].nombreFichero, "g\n1.xml");
  const std::string antes = pruebas::LeerTodo(dir.Ruta("b.xml"));
  for (const std::string mala : {"/a\x01b.txt", "\x1b[2J"}) {
    et->Principal.rutaFicheroApuestas = mala;
    EXPECT_FALSE(GuardarBaseXMLEn(*et, sv, dir.Ruta("b.xml")));
    // The message starts with the fixed cause and never carries the raw escape byte; the earlier
    // file keeps its exact bytes.
    EXPECT_EQ(sv.Ultimo().texto.rfind("ERROR AL GUARDAR EL FICHERO (la ruta contiene caracteres de control", 0), 0u);
    EXPECT_EQ(sv.Ultimo().texto.find('\x1b'), std::string::npos);
    EXPECT_EQ(pruebas::LeerTodo(dir.Ruta("b.xml")), antes);
  }
}

// Estado aleatorio que el fichero puede representar (grupos escritos solo cuando tienen datos, los
// subgrupos usados delante, los intervalos sin números negativos).
static void EstadoAleatorio(EspacioTrabajo& et, Aleatorio& a) {
  // b(n) draws in 0..n−1; every draw below comes in a fixed sequence, and the hashes in
  // EscrituraLecturaYResumenNoCambian depend on it, so adding, removing or reordering a draw
  // changes those constants.
  auto b = [&](int n) { return static_cast<int>(a.Entre0y(n)); };
  auto& p = et.Principal;
  // The game type goes first because NumeroMaximo and K, used by the loops below, come from it.
  AplicarTipoJuego(et, b(8));
  for (int n = 1; n <= et.NumeroMaximo; ++n) p.numerosElegidos[n] = b(3) == 0;
  for (int e = 0; e < 20; ++e) p.extrasElegidos[e] = b(4) == 0;
  p.modoExtras = b(3);
  p.guardarExtras = b(2) == 1;
  p.guardarAutomaticamente = b(2) == 1;
  et.Opciones.Tipo = static_cast<int16_t>(b(std::min<int>(5, et.Parametros.K)));
  et.Opciones.Metodo = static_cast<int16_t>(b(2));
  et.Opciones.Porcentaje = static_cast<int16_t>(b(101));
  // The stop by number is drawn as -1 or 1.
  et.Opciones.ActivarNumeroApuestas = static_cast<int16_t>(b(2) ? -1 : 1);
  et.Opciones.NuApuestas = b(2000000);
  et.Opciones.ApuestasExactas = static_cast<int16_t>(b(2));
  et.Opciones.ActivarCiclos = static_cast<int16_t>(b(2));
  et.Opciones.Aleatorio = static_cast<int16_t>(b(2));
  for (int i = 1; i <= et.Parametros.K; ++i) et.Ganadora.numeros[i] = static_cast<uint8_t>(b(50));
  et.Ganadora.indiceComplementario = b(50);
  p.rutaFicheroApuestas = b(2) ? "" : "C:\\Mis apuestas\\a&b's.txt";

  auto& f = et.Filtros;
  for (int i = 1; i <= kNumFiltros; ++i) f.FiltrosActivados[i] = static_cast<uint8_t>(b(2));
  auto lista = [&](auto& t, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) t[i] = b(3) == 0;
  };
  lista(f.Bajos, 0, 12);
  lista(f.Altos, 0, 12);
  for (auto* d : {&f.Decena0109, &f.Decena1019, &f.Decena2029, &f.Decena3039, &f.Decena4049}) lista(*d, 0, 12);
  for (int i = 1; i <= 10; ++i) f.FigurasDecenas[i] = static_cast<uint8_t>(b(2));
  for (int i = 1; i <= 5; ++i) f.Distancias[i] = {static_cast<int16_t>(b(40)), static_cast<int16_t>(b(40))};
  f.Distancia16 = {static_cast<int16_t>(b(40)), static_cast<int16_t>(b(48))};
  f.DistanciasOrdenadas = static_cast<int16_t>(b(2));
  f.SumaDistancias = {static_cast<int16_t>(b(100)), static_cast<int16_t>(b(300))};
  // A stride of 1 to 40 leaves most groups of numbers empty, as a saved base would.
  for (int g = 1; g <= kGruposNumeros; g += 1 + b(40)) {
    lista(f.GrupoNumeros[g], 1, 90);
    f.GrupoAciertos[g][b(7)] = 1;
  }
  for (int g = 1; g <= kGruposRelacionados; g += 1 + b(15)) {
    const int usados = 1 + b(6);
    // Each related group owns six subgroups, (g−1)×6+1 to (g−1)×6+6, and the used ones are filled
    // from the first, so none is left empty in front of a used one.
    for (int s = 1; s <= usados; ++s) f.SubgrupoNumeros[(g - 1) * 6 + s][1 + b(90)] = 1;
    for (int c = 1; c <= 6; ++c)
      if (b(2)) f.AciertosBloque[(g - 1) * 6 + c][b(13)] = 1;
  }
  lista(f.ParesActivos, 0, 12);
  lista(f.NumerosSeguidos, 1, 12);
  for (int i = 1; i <= 11; ++i) f.FigurasSeguidos[i] = static_cast<uint8_t>(b(2));
  for (int i = 1; i <= 10; ++i) f.IntervalosSumas[i] = {static_cast<int16_t>(b(150)), static_cast<int16_t>(b(300))};
  for (int d = 0; d <= 9; ++d) lista(f.TerminadosEn[d], 0, 12);
  f.SumaTerminacionesMinima = static_cast<uint8_t>(b(20));
  f.SumaTerminacionesMaxima = static_cast<uint8_t>(b(60));
  for (int i = 1; i <= 10; ++i) f.FigurasTerminaciones[i] = static_cast<uint8_t>(b(2));
  for (int p2 = 1; p2 <= 6; ++p2) lista(f.Bola[p2], 1, 49);
  lista(f.HomologosAcertados, 1, 6);
  for (int g = 1; g <= kGruposApuestas; ++g)
    if (b(2)) {
      // The name carries XML special characters, so the escaping is exercised in every group
      // written.
      f.GruposApuestas[g].nombreFichero = "grupo<" + std::to_string(g) + ">&'.txt";
      f.GruposApuestas[g].aciertosMinimo = b(7);
      f.GruposApuestas[g].aciertosMaximo = b(7);
    }
  for (int g = 1; g <= kGruposValoraciones; ++g)
    if (b(2)) {
      // Cada sorteo en su propia sentencia: el orden no puede depender del compilador.
      auto& intervalo = f.IntervalosValoraciones[g][1 + b(4)];
      const int16_t minimo = static_cast<int16_t>(1 + b(100));
      intervalo = {minimo, static_cast<int16_t>(b(500))};
      for (int n = 1; n <= 49; ++n) f.Valoraciones[g][n] = static_cast<int16_t>(b(200) - 100);
    }
  for (int i = 1; i <= 5; ++i) {
    f.IntervalosT1[i] = {static_cast<int16_t>(b(100)), static_cast<int16_t>(b(150))};
    f.IntervalosT2[i] = {static_cast<int16_t>(b(100)), static_cast<int16_t>(b(150))};
  }
  // Runs once every field is set, after the last draw.
  ActualizarContadores(et);
}

TEST(BaseXML, UnaBaseGuardadaSeReabreIgual) {
  CarpetaTemporal dir;
  Aleatorio a;
  a.Sembrar(2026);
  for (int vuelta = 0; vuelta < 25; ++vuelta) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    EstadoAleatorio(*et, a);
    const std::string ruta = dir.Ruta("b" + std::to_string(vuelta));
    ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, ruta));

    auto otro = NuevoEspacio();
    otro->CombinacionGuardada = false;
    // The save added .xml to the path without extension, so the file is opened by that name.
    ASSERT_TRUE(CargarBaseXML(*otro, sv, ruta + ".xml"));
    for (const auto& m : sv.mensajes) EXPECT_NE(m.icono, IconoMensaje::Error) << m.texto;
    EXPECT_EQ(otro->Filtros, et->Filtros) << "vuelta " << vuelta;
    EXPECT_EQ(otro->Opciones, et->Opciones) << "vuelta " << vuelta;
    EXPECT_EQ(otro->Ganadora, et->Ganadora) << "vuelta " << vuelta;
    EXPECT_EQ(otro->Parametros, et->Parametros);
    EXPECT_EQ(otro->NumeroMaximo, et->NumeroMaximo);
    const auto& p = et->Principal;
    const auto& q = otro->Principal;
    EXPECT_EQ(q.tipoJuego, p.tipoJuego);
    EXPECT_EQ(q.numerosElegidos, p.numerosElegidos);
    EXPECT_EQ(q.extrasElegidos, p.extrasElegidos);
    EXPECT_EQ(q.modoExtras, p.modoExtras);
    EXPECT_EQ(q.guardarExtras, p.guardarExtras);
    EXPECT_EQ(q.guardarAutomaticamente, p.guardarAutomaticamente);
    EXPECT_EQ(q.rutaFicheroApuestas, p.rutaFicheroApuestas);
    EXPECT_EQ(q.apuestasIniciales, p.apuestasIniciales);
    EXPECT_EQ(q.ficheroBase, "b" + std::to_string(vuelta) + ".xml");
    // Opening a base from disk leaves the combination marked as saved, even though it started as
    // unsaved.
    EXPECT_TRUE(otro->CombinacionGuardada);
    // Guardar lo abierto da los mismos bytes.
    ASSERT_TRUE(GuardarBaseXMLEn(*otro, sv, ruta + "_otra"));
    EXPECT_EQ(pruebas::LeerTodo(ruta + "_otra.xml"), pruebas::LeerTodo(ruta + ".xml")) << "vuelta " << vuelta;
  }
}

// Huella FNV-1a de 64 bits de un texto, encadenada.
static uint64_t Huella(uint64_t h, const std::string& texto) {
  // 1099511628211 is the 64-bit FNV prime.
  for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
  // One extra 0xff byte closes each text, so "ab" then "c" and "a" then "bc" give different
  // hashes.
  return (h ^ 0xffu) * 1099511628211ull;
}

// Los bytes del escritor y del resumen y lo que el lector hace con bases estropeadas (sus avisos y lo que
// se vuelve a guardar), sobre estados aleatorios de semilla fija: una reorganización del código no puede
// cambiar ninguno de ellos.
TEST(BaseXML, EscrituraLecturaYResumenNoCambian) {
  CarpetaTemporal dir;
  Aleatorio a;
  a.Sembrar(1616);
  const char* valores[] = {"",      "0",  "-1", "91", "1,1", "x",           "2,0,200",
                           "1-2-3", "13", "5-", " ",  ",",   "99999999999", "7"};
  // All three hashes start from the 64-bit FNV offset basis.
  uint64_t escrito = 14695981039346656037ull, resumen = escrito, leido = escrito;
  for (int vuelta = 0; vuelta < 30; ++vuelta) {
    auto et = NuevoEspacio();
    EstadoAleatorio(*et, a);
    // An empty FechaHora keeps the date out of the bytes, so the output depends only on the state.
    std::string xml = GenerarXMLBase(*et, FechaHora{});
    escrito = Huella(escrito, xml);
    resumen = Huella(resumen, TextoResumen(*et));
    // Estropea valores y nombres de atributo de la parte de los filtros.
    const size_t desde = xml.find("<Filtros>"), hasta = xml.find("</Filtros>");
    std::vector<size_t> comillas;
    // Positions of each =" between <Filtros> and </Filtros>; the character before = is the last
    // letter of the attribute name.
    for (size_t p = xml.find("=\"", desde); p < hasta; p = xml.find("=\"", p + 1)) comillas.push_back(p);
    for (int cambio = 0; cambio < 16; ++cambio) {
      const size_t igual = comillas[static_cast<size_t>(a.Entre0y(static_cast<double>(comillas.size())))];
      if (a.Entre0y(5) == 0) {
        // A renamed attribute keeps the length of the text, so the positions stay valid.
        xml[igual - 1] = 'z';  // el atributo pasa a llamarse de otra forma
      } else {
        const size_t fin = xml.find('"', igual + 2);
        xml.replace(igual + 2, fin - igual - 2, valores[a.Entre0y(static_cast<double>(std::size(valores)))]);
        // Replacing a value changes the length, so the positions are gathered again, up to the new
        // </Filtros>.
        comillas.clear();
        for (size_t p = xml.find("=\"", desde); p < xml.find("</Filtros>"); p = xml.find("=\"", p + 1))
          comillas.push_back(p);
      }
    }
    ServiciosFalsos sv;
    auto otro = NuevoEspacio();
    ASSERT_TRUE(CargarBaseXML(*otro, sv, dir.Escribir("e" + std::to_string(vuelta) + ".xml", xml)));
    // Every message of the damaged opening and the base saved again from it go into the reading
    // hash.
    for (const auto& m : sv.mensajes) leido = Huella(leido, m.texto);
    leido = Huella(leido, GenerarXMLBase(*otro, FechaHora{}));
  }
  // Fixed results of the draws, the writer, the summary and the reader together; a change in any
  // of them moves at least one value.
  EXPECT_EQ(escrito, 11257572273383456607ull);
  EXPECT_EQ(resumen, 13091609345244891331ull);
  EXPECT_EQ(leido, 15230068611952066142ull);
}

// Cada campo descrito, con un valor distinto del de por defecto en su último grupo y su última entrada,
// vuelve igual de la base: un campo nuevo queda probado al añadirlo a la descripción.
TEST(BaseXML, CadaCampoDescritoVuelveIgual) {
  CarpetaTemporal dir;
  for (int n = 1; n <= kNumFiltros; ++n) {
    const DescripcionCampos& d = CamposDeFiltro(n);
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    EstadoFiltros& f = et->Filtros;
    // g is the number of groups of the filter, 0 when it has none; fields are written in the last
    // group.
    const int g = d.grupos.cantidad;
    for (const CampoFiltro& c : d.campos) {
      if (c.dato == nullptr) continue;
      // For a family of fields the entry is the last one, or the first when compactar is set;
      // other fields use entry 0.
      const DatoCampo dato = c.dato(f, g, c.EsFamilia() ? (c.compactar ? c.primero : c.ultimo) : 0);
      switch (c.forma) {
        case FormaCampo::Marcas: dato.Poner(static_cast<size_t>(c.hasta), 1); break;
        // Value 7, or -3 when the field admits negatives, differs from the default.
        case FormaCampo::Valores: dato.Poner(static_cast<size_t>(c.hasta), c.minimo < 0 ? -3 : 7); break;
        case FormaCampo::Texto: dato.Texto() = "g<1>&'.txt"; break;
        case FormaCampo::Entero: dato.Poner(0, 5); break;
        // Any other form takes two values, 3 and 9, in entries 0 and 1.
        default: dato.Poner(0, 3); dato.Poner(1, 9);
      }
    }
    // A filter whose writes left the default state would prove nothing.
    ASSERT_NE(f, EstadoFiltros()) << Filtro(n).nombreBase;
    if (g > 0) {
      // The written group must count as used, or the writer would leave it out.
      ASSERT_TRUE(d.grupos.usado(f, g)) << Filtro(n).nombreBase;
    }
    const std::string ruta = dir.Ruta(std::string(Filtro(n).nombreBase) + ".xml");
    ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, ruta));
    auto otro = NuevoEspacio();
    ASSERT_TRUE(CargarBaseXML(*otro, sv, ruta));
    // The round trip must give no message at all and the same filters.
    EXPECT_TRUE(sv.mensajes.empty()) << sv.Ultimo().texto;
    EXPECT_EQ(otro->Filtros, f) << Filtro(n).nombreBase;
  }
}

namespace {
// Apuestas que da "calcular" con el estado abierto (sin ciclos: el resultado es determinista).
std::vector<uint8_t> ApuestasCalculadas(EspacioTrabajo& et) {
  ServiciosFalsos sv;
  IProgresoCalculo progreso;
  GanchosCalculo ganchos;
  ganchos.guardarAutomaticamente = [](EspacioTrabajo&) {};
  // Without cycles and without writing to disk, the same state always gives the same bets.
  et.Opciones.ActivarCiclos = 0;
  et.Principal.generarADisco = false;
  const auto r = CalcularCombinacion(et, sv, progreso, ganchos);
  // The first byte is the end state of the calculation, then the K numbers of each reduced bet, so
  // two runs match only if both agree.
  std::vector<uint8_t> apuestas{static_cast<uint8_t>(r.fin)};
  for (int32_t b = 1; b <= et.NumReducidas(); ++b)
    apuestas.insert(apuestas.end(), et.ApuestasReducidas.Apuesta(b), et.ApuestasReducidas.Apuesta(b) + et.Parametros.K);
  return apuestas;
}
}  // namespace

// Bases estropeadas a propósito (valores cambiados por otros fuera de intervalo, vacíos, negativos,
// repetidos o sin convertir): abrir → guardar → abrir → guardar da los mismos bytes las dos veces, y lo
// guardado se calcula igual que lo abierto.
TEST(BaseXML, BasesEstropeadasSeEstabilizanTrasUnGuardado) {
  CarpetaTemporal dir;
  Aleatorio a;
  a.Sembrar(18);
  const char* valores[] = {"",     "0",  "-1", "-5",  "91", "1,1,1", "x",           "2,0,200", "1-2-3",
                           "13",   "7",  "5-", " ",   ",",  "0,2",   "99999999999", "3-1",     "1,2,3,4,5,6,7",
                           "-3-4", "12", "6",  "100", "1"};
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    ServiciosFalsos sv;
    auto origen = NuevoEspacio();
    EstadoAleatorio(*origen, a);
    // Game 7, 6 of 49; with numbers 5, 10, …, 45 chosen there are 9 numbers and C(9,6) = 84 bets.
    AplicarTipoJuego(*origen, 7);  // 6 de 49: el cálculo es pequeño
    origen->Principal.numerosElegidos.fill(false);
    for (int n = 1; n <= 9; ++n) origen->Principal.numerosElegidos[static_cast<size_t>(n * 5)] = true;
    ActualizarContadores(*origen);
    std::string xml = GenerarXMLBase(*origen, FechaHora{});
    // Cambia unos cuantos valores de atributo (nunca los de Base_Tipo ni Base_Numeros, que fijan el tamaño).
    std::vector<size_t> comillas;
    // p + 2 is where each attribute value begins.
    for (size_t p = xml.find("=\""); p != std::string::npos; p = xml.find("=\"", p + 1)) comillas.push_back(p + 2);
    for (int cambio = 0; cambio < 12; ++cambio) {
      const size_t inicio = comillas[a.Entre0y(static_cast<int32_t>(comillas.size()))];
      const size_t linea = xml.rfind('<', inicio);
      // rfind('<') finds the element holding the value; those two elements are left untouched, and
      // a skipped change still uses up one of the 12.
      if (xml.compare(linea, 10, "<Base_Tipo") == 0 || xml.compare(linea, 13, "<Base_Numeros") == 0) continue;
      const size_t fin = xml.find('"', inicio);
      xml.replace(inicio, fin - inicio, valores[a.Entre0y(static_cast<int32_t>(std::size(valores)))]);
      comillas.clear();
      // The values may change length, so the positions are gathered again after every replacement.
      for (size_t p = xml.find("=\""); p != std::string::npos; p = xml.find("=\"", p + 1)) comillas.push_back(p + 2);
    }
    const std::string base = "e" + std::to_string(vuelta);
    auto et = NuevoEspacio();
    ASSERT_TRUE(CargarBaseXML(*et, sv, dir.Escribir(base + ".xml", xml)));
    ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, dir.Ruta(base + "_1.xml")));
    auto et1 = NuevoEspacio();
    // Messages up to here belong to the damaged file; only those of the second opening must not be
    // errors.
    const size_t avisos = sv.mensajes.size();
    ASSERT_TRUE(CargarBaseXML(*et1, sv, dir.Ruta(base + "_1.xml")));
    for (size_t m = avisos; m < sv.mensajes.size(); ++m)
      EXPECT_NE(sv.mensajes[m].icono, IconoMensaje::Error) << sv.mensajes[m].texto << "\n" << xml;
    ASSERT_TRUE(GuardarBaseXMLEn(*et1, sv, dir.Ruta(base + "_2.xml")));
    // After one save the base is settled: saving it again gives the same bytes.
    EXPECT_EQ(pruebas::LeerTodo(dir.Ruta(base + "_2.xml")), pruebas::LeerTodo(dir.Ruta(base + "_1.xml"))) << xml;
    // The calculation from the damaged base and from its saved copy must give the same bets.
    EXPECT_EQ(ApuestasCalculadas(*et), ApuestasCalculadas(*et1)) << xml;
  }
}

TEST(BaseXML, SubgruposRelacionadosYGruposDeApuestasSeEscribenComoSeLeen) {
  auto et = NuevoEspacio();
  et->Filtros.SubgrupoNumeros[7][3] = 1;
  et->Filtros.SubgrupoNumeros[8][15] = 1;
  et->Filtros.GruposApuestas[4].nombreFichero = "g.txt";
  const std::string xml = GenerarXMLBase(*et, FechaHora{});
  // Subgroups 7 and 8 belong to related group 2 (subgroups 7 to 12), so that group is written with
  // each used subgroup and its numbers.
  EXPECT_NE(xml.find("<grupo numero=\"2\">"), std::string::npos);
  EXPECT_NE(xml.find("<subgrupo numero=\"7\" numeros=\"3\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<subgrupo numero=\"8\" numeros=\"15\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<numeroApuestasTotalesGRUPOSdeAPUESTAS valor=\"0\"/>"), std::string::npos);
  // A fresh workspace writes level 0 as "6 (n)", game index 7 with V = 49 and K = 6, and an empty
  // number list.
  EXPECT_NE(xml.find("<Tipo descripcion=\"6 (n)\" valor=\"0\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<Base_Tipo descripcion=\"08: Primitiva con Reintegro\" tipoIndex=\"7\" V=\"49\" K=\"6\"/>"),
            std::string::npos);
  EXPECT_NE(xml.find("<Base_Numeros numeros=\"\"/>"), std::string::npos);
}

TEST(BaseXML, LecturaDeFiltrosConSusReglas) {
  struct Caso {
    std::string filtros;
    std::string errores;  // texto esperado de ErroresXML
    std::function<void(const EstadoFiltros&)> comprobar;
  };
  const EstadoFiltros porDefecto;
  std::string larga = "1";
  // "1" followed by 200 ",x" makes 201 values, over the 90 a list may hold.
  for (int i = 0; i < 200; ++i) larga += ",x";
  const Caso casos[] = {
      // Una o tres partes en un intervalo: se queda el valor por defecto, sin error.
      {"<Filtro nombre=\"DISTANCIAS\" activado=\"1\"><SumaDistancias suma=\"5\"/></Filtro>", "",
       [&](const EstadoFiltros& f) {
         EXPECT_EQ(f.SumaDistancias, porDefecto.SumaDistancias);
         EXPECT_EQ(f.FiltrosActivados[3], 1);
       }},
      {"<Filtro nombre=\"DISTANCIAS\" activado=\"1\"><SumaDistancias suma=\"1-2-3\"/></Filtro>", "",
       [&](const EstadoFiltros& f) { EXPECT_EQ(f.SumaDistancias, porDefecto.SumaDistancias); }},
      // Nombres en minúsculas; el atributo con otra caja no se encuentra y se anota bajo su filtro.
      {"<Filtro nombre=\"sumas\" activado=\"1\"><INTERVALOS><x numero=\"2\" suma=\"10-20\"/>"
       "<x numero=\"11\" suma=\"1-2\"/></INTERVALOS></Filtro>"
       "<Filtro nombre=\"ALTOSBAJOS\" activado=\"0\"><bajos valores=\"1,3\"/><Altos Valores=\"2\"/></Filtro>",
       "BAJOS Y ALTOS : Falta el atributo 'valores' en 'Altos'\n",
       [&](const EstadoFiltros& f) {
         EXPECT_EQ(f.FiltrosActivados[kFiltroSumas], 1);
         EXPECT_EQ(f.IntervalosSumas[2], (Intervalo{10, 20}));
         EXPECT_EQ(f.Bajos[1], 1);
         EXPECT_EQ(f.Bajos[3], 1);
         EXPECT_EQ(f.Bajos[2], 0);
         EXPECT_EQ(f.Altos, ListaCuentas{});
       }},
      // Un valor que no se convierte o un índice fuera de su tabla se salta; el resto se aplica.
      {"<Filtro nombre=\"PARESIMPARES\" activado=\"1\"><ParesActivos valores=\"2,x,14,4\"/></Filtro>",
       "PARES E IMPARES : Subíndice fuera del intervalo (14)\n",
       [&](const EstadoFiltros& f) {
         EXPECT_EQ(f.ParesActivos[2], 1);
         EXPECT_EQ(f.ParesActivos[4], 1);
       }},
      // Listas vacías o en blanco: nada.
      {"<Filtro nombre=\"HOMOLOGOS\" activado=\"1\"><HomologosAcertados valores=\" \"/></Filtro>", "",
       [&](const EstadoFiltros& f) { EXPECT_EQ(f.HomologosAcertados, porDefecto.HomologosAcertados); }},
      // Nombre desconocido: se ignora.
      {"<Filtro nombre=\"OTRO\" activado=\"1\"/><Filtro nombre=\"SEGUIDOS\" activado=\"300\"/>",
       "SEGUIDOS : Desbordamiento ('300')\n", [&](const EstadoFiltros& f) { EXPECT_EQ(f.ContarActivos(), 0); }},
      // Intervalos de valoraciones por "valores" y grupos fuera de intervalo.
      {"<Filtro nombre=\"VALORACIONES\" activado=\"1\"><grupo numero=\"3\"><intervalos><i numero=\"2\" "
       "valores=\"5-9\"/></intervalos><valoraciones valores=\"1,2,3\"/></grupo><grupo numero=\"11\"/></Filtro>",
       "VALORACIONES : Subíndice fuera del intervalo (11)\n",
       [&](const EstadoFiltros& f) {
         EXPECT_EQ(f.IntervalosValoraciones[3][2], (Intervalo{5, 9}));
         EXPECT_EQ(f.Valoraciones[3][3], 3);
       }},
      // Lo que el escritor no escribiría no entra: subgrupos sin números no ocupan sitio, los índices
      // fuera de su intervalo se rechazan y anotan, una lista no pasa de 90 valores.
      {"<Filtro nombre=\"GRUPOSRELACIONADOS\" activado=\"1\"><grupo numero=\"2\"><subgrupos>"
       "<subgrupo numero=\"7\" numeros=\"\"/><subgrupo numero=\"8\" numeros=\"0\"/><subgrupo numero=\"9\" "
       "numeros=\"4,5\"/>"
       "</subgrupos></grupo></Filtro>",
       "GRUPOSRELACIONADOS : Subíndice fuera del intervalo (0)\n",
       [](const EstadoFiltros& f) {
         EXPECT_EQ(f.SubgrupoNumeros[7][4], 1);
         EXPECT_EQ(f.SubgrupoNumeros[7][5], 1);
         EXPECT_EQ(f.SubgrupoNumeros[8], EstadoFiltros().SubgrupoNumeros[8]);
         EXPECT_EQ(f.SubgrupoNumeros[9], EstadoFiltros().SubgrupoNumeros[9]);
       }},
      {"<Filtro nombre=\"SEGUIDOS\" activado=\"1\"><NumerosSeguidos valores=\"0,3\"/></Filtro>",
       "SEGUIDOS : Subíndice fuera del intervalo (0)\n",
       [](const EstadoFiltros& f) {
         EXPECT_EQ(f.NumerosSeguidos[0], 0);
         EXPECT_EQ(f.NumerosSeguidos[3], 1);
       }},
      {"<Filtro nombre=\"HOMOLOGOS\" activado=\"1\"><HomologosAcertados valores=\"0,2\"/></Filtro>",
       "HOMOLOGOS : Subíndice fuera del intervalo (0)\n",
       [](const EstadoFiltros& f) {
         EXPECT_EQ(f.HomologosAcertados[0], 0);
         EXPECT_EQ(f.HomologosAcertados[2], 1);
       }},
      {"<Filtro nombre=\"PARESIMPARES\" activado=\"1\"><ParesActivos valores=\"" + larga + "\"/></Filtro>",
       "PARES E IMPARES : Demasiados valores en la lista (más de 90)\n",
       [](const EstadoFiltros& f) { EXPECT_EQ(f.ParesActivos[1], 1); }},
  };
  for (const auto& c : casos) {
    pugi::xml_document doc;
    // Each fragment is wrapped in <Filtros>, parsed with pugixml and read into a fresh default
    // state, so each case starts from the defaults.
    ASSERT_TRUE(doc.load_string(("<Filtros>" + c.filtros + "</Filtros>").c_str()));
    EstadoFiltros f;
    std::string errores;
    LeerFiltrosXML(doc.child("Filtros"), f, errores);
    EXPECT_EQ(errores, c.errores) << c.filtros;
    c.comprobar(f);
  }
}

TEST(BaseXML, AbrirDesdeFicheroDejaNumerosTipoYRuta) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto fuente = NuevoEspacio();
  fuente->Principal.numerosElegidos[5] = true;
  AplicarTipoJuego(*fuente, 1);
  fuente->Principal.rutaFicheroApuestas = "/otro.txt";
  fuente->Ganadora.numeros = {0, 1, 2, 3, 4, 5};
  fuente->Filtros.FiltrosActivados[6] = 1;
  fuente->Opciones.Metodo = 0;
  ASSERT_TRUE(GuardarBaseXMLEn(*fuente, sv, dir.Ruta("f.xml")));

  auto et = NuevoEspacio();
  // Reading into a DesdeFichero base takes filters, winning bet and options from the file, but
  // keeps the game type, the chosen numbers and the bets path, and clears the results.
  et->Principal.base = TipoBase::DesdeFichero;
  et->Principal.numerosElegidos[40] = true;
  et->Principal.rutaFicheroApuestas = "/mio.txt";
  et->ApuestasReducidas.Redimensionar(30, 6);
  ASSERT_TRUE(CargarBaseXML(*et, sv, dir.Ruta("f.xml")));
  EXPECT_TRUE(sv.mensajes.empty());
  EXPECT_EQ(et->Principal.tipoJuego, 7);
  EXPECT_TRUE(et->Principal.numerosElegidos[40]);
  EXPECT_FALSE(et->Principal.numerosElegidos[5]);
  EXPECT_EQ(et->Principal.rutaFicheroApuestas, "/mio.txt");
  EXPECT_EQ(et->NumResultado(), 0);
  // Six numbers were saved; with K = 6 the winning bet has slots 0 to 6, so the last one is 0.
  EXPECT_EQ(et->Ganadora.numeros, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 0}));  // K sigue siendo 6
  EXPECT_EQ(et->Filtros.FiltrosActivados[6], 1);
  EXPECT_EQ(et->Opciones.Metodo, 0);
}

// Un fichero que no es una base (vacío, binario, UTF-16, cortado, demasiado profundo, que no existe, una
// carpeta o demasiado grande) solo da la línea de error del fichero, con su causa en texto imprimible, y
// CargarBaseXML devuelve false: quien llama no calcula.
TEST(BaseXML, FicherosRotosSoloDanElErrorDeFichero) {
  CarpetaTemporal dir;
  const std::string esperado = "ERRORES detectados al abrir la BASE:\n\nFICHERO : ERROR AL ABRIR EL FICHERO (";
  std::string profundo;
  // 100000 nested <a> elements make the too-deep case.
  for (int i = 0; i < 100000; ++i) profundo += "<a>";
  const std::string casos[] = {
      "",       std::string("\x00\xFF\xFE garbage \x01", 14), "<XML><BASE><Combinacion><Base_Numeros numeros=\"1,2\"",
      profundo, std::string("\xFF\xFE<\0X\0M\0L\0>\0", 12),   "<?xml version=\"1.0\"?>"};
  int i = 0;
  for (const auto& contenido : casos) {
    ServiciosFalsos sv;
    auto et = NuevoEspacio();
    // These earlier settings must be gone after the failed opening: a broken file still leaves
    // filters, options and counters at their defaults.
    et->Filtros.FiltrosActivados[1] = 1;
    et->Opciones.Porcentaje = 50;
    et->EliminadasPorFiltro[2] = 7;
    EXPECT_FALSE(CargarBaseXML(*et, sv, dir.Escribir("roto" + std::to_string(i++) + ".xml", contenido)));
    ASSERT_EQ(sv.mensajes.size(), 1u);
    EXPECT_EQ(sv.Ultimo().texto.rfind(esperado, 0), 0u) << sv.Ultimo().texto;
    EXPECT_TRUE(EsUtf8Valido(sv.Ultimo().texto));
    // The cause may quote the bad bytes, yet only newlines and printable characters may reach the
    // message.
    for (char c : sv.Ultimo().texto) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Error);
    EXPECT_EQ(et->Filtros, EstadoFiltros());
    EXPECT_EQ(et->Opciones, OpcionesReduccion());
    EXPECT_EQ(et->EliminadasPorFiltro[2], 0);
  }
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  EXPECT_FALSE(CargarBaseXML(*et, sv, dir.Ruta("no_existe.xml")));
  EXPECT_EQ(sv.Ultimo().texto, esperado + "no existe)\n");
  // The path of a folder gives "no es un fichero".
  EXPECT_FALSE(CargarBaseXML(*et, sv, dir.ruta.string()));
  EXPECT_EQ(sv.Ultimo().texto, esperado + "no es un fichero)\n");
  // Demasiado grande: se dice el límite sin leerlo (fichero disperso, no ocupa disco).
  const auto grande = dir.ruta / "grande.xml";
  { std::ofstream(grande) << "<XML/>"; }
  // One byte over kMaxBytesBase is reported as 65 MB against a maximum of 64 MB, and the message
  // comes from the size alone.
  std::filesystem::resize_file(grande, kMaxBytesBase + 1);
  EXPECT_FALSE(CargarBaseXML(*et, sv, grande.string()));
  EXPECT_EQ(sv.Ultimo().texto, esperado + "el fichero es demasiado grande: ocupa 65 MB y el máximo es 64 MB)\n");
}

// Un porcentaje negativo se lee como 0, que la reducción pasa a 100 (y así se vuelve a guardar).
TEST(BaseXML, PorcentajeNegativoComoCero) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  ASSERT_TRUE(CargarBaseXML(
      *et, sv, dir.Escribir("p.xml", BaseMinima("", "<Reduccion><Porcentaje valor=\"-5\"/></Reduccion>"))));
  EXPECT_EQ(et->Opciones.Porcentaje, 0);
  // NormalizarOpciones turns the 0 read from -5 into 100.
  NormalizarOpciones(et->Opciones, 6);
  EXPECT_EQ(et->Opciones.Porcentaje, 100);
}

TEST(BaseXML, LosFallosSeAnotanYElRestoSeAplica) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  const std::string xml = BaseMinima(
      "<Filtro nombre=\"DECENAS\" activado=\"1\"><FigurasDecenas valores=\"1,0,1,1,1,1,1,1,1,1,1\"/></Filtro>",
      "<Combinacion><Base_Tipo tipoIndex=\"3\" V=\"49\" K=\"seis\"/><Base_Numeros numeros=\"1,2,x,60\"/>"
      "<Base_Estrellas estrellas=\"\"/></Combinacion><CombinacionGanadora valor=\"1,2,3\"/>"
      "<Reduccion><Tipo valor=\"9\"/><Porcentaje valor=\"80\"/><NuApuestas valor=\"5000000000\"/></Reduccion>");
  ASSERT_TRUE(CargarBaseXML(*et, sv, dir.Escribir("b.xml", xml)));
  ASSERT_EQ(sv.mensajes.size(), 1u);
  // Every failure goes into one message, one line each, with its label; the numbers come before
  // the reduction and the filters last.
  EXPECT_EQ(sv.Ultimo().texto,
            "ERRORES detectados al abrir la BASE:\n\n"
            "NUMEROS : No coinciden los tipos ('x')\n"
            "REDUCCION : Valor de propiedad no válido (Tipo 9)\n"
            "REDUCCION : Desbordamiento ('5000000000')\n"
            "DECENAS : Subíndice fuera del intervalo (11)\n");
  // Despite the failures the rest applies: game type 3, numbers 1 and 2 (x fails and 60 is not
  // marked), the percentage, the winning bet and the first ten figures of the decades.
  EXPECT_EQ(et->Principal.tipoJuego, 3);
  EXPECT_TRUE(et->Principal.numerosElegidos[1]);
  EXPECT_TRUE(et->Principal.numerosElegidos[2]);
  EXPECT_FALSE(et->Principal.numerosElegidos[60]);
  EXPECT_EQ(et->Principal.apuestasIniciales, 0);  // C(2,6)
  EXPECT_EQ(et->Opciones.Porcentaje, 80);
  EXPECT_EQ(et->Ganadora.numeros[3], 3);
  EXPECT_EQ(et->Filtros.FigurasDecenas[10], 1);
}

TEST(BaseXML, PreguntasDeAbrirYNueva) {
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  et->CombinacionGuardada = false;
  et->Principal.numerosElegidos[3] = true;
  sv.respuestas.push_back(Respuesta::No);
  // With unsaved work, answering No stops the opening before any file dialog is requested.
  EXPECT_FALSE(AbrirBaseXML(*et, sv));
  EXPECT_EQ(sv.Ultimo().texto, "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
  EXPECT_TRUE(sv.solicitudes.empty());
  sv.respuestas.push_back(Respuesta::No);
  EXPECT_FALSE(NuevaBaseXML(*et, sv));
  EXPECT_EQ(sv.Ultimo().texto, "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?");
  // Answering No to the new base leaves the state as it was.
  EXPECT_TRUE(et->Principal.numerosElegidos[3]);
  sv.respuestas.push_back(Respuesta::Si);
  et->Filtros.FiltrosActivados[2] = 1;
  et->Principal.ficheroBase = "x.xml";
  et->Opciones.Tipo = 2;
  EXPECT_TRUE(NuevaBaseXML(*et, sv));
  EXPECT_FALSE(et->Principal.numerosElegidos[3]);
  EXPECT_EQ(et->Principal.ficheroBase, "Sin guardar.xml");
  EXPECT_EQ(et->Filtros.ContarActivos(), 0);
  EXPECT_EQ(et->Opciones.Tipo, 0);
  // Answering Yes resets numbers, file name, filters and options and marks the new base as saved.
  EXPECT_TRUE(et->CombinacionGuardada);
}

// La optimización va en atributos de Reduccion: una base antigua (sin ellos) se abre con la opción
// apagada, lo guardado se reabre igual y byte a byte, y un valor fuera de intervalo se anota.
TEST(BaseXML, OptimizacionEnAtributosDeReduccion) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio();
  et->Opciones.Optimizar = 1;
  et->Opciones.SegundosOptimizar = 300;
  ASSERT_TRUE(CargarBaseXML(
      *et, sv, dir.Escribir("antigua.xml", BaseMinima("", "<Reduccion><Porcentaje valor=\"80\"/></Reduccion>"))));
  EXPECT_TRUE(sv.mensajes.empty());
  // A base without the attributes resets the optimization to off and the seconds to their default,
  // even though both were set before opening.
  EXPECT_EQ(et->Opciones.Optimizar, 0);
  EXPECT_EQ(et->Opciones.SegundosOptimizar, kSegundosOptimizarPorDefecto);
  EXPECT_EQ(et->Opciones.Porcentaje, 80);
  // Sin optimización no se escribe nada nuevo.
  ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, dir.Ruta("sin")));
  // With the optimization off, <Reduccion> is written with no attributes, as before.
  EXPECT_NE(pruebas::LeerTodo(dir.Ruta("sin.xml")).find("<Reduccion>\n"), std::string::npos);

  et->Opciones.Optimizar = 1;
  et->Opciones.SegundosOptimizar = 45;
  ASSERT_TRUE(GuardarBaseXMLEn(*et, sv, dir.Ruta("con")));
  const std::string guardada = pruebas::LeerTodo(dir.Ruta("con.xml"));
  EXPECT_NE(guardada.find("<Reduccion optimizar=\"1\" segundosOptimizar=\"45\">"), std::string::npos);
  auto otro = NuevoEspacio();
  ASSERT_TRUE(CargarBaseXML(*otro, sv, dir.Ruta("con.xml")));
  EXPECT_EQ(otro->Opciones, et->Opciones);
  ASSERT_TRUE(GuardarBaseXMLEn(*otro, sv, dir.Ruta("otra")));
  // Saving the reopened base gives the same bytes, attributes included.
  EXPECT_EQ(pruebas::LeerTodo(dir.Ruta("otra.xml")), guardada);
  EXPECT_TRUE(sv.mensajes.empty());

  // optimizar 2, 0 seconds, 86401 seconds and a non-numeric value each give one line; the
  // optimization stays off with the default seconds while the percentage is still read.
  const std::pair<const char*, const char*> malos[] = {
      {"optimizar=\"2\"", "REDUCCION : Valor de propiedad no válido (optimizar 2)\n"},
      {"segundosOptimizar=\"0\"", "REDUCCION : Valor de propiedad no válido (segundosOptimizar 0)\n"},
      {"segundosOptimizar=\"86401\"", "REDUCCION : Valor de propiedad no válido (segundosOptimizar 86401)\n"},
      {"optimizar=\"sí\"", "REDUCCION : No coinciden los tipos ('sí')\n"},
  };
  for (const auto& [atributo, error] : malos) {
    ServiciosFalsos s2;
    auto e2 = NuevoEspacio();
    ASSERT_TRUE(CargarBaseXML(*e2, s2,
                              dir.Escribir("mala.xml", BaseMinima("", std::string("<Reduccion ") + atributo +
                                                                          "><Porcentaje valor=\"70\"/></Reduccion>"))));
    ASSERT_EQ(s2.mensajes.size(), 1u) << atributo;
    EXPECT_EQ(s2.Ultimo().texto, std::string("ERRORES detectados al abrir la BASE:\n\n") + error);
    EXPECT_EQ(e2->Opciones.Optimizar, 0);
    EXPECT_EQ(e2->Opciones.SegundosOptimizar, kSegundosOptimizarPorDefecto);
    EXPECT_EQ(e2->Opciones.Porcentaje, 70);
  }
}
