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
  bench::EnBaseNueva(state, false, QStringLiteral("caja"), Diario, [&] { Calcula(state); });
}
BENCHMARK(BM_CalculaTotalesCaja_SQLite)->Unit(benchmark::kMillisecond);

void BM_CalculaTotalesCaja_PostgreSQL(benchmark::State& state) {
  bench::EnBaseNueva(state, true, QStringLiteral("caja"), Diario, [&] { Calcula(state); });
}
BENCHMARK(BM_CalculaTotalesCaja_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
