// The night shift as the guide has a user try it on a new demo company, on both engines and on
// the day the case runs (the workstation's clock is the machine's, as a user's is): the server's
// day has turned, the cashier takes the day before from "Operaciones", "Fecha Operativa" (typed
// over the proposal, Enter, ACEPTAR), sells and records a withdrawal (Ctrl+P), and what is stored
// is read back. The demo's last sales day was never closed, so taking a later day warns about it
// and about the old last close, and goes on. A sale of the server's day first keeps the book's date
// order: the night's voucher after it is refused.
#include "CierresPrograma.h"
#include "cash/widgets/FrmFhOperativa.h"
#include "session/FechaServidor.h"

namespace {

class TurnoNochePrograma : public cajatest::CierresPrograma {
 protected:
  void AntesDeIniciar() override {
    const QDateTime ahora = QDateTime::currentDateTime();
    puesto.reloj.Set(QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute())));
  }
  // "Operaciones", "Fecha Operativa": `fecha` typed over the proposal with Enter, then ACEPTAR;
  // the proposal and the boxes shown are kept.
  void FechaOperativa(const QString& fecha) {
    puesto.operador.GuionModal(QStringLiteral("FrmFhOperativa"), [&](QObject* v) {
      auto* f = dynamic_cast<cash::FrmFhOperativa*>(v);
      if (!f) return 0;
      f->show();
      QApplication::setActiveWindow(f);
      propuesta = f->txtFields[0]->text();
      f->txtFields[0]->setFocus();
      QApplication::processEvents();
      f->txtFields[0]->selectAll();
      Escribe(fecha);
      if (f->isVisible()) {
        f->CmdSearch->setFocus();
        Pulsa(Qt::Key_Space, QStringLiteral(" "));
      }
      return f->result();
    });
    QApplication::setActiveWindow(w.get());
    qxtest::ItemMenu(*w, "mnuFhOperativa")->trigger();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmFhOperativa"));
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox)) avisos << c.prompt.trimmed();
    puesto.operador.Limpiar();
  }
  long Asientos(const char* tc, const QString& fecha) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = '%1' AND FECHA = '%2'").arg(QLatin1String(tc), fecha));
  }
  QString propuesta;
  QStringList avisos;
};

TEST_P(TurnoNochePrograma, TheDayBeforeTheServersIsTakenAndItsSaleAndWithdrawalAreBookedThere) {
  const QDate hoy = ModGlobal::FechaServidor().date();
  ASSERT_EQ(hoy, QDate::currentDate()) << "the server's day is the day the case runs";
  const QString servidor = hoy.toString(QStringLiteral("dd/MM/yyyy"));
  const QString anoche = hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  ASSERT_EQ(Campo("FECHA"), servidor);
  ASSERT_NO_FATAL_FAILURE(FechaOperativa(anoche));
  EXPECT_EQ(propuesta, QStringLiteral("19/06/2026")) << "the demo's last sales day";
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, anoche) << avisos.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(avisos.contains(QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia 19/06/2026!!!")))
      << avisos.join(QStringLiteral(" | ")).toStdString();
  for (const QString& a : avisos)
    EXPECT_TRUE(a.startsWith(QLatin1String("Antes de abrir")) || a.startsWith(QLatin1String("El ultimo cierre de caja")))
        << a.toStdString();
  EXPECT_EQ(Campo("FECHA"), anoche) << "the voucher on screen takes the operating date";

  ASSERT_NO_FATAL_FAILURE(Venta({{"EF", "242"}}));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND FECHA = '%1' AND IMPORTE = 242").arg(anoche)), 1);
  EXPECT_GT(Asientos("FC", anoche), 0);
  ASSERT_NO_FATAL_FAILURE(Movimiento("250"));
  EXPECT_EQ(fechaMovimiento, anoche);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND FECHA = '%1' AND IMPORTE = 250").arg(anoche)), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE FECHA = '%1'").arg(servidor)), 0)
      << "nothing booked on the server's day";
}

// A sale of the server's day at the point of sale first: its book runs in date order, so the
// night's voucher after it is refused and stored nowhere, while the withdrawal is still booked on
// the operating date.
TEST_P(TurnoNochePrograma, AfterASaleOfTheServersDayTheBookRefusesAVoucherOfTheDayBefore) {
  const QDate hoy = ModGlobal::FechaServidor().date();
  const QString servidor = hoy.toString(QStringLiteral("dd/MM/yyyy"));
  const QString anoche = hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  ASSERT_NO_FATAL_FAILURE(Venta({{"EF", "242"}}));
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND FECHA = '%1'").arg(servidor)), 1);
  ASSERT_NO_FATAL_FAILURE(FechaOperativa(anoche));
  ASSERT_EQ(ModGlobal::Estado().FechaOperativaActual, anoche);
  ASSERT_EQ(Campo("FECHA"), anoche);
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  Pulsa(Qt::Key_F2);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (") +
                        servidor + QStringLiteral(")")});
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND FECHA = '%1'").arg(anoche)), 0)
      << "the refused voucher is stored nowhere";
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Movimiento("250"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND FECHA = '%1' AND IMPORTE = 250").arg(anoche)), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, TurnoNochePrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
