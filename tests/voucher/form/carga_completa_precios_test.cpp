// The price review of lines taken over from an earlier voucher, on the demo company and both
// engines: lines typed with real keys at the price of an older day (article 9 sold at 9500 then,
// at 9000 in list 1 now), then the review after a loaded source of each type, and the one the
// customer-specific order invoicing runs. The rows whose price moved by more than 0.01 are
// listed in one question; Yes re-prices every line from the list, No leaves them; each caller's
// guards keep the review away.
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "support/ConfiguracionBase.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/form/CargaCompletaDemo.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace Col = ::ColArticulos;

namespace {

const QString kPregunta = QStringLiteral(
    "Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en los siguientes "
    "articulos");

class RevisionPrecios : public qxtest::LineasDeOrigen {
 protected:
  void SetUp() override {
    LineasDeOrigen::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->Inicio.RevalorizaRemitos = true;
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("   1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
  }
  double Precio(int fila) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, Col::AuxPrecioSinIVA)); }
  // The question of the review, or an empty text when none was asked.
  QString Pregunta() const {
    for (const auto& caja : puesto.operador.Mostradas()) {
      if (caja.prompt.startsWith(kPregunta)) return caja.prompt;
    }
    return QString();
  }
};

TEST_P(RevisionPrecios, ChangedPricesAreListedAndYesRepricesEveryLineNoLeavesThem) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9500"}, {"9", "2", "9000"}, {"6", "2", "6000,01"}}));
  struct Caso {
    const char* tc;
    int respuesta;
    double precio1, precio2, precio3;
  } casos[] = {
      {"NP", ui::vbNo, 9500, 9000, 6000.01},
      {"RM", ui::vbYes, 9000, 9000, 6000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(c.respuesta, kPregunta);
    voucher::ComandoCargaPendientes(*w).RevisaPreciosOrigen(QString::fromLatin1(c.tc));
    const QString pregunta = Pregunta();
    ASSERT_FALSE(pregunta.isEmpty()) << Mensajes();
    // The heading, then the one row that moved: code, the line's price and the current one. The
    // row of 0.01 more and the row at today's price are not listed.
    const QStringList renglones = pregunta.split(QStringLiteral("\r\n"));
    ASSERT_EQ(renglones.size(), 4) << pregunta.toStdString();
    EXPECT_EQ(renglones[1], QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL "));
    EXPECT_TRUE(renglones[2].startsWith(QStringLiteral("9") + QString(24, QLatin1Char(' ')) + QStringLiteral(" ")))
        << renglones[2].toStdString();
    EXPECT_EQ(renglones[2].size(), 25 + 1 + 15 + 2 + 15) << renglones[2].toStdString();
    EXPECT_EQ(util::TextoANumero(renglones[2].mid(26, 15)), 9500.0);
    EXPECT_EQ(util::TextoANumero(renglones[2].mid(43, 15)), 9000.0);
    EXPECT_EQ(renglones[3], QStringLiteral("-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"));
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(Precio(1), c.precio1);
    EXPECT_EQ(Precio(2), c.precio2);
    EXPECT_EQ(Precio(3), c.precio3) << "Yes re-prices the rows that did not differ too";
  }
}

TEST_P(RevisionPrecios, YesTotalsTheVoucherAtTheCurrentPricesOfEveryLine) {
  // Rows of one article twice, a row that did not change, and the empty row at the end.
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9500"}, {"6", "3", "6000,01"}, {"9", "1", "9400"}}));
  puesto.operador.ResponderMsgBox(ui::vbYes, kPregunta);
  voucher::ComandoCargaPendientes(*w).RevisaPreciosOrigen(QStringLiteral("RM"));
  ASSERT_FALSE(Pregunta().isEmpty()) << Mensajes();
  EXPECT_EQ(Precio(1), 9000.0);
  EXPECT_EQ(Precio(2), 6000.0);
  EXPECT_EQ(Precio(3), 9000.0);
  // Each line's total at its new price, and the voucher's as the sum of the lines with their VAT.
  const double neto = 2 * 9000 + 3 * 6000 + 1 * 9000;
  for (int fila = 1; fila <= 3; ++fila) {
    const ui::FlexGrid& g = *w->MSFlexGrid2;
    EXPECT_NEAR(util::TextoANumero(g.TextMatrix(fila, Col::Total)),
                util::TextoANumero(g.TextMatrix(fila, Col::Cantidad)) * Precio(fila), 0.005)
        << "row " << fila;
  }
  EXPECT_NEAR(w->Totales().mTotal.ToDouble(), neto * 1.21, 0.01);
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), neto * 1.21, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  // The voucher's pending action row carries that total.
  const auto accion = base->Dato(QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'"));
  ASSERT_TRUE(accion.has_value());
  EXPECT_TRUE(util::TextoCampo(*accion).endsWith(QStringLiteral("$ ") + vb::CStr(vb::Variant(w->Totales().mTotal))))
      << util::TextoCampo(*accion).toStdString();
}

// The program's unit rule of a row, as the program registers it for the loader and the line
// calculation.
class UnidadesDelPrograma : public voucher::StockCarga {
 public:
  void ValidaUnidadesFila(ui::FlexGrid& g) override { voucher::unidades::ValidaUnidadesFila(g); }
};

TEST_P(RevisionPrecios, YesPutsEveryLinesQuantityInKilosThroughItsArticlesEquivalenceAsItStands) {
  voucher::ServiciosCarga& servicios = voucher::ServiciosCarga::Actual();
  struct Restaura {
    voucher::ServiciosCarga& s;
    std::shared_ptr<voucher::StockCarga> antes;
    ~Restaura() { s.stock = antes; }
  } restaura{servicios, servicios.stock};
  servicios.stock = std::make_shared<UnidadesDelPrograma>();
  ModGlobal::Estado().UnidadMedidaKG = QStringLiteral("KG");
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9500"}, {"6", "3", "6000,01"}, {"9", "1", "9400"}}));
  // The articles' equivalences with the kilogram (the demo's "UNIDADDEMEDIDA_KG"), entered after
  // the lines were typed: article 9 stated from the kilogram (4 units a kilogram), article 6
  // towards it (2.5 kilograms a unit).
  base->Ejecutar("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                 "VALUES ('                        9', 'KG', '   1', 4)");
  base->Ejecutar("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                 "VALUES ('                        6', '   1', 'KG', 2.5)");
  puesto.operador.ResponderMsgBox(ui::vbYes, kPregunta);
  voucher::ComandoCargaPendientes(*w).RevisaPreciosOrigen(QStringLiteral("RM"));
  ASSERT_FALSE(Pregunta().isEmpty()) << Mensajes();
  const ui::FlexGrid& g = *w->MSFlexGrid2;
  const double kilos[] = {2.0 / 4, 3 * 2.5, 1.0 / 4};
  for (int fila = 1; fila <= 3; ++fila) {
    EXPECT_EQ(util::TextoANumero(g.TextMatrix(fila, Col::AuxCantKG)), kilos[fila - 1]) << "row " << fila;
  }
}

TEST_P(RevisionPrecios, EachCallersGuardsKeepTheReviewAway) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9500"}}));
  struct Caso {
    const char* nombre;
    const char* tc;
    bool revaloriza, transferencia, centroDistribucion, morvel;
    const char* analizaNP;
    const char* moneda;
    bool pregunta;
  } casos[] = {
      {"the setting off", "RM", false, false, false, false, "NO", "1", false},
      {"a transfer between business units", "RM", true, true, false, false, "NO", "1", false},
      {"orders to the distribution centre", "NP", true, false, true, false, "NO", "1", false},
      {"a voucher in currency 2", "PR", true, false, false, false, "NO", "2", false},
      {"an order the firm's invoicing reviews itself", "NP", true, false, false, true, "SI", "1", false},
      {"a delivery note under the firm's invoicing", "RM", true, false, false, true, "SI", "1", true},
      {"an order the firm's invoicing leaves", "NP", true, false, false, true, "NO", "1", true},
      {"a work order", "OT", true, false, false, false, "NO", "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->Inicio.RevalorizaRemitos = c.revaloriza;
    w->Inicio.EsRemitoTransferencia = c.transferencia;
    w->Inicio.EsSoloNotasPedidoCD = c.centroDistribucion;
    w->Inicio.FacturacionPedidosMorvel = c.morvel;
    w->Comprobante.MonedaCpte = QString::fromLatin1(c.moneda);
    qxtest::PoneConfiguracion(*base, "analizaCambioPreciosNP", c.analizaNP);
    ModGlobal::CfgCacheInvalidar(QStringLiteral("analizaCambioPreciosNP"), QStringLiteral("DATOS"));
    puesto.operador.Limpiar();
    if (c.pregunta) puesto.operador.ResponderMsgBox(ui::vbNo, kPregunta);
    voucher::ComandoCargaPendientes(*w).RevisaPreciosOrigen(QString::fromLatin1(c.tc));
    EXPECT_EQ(!Pregunta().isEmpty(), c.pregunta) << Mensajes();
    EXPECT_EQ(Precio(1), 9500.0);
  }
}

TEST_P(RevisionPrecios, TheOrderInvoicingsReviewPricesFromTheSalesLists) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9500"}}));
  // The revaluation setting does not stand in its way.
  w->Inicio.RevalorizaRemitos = false;
  puesto.operador.ResponderMsgBox(ui::vbYes, kPregunta);
  voucher::PreguntasCargaVentana(*w).RevisaCambiosDePrecios();
  EXPECT_FALSE(Pregunta().isEmpty()) << Mensajes();
  EXPECT_EQ(Precio(1), 9000.0);
  puesto.operador.Limpiar();
  voucher::PreguntasCargaVentana(*w).RevisaCambiosDePrecios();
  EXPECT_TRUE(Pregunta().isEmpty()) << "nothing differs any more";
}

INSTANTIATE_TEST_SUITE_P(Motores, RevisionPrecios, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
