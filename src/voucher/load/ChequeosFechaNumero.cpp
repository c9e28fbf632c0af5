// The checks of the voucher's date and key against what is stored: the date against the latest
// journal date of the point of sale, who annulled the stored voucher of the key, and the invoice
// a stored voucher being modified was already applied to.
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

// True only for text that is not blank after trimming and that IsDate accepts.
// FechaAnteriorAlLibro asks this before converting the header's date with CDate.
bool EsFecha(const QString& texto) { return !vb::Trim(texto).isEmpty() && vb::IsDate(vb::Variant(vb::Trim(texto))); }

}  // namespace

// Builds the query text only; the caller runs it. TOP 1 over the descending date makes the single
// row returned the latest entry of that type and point of sale. Entries without a date or with an
// amount not above zero don't count.
QString ChequeosComprobante::ConsultaFechaAnteriorAlLibro(data::DB_Dll& db, const QString& base, const QString& sucursal) {
  return QStringLiteral("SELECT TOP 1 TC, SUCURSAL, FECHA AS fecha FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE TC = ") +
         db.SQLValue(util::CodigoSQL(base)) + QStringLiteral(" AND SUCURSAL = ") + db.SQLValue(sucursal) +
         QStringLiteral(" AND FECHA IS NOT NULL AND Importe > 0 ORDER BY FECHA DESC");
}

// Returns the rejection text, or an empty string when the date is acceptable or the check doesn't
// apply. It shows nothing itself, so the caller has to act on the text.
QString ChequeosComprobante::FechaAnteriorAlLibro(const QString& base) {
  const bool libro = vb::IgualAAlguno(base, {"FC", "NC", "ND", "TK", "TKFC"});
  // Three cases skip the check before the database is touched: a type outside the five listed, the
  // setting at SI, and a voucher whose header has DestinoFiscal set.
  if (!libro || vb::Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("NOVALIDARFECHAFACTURA"))), "SI") ||
      cpte_.Cabecera.DestinoFiscal) {
    return QString();
  }
  // The latest journal date of the voucher's point of sale for the type: read from the top of the
  // journal's index by type, point of sale and date, so that it costs the same however long the
  // journal grows.
  const QString sucursal = ClaveComprobante::ConCeros(preguntas_.TextoCampo(QStringLiteral("SUCURSAL")), 4);
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaFechaAnteriorAlLibro(db, base, sucursal), rs);
  const QString fechaCabecera = preguntas_.TextoCampo(QStringLiteral("fecha"));
  const EstadoInicio& inicio = cpte_.Inicio;
  QString rechazo;
  // The query gives one row at most, so this runs once or not at all. Each continue still passes
  // through MoveNext, so a skipped row can't hold the loop.
  for (; maestros::HayFila(rs) && !rs.Eof(); rs.MoveNext()) {
    // The stored point of sale is compared as text with the zero-padded one: 0003 matches 0003 but
    // not 3.
    if (vb::Trim(maestros::Campo(rs, QStringLiteral("Sucursal"))) != sucursal) continue;
    const vb::Variant ultima = rs.Fields(QStringLiteral("fecha")).Value();
    if (ultima.IsNull()) continue;
    const QString texto = vb::Trim(vb::CStr(ultima));
    // When a stored invoice or delivery note is being modified, the date is not held to the latest
    // entry, so rechazo stays empty.
    if (texto.isEmpty() || inicio.EsModificacionFacturas || inicio.EsModificacionRemitos) continue;
    // The comparison is strict, so an equal date passes: with a latest entry of 10/03, a header
    // date of 09/03 is rejected and 10/03 is accepted. A blank or unreadable header date gives no
    // rejection here.
    if (EsFecha(fechaCabecera) && vb::CDate(ultima).serial > vb::CDate(vb::Variant(vb::Trim(fechaCabecera))).serial) {
      rechazo = QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (") +
                texto + QStringLiteral(")");
    }
  }
  db.CierraRecordset(rs);
  return rechazo;
}

// Only informs: it returns nothing and changes no voucher state, so whatever follows from the
// annulment is up to the caller.
void ChequeosComprobante::AvisaAnulado(const QString& IdComprobante) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset acciones;
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_cpteACCIONES with(nolock) WHERE IDCOMPROBANTE = ") +
                      db.SQLValue(IdComprobante) + QStringLiteral(" AND TC = 'OT' ORDER BY ID"),
                  acciones);
  // The wording used when no annulment action is recorded for the voucher; the operator is still
  // told, without terminal, user or time.
  QString aviso = QStringLiteral("El Comprobante Fue Anulado Previamente ");
  if (maestros::HayFila(acciones)) {
    // The rows come in ascending ID, so the last one is the most recent annulment recorded.
    acciones.MoveLast();
    const auto campo = [&](const char* n) { return vb::Trim(maestros::Campo(acciones, QString::fromLatin1(n))); };
    aviso = QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal ") + campo("PC") +
            QStringLiteral(" Por el Usuario de Red") + campo("Usuario") + QStringLiteral(" (") + campo("SystemUser") +
            QStringLiteral(")") + QStringLiteral(" el ") + campo("FechaHora");
  }
  db.CierraRecordset(acciones);
  preguntas_.Pregunta(aviso, ui::vbCritical, QStringLiteral("Aviso al operador"));
}

// Looks the voucher up as the origin of an application and returns the key of the voucher it was
// applied to, or an empty string when there is none. The four values are compared as received, so
// the caller must pass them in their stored form.
QString ChequeosComprobante::FacturadoDe(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset aplicacion;
  maestros::Abrir(db,
                  QStringLiteral("SELECT Sucursal, Numero, Letra FROM MV_APLICACION with(nolock) WHERE tc IN "
                                 "('FC', 'RM', 'TK', 'TKFC', 'FP') AND tco_origen = ") +
                      db.SQLValue(TC) + QStringLiteral(" AND sucursal_origen = ") + db.SQLValue(Sucursal) +
                      QStringLiteral(" AND numero_origen = ") + db.SQLValue(Numero) + QStringLiteral(" AND letra_origen = ") +
                      db.SQLValue(Letra),
                  aplicacion);
  QString facturado;
  if (maestros::HayFila(aplicacion)) {
    // Point of sale, number and letter are joined with no separator and no trimming: 0001,
    // 00000025 and A give 000100000025A. Only the first row is read.
    facturado = maestros::Campo(aplicacion, QStringLiteral("Sucursal")) + maestros::Campo(aplicacion, QStringLiteral("Numero")) +
                maestros::Campo(aplicacion, QStringLiteral("Letra"));
  }
  db.CierraRecordset(aplicacion);
  return facturado;
}

}  // namespace voucher
