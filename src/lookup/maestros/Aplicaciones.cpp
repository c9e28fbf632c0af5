// Release of source vouchers by a cancelling credit note.
#include "lookup/maestros/Aplicaciones.h"

#include <algorithm>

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

QString AcreditadoSQL(const QString& columnaTC, const QString& columnaId, const QString& excluido) {
  return QStringLiteral("ISNULL((SELECT SUM(N.IMPORTE) FROM V_MV_CPTE N WHERE N.TC IN ('NC', 'NCFP', 'EENC') AND "
                        "N.TCORIGEN = ") +
         columnaTC + QStringLiteral(" AND N.COMPROBANTEORIGEN = ") + columnaId + QStringLiteral(" AND N.ANULADA = 0") +
         (excluido.isEmpty() ? QString() : QStringLiteral(" AND NOT (") + excluido + QStringLiteral(")")) +
         QStringLiteral("), 0)");
}

namespace {

// The condition on the notes' alias `alias` that leaves the credit note `TipoCredito`
// `IdCredito` out; empty when it has no key yet.
QString NotaExcluida(const QString& TipoCredito, const QString& IdCredito, const QString& alias) {
  data::DB_Dll& db = maestros::Principal();
  const QString tc = vb::Trim(TipoCredito), id = vb::Trim(IdCredito);
  if (tc.isEmpty() || id.isEmpty()) return {};
  return alias + QStringLiteral(".TC = ") + maestros::Texto(db, tc) + QStringLiteral(" AND ") + alias +
         QStringLiteral(".IDCOMPROBANTE = ") + maestros::Texto(db, id);
}

}  // namespace

std::vector<OrigenAplicado> OrigenesLiberables(const QString& TipoAnulado, const QString& IdAnulado,
                                               const vb::Currency& TotalCredito, const QString& TipoCredito,
                                               const QString& IdCredito, const std::vector<OrigenAplicado>& Restituidos) {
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
  for (const OrigenAplicado& r : Restituidos) {
    const bool yaEsta = std::any_of(origenes.begin(), origenes.end(), [&r](const OrigenAplicado& o) {
      return vb::IgualSinBlancos(o.TC, r.TC) && vb::IgualSinBlancos(o.IdComprobante, r.IdComprobante);
    });
    if (!yaEsta) origenes.push_back(r);
  }
  if (origenes.empty()) return origenes;

  // Only a credit note for all the voucher still has uncredited frees its sources: its total
  // less the standing credit notes applied to it before (this one left out, when a stored note
  // is saved again).
  maestros::Abrir(db,
                  QStringLiteral("SELECT IMPORTE, ") +
                      AcreditadoSQL(QStringLiteral("V_MV_CPTE.TC"), QStringLiteral("V_MV_CPTE.IDCOMPROBANTE"),
                                    NotaExcluida(TipoCredito, IdCredito, QStringLiteral("N"))) +
                      QStringLiteral(" AS ACREDITADO FROM V_MV_CPTE WHERE TC = ") + maestros::Texto(db, tipo) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + maestros::Texto(db, id),
                  rs);
  const bool existe = maestros::HayFila(rs);
  const vb::Currency importe = existe ? Abs(util::TextoAImporte(util::ValorCampo(rs.Fields(0)))) : vb::Currency();
  const vb::Currency acreditado = existe ? Abs(util::TextoAImporte(util::ValorCampo(rs.Fields(1)))) : vb::Currency();
  db.CierraRecordset(rs);
  const vb::Currency resto = importe - acreditado;
  if (!existe || !(resto > vb::Currency()) || Abs(TotalCredito) < resto) origenes.clear();
  return origenes;
}

QStringList SentenciasLiberacionNC(const QString& TipoAnulado, const QString& IdAnulado,
                                   const std::vector<OrigenAplicado>& Origenes, const QString& TipoCredito,
                                   const QString& IdCredito) {
  data::DB_Dll& db = maestros::Principal();
  const QString tipoAnulado = maestros::Texto(db, util::CodigoSQL(vb::Trim(TipoAnulado), 4));
  const QString idAnulado = maestros::Texto(db, vb::Trim(IdAnulado));
  const QString anulado = QStringLiteral("A.TC = ") + tipoAnulado + QStringLiteral(" AND A.IDCOMPROBANTE = ") + idAnulado;
  // What the cancelled voucher took of a source's article (VT_V_MV_INSUMOS_APLICADOS), the
  // article named by `articulo`.
  const auto tomadoDe = [&](const QString& tc, const QString& id, const QString& articulo) {
    return QStringLiteral("ISNULL((SELECT SUM(A.CANTIDAD) FROM VT_V_MV_INSUMOS_APLICADOS A WHERE ") + anulado +
           QStringLiteral(" AND A.TCO_ORIGEN = ") + tc + QStringLiteral(" AND A.IDCOMPROBANTEORIGEN = ") + id +
           QStringLiteral(" AND A.IDARTICULO = ") + articulo + QStringLiteral("), 0)");
  };
  const QString credito = QStringLiteral("C.TC = ") + maestros::Texto(db, vb::Trim(TipoCredito)) +
                          QStringLiteral(" AND C.IDCOMPROBANTE = ") + maestros::Texto(db, vb::Trim(IdCredito)) +
                          QStringLiteral(" AND C.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO");
  // The quantity of the credit note's first line of the article: what a source line gets back when
  // the cancelled voucher's lines took nothing of it that they name.
  const QString acreditada = QStringLiteral("ISNULL((SELECT TOP 1 C.CANTIDAD FROM V_MV_CPTEINSUMOS C WHERE ") + credito +
                             QStringLiteral(" ORDER BY C.IDCOMPLEMENTO, C.SECUENCIA), 0)");
  const QString linea = QStringLiteral("ABS(ISNULL(CANTIDAD, 0))");
  const QString nota = QStringLiteral("N.TC = ") + maestros::Texto(db, vb::Trim(TipoCredito)) +
                       QStringLiteral(" AND N.IDCOMPROBANTE = ") + maestros::Texto(db, vb::Trim(IdCredito));
  const QString delArticulo = QStringLiteral("M.TC = N.TC AND M.IDCOMPROBANTE = N.IDCOMPROBANTE AND M.IDARTICULO = N.IDARTICULO");
  const QString deLaLinea = QStringLiteral("P.TC = N.TC AND P.IDCOMPROBANTE = N.IDCOMPROBANTE AND P.IDCOMPLEMENTO = "
                                           "N.IDCOMPLEMENTO AND P.SECUENCIA = N.SECUENCIA");

  // What the cancelled voucher still holds of the article of its sources: what it took of them
  // less what the standing credit notes applied to it before this one credited of the article.
  QStringList deLosOrigenes;
  for (const OrigenAplicado& o : Origenes) {
    deLosOrigenes << QStringLiteral("(A.TCO_ORIGEN = ") + maestros::Texto(db, util::CodigoSQL(o.TC, 4)) +
                         QStringLiteral(" AND A.IDCOMPROBANTEORIGEN = ") + maestros::Texto(db, o.IdComprobante) +
                         QStringLiteral(")");
  }
  const QString tenido = QStringLiteral("ISNULL((SELECT SUM(A.CANTIDAD) FROM VT_V_MV_INSUMOS_APLICADOS A WHERE ") + anulado +
                         QStringLiteral(" AND A.IDARTICULO = N.IDARTICULO AND (") +
                         deLosOrigenes.join(QStringLiteral(" OR ")) + QStringLiteral(")), 0)");
  const QString otraNota = NotaExcluida(TipoCredito, IdCredito, QStringLiteral("X"));
  const QString acreditadoAntes =
      QStringLiteral("ISNULL((SELECT SUM(ABS(K.CANTIDAD)) FROM V_MV_CPTEINSUMOS K INNER JOIN V_MV_CPTE X ON X.TC = K.TC AND "
                     "X.IDCOMPROBANTE = K.IDCOMPROBANTE AND X.IDCOMPLEMENTO = K.IDCOMPLEMENTO WHERE X.TC IN ('NC', 'NCFP', "
                     "'EENC') AND X.TCORIGEN = ") +
      tipoAnulado + QStringLiteral(" AND X.COMPROBANTEORIGEN = ") + idAnulado + QStringLiteral(" AND X.ANULADA = 0") +
      (otraNota.isEmpty() ? QString() : QStringLiteral(" AND NOT (") + otraNota + QStringLiteral(")")) +
      QStringLiteral(" AND K.IDARTICULO = N.IDARTICULO), 0)");
  const QString retenido = QStringLiteral("(") + tenido + QStringLiteral(" - ") + acreditadoAntes + QStringLiteral(")");
  // What the credit note returns of the article, up to that.
  const QString devuelto = QStringLiteral("ISNULL((SELECT SUM(ABS(M.CANTIDAD)) FROM V_MV_CPTEINSUMOS M WHERE ") + delArticulo +
                           QStringLiteral("), 0)");
  const QString devolvible = QStringLiteral("(CASE WHEN ") + devuelto + QStringLiteral(" < ") + retenido +
                             QStringLiteral(" THEN ") + devuelto + QStringLiteral(" ELSE ") + retenido + QStringLiteral(" END)");
  // Less what it gave back to an earlier source.
  const QString resto = QStringLiteral("(") + devolvible +
                        QStringLiteral(" + ISNULL((SELECT SUM(P.CANTIDAD) FROM V_MV_CPTEINSUMOS_ORIGENES P WHERE P.TC = "
                                       "N.TC AND P.IDCOMPROBANTE = N.IDCOMPROBANTE AND P.IDARTICULO = N.IDARTICULO AND "
                                       "P.CANTIDAD < 0), 0))");
  const QString columnas = QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, "
                                          "IDARTICULO, TC_ORIGEN, IDCOMPROBANTEORIGEN, CANTIDAD) SELECT N.TC, N.IDCOMPROBANTE, "
                                          "N.IDCOMPLEMENTO, N.SECUENCIA, N.IDARTICULO, ");

  QStringList sentencias;
  for (const OrigenAplicado& o : Origenes) {
    const QString tc = maestros::Texto(db, util::CodigoSQL(o.TC, 4)), id = maestros::Texto(db, o.IdComprobante);
    const QString origen = QStringLiteral("TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") + id;
    sentencias << QStringLiteral("DELETE FROM MV_APLICACION WHERE ID = ") + QString::number(o.Id);
    sentencias << QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE ") + origen;
    // A work order's tasks the cancelled voucher invoiced (stamped with its key) may be invoiced
    // again.
    if (vb::IgualSinBlancos(o.TC, "OT")) {
      sentencias << QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = NULL WHERE ") + origen +
                        QStringLiteral(" AND NROFACTURA = ") + idAnulado;
    }
    // What the credit note gives back to the source: for each article, on the credit note's first
    // line of it, what the cancelled voucher took of the source, as a negative share of the line,
    // up to what is left to give back of the article.
    const QString tomado = tomadoDe(tc, id, QStringLiteral("N.IDARTICULO"));
    sentencias << columnas + tc + QStringLiteral(", ") + id + QStringLiteral(", -(CASE WHEN ") + tomado +
                      QStringLiteral(" < ") + resto + QStringLiteral(" THEN ") + tomado + QStringLiteral(" ELSE ") + resto +
                      QStringLiteral(" END) FROM V_MV_CPTEINSUMOS N WHERE ") + nota +
                      QStringLiteral(" AND N.SECUENCIA = (SELECT MIN(M.SECUENCIA) FROM V_MV_CPTEINSUMOS M WHERE ") +
                      delArticulo + QStringLiteral(") AND ") + tomado + QStringLiteral(" > 0 AND ") + resto +
                      QStringLiteral(" > 0");
    // The source's lines of an article of the credit note owe again what the credit note gave
    // back to the source (or, when the cancelled voucher's lines took nothing of it that they
    // name, the credited quantity): at most the prepared quantity, when the line has one; never
    // above the line's own quantity.
    const QString dado = QStringLiteral("ISNULL(-(SELECT SUM(P.CANTIDAD) FROM V_MV_CPTEINSUMOS_ORIGENES P WHERE P.TC = ") +
                         maestros::Texto(db, vb::Trim(TipoCredito)) + QStringLiteral(" AND P.IDCOMPROBANTE = ") +
                         maestros::Texto(db, vb::Trim(IdCredito)) + QStringLiteral(" AND P.TC_ORIGEN = ") + tc +
                         QStringLiteral(" AND P.IDCOMPROBANTEORIGEN = ") + id +
                         QStringLiteral(" AND P.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO AND P.CANTIDAD < 0), 0)");
    const QString nueva = QStringLiteral("ISNULL(CANTIDADAFACTURAR, 0) + (CASE WHEN ") +
                          tomadoDe(tc, id, QStringLiteral("V_MV_CPTEINSUMOS.IDARTICULO")) + QStringLiteral(" > 0 THEN ") +
                          dado + QStringLiteral(" ELSE ") + acreditada + QStringLiteral(" END)");
    const QString preparada = QStringLiteral("CASE WHEN ") + nueva +
                              QStringLiteral(" > ISNULL(CANTIDADPREPARADA, 0) AND ISNULL(CANTIDADPREPARADA, 0) > 0 "
                                             "THEN CANTIDADPREPARADA ELSE ") +
                              nueva + QStringLiteral(" END");
    const QString aFacturar = QStringLiteral("CASE WHEN ") + preparada + QStringLiteral(" > ") + linea + QStringLiteral(" THEN ") +
                              linea + QStringLiteral(" ELSE ") + preparada + QStringLiteral(" END");
    sentencias << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = ") + aFacturar +
                      QStringLiteral(", RECEPCION = 0 WHERE ") + origen +
                      QStringLiteral(" AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS C WHERE ") + credito +
                      QStringLiteral(")");
  }
  // A line that gave something back and names its own source keeps counting for that source,
  // now through a share of its own: a line with shares counts only through them.
  if (!sentencias.isEmpty()) {
    sentencias << columnas +
                      QStringLiteral("N.TC_ORIGEN, N.IDCOMPROBANTEORIGEN, N.CANTIDAD FROM V_MV_CPTEINSUMOS N WHERE ") + nota +
                      QStringLiteral(" AND N.TC_ORIGEN IS NOT NULL AND N.IDCOMPROBANTEORIGEN IS NOT NULL AND EXISTS "
                                     "(SELECT 1 FROM V_MV_CPTEINSUMOS_ORIGENES P WHERE ") +
                      deLaLinea +
                      QStringLiteral(" AND P.CANTIDAD < 0) AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS_ORIGENES P WHERE ") +
                      deLaLinea + QStringLiteral(" AND P.CANTIDAD >= 0)");
  }
  return sentencias;
}

QStringList PreparaLiberaAplicacionesNC(const QString& TipoAnulado, const QString& IdAnulado,
                                        const vb::Currency& TotalCredito, const QString& IdCredito,
                                        const QString& TipoCredito) {
  const std::vector<OrigenAplicado> origenes =
      OrigenesLiberables(TipoAnulado, IdAnulado, TotalCredito, TipoCredito, IdCredito);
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
  return SentenciasLiberacionNC(TipoAnulado, IdAnulado, origenes, TipoCredito, IdCredito);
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
