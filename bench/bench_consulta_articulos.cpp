// The article lookup window over a large master table, offscreen, on SQLite and PostgreSQL: a
// quick search listing the first 1,000 of 100,000 articles priced in a price list, with the stock
// of each, until the list is painted (the search and the event loop's pass after it), and the
// detail panel of an article kept in 20 deposits (one read for its stock in all of them).
// Counters of the search: "filas", the rows listed; "primeras_ms", from the search's start to the
// first paint of the list with rows in it; "lecturas", the statements a search sends;
// "crudo_ms", the same statements translated for the engine and run through its own library
// (sqlite3 C API, libpq), every value of every row fetched as text, the mean of ten runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/ui/widgets/ListView.h"
#include "session/ModGlobal.h"

namespace {

using bench::Aplicacion;

constexpr int kArticulos = 100000;
constexpr int kDepositos = 20;
constexpr int kLote = 500;

// The articles (in two rubros, brands and families), their price in list 1, their stock in two
// deposits, and article 1 in all 20 deposits.
QString Llena(const QString& cadena) {
  ado::Connection c;
  c.Open(cadena);
  c.BeginTrans();
  c.Execute(QStringLiteral("INSERT INTO V_TA_RUBROS (IDRUBRO, DESCRIPCION) VALUES ('   1', 'RUBRO UNO'), ('   2', 'RUBRO DOS')"));
  c.Execute(QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IDTIPO, DESCRIPCION) VALUES ('   1', 'MARCA UNO'), ('   2', 'MARCA DOS')"));
  c.Execute(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('10', 'FAMILIA'), ('1001', 'SUBFAMILIA')"));
  c.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, NOMBRE, TIPOLISTA) VALUES ('   1', 'LISTA', 'V')"));
  QStringList depositos;
  for (int d = 1; d <= kDepositos; ++d) depositos << QStringLiteral("('%1', 'DEPOSITO %2')").arg(d, 4).arg(d);
  c.Execute(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ") + depositos.join(QLatin1Char(',')));
  for (int desde = 1; desde <= kArticulos; desde += kLote) {
    QStringList art, pre, stk;
    for (int i = desde; i < desde + kLote && i <= kArticulos; ++i) {
      const QString codigo = QStringLiteral("'%1'").arg(i, 25);
      art << QStringLiteral("(%1, 'ARTICULO %2 DE PRUEBA', 'CAJA', '%3', '   %4', '   %4', '   1', 0, 0, 0, %5, %5)")
                 .arg(codigo)
                 .arg((i * 7919) % kArticulos, 6, 10, QLatin1Char('0'))
                 .arg(i % 2 ? QStringLiteral("10") : QStringLiteral("1001"))
                 .arg(1 + i % 2)
                 .arg(100 + i % 1000);
      pre << QStringLiteral("('   1', %1, %2, %2, 1)").arg(codigo).arg(110 + i % 1000);
      stk << QStringLiteral("(%1, '   1', %2, 0), (%1, '   2', 3, 0)").arg(codigo).arg(i % 40);
    }
    c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRESENTACION, IDFAMILIA, IDRUBRO, IDTIPO, "
                             "IDUNIDAD, SUSPENDIDO, SUSPENDIDOV, SUSPENDIDOC, PRECIO, PRECIO1) VALUES ") +
              art.join(QLatin1Char(',')));
    c.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, PRECIO1, CONIVA) VALUES ") + pre.join(QLatin1Char(',')));
    c.Execute(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ") + stk.join(QLatin1Char(',')));
  }
  QStringList uno;
  for (int d = 3; d <= kDepositos; ++d) uno << QStringLiteral("('%1', '%2', %3, 0)").arg(1, 25).arg(d, 4).arg(d);
  c.Execute(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ") + uno.join(QLatin1Char(',')));
  c.CommitTrans();
  return QString();
}

std::unique_ptr<articles::FrmConsArticulos> Ventana() {
  auto w = std::make_unique<articles::FrmConsArticulos>();
  w->DesdeForm = true;
  w->EsVentas = true;
  w->Form_Load();
  w->TXTFIELDS[7]->setText(QStringLiteral("1"));
  w->TXTFIELDS[8]->clear();
  w->Validar();
  w->resize(1280, 760);
  w->show();
  return w;
}

using Reloj = std::chrono::steady_clock;

// The time of the first paint of the list while it holds rows, from `desde`.
class PrimeraPintura : public QObject {
 public:
  explicit PrimeraPintura(ui::ListView* lista) : lista_(lista) { lista->viewport()->installEventFilter(this); }
  void Desde() {
    desde_ = Reloj::now();
    ms_ = -1;
  }
  double Ms() const { return ms_; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && ms_ < 0 && lista_->CantidadFilas() > 0)
      ms_ = std::chrono::duration<double, std::milli>(Reloj::now() - desde_).count();
    return false;
  }

 private:
  ui::ListView* lista_;
  Reloj::time_point desde_;
  double ms_ = -1;
};

// The statements of one search, as the program sent them, but the configuration's reads.
QStringList LecturasDeUnaBusqueda(articles::FrmConsArticulos& w) {
  QStringList lecturas;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.gCnn.SetStatementTrace([&](const QString& s) {
    if (!s.contains(QLatin1String("TA_CONFIGURACION"), Qt::CaseInsensitive)) lecturas << s;
  });
  w.TxtBusqueda->setText(QStringLiteral("ARTICULO"));
  w.CmdAceptarBusqueda_Click();
  db.gCnn.SetStatementTrace(nullptr);
  return lecturas;
}

// The statements translated for the engine and run once through its own library, ms; negative
// when the engine refused one.
double LeeCrudo(const QStringList& lecturas, bool postgres) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const auto motor = postgres ? ado::dialect::Engine::PostgreSQL : ado::dialect::Engine::SQLite;
  QList<QByteArray> textos;
  for (const QString& s : lecturas) textos << ado::dialect::Translate(s, motor, db.gDBName).toUtf8();
  if (!postgres) {
    sqlite3* sq = nullptr;
    if (sqlite3_open_v2(db.gDBName.toUtf8().constData(), &sq, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    // The text columns' collation and the functions the views use are the database's own.
    ado::sqlite::FunctionErrors errores;
    if (ado::sqlite::InstallFunctions(sq, &errores) != SQLITE_OK) {
      sqlite3_close(sq);
      return -1;
    }
    const auto a = Reloj::now();
    bool bien = true;
    for (const QByteArray& sql : textos) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(sq, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sqlite3_errmsg(sq), sql.left(300).constData());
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
  const QString servidor = db.gServidor;
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                              .arg(servidor.section(QLatin1Char(':'), 0, 0), servidor.section(QLatin1Char(':'), 1), db.gUsuario,
                                   db.gDBName)
                              .toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  if (PQstatus(c) != CONNECTION_OK) {
    PQfinish(c);
    return -1;
  }
  const auto a = Reloj::now();
  bool bien = true;
  for (const QByteArray& sql : textos) {
    PGresult* r = PQexec(c, sql.constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
      std::fprintf(stderr, "%s: %s\n", PQresultErrorMessage(r), sql.left(300).constData());
      bien = false;
    }
    for (int f = 0; f < PQntuples(r); ++f) {
      for (int i = 0; i < PQnfields(r); ++i) benchmark::DoNotOptimize(PQgetvalue(r, f, i));
    }
    PQclear(r);
  }
  const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - a).count();
  PQfinish(c);
  return bien ? ms : -1;
}

void Busqueda(benchmark::State& state, bool postgres) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, postgres, QStringLiteral("consulta_articulos"), Llena, [&] {
    auto w = Ventana();
    PrimeraPintura pintura(w->ListView1);
    double primeras = 0;
    for (auto _ : state) {
      pintura.Desde();
      w->TxtBusqueda->setText(QStringLiteral("ARTICULO"));
      w->CmdAceptarBusqueda_Click();
      // The event loop's pass after the search paints what it left.
      QApplication::processEvents();
      primeras += pintura.Ms();
    }
    state.counters["filas"] = w->ListView1->CantidadFilas();
    state.counters["primeras_ms"] = primeras / static_cast<double>(state.iterations());
    const QStringList lecturas = LecturasDeUnaBusqueda(*w);
    state.counters["lecturas"] = lecturas.size();
    double crudo = 0;
    for (int i = 0; i < 10; ++i) crudo += LeeCrudo(lecturas, postgres) / 10;
    state.counters["crudo_ms"] = crudo;
    if (w->ListView1->CantidadFilas() != 1000) state.SkipWithError("not 1000 rows listed");
    if (crudo < 0) state.SkipWithError("the engine refused a read run through its own library");
  });
}

void Detalle(benchmark::State& state, bool postgres) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, postgres, QStringLiteral("consulta_detalle"), Llena, [&] {
    auto w = Ventana();
    for (auto _ : state) w->CargaDetalleArticulo(QStringLiteral("1"));
    state.counters["depositos"] = w->MSFlexGrid3->Rows() - 2;
  });
}

BENCHMARK_CAPTURE(Busqueda, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Busqueda, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Detalle, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(Detalle, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_consulta_articulos"); }
