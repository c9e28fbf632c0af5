// The save: the sales journal entry of the voucher being saved (customer, sales accounts,
// VAT, discounts, internal taxes, ITC, perceptions, the stock cost entry, the currency
// restatement and the rounding line) with the sales accounts it books to, and its balance check.

#include "common/sql/Registros.h"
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
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MonedaAsiento.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using vb::Igual;

namespace {

QString TextoImporte(const vb::Currency& c) { return c.ToInvariantText(); }

}  // namespace

// Gives every refusing step one exit: it shows the message, raises ErrorValidacion and answers
// false, so a caller can end itself with "return FinGrabacionAsiento(...)".
bool MotorGrabacion::FinGrabacionAsiento(const QString& Mensaje) {
  ui::Operador::Actual().MsgBox(Mensaje, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Atencion!!!"));
  Comprobante.ErrorValidacion = true;
  return false;
}

// The sales accounts of the voucher's amounts before VAT: the articles' own accounts, the
// imputation account of the header, or the sale motive's accounts for the customer's VAT condition.
bool MotorGrabacion::CuentasDeVenta(bool ModoAnticipo) {
  // The list is rebuilt from nothing on each call, so it holds the accounts of the latest call
  // only. The motive comes from AstIdMotivo in the entry's state, not from a parameter: a caller
  // that wants another motive's accounts has to change that field first.
  EstadoAsiento& a = Grabacion.Asiento;
  std::vector<CuentaVenta>& lista = a.CuentasVenta;
  lista.clear();
  const auto agrega = [&](const QString& cuenta, const char* grupo, const vb::Currency& importe) {
    lista.push_back(CuentaVenta{cuenta, QLatin1String(grupo), importe});
  };
  clsTotales& t = Totales();

  // Article accounts.
  vb::Currency totalArticulos;
  if (MSFlexGrid2) {
    const ui::FlexGrid& g = *MSFlexGrid2;
    for (int fila = 1; fila < g.Rows(); ++fila) {
      const QString cuenta = g.TextMatrix(fila, 42);
      // A row with no code or no account of its own adds nothing here. Its amount stays out of
      // totalArticulos and so falls into the remainder that is shared out further down.
      if (g.TextMatrix(fila, 0).isEmpty() || cuenta.isEmpty()) continue;
      const vb::Currency precio = clsTotales::ImporteMenosPorcDto(util::TextoAImporte(g.TextMatrix(fila, 20)),
                                                                 util::TextoANumero(g.TextMatrix(fila, 14)));
      // The reduced price from columns 20 and 14 is multiplied by column 8: a reduced price of 90
      // and an 8th column of 3 add 270 to the account.
      const vb::Currency importe =
          vb::Currency::FromDouble(precio.ToDouble() * util::TextoAImporte(g.TextMatrix(fila, 8)).ToDouble());
      bool hallada = false;
      // Rows that share an account are summed into one element, so the journal gets one line for
      // them instead of one per article.
      for (CuentaVenta& c : lista) {
        if (Igual(c.Cuenta, vb::Trim(cuenta))) {
          c.Importe += importe;
          hallada = true;
          break;
        }
      }
      if (!hallada) agrega(cuenta, "Repuestos", importe);
      totalArticulos += importe;
    }
  }
  // The amount before VAT that the sales accounts have to cover between them; comparing it with
  // totalArticulos tells how much the articles' own accounts left unassigned.
  const vb::Currency suma = t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA;
  const QString imputacion = vb::Trim(TextoCampo(QStringLiteral("CodigoImputacion")));
  const QString motivo = util::CodigoSQL(vb::Trim(a.AstIdMotivo), 4);
  const QString condIva = util::CodigoSQL(vb::Trim(Grabacion.CondIVA), 4);

  ado::Recordset rs;
  // Leaves rs standing on the row for this motive and VAT condition. The columna helper reads from
  // that row, so it may be used only after this has answered true.
  const auto leeMotivo = [&]() {
    Db().AbrirRecordset(ast::ConsultaMotivoVentas(motivo, condIva), rs);
    return rs.State() != ado::adStateClosed && !rs.Eof();
  };
  const auto columna = [&](const char* nombre) { return vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QLatin1String(nombre))))); };
  const auto exenta = [&](bool caja, const char* nombre) {
    // With the box ticked, the account is taken from the same motive's row for VAT condition 4 in
    // place of the customer's own condition. A customer of condition 1 then gets the account of
    // condition 4, while one of condition 7 still gets the account of its own row.
    if (caja && vb::Val(condIva) != 7) {
      return vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("V_TA_INPUT_VENTAS"), motivo, QLatin1String(nombre),
                                                       QStringLiteral("IdMotivoVta"), vb::Variant(8),
                                                       QStringLiteral(" CondIva = '   4'"))));
    }
    return columna(nombre);
  };
  // Concept rows with an account in column 3 get an element each; the others are summed into one
  // element on cuentaResto. Rows of 50 (own account), 30 and 20 (none) give 50 on the own account
  // and 50 on cuentaResto. A zero remainder is still added, and LineasVenta passes over it later.
  const auto otrosConceptos = [&](const QString& cuentaResto) {
    vb::Currency resto;
    if (MSFlexGrid3) {
      const ui::FlexGrid& g = *MSFlexGrid3;
      for (int fila = 1; fila < g.Rows(); ++fila) {
        const vb::Currency importe = util::TextoAImporte(g.TextMatrix(fila, 1));
        if (vb::Trim(g.TextMatrix(fila, 0)).isEmpty() || importe == vb::Currency()) continue;
        const QString cuenta = vb::Trim(g.TextMatrix(fila, 3));
        if (!cuenta.isEmpty()) {
          agrega(cuenta, "Otros", importe);
        } else {
          resto += importe;
        }
      }
    }
    agrega(cuentaResto, "Otros", resto);
  };

  // When articles brought accounts of their own, only what they don't cover is assigned: to the
  // header's imputation account if there is one, otherwise to the motive's accounts.
  if (totalArticulos > vb::Currency()) {
    if (!(totalArticulos < suma)) {
      // complete
    } else if (!imputacion.isEmpty()) {
      // With 1000 before VAT and 700 already on article accounts, the imputation account receives
      // the remaining 300.
      agrega(imputacion, "Repuestos", suma - totalArticulos);
    } else if (leeMotivo()) {
      // Services and parts share one remainder here: services 200 and parts 800 with 700 on
      // article accounts leave 300 for the parts account. The other concepts are not part of that
      // subtraction and are assigned by their own rows.
      agrega(exenta(Controles.InsumosExentos, "Repuestos"), "Repuestos", t.mServiciosSinIVA + t.mRepuestosSinIVA - totalArticulos);
      otrosConceptos(columna("otros"));
    }
  } else if (!imputacion.isEmpty()) {
    agrega(imputacion, "Servicios", t.mServiciosSinIVA);
    agrega(imputacion, "Repuestos", t.mRepuestosSinIVA);
    otrosConceptos(imputacion);
  } else {
    const bool hay = leeMotivo();
    // Article rows whose total is zero or negative may have left elements in the list. They are
    // dropped because the motive's accounts now take the full section amounts, and keeping them
    // would count those articles twice.
    lista.clear();
    if (!hay) {
      // The recordset is closed before the message box, so it isn't held open while the operator
      // reads.
      Db().CierraRecordset(rs);
      ui::Operador::Actual().MsgBox(
          QStringLiteral("No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente"),
          ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
      Comprobante.ErrorValidacion = true;
      return false;
    }
    // For an advance the section amounts are left aside: the motive's "otros" account alone takes
    // the advance amount.
    if (ModoAnticipo) {
      agrega(columna("otros"), "Otros", t.mImporteFCAnticipo);
    } else {
      agrega(exenta(Controles.ServiciosExentos, "Servicios"), "Servicios", t.mServiciosSinIVA);
      agrega(exenta(Controles.InsumosExentos, "Repuestos"), "Repuestos", t.mRepuestosSinIVA);
      otrosConceptos(columna("otros"));
    }
  }
  Db().CierraRecordset(rs);
  return true;
}

namespace {

// The sales entry of one save, step by step over the values its steps hand on; a step that ends
// the save answers false (its message already shown).
struct CorridaAsientoVentas : grabacion::CorridaAsiento {
  using CorridaAsiento::CorridaAsiento;

  QString base;             // the base type of the window
  // "D" or "H". lado is the side of the customer's line and of the discounts; ladoContrario is the
  // side of sales, VAT, other taxes and perceptions.
  QString lado, ladoContrario;
  std::int16_t condIva = 0;
  // Filled by Cuentas from the VAT configuration; an account may remain blank, which is refused
  // only where its amount is not zero.
  QString ctaIva, ctaIvaRec, ctaPercIva, ctaPercIB, ctaImpInt, ctaDto, ctaITC;
  // Read from the configuration by Empieza and completed by Cuentas, so the two have to run in
  // that order.
  QString cuentaDto1, cuentaDto2, cuentaDto3;

  void Empieza();           // 1-2
  void Lado();              // 3
  bool Cuentas();           // 4-6
  bool Cabeza();            // 7-9
  bool Lineas();            // 10-12
  bool Cierre();            // 13-16 and the balance check

  void Linea(const QString& cuenta, const QString& ladoLinea, const vb::Currency& importe, const QString& etiqueta);
  void LineasVenta(const QString& ladoNormal);
};

void CorridaAsientoVentas::Empieza() {
  // The concept of the lines defaults to the sale motive's description.
  if (vb::Trim(m.TextoCampo(QStringLiteral("CONCEPTO"))).isEmpty()) {
    const QString descripcion = vb::Trim(util::TextoCampo(Db().DatosTabla(
        QStringLiteral("V_TA_MOTIVOVTA"), util::CodigoSQL(vb::Trim(a.AstIdMotivo), 4), QStringLiteral("DESCRIPCION"),
        QStringLiteral("IDMOTIVOVTA"))));
    // The default is written into the CONCEPTO field itself, so later reads of that field find the
    // motive's description too.
    m.PoneCampo(QStringLiteral("CONCEPTO"), descripcion);
  }
  // 1. Start.
  a.AstSecuencia = 0;
  // The listing gathers a text for each line written and is shown when the entry doesn't balance.
  // Text left from an earlier run would mix two entries in that message.
  a.ListadoAsiento.clear();
  a.LimpiaPago();
  m.gCmnCpte().DebitoProveedor = m.Inicio.EsDebitosProveedores;
  fecha = m.TextoCampo(QStringLiteral("FECHA"));
  a.AstLetra = vb::Trim(m.TextoCampo(QStringLiteral("LETRA")));
  a.AstSucursalCuenta = QStringLiteral("0");
  // 2. The section-discount accounts.
  cuentaDto1 = vb::Trim(Cfg(QStringLiteral("CuentaDesCuentosOtorgados-servicios")));
  cuentaDto2 = vb::Trim(Cfg(QStringLiteral("CuentaDesCuentosOtorgados-insumos")));
  cuentaDto3 = vb::Trim(Cfg(QStringLiteral("CuentaDesCuentosOtorgados-otrosc")));
}

void CorridaAsientoVentas::Lado() {
  // 3. The side of the entry.
  const QString tipo = vb::Trim(m.Grabacion.TC);
  base = m.FNTC();
  bool esDebito = false;
  // These types put the customer on the debit side, except a base FC whose type text, cut to 30
  // characters, is exactly "Factura por Cuenta y Orden": that one goes to the credit side.
  if (Igual(tipo, QStringLiteral("FC")) || Igual(tipo, QStringLiteral("ND")) || Igual(tipo, QStringLiteral("FP")) ||
      Igual(tipo, QStringLiteral("TK")) || Igual(tipo, QStringLiteral("TKFC"))) {
    esDebito = !(vb::Trim(vb::Left(m.Controles.TextoTipo, 30)) == QStringLiteral("Factura por Cuenta y Orden") &&
                 Igual(base, QStringLiteral("FC")));
  } else if (Igual(tipo, QStringLiteral("NC")) || Igual(tipo, QStringLiteral("NCFP"))) {
    esDebito = false;
  } else {
    // For a type not named above, the side comes from DatosCpte through its last argument; the
    // other three answers are not used here.
    bool genera = false, descarga = false, libro = false;
    m.DatosCpte(m.Grabacion.TC, genera, descarga, libro, esDebito);
  }
  // An FC normally gives lado "D" and ladoContrario "H": customer 121 on D against sales 100 and
  // VAT 21 on H. An NC mirrors each of those lines.
  lado = esDebito ? QStringLiteral("D") : QStringLiteral("H");
  ladoContrario = esDebito ? QStringLiteral("H") : QStringLiteral("D");
}

bool CorridaAsientoVentas::Cuentas() {
  // 4. Tax and discount accounts.
  condIva = static_cast<std::int16_t>(vb::Val(vb::Trim(m.Grabacion.CondIVA)));
  // The two lookups take their output accounts in a different order: CuentaIVACF has internal
  // taxes and discounts ahead of the perceptions, CuentaIVADF after them. All are plain strings,
  // so a swapped argument would compile and book to the wrong account.
  if (m.Inicio.EsDebitosProveedores) {
    QString ctaPercGan;
    ast::CuentaIVACF(condIva, ctaIva, ctaIvaRec, ctaImpInt, ctaDto, ctaPercIva, ctaPercIB, ctaPercGan, a.AstIdMotivo,
                     ctaITC);
  } else {
    ast::CuentaIVADF(condIva, ctaIva, ctaIvaRec, ctaPercIva, ctaPercIB, ctaImpInt, ctaDto, a.AstIdMotivo, ctaITC);
  }
  // 5. The section discounts default to the discounts account.
  if (cuentaDto1.isEmpty() && t.mImporteDescuento1 != vb::Currency()) cuentaDto1 = ctaDto;
  // The default applies only when that section has a discount; otherwise the account stays blank
  // beside a zero amount.
  if (cuentaDto2.isEmpty() && t.mImporteDescuento2 != vb::Currency()) cuentaDto2 = ctaDto;
  if (cuentaDto3.isEmpty() && t.mImporteDescuento3 != vb::Currency()) cuentaDto3 = ctaDto;

  // 6. The VAT configuration's accounts, all looked up in one read; the first of them (in this
  // order) that does not exist stops the save.
  {
    // The order of this list decides which account is named in the message when several are
    // missing.
    const QStringList cuentas = {ctaIva, ctaIvaRec, ctaPercIva, ctaPercIB};
    QStringList literales;
    for (const QString& c : cuentas) {
      // A blank account is not reported as missing, since the check is only about codes that were
      // configured.
      if (vb::Trim(c).isEmpty()) continue;
      // The code in the forms the program stores codes in, so that the accounts are read by their
      // key's index.
      literales << Db().SQLValue(vb::Variant(vb::Trim(c))) << Db().SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(c))));
    }
    QStringList existentes;
    if (!literales.isEmpty()) {
      // A code can give the same literal in both forms, and two taxes can share an account, so
      // repeats are removed before building the IN list.
      literales.removeDuplicates();
      ado::Recordset cr;
      Db().AbrirRecordset(Db().SS_TSinonimos(QStringLiteral("SELECT Codigo FROM ma_cuentas with(nolock) WHERE Codigo IN (") +
                                             literales.join(QStringLiteral(", ")) + QStringLiteral(")")),
                          cr);
      // If the query leaves the recordset closed, no account counts as existing and the first
      // configured one is refused.
      if (cr.State() != ado::adStateClosed) {
        for (; !cr.Eof(); cr.MoveNext()) existentes << vb::Trim(util::TextoCampo(util::ValorCampo(cr.Fields(QStringLiteral("Codigo")))));
      }
    }
    for (const QString& c : cuentas) {
      // Both sides are trimmed and compared without regard to case, because the stored code may
      // carry padding the configured one lacks.
      if (!vb::Trim(c).isEmpty() && !existentes.contains(vb::Trim(c), Qt::CaseInsensitive)) {
        return m.FinGrabacionAsiento(QStringLiteral("No existe la cuenta ") + c +
                                     QStringLiteral(" Informada en la Configuracion de IVA"));
      }
    }
  }
  // A missing account matters only when there is an amount to book on it, so a company that
  // doesn't use the tax can leave it unset. ITC and the general discount below follow the same
  // rule.
  if (t.mImpuestoInterno != vb::Currency() && vb::Trim(ctaImpInt).isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la cuenta para imputar los impuestos internos, corrija "
                                                "esto desde configuracion y vuelva a intentarlo"));
  }
  if (t.mImpuestoITC != vb::Currency() && vb::Trim(ctaITC).isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la cuenta para imputar los impuestos ITC, corrija esto "
                                                "desde configuracion y vuelva a intentarlo"));
  }
  if (t.mImporteDescuento != vb::Currency() && vb::Trim(ctaDto).isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la cuenta para imputar los Descuentos, corrija esto desde "
                                                "configuracion y vuelva a intentarlo"));
  }
  return true;
}

bool CorridaAsientoVentas::Cabeza() {
  EstadoGrabacion& g = m.Grabacion;
  // 7. The entry head.
  a.AstTC = vb::Trim(ast::EquivalenciaTC(vb::Trim(g.TC)));
  // The accounting type is part of the key for the duplicate check and decides the register type,
  // so nothing after this point can work without it.
  if (a.AstTC.isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable"));
  }
  a.AstPeriodo = QString::number(ModGlobal::ObtienePeriodo(fecha)).trimmed();
  a.AstSucursal = vb::Trim(m.TextoCampo(QStringLiteral("SUCURSAL")));
  a.AstNumero = vb::Trim(m.TextoCampo(QStringLiteral("NUMERO")));

  // 8. Already recorded.
  if (!m.Inicio.EsModificacionFacturas) {
    QString entrada;
    // entrada receives the number of the entry found, which the message quotes to the operator.
    if (ast::NumeroAsientoComprobante(a.AstTC, a.AstSucursal, a.AstNumero, a.AstLetra, entrada, QString(), true)) {
      // Another workstation stored a voucher under this number after it was checked: the number is
      // taken, and the save loop numbers the voucher again instead of refusing it.
      if (!m.Cabecera.DestinoFiscal && guardas::CpteGuardado(Db(), g.TC, g.SucNroLetra)) {
        g.ColisionNumeracion = true;
        m.Comprobante.ErrorValidacion = true;
        return false;
      }
      const QString mensaje = QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + entrada;
      // Only a voucher the fiscal controller numbered is recorded all the same.
      if (!m.Cabecera.DestinoFiscal) return m.FinGrabacionAsiento(mensaje);
      // The notice is left out when the entry is being written again for the fiscal adjustment. In
      // either case the run goes on to write the entry.
      if (!a.AjusteFiscal) {
        ui::Operador::Actual().MsgBox(
            QStringLiteral("POR FAVOR, PONGASE EN CONTACTO CON EL ADMINISTRADOR DEL SISTEMA\r\n\r\n") + mensaje,
            ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
      }
    }
  }

  // 9. Register type and number.
  a.AstTipoReg = ast::ObtieneTipoRegCont(a.AstTC);
  if (vb::Trim(a.AstTipoReg).isEmpty()) {
    return m.FinGrabacionAsiento(QStringLiteral("No se ha informado El Tipo de Registro que generara el Asiento, corrija esto "
                                                "desde configuracion y vuelva a intentarlo"));
  }
  // Kept beyond this step: Cierre needs the month again to find the entry when restating its
  // currency.
  mes = vb::Month(vb::Variant(fecha));
  // The entry number depends on month, period and register type, so all three must be settled
  // first.
  a.AstNumeroAsiento = ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)),
                                                   ast::PeriodoContable(vb::Variant(a.AstPeriodo)),
                                                   ast::TipoRegistro(a.AstTipoReg));
  return true;
}

// AgregaRenglonAsiento takes no arguments: it works from the account, side and amount left in the
// entry's state, so these are set before the call. Nothing is filtered here; a zero amount is
// passed on as it is, and callers that don't want such a line test for it themselves.
void CorridaAsientoVentas::Linea(const QString& cuenta, const QString& ladoLinea, const vb::Currency& importe,
                                 const QString& etiqueta) {
  a.AstCuenta = cuenta;
  a.AstDebeHaber = ladoLinea;
  a.AstImporte = importe;
  a.ListadoAsiento += QStringLiteral("\r") + etiqueta + cuenta + QStringLiteral("  ") + ladoLinea + QStringLiteral(" ") +
                      TextoImporte(importe);
  m.AgregaRenglonAsiento();
}

// Writes the list CuentasDeVenta left behind, skipping blank accounts and zero amounts.
void CorridaAsientoVentas::LineasVenta(const QString& ladoNormal) {
  for (const CuentaVenta& c : a.CuentasVenta) {
    const QString cuenta = vb::Trim(c.Cuenta);
    if (cuenta.isEmpty() || c.Importe == vb::Currency()) continue;
    const bool negativo = c.Importe < vb::Currency();
    // Amounts go to the journal without a sign, so a negative one changes side instead: -50 with
    // normal side "H" becomes 50 on "D".
    const QString l = negativo ? (ladoNormal == QStringLiteral("D") ? QStringLiteral("H") : QStringLiteral("D")) : ladoNormal;
    const vb::Currency importe = negativo ? -c.Importe : c.Importe;
    a.AstCuenta = cuenta;
    a.AstDebeHaber = l;
    a.AstImporte = importe;
    a.ListadoAsiento += QStringLiteral("\r Cuenta de Ventas  (") + cuenta + QStringLiteral(")  ") + l + QStringLiteral(" ") +
                        TextoImporte(importe);
    m.AgregaRenglonAsiento();
  }
}

bool CorridaAsientoVentas::Lineas() {
  // 10. The sales accounts; 11. the header columns of the lines.
  if (!m.CuentasDeVenta(false)) return false;
  a.AstCabeceraGrabada = !m.Grabacion.AfectaLibroDeIVA;

  // 12. The lines.
  Linea(a.CuentaCpte, lado, t.mTotal, QStringLiteral("Cliente "));
  if (t.mImporteFCAnticipo > vb::Currency()) {
    // CuentasDeVenta reads the motive from the state, so it is swapped for the configured advance
    // motive and put back afterwards. The sales lines below and the stock entry in Cierre need the
    // voucher's own motive.
    const QString motivo = a.AstIdMotivo;
    a.AstIdMotivo = Cfg(QStringLiteral("MotivoVentasAnticipo"));
    if (!m.CuentasDeVenta(true)) return false;
    // The advance goes on the customer's side, opposite the sales: with sales of 100 and an
    // advance of 40, the customer owes 60, and 60 plus 40 meet the 100.
    LineasVenta(lado);
    a.AstIdMotivo = motivo;
  }
  // The list may still hold the advance's accounts, so it is built again before the sales lines
  // are written.
  if (!m.CuentasDeVenta(false)) return false;
  // Conditions 2 and 6 get a second line for mImporteIVARec on its own account; the others listed
  // get the VAT line alone. A condition outside 1 to 8 writes no VAT line.
  if (condIva == 2 || condIva == 6) {
    Linea(ctaIva, ladoContrario, t.mImporteIVA + t.mImporteIVA2 + t.mImporteIVA3, QStringLiteral("IVA "));
    Linea(ctaIvaRec, ladoContrario, t.mImporteIVARec, QStringLiteral("IVAREC "));
  } else if (condIva == 1 || condIva == 3 || condIva == 4 || condIva == 5 || condIva == 7 || condIva == 8) {
    Linea(ctaIva, ladoContrario, t.mImporteIVA + t.mImporteIVA2 + t.mImporteIVA3, QStringLiteral("IVA "));
  }
  LineasVenta(ladoContrario);
  // Discounts stand on the customer's side: customer 90 plus discount 10 against sales of 100.
  Linea(ctaDto, lado, t.mImporteDescuento, QStringLiteral("Descuentos Otorgados  "));
  Linea(cuentaDto1, lado, t.mImporteDescuento1, QStringLiteral("Descuentos Otorgados  (Servicios)"));
  Linea(cuentaDto2, lado, t.mImporteDescuento2, QStringLiteral("Descuentos Otorgados  (Insumos)"));
  Linea(cuentaDto3, lado, t.mImporteDescuento3, QStringLiteral("Descuentos Otorgados  (Otros Conceptos)"));
  if (t.mImpuestoInterno != vb::Currency()) Linea(ctaImpInt, ladoContrario, t.mImpuestoInterno, QStringLiteral("IMPUESTO INTERNO "));
  if (t.mImpuestoITC != vb::Currency()) Linea(ctaITC, ladoContrario, t.mImpuestoITC, QStringLiteral("IMPUESTO ITC"));
  // When the perception's account is already among the concepts, its amount has been booked with
  // the sales accounts; a line here would book it twice. The VAT perception is handled alike.
  if (t.mPercepcionIBrutos != vb::Currency() && !m.ExisteCuentaEnConceptos(ctaPercIB)) {
    Linea(ctaPercIB, ladoContrario, t.mPercepcionIBrutos, QStringLiteral("Percepcion Ing. Brutos "));
  }
  if (t.mPercepcionIVA != vb::Currency() && !m.ExisteCuentaEnConceptos(ctaPercIva)) {
    Linea(ctaPercIva, ladoContrario, t.mPercepcionIVA, QStringLiteral("Percepcion IVA "));
  }
  return true;
}

bool CorridaAsientoVentas::Cierre() {
  EstadoGrabacion& g = m.Grabacion;
  // 13. A refusal met on the way (the reconciliation of a debit note answered No) ends the save here.
  if (m.Comprobante.ErrorValidacion) {
    // Adding a line gives no result that Lineas looks at, so ErrorValidacion is the way a refusal
    // during those calls reaches this point.
    return m.FinGrabacionAsiento(QStringLiteral("Atencion: la grabacion del comprobante fue cancelada."));
  }

  // 14. The stock cost entry.
  if (m.MSFlexGrid2) {
    // Copies are handed to GeneraAsientoStock, so the entry's motive and the base type keep their
    // values whatever the call does with its arguments.
    QString motivo = a.AstIdMotivo;
    QString tcBase = base;
    const ClaveComprobante claveSucNroLetra = ClaveComprobante::DeTexto(g.SucNroLetra);
    QString suc = claveSucNroLetra.Sucursal(), nro = claveSucNroLetra.Numero(), letra = claveSucNroLetra.Letra();
    bool debito = true;
    std::int16_t secuencia = 1;
    const QString stock =
        m.gCmnCpte().GeneraAsientoStock(*m.MSFlexGrid2, motivo, tcBase, suc, nro, letra, fecha, debito, 99, 0, secuencia,
                                        &g.NumerosTomados);
    AgregaSentencia(g.ListaDeSentencias, stock);
  } else {
    AgregaSentencia(g.ListaDeSentencias, QString());
  }

  // 15. The restatement in the voucher's currency.
  if (m.Controles.MonedaVisible && m.Controles.IndiceMoneda > 0) {
    // The restatement identifies the entry by the month, number, register type and period set in
    // Cabeza. The first item of the currency list, index 0, needs none.
    QString restatement;
    ModMediosDePago::ActualizaMonedaAsiento(a.AstTC, a.AstSucursal, a.AstNumero, a.AstLetra, static_cast<std::int16_t>(mes),
                                            static_cast<std::int32_t>(a.AstNumeroAsiento), a.AstTipoReg, a.AstPeriodo,
                                            a.AstMoneda, a.AstCotizacion, restatement);
    AgregaSentencia(g.ListaDeSentencias, restatement);
  }

  // 16. The rounding line.
  if (m.AjusteRedondeoAsiento(a.AstTotalDebe, a.AstTotalHaber, a.AstCuenta, a.AstImporte, a.AstDebeHaber)) {
    // AjusteRedondeoAsiento works on the totals of both sides, so it runs after the other lines;
    // when it answers true, the account, amount and side it was given are used for one more line.
    // It must also precede the balance check, which would otherwise refuse a mere rounding
    // difference.
    m.AgregaRenglonAsiento();
    a.ListadoAsiento += QStringLiteral("Ajuste por Redondeo (") + a.AstCuenta + QStringLiteral(")  DebeHaber = ") +
                        a.AstDebeHaber + QStringLiteral("  Importe  ") + TextoImporte(a.AstImporte) + QStringLiteral("\r");
  }
  // Set before the balance check, so it is true even when that check refuses the entry.
  a.AsientoVentasEscrito = true;

  // The balance check (not of the entry the fiscal amount adjustment writes again after the commit).
  if (!a.AjusteFiscal && a.AstTotalDebe != a.AstTotalHaber) {
    // The message carries the whole listing and both totals: 121.00 against 120.50 shows a
    // difference of 0.50, negative when the credit side is larger.
    return m.FinGrabacionAsiento(QStringLiteral("Atencion el asiento no Balancea Verifique los datos ingresados!!!!\r") +
                                 a.ListadoAsiento + QStringLiteral("\r\nDebe") + TextoImporte(a.AstTotalDebe) +
                                 QStringLiteral("  Haber: ") + TextoImporte(a.AstTotalHaber) +
                                 QStringLiteral(" Diferencia: ") + TextoImporte(a.AstTotalDebe - a.AstTotalHaber));
  }
  return true;
}

}  // namespace

bool MotorGrabacion::AsientoVentasCpte() {
  // The order is fixed: Cuentas completes the discount accounts Empieza read, Cabeza uses its
  // date, Lineas needs the sides and accounts, and Cierre needs the head and the totals. The first
  // step to answer false ends the run, and the later ones are not reached.
  CorridaAsientoVentas c(*this);
  c.Empieza();
  c.Lado();
  return c.Cuentas() && c.Cabeza() && c.Lineas() && c.Cierre();
}

}  // namespace voucher
