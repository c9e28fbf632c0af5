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
#include "voucher/payment/widgets/FrmCotiz.h"

namespace {

// What the cashier writes down as the day goes: the cash in the drawer, the card coupons, what
// the receipts collected (net of change), what left the drawer, what came in otherwise, the sales,
// what other payment means took (the dollars, in pesos).
struct Libreta {
  double cajon = 0, tarjetas = 0, cobrado = 0, egresos = 0, ingresos = 0, ventas = 0, otros = 0;
  int facturas = 0, notas = 0;
  double devuelto = 0;  // the credit notes' total
};

class DiaCajaPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QDir fuente(qxtest::CarpetaInformes());
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n));
    util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
    impresor.FijaMotor(std::make_shared<printing::MotorInformesQt>());
    pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("cierre.pdf"));
    impresor.FijaImpresoras({{QStringLiteral("TICKET 80MM"), QStringLiteral("USB001"), pdf}});
    impresor.SetImpresoraNombre(QStringLiteral("TICKET 80MM"));
  }

  // A cash invoice of 242 for the final consumer (two of article 1), paid as `pagos` (medium and
  // amount typed in the quick-entry boxes of the totals dialog), then F2.
  void Venta(std::initializer_list<std::pair<const char*, const char*>> pagos) {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
      auto* d = qxtest::TotalesEnPantalla(v);
      for (const auto& [medio, importe] : pagos) {
        d->TxtAux1->setFocus();
        QApplication::processEvents();
        d->TxtAux1->selectAll();
        Escribe(QString::fromLatin1(medio));
        d->TxtAux2->selectAll();
        Escribe(QString::fromLatin1(importe));
      }
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      return 0;
    });
    Pulsa(Qt::Key_F2);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // Ctrl+P: in "Movimientos de Caja" the operator records a withdrawal, or an income against
  // `contra`, of `importe` (typed, Enter, F2), then leaves with Esc.
  void Movimiento(const char* importe, const char* contra = nullptr) {
    puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
      auto* f = dynamic_cast<cash::FrmSalidaCaja*>(v);
      if (!f) return 0;
      f->show();
      QApplication::setActiveWindow(f);
      fechaMovimiento = f->Campo(QStringLiteral("Fecha"))->text();
      if (contra) {
        f->CmbTipo->setFocus();
        QApplication::processEvents();
        Pulsa(Qt::Key_Down);
        QLineEdit* c = f->Campo(QStringLiteral("CuentaContra"));
        c->setFocus();
        QApplication::processEvents();
        c->selectAll();
        Escribe(QString::fromLatin1(contra));
      }
      QLineEdit* i = f->Campo(QStringLiteral("Importe"));
      i->setFocus();
      QApplication::processEvents();
      i->selectAll();
      Escribe(QString::fromLatin1(importe));
      Pulsa(Qt::Key_F2);
      Pulsa(Qt::Key_Escape);
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_P, Qt::ControlModifier);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmSalidaCaja"));
    EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // Ctrl+Z: in "CIERRE Z" the X close printed on the ticket printer (its text kept), then the Z.
  void Cierres() {
    ui::TerminacionDePrueba fin(false);
    puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&](QObject* v) {
      auto* z = dynamic_cast<cash::frmCierreZVentas*>(v);
      if (!z) return 0;
      z->show();
      QApplication::setActiveWindow(z);
      z->cmdCierreX->setFocus();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      LeeTicket(ticketX);
      QFile::remove(pdf);
      z->CmdImprimir->setFocus();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fin.Veces(), 1) << Mensajes();
    LeeTicket(ticketZ);
  }
  // The ticket printed last, read back with pdftotext, its blanks run together ("" when none).
  void LeeTicket(QString& destino) const {
    destino.clear();
    if (!QFile::exists(pdf)) return;
    QX_TEXTO_PDF(texto, pdf);
    destino = texto.simplified();
  }
  // The close row of box 1 for `fecha`, column by column.
  double Cierre(const char* columna, const QString& fecha) const {
    return Numero(QStringLiteral("SELECT %1 FROM V_MV_CIERRECAJA WHERE IdCaja = '   1' AND FechaOperativa = '%2'")
                      .arg(QLatin1String(columna), fecha));
  }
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

  // An amount as the print rows carry it ("434", "-15,5").
  static QString Importe(double v) { return vb::CStr(vb::Variant(vb::Currency::FromDouble(v))); }

  QString pdf, ticketX, ticketZ, fechaMovimiento;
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
  puesto.operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
    auto* v = static_cast<payment::FrmCotiz*>(o);
    v->show();
    QApplication::setActiveWindow(v);
    v->TxtCantidad->setFocus();
    QApplication::processEvents();
    Escribe(QStringLiteral("0,25"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    return v->result();
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba("US"));
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmCotiz"));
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
