// The voucher books, the collection entry of a cheque and the number a correction keeps, in the
// program as a user starts it on the demo company, on both engines, typed with real keys and
// saved with F2 through the real totals dialog:
//  - a book whose range of the letter has expired refuses the save with the books' message, and
//    nothing is stored; a book used up is told when the type is chosen, and the voucher goes to
//    the next book that still has numbers, whose counter the save advances;
//  - an invoice paid by a cheque typed into the payment grid (its bank, series, number, due date
//    and amount): the collection entry debits the cheque account with the cheque's bank block,
//    and the sales entry credits the sales and VAT accounts;
//  - a stored invoice or delivery note corrected and saved again keeps its key and the book's
//    counter, and the operator is told no "assigned" number;
//  - a point-of-sale base replays its orders on its server and keeps the customers' balance;
//  - the combined types save their companion voucher right after the first one.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "support/ClicGrilla.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class LibrosCobros : public qxtest::DemoAMano {
 protected:
  // The counter of book `talonario` of the invoices for letter A.
  double ContadorA(int talonario) const {
    return Numero(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = %1").arg(talonario));
  }
  long DelCliente(const char* tc, const char* cuenta = "2102") const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND CUENTA = '%2'").arg(QLatin1String(tc), QLatin1String(cuenta)));
  }
  // A column of the journal line of `tc` (number `numero`, letter `letra`) on `cuenta`.
  QString DeLaLinea(const char* columna, const char* tc, const QString& numero, const char* letra, const char* cuenta) const {
    return Texto(QStringLiteral("SELECT %1 FROM MV_ASIENTOS WHERE TC = '%2' AND NUMERO = '%3' AND LETRA = '%4' AND CUENTA = '%5'")
                     .arg(QLatin1String(columna), QLatin1String(tc), numero, QLatin1String(letra), QLatin1String(cuenta)))
        .trimmed();
  }
  // The totals dialog answered with its keys: on "Medios de Pago" the operator clicks the first
  // row's code and types each of `celdas` with Enter (typing into a cell replaces what it shows;
  // Enter on a cell opens its editor, Enter in the editor leaves it), then F2.
  void PagaEnLaGrilla(const QStringList& celdas) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, celdas](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      d->SSTab1->setCurrentIndex(1);  // a click on "Medios de Pago"
      QApplication::processEvents();
      qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, 0);
      for (const QString& texto : celdas) {
        Teclea(texto);
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      for (int c = 0; c <= 8; ++c) filaPago << d->MSFlexGrid2->TextMatrix(1, c).trimmed();
      Pulsa(Qt::Key_F2);
      if (d->isVisible()) d->reject();
      return 0;
    });
    Pulsa(Qt::Key_F2);
  }
  QStringList filaPago;
  bool primeroTPV = false;  // the case starts the program on the demo company of its own  // the first payment row as the dialog held it at F2 (columns 0 to 8)
};

// The invoice book of the demo (book 1, point of sale 1) as the administrator leaves it in the
// table of voucher types: its letter A range expired, or used up at its next number (4). The
// demo's book 2 is used up too, book 3 serves the electronic point of sale 10 and book 4 the SME
// credit invoices at 11.
TEST_P(LibrosCobros, AnExpiredBookRefusesTheSaveAndAUsedUpOneIsToldWhenTheTypeIsChosen) {
  bool primero = true;
  {
    SCOPED_TRACE("expired");
    OtroCaso(primero);
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET VENCEA = '01/01/2020' WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const long antes = DelCliente("FC");
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    EXPECT_EQ(Clave().toStdString(), "0001-00000004A") << "the book is still chosen: the proposal asks no expiry";
    PulsaGrabar();
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_TRUE(puesto.operador.Mensajes().contains(
        QStringLiteral("El rango de numeracion del comprobante FC Control nro: 1 se encuenta vencida...! Debe dar de alta un nuevo "
                       "talonario para el comprobante FC\r\r"
                       "Verifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo")))
        << Mensajes();
    EXPECT_TRUE(dialogo.isEmpty()) << "refused before the totals: " << dialogo.join(" / ").toStdString();
    EXPECT_EQ(DelCliente("FC"), antes) << "nothing stored";
    EXPECT_EQ(ContadorA(1), 4);
  }
  {
    SCOPED_TRACE("used up");
    OtroCaso(primero);
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET A_NRO_HASTA = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const long antes = DelCliente("FC");
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    ASSERT_NO_FATAL_FAILURE(CuentaTrasElTipo("2102"));
    const QString usados = QStringLiteral(
        "Todos los talonarios del comprobante FC se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante FC");
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_FALSE(cajas.empty());
    EXPECT_EQ(cajas.back().prompt, usados);
    EXPECT_EQ(cajas.back().estilo, 0) << "an OK button and no icon";
    puesto.operador.Limpiar();
    // The proposal falls back on the last book with numbers left, the SME credit invoices' at 11.
    EXPECT_EQ(Clave().toStdString(), "0011-00000001A");
    ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "2"}}));
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(DelCliente("FC"), antes + 1);
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", "001100000001A", "2102", 242));
    EXPECT_EQ(ContadorA(4), 2) << "the counter of the book the voucher took";
    EXPECT_EQ(ContadorA(1), 4) << "the used-up book stays";
  }
}

// A B invoice to the final consumer (a cash sale, 242 with VAT) paid by one cheque of BANCO BBVA
// (bank 17), typed into the payment grid cell by cell: the cheque's clearing comes from its bank.
TEST_P(LibrosCobros, AnInvoicePaidByChequeCarriesTheChequeOnItsCollectionEntry) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  const QString numero = Campo("NUMERO");
  PagaEnLaGrilla({QStringLiteral("CH"), QStringLiteral("17"), QStringLiteral("A"), QStringLiteral("123"),
                  QStringLiteral("31/12/2030"), QStringLiteral("242"), QString(), QString()});
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(filaPago.join(QLatin1Char('|')).toStdString(), "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|31/12/2030|242,00|48");
  const QString id = QStringLiteral("0001") + numero + QStringLiteral("B");
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", id.toLatin1().constData(), "1.3.0000", 242));

  // The sales entry: the customer owes the total, the sales and VAT accounts are credited.
  EXPECT_EQ(DeLaLinea("[DEBE-HABER]", "FC", numero, "B", "1.3.0000"), QStringLiteral("D"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(DeLaLinea("IMPORTE", "FC", numero, "B", "1.3.0000")), 242);
  EXPECT_EQ(DeLaLinea("[DEBE-HABER]", "FC", numero, "B", "4.1.1.01"), QStringLiteral("H"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(DeLaLinea("IMPORTE", "FC", numero, "B", "4.1.1.01")), 200);
  EXPECT_EQ(DeLaLinea("[DEBE-HABER]", "FC", numero, "B", "2.1.3.01"), QStringLiteral("H"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(DeLaLinea("IMPORTE", "FC", numero, "B", "2.1.3.01")), 42);

  // The receipt that pays it: the customer credited, the cheque debited with its bank block.
  const QString recibo = Texto(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '1.3.0000'"));
  ASSERT_EQ(recibo.size(), 13) << "the receipt";
  ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", recibo.toLatin1().constData(), "1.3.0000", 242));
  const QString nro = recibo.mid(4, 8);
  EXPECT_EQ(DeLaLinea("[DEBE-HABER]", "CBCT", nro, "B", "1.3.0000"), QStringLiteral("H"));
  EXPECT_EQ(DeLaLinea("[DEBE-HABER]", "CBCT", nro, "B", "1.1.03"), QStringLiteral("D"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(DeLaLinea("IMPORTE", "CBCT", nro, "B", "1.1.03")), 242);
  EXPECT_EQ(DeLaLinea("IDBANCO", "CBCT", nro, "B", "1.1.03"), QStringLiteral("17"));
  EXPECT_EQ(DeLaLinea("NROCOMPROBANTEBANCARIO", "CBCT", nro, "B", "1.1.03"), QStringLiteral("A-123"));
  EXPECT_EQ(DeLaLinea("CLEARING", "CBCT", nro, "B", "1.1.03"), QStringLiteral("48"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(DeLaLinea("CHPROPIO", "CBCT", nro, "B", "1.1.03")), 1) << "the code CH itself";
  EXPECT_EQ(QDate::fromString(DeLaLinea("VENCIMIENTO", "CBCT", nro, "B", "1.1.03").left(10), QStringLiteral("dd/MM/yyyy")),
            QDate(2030, 12, 31))
      << DeLaLinea("VENCIMIENTO", "CBCT", nro, "B", "1.1.03").toStdString();
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// An invoice and a delivery note to 2102 saved, then the program started in its correction mode,
// the stored voucher typed by its key, its quantity changed from 2 to 3 and F2.
TEST_P(LibrosCobros, ACorrectionKeepsItsNumberWithoutTellingIt) {
  const struct {
    const char* tc;
    const char* modo;
  } casos[] = {{"FC", " @ParametroAdicional=ModificacionFacturas;"}, {"RM", " @ParametroAdicional=ModificacionRemitos;"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    const QString clave = Guarda(c.tc, {{"1", "2"}});
    const long antes = DelCliente(c.tc);
    const double contador =
        Numero(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '%1' AND TALONARIO = 1").arg(QLatin1String(c.tc)));
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, clave));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    ASSERT_NO_FATAL_FAILURE(Graba());  // no message at all: no "El numero asignado es: "
    EXPECT_EQ(DelCliente(c.tc), antes) << "the same voucher, none beside it";
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                                .arg(QLatin1String(c.tc), clave)),
                     363);
    EXPECT_DOUBLE_EQ(
        Numero(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '%1' AND TALONARIO = 1").arg(QLatin1String(c.tc))),
        contador);
  }
}

// A point-of-sale base: the program started on the demo company with the settings that name its
// point-of-sale server (another demo company of the same engine) and its point of sale 1. An
// order typed and saved is stored on the server too; an invoice on account keeps the customer's
// running balance of the base, in total and by seller.
TEST_P(LibrosCobros, APointOfSaleBaseReplaysItsOrdersAndKeepsTheCustomersBalance) {
  qxtest::DefinicionBase d;
  d.demo = true;
  QX_BASE_TEMPORAL(servidor, GetParam(), d);
  data::DB_Dll conexion;
  servidor->AbrirEn(conexion);
  const QByteArray nombre = (conexion.gServidor.isEmpty() ? QStringLiteral("SRV-TPV") : conexion.gServidor).toLatin1();
  const QByteArray archivo = servidor->base().toLatin1(), usuario = conexion.gUsuario.toLatin1(),
                   clave = conexion.gUserPassWord.toLatin1();
  OtroCaso(primeroTPV);
  ASSERT_NO_FATAL_FAILURE(Arranca({{"TPV_SERVER", nombre.constData()},
                                   {"TPV_DBNAME", archivo.constData()},
                                   {"TPV_PORINTERNET", "NO"},
                                   {"TPV_USUARIO", usuario.constData()},
                                   {"TPV_PASSWORD", clave.constData()},
                                   {"TPV_SUCURSAL", "0001"}}));
  ASSERT_TRUE(ModGlobal::Estado().ConexionTPV().gOpenFlag) << qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text().toStdString();
  const auto enServidor = [&](const QString& sql) {
    const auto v = servidor->Dato(sql);
    return v ? util::TextoCampo(*v).trimmed() : QString();
  };
  const QString antes = enServidor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP'"));

  const QString pedido = Guarda("NP", {{"1", "2"}});
  EXPECT_EQ(enServidor(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(pedido)), QStringLiteral("2102"))
      << pedido.toStdString();
  EXPECT_EQ(enServidor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(pedido)), QStringLiteral("1"));
  EXPECT_EQ(enServidor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP'")).toInt(), antes.toInt() + 1);

  const QString factura = Guarda("FC", {{"1", "2"}});
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", factura.toLatin1().constData(), "2102", 242));
  EXPECT_EQ(enServidor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(factura)), QStringLiteral("0"))
      << "only orders go to the server";
  EXPECT_DOUBLE_EQ(Numero("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '2102' AND IDVENDEDOR = ''"), 242);
  const QString vendedor = Texto(QStringLiteral("SELECT IDVENDEDOR FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(factura));
  if (!vendedor.isEmpty()) {
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '2102' AND IDVENDEDOR = '%1'")
                                .arg(util::CodigoSQL(vendedor, 4))),
                     242);
  }

  // A credit note to the final consumer refunded in cash in the totals dialog: the note and its
  // refund cancel out in the base's balance as they do in the account's balance.
  const vb::Currency cuenta = Saldo("1.3.0000");
  const double base13 = Numero("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '1.3.0000' AND IDVENDEDOR = ''");
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "1.3.0000", {{"1", "1"}}));
  const QString nota = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", nota.toLatin1().constData(), "1.3.0000", 121));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '1.3.0000'"), 1) << "the refund";
  EXPECT_EQ(Saldo("1.3.0000"), cuenta);
  EXPECT_DOUBLE_EQ(Numero("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '1.3.0000' AND IDVENDEDOR = ''"), base13);

  // The note corrected to two units and refunded again: its stored version and refund are taken
  // back, the new ones cancel out again.
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  const QString logReinicio = puesto.LogErrores();
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("NC", nota, "1.3.0000"));
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 1")}) << Mensajes();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", nota.toLatin1().constData(), "1.3.0000", 242));
  EXPECT_EQ(Saldo("1.3.0000"), cuenta);
  EXPECT_DOUBLE_EQ(Numero("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '1.3.0000' AND IDVENDEDOR = ''"), base13);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logReinicio.toStdString()) << "no error logged";
}

// The combined types the configuration offers ("UsaFacturaYRemito"): an invoice and its delivery
// note ("FC-R"), or, at a lumber yard ("MADERERA"), a delivery note and its invoice ("RM-F"),
// typed for 2102 and saved with F2; the operator agrees to the companion, which the window saves
// at once without asking for payment: it names the first voucher in its observations, the
// application ties the two, and the goods leave the deposit once. No other box is shown.
TEST_P(LibrosCobros, TheCombinedTypesSaveTheirCompanionRightAfter) {
  const struct {
    const char* tc;
    bool maderera;
    const char* primero;
    const char* companero;
    const char* pregunta;
  } casos[] = {{"FC-R", false, "FC", "RM", "Se genera el Remito de la Factura "},
               {"RM-F", true, "RM", "FC", "Se genera la Factura del Remito "}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    OtroCaso(primero);
    if (c.maderera) {
      ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaFacturaYRemito", "SI"}, {"MADERERA", "SI"}}));
    } else {
      ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaFacturaYRemito", "SI"}}));
    }
    const double stock = Stock("1");
    if (c.maderera) {
      // At a lumber yard the line walks from the code to the unit (kept: the cell opened with
      // Enter and confirmed with Enter) and then the quantity.
      ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {}));
      for (const char* teclas : {"1", "", "", "2"}) {
        Escribe(QString::fromLatin1(teclas));
        ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      }
    } else {
      ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {{"1", "2"}}));
    }
    EXPECT_EQ(Lineas(), QStringList{"1 2"});
    const QString id = Clave13();
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), 1u) << Mensajes();
    EXPECT_EQ(cajas[0].prompt, QString::fromLatin1(c.pregunta) + id + QStringLiteral("\r\n-Confirma..."));
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(cajas[0].estilo, ui::vbYesNo | ui::vbQuestion);
    EXPECT_EQ(dialogo.count(QStringLiteral("aceptado 1 visible 0")), 1) << "the totals of the first voucher only: " << dialogo.join(" / ").toStdString();

    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE CUENTA = '2102' AND TC = '%1' AND IDCOMPROBANTE <> '000900000002A'");
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde.arg(QLatin1String(c.primero))), 1);
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde.arg(QLatin1String(c.companero))), 1);
    EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE") + donde.arg(QLatin1String(c.primero))), id);
    const QString otro = Texto(QStringLiteral("SELECT IDCOMPROBANTE") + donde.arg(QLatin1String(c.companero)));
    EXPECT_EQ(Texto(QStringLiteral("SELECT OBSERVACIONES") + donde.arg(QLatin1String(c.companero))), QStringLiteral("Fac.") + id);
    const double total = Numero(QStringLiteral("SELECT IMPORTE") + donde.arg(QLatin1String(c.primero)));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + donde.arg(QLatin1String(c.companero))), total);
    const QString factura = c.maderera ? otro : id, remito = c.maderera ? id : otro;
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND TCO_ORIGEN = 'RM' "
                                    "AND IDCOMPROBANTE_ORIGEN = '%2'")
                         .arg(factura, remito)),
              1);
    const double vendido = -(Movido("FC", factura.toLatin1().constData()) + Movido("RM", remito.toLatin1().constData()));
    EXPECT_DOUBLE_EQ(vendido, 2) << "article 1 ×2 left the deposit";
    EXPECT_DOUBLE_EQ(Stock("1"), stock - vendido);
    EXPECT_DOUBLE_EQ(Movido(c.companero, otro.toLatin1().constData()), 0) << "the first voucher took the goods out";
    EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, LibrosCobros, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
