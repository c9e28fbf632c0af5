// The counter delivery's stock rows, collected into the voucher's script.
#include "voucher/save/EntregaMostrador.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/EstadoGrabacion.h"

namespace voucher::entrega {

namespace {

namespace A = ::ColArticulos;

// A copy of the article grid in which only the rows delivered at the counter keep a quantity
// (their delivered one); false when no row was delivered.
bool SoloEntregado(const ui::FlexGrid& grilla, ui::FlexGrid& copia) {
  // Dimensions come first so that the cells exist before their text is written; row 0, the
  // heading, is copied with the rest.
  copia.SetCols(grilla.Cols());
  copia.SetRows(grilla.Rows());
  copia.SetFixedRows(grilla.FixedRows());
  for (int r = 0; r < grilla.Rows(); ++r)
    for (int c = 0; c < grilla.Cols(); ++c) copia.SetTextMatrix(r, c, grilla.TextMatrix(r, c));
  bool entregado = false;
  for (int r = 1; r < copia.Rows(); ++r) {
    const QString cantidad = vb::Trim(copia.TextMatrix(r, A::Entregado));
    // An article ordered as 10 with 3 in Entregado gets Cantidad 3 in the copy. A delivered
    // quantity on a row without an article code does not count.
    if (util::TextoANumero(cantidad) > 0 && !vb::Trim(copia.TextMatrix(r, A::Codigo)).isEmpty()) {
      copia.SetTextMatrix(r, A::Cantidad, cantidad);
      entregado = true;
    } else {
      // The row stays in place with 0 instead of its ordered quantity, which would otherwise reach
      // the stock engine as if it had been handed over.
      copia.SetTextMatrix(r, A::Cantidad, QStringLiteral("0"));
    }
  }
  return entregado;
}

}  // namespace

bool SentenciasEntregaMostrador(data::DB_Dll& db, ClsCmnCptes& motor, const ui::FlexGrid& articulos,
                                const DatosEntregaMostrador& datos, QStringList& ListaDeSentencias) {
  ui::FlexGrid copia;
  // No delivered line counts as success, decided before the database is queried.
  if (!SoloEntregado(articulos, copia)) return true;
  const QString& tc = datos.TC;
  const QString& id = datos.IdComprobante;

  // The next free complement of the voucher's stock rows.
  QString complemento = QStringLiteral("0");
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("Select max(idcomplemento) as Ultimo from v_mv_stock where tc = ") + db.SQLValue(tc) +
                          QStringLiteral(" and idcomprobante = ") + db.SQLValue(id),
                      rs);
    if (rs.State() != ado::adStateOpen) return false;
    if (!rs.Eof()) {
      const vb::Variant ultimo = rs.Fields(QStringLiteral("Ultimo")).Value();
      // An aggregate over no rows still returns one row, holding NULL, so Eof alone does not tell:
      // the complement then stays 0. A highest complement of 2 gives 3.
      if (!ultimo.IsNull() && !ultimo.IsEmpty()) {
        complemento = QString::number(static_cast<qint64>(util::TextoANumero(util::TextoCampo(ultimo))) + 1);
      }
    }
    db.CierraRecordset(rs);
  }

  ArgumentosStock a;
  a.IdDeposito = vb::Trim(datos.IdDeposito);
  if (a.IdDeposito.isEmpty()) a.IdDeposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
  a.IdMotivoStock = datos.IdMotivoStock;
  a.Cuenta = datos.Cuenta;
  a.GeneraSentenciaSQL = true;
  a.IdTecnico = QStringLiteral("Null");
  a.ArtMoneda = QStringLiteral("   1");
  a.ArtCotizacion = vb::Currency::FromDouble(1);
  a.NumerosTomados = datos.NumerosTomados;
  motor.ActualizaStock(copia, tc, id, complemento, datos.Fecha, a);
  // Checked before the first append, so a failure here leaves the caller's list as it was.
  if (a.HayError) return false;
  AgregaSentencia(ListaDeSentencias, a.SqlTemp);
  // Must follow the rows it marks in the script. The complement in the filter keeps the mark off
  // the voucher's stock rows under other complements.
  AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_STOCK SET IDVIAJE='TTE' WHERE TC=") + db.SQLValue(tc) +
                                         QStringLiteral(" AND IDCOMPROBANTE=") + db.SQLValue(id) +
                                         QStringLiteral(" AND IDCOMPLEMENTO=") + db.SQLValue(complemento));
  return true;
}

}  // namespace voucher::entrega
