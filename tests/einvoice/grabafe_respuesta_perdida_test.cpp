// An electronic sale is authorised once, whatever answer is lost. The program started by its user
// on the demo company, the tax authority's stand-in behind a forwarding front that loses its
// answers after the stand-in processed the request (cut half-way, late past the call limit,
// never sent, replaced by the front's HTTP 502), or lets the answer through while the database
// refuses the voucher's rows; on both engines, saved with F2 and the real totals dialog. After
// each failure the next F2 asks the authority about the voucher it asked for before it asks for
// another: the books hold every authorised voucher (or the operator is told which one they
// lack), and no number is authorised twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "einvoice/PedidosCAE.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "session/ModGlobal.h"
#include "FilaElectronicaAjena.h"
#include "support/FrenteArca.h"
#include "support/ParteInstalada.h"
#include "support/ServidorArca.h"
#include "ProgramaArca.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;
using qxtest::FrenteArca;
using qxtest::ServidorArca;

const QString kSolicitar = QStringLiteral("FECAESolicitar");

class RespuestaPerdida : public arcatest::DemoArca {
 protected:
  void SetUp() override {
    DemoArca::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(ArrancaConArca({{"ARCA_SegundosLlamada", "2"}}, frente.Url(QStringLiteral("/ws/services/LoginCms")),
                                           frente.Url(QStringLiteral("/wsfev1/service.asmx"))));
    puesto.operador.Limpiar();
  }

  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  long NumeroEnPantalla() const { return Campo("NUMERO").toLong(); }
  void FacturaB() { ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", "1.3.0000", {{"1", "2"}})); }
  // An invoice B on screen whose number is the authority's next; its key in `id`.
  void FacturaBSiguiente(QString& id) {
    ASSERT_NO_FATAL_FAILURE(FacturaB());
    id = Id();
    arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  }
  long Guardados(const QString& id, const char* tabla = "V_MV_CPTE") const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tabla), id));
  }
  QString CaeGuardado(const QString& id) const {
    return Texto(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'");
  }
  // The CAEs the authority gave, in order.
  QStringList Caes() const {
    QStringList c;
    for (const ServidorArca::ComprobanteRecibido& r : arca.Comprobantes())
      if (r.resultado == QLatin1String("A")) c << r.cae;
    return c;
  }
  QString Avance() const {
    FrmDisplayFacturacionElectronica* v = FrmDisplayFacturacionElectronica::Existente();
    return v ? v->txtDisplay->toPlainText() : QString();
  }
  void VuelveALaVentana() {
    if (FrmDisplayFacturacionElectronica* v = FrmDisplayFacturacionElectronica::Existente()) v->cmdCerrar->click();
    QApplication::setActiveWindow(w.get());
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    puesto.operador.Limpiar();
  }
  int Pendientes() const {
    return QDir(ModFacturacionElectronica::CarpetaPedidosCAE()).entryList({QStringLiteral("*.json")}, QDir::Files).size();
  }

  FrenteArca frente{ca, arca.http().Url(QString())};
};

// The answer of an authorisation the authority gave is lost on the way: nothing is stored, the
// record of what was asked stays; the next F2 asks the authority about that voucher and saves it
// with the CAE given, asking for nothing again. The next sale takes the next number.
TEST_P(RespuestaPerdida, ALostAnswerIsRecoveredByTheNextSaveWithTheSameCae) {
  const struct {
    const char* nombre;
    FrenteArca::Perdida perdida;
    int demoraMs;
  } casos[] = {
      {"cut half-way", FrenteArca::Perdida::Corta, 0},
      {"late past the call limit", FrenteArca::Perdida::Demora, 3500},
      {"never sent", FrenteArca::Perdida::Silencio, 0},
      {"replaced by the front's 502", FrenteArca::Perdida::Http502, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString id;
    ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
    const int antes = Caes().size();
    const QString concepto = Campo("CONCEPTO");
    frente.Pierde(kSolicitar, c.perdida, 1, c.demoraMs);
    PulsaGrabar("EF");
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Guardados(id), 0);
    ASSERT_EQ(Caes().size(), antes + 1) << "the authority authorised it";
    const QString cae = Caes().last();
    EXPECT_EQ(Pendientes(), 1) << "what was asked is on record";
    EXPECT_EQ(Id(), id) << "the voucher stays on screen";
    EXPECT_EQ(Campo("CONCEPTO"), concepto) << "without the attempt's receipt text";
    EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().startsWith(QLatin1String("ARCA sin respuesta"))) << qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().toStdString();

    VuelveALaVentana();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    EXPECT_TRUE(dialogo.contains(QStringLiteral("pagos conservados"))) << "the cash payment typed is still there";
    EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().startsWith(QLatin1String("ARCA OK"))) << qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().toStdString();
    EXPECT_EQ(Guardados(id), 1);
    EXPECT_EQ(CaeGuardado(id), cae) << "saved with the authorisation given";
    EXPECT_EQ(Caes().size(), antes + 1) << "nothing authorised again";
    EXPECT_EQ(arca.Autorizaciones(6, 10, id.mid(4, 8).toLong()), 1);
    EXPECT_EQ(Pendientes(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0010' AND NUMERO = '") +
                     id.mid(4, 8) + QStringLiteral("' AND LETRA = 'B' AND NROCAI = '") + cae + QStringLiteral("'")),
              Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0010' AND NUMERO = '") +
                     id.mid(4, 8) + QStringLiteral("' AND LETRA = 'B'")));
  }
  // The next sale goes as the next number, asked once.
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString siguiente = Id();
  const int antes = Caes().size();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Guardados(siguiente), 1);
  EXPECT_EQ(Caes().size(), antes + 1);
}

// The query itself gets no answer: nothing is requested, the record stays, the operator is told;
// once the authority answers, the voucher is saved with its first CAE.
TEST_P(RespuestaPerdida, AQueryWithoutAnswerRequestsNothing) {
  QString id;
  ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
  frente.Pierde(kSolicitar, FrenteArca::Perdida::Corta);
  PulsaGrabar("EF");
  ASSERT_EQ(Caes().size(), 1);
  VuelveALaVentana();
  frente.Pierde(QStringLiteral("FECompConsultar"), FrenteArca::Perdida::Http502);
  PulsaGrabar("EF");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Guardados(id), 0);
  EXPECT_EQ(arca.Pedidos(kSolicitar), 1) << "no second request while the first is unknown";
  EXPECT_TRUE(Avance().contains(QStringLiteral("No se pudo consultar a ARCA si autorizo el comprobante FC B 0010-") + id.mid(4, 8)))
      << Avance().toStdString();
  EXPECT_EQ(Pendientes(), 1);
  VuelveALaVentana();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(CaeGuardado(id), Caes().first());
  EXPECT_EQ(Caes().size(), 1);
}

// A request the authority never processed (its own silence, not the front's) leaves a record
// that the next F2 settles by the query: not authorised, so the voucher is asked for once more
// under the same number.
TEST_P(RespuestaPerdida, ARequestNeverProcessedIsAskedAgainAfterTheQuery) {
  QString id;
  ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
  arca.Falla(kSolicitar, ServidorArca::Modo::Silencio);
  PulsaGrabar("EF");
  EXPECT_EQ(Caes().size(), 0);
  EXPECT_EQ(Pendientes(), 1);
  arca.Falla(kSolicitar, ServidorArca::Modo::Normal);
  VuelveALaVentana();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Caes().size(), 1);
  EXPECT_EQ(CaeGuardado(id), Caes().first());
  EXPECT_EQ(Pendientes(), 0);
}

// The answer arrives but the database refuses the voucher's rows (another workstation's
// electronic row under the same key): rolled back, the operator told the CAE. While the row is
// there the next F2 is refused the same way, with nothing requested; once it is gone, the voucher
// is saved with the CAE the authority gave.
TEST_P(RespuestaPerdida, RowsRefusedByTheDatabaseAreSavedLaterWithTheSameCae) {
  QString id;
  ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
  // Registered by another connection just before the script goes, once.
  qxtest::FilaElectronicaAjena otra(*base, id, true);
  PulsaGrabar("EF");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Guardados(id), 0);
  ASSERT_EQ(Caes().size(), 1);
  const QString cae = Caes().first();
  bool avisado = false;
  for (const QString& m : puesto.operador.Mensajes()) avisado = avisado || m.contains(cae);
  EXPECT_TRUE(avisado) << Mensajes();
  // While the other row holds the key, the voucher is neither moved to another number (the sale
  // would be authorised twice) nor asked for again.
  for (int intento = 0; intento < 2; ++intento) {
    SCOPED_TRACE(intento);
    VuelveALaVentana();
    PulsaGrabar("EF");
    EXPECT_EQ(Guardados(id), 0);
    EXPECT_EQ(Id(), id);
    EXPECT_EQ(arca.Pedidos(kSolicitar), 1) << "nothing requested again";
    EXPECT_TRUE(Mensajes().find("No se grabo ni se pidio otra autorizacion") != std::string::npos) << Mensajes();
  }
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS WHERE CAE = '1'"));
  VuelveALaVentana();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(CaeGuardado(id), cae);
  EXPECT_EQ(Caes().size(), 1);
  EXPECT_EQ(Pendientes(), 0);
}

// The voucher asked for was changed after the lost answer (another total): the authority holds
// the first one, which the books lack. The operator is told which one, with its number, CAE and
// total; the changed voucher goes as the next number, asked once.
TEST_P(RespuestaPerdida, AChangedVoucherIsNotPassedOffAsTheAuthorisedOne) {
  QString id;
  ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
  frente.Pierde(kSolicitar, FrenteArca::Perdida::Corta);
  PulsaGrabar("EF");
  ASSERT_EQ(Caes().size(), 1);
  const QString cae = Caes().first();
  VuelveALaVentana();
  // Another line: the grid is back on the first line's quantity (typed again as it was), then
  // the next row's code and quantity: another total.
  Escribe(QStringLiteral("2"));
  Escribe(QStringLiteral("2"));
  Escribe(QStringLiteral("1"));
  ASSERT_EQ(w->MSFlexGrid2->TextMatrix(2, 0).trimmed(), QStringLiteral("2")) << "a second line";
  PulsaGrabar("EF");
  bool avisado = false;
  for (const QString& m : puesto.operador.Mensajes())
    avisado = avisado || (m.contains(QStringLiteral("FC B 0010-") + id.mid(4, 8)) && m.contains(cae) &&
                          m.contains(QStringLiteral("no esta en los libros")));
  EXPECT_TRUE(avisado) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
  EXPECT_FALSE(dialogo.contains(QStringLiteral("pagos conservados"))) << "the cash paid was for the total before";
  EXPECT_EQ(Guardados(id), 0);
  const QStringList caes = Caes();
  ASSERT_EQ(caes.size(), 2) << "the changed voucher asked for once, as the next number";
  EXPECT_EQ(arca.Autorizaciones(6, 10, id.mid(4, 8).toLong()), 1);
  const QString segundo = id.left(4) + QString::number(id.mid(4, 8).toLong() + 1).rightJustified(8, QLatin1Char('0')) + "B";
  EXPECT_EQ(CaeGuardado(segundo), caes.last());
  EXPECT_EQ(Pendientes(), 1) << "the voucher the books lack stays on record";
}

// The login's answer is lost after the authority issued the ticket: it refuses every login while
// that ticket lives. The operator is told until when, in Spanish, and once the ticket is out of
// date the save logs in and is authorised.
TEST_P(RespuestaPerdida, ALostLoginTellsUntilWhenAndAuthorisesAfterwards) {
  arca.segundosTicket = 600;
  QString id;
  ASSERT_NO_FATAL_FAILURE(FacturaBSiguiente(id));
  const QDateTime hasta = puesto.reloj.Now().addSecs(36000);
  // The ticket the program holds is refused (a restarted service), so the save logs in anew.
  const int antes = arca.Logins();
  arca.OlvidaTickets();
  frente.Pierde(QStringLiteral("loginCms"), FrenteArca::Perdida::Corta);
  PulsaGrabar("EF");
  EXPECT_EQ(Guardados(id), 0);
  ASSERT_EQ(frente.Perdidos(QStringLiteral("loginCms")), 1);
  ASSERT_EQ(arca.Logins(), antes + 1) << "the authority issued the ticket";
  VuelveALaVentana();
  PulsaGrabar("EF");
  EXPECT_EQ(Guardados(id), 0);
  const QString texto = Avance();
  EXPECT_TRUE(texto.contains(QStringLiteral("No se pueden autorizar comprobantes electronicos hasta las ") +
                             hasta.toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
                             hasta.toString(QStringLiteral("dd/MM/yyyy"))))
      << texto.toStdString();
  EXPECT_EQ(arca.Pedidos(kSolicitar), 0);
  EXPECT_EQ(Id(), id) << "the voucher stays on screen";
  // The ticket the authority issued is out of date.
  puesto.reloj.Advance(601 * 1000);
  VuelveALaVentana();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Guardados(id), 1);
  EXPECT_EQ(Caes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, RespuestaPerdida, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
