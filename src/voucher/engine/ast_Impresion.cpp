// ast: printing the accounting entry of a voucher through the report printer.
#include "data/DB_Dll.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;

// Prints the journal lines of one voucher by composing a selection formula over MV_ASIENTOS and
// running a report with it. The voucher's type, branch, number and letter are part of the filter
// in both cases; period, month and entry number narrow it only when a period is given. The printer
// object belongs to the module's shared state, so the destination is set again on each call before
// printing, and Finaliza comes last.
void ImprimeAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                    const QString& mes, const QString& nroAsiento, const vb::Variant& periodo, bool centrosCosto,
                    bool pantalla, bool angosto) {
  const QString voucher = QStringLiteral("{MV_ASIENTOS.TC} = ") + Lit(vb::Trim(tc)) + QStringLiteral(" AND {MV_ASIENTOS.SUCURSAL} = ") +
                          Lit(vb::Trim(sucursal)) + QStringLiteral(" AND {MV_ASIENTOS.NUMERO} = ") + Lit(vb::Trim(numero)) +
                          QStringLiteral(" AND {MV_ASIENTOS.LETRA} = ") + Lit(vb::Trim(letra));
  // A Null, empty or zero period selects by voucher alone, and then mes and nroAsiento are not
  // used.
  const bool porVoucher = periodo.IsNull() || periodo.IsEmpty() || vb::Val(vb::CStr(periodo)) == 0;
  // mes and nroAsiento go into the formula without quotes, so with a period both must hold number
  // text.
  const QString seleccion =
      porVoucher ? voucher
                 : QStringLiteral("{MV_ASIENTOS.PERIODO} = ") + Db().SQLValue(periodo, QStringLiteral("'")) + QStringLiteral(" AND ") +
                       voucher + QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = ") + mes +
                       QStringLiteral(" AND {MV_ASIENTOS.NUMERO ASIENTO} = ") + vb::Trim(nroAsiento);
  ImpresorAsientos& impresor = EstadoAst::Actual().Impresor();
  impresor.SetDestino(pantalla ? ImpresorAsientos::Destino::Pantalla : ImpresorAsientos::Destino::Impresora);
  impresor.SetOpcionImpresion(true);
  // Cost centres win over the narrow format: with both flags set the report is AsientoCCosto.
  const QString reporte = centrosCosto ? QStringLiteral("AsientoCCosto")
                          : angosto    ? QStringLiteral("Asientos_80mm")
                                       : QStringLiteral("Asientos");
  const QString acompana = centrosCosto ? QStringLiteral("AsientoSueldosCC") : QString();
  const QString empresa = Cfg(QStringLiteral("NOMBRE"));
  impresor.ImprimirReporte(reporte, QStringList(), seleccion, ModGlobal::Estado().ConexionDSN,
                           {QStringLiteral("EMPRESA = '") + empresa + QStringLiteral("'"), QStringLiteral("ENQUEMONEDA = '1'")},
                           acompana, QString(), QString());
  impresor.Finaliza(10);
}

}  // namespace ast
