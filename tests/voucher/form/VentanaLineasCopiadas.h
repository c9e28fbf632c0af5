#pragma once
// The fixture of the save tests over long vouchers: the window of VentanaDemo with a book whose
// invoices take up to 200 lines, the services of the form replaced by recording ones, the totals
// dialog recorded, the demo customer 2101 with the voucher's key, and `lineas` article rows made
// as the entry leaves them.
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/VentanaDemo.h"

namespace qxtest {

class VentanaLineasCopiadas : public VentanaDemo {
 protected:
  void Filas() override {
    FechasDeOperacion2026();
    // A book whose invoices take long vouchers.
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 200 WHERE TC = 'FC'"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    falsos = RegistraServiciosFalsos();
    PreparaComprobanteAMano();
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
  }
  void TearDown() override {
    voucher::ServiciosConsumidorFinal::Instalar(nullptr);
    VentanaDemo::TearDown();
  }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  // `lineas` article rows: the first typed, the others copies of it as the entry left it, and
  // the empty row the entry keeps at the end.
  void Lineas(int lineas) {
    Linea("2", "1", "200");  // an article without quantity tiers: its rows never merge
    const int cols = G2().Cols();
    G2().SetRows(lineas + 2);
    for (int r = 2; r <= lineas; ++r) {
      for (int c = 0; c < cols; ++c) G2().SetTextMatrix(r, c, G2().TextMatrix(1, c));
    }
    for (int c = 0; c < cols; ++c) G2().SetTextMatrix(lineas + 1, c, QString());
    puesto.operador.Limpiar();
  }

  ServiciosFalsos falsos;
  RegistraDialogoFalso dialogos;
};

}  // namespace qxtest
