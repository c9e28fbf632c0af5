// The article lookup of a scanned bar code (ModGlobal::ExisteArticulo) over an article master of
// 100,000 articles, each with a main bar code: the code query misses, the main bar-code query
// finds the row. On the embedded SQLite file and, when a server is named (QX_PG_HOST, QX_PG_PORT,
// QX_PG_USER; scripts/bench starts one), on PostgreSQL. Goal on SQLite: under 1 ms a lookup.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

#include "Bases.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Articulos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"

namespace {

constexpr int kArticulos = 100000;
constexpr int kPorSentencia = 1000;

QString CodigoBarra(int i) { return QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0')); }

// The articles, a thousand to a statement, in one transaction.
QString Articulos(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.BeginTrans();
    for (int desde = 0; desde < kArticulos; desde += kPorSentencia) {
      QString sql = QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, IDTIPO, CODIGOBARRA) VALUES ");
      for (int i = desde; i < desde + kPorSentencia; ++i) {
        if (i > desde) sql += QLatin1Char(',');
        sql += QStringLiteral("('%1', 'ARTICULO %2', 'UN', '   1', '%3')")
                   .arg(util::CodigoSQL(QString::number(i + 1), 25))
                   .arg(i + 1)
                   .arg(CodigoBarra(i + 1));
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

void Busca(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    QString codigo = CodigoBarra(1 + (i++ * 7919) % kArticulos);
    bool porCodigoBarra = false;
    QString descripcion, udBase, lote;
    double cantidad = 0;
    vb::Currency importe;
    std::int16_t modo = 0;
    const bool r = ModGlobal::ExisteArticulo(codigo, nullptr, true, porCodigoBarra, descripcion, QString(), udBase,
                                             QString(), cantidad, importe, lote, QStringLiteral("FC"), modo);
    if (!r) {
      state.SkipWithError("a bar code was not found");
      break;
    }
    benchmark::DoNotOptimize(codigo);
  }
}

void BM_ExisteArticuloCodigoBarra_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("articulos"), Articulos, [&] { Busca(state); });
}
BENCHMARK(BM_ExisteArticuloCodigoBarra_SQLite)->Unit(benchmark::kMicrosecond);

void BM_ExisteArticuloCodigoBarra_PostgreSQL(benchmark::State& state) {
  bench::EnBaseNueva(state, true, QStringLiteral("articulos"), Articulos, [&] { Busca(state); });
}
BENCHMARK(BM_ExisteArticuloCodigoBarra_PostgreSQL)->Unit(benchmark::kMicrosecond);

}  // namespace
