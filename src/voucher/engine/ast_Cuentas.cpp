// ast: the accounts of a voucher's VAT, perceptions, internal taxes, discounts and withholdings:
// the motive's row for the VAT condition, then the company's defaults (TA_CUENTASIVA), then the
// configuration keys.
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "data/DB_Dll.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

using namespace interno;

namespace {

// An account made only of spaces counts as empty, so it does not stop the search for a fallback.
bool Vacia(const QString& cuenta) { return vb::Trim(cuenta).isEmpty(); }

// Fills an account that is still empty from a column of the row.
void Completa(QString& cuenta, const Libro& fila, const char* columna) {
  // The first column with a value wins, so the order of the calls is the order of preference. A
  // blank column leaves the account open for the next call.
  if (Vacia(cuenta)) cuenta = vb::Trim(fila[QString::fromLatin1(columna)]);
}

// Callers use the first row alone and must check for an empty list before taking it.
QList<Libro> Defaults() { return LeeLibros(ConsultaCuentasIvaOmision()); }

// Table and column names go into the text as they are, so they must be constants of the code. The
// motive and the condition are trimmed, passed through CodigoSQL and quoted.
QString ConsultaFilaMotivo(const char* tabla, const char* columnaMotivo, const QString& motivo, const QString& condIva) {
  return QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabla) + QStringLiteral(" WHERE ") +
         QString::fromLatin1(columnaMotivo) + QStringLiteral(" = ") + Lit(util::CodigoSQL(vb::Trim(motivo), 4)) +
         QStringLiteral(" AND CondIva = ") + Lit(util::CodigoSQL(vb::Trim(condIva), 4));
}

QList<Libro> FilaMotivo(const char* tabla, const char* columnaMotivo, const QString& motivo, std::int16_t condIva) {
  // The sales entry reads the same row, so that a save reads it once.
  return LeeLibros(ConsultaFilaMotivo(tabla, columnaMotivo, motivo, QString::number(condIva)));
}

}  // namespace

QString ConsultaCuentasIvaOmision() { return QStringLiteral("SELECT * FROM TA_CUENTASIVA with(nolock)  "); }

// Gives the same text as the read in CuentaIVADF as long as condIva arrives as the plain number,
// "2" for condition 2.
QString ConsultaMotivoVentas(const QString& motivo, const QString& condIva) {
  return ConsultaFilaMotivo("V_TA_INPUT_VENTAS", "IdMotivoVta", motivo, condIva);
}

// Sales side. The motive's row is applied first and the defaults after it, and neither overwrites
// an account already found. The motive's row has no part in cuentaIvaRec, which comes from the
// defaults alone.
void CuentaIVADF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIvaRec, QString& cuentaPercIva,
                 QString& cuentaPercIB, QString& cuentaImpInt, QString& cuentaDescuento, const QString& motivo,
                 QString& cuentaITC) {
  // Needed because Completa skips accounts that have a value: one left by an earlier call would be
  // kept as if it had been found now.
  for (QString* c : {&cuentaIva, &cuentaIvaRec, &cuentaPercIva, &cuentaPercIB, &cuentaImpInt, &cuentaDescuento, &cuentaITC}) {
    c->clear();
  }
  QList<Libro> defaults;
  data::CorrerPasos(
      {
          [&] {
            // No motive, or a motive without a row for this condition, is not an error: returning
            // true lets the defaults step fill everything.
            if (vb::Trim(motivo).isEmpty()) return true;
            const QList<Libro> filas = FilaMotivo("V_TA_INPUT_VENTAS", "IdMotivoVta", motivo, condIva);
            if (filas.isEmpty()) return true;
            const Libro& m = filas.first();
            Completa(cuentaIva, m, condIva == 2 || condIva == 6 ? "DFI_IVARNI" : "DFI_IVARI");
            Completa(cuentaPercIva, m, "V_DFI_PERCIVA");
            Completa(cuentaPercIB, m, "V_DFI_PERCIB");
            Completa(cuentaImpInt, m, "V_DFI_IMPINT");
            Completa(cuentaITC, m, "V_DFI_IMPITC");
            Completa(cuentaDescuento, m, "V_DFI_DESCUENTO");
            return true;
          },
          [&] {
            defaults = Defaults();
            // Without a defaults row the step ends here, so the configuration keys below are not
            // consulted and the accounts keep what the motive gave.
            if (defaults.isEmpty()) return false;
            const Libro& d = defaults.first();
            // Tried first for every condition; the columns tied to a condition count only when
            // this one is blank. With condition 5, DFI_IVARM is used if neither the motive nor
            // DFI_IVARI gave an account.
            Completa(cuentaIva, d, "DFI_IVARI");
            if (condIva == 2 || condIva == 6) Completa(cuentaIva, d, "DFI_IVARNI");
            if (condIva == 3 || condIva == 4) Completa(cuentaIva, d, "DFI_IVACF");
            if (condIva == 5) Completa(cuentaIva, d, "DFI_IVARM");
            Completa(cuentaIvaRec, d, "DFI_IVAREC");
            // Perceptions have two columns each, and the second is used only when the first is
            // blank.
            Completa(cuentaPercIva, d, "V_DFI_PERCIVA");
            Completa(cuentaPercIva, d, "DFI_RETPERC");
            Completa(cuentaPercIB, d, "V_DFI_PERCIB");
            Completa(cuentaPercIB, d, "DFI_RETIBTOS");
            Completa(cuentaImpInt, d, "V_DFI_IMPINT");
            if (Vacia(cuentaImpInt)) cuentaImpInt = Cfg(QStringLiteral("CuentaImpuestoInterno"));
            // Must follow the configuration key above, so that this account also inherits an
            // internal tax account found there.
            if (Vacia(cuentaITC)) cuentaITC = cuentaImpInt;
            Completa(cuentaDescuento, d, "V_DFI_DESCUENTO");
            if (Vacia(cuentaDescuento)) cuentaDescuento = Cfg(QStringLiteral("CuentaDesCuentosOtorgados"));
            return true;
          },
      },
      Manejador(QStringLiteral("CuentaIVADF")));
}

// Purchase side, with the same precedence as CuentaIVADF. The second VAT account, cuentaIva2, is
// filled for condition 2 only.
void CuentaIVACF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIva2, QString& cuentaImpInt,
                 QString& cuentaDescuento, QString& cuentaPercIva, QString& cuentaPercIB, QString& cuentaPercGan,
                 const QString& motivo, QString& cuentaITC) {
  for (QString* c : {&cuentaIva, &cuentaIva2, &cuentaImpInt, &cuentaDescuento, &cuentaPercIva, &cuentaPercIB, &cuentaPercGan,
                     &cuentaITC}) {
    c->clear();
  }
  data::CorrerPasos(
      {
          [&] {
            if (vb::Trim(motivo).isEmpty()) return true;
            const QList<Libro> filas = FilaMotivo("V_TA_INPUT_COMPRAS", "IDMOTIVOCPRA", motivo, condIva);
            if (filas.isEmpty()) return true;
            const Libro& m = filas.first();
            Completa(cuentaIva, m, "CFI_IVARI");
            if (condIva == 2) Completa(cuentaIva2, m, "CFI_IVARNI");
            Completa(cuentaPercIva, m, "C_CFI_PERCIVA");
            Completa(cuentaPercIB, m, "C_CFI_PERCIB");
            Completa(cuentaPercGan, m, "C_CFI_PERCGAN");
            Completa(cuentaImpInt, m, "C_CFI_IMPINT");
            Completa(cuentaITC, m, "C_CFI_IMPITC");
            Completa(cuentaDescuento, m, "C_CFI_DESCUENTO");
            return true;
          },
          [&] {
            const QList<Libro> defaults = Defaults();
            if (defaults.isEmpty()) return false;
            const Libro& d = defaults.first();
            // Here the condition's column comes before the general one. Condition 3 tries
            // CFI_IVARI2 and condition 5 tries CFI_IVARI3, and the unconditional CFI_IVARI below
            // serves when those are blank or the condition is outside 1 to 7.
            if (condIva == 1 || condIva == 2 || condIva == 4 || condIva == 7) Completa(cuentaIva, d, "CFI_IVARI");
            if (condIva == 3 || condIva == 6) Completa(cuentaIva, d, "CFI_IVARI2");
            if (condIva == 5) Completa(cuentaIva, d, "CFI_IVARI3");
            Completa(cuentaIva, d, "CFI_IVARI");
            if (condIva == 2) {
              Completa(cuentaIva2, d, "CFI_IVARI1");
            } else if (condIva >= 1 && condIva <= 7) {
              cuentaIva2.clear();
            }
            Completa(cuentaPercIva, d, "C_CFI_PERCIVA");
            Completa(cuentaPercIB, d, "C_CFI_PERCIB");
            Completa(cuentaPercGan, d, "C_CFI_PERCGAN");
            Completa(cuentaImpInt, d, "C_CFI_IMPINT");
            // Takes the internal tax account found in the tables. If that is blank too, the repeat
            // two lines below takes the one from the configuration key, so both accounts end up
            // equal.
            if (Vacia(cuentaITC)) cuentaITC = cuentaImpInt;
            if (Vacia(cuentaImpInt)) cuentaImpInt = Cfg(QStringLiteral("CuentaImpuestoInterno"));
            if (Vacia(cuentaITC)) cuentaITC = cuentaImpInt;
            Completa(cuentaDescuento, d, "C_CFI_DESCUENTO");
            if (Vacia(cuentaDescuento)) cuentaDescuento = Cfg(QStringLiteral("CuentaDesCuentosRecibidos"));
            return true;
          },
      },
      Manejador(QStringLiteral("CuentaIVACF")));
}

// Unlike the two methods above it does not clear its arguments first: each is assigned outright,
// so earlier contents do not influence the choice. recibo selects the CB_ columns, otherwise the
// PG_ ones are read.
void CuentasRetenciones(QString& cuentaRetIva, QString& cuentaRetIB, QString& cuentaRetGan, QString& cuentaDescuento,
                        bool recibo) {
  data::CorrerPasos(
      {
          [&] {
            const QList<Libro> defaults = Defaults();
            // The key for the payment side is not the one CuentaIVACF reads, so the two discount
            // accounts are configured separately.
            const QString clave = recibo ? QStringLiteral("CuentaDesCuentosOtorgados") : QStringLiteral("CuentaDesCuentosObtenidos");
            // A missing defaults row still yields a discount account from the configuration, while
            // the three withholding accounts are left empty.
            if (defaults.isEmpty()) {
              cuentaRetIva.clear();
              cuentaRetGan.clear();
              cuentaRetIB.clear();
              cuentaDescuento = Cfg(clave);
              return true;
            }
            const Libro& d = defaults.first();
            // Returns the first column's account, or the second's when the first is blank. A null
            // second name means there is no fallback column.
            const auto lee = [&](const char* propia, const char* otra) {
              QString c = vb::Trim(d[QString::fromLatin1(propia)]);
              if (c.isEmpty() && otra) c = vb::Trim(d[QString::fromLatin1(otra)]);
              return c;
            };
            // For a receipt this reads CB_RETIVA and, if blank, CFI_RETPERC, the column both sides
            // share.
            cuentaRetIva = lee(recibo ? "CB_RETIVA" : "PG_RETIVA", "CFI_RETPERC");
            cuentaRetGan = lee(recibo ? "CB_RETGAN" : "PG_RETGAN", "CFI_RETIGAN");
            cuentaRetIB = lee(recibo ? "CB_RETIB" : "PG_RETIB", "CFI_RETIBTOS");
            cuentaDescuento = lee(recibo ? "CB_DESCUENTO" : "PG_DESCUENTO", nullptr);
            if (cuentaDescuento.isEmpty()) cuentaDescuento = Cfg(clave);
            return true;
          },
      },
      Manejador(QStringLiteral("CuentasRetenciones")));
}

}  // namespace ast
