// Geometría del boleto, reparto en boletos, rangos, márgenes, reintegros y el recorrido de impresión.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "printing/Boletos.h"
#include "printing/Impresion.h"
#include "printing/SalidaPDF.h"
#include "services/Texto.h"
#include "tests/printing/Apoyo.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Apuestas;
using combiplan::pruebas::SalidaMemoria;
using combiplan::pruebas::ServiciosFalsos;
using combiplan::pruebas::TextosHoja;

namespace {

// Casillas marcadas (con el estilo "Cuadro", rectángulos de 135 × 195) de una hoja, sin el margen.
std::set<std::pair<int, int>> Marcas(const PaginaImpresion& p, int x0, int y0) {
  std::set<std::pair<int, int>> r;
  for (const auto& e : p.elementos)
    if (e.tipo == ElementoPagina::Rectangulo && e.ancho == kAnchoCasilla && e.alto == kAltoCasilla)
      r.insert({e.x - x0, e.y - y0});
  return r;
}

}  // namespace

TEST(Geometria, CasillasDelLienzo) {
  struct Caso {
    Casilla real, esperada;
  };
  const Caso casos[] = {
      {CasillaNumero(3, 40), {4485, 210}},  // el 40 del bloque 3
      {CasillaNumero(0, 1), {450, 495}},    // columna 0 desde la fila 1
      {CasillaNumero(0, 10), {660, 210}},   // el 10 abre la columna 1 en la fila 0
      {CasillaNumero(7, 49), {450 + 7455 + 840, 210 + 2565}},
      {CasillaReintegro(0), {4920, 3345}},
      {CasillaReintegro(4), {5775, 3345}},
      {CasillaReintegro(9), {6840, 3345}},
      {*CasillaJoker(kModelo117), {7680, 3345}},
      {*CasillaJoker(kModelo118), {3855, 3915}},
      {CasillaSorteo(kModelo117, 1), {5985, 3915}},
      {CasillaSorteo(kModelo342, 2), {7680, 3915}},
      {CasillaSorteo(kModelo118, 0), {5340, 3915}},
      {CasillaSorteo(kModelo118, 2), {7905, 3915}},
  };
  for (const auto& c : casos) EXPECT_EQ(c.real, c.esperada) << c.esperada.x << "," << c.esperada.y;
  EXPECT_FALSE(CasillaJoker(kModelo342));
  // Marcas de lectura: dos cuadrados y las barras de cada modelo.
  EXPECT_EQ(MarcasLectura(kModelo117).size(), 5u);
  EXPECT_EQ(MarcasLectura(kModelo342)[3], (Casilla{240, 120 + 345 * 4, 75, 240}));
  EXPECT_EQ(MarcasLectura(kModelo118).size(), 6u);
  EXPECT_EQ(MarcasLectura(kModelo118)[2], (Casilla{240, 120, 75, 240}));
}

// Grises de la primera hoja de un PDF a 72 puntos por pulgada (un píxel por punto, 20 twips), con pdftoppm.
static std::vector<std::vector<uint8_t>> GrisesPDF(const std::filesystem::path& pdf) {
  const auto base = pdf.parent_path() / (pdf.stem().string() + "_hoja");
  const std::string orden = "pdftoppm -r 72 -gray -singlefile " + pdf.string() + " " + base.string();
  if (std::system(orden.c_str()) != 0) return {};
  const auto pgm = LeerFicheroBytes(base.string() + ".pgm");
  if (!pgm) return {};
  int ancho = 0, alto = 0, maximo = 0, usados = 0;
  if (std::sscanf(pgm->c_str(), "P5 %d %d %d%n", &ancho, &alto, &maximo, &usados) != 3) return {};
  std::vector<std::vector<uint8_t>> filas(static_cast<size_t>(alto));
  for (int y = 0; y < alto; ++y)
    filas[static_cast<size_t>(y)].assign(pgm->begin() + usados + 1 + y * ancho,
                                         pgm->begin() + usados + 1 + (y + 1) * ancho);
  return filas;
}

// Un nombre de base largo se corta en su caja de la cabecera: la caja de "Bol.: 1 de 21" queda igual que
// con un nombre corto (antes el nombre se escribía encima).
TEST(Boleto, NombreLargoNoPisaElNumeroDeBoleto) {
  const auto dir = std::filesystem::temp_directory_path() / "combiplan_boleto_nombre";
  std::filesystem::create_directories(dir);
  const ApuestasImpresion a = pruebas::Apuestas(8);
  std::vector<std::vector<std::vector<uint8_t>>> hojas;
  for (const char* nombre :
       {"BASE.xml", "UNA_BASE_CON_UN_NOMBRE_MUY_LARGO_QUE_NO_CABE_EN_SU_CAJA_DE_LA_CABECERA.xml"}) {
    OpcionesBoleto op;
    op.cabecera = true;
    op.nombreBase = nombre;
    PaginaImpresion p;
    DibujarBoleto(p, 1000, 1000, op, a, 1, 8, "Bol.: 1 de 21");
    const auto pdf = dir / (std::to_string(hojas.size()) + ".pdf");
    SalidaPDF salida(pdf.string());
    ASSERT_TRUE(salida.Empezar(false));
    salida.Pagina(p);
    salida.Terminar();
    hojas.push_back(GrisesPDF(pdf));
    ASSERT_GT(hojas.back().size(), 300u);
  }
  // La caja del número de boleto: x 3720..5775, y 4095..4350 twips del lienzo, en (1000, 1000).
  int tinta = 0;
  for (int y = (1000 + 4095) / 20; y < (1000 + 4350) / 20; ++y)
    for (int x = (1000 + 3735) / 20 + 1; x < (1000 + 5775) / 20; ++x) {
      EXPECT_EQ(hojas[0][static_cast<size_t>(y)][static_cast<size_t>(x)],
                hojas[1][static_cast<size_t>(y)][static_cast<size_t>(x)])
          << x << "," << y;
      tinta += hojas[0][static_cast<size_t>(y)][static_cast<size_t>(x)] < 128;
    }
  EXPECT_GT(tinta, 0);  // el rótulo está
  std::filesystem::remove_all(dir);
}

TEST(Reparto, BoletosYBoletoDeUnaApuesta) {
  struct Caso {
    int32_t N;
    int b;
    int32_t boletos;
    bool unaApuesta;
  };
  const Caso casos[] = {{17, 8, 3, true}, {16, 8, 2, false}, {17, 1, 17, false}, {1, 8, 1, false},
                        {9, 8, 2, true},  {3, 2, 2, true},   {0, 8, 0, false},   {8000, 8, 1000, false}};
  for (const auto& c : casos) {
    const RepartoBoletos r = CalcularReparto(c.N, c.b);
    EXPECT_EQ(r.numBoletos, c.boletos) << c.N << "/" << c.b;
    EXPECT_EQ(r.boletoDeUnaApuesta, c.unaApuesta) << c.N << "/" << c.b;
  }
  EXPECT_EQ(TextoBoletos(CalcularReparto(17, 8), 17), "3 (17 Apuestas)");
  EXPECT_EQ(TextoBoletos(CalcularReparto(12345, 8), 12345), "1544 (12.345 Apuestas)");
}

TEST(Rango, MensajesDeIntervaloYBoleto) {
  const std::string intervalo = "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3";
  const std::string numero = "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3";
  struct Caso {
    int modo;
    std::string pri, ult, n;
    std::string error;
    int32_t primero, ultimo;
  };
  const Caso casos[] = {
      {kTodosLosBoletos, "", "", "", "", 1, 3},
      {kIntervaloBoletos, "2", "3", "", "", 2, 3},
      {kIntervaloBoletos, "2", "5", "", intervalo, 0, 0},
      {kIntervaloBoletos, "3", "2", "", intervalo, 0, 0},
      {kIntervaloBoletos, "0", "2", "", intervalo, 0, 0},
      {kIntervaloBoletos, "", "2", "", kMsgCompletarIntervalo, 0, 0},
      {kIntervaloBoletos, "1", " ", "", kMsgCompletarIntervalo, 0, 0},
      {kIntervaloBoletos, "1", "99999999999999999999", "", intervalo, 0, 0},
      {kUnSoloBoleto, "", "", "3", "", 3, 3},
      {kUnSoloBoleto, "", "", "4", numero, 0, 0},
      {kUnSoloBoleto, "", "", "", numero, 0, 0},
      {kUnSoloBoleto, "", "", "0", numero, 0, 0},
  };
  for (const auto& c : casos) {
    const auto r = ComprobarRango(c.modo, c.pri, c.ult, c.n, 3);
    EXPECT_EQ(r.Causa(), c.error) << c.pri << ".." << c.ult << " / " << c.n;
    if (r) {
      EXPECT_EQ(r->primero, c.primero);
      EXPECT_EQ(r->ultimo, c.ultimo);
    } else {
      EXPECT_NE(FocoDelRango(r), FocoRango::Ninguno);
    }
  }
}

TEST(Margenes, VacioONoNumericoDaElValorPorDefecto) {
  struct Caso {
    std::string texto;
    int esperado;
  };
  const Caso casos[] = {{"", 900},      {"  ", 900},    {"-", 900},  {"abc", 900}, {"12a", 900}, {"99999999999", 900},
                        {"1200", 1200}, {"-150", -150}, {"+30", 30}, {" 75 ", 75}};
  for (const auto& c : casos) EXPECT_EQ(ValidarMargen(c.texto, kMargenIzquierdoPorDefecto), c.esperado) << c.texto;
  EXPECT_EQ(ValidarMargen("", kMargenSuperiorPorDefecto), 1000);
}

TEST(Boleto, SegundoBoletoDeOchoLlevaLasApuestas9a16) {
  const ApuestasImpresion a = Apuestas(20);
  std::vector<BoletoEnCurso> boletos;
  RecorrerBoletos(a, 8, 2, 2, false, [&](const BoletoEnCurso& b) {
    boletos.push_back(b);
    return true;
  });
  ASSERT_EQ(boletos.size(), 1u);
  EXPECT_EQ(boletos[0].primera, 9);
  EXPECT_EQ(boletos[0].cuantas, 8);
  EXPECT_EQ(RotuloBoleto(boletos[0], 3), "Bol.: 2 de 3");

  OpcionesBoleto op;
  op.cuadro = true;
  op.modelo = kModelo117;
  PaginaImpresion p;
  DibujarBoleto(p, 1000, 700, op, a, 9, 8, "Bol.: 2 de 3");
  const auto marcas = Marcas(p, 1000, 700);
  std::set<std::pair<int, int>> esperadas;
  for (int j = 0; j < 8; ++j)
    for (int e = 1; e <= 6; ++e) {
      const Casilla c = CasillaNumero(j, a.numeros(9 + j, e));
      esperadas.insert({c.x, c.y});
    }
  esperadas.insert({CasillaSorteo(kModelo117, 0).x, 3915});
  EXPECT_EQ(marcas, esperadas);
  EXPECT_TRUE(marcas.count({CasillaNumero(0, 9).x, CasillaNumero(0, 9).y}));    // la apuesta 9 en el bloque 0
  EXPECT_TRUE(marcas.count({CasillaNumero(7, 21).x, CasillaNumero(7, 21).y}));  // la 16 (16..21) en el bloque 7
}

TEST(Boleto, CasillasOpcionalesCabeceraEInformacion) {
  ApuestasImpresion a = Apuestas(2, {4, 4});
  OpcionesBoleto op;
  op.modelo = kModelo118;
  op.cuadro = true;
  op.joker = op.reintegro = op.cabecera = op.info = op.codigosBarras = true;
  op.nombreBase = "UNA_COMBINACION_DE_NOMBRE_MUY_LARGO.xml";
  PaginaImpresion p;
  DibujarBoleto(p, 0, 0, op, a, 1, 2, "Bol.: 1 de 1");
  const auto marcas = Marcas(p, 0, 0);
  EXPECT_TRUE(marcas.count({3855, 3915}));  // Joker del 118
  EXPECT_TRUE(marcas.count({5340, 3915}));  // "Un sorteo" del 118
  EXPECT_TRUE(marcas.count({5775, 3345}));  // reintegro 4
  const auto textos = TextosHoja(p);
  const std::vector<std::string> esperados = {
      "1,2,3,4,5,6",  "2,3,4,5,6,7",         "UNA_COMBINACION_DE_NOMBRE_M UY_LARGO.xml",
      "Bol.: 1 de 1", DireccionWebImpresa(), "T-118"};
  EXPECT_EQ(textos, esperados);
  // Con "Equis" las marcas son una X centrada en la casilla.
  op.cuadro = false;
  op.info = op.cabecera = op.codigosBarras = false;
  PaginaImpresion q;
  DibujarBoleto(q, 0, 0, op, a, 1, 1, "");
  for (const auto& e : q.elementos) {
    EXPECT_EQ(e.tipo, ElementoPagina::TextoCentrado);
    EXPECT_EQ(e.texto, "X");
  }
}

class ImpresionFlujo : public ::testing::Test {
 protected:
  ServiciosFalsos s;
  SalidaMemoria salida;
  TrabajoImpresion Trabajo(const ApuestasImpresion& a) {
    TrabajoImpresion t;
    t.apuestas = &a;
    t.boleto.modelo = kModelo117;
    t.boleto.cuadro = true;
    t.boleto.cabecera = true;
    return t;
  }
};

TEST_F(ImpresionFlujo, BonolotoRechazaElBoletoDeUnaApuesta) {
  const ApuestasImpresion a = Apuestas(17);
  for (int papel : {kPapelBoletos, kPapelQRBonoloto}) {
    TrabajoImpresion t = Trabajo(a);
    t.tipoPapel = papel;
    t.boleto.modelo = kModelo342;
    s.respuestas = {Respuesta::Si};
    s.mensajes.clear();
    const auto r = ImprimirCombinacion(t, s, salida);
    EXPECT_FALSE(r.impreso);
    EXPECT_EQ(s.Ultimo().texto, kMsgBonolotoUnaApuesta);
    EXPECT_FALSE(salida.empezado);
  }
  // El 117 imprime el último boleto con una apuesta.
  TrabajoImpresion t = Trabajo(a);
  s.respuestas = {Respuesta::Si};
  EXPECT_TRUE(ImprimirCombinacion(t, s, salida).impreso);
  ASSERT_EQ(salida.paginas.size(), 3u);
  EXPECT_EQ(TextosHoja(salida.paginas[2])[1], "Bol.: 3 de 3");
  // Con un boleto por apuesta el Bonoloto imprime.
  SalidaMemoria otra;
  t.boleto.modelo = kModelo342;
  t.apuestasPorBoleto = 1;
  s.respuestas = {Respuesta::Si};
  EXPECT_TRUE(ImprimirCombinacion(t, s, otra).impreso);
  EXPECT_EQ(otra.paginas.size(), 17u);
}

TEST_F(ImpresionFlujo, TodosLosBoletosPreguntaYNoDetiene) {
  const ApuestasImpresion a = Apuestas(16);
  TrabajoImpresion t = Trabajo(a);
  s.respuestas = {Respuesta::No};
  EXPECT_FALSE(ImprimirCombinacion(t, s, salida).impreso);
  EXPECT_EQ(s.Ultimo().texto, kMsgTodosLosBoletos);
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Pregunta);
  EXPECT_FALSE(salida.empezado);
  // Un intervalo mal puesto no pregunta: avisa y pone el foco.
  t.modoBoletos = kIntervaloBoletos;
  t.txtPri = "2";
  t.txtUlt = "5";
  const auto r = ImprimirCombinacion(t, s, salida);
  EXPECT_EQ(s.Ultimo().texto, "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 2");
  EXPECT_EQ(r.foco, FocoRango::Primero);
}

TEST_F(ImpresionFlujo, ReintegrosSinGenerarSeRechazan) {
  const ApuestasImpresion a = Apuestas(4);
  TrabajoImpresion t = Trabajo(a);
  t.boleto.reintegro = true;
  t.extrasGenerados = true;  // marcado, pero las apuestas no traen extras
  s.respuestas = {Respuesta::Si};
  EXPECT_FALSE(ImprimirCombinacion(t, s, salida).impreso);
  EXPECT_EQ(s.Ultimo().texto, kMsgSinReintegros);
}

TEST_F(ImpresionFlujo, VariosReintegrosSeImprimenPorGruposNumerados) {
  // Reintegros 7 y 3 mezclados: con "Sí", primero las del 3 y luego las del 7, numeradas seguidas.
  const ApuestasImpresion a = Apuestas(11, {7, 3, 7, 3, 3, 7, 7, 7, 7, 7, 7});
  TrabajoImpresion t = Trabajo(a);
  t.boleto.reintegro = true;
  t.extrasGenerados = true;
  t.apuestasPorBoleto = 2;
  s.respuestas = {Respuesta::Si, Respuesta::Si};
  ASSERT_TRUE(ImprimirCombinacion(t, s, salida).impreso);
  EXPECT_EQ(s.Ultimo().texto, kMsgVariosReintegros);
  // Grupo 3: apuestas 2, 4, 5 (2 boletos); grupo 7: ocho apuestas (4 boletos).
  ASSERT_EQ(salida.paginas.size(), 6u);
  const int x0 = t.margenIzquierdo, y0 = t.margenSuperior;
  for (size_t i = 0; i < 6; ++i) {
    const auto textos = TextosHoja(salida.paginas[i]);
    EXPECT_EQ(textos[1], "Bol.: " + std::to_string(i + 1));
    const auto marcas = Marcas(salida.paginas[i], x0, y0);
    const Casilla r = CasillaReintegro(i < 2 ? 3 : 7);
    EXPECT_TRUE(marcas.count({r.x, r.y})) << i;
    const Casilla otro = CasillaReintegro(i < 2 ? 7 : 3);
    EXPECT_FALSE(marcas.count({otro.x, otro.y})) << i;
  }
  // Primer boleto: las apuestas 2 y 4 (2..7 y 4..9) en los bloques 0 y 1.
  const auto m = Marcas(salida.paginas[0], x0, y0);
  EXPECT_TRUE(m.count({CasillaNumero(0, 2).x, CasillaNumero(0, 2).y}));
  EXPECT_TRUE(m.count({CasillaNumero(1, 9).x, CasillaNumero(1, 9).y}));
  EXPECT_FALSE(m.count({CasillaNumero(0, 1).x, CasillaNumero(0, 1).y}));
}

TEST_F(ImpresionFlujo, VariosReintegrosConNoSeDividenEnFicheros) {
  const auto carpeta = std::filesystem::temp_directory_path() / "combiplan_division";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  const ApuestasImpresion a = Apuestas(3, {9, 0, 9});
  TrabajoImpresion t = Trabajo(a);
  t.boleto.reintegro = true;
  t.boleto.nombreBase = "MiBase.xml";
  t.extrasGenerados = true;
  s.respuestas = {Respuesta::Si, Respuesta::No};
  s.EncolarFichero(RutaAUtf8(carpeta / "MiBase.txt"));
  EXPECT_FALSE(ImprimirCombinacion(t, s, salida).impreso);
  EXPECT_FALSE(salida.empezado);
  EXPECT_EQ(s.solicitudes.back().nombrePorDefecto, "MiBase.txt");
  EXPECT_EQ(*LeerFicheroTexto(carpeta / "MiBase_R0.txt"), "02 03 04 05 06 07 00\n");
  EXPECT_EQ(*LeerFicheroTexto(carpeta / "MiBase_R9.txt"), "01 02 03 04 05 06 09\n03 04 05 06 07 08 09\n");
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Informacion);
  // Una carpeta que no existe: mensaje claro, nada impreso.
  s.respuestas = {Respuesta::Si, Respuesta::No};
  s.EncolarFichero(RutaAUtf8(carpeta / "no_existe" / "X.txt"));
  ImprimirCombinacion(t, s, salida);
  EXPECT_EQ(s.Ultimo().icono, IconoMensaje::Error);
  EXPECT_EQ(s.Ultimo().texto.rfind("ERROR AL GUARDAR EL FICHERO (", 0), 0u);
  std::filesystem::remove_all(carpeta);
}

TEST_F(ImpresionFlujo, ResumenTrasTodosLosBoletos) {
  const ApuestasImpresion a = Apuestas(9);
  TrabajoImpresion t = Trabajo(a);
  t.resumen = true;
  auto& d = t.datosResumen;
  d.nombreBase = "Base.xml";
  d.combinacion = "C(10,6,5,6 L=1)";
  d.tipoJuego = "08: Primitiva con Reintegro";
  d.modelo = "117-Primitiva";
  d.numBoletos = 2;
  d.N = 9;
  d.numeroMaximo = 49;
  d.numeros[3] = d.numeros[41] = true;
  d.reintegros = true;
  for (int e = 0; e <= 9; ++e) d.extrasVisibles[static_cast<size_t>(e)] = true;
  d.extrasElegidos[5] = true;
  s.respuestas = {Respuesta::Si};
  ASSERT_TRUE(ImprimirCombinacion(t, s, salida).impreso);
  ASSERT_EQ(salida.paginas.size(), 3u);
  const auto l = TextosHoja(salida.paginas[2]);
  EXPECT_EQ(l[0], "RESUMEN (12/12/2026 - 10:30:15): ");
  EXPECT_EQ(l[1], "Programa ......... : COMBIPLAN 1.00");
  EXPECT_EQ(l[4], "Combinación ...... : C(10,6,5,6 L=1)");
  EXPECT_EQ(l[8], "Nº de Boletos .... : 2 (9 Apuestas)");
  EXPECT_EQ(l[11],
            " -- "
            " -- "
            " -- "
            " -- "
            " 41 ");  // 1, 11, 21, 31, 41
  EXPECT_EQ(l[13],
            " 03 "
            " -- "
            " -- "
            " -- "
            " -- ");  // 3, 13, 23, 33, 43
  EXPECT_EQ(l[20],
            " -- "
            " -- "
            " -- "
            " -- ");  // 10, 20, 30, 40 (50 > 49)
  EXPECT_EQ(l[21], "REINTEGROS");
  EXPECT_EQ(l[22], " --  --  --  --  --  05  --  --  --  -- ");
  // Un solo boleto no lleva resumen.
  SalidaMemoria otra;
  t.modoBoletos = kUnSoloBoleto;
  t.txtN = "2";
  ImprimirCombinacion(t, s, otra);
  EXPECT_EQ(otra.paginas.size(), 1u);
}

TEST_F(ImpresionFlujo, UnFalloDeLaSalidaSeMuestraConSuCausa) {
  struct SalidaRota : SalidaMemoria {
    void Pagina(const PaginaImpresion&) override { throw std::runtime_error("disco lleno"); }
  } rota;
  const ApuestasImpresion a = Apuestas(3);
  TrabajoImpresion t = Trabajo(a);
  s.respuestas = {Respuesta::Si};
  EXPECT_FALSE(ImprimirCombinacion(t, s, rota).impreso);
  EXPECT_EQ(s.Ultimo().texto, "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (disco lleno)");
  t.tipoPapel = kPapelQRPrimitiva;
  s.respuestas = {Respuesta::Si};
  ImprimirCombinacion(t, s, rota);
  EXPECT_EQ(s.Ultimo().texto, "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR EL CODIGO QR (disco lleno)");
}
