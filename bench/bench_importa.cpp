// Article lines from a text file in the sales voucher window, on the embedded SQLite file with
// the demo company and 500 more articles priced in list 1: BM_ImportaTexto500 imports a file of
// 500 lines (code, description, quantity, separated by tabs), each line looked up, entered
// through the article editor and validated as if typed. Goal: under 5 s. Time: one import into
// an empty article grid per iteration; "lineas" is the lines the import left on the voucher,
// "sentencias_por_linea" the statements each line sent (QX_BENCH_SENTENCIAS=1 prints them).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "PuestoBench.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace A = ColArticulos;
constexpr int kLineas = 500;

QString Articulo(int i) { return QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0')); }

QStringList Filas() {
  // A printed form of 600 lines for the demo invoice, and the file layout.
  QStringList f{QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 600 WHERE TC = 'FC'"),
                QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                               "VALUES ('DATOS', 'ImportaMov', 'Codigo,Descripcion,Cantidad (Sep: TAB)', '', 0)")};
  for (int i = 1; i <= kLineas; ++i) {
    const QString art = util::CodigoSQL(Articulo(i), 25);
    f << bench::FilasArticulo(art, i)
      << QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES ('   1', '%1', 'V', %2)")
             .arg(art)
             .arg(100 + i);
  }
  return f;
}

// The window on the database, ready for lines of customer 2101, and the file to import.
struct Puesto : bench::PuestoBench {
  QString archivo;
  int sentencias = 0;

  Puesto() : PuestoBench(bench::Motor::SQLite) {
    if (!CreaBase(QStringLiteral("importa"), Filas())) return;
    archivo = QDir(dir.path()).filePath(QStringLiteral("lineas.txt"));
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) {
      error = QStringLiteral("the file was not written");
      return;
    }
    for (int i = 1; i <= kLineas; ++i)
      f.write((Articulo(i) + QStringLiteral("\tARTICULO %1\t%2\r\n").arg(i).arg(1 + i % 4)).toLatin1());
    f.close();
    if (!AbreVentana()) return;
    ModGlobal::Estado().TituloClientes = QStringLiteral("1.3");
    w->show();
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  ui::GrillaDe(*w, QStringLiteral("MSFlexGrid4")));
    w->Inicio.HabilitaGrillaTPV = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    ui::ControlDe<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
    w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    if (w->Comprobante.ErrorValidacion) error = QStringLiteral("the account was refused");
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) {
      ++sentencias;
      if (qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS")) qWarning("%s", qPrintable(s));
    });
  }
  // The window goes while the statement counter is still there.
  ~Puesto() { w.reset(); }
  // The article lines on the voucher.
  int Lineas() const {
    const ui::FlexGrid& g = *w->MSFlexGrid2;
    int n = 0;
    for (int r = 1; r < g.Rows(); ++r) n += g.TextMatrix(r, A::Codigo).trimmed().isEmpty() ? 0 : 1;
    return n;
  }
  void VaciaGrilla() {
    ui::FlexGrid& g = *w->MSFlexGrid2;
    g.SetRows(2);
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(1, c, QString());
  }
};

void BM_ImportaTexto500(benchmark::State& state) {
  Puesto p;
  if (!p.error.isEmpty()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  int lineas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.VaciaGrilla();
    p.operador.Limpiar();
    p.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(p.archivo);
    p.sentencias = 0;
    state.ResumeTiming();
    p.w->importar();
    state.PauseTiming();
    lineas = p.Lineas();
    if (lineas != kLineas) {
      const QString motivo = QStringLiteral("%1 lines entered: ").arg(lineas) + p.operador.Mensajes().mid(0, 3).join(QStringLiteral(" | "));
      state.SkipWithError(motivo.toStdString().c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.counters["lineas"] = lineas;
  state.counters["sentencias_por_linea"] = lineas ? double(p.sentencias) / lineas : 0;
}

BENCHMARK(BM_ImportaTexto500)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
