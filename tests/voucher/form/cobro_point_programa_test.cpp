// A sale charged on the demo's card reader, in the program as a user starts it on the demo
// company, on both engines: the installation's access token and the provider's address (the
// project's stand-in of the Mercado Pago Point orders interface, HTTPS on 127.0.0.1) set, the
// counter user types an invoice to the final consumer 1.3.0000 and saves it with F2; in the real
// totals dialog the medium MP is typed over the proposed cash, and its amount's Enter opens the
// charge window, where the operator chooses one of box 1's two readers with the keys and charges.
// Approved, the invoice is stored with the charge's action row and its payment on the terminal's
// account; rejected and then cancelled, the dialog stays with the row uncharged and nothing is
// stored.
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/ServidorHttp.h"
#include "support/ServidorPoint.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/payment/EsperaReloj.h"
#include "voucher/payment/widgets/frmPagoPoint.h"

namespace {

using qxtest::ServidorPoint;

const QString kToken = QStringLiteral("APP_USR-demo-token-de-la-instalacion");

class CobroPoint : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // What the installation sets (the configuration program writes group "Mercado_Pago").
    const std::pair<const char*, QString> claves[] = {{"Point_Token", kToken},
                                                      {"Point_URL", srv.Url()},
                                                      {"Point_ArchivoCA", ca.ArchivoCA()},
                                                      {"Point_SegundosLlamada", QStringLiteral("2")}};
    for (const auto& [clave, valor] : claves)
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                    "VALUES ('Mercado_Pago', '%1', '%2', '', 0)")
                         .arg(QLatin1String(clave), valor));
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // Window events and the program's clock run until `hasta` holds; false after 15 s.
  bool Hasta(const std::function<bool()>& hasta) { return qxtest::HastaConReloj(puesto.reloj, hasta); }
  static void Tecla(payment::frmPagoPoint& v, int tecla, const QString& texto = QString()) {
    qxtest::Tecla(v.focusWidget() ? v.focusWidget() : &v, tecla, texto);
    QApplication::processEvents();
  }
  // The charge window worked with the keys: the second reader chosen (two arrows down), Enter
  // charges; `alFinal` runs once the reader answered (the window still open or gone).
  void GuionCobro(const std::function<void(payment::frmPagoPoint&)>& alFinal) {
    puesto.operador.GuionModal(QStringLiteral("frmPagoPoint"), [this, alFinal](QObject* o) {
      auto* v = qobject_cast<payment::frmPagoPoint*>(o);
      EXPECT_NE(v, nullptr);
      if (!v) return 0;
      ++ventanas;
      QWidget* antes = QApplication::activeWindow();
      v->show();
      QApplication::setActiveWindow(v);
      EXPECT_TRUE(Hasta([&] { return v->EstadoMostrado() == 1; })) << "the readers are offered";
      lectores = v->cboLector->count();
      Tecla(*v, Qt::Key_Down);
      Tecla(*v, Qt::Key_Down);
      Tecla(*v, Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_TRUE(Hasta([&] { return !v->isVisible() || v->EstadoMostrado() >= 3; }));
      alFinal(*v);
      // The window that opened it is active again, as after any modal window.
      if (antes) QApplication::setActiveWindow(antes);
      QApplication::processEvents();
      return 0;
    });
  }
  // F2 at the voucher window; in the totals dialog the medium MP typed over the proposed cash and
  // Enter twice (its amount's Enter charges it); the dialog still open is then accepted with F2,
  // or left with Esc unless `acepta`. The payment rows after the two Enters go to `pagos`.
  void PagaConPoint(bool acepta = true) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, acepta](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      if (d->SSTab1->Tab() != 1) {
        d->SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
      }
      d->TxtAux1->setFocus();
      QApplication::processEvents();
      d->TxtAux1->selectAll();
      qxtest::Teclea(QStringLiteral("MP"));
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      pagos.clear();
      for (int r = 1; r < d->MSFlexGrid2->Rows(); ++r) {
        QStringList c;
        for (int col = 0; col < d->MSFlexGrid2->Cols(); ++col) c << d->MSFlexGrid2->TextMatrix(r, col).trimmed();
        pagos << c.join(QLatin1Char('|'));
      }
      if (d->isVisible()) qxtest::Pulsa(acepta ? Qt::Key_F2 : Qt::Key_Escape);
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_F2);
  }
  QStringList pagos;
  long Acciones(const QString& id, const QString& comienzo) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '%1' AND SYSTEMUSER LIKE '%2%'")
                      .arg(id, comienzo));
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  ServidorPoint srv{kToken, ca};
  int ventanas = 0;
  int lectores = 0;
};

TEST_P(CobroPoint, AnInvoiceChargedOnTheReaderIsStoredWithItsCharge) {
  srv.Guion(1, QStringLiteral("processed"));
  GuionCobro([](payment::frmPagoPoint&) {});
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  const QString id = Clave13();
  PagaConPoint();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  // The approval closed the dialog itself; the row holds what the reader charged.
  ASSERT_FALSE(pagos.isEmpty());
  EXPECT_TRUE(pagos[0].startsWith(QStringLiteral("MP|MERCADO PAGO POINT|"))) << pagos[0].toStdString();
  EXPECT_TRUE(pagos[0].contains(QStringLiteral("|Point|Tarjeta|MASTER|Credito|3 cuotas|Term NEWLAND_N950__N950NCB801293324|Pago PAY-1001|")))
      << pagos[0].toStdString();
  EXPECT_EQ(ventanas, 1);
  EXPECT_EQ(lectores, 2) << "box 1's two readers";
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
  const double total = Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id));
  ASSERT_GT(total, 0);
  // The order went to the chosen reader for the voucher's total, with the workstation's box.
  const auto pedidos = srv.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  const QJsonObject orden = QJsonDocument::fromJson(pedidos[0].cuerpo).object();
  EXPECT_EQ(orden.value("config").toObject().value("point").toObject().value("terminal_id").toString(),
            QStringLiteral("NEWLAND_N950__N950NCB801293324"));
  EXPECT_DOUBLE_EQ(orden.value("transactions").toObject().value("payments").toArray().at(0).toObject().value("amount").toString().toDouble(),
                   total);
  EXPECT_TRUE(orden.value("external_reference").toString().startsWith(QStringLiteral("VTA-1-")));
  for (const auto& p : pedidos) EXPECT_TRUE(p.autorizado);
  EXPECT_EQ(Acciones(id, QStringLiteral("Cobro aprobado en Mercado Pago Point")), 1);
  EXPECT_GE(Acciones(id, QStringLiteral("pago de point importe ")), 1) << "the reader's states are logged";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE SYSTEMUSER LIKE '%%1%'").arg(kToken)), 0)
      << "the token is logged nowhere";
  // The collection receipt of the counter sale takes the charge on the terminal medium's account.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '1.3.0000' AND IMPORTE = %1").arg(total)), 1);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = '1.1.91' AND "
                                         "[DEBE-HABER] = 'D'")),
                   total);
}

TEST_P(CobroPoint, ARejectedChargeCancelledStoresNothing) {
  srv.Guion(0, QStringLiteral("failed"));
  GuionCobro([this](payment::frmPagoPoint& v) {
    EXPECT_EQ(v.EstadoMostrado(), 4) << "Pago rechazado";
    // The operator gives up: Cancelar (a click on it gives it the keys, Enter).
    v.cmdCancelar->setFocus();
    QApplication::processEvents();
    Tecla(v, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Hasta([&] { return !v.isVisible(); }));
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  const QString id = Clave13();
  PagaConPoint(false);
  EXPECT_EQ(ventanas, 1);
  EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(
      QStringLiteral("El pago con Mercado Pago Point no fue aprobado o fue cancelado.")))
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 0);
  EXPECT_EQ(Acciones(id, QStringLiteral("Cobro aprobado")), 0);
  EXPECT_EQ(Clave13(), id) << "the voucher stays on screen";
}

INSTANTIATE_TEST_SUITE_P(Motores, CobroPoint, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
