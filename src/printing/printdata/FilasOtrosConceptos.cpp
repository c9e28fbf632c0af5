// The other-concept section of a voucher's print data: the heading block and one "OC" row per
// other-concept line (V_MV_CPTE_Observ rows of kind 'OC', in ID order) with its text, its
// amounts and its trip date and number.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/FilasSeccion.h"

namespace printing {

void AgregaFilasOtrosConceptos(DatosImpresion& d) {
  using namespace filas;
  if (!d.Db || !d.IdTarea.isEmpty()) return;
  data::DB_Dll& db = *d.Db;
  const bool ignoraCeros = ClaveSI(QStringLiteral("IgnoraImportesCeroEnOC"), Recorte::Blancos);

  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + d.CondicionComprobante +
                        QStringLiteral(" AND Tipo_Obs = 'OC' ") + QStringLiteral(" ORDER BY ID"),
                    rs);
  if (!HayFila(rs)) {
    db.CierraRecordset(rs);
    return;
  }
  AgregaTituloSeccion(d, QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));

  // An amount of the line as printed: nothing for a zero when the option asks so.
  const auto importe = [&](const QString& campo) {
    const QString texto = TextoDe(rs, campo);
    if (ignoraCeros && util::TextoAImporte(texto) == vb::Currency()) return QString();
    return Formateado(texto);
  };
  const QString cero = Literal(d, QStringLiteral("0"));
  while (HayFila(rs)) {
    try {
      // Letter "A" vouchers print the line before VAT.
      const bool letraA = TextoDe(rs, QStringLiteral("idcomprobante")).right(1).compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
      ModGlobal::ListaCamposSQL c = InicioFila(d, QStringLiteral("OC"));
      c.Agregar(QStringLiteral("COLUMNA1"), Literal(d, QString()));
      c.Agregar(
          QStringLiteral("COLUMNA2"),
          Literal(d, util::QuitaCaracteres(vb::Trim(TextoDe(rs, QStringLiteral("Observacion"))), QStringLiteral("'"))));
      c.Agregar(QStringLiteral("COLUMNA3"), cero);
      c.Agregar(QStringLiteral("COLUMNA4"), cero);
      c.Agregar(QStringLiteral("COLUMNA5"), cero);
      c.Agregar(QStringLiteral("COLUMNA6"),
                Literal(d, importe(letraA ? QStringLiteral("Importe_S_IVA") : QStringLiteral("Importe"))));
      c.Agregar(QStringLiteral("COLUMNA7"), Literal(d, importe(QStringLiteral("Importe_S_IVA"))));
      c.Agregar(QStringLiteral("COLUMNA8"), cero);
      c.Agregar(QStringLiteral("COLUMNA12"), db.SQLValue(rs.Fields(QStringLiteral("fechavj")).Value()));
      c.Agregar(QStringLiteral("COLUMNA13"), db.SQLValue(rs.Fields(QStringLiteral("NroViaje")).Value()));
      InsertaFila(d, c);
    } catch (const std::exception&) {
      // A line that cannot be read or written is passed over; the next one still prints.
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

}  // namespace printing
