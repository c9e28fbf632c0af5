// The checks of the quantity cell: the quantity's length, form and sign, the returns of loaned
// goods, a same-day order of the article (its quantity written back to the order while it is
// open), the source voucher's remainder and the stock on hand.
#include "common/format/ListasGrillas.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/PedidoDelDia.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

bool ChequeosArticulo::FormaCantidad(QString& Valor, QString& Mensaje, std::optional<QString>& Editor, bool& Larga) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const EstadoInicio& inicio = cpte_.Inicio;
  ui::FlexGrid& g = cpte_.Articulos;
  const int fila = g.Row();
  Editor.reset();
  Larga = false;
  const auto rechaza = [&](const QString& mensaje) {
    comprobante.ErrorValidacion = true;
    Mensaje = mensaje;
    return false;
  };
  // 1. Length.
  if (Valor.length() > 12) {
    Larga = true;
    return rechaza(QStringLiteral("Cantidad Incorrecta!"));
  }
  // 2. Number format (a minus sign passes; the sign is judged next).
  if (!util::EsNumero(QString(Valor).remove(QLatin1Char('-')))) return rechaza(QStringLiteral("Debe ingresar un valor numerico"));
  // 3. Sign.
  // The refused text goes and the quantity the line held stays, in the cell and in the editor.
  if (vb::Val(Valor) < 0 && !comprobante.RecalculandoLineas && !inicio.PuedeCantidadNegativa) {
    Editor = g.TextMatrix(fila, C::Cantidad);
    return rechaza(QStringLiteral("No esta habilitado para ingresar cantidades en negativo"));
  }
  // 4. Returns of loaned goods: from the quantity before the edit up to 0.
  if (inicio.EsDevolucionComodato) {
    const vb::Currency nueva = util::TextoAImporte(Valor);
    const vb::Currency anterior = util::TextoAImporte(g.TextMatrix(fila, C::Cantidad));
    if (nueva < anterior) {
      Editor = g.TextMatrix(fila, C::Cantidad);
      return rechaza(QStringLiteral("La cantidad ingresada no puede ser menor a la cantidad original."));
    }
    if (nueva > vb::Currency()) {
      Editor = g.TextMatrix(fila, C::Cantidad);
      return rechaza(QStringLiteral("La cantidad ingresada no puede ser mayor a cero"));
    }
  }
  return true;
}

bool ChequeosArticulo::CantidadAPedidoDelDia(const QString& sql, const QString& Valor, const QString& articulo,
                                             QString& Mensaje) {
  if (vb::Trim(sql).isEmpty()) return false;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, sql, rs);
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    return false;
  }
  const QString id = maestros::Campo(rs, QStringLiteral("id"));
  const QString pedido = maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE"));
  const QString cantidad = maestros::Campo(rs, QStringLiteral("Cantidad"));
  db.CierraRecordset(rs);
  const QString pregunta = QStringLiteral("El articulo ") + vb::Trim(articulo) + QStringLiteral(" ha sido solicitado en el") +
                           QStringLiteral("\r\n") + QStringLiteral("Pedido Nro: ") + pedido + QStringLiteral("\r\n") +
                           QStringLiteral("Cantidad pedida: ") + cantidad + QStringLiteral("\r\n") +
                           QStringLiteral("Desea modificar la cantidad original del pedido?");
  if (preguntas_.Pregunta(pregunta, ui::vbYesNo | ui::vbQuestion, QString()) != ui::vbYes) return false;
  // The order line changes only while its order is still open: not prepared, not annulled and
  // not finished, checked by the same statement that writes it.
  const long filas = pedidos::ActualizaCantidadPedidoDelDia(db, util::TextoANumero(Valor), util::TextoAEntero(id));
  if (filas <= 0) {
    preguntas_.Pregunta(QStringLiteral("El Pedido Nro: ") + pedido +
                            QStringLiteral(" ya fue preparado, anulado o finalizado: su cantidad no se modifico y "
                                           "el articulo queda en este comprobante."),
                        ui::vbInformation, QStringLiteral("Aviso al operador"));
    return false;
  }
  ui::FlexGrid& g = cpte_.Articulos;
  if (g.Rows() == 2) {
    ModGlobal::BlanqueaFilaGrid(g, g.Row(), 0);
  } else {
    g.RemoveItem(g.Row());
  }
  cpte_.Comprobante.ErrorValidacion = true;
  Mensaje = QStringLiteral("Se han Modificado las cantidades del pedido anterior");
  return true;
}

bool ChequeosArticulo::CantidadDisponible(const QString& base, const QString& Valor, double resto, bool facturaDeRemito,
                                          bool facturaDePedido, bool afectaStock, bool controlaStock, QString& Mensaje) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const ui::FlexGrid& g = cpte_.Articulos;
  const int fila = g.Row();
  const auto rechaza = [&](const QString& mensaje) {
    comprobante.ErrorValidacion = true;
    Mensaje = mensaje;
    return false;
  };
  // The source voucher's remainder.
  const bool desdeOrigen = comprobante.CargadoDesdeOrigen;
  if (resto > 0 && vb::Val(Valor) > resto &&
      ((((facturaDePedido || facturaDeRemito) && desdeOrigen) && !comprobante.RecalculandoLineas) ||
       (facturaDeRemito && desdeOrigen))) {
    return rechaza(QStringLiteral("La cantidad supera el maximo disponible") + QStringLiteral("\r") +
                   QStringLiteral("Maximo Disponible a aplicar en este comprobante ") +
                   vb::Format(vb::Variant(resto), QStringLiteral("########0.00")));
  }
  // Stock on hand.
  if (!controlaStock) return true;
  const double cantidad = vb::Val(Valor);
  if (cantidad > 0 && cpte_.Inicio.NoFacturaSinStock && afectaStock &&
      vb::IgualAAlguno(base, {"FP", "FC", "ND", "TK", "TKFC"})) {
    const vb::Currency stock = util::TextoAImporte(g.TextMatrix(fila, C::AuxStockDisponible));
    if (cantidad > stock.ToDouble()) {
      return rechaza(QStringLiteral("La cantidad informada supera el Stock Real: ") + vb::CStr(vb::Variant(stock)) +
                     QStringLiteral(" Codigo: ") + g.TextMatrix(fila, C::Codigo));
    }
  }
  return true;
}

}  // namespace voucher
