// The checks of the whole voucher that read the database or the voucher value: the letter
// against the customer's VAT condition, the CBU of SME credit vouchers and the points of sale
// kept for electronic vouchers; and of the line pass: the lot origins of an article row as
// other-concept rows, and the markup check of a row.
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using Money = vb::Currency;

}  // namespace

// Judges a voucher in two stages: its header (letter, CBU, point of sale), then article rows one
// at a time (lot origins, markup). The header check stops at its first refusal, which it shows
// itself. The row routines read the article grid's auxiliary columns, so those must be filled
// beforehand; lot origins are written to the other-concepts grid. Refusals meet in
// ErrorValidacion, which is set here but never cleared, and a markup block likewise stays on the
// voucher for the rows that follow.
ChequeosComprobante::FinCabecera ChequeosComprobante::ChequeaLetraYPuntoDeVenta(const QString& base,
                                                                              const QString& CondicionIva) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const auto rechaza = [&](const QString& mensaje, int estilo, const QString& titulo) {
    preguntas_.Pregunta(mensaje, estilo, titulo);
    comprobante.ErrorValidacion = true;
  };
  // The letter against the customer's VAT condition.
  const bool fcNcNd = vb::Igual(base, "FC") || vb::Igual(base, "NC") || vb::Igual(base, "ND");
  if (fcNcNd && !comprobante.EsExportacionElectronica) {
    const QString condicion = vb::Trim(CondicionIva);
    const QString letra = vb::Trim(preguntas_.TextoCampo(QStringLiteral("LETRA"))).toUpper();
    QString mensaje;
    // Conditions 1 and 5 take letters A, C or M; 3 and 4 take B or C. Any other condition, an
    // empty one included, passes without a look at the letter. With condition 1, a typed "b"
    // becomes "B" and is refused.
    if (condicion == QLatin1String("1") || condicion == QLatin1String("5")) {
      if (letra != QLatin1String("A") && letra != QLatin1String("C") && letra != QLatin1String("M")) {
        mensaje = QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, "
                                 "DEBE SER LETRA A");
      }
    } else if (condicion == QLatin1String("3") || condicion == QLatin1String("4")) {
      if (letra != QLatin1String("B") && letra != QLatin1String("C")) {
        mensaje = QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, "
                                 "DEBE SER LETRA B ");
      }
    }
    if (!mensaje.isEmpty()) {
      rechaza(mensaje, ui::vbInformation, QStringLiteral("Atencion"));
      // Only a letter refusal returns Cuenta, since the mismatch may lie in the account's VAT
      // condition; the refusals below return Rechazado.
      return FinCabecera::Cuenta;
    }
  }
  // SME credit vouchers need the company's CBU.
  if (comprobante.EsFacturaCreditoMiPyme && vb::Trim(ModGlobal::Cfg(QStringLiteral("CBU"))).isEmpty()) {
    rechaza(QStringLiteral("Los comprobantes de Credito Electronico debe informar el CBU, desde configuracion del "
                           "sistema, solapa Factura Electronica"),
            ui::vbInformation, QStringLiteral("Atencion"));
    return FinCabecera::Rechazado;
  }
  // Points of sale kept for electronic vouchers.
  if (fcNcNd && !comprobante.EsComprobanteElectronico) {
    const QString sucursal = preguntas_.TextoCampo(QStringLiteral("SUCURSAL"));
    if (PuntoVentaElectronico(sucursal)) {
      rechaza(QStringLiteral("El punto de venta ") + sucursal +
                  QStringLiteral(" esta configurado para comprobantes Electronicos, cambie el comprobante o punto "
                                 "de veta"),
              ui::vbCritical, QStringLiteral("Aviso al Operador!!!"));
      return FinCabecera::Rechazado;
    }
  }
  return FinCabecera::Valido;
}

bool ChequeosComprobante::PuntoVentaElectronico(const QString& sucursal) {
  for (const char* clave : {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
    const QString valor = vb::Trim(ModGlobal::Cfg(QString::fromLatin1(clave)));
    // An unset key is skipped, or a blank point of sale would match it. The comparison is between
    // texts, not numbers: a configured "0005" matches "0005" but not "5".
    if (!valor.isEmpty() && valor == sucursal) return true;
  }
  return false;
}

void ChequeosComprobante::AgregaOrigenLote(int fila, ClsCmnCptes& cmn) {
  ui::FlexGrid& g = cpte_.Articulos;
  ui::FlexGrid& oc = cpte_.OtrosConceptos;
  data::DB_Dll& db = maestros::Principal();
  // The list is cut at each semicolon, and lista is shortened before the lot is looked at, so the
  // continue for a blank piece still moves forward. "L1;;L2" gives L1, a skipped blank, then L2.
  QString lista = listas::LotesReales(g.TextMatrix(fila, A::AuxNroLote), g.TextMatrix(fila, A::AuxNroSerie));
  while (!vb::Trim(lista).isEmpty()) {
    QString lote;
    const int corte = lista.indexOf(QLatin1Char(';'));
    if (corte < 0) {
      lote = lista;
      lista.clear();
    } else {
      lote = lista.left(corte);
      lista = lista.mid(corte + 1);
    }
    if (vb::Trim(lote).isEmpty()) continue;
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT NroLote, fecha, ControladoPor, Descripcion FROM stk_despachos with(nolock) "
                                   "WHERE NroLote = ") +
                        db.SQLValue(lote) + QStringLiteral(" AND IDORIGEN IS NOT NULL"),
                    rs);
    // A lot without a dispatch that has an origin adds nothing. With several such dispatches, only
    // the row the recordset opens on is used.
    if (maestros::HayFila(rs)) {
      const QString texto = maestros::Campo(rs, QStringLiteral("NroLote")) + QStringLiteral(" Ent.") +
                            maestros::Campo(rs, QStringLiteral("fecha")) + QStringLiteral(" Ad. ") +
                            maestros::Campo(rs, QStringLiteral("ControladoPor")) + QStringLiteral(" Orig. ") +
                            maestros::Campo(rs, QStringLiteral("Descripcion"));
      std::int32_t encontrada = 0;
      if (!cmn.OtrosConceptosRepetidos(oc, texto, 0, encontrada)) {
        // The last row of the grid is taken as the free one: the text goes there and a new free
        // row is added. With 3 rows, the text lands in row 2 and the grid grows to 4.
        oc.SetTextMatrix(oc.Rows() - 1, ColConceptos::Detalle, texto);
        oc.SetRows(oc.Rows() + 1);
      }
    }
    db.CierraRecordset(rs);
  }
}

// The discount is an amount, not a percentage. Cost 80, price 110 and discount 10 give (100 / 80 -
// 1) * 100 = 25.
vb::Currency ChequeosComprobante::MarkUpReal(int fila) const {
  const ui::FlexGrid& g = cpte_.Articulos;
  const Money costo = util::TextoAImporte(g.TextMatrix(fila, A::AuxCosto));
  const Money sinIva = util::TextoAImporte(g.TextMatrix(fila, A::AuxPrecioSinIVA));
  // Avoids dividing by a zero cost. The 100 is no exemption: a family base of 120 is still above
  // it.
  if (costo <= Money() || sinIva <= Money()) return Money(100);
  const Money descuento = util::TextoAImporte(g.TextMatrix(fila, A::AuxImporteDescuentoArticulo));
  return totales::Dinero(((sinIva.ToDouble() - descuento.ToDouble()) / costo.ToDouble() - 1) * 100);
}

ChequeosComprobante::MarkUpLinea ChequeosComprobante::ControlMarkUpLinea(int fila, const QString& base, bool FilaRechazada) {
  MarkUpLinea r;
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const EstadoInicio& inicio = cpte_.Inicio;
  ui::FlexGrid& g = cpte_.Articulos;
  const bool pideClave = ModGlobal::Estado().PideClaveMarkUpBase;
  // The first group needs both a listed type and the key setting; MarkUpBase alone turns the check
  // on for every type.
  const bool aplica = (vb::IgualAAlguno(base, {"NP", "FC", "ND", "RM", "FP"}) && pideClave && !inicio.EsSoloNotasPedidoCD) ||
                      inicio.MarkUpBase;
  if (!aplica) return r;
  const Money baseMarkUp = util::TextoAImporte(g.TextMatrix(fila, A::MKBaseFamilia));
  // A family with no base, or a base of zero, is not checked, and calculado stays false.
  if (baseMarkUp <= Money()) return r;
  r.calculado = true;
  r.real = MarkUpReal(fila);
  // A real markup equal to the base passes. The result still carries calculado and real, so the
  // caller has the figure for a row that passes.
  if (!(baseMarkUp > r.real)) return r;
  bool rechaza = false;
  if (vb::IgualAAlguno(base, {"FC", "RM"})) {
    // A sale or delivery below its base markup is refused, and the operator is told why.
    rechaza = true;
  } else if (vb::IgualAAlguno(base, {"NP"})) {
    // An order is not refused: ErrorValidacion stays as it was and the pass can go on.
    comprobante.BloqueadoPorMarkup = true;
  }
  const QString m2 = QStringLiteral("Articulo: ") + vb::Trim(g.TextMatrix(fila, A::Codigo)) + QStringLiteral(" ") +
                     vb::Trim(g.TextMatrix(fila, A::Descripcion)) + QStringLiteral("\r\n") +
                     QStringLiteral("El Mark UP Real informado (") + totales::TextoDinero(r.real) +
                     QStringLiteral("%) esta por debajo del Mark Up base informado para la familia del producto! (") +
                     g.TextMatrix(fila, A::MKBaseFamilia) + QStringLiteral("%)");
  // Tests the voucher's flag, not this row's outcome, so a block set earlier also selects this
  // message.
  if (comprobante.BloqueadoPorMarkup) {
    preguntas_.Pregunta(m2 + QStringLiteral("\r\n\r\nEL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!"), ui::vbInformation,
                        QStringLiteral("Aviso al Operador!"));
  } else if (pideClave && !rechaza) {
    // Reached by types neither refused nor blocked, such as ND or FP: the row is marked and no
    // message is shown. Without the key setting, they get the plain message below.
    g.SetTextMatrix(fila, A::CodError, QStringLiteral("01"));
  } else {
    preguntas_.Pregunta(m2, ui::vbInformation, QStringLiteral("Aviso al Operador!"));
  }
  if (rechaza) {
    comprobante.ErrorValidacion = true;
    r.filaRechazada = fila;
  }
  // A line below its base ends the pass when the voucher is refused, by it or by the row.
  r.terminaPasada = rechaza || FilaRechazada;
  // FilaRechazada counts only for a row below its base; the earlier returns leave terminaPasada
  // false even when the row was already refused.
  return r;
}

}  // namespace voucher
