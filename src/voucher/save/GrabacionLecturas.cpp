// The save: the reads the save makes before its script whatever the voucher holds, gathered
// for the save to read them ahead in one message; the routines that make them then find their
// rows in the connection's read memo. Each text comes from the routine's own statement builder
// and its arguments are taken as the routine takes them: a read left out here, or written
// otherwise, is simply made when it comes.
#include "lookup/maestros/CuentasClientes.h"
#include "lookup/maestros/Periodos.h"
#include "lookup/maestros/Saldos.h"
#include "common/sql/Registros.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/engine/Stock.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using namespace grabacion;

QStringList MotorGrabacion::LecturasDeLaGrabacion() {
  QStringList l;
  data::DB_Dll& db = Db();
  const QString tipo = FNTC().trimmed();

  // The credit check: the customer, then its balance.
  if (EsUno(tipo, {"RM", "FP", "FC"}) && !Comprobante.CreditoBloqueado && !Inicio.EsModificacionRemitos &&
      !Inicio.EsModificacionFacturas) {
    const QString cuenta = TextoCampo(QStringLiteral("CUENTA"));
    l << ModGlobal::ConsultaCliPro(QStringLiteral("vt_clientes"), cuenta) << ModGlobal::ConsultaSaldoCuenta(cuenta);
  }

  // The pre-save checks: the default deposit and stock motive, the sale motive's description, the
  // sale condition's days.
  l << ModGlobal::ConsultaBuscaRegistro(QStringLiteral("@Admin_V_TA_DEPOSITO"), ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT")),
                                        QStringLiteral("IdDeposito"), 8, QString())
    << ModGlobal::ConsultaBuscaRegistro(QStringLiteral("V_TA_MOTIVOSTOCK"),
                                        vb::Trim(QString(Inicio.MotivoStockDefault).remove(QLatin1Char('\''))),
                                        QStringLiteral("IdMotivoStock"), 8, QString());
  const QString motivo = TextoCampo(QStringLiteral("IDMOTIVOVTA")).trimmed();
  if (!motivo.isEmpty()) {
    const TablaMotivo t = TablaDeMotivos(Inicio.TablasCuenta[1]);
    l << db.ConsultaDatosTabla(t.tabla, motivo, t.clave, vb::Variant(8), QString(), true);
  }
  l << db.ConsultaDatosTabla(QStringLiteral("V_TA_Cpra_Vta"), TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")).trimmed(),
                             QStringLiteral("IdCond_Cpra_Vta"), vb::Variant(8));

  // The books, the registers and the default VAT accounts of every type the save names.
  l << ast::ConsultaLibrosDeLaGrabacion() << ast::ConsultaRegistrosDeLosTipos() << ast::ConsultaCuentasIvaOmision();

  // The stock run's articles and the cost entry's motive row.
  if (MSFlexGrid2) l << ClsCmnCptes::ConsultaArticulosDeLaGrilla(*MSFlexGrid2);
  // The units of the articles whose quantity is also put in bundles.
  l << Stock::ConsultaUnidadesArticulos(db, ArticulosEnBultos());
  const QString motivoAsiento = util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("IDMOTIVOVTA"))), 4);
  l << gCmnCpte().ConsultaMotivoAsientoStock(motivoAsiento, 99);

  // The sales entry: the motive's accounts for the VAT condition and the period. (Whether the
  // voucher's number already has an entry is read when the entry is built: another station may
  // store that number meanwhile, and the entry then tells a collision of its own.)
  l << ast::ConsultaMotivoVentas(motivoAsiento, Codigo4(TextoCampo(QStringLiteral("CONDICIONIVA"))))
    << ModGlobal::ConsultaPeriodo(TextoCampo(QStringLiteral("FECHA")));

  // The collection entry: the account of each payment method.
  if (Totales().mTienePagos) {
    const ui::FlexGrid& pagos = Totales().FrmMvVTotales().GrillaMediosPago();
    for (int fila = 1; fila < pagos.Rows(); ++fila) {
      const QString codigo = vb::Trim(pagos.TextMatrix(fila, 0));
      if (!codigo.isEmpty()) l << ast::ConsultaCuenta(QStringLiteral("CodigoOpcional"), codigo);
    }
  }
  l.removeAll(QString());
  return l;
}

}  // namespace voucher
