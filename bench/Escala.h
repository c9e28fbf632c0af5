#pragma once
// A company of a real shop's size made from the demo company, for the benchmarks that measure what
// a press costs as the company's history grows: 100 000 articles, 100 000 customers, 1 000 000 stock
// movements (each article's balance kept by the stock triggers), 50 000 invoices of other customers
// at another point of sale, and a journal of `asientos` lines of invoices at the demo's points of
// sale, dated before the benchmarks' day. Written by the engine itself (a numbers table and
// INSERT ... SELECT), in the forms the program stores: texts as the schema declares them, dates as
// the data layer writes them.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include "platform/ado/sqlite/Functions.h"

namespace bench {

inline QStringList SentenciasEscala(bool pg, long asientos) {
  // A number in `ancho` digits with leading zeros.
  const auto ceros = [pg](const QString& n, int ancho) {
    return pg ? QStringLiteral("lpad((%1)::text, %2, '0')").arg(n).arg(ancho)
              : QStringLiteral("substr('0000000000' || (%1), -%2, %2)").arg(n).arg(ancho);
  };
  const long numeros = std::max(1000000L, asientos);
  QStringList s;
  if (pg) {
    s << QStringLiteral("CREATE TEMP TABLE numeros AS SELECT generate_series(1, %1) AS n").arg(numeros);
  } else {
    s << QStringLiteral("CREATE TEMP TABLE numeros (n INTEGER PRIMARY KEY)")
      << QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %1) "
                        "INSERT INTO numeros SELECT n FROM c")
             .arg(numeros);
  }
  s << QStringLiteral("INSERT INTO v_ma_articulos (idarticulo, descripcion, idrubro, idtipo, idunidad, tasaiva) "
                      "SELECT 'ESC' || %1, 'ARTICULO DE ESCALA ' || n, '   1', '   1', '   1', 21 FROM numeros WHERE n <= 100000")
           .arg(ceros(QStringLiteral("n"), 6))
    << QStringLiteral("INSERT INTO ma_cuentas (codigo, descripcion, razon_social, tipovista) "
                      "SELECT 'C' || %1, 'CLIENTE DE ESCALA ' || n, 'CLIENTE DE ESCALA ' || n, 'CL' FROM numeros WHERE n <= 100000")
           .arg(ceros(QStringLiteral("n"), 6))
    << QStringLiteral("INSERT INTO v_mv_stock (tc, idcomprobante, idcomplemento, secuencia, fecha, iddeposito, idarticulo, "
                      "descripcion, idunidad, cantidad, cantidadud, idmotivostock, unegocio) "
                      "SELECT 'AJP', '0003' || %1 || 'X', 0, n % 20 + 1, '2025-01-02 00:00:00', '   1', 'ESC' || %2, "
                      "'ARTICULO DE ESCALA', '   1', 1, 1, '   1', '   1' FROM numeros WHERE n <= 1000000")
           .arg(ceros(QStringLiteral("n / 20"), 8), ceros(QStringLiteral("n % 100000 + 1"), 6))
    << QStringLiteral("INSERT INTO v_mv_cpte (tc, idcomprobante, idcomplemento, cuenta, fecha, importe, sucursal, numero, letra) "
                      "SELECT 'FC', '0002' || %1 || 'A', 0, 'C' || %2, '2025-06-02 00:00:00', 1000, '0002', %1, 'A' "
                      "FROM numeros WHERE n <= 50000")
           .arg(ceros(QStringLiteral("n"), 8), ceros(QStringLiteral("n % 100000 + 1"), 6))
    << QStringLiteral("INSERT INTO mv_asientos (cuenta, tc, sucursal, numero, letra, secuencia, fecha, importe, mes_operativo, "
                      "periodo, tipo_reg, \"numero asiento\", \"debe-haber\") "
                      "SELECT CASE WHEN n % 2 = 0 THEN '1002' ELSE '4101' END, 'FC', CASE WHEN n % 4 < 2 THEN '0001' ELSE "
                      "'0002' END, %1, 'A', n % 2 + 1, '2025-06-02 00:00:00', 100, 6, 2025, 'VTAS', n / 2 + 1000000, "
                      "CASE WHEN n % 2 = 0 THEN 'D' ELSE 'H' END FROM numeros WHERE n <= %2")
           .arg(ceros(QStringLiteral("n / 4 + 100000"), 8))
           .arg(asientos)
    << QStringLiteral("DROP TABLE numeros");
  if (pg) s << QStringLiteral("ANALYZE");
  return s;
}

// The statements run on the SQLite file (with the program's collations and functions, which its
// indexes name) or on the PostgreSQL database; "" when all of them worked.
inline QString CorreEscala(bool pg, const QString& archivo, const QString& conexionPg, long asientos) {
  const QStringList sentencias = SentenciasEscala(pg, asientos);
  if (pg) {
    PGconn* c = PQconnectdb(conexionPg.toUtf8().constData());
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    QString error = PQstatus(c) == CONNECTION_OK ? QString() : QString::fromUtf8(PQerrorMessage(c));
    for (const QString& s : sentencias) {
      if (!error.isEmpty()) break;
      PGresult* r = PQexec(c, s.toUtf8().constData());
      if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        error = s.left(60) + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(c));
      PQclear(r);
    }
    PQfinish(c);
    return error;
  }
  sqlite3* db = nullptr;
  ado::sqlite::FunctionErrors funciones;
  QString error;
  if (sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      ado::sqlite::InstallFunctions(db, &funciones) != SQLITE_OK) {
    error = QString::fromUtf8(sqlite3_errmsg(db));
  }
  char* mensaje = nullptr;
  for (const QString& s : QStringList{QStringLiteral("BEGIN")} + sentencias + QStringList{QStringLiteral("COMMIT")}) {
    if (!error.isEmpty()) break;
    if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &mensaje) != SQLITE_OK) {
      error = s.left(60) + QStringLiteral(": ") + QString::fromUtf8(mensaje ? mensaje : sqlite3_errmsg(db));
    }
    sqlite3_free(mensaje);
    mensaje = nullptr;
  }
  sqlite3_close_v2(db);
  return error;
}

}  // namespace bench
