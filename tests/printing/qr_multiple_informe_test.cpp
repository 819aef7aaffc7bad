// Texto y dibujo de los códigos QR, apuestas múltiples, informe impreso, config_imp.txt y salida PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "printing/ConfigImpresion.h"
#include "printing/Informe.h"
#include "printing/Multiple.h"
#include "printing/QR.h"
#include "printing/SalidaPDF.h"
#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Texto.h"
#include "tests/printing/Apoyo.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::Apuestas;
using combiplan::pruebas::ApuestasDe;
using combiplan::pruebas::SalidaMemoria;
using combiplan::pruebas::ServiciosFalsos;
using combiplan::pruebas::TextosHoja;

namespace fs = std::filesystem;

TEST(TextoQR, PiezasDelTexto) {
  ApuestasImpresion dos = ApuestasDe({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  dos.extras = {0, 5, 5};
  OpcionesQR op;
  op.reintegro = true;
  EXPECT_EQ(TextoQRBoleto(dos, 1, 8, JuegoQR::Primitiva, op),
            "A=0;P=1;S=0:1;W=0;.1=010203040506.2=070809101112;R=5;J=NO;T=00000-0;");
  op.joker = true;
  op.reintegro = false;
  op.tipoSorteo = 2;
  EXPECT_EQ(TextoQRBoleto(dos, 1, 8, JuegoQR::Primitiva, op),
            "A=0;P=1;S=0:1;W=2;.1=010203040506.2=070809101112;J=1;T=00000-0;");
  // Bonoloto: ni ";R=" ni ";J=".
  op.reintegro = true;
  op.tipoSorteo = 1;
  EXPECT_EQ(TextoQRBoleto(dos, 1, 1, JuegoQR::Bonoloto, op), "A=0;P=2;S=0:1;W=1;.1=010203040506;T=00000-0;");
  EXPECT_EQ(TextoQRBoleto(dos, 2, 1, JuegoQR::Bonoloto, op), "A=0;P=2;S=0:1;W=1;.1=070809101112;T=00000-0;");
  // La apuesta 3 7 12 24 33 45 en el tercer lugar.
  const ApuestasImpresion tres = ApuestasDe({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {3, 7, 12, 24, 33, 45}});
  EXPECT_NE(TextoQRBoleto(tres, 1, 8, JuegoQR::Primitiva, {}).find(".3=030712243345;J=NO"), std::string::npos);
}

TEST(TextoQR, RepartoNormalYDelVisor) {
  // 17 apuestas a 8 por boleto: impresas 8, 8 y 1; en el visor 8, 7 y 2 (las 16 y 17).
  using Par = std::pair<int32_t, int>;
  EXPECT_EQ(ApuestasDelBoleto(17, 8, 1), (Par{1, 8}));
  EXPECT_EQ(ApuestasDelBoleto(17, 8, 3), (Par{17, 1}));
  EXPECT_EQ(ApuestasDelBoletoVisor(17, 8, 1), (Par{1, 8}));
  EXPECT_EQ(ApuestasDelBoletoVisor(17, 8, 2), (Par{9, 7}));
  EXPECT_EQ(ApuestasDelBoletoVisor(17, 8, 3), (Par{16, 2}));
  // Sin boleto de una apuesta el visor reparte como la impresión.
  EXPECT_EQ(ApuestasDelBoletoVisor(16, 8, 2), (Par{9, 8}));
  EXPECT_EQ(ApuestasDelBoletoVisor(9, 8, 1), (Par{1, 7}));
  EXPECT_EQ(ApuestasDelBoletoVisor(9, 8, 2), (Par{8, 2}));
  const ApuestasImpresion a = Apuestas(17);
  const std::string t = TextoQRApuestas(a, 16, 2, JuegoQR::Primitiva, {});
  EXPECT_NE(t.find(".1=161718192021.2=171819202122;"), std::string::npos);
}

TEST(DibujoQR, CodigoHechoEnLaMaquina) {
  const ClsQrCode qr;
  const auto img = qr.GetPictureQrCode("A=0;P=1;S=0:1;W=0;.1=010203040506;J=NO;T=00000-0;", 200, 200, "UTF-8", 'L');
  ASSERT_TRUE(img);
  ASSERT_GT(img->lado, 21);
  // Borde blanco de 4 módulos y el patrón de posición arriba a la izquierda.
  EXPECT_FALSE(img->Negro(0, 0));
  EXPECT_FALSE(img->Negro(3, 3));
  EXPECT_TRUE(img->Negro(4, 4));
  EXPECT_TRUE(img->Negro(10, 4));
  EXPECT_FALSE(img->Negro(5, 5));
  EXPECT_FALSE(qr.GetPictureQrCode(""));
  EXPECT_FALSE(qr.GetPictureQrCode(std::string(8000, 'x')));  // demasiado largo para un QR
}

// Páginas de códigos QR de Primitiva con los títulos.
static TrabajoImpresion TrabajoQR(const ApuestasImpresion& a) {
  TrabajoImpresion t;
  t.apuestas = &a;
  t.tipoPapel = kPapelQRPrimitiva;
  t.boleto.cabecera = true;
  return t;
}

TEST(PaginasQR, SeisCeldasPorHoja) {
  ServiciosFalsos s;
  SalidaMemoria salida;
  const ApuestasImpresion a = Apuestas(17 * 8);
  TrabajoImpresion t = TrabajoQR(a);
  std::vector<std::string> textos;
  t.alTextoQR = [&](const std::string& x) { textos.push_back(x); };
  s.respuestas = {Respuesta::Si};
  ASSERT_TRUE(ImprimirCombinacion(t, s, salida).impreso);
  ASSERT_EQ(salida.paginas.size(), 3u);  // 17 boletos: 6 + 6 + 5
  EXPECT_EQ(salida.paginas[2].imagenes.size(), 5u);
  ASSERT_EQ(textos.size(), 17u);
  EXPECT_EQ(textos[16], TextoQRBoleto(a, 17, 8, JuegoQR::Primitiva, {}));
  const auto titulos = TextosHoja(salida.paginas[0]);
  EXPECT_EQ(titulos[5], DireccionWebImpresa() + " - Bol.: 6 de 17");
  // Celdas: la 3 abre la columna derecha arriba.
  EXPECT_EQ(CeldaPaginaQR(3).xTitulo, 4920);
  EXPECT_EQ(CeldaPaginaQR(2).yDibujo, 10320);
}

// La página de códigos QR va en los márgenes si cabe; si no, reducida (con aviso) desde los márgenes o desde
// el borde si son negativos; si ni a la mitad cabe, no se imprime.
TEST(PaginasQR, ColocacionEnLaHoja) {
  struct Caso {
    int margenIzquierdo, margenSuperior;
    TamanoHoja hoja;
    int x0, y0;
    double escala;
    bool aviso, error;
  };
  const TamanoHoja vertical{kAnchoA4, kAltoA4}, apaisada{kAltoA4, kAnchoA4};
  const Caso casos[] = {
      {1000, 1000, vertical, 1000, 1000, 1.0, false, false},
      {2651, 2298, vertical, 2651, 2298, 1.0, false, false},  // justo
      {1000, 1000, apaisada, 1000, 1000, 0.75, true, false},  // (11906 − 1000) / 14540
      {3000, 1000, vertical, 3000, 1000, 0.96, true, false},
      {-500, -200, vertical, 0, 0, 1.0, true, false},        // negativos: desde el borde
      {1000, 6000, apaisada, 1000, 6000, 0.0, false, true},  // ni a la mitad
  };
  for (const auto& c : casos) {
    const auto colocada = ColocarPaginaQR(c.margenIzquierdo, c.margenSuperior, c.hoja);
    EXPECT_EQ(colocada.Bien(), !c.error) << c.margenIzquierdo << " " << c.margenSuperior;
    if (!colocada) continue;
    const ColocacionQR& r = *colocada;
    EXPECT_EQ(r.x0, c.x0);
    EXPECT_EQ(r.y0, c.y0);
    EXPECT_DOUBLE_EQ(r.escala, c.escala) << c.margenIzquierdo << " " << c.margenSuperior;
    EXPECT_EQ(r.aviso.empty(), !c.aviso);
    // Todo el lienzo queda dentro de la hoja.
    EXPECT_LE(r.x0 + kAnchoPaginaQR * r.escala, c.hoja.ancho);
    EXPECT_LE(r.y0 + kAltoPaginaQR * r.escala, c.hoja.alto);
  }
  EXPECT_EQ(ColocarPaginaQR(1000, 1000, apaisada)->aviso,
            "AVISO: Con la orientación y los márgenes elegidos los códigos QR no caben en la hoja: se imprimen al 75 % "
            "de su tamaño.");
}

// En una hoja apaisada todos los códigos caen dentro del papel (antes se perdía la tercera fila); con apuestas
// que no son de 6 números no se imprime ninguno.
TEST(PaginasQR, ApaisadaDentroDelPapelYSoloDeSeisNumeros) {
  ServiciosFalsos s;
  SalidaMemoria salida;
  const ApuestasImpresion a = Apuestas(10 * 8);
  TrabajoImpresion t = TrabajoQR(a);
  t.orientacion = 1;
  s.respuestas = {Respuesta::Si};
  ASSERT_TRUE(ImprimirCombinacion(t, s, salida).impreso);
  EXPECT_EQ(s.Textos(),
            (std::vector<std::string>{kMsgTodosLosBoletos, ColocarPaginaQR(1000, 1000, {kAltoA4, kAnchoA4})->aviso}));
  int codigos = 0;
  for (const auto& p : salida.paginas) {
    EXPECT_TRUE(p.apaisada);
    for (const auto& e : p.elementos) {
      codigos += e.tipo == ElementoPagina::CodigoQR;
      EXPECT_GE(e.x, 0);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.x + e.ancho, kAltoA4);
      EXPECT_LE(e.y + e.alto, kAnchoA4);
    }
  }
  EXPECT_EQ(codigos, 10);

  for (int K : {5, 7}) {
    ApuestasImpresion otras;
    otras.numeros.Redimensionar(3, K);
    for (int32_t b = 1; b <= 3; ++b)
      for (int e = 1; e <= K; ++e) otras.numeros(b, e) = static_cast<uint8_t>(e + b);
    t.apuestas = &otras;
    SalidaMemoria nada;
    s.mensajes.clear();
    s.respuestas = {Respuesta::Si};
    EXPECT_FALSE(ImprimirCombinacion(t, s, nada).impreso);
    EXPECT_FALSE(nada.empezado);
    EXPECT_EQ(s.Ultimo().texto, ComprobarApuestasQR(otras).Causa());
    EXPECT_NE(s.Ultimo().texto.find("apuestas sencillas de 6 números y estas apuestas tienen " + std::to_string(K)),
              std::string::npos);
  }
}

TEST(Multiple, ValidarApuestaMultiple) {
  struct Caso {
    const char* texto;
    const char* error;
  };
  const Caso casos[] = {
      {"1,2,3,4,5", ""},
      {" 1,2,3,4,5,6,7 ", ""},
      {"1,2,3,4,5,6,7,8,9,10,11", ""},
      {"", "ERROR: TODOS LOS NUMEROS DEBEN ESTAR SEPARADOS POR COMAS"},
      {"1,2,3,4", "ERROR: TIENE QUE HABER MINIMO 5 NUMEROS"},
      {"12345", "ERROR: TIENE QUE HABER MINIMO 5 NUMEROS"},
      {"1,2,3,4,5,6,7,8,9,10,11,12", "ERROR: TIENE QUE HABER MAXIMO 11 NUMEROS"},
      {"1,2,3,4,5,6", "ERROR: EN MODO MULTIPLE NO SE PERMITEN APUESTAS CON 6 NUMEROS"},
      {"1,2,,4,5", "ERROR: LA APUESTA TIENE UN FORMATO INCORRECTO"},
      {"1,2,3,4,5,", "ERROR: EN MODO MULTIPLE NO SE PERMITEN APUESTAS CON 6 NUMEROS"},
      {"1,2,3,4,50", "ERROR: TODOS LOS NUMEROS DEBEN ESTAR ENTRE 1 Y 49"},
      {"0,2,3,4,5", "ERROR: TODOS LOS NUMEROS DEBEN ESTAR ENTRE 1 Y 49"},
      {"1,2,3,4,99999999999", "ERROR: TODOS LOS NUMEROS DEBEN ESTAR ENTRE 1 Y 49"},
      {"1,2,a,4,5", "ERROR: LA APUESTA TIENE UN FORMATO INCORRECTO"},
      {"1,2,3,4,4,7,8", "ERROR: LA APUESTA TIENE NUMEROS REPETIDOS"},
      // El formato va antes que la repetición aunque la parte vacía esté detrás.
      {"1,1,3,4,,7,8", "ERROR: LA APUESTA TIENE UN FORMATO INCORRECTO"},
  };
  for (const auto& c : casos) {
    const auto bien = ValidarApuestaMultiple(c.texto);
    EXPECT_EQ(bien.Bien(), *c.error == '\0') << c.texto;
    EXPECT_EQ(bien.Causa(), c.error) << c.texto;
  }
}

TEST(Multiple, BoletoMarcaLaCasillaDeSuTamano) {
  OpcionesBoleto op;
  op.modelo = kModelo117;
  op.cuadro = true;
  op.joker = true;
  op.tipoSorteo = 1;
  PaginaImpresion p;
  DibujarBoletoMultiple(p, 0, 0, op, kMultipleReverso, {5, 9, 14, 22, 31, 40, 48}, "Bol.: 1 de 1");
  std::set<std::pair<int, int>> marcas;
  for (const auto& e : p.elementos)
    if (e.tipo == ElementoPagina::Rectangulo) marcas.insert({e.x, e.y});
  EXPECT_TRUE(marcas.count({1080, 3345}));  // "de 7"
  EXPECT_TRUE(marcas.count({7905, 3345}));  // Joker
  EXPECT_TRUE(marcas.count({5985, 3915}));  // "Semana en curso"
  EXPECT_TRUE(marcas.count({CasillaNumero(0, 40).x, CasillaNumero(0, 40).y}));
  EXPECT_EQ(marcas.size(), 10u);
  EXPECT_EQ(CasillaTamanoMultiple(11)->x, 2790);
  EXPECT_FALSE(CasillaTamanoMultiple(6));
}

TEST(Multiple, ListaComoFicheroDeTexto) {
  const fs::path ruta = fs::temp_directory_path() / "combiplan_multiples.txt";
  const std::vector<std::string> lista = {"1,2,3,4,5", "7,8,9,10,11,12,13"};
  ASSERT_TRUE(EscribirFicheroAtomico(ruta, TextoListaMultiple(lista)).Bien());
  EXPECT_EQ(LeerListaMultiple(RutaAUtf8(ruta)).apuestas, lista);
  // Líneas malas: se rechazan con su número y el resto se lee.
  ASSERT_TRUE(EscribirFicheroAtomico(ruta, "1,2,3,4,5\n\n1,2,3\n\xff\xfe,7\r\n 9,8,7,6,5 \n").Bien());
  const ListaLeida l = LeerListaMultiple(RutaAUtf8(ruta));
  EXPECT_EQ(l.apuestas, (std::vector<std::string>{"1,2,3,4,5", "9,8,7,6,5"}));
  ASSERT_EQ(l.rechazos.size(), 2u);
  EXPECT_EQ(l.rechazos[0], "Línea 3: ERROR: TIENE QUE HABER MINIMO 5 NUMEROS");
  // Un límite de líneas acota lo que se lee.
  EXPECT_EQ(LeerListaMultiple(RutaAUtf8(ruta), 1).apuestas.size(), 1u);
  fs::remove(ruta);
  EXPECT_THROW(LeerListaMultiple(RutaAUtf8(ruta)), ErrorCombiplan);
}

TEST(Informe, BloquesYPaginas) {
  const ApuestasImpresion a = Apuestas(17, std::vector<uint8_t>(17, 7));
  const RepartoInforme r = CalcularRepartoInforme(17);
  EXPECT_EQ(r.numBoletos, 3);
  EXPECT_EQ(r.numPaginas, 1);
  EXPECT_EQ(TextoCabeceraInforme(r, 17), "JUEGO DE LA PRIMITIVA\nTotal Boletos  : 3\nTotal Apuestas : 17\n");
  EXPECT_EQ(TextoBloqueInforme(a, false, 3, 3), "Bol.: 3/3\n1.17 18 19 20 21 22\n\n\n\n\n\n\n\n\n");
  EXPECT_EQ(TextoBloqueInforme(a, true, 3, 3).substr(10, 23), "1.17 18 19 20 21 22+7\n\n");
  const RepartoInforme r161 = CalcularRepartoInforme(161);
  EXPECT_EQ(r161.numBoletos, 21);
  EXPECT_EQ(r161.numPaginas, 2);
  EXPECT_EQ(BloquesDePagina(2, 21), (std::pair<int32_t, int32_t>{21, 21}));
  EXPECT_EQ(BloquesDePagina(1, 21), (std::pair<int32_t, int32_t>{1, 20}));
  EXPECT_EQ(PosicionBloqueInforme(19).y, 9240);
  EXPECT_EQ(PosicionBloqueInforme(5).x, 2520);
  EXPECT_EQ(TextoNumeroPagina(2, 2), "Página 2/2");
}

TEST(Informe, ImprimeLasPaginasPedidas) {
  ServiciosFalsos s;
  const ApuestasImpresion a = Apuestas(161);
  TrabajoInforme t;
  t.apuestas = &a;
  t.cabecera = TextoCabeceraInforme(CalcularRepartoInforme(161), 161);
  t.pie = "Pie";
  SalidaMemoria todas;
  EXPECT_EQ(ImprimirInforme(t, s, todas).paginas, 2);
  const auto textos = TextosHoja(todas.paginas[1]);
  EXPECT_EQ(textos[3], "Bol.: 21/21");
  EXPECT_EQ(textos.back(), "Página 2/2");
  t.modoPaginas = 2;
  t.txtIni = "2";
  t.txtFin = "3";
  SalidaMemoria mal;
  EXPECT_FALSE(ImprimirInforme(t, s, mal).impreso);
  EXPECT_EQ(s.Ultimo().texto, "ERROR: LAS PAGINAS DEBEN ESTAR ENTRE 1 y 2");
  t.modoPaginas = 1;
  SalidaMemoria una;
  EXPECT_EQ(ImprimirInforme(t, s, una).paginas, 1);
}

TEST(ConfigImpresion, LecturaTolerante) {
  struct Caso {
    std::string texto;
    ConfigImpresion esperada;
  };
  const ConfigImpresion d;
  const Caso casos[] = {
      {"1200\r\n800\r\n1\r\n", {1200, 800, 1}},
      {"  -300 \n 50\n0", {-300, 50, 0}},
      {"1200\n800\n", d},
      {"", d},
      {"abc\n800\n1\n", d},
      {"1200\n800\n2\n", d},
      {"99999999999\n800\n1\n", d},
      {"12 00\n800\n1\n", d},
      {std::string("\0\0\0", 3), d},
  };
  for (const auto& c : casos) EXPECT_EQ(InterpretarConfigImpresion(c.texto), c.esperada) << c.texto;
  const fs::path ruta = fs::temp_directory_path() / "combiplan_config_imp.txt";
  fs::remove(ruta);
  EXPECT_EQ(LeerConfigImpresion(ruta), d);
  const ConfigImpresion c{-120, 900, 1};
  ASSERT_TRUE(GuardarConfigImpresion(ruta, c));
  EXPECT_EQ(LeerConfigImpresion(ruta), c);
  EXPECT_NE(GuardarConfigImpresion(fs::temp_directory_path() / "no_existe_xyz" / "c.txt", c).Causa(), "");
  fs::remove(ruta);
}

TEST(SalidaPDF, DocumentoYDestinoIntactoAnteUnFallo) {
  const fs::path ruta = fs::temp_directory_path() / "combiplan_salida.pdf";
  {
    SalidaPDF pdf(RutaAUtf8(ruta));
    ASSERT_TRUE(pdf.Empezar(false));
    PaginaImpresion p;
    p.Texto(1000, 1000, 3000, 200, "Año (1) \\ Nº", {Fuente::Courier, 9, true});
    p.Rect(1440, 1440, 1440, 720);
    p.QR(0, 0, 1000, 1000, *ClsQrCode().GetPictureQrCode("hola"));
    pdf.Pagina(p);
    p.apaisada = true;
    pdf.Pagina(p);
    pdf.Terminar();
  }
  const std::string pdf = *LeerFicheroBytes(ruta);
  EXPECT_EQ(pdf.rfind("%PDF-1.4", 0), 0u);
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_NE(pdf.find("(A\xF1o \\(1\\) \\\\ N\xBA) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("72.00 733.89 72.00 36.00 re f"), std::string::npos);  // 1 pulgada desde arriba
  EXPECT_NE(pdf.find("/MediaBox [0 0 841.89 595.28]"), std::string::npos);
  // Sin terminar, el destino anterior sigue intacto.
  {
    SalidaPDF otra(RutaAUtf8(ruta));
    ASSERT_TRUE(otra.Empezar(false));
    otra.Pagina(PaginaImpresion{});
  }
  EXPECT_EQ(*LeerFicheroBytes(ruta), pdf);
  fs::remove(ruta);
  SalidaPDF mala(RutaAUtf8(fs::temp_directory_path() / "no_existe_xyz" / "x.pdf"));
  EXPECT_THROW(mala.Empezar(false), ErrorCombiplan);
}
