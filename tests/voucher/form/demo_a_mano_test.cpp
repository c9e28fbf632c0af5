// Saving by hand on the pristine demo company, on both engines: the program starts as a user
// starts it (the parameter string, the session, the voucher window loaded and shown), and the
// operator types the voucher with real keys and saves it with F2.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/VentanasPagoFalsas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

app::PuestoAislado::Opciones Opciones() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0));
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return o;
}

class DemoAMano : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
    app::RegistraServicios();
    // The card plans' window (not built yet): the plan of three instalments with its surcharge.
    cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
    w = qxtest::IniciaProgramaDemo(*base);
    ASSERT_TRUE(w) << Mensajes();
    // The test server holds no statistics database: the start-up goes on without it.
    for (const QString& m : puesto.operador.Mensajes())
      EXPECT_TRUE(GetParam() == qxtest::Motor::PostgreSQL && m.contains(QLatin1String("TQ_ESTADISTICAS"))) << m.toStdString();
    puesto.operador.Limpiar();
    logInicio = puesto.LogErrores();
  }
  void TearDown() override {
    qxtest::CierraProgramaDemo(w);
    base.reset();
  }

  static void Tecla(QWidget* destino, int tecla, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  }
  static void Pulsa(int tecla, const QString& texto = QString()) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco) {
      ADD_FAILURE() << "no control has the focus for key " << tecla;
      return;
    }
    Tecla(foco, tecla, texto);
  }
  static void Teclea(const QString& texto) {
    for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
  }
  static void Escribe(const QString& texto) {
    Teclea(texto);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  }
  static QString Foco() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    return f->objectName() + QStringLiteral("/") + QString::fromLatin1(f->metaObject()->className()) +
           QStringLiteral("/") + f->property("DataField").toString();
  }
  // A new voucher of type `tc` for `cuenta` (sale condition `condicion` typed over the
  // customer's when given), its article lines typed code and quantity.
  void Comprobante(const char* tc, const char* cuenta, std::initializer_list<std::pair<const char*, const char*>> lineas,
                   const char* condicion = nullptr) {
    // The operator clicks the type box and walks it with the arrows; Enter lands in the account.
    QApplication::setActiveWindow(w.get());
    w->CmbTC->setFocus();
    QApplication::processEvents();
    // The entry of the type's own name ("Factura ... FC", not "Factura por Cuenta y Orden").
    int destino = -1;
    for (int i = 0; i < w->CmbTC->count() && destino < 0; ++i) {
      if (w->CmbTC->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String(tc)) destino = i;
    }
    ASSERT_GE(destino, 0) << tc;
    while (w->CmbTC->currentIndex() != destino) {
      const int antes = w->CmbTC->currentIndex();
      Pulsa(antes < destino ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_NE(w->CmbTC->currentIndex(), antes) << Mensajes();
    }
    ASSERT_EQ(w->FNTC(), QString::fromLatin1(tc));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (QApplication::focusWidget() != w->TXTFIELDS[0]) {
      // After a save the type box's Enter lands on the price list's button: the operator clicks
      // the account box.
      w->TXTFIELDS[0]->setFocus();
      QApplication::processEvents();
      w->TXTFIELDS[0]->selectAll();
    }
    Escribe(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta));
    // Enter through the customer's data to the tax number, which ends the header.
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"))) << Foco().toStdString();
    if (condicion) {
      QLineEdit* caja = w->CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA"));
      caja->setFocus();  // a click on the box
      QApplication::processEvents();
      caja->selectAll();
      Escribe(QString::fromLatin1(condicion));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    // Shift+Enter: the next line tab, the articles.
    Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    ASSERT_EQ(w->SSTab1->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), w->VistaMSFlexGrid2) << Foco().toStdString();
    for (const auto& [codigo, cantidad] : lineas) {
      Escribe(QString::fromLatin1(codigo));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      Escribe(QString::fromLatin1(cantidad));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  QString Clave() const { return Campo("SUCURSAL") + QStringLiteral("-") + Campo("NUMERO") + Campo("LETRA"); }
  // F2 saves; the totals dialog is answered with its keys: a sale on account is accepted as it
  // comes (F2), a cash sale is paid with `medio` for the whole amount (the medium's code over the
  // proposed cash, Enter, Enter to load the row, then F2).
  void Graba(const char* medio = nullptr) {
    dialogo.clear();
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, medio](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      dialogo << QStringLiteral("tab %1 foco %2").arg(d->SSTab1->Tab()).arg(Foco());
      if (medio) {
        if (d->SSTab1->Tab() != 1) {
          d->SSTab1->setCurrentIndex(1);  // a click on "Medios de Pago"
          QApplication::processEvents();
        }
        d->TxtAux1->setFocus();
        QApplication::processEvents();
        d->TxtAux1->selectAll();
        Teclea(QString::fromLatin1(medio));
        for (int i = 0; i < 2 && d->isVisible(); ++i) {
          Pulsa(Qt::Key_Return, QStringLiteral("\r"));
          dialogo << Foco();
        }
      }
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      dialogo << QStringLiteral("aceptado %1 visible %2").arg(d->pAcepto).arg(d->isVisible());
      return 0;
    });
    Pulsa(Qt::Key_F2);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    puesto.operador.Limpiar();
  }
  // The voucher's header, its lines (a receipt has none) and its balanced journal entry.
  void Guardado(const char* tc, const char* id, const char* cuenta, double total) {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), QLatin1String(id));
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1) << id;
    EXPECT_EQ(Texto("SELECT CUENTA FROM V_MV_CPTE" + donde), QString::fromLatin1(cuenta));
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), total);
    if (QLatin1String(tc) != QLatin1String("CBCT")) {
      EXPECT_GE(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 1);
    }
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                                .arg(QLatin1String(tc), QString::fromLatin1(id).mid(0, 4), QString::fromLatin1(id).mid(4, 8),
                                     QString::fromLatin1(id).mid(12, 1));
    EXPECT_GE(Cuenta("SELECT COUNT(*)" + asiento), 2) << "the journal entry";
    EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'D'"),
                     Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'H'"))
        << "the entry balances";
  }
  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v && !v->IsNull() ? vb::CLng(*v) : -1;
  }
  double Numero(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v && !v->IsNull() ? vb::CDbl(*v) : 0;
  }
  QString Texto(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v && !v->IsNull() ? vb::Trim(vb::CStr(*v)) : QString();
  }
  vb::Currency Saldo(const char* cuenta) const {
    return vb::Currency::FromDouble(Numero(QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '%1'").arg(QLatin1String(cuenta))));
  }
  double Stock(const char* articulo) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE IDARTICULO = '%1'").arg(QString::fromLatin1(articulo).rightJustified(25)));
  }
  // What a voucher moved of article 1 in the demo deposit.
  double Movido(const char* tc, const char* id) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND IDDEPOSITO = '   1' "
                                 "AND IDARTICULO = '                        1'")
                      .arg(QLatin1String(tc), QLatin1String(id)));
  }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }

  qxtest::Puesto puesto{Opciones()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentas> w;
  QString logInicio;
  QStringList dialogo;  // what the totals dialog's script met
  std::shared_ptr<qxtest::CuotasFalsa> cuotas;
};

// The demo books' next numbers (demo/vouchers.sql): credit notes and delivery notes 1 of each
// letter. Article 1 sells at 100 without VAT (121 in list 2, VAT included); each voucher's
// stock rows, entry and balance are read back from the database.
TEST_P(DemoAMano, ACreditNoteAndADeliveryNoteAreSavedByHand) {
  const vb::Currency saldo = Saldo("2102");
  const double stock = Stock("1");

  // A credit note A to a registered customer (2102 PANADERIA LA ESPIGA) for one of article 1:
  // the totals dialog accepted as it comes; the balance goes down, the article comes back.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000001A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  const double nota = Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '000100000001A'");
  EXPECT_DOUBLE_EQ(nota, 121);
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", "000100000001A", "2102", nota));
  EXPECT_EQ(Movido("NC", "000100000001A"), 1);
  EXPECT_EQ(Saldo("2102"), saldo - vb::Currency::FromDouble(nota)) << "a credit in the customer's favour";

  // A delivery note to 2102 for three of article 1: the goods leave the deposit, nothing is
  // owed and no entry is made.
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"1", "3"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000001A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000001A' AND CUENTA = '2102'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000001A'"), 1);
  EXPECT_EQ(Movido("RM", "000100000001A"), -3);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'RM' AND NUMERO = '00000001' AND LETRA = 'A'"), 0);
  EXPECT_EQ(Saldo("2102"), saldo - vb::Currency::FromDouble(nota));
  EXPECT_EQ(Stock("1"), stock - 2);

  // The window is ready for the next voucher, numbered after the saved one.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000002A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", "000100000002A", "2102", nota));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// Invoices typed by hand, one on account and the others paid at once in the totals dialog: A to
// 2102 on 30 days (its next number 4), B to the final consumer (list 1) paid in cash and by the
// demo's credit card ("VI", its three-instalment plan with a 10 % surcharge: the "Recargo" line
// booked to the surcharge account), each paid one with its receipt and collection entry.
TEST_P(DemoAMano, InvoicesOnAccountAndPaidInCashAndByCardAreSavedByHand) {
  const vb::Currency saldo = Saldo("2102");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000004A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  const double factura = Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'");
  EXPECT_DOUBLE_EQ(factura, 242);
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", factura));
  EXPECT_EQ(Movido("FC", "000100000004A"), -2);
  EXPECT_EQ(Saldo("2102"), saldo + vb::Currency::FromDouble(factura)) << "the invoice is owed";

  const struct {
    const char* medio;
    const char* cuentaMedio;
    const char* factura;
    const char* recibo;
    double recargo;  // the plan's surcharge
    double total;
  } casos[] = {{"EF", "1.1.01", "000100000002B", "000100000001B", 0, 242},
               {"VI", "1.1.07", "000100000003B", "000100000002B", 24.2, 266.2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.medio);
    cuotas->recargo = vb::Currency::FromDouble(c.recargo);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    EXPECT_EQ(Campo("CONDICIONIVA").trimmed().toStdString(), "3");
    EXPECT_EQ(w->LblTotal->text().toStdString(), "242,00");
    ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", c.factura, "1.3.0000", c.total));
    EXPECT_EQ(Movido("FC", c.factura), -2);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM V_MV_CPTE_Observ WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                           "AND OBSERVACION = 'Recargo'")
                                .arg(QLatin1String(c.factura))),
                     c.recargo);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '%1' AND LETRA = 'B' "
                                           "AND CUENTA = '4.1.10' AND [DEBE-HABER] = 'H'")
                                .arg(QString::fromLatin1(c.factura).mid(4, 8))),
                     c.recargo / 1.21);
    const QString recibo = QStringLiteral(" WHERE TC = 'CBCT' AND IDCOMPROBANTE = '%1'").arg(QLatin1String(c.recibo));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + recibo + " AND CUENTA = '1.3.0000'"), 1) << "the receipt";
    ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", c.recibo, "1.3.0000", c.total));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '%1' AND LETRA = 'B' "
                                           "AND CUENTA = '%2' AND [DEBE-HABER] = 'D'")
                                .arg(QString::fromLatin1(c.recibo).mid(4, 8), QLatin1String(c.cuentaMedio))),
                     c.total)
        << "collected on the medium's account";
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoAMano, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
