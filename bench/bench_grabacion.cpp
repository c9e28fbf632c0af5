// The save of a 100-line demo invoice paid in cash in the sales voucher window (ActualizarDatos:
// the sentence collection, the stock movements and their entry, the sales entry, the receipt and
// its collection entry, the action row, the counters, the one script, the commit),
// against the same rows written through the engine's own client library in one transaction (the
// statements of the script the save sent, translated beforehand, run by sqlite3 / libpq between
// BEGIN and COMMIT). Counters per voucher: save_ms, raw_ms, ratio = save / raw, the
// statements the save sends besides its script ("otras_sentencias", goal: about 10 whatever the
// line count; the reads it reads ahead in one message count as one, like the script) and how many
// reads that message holds ("lecturas_adelantadas"). On the demo SQLite file and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "BaseBench.h"
#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "platform/vb/Conversion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace A = ColArticulos;
constexpr int kLineas = 100;
using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point a, Reloj::time_point b) { return std::chrono::duration<double>(b - a).count(); }

QString Articulo(int i) { return QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0')); }

QStringList Filas() {
  QStringList f;
  for (int i = 1; i <= kLineas; ++i) {
    const QString art = util::CodigoSQL(Articulo(i), 25);
    f << bench::FilasArticulo(art, i, false);
  }
  return f;
}

QString Id(int n) { return QStringLiteral("0001") + QString::number(700000 + n).rightJustified(8, QLatin1Char('0')) + QStringLiteral("A"); }

using Motor = bench::Motor;

struct Puesto : bench::PuestoBench {
  QStringList traza;

  explicit Puesto(Motor m) : PuestoBench(m) {
    if (!CreaBase(QStringLiteral("grabacion"), Filas()) || !AbreVentana()) return;
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    // The stock motive the load step reads from the configuration.
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));  // cash
    w->PoneCampo(QStringLiteral("IdMotivoVta"), QStringLiteral("1"));  // the sale motive holds the sales accounts
    w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("iddeposito"), QStringLiteral("1"));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  ui::GrillaDe(*w, QStringLiteral("MSFlexGrid4")));
    ui::FlexGrid& g = *w->MSFlexGrid2;
    if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
    g.SetRows(kLineas + 2);
    qint64 neto = 0;
    for (int r = 1; r <= kLineas; ++r) {
      neto += 2 * (100 + r);
      g.SetTextMatrix(r, A::Codigo, Articulo(r));
      g.SetTextMatrix(r, A::Descripcion, QStringLiteral("ARTICULO ") + QString::number(r));
      g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
      g.SetTextMatrix(r, A::Cantidad, QStringLiteral("2"));
      g.SetTextMatrix(r, A::Importe, QString::number(100 + r));
      g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
    }
    // The totals as the totals dialog leaves them: every line at 21 %, no payment on account.
    voucher::clsTotales& t = w->Totales();
    t.mRepuestosSinIVA = t.mNetoGravado = vb::Currency(static_cast<int>(neto));
    t.mAlicIVA = QStringLiteral("21");
    t.mImporteIVA = vb::Currency::FromDouble(static_cast<double>(neto) * 0.21);
    t.mTotal = t.mNetoGravado + t.mImporteIVA;
    // Paid at once in cash: the receipt and its collection entry go into the same script.
    t.mTienePagos = true;
    t.mTotalCobrado = t.mTotal;
    t.mTotalDebitos = t.mTotal;
    ui::FlexGrid& pagos = t.FrmMvVTotales().GrillaMediosPago();
    pagos.SetCols(18);
    pagos.SetRows(2);
    pagos.SetTextMatrix(1, 0, QStringLiteral("EF"));
    pagos.SetTextMatrix(1, 7, vb::CStr(vb::Variant(t.mTotal)));
    db.gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  // The window goes while the statement trace is still there.
  ~Puesto() {
    if (w) ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
    w.reset();
  }

  // One save of voucher n; false when it was not saved.
  bool Graba(int n) {
    w->PoneCampo(QStringLiteral("SUCURSAL"), Id(n).mid(0, 4));
    w->PoneCampo(QStringLiteral("NUMERO"), Id(n).mid(4, 8));
    w->PoneCampo(QStringLiteral("LETRA"), Id(n).mid(12, 1));
    traza.clear();
    w->ActualizarDatos();
    return !w->Comprobante.ErrorValidacion;
  }
};

// The same rows through the engine's client library: the script's statements, translated.
struct Crudo {
  Motor motor;
  QStringList sentencias;  // for voucher 0; the identifier is replaced for each voucher
  sqlite3* sq = nullptr;
  ado::sqlite::FunctionErrors errores;
  PGconn* pg = nullptr;

  Crudo(Motor m, const QString& script, const Puesto& p) : motor(m) {
    const ado::dialect::Engine engine = m == Motor::SQLite ? ado::dialect::Engine::SQLite : ado::dialect::Engine::PostgreSQL;
    for (const QString& s : ado::dialect::SplitBatch(script)) {
      const QString t = s.trimmed();
      if (t.isEmpty() || t.startsWith(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive)) continue;
      sentencias << ado::dialect::Translate(t, engine);
    }
    if (m == Motor::SQLite) {
      sqlite3_open(p.archivo.toUtf8().constData(), &sq);
      ado::sqlite::InstallFunctions(sq, &errores);
      sqlite3_busy_timeout(sq, 5000);
    } else {
      pg = PQconnectdb(QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                           .arg(Puesto::Servidor(), Puesto::Puerto(), Puesto::Usuario(), p.basePg)
                           .toUtf8()
                           .constData());
    }
  }
  ~Crudo() {
    if (sq) sqlite3_close(sq);
    if (pg) PQfinish(pg);
  }
  bool Ejecuta(const QByteArray& sql) {
    bool bien = false;
    if (sq) {
      bien = sqlite3_exec(sq, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
      if (!bien) ultimoError = QString::fromUtf8(sqlite3_errmsg(sq));
    } else {
      PGresult* r = PQexec(pg, sql.constData());
      bien = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
      if (!bien) ultimoError = QString::fromUtf8(PQresultErrorMessage(r));
      PQclear(r);
    }
    if (!bien && fallida.isEmpty()) fallida = QString::fromUtf8(sql.left(300)) + QStringLiteral(": ") + ultimoError;
    return bien;
  }
  QString ultimoError, fallida;  // the first statement that failed, with the engine's message
  // Voucher n's rows in one transaction (the model's voucher and receipt identifiers replaced by
  // n's); the seconds it took.
  double Graba(int n, const QString& idModelo, const QString& reciboModelo, bool& bien) {
    std::vector<QByteArray> textos;
    const QString recibo = QStringLiteral("0009") + QString::number(n).rightJustified(8, QLatin1Char('0')) + QStringLiteral("A");
    for (const QString& s : sentencias) {
      QString t = QString(s).replace(idModelo, Id(n));
      if (!reciboModelo.isEmpty()) t.replace(reciboModelo, recibo);
      // The numbers the model voucher took (entry numbers, counters) are taken again under
      // keys of voucher n's own.
      if (t.startsWith(QLatin1String("INSERT INTO MV_NUMEROS_TOMADOS"), Qt::CaseInsensitive)) {
        static const QRegularExpression clave(QStringLiteral("\\('([^']*)', '"));
        t.replace(clave, QStringLiteral("('\\1', 'R") + QString::number(n) + QStringLiteral("|"));
      }
      textos.push_back(t.toUtf8());
    }
    const auto t0 = Reloj::now();
    bien = Ejecuta("BEGIN");
    for (const QByteArray& t : textos) bien = Ejecuta(t) && bien;
    bien = Ejecuta("COMMIT") && bien;
    return Segundos(t0, Reloj::now());
  }
};

void BM_GrabaFactura100(benchmark::State& state, Motor motor) {
  Puesto p(motor);
  if (!p.error.isEmpty()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  // A first save: the script the raw side runs again, and the statements besides the script.
  if (!p.Graba(0)) {
    state.SkipWithError(("the demo invoice was not saved: " + p.operador.Mensajes().join(QLatin1Char('|')) + " " +
                         QString::number(p.w->Grabacion.ErrorNativo) + " " + p.w->Grabacion.DescripcionError)
                            .toStdString()
                            .c_str());
    return;
  }
  QString script;
  int otras = 0, adelantadas = 0;
  for (const QString& s : p.traza) {
    if (s.trimmed().startsWith(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive)) {
      script = s;
    } else {
      ++otras;
      // The reads the save reads ahead travel as one message: the trace gets them as one text.
      const int lecturas = static_cast<int>(s.count(QLatin1String("\n;\n"))) + 1;
      if (lecturas > 1) adelantadas += lecturas;
      // QX_BENCH_TRAZA=1 lists them.
      if (qEnvironmentVariableIsSet("QX_BENCH_TRAZA")) fprintf(stderr, "%s\n", s.simplified().toUtf8().constData());
    }
  }
  const QString recibo = p.w->Grabacion.Asiento.IdComprobanteRecibo;
  if (recibo.size() != 13) {
    state.SkipWithError("the demo invoice was saved without its receipt");
    return;
  }
  Crudo crudo(motor, script, p);
  double grabacion = 0, directo = 0;
  int n = 1, vales = 0;
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    const bool grabado = p.Graba(n);
    const double s = Segundos(t0, Reloj::now());
    state.SetIterationTime(s);
    if (!grabado) {
      state.SkipWithError("a save failed");
      break;
    }
    bool bien = false;
    const double d = crudo.Graba(100000 + n, Id(0), recibo, bien);
    if (!bien) {
      state.SkipWithError(("the raw rows were not written: " + crudo.fallida).toStdString().c_str());
      break;
    }
    grabacion += s;
    directo += d;
    ++vales;
    ++n;
  }
  state.counters["save_ms"] = benchmark::Counter(vales ? grabacion * 1000 / vales : 0);
  state.counters["raw_ms"] = benchmark::Counter(vales ? directo * 1000 / vales : 0);
  state.counters["ratio"] = benchmark::Counter(directo > 0 ? grabacion / directo : 0);
  state.counters["otras_sentencias"] = benchmark::Counter(otras);
  state.counters["lecturas_adelantadas"] = benchmark::Counter(adelantadas);
  state.counters["lineas"] = benchmark::Counter(kLineas);
}

BENCHMARK_CAPTURE(BM_GrabaFactura100, SQLite, Motor::SQLite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_GrabaFactura100, PostgreSQL, Motor::PostgreSQL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
