// A stored voucher corrected is replaced whole, in the program as a user starts it on the demo
// company and both engines: the voucher saved one way, the program started in its correction
// mode, the voucher reloaded by its key, changed (or not) with the keys and saved with F2 through
// the real totals dialog, leaves the database as a fresh company where the voucher was saved that
// way at once: row for row over every table the save writes (its header, lines and their shares,
// stock rows and the consumption of its kits' inputs, journal and cost entries, its receipt,
// applications, the customer's balance and each source's state), leaving out only identities,
// times and the numbers drawn from books.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMap>
#include <functional>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

// The tables a save writes.
const char* const kTablas[] = {"V_MV_CPTE",       "V_MV_CPTEINSUMOS",  "V_MV_CPTEINSUMOS_ORIGENES", "V_MV_STOCK",
                               "MV_ASIENTOS",     "MV_APLICACION",     "MA_CUENTAS_SALDOS",         "V_MV_RESERVAS",
                               "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "MV_ASIENTOSCCOSTO"};

// Columns that differ between two saves of the same voucher however right both are: identities,
// the times and marks of the save, the entries' numbers drawn from the journal.
bool ColumnaIgnorada(const QString& columna) {
  const QString c = columna.toUpper();
  return c == QLatin1String("ID") || c == QLatin1String("NUMERO ASIENTO") || c.contains(QLatin1String("HORA")) ||
         c.contains(QLatin1String("MARCA")) || c.contains(QLatin1String("GRABACION")) ||
         c.contains(QLatin1String("FECHAFINALIZACION")) || c.contains(QLatin1String("MODIFICACION")) ||
         c == QLatin1String("FECHAALTA") || c == QLatin1String("TIMESTAMP");
}

// Vouchers numbered from their own books along the save (a kit's consumption, the cost entry, a
// receipt): a correction draws them again, so their numbers are left out.
bool NumeradoAparte(const QString& tc) {
  const QString t = tc.trimmed().toUpper();
  return t == QLatin1String("PE") || t == QLatin1String("CMV") || t == QLatin1String("CBCT") || t == QLatin1String("CBFP");
}

class CorreccionReemplazo : public qxtest::FacturaDeOrigenes {
 protected:
  // Every row of the tables the save writes, table by table, as "column=value" texts sorted.
  QMap<QString, QStringList> Contenido() const {
    QMap<QString, QStringList> todo;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    for (const char* tabla : kTablas) {
      QStringList filas;
      ado::Recordset rs;
      db.AbrirRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla), rs);
      for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) {
        QMap<QString, QString> fila;
        for (int i = 0; i < rs.Fields().Count(); ++i)
          fila.insert(rs.Fields(i).Name().toUpper(), vb::Trim(util::TextoCampo(rs.Fields(i).Value())));
        // The keys of the vouchers numbered apart, wherever a row names them.
        const auto sinNumero = [&fila](const char* tipo, std::initializer_list<const char*> claves) {
          if (!NumeradoAparte(fila.value(QLatin1String(tipo)))) return;
          for (const char* c : claves) {
            if (fila.contains(QLatin1String(c))) fila[QLatin1String(c)] = QStringLiteral("#");
          }
        };
        sinNumero("TC", {"IDCOMPROBANTE", "SUCURSAL", "NUMERO", "LETRA"});
        sinNumero("TCO_ORIGEN", {"IDCOMPROBANTE_ORIGEN", "SUCURSAL_ORIGEN", "NUMERO_ORIGEN", "LETRA_ORIGEN"});
        sinNumero("TC_ORIGEN", {"CPTE_ORIGEN", "IDCOMPROBANTE_ORIGEN"});
        QStringList texto;
        for (auto it = fila.cbegin(); it != fila.cend(); ++it) {
          if (!ColumnaIgnorada(it.key())) texto << it.key() + QLatin1Char('=') + it.value();
        }
        filas << texto.join(QLatin1Char(' '));
      }
      db.CierraRecordset(rs);
      filas.sort();
      todo.insert(QString::fromLatin1(tabla), filas);
    }
    return todo;
  }

  // The rows of one content that the other lacks, per table, as "table: - row" / "+ row".
  static QString Diferencias(const QMap<QString, QStringList>& deUnaVez, const QMap<QString, QStringList>& corregido) {
    QString texto;
    for (auto it = deUnaVez.cbegin(); it != deUnaVez.cend(); ++it) {
      QStringList a = it.value(), b = corregido.value(it.key());
      for (const QString& f : QStringList(a)) {
        const qsizetype i = b.indexOf(f);
        if (i >= 0) {
          b.removeAt(i);
          a.removeOne(f);
        }
      }
      for (const QString& f : a) texto += it.key() + QStringLiteral(": at once only: ") + f + QLatin1Char('\n');
      for (const QString& f : b) texto += it.key() + QStringLiteral(": corrected only: ") + f + QLatin1Char('\n');
    }
    return texto;
  }

  // In the correction mode `modo`: the stored voucher `tc` `clave` of `cuenta` typed by its
  // number and letter, which reloads it.
  void Recarga(const char* modo, const char* tc, const char* cuenta, const QString& clave) {
    ASSERT_NO_FATAL_FAILURE(Reinicia(modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(tc, clave, cuenta));
    ASSERT_FALSE(Lineas().isEmpty() && Conceptos().isEmpty()) << "the stored voucher reloaded " << Mensajes();
    puesto.operador.Limpiar();
  }


 public:
  // What the cases' steps use of the fixture.
  using FacturaDeOrigenes::Remito;
  using DemoAMano::CambiaCantidad;
  using DemoAMano::Clave13;
  using DemoAMano::Comprobante;
  using DemoAMano::Graba;
  using DemoAMano::Guarda;

  // A voucher of type `tc` of 2102 typed and ticked for the delivery run with the box's key,
  // Alt+R ("&Reparto / Acopio"), saved with F2 and the delivery data accepted with F2; its key.
  QString ParaReparto(const char* tc, std::initializer_list<std::pair<const char*, const char*>> lineas) {
    Comprobante(tc, "2102", lineas);
    EXPECT_TRUE(RepartoOfrecido()) << "the delivery box is offered";
    TildaReparto();
    EXPECT_TRUE(CajaReparto()->isChecked());
    const QString clave = Clave13();
    GrabaConDatosReparto();
    return clave;
  }
  QCheckBox* CajaReparto() const { return qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto")); }
  bool RepartoOfrecido() const { return CajaReparto()->isVisibleTo(w.get()); }
  // Alt+R: a button's key presses it as a click shown, so the box ticks when the press is let go.
  void TildaReparto() {
    if (CajaReparto()->isChecked()) return;
    TeclaVentana(Qt::Key_R, Qt::AltModifier);
    QElapsedTimer espera;
    espera.start();
    while (!CajaReparto()->isChecked() && espera.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // F2 with the delivery-data window (when the save asks for it) accepted with F2; how many times
  // it was asked is kept in `datosReparto`.
  void GrabaConDatosReparto() {
    puesto.operador.GuionModal(QStringLiteral("FrmDatosReparto"), [this](QObject* v) {
      return Modal(v, QStringLiteral("reparto"), [this] {
        ++datosReparto;
        Pulsa(Qt::Key_F2);
      });
    });
    Graba();
  }
  int datosReparto = 0;
  // An invoice of 2102 with its companion delivery note (type "FC-R"), article 1 x `cantidad`,
  // saved with F2 and the companion agreed to (the question's default); the invoice's key.
  QString FacturaYRemito(const char* cantidad) {
    Comprobante("FC-R", "2102", {{"1", cantidad}});
    const QString id = Clave13();
    PulsaGrabar();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND OBSERVACIONES = 'Fac.%1'").arg(id)), 1);
    puesto.operador.Limpiar();
    return id;
  }
  // An invoice of 3102 of its pending mutual-aid items, every one ticked in the list Ctrl+M
  // opens, saved; its key.
  QString DeMutuales() {
    Comprobante("FC", "3102", {});
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      EXPECT_NE(d, nullptr) << "the items are listed in the lookup library's list";
      if (!d) return 0;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) d->ListView1->Marcar(f, true);
      d->CmdAceptar_Click();
      return 1;
    });
    TeclaVentana(Qt::Key_M, Qt::ControlModifier);
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(Conceptos().size(), 2) << Mensajes();
    const QString clave = Clave13();
    Graba();
    return clave;
  }
  // The other-concepts rows, as "amount amount-before-VAT".
  QStringList Conceptos() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid3->Rows(); ++f) {
      if (w->MSFlexGrid3->TextMatrix(f, ColConceptos::Detalle).trimmed().isEmpty()) continue;
      const auto n = [&](int c) { return QString::number(util::TextoANumero(vb::Variant(w->MSFlexGrid3->TextMatrix(f, c)))); };
      l << n(ColConceptos::Importe) + QLatin1Char(' ') + n(ColConceptos::ImporteSinIVA);
    }
    return l;
  }
  // An order of 2102 typed and saved; its key.
  QString Pedido(std::initializer_list<std::pair<const char*, const char*>> lineas) {
    Comprobante("NP", "2102", lineas);
    const QString clave = Clave13();
    Graba();
    return clave;
  }
  // An invoice of 2102 of the note `rm` by F8, `cantidad` typed over what it offers when given.
  QString FacturaDelRemito(const QString& rm, const char* cantidad) {
    Factura("2102");
    EXPECT_TRUE(EligeCon(Qt::Key_F8, rm)) << Mensajes();
    if (cantidad) CambiaCantidad(1, cantidad);
    const QString fc = Clave13();
    Graba();
    return fc;
  }
  // A voucher of type `tc` (an invoice, a delivery note) of 2102 of the order `np` by F9,
  // `cantidad` typed over what it offers, the order kept open.
  QString DelPedido(const char* tc, const QString& np, const char* cantidad) {
    Nuevo(tc);
    EXPECT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    CambiaCantidad(1, cantidad);
    const QString fc = Clave13();
    GrabaPreguntandoPedido(ui::vbNo);
    return fc;
  }
  // A credit note of 2102 applied to invoice `fc`, typed in its applied fields, `cantidad` over
  // the first line the window copies.
  QString NotaAplicada(const QString& fc, const char* cantidad) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TipoYCuenta("NC", "2102");
    CampoAplicado("AP_SUCURSAL", fc.mid(0, 4));
    CampoAplicado("AP_NUMERO", fc.mid(4, 8));
    CampoAplicado("AP_LETRA", fc.mid(12, 1));
    EXPECT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied " << Mensajes();
    CambiaCantidad(1, cantidad);
    puesto.operador.Limpiar();
    const QString nc = Clave13();
    Graba();
    return nc;
  }
};

// Each case: a fresh company where the voucher is saved as the correction leaves it, at once;
// then another fresh company where it is saved first as it was and then corrected. `previo` makes
// what both start from (the sources), the same in both.
TEST_P(CorreccionReemplazo, ACorrectedVoucherLeavesTheDatabaseAsIfSavedThatWayAtOnce) {
  struct Caso {
    const char* nombre;
    const char* modo;  // the correction mode's start parameter
    const char* tc;
    const char* cuenta;
    const char* medio;  // how the totals dialog pays it (nullptr: on account)
    // What both companies start from; the key of the source the cases below take, if any.
    std::function<QString(CorreccionReemplazo&)> previo;
    // The voucher saved as it first was (then corrected) or as the correction leaves it; its key.
    std::function<QString(CorreccionReemplazo&, const QString& fuente)> primero, deUnaVez;
    // The change typed in the reloaded voucher (nothing: saved unchanged).
    std::function<void(CorreccionReemplazo&)> cambio;
  };
  const auto remito5 = [](CorreccionReemplazo& t) { return t.Remito({{"1", "5"}}); };
  const auto cantidad = [](const char* q) { return [q](CorreccionReemplazo& t) { t.CambiaCantidad(1, q); }; };
  const auto ninguno = [](CorreccionReemplazo&) {};
  const auto nada = [](CorreccionReemplazo&) { return QString(); };
  const Caso casos[] = {
      {"an invoice of a note, corrected down", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, remito5,
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, nullptr); },
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, "3"); }, cantidad("3")},
      {"an invoice of a note, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, remito5,
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, "3"); },
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, nullptr); }, cantidad("5")},
      {"an invoice of a note, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, remito5,
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, "3"); },
       [](CorreccionReemplazo& t, const QString& rm) { return t.FacturaDelRemito(rm, "3"); }, ninguno},
      {"a credit note applied to an invoice, corrected up", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.Guarda("FC", {{"7", "4"}}); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "1"); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "2"); }, cantidad("2")},
      {"an invoice of a costed article, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); }, ninguno},
      {"an invoice of a costed article, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "3"}}); }, cantidad("3")},
      {"an invoice with the kit and a costed article, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102",
       nullptr, nada, [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}, {"30", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}, {"30", "2"}}); }, ninguno},
      {"an invoice with the kit, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"30", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"30", "3"}}); }, cantidad("3")},
      {"a delivery note with the kit, unchanged", " @ParametroAdicional=ModificacionRemitos;", "RM", "2102", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Remito({{"30", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Remito({{"30", "2"}}); }, ninguno},
      {"an invoice of an order, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.Pedido({{"6", "5"}}); },
       [](CorreccionReemplazo& t, const QString& np) { return t.DelPedido("FC", np, "3"); },
       [](CorreccionReemplazo& t, const QString& np) { return t.DelPedido("FC", np, "4"); }, cantidad("4")},
      {"a delivery note of an order, corrected up", " @ParametroAdicional=ModificacionRemitos;", "RM", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.Pedido({{"6", "5"}}); },
       [](CorreccionReemplazo& t, const QString& np) { return t.DelPedido("RM", np, "3"); },
       [](CorreccionReemplazo& t, const QString& np) { return t.DelPedido("RM", np, "4"); }, cantidad("4")},
      {"a credit note applied to an invoice, corrected down", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.Guarda("FC", {{"7", "4"}}); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "2"); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "1"); }, cantidad("1")},
      {"a credit note applied to an invoice, unchanged", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.Guarda("FC", {{"7", "4"}}); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "1"); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "1"); }, ninguno},
      {"a cash invoice, unchanged and paid again", " @ParametroAdicional=ModificacionFacturas;", "FC", "3061", "EF", nada,
       [](CorreccionReemplazo& t, const QString&) {
         t.Comprobante("FC", "3061", {{"1", "2"}});
         const QString fc = t.Clave13();
         t.Graba("EF");
         return fc;
       },
       [](CorreccionReemplazo& t, const QString&) {
         t.Comprobante("FC", "3061", {{"1", "2"}});
         const QString fc = t.Clave13();
         t.Graba("EF");
         return fc;
       },
       ninguno},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Saved at once.
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fuente = c.previo(*this);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    const QString clave = c.deUnaVez(*this, fuente);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> deUnaVez = Contenido();

    // Saved first as it was, then corrected.
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_EQ(c.previo(*this), fuente);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_EQ(c.primero(*this, fuente), clave);
    ASSERT_NO_FATAL_FAILURE(Recarga(c.modo, c.tc, c.cuenta, clave));
    c.cambio(*this);
    ASSERT_FALSE(HasFatalFailure());
    PulsaGrabar(c.medio);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    EXPECT_EQ(Diferencias(deUnaVez, Contenido()).toStdString(), "");
  }
}

// A voucher corrected without a change ends as it was stored: the correction's reload brings back
// what its first save wrote and the clerk did not touch (its delivery run and reservations), so
// that F2 writes it again, row for row as the same voucher saved once.
// An invoice saved with its companion delivery note ("FC-R", "UsaFacturaYRemito") and corrected
// as an FC-R: the note its first save made follows it, under its own number, and the database
// ends as the same invoice and note saved that way at once.
TEST_P(CorreccionReemplazo, AnInvoiceCorrectedTakesItsCompanionDeliveryNoteAlong) {
  bool primero = true;
  OtroCaso(primero);
  PoneClave("UsaFacturaYRemito", "SI");
  ASSERT_NO_FATAL_FAILURE(Arranca());
  FacturaYRemito("3");
  ASSERT_FALSE(HasFatalFailure());
  const QMap<QString, QStringList> deUnaVez = Contenido();

  OtroCaso(primero);
  PoneClave("UsaFacturaYRemito", "SI");
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = FacturaYRemito("2");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC-R", "2102", fc));
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Mensajes(), "Se genera el Remito de la Factura " + fc.toStdString() + "\r\n-Confirma...");
  EXPECT_EQ(Diferencias(deUnaVez, Contenido()).toStdString(), "");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND OBSERVACIONES = 'Fac.%1'").arg(fc)), 1)
      << "one delivery note, not a second one";
}

TEST_P(CorreccionReemplazo, AnUnchangedCorrectionKeepsWhatTheVoucherStored) {
  struct Caso {
    const char* nombre;
    const char* modo;
    const char* tc;
    const char* cuenta;
    std::vector<std::pair<const char*, const char*>> claves;  // configuration of the company
    std::function<QString(CorreccionReemplazo&)> guarda;       // the voucher saved; its key
    std::function<void(CorreccionReemplazo&)> recargado;       // what the reload shows
    std::function<void(CorreccionReemplazo&)> graba;           // F2 on the reloaded voucher
  };
  const auto conReparto = [](CorreccionReemplazo& t) {
    EXPECT_TRUE(t.RepartoOfrecido());
    EXPECT_TRUE(t.CajaReparto()->isChecked()) << "the stored delivery run comes back ticked";
  };
  const auto grabaReparto = [](CorreccionReemplazo& t) {
    t.datosReparto = 0;
    t.GrabaConDatosReparto();
    EXPECT_EQ(t.datosReparto, 1) << "the delivery data are asked again";
  };
  const std::vector<std::pair<const char*, const char*>> repartos = {{"UsaModuloRepartos", "SI"}};
  const Caso casos[] = {
      {"an invoice ticked for the delivery run", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", repartos,
       [](CorreccionReemplazo& t) { return t.ParaReparto("FC", {{"1", "2"}, {"6", "1"}}); }, conReparto, grabaReparto},
      {"a delivery note ticked for the delivery run", " @ParametroAdicional=ModificacionRemitos;", "RM", "2102", repartos,
       [](CorreccionReemplazo& t) { return t.ParaReparto("RM", {{"1", "2"}, {"6", "1"}}); }, conReparto, grabaReparto},
      {"an invoice of the customer's mutual-aid items", " @ParametroAdicional=ModificacionFacturas;", "FC", "3102", {},
       [](CorreccionReemplazo& t) { return t.DeMutuales(); },
       [](CorreccionReemplazo& t) {
         EXPECT_EQ(t.Conceptos(), (QStringList{"100 82.6446", "242 200"})) << "the items' amounts as stored";
       },
       [](CorreccionReemplazo& t) { t.Graba(); }},
      // The customer's balance the invoice recorded (HS) is the one before it, not the one the
      // credit note left since.
      {"an invoice with a credit note applied to it", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102", {},
       [](CorreccionReemplazo& t) {
         const QString fc = t.Guarda("FC", {{"7", "4"}});
         t.NotaAplicada(fc, "3");
         return fc;
       },
       [](CorreccionReemplazo&) {}, [](CorreccionReemplazo& t) { t.Graba(); }},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    for (const auto& [clave, valor] : c.claves) PoneClave(clave, QString::fromUtf8(valor));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString clave = c.guarda(*this);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> guardado = Contenido();

    ASSERT_NO_FATAL_FAILURE(Recarga(c.modo, c.tc, c.cuenta, clave));
    c.recargado(*this);
    c.graba(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Diferencias(guardado, Contenido()).toStdString(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreccionReemplazo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
