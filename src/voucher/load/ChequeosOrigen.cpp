// The checks of deliveries and delivery notes: whether the delivery note applied in the header
// goes out by the delivery module, whether an article is on the delivery note being invoiced,
// whether the delivery typed exists and is open, how much of an article a voucher still has to
// deliver, and the query of today's open orders of an article.
#include <QDate>
#include <QDateTime>
#include <utility>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

// The number in the first row's column `campo`; 0 when there is no row or the value is null.
double PrimerNumero(data::DB_Dll& db, const QString& sql, const QString& campo) {
  // Shared by the two reads of CantRepartoPend. The recordset is closed here, so callers get a
  // plain number and have nothing to release.
  ado::Recordset rs;
  maestros::Abrir(db, sql, rs);
  const double valor = maestros::HayFila(rs) ? util::TextoANumero(maestros::Campo(rs, campo)) : 0;
  db.CierraRecordset(rs);
  return valor;
}

}  // namespace

// Keeps references to both objects and owns neither, so they must outlive this one. propias_ stays
// empty.
ChequeosComprobante::ChequeosComprobante(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas)
    : cpte_(cpte), preguntas_(preguntas) {}

// Takes ownership of the questions object. preguntas_ is bound to what propias_ holds, so propias_
// must be initialised first and the pointer passed in must not be null.
ChequeosComprobante::ChequeosComprobante(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas)
    : propias_(std::move(preguntas)), cpte_(cpte), preguntas_(*propias_) {}

// The applied delivery note's key is joined from the three header fields as they stand, without
// padding. The answer is false when no such RM voucher exists.
bool ChequeosComprobante::RepartoPorRemito() {
  const QString clave = preguntas_.TextoCampo(QStringLiteral("AP_SUCURSAL")) +
                        preguntas_.TextoCampo(QStringLiteral("AP_NUMERO")) + preguntas_.TextoCampo(QStringLiteral("AP_LETRA"));
  ado::Recordset rs;
  bool enReparto = false;
  if (ast::ExisteComprobante(QStringLiteral("RM"), clave, &rs)) {
    const double reparto = util::TextoANumero(maestros::Campo(rs, QStringLiteral("IdReparto")));
    // Only -1 and -2 in IdReparto count as going out by the delivery module; any other number, 0
    // included, gives false.
    enReparto = reparto == -1 || reparto == -2;
  }
  maestros::Principal().CierraRecordset(rs);
  return enReparto;
}

// The rows found stay open in LrcsRemitos for the caller, which has to close them. mensaje is
// written only on failure, so its earlier content survives a successful check.
bool ChequeosComprobante::ValidaArticulosRemito(const QString& Campo, const QString& AP_SucNroLetra, QString& mensaje,
                                                ado::Recordset& LrcsRemitos) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  // The flag belongs to the voucher in progress and the return value is read from it, so it is
  // cleared first; an error left by an earlier check would otherwise fail this one.
  comprobante.ErrorValidacion = false;
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") + db.SQLValue(util::CodigoSQL(Campo, 25)) +
                      QStringLiteral(" AND TC = 'RM' AND IDCOMPROBANTE = ") + db.SQLValue(AP_SucNroLetra),
                  LrcsRemitos);
  if (!maestros::HayFila(LrcsRemitos)) {
    mensaje = QStringLiteral(
        "En la facturacion de Remitos no puede incluir articulos que no se hayan informado en el Remito original");
    comprobante.ErrorValidacion = true;
  }
  return !comprobante.ErrorValidacion;
}

// A blank reference is valid, as a voucher may have no delivery: it returns true and leaves
// IdReparto untouched. A failed lookup doesn't touch IdReparto either, so it must be read only
// after a non-blank reference is accepted.
bool ChequeosComprobante::ValidaReparto(const QString& Campo, QString& mensaje, bool& lHayError, std::int16_t& IdReparto) {
  lHayError = false;
  const QString referencia = vb::Trim(Campo);
  if (referencia.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT IDCOMPROBANTE FROM MV_VIAJES WHERE IDCOMPROBANTE = ") + db.SQLValue(referencia) +
                      QStringLiteral(" AND (ANULADA IS NULL or ANULADA=0) AND TC='VJ'"),
                  rs);
  const bool existe = maestros::HayFila(rs);
  // Closed before the result is used, so both outcomes release the recordset.
  db.CierraRecordset(rs);
  if (existe) {
    // The length is taken from the text before trimming. A text of 13 characters gives 0;
    // otherwise the reference itself is the number, so 125 gives 125.
    IdReparto = Campo.length() == 13 ? 0 : static_cast<std::int16_t>(util::TextoAEntero(referencia));
  } else {
    lHayError = true;
    mensaje = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
  }
  return !lHayError;
}

// Subtracts what was delivered from what the voucher asks for, both read with the same type, key
// and article. A quantity with no row counts as 0.
double ChequeosComprobante::CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo) {
  data::DB_Dll& db = maestros::Principal();
  const QString clave = QStringLiteral(" WHERE (TC = ") + db.SQLValue(TC) + QStringLiteral(") AND IDCOMPROBANTE = ") +
                        db.SQLValue(vb::Trim(SucNroLetra)) + QStringLiteral(" AND IDARTICULO = ") +
                        db.SQLValue(util::CodigoSQL(IdArticulo, 25));
  double pedido =
      PrimerNumero(db, QStringLiteral("SELECT * FROM VT_V_MV_CPTEINSUMOS_CONS2") + clave, QStringLiteral("Cantidad"));
  const double entregado =
      PrimerNumero(db, QStringLiteral("SELECT * FROM VT_V_MV_Stock_Cons") + clave, QStringLiteral("Cantidad"));
  // Raising the ordered quantity to the delivered one keeps the result from going negative: 10
  // ordered and 4 delivered leave 6, while 10 ordered and 12 delivered give 12 - 12 = 0.
  if (pedido < entregado) pedido = entregado;
  return pedido - entregado;
}

// Returns the query text without running it. The article comes from the grid's current row, so the
// result depends on where the cursor is at the time of the call.
QString ChequeosComprobante::SentenciaSQL1() {
  data::DB_Dll& db = maestros::Principal();
  const ui::FlexGrid& g = cpte_.Articulos;
  // With no valid current row the article is left empty, and the grid is not read outside its
  // rows.
  const QString articulo = g.Row() >= 0 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), ColArticulos::Codigo) : QString();
  // Orders are stored with the date of their day: today's are those of the server's date.
  const QString hoy = ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  // Gives one row per matching order line, not per order. Orders already prepared, annulled or
  // finished are left out, as are those of another business unit.
  return QStringLiteral(" SELECT V_MV_CPTEINSUMOS.id,V_MV_CPTE.IDCOMPROBANTE , V_MV_CPTEINSUMOS.Cantidad FROM ") +
         QStringLiteral(" V_MV_CPTE INNER JOIN V_MV_CPTEINSUMOS ON ") + QStringLiteral(" V_MV_CPTE.TC=V_MV_CPTEINSUMOS.TC AND") +
         QStringLiteral(" V_MV_CPTE.IDCOMPROBANTE=V_MV_CPTEINSUMOS.IDCOMPROBANTE WHERE ") +
         QStringLiteral(" V_MV_CPTE.TC='NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL ") + QStringLiteral(" AND V_MV_CPTE.FECHA=") +
         db.SQLValue(hoy) + QStringLiteral(" AND V_MV_CPTE.ANULADA=0") + QStringLiteral(" AND V_MV_CPTE.FINALIZADA=0") +
         QStringLiteral(" AND V_MV_CPTE.UNEGOCIO=") + db.SQLValue(util::AjustaAncho(ModGlobal::Estado().UnidadNegocioActual, 4)) +
         QStringLiteral(" AND V_MV_CPTEINSUMOS.IDARTICULO=") + db.SQLValue(util::CodigoSQL(articulo, 25)) +
         QStringLiteral(" ");
}

}  // namespace voucher
