#include <gtest/gtest.h>

#include "services/VisorPdf.h"

using namespace combiplan;

namespace {

struct CasoVisor {
  const char* aplicacion;
  const char* ruta;
  const char* destino;
  std::vector<std::string> orden;
};

TEST(VisorPdf, OrdenSegunElVisorYElDestino) {
  const std::string pdf = "/usr/share/combiplan/ayudaCOMBIPLAN.pdf";
  const CasoVisor casos[] = {
      {"org.gnome.Evince.desktop", pdf.c_str(), "frmFiltros", {"evince", "--named-dest=frmFiltros", pdf}},
      {"okularApplication_pdf.desktop", pdf.c_str(), "frmTsiM", {"okular", "file://" + pdf + "#frmTsiM"}},
      {"xpdf.desktop", pdf.c_str(), "frmAnalisis", {"xpdf", pdf, "+frmAnalisis"}},
      {"firefox-esr.desktop", pdf.c_str(), "combiplan-cli", {"firefox", "file://" + pdf + "#nameddest=combiplan-cli"}},
      {"chromium.desktop", pdf.c_str(), "frmASD", {"chromium", "file://" + pdf + "#nameddest=frmASD"}},
      // Visores sin destinos con nombre, o sin visor: al principio.
      {"org.pwmt.zathura.desktop", pdf.c_str(), "frmFiltros", {}},
      {"", pdf.c_str(), "frmFiltros", {}},
      // Un destino o una ruta que podrían leerse como otra cosa no se pasan.
      {"org.gnome.Evince.desktop", pdf.c_str(), "", {}},
      {"org.gnome.Evince.desktop", pdf.c_str(), "frm Filtros", {}},
      {"firefox.desktop", pdf.c_str(), "a&page=3", {}},
      {"org.gnome.Evince.desktop", "--help", "frmFiltros", {}},
      {"xpdf.desktop", "ayuda.pdf", "frmFiltros", {}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(OrdenVisorPdf(c.aplicacion, c.ruta, c.destino), c.orden)
        << c.aplicacion << " " << c.ruta << " " << c.destino;
}

TEST(VisorPdf, LaUrlEscapaLoQueRomperiaElFragmento) {
  // Un "#" o un blanco de la ruta no pueden cortar la dirección antes del destino.
  EXPECT_EQ(UrlDeFichero("/home/ana/mis cosas/#1/ayuda.pdf"), "file:///home/ana/mis%20cosas/%231/ayuda.pdf");
  EXPECT_EQ(UrlDeFichero("/home/josé/a.pdf"), "file:///home/jos%C3%A9/a.pdf");
  EXPECT_EQ(OrdenVisorPdf("okular.desktop", "/tmp/a#b.pdf", "frmTsiM"),
            (std::vector<std::string>{"okular", "file:///tmp/a%23b.pdf#frmTsiM"}));
}

TEST(VisorPdf, ElDestinoViajaConLaRuta) {
  const std::string pdf = "/usr/share/combiplan/ayudaCOMBIPLAN.pdf";
  EXPECT_EQ(PdfConDestino(pdf, "frmFiltros"), pdf + "#frmFiltros");
  EXPECT_EQ(SepararDestino(PdfConDestino(pdf, "frmFiltros")), std::make_pair(pdf, std::string("frmFiltros")));
  // Sin destino válido, la ruta sola; lo que no es "….pdf#nombre" no se parte.
  EXPECT_EQ(PdfConDestino(pdf, ""), pdf);
  EXPECT_EQ(PdfConDestino(pdf, "a b"), pdf);
  for (const std::string otro : {"/home/ana/#notas/apuestas.txt", "https://www.combiplan.es/#inicio", "/tmp/a.pdf#",
                                 "/tmp/a.pdf#x y", "#frm", ".pdf", "/tmp/a.pdf"})
    EXPECT_EQ(SepararDestino(otro), std::make_pair(otro, std::string())) << otro;
  EXPECT_EQ(SepararDestino("/home/ana/#1/a.pdf#frmTsiM"),
            std::make_pair(std::string("/home/ana/#1/a.pdf"), std::string("frmTsiM")));
}

}  // namespace
