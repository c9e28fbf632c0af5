// The completion of a voucher loaded from a source, on the demo company and both engines: the
// lines typed with real keys as the copy leaves them, the source's header row opened as the
// acceptance opens it, then the completion: the progress certificate's quantities, the letter
// the customer's VAT condition admits, the due date and the concept, the number fields of each
// start mode, the source's type, the exemptions and the local currency of a converted budget.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/CargaCompletaDemo.h"
#include "voucher/form/OrigenAceptado.h"

namespace Col = ::ColArticulos;

namespace {

// Drives ComandoCargaPendientes::CargaCompletar on one voucher window. Each test types article
// lines with Lineas, opens a source through Origen, sets the mode or flags the case needs, runs
// the completion and reads the result back from the grid, the header fields and the controls. The
// window and the database keep their state between the cases of a loop, so the order of the cases
// matters and the fields a check relies on are set again first. Changes to the source's stored row
// come before Origen, so that the row it opens already carries them.
class CompletaCarga : public qxtest::LineasDeOrigen {
 protected:
  // The source as the acceptance leaves it: its type, key and header row.
  voucher::CargaPendiente Origen(const char* tc, const char* id) { return qxtest::OrigenAceptado(tc, id); }
  QString Celda(int fila, int col) const { return w->MSFlexGrid2->TextMatrix(fila, col); }
};

TEST_P(CompletaCarga, TheCertificatesQuantitiesReplaceTheLinesOnes) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"6", "10", "99999"}, {"9", "4", "99999"}, {"3", "1", "99999"}}));
  struct Caso {
    const char* certificado;
    const char* cantidades[3];
  } casos[] = {
      // Certificate 1 moved 3 + 1 of article 6 and 1 of article 9; certificate 2 only 6 of
      // article 6; article 3 neither: its row stays, with 0.
      {"RM000900000041R   1", {"4", "1", "0"}},
      {"RM000900000041R   2", {"6", "0", "0"}},
      {"", {"6", "0", "0"}},  // no certificate: the quantities stay as they stand
  };
  // The cases run on the same grid in this order. The last one expects 6, 0, 0 because that is
  // what certificate 2 left there, not the 10, 4 and 1 that were typed.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.certificado);
    // The certificate is the source's type and key followed by its number right-aligned in four
    // places, so the type and key must match the source opened on the next line.
    w->Comprobante.CertificadoAvance = QString::fromLatin1(c.certificado);
    voucher::CargaPendiente carga = Origen("RM", "000900000041R");
    voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
    // Three lines need four rows, as the lines start at row 1; with fewer, the reads below would
    // go past the grid.
    ASSERT_GE(w->MSFlexGrid2->Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(util::TextoANumero(Celda(r, Col::Cantidad)), util::TextoANumero(QString::fromLatin1(c.cantidades[r - 1])))
          << "row " << r;
      // The auxiliary quantity has to move together with the visible one: for certificate 1, row 1
      // must hold 4 in both columns.
      EXPECT_EQ(util::TextoANumero(Celda(r, Col::AuxCantidadUD)), util::TextoANumero(QString::fromLatin1(c.cantidades[r - 1])))
          << "row " << r;
    }
  }
  // A quantity of 0 does not tell which article the row holds, so the code proves that the line
  // was kept.
  EXPECT_EQ(vb::Trim(Celda(3, Col::Codigo)), QStringLiteral("3"));
}

// The mode decides where the source's key goes. 000900000041X splits into 0009, 00000041 and X: a
// new invoice gets them in the AP_ fields, the change of an order in its own number fields. As the
// change runs second, it must also end with the AP_ fields empty after the first case filled them.
TEST_P(CompletaCarga, TheHeaderTheDueDateTheConceptAndTheNumberFieldsOfEachMode) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "99999"}}));
  struct Caso {
    const char* modo;
    bool modificacion;
    const char* vencimiento;
    const char* sucursal;
    const char* numero;
    const char* apSucursal;
    const char* apNumero;
    const char* apLetra;
  } casos[] = {
      {"a new invoice", false, "", "", "", "0009", "00000041", "X"},
      {"the change of a stored order", true, "20/06/2026", "0009", "00000041", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    w->Inicio.EsModificacionPedidos = c.modificacion;
    w->PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("PEDIDO "));
    w->PoneCampo(QStringLiteral("Vencimiento"), QString::fromLatin1(c.vencimiento));
    // Emptied before each pass, so a number found afterwards was written by this completion.
    w->PoneCampo(QStringLiteral("SUCURSAL"), QString());
    w->PoneCampo(QStringLiteral("NUMERO"), QString());
    voucher::CargaPendiente carga = Origen("NP", "000900000041X");
    voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
    EXPECT_EQ(vb::Trim(Campo("CUENTA")), QStringLiteral("2101")) << "the source's header";
    // The header copy brings the source's comments; its reference follows them without a blank.
    EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("PEDIDO TELEFONICONP 000900000041X (12/06/2026)"));
    // A due date already entered stays; an empty one becomes the voucher's date.
    EXPECT_EQ(Campo("Vencimiento"), *c.vencimiento ? QString::fromLatin1(c.vencimiento) : Campo("Fecha"));
    if (c.modificacion) {
      EXPECT_EQ(Campo("SUCURSAL"), QString::fromLatin1(c.sucursal));
      EXPECT_EQ(Campo("NUMERO"), QString::fromLatin1(c.numero));
      EXPECT_EQ(Campo("LETRA"), QStringLiteral("X"));
    }
    EXPECT_EQ(Campo("AP_SUCURSAL"), QString::fromLatin1(c.apSucursal));
    EXPECT_EQ(Campo("AP_NUMERO"), QString::fromLatin1(c.apNumero));
    EXPECT_EQ(Campo("AP_LETRA"), QString::fromLatin1(c.apLetra));
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  }
  // Comments ending in blanks: the reference follows their trimmed text.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET COMENTARIOS = 'OBRA  ' WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000041R'"));
  w->Inicio.EsModificacionPedidos = false;
  voucher::CargaPendiente otra = Origen("RM", "000900000041R");
  voucher::ComandoCargaPendientes(*w).CargaCompletar(otra);
  // The date in brackets belongs to the source: 11/06 for this delivery note, 12/06 for the order
  // above.
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("OBRARM 000900000041R (11/06/2026)"));
}

TEST_P(CompletaCarga, TheLetterTheCustomersConditionAdmitsStays) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "99999"}}));
  // The entry joins a visible name and, after 30 blanks, its code. The export cases select it as
  // index 1, which needs exactly one entry in the list before it.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura de Exportacion") + QString(30, QLatin1Char(' ')) + QStringLiteral("eeFC"));
  struct Caso {
    const char* condicion;
    const char* letra;
    bool exportacion;
    bool renumera;
  } casos[] = {
      {"1", "B", false, true}, {"1", "M", false, false}, {"4", "A", false, true}, {"4", "C", false, false},
      {"6", "A", false, false}, {"1", "B", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.condicion) + " " + c.letra + (c.exportacion ? " export" : ""));
    // The condition is changed on the order's own header row, not on the customer's record.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET CONDICIONIVA = %1 WHERE TC = 'NP' AND IDCOMPROBANTE = '000900000041X'")
                       .arg(QLatin1String(c.condicion)));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(c.exportacion ? 1 : 0);
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(c.letra));
    // A marker number: if it is gone after the completion, the voucher was renumbered. Condition 1
    // with letter B loses it, but the same pair under the export type keeps it.
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("99999999"));
    voucher::CargaPendiente carga = Origen("NP", "000900000041X");
    voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
    EXPECT_EQ(Campo("NUMERO") != QStringLiteral("99999999"), c.renumera) << Campo("LETRA").toStdString();
    if (!c.renumera) {
      EXPECT_EQ(Campo("LETRA"), QString::fromLatin1(c.letra));
    }
  }
}

// Both sources store 1, 0, 1. The budget must hand over each flag separately, so services stay
// unticked; the FP must end with all three off, although the budget's case has just ticked two of
// them.
TEST_P(CompletaCarga, TheExemptionsOfTheSourceAndAProformaMadeAnInvoice) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "99999"}}));
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET EXENTOIVAARTICULOS = 1, EXENTOIVASERVICIOS = 0, EXENTOIVAOTROS = 1 "
                                "WHERE IDCOMPROBANTE = '000900000001X' AND TC IN ('FP', 'PR')"));
  struct Caso {
    const char* tc;
    bool articulos, servicios, otros;
  } casos[] = {{"PR", true, false, true}, {"FP", false, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    voucher::CargaPendiente carga = Origen(c.tc, "000900000001X");
    voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
    EXPECT_EQ(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkInsumosExentos"))->isChecked(), c.articulos);
    EXPECT_EQ(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkServiciosExentos"))->isChecked(), c.servicios);
    EXPECT_EQ(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkOtrosExentos"))->isChecked(), c.otros);
  }
}

TEST_P(CompletaCarga, AConvertedBudgetStaysInTheLocalCurrencyAndTheDeliveryIsTakenOver) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "99999"}}));
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET MONEDA = '2', COTIZACION = 950 WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000001X'"));
  w->Comprobante.PideNroReparto = true;
  voucher::CargaPendiente carga = Origen("PR", "000900000001X");
  // With this flag set, the stored currency 2 at 950 must give way to currency 1 at rate 1, with
  // the currency box locked.
  carga.MonedaConvertida = true;
  w->Cabecera.IdRepartoRM = 7;
  voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("1"));
  EXPECT_EQ(w->Comprobante.CotizacionCpte, vb::Currency(1));
  EXPECT_FALSE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->isEnabled());
  // The completion clears the flag in the caller's own object, so the conversion is marked as
  // dealt with.
  EXPECT_FALSE(carga.MonedaConvertida);
  EXPECT_EQ(w->Cabecera.IdReparto, 7);
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->text(), QStringLiteral("7"));
  // Without the delivery box the delivery is not touched.
  w->Comprobante.PideNroReparto = false;
  // Removes the 7 left by the first completion; otherwise the final check for an empty box could
  // not pass.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->clear();
  voucher::CargaPendiente otra = Origen("PR", "000900000001X");
  w->Cabecera.IdRepartoRM = 9;
  voucher::ComandoCargaPendientes(*w).CargaCompletar(otra);
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->text().isEmpty());
}

// Runs every test above once for each engine in kMotores; a new TEST_P of this class needs no
// registration of its own.
INSTANTIATE_TEST_SUITE_P(Motores, CompletaCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
