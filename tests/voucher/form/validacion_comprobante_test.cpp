// The save command's checks of the whole voucher on the demo company, both engines: GRABAR (F2)
// re-validates the voucher and reaches the save only when it passes; the empty detail, the VAT
// rates, the letter and the account are refused with their messages; tiered rows of an article
// merge and are priced again; the final-consumer identification, the amounts the save writes
// and the prices of a trip's purchase.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "customers/widgets/FrmCliEventual.h"
#include "customers/widgets/ServiciosClienteEventual.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "support/ConfiguracionBase.h"
#include "support/ServiciosConsumidorFinalFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"

namespace Col = ::ColArticulos;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using voucher::GrabacionDeVentana;

// Parameterised fixture: the base class supplies the demo window (w), its database (base) and the
// scripted operator (puesto). It bears the same name as the class under test, so inside a test the
// plain name means the fixture, and the checks must be written voucher::ValidacionComprobante.
class ValidacionComprobante : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    FechasDeOperacion2026();
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    // A skip or a fatal failure in the base SetUp ends only that function, not this one. Without
    // this return the lines below would work on a window that may not have been built.
    if (IsSkipped() || HasFailure()) return;
    falsos = qxtest::RegistraServiciosFalsos();
    PreparaComprobanteAMano();
  }
  void TearDown() override {
    // Tests install the address of a dialog that lives on their own stack, and it is gone when the
    // body ends. The pointer is cleared before the base tears the window down, and the next test
    // starts with no dialog installed.
    voucher::ServiciosConsumidorFinal::Instalar(nullptr);
    VentanaDemo::TearDown();
  }
  // The customer typed into the account box, the voucher's key given as the numbering would.
  void Cliente(const char* cuenta, const char* letra = "A") {
    ClienteConClave(cuenta, letra);
    // Whatever the account entry showed is dropped, so the messages a test reads afterwards come
    // from its own lines and from the save.
    puesto.operador.Limpiar();
  }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  // Grid cells hold text; comparing them as numbers keeps a test independent of how many decimals
  // the cell shows.
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }

  qxtest::ServiciosFalsos falsos;
  qxtest::RegistraDialogoFalso dialogos;  // accepts; counts the save commands that reached the totals
};

// The message boxes are recognised by comparing the whole prompt with this constant, so it has to
// match the program's text to the letter, punctuation included.
const QString kSinDetalle =
    QStringLiteral("Atencion!!!, no se han informado datos en el detalle del Comprobante, Es esto Correcto?");

TEST_P(ValidacionComprobante, ACorrectInvoiceReachesTheTotalsWithItsKeyZeroFilled) {
  Cliente("2101");
  Linea("1", "2", "100");
  QStringList claves;
  // Registered after the line was entered, this takes over from the fixture's dialogos for the
  // save. That is why the count is read from vistos below.
  qxtest::RegistraDialogoFalso vistos([&](qxtest::DialogoTotalesFalso& d) {
    // Refusing the totals stops the command before anything is written, so the voucher and its
    // number can still be read from the window afterwards. The key is noted at the moment the
    // dialog shows, which proves it was already filled by then.
    d.aceptar = false;
    d.alMostrar = [&](qxtest::DialogoTotalesFalso&) {
      claves << w->TextoCampo(QStringLiteral("SUCURSAL")) + QStringLiteral("-") + w->TextoCampo(QStringLiteral("NUMERO"));
      // The checks' progress label is emptied when they end.
      EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text().isEmpty()) << qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text().toStdString();
    };
  });
  // That dialog came from the fixture's registration. Only once it is unloaded does the save need
  // a new one, which vistos then supplies and counts.
  w->DescargarFormTotales();  // the dialog the line entry made goes
  Graba();
  EXPECT_EQ(vistos.Totalizados(), 1) << Mensajes();
  ASSERT_EQ(claves.size(), 1);
  // Four digits of SUCURSAL, the dash and eight of NUMERO make 13 characters, so number 25 has to
  // read 00000025.
  EXPECT_EQ(claves[0].size(), 13) << claves[0].toStdString();
  EXPECT_EQ(claves[0], QStringLiteral("0002-00000025"));
  EXPECT_THAT(puesto.operador.Mensajes(), Not(Contains(kSinDetalle)));
  // The totals refused, the command ends with the voucher on screen and the window unlocked.
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_EQ(w->TextoCampo(QStringLiteral("NUMERO")), QStringLiteral("00000025"));
}

TEST_P(ValidacionComprobante, AVoucherWithoutLinesAsksAndNoStopsTheSave) {
  Cliente("2101");
  // The responder holds this variable by reference, so changing it later from No to Yes changes
  // the answer without installing a second responder.
  int respuesta = ui::vbNo;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    return c.prompt == kSinDetalle ? respuesta : static_cast<int>(ui::vbOK);
  });
  Tecla(w.get(), Qt::Key_F2, QString());
  EXPECT_EQ(dialogos.Totalizados(), 0) << Mensajes();
  ASSERT_FALSE(puesto.operador.Mostradas().empty());
  // The first box shown must be the question about the empty detail; a message from another check
  // ahead of it would fail here.
  const auto caja = puesto.operador.Mostradas().front();
  EXPECT_EQ(caja.prompt, kSinDetalle);
  EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al Operador!!!"));
  // Yes lets it go on.
  puesto.operador.Limpiar();
  respuesta = ui::vbYes;
  Tecla(w.get(), Qt::Key_F2, QString());
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
}

// Re-entrancy: the second GRABAR is sent from inside the answer to the first one's question, while
// the first command is still on the stack. If it were let through it would ask again, and each new
// question would press GRABAR once more.
TEST_P(ValidacionComprobante, ASecondSaveWhileTheFirstAsksIsIgnored) {
  Cliente("2101");
  int preguntas = 0;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt == kSinDetalle) {
      ++preguntas;
      QString otra = QStringLiteral("GRABAR");
      w->UtilTql1_click(otra);  // the operator presses GRABAR again while the box is open
      return static_cast<int>(ui::vbYes);
    }
    return static_cast<int>(ui::vbOK);
  });
  Tecla(w.get(), Qt::Key_F2, QString());
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
}

TEST_P(ValidacionComprobante, FourVatRatesStopTheSaveWithTheirMessage) {
  // Articles 2, 3 and 4 sold at 10.5 %, 27 % and 2.5 % besides the demo's 21 %.
  for (const char* tabla : {"VT_MA_PRECIOS_ARTICULOS", "V_MA_ARTICULOS"}) {
    // The article code is stored right-aligned behind blanks, so the literal must carry the same
    // padding; without it the update would match no row and the rates would stay as they were.
    base->Ejecutar(QStringLiteral("UPDATE %1 SET TasaIVA = 10.5 WHERE IDARTICULO = '                        2'")
                       .arg(QLatin1String(tabla)));
    base->Ejecutar(QStringLiteral("UPDATE %1 SET TasaIVA = 27 WHERE IDARTICULO = '                        3'")
                       .arg(QLatin1String(tabla)));
    base->Ejecutar(QStringLiteral("UPDATE %1 SET TasaIVA = 2.5 WHERE IDARTICULO = '                        4'")
                       .arg(QLatin1String(tabla)));
  }
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("2", "1", "200");
  Linea("3", "1", "3000");
  Linea("4", "1", "4000");
  // Confirms that the changed rates reached the grid. With row 1 at 21 % the voucher then holds
  // 21, 10.5, 27 and 2.5, four different rates against the three allowed.
  ASSERT_EQ(Num(2, Col::IVA), 10.5);
  ASSERT_EQ(Num(3, Col::IVA), 27.0);
  ASSERT_EQ(Num(4, Col::IVA), 2.5);
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  EXPECT_THAT(puesto.operador.Mensajes(),
              Contains(QStringLiteral("El comprobante no puede tener mas de 3 alicuotas. Corrijalo para continuar.")))
      << Mensajes();
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
}

TEST_P(ValidacionComprobante, AnAccountChangedAfterItsCheckIsRefusedFirst) {
  Cliente("2101");
  Linea("1", "1", "100");
  // Writing the box directly changes the account without running its check, so the window still
  // holds the data of 2101 while the box reads 2190.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2190"));
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  // The whole list is compared, not searched: a single message shows that this check comes before
  // the others and that nothing else runs after it.
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR")});
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
}

TEST_P(ValidacionComprobante, TheLetterMustAgreeWithTheCustomersCondition) {
  // The letter is forced to B for a customer who must be invoiced with A. Everything else on the
  // voucher is valid, so the refusal can only come from the letter.
  Cliente("2101", "B");  // a registered taxpayer
  Linea("1", "1", "100");
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  EXPECT_THAT(Mensajes(), HasSubstr("DEBE SER LETRA A"));
}

TEST_P(ValidacionComprobante, ANumberOfZeroIsAskedForAndTheKeyIsStillZeroFilled) {
  Cliente("2101");
  Linea("1", "1", "100");
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("0"));
  // The check is called directly instead of through F2, so its result can be read and the totals
  // dialog plays no part.
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ValidaParaGrabar());
  EXPECT_THAT(puesto.operador.Mensajes(), Contains(QStringLiteral("Debe informar el numero del Comprobante!")));
  // The refusal does not skip the zero filling: the "0" typed ends as 00000000, and the point of
  // sale keeps its four digits. The working flag must also be down again after a refusal, or the
  // window would stay locked.
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0002"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000000"));
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
}

TEST_P(ValidacionComprobante, AReservedElectronicPointOfSaleRefusesAPaperInvoice) {
  // Reserves point of sale 0007 for electronic vouchers through a configuration row. It is written
  // before the customer and the line are entered, so it is in place whenever the check reads it.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'PV_EFACTURA3', '0007', '', 0)"));
  Cliente("2101");
  Linea("1", "1", "100");
  // The point of sale is changed after the entry, so the voucher is a valid paper invoice in every
  // respect but this one.
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0007"));
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ValidaParaGrabar());
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("El punto de venta 0007 esta configurado para comprobantes Electronicos, cambie el "
                           "comprobante o punto de veta"));
}

TEST_P(ValidacionComprobante, AnEmptyProvinceComesFromTheCustomersDataAndIsNeverValidated) {
  // The province code is stored behind blanks, and the field must receive it with them: the test
  // expects "   2", not "2".
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, PROVINCIA) VALUES ('2101', '   2')"));
  Cliente("2101");
  Linea("1", "1", "100");
  // Emptied after the customer was entered, so the value found at the end can only have been put
  // there by the save's check.
  w->PoneCampo(QStringLiteral("IDPROVINCIA"), QString());
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaParaGrabar()) << Mensajes();
  EXPECT_EQ(Campo("IDPROVINCIA"), QStringLiteral("   2"));
}

TEST_P(ValidacionComprobante, ATripVoucherEndsWithItsDeliveryBoxUntickedAndDisabled) {
  Cliente("2101");
  Linea("1", "1", "100");
  w->Inicio.IdViajeParametro = QStringLiteral("000100000077V");
  // The box starts enabled and ticked, the opposite of both expected results, so each expectation
  // proves a change made by the check.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setEnabled(true);
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setCheckState(Qt::Checked);
  // The result is left aside on purpose: what matters here is the state of the box when the check
  // ends, whether or not the voucher passes.
  voucher::ValidacionComprobante(*w).ValidaParaGrabar();
  EXPECT_EQ(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->checkState(), Qt::Unchecked);
  EXPECT_FALSE(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->isEnabled());
}

TEST_P(ValidacionComprobante, InPointOfSaleModeNoRowIsValidatedAgain) {
  Cliente("2101");
  Linea("1", "1", "100");
  // Writing the cell directly passes by the validation that typing the unit would run, so the
  // error is first met by the save's pass over the rows.
  G2().SetTextMatrix(1, Col::UD, QStringLiteral("ZZ"));  // a unit that does not exist
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ValidaParaGrabar());
  EXPECT_THAT(Mensajes(), HasSubstr("La Unidad informada"));
  puesto.operador.Limpiar();
  // The bad unit is still in row 1. The same voucher now passes only because this mode leaves out
  // the validation of the rows.
  w->Comprobante.EsModoTrabajoTPV = true;
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaParaGrabar()) << Mensajes();
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0002")) << "number, letter and the rest still run";
}

TEST_P(ValidacionComprobante, ANegativeTotalIsRefusedButForOrdersAndDeliveryNotes) {
  // Allows the negative quantity to be entered in the line, so that the refusal comes from the
  // voucher's total and not from the row.
  w->Inicio.PuedeCantidadNegativa = true;
  Cliente("2101");
  Linea("1", "-1", "100");
  // A default Currency is zero. If the total were not really below it, the refusal expected next
  // would prove nothing.
  ASSERT_LT(w->Totales().mTotal, vb::Currency()) << Mensajes();
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ValidaParaGrabar());
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("El total del comprobante no puede ser inferior a 0"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
}

TEST_P(ValidacionComprobante, TheLinePassMarksStockAndQuantitiesApartFromTheirSource) {
  Cliente("2101");
  Linea("1", "5", "100");
  Linea("2", "3", "200");
  w->Inicio.NoFacturaSinStock = true;
  // The pass is called on its own here, so the customer's condition and the error flag it works
  // with are set by hand.
  w->Validacion.CondicionIvaCliente = QStringLiteral("1");
  // Row 1 asks for 5 with 3 in stock and must be marked; row 2 asks for 3 with 3 in stock and must
  // not, which fixes the comparison as strictly greater.
  G2().SetTextMatrix(1, Col::AuxStockDisponible, QStringLiteral("3"));
  G2().SetTextMatrix(2, Col::AuxStockDisponible, QStringLiteral("3"));
  // What remains to apply is made equal to the quantity in every row, the empty third one
  // included, so nothing counts as pending at the source in the first pass.
  G2().SetTextMatrix(1, Col::AuxRestoPorAplicar, G2().TextMatrix(1, Col::Cantidad));
  G2().SetTextMatrix(2, Col::AuxRestoPorAplicar, G2().TextMatrix(2, Col::Cantidad));
  G2().SetTextMatrix(3, Col::AuxRestoPorAplicar, G2().TextMatrix(3, Col::Cantidad));
  w->Comprobante.ErrorValidacion = false;
  const int columnas = G2().Cols();
  voucher::ValidacionComprobante(*w).ValidaLineasComprobante();
  EXPECT_FALSE(w->Entrega.QuedanPendientesEnOrigen);
  // The first, the quantity and the last column stand for the whole row: the mark has to cover it
  // from end to end, not just the cell at fault.
  for (int c : {0, Col::Cantidad, columnas - 1}) {
    EXPECT_EQ(G2().ColorFondoCelda(1, c), 255) << "column " << c;
    EXPECT_NE(G2().ColorFondoCelda(2, c), 255) << "stock equal to the quantity, column " << c;
  }
  // Now 4 remain against a quantity of 5. That single difference is enough to raise the pending
  // flag on the second pass.
  G2().SetTextMatrix(1, Col::AuxRestoPorAplicar, QStringLiteral("4"));
  voucher::ValidacionComprobante(*w).ValidaLineasComprobante();
  EXPECT_TRUE(w->Entrega.QuedanPendientesEnOrigen);
}

TEST_P(ValidacionComprobante, ARefusedQuantityRefusesTheVoucherAndEndsThePassAfterItsRow) {
  ModGlobal::Estado().DtoMaximo = vb::Currency(10);
  w->Inicio.PuedeAplicarDescuentos = true;
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("2", "1", "200");
  G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("1234567890123"));  // longer than a quantity may be
  // A discount of 5 is under the maximum of 10 set above, so it gives no reason of its own to
  // refuse the row.
  G2().SetTextMatrix(1, Col::PorcDto, QStringLiteral("5"));
  // A second error, waiting in the next row. If the pass went on after the refused quantity, its
  // message would appear too.
  G2().SetTextMatrix(2, Col::UD, QStringLiteral("ZZ"));
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ValidaParaGrabar());
  EXPECT_THAT(puesto.operador.Mensajes(), Contains(QStringLiteral("Cantidad Incorrecta!"))) << Mensajes();
  EXPECT_THAT(Mensajes(), Not(HasSubstr("La Unidad informada"))) << "the second row is not reached";
}

// ---- merging of tiered rows

TEST_P(ValidacionComprobante, TwoRowsOfAnArticleWithOfferQuantitiesMergeAndArePricedAgain) {
  Cliente("2101");
  Linea("1", "2", "100");
  Linea("1", "4", "100");
  Linea("2", "1", "200");
  // Merging depends on the offer quantities; if article 1 had none, the rows would stay apart for
  // a reason that has nothing to do with this test.
  ASSERT_GT(Num(1, Col::AuxCantidadOferta2), 0) << "article 1 carries its offer quantities";
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaParaGrabar()) << Mensajes();
  // The count includes the header: header, merged row and article 2 make 3. The empty row that
  // entry leaves at the end is gone after the merge.
  EXPECT_EQ(G2().Rows(), 3) << "one row of article 1, one of article 2";
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("1"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Cantidad), QStringLiteral("6")) << "plain text, no grouping";
  // The quantities 2 and 4 add up to 6, and the price is looked up again for that sum instead of
  // keeping the 100 typed in either row.
  EXPECT_LT(Num(1, Col::AuxPrecioSinIVA), 100.0) << "priced again for six";
  EXPECT_NEAR(Num(1, Col::Total), 6 * Num(1, Col::Importe), 0.01);
  EXPECT_EQ(G2().TextMatrix(2, Col::Codigo).trimmed(), QStringLiteral("2"));
}

TEST_P(ValidacionComprobante, RowsFromTwoDepositsOrWithLotsStayApart) {
  Cliente("2101");
  Linea("1", "2", "100");
  Linea("1", "4", "100");
  Linea("1", "3", "100");
  // Each row differs from the first in one respect, row 2 in its deposit and row 3 in its lot and
  // serial data. Merging them would lose where the goods come from.
  G2().SetTextMatrix(2, Col::Deposito, QStringLiteral("   2"));
  G2().SetTextMatrix(3, Col::AuxNroLote, QStringLiteral("L-1"));
  G2().SetTextMatrix(3, Col::AuxNroSerie, QStringLiteral("3"));
  w->Calculo().ConsolidarArticulos_MSFG(G2());
  // The header and the three lines: the trailing empty row has been dropped, so the consolidation
  // did run and still kept the lines apart.
  ASSERT_EQ(G2().Rows(), 4);
  EXPECT_EQ(G2().TextMatrix(2, Col::Deposito), QStringLiteral("   2"));
  EXPECT_EQ(G2().TextMatrix(3, Col::AuxNroLote), QStringLiteral("L-1"));
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
}

TEST_P(ValidacionComprobante, WithoutTieredRowsOrWithAGeneralDiscountNothingIsMerged) {
  Cliente("2101");
  Linea("2", "1", "200");
  Linea("2", "2", "200");
  w->Calculo().ConsolidarArticulos_MSFG(G2());
  EXPECT_EQ(G2().Rows(), 4) << "two rows and the empty one, untouched";
  // Both rows are now article 1 with offer quantities, which would make them candidates to merge.
  // Only the general discount of 5 set below holds them apart.
  G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("1"));
  G2().SetTextMatrix(2, Col::AuxCantidadOferta2, QStringLiteral("6"));
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
  G2().SetTextMatrix(1, Col::AuxCantidadOferta2, QStringLiteral("6"));
  qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->setText(QStringLiteral("5"));
  w->Calculo().ConsolidarArticulos_MSFG(G2());
  EXPECT_EQ(G2().Rows(), 4);
}

TEST_P(ValidacionComprobante, ALumberYardRowTakesTheUnitDataOfTheFirstOtherRow) {
  const int fijas = G2().FixedRows();
  G2().SetRows(fijas + 3);
  // The blanks around the code must not prevent the match, since row 3 looks for MAD1 and has to
  // find this row.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral(" MAD1 "));
  G2().SetTextMatrix(1, Col::UD, QStringLiteral("ML"));
  G2().SetTextMatrix(1, Col::AuxCoeficiente, QStringLiteral("3"));
  G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("mad1"));
  G2().SetTextMatrix(2, Col::UD, QStringLiteral("P2"));
  G2().SetTextMatrix(3, Col::Codigo, QStringLiteral("MAD1"));
  // Rows 1 and 2 both carry the code, with different units. The search goes from the top and skips
  // the row being filled, so row 3 gets ML and 3 from row 1, not P2 from row 2.
  w->Calculo().UnificaLineaRepetida(QStringLiteral("MAD1"), 3);
  EXPECT_EQ(G2().TextMatrix(3, Col::UD), QStringLiteral("ML"));
  EXPECT_EQ(G2().TextMatrix(3, Col::AuxCoeficiente), QStringLiteral("3"));
  // No row has this code, so there is nothing to copy and row 2 must keep its own unit.
  w->Calculo().UnificaLineaRepetida(QStringLiteral("OTRO"), 2);
  EXPECT_EQ(G2().TextMatrix(2, Col::UD), QStringLiteral("P2"));
}

// ---- markup

TEST_P(ValidacionComprobante, AnInvoiceLineBelowItsBaseMarkupIsRefusedWithTheMarkupMessage) {
  ModGlobal::Estado().PideClaveMarkUpBase = true;
  Cliente("2101");
  Linea("1", "1", "100");
  // A cost of 95 against a price of 100 gives a markup of about 5 %, well under the base of 20 %
  // set in the next line.
  G2().SetTextMatrix(1, Col::AuxCosto, QStringLiteral("95"));
  G2().SetTextMatrix(1, Col::MKBaseFamilia, QStringLiteral("20"));
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  EXPECT_THAT(Mensajes(), HasSubstr("esta por debajo del Mark Up base informado para la familia del producto! (20%)"));
  // An invoice is refused outright, so no reason code is left in the row.
  EXPECT_TRUE(G2().TextMatrix(1, Col::CodError).trimmed().isEmpty());
}

TEST_P(ValidacionComprobante, TheMarkupCheckByVoucherType) {
  // Each type runs with and without the password. NP is let through with a warning but left
  // blocked, FC is refused, and ND is neither: it only warns or, with the password, says nothing
  // and notes reason 01 in the row.
  struct Caso {
    const char* tipo;
    bool pideClave;
    bool rechaza;
    bool bloquea;
    const char* mensaje;  // "M1", "M2" or ""
    const char* motivo;   // column 93
  } casos[] = {
      {"NP", false, false, true, "M1", ""}, {"NP", true, false, true, "M1", ""},
      {"FC", false, true, false, "M2", ""}, {"FC", true, true, false, "M2", ""},
      {"ND", false, false, false, "M2", ""}, {"ND", true, false, false, "", "01"},
  };
  w->Inicio.MarkUpBase = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.pideClave ? " con clave" : " sin clave"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    // All entries start with the same word; what tells the types apart is the code at the end,
    // after the run of blanks, and the check has to read it from there.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(c.tipo));
    ModGlobal::Estado().PideClaveMarkUpBase = c.pideClave;
    w->Inicio.MarkUpBase = !c.pideClave;  // without the password the check runs for every type
    // One window serves all the cases, so both flags, and the row's reason code below, are cleared
    // each time; otherwise an NP or ND case would leave its result to the next one.
    w->Comprobante.BloqueadoPorMarkup = false;
    w->Comprobante.ErrorValidacion = false;
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    G2().SetTextMatrix(1, Col::Descripcion, QStringLiteral("CARTUCHO TINTA NEGRA"));
    G2().SetTextMatrix(1, Col::AuxCosto, QStringLiteral("100"));
    G2().SetTextMatrix(1, Col::AuxPrecioSinIVA, QStringLiteral("110"));
    G2().SetTextMatrix(1, Col::AuxImporteDescuentoArticulo, QString());
    G2().SetTextMatrix(1, Col::MKBaseFamilia, QStringLiteral("20"));
    G2().SetTextMatrix(1, Col::CodError, QString());
    // The check takes no row argument and works on the grid's current row, so the row must be
    // selected before the call.
    G2().SetRow(1);
    puesto.operador.Limpiar();
    EXPECT_EQ(voucher::ValidacionComprobante(*w).ControlMarkUpLinea(), c.rechaza);
    // A refusal is told twice, by the returned value and by the voucher's error flag, and the two
    // must agree in every case.
    EXPECT_EQ(w->Comprobante.ErrorValidacion, c.rechaza);
    EXPECT_EQ(w->Comprobante.BloqueadoPorMarkup, c.bloquea);
    // (110 - 100) / 100 gives 10 %: the markup is taken on the cost, not on the price, and is
    // stored even when the line is not refused.
    EXPECT_EQ(w->Validacion.MarkUpReal, vb::Currency(10));
    EXPECT_EQ(G2().TextMatrix(1, Col::CodError), QString::fromLatin1(c.motivo));
    const QString m2 = QStringLiteral("Articulo: 1 CARTUCHO TINTA NEGRA\r\nEl Mark UP Real informado (10%) esta por debajo "
                                      "del Mark Up base informado para la familia del producto! (20%)");
    const QString mensaje = QString::fromLatin1(c.mensaje);
    if (mensaje.isEmpty()) {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
    } else {
      // M1 is M2 followed by the notice that the voucher stays blocked, so both expected texts are
      // built from the same string.
      EXPECT_EQ(puesto.operador.Mensajes(),
                QStringList{mensaje == QLatin1String("M1")
                                ? m2 + QStringLiteral("\r\n\r\nEL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!")
                                : m2});
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
    }
  }
  // A base of 0, or a real markup equal to the base, never triggers it; no cost reads 100.
  G2().SetTextMatrix(1, Col::MKBaseFamilia, QStringLiteral("10"));
  puesto.operador.Limpiar();
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ControlMarkUpLinea());
  // With a cost of zero there is nothing to divide by, so the markup is taken as 100. Against a
  // base of 100 it is equal, not lower, and no message appears.
  G2().SetTextMatrix(1, Col::AuxCosto, QStringLiteral("0"));
  G2().SetTextMatrix(1, Col::MKBaseFamilia, QStringLiteral("100"));
  EXPECT_FALSE(voucher::ValidacionComprobante(*w).ControlMarkUpLinea());
  EXPECT_EQ(w->Validacion.MarkUpReal, vb::Currency(100));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
}

TEST_P(ValidacionComprobante, LotOriginsBecomeOtherConceptRowsOnce) {
  // The lots are stored in the padded form CodigoSQL gives, while the grid cell holds the short
  // codes, so the lookup has to convert them before it can find the rows.
  const QString lote1 = util::CodigoSQL(QStringLiteral("L-1"), 25), lote2 = util::CodigoSQL(QStringLiteral("L-2"), 25);
  base->Ejecutar(QStringLiteral("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen, fecha) "
                                "VALUES ('%1', 'ADUANA EZEIZA', 'CHINA', '   1', '02/01/2026')")
                     .arg(lote1));
  // This lot has neither an origin code nor a date. It is listed in the row below but adds no
  // concept, which is why the grid is expected to grow by one and not by two.
  base->Ejecutar(QStringLiteral("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) "
                                "VALUES ('%1', 'ADUANA EZEIZA', 'BRASIL', NULL)")
                     .arg(lote2));
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
  // One cell carries several lots, each closed by a bar, and the next cell holds their figures in
  // the same order.
  G2().SetTextMatrix(1, Col::AuxNroLote, QStringLiteral("L-1|L-2|"));
  G2().SetTextMatrix(1, Col::AuxNroSerie, QStringLiteral("2|1|"));
  G2().SetRow(1);
  ui::FlexGrid& oc = *w->MSFlexGrid3;
  const int filas = oc.Rows();
  voucher::ValidacionComprobante(*w).AgregaOrigenLote();
  ASSERT_EQ(oc.Rows(), filas + 1);
  // The text goes into the row that used to be the empty last one, at index filas - 1; a new empty
  // row is then added behind it.
  const QString texto = oc.TextMatrix(filas - 1, ColConceptos::Detalle);
  EXPECT_TRUE(texto.startsWith(lote1 + QStringLiteral(" Ent."))) << texto.toStdString();
  EXPECT_THAT(texto.toStdString(), HasSubstr(" Ad. ADUANA EZEIZA Orig. CHINA"));
  EXPECT_TRUE(oc.TextMatrix(oc.Rows() - 1, ColConceptos::Detalle).isEmpty()) << "an empty row stays last";
  voucher::ValidacionComprobante(*w).AgregaOrigenLote();
  EXPECT_EQ(oc.Rows(), filas + 1) << "no second row with the same text";
}

TEST_P(ValidacionComprobante, OtherConceptsGetTheirAmountWithVat) {
  Cliente("2107", "B");  // a final consumer: letter B
  ui::FlexGrid& oc = *w->MSFlexGrid3;
  oc.SetRows(4);
  auto fila = [&](int r, const char* detalle, const char* sinIva, const char* conIva, const char* exento) {
    oc.SetTextMatrix(r, ColConceptos::Detalle, QString::fromLatin1(detalle));
    oc.SetTextMatrix(r, ColConceptos::ImporteSinIVA, QString::fromLatin1(sinIva));
    oc.SetTextMatrix(r, ColConceptos::Importe, QString::fromLatin1(conIva));
    oc.SetTextMatrix(r, ColConceptos::AuxEsExento, QString::fromLatin1(exento));
  };
  // Equal amounts mean that VAT has not been added yet: 100 at 21 % becomes 121.
  fila(1, "FLETE", "100", "100", "0");
  // A concept marked -1 is exempt, so its equal amounts are right as they stand and 50 must remain
  // 50.
  fila(2, "SELLADO", "50", "50", "-1");
  // 10 and 12 already differ, so the amount with VAT is taken as given, although 21 % on 10 would
  // make 12.10.
  fila(3, "SEGURO", "10", "12", "0");
  w->Inicio.AlicIvaGeneral = 21;
  w->Validacion.CondicionIvaCliente = QStringLiteral("4");
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaLineasComprobante());
  EXPECT_EQ(util::TextoANumero(oc.TextMatrix(1, ColConceptos::Importe)), 121.0);
  EXPECT_EQ(util::TextoANumero(oc.TextMatrix(2, ColConceptos::Importe)), 50.0) << "a concept without VAT";
  EXPECT_EQ(util::TextoANumero(oc.TextMatrix(3, ColConceptos::Importe)), 12.0) << "amounts that differ stay";
}

TEST_P(ValidacionComprobante, MoreLinesThanTheBookAllowsAreRefused) {
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("2", "1", "200");
  // The book was narrowed after the lines were entered.
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 1 WHERE TC = 'FC' AND LETRA = 'A'"));
  // The pass reports this error through the flag and not through its result, so the flag has to
  // start cleared for the expectation to mean anything.
  w->Comprobante.ErrorValidacion = false;
  w->Validacion.CondicionIvaCliente = QStringLiteral("1");
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaLineasComprobante()) << "the pass goes on to the number and letter";
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(puesto.operador.Mensajes(),
              Contains(QStringLiteral("La Cantidad de Lineas del Comprobante ( 2) Supera a las autorizadas desde la "
                                      "Asignacion de Comprobantes( 1)")))
      << Mensajes();
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador"));
  // A type whose entry reads "Factura por Cuenta y Orden" is never held to the book.
  puesto.operador.Limpiar();
  // Only the description changes; the code FC at the end of the entry stays. Two lines against one
  // allowed now pass, which shows that the exception goes by the text and not by the type.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setItemText(0, QStringLiteral("Factura por Cuenta y Orden") + QString(30, QLatin1Char(' ')) +
                               QStringLiteral("FC"));
  w->Comprobante.ErrorValidacion = false;
  EXPECT_TRUE(voucher::ValidacionComprobante(*w).ValidaLineasComprobante());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
}

// ---- the amounts the save writes

TEST_P(ValidacionComprobante, TheLineTotalAndUnitPriceForTheSave) {
  ui::FlexGrid& g = G2();
  const int fila = 1;
  g.SetTextMatrix(1, Col::Importe, QStringLiteral("100"));
  g.SetTextMatrix(1, Col::IVA, QStringLiteral("21"));
  g.SetTextMatrix(1, Col::Impuestos, QStringLiteral("5"));
  g.SetTextMatrix(1, Col::ITC, QStringLiteral("0"));
  g.SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
  // A total that the other cells could not produce, so it is plain from the result whether the
  // row's total was read or the amount was worked out.
  g.SetTextMatrix(1, Col::TotalFinal, QStringLiteral("999"));
  g.SetTextMatrix(1, Col::AuxPrecioSinIVA, QStringLiteral("100"));
  // (100 + 21 % VAT + 5 of taxes) times 2 makes 252, and the perception share of 3 brings it to
  // 255.
  EXPECT_EQ(GrabacionDeVentana(*w)->ImporteLineaArticulo(fila, vb::Currency(3)), vb::Currency(255));
  EXPECT_EQ(GrabacionDeVentana(*w)->PrecioLineaPercepcion(fila, vb::Currency(3)), vb::Currency(100)) << "prices are not final: the unit price";
  w->Inicio.PreciosFinales = true;
  EXPECT_EQ(GrabacionDeVentana(*w)->ImporteLineaArticulo(fila, vb::Currency(3)), vb::Currency(999)) << "final prices: the row's total";
  // The final price now differs from the price without VAT (100), so the next expectations can
  // tell which of the two was used.
  g.SetTextMatrix(1, Col::Importe, QStringLiteral("121"));
  EXPECT_EQ(GrabacionDeVentana(*w)->PrecioLineaPercepcion(fila, vb::Currency()), vb::Currency(121)) << "no perception share";
  EXPECT_EQ(GrabacionDeVentana(*w)->PrecioLineaPercepcion(fila, vb::Currency(3)), vb::Currency(100)) << "no perception code: the price without VAT";
  // The demo's gross-income perception "   2" at 3 %, general VAT 21 %.
  w->Inicio.AlicIvaGeneral = 21;
  w->PoneCampo(QStringLiteral("RETIBR_IDRetencion"), QStringLiteral("2"));
  // The perception is taken out of a final price along with the VAT: 100 x 1.21 / 1.24, that is
  // 121 / 1.24, gives 97.5806 at four decimals.
  EXPECT_EQ(GrabacionDeVentana(*w)->PrecioLineaPercepcion(fila, vb::Currency(3)), util::TextoAImporte(QStringLiteral("97.5806")));
  // An unknown code has no rate, so the amount must come back unchanged and not as zero.
  w->PoneCampo(QStringLiteral("RETIBR_IDRetencion"), QStringLiteral("77"));
  EXPECT_EQ(GrabacionDeVentana(*w)->TasaPercepcionIIBB(vb::Currency(100)), vb::Currency(100)) << "no such perception";
  // The preset rate is enough by itself: code 77 is still in the field and still unknown, yet the
  // result is the same 97.5806 as with the 3 % perception.
  ModGlobal::Estado().AlicuotaPercepcionIIBB = QStringLiteral("3");
  EXPECT_EQ(GrabacionDeVentana(*w)->TasaPercepcionIIBB(vb::Currency(100)), util::TextoAImporte(QStringLiteral("97.5806"))) << "the customer's preset rate";
}

TEST_P(ValidacionComprobante, ATripsDeliveryNoteTakesThePricesOfItsFirstPurchase) {
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("2", "1", "200");
  Linea("3", "1", "3000");
  // The trip is read from this box when the prices are fetched, so it has to be filled before the
  // call.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QStringLiteral("000100000077V"));
  w->PreciosDesdeCompraViaje();
  EXPECT_EQ(Num(1, Col::Importe), 80.0) << "the delivery note's price, not the invoice's 85";
  EXPECT_EQ(Num(1, Col::Impuestos), 2.0);
  EXPECT_EQ(Num(2, Col::Importe), 150.0);
  EXPECT_EQ(Num(2, Col::ITC), 1.5);
  EXPECT_EQ(Num(3, Col::Importe), 3000.0) << "not on the purchase: unchanged";
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QStringLiteral("000100000099V"));
  // The rows still hold the prices of the first trip. Finding no purchase must leave them alone
  // instead of clearing them or going back to the 100 typed.
  w->PreciosDesdeCompraViaje();
  EXPECT_EQ(Num(1, Col::Importe), 80.0) << "a trip without purchases changes nothing";
}

// ---- final consumer above the ceiling

using DialogoFalso = qxtest::ClienteEventualFalso;

// The ceilings of a final consumer's sale (cash, electronic means), its total, and whether the
// buyer's identification is asked.
struct Tope {
  const char* efectivo;
  const char* electronico;
  const char* total;
  bool pide;
};
// Traced in order: a cash ceiling of 0 turns the check off even with an electronic one set; a
// total equal to the ceiling passes; one ten-thousandth more asks; of two ceilings the lower one
// rules, so 9000 is over 8000; an electronic ceiling of 0 is ignored, so 9000 is under 10000.
const Tope kTopes[] = {
    {"0", "5000", "100000", false}, {"10000", "20000", "10000", false}, {"10000", "20000", "10000.0001", true},
    {"10000", "8000", "9000", true}, {"10000", "0", "9000", false},
};

TEST_P(ValidacionComprobante, TheCeilingInForce) {
  DialogoFalso dialogo;
  // Cancelling makes the check return false, so its result and the number of openings tell the
  // same story: asked, or not asked.
  dialogo.respuesta = voucher::ServiciosConsumidorFinal::Cancelado;
  voucher::ServiciosConsumidorFinal::Instalar(&dialogo);
  // The blanks around the condition must not hide the final consumer.
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral(" 3 "));
  for (const Tope& c : kTopes) {
    SCOPED_TRACE(c.total);
    w->Inicio.TopeMPEfectivoCF = util::TextoAImporte(QString::fromLatin1(c.efectivo));
    w->Inicio.TopeMPElectronicoCF = util::TextoAImporte(QString::fromLatin1(c.electronico));
    // The total is written straight into the totals, so each case gets its exact amount without
    // entering any lines.
    w->Totales().mTotal = util::TextoAImporte(QString::fromLatin1(c.total));
    dialogo.aperturas = 0;
    EXPECT_EQ(w->MontoMaximoConsFinal(), !c.pide);
    EXPECT_EQ(dialogo.aperturas, c.pide ? 1 : 0);
  }
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  EXPECT_TRUE(w->MontoMaximoConsFinal()) << "another condition is never asked";
}

TEST_P(ValidacionComprobante, TheBuyersIdentification) {
  // Each case moves one limit: a document needs 5 characters, a name 3 and an address 5. Eight
  // nines are refused as a filler, but twelve nines, eight twos and 99999999995 are accepted.
  struct Caso {
    const char* nombre;
    const char* domicilio;
    const char* documento;
    bool basta;
  } casos[] = {
      {"ANA", "SARMIENTO 1", "20111", true},     {"ANA", "SARMIENTO 1", "2011", false},
      {"ANA", "SARMIENTO 1", "99999999", false}, {"ANA", "SARMIENTO 1", "999999999999", true},
      {"ANA", "SARMIENTO 1", "22222222", true},  {"AN", "SARMIENTO 1", "20111", false},
      {"ANA", "CALL", "20111", false},           {"ANA", "CALLE", "99999999995", true},
  };
  DialogoFalso dialogo;
  // With a dialog that cancels, the check can return true only if the data already in the header
  // were enough.
  dialogo.respuesta = voucher::ServiciosConsumidorFinal::Cancelado;
  voucher::ServiciosConsumidorFinal::Instalar(&dialogo);
  w->Inicio.TopeMPEfectivoCF = vb::Currency(10000);
  // Twice the ceiling, so every case goes on to look at the buyer's data.
  w->Totales().mTotal = vb::Currency(20000);
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    w->PoneCampo(QStringLiteral("Nombre"), QString::fromLatin1(c.nombre));
    w->PoneCampo(QStringLiteral("DOMICILIO"), QString::fromLatin1(c.domicilio));
    w->PoneCampo(QStringLiteral("DOCUMENTONUMERO"), QString::fromLatin1(c.documento));
    puesto.operador.Limpiar();
    EXPECT_EQ(w->MontoMaximoConsFinal(), c.basta);
    if (!c.basta) {
      EXPECT_EQ(puesto.operador.Mensajes(),
                QStringList{QStringLiteral("Debe informar los datos del cliente, nombre, domicilio y nro de Documento")})
          << "Cancel stops the save at once";
    }
  }
}

TEST_P(ValidacionComprobante, TheBuyersDataComeBackFromTheDialog) {
  DialogoFalso dialogo;
  voucher::ServiciosConsumidorFinal::Instalar(&dialogo);
  Cliente("2101");
  Linea("3", "2", "3000");
  w->Inicio.TopeMPEfectivoCF = vb::Currency(1000);
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  w->PoneCampo(QStringLiteral("Nombre"), QStringLiteral("X"));
  // First accepted with an empty name ("." fails again), then with the name.
  dialogo.datos = {{QStringLiteral("CONTACTO"), QString()}, {QStringLiteral("CALLE"), QStringLiteral("SARMIENTO 10")},
                   {QStringLiteral("NUMERO_DOCUMENTO"), QString()}, {QStringLiteral("CPOSTAL"), QStringLiteral("2000")},
                   {QStringLiteral("IVA"), QStringLiteral("3")}};
  // Counts the warnings. The first dialog returns an empty name and so brings a second warning; at
  // that point the name is filled in, and the second dialog returns complete data. That makes two
  // openings in all.
  int vueltas = 0;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt.startsWith(QLatin1String("Debe informar los datos del cliente")) && ++vueltas == 2) {
      dialogo.datos[QStringLiteral("CONTACTO")] = QStringLiteral("JUAN PEREZ");
    }
    // A yes/no question gets No and any other box gets OK, so an additional question cannot set
    // off more work in the middle of the loop.
    return static_cast<int>(c.botones == ui::vbYesNo ? ui::vbNo : ui::vbOK);
  });
  // A box or window the script did not foresee throws; catching it here turns it into a failure
  // that shows its text.
  try {
    EXPECT_TRUE(w->MontoMaximoConsFinal()) << Mensajes();
  } catch (const ui::OperadorGuionado::Inesperado& e) {
    FAIL() << e.mensaje.toStdString();
  }
  EXPECT_EQ(dialogo.aperturas, 2);
  // The empty name of the first round came back as a single dot, and that is what the second
  // opening receives. It is too short to count as a name, so the loop goes on.
  EXPECT_EQ(dialogo.recibidos.value(QStringLiteral("CONTACTO")), QStringLiteral("."));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(Campo("DOMICILIO"), QStringLiteral("SARMIENTO 10"));
  // The dialog gave no document, and the field ends up with this number, one that the
  // identification check accepts.
  EXPECT_EQ(Campo("DOCUMENTONUMERO"), QStringLiteral("99999999995"));
  EXPECT_EQ(Campo("CODIGOPOSTAL"), QStringLiteral("2000"));
  EXPECT_EQ(Campo("IDPROVINCIA"), QStringLiteral("12"));  // the customer's own (Mendoza): the dialog gave none
}

TEST_P(ValidacionComprobante, ADialogThatCannotOpenStopsTheSaveWithAMessage) {
  w->Inicio.TopeMPEfectivoCF = vb::Currency(10000);
  w->Totales().mTotal = vb::Currency(20000);
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  // This test installs no dialog, so the check has nothing to open. It must stop the sale instead
  // of letting it pass without identification.
  EXPECT_FALSE(w->MontoMaximoConsFinal());
  // Two messages in a fixed order: first the request for the buyer's data, then the failure to
  // open the window.
  ASSERT_EQ(puesto.operador.Mensajes().size(), 2);
  EXPECT_THAT(puesto.operador.Mensajes()[1].toStdString(), HasSubstr("No se pudo abrir"));
}

// The same identification with the program's own occasional-customer window, driven by keys:
// Esc cancels it (the save stops), F3 accepts it with what was typed, which comes back to the header.
TEST_P(ValidacionComprobante, TheCeilingAndTheBuyersDataOnTheRealOccasionalCustomerWindow) {
  customers::RegistraServiciosClientes();
  // The final consumer's account is configured: accepting registers nothing.
  ModGlobal::GrabaCfg(QStringLiteral("CuentaConsunmidorFinal"), vb::Variant(QStringLiteral("2101")));
  // The modal script below holds both variables by reference: one counts the openings, the other
  // chooses between Esc and F3, so a single script serves both halves of the test.
  int aperturas = 0;
  bool acepta = false;
  puesto.operador.GuionModal(QStringLiteral("FrmCliEventual"), [&](QObject* v) {
    ++aperturas;
    auto* f = static_cast<customers::FrmCliEventual*>(v);
    f->show();
    // The window must be active, the field focused and the pending events processed before any key
    // is sent; otherwise the key could land on another widget and the window would not close.
    QApplication::setActiveWindow(f);
    f->Campo(QStringLiteral("CONTACTO"))->setFocus();
    QApplication::processEvents();
    if (!acepta) {
      Pulsa(Qt::Key_Escape);
      return f->result();
    }
    f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("JUAN PEREZ"));
    f->Pone(QStringLiteral("CALLE"), QStringLiteral("SARMIENTO 10"));
    f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("20111"));
    Pulsa(Qt::Key_F3);
    // The result is read after the key has been handled, because it is the key that accepts or
    // cancels the window.
    return f->result();
  });
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  w->PoneCampo(QStringLiteral("Nombre"), QStringLiteral("X"));
  // The same table as with the fake dialog, so the real window has to be opened in exactly the
  // same cases.
  for (const Tope& c : kTopes) {
    SCOPED_TRACE(c.total);
    w->Inicio.TopeMPEfectivoCF = util::TextoAImporte(QString::fromLatin1(c.efectivo));
    w->Inicio.TopeMPElectronicoCF = util::TextoAImporte(QString::fromLatin1(c.electronico));
    w->Totales().mTotal = util::TextoAImporte(QString::fromLatin1(c.total));
    aperturas = 0;
    puesto.operador.Limpiar();
    EXPECT_EQ(w->MontoMaximoConsFinal(), !c.pide);
    EXPECT_EQ(aperturas, c.pide ? 1 : 0);
  }
  acepta = true;
  aperturas = 0;
  puesto.operador.Limpiar();
  w->Inicio.TopeMPEfectivoCF = vb::Currency(1000);
  w->Totales().mTotal = vb::Currency(20000);
  EXPECT_TRUE(w->MontoMaximoConsFinal()) << Mensajes();
  EXPECT_EQ(aperturas, 1);
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(Campo("DOMICILIO"), QStringLiteral("SARMIENTO 10"));
  EXPECT_EQ(Campo("DOCUMENTONUMERO"), QStringLiteral("20111"));
  // The script refers to local variables of this test, so it is removed before they go out of
  // scope.
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmCliEventual"));
}

// Without this instantiation none of the tests above would run. Each one runs once for every
// engine in kMotores, and the last argument gives each run its name.
INSTANTIATE_TEST_SUITE_P(Motores, ValidacionComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
