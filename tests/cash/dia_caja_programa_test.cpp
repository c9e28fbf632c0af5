// A shop day of box 1 driven through the running program on the demo company, on both engines,
// with the cashier's own ledger kept step by step: the operating date taken from the menu, a
// cash sale, a sale paid by debit card and cash with change, a sale paid in dollars with change
// in pesos, a sale paid by cheque, a credit note refunded in cash, an invoice on account, a sale
// cancelled in the totals dialog, a withdrawal and an income typed in the movement window (Ctrl+P), then the X close
// and the Z close printed on the ticket printer. The close row the Z stores, the payment-means
// rows of the X and the Z ticket (read back from their PDF with pdftotext) hold what the drawer
// holds. A night shift (the operating date the day before the server's) books the voucher on
// screen and the movement on the operating date, and its Z close counts both.
#include <QDir>
#include <QFile>

#include "Caja.h"
#include "CierresPrograma.h"
#include "ProgramaCaja.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "printing/impresor_base.h"
#include "printing/widgets/MotorInformesQt.h"
#include "session/FechaServidor.h"
#include "voucher/form/DemoAMano.h"
#include "platform/vb/Conversion.h"
#include "support/ClicGrilla.h"
#include "voucher/form/TotalesEnPantalla.h"

namespace {

// What the cashier writes down as the day goes: the cash in the drawer, the card coupons, what
// the receipts collected (net of change), what left the drawer, what came in otherwise, the sales,
// what other payment means took (the dollars, in pesos).
struct Libreta {
  double cajon = 0, tarjetas = 0, cobrado = 0, egresos = 0, ingresos = 0, ventas = 0, otros = 0;
  int facturas = 0, notas = 0;
  double devuelto = 0;  // the credit notes' total
};

class DiaCajaPrograma : public cajatest::CierresPrograma {
 protected:
  // The close row and the Z ticket against the ledger.
  void ComoLaLibreta(const Libreta& l, const QString& fecha) {
    const struct {
      const char* columna;
      const char* rotulo;  // the Z ticket's final summary line, when it shows it
      double valor;
    } filas[] = {{"TotalVenta", nullptr, l.ventas},
                 {"TotalCob", nullptr, l.cobrado},
                 {"TotalEfectivo", "EFECTIVO COBRADO", l.cajon},
                 {"TotalTarjetas", nullptr, l.tarjetas},
                 {"TotalOtros", nullptr, l.otros},
                 {"TotalOtrosIngresos", "OTROS INGRESOS", l.ingresos},
                 {"TotalGastos", "EGRESOS", l.egresos},
                 {"DifCaja", "SALDO FINAL", -l.cajon}};  // nothing declared: minus what the drawer holds
    for (const auto& f : filas) {
      SCOPED_TRACE(f.columna);
      EXPECT_DOUBLE_EQ(Cierre(f.columna, fecha), f.valor);
      if (f.rotulo) {
        EXPECT_TRUE(ticketZ.contains(QString::fromLatin1(f.rotulo) + QLatin1Char(' ') + Importe(f.valor)))
            << ticketZ.toStdString();
      }
    }
    EXPECT_TRUE(ticketZ.contains(QStringLiteral("01 ACUMULADO VENTAS %1 %2").arg(l.facturas).arg(Importe(l.ventas + l.devuelto))))
        << ticketZ.toStdString();
    EXPECT_TRUE(ticketZ.contains(QStringLiteral("02 ACUM NOTA DE CREDITO %1 ").arg(l.notas) +
                                 (l.notas ? Importe(-l.devuelto) : QStringLiteral("IVA"))))
        << ticketZ.toStdString();
  }

};

TEST_P(DiaCajaPrograma, TheXAndZClosesHoldWhatTheDrawerHolds) {
  ASSERT_NO_FATAL_FAILURE(cajatest::FechaOperativaPorMenu(*w, puesto.operador, QStringLiteral("15/06/2026")));
  puesto.operador.Limpiar();
  Libreta l;
  // A cash sale.
  ASSERT_NO_FATAL_FAILURE(Venta({{"EF", "242"}}));
  l.ventas += 242, l.cobrado += 242, l.cajon += 242, ++l.facturas;
  // 100 by debit card, 200 in cash: 58 of change out of the drawer.
  ASSERT_NO_FATAL_FAILURE(Venta({{"TD", "100"}, {"EF", "200"}}));
  l.ventas += 242, l.cobrado += 242, l.tarjetas += 100, l.cajon += 200 - 58, ++l.facturas;
  // A quarter dollar at the day's rate (257,50) for a sale of 242: 15,50 of change in pesos.
  ASSERT_NO_FATAL_FAILURE(VentaEnDolares("0,25"));
  l.ventas += 242, l.cobrado += 242, l.otros += 257.5, l.cajon -= 15.5, ++l.facturas;
  // A third-party cheque of 242 typed cell by cell in the payment grid (medium, bank, series,
  // number, due date, amount, the clearing left at its default).
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = qxtest::TotalesEnPantalla(v);
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, ModMediosDePago::Cpte);
    for (const char* texto : {"CH", "17", "A", "123", "30/06/2026", "242", "", ""}) Escribe(QString::fromLatin1(texto));
    if (d->isVisible()) Pulsa(Qt::Key_F2);
    return 0;
  });
  Pulsa(Qt::Key_F2);
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  puesto.operador.Limpiar();
  l.ventas += 242, l.cobrado += 242, l.otros += 242, ++l.facturas;
  // A credit note of 121 to the final consumer, refunded in cash: out of the drawer and off the
  // collections.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "1.3.0000", {{"1", "1"}}));
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  l.ventas -= 121, l.cobrado -= 121, l.cajon -= 121, l.devuelto += 121, ++l.notas;
  // An invoice on account: a sale, nothing into the drawer.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const double aCuenta = util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble();
  ASSERT_NO_FATAL_FAILURE(Graba());
  l.ventas += aCuenta, ++l.facturas;
  // A sale cancelled in the totals dialog: nothing stored.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "1"}}));
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    qxtest::TotalesEnPantalla(v);
    Pulsa(Qt::Key_Escape);
    return 0;
  });
  Pulsa(Qt::Key_F2);
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
  puesto.operador.Limpiar();
  // A withdrawal of 250 and an income of 300.
  ASSERT_NO_FATAL_FAILURE(Movimiento("250"));
  EXPECT_EQ(fechaMovimiento, QStringLiteral("15/06/2026"));
  l.egresos += 250, l.cajon -= 250;
  ASSERT_NO_FATAL_FAILURE(Movimiento("300", "4.1.01"));
  l.ingresos += 300, l.cajon += 300;
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND IDCAJAS = '   1'"), 4) << "two movements of two lines";

  ASSERT_NO_FATAL_FAILURE(Cierres());
  // The X ticket: the live payment-means balances of the box, the drawer's and the card's.
  const QString cajon = QStringLiteral("CAJA EFECTIVO 7 ") + vb::CStr(vb::Variant(vb::Currency::FromDouble(l.cajon)));
  EXPECT_TRUE(ticketX.contains(cajon)) << ticketX.toStdString();
  EXPECT_TRUE(ticketX.contains(QStringLiteral("CAJA DOLARES 1 257,5 DOLARES 0,25 COTIZ. 1030"))) << ticketX.toStdString();
  EXPECT_TRUE(ticketX.contains(QStringLiteral("TARJETA DE DEBITO 1 ") + QString::number(l.tarjetas))) << ticketX.toStdString();
  ASSERT_NO_FATAL_FAILURE(ComoLaLibreta(l, QStringLiteral("15/06/2026")));
  EXPECT_TRUE(ticketZ.contains(cajon)) << ticketZ.toStdString();
  EXPECT_TRUE(ticketZ.contains(QStringLiteral("CAJA DOLARES 1 257,5 DOLARES 0,25 COTIZ. 1030"))) << ticketZ.toStdString();
}

// The night shift: the server's day has turned, the operating date is the day before. The
// voucher on screen takes that date when it is chosen in the menu, so its save books the sale
// there and leaves the operating date where it was; the withdrawal is dated on it too; the
// operating date's Z close holds both.
TEST_P(DiaCajaPrograma, ANightShiftBooksTheVoucherOnScreenAndTheMovementOnTheOperatingDate) {
  const QString servidor = ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  const QString anoche = ModGlobal::FechaServidor().date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  ASSERT_EQ(Campo("FECHA"), servidor);
  ASSERT_NO_FATAL_FAILURE(cajatest::FechaOperativaPorMenu(*w, puesto.operador, anoche));
  EXPECT_EQ(Campo("FECHA"), anoche) << "the voucher on screen takes the operating date";
  puesto.operador.Limpiar();
  Libreta l;
  const QString delServidor = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE FECHA = '%1'").arg(servidor);
  const long antes = Cuenta(delServidor);
  ASSERT_NO_FATAL_FAILURE(Venta({{"EF", "242"}}));
  l.ventas += 242, l.cobrado += 242, l.cajon += 242, ++l.facturas;
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, anoche) << "the save left the operating date";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND FECHA = '%1'").arg(anoche)), 1);
  ASSERT_NO_FATAL_FAILURE(Movimiento("250"));
  EXPECT_EQ(fechaMovimiento, anoche);
  l.egresos += 250, l.cajon -= 250;
  ASSERT_NO_FATAL_FAILURE(Cierres());
  ASSERT_NO_FATAL_FAILURE(ComoLaLibreta(l, anoche));
  EXPECT_EQ(Cuenta(delServidor), antes) << "nothing booked on the server's day";
}

INSTANTIATE_TEST_SUITE_P(Motores, DiaCajaPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
