#include "voucher/form/PreparacionPedido.h"

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ComprobanteEnCurso.h"

namespace voucher {

namespace A = ColArticulos;

int PreparacionPedido::FilaDeArticulo(ui::FlexGrid& Articulos, const QString& IdArticulo) {
  ui::FlexGrid& g = Articulos;
  const int ultima = g.Rows() - 1;
  for (int r = 1; r <= ultima; ++r) {
    g.SetRow(r);
    if (util::CodigoSQL(g.TextMatrix(r, A::Codigo), 25).compare(IdArticulo, Qt::CaseInsensitive) == 0) return r;
  }
  return 0;
}

void PreparacionPedido::CantidadesAFacturar(ComprobanteEnCurso& cpte, const QString& TC, const QString& IdComprobante) {
  cpte.Comprobante.FacturandoNPPreparada = true;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral(" Select idarticulo, cantidadafacturar  From v_mv_cpteinsumos") +
                        QStringLiteral(" WHERE  v_mv_cpteinsumos.TC=") + db.SQLValue(TC) +
                        QStringLiteral(" and  v_mv_cpteinsumos.idcomprobante= ") + db.SQLValue(IdComprobante),
                    rs);
  if (maestros::HayFila(rs)) {
    while (!rs.Eof()) {
      const int fila = FilaDeArticulo(cpte.Articulos, maestros::Campo(rs, QStringLiteral("idarticulo")));
      if (fila > 0) {
        const QString cantidad = maestros::Campo(rs, QStringLiteral("cantidadafacturar"));
        ui::FlexGrid& g = cpte.Articulos;
        if (util::TextoANumero(cantidad) != 0) {
          g.SetTextMatrix(fila, A::Cantidad, cantidad);
        } else if (g.Rows() - 1 > g.FixedRows()) {
          g.RemoveItem(fila);
        } else {
          // The grid keeps one line row: the last one is emptied instead.
          for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, QString());
        }
      }
      rs.MoveNext();
    }
  }
  db.CierraRecordset(rs);
}

void PreparacionPedido::LotesYSeriesPreparados(ComprobanteEnCurso& cpte, const QString& TC, const QString& IdComprobante) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral(" Select idarticulo,nroserie,nrolote From MV_PREPARACION_DETALLES, MV_PREPARACION ") +
                        QStringLiteral(" WHERE MV_PREPARACION_DETALLES.TC=") + db.SQLValue(TC) +
                        QStringLiteral(" and MV_PREPARACION_DETALLES.idcomprobante= ") + db.SQLValue(IdComprobante) +
                        QStringLiteral(" and MV_PREPARACION.idpreparacion = MV_PREPARACION_DETALLES.idpreparacion") +
                        QStringLiteral(" and not MV_PREPARACION.fecha_finalizacion is null "),
                    rs);
  ui::FlexGrid& g = cpte.Articulos;
  // The stored list after the row's own, without its leading "|" when the row has one already.
  const auto junta = [](const QString& propio, const QString& guardado) {
    if (vb::Trim(propio).isEmpty()) return guardado;
    return propio + guardado.mid(1);
  };
  if (maestros::HayFila(rs)) {
    while (!rs.Eof()) {
      const int fila = FilaDeArticulo(cpte.Articulos, maestros::Campo(rs, QStringLiteral("idarticulo")));
      if (fila > 0) {
        g.SetTextMatrix(fila, A::AuxNroLote, junta(g.TextMatrix(fila, A::AuxNroLote), maestros::Campo(rs, QStringLiteral("nrolote"))));
        g.SetTextMatrix(fila, A::AuxNroSerie,
                        junta(g.TextMatrix(fila, A::AuxNroSerie), maestros::Campo(rs, QStringLiteral("nroserie"))));
      }
      rs.MoveNext();
    }
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher
