// FrmMvVentas: the customer's advance invoices not yet applied. The notice, the choice in the
// voucher lookup and the reads are voucher/load's (MotorCarga::ConsultaFCAnticipos); the window's
// command runs it over its voucher with its own voucher engine.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::ConsultaFCAnticipos(QString& Cuenta) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).ConsultaFCAnticipos(Cuenta, gCmnCpte());
}

}  // namespace voucher
