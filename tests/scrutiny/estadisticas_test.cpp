// Fichero de sorteos y las ocho estadísticas.
#include <gtest/gtest.h>

#include "scrutiny/EjeGrafico.h"
#include "scrutiny/Estadisticas.h"
#include "tests/support/Resultados.h"

using namespace combiplan;

TEST(FicheroSorteos, UnaLineaJuevesYLineasCortas) {
  const auto c = LeerSorteos("1,2,3,4,5,6 2007 1 J\r\n01,02,03,04,05,06 2007 1 J\r\n\r\n");
  ASSERT_TRUE(Bien(c));
  ASSERT_EQ(c->sorteos.size(), 1u);  // la corta se salta sin aviso
  EXPECT_EQ(c->sorteos[0].temporada, 2007);
  EXPECT_EQ(c->sorteos[0].sorteo, 1);
  EXPECT_EQ(c->sorteos[0].dia, 1);
  EXPECT_EQ(MensajeCargaSorteos(c), "");
  const auto b = CalcularEstadistica(c->sorteos, {}, 1);
  EXPECT_EQ(b.lineas, (std::vector<std::string>{"6    0  ---> 1", "5    1  ---> 0", "4    2  ---> 0", "3    3  ---> 0",
                                                "2    4  ---> 0", "1    5  ---> 0", "0    6  ---> 0"}));
  EXPECT_EQ(CalcularEstadistica(c->sorteos, {}, 6).lineas, std::vector<std::string>{"021-030 ---> 1"});
  EXPECT_EQ(CalcularEstadistica(c->sorteos, {}, 6).consultados, 1);
}

TEST(FicheroSorteos, EntradasRotasYHostiles) {
  struct Caso {
    std::string texto;
    size_t sorteos;     // sorteos leídos si es correcto
    const char* causa;  // nullptr: correcto; si no, lo que dice el error
  };
  const std::string gigante = "01,02,03,04,05,06 2007 1 J\n" + [] {
    std::string l;
    for (int i = 0; i < 2000; ++i) l += "04,05,10,21,26,42 2015 1 J ";
    return l;
  }();
  const Caso casos[] = {
      {"01,02,03,04,05,50 2007 1 J", 0, "Número fuera del intervalo 1-49 (línea 1)"},  // 26 caracteres con un 50
      {"00,02,03,04,05,06 2007 1 J", 0, "Número fuera del intervalo 1-49 (línea 1)"},
      {"01,02,03,04,05,06 2007 1", 0, nullptr},  // 24 caracteres: se salta
      {"01,02,03,04,05,06 2007 1 J\n01,02,03,04,05 2007 1 Jxx", 0, "Faltan números: un sorteo tiene seis (línea 2)"},
      {"01,02,03,04,05,06,07,08 2007 1 J", 0, "Sobran números: un sorteo tiene seis (línea 1)"},
      {"01,01,01,01,01,01 2007 1 J", 0, "Número 01 repetido (línea 1)"},
      {"\n\n03,04,05,20,31,03 2007 1 J", 0, "Número 03 repetido (línea 3)"},
      {"01,02,03,04,05,06 2007 1 J extra", 0, "Sobran campos: un sorteo tiene cuatro (línea 1)"},
      {"01,02,03,04,05,06 2007 1 J  \t", 1, nullptr},  // blancos al final: cuatro campos
      {gigante, 0, "La línea 2 pasa de 256 caracteres: no es un sorteo"},
      {"01,02,03,04,05,06,07,08 1 J S", 0, "Sobran números"},
      {"01,02,03,04,05,06  2007 1 J", 0, "Sobran campos"},  // doble blanco: un campo vacío de más
      {"01,02,03,04,05,06 2007 999 J", 0, "Sorteo fuera del intervalo 0-255 (línea 1)"},
      {"01,02,03,04,05,06 99999999999 1 J", 0, "Temporada no válido (línea 1)"},
      {"01,02,03,04,05,06 2007 1 sábado", 1, nullptr},  // cualquier otro día es sábado
      {"\xff\xfe\x01\x02 basura basura basura basura", 0, "Sobran campos"},
      {"01 02 03 04 05 06\n07 08 09 10 11 12\n", 0, "el fichero tiene apuestas sin fecha, no sorteos"},
      {"\n010203040506\n", 0, "el fichero tiene apuestas sin fecha"},
      {"", 0, nullptr},
  };
  for (const Caso& c : casos) {
    const auto r = LeerSorteos(c.texto);
    const std::string cita = c.texto.substr(0, 60);
    EXPECT_EQ(r.Bien(), c.causa == nullptr) << cita << ": " << r.Causa();
    EXPECT_EQ(r ? r->sorteos.size() : 0u, c.sorteos) << cita;
    if (c.causa) {
      EXPECT_NE(r.Causa().find(c.causa), std::string::npos) << cita << ": " << r.Causa();
      EXPECT_EQ(MensajeCargaSorteos(r).rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u)
          << MensajeCargaSorteos(r);
    }
  }
  // El fichero de apuestas dice el formato que se espera.
  const auto apuestas = LeerSorteos("01 02 03 04 05 06\n");
  EXPECT_EQ(apuestas.Codigo(), kFalloSorteosSonApuestas);
  EXPECT_NE(MensajeCargaSorteos(apuestas).find("El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J"),
            std::string::npos);
  EXPECT_EQ(MensajeCargaSorteos(LeerSorteos("")),
            "AVISO: Se han importado 0 apuestas.\nEl fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J");
  // Un fichero grande de líneas cortas no reserva por línea, y su progreso sale cada 8000 sorteos.
  std::string grande;
  for (int i = 0; i < 16001; ++i) grande += "10,11,12,13,14,15 2010 1 s\n";
  std::vector<int32_t> avisos;
  const auto g = LeerSorteos(grande, [&](int32_t n) { avisos.push_back(n); });
  ASSERT_TRUE(Bien(g));
  EXPECT_EQ(g->sorteos.size(), 16001u);
  EXPECT_EQ(avisos, (std::vector<int32_t>{8000, 16000}));
  EXPECT_EQ(g->ultimaTemporada, 2010);
}

TEST(Estadisticas, LineasDeCadaDatoYConsulta) {
  const auto c = LeerSorteos(
      "03,04,05,20,31,49 2007 1 J\n"
      "10,11,12,13,44,45 2007 2 S\n"
      "49,48,01,02,03,09 2008 5 j\n");
  ASSERT_TRUE(Bien(c));
  ASSERT_EQ(c->sorteos.size(), 3u);
  ConsultaSorteos jueves;
  jueves.dia = 1;
  const auto n = CalcularEstadistica(c->sorteos, jueves, 0);
  EXPECT_EQ(n.consultados, 2);
  EXPECT_EQ(n.lineas.front(), "01 ---> 1");
  EXPECT_EQ(n.lineas.back(), "49 ---> 2");
  EXPECT_EQ(n.barras.size(), 49u);
  const auto d = CalcularEstadistica(c->sorteos, {}, 2);
  EXPECT_EQ(d.Texto(), "01-09 ---> 7\r\n10-19 ---> 4\r\n20-29 ---> 1\r\n30-39 ---> 1\r\n40-49 ---> 5");
  const auto dist = CalcularEstadistica(c->sorteos, {}, 3);
  ASSERT_EQ(dist.lineas.size(), 44u);
  EXPECT_EQ(dist.lineas[0], "1   --->  8");  // en el orden del fichero: 49→48 no cuenta
  EXPECT_EQ(dist.lineas[10], "11  --->  1");
  const auto pares = CalcularEstadistica(c->sorteos, {}, 4);
  EXPECT_EQ(pares.lineas[0], "6     0  --->  0");
  EXPECT_EQ(pares.lineas[3], "3     3  --->  1");
  const auto seguidos = CalcularEstadistica(c->sorteos, {}, 5);
  EXPECT_EQ(seguidos.lineas, (std::vector<std::string>{"1  --->  0", "2  --->  0", "3  --->  2", "4  --->  1",
                                                       "5  --->  0", "6  --->  0"}));
  const auto term = CalcularEstadistica(c->sorteos, {}, 7);
  EXPECT_EQ(term.lineas[9], "   9    --->   3");
  ConsultaSorteos temporada;
  temporada.temporadaDesde = temporada.temporadaHasta = 2008;
  temporada.sorteoDesde = 5;
  temporada.sorteoHasta = 5;
  EXPECT_EQ(CalcularEstadistica(c->sorteos, temporada, 6).lineas, std::vector<std::string>{"111-120 ---> 1"});
  EXPECT_EQ(CalcularEstadistica(c->sorteos, temporada, 6).consultados, 1);
  const std::string informe = InformeTabuladoEstadisticas(c->sorteos, {}, "s.txt");
  for (int dato = 0; dato < kNumEstadisticas; ++dato)
    EXPECT_NE(informe.find(CabeceraEstadistica(dato)), std::string::npos) << dato;
}

TEST(Estadisticas, SorteosSinFecha) {
  MatrizApuestas m;
  m.Redimensionar(2, 6);
  for (int i = 1; i <= 6; ++i) m(1, i) = m(2, i) = static_cast<uint8_t>(i * 7);
  const auto s = SorteosDesdeApuestas(m, 2);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].temporada, 1985);
  EXPECT_EQ(s[1].dia, 0);
  ConsultaSorteos c;
  c.temporadaHasta = 2026;
  EXPECT_EQ(CalcularEstadistica(s, c, 0).consultados, 2);
}

TEST(EjeCuentas, MarcasEnterasQueCubrenLaMayorCuenta) {
  struct Caso {
    int64_t mayor;
    EjeCuentas eje;
  };
  const Caso casos[] = {
      {0, {1, 1}},  // sin nada que contar: de 0 a 1
      {1, {1, 1}},      {3, {1, 3}},      {5, {1, 5}},
      {6, {2, 6}},      {7, {2, 8}},      {11, {5, 15}},
      {100, {20, 100}}, {101, {50, 150}}, {13983816, {5000000, 15000000}},
  };
  for (const auto& c : casos) EXPECT_EQ(CalcularEjeCuentas(c.mayor), c.eje) << c.mayor;
  EXPECT_EQ(CalcularEjeCuentas(7, 10), (EjeCuentas{1, 7}));
}
