/*
 * Turns a requested voucher kind into a listing: which statement to run, which columns to show and
 * what each row puts in them. SeparaModo first splits the request into a type and flags, and that
 * Modo then steers the remaining steps. LeeAjustes supplies the settings, Eleccion reduces type,
 * flags, filter and settings to a number from 1 to 30, and Sentencia writes the SQL for that
 * number. DisposicionDe and Columnas give the headings, while LeeFila fills cells by position. The
 * same Modo has to reach all of them, or cells land under the wrong headings.
 */
#include "voucher/form/ConsultaComprobantes.h"

#include <QRegularExpression>
#include <cmath>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/FacturaAplicada.h"

namespace voucher::consulta {

namespace {

using vb::Igual;

// These types are listed from C_MV_CPTE, except a pending RMC, which Eleccion catches before it
// asks this question.
bool EsCompra(const QString& tc) { return EsUno(tc, {"FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "RMC"}); }
// Kept apart from EsCompra because these two are read from the entries in MV_ASIENTOS, where
// LeeFila has to join the voucher number from its parts and look the supplier's name up.
bool EsNotaProveedor(const QString& tc) { return EsUno(tc, {"NCPE", "NDPR"}); }

// The prefix of the statements that list only the prepared orders: every column of the header
// and the quantity still to invoice of the first line of the order that lies on a finished
// preparation and is not applied in full.
const QString kPreparado = QStringLiteral(
    " SELECT * FROM ( SELECT *  , (Select top 1 v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles  "
    "inner join mv_preparacion on mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and not "
    "mv_preparacion.fecha_finalizacion is null inner join v_mv_cpteinsumos on "
    "mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
    "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and mv_preparacion_detalles.IdArticulo = "
    "v_mv_cpteinsumos.IdArticulo"
    " LEFT JOIN VT_V_MV_INSUMOS_APLICACION on mv_preparacion_detalles.TC=VT_V_MV_INSUMOS_APLICACION.TCO_ORIGEN and "
    "mv_preparacion_detalles.IDCOMPROBANTE = VT_V_MV_INSUMOS_APLICACION.IdComprobanteOrigen and "
    "ltrim(mv_preparacion_detalles.IDARTICULO)=ltrim(VT_V_MV_INSUMOS_APLICACION.IDARTICULO) WHERE  "
    "v_mv_cpteinsumos.cantidadafacturar > 0"
    " and (V_MV_CPTEINSUMOS.cantidadafacturar - isnull(VT_V_MV_INSUMOS_APLICACION.CantidadAplicada,0)) > 0 and "
    "v_mv_cpteinsumos.TC=V_MV_CPTE.tc and  v_mv_cpteinsumos.idcomprobante= V_MV_CPTE.idcomprobante) as preparado");

// Both output columns carry the same text: OBSERVACIONES, or COMENTARIOS when that is null.
// LeeFila can therefore ask for either name. An OBSERVACIONES that is blank but not null still
// hides COMENTARIOS.
const QString kObservaciones = QStringLiteral(
    "CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN "
    "OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS ");

// The value of a field of the current row as text ("" for a null value and a missing field).
vb::Variant Valor(ado::Recordset& rs, const QString& campo) {
  // The statements select different columns, so a missing field is normal and reads as an empty
  // value. Statement 4, for instance, has no COMENTARIOS, yet LeeFila asks for it on every RM row.
  // The price is that a misspelt field name shows up as a blank cell and not as an error.
  const int i = rs.Fields().IndexOf(campo);
  return i < 0 ? vb::Variant() : rs.Fields().Item(i).Value();
}
QString Texto(ado::Recordset& rs, const char* campo) { return util::TextoCampo(Valor(rs, QLatin1String(campo))); }
// A date field with the lists' date format ("dd/mm/yy").
QString Fecha(ado::Recordset& rs, const char* campo) {
  // Null and missing dates leave here, before the format is applied, and give a blank cell.
  const vb::Variant v = Valor(rs, QLatin1String(campo));
  if (v.IsNull() || v.IsEmpty()) return QString();
  return vb::Format(v, ModGlobal::FmtFecha());
}
// A flag that is null or not selected counts as false, so statements that leave out ANULADA or
// APROBADO simply get no such mark in LeeFila.
bool Verdadero(ado::Recordset& rs, const char* campo) {
  const vb::Variant v = Valor(rs, QLatin1String(campo));
  if (v.IsNull() || v.IsEmpty()) return false;
  return vb::CBool(v);
}

}  // namespace

bool EsUno(const QString& tc, std::initializer_list<const char*> tipos) { return vb::IgualAAlguno(tc, tipos); }

// Looks the request up in a fixed table; a text that is not there passes through as the type
// itself with all flags off. "RM/PENDIENTES_COMPRAS" becomes RMC with soloPendientes, which
// Eleccion sends to statement 1. "FP/PENDIENTES" needs no flag, because statement 23 serves every
// FP and tests FINALIZADA itself. "FC/ANTICIPOS" comes out the same as a plain "FC", so a caller
// that must tell them apart has to keep the original text.
Modo SeparaModo(const QString& TC) {
  static const struct {
    const char* dado;
    const char* tc;
    bool pendientes;
    bool transporte;
    bool sinAcreditar;
  } modos[] = {{"RM/PENDIENTES", "RM", true, false, false},          {"NP/PENDIENTES", "NP", true, false, false},
               {"OT/PENDIENTES", "OT", true, false, false},          {"PR/PENDIENTES", "PR", true, false, false},
               {"RM/PENDIENTES_COMPRAS", "RMC", true, false, false}, {"FP/PENDIENTES", "FP", false, false, false},
               {"FC/ANTICIPOS", "FC", false, false, false},          {"RM/TRANSPORTE", "RM", false, true, false},
               {"FC/ACREDITAR", "FC", false, false, true}};
  for (const auto& m : modos) {
    if (Igual(TC, m.dado)) return {QString::fromLatin1(m.tc), m.pendientes, m.transporte, m.sinAcreditar};
  }
  return {TC, false, false, false};
}

// Sentencia writes its own WHERE and joins the filter with AND, so a filter that brings its own
// would break the statement. Only a leading one goes, in any letter case: " Where CUENTA = 5"
// becomes " CUENTA = 5".
QString QuitaWhereInicial(const QString& filtro) {
  // The lookahead demands that the word ends there, so a filter starting with a column such as
  // WHERE_X is left whole.
  static const QRegularExpression where(QStringLiteral("^\\s*where(?![A-Za-z0-9_@#$])"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString resultado = filtro;
  const QRegularExpressionMatch m = where.match(resultado);
  if (m.hasMatch()) resultado.remove(0, m.capturedLength());
  return resultado;
}

int DiasVigencia(const QString& valor) {
  const QString t = vb::Trim(valor);
  if (t.isEmpty() || !util::EsNumero(t)) return 0;
  return static_cast<int>(std::nearbyint(util::TextoANumero(t)));
}

Ajustes LeeAjustes() {
  Ajustes a;
  a.usaRemitoContado = CfgSi(QStringLiteral("UsaRemitoContado"));
  a.entregaParcialRemito = CfgSi(QStringLiteral("EntregaParcialRemito"));
  a.facturaNPPreparadas = CfgSiSinBlancos(QStringLiteral("FacturaNPPreparadas"));
  // The setting is read in reverse: "NO" to NPSinAprobar means that the pending PR lists show
  // approved rows only (statements 19 and 21).
  a.presupuestosAprobados = Igual(Cfg(QStringLiteral("NPSinAprobar")), "NO");
  a.vigenciaPresupuestos = DiasVigencia(Cfg(QStringLiteral("VigenciaPresupuestos")));
  // The server's date is asked for only when a limit is set. Otherwise the field keeps its initial
  // value and Sentencia adds no date condition.
  if (a.vigenciaPresupuestos > 0) a.fechaServidor = ModGlobal::FechaServidor().date();
  return a;
}

// Returns a condition that begins with AND, so it can only follow another condition; Sentencia
// puts it after the test on TC. The typed text is trimmed, wrapped in % so that it matches
// anywhere in the column, and quoted by SQLValue.
QString CondicionBusqueda(const QString& textoNombre, const QString& textoNumero, const data::DB_Dll& db) {
  const auto condicion = [&db](const char* columna, const QString& texto) {
    return QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" LIKE ") +
           db.SQLValue(vb::Variant(QLatin1Char('%') + vb::Trim(texto) + QLatin1Char('%'))) + QStringLiteral(" ");
  };
  // A box still showing its prompt, in any letter case, counts as empty; without this test the
  // prompt itself would be searched for.
  const auto escrito = [](const QString& texto, const QString& prompt) {
    return !texto.isEmpty() && texto.compare(prompt, Qt::CaseInsensitive) != 0;
  };
  QString busqueda;
  if (escrito(textoNombre, kPromptNombre)) busqueda = condicion("NOMBRE", textoNombre);
  // This assigns and does not append: when both boxes are filled, the number replaces the name
  // condition.
  if (escrito(textoNumero, kPromptNumero)) busqueda = condicion("IDCOMPROBANTE", textoNumero);
  return busqueda;
}

// The returned numbers are the case labels of Sentencia, so the two must change together. The
// tests run from the particular to the general and their order matters: pending kinds are caught
// before the plain type, and whatever matches nothing ends at 27 with a filter or 30 without. A
// filter of spaces counts as blank.
int Eleccion(const Modo& modo, const QString& filtro, const Ajustes& a) {
  const QString& tc = modo.tc;
  const bool blanco = vb::Trim(filtro).isEmpty();
  const bool pend = modo.soloPendientes;
  if (Igual(tc, "RMC") && pend) return 1;
  if (Igual(tc, "RM") && pend) {
    // EntregaParcialRemito counts only without a filter. With UsaRemitoContado on, a filter gives
    // 2 whatever the other setting says, while a blank filter gives 4, or 5 when partial delivery
    // is also on.
    if (!blanco) return a.usaRemitoContado ? 2 : 3;
    return a.usaRemitoContado && !a.entregaParcialRemito ? 4 : 5;
  }
  if (Igual(tc, "T3")) return 6;
  if (EsNotaProveedor(tc)) return blanco ? 8 : 7;
  if (EsCompra(tc)) return blanco ? 10 : 9;
  if (Igual(tc, "OT")) {
    if (pend) return 11;
    return blanco ? 13 : 12;
  }
  if (Igual(tc, "NP") && pend) {
    if (a.facturaNPPreparadas) return blanco ? 15 : 14;
    return blanco ? 17 : 16;
  }
  if (Igual(tc, "PR") && pend) {
    if (!blanco) return a.presupuestosAprobados ? 19 : 18;
    return a.presupuestosAprobados ? 21 : 20;
  }
  if (Igual(tc, "OC")) return 22;
  if (Igual(tc, "FP")) return 23;
  // Reached only by an RM that is not pending, and it must stay ahead of the general RM tests
  // below, which would otherwise list the transport request as ordinary RM rows.
  if (Igual(tc, "RM") && modo.esTransporte) return 24;
  // Here NP is the plain request, since the pending one has already returned. With
  // FacturaNPPreparadas on, it too is limited to prepared orders (25 or 29).
  const bool preparados = Igual(tc, "NP") && a.facturaNPPreparadas;
  if (!blanco) {
    if (preparados) return 25;
    if (EsUno(tc, {"RM", "NP"})) return 26;
    return 27;
  }
  if (Igual(tc, "RM")) return 28;
  if (preparados) return 29;
  return 30;
}

// Filtro enters as SQL text exactly as given, so it must be a complete condition without WHERE,
// and one with OR needs its own parentheses to keep the neighbouring AND tests in force. Columns
// that a statement leaves out reach LeeFila as blanks.
QString Sentencia(const Modo& modo, const QString& Filtro, const QString& busqueda, const Ajustes& a,
                  const data::DB_Dll& db) {
  const QString tipo = db.SQLValue(vb::Variant(util::TextoAncho(vb::Trim(modo.tc), 4)));
  // Serves the cases that Eleccion picks with or without a filter (1, 11, 22, 23 and 24): a blank
  // filter must not leave an AND with nothing after it. Cases chosen only for a filled filter
  // write the AND directly.
  const QString enlace = vb::Trim(Filtro).isEmpty() ? QString() : QStringLiteral(" AND ");
  QString vigencia;
  if (a.vigenciaPresupuestos > 0 && a.fechaServidor.isValid()) {
    // With 30 days and a server date of 31 March, the condition keeps rows dated from 1 March on.
    // Only the pending PR statements, 18 to 21, use it.
    vigencia = QStringLiteral(" and fecha >= ") + db.SQLValue(vb::Variant(a.fechaServidor.addDays(-a.vigenciaPresupuestos))) +
               QStringLiteral(" ");
  }
  // Shared start of several statements. It ends without a comma, so whatever a case appends must
  // open with a comma or with FROM.
  const QString cabeza = QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe");
  // Every column of the header; the invoices a credit note may apply to also what the standing
  // credit notes applied to each have credited.
  const QString todas =
      modo.sinAcreditar
          ? QStringLiteral("SELECT *, ") +
                AcreditadoSQL(QStringLiteral("V_MV_CPTE.TC"), QStringLiteral("V_MV_CPTE.IDCOMPROBANTE")) +
                QStringLiteral(" AS ACREDITADO FROM V_MV_CPTE  with(nolock)  WHERE ")
          : QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE ");
  switch (Eleccion(modo, Filtro, a)) {
    case 1:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM C_RemitosPendientes "
                            "with(nolock) WHERE TC = ") +
             tipo + QStringLiteral(" ") + busqueda + enlace + Filtro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 2:
      return cabeza + QStringLiteral(", '' AS OBSERVACIONES FROM V_RemitosPendientes with(nolock) WHERE TC = ") + tipo +
             QStringLiteral(" ") + busqueda + QStringLiteral(" AND ") + Filtro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    // Unlike 2 and 4, this reads the general view and not the one of pending vouchers, so the
    // tests on FINALIZADA and BLOQUEADA have to be written out.
    case 3:
      return cabeza + QStringLiteral(", ") + kObservaciones +
             QStringLiteral(",FechaHora_Grabacion FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = ") + tipo +
             busqueda + QStringLiteral(" AND ") + Filtro +
             QStringLiteral("  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC");
    case 4:
      return cabeza + QStringLiteral(" FROM V_RemitosPendientes with(nolock) WHERE TC = ") + tipo + busqueda +
             QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 5:
      return cabeza +
             QStringLiteral(",Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = "
                            "0 AND TC = ") +
             tipo + busqueda + QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC");
    // Takes neither type, search nor filter: the whole view is listed.
    case 6:
      return QStringLiteral("SELECT * FROM V_MV_CPTETERCEROS  with(nolock)  ORDER BY ID,IDCOMPROBANTE, IDCOMPLEMENTO");
    case 7:
      return QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = ") + tipo + QStringLiteral(" AND ") + Filtro +
             QStringLiteral(" ORDER BY SUCURSAL, NUMERO, LETRA DESC ");
    // Without a filter only the entry with SECUENCIA 1 is listed. Statement 7 has no such test, so
    // there the filter alone decides which entries appear. Neither uses the search text.
    case 8:
      return QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = ") + tipo +
             QStringLiteral(" AND SECUENCIA = 1 ORDER BY SUCURSAL, NUMERO, LETRA DESC");
    case 9:
      return QStringLiteral("SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = ") + tipo + busqueda + QStringLiteral(" AND ") +
             Filtro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC ");
    case 10:
      return QStringLiteral("SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = ") + tipo + busqueda +
             QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 11:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento,ID,FECHA, "
                            "Importe,FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE TC = ") +
             tipo + busqueda + enlace + Filtro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 12:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, "
                            "Importe,FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" AND ") + Filtro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 13:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, Importe "
                            "FROM V_OT_Pendientes with(nolock) WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" ") + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    // kPreparado opens an outer and an inner SELECT, and the closing ") as a" belongs to it. The
    // outer level is needed because SQL Server cannot test the alias preparado in the WHERE of the
    // SELECT that computes it. An order with no matching prepared line has a null there, fails
    // preparado>0 and drops out.
    case 14:
      return kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE TC = ") + tipo + busqueda +
             QStringLiteral(" AND ") + Filtro + QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY IDCOMPROBANTE DESC");
    case 15:
      return kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock)  WHERE TC = ") + tipo + busqueda +
             QStringLiteral(" AND FINALIZADA = 0 and anulada = 0") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY IDCOMPROBANTE DESC");
    // FechaPreparacion must stay in this list and in that of statement 17: LeeFila reads it to
    // mark a pending order as prepared, and without the column the mark would silently vanish.
    case 16:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, Importe, "
                            "FechaPreparacion, fechahora_grabacion,IdPalm,") +
             kObservaciones + QStringLiteral(",Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE  with(nolock)  WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" AND ") + Filtro +
             QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC");
    case 17:
      return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, "
                            "Importe,FechaPreparacion,fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,"
                            "fechahora_modificacion,") +
             kObservaciones + QStringLiteral(" FROM V_MV_CPTE with(nolock) WHERE TC = ") + tipo + busqueda +
             QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC");
    case 18:
      return cabeza + QStringLiteral(", comentarios,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" AND   ") + Filtro + vigencia +
             QStringLiteral(" AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
    case 19:
      return cabeza + QStringLiteral(", comentarios,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" AND APROBADO = 1 AND ") + Filtro + vigencia +
             QStringLiteral(" AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
    // V_PR_PENDIENTES replaces the test on FINALIZADA that 18 and 19 make on the general view. The
    // approval test is the only difference from 20.
    case 20:
      return cabeza + QStringLiteral(", comentarios FROM V_PR_PENDIENTES with(nolock)  WHERE TC = ") + tipo + busqueda + vigencia +
             QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 21:
      return cabeza + QStringLiteral(", comentarios FROM V_PR_PENDIENTES with(nolock)  WHERE TC = ") + tipo + busqueda + vigencia +
             QStringLiteral(" AND APROBADO = 1 ORDER BY IDCOMPROBANTE DESC");
    // C_MV_CPTE is tested on FINALIZADO, whereas the statements on V_MV_CPTE use FINALIZADA.
    // Garantia is selected for the "OCG" image key.
    case 22:
      return QStringLiteral(" SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, comentarios, "
                            "Garantia FROM C_MV_CPTE  with(nolock) WHERE TC = ") +
             tipo + busqueda + QStringLiteral(" AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0)") + enlace + Filtro +
             QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
    case 23:
      return cabeza + QStringLiteral(",Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = ") +
             tipo + QStringLiteral(" ") + enlace + Filtro + QStringLiteral(" ") + busqueda +
             QStringLiteral("  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
    // The tests on MV_APLICACION.TC discard rows without an application, so the outer join acts as
    // an inner one. Grouping by all selected columns then removes repeats: an RM applied by both
    // an FC and a TK gives two joined rows but one line. Both tables have a TC column, so a filter
    // must name the table as well.
    case 24:
      return QStringLiteral(
                 "SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, "
                 "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR "
                 " FROM         dbo.V_MV_Stock LEFT OUTER JOIN"
                 " dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = dbo.MV_APLICACION.IDComprobante_Origen AND"
                 " dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen"
                 " WHERE     (dbo.V_MV_Stock.TC = N'RM') AND (dbo.V_MV_Stock.IDVIAJE = N'TTE') AND "
                 "(dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = N'FC' OR dbo.MV_APLICACION.TC = N'TKFC' OR "
                 "dbo.MV_APLICACION.TC = N'TK') ") +
             enlace + Filtro +
             QStringLiteral(
                 " GROUP BY dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO,dbo.V_MV_Stock."
                 "FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA "
                 "DESC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO");
    // Differs from 14 in its conditions, which leave out complementary and blocked vouchers but do
    // not test ANULADA, and in its order, by date first.
    case 25:
      return kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = ") + tipo + busqueda +
             QStringLiteral(" AND ") + Filtro + QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc ");
    case 26:
      return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE  COMPLEMENTARIO = 0 AND TC = ") + tipo + busqueda +
             QStringLiteral(" AND ") + Filtro +
             QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0  ORDER BY  fecha DESC, idcomprobante desc  ");
    // Only the prefix in todas can supply ACREDITADO, so the request for invoices still to credit
    // must end here or in the default case, as type FC does.
    case 27:
      return todas + QStringLiteral("TC = ") + tipo + busqueda + QStringLiteral(" AND ") + Filtro +
             QStringLiteral(" ORDER BY  fecha DESC, idcomprobante desc  ");
    // Finished vouchers are listed too; it is 26, with a filter, that leaves them out.
    case 28:
      return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND BLOQUEADA = 0 AND TC = ") +
             tipo + busqueda + QStringLiteral(" ORDER BY  fecha DESC, idcomprobante desc  ");
    case 29:
      return kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE   TC = ") + tipo + busqueda + QStringLiteral(" ") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc  ");
    default:
      return todas + QStringLiteral("  TC = ") + tipo + busqueda + QStringLiteral(" ORDER BY  fecha DESC, idcomprobante desc  ");
  }
}

// Transport comes first because its type is RM, which the sales list below would claim. A type
// named nowhere here, such as TK, gets the general layout.
Disposicion DisposicionDe(const Modo& modo) {
  const QString& tc = modo.tc;
  if (modo.esTransporte) return Disposicion::Transporte;
  if (EsUno(tc, {"OT", "FC", "RM", "ND", "NC", "NCFP", "OP", "NP", "FP", "GF"})) return Disposicion::Ventas;
  if (EsCompra(tc) || EsNotaProveedor(tc)) return Disposicion::Compras;
  if (Igual(tc, "PR")) return Disposicion::Presupuestos;
  if (Igual(tc, "T3")) return Disposicion::Terceros;
  if (Igual(tc, "OC")) return Disposicion::OrdenesCompra;
  return Disposicion::General;
}

// The position of a heading is the index of the cell that LeeFila fills, so moving a column means
// changing the matching branch there.
std::vector<Columna> Columnas(Disposicion disposicion) {
  // Some titles hold non-ASCII letters ("Nº Int.", "Inf. Recepción"), so they are decoded as
  // UTF-8.
  const auto c = [](const char* titulo, int equis) { return Columna{QString::fromUtf8(titulo), equis}; };
  switch (disposicion) {
    case Disposicion::Transporte:
      return {c("ID", 5), c("COMPROBANTE", 18), c("COMPLEMENTO", 6), c("FECHA", 20), c("CUENTA", 13)};
    case Disposicion::Ventas:
      return {c("FECHA", 20), c("COMPROBANTE", 18), c("ID", 5), c("NOMBRE", 21), c("Referencia", 15), c("IMPORTE", 14)};
    case Disposicion::Compras:
      return {c("FECHA", 13), c("COMPROBANTE", 18), c("PROVEEDOR", 15), c("NOMBRE", 21), c("CONCEPTO", 21), c("IMPORTE", 14)};
    case Disposicion::Presupuestos:
      return {c("FECHA", 13), c("COMPROBANTE", 18), c("NOMBRE", 21), c("ID", 5), c("Referencia", 21), c("IMPORTE", 14)};
    case Disposicion::Terceros:
      return {c("Nº Int.", 7), c("FECHA", 13), c("COMPROBANTE", 18), c("ID", 4), c("FH Envio", 10), c("FH Recep", 10)};
    case Disposicion::OrdenesCompra:
      return {c("FECHA", 13),   c("PROVEEDOR", 13),   c("COMPROBANTE", 20),
              c("IMPORTE", 13), c("COMENTARIOS", 15), c("Inf. Recepción", 15)};
    case Disposicion::General:
      break;
  }
  return {c("FECHA", 13), c("COMPROBANTE", 18), c("CUENTA", 15), c("NOMBRE", 21), c("CONCEPTO", 21), c("IMPORTE", 14)};
}

// Each branch writes by the column positions of its layout: the amount is cell 5 for purchases but
// cell 3 for OC. Cells that a branch does not set stay empty. The row must come from the statement
// built for the same Modo.
Fila LeeFila(const Modo& modo, ado::Recordset& rs, data::DB_Dll& db) {
  Fila f;
  QString* c = f.celdas;
  const QString& tc = modo.tc;
  const bool anulada = Verdadero(rs, "ANULADA");
  if (modo.esTransporte) {
    c[1] = Texto(rs, "IDCOMPROBANTE");
    c[2] = Texto(rs, "IDCOMPLEMENTO");
    c[3] = Fecha(rs, "FECHA");
    c[4] = Texto(rs, "CUENTAPROVEEDOR");
  } else if (Igual(tc, "T3")) {
    c[0] = Texto(rs, "ID");
    c[1] = Fecha(rs, "FECHA");
    c[2] = Texto(rs, "IDCOMPROBANTE");
    c[3] = Texto(rs, "IDCOMPLEMENTO");
    c[4] = Texto(rs, "FECHAENVIADO");
    c[5] = Texto(rs, "FECHARECIBIDO");
  } else if (EsCompra(tc)) {
    c[0] = Fecha(rs, "FECHA");
    c[1] = Texto(rs, "IDCOMPROBANTE");
    c[2] = Texto(rs, "CUENTA");
    c[3] = Texto(rs, "NOMBRE");
    c[5] = Texto(rs, "IMPORTE");
  } else if (EsNotaProveedor(tc)) {
    c[0] = Fecha(rs, "FECHA");
    // The entries are read by the parts of the number: "0001", "00000012" and "A" give
    // "000100000012A".
    c[1] = Texto(rs, "SUCURSAL") + Texto(rs, "NUMERO") + Texto(rs, "LETRA");
    c[2] = Texto(rs, "CUENTA");
    // The account in cell 2 is the key of this lookup, so that cell has to be filled first. The
    // lookup is made for each row.
    c[3] = util::TextoCampo(db.DatosTabla(QStringLiteral("VT_PROVEEDORES"), vb::Trim(c[2]), QStringLiteral("RAZON_SOCIAL"),
                                          QStringLiteral("Codigo"), vb::Variant(8), QString(), true));
    c[4] = Texto(rs, "DETALLE");
    c[5] = Texto(rs, "IMPORTE");
  } else if (Igual(tc, "PR")) {
    c[0] = Fecha(rs, "FECHA");
    c[1] = Texto(rs, "IDCOMPROBANTE");
    c[2] = Texto(rs, "NOMBRE");
    c[4] = Texto(rs, "COMENTARIOS");
    c[5] = Texto(rs, "IMPORTE");
  } else if (Igual(tc, "OC")) {
    c[0] = Fecha(rs, "FECHA");
    c[1] = Texto(rs, "CUENTA") + QStringLiteral(" ") + Texto(rs, "NOMBRE");
    c[2] = Texto(rs, "IDCOMPROBANTE");
    c[3] = Texto(rs, "IMPORTE");
    c[4] = Texto(rs, "COMENTARIOS");
    // Finds the voucher of type IR in v_mv_stock whose origin is this order. It uses the number in
    // cell 2, which must already be set.
    c[5] = util::TextoCampo(db.DatosTabla(
        QStringLiteral("v_mv_stock"), QStringLiteral("OC"), QStringLiteral("idcomprobante"), QStringLiteral("TC_origen"),
        vb::Variant(8),
        QStringLiteral(" TC = 'IR' AND TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN =") + db.SQLValue(vb::Variant(c[2])), true));
  } else {
    // The recording time is preferred because it shows the hour. Statements that do not select it,
    // such as 2 and 4, and rows where it is blank fall back to the plain date.
    const vb::Variant grabacion = Valor(rs, QStringLiteral("FechaHora_Grabacion"));
    c[0] = grabacion.IsNull() || grabacion.IsEmpty() || vb::Trim(util::TextoCampo(grabacion)).isEmpty()
               ? Fecha(rs, "FECHA")
               : vb::Format(grabacion, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    c[1] = Texto(rs, "IDCOMPROBANTE");
    if (EsUno(tc, {"OT", "FC", "NP"})) c[2] = Texto(rs, "IDCOMPLEMENTO");
    c[3] = Texto(rs, "NOMBRE");
    if (EsUno(tc, {"NP", "FC", "RM"})) {
      c[4] = Texto(rs, "COMENTARIOS");
      // The general statements return both columns unmerged, so the second is tried when the first
      // is empty.
      if (c[4].isEmpty()) c[4] = Texto(rs, "OBSERVACIONES");
      // Set for NP and FC even when the text found is empty; RM rows show the text without the
      // highlight.
      f.referenciaResaltada = !Igual(tc, "RM");
    }
    // For invoices still to credit, the cell shows what SinAcreditar makes of the amount and the
    // sum already credited, and not the stored amount.
    c[5] = modo.sinAcreditar ? vb::CStr(vb::Variant(SinAcreditar(util::TextoAImporte(Valor(rs, QStringLiteral("IMPORTE"))),
                                                                util::TextoAImporte(Valor(rs, QStringLiteral("ACREDITADO"))))))
                             : Texto(rs, "IMPORTE");
  }
  // The image key: the kind, "Anulado" for an annulled row, "OCG" for a purchase order under
  // guarantee, "Aprobado" for an approved row (and a prepared order among the pending ones).
  f.claveImagen = tc;
  // Annulled wins over every other mark, so an approved and annulled voucher shows as annulled.
  // Supplier notes skip this test.
  if (anulada && !EsNotaProveedor(tc)) {
    f.claveImagen = QStringLiteral("Anulado");
  } else if (Igual(tc, "OC")) {
    // An OC never gets as far as the approved mark: statement 22 lists approved orders only, so
    // the mark would tell nothing, and the guarantee is shown instead.
    if (Verdadero(rs, "GARANTIA")) f.claveImagen = QStringLiteral("OCG");
  } else if (Verdadero(rs, "APROBADO") ||
             (Igual(tc, "NP") && modo.soloPendientes && Igual(Texto(rs, "TC"), "NP") &&
              !Valor(rs, QStringLiteral("FechaPreparacion")).IsNull() && !Valor(rs, QStringLiteral("FechaPreparacion")).IsEmpty())) {
    // A pending NP with a preparation date shares this key with approved rows, so the image alone
    // does not tell the two apart.
    f.claveImagen = QStringLiteral("Aprobado");
  }
  return f;
}

}  // namespace voucher::consulta
