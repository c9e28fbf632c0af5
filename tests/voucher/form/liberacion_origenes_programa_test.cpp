// A credit note that cancels an invoice frees the invoice's sources, in the program as a user
// starts it on the demo company and both engines: a delivery note, or a budget, invoiced by F8 or
// F12 and saved with F2 and the real totals dialog; then a credit note of the invoice's whole
// total, the invoice typed in its applied fields (the window copies the invoice's lines), saved
// with F2 and the release question answered Yes. The next load offers the source's whole quantity
// again, a new invoice of it takes it whole and closes it, and the stored invoice stays as it
// was. A credit note that frees nothing (answered No, or for part of the invoice) gives nothing
// back.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/ui/MsgBox.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

const QString kPresupuesto = QStringLiteral("000900000062X");  // the demo's budget of 3061: article 6 x 3
const QString kStock1 = QStringLiteral("SELECT SUM(CANTIDADUD) FROM STK_SALDOS WHERE IDARTICULO = '                        1'");

// A source of the invoice and what its load offers whole.
struct Origen {
  const char* tc;
  QString clave;
  const char* articulo;
  double cantidad;
};

class LiberacionOrigenes : public qxtest::FacturaDeOrigenes {
 protected:
  static int TeclaDe(const char* tc) { return QLatin1String(tc) == QLatin1String("PR") ? Qt::Key_F12 : Qt::Key_F8; }
  // A credit note for `cuenta` applied to invoice `fc`, typed in its applied fields: the window
  // copies the invoice's lines; `cantidad` typed over the first line's when given.
  void NotaDeCredito(const char* cuenta, const QString& fc, const char* cantidad = nullptr) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", cuenta));
    CampoAplicado("AP_SUCURSAL", fc.mid(0, 4));
    CampoAplicado("AP_NUMERO", fc.mid(4, 8));
    CampoAplicado("AP_LETRA", fc.mid(12, 1));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("FC"));
    ASSERT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied";
    if (cantidad) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad));
    }
    puesto.operador.Limpiar();
  }
  // F2 on the credit note with the release question answered `respuesta`; the question asked
  // (empty when none was).
  QString GrabaNota(const char* medio, int respuesta) {
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Esta Nota de Credito es por anulacion total del comprobante"));
    PulsaGrabar(medio);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    const QString preguntas = puesto.operador.Mensajes().join(QStringLiteral(" | "));
    puesto.operador.Limpiar();
    return preguntas;
  }

  long Aplicaciones(const QString& fc, const Origen& o) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND TCO_ORIGEN = '%2' "
                                 "AND IDCOMPROBANTE_ORIGEN = '%3'")
                      .arg(fc, QLatin1String(o.tc), o.clave));
  }
  // The source's lines whose quantity to invoice is above their own quantity, as "line to-invoice".
  QStringList PorEncimaDeLaLinea(const Origen& o) const {
    return Filas(QStringLiteral("SELECT SECUENCIA, CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2' "
                                "AND CANTIDADAFACTURAR > ABS(CANTIDAD)")
                     .arg(QLatin1String(o.tc), o.clave));
  }
  // Voucher `tc` `id` as stored: its header, its lines with their sources, its lines' shares.
  QStringList Almacenado(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    return Filas(QStringLiteral("SELECT CUENTA, IMPORTE, ANULADA, FINALIZADA, TCORIGEN, COMPROBANTEORIGEN FROM V_MV_CPTE") + donde) +
           Filas(QStringLiteral("SELECT SECUENCIA, IDARTICULO, CANTIDAD, IMPORTE, TC_ORIGEN, IDCOMPROBANTEORIGEN FROM V_MV_CPTEINSUMOS") +
                 donde + QStringLiteral(" ORDER BY SECUENCIA")) +
           Filas(QStringLiteral("SELECT SECUENCIA, TC_ORIGEN, IDCOMPROBANTEORIGEN, CANTIDAD FROM V_MV_CPTEINSUMOS_ORIGENES") + donde +
                 QStringLiteral(" ORDER BY ID"));
  }
  // The voucher as stored and what it applies to.
  QStringList AlmacenadoYAplicado(const char* tc, const QString& id) const {
    return Almacenado(tc, id) +
           Filas(QStringLiteral("SELECT TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION WHERE TC = '%1' AND "
                                "IDCOMPROBANTE = '%2' ORDER BY TCO_ORIGEN, IDCOMPROBANTE_ORIGEN")
                     .arg(QLatin1String(tc), id));
  }

 public:
  // The invoice of a case: its customer, how it is paid, its key and its sources.
  struct Facturado {
    const char* cuenta = "2102";
    const char* medio = nullptr;
    QString fc;
    QList<Origen> origenes;
  };
  // A note of article 1 x 5 invoiced by F8, whole or `tomado` of it typed over the 5.
  Facturado DeUnRemito(const char* tomado) {
    Facturado f;
    const QString rm = Remito({{"1", "5"}});
    f.origenes = {{"RM", rm, "1", 5}};
    Factura("2102");
    EXPECT_TRUE(EligeCon(Qt::Key_F8, rm)) << Mensajes();
    EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
    if (tomado) CambiaCantidad(1, tomado);
    f.fc = Clave13();
    Graba();
    return f;
  }
  // The demo's budget of 3061 invoiced whole by F12, paid in cash.
  Facturado DelPresupuesto() {
    Facturado f;
    f.cuenta = "3061";
    f.medio = "EF";
    f.origenes = {{"PR", kPresupuesto, "6", 3}};
    Factura("3061");
    EXPECT_TRUE(EligeCon(Qt::Key_F12, kPresupuesto)) << Mensajes();
    EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 3");
    f.fc = Clave13();
    Graba(f.medio);
    return f;
  }
  // Two notes of article 1 x 5 ticked together: one merged line of 10.
  Facturado DeDosRemitos() {
    Facturado f;
    const QString uno = Remito({{"1", "5"}});
    const QString dos = Remito({{"1", "5"}});
    f.origenes = {{"RM", uno, "1", 5}, {"RM", dos, "1", 5}};
    Factura("2102");
    TildaConF8({uno, dos});
    EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 10");
    f.fc = Clave13();
    Graba();
    return f;
  }

 protected:
  // The load of source `o` into a new invoice of `cuenta`: its lines as offered (nothing when it
  // is not listed).
  QStringList Ofrecido(const Facturado& f, const Origen& o) {
    Reinicia();
    Factura(f.cuenta);
    if (!EligeCon(TeclaDe(o.tc), o.clave)) return {};
    return Lineas();
  }
  // A case of a table on a demo company of its own, the program started with `claves`: article 1
  // has its opening 120 in stock.
  void DesdeElStockInicial(bool& primero, std::initializer_list<std::pair<const char*, const char*>> claves = {}) {
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca(claves));
    ASSERT_DOUBLE_EQ(Numero(kStock1), 120);
  }
  // Every stock row of article 1, in the order stored, as "type key quantity".
  QStringList MovimientosDel1() const {
    QStringList l;
    for (const QString& f : Filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, CANTIDADUD FROM V_MV_STOCK WHERE IDARTICULO = "
                                                 "'                        1' ORDER BY ID"))) {
      const QStringList c = f.split(QLatin1Char('|'));
      l << c.at(0) + QLatin1Char(' ') + c.at(1) + QLatin1Char(' ') + QString::number(util::TextoANumero(c.at(2)));
    }
    return l;
  }
  // Whether the pending delivery notes' view lists the source.
  long Pendiente(const Origen& o) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_RemitosPendientes WHERE IDCOMPROBANTE = '%1'").arg(o.clave));
  }
  static QString Entero(const Origen& o) { return QLatin1String(o.articulo) + QLatin1Char(' ') + QString::number(o.cantidad); }
};

// Each case: the invoice, a credit note of its whole total answered Yes. The question names the
// invoice and every source; the application rows go, the sources are open again and owe their
// whole quantity (their lines' quantity to invoice never above the line's), the next load offers
// it, the invoice stays as it was stored; a new invoice of the sources takes them whole and
// closes them.
TEST_P(LiberacionOrigenes, ACancellingCreditNoteGivesTheSourcesBackWhole) {
  struct Caso {
    const char* nombre;
    const char* clave;  // a configuration key of the case, with its value
    const char* valor;
    std::function<Facturado(LiberacionOrigenes&)> factura;
  } casos[] = {
      {"a note of 5 invoiced 3", nullptr, nullptr, [](LiberacionOrigenes& t) { return t.DeUnRemito("3"); }},
      {"a note of 5 invoiced whole", nullptr, nullptr, [](LiberacionOrigenes& t) { return t.DeUnRemito(nullptr); }},
      // The demo's budgets are offered whatever their age.
      {"the demo's budget of 3061", "VigenciaPresupuestos", "0", [](LiberacionOrigenes& t) { return t.DelPresupuesto(); }},
      {"two notes of 5 merged into one line", "FacRMConsOpcional", "SI", [](LiberacionOrigenes& t) { return t.DeDosRemitos(); }},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    if (c.clave) {
      ASSERT_NO_FATAL_FAILURE(Arranca({{c.clave, c.valor}}));
    } else {
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    const Facturado f = c.factura(*this);
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(f.fc)), 1);
    const QStringList factura = Almacenado("FC", f.fc);
    for (const Origen& o : f.origenes) ASSERT_EQ(Aplicaciones(f.fc, o), 1) << o.clave.toStdString();

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc));
    const QString nc = Clave13();
    const QString pregunta = GrabaNota(f.medio, ui::vbYes);
    QString lista;
    for (const Origen& o : f.origenes) lista += QLatin1String(o.tc) + o.clave + QStringLiteral("\r\n");
    EXPECT_EQ(pregunta.toStdString(), (QStringLiteral("Esta Nota de Credito es por anulacion total del comprobante \r\nFC-") + f.fc +
                            QStringLiteral("?. Que tiene aplicados los siguientes comprobantes:\r\n") + lista +
                            QStringLiteral("Los cuales se liberaran.")).toStdString());
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)), 1);
    EXPECT_EQ(Almacenado("FC", f.fc).join(" ; ").toStdString(), factura.join(" ; ").toStdString())
        << "the invoice stays as it was stored";
    const QString importe = QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'");
    EXPECT_DOUBLE_EQ(Numero(importe.arg("NC", nc)), Numero(importe.arg("FC", f.fc))) << "a credit note of the whole invoice";
    bool enteros = true;
    for (const Origen& o : f.origenes) {
      SCOPED_TRACE(o.clave.toStdString());
      EXPECT_EQ(Aplicaciones(f.fc, o), 0);
      EXPECT_EQ(FinalizadoDe(o.tc, o.clave), 0);
      EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 0) << "nothing taken of it stands";
      EXPECT_TRUE(PorEncimaDeLaLinea(o).isEmpty()) << PorEncimaDeLaLinea(o).join(" ; ").toStdString();
      const QString ofrecido = Ofrecido(f, o).join(" ; ");
      EXPECT_EQ(ofrecido.toStdString(), Entero(o).toStdString()) << Mensajes();
      enteros = enteros && ofrecido == Entero(o);
    }
    EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
    if (!enteros) continue;

    // Invoiced anew: taken whole and closed, not offered again.
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    Factura(f.cuenta);
    if (f.origenes.size() > 1) {
      QStringList claves;
      for (const Origen& o : f.origenes) claves << o.clave;
      TildaConF8(claves);
    } else {
      ASSERT_TRUE(EligeCon(TeclaDe(f.origenes.first().tc), f.origenes.first().clave)) << Mensajes();
    }
    ASSERT_NO_FATAL_FAILURE(Graba(f.medio));
    for (const Origen& o : f.origenes) {
      SCOPED_TRACE(o.clave.toStdString());
      EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), o.cantidad);
      EXPECT_NE(FinalizadoDe(o.tc, o.clave), 0);
      EXPECT_TRUE(Ofrecido(f, o).isEmpty()) << "owed nothing";
    }
    EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
  }
}

// A credit note that frees nothing gives nothing back: answered No, or for part of the invoice
// (no question), the note invoiced whole keeps its application, stays closed and is not offered.
TEST_P(LiberacionOrigenes, ACreditNoteThatFreesNothingGivesNothingBack) {
  struct Caso {
    const char* nombre;
    const char* cantidad;  // typed over the copied line's
    int respuesta;
    bool pregunta;
  } casos[] = {{"answered No", nullptr, ui::vbNo, true}, {"for part of the invoice", "2", ui::vbYes, false}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const Facturado f = DeUnRemito(nullptr);
    ASSERT_EQ(Aplicaciones(f.fc, f.origenes.first()), 1) << Mensajes();
    const Origen& o = f.origenes.first();
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc, c.cantidad));
    const QString nc = Clave13();
    EXPECT_EQ(!GrabaNota(f.medio, c.respuesta).isEmpty(), c.pregunta);
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)), 1);
    EXPECT_EQ(Aplicaciones(f.fc, o), 1);
    EXPECT_NE(FinalizadoDe(o.tc, o.clave), 0);
    EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 5);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS_ORIGENES WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)), 0);
    EXPECT_TRUE(Ofrecido(f, o).isEmpty()) << "still invoiced";
  }
}

// A delivery note of article 1 x 5 that took the stock out itself (the demo's setting), invoiced
// in part, a credit note of that invoice, and the rest of the note invoiced by F8: the last
// invoice takes out of stock exactly what the credit notes brought back of the note and no invoice
// took out again. A credit note for part of the invoice frees nothing of the note (the 2 left
// with it never came back); one that cancels the invoice and frees the note brings back what the
// invoice had taken, which the next invoice of the note takes out again.
TEST_P(LiberacionOrigenes, TheRestOfANoteAfterACreditNoteTakesOutOnlyWhatCameBack) {
  struct Caso {
    const char* nombre;
    std::function<void(const Facturado&)> credito;  // after the first invoice of 3
    double antesDeLaUltima;  // stock before the last invoice, from 120
    const char* ofrecido;    // what F8 offers the last invoice
    double alFinal;          // stock after it
  } casos[] = {
      {"a credit note of 1, nothing freed",
       [this](const Facturado& f) {
         NotaDeCredito(f.cuenta, f.fc, "1");
         GrabaNota(f.medio, ui::vbYes);
       },
       116, "1 2", 116},
      {"the invoice cancelled and the note freed",
       [this](const Facturado& f) {
         NotaDeCredito(f.cuenta, f.fc);
         GrabaNota(f.medio, ui::vbYes);
       },
       118, "1 5", 115},
      {"the second invoice of the note cancelled",
       [this](const Facturado& f) {
         Factura(f.cuenta);
         ASSERT_TRUE(EligeCon(Qt::Key_F8, f.origenes.first().clave)) << Mensajes();
         ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 2");
         const QString segunda = Clave13();
         ASSERT_NO_FATAL_FAILURE(Graba());
         ASSERT_NO_FATAL_FAILURE(Reinicia());
         NotaDeCredito(f.cuenta, segunda);
         GrabaNota(f.medio, ui::vbYes);
       },
       117, "1 2", 115},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(DesdeElStockInicial(primero));
    const Facturado f = DeUnRemito("3");
    ASSERT_DOUBLE_EQ(Numero(kStock1), 115) << "the note took its 5 out, the invoice nothing";
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(c.credito(f));
    ASSERT_DOUBLE_EQ(Numero(kStock1), c.antesDeLaUltima);

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    Factura(f.cuenta);
    ASSERT_TRUE(EligeCon(Qt::Key_F8, f.origenes.first().clave)) << Mensajes();
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), c.ofrecido);
    const QString ultima = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(Numero(kStock1), c.alFinal) << "what left with the note stays out, and what came back goes out again";
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDADUD) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(ultima)),
                     c.alFinal - c.antesDeLaUltima);
  }
}

// A note of 5 invoiced whole and the invoice cancelled by a credit note that freed the note; then,
// in the invoice-correction start mode, the credit note and the cancelled invoice each typed by
// its key, reloaded and saved unchanged with F2. The window shows what was stored (the total, the
// voucher it was made from or applies to), and each is stored as it was: its header's source, its
// applications (one, none written again), the credit note's line with its own source and signed
// shares (so the note still owes its 5); neither moves stock again. Each is then corrected once
// more and lost before its save: reloaded, its quantity confirmed again (the copy kept against a
// crash is written), the program lost and started again in that mode, the recovery answered "Sí"
// and F2. The copy names the voucher and the source its stored header names, so the recovered
// correction stores what was there too: no application written again for the freed note.
TEST_P(LiberacionOrigenes, CorrectionsThatChangeNothingStoreWhatWasThere) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const Facturado f = DeUnRemito(nullptr);
  const Origen& o = f.origenes.first();
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc));
  const QString nc = Clave13();
  ASSERT_FALSE(GrabaNota(f.medio, ui::vbYes).isEmpty()) << "the release was asked";
  ASSERT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 0);
  const QString stock = QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDARTICULO = '                        1'");
  const long filas = Cuenta(stock);
  const double enStock = Numero(kStock1);

  for (const auto& [tc, id] : {std::pair<const char*, QString>{"NC", nc}, std::pair<const char*, QString>{"FC", f.fc}}) {
    SCOPED_TRACE(tc);
    const QStringList antes = AlmacenadoYAplicado(tc, id);
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(tc, id));
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << Mensajes();
    // What was stored is on screen: the total and, for the credit note, the invoice it applies to.
    EXPECT_DOUBLE_EQ(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().remove(QLatin1Char('.'))), Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id)));
    EXPECT_EQ((Campo("AP_SUCURSAL") + Campo("AP_NUMERO") + Campo("AP_LETRA")).toStdString(),
              (QLatin1String(tc) == QLatin1String("NC") ? f.fc : o.clave).toStdString());
    puesto.operador.Limpiar();
    PulsaGrabar(f.medio);
    EXPECT_EQ(AlmacenadoYAplicado(tc, id).join(" ; ").toStdString(), antes.join(" ; ").toStdString()) << Mensajes();
    EXPECT_EQ(Cuenta(stock), filas) << "no stock moved again";
    EXPECT_DOUBLE_EQ(Numero(kStock1), enStock);

    SCOPED_TRACE("recovered after a crash");
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(tc, id));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "5"));
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;", true));
    ASSERT_EQ(Clave13(), id) << Mensajes();
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << Mensajes();
    PulsaGrabar(f.medio);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(AlmacenadoYAplicado(tc, id).join(" ; ").toStdString(), antes.join(" ; ").toStdString()) << Mensajes();
    EXPECT_EQ(Cuenta(stock), filas) << "no stock moved again";
    EXPECT_DOUBLE_EQ(Numero(kStock1), enStock);
  }
  EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 0) << "the note still owes its 5";
  EXPECT_EQ(Ofrecido(f, o).join(" ; ").toStdString(), "1 5");
}

// Two notes of article 1, x 3 and x 2, that took the stock out themselves (120 to 115), invoiced
// together (ticked by F8 into one merged line of 5), and the invoice cancelled by a credit note
// that freed both (the stock back to 120). Invoiced again, together or each alone, the notes go
// out of stock each with what the release gave back of it: 115 again, and each note owes nothing.
// The same once more after a second cancellation of the new invoices.
TEST_P(LiberacionOrigenes, AnInvoiceOfFreedNotesTakesOutWhatEachNoteGotBack) {
  struct Caso {
    const char* nombre;
    bool juntas;  // invoiced again together (one merged line), or each note by its own invoice
  } casos[] = {{"both notes ticked together", true}, {"each note invoiced alone", false}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(DesdeElStockInicial(primero, {{"FacRMConsOpcional", "SI"}}));
    QStringList movimientos = MovimientosDel1();  // the demo's opening stock
    const Origen a{"RM", Remito({{"1", "3"}}), "1", 3}, b{"RM", Remito({{"1", "2"}}), "1", 2};
    movimientos << "RM " + a.clave + " -3" << "RM " + b.clave + " -2";
    Facturado f;
    f.origenes = {a, b};
    Factura(f.cuenta);
    TildaConF8({a.clave, b.clave});
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
    f.fc = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString()) << "the invoice moves nothing";

    QStringList facturas = {f.fc};
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
      SCOPED_TRACE(vuelta);
      // Each invoice of the notes cancelled, the notes freed: their stock is back.
      for (const QString& fc : facturas) {
        ASSERT_NO_FATAL_FAILURE(Reinicia());
        ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, fc));
        const QString nc = Clave13();
        const double vuelve = Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND "
                                                    "IDCOMPROBANTE = '%1'").arg(fc));
        ASSERT_FALSE(GrabaNota(f.medio, ui::vbYes).isEmpty()) << "the release was asked";
        movimientos << "NC " + nc + " " + QString::number(vuelve);
      }
      EXPECT_DOUBLE_EQ(Numero(kStock1), 120);
      EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString());
      for (const Origen& o : f.origenes) {
        SCOPED_TRACE(o.clave.toStdString());
        EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 0);
        EXPECT_EQ(Ofrecido(f, o).join(" ; ").toStdString(), Entero(o).toStdString()) << Mensajes();
      }

      // Invoiced again.
      facturas.clear();
      ASSERT_NO_FATAL_FAILURE(Reinicia());
      if (c.juntas) {
        Factura(f.cuenta);
        TildaConF8({a.clave, b.clave});
        ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
        facturas << Clave13();
        ASSERT_NO_FATAL_FAILURE(Graba());
        movimientos << "FC " + facturas.last() + " -5";
      } else {
        for (const Origen& o : f.origenes) {
          ASSERT_NO_FATAL_FAILURE(Reinicia());
          Factura(f.cuenta);
          ASSERT_TRUE(EligeConF8(o.clave)) << Mensajes();
          ASSERT_EQ(Lineas().join(" ; ").toStdString(), Entero(o).toStdString());
          puesto.operador.Limpiar();  // the consolidated query declined
          facturas << Clave13();
          ASSERT_NO_FATAL_FAILURE(Graba());
          movimientos << "FC " + facturas.last() + " " + QString::number(-o.cantidad);
        }
      }
      EXPECT_DOUBLE_EQ(Numero(kStock1), 115) << "each note goes out with what came back of it";
      EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString());
      for (const Origen& o : f.origenes) {
        SCOPED_TRACE(o.clave.toStdString());
        EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), o.cantidad);
        EXPECT_NE(FinalizadoDe(o.tc, o.clave), 0);
        EXPECT_EQ(Pendiente(o), 0) << "not pending";
        EXPECT_TRUE(Ofrecido(f, o).isEmpty()) << "owed nothing";
      }
      EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
    }
  }
}

// A note of article 1 x 5 invoiced whole, a credit note of 2 of it (nothing freed: the customer
// gave 2 back and kept 3), then a second credit note of the invoice that covers what it still has
// uncredited: the invoice's 5 copied as they come (above what is left: the warning is only a
// warning) or the 3 left typed over them. The release is asked, and Yes frees only the 3 the
// invoice still held of the note: the note owes 3 (F8 offers them, its line has 3 to invoice), and
// an invoice of them takes the 3 out of stock and closes the note.
TEST_P(LiberacionOrigenes, ACreditNoteOfWhatIsLeftFreesWhatTheInvoiceStillHeld) {
  struct Caso {
    const char* nombre;
    const char* cantidad;  // typed over the second credit note's copied 5
    double acreditada;
    bool aviso;  // the warning of a note above the invoice's rest
  } casos[] = {{"the invoice's 5 copied", nullptr, 5, true}, {"the 3 left typed", "3", 3, false}};
  const QString aviso = QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!");
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(DesdeElStockInicial(primero));
    QStringList movimientos = MovimientosDel1();  // the demo's opening stock
    const Facturado f = DeUnRemito(nullptr);
    const Origen& o = f.origenes.first();
    movimientos << "RM " + o.clave + " -5";
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc, "2"));
    const QString nc1 = Clave13();
    EXPECT_TRUE(GrabaNota(f.medio, ui::vbYes).isEmpty()) << "a note for part of the invoice asks nothing";
    movimientos << "NC " + nc1 + " 2";
    EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString());
    EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 5);
    EXPECT_TRUE(Ofrecido(f, o).isEmpty()) << "still invoiced";

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc, c.cantidad));
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 " + QString::number(c.acreditada).toStdString());
    const QString nc2 = Clave13();
    if (c.aviso) puesto.operador.ResponderMsgBox(ui::vbOK, aviso);  // the warning taken
    const QString preguntas = GrabaNota(f.medio, ui::vbYes);
    EXPECT_EQ(preguntas.contains(aviso), c.aviso) << preguntas.toStdString();
    EXPECT_TRUE(preguntas.contains(QStringLiteral("Esta Nota de Credito es por anulacion total del comprobante \r\nFC-") + f.fc +
                                   QStringLiteral("?. Que tiene aplicados los siguientes comprobantes:\r\nRM") + o.clave))
        << preguntas.toStdString();
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc2)), 1)
        << "the warning did not stop the save";
    movimientos << "NC " + nc2 + " " + QString::number(c.acreditada);
    EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString());
    EXPECT_EQ(Aplicaciones(f.fc, o), 0);
    EXPECT_EQ(FinalizadoDe(o.tc, o.clave), 0);
    EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 2) << "the 2 given back stay credited";
    const QString dado = QStringLiteral(" FROM V_MV_CPTEINSUMOS_ORIGENES WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' AND CANTIDAD < 0").arg(nc2);
    EXPECT_EQ(Filas(QStringLiteral("SELECT TC_ORIGEN, IDCOMPROBANTEORIGEN") + dado).join(" ; ").toStdString(),
              ("RM|" + o.clave).toStdString());
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDAD)") + dado), -3) << "what the release gave the note back";
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'")
                                .arg(o.clave)),
                     3);
    EXPECT_EQ(Pendiente(o), 1);
    const double antes = Numero(kStock1);

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    Factura(f.cuenta);
    ASSERT_TRUE(EligeConF8(o.clave)) << Mensajes();
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 3");
    const QString fc = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    movimientos << "FC " + fc + " -3";
    EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), movimientos.join(" ; ").toStdString());
    EXPECT_DOUBLE_EQ(Numero(kStock1), antes - 3);
    EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 5);
    EXPECT_NE(FinalizadoDe(o.tc, o.clave), 0);
    EXPECT_EQ(Pendiente(o), 0);
    EXPECT_TRUE(Ofrecido(f, o).isEmpty()) << "owed nothing";
    EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
  }
}

// A note of article 1 x 1 (the stock from 120 to 119) invoiced by F8 with its line raised to 3:
// the note delivered one, the invoice takes the other two out itself, in its own stock row. A
// correction raising the invoice to 5 takes out four, and a credit note of the whole invoice
// brings its five back (the note, freed, owes its one again, and takes it out when invoiced).
TEST_P(LiberacionOrigenes, WhatAnInvoiceTakesBeyondItsNoteLeavesStockInItsOwnRow) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString rm = Remito({{"1", "1"}});
  ASSERT_DOUBLE_EQ(Numero(kStock1), 119);
  ASSERT_NO_FATAL_FAILURE(Factura("2102"));
  ASSERT_TRUE(EligeCon(Qt::Key_F8, rm)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 1");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString apertura = QStringLiteral("AJP 000100000000X 120 ; RM ") + rm + QStringLiteral(" -1 ; FC ") + fc;
  EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), (apertura + QStringLiteral(" -2")).toStdString());
  EXPECT_DOUBLE_EQ(Numero(kStock1), 117);
  EXPECT_DOUBLE_EQ(AplicadoDe("RM", rm, "1"), 1) << "the invoice's share on the note";

  // Corrected to 5 in the invoice-correction start mode: its own row takes out four.
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 3") << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "5"));
  puesto.operador.Limpiar();
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(), (apertura + QStringLiteral(" -4")).toStdString());
  EXPECT_DOUBLE_EQ(Numero(kStock1), 115);

  // A credit note of the whole invoice, the note freed: the five it took come back.
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(NotaDeCredito("2102", fc));
  const QString nc = Clave13();
  ASSERT_FALSE(GrabaNota(nullptr, ui::vbYes).isEmpty()) << "the release was asked";
  EXPECT_EQ(MovimientosDel1().join(" ; ").toStdString(),
            (apertura + QStringLiteral(" -4 ; NC ") + nc + QStringLiteral(" 5")).toStdString());
  EXPECT_DOUBLE_EQ(Numero(kStock1), 120);
}

// A note of article 1 x 5 (120 to 115) invoiced by F8 with 7 on its line, typed at once or
// typed 5 and corrected to 7 in the invoice-correction start mode: the invoice takes out the two
// above the note (113). A credit note of the whole invoice frees the note and brings the seven
// back (120); F8 offers the note's 5 again, and the next invoice of them takes the five out, as
// after a note freed from an invoice that took no more than it: what stands out of the shop is
// what left it (115), every time.
TEST_P(LiberacionOrigenes, AnExcessCancelledWithItsInvoiceLeavesTheNoteItsWholeStock) {
  struct Caso {
    const char* nombre;
    const char* tecleado;   // over the note's 5 on the first invoice (none: the 5 kept)
    const char* corregido;  // typed over it by a correction of the invoice (none: no correction)
    double tomado;          // what the first invoice took out itself
  } casos[] = {{"typed 7 at once", "7", nullptr, 2},
               {"typed 5, corrected to 7", nullptr, "7", 2},
               {"the note invoiced whole", nullptr, nullptr, 0}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(DesdeElStockInicial(primero));
    const Facturado f = DeUnRemito(c.tecleado);
    const Origen& o = f.origenes.first();
    if (c.corregido) {
      ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
      ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", f.fc));
      ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << Mensajes();
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.corregido));
      puesto.operador.Limpiar();
      PulsaGrabar();
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    EXPECT_DOUBLE_EQ(Numero(kStock1), 115 - c.tomado);

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(f.cuenta, f.fc));
    ASSERT_FALSE(GrabaNota(f.medio, ui::vbYes).isEmpty()) << "the release was asked";
    EXPECT_DOUBLE_EQ(Numero(kStock1), 120);
    EXPECT_EQ(Ofrecido(f, o).join(" ; ").toStdString(), "1 5");

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    Factura(f.cuenta);
    ASSERT_TRUE(EligeCon(Qt::Key_F8, o.clave)) << Mensajes();
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
    const QString ultima = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDADUD) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(ultima)),
                     -5);
    EXPECT_DOUBLE_EQ(Numero(kStock1), 115) << "what left the shop";
    EXPECT_DOUBLE_EQ(AplicadoDe(o.tc, o.clave, o.articulo), 5);
    EXPECT_NE(FinalizadoDe(o.tc, o.clave), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, LiberacionOrigenes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
