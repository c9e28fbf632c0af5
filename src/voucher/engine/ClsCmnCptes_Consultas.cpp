// Small queries of the engine about stored vouchers: the voucher query window, the real charges
// of an account and the vouchers made from a voucher.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"

namespace voucher {

namespace {

// The number Visual Basic gives to the error "Object variable or With block variable not set".
constexpr int kErrObjetoNoEstablecido = 91;

// The condition on the origin of a voucher: its type in four characters and its IdComprobante.
QString CondicionOrigen(const QString& TC, const QString& SucNroLetra) {
  // The text ends after the second condition, with no order or grouping, so that callers can
  // append further AND conditions. Both values go through SQLValue; do not join them to the text
  // directly.
  data::DB_Dll& db = Db();
  return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TCORIGEN = ") +
         db.SQLValue(vb::Variant(util::ConversorValores::AjustaTexto(vb::Trim(TC), 4))) +
         QStringLiteral(" AND COMPROBANTEORIGEN = ") + db.SQLValue(vb::Variant(vb::Trim(SucNroLetra)));
}

}  // namespace

// Shows the query window modally and copies the choice into the three reference parameters. The
// work is split into steps run in order by CorrerPasos, each returning true to go on. When the
// window cannot be had, the method returns before the steps and the caller's variables keep their
// values.
void ClsCmnCptes::ConsultaComprobante(const QString& TC, QString& respuesta, const std::optional<QString>& Filtro,
                                      QString& IdComplemento, QString& Proveedor) {
  std::shared_ptr<VentanaConsultaComprobantes> ventana;
  if (!CreaConsultaComprobantes) {
    ventana = ui::PideFormulario<VentanaConsultaComprobantes>(kClaseConsultaComprobantes);
    // The program without the window: the operator was told; nothing is chosen.
    if (!ventana) return;
  }
  data::CorrerPasos(
      {
          [&] {
            // The factory is called inside the steps so that a failure in it, or the error raised
            // for an empty result, reaches the handler of this method.
            if (!ventana) ventana = CreaConsultaComprobantes();
            if (!ventana) vb::Raise(kErrObjetoNoEstablecido, QStringLiteral("ConsultaComprobante"));
            ventana->TC = TC;
            return true;
          },
          [&] {
            ventana->Filtro = Filtro.value_or(QString());
            return true;
          },
          [&] {
            // Emptied before showing, so that a number already in the window is not read back as
            // if the operator had just chosen it.
            ventana->NroComprobante.clear();
            return true;
          },
          [&] {
            ventana->MostrarModal();
            return true;
          },
          [&] {
            respuesta = ventana->NroComprobante;
            IdComplemento = ventana->IdComplemento;
            Proveedor = ventana->Proveedor;
            return true;
          },
      },
      ManejadorDb(QStringLiteral("ConsultaComprobante")));
  // The window is released here, so that the next call starts from a fresh one.
}

// Returns the sum of the account's balances. SUM without grouping gives one row even when no
// charge matches, its value then being NULL, so finding a row does not mean that there are
// charges.
vb::Currency ClsCmnCptes::ImporteCargosReales(const QString& Cuenta) {
  vb::Currency importe;
  ado::Recordset rs;
  const data::FinPasos fin = data::CorrerPasos(
      {[&] {
        data::DB_Dll& db = Db();
        if (interno::AbreConFilas(QStringLiteral("SELECT SUM (SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = ") +
                                      db.SQLValue(vb::Variant(vb::Trim(Cuenta))),
                                  rs)) {
          importe = util::ConversorValores::ValorMoneda(util::ConversorValores::ValorCampo(rs.Fields(QStringLiteral("Importe"))));
        }
        return true;
      }},
      ManejadorDb(QStringLiteral("ImporteCargosReales@")));
  // Outside the steps on purpose: the recordset is closed also when they were abandoned.
  Db().CierraRecordset(rs);
  // Abandoned steps give zero, whatever had been read by then.
  return fin == data::FinPasos::Abandonados ? vb::Currency() : importe;
}

// The window belongs to the caller and is not released here. Both values are set before the modal
// call, which returns only when the window closes.
void ClsCmnCptes::ControlDeCargosReales(VentanaCargosReales& FrmCtrlCargosReales, const QString& Cliente,
                                        const QString& Matricula) {
  FrmCtrlCargosReales.Cliente = Cliente;
  FrmCtrlCargosReales.Matricula = Matricula;
  FrmCtrlCargosReales.MostrarModal();
}

// True when at least one voucher names this one as its origin, complement included. Annulled ones
// count only if TenerEnCuentaAnulados is set. Type and number are trimmed for the comparison,
// while the complement is compared as it comes.
bool ClsCmnCptes::EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra,
                                                  const QString& Complemento, bool TenerEnCuentaAnulados) {
  data::DB_Dll& db = Db();
  QString sql = CondicionOrigen(TC, SucNroLetra) + QStringLiteral(" AND COMPLEMENTOORIGEN = ") +
                db.SQLValue(vb::Variant(Complemento)) + QStringLiteral(" ");
  if (!TenerEnCuentaAnulados) sql += QStringLiteral(" AND ANULADA = 0");
  ado::Recordset rs;
  const bool hay = interno::AbreConFilas(sql, rs);
  db.CierraRecordset(rs);
  return hay;
}

// Adds up the vouchers made from this one, leaving out annulled ones: 100 and 50.50 give 150.50,
// and none gives zero. Unlike EstaRelacionadoAOtroComprobante it does not look at the complement.
// Amounts are added as stored, with no change of sign by type.
vb::Currency ClsCmnCptes::ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  vb::Currency total;
  if (interno::AbreConFilas(CondicionOrigen(TC, SucNroLetra) + QStringLiteral(" AND ANULADA = 0"), rs)) {
    for (; !rs.Eof(); rs.MoveNext()) {
      total = total + util::ConversorValores::ValorMoneda(util::ConversorValores::ValorCampo(rs.Fields(QStringLiteral("Importe"))));
    }
  }
  db.CierraRecordset(rs);
  return total;
}

}  // namespace voucher
