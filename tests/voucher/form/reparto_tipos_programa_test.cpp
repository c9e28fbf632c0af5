// The delivery box ("&Reparto / Acopio", ticked with Alt+R) of the voucher header in the program
// as a user starts it on the demo company, on either engine, with the delivery module in use and
// credit notes included in it: it is offered for every type that takes goods out of stock
// (invoice, delivery note) and for the credit note, not for an order; an invoice ticked for a
// later delivery, saved with F2 and the delivery-data window accepted with F2, leaves its goods
// reserved for the delivery run. The driver's code of the delivery-data window is stored in four
// characters: a longer one is told there, naming the field; a voucher taken off the run (the box
// unticked) keeps no driver.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "dialogs/widgets/FrmDatosReparto.h"
#include "support/ControlesVentana.h"
#include "voucher/form/RepartoAMano.h"

namespace {

class RepartoPorTipo : public qxtest::RepartoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaModuloRepartos", "SI"}, {"IncluirEnRepartoNC", "SI"}}));
  }
};

TEST_P(RepartoPorTipo, TheBoxIsOfferedForTheTypesThatTakeStockOutAndTheTickedSaleIsReserved) {
  const struct {
    const char* tc;
    bool ofrecida;
  } casos[] = {{"RM", true}, {"NC", true}, {"NP", false}, {"FC", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(c.tc, "2102"));
    EXPECT_EQ(Caja()->isVisibleTo(w.get()), c.ofrecida);
    EXPECT_TRUE(Caja()->isEnabled() || !c.ofrecida) << "offered, the clerk may tick it";
  }

  // The invoice (the last type chosen) for 2 of article 1 and 1 of article 6, ticked for the
  // delivery run with the box's key, Alt+R ("&Reparto / Acopio").
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "2"}, {"6", "1"}}));
  EXPECT_EQ(Caja()->text(), QStringLiteral("&Reparto / Acopio"));
  if (!Caja()->isChecked()) AltR();
  ASSERT_TRUE(Caja()->isChecked());
  const QString id = Clave13();
  ASSERT_NO_FATAL_FAILURE(EXPECT_EQ(GrabaConDatosReparto(), 1) << "the delivery data are asked once");
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_RESERVAS" + donde), 2);
  EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD FROM V_MV_RESERVAS" + donde + " AND IDARTICULO = '                        1'"), 2);
}

// An invoice for 2102 ticked for the run; at F2 the delivery-data window: "12345" typed as the
// driver and F2 is told that the driver's field takes four characters, and the window stays with
// the field to mend; "1" and F2 accept it. The totals dialog left with Esc leaves the voucher on
// screen with its driver; the box unticked with Alt+R and F2 again save it without a driver and
// without a reservation, and the delivery-data window is not asked.
TEST_P(RepartoPorTipo, TheDriversCodeFitsItsFieldAndLeavesWithTheBox) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "2"}}));
  AltR();
  ASSERT_TRUE(Caja()->isChecked());
  QStringList avisos;
  bool abiertaTrasElAviso = false, focoEnChofer = false;
  int datosReparto = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmDatosReparto"), [&](QObject* v) {
    return Modal(v, QStringLiteral("reparto"), [&] {
      auto* d = static_cast<dialogs::FrmDatosReparto*>(v);
      ++datosReparto;
      d->TXTFIELDS[3]->setFocus();
      QApplication::processEvents();
      d->TXTFIELDS[3]->selectAll();
      Teclea(QStringLiteral("12345"));
      Pulsa(Qt::Key_F2);
      avisos = puesto.operador.Mensajes();
      abiertaTrasElAviso = d->isVisible();
      focoEnChofer = QApplication::focusWidget() == d->TXTFIELDS[3];
      Teclea(QStringLiteral("1"));
      Pulsa(Qt::Key_F2);
    });
  });
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this](QObject* v) {
    auto* d = static_cast<QDialog*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    Pulsa(Qt::Key_Escape);
    return 0;
  });
  const QString id = Clave13();
  Pulsa(Qt::Key_F2);
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_EQ(datosReparto, 1);
  ASSERT_EQ(avisos.size(), 1) << Mensajes();
  EXPECT_EQ(avisos.first(), QStringLiteral("El código del Chofer Asignado admite hasta 4 caracteres: \"12345\" tiene 5."));
  EXPECT_TRUE(abiertaTrasElAviso);
  EXPECT_TRUE(focoEnChofer) << "the field to mend has the focus, its text selected";
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 0) << "Esc in the totals saves nothing";
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << "the voucher is still on screen";
  puesto.operador.Limpiar();

  AltR();
  ASSERT_FALSE(Caja()->isChecked());
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(datosReparto, 1) << "no delivery data asked off the run";
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1);
  EXPECT_EQ(Texto("SELECT ISNULL(CHOFER, '') FROM V_MV_CPTE" + donde).trimmed(), QString());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_RESERVAS" + donde), 0);
}

// The delivery notes of the delivery run ("RemitosReparto" start mode) with the delivery data
// taken as they are ("IncluirEnRepartoNoPideChofer" SI) take the module's default driver
// ("ChoferRepartoDefault"): one longer than its field stops the save with the message that names
// the field, and nothing is stored.
TEST_P(RepartoPorTipo, ADefaultDriverLongerThanItsFieldStopsTheSaveThatAsksNothing) {
  PoneClave("IncluirEnRepartoNoPideChofer", QStringLiteral("SI"));
  PoneClave("ChoferRepartoDefault", QStringLiteral("12345"));
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=RemitosReparto;"));
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"1", "2"}}));
  ASSERT_TRUE(Caja()->isChecked()) << "the run's notes go with the box ticked";
  int datosReparto = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmDatosReparto"), [&](QObject* v) {
    return Modal(v, QStringLiteral("reparto"), [&] { ++datosReparto; });
  });
  const QString id = Clave13();
  PulsaGrabar();
  EXPECT_EQ(datosReparto, 0) << "the delivery data are not asked";
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("El código del Chofer Asignado admite hasta 4 caracteres: \"12345\" tiene 5.")});
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(id)), 0);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << "the note stays on screen";
}

// The box is the voucher's own: the next voucher starts unticked. An invoice made by F8 of a
// delivery note that took the goods out of the deposit (the demo's "DescargaStockRemitos") takes
// nothing out itself: the box is hidden there, Alt+R does nothing and the save reserves nothing.
TEST_P(RepartoPorTipo, EachVoucherStartsUntickedAndAnInvoiceOfANoteOffersNoBox) {
  const QString rm = Remito({{"1", "2"}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  AltR();
  ASSERT_TRUE(Caja()->isChecked());
  ASSERT_NO_FATAL_FAILURE(EXPECT_EQ(GrabaConDatosReparto(), 1));
  EXPECT_TRUE(Caja()->isVisibleTo(w.get())) << "the next invoice is offered the box";
  EXPECT_FALSE(Caja()->isChecked()) << "and starts unticked";

  ASSERT_NO_FATAL_FAILURE(Factura("2102"));
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")});
  ASSERT_NO_FATAL_FAILURE(FacturaSinReparto());
  EXPECT_FALSE(Caja()->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Motores, RepartoPorTipo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
