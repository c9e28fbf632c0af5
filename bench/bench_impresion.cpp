// The print data of an electronic invoice of 10, 100 and 200 lines (ModGlobal::GeneraAuxiliarComprobantes through
// the program's registered printing services): article lines kept by lots (every tenth from the
// import dispatch of the demo), ten tasks with a formatted description, ten other concepts, the
// header and footer observations and the QR code of its CAE; wall time per build on the demo
// SQLite file and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a server, on PostgreSQL (goal:
// under 0.5 s each). Counters "filas": the rows a build leaves; "sentencias": the statements the
// engine received per build (the same whatever the lines); "crudo_ms": the statements of a build,
// reads and writes (its transaction, the removal of the earlier rows, the images row, the rows'
// insertion and the voucher-wide updates), taken from a build, translated for the engine and run
// through its own library (sqlite3 C API, libpq) on a connection of their own that ran them once
// before, the mean of ten runs; "veces": the build's mean time over that.
//
// BM_FilasImpresionEnUnaTransaccion: 250 rows written one statement each through the print data's
// row statement (EjecutaFilaImpresion) in one transaction, as the builder writes the sections'
// rows; the cost of a section's rows apart from what the sections read. BM_FilasImpresion: the same
// rows each committed on its own, for comparison (what a build without its transaction pays).
#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "PuestoBench.h"
#include "data/DB_Dll.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "printing/printdata/DatosImpresion.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/servicios/ServiciosImpresion.h"

namespace {

using Motor = bench::Motor;
using Reloj = std::chrono::steady_clock;
const QString kFactura = QStringLiteral("001000000002A");

QStringList Filas(int lineas) {
  QStringList f;
  f << QStringLiteral(
           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IDVENDEDOR, IMPORTE, ANULADA, "
           "CONDICIONIVA, COTIZACION, FINALIZADA, UNEGOCIO, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, IDDEPOSITO, "
           "IDLISTA, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, CBU_ALIAS, "
           "CodCpteAfip) VALUES ('FC', '%1', 0, '12/06/2026', '1005', 'TINTORERIA CANDELARIA', '   1', 1234567.89, 0, 1, 1, "
           "0, '   1', '   1', '30-71555666-4', '   2', '   1', '   1', 1020304.04, 21, 214263.85, 1020304.04, '1', "
           "'ADMINISTRADOR', '0010', '00000002', 'A', '', '1')")
           .arg(kFactura);
  f << QStringLiteral(
           "INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, Presta_Serv, TC, IdComprobante, Tipo_Doc, "
           "Nro_Doc, Tipo_Cpte, Punto_Vta, Cpte_Desde, Cpte_Hasta, Imp_Total, Resultado, CAE, VtoCAE) VALUES "
           "('76241234567891', 1, 3, 'FC', '%1', 80, '30715556664', 1, 10, '00000002', '00000002', 1234567.89, 'A', "
           "'76241234567891', '20260622')")
           .arg(kFactura);
  for (int i = 1; i <= lineas; ++i) {
    const bool despacho = i % 10 == 0;
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, "
             "IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, "
             "Total, Exento, IdLista, PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, PrecioOld, CANTIDAD_ORIGEN, "
             "Secuencia, IdDeposito, CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, "
             "CANT_KG, CANT_M3) VALUES ('FC', '%1', 0, '                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', "
             "'%2', '%3', '   1', '   1', 2, 1, 1, 900, 1600, 1600, 0, 0, 3200, 0, '   1', 0, 0, 21, 3872, '   1', 1600, "
             "0, %4, '   1', 0, 0, 0, 10, 0, 0, 0)")
             .arg(kFactura, despacho ? QStringLiteral("|L-2024-001|") : QStringLiteral("|GEL-A|GEL-B|"),
                  despacho ? QStringLiteral("|2|") : QStringLiteral("|1|1|"))
             .arg(i);
  }
  for (int i = 1; i <= 10; ++i) {
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, "
             "Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia) VALUES ('FC', '%1', 0, '   1', "
             "'SERVICIO TECNICO (HORA)', '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Visita %2\\par "
             "Cambio de \\b cartucho\\b0\\par}', 90, 15000, 15000, 22500, '0', 21, %2)")
             .arg(kFactura)
             .arg(i);
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
             "Importe_S_IVA, IdTipoBono, secuencia) VALUES ('FC', '%1', 0, 'OC', 'CONCEPTO %2', 121, 100, NULL, %2)")
             .arg(kFactura)
             .arg(i);
  }
  f << QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                      "Importe_S_IVA) VALUES ('FC', '%1', 0, 'EN', 'Entregar a D''Angelo', 0, 0)")
           .arg(kFactura);
  f << QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                      "Importe_S_IVA) VALUES ('FC', '%1', 0, 'PP', 'Gracias por su compra', 0, 0)")
           .arg(kFactura);
  return f;
}

// The demo's images where an installation has them (the program folder of the isolated
// workstation).
void Imagenes() {
  const QString origen = QStringLiteral(QX_SOURCE_DIR "/schema/demo/images/");
  const QString programa = util::CarpetaPrograma();
  for (const char* a : {"AFIP.PNG", "ARCA.PNG"}) QFile::copy(origen + QLatin1String(a), programa + QLatin1String(a));
}

long FilasEscritas(data::DB_Dll& db) {
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_MV_CPTE WHERE IDCOMPROBANTE = '") + kFactura +
                        QStringLiteral("'"),
                    rs);
  const long n = rs.State() == ado::adStateOpen && !rs.Eof() ? vb::CLng(rs.Fields(0).Value()) : -1;
  db.CierraRecordset(rs);
  return n;
}

// The statements the engine received on the main connection so far.
double Sentencias() {
  const ado::driver::DriverConnection* c = voucher::Db().gCnn.Driver();
  return c ? static_cast<double>(c->traffic().statements + c->traffic().own) : 0;
}

// A value of the images row as the engine library binds it: Null, a text or bytes.
struct ValorCrudo {
  bool nulo = true;
  bool bytes = false;
  QByteArray dato;
};

// The statements of one build as its engine runs them: every text the build sent to the main
// connection, translated for the engine, but the build's own checks of its transaction
// ("SELECT @@TRANCOUNT", "SELECT 1"); the images row's updatable recordset is one INSERT of the
// row's values, bound.
struct Crudo {
  QStringList sentencias;      // engine texts; an empty one stands for the images row's INSERT
  std::vector<ValorCrudo> qr;  // Usuario, TC, idcomprobante, muestra_logo, QR_AFIP, IMG_AFIP, LOGO_EMPRESA
  QString error;
};

const char* const kInsercionQR =
    "INSERT INTO AUX_MV_CPTEQR (Usuario, TC, idcomprobante, muestra_logo, QR_AFIP, IMG_AFIP, LOGO_EMPRESA) VALUES ";
const char* const kLecturaQR =
    "SELECT Usuario, TC, idcomprobante, muestra_logo, QR_AFIP, IMG_AFIP, LOGO_EMPRESA FROM AUX_MV_CPTEQR WHERE "
    "idcomprobante = '001000000002A'";

// What the build sends, taken from one build through the connection's statement trace.
Crudo SentenciasDeUnaConstruccion(Motor motor, const std::function<void()>& genera) {
  Crudo c;
  QStringList enviadas;
  voucher::Db().gCnn.SetStatementTrace([&](const QString& s) { enviadas << s; });
  genera();
  voucher::Db().gCnn.SetStatementTrace(nullptr);
  const auto motorSql = motor == Motor::SQLite ? ado::dialect::Engine::SQLite : ado::dialect::Engine::PostgreSQL;
  for (const QString& s : enviadas) {
    const QString t = s.simplified();
    if (t.compare(QLatin1String("SELECT @@TRANCOUNT AS N"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("SELECT 1 AS N"), Qt::CaseInsensitive) == 0)
      continue;
    if (t.compare(QLatin1String("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), Qt::CaseInsensitive) == 0) {
      c.sentencias << QString();
      continue;
    }
    try {
      c.sentencias << ado::dialect::Translate(s, motorSql);
    } catch (const std::exception& e) {
      c.error = QString::fromUtf8(e.what()) + QStringLiteral(": ") + t.left(200);
      return c;
    }
  }
  return c;
}

// The raw run: the statements once to warm the connection, then ten times on the clock; the mean
// in ms, negative when the engine refused a statement. `corre` runs one statement (true: the
// images row's INSERT, its values bound at `marcas`).
double Cronometra(const Crudo& c, const char* marcas, const std::function<bool(const QByteArray&, bool)>& corre) {
  if (c.qr.size() != 7) return -1;
  std::vector<QByteArray> textos;
  for (const QString& s : c.sentencias) textos.push_back(s.isEmpty() ? QByteArray(kInsercionQR) + marcas : s.toUtf8());
  const auto vuelta = [&] {
    for (size_t i = 0; i < textos.size(); ++i) {
      if (!corre(textos[i], c.sentencias[static_cast<qsizetype>(i)].isEmpty())) return false;
    }
    return true;
  };
  if (!vuelta()) return -1;
  const auto a = Reloj::now();
  for (int i = 0; i < 10; ++i) {
    if (!vuelta()) return -1;
  }
  return std::chrono::duration<double, std::milli>(Reloj::now() - a).count() / 10;
}

// The images row's values read as the build left them, then the raw run.
double CorreCrudoSQLite(const bench::PuestoBench& p, Crudo& c) {
  sqlite3* sq = nullptr;
  if (sqlite3_open_v2(p.archivo.toUtf8().constData(), &sq, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return -1;
  // The settings, collation and functions of the program's own connection.
  ado::sqlite::FunctionErrors errores;
  sqlite3_busy_timeout(sq, 5000);
  sqlite3_exec(sq, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr,
               nullptr);
  if (ado::sqlite::InstallFunctions(sq, &errores) != SQLITE_OK) {
    sqlite3_close(sq);
    return -1;
  }
  const auto corre = [&](const QByteArray& sql, bool qr) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(sq, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
      c.error = QString::fromUtf8(sqlite3_errmsg(sq)) + QStringLiteral(": ") + QString::fromUtf8(sql.left(200));
      return false;
    }
    for (size_t i = 0; qr && i < c.qr.size(); ++i) {
      const ValorCrudo& v = c.qr[i];
      const int k = static_cast<int>(i) + 1;
      if (v.nulo) sqlite3_bind_null(st, k);
      else if (v.bytes) sqlite3_bind_blob(st, k, v.dato.constData(), static_cast<int>(v.dato.size()), SQLITE_STATIC);
      else sqlite3_bind_text(st, k, v.dato.constData(), static_cast<int>(v.dato.size()), SQLITE_STATIC);
    }
    int rc = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) benchmark::DoNotOptimize(sqlite3_column_text(st, i));
    }
    if (rc != SQLITE_DONE) c.error = QString::fromUtf8(sqlite3_errmsg(sq)) + QStringLiteral(": ") + QString::fromUtf8(sql.left(200));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
  };
  // The images row as the build left it.
  {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(sq, kLecturaQR, -1, &st, nullptr);
    if (st && sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < 7; ++i) {
        ValorCrudo v;
        const int tipo = sqlite3_column_type(st, i);
        v.nulo = tipo == SQLITE_NULL;
        v.bytes = tipo == SQLITE_BLOB;
        const void* datos = v.bytes ? sqlite3_column_blob(st, i) : static_cast<const void*>(sqlite3_column_text(st, i));
        v.dato = QByteArray(static_cast<const char*>(datos), sqlite3_column_bytes(st, i));
        c.qr.push_back(v);
      }
    }
    sqlite3_finalize(st);
  }
  const double ms = Cronometra(c, "(?, ?, ?, ?, ?, ?, ?)", corre);
  if (!c.error.isEmpty()) sqlite3_exec(sq, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(sq);
  return ms;
}

double CorreCrudoPostgreSQL(const bench::PuestoBench& p, Crudo& c) {
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 application_name=QX_CARGAVTA")
                              .arg(bench::PuestoBench::Servidor(), bench::PuestoBench::Puerto(),
                                   bench::PuestoBench::Usuario(), p.basePg)
                              .toUtf8();
  PGconn* pg = PQconnectdb(info.constData());
  if (PQstatus(pg) != CONNECTION_OK) {
    c.error = QString::fromUtf8(PQerrorMessage(pg));
    PQfinish(pg);
    return -1;
  }
  // The images row as the build left it (bytes in binary).
  {
    PGresult* r = PQexecParams(pg, kLecturaQR, 0, nullptr, nullptr, nullptr, nullptr, 1);
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
      for (int i = 0; i < 7; ++i) {
        ValorCrudo v;
        v.nulo = PQgetisnull(r, 0, i);
        v.bytes = i >= 4;
        v.dato = QByteArray(PQgetvalue(r, 0, i), PQgetlength(r, 0, i));
        c.qr.push_back(v);
      }
    }
    PQclear(r);
  }
  const auto corre = [&](const QByteArray& sql, bool qr) {
    PGresult* r = nullptr;
    if (qr) {
      const char* valores[7];
      int largos[7], formatos[7];
      for (size_t i = 0; i < 7; ++i) {
        valores[i] = c.qr[i].nulo ? nullptr : c.qr[i].dato.constData();
        largos[i] = static_cast<int>(c.qr[i].dato.size());
        formatos[i] = c.qr[i].bytes ? 1 : 0;
      }
      r = PQexecParams(pg, sql.constData(), 7, nullptr, valores, largos, formatos, 0);
    } else {
      r = PQexec(pg, sql.constData());
    }
    const ExecStatusType e = PQresultStatus(r);
    const bool bien = e == PGRES_TUPLES_OK || e == PGRES_COMMAND_OK;
    for (int f = 0; bien && f < PQntuples(r); ++f) {
      for (int i = 0; i < PQnfields(r); ++i) benchmark::DoNotOptimize(PQgetvalue(r, f, i));
    }
    if (!bien) c.error = QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral(": ") + QString::fromUtf8(sql.left(200));
    PQclear(r);
    return bien;
  };
  const double ms = Cronometra(c, "($1, $2, $3, $4, $5, $6, $7)", corre);
  PQfinish(pg);
  return ms;
}

void BM_DatosImpresion(benchmark::State& state, Motor motor) {
  bench::PuestoBench p(motor);
  if (!p.CreaBase(QStringLiteral("impresion"), Filas(static_cast<int>(state.range(0)))) || !bench::AbrePrograma(p)) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  Imagenes();
  voucher::ServiciosImpresion& imp = voucher::ServiciosImpresion::Actual();
  const auto genera = [&] {
    imp.GeneraAuxiliarComprobantes(QStringLiteral("FC"), QStringLiteral("0010"), QStringLiteral("00000002"),
                                   QStringLiteral("A"), QStringLiteral("0"), 3, QStringList(7, QString()));
  };
  genera();  // the first build reads the configuration into its cache
  Crudo crudo = SentenciasDeUnaConstruccion(motor, genera);
  double sentencias = 0, total = 0;
  for (auto _ : state) {
    const double antes = Sentencias();
    const auto a = Reloj::now();
    genera();
    const double s = std::chrono::duration<double>(Reloj::now() - a).count();
    state.SetIterationTime(s);
    total += s * 1000;
    sentencias += Sentencias() - antes;
  }
  state.counters["filas"] = static_cast<double>(FilasEscritas(voucher::Db()));
  state.counters["sentencias"] = sentencias / static_cast<double>(state.iterations());
  // The database the program left, on its own connection, untouched while the raw run writes.
  const double ms = crudo.error.isEmpty()
                        ? (motor == Motor::SQLite ? CorreCrudoSQLite(p, crudo) : CorreCrudoPostgreSQL(p, crudo))
                        : -1;
  if (!crudo.error.isEmpty()) std::fprintf(stderr, "raw run: %s\n", crudo.error.toUtf8().constData());
  state.counters["crudo_ms"] = ms;
  state.counters["veces"] = ms > 0 ? total / static_cast<double>(state.iterations()) / ms : -1;
}

// `enTransaccion`: the rows inside one transaction of the connection, as the builder writes them;
// otherwise each committed on its own.
void FilasImpresion(benchmark::State& state, Motor motor, bool enTransaccion) {
  bench::PuestoBench p(motor);
  if (!p.CreaBase(QStringLiteral("filas"), {}) || !bench::AbrePrograma(p)) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  printing::DatosImpresion d;
  d.Db = &voucher::Db();
  d.ClaveAuxiliar = QStringLiteral("BENCH|USUARIO");
  d.TC = QStringLiteral("FC");
  d.IdComprobante = kFactura;
  d.IdComplemento = QStringLiteral("0");
  d.LineasSeparacion = 1;
  for (auto _ : state) {
    const auto a = Reloj::now();
    if (enTransaccion) d.Db->gCnn.BeginTrans();
    for (int i = 0; i < 250; ++i) printing::AgregaTituloSeccion(d, QStringLiteral("Fila de prueba"));
    if (enTransaccion) d.Db->gCnn.CommitTrans();
    state.SetIterationTime(std::chrono::duration<double>(Reloj::now() - a).count());
    d.Db->EjecutaConsultaSQL(QStringLiteral("DELETE FROM AUX_MV_CPTE"));
  }
}

void BM_FilasImpresion(benchmark::State& state, Motor motor) { FilasImpresion(state, motor, false); }
void BM_FilasImpresionEnUnaTransaccion(benchmark::State& state, Motor motor) { FilasImpresion(state, motor, true); }

}  // namespace

BENCHMARK_CAPTURE(BM_DatosImpresion, SQLite, Motor::SQLite)
    ->Arg(10)->Arg(100)->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_DatosImpresion, PostgreSQL, Motor::PostgreSQL)
    ->Arg(10)->Arg(100)->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FilasImpresion, SQLite, Motor::SQLite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FilasImpresion, PostgreSQL, Motor::PostgreSQL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_CAPTURE(BM_FilasImpresionEnUnaTransaccion, SQLite, Motor::SQLite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FilasImpresionEnUnaTransaccion, PostgreSQL, Motor::PostgreSQL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
