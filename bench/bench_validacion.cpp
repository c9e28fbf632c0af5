// The check of the whole voucher before the save (DatosValidos, as the save command runs it) on a
// 100-line invoice in the sales voucher window, on the embedded SQLite file with the demo company
// and 100 more articles priced in list 1, the list of the voucher's customer (2101), so that every
// line is checked whole. Goal: under 1 s. Counters: "sentencias", the
// statements one check sends; "sentencias_por_fila", what one more article row adds to them
// (the statements of the 100-line check less those of the same voucher with one line, over 99).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "FacturaBench.h"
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
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"

namespace {

namespace A = ColArticulos;
constexpr int kLineas = 100;

QString Articulo(int i) { return QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0')); }

QStringList Filas() {
  QStringList f = bench::FilasFormulario(kLineas);
  for (int i = 1; i <= kLineas; ++i) {
    const QString art = util::CodigoSQL(Articulo(i), 25);
    // Priced in list 1, customer 2101's, and in the list itself: every line is checked whole.
    f << bench::FilasArticulo(art, i) << bench::FilaEnLista(art, i, QStringLiteral("   1"));
  }
  return f;
}

struct Puesto : bench::PuestoBench {
  int sentencias = 0;

  Puesto() : PuestoBench(bench::Motor::SQLite) {
    if (!CreaBase(QStringLiteral("valida"), Filas()) || !AbreVentana()) return;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    w->Inicio.AlicIvaGeneral = 21;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  ui::GrillaDe(*w, QStringLiteral("MSFlexGrid4")));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
    ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2101"));
    w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    Lineas(kLineas);
    db.gCnn.SetStatementTrace([this](const QString& s) {
      ++sentencias;
      if (qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS")) qWarning("%s", qPrintable(s));
    });
  }
  // The window goes while the statement counter is still there.
  ~Puesto() { w.reset(); }
  // The voucher with `n` article lines; the key as the numbering gives it.
  void Lineas(int n) {
    ui::FlexGrid& g = *w->MSFlexGrid2;
    g.SetRows(n + 2);
    for (int r = 1; r <= n + 1; ++r) {
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, QString());
    }
    for (int r = 1; r <= n; ++r) {
      g.SetTextMatrix(r, A::Codigo, Articulo(r));
      g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxUnidadAnt, QStringLiteral("1"));
      g.SetTextMatrix(r, A::Cantidad, QStringLiteral("2"));
      g.SetTextMatrix(r, A::Importe, QString::number(100 + r));
      g.SetTextMatrix(r, A::AuxPrecioSinIVA, QString::number(100 + r));
      g.SetTextMatrix(r, A::AuxPrecioOld, QString::number(100 + r));
      g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
      g.SetTextMatrix(r, A::AuxEsExento, QStringLiteral("0"));
    }
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0002"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("25"));
  }
  // One check of the whole voucher; its statements.
  int Valida(bool& valido) {
    const int antes = sentencias;
    valido = voucher::ValidacionComprobante(*w).ValidaParaGrabar();
    return sentencias - antes;
  }
};

void BM_DatosValidos100(benchmark::State& state) {
  auto p = std::make_unique<Puesto>();
  if (!p->error.isEmpty()) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  bool valido = false;
  p->Lineas(1);
  const int conUna = p->Valida(valido);
  p->Lineas(kLineas);
  const int conCien = p->Valida(valido);
  if (!valido) {
    const QString motivo = QStringLiteral("the voucher was refused: ") + p->operador.Mensajes().join(QStringLiteral(" | "));
    state.SkipWithError(motivo.toStdString().c_str());
    return;
  }
  int vueltas = 0, total = 0;
  for (auto _ : state) {
    total += p->Valida(valido);
    ++vueltas;
  }
  state.counters["sentencias"] = benchmark::Counter(vueltas ? double(total) / vueltas : 0);
  state.counters["sentencias_por_fila"] = benchmark::Counter(double(conCien - conUna) / (kLineas - 1));
  state.counters["valido"] = valido ? 1 : 0;
}

BENCHMARK(BM_DatosValidos100)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
