// The voucher date, due date, delivery and key of the sales voucher window on the demo company,
// on both engines: the operating-date window by voucher type, the last journal date of the point
// of sale, the cash box closed for the date, the letter's next number, a stored or annulled key
// (its deletion asked, in one transaction with its action row), a free key with journal lines,
// and the fiscal-printer step.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "platform/ui/OperadorGuionado.h"
#include "support/Base.h"
#include "support/ConfiguracionBase.h"
#include "support/Puesto.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;

namespace {

// Answers the window's validation questions from plain fields, so that a test steers the next
// validation by setting a field first. Untouched, it reports an open cash box, no printer
// destination and an empty fiscal key.
class ValidacionFalsa : public voucher::ServiciosValidacion {
 public:
  // Both arguments are ignored: one flag closes every box on every date. The box number shown in
  // the refusal therefore comes from CajaActual, which the test sets, and not from here.
  QString EstadoCaja(const QString& caja, const QString& fecha) override {
    return cerrada ? QStringLiteral("Cerrado") : QStringLiteral("Abierto");
  }
  QString ObtieneImpresoraComprobante(const QString&, const QString&) override { return destino; }
  // The key goes out through the two references and the returned text is empty in every case. A
  // controller that gives no number is thus played by an empty numeroFiscal, not by a returned
  // text.
  QString ConsultaNumeroFiscal(const QString&, const QString&, QString& sucursal, QString& numero) override {
    sucursal = sucursalFiscal;
    numero = numeroFiscal;
    return QString();
  }
  bool cerrada = false;
  QString destino;
  QString sucursalFiscal, numeroFiscal;
};

// Says whether the station has a fiscal printer. It starts at false, so a test that does not raise
// the flag runs as a station without one.
class InicioFiscal : public voucher::ServiciosInicio {
 public:
  bool HayImpresoraFiscal() override { return fiscal; }
  bool fiscal = false;
};

// Gives each test its own temporary demo database, the two service doubles and a sales window
// opened on them, once per engine. Tests put header fields in place with PoneCampo, run a field's
// validation through Valida and then read the fields, the messages and the database.
class FechaNumero : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // The database comes first because skipping or failing returns from here at once. GoogleTest
  // calls TearDown even then, with w and base still null and no previous services saved.
  void SetUp() override {
    // A box for which no reply was scripted takes its default button, so refusals need no scripted
    // answer.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // A missing PostgreSQL server skips the test unless PgRequired says that one must be there;
      // a failure of another kind fails the test on either engine.
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    // These two bounds are the operating window that the date tests rely on: 15/03/2026 falls
    // inside it, 15/06/2025 before it and 15/06/2027 after it.
    qxtest::PoneConfiguracion(*base, "FECHAOPERDESDE", "01/01/2026");
    qxtest::PoneConfiguracion(*base, "FECHAOPERHASTA", "31/12/2026");
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    // Instalar hands back the service that was in place, which is kept for TearDown. Both doubles
    // are in place before the window is built, so its constructor already finds them.
    antesValidacion = voucher::ServiciosValidacion::Instalar(&validacion);
    antesInicio = voucher::ServiciosInicio::Instalar(&inicio);
    w = std::make_unique<FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    // Each entry becomes the name, thirty spaces and the type code, so "Factura|FC" ends in FC.
    // The order matters, as the tests choose by index: 0 is FC, 1 is NP and 2 is PR.
    for (const char* tipo : {"Factura|FC", "Nota de Pedido|NP", "Presupuesto|PR"}) {
      const QStringList p = QString::fromLatin1(tipo).split(QLatin1Char('|'));
      qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(p[0] + QString(30, QLatin1Char(' ')) + p[1]);
    }
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    // The starting date lies inside the operating window and after the demo's journal date of
    // 05/03/2026, so tests about other fields start from an acceptable date.
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
  }
  // Takes things down in the reverse of their use: the window goes first, while its services and
  // database still exist, then the previous services return, the global state is reset, and the
  // database that the global connection was opened on goes last.
  void TearDown() override {
    w.reset();
    voucher::ServiciosValidacion::Instalar(antesValidacion);
    voucher::ServiciosInicio::Instalar(antesInicio);
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // Types the text into the header field and validates it; true when accepted.
  bool Valida(const char* dataField, const QString& texto, int respuesta = 0) {
    // The delivery is reached by its control name, the other fields through Campo with their data
    // field name.
    QLineEdit* caja = qstrcmp(dataField, "IDREPARTO") == 0 ? qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto")) : w->Campo(QString::fromLatin1(dataField));
    caja->setText(texto);
    // Earlier messages are dropped before validating, so UltimoMensaje afterwards speaks of this
    // call alone. A respuesta of 0 scripts no reply and leaves any box to its default button.
    puesto.operador.Limpiar();
    if (respuesta != 0) puesto.operador.ResponderMsgBox(respuesta);
    // CampoValida leaves its verdict in Comprobante.ErrorValidacion, which is why the result is
    // read from there.
    w->CampoValida(caja);
    return !w->Comprobante.ErrorValidacion;
  }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }
  QString UltimoMensaje() const { return puesto.operador.Mensajes().isEmpty() ? QString() : puesto.operador.Mensajes().last(); }
  // A query that yields no value gives -1, so it cannot pass for a count of 0 rows.
  int Filas(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? static_cast<int>(vb::CLng(*v)) : -1;
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  // Both doubles are installed by address and must outlive their installation: TearDown puts the
  // previous services back before the fixture's members are destroyed.
  ValidacionFalsa validacion;
  InicioFiscal inicio;
  voucher::ServiciosValidacion* antesValidacion = nullptr;
  voucher::ServiciosInicio* antesInicio = nullptr;
  std::unique_ptr<FrmMvVentas> w;
};

// The same date, 15/06/2025, is refused for an invoice and accepted for an order, so the type
// alone makes the difference; the budget is tried past the other end of the window.
TEST_P(FechaNumero, TheOperatingDateWindowBindsInvoicesButNotOrdersOrBudgets) {
  struct Caso {
    int tipo;  // entry of CmbTC
    const char* fecha;
    bool aceptada;
  } casos[] = {{0, "15/06/2025", false}, {0, "15/03/2026", true}, {1, "15/06/2025", true}, {2, "15/06/2027", true}};
  for (const Caso& c : casos) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(c.tipo);
    const bool aceptada = Valida("FECHA", QString::fromLatin1(c.fecha));
    EXPECT_EQ(aceptada, c.aceptada) << c.tipo << " " << c.fecha << ": " << UltimoMensaje().toStdString();
    if (!c.aceptada) {
      EXPECT_EQ(UltimoMensaje(), QStringLiteral("La Fecha Ingresada no esta dentro del Rango Posible"));
      // A refused date still moves Periodo to its own period, while FechaOperativaActual changes
      // only when the date is accepted.
      EXPECT_EQ(ModGlobal::Estado().Periodo, ModGlobal::ObtienePeriodo(QString::fromLatin1(c.fecha)));
      EXPECT_NE(ModGlobal::Estado().FechaOperativaActual, QString::fromLatin1(c.fecha));
    } else {
      EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, QString::fromLatin1(c.fecha));
    }
  }
}

TEST_P(FechaNumero, AnEmptyOrInvalidDateIsRefusedAndAnEmptyOneFilledWithToday) {
  EXPECT_FALSE(Valida("FECHA", QString()));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("Debe informar la fecha!!!"));
  // The empty date is refused even though the field is filled in the same validation: the operator
  // gets today's date proposed and has to validate it again.
  EXPECT_EQ(Campo("FECHA"), vb::Clock::Actual().Now().date().toString(QStringLiteral("dd/MM/yyyy")));
  // Day, month and year are well formed here, but February has no day 31, so checking the shape of
  // the text would not be enough.
  EXPECT_FALSE(Valida("FECHA", QStringLiteral("31/02/2026")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("La Fecha Ingresada no es valida!!!"));
}

TEST_P(FechaNumero, ADateBeforeTheLastJournalDateOfThePointOfSaleIsRefused) {
  // The demo's invoice 0001-00000002 A is journalled on 05/03/2026.
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("1"));
  EXPECT_FALSE(Valida("FECHA", QStringLiteral("01/03/2026")));
  EXPECT_EQ(UltimoMensaje(),
            QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (05/03/2026)"));
  // The same day as the last journal date passes; only an earlier one is refused.
  EXPECT_TRUE(Valida("FECHA", QStringLiteral("05/03/2026")));
  // The limit belongs to the point of sale: 01/03/2026, refused for 1, is accepted for 3.
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("3"));
  EXPECT_TRUE(Valida("FECHA", QStringLiteral("01/03/2026")));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("1"));
  // Modifying invoices lifts the limit. The flag is lowered again below, so that the last
  // acceptance rests on DestinoFiscal alone.
  w->Inicio.EsModificacionFacturas = true;
  EXPECT_TRUE(Valida("FECHA", QStringLiteral("01/03/2026")));
  w->Inicio.EsModificacionFacturas = false;
  w->Cabecera.DestinoFiscal = true;
  EXPECT_TRUE(Valida("FECHA", QStringLiteral("01/03/2026")));
}

// The date is inside the operating window and after the last journal date, which leaves the closed
// box as the reason for the refusal. The order then passes with the box still closed.
TEST_P(FechaNumero, AClosedCashBoxRefusesTheDate) {
  validacion.cerrada = true;
  ModGlobal::Estado().CajaActual = QStringLiteral("2");
  EXPECT_FALSE(Valida("FECHA", QStringLiteral("15/03/2026")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("La caja 2 se encuentra cerrada para la fecha 15/03/2026"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(1);  // an order is not a cash voucher
  EXPECT_TRUE(Valida("FECHA", QStringLiteral("15/03/2026")));
}

TEST_P(FechaNumero, TheDueDateIsProposedAndMayNotPrecedeTheVoucherDate) {
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
  EXPECT_FALSE(Valida("VENCIMIENTO", QString()));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("Debe informar la fecha de VENCIMIENTO!!!"));
  // As with the voucher date, an empty due date is refused and filled at once, here with the
  // voucher's own date.
  EXPECT_EQ(Campo("VENCIMIENTO"), QStringLiteral("10/03/2026"));
  // Validates the proposed text as it stands, without typing it again through Valida. A due date
  // equal to the voucher date is accepted; one day earlier is not.
  w->CampoValida(w->Campo(QStringLiteral("VENCIMIENTO")));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_FALSE(Valida("VENCIMIENTO", QStringLiteral("09/03/2026")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("La Fecha de vencimiento Ingresada no puede ser menor a la fecha del comprobante!!!"));
  EXPECT_FALSE(Valida("VENCIMIENTO", QStringLiteral("xx")));
  // An empty postal code passes, so being empty is not refused for every field.
  EXPECT_TRUE(Valida("CodigoPostal", QString()));
}

TEST_P(FechaNumero, ADeliveryMustBeOpen) {
  // Two deliveries that differ in ANULADA: 0 is the one accepted below, 1 the one reported as
  // nonexistent or finished.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADA) VALUES ('VJ', '000100000007V', 0)"));
  base->Ejecutar(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADA) VALUES ('VJ', '12', 1)"));
  // Starts at 9 so that the 0 expected after the accepted delivery can only come from the
  // validation having written the field.
  w->Cabecera.IdReparto = 9;
  EXPECT_TRUE(Valida("IDREPARTO", QStringLiteral("000100000007V")));
  EXPECT_EQ(w->Cabecera.IdReparto, 0);
  EXPECT_FALSE(Valida("IDREPARTO", QStringLiteral("12")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!"));
  EXPECT_TRUE(Valida("IDREPARTO", QString()));
}

TEST_P(FechaNumero, ANewInvoiceTakesTheNextNumberOfItsLetter) {
  struct Caso {
    const char* condicion;
    const char* letra;
    const char* numero;
  } casos[] = {{"1", "A", "00000004"}, {"3", "B", "00000002"}, {"4", "B", "00000002"}};
  for (const Caso& c : casos) {
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    w->AsignarNumeroComprobante(false);
    EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001")) << c.condicion;
    EXPECT_EQ(Campo("LETRA"), QString::fromLatin1(c.letra)) << c.condicion;
    EXPECT_EQ(Campo("NUMERO"), QString::fromLatin1(c.numero)) << c.condicion;
    // Lowered by hand so that the true expected afterwards shows that validating a free key marks
    // the voucher as new.
    w->Cabecera.EsAlta = false;
    EXPECT_TRUE(Valida("LETRA", QString::fromLatin1(c.letra))) << puesto.operador.Mensajes().join(" | ").toStdString();
    EXPECT_TRUE(w->Cabecera.EsAlta);
    EXPECT_FALSE(w->Cabecera.DestinoFiscal);
  }
}

// With A's 00000004 on screen, validating letter B replaces the number by 00000002. The test asks
// for a number only once, for A; the second comes from the validation itself.
TEST_P(FechaNumero, ChangingTheLetterTakesThatLettersNextNumber) {
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->AsignarNumeroComprobante(false);
  ASSERT_TRUE(Valida("LETRA", QStringLiteral("A")));
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  EXPECT_TRUE(Valida("LETRA", QStringLiteral("B"))) << UltimoMensaje().toStdString();
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("B"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000002"));
}

TEST_P(FechaNumero, PointOfSaleNumberAndLetterAreFormattedAndChecked) {
  // The letter has to be there before the point of sale is validated, because the number filled in
  // then is the next one of that letter.
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("B"));
  EXPECT_TRUE(Valida("SUCURSAL", QStringLiteral("1")));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000002"));  // the letter's next number
  EXPECT_FALSE(Valida("SUCURSAL", QStringLiteral("0")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("Debe Informar la sucursal de Comprobante"));
  // A point of sale of 7 is a real number and still refused, with another message than 0 gets.
  // Only the start of that message is compared.
  EXPECT_FALSE(Valida("SUCURSAL", QStringLiteral("7")));
  EXPECT_TRUE(UltimoMensaje().startsWith(QStringLiteral("El punto de venta informado no corresponde")));
  EXPECT_TRUE(Valida("NUMERO", QStringLiteral("123")));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000123"));
  EXPECT_FALSE(Valida("NUMERO", QStringLiteral("0")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("Debe Informar el Numero de Comprobante"));
  // Replaces the refused 7, so that the letter checks below do not run on a wrong point of sale.
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  for (const char* mala : {"q", ","}) {
    EXPECT_FALSE(Valida("LETRA", QString::fromLatin1(mala)));
    EXPECT_EQ(UltimoMensaje(), QStringLiteral("La Letra Informada es Incorrecta, debe ser A, B, C, E, R, X, M"));
  }
  EXPECT_FALSE(Valida("LETRA", QString()));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("Debe Informar la letra del Comprobante"));
}

// The same taken key, 0001-00000002 A, is validated twice: an operator typing it is refused, while
// with RecalculandoLineas raised it is accepted under 00000004, the next number of letter A.
TEST_P(FechaNumero, TheKeyOfAStoredVoucherIsRefusedOrRenumberedDuringTheSave) {
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000002"));
  EXPECT_FALSE(Valida("LETRA", QStringLiteral("A")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("El Comprobante ya fue Cargado!!!"));
  // The save's re-validation replaces a taken number by the next free one.
  w->Comprobante.RecalculandoLineas = true;
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  EXPECT_TRUE(Valida("LETRA", QStringLiteral("A"))) << UltimoMensaje().toStdString();
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000004"));
}

TEST_P(FechaNumero, AFreeKeyWithJournalLinesIsRefused) {
  // Adds a journal line for number 00000003 without a voucher header. That line alone makes the
  // key count as taken, with the same message as a stored voucher.
  base->Ejecutar(QStringLiteral(
      "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE) "
      "VALUES ('1002', 'FC', '0001', '00000003', 'A', 1, '06/03/2026', 'D', 100)"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000003"));
  EXPECT_FALSE(Valida("LETRA", QStringLiteral("A")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("El Comprobante ya fue Cargado!!!"));
  // Modifying turns the rule round: the key must already exist, so 00000004, which is free for a
  // new invoice, is refused here.
  w->Inicio.EsModificacionFacturas = true;
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000004"));
  EXPECT_FALSE(Valida("LETRA", QStringLiteral("A")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("El Comprobante no existe!!!"));
}

TEST_P(FechaNumero, AnAnnulledVoucherShowsWhoAnnulledIt) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE IDCOMPROBANTE = '000100000002A'"));
  // The action row has type B and carries TC 'OT' where the voucher is an FC; the message finds it
  // all the same and takes the terminal and the users from it.
  base->Ejecutar(QStringLiteral(
      "INSERT INTO V_MV_CPTEACCIONES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Tipo_accion, PC, USUARIO, SYSTEMUSER, FECHAHORA) "
      "VALUES ('OT', '000100000002A', 0, 'B', 'CAJA2', 'MARTA', 'marta', '06/03/2026 10:00:00')"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000002"));
  // The verdict is left aside: what counts here is the message, and that the row is still stored
  // afterwards.
  Valida("LETRA", QStringLiteral("A"));
  ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
  // Compares only up to the word before the date and time, so the test does not depend on how each
  // engine renders them.
  EXPECT_TRUE(UltimoMensaje().startsWith(
      QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal CAJA2 Por el Usuario de RedMARTA (marta) el ")))
      << UltimoMensaje().toStdString();
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000002A'")), 1);
}

TEST_P(FechaNumero, AnAnnulledFiscalVoucherIsDeletedOnlyWhenTheOperatorAgrees) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE IDCOMPROBANTE = '000100000002A'"));
  const QString stored = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000002A'");
  const QString acciones = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000100000002A'");
  // Puts the whole key back before each try and raises DestinoFiscal again, since validating the
  // letter also writes those fields. The reply is the operator's answer to the deletion question.
  const auto letra = [&](int respuesta) {
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000002"));
    w->Cabecera.DestinoFiscal = true;
    Valida("LETRA", QStringLiteral("A"), respuesta);
  };
  // No: nothing is deleted and the annulment is reported.
  letra(ui::vbNo);
  // Two messages: the question, which names the voucher, and then the report of the annulment.
  // There is no action row yet, so the report names neither terminal nor user.
  ASSERT_EQ(puesto.operador.Mensajes().size(), 2);
  EXPECT_TRUE(puesto.operador.Mensajes().first().contains(QStringLiteral("FC 0001 00000002A")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("El Comprobante Fue Anulado Previamente "));
  EXPECT_EQ(Filas(stored), 1);
  // Authorised by the tax authority: refused, nothing deleted, no action row.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE, Resultado) "
                                "VALUES ('FC', '000100000002A', '76123456789012', 'A')"));
  // The operator says yes, and the electronic authorisation still wins: the voucher stays and no
  // action is recorded.
  letra(ui::vbYes);
  EXPECT_EQ(UltimoMensaje(),
            QStringLiteral("El comprobante FC 0001 00000002A tiene autorizacion electronica (CAE): no puede eliminarse."));
  EXPECT_EQ(Filas(stored), 1);
  EXPECT_EQ(Filas(acciones), 0);
  // Without the authorisation row the next yes has nothing against it, so the deletion that
  // follows shows that this row was what blocked it.
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS WHERE IDCOMPROBANTE = '000100000002A'"));
  // Yes: deleted, with its action row.
  letra(ui::vbYes);
  EXPECT_EQ(Filas(stored), 0);
  // The total is 1 and the count of type B is 1 as well, so the deletion wrote exactly one action
  // and it is that one.
  EXPECT_EQ(Filas(acciones), 1);
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000100000002A' AND Tipo_accion = 'B'")), 1);
}

// Goes through three stations with the same typed key, 0001-00000003 B: a controller that gives a
// number, one that gives none, and no fiscal printer at all.
TEST_P(FechaNumero, TheFiscalPrinterStepDecidesTheLetterAndTheKey) {
  inicio.fiscal = true;
  validacion.destino = QStringLiteral("Controlador Fiscal: EPSON TM");
  validacion.sucursalFiscal = QStringLiteral("3");
  validacion.numeroFiscal = QStringLiteral("00000077");
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("5"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000003"));
  EXPECT_TRUE(Valida("LETRA", QStringLiteral("B"))) << UltimoMensaje().toStdString();
  EXPECT_TRUE(w->Cabecera.DestinoFiscal);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->text(), QStringLiteral("Destino: Controlador Fiscal: EPSON TM"));
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("B"));
  // The controller's key replaces the typed one: its point of sale 3 is shown padded as 0003 and
  // 00000003 gives way to 00000077. The number box is then disabled, so the operator cannot change
  // it.
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0003"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000077"));
  EXPECT_FALSE(w->Campo(QStringLiteral("NUMERO"))->isEnabled());
  // A controller that gives no number.
  validacion.numeroFiscal.clear();
  // Lowered, and the typed key put back, so that nothing from the first pass carries over. With an
  // empty number from the controller the letter is refused instead of keeping 00000003.
  w->Cabecera.DestinoFiscal = false;
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000003"));
  EXPECT_FALSE(Valida("LETRA", QStringLiteral("B")));
  EXPECT_EQ(UltimoMensaje(), QStringLiteral("No se puede conectar al controlador Fiscal"));
  // Without a fiscal printer the voucher is not fiscal.
  inicio.fiscal = false;
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000003"));
  EXPECT_TRUE(Valida("LETRA", QStringLiteral("B")));
  EXPECT_FALSE(w->Cabecera.DestinoFiscal);
}

// The account branch enters the same step: a final consumer chosen on a fiscal station takes
// letter B and the controller's key.
TEST_P(FechaNumero, TheAccountBranchEntersTheFiscalPrinterStep) {
  inicio.fiscal = true;
  validacion.destino = QStringLiteral("Controlador Fiscal: EPSON TM");
  validacion.sucursalFiscal = QStringLiteral("3");
  validacion.numeroFiscal = QStringLiteral("00000078");
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  // The test types neither letter, point of sale nor number: validating the account sets condition
  // 4, and from there come letter B and the controller's 0003-00000078.
  Valida("CUENTA", QStringLiteral("1.3.0007"));  // not categorised: letter B
  EXPECT_EQ(Campo("CONDICIONIVA").trimmed(), QStringLiteral("4"));
  EXPECT_TRUE(w->Cabecera.DestinoFiscal) << UltimoMensaje().toStdString();
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("B"));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0003"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000078"));
}

// Runs each test above once for every engine in kMotores, with the engine's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Motores, FechaNumero, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
