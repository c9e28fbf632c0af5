// The connection to PostgreSQL breaks while the save commits: the program runs on the demo
// company as a user runs it, its connection going through a proxy of the test (support/
// ProxyCorte.h) that cuts both sides at the save's COMMIT: right after forwarding it to the
// server (the server commits; the answer never arrives), with the COMMIT held on the way and
// delivered to the server after the program has lost the connection, or instead of forwarding
// it (the server undoes the transaction). The operator is told what became of the voucher, and
// the voucher is stored once whatever the operator does next: its header row, its stock
// movement, the customer's balance and, for a sale paid at once, its receipt. SQLite has no
// network between the program and its file: the cut is PostgreSQL's alone.
#include <chrono>
#include <thread>

#include "support/ProxyCorte.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::ProxyCorte;

// The invoices of the cases: article 1 twice (242 with VAT), to 2102 on 30 days or to the final
// consumer paid in cash (with its receipt).
struct Venta {
  const char* nombre;
  const char* cuenta;
  const char* medio;  // nullptr: on account
};
const Venta kVentas[] = {{"a cuenta", "2102", nullptr}, {"contado", "1.3.0000", "EF"}};

// Longer than the command time-out of a re-opened connection (10 seconds).
constexpr int kMasQueLaEspera = 13000;

class CommitPerdido : public qxtest::DemoAMano {
 protected:
  // The demo company's program, its PostgreSQL connection through the proxy.
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(base->pg());
    proxy = std::make_unique<ProxyCorte>(base->pg()->server().host, base->pg()->server().port);
    ASSERT_GT(proxy->Puerto(), 0);
    app::RegistraServicios();
    AntesDeIniciar();
    ModGlobal::ParametrosPrograma p;
    p.texto = qxtest::ParametrosMostrador(*base).replace(
        base->servidor(), QStringLiteral("POSTGRESQL/127.0.0.1:%1").arg(proxy->Puerto()));
    p.origen = session::OrigenParametros::Entorno;
    w = app::IniciaPrograma(p);
    ASSERT_TRUE(w) << Mensajes();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    qxtest::AvisosDeInicio(puesto, GetParam());
    ASSERT_EQ(ModGlobal::Estado().DbDllPrincipal().gServidor.toStdString(),
              QStringLiteral("127.0.0.1:%1").arg(proxy->Puerto()).toStdString());
  }

  // What is stored for the customer and what it moved: invoices, receipts, the article's stock
  // and the balance; with `factura`, that invoice is stored once and moved its two units.
  struct Huella {
    long facturas = 0, recibos = 0;
    double stock = 0;
    vb::Currency saldo;
  };
  Huella Lee(const Venta& v, const QString& factura = QString()) const {
    const auto cuenta = [&](const char* tc) {
      return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND CUENTA = '%2'")
                        .arg(QLatin1String(tc), QLatin1String(v.cuenta)));
    };
    Huella h{cuenta("FC"), cuenta("CBCT"), Stock("1"), Saldo(v.cuenta)};
    if (!factura.isEmpty()) {
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(factura)), 1)
          << factura.toStdString();
      EXPECT_EQ(Movido("FC", factura.toLatin1().constData()), -2) << factura.toStdString();
    }
    return h;
  }
  // Each count moved by `n` vouchers of the sale since `antes`, and the stock by two units each.
  static void Movio(const Venta& v, const Huella& antes, const Huella& ahora, int n) {
    EXPECT_EQ(ahora.facturas, antes.facturas + n);
    EXPECT_EQ(ahora.recibos, antes.recibos + (v.medio ? n : 0));
    EXPECT_EQ(ahora.stock, antes.stock - 2 * n);
    if (!v.medio) {
      EXPECT_EQ(ahora.saldo - antes.saldo, vb::Currency(242 * n));
    }
  }
  // The operator clicks a control of the window (the failed save left the focus nowhere).
  void Clic(QWidget* control) {
    QApplication::setActiveWindow(w.get());
    control->setFocus();
    QApplication::processEvents();
  }
  QString Id() const { return Clave().remove(QLatin1Char('-')); }
  bool Dicho(const char* texto) const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).contains(QLatin1String(texto)); }
  // What the operator was shown, and the last queries that went through the proxy.
  std::string Visto() const {
    const QStringList consultas = proxy->Consultas();
    return Mensajes() + "\n" + consultas.mid(std::max<qsizetype>(0, consultas.size() - 20)).join(QStringLiteral("\n")).toStdString();
  }

  std::unique_ptr<ProxyCorte> proxy;
};

// The server committed the voucher and the answer was lost, at once or with the COMMIT arriving
// late: the save finds its own voucher stored, says so, and goes on as after a commit (the
// window on the next voucher, where F2 stores nothing). The next voucher is saved once, with the
// next number, and moves as much as the first.
TEST_P(CommitPerdido, ElCommitSinRespuestaQuedaGrabadoUnaVez) {
  for (const ProxyCorte::Corte corte : {ProxyCorte::Corte::TrasElCommit, ProxyCorte::Corte::CommitDemorado}) {
    for (const Venta& v : kVentas) {
      SCOPED_TRACE(std::string(v.nombre) + (corte == ProxyCorte::Corte::TrasElCommit ? ", tras el commit" : ", commit demorado"));
      const Huella antes = Lee(v);
      ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", "2"}}));
      const QString factura = Id();
      proxy->CortaEnCommit(corte);
      PulsaGrabar(v.medio);
      ASSERT_TRUE(proxy->Cortado()) << Visto();
      EXPECT_TRUE(Dicho("QUEDO GRABADO")) << Visto();
      EXPECT_FALSE(Dicho("NO SE GRABO")) << Visto();
      EXPECT_FALSE(Dicho("Transaccion Abortada")) << Visto();
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Visto();
      const Huella cortada = Lee(v, factura);
      Movio(v, antes, cortada, 1);
      // The window went on to the next voucher: nothing of the saved one is left to save again,
      // and a second F2 stores nothing.
      EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo).trimmed().isEmpty()) << Visto();
      puesto.operador.Limpiar();
      Clic(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
      PulsaGrabar(v.medio);
      Movio(v, antes, Lee(v, factura), 1);
      // The empty voucher is refused for its account, and the keys are in the account box, where
      // the operator types the next voucher's account.
      EXPECT_TRUE(Dicho("VALIDE LA CUENTA ANTES DE GRABAR")) << Visto();
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA"))) << Foco().toStdString();
      puesto.operador.Limpiar();

      ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", "2"}}));
      const QString siguiente = Id();
      EXPECT_NE(siguiente, factura);
      ASSERT_NO_FATAL_FAILURE(Graba(v.medio));
      const Huella despues = Lee(v, siguiente);
      Movio(v, antes, despues, 2);
      EXPECT_EQ(despues.saldo - cortada.saldo, cortada.saldo - antes.saldo) << "the balance moved once per voucher";
    }
  }
}

// The COMMIT is held on the way longer than the save can wait for the attempt's transaction to
// end (the command time-out of the re-opened connection): the operator is told that whether the
// voucher was stored cannot be told yet, and nothing is sent again. The COMMIT then reaches the
// server, which commits; the operator's next F2 finds the voucher stored, says so and goes on as
// after its commit: one invoice and one receipt.
TEST_P(CommitPerdido, ElCommitQueNoSePuedeComprobarSeCompruebaEnElSiguienteF2) {
  const Venta& v = kVentas[1];
  const Huella antes = Lee(v);
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", "2"}}));
  const QString factura = Id();
  proxy->CortaEnCommit(ProxyCorte::Corte::CommitDemorado, kMasQueLaEspera);
  PulsaGrabar(v.medio);
  ASSERT_TRUE(proxy->Cortado()) << Visto();
  EXPECT_TRUE(Dicho("No se pudo comprobar")) << Visto();
  EXPECT_FALSE(Dicho("QUEDO GRABADO")) << Visto();
  EXPECT_FALSE(Dicho("NO SE GRABO")) << Visto();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Id(), factura) << "the voucher stays on screen";
  puesto.operador.Limpiar();
  // The held COMMIT reaches the server.
  const QString guardada = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(factura);
  for (int i = 0; i < 100 && Cuenta(guardada) != 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_EQ(Cuenta(guardada), 1);

  Clic(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
  PulsaGrabar(v.medio);
  EXPECT_TRUE(Dicho("QUEDO GRABADO")) << Visto();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Visto();
  Movio(v, antes, Lee(v, factura), 1);
  EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo).trimmed().isEmpty()) << Visto();
  puesto.operador.Limpiar();

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", "2"}}));
  const QString siguiente = Id();
  EXPECT_NE(siguiente, factura);
  ASSERT_NO_FATAL_FAILURE(Graba(v.medio));
  Movio(v, antes, Lee(v, siguiente), 2);
}

// The connection broke before the COMMIT reached the server: nothing of the voucher is stored,
// the operator is told so and that F2 saves it, and F2 saves it once under its own number.
TEST_P(CommitPerdido, ElCorteAntesDelCommitNoGuardaNadaYF2LoGuardaUnaVez) {
  for (const Venta& v : kVentas) {
    SCOPED_TRACE(v.nombre);
    const Huella antes = Lee(v);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", "2"}}));
    const QString factura = Id();
    proxy->CortaEnCommit(ProxyCorte::Corte::AntesDelCommit);
    PulsaGrabar(v.medio);
    ASSERT_TRUE(proxy->Cortado()) << Visto();
    EXPECT_TRUE(Dicho("NO SE GRABO")) << Visto();
    EXPECT_TRUE(Dicho("F2")) << Visto();
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    const Huella cortada = Lee(v);
    Movio(v, antes, cortada, 0);
    EXPECT_EQ(cortada.saldo, antes.saldo);
    // The voucher stays on screen as it was typed.
    EXPECT_EQ(Id(), factura);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo).trimmed().toStdString(), "1");
    puesto.operador.Limpiar();

    Clic(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
    ASSERT_NO_FATAL_FAILURE(Graba(v.medio));
    Movio(v, antes, Lee(v, factura), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CommitPerdido, ::testing::Values(qxtest::Motor::PostgreSQL), qxtest::NombreMotorParam);

}  // namespace
