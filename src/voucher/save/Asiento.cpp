// The save: the journal-line writer of the save's entries (one MV_ASIENTOS row per line,
// appended to the save's sentence list), its rounding line, the perception-account test of the
// other-concepts grid and the global discount including VAT.

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using vb::Igual;

namespace {

QString Texto(const QString& valor) { return Db().SQLValue(vb::Variant(valor)); }
QString Numero(const vb::Currency& valor) { return Db().SQLValue(vb::Variant(valor), QStringLiteral("@")); }
// The cast drops the decimals without rounding, so 12.9 becomes 12.
QString Entero(double valor) { return QString::number(static_cast<qint64>(valor)); }

}  // namespace

// Replaces the whole entry state, so line counter, totals and header flag fall back to their
// defaults before a new entry. It copies values out of Grabacion and the voucher instead of
// reading them later: AP_TC, AP_SucNroLetra and the exchange rate have to be in place before this
// call, and a later change to them does not reach the entry.
void MotorGrabacion::ReiniciaAsiento() {
  Grabacion.Asiento = EstadoAsiento();
  EstadoAsiento& a = Grabacion.Asiento;
  a.CuentaCpte = vb::Trim(TextoCampo(QStringLiteral("CUENTA")));
  a.TcCpte = FNTC();
  a.ArtExentoaNoGrav = CfgSi(QStringLiteral("ArtExentoaNoGrav"));
  a.AP_TC = Grabacion.AP_TC;
  a.AP_SucNroLetra = Grabacion.AP_SucNroLetra;
  a.AstIdMotivo = util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("IDMOTIVOVTA"))), 4);
  MonedaDelAsiento();
}

void MotorGrabacion::MonedaDelAsiento() {
  EstadoAsiento& a = Grabacion.Asiento;
  // The voucher's currency; the first one ("1") is the local currency.
  const QString moneda = vb::Trim(Comprobante.MonedaCpte);
  // A blank currency counts as local, and the rate is then forced to 1 whatever Grabacion.Cotiza
  // holds. Any other code takes that rate as it stands.
  if (moneda.isEmpty() || moneda == QStringLiteral("1")) {
    a.AstMoneda = QStringLiteral("   1");
    a.AstCotizacion = vb::Currency(1);
  } else {
    a.AstMoneda = util::CodigoSQL(moneda, 4);
    a.AstCotizacion = Grabacion.Cotiza;
  }
}

// The box stored in Grabacion wins over the session's current one and is returned as it is,
// without passing through CodigoSQL. An empty result means no box, which AgregaRenglonAsiento
// writes as NULL.
QString MotorGrabacion::CajaDelComprobante() const {
  if (!Grabacion.CajaAlmacenada.isEmpty()) return Grabacion.CajaAlmacenada;
  const QString caja = vb::Trim(ModGlobal::Estado().CajaActual);
  return caja.isEmpty() ? QString() : util::CodigoSQL(caja, 4);
}

// Writes the line described by the Ast fields, which the caller fills beforehand. A blank account
// or a zero amount returns before anything changes: no sequence number is used up, the totals stay
// put, and a pending header block waits for the next line that is really written.
void MotorGrabacion::AgregaRenglonAsiento() {
  EstadoAsiento& a = Grabacion.Asiento;
  if (vb::Trim(a.AstCuenta).isEmpty() || a.AstImporte == vb::Currency()) return;
  a.AstSecuencia = static_cast<std::int16_t>(a.AstSecuencia + 1);

  clsTotales& t = Totales();
  // This column list is shared state, so it is emptied first; otherwise columns of an earlier
  // statement would end up in this INSERT.
  ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
  campos.Vaciar();
  const auto col = [&](const char* nombre, const QString& literal) { campos.Agregar(QLatin1String(nombre), literal); };

  // Header of the line (columns 1 to 21).
  const QString fecha = TextoCampo(QStringLiteral("FECHA"));
  col("Fecha", Texto(fecha));
  col("FechaSubDiario", Texto(fecha));
  col("Mes_Operativo", Texto(QString::number(vb::Month(vb::Variant(fecha)))));
  col("[NUMERO ASIENTO]", Entero(a.AstNumeroAsiento));
  col("Cuenta", Texto(a.AstCuenta));
  col("SucursalCuenta", Entero(vb::Val(vb::Trim(a.AstSucursalCuenta))));
  col("Secuencia", QString::number(a.AstSecuencia));
  // The total goes in without its sign here (-150.00 is written as 150.00), unlike the LIVA_
  // amounts below, which are multiplied by the voucher's sign.
  col("CabImporte", Numero(t.mTotal < vb::Currency() ? -t.mTotal : t.mTotal));
  col("[Debe-Haber]", Texto(a.AstDebeHaber));
  col("Importe", Numero(a.AstImporte));
  col("Periodo", Texto(a.AstPeriodo));
  col("TC", Texto(a.AstTC));
  col("Sucursal", Texto(a.AstSucursal));
  col("Numero", Texto(a.AstNumero));
  col("Letra", Texto(a.AstLetra));
  col("Tipo_Reg", Texto(a.AstTipoReg));
  // The cut to 200 characters comes before the apostrophes are removed, so a 200-character text
  // with two apostrophes ends up with 198.
  col("Detalle", Texto(vb::Left(vb::Trim(TextoCampo(QStringLiteral("CONCEPTO"))), 200).remove(QLatin1Char('\''))));
  col("Moneda", Texto(util::CodigoSQL(a.AstMoneda, 4)));
  col("cotizacion", Numero(a.AstCotizacion));
  const QString vendedor = vb::Trim(TextoCampo(QStringLiteral("IdVendedor")));
  col("IdVendedor", vendedor.isEmpty() ? QStringLiteral("Null") : Texto(util::CodigoSQL(vendedor, 4)));
  col("IdMotivo", Texto(util::CodigoSQL(vb::Trim(a.AstIdMotivo), 4)));

  // Header and VAT-book block (22 to 42): the first line written of an entry that asks for it.
  if (!a.AstCabeceraGrabada) {
    // Raised as soon as the block starts, so the following lines of the entry leave these columns
    // out and the VAT-book amounts are not repeated on each line.
    a.AstCabeceraGrabada = true;
    const int signo = gCmnCpte().ObtieneSignoComprobante(a.TcCpte, true);
    // With a sign of -1, a total of 121.00 is written as -121.00. The rates further down go
    // through alicuota instead and carry no sign.
    const auto firmado = [&](const vb::Currency& v) { return Numero(v * static_cast<double>(signo)); };
    col("CabCuenta", Texto(vb::Trim(TextoCampo(QStringLiteral("CUENTA")))));
    col("CabNombre", Texto(vb::Trim(TextoCampo(QStringLiteral("NOMBRE")))));
    col("CabCuit", Texto(vb::Trim(TextoCampo(QStringLiteral("DOCUMENTONUMERO")))));
    col("CabCondIVA", Texto(util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))), 4)));
    col("LIVA_TIPO", Inicio.EsDebitosProveedores ? QStringLiteral("'Compras'") : QStringLiteral("'Ventas'"));
    col("LIVA_TOTAL", firmado(t.mTotal));
    col("LIVA_IMPNETOGRAV", firmado(t.mNetoGravado));
    // With ArtExentoaNoGrav on, mNetoNOGravadoInsumos moves from this column to LIVA_EXENTO. For a
    // non-taxed net of 100, of which 30 is that part, and an internal tax of 5, the two columns
    // hold 70 and 35 instead of 100 and 5; their sum stays 105, so both expressions must change
    // together.
    col("LIVA_IMPNETONGRAV",
        firmado(a.ArtExentoaNoGrav ? t.mNetoNoGravado - t.mNetoNOGravadoInsumos : t.mNetoNoGravado));
    col("LIVA_IMPIVA", firmado(t.mImporteIVA));
    col("LIVA_IMPIVAREC", firmado(t.mImporteIVARec));
    col("LIVA_IMPIVA2", firmado(t.mImporteIVA2));
    col("LIVA_IMPIVA3", firmado(t.mImporteIVA3));
    col("LIVA_EXENTO",
        firmado(a.ArtExentoaNoGrav ? t.mImpuestoInterno + t.mNetoNOGravadoInsumos : t.mImpuestoInterno));
    col("LIVA_ITC", firmado(t.mImpuestoITC));
    col("LIVA_RET_GANANCIAS", Numero(vb::Currency()));
    col("LIVA_RET_IBTOS", firmado(t.mPercepcionIBrutos));
    col("LIVA_RET_PERC", firmado(t.mPercepcionIVA));
    const auto alicuota = [&](const QString& v) {
      return Db().SQLValue(vb::Variant(util::TextoANumero(v)), QStringLiteral("@"));
    };
    col("LIVA_ALICIVA", alicuota(t.mAlicIVA));
    col("LIVA_ALICIVAREC", alicuota(t.mAlicIVARec));
    col("LIVA_ALICIVA2", alicuota(t.mAlicIVA2));
    col("LIVA_ALICIVA3", alicuota(t.mAlicIVA3));
  }

  // Bank block (43 to 48), or the header's due date alone.
  if (!vb::Trim(a.AstIdBanco).isEmpty()) {
    col("IdBanco", Texto(util::CodigoSQL(vb::Trim(a.AstIdBanco), 4)));
    col("NroComprobanteBancario", Texto(util::CodigoSQL(a.AstNroComprobanteBancario, 0)));
    col("Clearing", QString::number(a.AstClearing));
    col("ChPropio", a.AstChPropio ? QStringLiteral("1") : QStringLiteral("0"));
    // Qt's pattern needs MM for the month, since mm means minutes there; the vb::Format patterns
    // in this function write the month as mm.
    col("Vencimiento", Texto(a.AstVencimiento.isValid() ? a.AstVencimiento.toString(QStringLiteral("dd/MM/yyyy"))
                                                        : QString()));
    col("CuentaOrigen", Texto(a.CuentaCpte));
  } else {
    const QString vence = TextoCampo(QStringLiteral("Vencimiento"));
    if (vb::IsDate(vb::Variant(vence))) {
      // Parsing and formatting again gives the date one fixed layout, however it was typed in the
      // field. Text that is not a date becomes Null.
      col("Vencimiento", Texto(vb::Format(vb::Variant(vb::CDate(vb::Variant(vence))), QStringLiteral("dd/mm/yyyy"))));
    } else {
      col("Vencimiento", QStringLiteral("Null"));
    }
  }

  // Card block (49 to 53).
  if (a.AstEsTarjeta) {
    col("TJ_NroSocio", Texto(vb::Trim(a.AstTJNroSocio)));
    col("TJ_NroCupon", Texto(vb::Trim(a.AstTJNroCupon)));
    // Val reads only the leading number, so "3 cuotas" gives 3 and a blank text gives 0.
    col("TJ_Cuotas", QString::number(static_cast<qint64>(vb::Val(a.AstTJCuotas))));
    col("TJ_Autorizo", Texto(a.AstTJAutorizo));
    col("TJ_Observaciones", Texto(a.AstTJObservaciones));
  }

  // The session (54 to 57).
  session::EstadoModGlobal& s = ModGlobal::Estado();
  const QString usuario = vb::Trim(s.UsuarioActual);
  col("USUARIO_LOGEADO", usuario.isEmpty() ? QStringLiteral("NULL") : Texto(vb::Left(usuario, 50)));
  // A box set on the line itself takes precedence over the voucher's box.
  const QString caja = vb::Trim(a.AstCaja).isEmpty() ? CajaDelComprobante() : util::CodigoSQL(vb::Trim(a.AstCaja), 4);
  col("IdCajas", caja.isEmpty() ? QStringLiteral("NULL") : Texto(caja));
  const QString unegocio = s.UnidadNegocioActual;
  // The session may hold the word Null as its business unit; it is then written unquoted, as SQL
  // NULL and not as a text.
  col("Unegocio", Igual(vb::Trim(unegocio), QStringLiteral("Null")) ? unegocio : Texto(unegocio));
  col("FechaHora_Grabacion", Texto(vb::Format(vb::Variant(vb::Now()), QStringLiteral("dd/mm/yyyy hh:mm:ss"))));

  // Origin block (58, 59).
  if (!vb::Trim(a.AP_SucNroLetra).isEmpty() || Inicio.EsDebitoProveedorAutomatico || Grabacion.MutualesFacturadas) {
    // The two columns pick their source separately: the type falls back to the Mutual value when
    // AP_TC is "...", the number when AP_SucNroLetra is blank.
    col("Tc_Origen", Texto(a.AP_TC == QStringLiteral("...") ? a.TcMutual : a.AP_TC));
    col("CPTE_ORIGEN", Texto(vb::Trim(a.AP_SucNroLetra).isEmpty() ? a.SucNroLetraMutual : a.AP_SucNroLetra));
  }

  QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
  ModGlobal::ArmaInsertSQL(sentencia, campos, true);
  // The INSERT is only queued here, in the order the lines are added.
  AgregaSentencia(Grabacion.ListaDeSentencias, sentencia);
  Grabacion.NumerosTomados.Asiento(QString::number(vb::Month(vb::Variant(fecha))), a.AstPeriodo, a.AstTipoReg,
                                   Entero(a.AstNumeroAsiento));

  // Only written lines reach these totals, and a side other than D or H adds to neither.
  if (Igual(a.AstDebeHaber, QStringLiteral("D"))) {
    a.AstTotalDebe += a.AstImporte;
  } else if (Igual(a.AstDebeHaber, QStringLiteral("H"))) {
    a.AstTotalHaber += a.AstImporte;
  }
}

// Works out the line that balances an entry whose sides differ by less than the tolerance. With
// debit 100.00, credit 99.98 and a tolerance of 0.05, it returns 0.02 on side H. False means
// either already balanced or too far apart, and the output arguments are then left untouched.
bool MotorGrabacion::AjusteRedondeoAsiento(const vb::Currency& TotalDebe, const vb::Currency& TotalHaber, QString& Cuenta,
                                        vb::Currency& Importe, QString& DebeHaber) {
  QString cuenta = vb::Trim(Cfg(QStringLiteral("CuentaRedondeoAsientos")));
  if (cuenta.isEmpty()) cuenta = vb::Trim(Cfg(QStringLiteral("CompraCuentaRedondeo")));
  const QString alternativa = Cfg(QStringLiteral("CuentaDesCuentosOtorgados"));
  if (TotalDebe == TotalHaber) return false;
  const vb::Currency diferencia = TotalDebe - TotalHaber;
  const vb::Currency tolerancia = util::TextoAImporte(Cfg(QStringLiteral("ToleranciaRedondeo")));
  const vb::Currency absoluta = diferencia < vb::Currency() ? -diferencia : diferencia;
  // The limit itself is excluded: a difference of 0.05 with a tolerance of 0.05 is refused, and a
  // tolerance of zero refuses every difference.
  if (!(absoluta < tolerancia)) return false;
  Cuenta = cuenta.isEmpty() ? alternativa : cuenta;
  DebeHaber = diferencia > vb::Currency() ? QStringLiteral("H") : QStringLiteral("D");
  Importe = absoluta;
  return true;
}

// Looks from row 1 for the account in column 3, counting only rows with text in column 0 and a
// nonzero amount in column 1. An account listed with amount zero therefore does not count as
// present, and without a grid the answer is false.
bool MotorGrabacion::ExisteCuentaEnConceptos(const QString& Cuenta) {
  if (!MSFlexGrid3) return false;
  const ui::FlexGrid& g = *MSFlexGrid3;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    if (vb::Trim(g.TextMatrix(fila, 0)).isEmpty()) continue;
    if (util::TextoAImporte(g.TextMatrix(fila, 1)) == vb::Currency()) continue;
    if (Igual(vb::Trim(g.TextMatrix(fila, 3)), vb::Trim(Cuenta))) return true;
  }
  return false;
}

// Derives the discount as the gap between the sum of the components and the final total. With
// 100.00 of parts before VAT, 21.00 of VAT on them, the rest zero and a total of 108.90, the
// result is 12.10. A component added to mTotal has to be added here too, or it would distort the
// discount.
vb::Currency MotorGrabacion::fnImpDtoConIVA() {
  const clsTotales& t = Totales();
  return t.mRepuestosSinIVA + t.mServiciosSinIVA + t.mOtrosSinIVA + t.mImporteIVAInsumos + t.mImporteIVAOtros +
         t.mImpuestoInterno - t.mImpuestoITC + t.mPercepcionIVA + t.mPercepcionIBrutos - t.mTotal;
}

}  // namespace voucher
