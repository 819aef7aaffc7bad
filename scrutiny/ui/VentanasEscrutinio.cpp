#include "scrutiny/ui/VentanasEscrutinio.h"

#include "app/EspacioTrabajo.h"
#include "scrutiny/Escrutinio.h"
#include "scrutiny/ui/frmCalculadoraPremios.h"
#include "scrutiny/ui/frmEscrutarSimple.h"
#include "services/ui/AbrirModal.h"

namespace combiplan {

Cambios AbrirfrmEscrutarSimple(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  frmEscrutarSimple v(et, servicios, padre);
  v.FijarApuestasATRATAR(et.NumReducidas());
  v.exec();
  return v.CambiosHechos();
}

Cambios AbrirfrmCalculadoraPremios(QWidget* padre, EspacioTrabajo& et, IServicios& servicios) {
  // Las cuentas salen de escrutar el resultado con la combinación ganadora guardada, si es completa
  // (seis números y complementario); si no, empiezan a 0.
  std::array<int32_t, 5> cuentas{};
  if (et.Parametros.K == 6) {
    CombinacionMarcada m;
    for (size_t i = 1; i < et.Ganadora.numeros.size(); ++i)
      if (et.Ganadora.numeros[i] != 0) m.numeros.push_back(et.Ganadora.numeros[i]);
    m.complementario = et.Ganadora.indiceComplementario;
    std::vector<uint8_t> ganadores;
    if (!m.numeros.empty() && ValidarCombinacionGanadora(m, 6, true, ganadores) == ValidacionGanadora::Valida)
      cuentas =
          EscrutarConComplementario(et.ApuestasReducidas, et.NumReducidas(), ganadores, m.complementario, false, {}, 0)
              .calculadora;
  }
  return AbrirModal<frmCalculadoraPremios>(padre, et, servicios, cuentas, et.NumReducidas());
}

}  // namespace combiplan
