/*
 * Turns a voucher's header texts and totals into the authorisation request, and the granted
 * authorisation into SQL text. ArmaSolicitud does the first half from plain values, calling back
 * only for the applied voucher's date; SentenciasAutorizacion does the second and runs nothing
 * itself. An export voucher's items text comes from ItemsFacturaExportacion and must be in the
 * input before ArmaSolicitud copies it. Amounts travel as Currency, pass through double for
 * percentages and are rounded by R2 on entering the request. MonedaAdmitida has to be asked
 * separately and first, because ArmaSolicitud sends any currency code other than "2" as pesos.
 */
#include "einvoice/PasoElectronico.h"

#include <QStringList>
#include <cmath>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace ModFacturacionElectronica {

namespace {

using vb::Currency;

const QString kCRLF = QStringLiteral("\r\n");


// The amount rounded to two decimals as the money format writes it, read back as money.
Currency R2(Currency x) {
  // The rounding rule is therefore the money format's own, and the formatter and the parser must
  // agree on the decimal separator.
  return util::TextoAImporte(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(x)), vb::Variant(2)));
}

// A rate kept as text by the totals engine, as a number (empty or not a number: 0).
double Tasa(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() || !util::EsNumero(t) ? 0.0 : util::TextoANumero(t);
}

// Money from a double quotient, without rounding beyond the money's own four decimals.
Currency Dinero(double d) { return Currency::FromDouble(d); }

// Characters `desde` (from 1) to `desde + n - 1` of a text.
QString Medio(const QString& s, int desde, int n) { return s.mid(desde - 1, n); }

// A number text written with `ancho` leading zeros ("0000"), as a format of the number read.
QString Ceros(const QString& s, int ancho) {
  // Going through a number makes "12" and "0012" both come out as "0012". Text that is not a whole
  // number, the empty one included, comes back trimmed and otherwise unchanged, and a number
  // longer than the width keeps all its digits.
  const QString t = s.trimmed();
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  return ok ? QString::number(n).rightJustified(ancho, QLatin1Char('0')) : t;
}

// The money text of the platform's default conversion (no grouping, regional separator, no
// trailing zeros).
QString TextoMonto(Currency m) { return vb::CStr(vb::Variant(m)); }

// The items text uses "|" between fields and "@" after each item, so a description that kept
// either one would shift everything behind it.
QString Limpia(const QString& descripcion) {
  QString d = descripcion;
  d.remove(QLatin1Char('@'));
  d.remove(QLatin1Char('|'));
  return d.trimmed();
}

Currency Monto(const ui::FlexGrid& g, int fila, int col) { return util::TextoAImporte(g.TextMatrix(fila, col).trimmed()); }

}  // namespace

bool PasoFEActivo(const EntradaPasoFE& e) {
  return e.EsComprobanteElectronico || e.EsFacturaCreditoMiPyme || e.EsExportacionElectronica;
}

// Starts from a default request, so a field not assigned here keeps its default. Both output
// parameters are set from the input before anything else and hold usable values even when no base
// is repaired and no voucher is applied. Raises error 11 (division by zero) when a base needs
// repair and the first rate is 0.
clsCpteElect ArmaSolicitud(const EntradaPasoFE& e, Currency& netoGravado1CDto, QString& tcAsociado) {
  clsCpteElect c;
  const TotalesPasoFE& t = e.Totales;
  netoGravado1CDto = t.mNetoGravado1CDto;
  tcAsociado = e.TcAsociadoMiPyme;

  // Dates.
  c.fechaComprobante = e.FechaYYYYMMDD;
  // Concept: products, services or both; the viewer build and a service server declare services.
  const bool tareas = t.mServiciosSinIVA != Currency();
  // Only an exact zero counts as absent, so a negative amount still marks its kind as present.
  // Tasks alone give 2, articles alone 1, both 3, and neither gives 1.
  const bool articulos = t.mRepuestosSinIVA != Currency();
  c.concepto = tareas && articulos ? 3 : tareas ? 2 : 1;
  // Both overrides must come before the date test below, since a concept forced to 2 needs the
  // service dates and the due date too.
  if (e.ProgramaVisor) c.concepto = 2;
  if (!e.SatServidor.trimmed().isEmpty()) c.concepto = 2;
  if (c.concepto == 2 || c.concepto == 3) {
    c.fechaServicioDesde = c.fechaComprobante;
    c.fechaServicioHasta = c.fechaComprobante;
    c.fechaVencimientoPago = e.VencimientoYYYYMMDD;
  }

  c.TC = e.TC;
  c.pEsMiPyMEsFCE = e.EsFacturaCreditoMiPyme;
  if (c.pEsMiPyMEsFCE) {
    // For concept 1 this is the only place that sets the payment due date. A credit or debit note
    // gets no CBU here, which also leaves the header's CBU_ALIAS without one in
    // SentenciasAutorizacion.
    if (vb::Igual(c.TC, QStringLiteral("FC"))) {
      c.fechaVencimientoPago = e.VencimientoYYYYMMDD;
      c.CbuEmisor = e.Cbu.trimmed();
      c.CbuAliasEmisor.clear();
    }
    c.AplicacionMiPymeRechazado = e.MiPymeRechazado;
  }
  c.CondIVACliente = e.CondicionIVA.trimmed();

  // Currency: pesos at 1, dollars at the voucher's rate.
  c.idMonedaAFIP = QStringLiteral("PES");
  c.cotizacionMonedaAFIP = QStringLiteral("1.000");
  if (e.MonedaCpte.trimmed() == QLatin1String("2")) {
    Currency cotizacion = e.CotizacionCpte;
    if (cotizacion == Currency()) cotizacion = Currency(1);
    c.idMonedaAFIP = QStringLiteral("DOL");
    c.cotizacionMonedaAFIP = ModGlobal::FmtMoneda(TextoMonto(cotizacion), vb::Variant(3)).AsString();
  }

  // The voucher and the one a note applies to.
  c.Sucursal = Medio(e.IdComprobante, 1, 4);
  // The identifier is cut by fixed positions: "000100001234A" gives "0001", "00001234" and "A". A
  // shorter text raises no error; the missing pieces come out empty.
  c.Numero = Medio(e.IdComprobante, 5, 8);
  c.Letra = Medio(e.IdComprobante, 13, 1);
  if (!e.CpteAsociadoMiPyme.trimmed().isEmpty()) {
    if (tcAsociado.isEmpty()) tcAsociado = QStringLiteral("FC");
    c.TCAplicacion = tcAsociado;
    c.SucursalAplicacion = Ceros(Medio(e.CpteAsociadoMiPyme, 1, 4), 4);
    c.NumeroAplicacion = Ceros(Medio(e.CpteAsociadoMiPyme, 5, 8), 8);
    // The callback is optional, and calling an empty one would throw. It receives the three fields
    // just filled, so they must be set first, and this voucher's own letter, so the applied
    // voucher has to share it.
    if (e.FechaComprobante)
      c.FechaAplicacion = e.FechaComprobante(c.TCAplicacion, c.SucursalAplicacion, c.NumeroAplicacion, c.Letra);
  }

  // The customer's document: none reads as "1".
  const QString documento = e.DocumentoNumero.trimmed();
  c.nroDocCliente = documento.isEmpty() || documento == QLatin1String("0") ? QStringLiteral("1") : e.DocumentoNumero;
  c.tipoDocCliente = e.DocumentoTipo;

  // The surcharge base, and the first rate's base when the bases do not add up to the net.
  Currency baseRecargo;
  // The totals carry the surcharge's tax but not its base, so the base is worked back: a tax of
  // 10.50 at a rate of 10.5 gives 1050 / 10.5 = 100.00. Testing the rate first keeps a zero out of
  // the division.
  const double alicRec = Tasa(t.mAlicIVARec);
  if (t.mImporteIVARec > Currency() && alicRec > 0)
    baseRecargo = R2(Dinero(t.mImporteIVARec.ToDouble() * 100.0 / alicRec));
  const Currency suma = t.mNetoGravado1CDto + t.mNetoGravado2CDto + t.mNetoGravado3CDto + baseRecargo;
  const Currency diferencia = t.mNetoGravado - suma;
  // Example: a net of 1000.00 against bases of 600.00 and 300.00 leaves 100.00, so the first base
  // is recomputed from its tax, and 147.00 at 21 gives 700.00. A difference of up to one cent is
  // taken as rounding, and a first base of zero or less is left alone.
  if (std::fabs(diferencia.ToDouble()) > 0.01 && t.mNetoGravado1CDto > Currency()) {
    const double alic1 = Tasa(t.mAlicIVA);
    // A first rate of 0 cannot give a base: the division fails as the voucher's other failures do.
    if (alic1 == 0) vb::Raise(11);
    // The caller gets this value with up to four decimals; the request takes it rounded to two,
    // from this parameter and not from Totales.
    netoGravado1CDto = Dinero(t.mImporteIVA.ToDouble() * 100.0 / alic1);
  }

  // Amounts.
  c.importeNetoGravado = R2(t.mNetoGravado);
  c.importeNetoNoGravado = R2(t.mNetoNoGravado);
  c.importeImpuestosInternos = R2(t.mImpuestoInterno);
  c.importePercepciones = R2(t.mPercepcionIBrutos);
  c.importePercepcionesIVA = R2(t.mPercepcionIVA);
  c.importePercepcionesElegible = Currency();
  c.importeNetoGravadoBI1 = R2(netoGravado1CDto);
  c.importeIva1 = R2(t.mImporteIVA);
  c.AlicIva1 = R2(Dinero(Tasa(t.mAlicIVA)));
  c.importeNetoGravadoBI2 = R2(t.mNetoGravado2CDto);
  c.importeIva2 = R2(t.mImporteIVA2);
  c.AlicIva2 = R2(Dinero(Tasa(t.mAlicIVA2)));
  c.importeNetoGravadoBI3 = R2(t.mNetoGravado3CDto);
  c.importeIva3 = R2(t.mImporteIVA3);
  c.AlicIva3 = R2(Dinero(Tasa(t.mAlicIVA3)));
  // The fourth slot carries the surcharge under the same test as baseRecargo, so the base sent is
  // the one that was counted in the sum above.
  if (t.mImporteIVARec > Currency() && alicRec > 0) {
    c.importeNetoGravadoBI4 = R2(Dinero(t.mImporteIVARec.ToDouble() * 100.0 / alicRec));
    c.importeIva4 = R2(t.mImporteIVARec);
    c.AlicIva4 = R2(Dinero(alicRec));
  }
  // Copied from the totals engine and not added up from the parts, so a repaired base does not
  // change it.
  c.importeTotal = R2(t.mTotal);

  c.SistemaDeTransmisionMiPymeFCE = e.SistemaTransmisionMiPymeFCE.trimmed();

  if (e.EsExportacionElectronica) {
    const DatosExportacionFE& x = e.Exportacion;
    c.incoterm = x.incoterm;
    c.paisDestino = x.paisDestino;
    c.tipoExportacion = x.tipoExportacion;
    c.cuitPaisCliente = x.cuitPaisCliente;
    c.idImpositivo = x.idImpositivo;
    c.nombrePaisDestino = x.nombrePaisDestino;
    c.nombreTipoExportacion = x.nombreTipoExportacion;
    c.fechaPagoExportacion = x.fechaPagoExportacion;
    c.NombreCliente = e.Nombre.trimmed();
    c.domicilioCliente = e.Domicilio.trimmed() + QLatin1Char(' ') + e.Localidad.trimmed();
    c.itemsFactura = e.ItemsFactura;
  }
  return c;
}

// An empty code counts as pesos, as it does in ArmaSolicitud. The message is written only on
// refusal, so the caller must go by the result and not by the text.
bool MonedaAdmitida(const QString& monedaCpte, QString& mensaje) {
  const QString m = monedaCpte.trimmed();
  if (m.isEmpty() || m == QLatin1String("1") || m == QLatin1String("2")) return true;
  mensaje = QStringLiteral(
      "Los comprobantes electronicos se emiten solo en pesos o en dolares: cambie la moneda del comprobante "
      "para continuar.");
  return false;
}

DatosExportacionFE ExportacionAsociada(data::DB_Dll& db, const QString& tcAplicacion, const QString& cpteAsociado) {
  DatosExportacionFE x;
  ado::Recordset rs;
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION WHERE TC = ") +
                      db.SQLValue(tcAplicacion) + QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(cpteAsociado);
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  // The state is tested first so that Eof is not asked of a closed recordset. Both cases return
  // the empty data, and when several rows match, only the first is read.
  if (rs.State() == ado::adStateClosed || rs.Eof()) return x;
  // The column names are those SentenciasAutorizacion writes, "Intercom" being the one that holds
  // the incoterm, so a renamed column has to change in both places.
  auto campo = [&](const char* nombre) { return util::TextoCampo(rs.Fields()[QString::fromLatin1(nombre)].Value()); };
  x.incoterm = campo("Intercom");
  x.paisDestino = util::TextoAImporte(campo("Pais_Destino"));
  x.tipoExportacion = util::TextoAImporte(campo("TIpo_Exportacion"));
  x.cuitPaisCliente = campo("Cuit_Pais_Destino");
  x.idImpositivo = campo("IdImpositivo");
  x.nombrePaisDestino = campo("NombrePaisDestino");
  x.nombreTipoExportacion = campo("NombreTipoExportacion");
  // The stored payment date is not carried over to the note.
  return x;
}

// Each item is seven fields: code, description, quantity, unit price, unit code, total and
// discount, as in "A1|Filtro|2|90|7|180|0@". Articles come first, then concepts, then tasks. Row 0
// of each grid and rows with a blank first cell are skipped, and grids without usable rows give an
// empty text. `unidadAFIP` is called for every item and must not be empty.
QString ItemsFacturaExportacion(const ui::FlexGrid& articulos, const ui::FlexGrid& conceptos,
                                const ui::FlexGrid& tareas, double descuento,
                                const std::function<QString(const QString&)>& unidadAFIP) {
  QString items;
  const bool conDescuento = descuento > 0;
  const QString descuentoTexto = conDescuento ? vb::CStr(vb::Variant(descuento)) : QStringLiteral("0");
  auto item = [&](const QStringList& campos) { items += campos.join(QLatin1Char('|')) + QLatin1Char('@'); };
  for (int f = 1; f < articulos.Rows(); ++f) {
    if (articulos.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    const Currency cantidad = Monto(articulos, f, 8);
    Currency precio = Monto(articulos, f, 17);
    Currency total = Monto(articulos, f, 18);
    // An article's discount goes into its price, which is why its last field is a fixed "0". With
    // 10 per cent off, a price of 100 becomes 90.00 and two units total 180. The total is taken
    // from the rounded price so that price times quantity agrees with it; without a discount the
    // grid's own total is used.
    if (conDescuento) {
      const Currency d = Dinero(precio.ToDouble() * descuento / 100.0);
      precio = R2(precio - d);
      total = precio * cantidad;
    }
    item({articulos.TextMatrix(f, 0).trimmed(), Limpia(articulos.TextMatrix(f, 1)), TextoMonto(cantidad),
          TextoMonto(precio), unidadAFIP(articulos.TextMatrix(f, 5).trimmed()), TextoMonto(total),
          QStringLiteral("0")});
  }
  for (int f = 1; f < conceptos.Rows(); ++f) {
    if (conceptos.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    QString cuenta = conceptos.TextMatrix(f, 3).trimmed();
    if (cuenta.isEmpty()) cuenta = QStringLiteral("--");
    // Concepts and tasks go out at the grid's amounts, with the discount percentage in the last
    // field instead of inside the price.
    const Currency importe = Monto(conceptos, f, 2);
    item({cuenta, Limpia(conceptos.TextMatrix(f, 0)), QStringLiteral("1"), TextoMonto(importe), unidadAFIP(QString()),
          TextoMonto(importe), descuentoTexto});
  }
  for (int f = 1; f < tareas.Rows(); ++f) {
    if (tareas.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    // No unit is read from this grid, so the callback gets an empty id, as it does for concepts.
    item({tareas.TextMatrix(f, 0).trimmed(), Limpia(tareas.TextMatrix(f, 1)), TextoMonto(Monto(tareas, f, 2)),
          TextoMonto(Monto(tareas, f, 3)), unidadAFIP(QString()), TextoMonto(Monto(tareas, f, 4)), descuentoTexto});
  }
  return items;
}

// Compares the whole trimmed description with each word, so "metro" gives "2" while "metro lineal"
// matches nothing and gives "7".
QString CodigoUnidadMedida(const QString& descripcion) {
  struct Grupo {
    QStringList palabras;
    const char* codigo;
  };
  // The first match wins: a word added to a later group has no effect if an earlier group already
  // has it.
  static const Grupo kGrupos[] = {
      {{"Unidad", "Unidades"}, "7"},
      {{"kg", "kgs", "kilo", "kilos", "Kilogramos"}, "1"},
      {{"lt", "litr", "litro", "Litros"}, "5"},
      {{"ml", "Mililitros", "mililitro"}, "47"},
      // Grams share the authority's milligram code.
      {{"gr", "grs", "gramos", "gramo"}, "41"},
      {{"mt", "metro", "metros"}, "2"},
      {{"miligramos", "miligramo"}, "41"},
      {{"m2", "mt2", "metro cuadrado", "metros cuadrados"}, "3"},
      {{"mt3", "m3", "metros cubicos"}, "4"},
      {{"cm3", "centimetros cubicos"}, "27"},
      {{"km", "Kilometro", "kilometros"}, "17"},
  };
  const QString d = descripcion.trimmed();
  for (const Grupo& g : kGrupos)
    for (const QString& p : g.palabras)
      if (vb::Igual(d, p)) return QString::fromLatin1(g.codigo);
  return QStringLiteral("7");
}

// Runs one query per call, so using it as the callback of ItemsFacturaExportacion costs one query
// per item.
QString UnidadMedidaAFIP(data::DB_Dll& db, const QString& idUnidad) {
  ado::Recordset rs;
  // IDUNIDAD is stored right-aligned: compared without its leading blanks.
  const QString sql = QStringLiteral("SELECT DESCRIPCION FROM V_TA_UNIDAD WHERE LTRIM(IDUNIDAD) = ") +
                      db.SQLValue(idUnidad.trimmed());
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  // Stays empty when the unit has no row, and an empty description matches no word, so an unknown
  // unit ends as "7" without an error.
  QString descripcion;
  if (rs.State() != ado::adStateClosed && !rs.Eof()) descripcion = util::TextoCampo(rs.Fields()[0].Value());
  return CodigoUnidadMedida(descripcion);
}

// Uses the connection only to quote values. In both INSERT statements values meet columns by
// position, so a new column must be added at the same place in the two lists.
QString SentenciasAutorizacion(const data::DB_Dll& db, const clsCpteElect& c, const QString& idComprobante,
                               const ResCpteEleC& r, const CodigosAutorizacion& codigos, bool exportacion) {
  auto txt = [&](const QString& v) { return db.SQLValue(v); };
  auto num = [&](const vb::Variant& v) { return db.SQLValue(v, QStringLiteral("@")); };
  // One request covers one voucher: the count is 1 and the same number closes the range it opens.
  // The CAE serves as the request's identifier too, and the result is a fixed "A", so call this
  // only for a granted authorisation. ArmaSolicitud does not set importeTributos or
  // importeOperacionesExentas; they are stored as the request holds them by then.
  const QString insert =
      QStringLiteral(
          "INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, Presta_Serv, TC, IdComprobante, Tipo_Doc, "
          "Nro_Doc, Tipo_Cpte, Punto_Vta, Cpte_Desde, Cpte_Hasta, Imp_Total, Imp_NoGrav, Imp_NetoGrav, "
          "Imp_ImpuestoLiquidado, Imp_Impuestos_Rni, Imp_OPExentas, Fh_Serv_Desde, Fh_Serv_Hasta, Fh_Vto, Fecha_Cpte, "
          "Resultado, Motivo, CAE, Error, VtoCAE, CodigoBarraCAE) VALUES (") +
      QStringList{txt(r.Cae),
                  num(1),
                  num(static_cast<int>(c.concepto)),
                  txt(c.TC),
                  txt(idComprobante),
                  num(codigos.tipoDocAFIP),
                  txt(codigos.nroDocAFIP),
                  num(codigos.tipoCpteAFIP),
                  num(c.Sucursal),
                  txt(c.Numero),
                  txt(c.Numero),
                  num(c.importeTotal),
                  num(c.importeNetoNoGravado),
                  num(c.importeNetoGravado),
                  num(c.importeTributos),
                  num(c.importeImpuestosInternos),
                  num(c.importeOperacionesExentas),
                  txt(c.fechaServicioDesde),
                  txt(c.fechaServicioHasta),
                  txt(c.fechaVencimientoPago),
                  txt(c.fechaComprobante),
                  txt(QStringLiteral("A")),
                  txt(QString()),
                  txt(r.Cae),
                  txt(QString()),
                  txt(r.vtoCae),
                  txt(codigos.codigoBarras)}
          .join(QStringLiteral(", ")) +
      QLatin1Char(')');
  // An UPDATE that finds no row raises no error, so the journal lines must already be inserted
  // when this runs. The same goes for the header statement below.
  const QString asientos = QStringLiteral("UPDATE MV_ASIENTOS SET NROCAI = ") + txt(r.Cae) +
                           QStringLiteral(", FHVTOCAI = ") + txt(r.vtoCae) + QStringLiteral(" WHERE TC = ") +
                           txt(c.TC) + QStringLiteral(" AND SUCURSAL = ") + txt(c.Sucursal) +
                           QStringLiteral(" AND NUMERO = ") + txt(c.Numero) + QStringLiteral(" AND LETRA = ") +
                           txt(c.Letra);
  // The header is found by the three pieces joined again, while the inserted rows use the
  // idComprobante parameter, so both must spell the same identifier.
  const QString cabecera = QStringLiteral("UPDATE V_MV_CPTE SET CBU_ALIAS = ") + txt(c.CbuEmisor) +
                           QStringLiteral(", CodCpteAfip = ") + txt(QString::number(codigos.tipoCpteAFIP)) +
                           QStringLiteral(" WHERE TC = ") + txt(c.TC) + QStringLiteral(" AND idcomprobante = ") +
                           txt(c.Sucursal + c.Numero + c.Letra);
  QString sentencias = insert + kCRLF + asientos + kCRLF + cabecera;
  if (exportacion) {
    // Country and export type are held as money but stored as whole-number text: 203.0000 is
    // written as "203", which ExportacionAsociada parses back.
    auto entero = [](Currency v) { return QString::number(v.RoundToUnits()); };
    sentencias += kCRLF +
                  QStringLiteral(
                      "INSERT INTO V_MV_CPTE_ELECTRONICOS_EXPORTACION (TC, IDComprobante, Pais_Destino, "
                      "Cuit_Pais_Destino, TIpo_Exportacion, Intercom, IdImpositivo, NombrePaisDestino, "
                      "NombreTipoExportacion, FechaPago) VALUES (") +
                  QStringList{txt(c.TC),
                              txt(idComprobante),
                              txt(entero(c.paisDestino)),
                              txt(c.cuitPaisCliente),
                              txt(entero(c.tipoExportacion)),
                              txt(c.incoterm),
                              txt(c.idImpositivo),
                              txt(c.nombrePaisDestino),
                              txt(c.nombreTipoExportacion),
                              txt(c.fechaPagoExportacion)}
                      .join(QStringLiteral(", ")) +
                  QLatin1Char(')');
  }
  return sentencias;
}

}  // namespace ModFacturacionElectronica
