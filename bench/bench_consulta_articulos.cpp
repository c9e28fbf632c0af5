// The article lookup window over a large master table, offscreen, on SQLite and PostgreSQL: a
// quick search listing the first 1,000 of 100,000 articles priced in a price list, with the stock
// of each (one grouped read for the whole result), and the detail panel of an article kept in 20
// deposits (one read for its stock in all of them).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "platform/ado/Connection.h"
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

void Busqueda(benchmark::State& state, bool postgres) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, postgres, QStringLiteral("consulta_articulos"), Llena, [&] {
    auto w = Ventana();
    for (auto _ : state) {
      w->TxtBusqueda->setText(QStringLiteral("ARTICULO"));
      w->CmdAceptarBusqueda_Click();
    }
    state.counters["filas"] = w->ListView1->CantidadFilas();
    if (w->ListView1->CantidadFilas() != 1000) state.SkipWithError("not 1000 rows listed");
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
