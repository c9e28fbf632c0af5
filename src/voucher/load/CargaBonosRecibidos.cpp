// The credit notes of received bonus coupons: the operator ticks reception dates in a list of
// daily totals of the coupons received and not yet credited, and each date gives one
// other-concepts line per credit account, its amount before VAT entered as if typed into its
// cell. The save stamps the credit note on the coupons of those dates.
#include <QStringList>

#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/CargaEspecial.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

// The reception dates of the coupons received and not yet credited, with the day's total. Only
// received coupons count: a coupon without a reception date (null or empty) is still out.
const QString kFechasPendientes = QStringLiteral(
    "SELECT D.FECHARECEPCION, SUM(B.UNITARIO) AS IMPORTE, ' Resumen del dia...' AS X "
    "FROM V_MV_BONOS_DETALLE D with(nolock) INNER JOIN V_MV_BONOS B with(nolock) "
    "ON D.IDBONO = B.IDBONO AND D.IDTIPOBONO = B.IDTIPOBONO "
    "WHERE ISNULL(D.IDNC, '') = '' AND D.FECHARECEPCION IS NOT NULL AND D.FECHARECEPCION <> '' "
    "GROUP BY D.FECHARECEPCION ORDER BY D.FECHARECEPCION");

}  // namespace

MotorCarga::FinCarga MotorCarga::CargaBonosRecibidos() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const data::Manejador manejador = ManejadorDb(QString());
  // The dates, ticked in the lookup's list.
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = true;
  cons.CampoDevuelto = QStringLiteral("FECHARECEPCION");
  QString campoBusqueda, where;
  cons.ConsultaSearch(kFechasPendientes, &cons.CmpsDevueltos, QString(), campoBusqueda, where);
  if (!cons.Valores) return FinCarga::Cancelada;
  const QStringList fechas = *cons.Valores;
  // One line per date and credit account.
  ui::FlexGrid& g = cpte_.OtrosConceptos;
  const bool conRecargo = especiales::CondicionConRecargo(preguntas_.TextoCampo(QStringLiteral("CONDICIONIVA")));
  for (const QString& fecha : fechas) {
    ado::Recordset grupos;
    if (!especiales::CorrePaso(
            [&] {
              db.AbrirRecordset(
                  QStringLiteral("SELECT SUM(B.UNITARIO) AS IMPORTE, B.CUENTACREDITO AS CuentaCredito "
                                 "FROM V_MV_BONOS B with(nolock) INNER JOIN V_MV_BONOS_DETALLE D with(nolock) "
                                 "ON B.IDBONO = D.IDBONO AND B.IDTIPOBONO = D.IDTIPOBONO "
                                 "WHERE ISNULL(D.IDNC, '') = '' AND D.FECHARECEPCION = ") +
                      db.SQLValue(vb::Variant(fecha)) + QStringLiteral(" GROUP BY D.FECHARECEPCION, B.CUENTACREDITO"),
                  grupos, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
            },
            manejador)) {
      return FinCarga::Interrumpida;
    }
    while (grupos.State() == ado::adStateOpen && !grupos.Eof()) {
      const QString credito = util::TextoCampo(grupos.Fields(QStringLiteral("CuentaCredito")).Value());
      vb::Currency sinIva;
      if (!especiales::CorrePaso(
              [&] {
                sinIva = especiales::ImporteSinIva(util::TextoAImporte(grupos.Fields(QStringLiteral("IMPORTE")).Value()),
                                                   cpte_.Inicio.AlicIvaGeneral, cpte_.Inicio.AlicIvaRecargo, conRecargo);
              },
              manejador)) {
        return FinCarga::Interrumpida;
      }
      const int r = g.Rows() - 1;
      g.SetTextMatrix(r, O::Cuenta, credito);
      g.SetTextMatrix(r, O::Detalle, QStringLiteral("Bonos Recepcionados para la Cuenta ") + credito +
                                         QStringLiteral(" en la Fecha: ") + fecha);
      g.SetTextMatrix(r, O::ImporteSinIVA, especiales::ImporteConfigurado(sinIva));
      // The coupon reference: the first book of the date credited to this account.
      ado::Recordset libro;
      if (!especiales::CorrePaso(
              [&] {
                db.AbrirRecordset(
                    QStringLiteral("SELECT B.IDBONO, B.IDTIPOBONO FROM V_MV_BONOS B with(nolock) INNER JOIN "
                                   "V_MV_BONOS_DETALLE D with(nolock) ON B.IDBONO = D.IDBONO AND B.IDTIPOBONO = "
                                   "D.IDTIPOBONO AND B.CUENTACREDITO = ") +
                        db.SQLValue(vb::Variant(credito)) +
                        QStringLiteral(" WHERE ISNULL(D.IDNC, '') = '' AND D.FECHARECEPCION = ") +
                        db.SQLValue(vb::Variant(fecha)),
                    libro, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
              },
              manejador)) {
        return FinCarga::Interrumpida;
      }
      if (libro.State() == ado::adStateOpen && !libro.Eof()) {
        g.SetTextMatrix(r, O::IdBonificacion,
                        util::TextoCampo(libro.Fields(QStringLiteral("IDBONO")).Value()) + QLatin1Char('|') + fecha);
        g.SetTextMatrix(r, O::TipoOrigen, util::TextoCampo(libro.Fields(QStringLiteral("IDTIPOBONO")).Value()));
      } else {
        // Books without a credit account: the line still names its date, so that the save
        // stamps the coupons it credits.
        g.SetTextMatrix(r, O::IdBonificacion, QLatin1Char('|') + fecha);
      }
      db.CierraRecordset(libro);
      // The amount entered as if typed, which works out the amount with VAT.
      g.SetRow(r);
      preguntas_.IngresaImporteConcepto(vb::CStr(vb::Variant(sinIva)));
      g.SetRows(g.Rows() + 1);
      grupos.MoveNext();
    }
    db.CierraRecordset(grupos);
  }
  g.SetRow(1);
  preguntas_.RefrescaTotal();
  return FinCarga::Cargada;
}

}  // namespace voucher
