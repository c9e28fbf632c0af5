// ast: the reversal of a stored voucher's accounting entry, as SQL text for the save's script.
#include <vector>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/RegistroNumeros.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;
using vb::Igual;

namespace {

// Texts (of any kind) and dates are written quoted; every other column as a number.
QString Marca(int tipo) {
  // GeneraContraAsiento also uses this mark to decide when a Null source value is written as the
  // word NULL, which it does for the quoted kinds alone.
  return data::DB_Dll::adodate(tipo) || data::DB_Dll::ADOText(tipo) ? QStringLiteral("'") : QStringLiteral("@");
}

}  // namespace

// Builds the reversal as text and runs no write itself. The steps share their data through the
// locals below: the first opens the voucher's lines, the second copies each line with its sides
// swapped, the third puts in the entry number, and the last two add the changes to the origin
// voucher and to MV_APLICACION. The order matters, because the number is drawn from values the
// copy loop collects. The result is an empty string when the handler gives up.
QString GeneraContraAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                            const QString& tcContraAsiento, const QString& tcOrigen, const QString& cpteOrigen,
                            voucher::guardas::RegistroNumeros* numerosTomados) {
  // This list belongs to the common state of the run, not to this call, so it is emptied before
  // the first line is built.
  ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
  QStringList sentencias;
  QString resultado;
  QString cabCuenta, tcOrigenPropio, cpteOrigenPropio;
  vb::Currency importe;
  QString fecha, periodo, tipoReg;
  bool hayLineas = false;
  // Set by the error handler when the steps are left, so that a half-built script is not handed to
  // the caller.
  bool abandonado = false;
  // The month, period and register each written line keeps (its entry's number is drawn after).
  struct LineaEscrita {
    // Held as the texts written to the new line, for the report to numerosTomados.
    QString mes, periodo, tipoReg;
  };
  std::vector<LineaEscrita> escritas;
  ado::Recordset rs;

  const data::FinPasos fin = data::CorrerPasos(
      {
          [&] {
            campos.Vaciar();
            sentencias = QStringList{QString()};
            escritas.clear();
            // The order is significant: the first line supplies the header account and the amount
            // used later for MV_APLICACION, and the last one supplies the values used to draw the
            // entry number.
            Abre(QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ") + Lit(tc) + QStringLiteral(" AND SUCURSAL = ") +
                     Lit(sucursal) + QStringLiteral(" AND NUMERO = ") + Lit(numero) + QStringLiteral(" AND LETRA = ") +
                     Lit(letra) + QStringLiteral(" ORDER BY SECUENCIA"),
                 rs);
            // The state is checked before Eof because the recordset can still be closed here. The
            // next two steps do nothing when this is false.
            hayLineas = rs.State() != ado::adStateClosed && !rs.Eof();
            return true;
          },
          [&] {
            if (!hayLineas) return true;
            // Taken from the first line before the loop moves the cursor. A blank CabCuenta falls
            // back to that line's own account.
            cabCuenta = vb::Trim(Campo(rs, QStringLiteral("CabCuenta")));
            if (cabCuenta.isEmpty()) cabCuenta = Campo(rs, QStringLiteral("Cuenta"));
            importe = util::TextoAImporte(Campo(rs, QStringLiteral("Importe")));
            // The origin stored in the voucher itself, as opposed to tcOrigen and cpteOrigen,
            // which name the voucher causing the reversal. The NCPE step needs the stored one.
            tcOrigenPropio = Campo(rs, QStringLiteral("Tc_Origen"));
            cpteOrigenPropio = Campo(rs, QStringLiteral("Cpte_Origen"));
            // For FC 0001 00000012 A reversed by NC 000100000005A the text is "Contra Asiento: FC
            // 000100000012A (Generado por NC 000100000005A)".
            const QString detalle = QStringLiteral("Contra Asiento: ") + tc + QStringLiteral(" ") + sucursal + numero + letra +
                                    QStringLiteral(" (Generado por ") + tcOrigen + QStringLiteral(" ") + cpteOrigen +
                                    QStringLiteral(")");
            ado::Fields& columnas = rs.Fields();
            while (!rs.Eof()) {
              LineaEscrita escrita;
              for (int i = 0; i < columnas.Count(); ++i) {
                ado::Field f = columnas.Item(i);
                const QString nombre = f.Name();
                QString marca = Marca(f.Type());
                const vb::Variant valor = f.Value();
                QString texto = util::TextoCampo(valor);
                // The first column of the table goes in unchanged, without brackets and with the
                // last argument true. None of the rules below reaches it, so they depend on the
                // column order that SELECT * returns.
                if (i == 0) {
                  ModGlobal::AgregaCampo(nombre, texto, marca, true);
                  continue;
                }
                const auto es = [&](const char* c) { return Igual(nombre, QString::fromLatin1(c)); };
                // The new line must not carry the row identifier of the line it is copied from.
                if (es("rowguid")) continue;
                // This swap is what reverses the entry: D becomes H, and anything else becomes D.
                // The amounts are copied with their sign untouched.
                if (es("DEBE-HABER")) {
                  texto = Igual(vb::Trim(texto), QStringLiteral("D")) ? QStringLiteral("H") : QStringLiteral("D");
                } else if (es("TC")) {
                  texto = tcContraAsiento;
                } else if (es("SUCURSAL")) {
                  // Branch and number stay those of the reversed voucher, so the type and the
                  // letter C are what tell the two apart. The MV_APLICACION row at the end names
                  // the reversal by the same parts.
                  texto = sucursal;
                } else if (es("NUMERO")) {
                  texto = numero;
                } else if (es("LETRA")) {
                  texto = QStringLiteral("C");
                } else if (es("DETALLE")) {
                  texto = detalle;
                } else if (es("NUMERO ASIENTO")) {
                  // The number is not known until all lines are read, so a marker stands in for
                  // it. The quoted mark is needed even though the column is a number, because the
                  // later replacement looks for the marker with its quotes.
                  texto = QStringLiteral("*@@@@*");
                  marca = QStringLiteral("'");
                } else if (es("CONCILIADO")) {
                  texto = QStringLiteral("1");
                  marca = QStringLiteral("'");
                } else if (es("FECHA")) {
                  // Date, period and register are copied as they are and also remembered. Each
                  // line overwrites the previous one, so the last line's values remain for drawing
                  // the number.
                  fecha = texto;
                } else if (es("PERIODO")) {
                  periodo = texto;
                } else if (es("TIPO_REG")) {
                  tipoReg = texto;
                } else if (es("TC_ORIGEN")) {
                  // An empty argument keeps the origin stored in the source line; the same holds
                  // for CPTE_ORIGEN.
                  if (!tcOrigen.isEmpty()) texto = tcOrigen;
                } else if (es("CPTE_ORIGEN")) {
                  if (!cpteOrigen.isEmpty()) texto = cpteOrigen;
                } else if (marca == QLatin1String("'") && valor.IsNull()) {
                  // Reached only by columns without a rule of their own above. It keeps a missing
                  // text or date from turning into an empty one.
                  texto = QStringLiteral("NULL");
                }
                // Kept apart from the chain above, since PERIODO and TIPO_REG already match there,
                // and placed after it so that the text recorded is the one written.
                if (es("MES_OPERATIVO")) escrita.mes = texto;
                if (es("PERIODO")) escrita.periodo = texto;
                if (es("TIPO_REG")) escrita.tipoReg = texto;
                // The brackets are required by names such as NUMERO ASIENTO and DEBE-HABER, which
                // are not valid bare identifiers in SQL.
                ModGlobal::AgregaCampo(QStringLiteral("[") + nombre + QStringLiteral("]"), texto, marca, false);
              }
              ModGlobal::ArmaSentenciaSQL(sentencias, QStringLiteral("MV_ASIENTOS"));
              escritas.push_back(escrita);
              rs.MoveNext();
            }
            return true;
          },
          [&] {
            if (!hayLineas) return true;
            for (const QString& s : sentencias) resultado += QStringLiteral("\r") + s;
            const int mes = fecha.isEmpty() ? 0 : vb::Month(vb::Variant(fecha));
            // ValidaTCRegistraciones already returns the highest number plus one, and 2 more is
            // added here. With 40 as the highest and 41 not taken in the cost-centre journal, it
            // returns 41 and the entry is written as 43.
            const std::int32_t asiento =
                ValidaTCRegistraciones(MesOperativo(vb::Variant(mes)), PeriodoContable(vb::Variant(periodo)),
                                       TipoRegistro(tipoReg)) +
                2;
            // The quotes are replaced together with the marker, which leaves a bare number in the
            // statement. All lines receive the same number.
            resultado.replace(QStringLiteral("'*@@@@*'"), QString::number(asiento), Qt::CaseInsensitive);
            // The register of numbers is optional. Each line is reported under its own month,
            // period and register, with the number they share.
            if (numerosTomados) {
              for (const LineaEscrita& l : escritas) {
                numerosTomados->Asiento(l.mes, l.periodo, l.tipoReg, QString::number(asiento));
              }
            }
            return true;
          },
          [&] {
            // The lines are no longer needed, since everything used from here on is in locals. The
            // close after the steps covers a run that stops before this point.
            Db().CierraRecordset(rs);
            // For an NCPE with a stored origin, the origin voucher's lines on the header account
            // get ESTADO 0 again. The stored identity is one joined text, so it is split into
            // branch, number and letter for the condition.
            if (Igual(tc, QStringLiteral("NCPE")) && !tcOrigenPropio.isEmpty()) {
              const voucher::ClaveComprobante origenPropio = voucher::ClaveComprobante::DeTexto(cpteOrigenPropio);
              resultado += QStringLiteral("\r\n") + QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0 WHERE CUENTA = ") +
                           Lit(cabCuenta) + QStringLiteral(" AND TC = ") + Lit(tcOrigenPropio) +
                           QStringLiteral(" AND SUCURSAL = ") + Lit(origenPropio.Sucursal()) +
                           QStringLiteral(" AND NUMERO = ") + Lit(origenPropio.Numero()) +
                           QStringLiteral(" AND LETRA = ") + Lit(origenPropio.Letra()) + QStringLiteral(" \r\n");
            }
            return true;
          },
          [&] {
            const QString delVoucher = QStringLiteral(" WHERE TC = ") + Lit(tc) + QStringLiteral(" AND SUCURSAL = ") +
                                       Lit(sucursal) + QStringLiteral(" AND NUMERO = ") + Lit(numero) +
                                       QStringLiteral(" AND LETRA = ") + Lit(letra);
            ado::Recordset ap;
            // The row read supplies the origin type and identity that limit the delete. The
            // identity is its parts joined, so 0001, 00000012 and A give 000100000012A.
            if (Abre(QStringLiteral("SELECT TOP 1 * FROM MV_APLICACION") + delVoucher, ap)) {
              const QString tco = Campo(ap, QStringLiteral("TCO_ORIGEN"));
              const QString origen = Campo(ap, QStringLiteral("SUCURSAL_ORIGEN")) + Campo(ap, QStringLiteral("NUMERO_ORIGEN")) +
                                     Campo(ap, QStringLiteral("LETRA_ORIGEN"));
              resultado += QStringLiteral("\r\n") + QStringLiteral("DELETE FROM MV_APLICACION") + delVoucher +
                           QStringLiteral(" AND TCO_ORIGEN = ") + Lit(tco) + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") +
                           Lit(origen);
            }
            Db().CierraRecordset(ap);
            // The table keys its rows by the identities as well: both are written with the parts.
            resultado += QStringLiteral("\r\n") +
                         QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                        "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                                        "IDCOMPROBANTE_ORIGEN) VALUES (") +
                         Lit(cabCuenta) + QStringLiteral(", ") + Lit(tc) + QStringLiteral(", ") + Lit(sucursal) +
                         QStringLiteral(", ") + Lit(numero) + QStringLiteral(", ") + Lit(letra) + QStringLiteral(", ") +
                         Lit(tcContraAsiento) + QStringLiteral(", ") + Lit(sucursal) + QStringLiteral(", ") + Lit(numero) +
                         QStringLiteral(", 'C', ") + Db().SQLValue(vb::Variant(importe), QStringLiteral("@")) +
                         QStringLiteral(", ") + Lit(sucursal + numero + letra) + QStringLiteral(", ") +
                         Lit(sucursal + numero + QStringLiteral("C")) + QStringLiteral(")");
            return true;
          },
      },
      [&](const data::ErrorCapturado& e, int paso) {
        const data::Tras tras = Manejador(QStringLiteral("GeneraContraAsiento"))(e, paso);
        if (tras == data::Tras::Salir) abandonado = true;
        return tras;
      });
  Db().CierraRecordset(rs);
  // Either sign of failure discards the whole text, so the caller gets a complete script or an
  // empty one.
  if (abandonado || fin == data::FinPasos::Abandonados) return QString();
  return resultado;
}

}  // namespace ast
