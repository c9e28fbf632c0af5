// FrmMvVentas: the acceptance of the chosen source, before anything of it is copied. The load
// engine reads the source again, refuses it or hands it to the rules of its kind and decides the
// outcome (voucher/load, MotorCarga: CargaAceptacion.cpp); the window answers its port and, for a
// transport delivery note, lays out its grids again and copies the note's stock rows.
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

AceptacionOrigen ComandoCargaPendientes::CargaAceptacion(CargaPendiente& carga) {
  // The rest of an order or a delivery note that did not fit the destination's sheet.
  std::optional<QString> pedidoPendiente;
  if (!w.gCmnCpte().NPP_Cliente.isEmpty()) pedidoPendiente = w.gCmnCpte().NPP_IDCpte;
  const QString tipo = w.gCmnCpte().NPP_TC.isEmpty() ? QStringLiteral("NP") : w.gCmnCpte().NPP_TC;
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  return MotorCarga(w.Cpte(), *preguntas).CargaAceptacion(carga, pedidoPendiente, tipo);
}

// The note's stock rows copied as the vouchers pending delivery are, for the type being entered,
// into the grids laid out again; the load keeps the stock rows the acceptance read as the
// source's record.
void PreguntasCargaVentana::CopiaRemitoTransporte(CargaPendiente& carga) {
  w_.Entrega.AP_IdComplemento = carga.IdComplemento;
  w_.gCmnCpte().InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit),
                                &w_.EditorDe(w_.txtEdit2), &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(), nullptr);
  w_.CargaAnchoColumnas();
  QString destino = w_.FNTC();
  QString letra = w_.TextoCampo(QStringLiteral("LETRA"));
  // The stock rows of the note as article lines of the article grid (the voucher's), at most one
  // printed page of the voucher being entered; the rows beyond it are told to the operator and
  // stay to be carried by a later voucher.
  const std::unique_ptr<PreguntasCarga> preguntas = w_.PreguntasDeCarga();
  MotorCarga(w_.Cpte(), *preguntas)
      .AsignarDatosComprobantePendientesENtrega(carga.TC, carga.IdComprobante, carga.IdComplemento, nullptr,
                                                w_.Cabecera.IdRepartoRM, destino, letra);
}

}  // namespace voucher
