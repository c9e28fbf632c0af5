// An article change carried into the databases of ten points of sale (ModGruposEmp::
// ActualizaGEmpresas), every one an embedded SQLite file that holds the article: each point of
// sale reached, the article found by its key and its changed description updated. Goal: under
// 300 ms a change.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "Bases.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/ModGlobal.h"
#include "transfer/ModGruposEmp.h"

namespace {

constexpr int kPuntosDeVenta = 10;

QString Cadena(const QString& archivo) { return QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QStringLiteral(";"); }

QString Ejecuta(const QString& archivo, const QStringList& sentencias) {
  try {
    ado::Connection c;
    c.Open(Cadena(archivo));
    for (const QString& s : sentencias) c.Execute(s);
    c.Close();
    return QString();
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  }
}

void BM_ReplicaArticuloDiezPuntosDeVenta_SQLite(benchmark::State& state) {
  ado::RegisterDrivers();
  ui::OperadorGuionado operador(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  ui::UsarOperador usar(operador);
  QTemporaryDir dir;
  const QString principal = QDir(dir.path()).filePath(QStringLiteral("principal.sqlite"));
  const QString modelo = QDir(dir.path()).filePath(QStringLiteral("pdv.sqlite"));
  const QString articulo = QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES "
                                          "('                        1', 'ARTICULO', '   1')");
  QString error = bench::Esquema(Cadena(principal));
  if (error.isEmpty()) error = bench::Esquema(Cadena(modelo));
  if (error.isEmpty()) error = Ejecuta(modelo, {articulo});
  QStringList puntos{articulo};
  for (int i = 0; i < kPuntosDeVenta && error.isEmpty(); ++i) {
    const QString archivo = QDir(dir.path()).filePath(QStringLiteral("pdv%1.sqlite").arg(i));
    if (!QFile::copy(modelo, archivo)) error = QStringLiteral("the point of sale's file was not copied");
    puntos << QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, DESCRIPCION, SERVER, DBNAME) VALUES ('%1', 'LOCAL %1', 'SQLITE/', '%2')")
                  .arg(i + 1, 4, 10, QLatin1Char('0'))
                  .arg(archivo);
  }
  if (error.isEmpty()) error = Ejecuta(principal, puntos);
  if (!error.isEmpty()) {
    state.SkipWithError(error.toUtf8().constData());
    return;
  }
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.Reset();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::DB_Dll& db = e.DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = QStringLiteral("SQLITE");
  db.gDBName = principal;
  db.OpenServerADODB(false, ado::adUseClient, Cadena(principal), false, false);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    db.EjecutaConsultaSQL(QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'ARTICULO %1' WHERE IDARTICULO = "
                                         "'                        1'")
                              .arg(++n));
    state.ResumeTiming();
    QString tabla = QStringLiteral("V_MA_ARTICULOS");
    ModGruposEmp::ActualizaGEmpresas(tabla, 2, QStringLiteral("'                        1'"));
  }
  if (!operador.Mensajes().isEmpty()) state.SkipWithError(operador.Mensajes().first().toUtf8().constData());
  e.Reset();
}
BENCHMARK(BM_ReplicaArticuloDiezPuntosDeVenta_SQLite)->Unit(benchmark::kMillisecond);

}  // namespace
