// FrmMvVentas: the customer's pending work as other-concept lines of an automatic invoice: the
// additional tasks not yet invoiced (VT_TAREASAFACTURAR, with Cabecera.AutoFacturaAdicionales)
// and the open work orders whose estimated start falls in OtFhIDesde..OtFhIHasta (V_OT_Pendientes,
// with AutoFacturaAgregaOT). Each line carries its source in the hidden column 5 (the task code or
// the order's type, 4 characters, and the order's number, 13), which the save's write-back reads,
// and no source is added twice. The amount before VAT enters through the window's own editor.
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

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

bool FrmMvVentas::IdBonoCargado(const QString& clave) const {
  const ui::FlexGrid& g = *MSFlexGrid3;
  const QString buscada = vb::Trim(clave);
  for (int fila = 0; fila < g.Rows(); ++fila) {
    if (vb::Trim(g.TextMatrix(fila, O::IdBonificacion)).compare(buscada, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void FrmMvVentas::VerAutoFacturaAdicionales() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::FlexGrid& g = *MSFlexGrid3;
  const QString cuenta = TextoCampo(QStringLiteral("cuenta"));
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
    ValidaImporteOtroConcepto(texto);
  };
  if (Cabecera.AutoFacturaAdicionales) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM VT_TAREASAFACTURAR WHERE CUENTA = ") + db.SQLValue(vb::Variant(cuenta)), rs);
    const bool hubo = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = Clave(rs, "IDTAREA");
      if (IdBonoCargado(clave)) continue;
      const double horas = Numero(rs, "Horas");
      const double valor = Numero(rs, "valorHora_S_Iva");
      agrega(Texto(rs, "Descripcion"), horas <= 0 ? valor : valor * horas / 60, clave);
    }
    db.CierraRecordset(rs);
    if (hubo) SSTab1->setCurrentIndex(2);
  }
  if (AutoFacturaAgregaOT) {
    const QString sucursal = vb::Trim(TextoCampo(QStringLiteral("SucursalCuenta")));
    QString sql = QStringLiteral("SELECT * FROM V_OT_Pendientes WHERE CUENTA = ") + db.SQLValue(vb::Variant(cuenta));
    if (!sucursal.isEmpty()) {
      sql += QStringLiteral(" AND SucursalCuenta = ") + db.SQLValue(vb::Variant(vb::Val(sucursal)), QStringLiteral("@"));
    }
    // A bound left blank limits nothing.
    if (!vb::Trim(OtFhIDesde).isEmpty()) sql += QStringLiteral(" AND FechaEstInicio >= ") + db.SQLValue(vb::Variant(OtFhIDesde));
    if (!vb::Trim(OtFhIHasta).isEmpty()) sql += QStringLiteral(" AND FechaEstInicio <= ") + db.SQLValue(vb::Variant(OtFhIHasta));
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.Eof()) {
      db.CierraRecordset(rs);
      return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = Clave(rs, "TC");
      const double importe = Numero(rs, "Importe_S_IVA");
      if (IdBonoCargado(clave) || importe == 0) continue;
      QString detalle;
      if (!vb::Trim(ConceptoFijo).isEmpty()) {
        detalle = vb::Trim(ConceptoFijo);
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
    SSTab1->setCurrentIndex(2);
  }
}

}  // namespace voucher
