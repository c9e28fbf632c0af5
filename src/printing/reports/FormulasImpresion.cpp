// The formula list of a voucher print: the company data of the voucher's business unit with the
// company's configured address, the VAT condition and CUIT, the caller's formulas, and the
// payment footer of an invoice.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "printing/reports/MediosPagoCpte.h"
#include "printing/reports/TrabajoImpresion.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

// Only these types have their business unit looked up; for any other, UnidadNegocio returns an
// empty text without a query.
const QStringList kTiposConUnidad = {"OT", "PR",   "RM", "FC", "FCE", "NC", "NCFP", "ND",   "NDFP", "FP",
                                     "NP", "GF",   "TK", "TKFC", "CB", "CBFP", "CBCT", "OPG", "PG",  "REC"};

QString Cfg(const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); }

// The voucher's business unit (empty for a voucher not found or a type without one).
QString UnidadNegocio(const TrabajoImpresion& t) {
  if (!kTiposConUnidad.contains(vb::Trim(t.TC), Qt::CaseInsensitive)) return QString();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("Select UNegocio from v_mv_cpte WHERE TC = ") + db.SQLValue(vb::Variant(t.TC)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(t.SucNroLetra)),
                    rs);
  QString unidad;
  if (rs.State() == ado::adStateOpen && !rs.Eof())
    unidad = util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("UNegocio")));
  // Reached with or without a row; an empty result leaves the unit empty.
  db.CierraRecordset(rs);
  return unidad;
}

// An amount of the footer: empty when zero, else its plain text.
QString A(const vb::Currency& x) { return x.Raw() == 0 ? QString() : vb::CStr(vb::Variant(x)); }

}  // namespace

// Fills the company fields of the job first and builds the formulas from them. The printing code
// takes its headers from the same fields and from TextosDomicilio, so this has to run before the
// copies are printed.
void FormulasEmpresa(TrabajoImpresion& t) {
  const QString unidad = UnidadNegocio(t);
  QString puntoVenta, domicilioUnidad;
  // Called with an empty unit too. The point of sale and the unit's address have to be received
  // but are not used afterwards.
  ModGlobal::DatosEmpresaUnidadNegocio(unidad, t.empresaNombre, t.empresaCuit, t.empresaInicio, t.empresaIngresosBrutos,
                                       t.empresaCondicionIva, puntoVenta, domicilioUnidad);
  // The company's configured address, never the unit's.
  const QString localidad = Cfg("LOCALIDAD");
  const QString cpostal = Cfg("CPOSTAL");
  const QString telefono = vb::Trim(Cfg("TELEFONO"));
  // The punctuation is fixed, so a setting left blank still leaves its marks: without a postal
  // code the address contains "()".
  t.empresaDomicilio = vb::Trim(Cfg("CALLE")) + QStringLiteral(" ") + vb::Trim(Cfg("NUMERO")) + QStringLiteral(" (") +
                       vb::Trim(cpostal) + QStringLiteral(") ") + vb::Trim(Cfg("Localidad")) + QStringLiteral(" - ") +
                       vb::Trim(Cfg("PROVINCIA")) + QStringLiteral(" Tel:") + telefono;
  // Starts the list over before the first formula is added, so a footer from PieDePagoFactura has
  // to be added after this method.
  t.ReiniciaFormulas();
  if (!vb::IgualSinBlancos(t.TC, "IR") && !t.contable && !t.stock) {
    t.AgregaFormula(QStringLiteral("NombreEmpresa = '") + t.empresaNombre + QLatin1Char('\''));
    t.AgregaFormula(QStringLiteral("Direccion = '") + t.empresaDomicilio + QLatin1Char('\''));
    t.AgregaFormula(QStringLiteral("Localidad= '") + localidad + QLatin1Char('\''));
    t.AgregaFormula(QStringLiteral("CodigoPostal= '") + cpostal + QLatin1Char('\''));
    t.AgregaFormula(QStringLiteral("Telefono= 'Telefono:") + telefono + QLatin1Char('\''));
  }
  // Wider than the condition above: type IR and accounting jobs get these texts as well, though
  // not the formulas. A stock job keeps whatever the list held before.
  if (!t.stock) {
    t.TextosDomicilio = {QStringLiteral("Direccion = '") + t.empresaDomicilio + QLatin1Char('\''),
                         QStringLiteral(" Localidad= '") + localidad + QLatin1Char('\''),
                         QStringLiteral("CodigoPostal= '") + cpostal + QLatin1Char('\''),
                         QStringLiteral("Telefono= 'Telefono:") + telefono + QLatin1Char('\'')};
  }
  const QString variante = vb::Trim(t.Variante);
  const bool sinIva = QStringList{"STK5", "STK7", "RMC", "STK5CLIENTE"}.contains(variante, Qt::CaseInsensitive);
  // An ordinary invoice gets five company formulas and these two; type T3 gets only the five. The
  // description is looked up inside the branch, so jobs that do not print it make no query for it.
  if (!sinIva && !vb::IgualSinBlancos(t.TC, "T3") && !vb::IgualSinBlancos(t.TC, "IR") && !t.contable && !t.stock) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    const QString condicion =
        vb::CStr(db.DatosTabla(QStringLiteral("TA_CONDIVA"), t.empresaCondicionIva, QStringLiteral("DESCRIPCION"),
                               QStringLiteral("Codigo")));
    t.AgregaFormula(QStringLiteral("Condicion IVA= 'IVA:") + condicion + QLatin1Char('\''));
    t.AgregaFormula(QStringLiteral("CUIT= 'CUIT:") + t.empresaCuit + QLatin1Char('\''));
  }
  // The caller's formulas come after the company's, in their own order. An accounting or stock job
  // receives no formula from this method.
  if (!t.contable && !t.stock)
    for (const QString& f : t.FormulasReporte) t.AgregaFormula(f);
}

void PieDePagoFactura(TrabajoImpresion& t) {
  vb::Currency efectivo, tarjeta, otros, cheque;
  QString dEfectivo, dTarjeta, dOtros, dCheque;
  ModGlobal::ObtieneMediosPagoCpte(t.TC, t.SucNroLetra, efectivo, tarjeta, dEfectivo, dTarjeta, dOtros, otros, dCheque,
                                   cheque);
  QString prefijo = QStringLiteral("Su pago: ");
  // The prefix depends on the descriptions, not on the amounts: with all four blank it is dropped
  // even if an amount is present.
  if ((vb::Trim(dEfectivo) + vb::Trim(dTarjeta) + vb::Trim(dOtros) + vb::Trim(dCheque)).isEmpty()) prefijo.clear();
  QString leyenda = vb::Trim(Cfg("LEYENDACOMPROBANTES"));
  if (!leyenda.isEmpty()) {
    vb::Currency suma = efectivo;
    suma += tarjeta;
    suma += otros;
    suma += cheque;
    // With 100 in cash and 50 by card the sum is 150, and the legend goes indented and in
    // parentheses behind the payments. With a sum of zero the legend stands as configured and "Su
    // pago: " is dropped. Amounts that cancel out, such as 100 and -100, count as zero.
    if (suma.Raw() != 0) {
      leyenda = QStringLiteral("                      -> (") + leyenda + QLatin1Char(')');
    } else {
      prefijo.clear();
    }
  }
  // Zero amounts become empty texts but the blanks between the parts remain, so a payment only in
  // cash reads "Su pago: ", its description and amount, then a run of blanks before the legend.
  t.AgregaFormula(QStringLiteral("PieDePagina = '") + prefijo + dEfectivo + QLatin1Char(' ') + A(efectivo) +
                  QLatin1Char(' ') + dTarjeta + QLatin1Char(' ') + A(tarjeta) + QLatin1Char(' ') + dOtros +
                  QLatin1Char(' ') + A(otros) + dCheque + QLatin1Char(' ') + A(cheque) + leyenda + QLatin1Char('\''));
}

}  // namespace printing
