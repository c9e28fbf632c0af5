// The save: the checks the save makes before it builds any sentence of the voucher
// (ValidacionesPrevias: approvals, number, default deposit and stock motive, an electronic voucher
// stored twice, fiscal vouchers in foreign currency; ValidaCondCpraFinal: a cash sale needs its
// payment means).

#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/save/MotorGrabacion.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

// Returns true exactly when no check left a message. It shows nothing itself, but it can blank the
// NUMERO field when an electronic voucher is already stored.
bool MotorGrabacion::ValidacionesPrevias(QString& mensaje) {
  mensaje.clear();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString tipo = FNTC();
  // Builds the key from the fields at each call, so it reflects what they hold at that moment.
  const auto identidad = [this] {
    return ClaveCampos().Texto();
  };

  // Every check runs; the message is the last failing one's.
  if (!ClaveAutorizacion(tipo, identidad())) {
    mensaje = QStringLiteral(
        "Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder grabar el "
        "comprobante!!");
  }
  if (util::TextoAImporte(TextoCampo(QStringLiteral("NUMERO"))) == vb::Currency()) {
    mensaje = QStringLiteral("Debe informar el numero");
  }
  const QString depositoDefault = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
  // The setting is demanded only when the voucher names no deposit of its own.
  if (TextoCampo(QStringLiteral("IDDEPOSITO")).isEmpty() && vb::Trim(depositoDefault).isEmpty()) {
    mensaje = QStringLiteral("Debe configurar el Deposito por Omision");
  }
  const QString motivo = Inicio.MotivoStockDefault;
  if (vb::Trim(motivo).isEmpty()) mensaje = QStringLiteral("Debe configurar el Motivo de Stock por Omision");
  // A default deposit missing from the table is tolerated if the current user has a deposit
  // assigned.
  if (!ModGlobal::BuscaRegistro(QStringLiteral("@Admin_V_TA_DEPOSITO"), depositoDefault, QStringLiteral("IdDeposito")) &&
      ModGlobal::DepositoUsuario(ModGlobal::Estado().UsuarioActual).isEmpty()) {
    mensaje = QStringLiteral("Debe dar de Alta el Deposito ") + depositoDefault + QStringLiteral(" Desde Tablas");
  }
  // The motive may carry apostrophes as an SQL literal does; they are removed so that the search
  // compares the bare code.
  if (!ModGlobal::BuscaRegistro(QStringLiteral("V_TA_MOTIVOSTOCK"),
                                vb::Trim(QString(motivo).remove(QLatin1Char('\''))), QStringLiteral("IdMotivoStock"))) {
    mensaje = QStringLiteral("Debe dar de Alta el Motivo de Stock ") + motivo + QStringLiteral(" Desde Tablas");
  }
  if (Comprobante.EsComprobanteElectronico) {
    // Taken before NUMERO is blanked below, so the message can still name the duplicate.
    const QString id = identidad();
    const QString condicion = QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(id) + QStringLiteral(" AND TC = ") +
                              db.SQLValue(util::CodigoSQL(vb::Trim(tipo), 4));
    if (ModGlobal::BuscaRegistro(QStringLiteral("V_MV_CPTE"), QString(), QString(), nullptr, 8, condicion)) {
      PoneCampo(QStringLiteral("NUMERO"), QString());
      mensaje = QStringLiteral("El comprobante ") + tipo + QStringLiteral(" ") + id +
                QStringLiteral(" ya fue cargado, vuelva intentarlo cambiando el numero de comprobante");
    }
  }
  // 28 is the length of the prefix compared, so whatever follows it is ignored. Currency "   1"
  // reads as 1 and passes; "   2" is refused.
  if (vb::Left(Controles.DestinoImpresion, 28).compare(QLatin1String("Destino: Controlador Fiscal:"), Qt::CaseInsensitive) == 0 &&
      vb::Val(Comprobante.MonedaCpte) > 1) {
    mensaje = QStringLiteral(
        "Los comprobantes fiscales no se pueden realizar en moneda extranjera, debera elegir la moneda Pesos");
  }
  return mensaje.isEmpty();
}

// Exemptions are tried one after another, and the first that applies accepts the sale. lHayError
// is set only on refusal and not cleared on success, so the caller must initialise it.
bool MotorGrabacion::ValidaCondCpraFinal(const QString& TC, const QString& CondVta, bool& lHayError) {
  if (Entrega.GrabacionPorPedido) return true;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString dias = vb::CStr(db.DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), CondVta, QStringLiteral("CantidadDias"),
                                              QStringLiteral("IdCond_Cpra_Vta"), vb::Variant(8)));
  // Any number of days other than 0 is credit and needs no payment now. An empty text reads as 0
  // and is treated as cash.
  if (vb::Val(dias) != 0) return true;
  if (Totales().mTienePagos) return true;
  const QString tipo = vb::Trim(TC);
  for (const char* t : {"RM", "NP", "PR", "NC", "NCFP", "REC"}) {
    if (Igual(tipo, t)) return true;
  }
  // Both conditions are needed: origin branch 9999 and a delivery note as the source shown.
  if (vb::Trim(TextoCampo(QStringLiteral("AP_SUCURSAL"))) == QLatin1String("9999") && 
      Igual(vb::Trim(Controles.EtiquetaOrigen), "RM")) {
    return true;
  }
  // The Maderera setting exempts only a companion voucher being saved; an internal call is exempt
  // by itself.
  if ((Entrega.GrabandoComplementario && ModGlobal::Estado().Maderera) || Inicio.pLlamadaInterna) return true;
  // Unlike ValidacionesPrevias, this check tells the operator directly, so the caller receives
  // only the flag and the result.
  ui::Operador::Actual().MsgBox(QStringLiteral("Segun condicion de venta informada, debera Ingresar los Medios de Pago"),
                                ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
  lHayError = true;
  return false;
}

}  // namespace voucher
