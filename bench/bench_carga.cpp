// Loading a stored voucher of 500 article lines into freshly laid-out line grids
// (ClsCmnCptes::AsignarDatosComprobante) on the embedded SQLite file and, when a server is named
// (QX_PG_HOST/QX_PG_PORT/QX_PG_USER), on PostgreSQL. The goal: under 250 ms on SQLite.
//
// The database is the demo company with one invoice of 500 lines of 500 articles (each with a
// price list). The loader's services are the plain ones below: the article and account look-ups
// read V_MA_ARTICULOS and MA_CUENTAS by code, the letter rule, no stock movements. Time: one
// layout and load per iteration.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "BaseBench.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ServiciosCarga.h"

namespace {

// Carga calls Prepara once to build the schema, insert the rows from Filas, open the session and
// install the loader's services, and then times repeated loads of that one voucher. Session and
// services are process-wide, so they must be in place before the first load and are reset after
// the last. Preparation reports failure as a text, with the empty string meaning success.
constexpr int kLineas = 500;
// Shared by the rows that Filas inserts and the load in Carga; if the two differed, the loader
// would ask for a voucher that was never inserted.
const QString kId = QStringLiteral("000100009999A");

// Both look-ups query the session's main connection, so they work only after Prepara has opened
// it. They leave the recordset open on the row found, for the loader to read, and ignore the
// unnamed arguments.
class Maestros : public voucher::MaestrosCarga {
 public:
  bool ExisteArticulo(const QString& codigo, ado::Recordset& rs, bool, bool, const QString&, std::int16_t&) override {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    // The recordset belongs to the caller and may still be open from an earlier article, so it is
    // closed before being used again.
    db.CierraRecordset(rs);
    db.AbrirRecordset(QStringLiteral("SELECT A.*, A.IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS A WHERE IDARTICULO = ") +
                          db.SQLValue(vb::Variant(codigo)),
                      rs);
    // Eof is asked only of a recordset that did open; one that failed to open counts as not found.
    return rs.State() != 0 && !rs.Eof();
  }
  bool ExisteCuenta(const QString& codigo, ado::Recordset& rs, bool, bool) override {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = ") + db.SQLValue(vb::Variant(codigo)), rs);
    return rs.State() != 0 && !rs.Eof();
  }
};
class Letras : public voucher::LetrasCarga {
 public:
  // Codes may come padded with spaces, hence the trimming. Company 1 with client 1 gives A,
  // company 1 with another client gives B, and any other company gives C whatever the client.
  QString LetraComprobante(const QString& empresa, const QString& cliente) override {
    if (empresa.trimmed() != QLatin1String("1")) return QStringLiteral("C");
    return cliente.trimmed() == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("B");
  }
};
class Stock : public voucher::StockCarga {
 public:
  void ValidaUnidadesFila(ui::FlexGrid&) override {}
};

class Ancho : public voucher::MedidaTexto {
 public:
  // A fixed 100 units per character, so a text of 3 measures 300. No font is involved, and the
  // layout does not depend on the machine.
  int AnchoTexto(const QString& t) const override { return 100 * static_cast<int>(t.size()); }
};

// An editor without a widget: it keeps in memory what the loader sets and gives it back.
// Visibility is the exception, since it stays true whatever is set.
class Editor : public voucher::EditorCelda {
 public:
  explicit Editor(QString n) : n_(std::move(n)) {}
  QString Name() const override { return n_; }
  QString DataField() const override { return d_; }
  void SetDataField(const QString& v) override { d_ = v; }
  int MaxLength() const override { return m_; }
  void SetMaxLength(int v) override { m_ = v; }
  QString Tag() const override { return t_; }
  void SetTag(const QString& v) override { t_ = v; }
  QString Text() const override { return x_; }
  void SetText(const QString& v) override { x_ = v; }
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}

 private:
  QString n_, d_, t_, x_;
  int m_ = 0;
};

// Returns 1,501 statements: the header and, for each of the 500 lines, an article, its price list
// row and the voucher line.
QStringList Filas() {
  QStringList f;
  // The header names account 1002, for which no row is inserted here.
  f << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IDREPARTO, CONDICIONIVA, COTIZACION) VALUES ('FC', '%1', '1002', 5, 1, 1)").arg(kId);
  for (int i = 0; i < kLineas; ++i) {
    const QString art = QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
    f << QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, COSTO) VALUES ('%1', 'ARTICULO %2', '   1', 'UN', 10)")
             .arg(art)
             .arg(i)
      << QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, CONIVA) VALUES ('%1', '   1', 'V', 0)").arg(art)
      << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IDARTICULO, DESCRIPCION, IDUNIDAD, IDUNIDADBASE, "
                        "CANTIDAD, IDLISTA, COSTO, IMPORTE, IMPORTE_S_IVA, IMPUESTOS, ITC, TOTAL, ALICIVA, EXENTO) VALUES ('FC', '%1', %2, "
                        "'%3', 'ARTICULO %2', 'UN', 'UN', 3, '   1', 10, 121, 100, 0, 0, 300, 21, 0)")
             .arg(kId)
             .arg(i)
             .arg(art);
  }
  return f;
}

// The database of one engine, the session open on it; "" when it worked.
QString Prepara(bool postgres, const QTemporaryDir& dir) {
  ado::RegisterDrivers();
  QString cadena;
  if (!postgres) {
    cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + QDir(dir.path()).filePath(QStringLiteral("carga.sqlite")) + ";";
  } else {
    const QString host = qEnvironmentVariable("QX_PG_HOST");
    const QString puerto = qEnvironmentVariable("QX_PG_PORT");
    const QString usuario = qEnvironmentVariable("QX_PG_USER", QStringLiteral("postgres"));
    if (host.isEmpty() || puerto.isEmpty()) return QStringLiteral("sin servidor PostgreSQL (QX_PG_HOST, QX_PG_PORT)");
    QString error;
    // The database has a fixed name and is not dropped after the run; the next run drops and
    // recreates it here. FORCE ends sessions that would block the drop. Two runs at once on one
    // server would therefore disturb each other.
    if (!Administra(host, puerto, usuario,
                    {QStringLiteral("DROP DATABASE IF EXISTS qx_bench_carga WITH (FORCE)"),
                     QStringLiteral("CREATE DATABASE qx_bench_carga")},
                    &error)) {
      return error;
    }
    cadena = QStringLiteral("PROVIDER=POSTGRESQL;Server=") + host + ":" + puerto + ";Database =qx_bench_carga;UId=" + usuario + ";Pwd=;";
  }
  // Creates the tables that the insertions below need, so it has to come first.
  const QString error = Esquema(cadena, QStringLiteral("--demo"));
  if (!error.isEmpty()) return error;
  try {
    ado::Connection c;
    c.Open(cadena);
    // A single transaction for all the rows avoids a commit per statement. This connection is
    // closed at the end of the block, before the session opens its own.
    c.BeginTrans();
    for (const QString& s : Filas()) c.Execute(s);
    c.CommitTrans();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  session::EstadoModGlobal& e = ModGlobal::Estado();
  // Both benchmarks run in one process, so the session starts from a clean state before the new
  // connection is set up.
  e.Reset();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::DB_Dll& db = e.DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = postgres ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE");
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  // The outcome of the opening is read from this flag, as the call's own result is not used.
  if (!db.gOpenFlag) return QStringLiteral("no se abrio la base");
  ModGlobal::CfgMasUsadas();
  auto& s = voucher::ServiciosCarga::Actual();
  s.maestros = std::make_shared<Maestros>();
  s.letras = std::make_shared<Letras>();
  s.stock = std::make_shared<Stock>();
  return QString();
}

void Carga(benchmark::State& state, bool postgres) {
  QTemporaryDir dir;
  // In place before Prepara and until the function ends, so it covers both the opening of the
  // session and the loads.
  ui::OperadorGuionado operador(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  ui::UsarOperador usar(operador);
  const QString error = Prepara(postgres, dir);
  if (!error.isEmpty()) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  {
    // The inner block destroys the engine and grids before the services and the session are reset
    // below.
    voucher::ClsCmnCptes motor;
    ui::FlexGrid g1, g2, g3, g4;
    Editor e1("TxtEdit"), e2("txtEdit2"), e3("txtEdit3");
    Ancho ancho;
    for (auto _ : state) {
      // Laying the grids out again inside the loop gives every load an empty start, so rows from
      // the previous pass cannot satisfy the check below.
      motor.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, ancho, QStringLiteral("FC"), &g4);
      std::int16_t reparto = 0;
      QString letra;  // no printed form: no limit of lines
      motor.AsignarDatosComprobante(QStringLiteral("FC"), kId, QStringLiteral("0"), g1, g2, g3, false, nullptr, false, QString(),
                                    reparto, false, {}, QStringLiteral("FC"), letra, false, {});
      // A complete load leaves 502 rows, the 500 lines and two more. The check keeps a partial
      // load from passing as a fast one.
      if (g2.Rows() != kLineas + 2) state.SkipWithError("the grid did not receive every line");
    }
    state.counters["lineas"] = kLineas;
  }
  // Drops the services and session state so that the next benchmark does not inherit them.
  voucher::ServiciosCarga::Actual().Reset();
  ModGlobal::Estado().Reset();
}

void BM_CargaComprobante500_SQLite(benchmark::State& state) { Carga(state, false); }
void BM_CargaComprobante500_PostgreSQL(benchmark::State& state) { Carga(state, true); }
BENCHMARK(BM_CargaComprobante500_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargaComprobante500_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
