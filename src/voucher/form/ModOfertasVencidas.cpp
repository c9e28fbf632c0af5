/*
 * Sets to 0 the offer price of articles whose catalogue offer has run out, and records each
 * catalogue and article pair so that it is not cleared a second time. VerificarOfertasVencidas
 * drives the work in steps: it decides whether this station should run, finds the price column,
 * makes sure the record table exists and then clears. SQL Server gets one script that does the
 * clearing on the server; the other engines get a read of the candidates followed by a
 * transaction. Both ways share FromVencidas and CondicionesVencida, so a change to the rules there
 * reaches both. The record table has to exist before either runs, because the candidates are
 * joined to it.
 */
#include "voucher/form/ModOfertasVencidas.h"

#include <QStringList>

#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Errors.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"

namespace ModOfertasVencidas {

namespace {

const QString kRutina = QStringLiteral("VerificarOfertasVencidas");
// Used only for the existence check. The statements spell the table name out, so a new name has to
// be changed there too.
const QString kTabla = QStringLiteral("CATALOGOS_OFERTAS_PROCESADAS");

QString Lineas(const QStringList& l) { return l.join(QStringLiteral("\r\n")); }

// The conditions that make a detail row D of catalogue C (article A, record P) an expired offer
// to clear, @Hoy being the run's time.
QString CondicionesVencida(int n, const QString& hoy) {
  // The number picks the article's price column: 3 gives A.Precio3. The caller has already refused
  // 0 and below.
  const QString col = QStringLiteral("A.Precio") + QString::number(n);
  // A catalogue without an end date never expires, since a comparison with NULL is not true, and
  // one tied to a list is left out. Prices are compared at two decimals: an article at 99.996
  // matches an offer of 100, while one since repriced to 120 keeps its price. The last condition
  // spares an article that another catalogue in force still offers; there a missing start or end
  // date means no limit on that side.
  return Lineas({
      QStringLiteral("WHERE ISNULL(C.Anulado, 0) = 0"),
      QStringLiteral("  AND C.FechaHasta < ") + hoy,
      QStringLiteral("  AND LTRIM(RTRIM(ISNULL(C.IdLista, ''))) = ''"),
      QStringLiteral("  AND ISNULL(D.PrecioOfertaNuevo, 0) > 0"),
      QStringLiteral("  AND P.IdCatalogo IS NULL"),
      QStringLiteral("  AND ROUND(CAST(ISNULL(%1, 0) AS DECIMAL(18,4)), 2) = ROUND(CAST(ISNULL(D.PrecioOfertaNuevo, 0) AS "
                     "DECIMAL(18,4)), 2)")
          .arg(col),
      QStringLiteral("  AND NOT EXISTS (SELECT 1 FROM CATALOGOS C2 with(nolock) INNER JOIN CATALOGOS_DETALLE D2 with(nolock) "
                     "ON D2.IdCatalogo = C2.IdCatalogo"),
      QStringLiteral("    WHERE ISNULL(C2.Anulado, 0) = 0 AND (C2.FechaDesde IS NULL OR C2.FechaDesde <= %1)").arg(hoy),
      QStringLiteral("      AND (C2.FechaHasta IS NULL OR C2.FechaHasta >= %1)").arg(hoy),
      QStringLiteral("      AND LTRIM(RTRIM(D2.IdArticulo)) = LTRIM(RTRIM(D.IdArticulo)) AND ISNULL(D2.PrecioOfertaNuevo, 0) > 0)"),
  });
}

QString FromVencidas() {
  // The aliases C, D, A and P are used by the conditions and the select lists, so they change
  // together. The LEFT JOIN is what lets "P.IdCatalogo IS NULL" keep the pairs not yet recorded.
  // Codes are trimmed on both sides so that padding does not hide a match.
  return Lineas({
      QStringLiteral("FROM CATALOGOS C with(nolock)"),
      QStringLiteral("INNER JOIN CATALOGOS_DETALLE D with(nolock) ON D.IdCatalogo = C.IdCatalogo"),
      QStringLiteral("INNER JOIN V_MA_ARTICULOS A with(nolock) ON LTRIM(RTRIM(A.IdArticulo)) = LTRIM(RTRIM(D.IdArticulo))"),
      QStringLiteral("LEFT JOIN CATALOGOS_OFERTAS_PROCESADAS P with(nolock) ON P.IdCatalogo = C.IdCatalogo AND "
                     "LTRIM(RTRIM(P.IdArticulo)) = LTRIM(RTRIM(D.IdArticulo))"),
  });
}

bool EsDuplicado(const std::exception& e) {
  if (const auto* a = dynamic_cast<const ado::AdoError*>(&e))
    return ado::native::IsDuplicateKey(a->NativeError());
  return false;
}

// Whatever is neither SQLite nor PostgreSQL counts as SQL Server and is sent the T-SQL scripts.
bool EsSqlServer(const data::DB_Dll& db) {
  return !data::EsProveedorSqlite(db.gProveedor) && !data::EsProveedorPostgres(db.gProveedor);
}

}  // namespace

// Can be sent at every run: the table and its index are made together only when the table is
// missing, and an existing one is left as it is. The key on catalogue and article refuses a second
// record of a pair, and the default fills the processing time, which the inserts leave out.
QString ScriptCreacion() {
  return Lineas({
      QStringLiteral("IF OBJECT_ID('dbo.CATALOGOS_OFERTAS_PROCESADAS','U') IS NULL"),
      QStringLiteral("BEGIN"),
      QStringLiteral("  CREATE TABLE dbo.CATALOGOS_OFERTAS_PROCESADAS ("),
      QStringLiteral("    IdCatalogo INT NOT NULL,"),
      QStringLiteral("    IdArticulo NVARCHAR(25) NOT NULL,"),
      QStringLiteral("    PrecioOfertaCatalogo MONEY NOT NULL CONSTRAINT "
                     "DF_CATALOGOS_OFERTAS_PROCESADAS_PrecioOfertaCatalogo DEFAULT (0),"),
      QStringLiteral("    FechaHoraProcesado DATETIME NOT NULL CONSTRAINT "
                     "DF_CATALOGOS_OFERTAS_PROCESADAS_FechaHoraProcesado DEFAULT (GETDATE()),"),
      QStringLiteral("    CONSTRAINT PK_CATALOGOS_OFERTAS_PROCESADAS PRIMARY KEY CLUSTERED (IdCatalogo, IdArticulo)"),
      QStringLiteral("  )"),
      QStringLiteral("  CREATE NONCLUSTERED INDEX IX_CATALOGOS_OFERTAS_PROCESADAS_IdArticulo ON "
                     "dbo.CATALOGOS_OFERTAS_PROCESADAS (IdArticulo, FechaHoraProcesado)"),
      QStringLiteral("END"),
  });
}

QString ScriptLimpieza(int n) {
  const QString col = QStringLiteral("Precio") + QString::number(n);
  // @Hoy is set once so that all the date conditions see the same moment. The candidates are kept
  // in a temporary table because the UPDATE zeroes the very price the conditions test; selecting
  // them again for the INSERT would no longer find them. A temporary table lives as long as its
  // session, hence the drop at the start in case an earlier run on the connection left one.
  return Lineas({
      QStringLiteral("DECLARE @Hoy DATETIME"),
      QStringLiteral("SET @Hoy = GETDATE()"),
      QStringLiteral("IF OBJECT_ID('tempdb..#CatalogosOfertaVencida') IS NOT NULL DROP TABLE #CatalogosOfertaVencida"),
      QStringLiteral("SELECT DISTINCT C.IdCatalogo, LTRIM(RTRIM(D.IdArticulo)) AS IdArticulo, "
                     "CAST(ISNULL(D.PrecioOfertaNuevo, 0) AS DECIMAL(18,4)) AS PrecioOfertaCatalogo"),
      QStringLiteral("INTO #CatalogosOfertaVencida"),
      FromVencidas(),
      CondicionesVencida(n, QStringLiteral("@Hoy")),
      QStringLiteral("IF EXISTS (SELECT 1 FROM #CatalogosOfertaVencida)"),
      QStringLiteral("BEGIN"),
      QStringLiteral("  UPDATE V_MA_ARTICULOS SET %1 = 0, DesdeTrigger = 0 WHERE LTRIM(RTRIM(IdArticulo)) IN "
                     "(SELECT IdArticulo FROM #CatalogosOfertaVencida)")
          .arg(col),
      QStringLiteral("  INSERT INTO CATALOGOS_OFERTAS_PROCESADAS (IdCatalogo, IdArticulo, PrecioOfertaCatalogo)"),
      QStringLiteral("  SELECT DISTINCT T.IdCatalogo, T.IdArticulo, T.PrecioOfertaCatalogo FROM #CatalogosOfertaVencida T"),
      QStringLiteral("  WHERE NOT EXISTS (SELECT 1 FROM CATALOGOS_OFERTAS_PROCESADAS X WHERE X.IdCatalogo = T.IdCatalogo AND "
                     "LTRIM(RTRIM(X.IdArticulo)) = T.IdArticulo)"),
      QStringLiteral("END"),
      QStringLiteral("DROP TABLE #CatalogosOfertaVencida"),
  });
}

// `hoy` goes into the text as it is, so it must already be a SQL expression or literal. With an
// article at 9.99, detail rows of 9.991 and 9.994 both match and give one pair with 9.994.
QString SentenciaCandidatas(int n, const QString& hoy) {
  // One pair per catalogue and article: two detail rows of one article in one catalogue keep the
  // higher offer price (the record's key would refuse the second one).
  return Lineas({
      QStringLiteral("SELECT C.IdCatalogo, LTRIM(RTRIM(D.IdArticulo)) AS IdArticulo, MAX(CAST(ISNULL(D.PrecioOfertaNuevo, 0) "
                     "AS DECIMAL(18,4))) AS PrecioOfertaCatalogo"),
      FromVencidas(),
      CondicionesVencida(n, hoy),
      QStringLiteral("GROUP BY C.IdCatalogo, LTRIM(RTRIM(D.IdArticulo))"),
  });
}

// Has no existence test of its own, so the caller asks ExisteTablaDB first; the index is a
// separate statement.
QString SentenciaCreacionPortable() {
  return QStringLiteral(
      "CREATE TABLE CATALOGOS_OFERTAS_PROCESADAS (IdCatalogo INT NOT NULL, IdArticulo VARCHAR(25) NOT NULL, "
      "PrecioOfertaCatalogo MONEY NOT NULL DEFAULT (0), FechaHoraProcesado DATETIME NOT NULL DEFAULT (GETDATE()), "
      "CONSTRAINT PK_CATALOGOS_OFERTAS_PROCESADAS PRIMARY KEY (IdCatalogo, IdArticulo))");
}

// True means the clearing step was reached and the run was not abandoned, even if there was
// nothing to clear. A station that is not meant to run it, or a missing price class, gives false.
bool VerificarOfertasVencidas(bool Forzar) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  QString puesto, monitor, supervisor, clase;
  int n = 0;
  bool resultado = false;
  const auto fin = ModGlobal::CorrerRutina(
      kRutina,
      {
          [&] {
            puesto = vb::UCase(vb::Trim(util::NombrePC()));
            return true;
          },
          [&] {
            monitor = vb::UCase(vb::Trim(ModGlobal::Cfg(QStringLiteral("Monitor_Activo"))));
            supervisor = vb::UCase(vb::Trim(ModGlobal::Cfg(QStringLiteral("Supervisor_Activo"))));
            return true;
          },
          [&] {
            // Forzar skips the station test but not the price class test that follows. The check
            // for an empty name keeps a station without a name from matching a configuration key
            // that is not set.
            if (Forzar) return true;
            return !puesto.isEmpty() && (puesto == monitor || puesto == supervisor);
          },
          [&] {
            clase = vb::Trim(ModGlobal::Cfg(QStringLiteral("ClasePrecioOferta")));
            // Text that does not start with a number gives 0 and ends the run. Only this integer,
            // not the configured text, goes into the column name.
            n = static_cast<int>(vb::Val(clase));
            return !clase.isEmpty() && n > 0;
          },
          [&] {
            if (EsSqlServer(db)) {
              db.gCnn.Execute(ScriptCreacion());
            } else if (!db.ExisteTablaDB(kTabla)) {
              db.gCnn.Execute(SentenciaCreacionPortable());
              db.gCnn.Execute(QStringLiteral("CREATE INDEX IX_CATALOGOS_OFERTAS_PROCESADAS_IdArticulo ON "
                                             "CATALOGOS_OFERTAS_PROCESADAS (IdArticulo, FechaHoraProcesado)"));
            }
            return true;
          },
          [&] {
            // Set before the work, so it is the test of `fin` at the end that makes an abandoned
            // run return false.
            resultado = true;
            if (EsSqlServer(db)) {
              db.gCnn.Execute(ScriptLimpieza(n));
              return true;
            }
            // Taken once, so that all the date conditions of the read compare with the same
            // moment.
            const QString hoy =
                db.SQLValue(ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            // The pairs to clear, read before anything changes; then their record and their
            // articles in one transaction.
            ado::Recordset rs;
            db.AbrirRecordset(SentenciaCandidatas(n, hoy), rs);
            QStringList registros, articulos;
            for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext()) {
              const QString art = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());
              // The three values are filled in by a single arg call, so a "%" sequence inside an
              // article code is not taken for a marker.
              registros << QStringLiteral("INSERT INTO CATALOGOS_OFERTAS_PROCESADAS (IdCatalogo, IdArticulo, "
                                          "PrecioOfertaCatalogo) VALUES (%1, %2, %3)")
                               .arg(QString::number(static_cast<qlonglong>(
                                        vb::Val(util::TextoCampo(rs.Fields(QStringLiteral("IdCatalogo")).Value())))),
                                    db.SQLValue(art),
                                    util::TextoAImporte(util::TextoCampo(rs.Fields(QStringLiteral("PrecioOfertaCatalogo")).Value()))
                                        .ToInvariantText());
              // An article expired in two catalogues, say 5 and 8, needs two records but only one
              // place in the UPDATE's list.
              if (!articulos.contains(db.SQLValue(art))) articulos << db.SQLValue(art);
            }
            db.CierraRecordset(rs);
            // Leaves before a transaction is opened; with no articles the UPDATE would also end in
            // an empty "IN ()", which is not valid everywhere.
            if (registros.isEmpty()) return true;
            db.gCnn.BeginTrans();
            try {
              // The records go in before the prices are touched, so a pair another station has
              // already recorded stops the run at its key.
              for (const QString& r : registros) db.gCnn.Execute(r);
              // The article list is the last arg, so no later one can replace a "%" sequence found
              // in a code.
              db.gCnn.Execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET Precio%1 = 0, DesdeTrigger = 0 WHERE "
                                             "LTRIM(RTRIM(IdArticulo)) IN (%2)")
                                  .arg(n)
                                  .arg(articulos.join(QStringLiteral(", "))));
              db.gCnn.CommitTrans();
            } catch (const std::exception& e) {
              // The depth is checked because the failure may already have ended the transaction.
              // The rollback takes back every record of this run, not just the one refused, so
              // pairs that nobody else recorded are still candidates next time.
              if (db.gCnn.TransactionDepth() > 0) db.gCnn.RollbackTrans();
              // Another station recorded the same pairs first: it cleared their articles.
              if (EsDuplicado(e)) return true;
              throw;
            }
            return true;
          },
      });
  return fin != data::FinPasos::Abandonados && resultado;
}

}  // namespace ModOfertasVencidas
