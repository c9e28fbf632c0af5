#pragma once
// The working values of the copy of one source into the grids (FrmMvVentas::AsignarDatosPresupuesto),
// shared by its two files: the frame, tasks and other concepts (FrmMvVentas_CargaConsolidada.cpp)
// and the article lines (FrmMvVentas_CargaConsolidadaArticulos.cpp). Not for other callers.
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"

namespace voucher {

class FrmMvVentas;

// The copy is left at once (the operator answered Abort to an error box).
struct CopiaAbandonada {};

struct CopiaOrigen {
  FrmMvVentas& ventana;
  QString TcOrigen, IdComprobanteOrigen;
  ui::FlexGrid& GrillaArticulos;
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

// The article section: every line of rsInsumos appended to GrillaArticulos, then what other
// vouchers applied of the source taken off its rows, then its rows merged into the rows of the
// same article and unit that earlier sources brought.
void CopiaArticulosOrigen(CopiaOrigen& c);

}  // namespace voucher
