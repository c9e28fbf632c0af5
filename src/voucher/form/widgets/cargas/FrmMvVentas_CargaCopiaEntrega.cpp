// FrmMvVentas: a delivery note carried by transport made the article lines of the transport
// delivery note being entered, voucher/load's (MotorCarga, CargaCopiaEntrega.cpp: one printed
// page of its stock rows not yet reviewed, the operator told how many stay out).
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

// `MSFlexGrid2` is the window's article grid, the voucher's (Cpte().Articulos), which the engine
// fills.
void FrmMvVentas::AsignarDatosComprobantePendientesENtrega(QString& TC, QString& SucNroLetra, QString& IdComplemento,
                                                           ui::FlexGrid& MSFlexGrid2, ado::Recordset* LrcsCpte,
                                                           std::int16_t& IdRepartoRM, QString& CpteDestino,
                                                           QString& LetraDestino) {
  (void)MSFlexGrid2;
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas)
      .AsignarDatosComprobantePendientesENtrega(TC, SucNroLetra, IdComplemento, LrcsCpte, IdRepartoRM, CpteDestino,
                                                LetraDestino);
}

}  // namespace voucher
