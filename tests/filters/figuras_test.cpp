#include <gtest/gtest.h>

#include "filters/Figuras.h"

using namespace combiplan;

TEST(Figuras, ClasificacionPorLongitudYCifras) {
  struct Caso {
    const char* figura;
    int decenasSeguidos, terminaciones;
  };
  const Caso casos[] = {
      {"", 0, 0},         {"6", 1, 0},       {"5", 0, 0},        {"51", 2, 1},   {"15", 2, 1},   {"42", 3, 2},
      {"45", 2, 2},       {"33", 5, 4},      {"24", 3, 2},       {"411", 4, 3},  {"321", 6, 5},  {"431", 4, 3},
      {"222", 8, 7},      {"102", 8, 7},     {"3111", 7, 6},     {"2211", 9, 8}, {"1011", 9, 8}, {"21111", 10, 9},
      {"111111", 11, 10}, {"1111111", 0, 0}, {"11111111", 0, 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ClasificarFiguraDecenasSeguidos(c.figura), c.decenasSeguidos) << c.figura;
    EXPECT_EQ(ClasificarFiguraTerminaciones(c.figura), c.terminaciones) << c.figura;
  }
}

TEST(Figuras, ConstruccionYRotulos) {
  const int decenas[] = {0, 1, 1, 1, 3};
  EXPECT_EQ(ConstruirFigura(decenas, 5), "1113");
  const int dosCifras[] = {10, 0, 2};
  EXPECT_EQ(ConstruirFigura(dosCifras, 3), "102");
  EXPECT_EQ(LongitudCuenta(12), 2);
  EXPECT_EQ(CifrasCuenta(12), (1u << 1) | (1u << 2));

  EXPECT_STREQ(RotuloFiguraDecenas(1), "6-0");
  EXPECT_STREQ(RotuloFiguraDecenas(7), "3-1-1-1");
  EXPECT_STREQ(RotuloFiguraDecenas(11), "");
  EXPECT_STREQ(RotuloFiguraSeguidos(11), "1-1-1-1-1-1");
  EXPECT_STREQ(RotuloFiguraTerminaciones(1), "5-1");
  EXPECT_STREQ(RotuloFiguraTerminaciones(10), "1-1-1-1-1-1");
  EXPECT_STREQ(RotuloFiguraTerminaciones(0), "");
}
