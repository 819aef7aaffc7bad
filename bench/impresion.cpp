// Impresión: texto y dibujo del QR de un boleto; 1.000 boletos (8.000 apuestas) a PDF.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "printing/Impresion.h"
#include "printing/QR.h"
#include "printing/SalidaPDF.h"
#include "services/Texto.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;

namespace {

ApuestasImpresion Apuestas(int32_t n) {
  ApuestasImpresion a;
  a.numeros.Redimensionar(n, 6);
  for (int32_t i = 1; i <= n; ++i)
    for (int e = 1; e <= 6; ++e) a.numeros(i, e) = static_cast<uint8_t>((e - 1) * 8 + 1 + (i * (e + 2)) % 8);
  a.extras.assign(static_cast<size_t>(n) + 1, 4);
  return a;
}

void BM_TextoYDibujoQRDeUnBoleto(benchmark::State& estado) {
  const ApuestasImpresion a = Apuestas(8);
  OpcionesQR op;
  op.reintegro = op.joker = true;
  const ClsQrCode qr;
  for (auto _ : estado) {
    const std::string texto = TextoQRBoleto(a, 1, 8, JuegoQR::Primitiva, op);
    auto imagen = qr.GetPictureQrCode(texto, 4215, 3975);
    benchmark::DoNotOptimize(imagen);
  }
}
BENCHMARK(BM_TextoYDibujoQRDeUnBoleto)->Unit(benchmark::kMicrosecond);

void BM_MilBoletosAPDF(benchmark::State& estado) {
  const ApuestasImpresion a = Apuestas(8000);
  const auto ruta = std::filesystem::temp_directory_path() / "bench_boletos.pdf";
  pruebas::ServiciosFalsos s;  // sin preguntas: un solo reintegro y sin pedir confirmación
  TrabajoImpresion t;
  t.apuestas = &a;
  t.tipoPapel = static_cast<int>(estado.range(0));
  t.boleto.cabecera = t.boleto.info = t.boleto.codigosBarras = t.boleto.reintegro = true;
  t.extrasGenerados = true;
  t.preguntarTodos = false;
  for (auto _ : estado) {
    SalidaPDF salida(RutaAUtf8(ruta));
    const ResultadoImpresion r = ImprimirCombinacion(t, s, salida);
    if (!r.impreso) estado.SkipWithError("no se imprimió");
  }
  std::filesystem::remove(ruta);
}
// 0: boletos; 1: páginas de códigos QR.
BENCHMARK(BM_MilBoletosAPDF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
