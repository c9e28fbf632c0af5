/*
 * Copies the current article prices into the lines of one voucher in two phases. A joined read
 * turns each line into one UPDATE statement, then the whole script goes to the database in a
 * single call. Nothing is written while the rows are being read.
 */
#include "voucher/payment/ModConstructora.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"

namespace ModConstructora {

void ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar) {
  ui::Operador& op = ui::Operador::Actual();
  if (Preguntar &&
      op.MsgBox(QStringLiteral("¿Desea actualizar los importes de materiales y mano de obra? Se tomarán los actuales, lo "
                               "que modificará los cargados originalmente."),
                ui::vbInformation | ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes) {
    return;
  }
  data::DB_Dll& db = voucher::Db();
  // The LEFT JOIN keeps lines whose article no longer exists; their prices come back null.
  QString sql = QStringLiteral(
                    "SELECT a.id,a.tc,a.idcomprobante,b.precio7,b.precio8 FROM V_MV_CPTEINSUMOS a LEFT JOIN V_MA_ARTICULOS b "
                    "ON a.idarticulo=b.idarticulo WHERE a.TC=") +
                db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND a.IDCOMPROBANTE=") +
                db.SQLValue(vb::Variant(IdComprobante));
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs);
  // A failed read was reported by the database layer; nothing is updated.
  if (rs.State() != ado::adStateOpen) return;
  QString script;
  // Reads from the row the recordset stands on, so it must be called before MoveNext.
  const auto precio = [&](const char* campo) {
    return db.SQLValue(vb::Variant(util::TextoAImporte(rs.Fields(QString::fromLatin1(campo)).Value())), QStringLiteral("@"));
  };
  while (!rs.Eof()) {
    // Each update is keyed by the line's own id, so two lines with the same article are both
    // updated.
    script += QStringLiteral("\r\nUPDATE V_MV_CPTEINSUMOS SET espesor=") + precio("precio8") + QStringLiteral(", ancho=") +
              precio("precio7") + QStringLiteral(" WHERE ID=") +
              db.SQLValue(rs.Fields(QStringLiteral("id")).Value(), QStringLiteral("@"));
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  // A voucher without lines leaves the script empty, and no call is made.
  if (vb::Trim(script).isEmpty()) return;
  db.EjecutaConsultaSQL(script);
  // Only the first database error is shown.
  if (db.gCnn.Errors().Count() > 0)
    op.MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbCritical, QStringLiteral("Aviso"));
}

}  // namespace ModConstructora
