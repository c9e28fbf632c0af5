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
#include "support/ClicGrilla.h"
#include "voucher/form/ContenidoGrabado.h"
#include "voucher/form/PagoRapido.h"
#include "voucher/form/FacturaDeOrigenes.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

class CorreccionReemplazo : public qxtest::FacturaDeOrigenes {
 protected:
  // Every row of the tables the save writes (voucher/form/ContenidoGrabado.h).
  static QMap<QString, QStringList> Contenido(const QStringList& sinComparar = {}) { return qxtest::ContenidoGrabado(sinComparar); }
  static QString Diferencias(const QMap<QString, QStringList>& deUnaVez, const QMap<QString, QStringList>& corregido) {
    return qxtest::DiferenciasGrabado(deUnaVez, corregido);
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
  using ProgramaDemo::PoneClave;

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
    const QString clave = ConMutuales();
    Graba();
    return clave;
  }
  // The same invoice typed, its items' lines loaded, not saved; its key.
  QString ConMutuales() {
    Comprobante("FC", "3102", {});
    TildaMutuales();
    EXPECT_EQ(Conceptos().size(), 2) << Mensajes();
    return Clave13();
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
  // F2 on a cash sale whose totals dialog, shown, is worked by `teclas` and accepted with F2; saved
  // without a notice.
  void GrabaConTeclas(const std::function<void(voucher::FrmMvVentasTotales&)>& teclas) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, teclas](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      teclas(*d);
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      return 0;
    });
    Pulsa(Qt::Key_F2);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // Paid in the dialog's quick-entry boxes: each medium typed with Enter, its amount typed over
  // the one proposed with Enter.
  void GrabaPagando(std::initializer_list<std::pair<const char*, const char*>> pagos) {
    const std::vector<std::pair<const char*, const char*>> lista(pagos);
    GrabaConTeclas([lista](voucher::FrmMvVentasTotales& d) { qxtest::TecleaPagoRapido(d, lista); });
  }
  // Paid by a third-party cheque typed cell by cell in the payment grid: the medium CH, bank 17,
  // series A, number 123, its due date and `importe`, the clearing left to its default.
  void GrabaConCheque(const char* importe) {
    const QString monto = QString::fromLatin1(importe);
    GrabaConTeclas([monto](voucher::FrmMvVentasTotales& d) {
      qxtest::ClicCelda(d.VistaMSFlexGrid2, 1, ModMediosDePago::Cpte);
      for (const QString& texto : {QStringLiteral("CH"), QStringLiteral("17"), QStringLiteral("A"), QStringLiteral("123"),
                                   QStringLiteral("30/06/2026"), monto, QString(), QString()})
        Escribe(texto);
    });
  }
  // The total of stored invoice `fc`.
  double Importe(const QString& fc) const {
    return Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc));
  }
  // A cash invoice of the final consumer of `lineas`, saved by `paga`; its key.
  QString Contado(std::initializer_list<std::pair<const char*, const char*>> lineas,
                  const std::function<void(CorreccionReemplazo&)>& paga) {
    Comprobante("FC", "1.3.0000", lineas);
    const QString fc = Clave13();
    paga(*this);
    return fc;
  }
  // The receipt 0001-00000900A of 2102 of type `tipo` as the suite's collections program writes it:
  // its header (no mark of this program's save), one application per invoice of `facturas` (key
  // and amount), and its entry: the cash on the debit side, the customer on the credit side.
  void ReciboDeCobranzas(const std::vector<std::pair<QString, double>>& facturas, const QString& tipo = QStringLiteral("CBCT")) {
    double total = 0;
    for (const auto& [fc, importe] : facturas) {
      total += importe;
      base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE, CUENTA, "
                                    "SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES ('%6', "
                                    "'000100000900A', 'FC', '%1', %2, '2102', '0001', '00000900', 'A', '%3', '%4', '%5')")
                         .arg(fc, QString::number(importe, 'f', 2), fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1), tipo));
    }
    const QString t = QString::number(total, 'f', 2);
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, CONDICIONIVA, COTIZACION, "
                                  "IMPORTE, SUCURSAL, NUMERO, LETRA, OBSERVACIONES) VALUES ('%2', '000100000900A', "
                                  "'15/06/2026', '2102', 'CLIENTE DE COBRANZAS', 1, 1, %1, '0001', '00000900', 'A', "
                                  "'COBRANZA DE FACTURAS')")
                       .arg(t, tipo));
    for (const auto& [cuenta, lado, secuencia] : {std::tuple{"1.1.01", "D", 1}, std::tuple{"2102", "H", 2}}) {
      base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], "
                                    "IMPORTE, DETALLE, MONEDA, COTIZACION, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG) "
                                    "VALUES ('%1', '%5', '0001', '00000900', 'A', %2, '15/06/2026', '%3', %4, "
                                    "'COBRANZA DE FACTURAS', '   1', 1, 900, 6, 2026, 'CAJA')")
                         .arg(QLatin1String(cuenta), QString::number(secuencia), QLatin1String(lado), t, tipo));
    }
  }

  // A credit note of 2102 applied to invoice `fc`, typed in its applied fields up to its lines
  // (the window copies the invoice's), `cantidad` over the first line when given; its key.
  QString NotaTecleada(const QString& fc, const char* cantidad) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TipoYCuenta("NC", "2102");
    AplicadoA(fc);
    EXPECT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied " << Mensajes();
    if (cantidad) CambiaCantidad(1, cantidad);
    puesto.operador.Limpiar();
    return Clave13();
  }
  // The same, saved.
  QString NotaAplicada(const QString& fc, const char* cantidad) {
    const QString nc = NotaTecleada(fc, cantidad);
    Graba();
    return nc;
  }
  // The same, of the whole invoice when `cantidad` is nullptr: the release of the invoice's
  // sources asked and answered `respuesta`.
  QString NotaQueLibera(const QString& fc, const char* cantidad, int respuesta) {
    const QString nc = NotaTecleada(fc, cantidad);
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Esta Nota de Credito es por anulacion total del comprobante"));
    PulsaGrabar();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the release is asked " << Mensajes();
    puesto.operador.Limpiar();
    return nc;
  }
  // Delivery notes of 2102, one per list of lines; their keys joined by ",". Notes are ticked
  // together from then on (the program started again takes the key).
  QString Remitos(std::initializer_list<std::initializer_list<std::pair<const char*, const char*>>> notas) {
    PoneClave("FacRMConsOpcional", QStringLiteral("SI"));
    QStringList claves;
    for (const auto& lineas : notas) claves << Remito(lineas);
    return claves.join(QLatin1Char(','));
  }
  // An invoice of 2102 of the notes `rms` ticked together by F8, `cantidad` typed over the first
  // merged line when given.
  QString FacturaConsolidada(const QString& rms, const char* cantidad) {
    Factura("2102");
    TildaConF8(rms.split(QLatin1Char(',')));
    EXPECT_FALSE(Lineas().isEmpty()) << Mensajes();
    if (cantidad) CambiaCantidad(1, cantidad);
    const QString fc = Clave13();
    Graba();
    return fc;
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
    // What another program writes once the voucher is stored, before the correction (nothing
    // when not given).
    std::function<void(CorreccionReemplazo&, const QString& fuente, const QString& clave)> despues = {};
    // The payment rows the correction's totals dialog opens with, as "code amount" (checked when
    // given).
    QStringList pagosAlAbrir = {};
    // Columns not compared: what the tick list's merged line keeps of its first source (the
    // quantity that source still had, no former price), which the reloaded line, knowing each
    // source's share, gives whole.
    QStringList sinComparar = {};
  };
  const auto remito5 = [](CorreccionReemplazo& t) { return t.Remito({{"1", "5"}}); };
  const auto cantidad = [](const char* q) { return [q](CorreccionReemplazo& t) { t.CambiaCantidad(1, q); }; };
  const auto ninguno = [](CorreccionReemplazo&) {};
  const auto nada = [](CorreccionReemplazo&) { return QString(); };
  const QStringList lineaFundida = {QStringLiteral("CANTIDAD_ORIGEN"), QStringLiteral("PRECIOOLD")};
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
       ninguno, {}, {"EF 242"}},
      // Sources ticked together into one invoice: each keeps its own share.
      {"an invoice of two notes ticked together, corrected down", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.Remitos({{{"1", "3"}}, {{"1", "2"}}}); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, nullptr); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, "4"); }, cantidad("4"), {}, {}, lineaFundida},
      {"an invoice of two notes ticked together, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.Remitos({{{"1", "3"}}, {{"1", "2"}}}); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, "4"); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, nullptr); }, cantidad("5"), {}, {}, lineaFundida},
      {"an invoice of notes of 2 and 4 ticked together, corrected to 3", " @ParametroAdicional=ModificacionFacturas;", "FC",
       "2102", nullptr, [](CorreccionReemplazo& t) { return t.Remitos({{{"1", "2"}}, {{"1", "4"}}}); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, nullptr); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, "3"); }, cantidad("3"), {}, {}, lineaFundida},
      {"an invoice of two notes ticked together, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.Remitos({{{"52", "2"}}, {{"52", "3"}}}); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, nullptr); },
       [](CorreccionReemplazo& t, const QString& rms) { return t.FacturaConsolidada(rms, nullptr); }, ninguno, {}, {}, lineaFundida},
      // A credit note that freed the sources of the invoice it cancels, corrected to part of it:
      // it frees nothing, as a note of that part saved at once; unchanged, its release stands
      // (nothing asked again).
      {"a releasing credit note, corrected to part", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.FacturaDelRemito(t.Remito({{"1", "5"}}), nullptr); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaQueLibera(fc, nullptr, ui::vbYes); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "3"); }, cantidad("3")},
      {"a releasing credit note of a note of 8, corrected to part", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.FacturaDelRemito(t.Remito({{"8", "2"}}), nullptr); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaQueLibera(fc, nullptr, ui::vbYes); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaAplicada(fc, "1"); }, cantidad("1")},
      {"a releasing credit note, unchanged", " @ParametroAdicional=ModificacionFacturas;", "NC", "2102", nullptr,
       [](CorreccionReemplazo& t) { return t.FacturaDelRemito(t.Remito({{"1", "5"}}), nullptr); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaQueLibera(fc, nullptr, ui::vbYes); },
       [](CorreccionReemplazo& t, const QString& fc) { return t.NotaQueLibera(fc, nullptr, ui::vbYes); },
       ninguno},
      // Paid by debit card or by cheque: F2 on the correction's dialog as it comes keeps the medium.
      {"a cash invoice paid by debit card, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "1.3.0000", nullptr,
       nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "242"}}); }); },
       [](CorreccionReemplazo& t, const QString&) { return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "242"}}); }); },
       ninguno, {}, {"TD 242"}},
      {"a cash invoice paid by cheque, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "1.3.0000", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaConCheque("242"); }); },
       [](CorreccionReemplazo& t, const QString&) { return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaConCheque("242"); }); },
       ninguno, {}, {"CH 242"}},
      {"a cash invoice paid by card and cash with change, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC",
       "1.3.0000", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) {
         return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "100"}, {"EF", "200"}}); });
       },
       [](CorreccionReemplazo& t, const QString&) {
         return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "100"}, {"EF", "200"}}); });
       },
       ninguno, {}, {"TD 100", "EF 200", "EF -58"}},
      // Corrected up: the card stays, the clerk pays only the rest.
      {"a cash invoice paid by debit card, corrected up and the rest paid in cash", " @ParametroAdicional=ModificacionFacturas;",
       "FC", "1.3.0000", "EF", nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "242"}}); }); },
       [](CorreccionReemplazo& t, const QString&) {
         return t.Contado({{"1", "3"}}, [](CorreccionReemplazo& u) { u.GrabaPagando({{"TD", "242"}, {"EF", "121"}}); });
       },
       cantidad("3"), {}, {"TD 242"}},
      // A later receipt of the collections program paying it and another invoice stays as it is.
      {"an invoice on account a later receipt paid, unchanged", " @ParametroAdicional=ModificacionFacturas;", "FC", "2102",
       nullptr, [](CorreccionReemplazo& t) { return t.Guarda("FC", {{"6", "1"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); }, ninguno,
       [](CorreccionReemplazo& t, const QString& otra, const QString& fc) {
         t.ReciboDeCobranzas({{fc, 242}, {otra, t.Importe(otra)}});
       }},
      {"an invoice on account a later receipt paid in part, corrected up", " @ParametroAdicional=ModificacionFacturas;", "FC",
       "2102", nullptr, nada,
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "2"}}); },
       [](CorreccionReemplazo& t, const QString&) { return t.Guarda("FC", {{"1", "3"}}); }, cantidad("3"),
       [](CorreccionReemplazo& t, const QString&, const QString& fc) { t.ReciboDeCobranzas({{fc, 242}}); }},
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
    if (c.despues) c.despues(*this, fuente, clave);
    const QMap<QString, QStringList> deUnaVez = Contenido(c.sinComparar);

    // Saved first as it was, then corrected.
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_EQ(c.previo(*this), fuente);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_EQ(c.primero(*this, fuente), clave);
    if (c.despues) c.despues(*this, fuente, clave);
    ASSERT_NO_FATAL_FAILURE(Recarga(c.modo, c.tc, c.cuenta, clave));
    c.cambio(*this);
    ASSERT_FALSE(HasFatalFailure());
    PulsaGrabar(c.medio);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "what the correction was to be asked " << Mensajes();
    if (!c.pagosAlAbrir.isEmpty()) {
      EXPECT_EQ(pagosAlAbrir, c.pagosAlAbrir) << dialogo.join(" / ").toStdString();
    }
    EXPECT_EQ(Diferencias(deUnaVez, Contenido(c.sinComparar)).toStdString(), "");
  }
}

// A correction that would leave an invoice holding less than the credit notes applied to it
// credit (those notes are another voucher's rows, which the correction does not take back) is
// refused on F2, naming the notes, and nothing of it is stored: the invoice, its stock and the
// customer's balance stay as they were. Corrected within what the notes credit, it is stored.
TEST_P(CorreccionReemplazo, ACorrectionThatLeavesAnInvoiceBelowItsCreditNotesIsRefused) {
  struct Caso {
    const char* nombre;
    const char* articulo;
    const char* facturada;
    const char* acreditada;
    const char* corregida;
    const char* dice;  // what the refusal tells of the amounts (nullptr: stored)
    // A second line of article 7, invoiced, credited whole and corrected to these (nullptr: none).
    const char* facturada7 = nullptr;
    const char* corregida7 = nullptr;
  };
  const Caso casos[] = {
      {"a note of the whole invoice", "1", "5", "5", "4", "acreditan 605,00, mas que su nuevo total de 484,00"},
      {"a note of part, the invoice below it", "1", "5", "2", "1", "acreditan 242,00, mas que su nuevo total de 121,00"},
      {"a note of 3 of 4, the invoice corrected to 2", "7", "4", "3", "2",
       "acreditan 23205,00, mas que su nuevo total de 15470,00"},
      {"a note of 1 of 4, the invoice corrected to 2", "7", "4", "1", "2", nullptr},
      {"a note of 3 of 4, the invoice corrected to 3", "7", "4", "3", "3", nullptr},
      // More in all, but less of the credited article than the note returned of it.
      {"a note of both lines, the first corrected below it", "1", "5", "5", "4",
       "acreditan 5 del articulo 1, mas de lo que ahora tiene (4)", "1", "2"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = c.facturada7 ? Guarda("FC", {{c.articulo, c.facturada}, {"7", c.facturada7}})
                                    : Guarda("FC", {{c.articulo, c.facturada}});
    const QString nc = NotaAplicada(fc, c.acreditada);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> antes = Contenido();
    const double stock = Stock(c.articulo);
    const vb::Currency saldo = Saldo("2102");

    ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC", "2102", fc));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.corregida));
    if (c.corregida7) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(2, c.corregida7));
    }
    PulsaGrabar();
    const QString dicho = puesto.operador.Mensajes().join(QStringLiteral(" | "));
    if (!c.dice) {
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << dicho.toStdString();
      EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)),
                       7735.0 * QByteArray(c.corregida).toDouble());
      EXPECT_DOUBLE_EQ(Stock(c.articulo), stock + QByteArray(c.facturada).toDouble() - QByteArray(c.corregida).toDouble());
      continue;
    }
    EXPECT_TRUE(w->Comprobante.ErrorValidacion) << "refused";
    EXPECT_TRUE(dicho.contains(QStringLiteral("NC ") + nc.mid(0, 4) + QLatin1Char('-') + nc.mid(4))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QString::fromUtf8(c.dice))) << dicho.toStdString();
    EXPECT_EQ(Diferencias(antes, Contenido()).toStdString(), "") << "nothing stored";
    EXPECT_DOUBLE_EQ(Stock(c.articulo), stock);
    EXPECT_EQ(Saldo("2102"), saldo);
  }
}

// A credit note that freed the delivery note of the invoice it cancels, the note then invoiced
// again by another invoice: corrected to part, the credit note would no longer free it and the
// note would be invoiced twice, so F2 is refused naming it and nothing is stored; corrected
// unchanged, its release stands (nothing asked again) and the database stays as it was.
TEST_P(CorreccionReemplazo, ACreditNoteWhoseFreedNoteWasInvoicedAgainIsNotCorrectedToPart) {
  struct Caso {
    const char* nombre;
    const char* cantidad;  // typed over the note's line (nullptr: unchanged)
    bool rechazada;
  };
  const Caso casos[] = {{"corrected to part", "3", true}, {"unchanged", nullptr, false}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString rm = Remito({{"1", "5"}});
    const QString fc = FacturaDelRemito(rm, nullptr);
    const QString nc = NotaQueLibera(fc, nullptr, ui::vbYes);
    FacturaDelRemito(rm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    // (HS, the account's balance a header records, is left out: a voucher saved again counts in
    // it the invoice saved after it.)
    const QStringList sinComparar = {QStringLiteral("HS")};
    const QMap<QString, QStringList> antes = Contenido(sinComparar);

    ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "NC", "2102", nc));
    if (c.cantidad) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.cantidad));
    }
    PulsaGrabar();
    const QString dicho = puesto.operador.Mensajes().join(QStringLiteral(" | "));
    EXPECT_EQ(w->Comprobante.ErrorValidacion, c.rechazada) << dicho.toStdString();
    EXPECT_EQ(dicho.contains(QStringLiteral("RM ") + rm.mid(0, 4) + QLatin1Char('-') + rm.mid(4)), c.rechazada)
        << dicho.toStdString();
    EXPECT_EQ(Diferencias(antes, Contenido(sinComparar)).toStdString(), "");
  }
}

// A cash sale of 242 paid by the demo's credit card in three instalments (10 % of surcharge: the
// "Recargo" line of 24,20, 266,20 in all), corrected unchanged: the dialog opens with the card row
// of 266,20 and nothing missing (the surcharge is the reloaded line's, not added again), F2 keeps
// it: one receipt, the card's account takes the 266,20, one surcharge line.
TEST_P(CorreccionReemplazo, ACardPlansSurchargeIsNotCountedTwiceByTheCorrectionsDialog) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = Contado({{"1", "2"}}, [](CorreccionReemplazo& u) { u.Graba("VI"); });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC", "1.3.0000", fc));
  QStringList visto;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    for (int i = 1; i < d->MSFlexGrid2->Rows(); ++i) {
      const QString codigo = d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Cpte).trimmed();
      if (!codigo.isEmpty()) visto << codigo + QLatin1Char(' ') + d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Importe).trimmed();
    }
    visto << d->lblVuelto->text().simplified();
    Pulsa(Qt::Key_F2);
    return 0;
  });
  Pulsa(Qt::Key_F2);
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(visto, (QStringList{"VI 266,20", "Su vuelto: 0,00"}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '1.3.0000'"), 1);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND LETRA = 'B' AND CUENTA = '1.1.07' AND [DEBE-HABER] = 'D'"),
                   266.2);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM V_MV_CPTE_Observ WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                                         "OBSERVACION = 'Recargo'")
                              .arg(fc)),
                   24.2);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 266.2);
}

// An invoice of 2102 of 2 (242) that a receipt of the collections program paid whole (a receipt
// at once "CBCT", or a collection "CB"): corrected down to 1 (121), F2 says what the receipt
// collected and that the total may not end below it, and nothing is stored (every table as before,
// the customer's balance as before); back to 2 and saved, it is accepted and the receipt stays.
TEST_P(CorreccionReemplazo, ACorrectionBelowWhatAnotherReceiptCollectedIsRefusedAndStoresNothing) {
  bool primero = true;
  for (const char* tipo : {"CBCT", "CB"}) {
    SCOPED_TRACE(tipo);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = Guarda("FC", {{"1", "2"}});
    ASSERT_FALSE(HasFatalFailure());
    ReciboDeCobranzas({{fc, 242}}, QString::fromLatin1(tipo));
    const QMap<QString, QStringList> antes = Contenido();
    const vb::Currency saldo = Saldo("2102");
    ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC", "2102", fc));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
    PulsaGrabar();
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    const QString aviso = puesto.operador.Mensajes().first();
    EXPECT_TRUE(aviso.contains(QLatin1String(tipo) + QStringLiteral(" 0001-00000900A")) && aviso.contains(QLatin1String("242")) &&
                aviso.contains(QLatin1String("no puede quedar por debajo de lo cobrado")))
        << aviso.toStdString();
    EXPECT_EQ(Diferencias(antes, Contenido()).toStdString(), "");
    EXPECT_EQ(Saldo("2102"), saldo);

    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    EXPECT_EQ(Diferencias(antes, Contenido()).toStdString(), "");
    EXPECT_EQ(Saldo("2102"), saldo);
  }
}

// A voucher corrected without a change ends as it was stored: the correction's reload brings back
// what its first save wrote and the clerk did not touch (its delivery run and reservations), so
// that F2 writes it again, row for row as the same voucher saved once.
// An invoice saved with its companion delivery note ("FC-R", "UsaFacturaYRemito") and corrected,
// reloaded as an FC-R or as a plain FC: the note its first save made follows it, under its own
// number, and the database ends as the same invoice and note saved that way at once.
TEST_P(CorreccionReemplazo, AnInvoiceCorrectedTakesItsCompanionDeliveryNoteAlong) {
  // The type the clerk reloads the invoice under ("Factura y Remito", or plain "Factura": the
  // companion follows its invoice either way) and the quantity typed over the stored 2.
  struct Caso {
    const char* tipo;
    const char* cantidad;
  } casos[] = {{"FC-R", "3"}, {"FC", "3"}, {"FC", "1"}, {"FC-R", "1"}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " corrected to " + c.cantidad);
    OtroCaso(primero);
    PoneClave("UsaFacturaYRemito", "SI");
    ASSERT_NO_FATAL_FAILURE(Arranca());
    FacturaYRemito(c.cantidad);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> deUnaVez = Contenido();

    OtroCaso(primero);
    PoneClave("UsaFacturaYRemito", "SI");
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = FacturaYRemito("2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", c.tipo, "2102", fc));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.cantidad));
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Mensajes(), "Se genera el Remito de la Factura " + fc.toStdString() + "\r\n-Confirma...");
    EXPECT_EQ(Diferencias(deUnaVez, Contenido()).toStdString(), "");
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND OBSERVACIONES = 'Fac.%1'").arg(fc)), 1)
        << "one delivery note, not a second one";
  }
}

// Two delivery notes of article 1 ticked together into one invoice (FacRMConsOpcional): each
// note is applied its own share of what the invoice holds, the merged line given out over the
// notes in their order, whether the invoice took less at once or was corrected down to it. Notes
// of 3 and 2 invoiced 4: 363 + 121 for an invoice of 484; notes of 2 and 4 invoiced 3: 242 + 121
// for 363.
TEST_P(CorreccionReemplazo, EachNoteOfAConsolidatedInvoiceIsAppliedItsShareOfIt) {
  struct Caso {
    const char* nombre;
    const char* primera;    // the first note's quantity
    const char* segunda;    // the second's
    const char* tecleado;   // typed over the merged line at once (nullptr: as the notes give it)
    const char* corregido;  // typed over it by a correction (nullptr: no correction)
    double aplicadas[2];    // each note's application
  } casos[] = {{"3 + 2 invoiced 4 at once", "3", "2", "4", nullptr, {363, 121}},
               {"3 + 2 invoiced whole, corrected to 4", "3", "2", nullptr, "4", {363, 121}},
               {"2 + 4 invoiced 3 at once", "2", "4", "3", nullptr, {242, 121}},
               {"2 + 4 invoiced whole, corrected to 3", "2", "4", nullptr, "3", {242, 121}},
               {"2 + 4 invoiced whole", "2", "4", nullptr, nullptr, {242, 484}}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QStringList rms = Remitos({{{"1", c.primera}}, {{"1", c.segunda}}}).split(QLatin1Char(','));
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    const QString fc = FacturaConsolidada(rms.join(QLatin1Char(',')), c.tecleado);
    ASSERT_FALSE(HasFatalFailure());
    if (c.corregido) {
      ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC", "2102", fc));
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.corregido));
      PulsaGrabar();
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    const QString aplicado =
        QStringLiteral("SELECT SUM(IMPORTE) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND TCO_ORIGEN = 'RM'").arg(fc);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(rms.at(i).toStdString());
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                                      "IDCOMPROBANTE_ORIGEN = '%2'").arg(fc, rms.at(i))),
                1);
      EXPECT_DOUBLE_EQ(Numero(aplicado + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = '%1'").arg(rms.at(i))), c.aplicadas[i]);
    }
    EXPECT_DOUBLE_EQ(Numero(aplicado),
                     Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)))
        << "the notes are applied what the invoice holds";
  }
}

// An invoice of 3102 of its two pending mutual-aid items (Ctrl+M, both ticked), one of them
// taken off: its line deleted with the Delete key before F2, or after the invoice was saved with
// both, in the invoice-correction start mode. Either way the item whose line went is pending again
// (its stamp gone, offered to the next invoice) and the other stays stamped to the invoice: the
// items and the invoice as the same invoice saved that way at once.
TEST_P(CorreccionReemplazo, AMutualAidItemWhoseLineACorrectionRemovedIsFreed) {
  const auto items = [this](const QString& fc) {
    return Filas(QStringLiteral("SELECT IDMUTUAL, OBSERVACIONES, CASE WHEN FACTURA = '%1' THEN 'FC' ELSE ISNULL(FACTURA, '-') END "
                                "FROM V_MV_MUTUALES WHERE CUENTA = '3102' ORDER BY ID")
                     .arg(fc))
        .join(QStringLiteral(" ; "))
        .toStdString();
  };
  std::string deUnaVezItems;
  QMap<QString, QStringList> deUnaVez;
  bool primero = true;
  for (const bool corregida : {false, true}) {
    SCOPED_TRACE(corregida ? "corrected" : "at once");
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = ConMutuales();
    ASSERT_FALSE(HasFatalFailure());
    if (corregida) {
      ASSERT_NO_FATAL_FAILURE(Graba());
      ASSERT_NO_FATAL_FAILURE(Recarga(" @ParametroAdicional=ModificacionFacturas;", "FC", "3102", fc));
      ASSERT_EQ(Conceptos().size(), 2);
    }
    BorraConcepto(2);
    ASSERT_EQ(Conceptos(), QStringList({"100 82.6446"})) << "the second item's line gone";
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(items(fc), "OSEP|Consultas de mayo|FC ; PAMI|Practicas de mayo|- ; OSEP|Consultas de abril|000900000102A");
    // The journal is left out: what the correction's totals dialog collects of a cash sale whose
    // total went down is the payment's own matter, apart from its items.
    QMap<QString, QStringList> contenido = Contenido();
    contenido.remove(QStringLiteral("MV_ASIENTOS"));
    if (!corregida) {
      deUnaVezItems = items(fc);
      deUnaVez = contenido;
      continue;
    }
    EXPECT_EQ(items(fc), deUnaVezItems);
    EXPECT_EQ(Diferencias(deUnaVez, contenido).toStdString(), "");
  }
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
