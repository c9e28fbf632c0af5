// The column widths of the voucher's line tables with no window, on the demo company and both
// engines: the three lists saved for the session's user, read back from TA_CONFIGURACION and
// applied again within each table's caps, and the caps of the tasks and other-concepts tables
// applied again after a resize.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/AnchosColumnas.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

using voucher::AnchosColumnas::CargaAnchoColumnas;
using voucher::AnchosColumnas::GrabaAnchoColumnas;
using voucher::AnchosColumnas::ReaplicaAnchoColumnas;

class AnchosColumnas : public qxtest::CargaSinVentana {
 protected:
  QString Guardada(const char* clave) {
    const auto fila = base->Dato(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = '%1'")
                                     .arg(QString::fromLatin1(clave)));
    return fila ? vb::CStr(*fila) : QStringLiteral("<none>");
  }
};

TEST_P(AnchosColumnas, TheSavedListsComeBackForTheirUserWithinTheCaps) {
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  ui::FlexGrid& art = cpte.Articulos;
  art.SetWidth(20000);
  art.SetColWidth(0, 1200);
  art.SetColWidth(1, 4000);
  GrabaAnchoColumnas(cpte);
  EXPECT_EQ(Guardada("CFG_GRIDART_ADMINISTRADOR"), voucher::AnchosColumnas::ListaAnchos(art));
  EXPECT_EQ(Guardada("CFG_GRIDSERV_ADMINISTRADOR"), voucher::AnchosColumnas::ListaAnchos(cpte.Tareas));
  EXPECT_EQ(Guardada("CFG_GRIDOTROS_ADMINISTRADOR"), voucher::AnchosColumnas::ListaAnchos(cpte.OtrosConceptos));

  art.SetColWidth(0, 900);
  art.SetColWidth(1, 3100);
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
  CargaAnchoColumnas(cpte);
  EXPECT_EQ(art.ColWidth(0), 900) << "another user has no saved widths";
  EXPECT_EQ(art.ColWidth(1), 3100);
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  CargaAnchoColumnas(cpte);
  EXPECT_EQ(art.ColWidth(0), 1200);
  EXPECT_EQ(art.ColWidth(1), 4000);

  // A narrower table cuts the saved widths to its caps and keeps the key columns' minimums.
  art.SetWidth(8200);
  CargaAnchoColumnas(cpte);
  EXPECT_EQ(art.ColWidth(0), 870) << "10 % of 8000 is 800, raised to the minimum";
  EXPECT_EQ(art.ColWidth(1), 4000) << "under 60 % of 8000";
}

TEST_P(AnchosColumnas, AResizeCutsTheTasksAndOtherConceptsToTheirCapsOnly) {
  ui::FlexGrid& tareas = cpte.Tareas;
  ui::FlexGrid& otros = cpte.OtrosConceptos;
  tareas.SetWidth(10400);
  tareas.SetColWidth(1, 4500);
  otros.SetWidth(10400);
  otros.SetColWidth(0, 5000);
  ReaplicaAnchoColumnas(cpte);
  EXPECT_EQ(tareas.ColWidth(1), 4500) << "under its cap of 5000";
  EXPECT_EQ(otros.ColWidth(0), 5000) << "under its cap of 6000, and not opened to it";
  tareas.SetWidth(6400);
  otros.SetWidth(4400);
  ReaplicaAnchoColumnas(cpte);
  EXPECT_EQ(tareas.ColWidth(1), 3000) << "50 % of the narrower table";
  EXPECT_EQ(otros.ColWidth(0), 2400) << "60 % of the narrower table";
}

INSTANTIATE_TEST_SUITE_P(Motores, AnchosColumnas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
