// Release of source vouchers by a cancelling credit note.
#include "lookup/maestros/Aplicaciones.h"

#include "common/sql/Scripts.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace ModGlobal {

namespace {

vb::Currency Abs(const vb::Currency& importe) { return importe < vb::Currency() ? -importe : importe; }

}  // namespace

std::vector<OrigenAplicado> OrigenesLiberables(const QString& TipoAnulado, const QString& IdAnulado,
                                               const vb::Currency& TotalCredito) {
  std::vector<OrigenAplicado> origenes;
  const QString tipo = vb::Trim(TipoAnulado);
  const QString id = vb::Trim(IdAnulado);
  if (tipo.isEmpty() || id.isEmpty()) return origenes;
  data::DB_Dll& db = maestros::Principal();
  QStringList tipos;
  for (const QString& t : kTiposOrigenLiberables) tipos << maestros::Texto(db, t);
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT ID, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = ") +
                      maestros::Texto(db, tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") + maestros::Texto(db, id) +
                      QStringLiteral(" AND TCO_ORIGEN IN (") + tipos.join(QStringLiteral(", ")) +
                      QStringLiteral(") ORDER BY ID"),
                  rs);
  while (maestros::HayFila(rs)) {
    OrigenAplicado o;
    o.Id = static_cast<long>(util::TextoANumero(util::ValorCampo(rs.Fields(QStringLiteral("ID")))));
    o.TC = vb::Trim(maestros::Campo(rs, QStringLiteral("TCO_ORIGEN")));
    o.IdComprobante = vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE_ORIGEN")));
    if (o.Id > 0) origenes.push_back(o);
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  if (origenes.empty()) return origenes;

  // Only a credit note for the whole voucher frees its sources.
  maestros::Abrir(db,
                  QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = ") + maestros::Texto(db, tipo) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + maestros::Texto(db, id),
                  rs);
  const bool existe = maestros::HayFila(rs);
  const vb::Currency importe = existe ? util::TextoAImporte(util::ValorCampo(rs.Fields(0))) : vb::Currency();
  db.CierraRecordset(rs);
  if (!existe || Abs(importe) != Abs(TotalCredito)) origenes.clear();
  return origenes;
}

QStringList SentenciasLiberacionNC(const std::vector<OrigenAplicado>& Origenes, const QString& TipoCredito,
                                   const QString& IdCredito) {
  data::DB_Dll& db = maestros::Principal();
  const QString credito = QStringLiteral("C.TC = ") + maestros::Texto(db, vb::Trim(TipoCredito)) +
                          QStringLiteral(" AND C.IDCOMPROBANTE = ") + maestros::Texto(db, vb::Trim(IdCredito)) +
                          QStringLiteral(" AND C.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO");
  // The quantity of the credit note's first line of the article.
  const QString acreditada = QStringLiteral("ISNULL((SELECT TOP 1 C.CANTIDAD FROM V_MV_CPTEINSUMOS C WHERE ") + credito +
                             QStringLiteral(" ORDER BY C.IDCOMPLEMENTO), 0)");
  const QString nueva = QStringLiteral("ISNULL(CANTIDADAFACTURAR, 0) + ") + acreditada;
  QStringList sentencias;
  for (const OrigenAplicado& o : Origenes) {
    const QString origen = QStringLiteral("TC = ") + maestros::Texto(db, util::CodigoSQL(o.TC, 4)) +
                           QStringLiteral(" AND IDCOMPROBANTE = ") + maestros::Texto(db, o.IdComprobante);
    sentencias << QStringLiteral("DELETE FROM MV_APLICACION WHERE ID = ") + QString::number(o.Id);
    sentencias << QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE ") + origen;
    sentencias << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CASE WHEN ") + nueva +
                      QStringLiteral(" > ISNULL(CANTIDADPREPARADA, 0) AND ISNULL(CANTIDADPREPARADA, 0) > 0 "
                                     "THEN CANTIDADPREPARADA ELSE ") +
                      nueva + QStringLiteral(" END, RECEPCION = 0 WHERE ") + origen +
                      QStringLiteral(" AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS C WHERE ") + credito +
                      QStringLiteral(")");
  }
  return sentencias;
}

QStringList PreparaLiberaAplicacionesNC(const QString& TipoAnulado, const QString& IdAnulado,
                                        const vb::Currency& TotalCredito, const QString& IdCredito,
                                        const QString& TipoCredito) {
  const std::vector<OrigenAplicado> origenes = OrigenesLiberables(TipoAnulado, IdAnulado, TotalCredito);
  if (origenes.empty()) return {};
  QString lista;
  for (const OrigenAplicado& o : origenes) lista += o.TC + o.IdComprobante + QStringLiteral("\r\n");
  const QString texto = QStringLiteral("Esta Nota de Credito es por anulacion total del comprobante \r\n") +
                        vb::Trim(TipoAnulado) + QStringLiteral("-") + vb::Trim(IdAnulado) +
                        QStringLiteral("?. Que tiene aplicados los siguientes comprobantes:\r\n") + lista +
                        QStringLiteral("Los cuales se liberaran.");
  if (ui::Operador::Actual().MsgBox(texto, ui::vbYesNo + ui::vbInformation, QStringLiteral("Aviso")) != ui::vbYes) {
    return {};
  }
  return SentenciasLiberacionNC(origenes, TipoCredito, IdCredito);
}

bool LiberaAplicacionesNC(const QString& TipoAnulado, const QString& IdAnulado, const vb::Currency& TotalCredito,
                          const QString& IdCredito, const QString& TipoCredito) {
  const QStringList sentencias = PreparaLiberaAplicacionesNC(TipoAnulado, IdAnulado, TotalCredito, IdCredito, TipoCredito);
  if (sentencias.isEmpty()) return false;
  bool fallido = false;
  long nroError = 0;
  GActualizarDatoScript(sentencias, fallido, nroError);
  return !fallido;
}

}  // namespace ModGlobal
