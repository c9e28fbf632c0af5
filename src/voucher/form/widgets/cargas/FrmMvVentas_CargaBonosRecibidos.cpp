// FrmMvVentas: the credit notes of received bonus coupons. In this mode the window makes credit
// notes only, to the consumer-final account: the operator ticks reception dates in a list of
// daily totals of the coupons received and not yet credited, and each date gives one
// other-concepts line per credit account, its amount before VAT entered through the window's own
// editor. The save stamps the credit note on the coupons of those dates and the window goes on
// with the next credit note; cancelling the list closes the window.
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/CargaEspecial.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

constexpr int kSolapaTareas = 0;
constexpr int kSolapaArticulos = 1;
constexpr int kSolapaOtrosConceptos = 2;

// The reception dates of the coupons received and not yet credited, with the day's total. Only
// received coupons count: a coupon without a reception date (null or empty) is still out.
const QString kFechasPendientes = QStringLiteral(
    "SELECT D.FECHARECEPCION, SUM(B.UNITARIO) AS IMPORTE, ' Resumen del dia...' AS X "
    "FROM V_MV_BONOS_DETALLE D with(nolock) INNER JOIN V_MV_BONOS B with(nolock) "
    "ON D.IDBONO = B.IDBONO AND D.IDTIPOBONO = B.IDTIPOBONO "
    "WHERE ISNULL(D.IDNC, '') = '' AND D.FECHARECEPCION IS NOT NULL AND D.FECHARECEPCION <> '' "
    "GROUP BY D.FECHARECEPCION ORDER BY D.FECHARECEPCION");

}  // namespace

void FrmMvVentas::CargarBonosRecepcionados() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const data::Manejador manejador = ManejadorDb(QString());
  // 1. Credit notes only.
  CmbTC->clear();
  AgregaTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC"));
  CmbTC->setCurrentIndex(0);
  CmbTC->setEnabled(false);
  Inicio.EsNCBonos = true;
  BonosCargados = true;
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
  SSTab1->setCurrentIndex(kSolapaOtrosConceptos);
  UtilTql1->SetCancelarEnabled(false);
  UtilTql1->SetCerrarEnabled(true);
  // 6. The dates, ticked in the lookup's list.
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = true;
  cons.CampoDevuelto = QStringLiteral("FECHARECEPCION");
  QString campoBusqueda, where;
  cons.ConsultaSearch(kFechasPendientes, &cons.CmpsDevueltos, QString(), campoBusqueda, where);
  // 7. Cancelled: the window closes.
  if (!cons.Valores) {
    bool cancelar = false;
    Form_Unload(cancelar);
    return;
  }
  const QStringList fechas = *cons.Valores;
  // 8. One line per date and credit account.
  ui::FlexGrid& g = *MSFlexGrid3;
  const bool conRecargo = especiales::CondicionConRecargo(TextoCampo(QStringLiteral("CONDICIONIVA")));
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
      return;
    }
    while (grupos.State() == ado::adStateOpen && !grupos.Eof()) {
      const QString credito = util::TextoCampo(grupos.Fields(QStringLiteral("CuentaCredito")).Value());
      vb::Currency sinIva;
      if (!especiales::CorrePaso(
              [&] {
                sinIva = especiales::ImporteSinIva(util::TextoAImporte(grupos.Fields(QStringLiteral("IMPORTE")).Value()),
                                              Inicio.AlicIvaGeneral, Inicio.AlicIvaRecargo, conRecargo);
              },
              manejador)) {
        return;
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
        return;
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
      // The amount entered through the other-concepts editor, which works out the amount with VAT.
      g.SetRow(r);
      ValidaImporteOtroConcepto(vb::CStr(vb::Variant(sinIva)));
      g.SetRows(g.Rows() + 1);
      grupos.MoveNext();
    }
    db.CierraRecordset(grupos);
  }
  // 9.
  g.SetRow(1);
  RefrescaTotalComprobante();
  CmbTC->setEnabled(false);
  UtilTql1->SetCancelarEnabled(false);
  UtilTql1->SetCerrarEnabled(true);
}

}  // namespace voucher
