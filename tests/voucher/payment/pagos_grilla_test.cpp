// The payment grid's layout and the payment windows made by class name.
#include <vector>

#include "voucher/payment/Pagos.h"

using namespace pagostest;

namespace {

// Starts from a grid that was already in use, with 7 rows, 3 columns and leftover text, to show
// that InicializaGridsMP rebuilds the layout rather than adding to it.
TEST(GrillaMediosPago, DieciochoColumnasConSusTitulosYLasOcultasEnCero) {
  qxtest::Puesto puesto;
  ui::FlexGrid g;
  g.SetRows(7);
  g.SetCols(3);
  // Row 3 lies past the two rows expected afterwards, so this text has to go with its row.
  g.SetTextMatrix(3, 1, QStringLiteral("vieja"));
  ModMediosDePago::InicializaGridsMP(g, Medida());
  EXPECT_EQ(g.Cols(), 18);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  const QStringList titulos{"Cpte",     "Descripcion", "Cod.Bco.", "Banco",   "Serie",   "Numero",
                            "Vencimiento", "Importe", "Clearing", "SocioNro", "CuponNro", "Cuotas",
                            "Autorizacion/Bco.Destino", "Observaciones", "AuxCuentaOrigen", "AuxMedioDePago",
                            "Moneda", "Cotizacion"};
  for (int c = 0; c < 18; ++c) {
    EXPECT_EQ(g.TextMatrix(0, c), titulos[c]) << c;
    EXPECT_EQ(g.TextMatrix(1, c), QString()) << c;
    // Hidden means width 0: the column still exists and its cells can still be read and written.
    // Column 12, between the two hidden groups, stays visible.
    const bool oculta = c == 9 || c == 10 || c == 11 || (c >= 13 && c <= 17);
    if (oculta) {
      EXPECT_EQ(g.ColWidth(c), 0) << c;
    } else {
      EXPECT_GT(g.ColWidth(c), 0) << c;
    }
  }
}

// The samples of capital X: narrow up to 8000 twips of grid, wide beyond.
TEST(GrillaMediosPago, LasMuestrasAnchasSoloEnUnaGrillaDeMasDe8000Twips) {
  qxtest::Puesto puesto;
  //                          Cpte Desc CodB Banco Serie Num Venc Imp Clear ... Autoriz
  const std::vector<int> estrecha{6, 23, 4, 4, 4, 5, 7, 14, 3, 0, 0, 0, 21, 0, 0, 0, 0, 0};
  // Only columns 2, 3, 5, 6 and 8 differ from the narrow set; the bank name grows the most, from 4
  // to 16.
  const std::vector<int> ancha{6, 23, 6, 16, 4, 8, 10, 14, 6, 0, 0, 0, 21, 0, 0, 0, 0, 0};
  // 8000 and 8001 pin the limit: exactly 8000 still gets the narrow set.
  for (const auto& [twips, muestras] : {std::pair{7095, estrecha}, std::pair{8000, estrecha}, std::pair{8001, ancha}}) {
    SCOPED_TRACE(twips);
    ui::FlexGrid g;
    g.SetWidth(twips);
    ModMediosDePago::InicializaGridsMP(g, Medida());
    // Each sample counts 120 twips here, so Cpte is 6 * 120 = 720 and the wide Banco 16 * 120 =
    // 1920. A sample of 0 gives a hidden column.
    for (int c = 0; c < 18; ++c) EXPECT_EQ(g.ColWidth(c), 120 * muestras[static_cast<size_t>(c)]) << c;
  }
}

TEST(VentanasPorNombre, SinRegistroNoHayVentanaYUnaFabricaQueFallaTampocoLaDa) {
  qxtest::Puesto puesto;
  EXPECT_EQ(ui::CreaFormularioPorNombre(QStringLiteral("frmPagoPoint")), nullptr);
  // The exception must not reach the caller: a factory that throws gives the same null as a name
  // nobody registered.
  ui::RegistroFormularios::Actual().Registrar(QStringLiteral("frmPagoPoint"),
                                              []() -> std::shared_ptr<ui::Formulario> { throw std::runtime_error("x"); });
  EXPECT_EQ(ui::CreaFormularioPorNombre(QStringLiteral("frmPagoPoint")), nullptr);
  auto cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
  // The class name is compared without regard to case, and the caller gets the window's interface.
  EXPECT_EQ(ui::CreaFormularioPorNombre<payment::VentanaCuotas>(QStringLiteral("FRMCUOTAS")).get(), cuotas.get());
  // The name matches, as the line above shows, so this null comes from the type: the registered
  // window does not offer the interface asked for.
  EXPECT_EQ(ui::CreaFormularioPorNombre<payment::VentanaPagoPoint>(QStringLiteral("frmcuotas")), nullptr);
}

TEST(VentanasPorNombre, ElReinicioDelPuestoLasOlvida) {
  {
    // The inner block ends this Puesto before the next one is built, so the check below sees what
    // a registration leaves behind for a later test.
    qxtest::Puesto puesto;
    qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
  }
  qxtest::Puesto otro;
  EXPECT_FALSE(ui::RegistroFormularios::Actual().Tiene(QStringLiteral("FrmCuotas")));
}

}  // namespace
