// The print data of an electronic invoice of 10, 100 and 200 lines (ModGlobal::GeneraAuxiliarComprobantes through
// the program's registered printing services): article lines kept by lots (every tenth from the
// import dispatch of the demo), ten tasks with a formatted description, ten other concepts, the
// header and footer observations and the QR code of its CAE; wall time per build on the demo
// SQLite file and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a server, on PostgreSQL (goal:
// under 0.5 s each). Counters "filas": the rows a build leaves; "sentencias": the statements the
// engine received per build (the same whatever the lines); "crudo_ms": the build's reads written for
// the engine and run through its own library (sqlite3 C API, libpq), the mean of ten runs.
//
// BM_FilasImpresionEnUnaTransaccion: 250 rows written one statement each through the print data's
// row statement (EjecutaFilaImpresion) in one transaction, as the builder writes the sections'
// rows; the cost of a section's rows apart from what the sections read. BM_FilasImpresion: the same
// rows each committed on its own, for comparison (what a build without its transaction pays).
#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "PuestoBench.h"
#include "data/DB_Dll.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "printing/printdata/DatosImpresion.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/ServiciosImpresion.h"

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

// The reads of a build written for the engine and run through its own library (sqlite3 / libpq),
// every value of every row fetched as text: the voucher, its electronic record, its observations
// (the header one twice, as the build reads it), tasks, lines, the supplier codes of its
// articles and its lots' dispatches (the batch texts, then the decorated ones).
QStringList LecturasCrudas() {
  const QString c = QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = '%1' AND IDCOMPLEMENTO = 0").arg(kFactura);
  return {
      QStringLiteral("SELECT * FROM V_MV_CPTE WHERE %1").arg(c),
      QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS WHERE TRIM(IDCOMPROBANTE) = '%1' AND TC = 'FC' LIMIT 1").arg(kFactura),
      QStringLiteral("SELECT * FROM V_MV_CPTE_Observ WHERE %1 AND Tipo_Obs = 'EN'").arg(c),
      QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE %1 ORDER BY ID").arg(c),
      QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE %1 ORDER BY ID").arg(c),
      QStringLiteral("SELECT idarticulo, CodigoArtProveedor FROM V_MA_ARTICULOS WHERE TRIM(idarticulo) IN ('31')"),
      QStringLiteral("SELECT NroLote, ControladoPor, Descripcion FROM stk_despachos WHERE TRIM(NroLote) IN ('GEL-A', "
                     "'|GEL-A|GEL-B|', 'L-2024-001', '|L-2024-001|')"),
      QStringLiteral("SELECT NroLote, ControladoPor, Descripcion FROM stk_despachos WHERE TRIM(NroLote) IN "
                     "('L-2024-001 /ANMAT/Orig.DESPACHO 24001IC04000123A')"),
      QStringLiteral("SELECT * FROM V_MV_CPTE_Observ WHERE %1 AND Tipo_Obs = 'OC' ORDER BY ID").arg(c),
      QStringLiteral("SELECT * FROM V_MV_CPTE_Observ WHERE %1 AND Tipo_Obs = 'PP'").arg(c),
      QStringLiteral("SELECT * FROM V_MV_CPTE_Observ WHERE %1 AND Tipo_Obs = 'EN'").arg(c),
  };
}

// The raw reads once, ms; negative when the engine refused one.
double LeeCrudo(const bench::PuestoBench& p, Motor motor) {
  const QStringList lecturas = LecturasCrudas();
  if (motor == Motor::SQLite) {
    sqlite3* sq = nullptr;
    if (sqlite3_open_v2(p.archivo.toUtf8().constData(), &sq, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    // The text columns' collation and the functions the views use are the database's own.
    ado::sqlite::FunctionErrors errores;
    if (ado::sqlite::InstallFunctions(sq, &errores) != SQLITE_OK) {
      sqlite3_close(sq);
      return -1;
    }
    const auto a = Reloj::now();
    bool bien = true;
    for (const QString& sql : lecturas) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(sq, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sqlite3_errmsg(sq), sql.toUtf8().constData());
        bien = false;
        break;
      }
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i) benchmark::DoNotOptimize(sqlite3_column_text(st, i));
      }
      sqlite3_finalize(st);
    }
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - a).count();
    sqlite3_close(sq);
    return bien ? ms : -1;
  }
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                              .arg(bench::PuestoBench::Servidor(), bench::PuestoBench::Puerto(),
                                   bench::PuestoBench::Usuario(), p.basePg)
                              .toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  if (PQstatus(c) != CONNECTION_OK) {
    PQfinish(c);
    return -1;
  }
  const auto a = Reloj::now();
  bool bien = true;
  for (const QString& sql : lecturas) {
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    bien = bien && PQresultStatus(r) == PGRES_TUPLES_OK;
    for (int f = 0; f < PQntuples(r); ++f) {
      for (int i = 0; i < PQnfields(r); ++i) benchmark::DoNotOptimize(PQgetvalue(r, f, i));
    }
    PQclear(r);
  }
  const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - a).count();
  PQfinish(c);
  return bien ? ms : -1;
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
  double sentencias = 0;
  for (auto _ : state) {
    const double antes = Sentencias();
    const auto a = Reloj::now();
    genera();
    state.SetIterationTime(std::chrono::duration<double>(Reloj::now() - a).count());
    sentencias += Sentencias() - antes;
  }
  state.counters["filas"] = static_cast<double>(FilasEscritas(voucher::Db()));
  state.counters["sentencias"] = sentencias / static_cast<double>(state.iterations());
  double crudo = 0;
  for (int i = 0; i < 10; ++i) crudo += LeeCrudo(p, motor) / 10;
  state.counters["crudo_ms"] = crudo;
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
