// The day's totals of one cash box (CierreAperturaCaja::CalculaTotalesCaja) over a journal of
// 200,000 lines, 2,000 of them the box's lines of the day, the rest other boxes and days. On the
// embedded SQLite file and, when a server is named (QX_PG_HOST, QX_PG_PORT, QX_PG_USER), on
// PostgreSQL. Goal on both: under 50 ms a calculation.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

#include "Bases.h"
#include "cash/CierreAperturaCaja.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "session/ModGlobal.h"

namespace {

constexpr int kLineas = 200000;
constexpr int kPorSentencia = 1000;
constexpr int kDeLaCaja = 2000;

// The journal lines, a thousand to a statement, in one transaction: every hundredth line is of
// box 3341 on 15/06/2026 (cash, card, expense and sales lines), the others of ten other boxes
// over twenty days.
QString Diario(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.01', 'CAJA', "
                             "'EF', 'EF'), ('1.1.06', 'TARJETA', 'TD', 'TJ'), ('5.3341', 'GASTOS', '', NULL)"));
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                             "'MEDIODEPAGOCONTADO', 'EF', '', 0), ('DATOS', 'GOUR_CUENTAEGRESO', '5.3341', '', 0)"));
    const char* cuentas[] = {"1.1.01", "1.1.06", "5.3341", "1001"};
    const char* tipos[] = {"FC", "CBCT", "EGR", "FC"};
    for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
      QString sql = QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], "
                                   "IMPORTE, IDCAJAS, LIVA_TIPO) VALUES ");
      for (int i = desde; i < desde + kPorSentencia; ++i) {
        const bool deLaCaja = i % (kLineas / kDeLaCaja) == 0;
        const int k = (i / 7) % 4;
        if (i > desde) sql += QLatin1Char(',');
        sql += QStringLiteral("('%1', '%2', '0001', '%3', 'X', %4, '%5/06/2026', '%6', %7, '%8', %9)")
                   .arg(QString::fromLatin1(cuentas[k]), QString::fromLatin1(tipos[k]))
                   .arg(i, 8, 10, QLatin1Char('0'))
                   .arg(k == 3 ? 1 : 2)
                   .arg(deLaCaja ? 15 : 1 + i % 20, 2, 10, QLatin1Char('0'))
                   .arg(k == 0 && i % 3 == 0 ? QStringLiteral("H") : QStringLiteral("D"))
                   .arg(10 + i % 90)
                   .arg(deLaCaja ? QStringLiteral("3341") : QStringLiteral("%1").arg(i % 10, 4, 10, QLatin1Char(' ')))
                   .arg(k == 3 ? QStringLiteral("'Ventas'") : QStringLiteral("NULL"));
      }
      c.Execute(sql);
    }
    c.CommitTrans();
    c.Close();
    return QString();
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  }
}

void AbreSesion(const QString& proveedor, const QString& base, const QString& servidor, const QString& usuario,
                const QString& cadena) {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.Reset();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::DB_Dll& db = e.DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = proveedor;
  db.gDBName = base;
  db.gServidor = servidor;
  db.gUsuario = usuario;
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
}

void Calcula(benchmark::State& state) {
  for (auto _ : state) {
    const auto t = CierreAperturaCaja::CalculaTotalesCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"));
    if (!t.completos || t.TotalEfectivo == vb::Currency()) {
      state.SkipWithError("the box's totals were not read");
      break;
    }
    benchmark::DoNotOptimize(t);
  }
}

void BM_CalculaTotalesCaja_SQLite(benchmark::State& state) {
  ado::RegisterDrivers();
  QTemporaryDir dir;
  const QString archivo = QDir(dir.path()).filePath(QStringLiteral("caja.sqlite"));
  const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QStringLiteral(";");
  QString error = bench::Esquema(cadena);
  if (error.isEmpty()) error = Diario(cadena);
  if (!error.isEmpty()) {
    state.SkipWithError(error.toUtf8().constData());
    return;
  }
  AbreSesion(QStringLiteral("SQLITE"), archivo, QString(), QString(), cadena);
  Calcula(state);
  ModGlobal::Estado().Reset();
}
BENCHMARK(BM_CalculaTotalesCaja_SQLite)->Unit(benchmark::kMillisecond);

QString Administra(const QStringList& sentencias) {
  return bench::AdministraPg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"),
                             qEnvironmentVariable("QX_PG_USER"), sentencias);
}

void BM_CalculaTotalesCaja_PostgreSQL(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QX_PG_HOST") || qEnvironmentVariableIsEmpty("QX_PG_PORT") ||
      qEnvironmentVariableIsEmpty("QX_PG_USER")) {
    state.SkipWithError("no PostgreSQL server: QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return;
  }
  ado::RegisterDrivers();
  const QString base = QStringLiteral("qx_bench_caja_%1").arg(::getpid());
  const QString servidor = qEnvironmentVariable("QX_PG_HOST") + QLatin1Char(':') + qEnvironmentVariable("QX_PG_PORT");
  const QString usuario = qEnvironmentVariable("QX_PG_USER");
  const QString cadena = QStringLiteral("PROVIDER=POSTGRESQL;Server=") + servidor + QStringLiteral(";Database =") + base +
                         QStringLiteral(";UId=") + usuario + QStringLiteral(";Pwd=;");
  QString error = Administra({QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base),
                              QStringLiteral("CREATE DATABASE \"%1\"").arg(base)});
  if (error.isEmpty()) error = bench::Esquema(cadena);
  if (error.isEmpty()) error = Diario(cadena);
  if (!error.isEmpty()) {
    state.SkipWithError(error.toUtf8().constData());
    Administra({QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base)});
    return;
  }
  AbreSesion(QStringLiteral("POSTGRESQL"), base, servidor, usuario, cadena);
  Calcula(state);
  ModGlobal::Estado().Reset();
  Administra({QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base)});
}
BENCHMARK(BM_CalculaTotalesCaja_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
