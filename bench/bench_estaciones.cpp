// Saves under several workstations at once, on PostgreSQL: 1, 4 and 16 workstations (each a
// process of this program with its own voucher window and connection) save demo invoices of one
// type and point of sale on one database at the same time through the save command GRABAR (its
// totals dialog accepted as it comes), pressing it again whenever it tells of a duplicated or
// already stored number. Counters: "grabaciones_por_s", the vouchers stored per second by all
// the workstations together (from the moment all windows are open to the last commit);
// "colisiones_por_grabacion", for each voucher stored, the attempts at the database that did not
// commit and the saves refused for a number taken meanwhile. The benchmark fails when the
// database does not hold every voucher the workstations were told stored.
// Needs QX_PG_HOST / QX_PG_PORT / QX_PG_USER (scripts/bench starts a server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/ServiciosGrabacion.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"

namespace {

namespace A = ColArticulos;
constexpr int kPorPuesto = 8;  // invoices each workstation saves
// The day the workstations save on: after the demo company's last invoice, within the operating
// dates.
const QDate kFecha(2026, 3, 16);

const char* const kVarCadena = "QX_ESTACION_CADENA";
const char* const kVarCarpeta = "QX_ESTACION_CARPETA";
const char* const kVarPuesto = "QX_ESTACION_PUESTO";

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

// ---- one workstation (a process of its own) ------------------------------------------------

// An invoice on account of customer 2102 with two demo articles, its totals as the totals dialog
// leaves them.
void PreparaFactura(voucher::FrmMvVentas& w) {
  w.PoneCampo(QStringLiteral("Fecha"), kFecha.toString(QStringLiteral("dd/MM/yyyy")));
  w.DetalleOn(true);  // the detail open, as once the customer is typed
  w.PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  w.CampoValida(w.TXTFIELDS[0]);
  w.PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("2"));  // 30 days' account
  w.PoneCampo(QStringLiteral("IdMotivoVta"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("iddeposito"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  w.Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
  w.gCmnCpte().InicializaGrids(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, &w.EditorDe(w.TxtEdit),
                               &w.EditorDe(w.txtEdit2), &w.EditorDe(w.txtEdit3), w.obj(), QStringLiteral("FC"),
                               w.MSFlexGrid4);
  ui::FlexGrid& g = *w.MSFlexGrid2;
  if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
  g.SetRows(4);
  const struct {
    const char* codigo;
    const char* cantidad;
    const char* precio;
  } lineas[] = {{"1", "2", "100"}, {"3", "1", "3000"}};
  int r = 1;
  for (const auto& l : lineas) {
    g.SetTextMatrix(r, A::Codigo, QString::fromLatin1(l.codigo));
    g.SetTextMatrix(r, A::Descripcion, QStringLiteral("ARTICULO ") + QString::fromLatin1(l.codigo));
    g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
    g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
    g.SetTextMatrix(r, A::Cantidad, QString::fromLatin1(l.cantidad));
    g.SetTextMatrix(r, A::Importe, QString::fromLatin1(l.precio));
    g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
    ++r;
  }
  voucher::clsTotales& t = w.Totales();
  t.mRepuestosSinIVA = t.mNetoGravado = vb::Currency(3200);
  t.mAlicIVA = QStringLiteral("21");
  t.mImporteIVA = vb::Currency::FromDouble(3200 * 0.21);
  t.mTotal = t.mNetoGravado + t.mImporteIVA;
}

// The totals dialog of the save command, accepted as it comes: the invoice on account, nothing
// collected.
class TotalesAceptados : public voucher::DialogoTotalesValores {
 public:
  explicit TotalesAceptados(voucher::FrmMvVentas& w) : w_(w) {}
  void Show() override {
    const vb::Currency total = w_.Totales().mTotal;
    Caja(voucher::CajaTotal::TxtTot_Debitos).SetText(vb::CStr(vb::Variant(total)));
    Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText(QStringLiteral("0"));
    Caja(voucher::CajaTotal::TxtTot_Creditos).SetText(QStringLiteral("0"));
    Asigna(voucher::PropTotales::pTotal, vb::Variant(total));
    Asigna(voucher::PropTotales::pCargoMediosDePago, vb::Variant(false));
    Asigna(voucher::PropTotales::pAcepto, vb::Variant(true));
  }

 private:
  voucher::FrmMvVentas& w_;
};

// What the saves of the workstation sent: the scripts (one per attempt at the database) and the
// commits.
class Intentos : public voucher::ServiciosGrabacion {
 public:
  Intentos() : antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
  ~Intentos() override { voucher::ServiciosGrabacion::Instalar(antes_); }
  Intentos(const Intentos&) = delete;
  Intentos& operator=(const Intentos&) = delete;
  void Punto(const QString& nombre, QStringList&) override {
    if (nombre == QLatin1String("antes del script")) ++scripts;
    if (nombre == QLatin1String("tras el commit")) ++commits;
  }
  int scripts = 0, commits = 0;

 private:
  voucher::ServiciosGrabacion* antes_;
};

// Saves kPorPuesto invoices once the start file is there, each with the save command GRABAR,
// pressed again when the command tells of a duplicated or already stored number; prints
// "<stored> <collisions>" (the attempts at the database that did not commit and the saves
// refused for a taken number), or "falla <why>" and ends with 2.
int Estacion() {
  const QString carpeta = Var(kVarCarpeta);
  app::PuestoAislado::Opciones o;
  o.nombrePC = QStringLiteral("caja") + Var(kVarPuesto);
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  o.ahora = QDateTime(kFecha, QTime(10, 30, 0));
  app::PuestoAislado aislado(o);
  bench::PuestoBench p(bench::Motor::PostgreSQL);
  p.cadena = Var(kVarCadena);
  if (!p.AbreVentana()) {
    std::printf("falla %s\n", qPrintable(p.error));
    return 2;
  }
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  voucher::FrmMvVentas& w = *p.w;
  voucher::ServiciosTotales::Actual().fabricaDialogo = [&w] { return std::make_shared<TotalesAceptados>(w); };
  Intentos intentos;
  PreparaFactura(w);
  w.AsignarNumeroComprobante(false);
  QFile(carpeta + QStringLiteral("/listo-") + Var(kVarPuesto)).open(QIODevice::WriteOnly);
  while (!QFile::exists(carpeta + QStringLiteral("/ya"))) QThread::msleep(5);
  int rechazos = 0;
  while (intentos.commits < kPorPuesto) {
    p.operador.Limpiar();
    const int antes = intentos.commits;
    QString grabar = QStringLiteral("GRABAR");
    w.UtilTql1_click(grabar);
    if (intentos.commits > antes) {
      // Stored: the window holds the next voucher.
      PreparaFactura(w);
      continue;
    }
    const QString mensajes = p.operador.Mensajes().join(QLatin1Char('|'));
    const bool cargado = mensajes.contains(QLatin1String("ya ha Sido Cargado"), Qt::CaseInsensitive) ||
                         mensajes.contains(QLatin1String("ya fue Cargado"), Qt::CaseInsensitive);
    const bool duplicada = mensajes.contains(QLatin1String("numeracion duplicada"), Qt::CaseInsensitive);
    if ((!cargado && !duplicada) || intentos.scripts + rechazos > 1000 * kPorPuesto) {
      std::printf("falla %s\n", qPrintable(mensajes.simplified()));
      return 2;
    }
    if (cargado) ++rechazos;
  }
  voucher::ServiciosTotales::Actual().fabricaDialogo = {};
  std::printf("%d %d\n", intentos.commits, intentos.scripts - intentos.commits + rechazos);
  return 0;
}

// ---- the benchmark -------------------------------------------------------------------------

void BM_Estaciones(benchmark::State& state) {
  const int puestos = static_cast<int>(state.range(0));
  bench::PuestoBench base(bench::Motor::PostgreSQL);
  const QStringList filas = {QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                            "VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2026', '', 0)"),
                             QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                            "VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2026', '', 0)")};
  if (!base.CreaBase(QStringLiteral("estaciones"), filas)) {
    state.SkipWithError(base.error.toStdString().c_str());
    return;
  }
  double segundos = 0;
  long grabados = 0, colisiones = 0;
  for (auto _ : state) {
    QTemporaryDir carpeta;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int n = 0; n < puestos; ++n) {
      auto pr = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QString::fromLatin1(kVarCadena), base.cadena);
      env.insert(QString::fromLatin1(kVarCarpeta), carpeta.path());
      env.insert(QString::fromLatin1(kVarPuesto), QString::number(n));
      pr->setProcessEnvironment(env);
      pr->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      pr->start(QCoreApplication::applicationFilePath(), {});
      procesos.push_back(std::move(pr));
    }
    // Every window open before the clock starts.
    for (int i = 0; i < 6000; ++i) {
      int listos = 0;
      for (int n = 0; n < puestos; ++n) listos += QFile::exists(carpeta.path() + QStringLiteral("/listo-") + QString::number(n));
      if (listos == puestos) break;
      QThread::msleep(10);
    }
    QElapsedTimer reloj;
    reloj.start();
    QFile(carpeta.path() + QStringLiteral("/ya")).open(QIODevice::WriteOnly);
    bool bien = true;
    for (auto& pr : procesos) {
      bien = pr->waitForFinished(600000) && pr->exitCode() == 0 && bien;
      const QStringList salida = QString::fromUtf8(pr->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
      if (salida.value(0) == QLatin1String("falla")) {
        state.SkipWithError(salida.join(QLatin1Char(' ')).toStdString().c_str());
        return;
      }
      grabados += salida.value(0).toLong();
      colisiones += salida.value(1).toLong();
    }
    const double s = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    state.SetIterationTime(s);
    segundos += s;
    if (!bien) {
      state.SkipWithError("a workstation did not end well");
      return;
    }
  }
  // Every voucher the workstations were told stored is there, each under a number of its own.
  long guardados = -1;
  try {
    ado::Connection c;
    c.Open(base.cadena);
    ado::RecordsetPtr rs = c.Execute(QStringLiteral("SELECT COUNT(DISTINCT IDCOMPROBANTE) FROM V_MV_CPTE WHERE TC = 'FC' AND "
                                                    "FECHA = '") +
                                     kFecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("'"));
    if (rs && !rs->Eof()) guardados = vb::CLng(rs->Fields().Item(0).Value());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (guardados != grabados) {
    state.SkipWithError(QStringLiteral("%1 invoices stored, %2 told").arg(guardados).arg(grabados).toStdString().c_str());
    return;
  }
  state.counters["puestos"] = benchmark::Counter(puestos);
  state.counters["grabaciones"] = benchmark::Counter(static_cast<double>(grabados));
  state.counters["grabaciones_por_s"] = benchmark::Counter(segundos > 0 ? grabados / segundos : 0);
  state.counters["colisiones_por_grabacion"] =
      benchmark::Counter(grabados > 0 ? static_cast<double>(colisiones) / static_cast<double>(grabados) : 0);
}

BENCHMARK(BM_Estaciones)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A workstation started by the benchmark.
  if (!Var(kVarCadena).isEmpty()) return bench::ConAplicacion(Estacion);
  return bench::CorreBenchmarks(argc, argv);
}
