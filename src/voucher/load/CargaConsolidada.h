#pragma once
// The working values of the copy of one source into the grids (MotorCarga::AsignarDatosPresupuesto),
// shared by its two files: the frame, tasks and other concepts (CargaConsolidada.cpp) and the
// article lines (CargaConsolidadaArticulos.cpp). Not for other callers.
#include <QString>
#include <functional>

#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

// The copy is left at once (the operator answered Abort to an error box).
struct CopiaAbandonada {};

struct CopiaOrigen {
  ComprobanteEnCurso& cpte;
  PreguntasCarga& preguntas;
  QString TcOrigen, IdComprobanteOrigen;
  bool& RestaAplicados;
  bool CantidadesNegativas = false;
  bool EntregaParcialRemito = true;
  bool EsSistemaCompras = false;
  ado::Recordset& rsCabecera;
  ado::Recordset& rsInsumos;
  // Runs one step under the routine's error box: Retry runs it again, Ignore goes on with the
  // next step, Abort throws CopiaAbandonada.
  std::function<void(const std::function<void()>&)> Paso;
};

// The article section: every line of rsInsumos appended to the article grid, then what other
// vouchers applied of the source taken off its rows, then its rows merged into the rows of the
// same article and unit that earlier sources brought.
void CopiaArticulosOrigen(CopiaOrigen& c);

}  // namespace voucher
