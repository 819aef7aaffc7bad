// El marco común del motor: orden, K ≠ 6, rótulos, parada, cesiones y cuentas.
#include <gtest/gtest.h>

#include "tests/filters/BancoFiltros.h"

using namespace combiplan;
using namespace combiplan::pruebas;

namespace {
// Los 20 primeros números: C(20,6) = 38.760 apuestas, cesiones antes de 3000, 6000 ... 36000.
std::vector<int> Veinte() {
  std::vector<int> v;
  for (int n = 1; n <= 20; ++n) v.push_back(n);
  return v;
}
}  // namespace

TEST(MotorFiltros, SinFiltrosNoMarcaNada) {
  BancoFiltros banco;
  banco.Desarrollar(Veinte(), 6);
  EstadoFiltros e;
  EXPECT_EQ(banco.Ejecutar(e), 0);
  EXPECT_EQ(banco.Marcadas(), 0);
  EXPECT_TRUE(banco.rotulos.empty());
  EXPECT_EQ(banco.cesiones, 0);
}

TEST(MotorFiltros, ConKDistintaDeSeisApagaLosFiltrosDeSeis) {
  BancoFiltros banco;
  banco.Desarrollar({1, 2, 3, 10, 11, 25, 30, 40}, 5);
  EstadoFiltros e;
  for (int f = 1; f <= kNumFiltros; ++f) e.FiltrosActivados[f] = 1;
  e.Altos = Permitir({0, 1, 2});
  e.Decena0109 = Permitir({1, 2});
  e.ParesActivos = Permitir({2, 3});
  e.SumaDistancias = {0, 0};       // eliminaría todo si corriera
  e.IntervalosT1[1] = {500, 600};  // también
  banco.Ejecutar(e);
  for (int f : {3, 10, 11, 12, 13, 14}) {
    EXPECT_EQ(e.FiltrosActivados[f], 0) << f;
    EXPECT_EQ(banco.eliminadas[f], 0) << f;
  }
  for (int f : {1, 2, 6}) {
    EXPECT_EQ(e.FiltrosActivados[f], 1) << f;
    EXPECT_GT(banco.eliminadas[f], 0) << f;
  }
  EXPECT_EQ(e.ContarActivos(), 8);
  // Los rótulos, en orden y solo de los filtros que corren (N > 1).
  const std::vector<std::string> esperados = {"Filtrando ... Bajos y Altos",
                                              "Filtrando ... Decenas",
                                              "Filtrando ... Grupos de números",
                                              "Filtrando ... Gru. Relacionados",
                                              "Filtrando ... Pares e Impares",
                                              "Filtrando ... Seguidos",
                                              "Filtrando ... Sumas",
                                              "Filtrando ... Terminaciones"};
  EXPECT_EQ(banco.rotulos, esperados);
}

TEST(MotorFiltros, CadaApuestaSeCuentaUnaVezEnElPrimerFiltroQueLaElimina) {
  BancoFiltros banco;
  banco.Desarrollar(Veinte(), 6);
  EstadoFiltros e;
  e.FiltrosActivados[kFiltroBajosAltos] = 1;
  e.FiltrosActivados[kFiltroParesImpares] = 1;
  e.FiltrosActivados[kFiltroSumas] = 1;
  e.Bajos = Permitir({6});  // irrelevante con números 1..20: todos bajos
  e.ParesActivos = Permitir({3});
  e.IntervalosSumas[1] = {40, 70};
  const int32_t total = banco.Ejecutar(e);
  EXPECT_EQ(banco.eliminadas[kFiltroBajosAltos], 0);
  // Pares: C(10,3)·C(10,3) = 14.400 se quedan.
  EXPECT_EQ(banco.eliminadas[kFiltroParesImpares], 38760 - 14400);
  EXPECT_GT(banco.eliminadas[kFiltroSumas], 0);
  int32_t suma = 0;
  for (int f = 1; f <= kNumFiltros; ++f) suma += banco.eliminadas[f];
  EXPECT_EQ(total, suma);
  EXPECT_EQ(banco.Marcadas(), total);
  // Sumas cuenta solo las de tres pares que estén fuera de 40..70.
  int32_t esperadas = 0;
  for (int32_t b = 1; b <= banco.apuestas.NumApuestas(); ++b) {
    int pares = 0, s = 0;
    for (int i = 1; i <= 6; ++i) {
      pares += banco.apuestas(b, i) % 2 == 0;
      s += banco.apuestas(b, i);
    }
    esperadas += pares == 3 && (s < 40 || s > 70);
  }
  EXPECT_EQ(banco.eliminadas[kFiltroSumas], esperadas);
  // Doce cesiones por filtro que recorre las apuestas.
  EXPECT_EQ(banco.cesiones, 3 * 12);
}

TEST(MotorFiltros, SinRotuloConUnaSolaApuesta) {
  BancoFiltros banco;
  banco.Poner(6, {{1, 2, 3, 4, 5, 6}});
  EstadoFiltros e;
  e.FiltrosActivados[kFiltroParesImpares] = 1;
  e.ParesActivos = Permitir({0});
  EXPECT_EQ(banco.Ejecutar(e), 1);
  EXPECT_TRUE(banco.rotulos.empty());
}

TEST(MotorFiltros, LosFiltrosSinNadaQueProbarNoRecorrenLasApuestas) {
  BancoFiltros banco;
  banco.Desarrollar(Veinte(), 6);
  EstadoFiltros e;
  for (int f : {kFiltroParesImpares, kFiltroSeguidos, kFiltroSumas, kFiltroHomologos, kFiltroSumasPorTrios,
                kFiltroGruposNumeros, kFiltroGruposRelacionados, kFiltroGruposApuestas, kFiltroValoraciones})
    e.FiltrosActivados[f] = 1;
  EXPECT_EQ(banco.Ejecutar(e), 0);
  EXPECT_EQ(banco.cesiones, 0);
  // Los que recorren siempre (1, 2, 3, 9, 10) ceden aunque no eliminen nada.
  EstadoFiltros s;
  for (int f : {kFiltroBajosAltos, kFiltroDecenas, kFiltroDistancias, kFiltroTerminaciones, kFiltroPosiciones})
    s.FiltrosActivados[f] = 1;
  banco.cesiones = 0;
  EXPECT_EQ(banco.Ejecutar(s), 0);
  EXPECT_EQ(banco.cesiones, 5 * 12);
}

TEST(MotorFiltros, ParadaDuranteGruposDeNumeros) {
  BancoFiltros banco;
  banco.Desarrollar(Veinte(), 6);
  EstadoFiltros e;
  e.FiltrosActivados[kFiltroBajosAltos] = 1;
  e.FiltrosActivados[kFiltroGruposNumeros] = 1;
  e.FiltrosActivados[kFiltroParesImpares] = 1;
  e.Bajos = Permitir({6});
  e.GrupoNumeros[1][1] = 1;  // grupo 1 = {1} sin aciertos permitidos: fuera las apuestas con el 1
  e.GrupoAciertos[1] = Permitir({0});
  e.ParesActivos = Permitir({0});
  int cesiones = 0;
  banco.alCeder = [&] {
    if (++cesiones == 13) banco.detener = true;  // primera cesión del filtro 4
  };
  const int32_t total = banco.Ejecutar(e);
  EXPECT_EQ(banco.eliminadas[kFiltroGruposNumeros], 0);
  EXPECT_EQ(banco.eliminadas[kFiltroParesImpares], 0);
  EXPECT_EQ(total, 0);
  // Las 11.628 primeras apuestas llevan el 1: las 2.999 anteriores a la parada quedan marcadas.
  EXPECT_EQ(banco.Marcadas(), 2999);
  EXPECT_EQ(banco.rotulos.size(), 2u);
}

TEST(MotorFiltros, ValoresPorDefectoTrasReiniciar) {
  EstadoFiltros e;
  e.FiltrosActivados[5] = 1;
  e.SumaDistancias = {3, 4};
  e.SumaTerminacionesMinima = 9;
  e.GrupoNumeros[210][90] = 1;
  e.GruposApuestas[10].nombreFichero = "x.txt";
  e.GruposApuestas[10].apuestas = {{1, 2, 3, 4, 5, 6}};
  e.Reiniciar();
  EXPECT_EQ(e.ContarActivos(), 0);
  EXPECT_EQ(e.SumaDistancias, (Intervalo{0, 294}));
  EXPECT_EQ(e.SumaTerminacionesMinima, 2);
  EXPECT_EQ(e.SumaTerminacionesMaxima, 53);
  EXPECT_EQ(e.GrupoNumeros[210][90], 0);
  EXPECT_EQ(e.GruposApuestas[10], GrupoDeApuestas());
  EXPECT_EQ(e, EstadoFiltros());
}

TEST(MotorFiltros, ParadaPedidaAntesDeEmpezarYPosicionesSinNumero) {
  BancoFiltros banco;
  banco.Poner(6, {{1, 2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 200}});  // posiciones 0 y 200 no existen
  EstadoFiltros e;
  e.FiltrosActivados[kFiltroSumas] = 1;
  e.FiltrosActivados[kFiltroDistancias] = 1;
  e.FiltrosActivados[kFiltroGruposApuestas] = 1;
  e.IntervalosSumas[1] = {1, 21};
  e.GruposApuestas[1].nombreFichero = "g.txt";
  e.GruposApuestas[1].apuestas = {{0, 0, 0, 0, 0, 0}};  // sin márgenes: se toman 0 y 6
  e.GruposApuestas[1].aciertosMinimo = 1;
  e.GruposApuestas[1].aciertosMaximo = 1;
  banco.lista.resize(50);  // V = 49: la posición 200 no tiene número
  EXPECT_EQ(banco.Ejecutar(e), 0);
  EXPECT_EQ(banco.eliminadas[kFiltroDistancias], 0);
  EXPECT_EQ(banco.Marcadas(), 0);
  banco.detener = true;
  EXPECT_EQ(banco.Ejecutar(e), 0);
  EXPECT_EQ(banco.rotulos.size(), 3u);  // solo los de la primera ejecución
}
