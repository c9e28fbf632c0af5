// The customer's pending work as other-concept lines of an automatic invoice: the additional
// tasks not yet invoiced (VT_TAREASAFACTURAR, with Cabecera.AutoFacturaAdicionales) and the open
// work orders no invoice took yet whose estimated start falls in the range given
// (V_OT_Pendientes). Each line carries its source in the hidden column 5 (the task code or the
// order's type, 4 characters, and the order's number, 13), which the save's write-back reads, and
// no source is added twice. The amount before VAT is entered as if typed into its cell.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace O = ColConceptos;

// A number column read directly: a null reads 0.
double Numero(ado::Recordset& rs, const char* campo) {
  const vb::Variant v = rs.Fields(QString::fromLatin1(campo)).Value();
  return v.IsNull() || v.IsEmpty() ? 0 : vb::CDbl(v);
}
QString Texto(ado::Recordset& rs, const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo))); }
bool EsNulo(ado::Recordset& rs, const char* campo) { return rs.Fields(QString::fromLatin1(campo)).Value().IsNull(); }
QString Clave(ado::Recordset& rs, const char* codigo) {
  return util::TextoAncho(Texto(rs, codigo), 4) + util::TextoAncho(Texto(rs, "idcomprobante"), 13);
}

}  // namespace

bool IdBonoCargado(const ui::FlexGrid& g, const QString& clave) {
  const QString buscada = vb::Trim(clave);
  for (int fila = 0; fila < g.Rows(); ++fila) {
    if (vb::Trim(g.TextMatrix(fila, O::IdBonificacion)).compare(buscada, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void MotorCarga::CargaAutoFacturaAdicionales(const TrabajoPendiente& trabajo) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::FlexGrid& g = cpte_.OtrosConceptos;
  const QString cuenta = preguntas_.TextoCampo(QStringLiteral("cuenta"));
  // A new last row with the concept, its amount entered as typed into its cell, and its source.
  const auto agrega = [&](const QString& detalle, double importe, const QString& clave) {
    g.SetRows(g.Rows() + 1);
    const int fila = g.Rows() - 1;
    g.SetTextMatrix(fila, O::Detalle, detalle);
    g.SetTextMatrix(fila, O::IdBonificacion, clave);
    const QString texto = vb::CStr(vb::Variant(importe));
    g.SetTextMatrix(fila, O::ImporteSinIVA, texto);
    g.SetRow(fila);
    g.SetCol(O::ImporteSinIVA);
    preguntas_.IngresaImporteConcepto(texto);
  };
  if (cpte_.Cabecera.AutoFacturaAdicionales) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM VT_TAREASAFACTURAR WHERE CUENTA = ") + db.SQLValue(vb::Variant(cuenta)), rs);
    const bool hubo = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = Clave(rs, "IDTAREA");
      if (IdBonoCargado(g, clave)) continue;
      const double horas = Numero(rs, "Horas");
      const double valor = Numero(rs, "valorHora_S_Iva");
      agrega(Texto(rs, "Descripcion"), horas <= 0 ? valor : valor * horas / 60, clave);
    }
    db.CierraRecordset(rs);
    if (hubo) preguntas_.MuestraSolapa(kSolapaOtrosConceptos);
  }
  if (trabajo.ordenes) {
    const QString sucursal = vb::Trim(preguntas_.TextoCampo(QStringLiteral("SucursalCuenta")));
    // Open means not invoiced yet: the view also lists an order some invoice took part of (task
    // by task), whose tasks no invoice took come as additional tasks above.
    QString sql = QStringLiteral("SELECT * FROM V_OT_Pendientes WHERE CUENTA = ") + db.SQLValue(vb::Variant(cuenta)) +
                  QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VT_MV_APLICACION_ORIGENES A WHERE A.TC = V_OT_Pendientes.TC "
                                 "AND A.IDCOMPROBANTE = V_OT_Pendientes.IDCOMPROBANTE)");
    if (!sucursal.isEmpty()) {
      sql += QStringLiteral(" AND SucursalCuenta = ") + db.SQLValue(vb::Variant(vb::Val(sucursal)), QStringLiteral("@"));
    }
    // A bound left blank limits nothing.
    if (!vb::Trim(trabajo.desde).isEmpty()) sql += QStringLiteral(" AND FechaEstInicio >= ") + db.SQLValue(vb::Variant(trabajo.desde));
    if (!vb::Trim(trabajo.hasta).isEmpty()) sql += QStringLiteral(" AND FechaEstInicio <= ") + db.SQLValue(vb::Variant(trabajo.hasta));
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.Eof()) {
      db.CierraRecordset(rs);
      return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = Clave(rs, "TC");
      const double importe = Numero(rs, "Importe_S_IVA");
      if (IdBonoCargado(g, clave) || importe == 0) continue;
      QString detalle;
      if (!vb::Trim(trabajo.conceptoFijo).isEmpty()) {
        detalle = vb::Trim(trabajo.conceptoFijo);
      } else if (!EsNulo(rs, "comentarios")) {
        detalle = vb::Trim(Texto(rs, "comentarios"));
      } else if (!EsNulo(rs, "Observaciones")) {
        detalle = vb::Trim(Texto(rs, "Observaciones"));
      } else {
        detalle = QStringLiteral(" OT ") + Texto(rs, "idcomprobante");
      }
      agrega(detalle, importe, clave);
    }
    db.CierraRecordset(rs);
    preguntas_.MuestraSolapa(kSolapaOtrosConceptos);
  }
}

}  // namespace voucher
