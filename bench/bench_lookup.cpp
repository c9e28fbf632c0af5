// The article lookup over a large master table: ConsultaSearch of "V_MA_ARTICULOS" through the
// standard mask record (TOP 1000 of 100,000 articles, ordered by description) to the list lookup
// dialog loaded offscreen (columns, rows, widths), on an embedded SQLite file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/widgets/ListView.h"
#include "session/ModGlobal.h"

namespace {

using bench::Aplicacion;

// Only the ConsultaSearch calls in the loop are timed. Before them, a local connection builds the
// tables and closes, then the program's main connection opens the same file and the lookup engine
// gets its mask file.
void ConsultaArticulos(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  const QString archivo = puesto.CarpetaDatos() + "articulos.sqlite";
  const QString cadena = "PROVIDER=SQLITE;Database =" + archivo + ";";
  {
    // A zero-length file is a valid empty SQLite database, and the inner block closes it before
    // the connection opens it.
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) {
      state.SkipWithError("no file");
      return;
    }
  }
  {
    ado::Connection c;
    c.Open(cadena);
    c.Execute("CREATE TABLE V_MA_ARTICULOS (IDARTICULO VARCHAR(25) NOT NULL, DESCRIPCION VARCHAR(100) NULL, "
              "SUSPENDIDO BIT NOT NULL DEFAULT (0), CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY (IDARTICULO))");
    c.Execute("CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION)");
    c.Execute("CREATE VIEW VT_MA_ARTICULOS AS SELECT * FROM V_MA_ARTICULOS");
    c.Execute("CREATE TABLE TA_CONFIGURACION (ID INT IDENTITY(1,1) NOT NULL, GRUPO VARCHAR(50) NULL, CLAVE VARCHAR(100) NOT NULL, "
              "VALOR VARCHAR(MAX) NULL, VALORAUX VARCHAR(MAX) NULL, CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID))");
    // One transaction holds all the inserts; outside it SQLite would commit each of the 100,000
    // rows on its own, which is far slower.
    c.BeginTrans();
    for (int i = 1; i <= 100000; ++i) {
      // The code is right-aligned in 25 characters. As 7919 shares no factor with 100,000, each
      // article gets its own description number, in an order unlike that of the codes: 1 gives
      // 007919, 2 gives 015838. Every fiftieth article is suspended, 2,000 in all.
      c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('%1', 'ARTICULO %2 DE PRUEBA', %3)")
                    .arg(i, 25)
                    .arg((i * 7919) % 100000, 6, 10, QLatin1Char('0'))
                    .arg(i % 50 == 0 ? 1 : 0));
    }
    c.CommitTrans();
  }
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.gProveedor = "SQLITE";
  db.gDBName = archivo;
  db.SinMensajes = true;
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  db.SinMensajes = false;
  lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
  motor.gUsarMascarasConsultas = true;
  motor.gRutaMascaraConsultas = puesto.CarpetaDatos() + "consultas.TQX";
  motor.CreaMascaraConsultas();
  int filas = 0;
  // Registered before the loop because the dialog is modal: the script picks a row and accepts, so
  // the search can return without an operator. It also notes the row count, which stays 0 if the
  // dialog never opens.
  puesto.operador.GuionModal("Lib_FrmCons3", [&](QObject* w) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(w);
    filas = d->ListView1->CantidadFilas();
    d->ListView1->Seleccionar(1);
    d->CmdAceptar_Click();
    return 1;
  });
  for (auto _ : state) {
    motor.CampoDevuelto = "IDARTICULO";
    QString campo, where;
    motor.ConsultaSearch("V_MA_ARTICULOS", nullptr, "", campo, where);
    benchmark::DoNotOptimize(motor.ValorDevuelto);
  }
  state.counters["filas"] = filas;
}
// With a fixed count the library calls the function once per run; if it had to find the count
// itself, it would repeat the whole setup for each attempt.
BENCHMARK(ConsultaArticulos)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_lookup"); }
