// The checks of the sources a voucher refers to, with no window, on the demo company and both
// engines (the deliveries, delivery notes and orders of schema/demo/carga_chequeos.sql): the
// delivery typed, the delivery note applied in the header that goes out by the delivery module,
// the articles typed of an invoice of a delivery note or of an order, what a voucher still has to
// deliver; the invoice a note applies to and a stored order whose number is typed again.
#include <gmock/gmock.h>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Enums.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/load/ChequeosComprobante.h"

namespace {

// The checks get the header through ventana and the voucher's state through cpte, both inherited,
// so a test lays out a source by filling header fields, grid cells or flags. Rows that a case
// stores in the database remain for the later cases of the same test.
class ChequeosOrigen : public qxtest::CargaSinVentana {
 protected:
  // A check's message box is answered with its default button (its text and title are asserted).
  void SetUp() override {
    // Called explicitly because the override replaces it, and before the answer mode is chosen so
    // that the base cannot reset that choice.
    CargaSinVentana::SetUp();
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  }
  // The applied voucher of the header, as the loading of a source leaves it.
  void Aplicado(const QString& clave) {
    // Cuts the 13-character key by position: 000900000021R gives point of sale 0009, number
    // 00000021 and letter R. An empty key gives three empty texts, which is how the case with
    // nothing applied clears the header.
    ventana.encabezado.insert(QStringLiteral("AP_SUCURSAL"), clave.mid(0, 4));
    ventana.encabezado.insert(QStringLiteral("AP_NUMERO"), clave.mid(4, 8));
    ventana.encabezado.insert(QStringLiteral("AP_LETRA"), clave.mid(12, 1));
  }
  voucher::ChequeosComprobante chequeos{cpte, ventana};
};

// An accepted reference sets the voucher's delivery id to 0, while a refused one leaves it as it
// was. An empty reference is accepted too but touches nothing, so the 7 put in before the call is
// still there.
TEST_P(ChequeosOrigen, TheDeliveryTypedMustBeAnOpenOne) {
  const struct {
    const char* referencia;
    const char* mensaje;  // "" accepted
    int idReparto;        // the delivery id the voucher keeps
  } casos[] = {
      {"000900000001X", "", 0},
      {"000900000002X", "El reparto informado es inexistente o se encuentra finalizado!!!", 7},
      {"000900000077X", "El reparto informado es inexistente o se encuentra finalizado!!!", 7},
      {"", "", 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.referencia);
    // The id is an in-out argument of exactly this type; an int could not be bound to the
    // reference. It starts at 7 so that both a reset to 0 and an untouched value can be told
    // apart.
    std::int16_t idReparto = 7;
    QString mensaje;
    // Starts at the opposite of what an accepted reference must give, so the check has to lower
    // the flag itself and not merely leave it alone.
    bool error = true;
    const bool acepta = chequeos.ValidaReparto(QString::fromLatin1(c.referencia), mensaje, error, idReparto);
    EXPECT_EQ(acepta, *c.mensaje == '\0');
    EXPECT_EQ(error, !acepta);
    EXPECT_EQ(mensaje.toStdString(), c.mensaje);
    EXPECT_EQ(idReparto, c.idReparto);
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// What decides is the IDREPARTO stored with the note: the marker -2 counts as going out by the
// module, while an actual delivery id such as 5 does not. A key that matches no note, or no key at
// all, gives false.
TEST_P(ChequeosOrigen, TheAppliedDeliveryNoteGoesOutByTheDeliveryModule) {
  const struct {
    const char* nombre;
    QString clave;
    const char* idReparto;  // the note's stored IDREPARTO set first; nullptr: as the demo holds it
    bool enReparto;
  } casos[] = {
      {"none applied", QString(), nullptr, false},
      {"no such note", QStringLiteral("000900000099R"), nullptr, false},
      {"saved with the delivery box", QStringLiteral("000900000021R"), nullptr, true},
      {"delivered over the counter", QStringLiteral("000900000001R"), nullptr, false},
      {"its second marker", QStringLiteral("000900000021R"), "-2", true},
      {"a delivery id", QStringLiteral("000900000021R"), "5", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.idReparto) {
      base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDREPARTO = %1 WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000021R'")
                         .arg(QLatin1String(c.idReparto)));
    }
    Aplicado(c.clave);
    // Emptied after the header is filled and just before the call, so that the list holds only the
    // reads made by the check.
    ventana.leidos.clear();
    EXPECT_EQ(chequeos.RepartoPorRemito(), c.enReparto);
    // Sorted because the order in which the three fields are read does not matter. What is fixed
    // is that these three, and no other header field, are read, even when nothing is applied.
    ventana.leidos.sort();
    EXPECT_EQ(ventana.leidos, QStringList({QStringLiteral("AP_LETRA"), QStringLiteral("AP_NUMERO"), QStringLiteral("AP_SUCURSAL")}));
  }
}

// The delivery note 0009-00000021 R holds article 6 and not article 9. A refusal comes with a
// message and a recordset without rows, so a caller may read the line only after an acceptance.
TEST_P(ChequeosOrigen, AnInvoiceOfADeliveryNoteTakesOnlyItsArticles) {
  const struct {
    const char* codigo;
    bool acepta;
  } casos[] = {{"6", true}, {"9", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    cpte.Comprobante.ErrorValidacion = !c.acepta;
    QString mensaje;
    // Declared inside the loop, so the line found for one article cannot be taken for the result
    // of the next.
    ado::Recordset lineas;
    EXPECT_EQ(chequeos.ValidaArticulosRemito(QString::fromLatin1(c.codigo), QStringLiteral("000900000021R"), mensaje, lineas),
              c.acepta);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, !c.acepta);
    EXPECT_EQ(mensaje, c.acepta ? QString()
                                : QStringLiteral("En la facturacion de Remitos no puede incluir articulos que no se hayan "
                                                 "informado en el Remito original"));
    // Accepted: the note's line of the article is left open for the caller.
    EXPECT_EQ(!lineas.Eof(), c.acepta);
  }
}

// The pending quantity is what the note's line states less what the voucher's stock rows have
// moved. Outgoing rows are negative: 2 on the note and a row of -1.5 leave 0.5. An article without
// a line has nothing pending and gives 0, not an error.
TEST_P(ChequeosOrigen, WhatAVoucherStillHasToDeliver) {
  // Article 6 of the delivery note carried by a trip: 2 on the note. Article 9 of the note sent by
  // transport: 1 on it, 1 moved by its stock row.
  const struct {
    const char* nombre;
    const char* clave;
    const char* articulo;
    const char* movido;  // a stock row of the voucher moving this quantity, first; nullptr: none
    double pendiente;
  } casos[] = {
      {"nothing delivered", "000900000021R", "6", nullptr, 2},
      {"delivered in full", "000900000003R", "9", nullptr, 0},
      {"no line of the article", "000900000021R", "9", nullptr, 0},
      {"part delivered", "000900000021R", "6", "-1.5", 0.5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.movido) {
      // The row counts as a delivery of the voucher because it repeats its type, key and article.
      // The article is stored padded on the left, while the check is given a plain "6", so the
      // match depends on the code being converted first. The quantity fills both CANTIDAD and
      // CANTIDADUD.
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDCAJA, "
                                    "IDDEPOSITO, IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, "
                                    "CUENTAPROVEEDOR, UNEGOCIO, REVISADO) VALUES ('RM', '%1', 0, 1, '11/06/2026', '   1', "
                                    "'   1', '                        6', 'AGUA MINERAL 2 LITROS', '   1', %2, %2, '   1', "
                                    "'2101', '   1', 0)")
                         .arg(QLatin1String(c.clave), QLatin1String(c.movido)));
    }
    EXPECT_DOUBLE_EQ(chequeos.CantRepartoPend(QStringLiteral("RM"), QString::fromLatin1(c.clave), QString::fromLatin1(c.articulo)),
                     c.pendiente);
  }
}

// The sentence takes no argument: its article comes from the current row of the grid, so a caller
// must set the row before asking for it.
TEST_P(ChequeosOrigen, TodaysOpenOrdersOfTheCurrentRowsArticle) {
  Tecleadas({QStringLiteral("6"), QStringLiteral("9")});
  data::DB_Dll& db = maestros::Principal();
  // Row 3 has no article typed. Its sentence is still complete and simply compares with the
  // converted empty code.
  const struct {
    int fila;
    const char* articulo;
  } casos[] = {{1, "6"}, {2, "9"}, {3, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila);
    G2().SetRow(c.fila);
    const QString sql = chequeos.SentenciaSQL1();
    // The expected value goes through the same SQLValue of the connection, so the assertion holds
    // whatever way each engine writes a literal. The article's condition must close the sentence,
    // trailing blank included.
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" AND V_MV_CPTEINSUMOS.IDARTICULO=") +
                             db.SQLValue(util::CodigoSQL(QString::fromLatin1(c.articulo), 25)) + QStringLiteral(" ")))
        << sql.toStdString();
    EXPECT_THAT(sql.toStdString(), ::testing::HasSubstr(" V_MV_CPTE.TC='NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL "));
    // The query runs as the quantity check runs it.
    ado::Recordset rs;
    // Comparing pieces of the text would not reveal a sentence that one of the engines rejects, so
    // it is also opened on each.
    EXPECT_NO_THROW(maestros::Abrir(db, sql, rs));
    // Closed before the next row's sentence is opened on the same connection.
    db.CierraRecordset(rs);
  }
}

// The operator is asked only when the article is missing from the order, and the answer is then
// the result. Article 6 is on order 0009-00000001 X and is accepted without a question; article 9
// is accepted or refused by Yes or No.
TEST_P(ChequeosOrigen, AnArticleNotOnTheOrderIsInvoicedOnlyWhenTheOperatorSaysSo) {
  const QString pregunta = QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?");
  const struct {
    const char* codigo;
    int respuesta;  // to the question, when it is asked
    bool preguntado;
    bool aceptado;
  } casos[] = {{"6", ui::vbNo, false, true}, {"9", ui::vbNo, true, false}, {"9", ui::vbYes, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + (c.respuesta == ui::vbYes ? " yes" : " no"));
    puesto.operador.Limpiar();
    // The answer is prepared for article 6 as well, and it is a No: if the question were asked for
    // it by mistake, the article would be refused and the test would fail.
    puesto.operador.ResponderMsgBox(c.respuesta, pregunta);
    ado::Recordset lineas;
    EXPECT_EQ(chequeos.ValidaArticuloPedido(QString::fromLatin1(c.codigo), QStringLiteral("0009"), QStringLiteral("00000001"),
                                            QStringLiteral("X"), lineas),
              c.aceptado);
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.preguntado ? 1u : 0u) << Mensajes();
    if (c.preguntado) {
      EXPECT_EQ(cajas.front().prompt, pregunta);
      EXPECT_EQ(cajas.front().titulo, QStringLiteral("Facturacion de Notas de Pedido"));
    }
  }
}

// The demo's invoices (demo/consulta_pendientes.sql, demo/vouchers.sql, demo/carga_chequeos.sql):
// 0009-00000001 A of 1004 (one line of article 9), 0009-00000002 A of 2102 annulled,
// 0005-00000052 A of 1003; and the delivery note 0009-00000003 R.
TEST_P(ChequeosOrigen, TheAppliedInvoiceIsCheckedAndTheCustomersOneIsToBeCopied) {
  // The owner is checked before the annulment, as the case with both faults shows: it gets the
  // message about the customer. A refused invoice still reports existe true, and a key stored
  // under another type counts as no invoice. The copy is asked for only when the invoice is
  // accepted outside both the mere check and the whole-voucher check.
  const struct {
    const char* nombre;
    const char* cuenta;  // of the note
    const char* sucursal;
    const char* numero;
    const char* letra;
    bool soloChequeo, recalculando;
    const char* mensaje;  // "" accepted
    bool existe;
    bool copia;
  } casos[] = {
      {"the customer's invoice", "1004", "0009", "00000001", "A", false, false, "", true, true},
      {"only checked", "1004", "0009", "00000001", "A", true, false, "", true, false},
      {"during the whole-voucher check", "1004", "0009", "00000001", "A", false, true, "", true, false},
      {"annulled", "2102", "0009", "00000002", "A", false, false, "La Factura ya fue anulada!!!", true, false},
      {"another customer's", "1004", "0005", "00000052", "A", false, false,
       "La Factura informada no pertenece al Cliente Informado", true, false},
      {"another customer's and annulled", "1004", "0009", "00000002", "A", false, false,
       "La Factura informada no pertenece al Cliente Informado", true, false},
      {"a delivery note's key", "1004", "0009", "00000003", "R", false, false, "La Factura Informada no Existe!!!", false, false},
      {"no voucher", "2102", "0009", "00000077", "A", false, false, "La Factura Informada no Existe!!!", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.encabezado.insert(QStringLiteral("CUENTA"), QString::fromLatin1(c.cuenta));
    // The previous case may have raised it. An accepted invoice must end with the flag down, so
    // each case starts with it lowered.
    cpte.Comprobante.ErrorValidacion = false;
    cpte.Comprobante.RecalculandoLineas = c.recalculando;
    // A mark that shows whether the check wrote the discount. It is overwritten even for an
    // invoice refused as annulled or as another customer's, and survives only when no invoice
    // exists or the call merely checks.
    cpte.Comprobante.DescuentosCabecera[0] = -1;
    QString mensaje;
    ado::Recordset rs;
    // The note's total is passed as zero, which no invoice can fall short of here, so the value
    // warning stays out of the way even in the whole-voucher case.
    const auto factura = chequeos.ValidacionesFactura(mensaje, QString::fromLatin1(c.sucursal), QString::fromLatin1(c.numero),
                                                      QString::fromLatin1(c.letra), rs, c.soloChequeo, vb::Currency());
    EXPECT_EQ(mensaje.toStdString(), c.mensaje);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, *c.mensaje != '\0');
    EXPECT_EQ(factura.existe, c.existe);
    EXPECT_EQ(factura.tc.toStdString(), c.existe ? "FC" : "");
    EXPECT_EQ(factura.copia, c.copia);
    // Left open on the invoice for its copy only.
    EXPECT_EQ(rs.State() == ado::adStateOpen, c.copia);
    // The fields can be read only while the recordset is open, which is the copy case. The key is
    // trimmed before the comparison, so stored padding does not matter.
    if (c.copia) {
      EXPECT_EQ(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE")).trimmed().toStdString(), "000900000001A");
    }
    // The invoice's discount, taken unless only checked.
    EXPECT_EQ(cpte.Comprobante.DescuentosCabecera[0] == -1, !c.existe || c.soloChequeo);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  }
  // Put back because the flag changes what ValidacionesFactura does: it suppresses the copy and
  // turns on the comparison of values.
  cpte.Comprobante.RecalculandoLineas = false;
}

// The warning does not refuse anything: the message stays empty and the operator only has a box to
// close. It needs both the running whole-voucher check and a note above the invoice, so the same
// total of 1000000 says nothing outside the check.
TEST_P(ChequeosOrigen, AnInvoiceWorthLessThanTheNoteIsOnlyAWarningDuringTheWholeVoucherCheck) {
  // 1004 is the owner of invoice 0009-00000001 A. With any other account the ownership check would
  // refuse it, and the message asserted empty below would not be.
  ventana.encabezado.insert(QStringLiteral("CUENTA"), QStringLiteral("1004"));
  const struct {
    const char* nombre;
    bool recalculando;
    int total;  // of the note, in units
    bool aviso;
  } casos[] = {{"worth less", true, 1000000, true}, {"worth more", true, 1, false}, {"outside the check", false, 1000000, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    puesto.operador.Limpiar();
    cpte.Comprobante.RecalculandoLineas = c.recalculando;
    QString mensaje;
    ado::Recordset rs;
    chequeos.ValidacionesFactura(mensaje, QStringLiteral("0009"), QStringLiteral("00000001"), QStringLiteral("A"), rs, false,
                                 vb::Currency(c.total));
    EXPECT_TRUE(mensaje.isEmpty());
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.aviso ? 1u : 0u) << Mensajes();
    if (c.aviso) {
      EXPECT_EQ(cajas.front().prompt, QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!\r\n\r\nEs solo un "
                                                     "aviso, al darle OK puede continuar"));
      EXPECT_EQ(cajas.front().titulo, QStringLiteral("AVISO AL OPERADOR"));
    }
    // The pass outside the whole-voucher check leaves the recordset open for a copy that nobody
    // makes here, so it is closed before the pass ends.
    maestros::Principal().CierraRecordset(rs);
  }
  cpte.Comprobante.RecalculandoLineas = false;
}

// Two things change in the copied rows: the lot and serial cells of a line are folded into a
// single lot text, and concepts that are surcharges are blanked. A line without lots and the other
// concepts keep their contents.
TEST_P(ChequeosOrigen, ACreditNotesCopyReturnsOneLotPerLineAndNoSurcharge) {
  namespace A = ColArticulos;
  namespace O = ColConceptos;
  ui::FlexGrid& g = G2();
  g.SetRows(3);
  g.SetTextMatrix(1, A::Codigo, QStringLiteral("9"));
  g.SetTextMatrix(1, A::AuxNroLote, QStringLiteral("L1"));
  g.SetTextMatrix(1, A::AuxNroSerie, QStringLiteral("1"));
  g.SetTextMatrix(1, A::Lote_Aduana, QStringLiteral("AD"));
  g.SetTextMatrix(1, A::Lote_Origen, QStringLiteral("OR"));
  g.SetTextMatrix(2, A::Codigo, QStringLiteral("6"));
  ui::FlexGrid& o = cpte.OtrosConceptos;
  o.SetRows(4);
  // Detail, amount and amount without tax. The second row has blanks around the word and a small
  // initial, so a surcharge must be recognised after trimming and without regard to case.
  const char* conceptos[][3] = {{"Recargo", "12", "10"}, {" recargo ", "1", "1"}, {"Flete", "5", "5"}};
  for (int r = 0; r < 3; ++r) {
    o.SetTextMatrix(r + 1, O::Detalle, QString::fromLatin1(conceptos[r][0]));
    o.SetTextMatrix(r + 1, O::Importe, QString::fromLatin1(conceptos[r][1]));
    o.SetTextMatrix(r + 1, O::ImporteSinIVA, QString::fromLatin1(conceptos[r][2]));
  }
  // The expected text is made by the shared list helper from the serial cell "1" and the lot cell
  // "L1" of row 1. The test thus fixes which cells are combined, and in which order, and leaves
  // the format to the helper.
  const QString lote = voucher::listas::ExtraeSerieLoteConValor(QStringLiteral("1"), QStringLiteral("L1"));
  chequeos.NotaCreditoDeFactura();
  EXPECT_EQ(g.TextMatrix(1, A::AuxNroLote), lote);
  // These cells have to end up empty along with the merge: the serial list is already used in the
  // lot text, and the customs and origin texts are not carried into the note.
  for (int col : {A::AuxNroSerie, A::Lote_Aduana, A::Lote_Origen}) EXPECT_TRUE(g.TextMatrix(1, col).isEmpty()) << col;
  EXPECT_EQ(g.TextMatrix(2, A::Codigo), QStringLiteral("6"));
  // Surcharges are emptied where they stand and their rows are not removed, so the freight is
  // still in row 3 with both its amounts.
  const struct {
    int fila;
    const char* detalle;
    const char* importe;
  } quedan[] = {{1, "", ""}, {2, "", ""}, {3, "Flete", "5"}};
  for (const auto& q : quedan) {
    SCOPED_TRACE(q.fila);
    EXPECT_EQ(o.TextMatrix(q.fila, O::Detalle).toStdString(), q.detalle);
    EXPECT_EQ(o.TextMatrix(q.fila, O::Importe).toStdString(), q.importe);
    EXPECT_EQ(o.TextMatrix(q.fila, O::ImporteSinIVA).toStdString(), q.importe);
  }
}

// The demo's orders of 1002 (demo/caller_vouchers.sql): 0001-00000011 A, and 0001-00000013 A
// invoiced by FC 0003-00000456 B.
TEST_P(ChequeosOrigen, AStoredOrderTypedAgainIsToBeLoadedAndViewOnlyWhenApplied) {
  // Gives order 11 a business unit, so that its case can show the session taking over the unit of
  // the order being loaded. Order 13 leaves the session's unit empty.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET UNEGOCIO = '   2' WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"));
  const QString titulo = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : ");
  // An order already invoiced is announced with the vouchers that used it. With the default answer
  // it is still to be loaded, except in the order-modification mode, where the box appears too but
  // the order is not loaded and no account is returned. An order that is not stored raises no box.
  const struct {
    const char* nombre;
    const char* numero;
    bool modificacion;  // the order-modification start mode
    bool guardado, aplicado, carga;
    const char* cuenta;
    const char* unidad;  // the session's business unit after it
    const char* aviso;   // the question's text after the heading ("" no question)
  } casos[] = {
      {"not applied", "11", false, true, false, true, "1002", "   2", ""},
      {"applied", "13", false, true, true, true, "1002", "", "\rFC-000300000456B"},
      {"applied, in the order-modification mode", "13", true, true, true, false, "", "", "\rFC-000300000456B"},
      {"not stored", "77", false, false, false, false, "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    puesto.operador.Limpiar();
    // The unit belongs to the global session state, so the one taken from order 11 would otherwise
    // still be there for the cases that expect none.
    ModGlobal::Estado().UnidadNegocioActual.clear();
    cpte.Inicio.EsModificacionPedidos = c.modificacion;
    // Point of sale and number are given short, as "1" and "11". The check must pad them to 0001
    // and 00000011 before it can find the stored key.
    ventana.encabezado.insert(QStringLiteral("SUCURSAL"), QStringLiteral("1"));
    ventana.encabezado.insert(QStringLiteral("NUMERO"), QString::fromLatin1(c.numero));
    ventana.encabezado.insert(QStringLiteral("LETRA"), QStringLiteral("A"));
    QString mensaje;
    const auto pedido = chequeos.ValidacionesNotasPedidos(mensaje);
    EXPECT_EQ(pedido.guardado, c.guardado);
    EXPECT_EQ(pedido.aplicado, c.aplicado);
    EXPECT_EQ(pedido.carga, c.carga);
    // The number is filled with zeros to four places after a fixed 00010000, so 11 becomes
    // 000100000011A. The key is returned even for the order that is not stored.
    EXPECT_EQ(pedido.clave, QStringLiteral("00010000%1A").arg(QString::fromLatin1(c.numero), 4, QLatin1Char('0')));
    EXPECT_EQ(pedido.cuenta.toStdString(), c.cuenta);
    EXPECT_EQ(ModGlobal::Estado().UnidadNegocioActual.toStdString(), c.unidad);
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    if (*c.aviso) {
      // Stops the test when the box is missing, since the lines after it read the first element.
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_EQ(cajas.front().prompt.toStdString(),
                (titulo + QString::fromLatin1(c.aviso) +
                 QStringLiteral("\rNo se podra modificar el comprobante solamente podra visualizarlo."))
                    .toStdString());
      EXPECT_EQ(cajas.front().titulo.toStdString(), "Aviso al Operador");
    } else {
      EXPECT_TRUE(cajas.empty()) << Mensajes();
    }
  }
  // Lowered again because this mode alone decides whether an applied order may be loaded.
  cpte.Inicio.EsModificacionPedidos = false;
}

// The prefix Motores can be used again for this suite because the suite name is part of the full
// test name. As elsewhere with TEST_P, the tests exist only through this line, once per engine.
INSTANTIATE_TEST_SUITE_P(Motores, ChequeosOrigen, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
