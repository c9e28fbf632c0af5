// The medium, amount and cheque cells of the payment grid, the card instalment plan and the
// card-terminal charge of a row.
#include "data/DB_Dll.h"
#include "voucher/payment/Pagos.h"

using namespace pagostest;

namespace {

// Adds nothing to the Pagos fixture; it only gives these tests a suite name of their own, which
// the instantiation at the end pairs with the engines. ValidaCelda takes a column and a value but
// no row, so each check acts on the row the test last worked on through Fila or MoverA.
class Celdas : public Pagos {};

// The check of the medium cell is what opens the plan window, so the fake must be registered
// before ValidaCelda runs. The row enters with 1000, the plan adds 150, and the row must end at
// 1150 with the surcharge noted in its remark.
TEST_P(Celdas, LaTarjetaConPlanRecargadoCobraElRecargoYLoMarca) {
  QX_ABRIR({});
  auto cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
  cuotas->recargo = M("150");
  Fila(1, QStringLiteral("VI"), QStringLiteral("1000"));
  D().pTotal = M("1000");
  ValidaCelda("MP_CUENTA", QStringLiteral("VI"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(cuotas->veces, 1);
  // One unload for one opening: the dialog has to release the plan window after reading its
  // results.
  EXPECT_EQ(cuotas->descargas, 1);
  EXPECT_EQ(cuotas->totalRecibido, M("1000"));
  EXPECT_EQ(cuotas->pCuenta, "1.1.07");
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("1150"));
  // The remark holds the surcharge behind an '@' marker, so mid(1) drops the marker before the
  // rest is read as an amount. The next line checks the marker itself.
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Observaciones).mid(1)), M("150"));
  EXPECT_TRUE(Celda(1, MP::Observaciones).startsWith('@'));
  EXPECT_EQ(Celda(1, MP::Cuotas), "3");
  EXPECT_EQ(Celda(1, MP::Descripcion), "VISA CUOTAS");
  EXPECT_EQ(Celda(1, MP::AuxMedioDePago), "TJ");
  EXPECT_EQ(Celda(1, MP::Cotizacion), "1");
  EXPECT_EQ(D().Pagos.RecargoPlan, M("150"));
  EXPECT_EQ(D().RecargoTarjeta, M("0"));  // the voucher's own surcharge lines stay apart
  EXPECT_EQ(D().TxtAux2->text(), QStringLiteral("1150,00")) << "the amount box shows the row's amount formatted";

  // A second card row whose plan is cancelled starts from no plan, not from the first row's.
  cuotas->acepta = false;
  // These two totals fix the balance the second row must pick up: 1400 of debits less 1150
  // collected leaves 250. Row 2 is created with a blank amount so that the balance has a cell to
  // fill.
  D().TxtTot_Cobrado->setText(QStringLiteral("1150"));
  D().TxtTot_Debitos->setText(QStringLiteral("1400"));
  Fila(2, QStringLiteral("VI"), QString());
  ValidaCelda("MP_CUENTA", QStringLiteral("VI"));
  // The first row left a surcharge of 150 in the same dialog. One instalment and two zeros here
  // show that those members are reset before the plan is asked for, and not only when one is
  // accepted.
  EXPECT_EQ(D().CuotasTarjeta, 1);
  EXPECT_EQ(D().ImporteTarjeta, M("0"));
  EXPECT_EQ(D().Pagos.RecargoPlan, M("0"));
  EXPECT_FALSE(Celda(2, MP::Observaciones).startsWith('@'));
  EXPECT_EQ(util::TextoAImporte(Celda(2, MP::Importe)), M("250"));  // the outstanding balance
}

// No FrmCuotas is registered here, although VI is a medium that asks for a plan. The missing
// window must raise no validation error: the row keeps its own 80 and gets no '@' remark.
TEST_P(Celdas, SinVentanaDeCuotasElPlanCuentaComoCancelado) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("VI"), QStringLiteral("80"));
  ValidaCelda("MP_CUENTA", QStringLiteral("VI"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("80"));
  EXPECT_EQ(Celda(1, MP::Observaciones), "");
}

// Covers two cards that never reach the plan window. TD has its data cells filled with "1" in
// place of asking for them, while SP is given only its description and leaves those cells blank.
TEST_P(Celdas, LaTarjetaQueNoPideDatosLlenaUnosYLaQueNoTieneMarcaNoToca) {
  QX_ABRIR({});
  auto cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
  Fila(1, QStringLiteral("TD"), QStringLiteral("100"));
  ValidaCelda("MP_CUENTA", QStringLiteral("TD"));
  for (int c : {int(MP::SocioNro), int(MP::CuponNro), int(MP::Autorizacion), int(MP::Observaciones)}) EXPECT_EQ(Celda(1, c), "1") << c;
  EXPECT_EQ(cuotas->veces, 0);  // TD has no surcharged plan
  Fila(2, QStringLiteral("SP"), QStringLiteral("100"));
  ValidaCelda("MP_CUENTA", QStringLiteral("SP"));
  // Walks the columns by number, so it also covers whatever lies between the two ends. Reordering
  // the MP columns would change what this loop checks.
  for (int c = MP::SocioNro; c <= MP::Observaciones; ++c) EXPECT_EQ(Celda(2, c), "") << c;
  EXPECT_EQ(Celda(2, MP::Descripcion), "TARJETA SIMPLE");
}

// The one authorization row ties CAJERO to account 1.1.01, the cash account. EF therefore passes,
// while VI, whose account is 1.1.07, is refused. The blank and unknown codes are then refused with
// messages of their own, not with the authorization one.
TEST_P(Celdas, ElMedioNoAutorizadoYElVacioSeRechazan) {
  QX_ABRIR({QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.01', 'CAJERO')")});
  data::SesionDatos::Actual().UsuarioActual = QStringLiteral("CAJERO");
  Fila(1, QString(), QString());
  ValidaCelda("MP_CUENTA", QStringLiteral("EF"));
  EXPECT_FALSE(D().ErrorValidacion);
  ValidaCelda("MP_CUENTA", QStringLiteral("VI"));
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_EQ(UltimoMensaje(), "No esta Autorizado para utilizar este Medio de Pago");
  EXPECT_EQ(operador.Ultima().titulo, "Aviso al operador!!");
  ValidaCelda("MP_CUENTA", QString());
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_TRUE(UltimoMensaje().startsWith("Debe informar el Medio de Pago\r"));
  ValidaCelda("MP_CUENTA", QStringLiteral("ZZ"));
  EXPECT_TRUE(D().ErrorValidacion);
  // Only the start of the message and one entry are compared, as the rest lists the media found in
  // the database. Lines within the heading end in a bare \r, but each listed medium ends in \r\n.
  EXPECT_TRUE(UltimoMensaje().startsWith("Tipo de Movimiento Incorrecto!!!\r\rPosibles Valores:\r")) << UltimoMensaje().toStdString();
  EXPECT_TRUE(UltimoMensaje().contains("EF: CAJA EFECTIVO\r\n"));
}

// The table runs the amount check under both values of pEsProveedores. One leading minus passes in
// either mode and a decimal comma is a valid number, but a blank, letters or a doubled minus are
// refused.
TEST_P(Celdas, ElImporteDebeSerUnNumeroYEnVentasAdmiteElSigno) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("EF"), QString());
  struct Caso {
    const char* valor;
    bool proveedores;
    bool falla;
  };
  for (const Caso& c : {Caso{"", false, true}, Caso{"abc", false, true}, Caso{"-250", false, false}, Caso{"12,5", false, false},
                        Caso{"-250", true, false}, Caso{"--250", true, true}}) {
    // Set on every pass because all the cases share one dialog, and the flag of the case before
    // would otherwise carry over.
    D().pEsProveedores = c.proveedores;
    ValidaCelda("MP_IMPORTE", QString::fromLatin1(c.valor));
    EXPECT_EQ(D().ErrorValidacion, c.falla) << c.valor;
  }
  // The last case left the flag on and an error raised, so a sale is restored before looking at
  // what an accepted negative amount leaves in the grid: the text as typed, on a red background.
  D().pEsProveedores = false;
  ValidaCelda("MP_IMPORTE", QStringLiteral("-250"));
  EXPECT_EQ(Celda(1, MP::Importe), "-250");
  EXPECT_EQ(G().ColorFondoCelda(1, MP::Importe), ui::RGB(255, 0, 0));
}

TEST_P(Celdas, BancoClearingYVencimientoDeUnCheque) {
  QX_ABRIR({});
  // The voucher date is the lower limit for the due date. With 10/05/2025 here, 09/05/2025 is
  // refused and 10/05/2025 itself is accepted, so the limit is inclusive. 31/02/2025 fails
  // earlier, as it is no date at all.
  D().pFechaCpte = QStringLiteral("10/05/2025");
  Fila(1, QStringLiteral("CH"), QStringLiteral("500"));
  struct Caso {
    const char* campo;
    const char* valor;
    const char* mensaje;  // nullptr: accepted
  };
  // The cases run in order on the same cheque row, and a refused value is followed by an accepted
  // one for most fields, which also shows that ErrorValidacion is cleared by the next good value.
  for (const Caso& c : {Caso{"MP_BANCO", "99", "Codigo de Banco Inexistente!!1"}, Caso{"MP_BANCO", "17", nullptr},
                        Caso{"MP_CLEARING", "36", "Campo Clearing: Valor incorrecto"},
                        Caso{"MP_CLEARING", "x", "Campo Clearing: Se requiere un valor numerico"},
                        Caso{"MP_CLEARING", "72", nullptr},
                        Caso{"MP_VENCIMIENTO", "09/05/2025",
                             "Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (10/05/2025)"},
                        Caso{"MP_VENCIMIENTO", "10/05/2025", nullptr},
                        Caso{"MP_VENCIMIENTO", "31/02/2025", "Campo Vencimiento: Se requiere una Fecha"},
                        Caso{"MP_COMPROBANTE", "12a", "Numero Comprobante: Se requiere un valor numerico"},
                        Caso{"MP_COMPROBANTE", "123456", nullptr}, Caso{"MP_SERIE", "A", nullptr}}) {
    // Forgets the boxes shown so far. Accepted cases expect an empty last message, and without
    // this they would still see the message of the refused case before them.
    operador.Limpiar();
    ValidaCelda(c.campo, QString::fromLatin1(c.valor));
    EXPECT_EQ(D().ErrorValidacion, c.mensaje != nullptr) << c.campo << " " << c.valor;
    EXPECT_EQ(UltimoMensaje(), c.mensaje ? QString::fromLatin1(c.mensaje) : QString()) << c.campo << " " << c.valor;
  }
  // The bank's name was written by the accepted bank code.
  ValidaCelda("MP_BANCO", QStringLiteral("17"));
  EXPECT_EQ(Celda(1, MP::Banco), "BANCO BBVA");
  // A blank clearing on a row with a bank becomes 48; without a bank it stays blank.
  G().SetTextMatrix(1, MP::CodBco, QStringLiteral("17"));
  ValidaCelda("MP_CLEARING", QString());
  EXPECT_FALSE(D().ErrorValidacion);
  // The default has to reach both places: the value the check hands back and the edit box the
  // operator sees. If only one changed, the box and the cell could disagree.
  EXPECT_EQ(valorFinal, "48");
  EXPECT_EQ(D().txtEdit2->text(), "48");
  Fila(2, QStringLiteral("EF"), QStringLiteral("10"));
  ValidaCelda("MP_CLEARING", QString());
  EXPECT_EQ(valorFinal, "");
  // A cash row may leave the bank blank.
  ValidaCelda("MP_BANCO", QString());
  EXPECT_FALSE(D().ErrorValidacion);
}

// The terminal is asked for 1000 and reports 1150.5. The difference of 150.5 must go to the remark
// as "@150.5" and to the surcharge box, and the row must take the amount really charged.
TEST_P(Celdas, LaTerminalQueCobraDeMasMarcaLaDiferenciaYQuedaEnElRegistro) {
  QX_ABRIR({});
  auto point = qxtest::RegistraVentana(QStringLiteral("frmPagoPoint"), std::make_shared<qxtest::PagoPointFalso>());
  point->cobra = M("1150.5");
  auto comprobante = std::make_shared<qxtest::ComprobantePagoFalso>();
  comprobante->sucursal = QStringLiteral("0001");
  comprobante->numero = QStringLiteral("00000042");
  comprobante->letra = QStringLiteral("B");
  voucher::ServiciosPago::Actual().ventana = comprobante;
  // The padding is deliberate: the terminal window must receive "3", and the reference must start
  // with "VTA-3-", with no blanks in it.
  session::EstadoConfiguracion::Actual().CajaActual = QStringLiteral("  3");
  D().pTipoCpte = QStringLiteral("FC");
  Fila(1, QStringLiteral("MP"), QString());
  // Zero instalments is the value to be corrected: after the charge the cell must read 1. The next
  // test starts from 3 and shows that a count already present is kept.
  G().SetTextMatrix(1, MP::Cuotas, QStringLiteral("0"));
  ValidaCelda("MP_IMPORTE", QStringLiteral("1000"));
  // (The charge then runs the accept, whose checks this unloaded dialog does not pass.)
  EXPECT_EQ(point->veces, 1);
  EXPECT_EQ(point->importePedido, M("1000"));
  EXPECT_EQ(point->caja, "3");
  EXPECT_TRUE(point->referencia.startsWith("VTA-3-"));
  // Six characters of "VTA-3-" and fourteen more for the date and time, as in yyyymmddhhmmss. A
  // longer cash box number would lengthen the first part.
  EXPECT_EQ(point->referencia.size(), 6 + 14);
  EXPECT_EQ(point->medio, "MP");
  // Branch, number and letter of the voucher joined without separators: 0001, 00000042 and B.
  EXPECT_EQ(point->idComprobante, "000100000042B");
  EXPECT_EQ(Celda(1, MP::Observaciones), "@150.5");
  EXPECT_EQ(util::TextoAImporte(D().TxtImporteRecargo->text()), M("150.5"));
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("1150.5"));
  EXPECT_EQ(Celda(1, MP::Cuotas), "1");
  EXPECT_EQ(Celda(1, MP::SocioNro), "1");
  EXPECT_TRUE(D().Aceptando);
  // The approval is in the voucher action log at once.
  ado::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES");
  data::SesionDatos::Actual().DbDllPrincipal().AbrirRecordset(sql, rs);
  ASSERT_FALSE(rs.Eof());
  const QString texto = util::TextoCampo(rs.Fields(QStringLiteral("SYSTEMUSER")));
  // The log holds the amount as a plain number with a point, 1150.5, whereas the question to the
  // operator below shows it formatted as 1.150,50. The two texts cannot share one expected string.
  EXPECT_TRUE(texto.contains("1150.5")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(point->referencia)) << texto.toStdString();

  // Cancelling afterwards asks, naming the amount and the reference; No keeps the dialog.
  operador.ResponderMsgBox(ui::vbNo);
  // The charge has already been made, so leaving the dialog depends on the operator's answer: No
  // gives false and keeps it open, Yes gives true.
  EXPECT_FALSE(D().PuedeCancelarConCobros());
  EXPECT_TRUE(operador.Ultima().prompt.contains(point->referencia));
  EXPECT_TRUE(operador.Ultima().prompt.contains("1.150,50"));
  operador.ResponderMsgBox(ui::vbYes);
  EXPECT_TRUE(D().PuedeCancelarConCobros());
}

// The fake is given no amount to charge, so it charges what it is asked. With no difference there
// is no '@' mark: the terminal's remark is appended to the one already in the cell after " | ".
TEST_P(Celdas, LaTerminalExactaGuardaSuObservacionYLaRechazadaNoTocaLaFila) {
  QX_ABRIR({});
  auto point = qxtest::RegistraVentana(QStringLiteral("frmPagoPoint"), std::make_shared<qxtest::PagoPointFalso>());
  Fila(1, QStringLiteral("MP"), QStringLiteral("200"));
  G().SetTextMatrix(1, MP::Observaciones, QStringLiteral("cliente habitual"));
  G().SetTextMatrix(1, MP::Cuotas, QStringLiteral("3"));
  int fila = 1;
  EXPECT_TRUE(D().ProcesarPagoPointFila(fila));
  EXPECT_EQ(Celda(1, MP::Observaciones), "cliente habitual | " + point->observacion);
  EXPECT_EQ(Celda(1, MP::Cuotas), "3");
  EXPECT_EQ(util::TextoAImporte(D().TxtImporteRecargo->text()), M("0"));
  // The approved charge may have set this flag. It is cleared so that the last check proves the
  // rejected charge did not start the accept.
  D().Aceptando = false;
  point->aprueba = false;
  Fila(2, QStringLiteral("MP"), QString());
  ValidaCelda("MP_IMPORTE", QStringLiteral("300"));
  EXPECT_TRUE(D().ErrorValidacion);
  // A rejection raises the validation error but leaves the typed 300 in the cell, so the operator
  // can try again without entering it anew.
  EXPECT_EQ(Celda(2, MP::Importe), "300");
  EXPECT_EQ(Celda(2, MP::Observaciones), "");
  EXPECT_FALSE(D().Aceptando);
}

// Each refusal is given a single cause. First the amount is a valid 200 and no terminal window is
// registered; then the window exists and the amount is zero. The fake's counter shows that it was
// not opened in the second case.
TEST_P(Celdas, SinTerminalOConImporteCeroSoloAvisa) {
  QX_ABRIR({});
  Fila(1, QStringLiteral("MP"), QStringLiteral("200"));
  operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Este programa no tiene habilitado el cobro con Mercado Pago Point."));
  int fila = 0;
  EXPECT_FALSE(D().ProcesarPagoPointFila(fila));
  auto point = qxtest::RegistraVentana(QStringLiteral("frmPagoPoint"), std::make_shared<qxtest::PagoPointFalso>());
  G().SetTextMatrix(1, MP::Importe, QStringLiteral("0"));
  operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El importe del medio Mercado Pago Point debe ser mayor a cero."));
  EXPECT_FALSE(D().ProcesarPagoPointFila(fila));
  EXPECT_EQ(point->veces, 0);
  EXPECT_EQ(operador.Ultima().titulo, "Aviso al operador");
  EXPECT_TRUE(D().PuedeCancelarConCobros());  // nothing charged: no question
  // No voucher window is supplied in this test, so there are no parts to compose an id from and
  // "0" stands for it.
  EXPECT_EQ(D().IdComprobanteAbierto(), "0");
}

// The stored cheque has its bank padded to four characters and its series and number joined as
// 'A-123456'. The search by "17" must still find it, and the row gets the two parts in separate
// cells, A and 123456.
TEST_P(Celdas, ElChequeDeCarteraLlenaLaFilaYElRepetidoQuitaLaAnterior) {
  QX_ABRIR({QStringLiteral("INSERT INTO MV_CHEQUES (IdBanco, CUENTA, NroComprobanteBancario, Importe, FECHA, PROPIO, ENCARTERA, "
                           "VENCIMIENTO, CLEARING, CUENTAORIGEN) VALUES ('  17', '1.1.03', 'A-123456', 1500, '01/03/2025', 0, 1, "
                           "'10/05/2025', 48, '1002')")});
  D().pEsProveedores = true;
  G().SetRows(6);
  G().MoverA(3, 0);
  D().AgregaCheque(QStringLiteral("17"), QStringLiteral("A-123456"));
  ASSERT_EQ(G().Rows(), 7);  // an empty row appended
  EXPECT_EQ(G().Row(), 3);
  EXPECT_EQ(Celda(3, MP::Cpte), "CH");
  EXPECT_EQ(Celda(3, MP::CodBco), "17");
  EXPECT_EQ(Celda(3, MP::Banco), "BANCO BBVA");
  EXPECT_EQ(Celda(3, MP::Serie), "A");
  EXPECT_EQ(Celda(3, MP::Numero), "123456");
  EXPECT_EQ(util::TextoAImporte(Celda(3, MP::Importe)), M("1500"));
  EXPECT_EQ(Celda(3, MP::Vencimiento), "10/05/2025");
  EXPECT_EQ(Celda(3, MP::Clearing), "48");
  EXPECT_EQ(Celda(3, MP::AuxCuentaOrigen), "1002");
  // The same cheque on row 5: row 5 is filled, the message names row 3, and row 3 goes.
  G().MoverA(5, 0);
  // The message names row 3, the position before the removal. Once that row goes, the cheque
  // loaded on row 5 moves up to row 4, which is why the checks below look there.
  operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila 3"));
  D().AgregaCheque(QStringLiteral("17"), QStringLiteral("A-123456"));
  int conCheque = 0;
  // Counts over the whole grid, from row 1 as row 0 is the heading, because the rows have shifted
  // and a check of one position would not show a second copy left elsewhere.
  for (int i = 1; i < G().Rows(); ++i) conCheque += Celda(i, MP::Numero) == "123456" ? 1 : 0;
  EXPECT_EQ(conCheque, 1);
  EXPECT_EQ(Celda(4, MP::Numero), "123456");  // the old row 5, moved up
  EXPECT_EQ(Celda(3, MP::Numero), "");
  // Typed in a purchase, the portfolio cheque's number fills the row; an unknown one is refused.
  G().MoverA(1, 0);
  G().SetTextMatrix(1, MP::Cpte, QStringLiteral("CH"));
  G().SetTextMatrix(1, MP::CodBco, QStringLiteral("17"));
  G().SetTextMatrix(1, MP::Serie, QStringLiteral("A"));
  ValidaCelda("MP_COMPROBANTE", QStringLiteral("999"));
  EXPECT_EQ(UltimoMensaje(), "El Cheque Informado es Inexistente!!");
}

// VerCuotas works on its arguments in place: the balance goes in and may come back reduced, and
// the instalments and the surcharge come back from the plan window.
TEST_P(Celdas, ElPlanRecibeElSaldoTopeadoOElFaltanteYLaSolicitudDeCredito) {
  QX_ABRIR({});
  auto cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
  cuotas->recargo = M("10");
  cuotas->cuotas = QStringLiteral("6");
  struct Caso {
    const char* saldo;
    const char* vuelto;
    const char* aCobrar;
    const char* saldoFinal;
  };
  // A balance of 150 is cut to 100, and that is also what returns. With no balance, the amount is
  // read from the label: "Faltante: 40,00" gives 40 while the balance stays 0. "Su vuelto" is
  // change owed to the customer, not a shortage, so it gives 0.
  for (const Caso& c : {Caso{"150", "Faltante: 40,00", "100", "100"}, Caso{"0", "Faltante: 40,00", "40", "0"},
                        Caso{"0", "Su vuelto: 5,00", "0", "0"}}) {
    D().lblVuelto->setText(QString::fromLatin1(c.vuelto));
    QString cuenta = QStringLiteral("1.1.07");
    // Declared afresh on each pass, since the call overwrites them and one case's plan would
    // otherwise be the input of the next.
    std::int16_t n = 1;
    vb::Currency importe, recargo;
    vb::Currency saldo = M(c.saldo);
    QString socio, cupon, autorizo;
    D().VerCuotas(cuenta, n, importe, recargo, saldo, socio, cupon, autorizo);
    EXPECT_EQ(cuotas->totalRecibido, M(c.aCobrar)) << c.saldo << " " << c.vuelto;
    EXPECT_EQ(saldo, M(c.saldoFinal)) << c.saldo;
    EXPECT_EQ(n, 6);
    EXPECT_EQ(recargo, M("10"));
  }
  // A credit application keeps the plan for the save.
  D().esSolicitudCredito = true;
  QString cuenta = QStringLiteral("1.1.07");
  std::int16_t n = 1;
  vb::Currency importe, recargo;
  vb::Currency saldo = M("100");
  QString socio, cupon, autorizo;
  D().VerCuotas(cuenta, n, importe, recargo, saldo, socio, cupon, autorizo);
  EXPECT_EQ(D().scCuotas, 6);
  // What is kept for the save is the amount with its surcharge: 100 plus 10.
  EXPECT_EQ(D().scImporte, M("110"));
  // A card without surcharged plans opens nothing and changes nothing.
  const int veces = cuotas->veces;
  // The inputs are chosen to reveal a change: a plan would turn 2 instalments into 6, and the
  // balance of 150 would be cut to 100 as in the first case above.
  cuenta = QStringLiteral("1.1.06");
  n = 2;
  saldo = M("150");
  D().VerCuotas(cuenta, n, importe, recargo, saldo, socio, cupon, autorizo);
  EXPECT_EQ(cuotas->veces, veces);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(saldo, M("150"));
}

TEST_P(Celdas, ElChequePropioDeUnaCompraPasaPorLaChequeraYLosEmitidos) {
  QX_ABRIR({QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) VALUES "
                           "('1.1.2.02', 'BANCO BBVA CTA CTE', 'BP', 'BC', 'CH')"),
            QStringLiteral("INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, CuentaBanco, CuentaBancoDiferido, Serie, Numero_Desde, "
                           "Numero_Hasta) VALUES ('  17', '1.1.2.02', '1.1.2.09', 'A', 1, 500)"),
            QStringLiteral("INSERT INTO MV_CHEQUES (IdBanco, CUENTA, NroComprobanteBancario, Importe, FECHA, PROPIO, ENCARTERA) "
                           "VALUES ('  17', '1.1.2.09', 'A-120', 100, '01/03/2025', 1, 0)"),
            totalestest::Clave(QStringLiteral("TituloBancos"), QStringLiteral("1.1.2")),
            totalestest::Clave(QStringLiteral("TITULOBANCOSDIFERIDO"), QStringLiteral("1.1.2"))});
  D().pEsProveedores = true;
  G().SetRows(4);
  for (int f : {1, 3}) {
    G().SetTextMatrix(f, MP::Cpte, QStringLiteral("BP"));
    G().SetTextMatrix(f, MP::CodBco, QStringLiteral("17"));
    G().SetTextMatrix(f, MP::Serie, QStringLiteral("A"));
  }
  // Row 1 holds 200 as the duplicate to be found, while the cursor goes to row 3, the row being
  // checked.
  G().SetTextMatrix(1, MP::Numero, QStringLiteral("200"));
  G().MoverA(3, 0);
  struct Caso {
    const char* numero;
    const char* mensaje;  // nullptr: accepted
  };
  // Each number passes the checks before the one that stops it: 501 is past the chequebook's end,
  // 120 is in range but already issued, 200 is in range and not issued but stands on row 1, and
  // 300 clears all three.
  for (const Caso& c : {Caso{"501", "El Numero informado no es valido, verifique el control de Chequeras"},
                        Caso{"120", "El Numero de Cheque ya se encuentra registrado"},
                        Caso{"200", "El Cheque Informado Ya fue Cargado en la Fila 1"}, Caso{"300", nullptr}}) {
    operador.Limpiar();
    G().SetTextMatrix(3, MP::Numero, QString::fromLatin1(c.numero));
    ValidaCelda("MP_COMPROBANTE", QString::fromLatin1(c.numero));
    EXPECT_EQ(D().ErrorValidacion, c.mensaje != nullptr) << c.numero;
    if (c.mensaje) {
      EXPECT_EQ(UltimoMensaje(), QString::fromLatin1(c.mensaje)) << c.numero;
    }
  }
  // The bank of an own account must be an account of the chart.
  ValidaCelda("MP_BANCO", QStringLiteral("17"));
  EXPECT_FALSE(D().ErrorValidacion);
  // A cash medium in a purchase takes any number.
  G().SetTextMatrix(3, MP::Cpte, QStringLiteral("EF"));
  // Number 120 again, refused above as already issued. It passes now because the medium of the row
  // has changed to cash and the cheque checks no longer apply.
  ValidaCelda("MP_COMPROBANTE", QStringLiteral("120"));
  EXPECT_FALSE(D().ErrorValidacion);
}

TEST_P(Celdas, LaConsultaDeLaSerieEnUnaVentaYLaDeFechaNoTocanLaCaja) {
  QX_ABRIR({});
  D().EditorActivo = nullptr;
  D().CmdConsultar();  // no box yet: nothing
  G().MoverA(1, 4);
  // Prepares the box for the column before the query runs; the grid's column and the box's
  // properties are changed together here and again for column 6.
  D().TextPropiedades(D().txtEdit2, 4);
  D().EditorActivo = D().txtEdit2;
  D().txtEdit2->setText(QStringLiteral("A"));
  D().CmdConsultar();
  EXPECT_EQ(D().txtEdit2->text(), "A");
  G().MoverA(1, 6);
  D().TextPropiedades(D().txtEdit2, 6);
  D().txtEdit2->setText(QStringLiteral("01/01/2030"));
  D().CmdConsultar();
  EXPECT_EQ(D().txtEdit2->text(), "01/01/2030");
  EXPECT_TRUE(operador.Mostradas().empty());
  EXPECT_EQ(G().Col(), 7);  // the box was handed Enter: the date passed its check and the cursor moved on
  // The column properties a box takes, and a box that is not an entry box is left alone.
  D().TextPropiedades(D().txtEdit2, 6);
  EXPECT_EQ(D().txtEdit2->property("Tag").toString(), "FECHA");
  EXPECT_EQ(D().txtEdit2->maxLength(), 10);
  D().TextPropiedades(D().TxtAux1, 0);
  EXPECT_EQ(D().TxtAux1->property("DataField").toString(), "MP_Cuenta");
  EXPECT_EQ(D().TxtAux1->maxLength(), 4);
  // The value is taken before the call, so the check holds whatever the box was created with.
  const QString antes = D().TxtTot_Descuentos->property("DataField").toString();
  D().TextPropiedades(D().TxtTot_Descuentos, 0);
  EXPECT_EQ(D().TxtTot_Descuentos->property("DataField").toString(), antes);
  EXPECT_FALSE(D().CargoMediosDePago());
  G().SetRows(3);
  // Three rows run from 0 to 2, so the only medium sits on the last one: the search must reach the
  // end of the grid and not stop at the blank row 1.
  G().SetTextMatrix(2, MP::Cpte, QStringLiteral("EF"));
  EXPECT_TRUE(D().CargoMediosDePago());
}

// Runs each test of the suite once per engine in kMotores and names the runs after the engine.
// Without it the parameterized tests above have no values and none of them would run.
INSTANTIATE_TEST_SUITE_P(Motores, Celdas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
