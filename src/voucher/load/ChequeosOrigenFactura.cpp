// The checks of a voucher the one being entered refers to: the invoice a credit or debit note
// applies to (read and checked; the window copies its lines when accepted, and a credit note's
// copy then returns one lot per line and no surcharge), an article typed into an invoice of an
// order, and a stored order whose number is typed again (the vouchers applied to it, its account
// and business unit; the window loads it again).
#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/form/FacturaAplicada.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

vb::Currency ChequeosComprobante::ImporteAcreditable(ado::Recordset& rs, const QString& tc, const QString& clave) {
  const vb::Currency importe = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("Importe")));
  const QString base = preguntas_.TipoComprobante();
  if (!vb::Igual(base, "NC") && !vb::Igual(base, "NCFP")) return importe;
  // A credit note credits what the invoice still has uncredited: its total less the standing
  // credit notes applied to it before (this one left out, when a stored note is saved again).
  const QString nota = ClaveComprobante::ConCeros(preguntas_.TextoCampo(QStringLiteral("SUCURSAL")), 4) +
                       ClaveComprobante::ConCeros(preguntas_.TextoCampo(QStringLiteral("NUMERO")), 8) +
                       vb::Trim(preguntas_.TextoCampo(QStringLiteral("LETRA")));
  return SinAcreditar(importe, Acreditado(tc, clave, base, nota));
}

ChequeosComprobante::FacturaLeida ChequeosComprobante::ValidacionesFactura(QString& mensaje, const QString& Sucursal,
                                                                           const QString& Numero, const QString& Letra,
                                                                           ado::Recordset& rs, bool SoloChequeo,
                                                                           const vb::Currency& TotalComprobante) {
  FacturaLeida factura;
  EstadoComprobante& comprobante = cpte_.Comprobante;
  data::DB_Dll& db = maestros::Principal();
  const QString clave = Sucursal + Numero + Letra;
  // An annulled invoice, or another customer's, is refused in the save's check too: a note must
  // not be authorised against it.
  QString motivo;
  factura.existe = LeeFacturaAplicada(clave, preguntas_.TextoCampo(QStringLiteral("CUENTA")), rs, motivo);
  if (!motivo.isEmpty()) {
    mensaje = motivo;
    comprobante.ErrorValidacion = true;
  }
  if (!factura.existe) {
    db.CierraRecordset(rs);
    return factura;
  }
  factura.tc = vb::Trim(maestros::Campo(rs, QStringLiteral("TC")));
  if (SoloChequeo) {
    db.CierraRecordset(rs);
    return factura;
  }
  if (comprobante.RecalculandoLineas) {
    // What a note applies to the invoice is kept in the invoice's own currency (its balance goes
    // down by it), so a note of another currency would cancel a dollar invoice with pesos: it is
    // refused, naming the invoice's currency.
    const auto codigo = [](const QString& m) { return util::TextoANumero(m) > 1 ? util::TextoANumero(m) : 1.0; };
    const QString monedaFactura = vb::Trim(maestros::Campo(rs, QStringLiteral("MONEDA")));
    if (codigo(monedaFactura) != codigo(comprobante.MonedaCpte)) {
      const QString descripcion = vb::Trim(util::TextoCampo(
          db.DatosTabla(QStringLiteral("ta_monedas"), monedaFactura, QStringLiteral("DESCRIPCION"), QStringLiteral("Codigo"),
                        vb::Variant(8), QString(), true)));
      mensaje = QStringLiteral("El comprobante aplicado esta expresado en ") +
                (descripcion.isEmpty() ? monedaFactura : descripcion) +
                QStringLiteral(", la nota debe emitirse en esa misma moneda.");
      comprobante.ErrorValidacion = true;
      db.CierraRecordset(rs);
      return factura;
    }
    const vb::Currency acreditable = ImporteAcreditable(rs, factura.tc, clave);
    // Within the whole-voucher check the note's total is compared once it is final.
    if (cpte_.Validacion.AvisoFacturaAlFinal) {
      cpte_.Validacion.AcreditableFactura = acreditable;
    } else {
      AvisoFacturaInferior(acreditable, TotalComprobante);
    }
  }
  comprobante.DescuentosCabecera[0] = util::TextoANumero(maestros::Campo(rs, QStringLiteral("PORCDESCUENTO1")));
  factura.copia = mensaje.isEmpty() && !comprobante.RecalculandoLineas;
  if (!factura.copia) db.CierraRecordset(rs);
  return factura;
}

void ChequeosComprobante::AvisoFacturaInferior(const vb::Currency& acreditable, const vb::Currency& total) {
  if (!(acreditable < total)) return;
  preguntas_.Pregunta(QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!") + QStringLiteral("\r\n\r\n") +
                          QStringLiteral("Es solo un aviso, al darle OK puede continuar"),
                      ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
}

void ChequeosComprobante::NotaCreditoDeFactura() {
  // A credit note returns one lot per line, and credits no surcharge of the invoice.
  namespace A = ColArticulos;
  ui::FlexGrid& g = cpte_.Articulos;
  for (int r = 0; r < g.Rows(); ++r) {
    g.SetTextMatrix(r, A::AuxNroLote, listas::ExtraeSerieLoteConValor(g.TextMatrix(r, A::AuxNroSerie), g.TextMatrix(r, A::AuxNroLote)));
    g.SetTextMatrix(r, A::AuxNroSerie, QString());
    g.SetTextMatrix(r, A::Lote_Aduana, QString());
    g.SetTextMatrix(r, A::Lote_Origen, QString());
  }
  namespace O = ColConceptos;
  ui::FlexGrid& o = cpte_.OtrosConceptos;
  for (int r = 0; r < o.Rows(); ++r) {
    if (!vb::Igual(vb::Trim(o.TextMatrix(r, O::Detalle)), "Recargo")) continue;
    o.SetTextMatrix(r, O::Detalle, QString());
    o.SetTextMatrix(r, O::Importe, QString());
    o.SetTextMatrix(r, O::ImporteSinIVA, QString());
  }
}

bool ChequeosComprobante::ValidaArticuloPedido(const QString& Articulo, const QString& Sucursal, const QString& Numero,
                                               const QString& Letra, ado::Recordset& rs) {
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") +
                      db.SQLValue(util::CodigoSQL(Articulo, 25)) + QStringLiteral(" AND TC = 'NP' AND IDCOMPROBANTE = ") +
                      db.SQLValue(Sucursal + Numero + Letra),
                  rs);
  if (maestros::HayFila(rs)) return true;
  return preguntas_.Pregunta(QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"),
                             ui::vbQuestion | ui::vbYesNo, QStringLiteral("Facturacion de Notas de Pedido")) == ui::vbYes;
}

ChequeosComprobante::PedidoGuardado ChequeosComprobante::ValidacionesNotasPedidos(QString& mensaje) {
  PedidoGuardado pedido;
  const QString sucursal = ClaveComprobante::ConCeros(preguntas_.TextoCampo(QStringLiteral("SUCURSAL")), 4);
  const QString numero = ClaveComprobante::ConCeros(preguntas_.TextoCampo(QStringLiteral("NUMERO")), 8);
  const QString letra = preguntas_.TextoCampo(QStringLiteral("LETRA"));
  const QString clave = sucursal + numero + letra;
  pedido.clave = clave;
  data::DB_Dll& db = maestros::Principal();

  // The vouchers applied to the order (a trip's link is no application).
  {
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCo_Origen = 'NP' AND Sucursal_Origen = ") +
                        db.SQLValue(sucursal) + QStringLiteral(" AND NUMERO_ORIGEN = ") + db.SQLValue(numero) +
                        QStringLiteral(" AND LETRA_ORIGEN = ") + db.SQLValue(letra) + QStringLiteral(" and TC<>'VJ'"),
                    rs);
    if (maestros::HayFila(rs)) {
      pedido.aplicado = true;
      mensaje = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : ");
      for (; !rs.Eof(); rs.MoveNext()) {
        const auto campo = [&](const char* n) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(n))); };
        mensaje += QStringLiteral("\r") + campo("TC") + QStringLiteral("-") + campo("Sucursal") + campo("Numero") +
                   campo("Letra");
      }
    }
    db.CierraRecordset(rs);
  }

  ado::Recordset guardado;
  if (!ModGlobal::BuscaRegistro(QStringLiteral("V_MV_CPTE"), clave, QStringLiteral("IdComprobante"), &guardado, 8,
                                QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(clave) + QStringLiteral(" AND TC = 'NP'"))) {
    db.CierraRecordset(guardado);
    return pedido;
  }
  pedido.guardado = true;
  if (pedido.aplicado) {
    mensaje += QStringLiteral("\r") + QStringLiteral("No se podra modificar el comprobante solamente podra visualizarlo.");
    preguntas_.Pregunta(mensaje, ui::vbQuestion | ui::vbYesNo, QStringLiteral("Aviso al Operador"));
  }
  // In the order-modification start mode the mode's own loader loads the order (and skips a key
  // it loaded already): here it is only checked.
  if (cpte_.Inicio.EsModificacionPedidos) {
    db.CierraRecordset(guardado);
    return pedido;
  }
  const QString unidad = vb::Trim(maestros::Campo(guardado, QStringLiteral("UNegocio")));
  if (!unidad.isEmpty()) ModGlobal::Estado().UnidadNegocioActual = maestros::Campo(guardado, QStringLiteral("UNegocio"));
  pedido.cuenta = vb::Trim(maestros::Campo(guardado, QStringLiteral("Cuenta")));
  db.CierraRecordset(guardado);
  pedido.carga = true;
  return pedido;
}

}  // namespace voucher
