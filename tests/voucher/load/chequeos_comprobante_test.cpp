// The checks of the voucher's date and key against what is stored and of the whole voucher, with
// no window, on the demo company and both engines: the date against the point of sale's latest
// journal date (the demo's invoice 0001-00000002 A is journalled on 05/03/2026), who annulled a
// stored voucher, the invoice a stored voucher was applied to, the letter against the customer's
// VAT condition, the CBU of SME credit vouchers and the points of sale kept for electronic
// vouchers (the demo keeps 0010), the line pass's lot origins and markup check of a row, and the
// header fields' codes in their tables and the imputation account.
#include <gmock/gmock.h>

#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Currency.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/load/ChequeosComprobante.h"

namespace {

namespace A = ColArticulos;
using Fin = voucher::ChequeosComprobante::FinCabecera;

// The class under test is held as a member built on the inherited cpte and ventana, so a case
// prepares a check by changing those two objects and reads part of its outcome back from them. The
// fixture bears the same name as that class, which is why the latter is written with its voucher::
// qualifier.
class ChequeosComprobante : public qxtest::CargaSinVentana {
 protected:
  // A check's message box is answered with its default button (its text and title are asserted).
  void SetUp() override {
    // This override hides the base fixture's SetUp, so the base has to be called by hand. It goes
    // first so that nothing it prepares can undo the answer mode set after it.
    CargaSinVentana::SetUp();
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  }
  // Inserting under a field name already present replaces its text, so a loop can call this for
  // each case. A field that a case does not set keeps the text of the case before.
  void Campo(const char* dataField, const QString& texto) { ventana.encabezado.insert(QString::fromLatin1(dataField), texto); }
  // Base class members are constructed before this one, so cpte and ventana already exist when the
  // checks are built on them.
  voucher::ChequeosComprobante chequeos{cpte, ventana};
};

// The check hands its refusal back as text, empty when the date is accepted. The limit itself is
// allowed: against a last journal date of 05/03/2026, 01/03/2026 is refused and 05/03/2026 passes.
TEST_P(ChequeosComprobante, TheDateMayNotPrecedeTheLastJournalDateOfThePointOfSale) {
  const QString rechazo =
      QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (05/03/2026)");
  // Only the first row is refused. Each row after it changes one input of that first row, so a
  // failure points to the single condition that should have let the voucher through. A new
  // exemption is best added the same way.
  const struct {
    const char* nombre;
    const char* tipo;
    const char* sucursal;
    const char* fecha;
    bool modificacion;  // of invoices
    bool fiscal;        // to the fiscal printer
    bool rechaza;
  } casos[] = {
      {"before it", "FC", "1", "01/03/2026", false, false, true},
      {"on it", "FC", "1", "05/03/2026", false, false, false},
      {"another point of sale", "FC", "3", "01/03/2026", false, false, false},
      {"an invoice being modified", "FC", "1", "01/03/2026", true, false, false},
      {"to the fiscal printer", "FC", "1", "01/03/2026", false, true, false},
      {"an order", "NP", "1", "01/03/2026", false, false, false},
      {"no date", "FC", "1", "", false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The point of sale is given as "1" while the demo's invoice is stored under 0001, so the
    // refusal also shows that the short number is matched to the stored one.
    Campo("SUCURSAL", QString::fromLatin1(c.sucursal));
    Campo("FECHA", QString::fromLatin1(c.fecha));
    // Both flags are written on every pass because cpte lives through the whole loop. A true left
    // over from the modification case would exempt the following cases and hide a wrong result.
    cpte.Inicio.EsModificacionFacturas = c.modificacion;
    cpte.Cabecera.DestinoFiscal = c.fiscal;
    EXPECT_EQ(chequeos.FechaAnteriorAlLibro(QString::fromLatin1(c.tipo)), c.rechaza ? rechazo : QString());
  }
  // The operator's messages are not cleared inside the loop, so this one assertion covers all the
  // cases: the check reports through its result and shows no box.
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// The message is a fixed sentence when no action row exists, and names the terminal and both user
// names when one does. From the row below, PC gives CAJA2, USUARIO gives MARTA straight after
// "Red", and SYSTEMUSER gives the name in brackets.
TEST_P(ChequeosComprobante, AnAnnulledVouchersMessageNamesWhoAnnulledIt) {
  // The order of these cases matters: the second stores an action row that is still there
  // afterwards, so the case without one must run first.
  const struct {
    const char* nombre;
    bool accion;  // its annulment's action row stored first
    const char* aviso;
  } casos[] = {
      {"no action row", false, "El Comprobante Fue Anulado Previamente "},
      {"its action row", true, "El Comprobante Fue Anulado Previamente en la Terminal CAJA2 Por el Usuario de RedMARTA (marta) el "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.accion) {
      base->Ejecutar(QStringLiteral(
          "INSERT INTO V_MV_CPTEACCIONES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Tipo_accion, PC, USUARIO, SYSTEMUSER, FECHAHORA) "
          "VALUES ('OT', '000100000002A', 0, 'B', 'CAJA2', 'MARTA', 'marta', '06/03/2026 10:00:00')"));
    }
    // Boxes shown by the previous case are dropped here, so the count of one below belongs to this
    // case alone.
    puesto.operador.Limpiar();
    chequeos.AvisaAnulado(QStringLiteral("000100000002A"));
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    // An ASSERT and not an EXPECT, since front() on an empty list would be undefined behaviour and
    // the test must stop before reaching it.
    ASSERT_EQ(cajas.size(), 1u);
    // Only the beginning is compared, because with an action row the text goes on after "el " and
    // that tail is not fixed by this test. Without the row the sentence ends there, so the next
    // check can ask for equality.
    EXPECT_TRUE(cajas.front().prompt.startsWith(QString::fromLatin1(c.aviso))) << cajas.front().prompt.toStdString();
    if (!c.accion) {
      EXPECT_EQ(cajas.front().prompt, QString::fromLatin1(c.aviso));
    }
    EXPECT_EQ(cajas.front().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(cajas.front().estilo, ui::vbCritical);
  }
}

// The result is the bare key of the invoice, without its voucher type, and is empty when nothing
// is found. The third case repeats the number of the first under RM, which shows that the type
// takes part in the search and not the number alone.
TEST_P(ChequeosComprobante, TheInvoiceAStoredVoucherWasAppliedTo) {
  // demo/caller_vouchers.sql: the order 0001-00000013 A invoiced by FC 0003-00000456 B.
  const struct {
    const char* tipo;
    const char* numero;
    // The key is the point of sale in four digits, the number in eight and the letter: 0003,
    // 00000456 and B make 000300000456B.
    const char* facturado;
  } casos[] = {{"NP", "00000013", "000300000456B"}, {"NP", "00000011", ""}, {"RM", "00000013", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
    EXPECT_EQ(chequeos.FacturadoDe(QString::fromLatin1(c.tipo), QStringLiteral("0001"), QString::fromLatin1(c.numero),
                                   QStringLiteral("A"))
                  .toStdString(),
              c.facturado);
  }
}

// The two refusals have different results: a wrong letter ends in Fin::Cuenta, while a missing CBU
// or a kept point of sale ends in Fin::Rechazado. Both kinds raise ErrorValidacion and show
// exactly one box. An order passes even with a final consumer's A on 0010, so neither check
// applies to it.
TEST_P(ChequeosComprobante, TheLetterTheCbuAndThePointsOfSaleKeptForElectronicVouchers) {
  const QString letraA =
      QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA A");
  // The blank at the end is part of the expected text, as the prompt is compared whole. The
  // message for letter A has none.
  const QString letraB =
      QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA B ");
  const QString cbu = QStringLiteral("Los comprobantes de Credito Electronico debe informar el CBU, desde configuracion del "
                                     "sistema, solapa Factura Electronica");
  const QString puntoVenta = QStringLiteral("El punto de venta 0010 esta configurado para comprobantes Electronicos, cambie el "
                                            "comprobante o punto de veta");
  // The first row gives its letter in lower case, so the comparison must not depend on case. The
  // last two differ only in the electronic flag: on point of sale 0010 the paper invoice is
  // refused and the electronic one accepted.
  const struct {
    const char* nombre;
    const char* tipo;
    const char* condicion;
    const char* letra;
    const char* sucursal;
    bool exportacion, miPyme, electronico;
    Fin fin;
    // Points to one of the strings declared above, which therefore have to stay in scope for as
    // long as the table is used.
    const QString* mensaje;  // nullptr: none
    int estilo;
  } casos[] = {
      {"a registered taxpayer's A", "FC", "1", "a", "0002", false, false, false, Fin::Valido, nullptr, 0},
      {"a registered taxpayer's B", "FC", "1", "B", "0002", false, false, false, Fin::Cuenta, &letraA, ui::vbInformation},
      {"a monotributo's M", "NC", "5", "M", "0002", false, false, false, Fin::Valido, nullptr, 0},
      {"a final consumer's A", "ND", "3", "A", "0002", false, false, false, Fin::Cuenta, &letraB, ui::vbInformation},
      {"an exempt's C", "FC", "4", "C", "0002", false, false, false, Fin::Valido, nullptr, 0},
      {"an export", "FC", "3", "A", "0002", true, false, false, Fin::Valido, nullptr, 0},
      {"an order", "NP", "3", "A", "0010", false, false, false, Fin::Valido, nullptr, 0},
      {"an SME credit voucher without the CBU", "FC", "1", "A", "0002", false, true, true, Fin::Rechazado, &cbu,
       ui::vbInformation},
      {"a paper invoice on a kept point of sale", "FC", "1", "A", "0010", false, false, false, Fin::Rechazado, &puntoVenta,
       ui::vbCritical},
      {"an electronic invoice on it", "FC", "1", "A", "0010", false, false, true, Fin::Valido, nullptr, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    puesto.operador.Limpiar();
    Campo("LETRA", QString::fromLatin1(c.letra));
    Campo("SUCURSAL", QString::fromLatin1(c.sucursal));
    // A refusal leaves this flag true in the shared cpte, so it is lowered before each call.
    // Otherwise an accepted case that follows a refused one would fail on the flag.
    cpte.Comprobante.ErrorValidacion = false;
    cpte.Comprobante.EsExportacionElectronica = c.exportacion;
    cpte.Comprobante.EsFacturaCreditoMiPyme = c.miPyme;
    cpte.Comprobante.EsComprobanteElectronico = c.electronico;
    EXPECT_EQ(chequeos.ChequeaLetraYPuntoDeVenta(QString::fromLatin1(c.tipo), QString::fromLatin1(c.condicion)), c.fin);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.fin != Fin::Valido);
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.mensaje ? 1u : 0u) << Mensajes();
    if (c.mensaje) {
      EXPECT_EQ(cajas.front().prompt, *c.mensaje);
      EXPECT_EQ(cajas.front().estilo, c.estilo);
      // The title goes with the style: the critical box of the kept point of sale has its own, and
      // the informative boxes share "Atencion".
      EXPECT_EQ(cajas.front().titulo, c.estilo == ui::vbCritical ? QStringLiteral("Aviso al Operador!!!") : QStringLiteral("Atencion"));
    }
  }
}

// The row costs 100 and sells at 110 before tax, so its real markup is (110 - 100) / 100 = 10%,
// below the family's 20%. The same shortfall has a different effect by type: an order goes on but
// leaves the voucher blocked, an invoice is refused and ends the pass, and a debit note gets a
// message or, with the password, only a code in its row.
TEST_P(ChequeosComprobante, TheMarkupCheckByVoucherType) {
  // This text serves both messages: the one for a blocked order is the same sentence with a
  // further line appended, so a change of wording here alters both expectations.
  const QString m2 = QStringLiteral("Articulo: 1 CARTUCHO TINTA NEGRA\r\nEl Mark UP Real informado (10%) esta por debajo "
                                    "del Mark Up base informado para la familia del producto! (20%)");
  const struct {
    const char* tipo;
    bool pideClave;
    bool rechaza;
    bool bloquea;
    const char* mensaje;  // "M1" (blocked), "M2" or ""
    const char* motivo;   // the row's error code
  } casos[] = {
      {"NP", false, false, true, "M1", ""}, {"NP", true, false, true, "M1", ""},
      {"FC", false, true, false, "M2", ""}, {"FC", true, true, false, "M2", ""},
      {"ND", false, false, false, "M2", ""}, {"ND", true, false, false, "", "01"},
  };
  ui::FlexGrid& g = G2();
  // Row 2 is the one checked, so a filaRechazada of 2 is plainly the row's number and not a count
  // or a flag; 0 stands for no row.
  g.SetRows(3);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.pideClave ? " with the password" : " without it"));
    ModGlobal::Estado().PideClaveMarkUpBase = c.pideClave;
    cpte.Inicio.MarkUpBase = !c.pideClave;  // without the password the check runs for every type
    // The check can raise either flag and both stay raised in cpte, so they are lowered before
    // each case. The order's blocking would otherwise show up in the invoice cases.
    cpte.Comprobante.BloqueadoPorMarkup = false;
    cpte.Comprobante.ErrorValidacion = false;
    g.SetTextMatrix(2, A::Codigo, QStringLiteral("1"));
    g.SetTextMatrix(2, A::Descripcion, QStringLiteral("CARTUCHO TINTA NEGRA"));
    g.SetTextMatrix(2, A::AuxCosto, QStringLiteral("100"));
    g.SetTextMatrix(2, A::AuxPrecioSinIVA, QStringLiteral("110"));
    g.SetTextMatrix(2, A::MKBaseFamilia, QStringLiteral("20"));
    // The last case expects the check to write "01" here. Clearing the cell on every pass ensures
    // that a code found afterwards was written by that pass.
    g.SetTextMatrix(2, A::CodError, QString());
    puesto.operador.Limpiar();
    const auto r = chequeos.ControlMarkUpLinea(2, QString::fromLatin1(c.tipo), false);
    EXPECT_EQ(r.terminaPasada, c.rechaza);
    EXPECT_EQ(r.filaRechazada, c.rechaza ? 2 : 0);
    // The markup is worked out and returned whatever the type does with it, so these two values
    // are the same in all six cases.
    EXPECT_TRUE(r.calculado);
    EXPECT_EQ(r.real, vb::Currency(10));
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.rechaza);
    EXPECT_EQ(cpte.Comprobante.BloqueadoPorMarkup, c.bloquea);
    EXPECT_EQ(g.TextMatrix(2, A::CodError), QString::fromLatin1(c.motivo));
    const QString mensaje = QString::fromLatin1(c.mensaje);
    if (mensaje.isEmpty()) {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
    } else {
      // The whole list of messages is compared, so a second box would fail the test as much as a
      // wrong text.
      EXPECT_EQ(puesto.operador.Mensajes(),
                QStringList{mensaje == QLatin1String("M1")
                                ? m2 + QStringLiteral("\r\n\r\nEL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!")
                                : m2});
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
    }
  }
  // A row refused already ends the pass though its markup is no refusal; a real markup equal to
  // the base never triggers the check, and without a cost it reads 100; a base of 0 works nothing out.
  const struct {
    const char* nombre;
    const char* costo;
    const char* base;
    bool filaRechazada;
    bool termina, calculado;
    int real;
  } otros[] = {
      {"refused already", "100", "20", true, true, true, 10},
      {"at its base", "100", "10", false, false, true, 10},
      {"no cost", "0", "100", false, false, true, 100},
      {"no base", "100", "0", false, false, false, 0},
  };
  // Only cost and base are rewritten here; the price of 110 and the password setting are those
  // left by the last case above. With no cost the markup reads 100, which equals the base of 100
  // in that row and so does not count as below it.
  for (const auto& o : otros) {
    SCOPED_TRACE(o.nombre);
    g.SetTextMatrix(2, A::AuxCosto, QString::fromLatin1(o.costo));
    g.SetTextMatrix(2, A::MKBaseFamilia, QString::fromLatin1(o.base));
    puesto.operador.Limpiar();
    const auto r = chequeos.ControlMarkUpLinea(2, QStringLiteral("ND"), o.filaRechazada);
    EXPECT_EQ(r.terminaPasada, o.termina);
    EXPECT_EQ(r.calculado, o.calculado);
    EXPECT_EQ(r.real, vb::Currency(o.real));
    // Holds for the row refused earlier too: the check ends the pass for it but does not report it
    // as a refusal of its own.
    EXPECT_EQ(r.filaRechazada, 0);
  }
}

// Two lots are on the line but one concept row is added. The second lot's stored record has a NULL
// IdOrigen and no date, and it yields no row.
TEST_P(ChequeosComprobante, LotOriginsBecomeOtherConceptRowsOnce) {
  // The stored numbers are put through the same conversion that the lookup must use, and the text
  // of the new row begins with that converted form and not with the "L-1" of the grid.
  const QString lote1 = util::CodigoSQL(QStringLiteral("L-1"), 25), lote2 = util::CodigoSQL(QStringLiteral("L-2"), 25);
  base->Ejecutar(QStringLiteral("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen, fecha) "
                                "VALUES ('%1', 'ADUANA EZEIZA', 'CHINA', '   1', '02/01/2026')")
                     .arg(lote1));
  base->Ejecutar(QStringLiteral("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) "
                                "VALUES ('%1', 'ADUANA EZEIZA', 'BRASIL', NULL)")
                     .arg(lote2));
  ui::FlexGrid& g = G2();
  g.SetRows(3);
  g.SetTextMatrix(2, A::Codigo, QStringLiteral("1"));
  // Each entry of these two cells is closed by a bar and they pair up by position: L-1 goes with 2
  // and L-2 with 1.
  g.SetTextMatrix(2, A::AuxNroLote, QStringLiteral("L-1|L-2|"));
  g.SetTextMatrix(2, A::AuxNroSerie, QStringLiteral("2|1|"));
  ui::FlexGrid& oc = cpte.OtrosConceptos;
  // The new text takes the row that was last and empty, at index filas - 1, and a fresh empty row
  // is then appended. The count grows by one although an existing row was filled.
  const int filas = oc.Rows();
  chequeos.AgregaOrigenLote(2, cmn);
  ASSERT_EQ(oc.Rows(), filas + 1);
  const QString texto = oc.TextMatrix(filas - 1, ColConceptos::Detalle);
  EXPECT_TRUE(texto.startsWith(lote1 + QStringLiteral(" Ent."))) << texto.toStdString();
  EXPECT_THAT(texto.toStdString(), ::testing::HasSubstr(" Ad. ADUANA EZEIZA Orig. CHINA"));
  EXPECT_TRUE(oc.TextMatrix(oc.Rows() - 1, ColConceptos::Detalle).isEmpty()) << "an empty row stays last";
  chequeos.AgregaOrigenLote(2, cmn);
  EXPECT_EQ(oc.Rows(), filas + 1) << "no second row with the same text";
  // A row without lots adds nothing.
  chequeos.AgregaOrigenLote(1, cmn);
  EXPECT_EQ(oc.Rows(), filas + 1);
}

// An account may be given by its code or by its optional code. INT resolves to 4.1.02, and only
// then is the field rewritten; a code given directly, accepted or refused, leaves the field alone
// and comes back as it was given.
TEST_P(ChequeosComprobante, TheImputationAccount) {
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TITULO) VALUES "
                                "('4.1.02', 'INTERESES', 'INTERESES GANADOS', 'INT', 0)"));
  const struct {
    const char* valor;
    const char* mensaje;  // "" accepted
    const char* codigo;
    bool escrito;  // the field takes the code
  } casos[] = {
      {"4.1.01", "", "4.1.01", false},
      {"INT", "", "4.1.02", true},
      {"9.9.99", "Codigo de Cuenta Inexistente ", "9.9.99", false},
      {"1.3", "Codigo de Cuenta no Imputable", "1.3", false},
      {"2102", "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de un Cliente, Proveedor o de Bancos",
       "2102", false},
      {"1.1.01", "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser utilizada como medios de pago",
       "1.1.01", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // The window records its field writes in this list, so it is emptied for the comparison below
    // to see only what this value caused.
    ventana.campos.clear();
    const auto cuenta = chequeos.CuentaImputacion(QString::fromLatin1(c.valor));
    EXPECT_EQ(cuenta.mensaje.toStdString(), c.mensaje);
    EXPECT_EQ(cuenta.codigo.trimmed().toStdString(), c.codigo);
    EXPECT_EQ(cuenta.descripcion.isEmpty(), *c.mensaje != '\0');
    // The code is compared trimmed above but is written to the field exactly as the result holds
    // it, with whatever padding it has.
    EXPECT_EQ(ventana.campos, c.escrito ? QStringList{QStringLiteral("CodigoImputacion=") + cuenta.codigo} : QStringList());
  }
  // The account was stored with a different RAZON_SOCIAL, "INTERESES", so this shows that the text
  // is taken from the DESCRIPCION column.
  EXPECT_EQ(chequeos.CuentaImputacion(QStringLiteral("INT")).descripcion, QStringLiteral("INTERESES GANADOS"));
}

// The return value and the error flag answer different questions: a blank province is not found
// and yet is no error, whereas an empty sale condition is one, with its own message. In a
// supplier-debit run the reason is searched under IdMotivoCpra although the caller still names the
// sales field and table.
TEST_P(ChequeosComprobante, ACodeInTheTableItsFieldNames) {
  const struct {
    const char* nombre;
    const char* campo;
    const char* codigo;
    const char* tabla;
    bool debitos;  // a supplier-debit run
    bool hallado;
    const char* mensaje;  // "" no error
  } casos[] = {
      {"a reason of sale", "IdMotivoVta", "1", "V_TA_MOTIVOVTA", false, true, ""},
      {"no such reason", "IdMotivoVta", "7", "V_TA_MOTIVOVTA", false, false,
       "El Codigo informado para el Campo: IdMotivoVta no existe"},
      {"a reason among the purchase reasons", "IdMotivoVta", "77", "V_TA_MOTIVOVTA", true, false,
       "El Codigo informado para el Campo: IdMotivoCpra  no existe"},
      {"no such document type", "DOCUMENTOTIPO", "99", "TA_TIPODOCUMENTO", false, false,
       "El Codigo informado para el Campo: DOCUMENTOTIPO no existe"},
      {"a quote finds nothing", "IDPROVINCIA", "x' OR '1'='1", "TA_ESTADOS", false, false,
       "El Codigo informado para el Campo: IDPROVINCIA no existe"},
      {"an empty code", "IDPROVINCIA", " ", "TA_ESTADOS", false, false, ""},
      {"an empty condition", "IDCOND_CPRA_VTA", "", "V_TA_Cpra_Vta", false, false,
       "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    cpte.Inicio.EsDebitosProveedores = c.debitos;
    // Flag, message and recordset are new on every pass, so a message left by one case cannot
    // satisfy the next.
    bool error = false;
    QString mensaje;
    ado::Recordset rs;
    EXPECT_EQ(chequeos.ValidaCodigoTabla(QString::fromLatin1(c.campo), QString::fromLatin1(c.codigo),
                                         QString::fromLatin1(c.tabla), error, mensaje, rs),
              c.hallado);
    EXPECT_EQ(error, *c.mensaje != '\0');
    EXPECT_EQ(mensaje.toStdString(), c.mensaje);
  }
  cpte.Inicio.EsDebitosProveedores = false;
  // The code with quotes has to be treated as a plain value that matches no province. No logged
  // error may hold its quotes as they were typed.
  EXPECT_FALSE(puesto.LogErrores().contains(QLatin1String("OR '1'")));
}

// Runs each test above once for every engine in kMotores and names the runs with NombreMotorParam.
// Without this instantiation none of the TEST_P bodies would run.
INSTANTIATE_TEST_SUITE_P(Motores, ChequeosComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
