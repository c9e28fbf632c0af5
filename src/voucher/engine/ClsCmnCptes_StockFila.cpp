// One stock movement row (V_MV_STOCK): its columns, the grid cells written while it is built,
// and its delivery (collected, or run at once with its stock cost entry).
#include <cmath>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/StockCorrida.h"

namespace voucher {

using namespace stock;
using vb::Igual;

namespace {

const QString kDelGrid = util::kMarcaEliminado;
QString NumCelda(const QString& t) { return NumLit(util::TextoAImporte(t)); }
// A whole number (halves to the even neighbour) times the sign.
QString Entero(double v, int signo) { return QString::number(static_cast<long long>(std::nearbyint(v)) * signo); }
// A lot or series: NULL when blank, else at most 25 characters.
QString LoteLit(const QString& v) { return Blanco(v) ? kNull : Lit(v.left(25)); }

}  // namespace

namespace stock {

// Resolves the box in order: the voucher's own, else the session's current one, else an empty
// string, which callers take as the sign to leave the IdCaja column out. The session's value is
// written back without apostrophes, so the call changes shared state.
QString CajaDeFilas(const ArgumentosStock& a) {
  if (!Blanco(a.IdCaja)) return Lit(Cod(SinApostrofos(a.IdCaja), 4));
  session::EstadoModGlobal& e = ModGlobal::Estado();
  if (Blanco(e.CajaActual)) return QString();
  e.CajaActual = SinApostrofos(e.CajaActual);
  return Lit(Cod(e.CajaActual, 4));
}

}  // namespace stock

// Collects the row's columns in the shared CamposSQL list, turns them into one INSERT and hands it
// to the run. A signo of 1 means an entry; pasada 1 writes the origin side of a transfer, any
// other value the destination side. The last three references are filled only when the run takes
// those values from the grid. Cells 10, 11, 77 and 79 may be rewritten on the way, so the order of
// the blocks matters to those that read them later.
void ClsCmnCptes::EscribeFilaStock(stock::Corrida& c, int pasada, std::int16_t signo, int fila, const QString& lote,
                                   const QString& serie, double cantidad, std::int32_t items, QString& motivoGrid,
                                   QString& tcOrigenGrid, QString& cpteOrigenGrid) {
  ui::FlexGrid& g = c.g;
  ArgumentosStock& a = c.a;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
  const bool entrada = signo == 1;
  const bool tieneLoteOSerie = !Blanco(lote) || !Blanco(serie);
  const double cantidadLinea = Num(celda(8));

  ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
  // The list is shared by all who build an INSERT, so it must be emptied first, or the columns of
  // an earlier statement would end up in this one.
  campos.Vaciar();
  const auto col = [&](const char* nombre, const QString& valor) { campos.Agregar(ModGlobal::NombreColumna(nombre), valor); };

  col("TC", Lit(Cod(c.TC, 4)));
  col("IdComprobante", Lit(c.SucNroLetra));
  if (!c.compras) col("IdComplemento", Db().SQLValue(vb::Variant(c.IdComplemento), QStringLiteral("@")));
  col("Secuencia", QString::number(static_cast<long long>(c.secuencia)));
  col("Fecha", Lit(c.fecha));
  if (const QString caja = CajaDeFilas(a); !caja.isEmpty()) col("IdCaja", caja);
  // The origin deposit of the row: the grid's, else the voucher's.
  const auto depositoOrigen = [&] {
    QString d = vb::Trim(celda(6));
    if (d.isEmpty()) d = a.IdDeposito;
    return util::CodigoSQL(d, 4);
  };
  // The deposits taken straight from the arguments go in unconverted, so they must arrive as ready
  // SQL values; the row's own deposit is coded and quoted here.
  if (pasada == 1) {
    col("IdDeposito", a.SignoRemota == 1 ? a.IdDeposito : ComoLiteral(depositoOrigen()));
  } else {
    col("IdDeposito", a.IdDepositoDestino);
  }
  // Each side of a transfer names the other. Moving from 0001 to 0002, with SignoRemota other than
  // 1, pass 1 writes IdDeposito 0001 with destination 0002, and pass 2 writes IdDeposito 0002 with
  // destination 0001. An unknown other side is written as null.
  if (a.EsTransferencia) {
    if (pasada == 1) {
      col("IDDEPOSITO_DESTINO", Blanco(a.IdDepositoDestino) || a.IdDepositoDestino == kNull
                                    ? QStringLiteral("null")
                                    : ComoLiteral(util::CodigoSQL(a.IdDepositoDestino, 4)));
    } else {
      const QString d = depositoOrigen();
      col("IDDEPOSITO_DESTINO", Blanco(d) || a.SignoRemota == 1 ? QStringLiteral("null") : ComoLiteral(d));
    }
  }
  col("IdPosicion", Lit(SinApostrofos(vb::Trim(celda(4)))));
  col("IdArticulo", Lit(Cod(celda(0), 25)));
  {
    QString d = vb::Trim(celda(1));
    if (d.size() > gLenDesc) d = d.left(gLenDesc);
    col("Descripcion", Lit(SinApostrofos(d)));
  }
  col("NroLote", LoteLit(lote));
  stock::Despacho despacho;
  // The lookup key is the lot trimmed and in capitals, so the map has to be filled with keys in
  // that form. Without a lot or a match the record stays empty and the choices below pass over it.
  if (!Blanco(lote)) despacho = c.despachos.value(vb::Trim(lote).toUpper());
  {
    QString controlado;
    // Order of choice: cell 90, cell 40, the voucher's Aduana, and last what the lot's record
    // says.
    if (!Blanco(celda(90))) {
      controlado = vb::Trim(celda(90));
    } else if (Blanco(celda(40))) {
      controlado = !Blanco(a.Aduana) ? SinApostrofos(vb::Trim(a.Aduana)) : despacho.controladoPor;
    } else {
      controlado = SinApostrofos(vb::Trim(celda(40)));
    }
    col("ControladoPor", Lit(controlado));
  }
  {
    QString origen;
    // Same idea with another order: the row's cell 39, the voucher's LoteOrigen, the lot's record,
    // else NULL.
    if (!Blanco(celda(39))) origen = celda(39);
    else if (!Blanco(a.LoteOrigen)) origen = a.LoteOrigen;
    else if (!Blanco(despacho.idOrigen)) origen = despacho.idOrigen;
    col("IdOrigen", origen.isEmpty() ? kNull : Lit(Cod(origen, 4)));
  }
  // The entry of a transfer drops the series unless cell 22 is set; every other row keeps it.
  col("NroSerie", entrada && a.EsTransferencia && !Si(celda(22)) ? kNull : LoteLit(serie));
  col("IdUnidad", Blanco(celda(5)) ? kNull : Lit(Cod(celda(5), 4)));

  double valor = cantidad;
  // An entry moves the given quantity except when cell 64 is off, cell 22 is on and there is a lot
  // (with or without a series). Then, for a line of 12, three items write 1 per row, while a
  // single item writes the whole 12.
  if (entrada) {
    if (Si(celda(64))) valor = cantidad;
    else if (!Blanco(serie) && Blanco(lote)) valor = cantidad;
    else if (!Si(celda(22)) || !tieneLoteOSerie) valor = cantidad;
    else valor = items > 1 ? 1 : cantidadLinea;
  } else {
    // The line already counts in the base unit when both unit codes match or the coefficient is 1,
    // so no conversion is needed.
    const bool unidadBase = Igual(vb::Trim(celda(5)), vb::Trim(celda(44))) || Num(celda(10)) == 1;
    if ((cantidad > 0 || tieneLoteOSerie) && unidadBase) {
      valor = cantidad;
      // Cell 77 is read again below as the second quantity, so it must hold this row's part and
      // not the whole line. With a line of 10, a lot part of 4 and signo -1, the cell gets 4 and
      // the row moves -4.
      g.SetTextMatrix(fila, 77, vb::CStr(vb::Variant(cantidad)));
    } else if (tieneLoteOSerie && cantidad > 0 && !e.Maderera) {
      // A lot's or series' part of a line in another unit: the part is in the article's base
      // unit, as the lots hold it; the row moves it in the line's unit.
      valor = Stock::CantidadDesdeUnidadBase(cantidad, celda(5), celda(44), Num(celda(10)), celda(33));
    } else {
      valor = cantidadLinea;
    }
  }
  const double cantidadMov = valor * signo;
  col("Cantidad", NumLit(cantidadMov));
  g.SetTextMatrix(fila, 11, Cod(celda(11), 4));
  ui::DoEvents();

  if (Blanco(celda(79))) g.SetTextMatrix(fila, 79, QStringLiteral("0"));
  // The second quantity has four sources, tried in this order: cell 77 when cell 79 is set, cell
  // 12 when the run confirms equivalences, a figure worked out for the base unit in cell 44, and
  // last the line's own unit. With cell 79 set and cell 44 blank, both columns are left out.
  if (Si(celda(79))) {
    if (!Blanco(celda(44))) {
      col("CantidadUD", NumLit(util::TextoAImporte(celda(77)) * static_cast<double>(signo)));
      col("IdUnidadBase", Lit(Cod(celda(44), 4)));
    }
  } else if (c.confirmaUDEquiv) {
    col("CantidadUD", NumLit(util::TextoAImporte(celda(12)) * static_cast<double>(signo)));
    col("IdUnidadBase", Lit(Cod(celda(11), 4)));
  } else if (!Blanco(celda(44))) {
    double ud = 0;
    if (e.Maderera) {
      // The lumber yard's coefficient column holds the piece's length: the second quantity is the
      // one its measures worked out.
      if (tieneLoteOSerie) ud = cantidadMov;
      else if (entrada && Num(celda(77)) == 0 && cantidadMov != 0) ud = cantidadMov;
      else ud = signo * Num(celda(77));
    } else {
      // What this row moves, in the article's base unit, by the line's unit and equivalence (a
      // line loaded from a source moves what it takes, not what the source line held).
      ud = Stock::CantidadEnUnidadBase(cantidadMov, celda(5), celda(44), Num(celda(10)), celda(33));
    }
    col("CantidadUD", NumLit(ud));
    col("IdUnidadBase", Lit(Cod(celda(44), 4)));
  } else {
    // With no base unit the line's own unit takes its place, so no conversion applies.
    col("CantidadUD", NumLit(tieneLoteOSerie ? cantidadMov : signo * cantidadLinea));
    col("IdUnidadBase", Lit(Cod(celda(5), 4)));
  }
  ui::DoEvents();

  {
    QString cuenta = vb::Trim(a.Cuenta);
    if (Igual(cuenta, QStringLiteral("PorDefault"))) {
      cuenta = vb::Trim(c.Articulo(celda(0)).cuentaProveedor);
      if (cuenta.isEmpty()) cuenta = kNull;
    }
    // A NULL account leaves the column out of the INSERT instead of writing NULL, so the table's
    // own default applies.
    if (!Igual(cuenta, kNull)) col("CuentaProveedor", Lit(cuenta));
  }
  {
    QString motivo = c.motivoDelGrid ? celda(89) : a.IdMotivoStock;
    // The voucher's reason is cleaned in the arguments themselves because the cost entry at the
    // end reads it again from there.
    if (!c.motivoDelGrid) a.IdMotivoStock = SinApostrofos(a.IdMotivoStock);
    motivo = vb::Trim(SinApostrofos(motivo));
    if (c.motivoDelGrid) motivoGrid = motivo;
    col("IdMotivoStock", Igual(motivo, kNull) || motivo.isEmpty() ? kNull : Lit(Cod(motivo, 4)));
  }
  col("PrecioVenta", NumCelda(celda(17)));
  col("Importe_S_Iva", NumCelda(celda(20)));
  {
    vb::Currency costo = util::TextoAImporte(celda(41));
    // A zero cost in the cell counts as missing and is replaced by the article's cost.
    if (costo == vb::Currency()) costo = c.Articulo(celda(0)).costo;
    col("Costo", NumLit(costo));
  }
  col("Impuestos", NumLit(util::TextoAImporte(celda(43)) + util::TextoAImporte(celda(96))));
  col("DtoItem", NumCelda(celda(14)));
  if (c.tcOrigenDelGrid) {
    // Cell 37 packs two values: the first 4 characters are the type, the next 13 the voucher. "FC
    // 000100001234A" gives "FC" and "000100001234A".
    tcOrigenGrid = vb::Trim(celda(37).left(4));
    col("Tc_Origen", Lit(tcOrigenGrid));
  } else {
    if (a.TcOrigen != kNull) a.TcOrigen = SinApostrofos(a.TcOrigen);
    // The NULL word must go in bare; quoted, it would be stored as text.
    col("Tc_Origen", a.TcOrigen == kNull ? kNull : Lit(a.TcOrigen));
  }
  if (c.cpteOrigenDelGrid) {
    cpteOrigenGrid = vb::Trim(celda(37).mid(4, 13));
    col("IdComprobante_Origen", Lit(cpteOrigenGrid));
  } else {
    col("IdComprobante_Origen", a.ComprobanteOrigen);
  }
  col("Id_Origen", NumCelda(celda(38)));
  {
    double iva = Num(celda(36));
    // A zero rate falls back to piva_, unless cell 19 holds "-1", which lets the zero stand.
    if (iva == 0 && vb::Trim(celda(19)) != QStringLiteral("-1")) iva = piva_;
    col("IVARI", NumLit(iva));
  }
  col("IVARNI", NumCelda(celda(48)));
  if (!Igual(vb::Trim(a.IdTecnico), kNull)) col("IdTecnico", Lit(Cod(a.IdTecnico, 4)));
  // The blank must become 1 before the next line, which works from the grid row itself.
  if (Blanco(celda(10))) g.SetTextMatrix(fila, 10, QStringLiteral("1"));
  col("EQUIV_UDBASE", e.Maderera ? NumCelda(celda(10)) : NumLit(Stock::UnidadesBasePorUnidadFila(g, fila)));
  col("IDINSERT", NumCelda(celda(83)));
  col("IDCOMPULSA", NumCelda(celda(84)));
  col("Oferta", NumCelda(celda(88)));
  col("IdVendedor", Lit(a.IdVendedor));
  col("Importe_Ud", NumCelda(celda(16)));
  col("Ud_Pr", Lit(Cod(celda(15), 4)));
  col("UNEGOCIO", Lit(Cod(e.UnidadNegocioActual, 4)));
  col("ARTMONEDA", Lit(Cod(a.ArtMoneda, 4)));
  col("ARTCOTIZACION", NumLit(a.ArtCotizacion));
  col("EnComodato", NumCelda(celda(91)));
  // One such row marks the whole run; nothing here turns the mark off again.
  if (Num(celda(91)) == 1) c.comodato = true;
  // These three are stored whole: with signo -1, 2.5 becomes -2 and 3.5 becomes -4.
  col("CANT_BL", Entero(Num(celda(66)), signo));
  col("CANT_KG", Entero(Num(celda(67)), signo));
  col("CANT_M3", Entero(Num(celda(65)), signo));

  QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
  ModGlobal::ArmaInsertSQL(sentencia, campos, true);
  ui::DoEvents();

  if (a.MuestraCartel) {
    bool cancelado = false;
    e.CartelProceso().CartelMostrar(cancelado, QStringLiteral("Grabando Stock..."),
                                    vb::Trim(celda(0)) + QStringLiteral("  ") + celda(1),
                                    QString::number(fila) + QStringLiteral(" de ") + QString::number(g.Rows() - 1));
  }
  // When statements are only collected, the row's INSERT goes out alone and the cost entry below
  // is not built.
  if (a.GeneraSentenciaSQL) {
    c.Entrega(sentencia);
    return;
  }
  const ClaveComprobante clave = ClaveComprobante::DeTexto(c.SucNroLetra);
  // The call works on local copies, so whatever it does to these values does not reach the run or
  // its arguments.
  QString motivo = a.IdMotivoStock, tc = c.TC, suc = clave.Sucursal(), nro = clave.Numero(), letra = clave.Letra();
  bool debito = true;
  std::int16_t secuencia = 1;
  const QString asiento =
      GeneraAsientoStock(g, motivo, tc, suc, nro, letra, c.fecha, debito, 0, fila, secuencia, a.NumerosTomados);
  // Row and cost entry go out joined in a single delivery; an empty entry leaves the INSERT by
  // itself.
  c.Entrega(asiento.isEmpty() ? sentencia : sentencia + QStringLiteral("\r\n ") + asiento);
  ui::DoEvents();
}

}  // namespace voucher
