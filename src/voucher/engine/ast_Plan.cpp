// ast: the levels of the chart of accounts, the open balance of a voucher and the VAT-book
// amounts of a voucher's entry.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;
using vb::Igual;

namespace {

// Val takes the leading number of the setting's text, so a blank or non-numeric setting gives the
// level zero digits.
std::int16_t Nivel(const char* clave) { return static_cast<std::int16_t>(vb::Val(Cfg(QString::fromLatin1(clave)))); }

}  // namespace

// Keeps the width of each level in the structure that Niveles() shares. PosicionesPlanCuentas
// reads the widths from the settings itself, so neither method needs the other to run first.
void DigitosPlanCuentas() {
  NivelesPlanCuentas& n = Niveles();
  n.DigitosCapitulo = Nivel("Digitos_Capitulo");
  n.DigitosSubCapitulo = Nivel("Digitos_SubCapitulo");
  n.DigitosRubro = Nivel("Digitos_Rubro");
  n.DigitosSubRubro = Nivel("Digitos_SubRubro");
  n.DigitosCuenta = Nivel("Digitos_Cuenta");
  n.DigitosSubCuenta = Nivel("Digitos_SubCuenta");
}

// Turns the widths into running totals: each position is the count of digits of the account code
// up to the end of that level. Widths 1, 1, 2, 2, 3 and 3 give positions 1, 2, 4, 6, 9 and 12.
// Each sum builds on the line before it, so the order of the assignments matters.
void PosicionesPlanCuentas() {
  NivelesPlanCuentas& n = Niveles();
  n.PosicionCapitulo = Nivel("DIGITOS_CAPITULO");
  n.PosicionSubCapitulo = static_cast<std::int16_t>(n.PosicionCapitulo + Nivel("DIGITOS_SUBCAPITULO"));
  n.PosicionRubro = static_cast<std::int16_t>(n.PosicionSubCapitulo + Nivel("DIGITOS_RUBRO"));
  n.PosicionSubRubro = static_cast<std::int16_t>(n.PosicionRubro + Nivel("DIGITOS_SUBRUBRO"));
  n.PosicionCuenta = static_cast<std::int16_t>(n.PosicionSubRubro + Nivel("DIGITOS_CUENTA"));
  n.PosicionSubCuenta = static_cast<std::int16_t>(n.PosicionCuenta + Nivel("DIGITOS_SUBCUENTA"));
}

vb::Currency SaldoComprobante(const QString& cuenta, const QString& tc, const QString& sucursal, const QString& numero,
                              const QString& letra) {
  const QString tipo = util::CodigoSQL(vb::Trim(tc));
  // The side is read through Db() even when the balance comes from the point-of-sale server.
  const QString lado = vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("V_TA_CPTE"), tipo, QStringLiteral("DebeHaber"),
                                                                 QStringLiteral("CODIGO"), vb::Variant(8),
                                                                 QStringLiteral("SISTEMA = 'VENTAS'"), true)));
  // The point-of-sale server holds the balances while this station is connected to it.
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.HayConexionTPV() && sesion.ConexionTPV().gOpenFlag ? sesion.ConexionTPV() : Db();
  // Texts are quoted by the same connection that runs the statement.
  const auto lit = [&db](const QString& t) { return db.SQLValue(vb::Variant(t), QStringLiteral("'")); };
  // A type on side D counts only a positive balance, and the other types count whatever is not
  // zero. With a stored balance of -50 a D type finds no row, while another type returns -50.
  QString sql = QStringLiteral("SELECT Saldo FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = ") + lit(vb::Trim(cuenta)) +
                QStringLiteral(" AND TC = ") + lit(tipo) + QStringLiteral(" AND SUCURSAL = ") + lit(vb::Trim(sucursal)) +
                QStringLiteral(" AND NUMERO = ") + lit(vb::Trim(numero)) + QStringLiteral(" AND LETRA = ") + lit(vb::Trim(letra)) +
                (Igual(lado, QStringLiteral("D")) ? QStringLiteral(" AND Saldo > 0") : QStringLiteral(" AND Saldo <> 0"));
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  vb::Currency saldo;
  // Only the first row is read. Without a row the default Currency is returned, so a settled
  // voucher and an unknown one look the same to the caller.
  if (rs.State() != ado::adStateClosed && !rs.Eof()) saldo = util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("Saldo"))));
  db.CierraRecordset(rs);
  return saldo;
}

// Takes the amounts from the entry's line on an account of view type CL. When it returns false,
// netoGravado has been reset but total and iva keep what the caller passed, so test the result
// before using them.
bool ImportesLibroIVAAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                             vb::Currency& netoGravado, vb::Currency& total, vb::Currency& iva) {
  netoGravado = vb::Currency();
  ado::Recordset rs;
  const bool hay = Abre(
      QStringLiteral("SELECT A.* FROM MV_ASIENTOS A with(nolock) INNER JOIN MA_CUENTAS C with(nolock) ON A.CUENTA = C.CODIGO"
                     " WHERE C.TipoVista = 'CL' AND A.TC = ") +
          Lit(util::CodigoSQL(vb::Trim(tc))) + QStringLiteral(" AND A.SUCURSAL = ") + Lit(vb::Trim(sucursal)) +
          QStringLiteral(" AND A.NUMERO = ") + Lit(numero) + QStringLiteral(" AND A.LETRA = ") + Lit(letra),
      rs);
  if (hay) {
    netoGravado = util::TextoAImporte(Campo(rs, QStringLiteral("liva_impnetograv")));
    total = util::TextoAImporte(Campo(rs, QStringLiteral("LIVA_TOTAL")));
    // The tax is stored in two columns and returned as one sum: 100 and 20 give 120.
    iva = util::TextoAImporte(Campo(rs, QStringLiteral("Liva_ImpIva"))) + util::TextoAImporte(Campo(rs, QStringLiteral("Liva_ImpIva2")));
  }
  Db().CierraRecordset(rs);
  return hay;
}

}  // namespace ast
