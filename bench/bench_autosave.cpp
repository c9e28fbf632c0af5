// The autosave write of a long voucher: the header and a 500-line article grid of 120 columns
// written to the workstation's temporary folder, whole (a new file renamed over the live one).
// Goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "dialogs/ModAutoSaveCarga.h"
#include "platform/ui/FlexGrid.h"
#include "session/ModGlobal.h"

namespace {

void BM_AutosaveWrite500Lines(benchmark::State& state) {
  app::PuestoAislado puesto;
  ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral("Demo");
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  QStringList cabecera;
  for (int i = 0; i < 35; ++i) cabecera << QStringLiteral("campo %1").arg(i);
  ui::FlexGrid grilla;
  grilla.SetCols(120);
  grilla.SetRows(501);
  for (int r = 1; r <= 500; ++r)
    for (int c = 0; c < 120; ++c) grilla.SetTextMatrix(r, c, c == 24 ? QStringLiteral("L1|L2") : QStringLiteral("12.345,67"));
  ModAutoSaveCarga::EstadoEscritura estado;
  for (auto _ : state) {
    if (!ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, true, estado)) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_AutosaveWrite500Lines)->Unit(benchmark::kMillisecond);

}  // namespace
