// Reads of the configuration store: a key served by the cache (no query), the same key read from
// the table (the cache off, as under another program's name), and the start-up preload of the
// whole table in one scan. The database is an embedded SQLite file with a few hundred keys.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"

namespace {

class BaseCfg {
 public:
  explicit BaseCfg(int claves) {
    ado::RegisterDrivers();
    archivo_ = QDir(dir_.path()).filePath("cfg.sqlite");
    QFile f(archivo_);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.close();
    cadena_ = "PROVIDER=SQLITE;Database =" + archivo_ + ";";
    ado::Connection c;
    c.Open(cadena_);
    c.Execute(
        "CREATE TABLE TA_CONFIGURACION (ID INT IDENTITY(1,1) NOT NULL, GRUPO VARCHAR(50) NULL DEFAULT ('DATOS'), "
        "CLAVE VARCHAR(100) NOT NULL, VALOR VARCHAR(MAX) NULL DEFAULT (''), VALORAUX VARCHAR(MAX) NULL DEFAULT (''), "
        "PoliticaNegocio BIT NOT NULL DEFAULT (0), CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID))");
    c.Execute("CREATE INDEX IX_TA_CONFIGURACION_CLAVE ON TA_CONFIGURACION (CLAVE, GRUPO)");
    c.BeginTrans();
    for (int i = 0; i < claves; ++i) {
      c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CLAVE%1', '%2')")
                    .arg(i)
                    .arg(i * 7));
    }
    c.CommitTrans();
  }

  // The session's main object open on the file, under the given executable name.
  void Abre(const QString& ejecutable) {
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.Reset();
    e.NombreEjecutable = ejecutable;
    data::DB_Dll& db = e.DbDllPrincipal();
    db.SinMensajes = true;
    db.gProveedor = "SQLITE";
    db.gDBName = archivo_;
    db.OpenServerADODB(false, ado::adUseClient, cadena_, false, false);
  }

 private:
  QTemporaryDir dir_;
  QString archivo_;
  QString cadena_;
};

constexpr int kClaves = 400;

void BM_CfgDesdeCache(benchmark::State& state) {
  BaseCfg base(kClaves);
  base.Abre("QX_CARGAVTA");
  ModGlobal::CfgMasUsadas();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ModGlobal::Cfg(QStringLiteral("Clave%1").arg(i++ % kClaves)));
  }
  ModGlobal::Estado().Reset();
}
BENCHMARK(BM_CfgDesdeCache);

void BM_CfgDesdeLaTabla(benchmark::State& state) {
  BaseCfg base(kClaves);
  base.Abre("OTRO_PROGRAMA");
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ModGlobal::Cfg(QStringLiteral("Clave%1").arg(i++ % kClaves)));
  }
  ModGlobal::Estado().Reset();
}
BENCHMARK(BM_CfgDesdeLaTabla);

void BM_CfgClaveQueFalta(benchmark::State& state) {
  BaseCfg base(kClaves);
  base.Abre("QX_CARGAVTA");
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  for (auto _ : state) benchmark::DoNotOptimize(ModGlobal::Cfg(QStringLiteral("NoConfigurada")));
  ModGlobal::Estado().Reset();
}
BENCHMARK(BM_CfgClaveQueFalta);

void BM_PrecargaDeLaTabla(benchmark::State& state) {
  BaseCfg base(static_cast<int>(state.range(0)));
  base.Abre("QX_CARGAVTA");
  for (auto _ : state) ModGlobal::CfgCachePrecargarConfiguracion(true);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ModGlobal::Estado().Reset();
}
BENCHMARK(BM_PrecargaDeLaTabla)->Arg(100)->Arg(1000);

}  // namespace
