// The statements of one F2 press read the tables that grow with the company's history by their
// indexes: the program on the demo company, an invoice on account typed with real keys and F2
// through the real totals dialog, every read the press sent run again under the engine's plan
// (SQLite's EXPLAIN QUERY PLAN; PostgreSQL's EXPLAIN with sequential scans put last, so that one
// left means no index serves the read); none may scan the journal, the stock movements, the
// vouchers and their lines, the applications, the accounts or the articles.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <tuple>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "lookup/maestros/Saldos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Postgres.h"
#include "voucher/load/ChequeosArticulo.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/payment/ModPuntos.h"

namespace {

// The tables that grow with the company's history, as the plans name them.
const QStringList kCrecen = {QStringLiteral("MV_ASIENTOS"),      QStringLiteral("V_MV_STOCK"),
                             QStringLiteral("V_MV_CPTE"),        QStringLiteral("V_MV_CPTEINSUMOS"),
                             QStringLiteral("MA_CUENTAS"),       QStringLiteral("V_MA_ARTICULOS"),
                             QStringLiteral("MV_APLICACION"),    QStringLiteral("STK_MA_ARTICULOS")};

class PlanesPulsacion : public qxtest::DemoAMano {
 protected:
  // PostgreSQL: the plan's lines of one engine text with sequential scans put last (a sequential
  // scan left in it means no index can serve the read); empty when the engine does not take it.
  QStringList PlanPg(const QString& sql) const {
    QStringList lineas;
    const qxtest::PgServer& s = base->pg()->server();
    const QByteArray info =
        QStringLiteral("host=%1 port=%2 user=%3 dbname=%4").arg(s.host).arg(s.port).arg(s.user, base->base()).toUtf8();
    PGconn* c = PQconnectdb(info.constData());
    if (PQstatus(c) == CONNECTION_OK) {
      PQclear(PQexec(c, "SET enable_seqscan = off"));
      PGresult* r = PQexec(c, (QStringLiteral("EXPLAIN ") + sql).toUtf8().constData());
      if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        for (int i = 0; i < PQntuples(r); ++i) lineas << QString::fromUtf8(PQgetvalue(r, i, 0));
      }
      PQclear(r);
    }
    PQfinish(c);
    return lineas;
  }
  // The plan's lines of one engine text; empty when the engine does not take it.
  QStringList Plan(const QString& sql) const {
    if (GetParam() == qxtest::Motor::PostgreSQL) return PlanPg(sql);
    QStringList lineas;
    sqlite3* db = nullptr;
    ado::sqlite::FunctionErrors funciones;
    if (sqlite3_open_v2(base->archivoSqlite().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        ado::sqlite::InstallFunctions(db, &funciones) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      const QByteArray texto = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
      if (sqlite3_prepare_v2(db, texto.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
          lineas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        }
      }
      sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return lineas;
  }
};

TEST_P(PlanesPulsacion, NoReadOfAPressScansATableThatGrowsWithTheHistory) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"3", "1"}}));
  QStringList enviadas;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.gCnn.SetStatementTrace([&](const QString& sql) { enviadas << sql; });
  ASSERT_NO_FATAL_FAILURE(Graba());
  db.gCnn.SetStatementTrace({});
  const QRegularExpression lectura(QStringLiteral("^\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
  const bool pg = GetParam() == qxtest::Motor::PostgreSQL;
  const QRegularExpression barrido(pg ? QStringLiteral("Seq Scan on (\\w+)") : QStringLiteral("^SCAN (\\w+)"));
  // A plan names a table by its alias, also one of a view's own text: the aliases each growing
  // table takes in the company's views and in the read.
  QStringList vistas;
  {
    ado::RecordsetPtr rs = base->conexion().Execute(
        pg ? QStringLiteral("SELECT definition FROM pg_views WHERE schemaname = 'public'")
           : QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view'"));
    while (rs && !rs->Eof()) {
      vistas << vb::CStr(rs->Fields().Item(0).Value());
      rs->MoveNext();
    }
  }
  const auto creciente = [&](const QString& nombre, const QString& motor) {
    if (kCrecen.contains(nombre.toUpper())) return true;
    for (const QString& t : kCrecen) {
      const QRegularExpression alias(QStringLiteral("\\b%1\\b[\\s\"\\]]+(?:AS\\s+)?\"?%2\\b").arg(t, QRegularExpression::escape(nombre)),
                                     QRegularExpression::CaseInsensitiveOption);
      if (alias.match(motor).hasMatch()) return true;
      for (const QString& v : vistas)
        if (alias.match(v).hasMatch()) return true;
    }
    return false;
  };
  QStringList barridos;
  int leidas = 0;
  for (const QString& sql : enviadas) {
    if (!lectura.match(sql).hasMatch()) continue;
    QString motor;
    try {
      motor = pg ? ado::dialect::Translate(sql, ado::dialect::Engine::PostgreSQL, base->base())
                 : ado::dialect::Translate(sql, ado::dialect::Engine::SQLite, base->archivoSqlite());
    } catch (const std::exception&) {
      continue;
    }
    const QStringList plan = Plan(motor);
    if (plan.isEmpty()) continue;
    ++leidas;
    for (const QString& l : plan) {
      const auto m = barrido.match(l);
      if (m.hasMatch() && creciente(m.captured(1), motor)) barridos << m.captured(1) + QStringLiteral(": ") + sql.simplified();
    }
  }
  EXPECT_GT(leidas, 20) << "the press's reads were planned";
  barridos.removeDuplicates();
  EXPECT_TRUE(barridos.isEmpty()) << barridos.join(QStringLiteral("\n")).toStdString();
}

// The reads the press now makes by an index give the rows their former forms gave, over the whole
// demo company: every account's balance, every point of sale's latest journal date, the sized
// variants, and the accounts and articles by code.
TEST_P(PlanesPulsacion, TheReadsMadeByAnIndexGiveWhatTheirFormerFormsGave) {
  const auto columna = [this](const QString& sql) {
    QStringList filas;
    ado::RecordsetPtr rs = base->conexion().Execute(sql);
    while (rs && !rs->Eof()) {
      const vb::Variant v = rs->Fields().Item(0).Value();
      filas << (v.IsNull() ? QString() : vb::Trim(vb::CStr(v)));
      rs->MoveNext();
    }
    return filas;
  };
  const auto numero = [&](const QString& sql) {
    const QStringList f = columna(sql);
    return f.isEmpty() || f[0].isEmpty() ? 0.0 : util::TextoANumero(f[0]);
  };
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Balances.
  int conSaldo = 0;
  for (const QString& cuenta : columna(QStringLiteral("SELECT DISTINCT CUENTA FROM V_MV_CPTE"))) {
    SCOPED_TRACE(cuenta.toStdString());
    const double antes = numero(QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '%1'").arg(cuenta));
    const QString ahora = ModGlobal::ConsultaSaldoCuenta(cuenta);
    if (ahora.isEmpty()) continue;  // the final consumer's account has none
    EXPECT_NEAR(numero(ahora), antes, 0.005);
    conSaldo += antes != 0 ? 1 : 0;
  }
  EXPECT_GT(conSaldo, 3) << "accounts with a balance compared";
  // The latest journal date of each type and point of sale.
  int fechas = 0;
  for (const char* tc : {"FC", "NC", "ND", "TK", "TKFC"}) {
    for (const QString& sucursal : columna(QStringLiteral("SELECT DISTINCT SUCURSAL FROM MV_ASIENTOS WHERE TC = '%1'").arg(QLatin1String(tc)))) {
      SCOPED_TRACE((QLatin1String(tc) + QLatin1Char(' ') + sucursal).toStdString());
      const QStringList antes = columna(QStringLiteral("SELECT MAX(FECHA) FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND "
                                                       "Importe > 0 GROUP BY TC, SUCURSAL")
                                            .arg(QLatin1String(tc), sucursal));
      QString sql = voucher::ChequeosComprobante::ConsultaFechaAnteriorAlLibro(db, QLatin1String(tc), sucursal);
      sql.replace(QStringLiteral("@ADMIN_"), QString());
      ado::RecordsetPtr rs = base->conexion().Execute(sql);
      const QString ahora = rs && !rs->Eof() ? vb::Trim(vb::CStr(rs->Fields().Item(QStringLiteral("fecha")).Value())) : QString();
      EXPECT_EQ(ahora.toStdString(), antes.value(0).toStdString());
      ++fechas;
    }
  }
  EXPECT_GT(fechas, 1);
  // The sized variants.
  QStringList antes = columna(QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE TalleDefault <> '' AND idarticulo LIKE '%|%'"));
  QStringList ahora = columna(voucher::ChequeosArticulo::ConsultaVariantesTalles({QStringLiteral("3601")}));
  antes.sort();
  ahora.sort();
  EXPECT_EQ(ahora.join(QLatin1Char(' ')).toStdString(), antes.join(QLatin1Char(' ')).toStdString());
  EXPECT_FALSE(ahora.isEmpty());
  // The categories of each stored voucher's lines that a coupon's promotion looks at.
  std::vector<std::pair<QString, QString>> claves;
  for (ado::RecordsetPtr rs = base->conexion().Execute(QStringLiteral("SELECT DISTINCT TC, IDCOMPROBANTE FROM V_MV_CpteInsumos"));
       rs && !rs->Eof(); rs->MoveNext()) {
    claves.emplace_back(vb::Trim(vb::CStr(rs->Fields().Item(0).Value())), vb::Trim(vb::CStr(rs->Fields().Item(1).Value())));
  }
  int comprobantes = 0;
  for (const auto& [tc, id] : claves) {
    SCOPED_TRACE((tc + QLatin1Char(' ') + id).toStdString());
    QStringList antesRubros = columna(QStringLiteral("SELECT b.IDRUBRO as valor FROM V_MV_CpteInsumos a LEFT JOIN V_MA_ARTICULOS b ON "
                                                     "a.IDARTICULO = b.IDARTICULO WHERE a.TC='%1' AND a.IDCOMPROBANTE='%2' GROUP BY b.IDRUBRO")
                                          .arg(tc, id));
    QStringList ahoraRubros = columna(ModPuntos::ConsultaValoresLineas(tc, id, 0));
    antesRubros.sort();
    ahoraRubros.sort();
    EXPECT_EQ(ahoraRubros.join(QLatin1Char(' ')).toStdString(), antesRubros.join(QLatin1Char(' ')).toStdString());
    ++comprobantes;
  }
  EXPECT_GT(comprobantes, 5);
  // Accounts and articles by their codes, trimmed against the forms the program stores.
  // (Accounts in the codes' width, articles in theirs.)
  for (const auto& [tabla, campo, ancho] : {std::tuple{"MA_CUENTAS", "Codigo", 4}, std::tuple{"V_MA_ARTICULOS", "IDARTICULO", 25}}) {
    for (const QString& codigo : columna(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(campo), QLatin1String(tabla)))) {
      const QString t = vb::Trim(codigo);
      const double antesN = numero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LTRIM(RTRIM(%2)) IN ('%3')")
                                       .arg(QLatin1String(tabla), QLatin1String(campo), t));
      const double ahoraN = numero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN ('%3', '%4')")
                                       .arg(QLatin1String(tabla), QLatin1String(campo), t, util::CodigoSQL(t, ancho)));
      EXPECT_EQ(ahoraN, antesN) << tabla << " " << codigo.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PlanesPulsacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
