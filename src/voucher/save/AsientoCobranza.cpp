// The save: the collection entry of a voucher paid at once: the receipt (type, number, entry
// number), the customer's line, one line per payment row of the totals dialog and the discount
// line, the receipt's application row, the receipt's own header row and the balance check.
#include <cmath>
#include <utility>

#include "common/sql/EstadoComun.h"
#include "common/sql/Registros.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using vb::Igual;

namespace {

// Takes out all apostrophes, so O'1 becomes O1. The stored-number search and the existence test
// both compare in this form.
QString SinApostrofos(const QString& v) { return QString(v).remove(QLatin1Char('\'')); }
// Pads with zeros to eight digits, so 42 becomes 00000042. A longer number is not cut.
QString Ocho(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

// The number after the highest stored voucher of the type, point of sale and letter.
QString SiguienteGuardado(const QString& tc, const QString& suc, const QString& letra) {
  ado::Recordset rs;
  // The key is read by position: four characters of point of sale, eight of number, then the
  // letter at position 13. With the point of sale and letter fixed and the number zero-padded, the
  // highest text is also the highest number.
  Db().AbrirRecordset(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_CPTE WHERE TC = ") +
                          Db().SQLValue(vb::Variant(SinApostrofos(tc))) +
                          QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") +
                          Db().SQLValue(vb::Variant(SinApostrofos(suc))) +
                          QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") +
                          Db().SQLValue(vb::Variant(SinApostrofos(letra))),
                      rs);
  // This value stands when no voucher matches: MAX then gives a row without a value, and ultimo
  // stays blank.
  QString numero = QStringLiteral("00000001");
  if (rs.State() != ado::adStateClosed && !rs.Eof()) {
    const QString ultimo = vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("ULTIMO")))));
    // Only the number part of the key is raised: 000100000041A gives 41, then 00000042.
    if (!ultimo.isEmpty()) numero = Ocho(static_cast<qint64>(vb::Val(ClaveComprobante::DeTexto(ultimo).Numero())) + 1);
  }
  Db().CierraRecordset(rs);
  return numero;
}

// The collection entry of one save, step by step over the values its steps hand on; a step that
// ends the save answers false (its message already shown).
struct CorridaCobranza : grabacion::CorridaAsiento {
  using CorridaAsiento::CorridaAsiento;

  // Kept apart because Cierre points Grabacion.SucNroLetra at the receipt for a moment and
  // rebuilds the voucher's key from these three.
  QString sucVoucher, nroVoucher, letraVoucher;  // the voucher's own key
  // The register that belongs to the receipt's accounting type. It is held beside a.AstTipoReg,
  // which may still carry the register of the sales entry until NumeroAsiento compares the two.
  QString tipoRegRecibo;
  // Set from the total collected in NumeroAsiento and posted as the customer's line in Lineas.
  vb::Currency importeCliente;

  bool Cabeza();          // 1-11: the head of the entry and its accounts
  bool NumeroRecibo();    // 12-17: the receipt's number and book counter
  bool NumeroAsiento();   // 18-22: the amount collected and the entry's number
  bool Lineas();          // 23-26, the payment rows, the discount and the application
  bool Cierre();          // the receipt's header row and the balance check
};

bool CorridaCobranza::Cabeza() {
  a.ListadoAsiento.clear();
  // Must run before Grabacion.TC is overwritten with the receipt's type further down, or the text
  // would name the receipt and not the voucher being collected.
  m.PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("Cob.") + vb::Trim(m.Grabacion.TC) + QStringLiteral(" ") +
                                            m.Grabacion.SucNroLetra);
  a.LimpiaPago();

  // Head of the entry.
  fecha = m.TextoCampo(QStringLiteral("FECHA"));
  a.AstPeriodo = QString::number(ModGlobal::ObtienePeriodo(fecha)).trimmed();
  a.AstSecuencia = 0;
  // The payment rows add to these totals with +=, so amounts from an earlier save would be counted
  // again without this reset.
  a.CobradoEfectivo = a.CobradoCheques = a.CobradoTarjetas = vb::Currency();
  a.DescripcionTarjetas.clear();
  a.IdComprobanteRecibo.clear();
  sucVoucher = vb::Trim(m.TextoCampo(QStringLiteral("SUCURSAL")));
  nroVoucher = vb::Trim(m.TextoCampo(QStringLiteral("NUMERO")));
  letraVoucher = vb::Trim(m.TextoCampo(QStringLiteral("LETRA")));
  m.Grabacion.SucNroLetra = sucVoucher + nroVoucher + letraVoucher;
  const QString tipoNumeracion = vb::Trim(m.Grabacion.TC);
  // FP and NCFP are collected with a CBFP receipt, and all other types with CBCT.
  a.TCRecibo = (Igual(tipoNumeracion, QStringLiteral("FP")) || Igual(tipoNumeracion, QStringLiteral("NCFP")))
                   ? QStringLiteral("CBFP")
                   : QStringLiteral("CBCT");
  m.Grabacion.TC = a.TCRecibo;
  a.AstLetra = letraVoucher;
  a.AstTotalDebe = vb::Currency();
  a.AstTotalHaber = vb::Currency();
  const QString base = m.FNTC();
  // This flag turns the sides of the entry round: the customer's line goes to D instead of H, and
  // the payment rows swap sides to match.
  a.EsNotaCredito = Igual(base, QStringLiteral("NC")) || Igual(base, QStringLiteral("NCFP"));

  QString retIva, retIB, retGan, descuento;
  ast::CuentasRetenciones(retIva, retIB, retGan, descuento, true);
  // The discount account returned with the withholding accounts comes first; the configured one is
  // used when that is blank.
  a.CuentaDescuento = vb::Trim(descuento).isEmpty() ? vb::Trim(Cfg(QStringLiteral("CuentaDesCuentosOtorgados")))
                                                     : vb::Trim(descuento);
  // The three withholding accounts are only tested for being filled in. They are locals and no
  // line of this entry posts to them, yet a blank one ends the save before a receipt number is
  // looked up.
  if (vb::Trim(retIva).isEmpty()) return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Retenciones Percepciones"));
  if (vb::Trim(retIB).isEmpty()) return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Retencion Ingresos Brutos"));
  if (vb::Trim(retGan).isEmpty()) return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Retencion de Ganancias"));

  // The receipt's type translated to its accounting type. It has to be known before the next
  // lookup, which derives the register from it.
  a.AstTC = vb::Trim(ast::EquivalenciaTC(a.TCRecibo));
  if (a.AstTC.isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable"));
  }
  tipoRegRecibo = ast::ObtieneTipoRegCont(a.AstTC);

  // Without a sales entry in this save, the receipt stands at the voucher's own point of sale and
  // in the register of its own type, not in what an earlier save left.
  if (!a.AsientoVentasEscrito) {
    a.AstSucursal = sucVoucher;
    a.AstTipoReg = tipoRegRecibo;
  }

  return true;
}

bool CorridaCobranza::NumeroRecibo() {
  // Receipt number at the voucher's point of sale.
  QString tcRecibo = a.TCRecibo;
  QString suc = QStringLiteral("*") + a.AstSucursal;
  QString numero;
  QString letra = a.AstLetra;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tcRecibo, suc, numero, letra, modifica, false, fecha,
                               ModGlobal::Estado().UnidadNegocioActual, true);
  // The number was asked for with a star before the point of sale. Both variables go back to their
  // plain values here, so that the star does not end up in the receipt's key or in the searches
  // below.
  suc = a.AstSucursal;
  letra = a.AstLetra;
  if (vb::Trim(numero).isEmpty()) numero = QStringLiteral("00000001");
  // The proposed number may already be stored. If 00000050 is proposed and exists while the
  // highest stored is 00000057, the receipt takes 00000058.
  if (Db().ExisteEnTabla(QStringLiteral("V_MV_CPTE"), SinApostrofos(suc + numero + letra), QStringLiteral("IDCOMPROBANTE"),
                         nullptr, vb::Variant(8),
                         QStringLiteral(" TC = ") + Db().SQLValue(vb::Variant(SinApostrofos(a.TCRecibo))) +
                             QStringLiteral(" AND IDCOMPROBANTE = ") +
                             Db().SQLValue(vb::Variant(SinApostrofos(suc + numero + letra))))) {
    numero = SiguienteGuardado(a.TCRecibo, suc, letra);
  }
  {
    QString sql;
    QString l = letra;
    // The book counter is set to the number after this one: receipt 00000058 leaves 00000059. The
    // statement comes back in sql and joins the save's list.
    ast::GrabaUltimoNroComprobante(a.TCRecibo, QStringLiteral("Ventas"), suc, Ocho(static_cast<qint64>(vb::Val(numero)) + 1),
                                   l, true, sql, false);
    AgregaSentencia(m.Grabacion.ListaDeSentencias, sql);
  }
  QString entrada;
  if (ast::NumeroAsientoComprobante(a.TCRecibo, suc, numero, letra, entrada, QString(), true)) {
    numero = SiguienteGuardado(a.TCRecibo, suc, letra);
  }
  a.AstNumero = numero;
  // Point of sale, number and letter in one text. AplicacionRecibo later splits this same key
  // again, so the order of the parts matters.
  a.IdComprobanteRecibo = suc + numero + letra;
  if (vb::Trim(a.AstTipoReg).isEmpty()) a.AstTipoReg = tipoRegRecibo;

  return true;
}

bool CorridaCobranza::NumeroAsiento() {
  // The debits against the amount collected.
  importeCliente = t.mTotalCobrado;
  // Asks only when the debits exceed what was collected plus the credits. With debits of 1000, 700
  // collected and 200 of credits, 900 falls short and the operator must confirm; equal sums pass
  // without a question. Any answer but yes ends the save.
  if (t.mTotalCobrado + t.mTotalCreditos != t.mTotalDebitos && t.mTotalDebitos > t.mTotalCobrado + t.mTotalCreditos) {
    if (ui::Operador::Actual().MsgBox(QStringLiteral("La suma de Debitos Supera el Total Cobrado, El sistema ajustara los "
                                                     "Importes a Aplicar, - Confirma???"),
                                      ui::vbInformation | ui::vbYesNo, QStringLiteral("Atencion!")) != ui::vbYes) {
      return m.FinGrabacionAsiento(QStringLiteral("La suma de los Debitos supera el Total Cobrado!"));
    }
  }

  // Entry number.
  mes = vb::Month(vb::Variant(fecha));
  // The number is asked for in the receipt's own register, for the month and period of the
  // voucher's date, whatever register a.AstTipoReg holds at this point.
  a.AstNumeroAsiento = ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)),
                                                   ast::PeriodoContable(vb::Variant(a.AstPeriodo)),
                                                   ast::TipoRegistro(tipoRegRecibo));
  // When the sales entry went to another register, the two numberings do not touch and the number
  // found stands. In the same register it would be given twice: if the sales entry took 120, the
  // lookup still answers 120 and the collection must use 121.
  if (vb::Trim(a.AstTipoReg) != vb::Trim(tipoRegRecibo)) {
    a.AstTipoReg = tipoRegRecibo;
  } else if (a.AsientoVentasEscrito) {
    // The sales entry of this save took that number already, unstored yet.
    a.AstNumeroAsiento += 1;
  }
  a.AstCabeceraGrabada = true;

  return true;
}

bool CorridaCobranza::Lineas() {
  // Customer's line.
  a.AstCuenta = a.CuentaCpte;
  a.AstSucursalCuenta = QString::number(static_cast<qint64>(vb::Val(vb::Trim(m.TextoCampo(QStringLiteral("SucursalCuenta"))))));
  // A collection credits the customer (H) against payments on D. With a credit note the money goes
  // back, so the customer is on D and the payments are on H.
  a.AstDebeHaber = a.EsNotaCredito ? QStringLiteral("D") : QStringLiteral("H");
  a.AstImporte = importeCliente;
  a.ListadoAsiento += QStringLiteral("\rCliente ") + a.AstCuenta + QStringLiteral("  ") + a.AstDebeHaber +
                      QStringLiteral(" ") + a.AstImporte.ToInvariantText();
  // A zero amount adds no line to the entry, though it still appears in the listing shown if the
  // balance check fails.
  if (a.AstImporte > vb::Currency()) m.AgregaRenglonAsiento();
  // Set back so that the payment and discount lines do not carry the customer's branch.
  a.AstSucursalCuenta = QStringLiteral("0");

  // Payment rows.
  if (!m.LineasMediosDePago()) return false;

  // Discount line.
  a.LimpiaPago();
  // The discount has its own account and is posted after the payment reset, so nothing of the last
  // payment row goes with it. Without a discount no line is added.
  a.AstCuenta = a.CuentaDescuento;
  a.AstDebeHaber = QStringLiteral("D");
  a.AstImporte = t.mTotalDescuentos;
  if (a.AstImporte > vb::Currency()) m.AgregaRenglonAsiento();

  // Application row.
  m.AplicacionRecibo();

  return true;
}

bool CorridaCobranza::Cierre() {
  // End of the collection entry: the receipt's own header row.
  m.Grabacion.SucNroLetra = a.IdComprobanteRecibo;
  m.ActualizaDetalleComprobante(m.Grabacion.ListaDeSentencias, a.TCRecibo, a.IdComprobanteRecibo, m.Grabacion.CondIVA,
                              m.Grabacion.CondVta, m.Grabacion.AP_SucNroLetra, m.Grabacion.AP_TC, m.Grabacion.Cotiza,
                              m.Grabacion.DescargaStock, m.Inicio.EsComodato);
  m.Grabacion.SucNroLetra = sucVoucher + nroVoucher + letraVoucher;
  a.SecuenciaCobranza = a.AstSecuencia;
  a.NumeroAsientoCobranza = QString::number(static_cast<qint64>(a.AstNumeroAsiento));

  // Balance check: up to 0.2 passes.
  vb::Currency diferencia = a.AstTotalDebe - a.AstTotalHaber;
  if (diferencia < vb::Currency()) diferencia = -diferencia;
  // Raw units are ten-thousandths, so 2000 is 0.2. Debits of 1000.20 against credits of 1000.00
  // pass, and 1000.21 is refused with the listing of the lines in the message.
  if (diferencia > vb::Currency::FromRaw(2000)) {
    return m.FinGrabacionAsiento(
        QStringLiteral("Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!\r") + a.ListadoAsiento);
  }
  return true;
}

}  // namespace

// The steps run in this order and stop at the first false. Each one needs what the former left:
// the type and letter for the receipt number, the register for the entry number, both numbers for
// the lines, and the finished lines for the balance check.
bool MotorGrabacion::AsientoCobranzaCpte() {
  CorridaCobranza c(*this);
  return c.Cabeza() && c.NumeroRecibo() && c.NumeroAsiento() && c.Lineas() && c.Cierre();
}

// Turns each row of the payment grid into entry lines. The code in column 0 decides the kind of
// payment, the kind decides which account and details are needed, and the signed amount then goes
// to RenglonPagoPorCajas, which shares it among the boxes. A missing account or detail ends the
// save at that row.
bool MotorGrabacion::LineasMediosDePago() {
  EstadoAsiento& a = Grabacion.Asiento;
  clsTotales& t = Totales();
  ui::FlexGrid& g = t.FrmMvVTotales().GrillaMediosPago();
  int tarjetas = 0;
  // Starts at 1, so row 0 of the grid is passed over.
  for (int fila = 1; fila < g.Rows(); ++fila) {
    a.LimpiaPago();
    const QString moneda = vb::Trim(g.TextMatrix(fila, 16));
    if (!moneda.isEmpty()) {
      a.AstMoneda = moneda;
      a.AstCotizacion = util::TextoAImporte(vb::Trim(g.TextMatrix(fila, 17)));
    } else {
      // A row without a currency counts as currency 1 at a rate of 1.
      a.AstMoneda = QStringLiteral("   1");
      a.AstCotizacion = vb::Currency(1);
    }
    const QString codigo = vb::Trim(g.TextMatrix(fila, 0));
    QString desc, cuentaDB;
    // The payment method's account row, as the payment-method tests read it.
    const auto cuentaPorCodigo = [&](const char* columna) {
      return ast::CampoCuentaOpcional(codigo, QString::fromLatin1(columna));
    };
    const vb::Currency importe = util::TextoAImporte(g.TextMatrix(fila, 7));
    QString cuenta;
    QString codigoDC;
    // The tests form a chain and the first match wins, so their order matters for a code that more
    // than one would accept. A code that none accepts leaves the account empty and the row is
    // skipped below.
    if (ast::EsCuentaMedioDC(codigo, codigoDC, QString(), desc)) {
      cuenta = cuentaPorCodigo("Codigo");
      if (cuenta.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Caja para el codigo ") + codigo +
                                   QStringLiteral(" , corrija esto desde configuracion y vuelva a intentarlo"));
      }
      a.CobradoEfectivo += importe;
    } else if (ast::EsCuentaEfectivoRetencion(codigo, desc, QString())) {
      cuenta = cuentaPorCodigo("Codigo");
      if (cuenta.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde "
                                                  "configuracion y vuelva a intentarlo"));
      }
      a.CobradoEfectivo += importe;
    } else if (ast::EsCuentaCheque(codigo, desc, QString())) {
      cuenta = cuentaPorCodigo("Codigo");
      if (cuenta.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Caja Cheques de 3ros., corrija esto desde "
                                                  "configuracion y vuelva a intentarlo"));
      }
      a.AstIdBanco = vb::Trim(g.TextMatrix(fila, 2));
      // Val reads a blank cell as 0, and a fraction is rounded to the nearest whole number.
      a.AstClearing = static_cast<std::int32_t>(std::llround(vb::Val(vb::Trim(g.TextMatrix(fila, 8)))));
      a.AstChPropio = Igual(codigo, QStringLiteral("CH"));
      // A row without a due date is accepted; the field then keeps what LimpiaPago left in it.
      const QString vence = vb::Trim(g.TextMatrix(fila, 6));
      if (!vence.isEmpty()) {
        const vb::Variant d(vb::CDate(vb::Variant(vence)));
        a.AstVencimiento = QDate(vb::Year(d), vb::Month(d), vb::Day(d));
      }
      // The two cells are joined with a dash: 123 and 4567 give 123-4567.
      a.AstNroComprobanteBancario = vb::Trim(g.TextMatrix(fila, 4)) + QStringLiteral("-") + vb::Trim(g.TextMatrix(fila, 5));
      if (a.AstIdBanco.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar"));
      }
      a.CobradoCheques += importe;
    } else if (ast::EsCuentaTarjeta(codigo, desc, QString())) {
      cuenta = cuentaPorCodigo("Codigo");
      if (cuenta.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("La Cuenta de Tarjeta de Credito no existe corrija esto y vuelva a intentarlo"));
      }
      ++tarjetas;
      a.AstEsTarjeta = true;
      a.AstTJNroSocio = vb::Trim(g.TextMatrix(fila, 9));
      a.AstTJNroCupon = vb::Trim(g.TextMatrix(fila, 10));
      a.AstTJCuotas = vb::Trim(g.TextMatrix(fila, 11));
      // A blank count of instalments becomes 1, which is why the required-field test below does
      // not look at it.
      if (a.AstTJCuotas.isEmpty()) a.AstTJCuotas = QStringLiteral("1");
      a.AstTJAutorizo = vb::Trim(g.TextMatrix(fila, 12));
      a.AstTJObservaciones = vb::Trim(g.TextMatrix(fila, 13));
      if (a.AstTJNroSocio.isEmpty() || a.AstTJNroCupon.isEmpty() || a.AstTJAutorizo.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("Los Campos Nro de Socio, Nro de Cupon, Cantidad de Cuotas y Autorizacion "
                                                  "son Obligatorios, completelos y vuelva a intentarlo"));
      }
      a.CobradoTarjetas += importe;
      // Each card row replaces the description of the one before. With two or more card rows, the
      // general text set after the loop takes its place.
      a.DescripcionTarjetas = cuentaPorCodigo("Descripcion");
    } else if (ast::EsCuentaMedioDB(codigo, cuentaDB, QString(), desc)) {
      // This kind takes its account straight from ma_cuentas by the optional code, and its amount
      // is not added to any of the three collected totals.
      cuenta = vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("ma_cuentas"), codigo, QStringLiteral("Codigo"),
                                                         QStringLiteral("CodigoOpcional"))));
      if (cuenta.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado la Cuenta Caja Cheques de 3ros., corrija esto desde "
                                                  "configuracion y vuelva a intentarlo"));
      }
      a.AstIdBanco = vb::Trim(g.TextMatrix(fila, 2));
      a.AstChPropio = Igual(codigo, QStringLiteral("CH"));
      a.AstNroComprobanteBancario = vb::Trim(g.TextMatrix(fila, 4)) + QStringLiteral("-") + vb::Trim(g.TextMatrix(fila, 5));
      if (a.AstIdBanco.isEmpty()) {
        return FinGrabacionAsiento(QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar"));
      }
    }
    a.AstCuenta = cuenta;
    // Rows without an account, rows of codes CB, NC and NCFP, and rows with a zero amount add no
    // line to the entry.
    if (cuenta.isEmpty() || Igual(codigo, QStringLiteral("CB")) || Igual(codigo, QStringLiteral("NC")) ||
        Igual(codigo, QStringLiteral("NCFP")) || importe == vb::Currency()) {
      continue;
    }
    const bool negativo = importe < vb::Currency();
    // The side is H when exactly one of the two holds: a negative amount or a credit note. An
    // invoice row of 100 goes to D and one of -100 to H; on a credit note 100 goes to H and -100
    // to D.
    a.AstDebeHaber = negativo != a.EsNotaCredito ? QStringLiteral("H") : QStringLiteral("D");
    a.AstImporte = negativo ? -importe : importe;
    // From here on the sign carries the side: positive is D and negative is H.
    RenglonPagoPorCajas(a.AstDebeHaber == QLatin1String("D") ? a.AstImporte : -a.AstImporte);
  }
  // Has to wait until all rows are done, since each row may still use up part of what the other
  // boxes took.
  RestoTomadoEnOtrasCajas();
  if (tarjetas > 1) a.DescripcionTarjetas = QStringLiteral("TARJETAS");
  return true;
}

namespace {

// Two amounts are of the same medium when account, currency and rate agree. Currencies are
// compared as four-character codes, so padding makes no difference, while the same account at
// another rate is a different medium.
bool MismoMedio(const TomadoEnCaja& t, const EstadoAsiento& a) {
  return vb::IgualSinBlancos(t.cuenta, a.AstCuenta) &&
         util::CodigoSQL(vb::Trim(t.moneda), 4) == util::CodigoSQL(vb::Trim(a.AstMoneda), 4) && t.cotizacion == a.AstCotizacion;
}

}  // namespace

// Writes one line from a signed amount: -50 becomes H 50. Callers pass amounts other than zero.
// The box is set for this line alone and cleared afterwards, so later lines do not inherit it.
void MotorGrabacion::RenglonPago(const vb::Currency& firmado, const QString& caja) {
  EstadoAsiento& a = Grabacion.Asiento;
  a.AstCaja = caja;
  a.AstDebeHaber = firmado < vb::Currency() ? QStringLiteral("H") : QStringLiteral("D");
  a.AstImporte = firmado < vb::Currency() ? -firmado : firmado;
  a.ListadoAsiento += QStringLiteral("\rMP ") + a.AstCuenta + QStringLiteral("  ") + a.AstDebeHaber + QStringLiteral(" ") +
                      a.AstImporte.ToInvariantText();
  AgregaRenglonAsiento();
  a.AstCaja.clear();
}

QString MotorGrabacion::CajaDelCobro() const {
  // A corrected voucher's money moves at the drawer of the workstation that corrects it.
  if (Grabacion.CajaAlmacenada.isEmpty()) return QString();
  // The stored box only tells that this is such a correction; the box returned is the current one,
  // or nothing when the workstation has none.
  const QString caja = vb::Trim(ModGlobal::Estado().CajaActual);
  return caja.isEmpty() ? QString() : util::CodigoSQL(caja, 4);
}

// For a row of 100 where box 2 took 60 and box 3 took 30 of the same medium, three lines result:
// 60 in box 2, 30 in box 3 and 10 in this drawer.
void MotorGrabacion::RenglonPagoPorCajas(vb::Currency firmado) {
  // What another box took of this medium stays there, as far as the row's amount goes on the
  // same side; the rest is what this workstation's drawer takes or gives.
  const EstadoAsiento& a = Grabacion.Asiento;
  // Taken by reference because the amounts are used up here: a later row of the same medium finds
  // only the remainder, and RestoTomadoEnOtrasCajas reads what is left at the end.
  for (TomadoEnCaja& t : Grabacion.TomadoEnOtrasCajas) {
    if (firmado == vb::Currency()) break;
    if (t.importe == vb::Currency() || (t.importe > vb::Currency()) != (firmado > vb::Currency()) || !MismoMedio(t, a)) continue;
    // The smaller of the two in size, with the sign they share. Against -80 taken, a row of -50
    // uses -50 and leaves -30.
    const vb::Currency parte = (t.importe > vb::Currency() ? t.importe < firmado : t.importe > firmado) ? t.importe : firmado;
    RenglonPago(parte, t.caja);
    t.importe -= parte;
    firmado -= parte;
  }
  if (firmado != vb::Currency()) RenglonPago(firmado, CajaDelCobro());
}

// If box 2 took 60 and the corrected payment now holds 40, the rows have used 40 and 20 remains: D
// 20 in box 2 and H 20 in this drawer. The pair cancels out, so the entry's balance does not
// change.
void MotorGrabacion::RestoTomadoEnOtrasCajas() {
  // What another box took and the corrected payment no longer holds: that box keeps it, and this
  // workstation's drawer gives it back (or takes it), in a pair of lines of the medium.
  EstadoAsiento& a = Grabacion.Asiento;
  for (TomadoEnCaja& t : Grabacion.TomadoEnOtrasCajas) {
    if (t.importe == vb::Currency()) continue;
    a.LimpiaPago();
    a.AstCuenta = t.cuenta;
    a.AstMoneda = util::CodigoSQL(vb::Trim(t.moneda), 4);
    a.AstCotizacion = t.cotizacion;
    RenglonPago(t.importe, t.caja);
    RenglonPago(-t.importe, CajaDelCobro());
    // Emptied once written, so a second pass would not post the pair again.
    t.importe = vb::Currency();
  }
}

void MotorGrabacion::AplicacionRecibo() {
  const EstadoAsiento& a = Grabacion.Asiento;
  const clsTotales& t = Totales();
  vb::Currency aplicado = t.mTotal;
  // The credits stand on both sides and cancel out, so the amount applied is the lesser of total
  // and collected: 700 collected of 1000 applies 700, and 1200 collected applies 1000.
  if (t.mTotal + t.mTotalCreditos > t.mTotalCobrado + t.mTotalCreditos) aplicado = t.mTotalCobrado;
  if (aplicado > t.mTotal) aplicado = t.mTotal;

  const QString suc = vb::Trim(TextoCampo(QStringLiteral("SUCURSAL")));
  const QString nro = vb::Trim(TextoCampo(QStringLiteral("NUMERO")));
  const QString letra = vb::Trim(TextoCampo(QStringLiteral("LETRA")));
  const ClaveComprobante claveIdComprobanteRecibo = ClaveComprobante::DeTexto(a.IdComprobanteRecibo);
  QString tc = a.TCRecibo, rSuc = claveIdComprobanteRecibo.Sucursal(), rNro = claveIdComprobanteRecibo.Numero(),
          rLetra = claveIdComprobanteRecibo.Letra();
  QString tcOrigen = vb::Trim(FNTC()), oSuc = suc, oNro = nro, oLetra = letra;
  // The receipt normally fills the main columns and the voucher the origin columns. For a CBCT
  // receipt of an NC they change places, so the note is applied with the receipt as its origin.
  // All four parts must be swapped together, or a row would mix two keys.
  if (Igual(a.TCRecibo, QStringLiteral("CBCT")) && Igual(tcOrigen, QStringLiteral("NC"))) {
    std::swap(tc, tcOrigen);
    std::swap(rSuc, oSuc);
    std::swap(rNro, oNro);
    std::swap(rLetra, oLetra);
  }
  QString v;
  const auto campo = [&](const char* nombre, const QString& valor, const char* marca, bool primero) {
    v = valor;
    ModGlobal::AgregaCampo(QLatin1String(nombre), v, QLatin1String(marca), primero);
  };
  // The first field is the one passed with true; the following calls add to the same set, which
  // ArmaSentenciaSQL then turns into the statement for MV_APLICACION.
  campo("CUENTA", vb::Trim(TextoCampo(QStringLiteral("CUENTA"))), "'", true);
  campo("TC", util::AjustaAncho(tc, 4), "'", false);
  campo("SUCURSAL", rSuc, "'", false);
  campo("NUMERO", rNro, "'", false);
  campo("LETRA", rLetra, "'", false);
  campo("TCO_ORIGEN", util::AjustaAncho(tcOrigen, 4), "'", false);
  campo("SUCURSAL_ORIGEN", oSuc, "'", false);
  campo("NUMERO_ORIGEN", oNro, "'", false);
  campo("LETRA_ORIGEN", oLetra, "'", false);
  // The amount goes as invariant text with the @ mark, unlike the text columns, which use the
  // apostrophe.
  campo("IMPORTE", aplicado.ToInvariantText(), "@", false);
  // The table's keys of both vouchers, which the balances and the source write-back read.
  campo("IDCOMPROBANTE", rSuc + rNro + rLetra, "'", false);
  campo("IDCOMPROBANTE_ORIGEN", oSuc + oNro + oLetra, "'", false);
  ModGlobal::ArmaSentenciaSQL(Grabacion.ListaDeSentencias, QStringLiteral("MV_APLICACION"));
  Grabacion.ListaDeSentencias.append(QString());
}

}  // namespace voucher
