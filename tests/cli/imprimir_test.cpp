// combiplan-cli imprimir: boletos y páginas QR en PDF desde un fichero de apuestas o una base.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/EspacioTrabajo.h"
#include "files/BaseXML.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
namespace fs = std::filesystem;

namespace {

// Result of one shell run: estado is the exit code, left at -1 when the process did not exit
// normally, and out and err hold everything written to standard output and standard error.
struct Salida {
  int estado = -1;
  std::string out, err;
};

// Reads a whole file byte for byte; a file that cannot be opened gives an empty string.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Each test process works in its own temporary folder named by its process id, created before
// every test and removed with all its contents after it, so captures, PDFs and the datos folder
// never carry over between tests.
struct CliImprimir : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cli_imprimir_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Runs a shell command with stdout and stderr redirected into out.txt and err.txt of the test
  // folder and stdin from /dev/null, so a program that tried to read input gets end of file
  // instead of hanging. Both files are overwritten on every call, which is why their text is
  // copied into the Salida before any later call such as Paginas. WIFEXITED is false when a signal
  // ended the process, giving estado -1.
  Salida Sistema(const std::string& orden) {
    const auto out = dir / "out.txt", err = dir / "err.txt";
    const int r = std::system((orden + " >" + out.string() + " 2>" + err.string() + " </dev/null").c_str());
    Salida s;
    s.estado = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    s.out = Leer(out);
    s.err = Leer(err);
    return s;
  }
  // Con su propia carpeta de datos: los márgenes que guardara la ventana en la del usuario no cuentan.
  Salida Ejecutar(const std::string& argumentos) {
    // The program path comes from the COMBIPLAN_CLI macro, and the arguments are appended as they
    // are, so the shell splits them into words.
    return Sistema("XDG_DATA_HOME=" + (dir / "datos").string() + " " + COMBIPLAN_CLI + " " + argumentos);
  }
  // The number after "Pages:" is parsed, with stoi skipping the padding, so "Pages:          4"
  // gives 4; when pdfinfo prints no such line, for example because the PDF was never written, the
  // result is -1.
  int Paginas(const fs::path& pdf) {
    const auto s = Sistema("pdfinfo " + pdf.string());
    const auto p = s.out.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(s.out.substr(p + 6));
  }
  // Textos de los códigos QR de un PDF, ordenados (zbarimg no los lee en un orden fijo).
  std::multiset<std::string> QRLeidos(const fs::path& pdf) {
    // pdftoppm renders each page at 72 dpi to hoja-1.png, hoja-2.png and so on; the shell expands
    // the hoja-*.png pattern, and zbarimg, quiet and raw, prints only each decoded payload, one
    // per line.
    Sistema("pdftoppm -r 72 -png " + pdf.string() + " " + (dir / "hoja").string());
    return Lineas(Sistema("zbarimg -q --raw " + (dir / "hoja-*.png").string()).out);
  }
  // Splits text at newlines into a multiset, so duplicates are kept and order is ignored; a final
  // newline adds no empty entry, so "x\ny\n" gives {x, y}.
  static std::multiset<std::string> Lineas(const std::string& texto) {
    std::multiset<std::string> r;
    std::istringstream l(texto);
    for (std::string linea; std::getline(l, linea);) r.insert(linea);
    return r;
  }
  // Writes the content in binary, so embedded NUL bytes reach the file unchanged, replaces any
  // earlier file of that name, and returns its full path.
  fs::path Fichero(const std::string& nombre, const std::string& contenido) {
    std::ofstream(dir / nombre, std::ios::binary) << contenido;
    return dir / nombre;
  }
};

}  // namespace

// Seventeen bets, each of six consecutive numbers with 4 as a seventh field, must print on a
// single qr-primitiva page as three QR codes holding 8, 8 and 1 bets, and the texts echoed by
// --textos-qr must match what zbarimg decodes from the PDF.
TEST_F(CliImprimir, PaginasQRConSusTextos) {
  std::string apuestas;
  for (int i = 1; i <= 17; ++i) {
    char l[64];
    // For i = 1 the line is "01 02 03 04 05 06 4"; the %02d padding gives the same two-digit
    // numbers that appear run together in the expected texts.
    std::snprintf(l, sizeof l, "%02d %02d %02d %02d %02d %02d 4\n", i, i + 1, i + 2, i + 3, i + 4, i + 5);
    apuestas += l;
  }
  const auto entrada = Fichero("a.txt", apuestas);
  const auto pdf = dir / "qr.pdf";
  const auto a = Ejecutar(entrada.string() + " --pdf " + pdf.string() +
                          " --papel qr-primitiva --reintegro --joker "
                          "--sorteo 1 --textos-qr");
  const auto b = Ejecutar("imprimir " + entrada.string() + " --pdf " + pdf.string() +
                          " --papel qr-primitiva --reintegro --joker --sorteo 1 --textos-qr");
  EXPECT_EQ(a.estado, 2);  // sin orden
  ASSERT_EQ(b.estado, 0) << b.err;
  // Bet i becomes its six numbers joined, so bet 9 is 091011121314, and the seventh field 4 of
  // every line appears as R=4.
  const std::string esperado =
      "A=0;P=1;S=0:1;W=1;.1=010203040506.2=020304050607.3=030405060708.4=040506070809.5=050607080910"
      ".6=060708091011.7=070809101112.8=080910111213;R=4;J=1;T=00000-0;\n"
      "A=0;P=1;S=0:1;W=1;.1=091011121314.2=101112131415.3=111213141516.4=121314151617.5=131415161718"
      ".6=141516171819.7=151617181920.8=161718192021;R=4;J=1;T=00000-0;\n"
      "A=0;P=1;S=0:1;W=1;.1=171819202122;R=4;J=1;T=00000-0;\n";
  EXPECT_EQ(b.out, esperado);
  EXPECT_EQ(Paginas(pdf), 1);
  // Comparing multisets checks that every text is in the PDF exactly as often as it was printed.
  EXPECT_EQ(QRLeidos(pdf), Lineas(esperado));
}

// Twenty comma-separated bets fill three tickets of 8, 8 and 4 bets; the test covers a full print
// with a summary page, a ticket range, a range past the last ticket, and a Bonoloto model whose
// bets per ticket decide whether the file prints.
TEST_F(CliImprimir, BoletosIntervaloYResumen) {
  std::string apuestas;
  for (int i = 1; i <= 20; ++i)
    apuestas += std::to_string(i) + "," + std::to_string(i + 1) + "," + std::to_string(i + 2) + "," +
                std::to_string(i + 3) + "," + std::to_string(i + 4) + "," + std::to_string(i + 5) + "\n";
  const auto entrada = Fichero("b.txt", apuestas);
  const auto pdf = dir / "b.pdf";
  auto r = Ejecutar("imprimir " + entrada.string() + " --pdf " + pdf.string() + " --resumen");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_EQ(Paginas(pdf), 4);  // 3 boletos y el resumen
  r = Ejecutar("imprimir " + entrada.string() + " --pdf " + pdf.string() + " --boletos 2-3 --modelo 117 --textos-qr");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_EQ(Paginas(pdf), 2);
  // The first QR text opens with bet 9, numbers 9 to 14, because ticket 1 holds bets 1 to 8.
  EXPECT_EQ(r.out.substr(0, 34), "A=0;P=1;S=0:1;W=0;.1=091011121314.");
  // With three tickets, a range ending at 5 is rejected with exit 1, and the message names the
  // valid bounds 1 to 3.
  r = Ejecutar("imprimir " + entrada.string() + " --pdf " + pdf.string() + " --boletos 2-5");
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.err.find("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3"), std::string::npos) << r.err;
  // Bonoloto con un último boleto de una apuesta (17 = 2·8 + 1).
  std::string diecisiete;
  // Bets 01 02 03 04 05 plus one of 11 up to 27, all distinct and ascending.
  for (int i = 1; i <= 17; ++i) diecisiete += "01 02 03 04 05 " + std::to_string(10 + i) + "\n";
  const auto d = Fichero("d.txt", diecisiete);
  r = Ejecutar("imprimir " + d.string() + " --pdf " + pdf.string() + " --modelo 342");
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.err.find("EN EL JUEGO DE BONOLOTO NO ES POSIBLE"), std::string::npos) << r.err;
  // With three bets per ticket, 17 = 5·3 + 2 leaves two bets on the last ticket, and the same file
  // prints.
  EXPECT_EQ(Ejecutar("imprimir " + d.string() + " --pdf " + pdf.string() + " --modelo 342 --por-boleto 3").estado, 0);
}

TEST_F(CliImprimir, EntradasMalasYSalidaImposible) {
  const auto pdf = dir / "x.pdf";
  // 50 is one above the highest number printable, so the run fails with exit 1 and x.pdf is never
  // created.
  const auto altos = Fichero("altos.txt", "01 02 03 04 05 50\n");
  auto r = Ejecutar("imprimir " + altos.string() + " --pdf " + pdf.string());
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.err.find("ERROR: No se pueden imprimir combinaciones con números más altos del 49."), std::string::npos);
  EXPECT_FALSE(fs::exists(pdf));
  // The array starts with a NUL byte; giving the string an explicit length of sizeof minus the
  // terminator keeps that NUL and the 0xff 0xfe bytes in the file, where the plain C-string
  // constructor would stop at the first byte.
  const char basuraTexto[] = "\0\xff\xfe garbage\n1 2 x\n";
  const auto basura = Fichero("basura.txt", std::string(basuraTexto, sizeof basuraTexto - 1));
  r = Ejecutar("imprimir " + basura.string() + " --pdf " + pdf.string());
  EXPECT_EQ(r.estado, 1);
  // Only a non-empty message is required for this input, not particular wording.
  EXPECT_FALSE(r.err.empty());
  EXPECT_FALSE(fs::exists(pdf));
  // Un PDF que no se puede escribir: mensaje claro; uno anterior queda intacto.
  const auto buena = Fichero("buena.txt", "01 02 03 04 05 06\n");
  // The folder "no" does not exist, so the PDF cannot be created and the message carries the cause
  // in parentheses.
  r = Ejecutar("imprimir " + buena.string() + " --pdf " + (dir / "no" / "x.pdf").string());
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.err.find("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR ("), std::string::npos) << r.err;
  Fichero("previo.pdf", "anterior");
  // Without write permission on the test folder the program cannot create or replace entries
  // there, while out.txt and err.txt, already present from earlier runs, can still be rewritten by
  // the shell redirection. Permissions are restored right after the run so later calls and
  // TearDown can write and delete in the folder again.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  r = Ejecutar("imprimir " + buena.string() + " --pdf " + (dir / "previo.pdf").string());
  fs::permissions(dir, fs::perms::owner_all);
  // The superuser ignores permission bits, so the write would succeed as root and these checks
  // only hold for other users.
  if (::geteuid() != 0) {
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(Leer(dir / "previo.pdf"), "anterior");
  }
  // Línea de órdenes incorrecta.
  for (const char* mal : {"imprimir", "imprimir a.txt", "imprimir a.txt --pdf",
                          "imprimir a.txt --pdf x.pdf --modelo 200", "imprimir a.txt --pdf x.pdf --por-boleto 9",
                          "imprimir a.txt --pdf x.pdf --boletos 3-2", "imprimir a.txt --pdf x.pdf --papel otro",
                          "imprimir a.txt --pdf x.pdf --modelo 342 --joker", "imprimir a.txt --pdf x.pdf --nada"})
    EXPECT_EQ(Ejecutar(mal).estado, 2) << mal;
}

// imprimir accepts a saved base instead of a bet file and computes its bets before printing them.
TEST_F(CliImprimir, BaseCalculadaAntes) {
  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioTrabajo(*et);
  // Indexes are ball numbers, so index 0 stays unset and 1 to 8 are chosen.
  for (int n = 1; n <= 8; ++n) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  et->Principal.extrasElegidos[6] = true;
  pruebas::ServiciosFalsos s;
  const std::string base = (dir / "base.xml").string();
  ASSERT_TRUE(GuardarBaseXMLEn(*et, s, base));
  const auto pdf = dir / "base.pdf";
  const auto r = Ejecutar("imprimir " + base + " --pdf " + pdf.string() + " --reintegro --textos-qr");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_EQ(Paginas(pdf), 4);  // C(8,6) = 28 apuestas: 4 boletos
  EXPECT_EQ(r.out.substr(0, 33), "A=0;P=1;S=0:1;W=0;.1=010203040506");
  // The extra set at index 6 shows up as R=6, and without --joker the text carries J=NO, where the
  // first test, run with --joker, had J=1.
  EXPECT_NE(r.out.find(";R=6;J=NO;"), std::string::npos);
}

// El fichero de apuestas pasa las comprobaciones de la importación de la ventana: un solo K, números
// ascendentes y distintos, nada que no sea un número. Antes se imprimían.
TEST_F(CliImprimir, ComprobacionesDeLaImportacion) {
  const std::pair<const char*, const char*> casos[] = {
      {"01 01 02 03 04 05\n", "Apuestas con números no en orden ascendente (Apuesta 1)"},
      {"06 05 04 03 02 01\n", "Apuestas con números no en orden ascendente (Apuesta 1)"},
      {"01 02 03 04 05 06 basura\n", "La línea 1 tiene un campo que no es un número ('basura')"},
      {"01 02 03 04 05 06\n\n01 02 03 04 05 06 07\n",
       "La línea 3 tiene 7 números y las anteriores 6: todas las apuestas del fichero han de tener los mismos"},
      {"01 02 03 04 05 06 07\n10 11 12 13 14 15 03\n",
       "El 7º campo va de 0 a 9 y en unas apuestas no sigue en orden al 6º: si es el reintegro, indíquelo"},
      {"01 02 03 04 05 06 07 08 09 10 11 12 13\n", "Las apuestas del fichero tienen 13 números (de 1 a 12)"},
  };
  const auto pdf = dir / "x.pdf";
  // e.txt and x.pdf are reused by every case, so the absence check after each run also shows no
  // case left a PDF behind.
  for (const auto& [contenido, error] : casos) {
    const auto entrada = Fichero("e.txt", contenido);
    const auto r = Ejecutar("imprimir " + entrada.string() + " --pdf " + pdf.string());
    EXPECT_EQ(r.estado, 1) << contenido;
    EXPECT_NE(r.err.find(std::string("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( ") + error + ")"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(pdf));
  }
}

// El fichero que escribe la impresión al dividir por reintegros (x_R7.txt, con el reintegro como 7º campo)
// se imprime como seis números y su reintegro, no como apuestas de siete; uno de siete números sigue siéndolo.
TEST_F(CliImprimir, ReintegroQueEscribeElPrograma) {
  // With the file named x_R7.txt, the seventh field 07 is read as the reintegro R=7, so both
  // six-number bets share one QR text as .1 and .2, and stderr says the seventh field is the
  // reintegro.
  const auto pdf = dir / "r.pdf";
  auto r = Ejecutar("imprimir " + Fichero("x_R7.txt", "01 02 03 04 05 06 07\n40 41 42 43 44 45 07\n").string() +
                    " --pdf " + pdf.string() + " --textos-qr");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_EQ(r.out, "A=0;P=1;S=0:1;W=0;.1=010203040506.2=404142434445;R=7;J=NO;T=00000-0;\n");
  EXPECT_NE(r.err.find("El 7º campo de las apuestas es su reintegro"), std::string::npos);
  // Here neither seventh field, 03 or 09, follows the sixth in order, and the run succeeds with
  // each taken as a reintegro; with two different values, each bet is the first, .1, of its own
  // text.
  r = Ejecutar("imprimir " + Fichero("otro.txt", "20 21 22 23 24 25 03\n40 41 42 43 44 45 09\n").string() + " --pdf " +
               pdf.string() + " --textos-qr");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_NE(r.out.find(".1=202122232425;R=3;"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(".1=404142434445;R=9;"), std::string::npos) << r.out;
  // A single ascending seven-number bet stays a seven-number bet: one sheet, one bet, and no
  // mention of a reintegro in stderr.
  r = Ejecutar("imprimir " + Fichero("siete.txt", "01 02 03 04 05 06 07\n").string() + " --pdf " + pdf.string());
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_NE(r.err.find("Impresas 1 hojas (1 apuestas)"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("reintegro"), std::string::npos);
}

// Los márgenes y la orientación que guardó la ventana (config_imp.txt de la carpeta de datos) se usan, y
// --margenes y --orientacion los cambian.
TEST_F(CliImprimir, MargenesYOrientacionDeLaVentana) {
  const auto entrada = Fichero("m.txt", "01 02 03 04 05 06\n").string();
  const std::string datos = "XDG_DATA_HOME=" + (dir / "datos").string() + " ";
  // Runs imprimir with the given options into a named PDF and returns its bytes; the test compares
  // whole files, relying on equal settings giving identical bytes.
  auto imprimir = [&](const std::string& pdf, const std::string& opciones) {
    const auto r =
        Sistema(datos + COMBIPLAN_CLI + " imprimir " + entrada + " --pdf " + (dir / pdf).string() + " " + opciones);
    EXPECT_EQ(r.estado, 0) << r.err;
    return Leer(dir / pdf);
  };
  const std::string porDefecto = imprimir("defecto.pdf", "");
  fs::create_directories(dir / "datos" / "COMBIPLAN");
  // With these saved settings the output must differ from the default, and the page must measure
  // 841.89 by 595.28 points, A4 turned sideways.
  Fichero("datos/COMBIPLAN/config_imp.txt", "500\n2000\n1\n");
  const std::string ventana = imprimir("ventana.pdf", "");
  EXPECT_NE(ventana, porDefecto);
  EXPECT_NE(Sistema("pdfinfo " + (dir / "ventana.pdf").string()).out.find("841.89 x 595.28"), std::string::npos);
  // These options give the same file as the saved settings, both while the file exists and after
  // it is removed, so the options alone are enough; 1000,1000 horizontal brings back the default
  // output.
  EXPECT_EQ(imprimir("opciones.pdf", "--margenes 2000,500 --orientacion vertical"), ventana);
  fs::remove(dir / "datos" / "COMBIPLAN" / "config_imp.txt");
  EXPECT_EQ(imprimir("opciones2.pdf", "--margenes 2000,500 --orientacion vertical"), ventana);
  EXPECT_EQ(imprimir("vuelta.pdf", "--margenes 1000,1000 --orientacion horizontal"), porDefecto);
}

// Con varios reintegros la impresión va por grupos, todos los boletos: --boletos se rechaza en lugar de
// no aplicarse.
TEST_F(CliImprimir, BoletosConVariosReintegros) {
  // The three bets carry reintegros 3, 7 and 3, two different values, so a ticket range is refused
  // with exit 1 and no PDF; without a range, one bet per ticket prints all three pages.
  const auto entrada = Fichero("v.txt", "01 02 03 04 05 06 3\n07 08 09 10 11 12 7\n13 14 15 16 17 18 3\n").string();
  const auto pdf = dir / "v.pdf";
  auto r = Ejecutar("imprimir " + entrada + " --pdf " + pdf.string() + " --reintegro --boletos 1-1");
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.err.find("ERROR: La combinación tiene más de 1 tipo de reintegro"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(pdf));
  r = Ejecutar("imprimir " + entrada + " --pdf " + pdf.string() + " --reintegro --por-boleto 1");
  ASSERT_EQ(r.estado, 0) << r.err;
  EXPECT_EQ(Paginas(pdf), 3);
  // With a single reintegro value, 3 on both bets, the same range option is accepted and prints
  // just ticket 2.
  EXPECT_EQ(Ejecutar("imprimir " + Fichero("u.txt", "01 02 03 04 05 06 3\n07 08 09 10 11 12 3\n").string() + " --pdf " +
                     pdf.string() + " --reintegro --por-boleto 1 --boletos 2-2")
                .estado,
            0);
  EXPECT_EQ(Paginas(pdf), 1);
}
