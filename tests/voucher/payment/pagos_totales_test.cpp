// The payment totals, the default cash payment, the change and the removal of payment rows.
#include "voucher/payment/Pagos.h"

using namespace pagostest;

namespace {

// Puts payment rows in the grid of the totals dialog and checks what its totals, labels and extra
// rows become. ObtieneTotales adds up rows and discounts, MuestraVuelto words the difference as
// change or shortfall, and MediosPagoDefault also proposes or adds a cash payment. The grid and
// the text boxes are shared state, so a second call sees what the first one wrote. Payments start
// at row 1, and the amount due is 100 unless a test sets another.
class Totales : public Pagos {};

TEST_P(Totales, EfectivoDeMasAgregaLaFilaDeVueltoNegativa) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("EF"), QStringLiteral("120"));
  D().MediosPagoDefault();
  ASSERT_EQ(G().Rows(), 3);
  EXPECT_EQ(Celda(2, MP::Cpte), "EF");
  EXPECT_EQ(Celda(2, MP::Descripcion), "CAJA EFECTIVO");
  EXPECT_EQ(util::TextoAImporte(Celda(2, MP::Importe)), M("-20"));
  EXPECT_EQ(G().ColorFondoCelda(2, MP::Importe), ui::RGB(255, 0, 0));
  EXPECT_EQ(G().ColorFondoCelda(1, MP::Importe), ui::RGB(255, 255, 255));
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Cobrado->text()), M("100"));
  EXPECT_EQ(util::TextoAImporte(D().TxtAnticipo->text()), M("0"));
  // The label still tells the 20 to hand back, although the collected total already nets the new
  // row: 120 - 20 = 100.
  EXPECT_EQ(D().lblVuelto->text(), "Su vuelto: 20,00");
  // The change row makes the balance zero: a second pass adds nothing.
  D().MediosPagoDefault();
  EXPECT_EQ(G().Rows(), 3);
  D().MuestraVuelto();
  EXPECT_EQ(D().lblVuelto->text(), "Su vuelto: 0");
}

TEST_P(Totales, ConLaGrillaVaciaProponeElMedioContadoYElSaldo) {
  QX_ABRIR({});
  D().MediosPagoDefault();
  EXPECT_EQ(D().TxtAux1->text(), "EF");
  EXPECT_EQ(D().LblDescAux->text(), "CAJA EFECTIVO");
  EXPECT_EQ(util::TextoAImporte(D().TxtAux2->text()), M("100"));
  EXPECT_EQ(D().lblVuelto->text(), "Faltante: 100,00");
  EXPECT_EQ(Celda(1, MP::Cpte), "");  // nothing is written into the grid for a shortfall
}

TEST_P(Totales, LosDescuentosOtorgadosCuentanComoPagoYElRecargoDeUnaMarca) {
  QX_ABRIR({});
  D().TxtTot_Descuentos->setText(QStringLiteral("10"));
  Fila(1, QStringLiteral("VI"), QStringLiteral("60"));
  // The number after @ is the surcharge of this row. It raises the amount due and leaves the
  // credits total alone, while the discount of 10 joins the 60 as money paid.
  G().SetTextMatrix(1, MP::Observaciones, QStringLiteral("@5"));
  bool error = false;
  D().ObtieneTotales(error);
  EXPECT_FALSE(error);
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Cobrado->text()), M("70"));
  EXPECT_EQ(util::TextoAImporte(D().TxtImporteRecargo->text()), M("5"));
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Creditos->text()), M("0"));
  EXPECT_EQ(Celda(1, MP::Importe), "60,00");
  D().MuestraVuelto();
  EXPECT_EQ(D().lblVuelto->text(), "Faltante: 35,00");  // (100 + 5) - 70
}

TEST_P(Totales, UnaFilaNegativaIgualAlTotalEsUnDuplicado) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("EF"), QStringLiteral("-100"));
  // The answer has to be queued first, because ObtieneTotales shows its message while it runs.
  operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Medios de pago incorrectos, verifique duplicados."));
  bool error = false;
  D().ObtieneTotales(error);
  EXPECT_TRUE(error);
  EXPECT_EQ(operador.Ultima().titulo, "Aviso");
}

TEST_P(Totales, NiProveedoresNiSinMedioContadoRecibenElMedioPorDefecto) {
  QX_ABRIR({});
  // 150 against 100 would otherwise bring a change row of -50. The supplier flag holds it back
  // first; then, with the flag lifted, a blank cash method does so on its own, though the label
  // still reports the 50.
  Fila(1, QStringLiteral("EF"), QStringLiteral("150"));
  D().pEsProveedores = true;
  D().MediosPagoDefault();
  EXPECT_EQ(G().Rows(), 2);
  D().pEsProveedores = false;
  D().MedioPagoContado = QStringLiteral(" ");
  D().MediosPagoDefault();
  EXPECT_EQ(G().Rows(), 2);
  EXPECT_EQ(D().lblVuelto->text(), "Su vuelto: 50,00");
}

TEST_P(Totales, UnPedidoDeCocinaCobraSuImporte) {
  QX_ABRIR({});
  // This amount takes the place of the voucher's 100 in the debits, in the proposed payment and in
  // the shortfall.
  D().pTotalCobrarComanda = M("50");
  D().MediosPagoDefault();
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Debitos->text()), M("50"));
  EXPECT_EQ(util::TextoAImporte(D().TxtAux2->text()), M("50"));
  EXPECT_EQ(D().lblVuelto->text(), "Faltante: 50,00");
}

TEST_P(Totales, ChequeDuplicadoPorBancoSerieYNumeroSinSeparadores) {
  QX_ABRIR({});
  G().SetRows(5);
  const auto cheque = [&](int f, const char* banco, const char* serie, const char* numero) {
    G().SetTextMatrix(f, MP::CodBco, QString::fromLatin1(banco));
    G().SetTextMatrix(f, MP::Serie, QString::fromLatin1(serie));
    G().SetTextMatrix(f, MP::Numero, QString::fromLatin1(numero));
  };
  // The stored cheque reads 0017 + A + 123456. Bank 001 with cheque 7A123456 joins to the same
  // text and so matches too, and letter case is ignored.
  cheque(2, "0017", "A", "123456");
  // The search skips the current row, so the cursor waits on the empty row 4 while row 2 holds the
  // cheque.
  G().MoverA(4, 0);
  struct Caso {
    const char* banco;
    const char* cheque;
    bool duplicado;
  };
  for (const Caso& c : {Caso{"0017", "A123456", true}, Caso{"0017", "a123456", true}, Caso{"001", "7A123456", true},
                        Caso{"0017", "B123456", false}}) {
    std::int16_t fila = 0;
    EXPECT_EQ(D().PagoCpteMPDuplicado(QString::fromLatin1(c.banco), QString::fromLatin1(c.cheque), fila), c.duplicado)
        << c.banco << c.cheque;
    EXPECT_EQ(fila, c.duplicado ? 2 : 0);
  }
  // The current row itself is no duplicate.
  G().MoverA(2, 0);
  std::int16_t fila = 0;
  EXPECT_FALSE(D().PagoCpteMPDuplicado(QStringLiteral("0017"), QStringLiteral("A123456"), fila));
}

TEST_P(Totales, QuitarUnaFilaLaBorraOVaciaLaUnica) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("EF"), QStringLiteral("30"));
  Fila(2, QStringLiteral("VI"), QStringLiteral("40"));
  // The VI row moves up to row 1 and the total is recalculated within the call. The second removal
  // finds a single payment row, which is emptied but kept, so the grid stays at two rows.
  D().PagoCpteMPVaciaLinea(1);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(Celda(1, MP::Cpte), "VI");
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Cobrado->text()), M("40"));
  D().PagoCpteMPVaciaLinea(1);
  EXPECT_EQ(G().Rows(), 2);
  EXPECT_EQ(Celda(1, MP::Cpte), "");
  EXPECT_EQ(util::TextoAImporte(D().TxtTot_Cobrado->text()), M("0"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Totales, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
