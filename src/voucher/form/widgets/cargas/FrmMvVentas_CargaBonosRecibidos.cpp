// FrmMvVentas: the credit notes of received bonus coupons. In this mode the window makes credit
// notes only, to the consumer-final account: the operator ticks reception dates in a list of
// daily totals of the coupons received and not yet credited, and each date gives one
// other-concepts line per credit account (voucher/load's MotorCarga::CargaBonosRecibidos), its
// amount before VAT entered through the window's own editor. The save stamps the credit note on
// the coupons of those dates and the window goes on with the next credit note; cancelling the
// list closes the window.
#include <QComboBox>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "data/Pasos.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/load/CargaEspecial.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

constexpr int kSolapaTareas = 0;
constexpr int kSolapaArticulos = 1;

}  // namespace

void FrmMvVentas::CargarBonosRecepcionados() {
  const data::Manejador manejador = ManejadorDb(QString());
  // 1. Credit notes only.
  CmbTC->clear();
  AgregaTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC"));
  CmbTC->setCurrentIndex(0);
  CmbTC->setEnabled(false);
  Inicio.EsNCBonos = true;
  Entrega.BonosCargados = true;
  // 2 and 3. The consumer-final account, which must exist.
  QLineEdit* cuenta = Campo(QStringLiteral("CUENTA"));
  cuenta->setText(ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal")));
  QString codigo = cuenta->text();
  const auto sucursal = static_cast<std::int32_t>(vb::Val(TextoCampo(QStringLiteral("SucursalCuenta"))));
  bool existe = false;
  if (!especiales::CorrePaso([&] { existe = ModGlobal::ExisteCliPro(Inicio.TablasCuenta[2], codigo, nullptr, true, sucursal); },
                        manejador)) {
    return;
  }
  if (!existe) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Debe configurar la cuenta a utilizar como Consumidor Final, Verifique la configuracion del "
                       "sistema, solapa Ventas, y vuelva a intentarlo..."),
        ui::vbInformation, QStringLiteral("Aviso al Operador!"));
    // The program ends through the session's end, as a close does, so that the exit is recorded.
    programaTerminado_ = true;
    inicio::TerminaPrograma(0);
    return;
  }
  // 4. The customer's data, as if typed.
  CampoValida(cuenta);
  cuenta->setEnabled(false);
  // The customer's check opens the voucher for entry, which frees the type again: it stays NC.
  CmbTC->setEnabled(false);
  // 5. Other concepts only; the window may be closed, not cancelled.
  SSTab1->SetTabVisible(kSolapaTareas, false);
  SSTab1->SetTabVisible(kSolapaArticulos, false);
  SSTab1->setCurrentIndex(MotorCarga::kSolapaOtrosConceptos);
  UtilTql1->SetCancelarEnabled(false);
  UtilTql1->SetCerrarEnabled(true);
  // 6 to 9. The dates ticked in the lookup's list and their lines (voucher/load).
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  const MotorCarga::FinCarga fin = MotorCarga(Cpte(), *preguntas).CargaBonosRecibidos();
  if (fin == MotorCarga::FinCarga::Interrumpida) return;
  // 7. Cancelled: the window closes.
  if (fin == MotorCarga::FinCarga::Cancelada) {
    bool cancelar = false;
    Form_Unload(cancelar);
    return;
  }
  CmbTC->setEnabled(false);
  UtilTql1->SetCancelarEnabled(false);
  UtilTql1->SetCerrarEnabled(true);
}

}  // namespace voucher
