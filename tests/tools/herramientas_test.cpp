// Álgebra de combinaciones, fraccionador y generadores de apuestas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/EspacioTrabajo.h"
#include "tests/support/Resultados.h"
#include "tests/support/ServiciosFalsos.h"
#include "tests/tools/MatricesPrueba.h"
#include "tools/Algebra.h"
#include "tools/ApuestasHerramientas.h"
#include "tools/Fraccionador.h"
#include "tools/Generadores.h"

namespace combiplan {
namespace {

namespace fs = std::filesystem;
using pruebas::ServiciosFalsos;

using pruebas::Filas;
using pruebas::Matriz;

class Carpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("herramientas_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    IniciarEspacioTrabajo(et);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Fichero(const std::string& nombre, const std::string& texto) {
    std::ofstream(dir / nombre, std::ios::binary) << texto;
    return (dir / nombre).string();
  }
  static std::string Leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path dir;
  EspacioTrabajo et;
  ServiciosFalsos s;
};

const std::vector<uint8_t> A{1, 2, 3, 4, 5, 6}, B{2, 4, 6, 8, 10, 12}, C{7, 8, 9, 10, 11, 12}, D{1, 2, 3, 4, 5, 7};

TEST(Algebra, Operaciones) {
  const auto s1 = Matriz({C, A, B, A}), s2 = Matriz({D, B, C});
  struct Caso {
    OperacionAlgebra op;
    bool descendente;
    std::vector<std::vector<uint8_t>> esperado;
  } casos[] = {
      {OperacionAlgebra::Ordenar, false, {A, A, B, C}},
      {OperacionAlgebra::Ordenar, true, {C, B, A, A}},
      {OperacionAlgebra::Sumar, false, {C, A, B, A, D, B, C}},
      {OperacionAlgebra::SumarSinRepetidas, false, {C, A, B, D}},
      {OperacionAlgebra::Interseccion, false, {C, B}},
      {OperacionAlgebra::Restar, false, {A, A}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Filas(OperarSistemas(c.op, s1, s2, c.descendente)), c.esperado) << static_cast<int>(c.op);
  EXPECT_EQ(OperarSistemas(OperacionAlgebra::Interseccion, s1, Matriz({D}), false).NumApuestas(), 0);

  EXPECT_EQ(ComprobarAlgebra(OperacionAlgebra::Ordenar, 0, 5).Causa(), "ERROR: NO ESTA CARGADO EL SISTEMA 1");
  EXPECT_TRUE(ComprobarAlgebra(OperacionAlgebra::Ordenar, 3, 0));
  EXPECT_EQ(ComprobarAlgebra(OperacionAlgebra::Restar, 3, 0).Causa(), "ERROR: NO ESTA CARGADO EL SISTEMA 2");
  const std::string t = TextoResultadoAlgebra(OperacionAlgebra::Sumar, false, 4, 3,
                                              OperarSistemas(OperacionAlgebra::Sumar, s1, s2, false), 2);
  EXPECT_NE(t.find("Sistema resultante: 7 apuestas"), std::string::npos);
  EXPECT_NE(t.find("Primeras 2 apuestas:\r\n07 08 09 10 11 12\r\n01 02 03 04 05 06\r\n"), std::string::npos);
}

// Un fichero con apuestas descendentes solo entra con "números sin orden", y entonces ordenadas.
TEST_F(Carpeta, ImportarSistemaDescendente) {
  const auto ruta = Fichero("desc.txt", "12 10 08 06 04 02\n49 30 20 10 05 01\n");
  SistemaApuestas sis;
  EXPECT_EQ(ImportarSistema(et, s, ruta, 6, 49, true, sis), 0);
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.Ultimo().texto.find("no en orden ascendente (Apuesta 1)"), std::string::npos);
  EXPECT_EQ(ImportarSistema(et, s, ruta, 6, 49, false, sis), 2);
  EXPECT_EQ(Filas(sis.apuestas), (std::vector<std::vector<uint8_t>>{B, {1, 5, 10, 20, 30, 49}}));
  EXPECT_EQ(sis.NumerosUsados(), 11);
  EXPECT_TRUE(et.FrecuenciasImportadas.empty());  // la base no se entera
  // Un número por encima de 49 se rechaza aunque la base admita 90.
  EXPECT_EQ(ImportarSistema(et, s, Fichero("alto.txt", "01 02 03 04 05 60\n"), 6, 49, true, sis), 0);
  EXPECT_NE(s.Ultimo().texto.find("fuera del intervalo 1-49"), std::string::npos);
}

// Los ficheros que escribe el programa con reintegro llevan un 7º campo: la herramienta no lo copia y el
// resultado lo dice una vez, nombrando los ficheros que lo traían.
TEST_F(Carpeta, ReintegrosQueNoPasanAlResultado) {
  SistemaApuestas con, sin, fijo;
  ASSERT_EQ(
      ImportarSistema(et, s, Fichero("con.txt", "01 02 03 04 05 06 07\n02 04 06 08 10 12 03\n"), 6, 49, true, con), 2);
  ASSERT_EQ(ImportarSistema(et, s, Fichero("sin.txt", "01 02 03 04 05 06\n"), 6, 49, true, sin), 1);
  ASSERT_EQ(ImportarSistema(et, s, Fichero("fijo.txt", "01020304050609\n"), 6, 49, true, fijo), 1);
  EXPECT_EQ(con.reintegrosSinCopiar, 2);
  EXPECT_EQ(sin.reintegrosSinCopiar, 0);
  EXPECT_EQ(NotaReintegrosSinCopiar({&sin}), "");
  EXPECT_EQ(NotaReintegrosSinCopiar({&con, &sin, &fijo}),
            "NOTA: Las apuestas de con.txt y fijo.txt llevaban reintegro (7º campo), que no se ha copiado.");
  const std::string nota = NotaReintegrosSinCopiar({&con});
  const std::string t = TextoResultadoAlgebra(OperacionAlgebra::Ordenar, false, 2, 0, con.apuestas, 200, nota);
  EXPECT_NE(t.find("Sistema resultante: 2 apuestas\r\n" + nota + "\r\n"), std::string::npos) << t;
  // Un 7º campo que no es un reintegro (un número de más) no se toma por uno.
  SistemaApuestas siete;
  ASSERT_EQ(ImportarSistema(et, s, Fichero("siete.txt", "01 02 03 04 05 06 40\n"), 6, 49, true, siete), 1);
  EXPECT_EQ(siete.reintegrosSinCopiar, 0);
}

TEST(Fraccionador, Planes) {
  EXPECT_EQ(PlanPorTramos(10, 3)->tamanos, (std::vector<int32_t>{4, 3, 3}));
  EXPECT_EQ(PlanPorTramos(9, 3)->tamanos, (std::vector<int32_t>{3, 3, 3}));
  EXPECT_EQ(PlanPorTramos(5, 5)->tamanos, (std::vector<int32_t>{1, 1, 1, 1, 1}));
  EXPECT_NE(PlanPorTramos(5, 6).Causa(), "");
  EXPECT_NE(PlanPorTramos(5, 0).Causa(), "");
  EXPECT_NE(PlanPorTramos(0, 2).Causa(), "");

  auto p = PlanPorTamanos(35, {5, 10, 20});
  ASSERT_TRUE(Bien(p));
  EXPECT_EQ(p->tamanos, (std::vector<int32_t>{5, 10, 20}));
  EXPECT_EQ(p->aviso, "");
  p = PlanPorTamanos(30, {5, 10, 20, 7});  // la tercera lleva lo que queda y no hay cuarta
  ASSERT_TRUE(Bien(p));
  EXPECT_EQ(p->tamanos, (std::vector<int32_t>{5, 10, 15}));
  EXPECT_NE(p->aviso.find("el fichero 3 lleva las 15 apuestas que quedan"), std::string::npos);
  p = PlanPorTamanos(30, {5, 10});  // el resto, en una parte más
  ASSERT_TRUE(Bien(p));
  EXPECT_EQ(p->tamanos, (std::vector<int32_t>{5, 10, 15}));
  EXPECT_NE(p->aviso.find("el fichero 3 lleva las 15 apuestas restantes"), std::string::npos);
  EXPECT_NE(PlanPorTamanos(30, {5, 0}).Causa(), "");
  EXPECT_NE(PlanPorTamanos(30, {}).Causa(), "");
}

TEST_F(Carpeta, FraccionarEscribeJuntoAlOrigenYPreguntaAntesDeReemplazar) {
  const auto origen = (dir / "sistema.txt").string();
  const auto m = Matriz({A, B, C, D, A});
  const auto rutas = Fraccionar(s, origen, m, *PlanPorTramos(5, 2)).escritas;
  ASSERT_EQ(rutas.size(), 2u);
  EXPECT_EQ(fs::path(rutas[0]).filename(), "sistema_F1.txt");
  EXPECT_EQ(Leer(rutas[0]), "01 02 03 04 05 06\n02 04 06 08 10 12\n07 08 09 10 11 12\n");
  EXPECT_EQ(Leer(rutas[1]), "01 02 03 04 05 07\n01 02 03 04 05 06\n");
  // Ya existen: "No" no escribe nada; "Sí" los reemplaza.
  EXPECT_TRUE(Fraccionar(s, origen, m, *PlanPorTramos(5, 5)).escritas.empty());
  EXPECT_EQ(s.Ultimo().texto,
            "Ya existen ficheros con los nombres de las partes.\nSe reemplazarán: sistema_F1.txt, sistema_F2.txt\n"
            "¿ Desea continuar ?");
  EXPECT_FALSE(fs::exists(dir / "sistema_F3.txt"));
  s.respuestas.push_back(Respuesta::Si);
  EXPECT_EQ(Fraccionar(s, origen, m, *PlanPorTramos(5, 5)).escritas.size(), 5u);
  EXPECT_EQ(Leer(dir / "sistema_F1.txt"), "01 02 03 04 05 06\n");
}

// Un fraccionado en menos partes que el anterior no deja sus partes de más: la pregunta las nombra y,
// con "Sí", se borran cuando las nuevas ya están escritas; las partes juntas vuelven a ser el origen.
TEST_F(Carpeta, FraccionarEnMenosPartesBorraLasQueSobran) {
  const auto origen = (dir / "sistema.txt").string();
  const auto m = Matriz({A, B, C, D, A});
  ASSERT_EQ(Fraccionar(s, origen, m, *PlanPorTramos(5, 5)).escritas.size(), 5u);
  Fichero("sistema_F10.txt", "de otro fraccionado\n");
  Fichero("sistema_F01.txt", "no es una parte\n");
  EXPECT_EQ(PartesSobrantes(origen, 2),
            (std::vector<std::string>{(dir / "sistema_F3.txt").string(), (dir / "sistema_F4.txt").string(),
                                      (dir / "sistema_F5.txt").string(), (dir / "sistema_F10.txt").string()}));
  // "No": nada cambia.
  EXPECT_TRUE(Fraccionar(s, origen, m, *PlanPorTramos(5, 2)).escritas.empty());
  EXPECT_EQ(s.Ultimo().texto,
            "Ya existen ficheros con los nombres de las partes.\nSe reemplazarán: sistema_F1.txt, sistema_F2.txt\n"
            "Se borrarán: sistema_F3.txt, sistema_F4.txt, sistema_F5.txt, sistema_F10.txt\n¿ Desea continuar ?");
  EXPECT_TRUE(fs::exists(dir / "sistema_F5.txt"));
  s.respuestas.push_back(Respuesta::Si);
  const ResultadoFraccionado r = Fraccionar(s, origen, m, *PlanPorTramos(5, 2));
  ASSERT_EQ(r.escritas.size(), 2u);
  EXPECT_EQ(r.borradas.size(), 4u);
  EXPECT_EQ(Leer(dir / "sistema_F1.txt") + Leer(dir / "sistema_F2.txt"), TextoMatriz(m));
  EXPECT_FALSE(fs::exists(dir / "sistema_F3.txt"));
  EXPECT_FALSE(fs::exists(dir / "sistema_F10.txt"));
  EXPECT_TRUE(fs::exists(dir / "sistema_F01.txt"));
}

// Una parte que es el propio origen (un enlace duro con el nombre de la parte) detiene el fraccionado
// antes de escribir nada.
TEST_F(Carpeta, FraccionarNuncaEscribeSobreElOrigen) {
  const auto origen = (dir / "sistema.txt").string();
  Fichero("sistema.txt", "01 02 03 04 05 06\n02 04 06 08 10 12\n");
  fs::create_hard_link(origen, dir / "sistema_F2.txt");
  s.respuestas.push_back(Respuesta::Si);
  EXPECT_TRUE(Fraccionar(s, origen, Matriz({A, B}), *PlanPorTramos(2, 2)).escritas.empty());
  EXPECT_EQ(s.Ultimo().texto, "ERROR AL GUARDAR EL FICHERO " + (dir / "sistema_F2.txt").string() +
                                  " (Es el mismo fichero que la entrada " + origen + ")");
  EXPECT_EQ(Leer(origen), "01 02 03 04 05 06\n02 04 06 08 10 12\n");
  EXPECT_FALSE(fs::exists(dir / "sistema_F1.txt"));
}

TEST(Generadores, PorNumeros) {
  Aleatorio a, b;
  a.Sembrar(7);
  b.Sembrar(7);
  const std::vector<int> numeros{3, 8, 15, 22, 29, 36, 41, 47};
  const auto m = GenerarPorNumeros(numeros, 5, 400, a);
  EXPECT_EQ(m, GenerarPorNumeros(numeros, 5, 400, b));
  std::set<int> vistos;
  for (const auto& ap : Filas(m)) {
    EXPECT_TRUE(std::is_sorted(ap.begin(), ap.end()));
    EXPECT_EQ(std::set<int>(ap.begin(), ap.end()).size(), 5u);
    for (int n : ap) {
      EXPECT_NE(std::find(numeros.begin(), numeros.end(), n), numeros.end());
      vistos.insert(n);
    }
  }
  EXPECT_EQ(vistos.size(), numeros.size());
  EXPECT_THROW(GenerarPorNumeros({1, 2, 3}, 5, 1, a), std::exception);
}

// Nunca dos apuestas iguales: pocas de las posibles, más de la mitad, todas, más de las que hay y con tantas
// posibles que no caben en una tabla de bits.
TEST(Generadores, PorNumerosSinRepetidas) {
  struct Caso {
    int V, K;
    int32_t N;
    int32_t salen;
  };
  const Caso casos[] = {{8, 6, 5, 5},      {8, 6, 20, 20},     {8, 6, 28, 28},      {8, 6, 29, 28},      {6, 6, 5, 1},
                        {10, 3, 119, 119}, {10, 3, 1000, 120}, {49, 6, 3000, 3000}, {90, 12, 2000, 2000}};
  for (const auto& c : casos) {
    std::vector<int> numeros;
    for (int i = 0; i < c.V; ++i) numeros.push_back(90 - i);
    Aleatorio a, b;
    a.Sembrar(11);
    b.Sembrar(11);
    const auto m = GenerarPorNumeros(numeros, c.K, c.N, a);
    EXPECT_EQ(m, GenerarPorNumeros(numeros, c.K, c.N, b));
    const auto filas = Filas(m);
    ASSERT_EQ(static_cast<int32_t>(filas.size()), c.salen) << c.V << " " << c.K << " " << c.N;
    EXPECT_EQ(std::set<std::vector<uint8_t>>(filas.begin(), filas.end()).size(), filas.size()) << c.V << " " << c.N;
    for (const auto& ap : filas) {
      ASSERT_TRUE(std::is_sorted(ap.begin(), ap.end()));
      ASSERT_EQ(std::set<int>(ap.begin(), ap.end()).size(), static_cast<size_t>(c.K));
      for (int n : ap) ASSERT_NE(std::find(numeros.begin(), numeros.end(), n), numeros.end());
    }
    EXPECT_EQ(AvisoApuestasPosibles(c.V, c.K, c.N).empty(), c.salen == c.N);
  }
  EXPECT_EQ(AvisoApuestasPosibles(6, 6, 5),
            "AVISO: Con 6 números solo hay 1 apuestas distintas de 6 (Apuestas posibles: 1) y se han pedido 5: se "
            "generan todas las posibles.");
}

// El de porcentajes sí repite, como dice su ventana: seis números al 100 % dan siempre la misma apuesta.
TEST(Generadores, PorPorcentajesPuedeRepetir) {
  PorcentajesNumeros p{};
  for (int n : {4, 8, 15, 16, 23, 42}) p[static_cast<size_t>(n)] = 100;
  Aleatorio azar;
  azar.Sembrar(3);
  const auto filas = Filas(GenerarPorPorcentajes(p, 5, azar));
  ASSERT_EQ(filas.size(), 5u);
  for (const auto& f : filas) EXPECT_EQ(f, filas.front());
}

TEST(Generadores, PorPorcentajesRespetaLosCupos) {
  PorcentajesNumeros p{};
  p[7] = 30;
  p[12] = 100;
  p[40] = 55;
  p[49] = 1;
  Aleatorio azar;
  azar.Sembrar(99);
  const int32_t N = 250;
  const auto m = GenerarPorPorcentajes(p, N, azar);
  std::array<int, 50> cuenta{};
  for (const auto& ap : Filas(m)) {
    EXPECT_TRUE(std::is_sorted(ap.begin(), ap.end()));
    EXPECT_EQ(std::set<int>(ap.begin(), ap.end()).size(), 6u);
    for (int n : ap) ++cuenta[static_cast<size_t>(n)];
  }
  EXPECT_EQ(cuenta[7], 75);
  EXPECT_EQ(cuenta[12], 250);
  EXPECT_EQ(cuenta[40], 138);  // 137,5 redondeado
  EXPECT_EQ(cuenta[49], 3);    // 2,5 redondeado
  // Casi lleno: seis números al 100 % y el resto sin huecos.
  PorcentajesNumeros lleno{};
  for (int n : {1, 2, 3, 4, 5, 6}) lleno[static_cast<size_t>(n)] = 100;
  EXPECT_EQ(Filas(GenerarPorPorcentajes(lleno, 3, azar)),
            (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}));

  PorcentajesNumeros mucho{};
  for (int n = 1; n <= 7; ++n) mucho[static_cast<size_t>(n)] = 90;
  EXPECT_NE(ComprobarPorcentajes(mucho, 10).Causa().find("600%"), std::string::npos);
  EXPECT_FALSE(ComprobarPorcentajes(PorcentajesNumeros{}, 10));
  PorcentajesNumeros fuera{};
  fuera[3] = 101;
  EXPECT_NE(ComprobarPorcentajes(fuera, 10).Causa().find("NUMERO 3"), std::string::npos);
}

TEST(Generadores, FicheroDePorcentajes) {
  PorcentajesNumeros p{};
  p[2] = 44;
  std::string linea;
  for (int n = 1; n <= 49; ++n) linea += (n > 1 ? " " : "") + std::string(n == 7 ? "30" : "0");
  EXPECT_TRUE(LeerPorcentajesGenerador("  " + linea + "  \r\nbasura", p));
  EXPECT_EQ(p[7], 30);
  EXPECT_EQ(p[2], 44);  // un 0 no cambia nada
  // Lo que se guarda se vuelve a leer igual.
  PorcentajesNumeros q{};
  EXPECT_TRUE(LeerPorcentajesGenerador(TextoPorcentajesGenerador(p), q));
  EXPECT_EQ(q, p);
  struct Caso {
    std::string texto;
    int puestoAntes;  // número que queda puesto antes del fallo (0 = ninguno)
  } malos[] = {
      {"5 6  7" + std::string(46 * 2, ' '), 2},  // dos blancos seguidos
      {"10 20 30", 3},                           // menos de 49 valores
      {"1 x 3", 1},
      {"101", 0},
      {"", 0},
      {"-5", 0},
  };
  for (const auto& c : malos) {
    PorcentajesNumeros r{};
    EXPECT_FALSE(LeerPorcentajesGenerador(c.texto, r)) << c.texto;
    if (c.puestoAntes > 0) {
      EXPECT_GT(r[static_cast<size_t>(c.puestoAntes)], 0) << c.texto;
    }
  }
}

TEST(Herramientas, NumerosAlAzarYTexto) {
  const auto a = NumerosAlAzar(49, 6, 1234.5), b = NumerosAlAzar(49, 6, 1234.5);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 6u);
  EXPECT_EQ(NumerosAlAzar(10, 50, 1).size(), 10u);
  std::vector<uint8_t> extras{0, 7, 3};
  EXPECT_EQ(TextoMatriz(Matriz({A, B}), &extras), "01 02 03 04 05 06 07\n02 04 06 08 10 12 03\n");
}

}  // namespace
}  // namespace combiplan
