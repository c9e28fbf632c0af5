// The totals engine on a long voucher: the line amounts of 500 article lines plus the voucher
// totals computing only (the only database work: the two perception reads), on the embedded
// SQLite file; and the article price of 500 lines from a price list (ImporteLista), on SQLite
// and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a test server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"

namespace {

constexpr int kLineas = 500;

QString Esquema(const QString& cadena) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QStringLiteral("Admin-77"));
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), QStringLiteral("mostrador.1"));
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(QStringLiteral(QX_BINARY_DIR "/tools/qx_schema"),
          {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--schema"),
           QStringLiteral(QX_SOURCE_DIR "/schema"), QStringLiteral("--demo")});
  if (!p.waitForStarted(10000)) return QStringLiteral("qx_schema did not start");
  p.write(cadena.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(300000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
  return QString();
}

QString Articulo(int i) { return util::CodigoSQL(QString::number(1000 + i), 25); }

// The demo company with 500 articles in list "   9", both companies' agents, and a gross-income
// and an IVA perception; the session's main object open on it.
class Base {
 public:
  explicit Base(bool postgres) {
    ado::RegisterDrivers();
    ui::Operador::SetActual(&operador_);
    ModGlobal::Estado().Reset();
    if (postgres) {
      const QByteArray host = qgetenv("QX_PG_HOST");
      const QByteArray puerto = qgetenv("QX_PG_PORT");
      const QByteArray usuario = qgetenv("QX_PG_USER");
      if (host.isEmpty() || puerto.isEmpty() || usuario.isEmpty()) {
        error = QStringLiteral("no PostgreSQL server (QX_PG_HOST, QX_PG_PORT, QX_PG_USER)");
        return;
      }
      nombre_ = QStringLiteral("bench_totales_%1").arg(QCoreApplication::applicationPid());
      admin_ = QStringLiteral("host=%1 port=%2 user=%3 dbname=postgres")
                   .arg(QString::fromUtf8(host), QString::fromUtf8(puerto), QString::fromUtf8(usuario));
      if (!Admin(QStringLiteral("CREATE DATABASE ") + nombre_)) return;
      servidor_ = QString::fromUtf8(host) + QLatin1Char(':') + QString::fromUtf8(puerto);
      usuario_ = QString::fromUtf8(usuario);
      cadena_ = QStringLiteral("PROVIDER=POSTGRESQL;Server=%1;Database =%2;UId=%3;Pwd=;").arg(servidor_, nombre_, usuario_);
    } else {
      nombre_ = QDir(dir_.path()).filePath(QStringLiteral("totales.sqlite"));
      cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =") + nombre_ + QStringLiteral(";");
    }
    error = Esquema(cadena_);
    if (!error.isEmpty()) return;
    try {
      ado::Connection c;
      c.Open(cadena_);
      c.BeginTrans();
      for (int i = 0; i < kLineas; ++i) {
        c.Execute(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, "
                                 "PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA, cantidadof2, precio9) VALUES "
                                 "('%1', '   9', 'V', 50, %2, 90, '1', 0, 0, %3, 21, 6, 500)")
                      .arg(Articulo(i))
                      .arg(100 + i % 37)
                      .arg(i % 2));
      }
      c.Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE IN ('AGENTEDERETENCION', "
                               "'AGENTEDERETENCIONGAN')"));
      c.CommitTrans();
      c.Close();
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
      return;
    }
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    db.SinMensajes = true;
    db.gProveedor = postgres ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE");
    db.gDBName = nombre_;
    db.gServidor = servidor_;
    db.gUsuario = usuario_;
    db.OpenServerADODB(false, ado::adUseClient, cadena_, false, false);
    db.gEsAdmin = true;
    ModGlobal::Estado().CantidadDecimales = QStringLiteral("2");
    if (!db.gOpenFlag) error = QStringLiteral("the database did not open");
  }
  ~Base() {
    ModGlobal::Estado().Reset();
    ui::Operador::SetActual(nullptr);
    if (!admin_.isEmpty() && !servidor_.isEmpty()) Admin(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre_);
  }
  QString error;

 private:
  bool Admin(const QString& sql) {
    PGconn* c = PQconnectdb(admin_.toUtf8().constData());
    bool bien = PQstatus(c) == CONNECTION_OK;
    if (bien) {
      PGresult* r = PQexec(c, sql.toUtf8().constData());
      bien = PQresultStatus(r) == PGRES_COMMAND_OK;
      PQclear(r);
    }
    if (!bien) error = QString::fromUtf8(PQerrorMessage(c));
    PQfinish(c);
    return bien;
  }
  // Every box is answered with its default; none is expected.
  ui::OperadorGuionado operador_{ui::OperadorGuionado::SinRespuesta::Predeterminada};
  QTemporaryDir dir_;
  QString nombre_, cadena_, admin_, servidor_, usuario_;
};

std::unique_ptr<ui::FlexGrid> Grilla() {
  namespace C = ColArticulos;
  auto g = std::make_unique<ui::FlexGrid>();
  g->SetCols(C::kColumnas);
  g->SetRows(kLineas + 1);
  for (int f = 1; f <= kLineas; ++f) {
    g->SetTextMatrix(f, C::Codigo, QString::number(1000 + f));
    g->SetTextMatrix(f, C::AuxPrecioSinIVA, QString::number(100 + f % 37) + QStringLiteral(",25"));
    g->SetTextMatrix(f, C::Cantidad, QString::number(1 + f % 5));
    g->SetTextMatrix(f, C::PorcDto, f % 3 == 0 ? QStringLiteral("5") : QString());
    g->SetTextMatrix(f, C::IVA, f % 2 ? QStringLiteral("21") : QStringLiteral("10,5"));
  }
  return g;
}

void BM_LineasYTotalizar500(benchmark::State& state) {
  Base base(false);
  if (!base.error.isEmpty()) {
    state.SkipWithError(base.error.toStdString().c_str());
    return;
  }
  voucher::clsTotales totales;
  auto g = Grilla();
  voucher::ArgumentosTotalizar a;
  a.SoloTotalizar = true;
  a.IDPercIB = QStringLiteral("2");
  a.IdPercIVA = QStringLiteral("1");
  for (auto _ : state) {
    for (int f = 1; f <= kLineas; ++f) {
      QString letra = QStringLiteral("A");
      totales.TotalizaLineaArticulos(*g, f, letra);
    }
    totales.Totalizar(nullptr, g.get(), nullptr, QStringLiteral("1"), QStringLiteral("A"), a);
    benchmark::DoNotOptimize(totales.mTotal);
  }
  state.counters["total"] = totales.mTotal.ToDouble();
}
BENCHMARK(BM_LineasYTotalizar500)->Unit(benchmark::kMillisecond);

void ImporteLista500(benchmark::State& state, bool postgres) {
  Base base(postgres);
  if (!base.error.isEmpty()) {
    state.SkipWithError(base.error.toStdString().c_str());
    return;
  }
  voucher::clsTotales totales;
  for (auto _ : state) {
    vb::Currency suma;
    for (int i = 0; i < kLineas; ++i) {
      voucher::ArgumentosLista l;
      l.idLista = QStringLiteral("9");
      l.ClasePR = 1;
      l.CodArticulo = QString::number(1000 + i);
      l.TasaIVA = 21;
      l.fechaCpte = QStringLiteral("15/01/2024");
      l.LetraComprobante = QStringLiteral("A");
      suma += totales.ImporteLista(l);
    }
    benchmark::DoNotOptimize(suma);
  }
}
void BM_ImporteLista500_SQLite(benchmark::State& state) { ImporteLista500(state, false); }
void BM_ImporteLista500_PostgreSQL(benchmark::State& state) { ImporteLista500(state, true); }
BENCHMARK(BM_ImporteLista500_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImporteLista500_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
