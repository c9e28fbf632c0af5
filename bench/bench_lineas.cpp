// The article lines of a long voucher in the sales voucher window, on the embedded SQLite file
// with the demo company and 200 more articles priced in lists 1 and 2:
//  - BM_CalculoLinea200: the row calculation and the running total after quantity and price of
//    line 200 of a 200-line voucher changed (CalculaLineaArticulo). Goal: under 2 ms; the
//    counter "sentencias" is the statements it sends (the calculation itself needs none);
//  - BM_ConfirmaCantidadYPrecio200: the same edit as the operator makes it, quantity then price
//    confirmed through the field validation; "sentencias_por_edicion" counts the statements each
//    confirmation sends (goal: at most 2 for a plain article);
//  - BM_RepreciaLista200: changing the header list re-prices, recalculates and re-validates all
//    200 lines (TotalizarDetalleArticulos). Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace A = ColArticulos;
constexpr int kLineas = 200;

QString Articulo(int i) { return QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')); }

QStringList Filas() {
  // A printed form of 200 lines for the demo invoice.
  QStringList f{QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 250 WHERE TC = 'FC'")};
  for (int i = 1; i <= kLineas; ++i) {
    const QString art = util::CodigoSQL(Articulo(i), 25);
    f << bench::FilasArticulo(art, i)
      << QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Exento, "
                        "Impuestos, ConIva, TasaIVA) VALUES ('%1', '   2', 'V', %2, '1', 0, 0, 1, 21)")
             .arg(art)
             .arg(121 + i)
      << QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES ('   1', '%1', 'V', %2)").arg(art).arg(100 + i)
      << QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES ('   2', '%1', 'V', %2)").arg(art).arg(121 + i);
  }
  return f;
}

// The window on the database, with 200 priced lines; nullptr with `error` when not made.
struct Puesto : bench::PuestoBench {
  int sentencias = 0;

  Puesto() : PuestoBench(bench::Motor::SQLite) {
    if (!CreaBase(QStringLiteral("lineas"), Filas()) || !AbreVentana()) return;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    w->Inicio.AlicIvaGeneral = 21;
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("ClasePr"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
    ui::FlexGrid& g = *w->MSFlexGrid2;
    if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
    g.SetRows(kLineas + 1);
    for (int r = 1; r <= kLineas; ++r) {
      g.SetTextMatrix(r, A::Codigo, Articulo(r));
      g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxUnidadAnt, QStringLiteral("1"));
      g.SetTextMatrix(r, A::Cantidad, QStringLiteral("2"));
      g.SetTextMatrix(r, A::Importe, QString::number(100 + r));
      g.SetTextMatrix(r, A::AuxPrecioOld, QString::number(100 + r));
      g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
      g.SetTextMatrix(r, A::AuxEsExento, QStringLiteral("0"));
    }
    db.gCnn.SetStatementTrace([this](const QString& s) {
      ++sentencias;
      if (qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS")) qWarning("%s", qPrintable(s));
    });
  }
  // The window goes while the statement counter is still there.
  ~Puesto() { w.reset(); }
};

std::unique_ptr<Puesto> elPuesto;
Puesto& ElPuesto() {
  if (!elPuesto) elPuesto = std::make_unique<Puesto>();
  return *elPuesto;
}

void BM_CalculoLinea200(benchmark::State& state) {
  Puesto& p = ElPuesto();
  if (!p.error.isEmpty()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  ui::FlexGrid& g = *p.w->MSFlexGrid2;
  int vuelta = 0;
  p.sentencias = 0;
  for (auto _ : state) {
    g.SetRow(kLineas);
    g.SetTextMatrix(kLineas, A::Cantidad, QString::number(1 + vuelta % 5));
    g.SetTextMatrix(kLineas, A::Importe, QString::number(300 + vuelta % 7));
    p.w->Calculo().CalculaLineaArticulo(false);
    ++vuelta;
  }
  state.counters["sentencias"] = benchmark::Counter(vuelta ? double(p.sentencias) / vuelta : 0);
}

void BM_ConfirmaCantidadYPrecio200(benchmark::State& state) {
  Puesto& p = ElPuesto();
  if (!p.error.isEmpty()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  voucher::FrmMvVentas& w = *p.w;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  int ediciones = 0;
  p.sentencias = 0;
  QLineEdit* editor = ui::ControlDe<QLineEdit>(w, QStringLiteral("txtEdit2"));
  auto confirma = [&](int col, const QString& texto) {
    g.SetRow(kLineas);
    g.SetCol(col);
    editor->setText(texto);
    w.gCmnCpte().TextPropiedades(w.EditorDe(editor), col);
    if (qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS")) qWarning("-- confirma %d", col);
    w.CampoValida(editor);
    ++ediciones;
  };
  int vuelta = 0;
  for (auto _ : state) {
    confirma(A::Cantidad, QString::number(1 + vuelta % 5));
    confirma(A::Importe, QString::number(300 + vuelta % 7));
    ++vuelta;
  }
  state.counters["sentencias_por_edicion"] = benchmark::Counter(ediciones ? double(p.sentencias) / ediciones : 0);
  state.counters["rechazos"] = w.Comprobante.ErrorValidacion ? 1 : 0;
}

void BM_RepreciaLista200(benchmark::State& state) {
  Puesto& p = ElPuesto();
  if (!p.error.isEmpty()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  int vuelta = 0;
  p.sentencias = 0;
  for (auto _ : state) {
    p.w->PoneCampo(QStringLiteral("IdLista"), vuelta % 2 ? QStringLiteral("1") : QStringLiteral("2"));
    int clase = 0;
    p.w->TotalizarDetalleArticulos(true, clase, QString());
    if (p.w->Comprobante.ErrorValidacion) {
      const QString motivo = QStringLiteral("a line was refused: ") + p.operador.Mensajes().join(QStringLiteral(" | "));
      state.SkipWithError(motivo.toStdString().c_str());
      break;
    }
    ++vuelta;
  }
  state.counters["sentencias"] = benchmark::Counter(vuelta ? double(p.sentencias) / vuelta : 0);
}

BENCHMARK(BM_CalculoLinea200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfirmaCantidadYPrecio200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepreciaLista200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv, [] { elPuesto.reset(); }); }
