// The family reposition proposal of the bulk insertion: each article under its minimum gets as
// its quantity what the deposit sold on the voucher date plus its minimum (the seasonal one
// inside its range), less the stock on hand and what pending orders bring. The reposition
// information grid shows how each quantity came out.
#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// A date text of the suite ("dd/mm/yyyy") as a day number; false when it is no date.
bool Dia(const QString& texto, qint64& dia) {
  const vb::Variant v(texto);
  if (!vb::IsDate(v)) return false;
  dia = static_cast<qint64>(vb::CDate(v).serial);
  return true;
}

// The first row of a read-only statement, or none.
bool PrimeraFila(data::DB_Dll& db, const QString& sql, ado::Recordset& rs) {
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  return rs.State() != 0 && !rs.Eof();
}

}  // namespace

void MotorCarga::ArmaGrillaReposicion(ui::FlexGrid& g) {
  g.SetCols(7);
  g.SetRows(1);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  const struct {
    const char* titulo;
    int ancho;
  } columnas[7] = {{"Articulo", 1250}, {"Descripcion", 2000}, {"Vendido", 1000}, {"Minimo", 1000},
                   {"Stock", 1000},    {"Pendiente", 1000},   {"A Reponer", 1000}};
  for (int c = 0; c < 7; ++c) {
    g.SetTextMatrix(0, c, QString::fromLatin1(columnas[c].titulo));
    g.SetColWidth(c, columnas[c].ancho);
  }
}

vb::Currency MotorCarga::CantidadAReponer(const QString& fechaCpte, const QString& deposito, const QString& Articulo,
                                          ui::FlexGrid& g) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString A = db.SQLValue(Articulo), D = db.SQLValue(deposito);
  const auto importe = [](ado::Recordset& rs, const char* campo) {
    return util::TextoAImporte(rs.Fields(QString::fromLatin1(campo)).Value());
  };

  // What the deposit sold on the voucher date (sales are negative movements).
  vb::Currency vendido;
  {
    ado::Recordset rs;
    if (PrimeraFila(db, QStringLiteral("SELECT * FROM STK_MOVDIARIO1 WHERE FECHA = ") + db.SQLValue(fechaCpte) +
                            QStringLiteral(" and IDDEPOSITO = ") + D + QStringLiteral(" and IDARTICULO = ") + A,
                    rs))
      vendido = -importe(rs, "Cantidad");
    db.CierraRecordset(rs);
  }

  // The minimum, or the seasonal one when the voucher date falls inside its range of this year.
  vb::Currency minimo;
  {
    ado::Recordset rs;
    if (PrimeraFila(db, QStringLiteral("SELECT TOP 1 * FROM V_TA_DEPOSITO_MM with(nolock) WHERE IDARTICULO = ") + A +
                            QStringLiteral(" and IDDEPOSITO = ") + D,
                    rs)) {
      minimo = importe(rs, "MINIMO");
      const QString desde = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("DDMM_DESDE")).Value()));
      const QString hasta = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("DDMM_HASTA")).Value()));
      if (!desde.isEmpty() && !hasta.isEmpty()) {
        const QString anio = QStringLiteral("/") + QString::number(vb::Clock::Actual().Now().date().year());
        qint64 inicio = 0, fin = 0, fecha = 0;
        if (Dia(desde + anio, inicio) && Dia(hasta + anio, fin) && Dia(fechaCpte, fecha) && fecha >= inicio &&
            fecha <= fin)
          minimo = importe(rs, "MINIMO_DDMM");
      }
    }
    db.CierraRecordset(rs);
  }

  // The stock on hand in the deposit.
  const vb::Currency stock = util::TextoAImporte(db.DatosTabla(QStringLiteral("STK_MA_ARTICULOS_DEPOSITOS_MM"), Articulo,
                                                              QStringLiteral("STOCK"), QStringLiteral("IDARTICULO"),
                                                              vb::Variant(8), QStringLiteral("IDDEPOSITO = ") + D, true));

  // What the orders that stand still bring to the deposit.
  vb::Currency pendiente;
  {
    ado::Recordset rs;
    if (PrimeraFila(db, QStringLiteral("SELECT IDARTICULO, IDDEPOSITO, SUM(PENDIENTE) AS PENDIENTES FROM "
                                       "VT_V_MV_Insumos_NPPend_ConDep WHERE IDARTICULO = ") +
                            A + QStringLiteral(" and IDDEPOSITO = ") + D + QStringLiteral(" GROUP BY IDARTICULO, IDDEPOSITO"),
                    rs))
      pendiente = importe(rs, "PENDIENTES");
    db.CierraRecordset(rs);
  }

  const vb::Currency cero;
  const vb::Currency reponer = vendido + minimo - (stock < cero ? cero : stock) - pendiente;
  if (reponer <= cero) return reponer;

  g.SetRows(g.Rows() + 1);
  const int fila = g.Rows() - 1;
  g.SetTextMatrix(fila, 0, vb::Trim(Articulo));
  g.SetTextMatrix(fila, 1,
                  util::TextoCampo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), Articulo, QStringLiteral("DESCRIPCION"),
                                                 QStringLiteral("IDARTICULO"), vb::Variant(8), QString(), true)));
  const vb::Currency valores[5] = {vendido, minimo, stock, pendiente, reponer};
  for (int c = 0; c < 5; ++c) g.SetTextMatrix(fila, 2 + c, valores[c].ToInvariantText());
  return reponer;
}

}  // namespace voucher
