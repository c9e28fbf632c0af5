// The customer's gross-income perception rate in the voucher window: the perception code into the
// header, the rate from the on-line service (answer, error, no answer within the limit, the
// operator's Cancelar) or from the province's and the city's padrons, on both engines.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/ui/Hooks.h"
#include "support/ControlesVentana.h"
#include "platform/ui/MsgBox.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/Base.h"
#include "support/PadronesIIBB.h"
#include "support/Puesto.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosRentas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"

using voucher::FrmMvVentas;

namespace {

// The value is pasted between quotes as it stands, so it must hold no apostrophe. Both
// placeholders are filled in one step, so a % inside the value is not taken for another
// placeholder.
QString Clave(const char* clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', '', 0)")
      .arg(QString::fromLatin1(clave), valor);
}

// The on-line service as the tests want it: an answer, or a request that never ends.
class RentasFalsas : public voucher::ServiciosRentas {
 public:
  // Each request is kept as one text, from|to|tax id, so a test compares dates and id together and
  // the list's size counts the requests.
  void ConsultaAlicuotasRentas(const QString& d, const QString& h, const QString& cuit) override {
    pedidos << d + QLatin1Char('|') + h + QLatin1Char('|') + cuit;
  }
  // With nuncaTermina set this stays true until Cancela is called, so a wait on it ends only by
  // the caller's own limit or by a cancellation.
  bool StillExecuting() override { return nuncaTermina && !cancelada; }
  // The argument is ignored: each call gives the whole answer.
  QString GetChunk(int) override { return respuesta; }
  void Cancela() override { cancelada = true; }
  QStringList pedidos;
  QString respuesta;
  bool nuncaTermina = false;
  bool cancelada = false;
};

const QString kCliente = QStringLiteral("1.3.001");
// The same digits that Abre types into the header as 30-00000075-4; here without dashes, as the
// accounts table stores them.
const QString kCuit = QStringLiteral("30000000754");

// Every test starts with QX_ABRE, which fills the base and the header. The rate under test lives
// in the program's global state, not in the window, so Alicuota reads it there while Codigo reads
// the header field.
class Percepcion : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // Creates the base with the agent flag, the customer and the test's own settings, then fills the
  // header as an operator would. On failure base stays null and the function returns early; the
  // caller must check that, which QX_ABRE does.
  void Abre(const QStringList& claves) {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    // The customer has two codes: IB01, in both tables, and IBOL for on-line points of sale.
    // Different values let a test tell which one reached the header.
    d.filas = {Clave("AGENTEDERETENCION", QStringLiteral("SI")),
               QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, RETIBR_IDRETENCION) "
                              "VALUES ('%1', 'CLIENTE', 'CL', '%2', 'IB01')")
                   .arg(kCliente, kCuit),
               QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, RETIBR_IDRETENCION, RETIBR_IDRETENCIONONLINE) "
                              "VALUES ('%1', 'IB01', 'IBOL')")
                   .arg(kCliente)};
    d.filas << claves;
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // A missing PostgreSQL server skips the test unless the run requires it; any other reason is
      // a failure with its text.
      omitido = sinServidor && !qxtest::PgRequired();
      if (!omitido) ADD_FAILURE() << motivo.toStdString();
      return;
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    // The type's code stands at the end of the item, after 30 spaces. The order matters to the
    // tests: index 0 is FC, index 1 is RM.
    for (const char* tipo : {"FC", "RM"}) qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Tipo") + QString(30, QLatin1Char(' ')) + QLatin1String(tipo));
    w.PoneCampo(QStringLiteral("CUENTA"), kCliente);
    w.PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    // Lies inside the padron's default validity, 01/03 to 31/03/2024, and is what makes the
    // on-line request cover March.
    w.PoneCampo(QStringLiteral("FECHA"), QStringLiteral("15/03/2024"));
    w.PoneCampo(QStringLiteral("DOCUMENTONUMERO"), QStringLiteral("30-00000075-4"));
    voucher::ServiciosRentas::Instalar(&rentas);
  }
  // Runs before the fixture's members are destroyed, so the installed pointer to rentas is
  // withdrawn while the object still exists. The global state outlives the fixture and is reset
  // for the next test.
  void TearDown() override {
    voucher::ServiciosRentas::Instalar(nullptr);
    ModGlobal::Estado().Reset();
  }
  QString Pcia() const { return dir.path() + QStringLiteral("/pcia/"); }
  QString Agip() const { return dir.path() + QStringLiteral("/agip"); }
  // Writes the customer's line between a lower and a higher tax id, both at 9,99, so a rate taken
  // from a neighbouring line would show. Dates are DDMMYYYY: "14032024" ends the validity on
  // 14/03/2024.
  void PadronPcia(const char* alicuota, const char* hasta = "31032024") {
    ASSERT_TRUE(qxtest::EscribePadron(Pcia(), QStringLiteral("PadronRGSPer032024.txt"),
                                      qxtest::LineaPadronPcia({QStringLiteral("30000000100"), "9,99"}, "01032024", hasta) +
                                          qxtest::LineaPadronPcia({kCuit, alicuota}, "01032024", hasta) +
                                          qxtest::LineaPadronPcia({QStringLiteral("30999999999"), "9,99"}, "01032024", hasta)));
  }
  QString Alicuota() const { return ModGlobal::Estado().AlicuotaPercepcionIIBB; }
  QString Codigo() const { return w.TextoCampo(QStringLiteral("RETIBR_IdRetencion")); }

  qxtest::Puesto puesto;
  // Null until Abre succeeds.
  std::unique_ptr<qxtest::BaseTemporal> base;
  bool omitido = false;
  RentasFalsas rentas;
  QTemporaryDir dir;
  FrmMvVentas w;
};

// A macro, because the skip and the return must leave the test body itself, not a helper. It is
// variadic because the commas inside a braced list of settings would otherwise split it into
// several arguments.
#define QX_ABRE(...)                                              \
  Abre(__VA_ARGS__);                                              \
  if (omitido) GTEST_SKIP() << "no PostgreSQL server";            \
  if (!base) return

TEST_P(Percepcion, TypesWithoutPerceptionAndACompanyThatIsNoAgent) {
  QX_ABRE({});
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(1);  // RM
  // Rate and code are preset so that the two early exits can be told apart: for an RM the rate is
  // emptied and the code kept; for a company that is no agent both stay as they were.
  ModGlobal::Estado().AlicuotaPercepcionIIBB = QStringLiteral("2");
  w.PoneCampo(QStringLiteral("RETIBR_IdRetencion"), QStringLiteral("X"));
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QString());
  EXPECT_EQ(Codigo(), QStringLiteral("X"));

  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'AGENTEDERETENCION'"));
  ModGlobal::Estado().AlicuotaPercepcionIIBB = QStringLiteral("2");
  // Called after the UPDATE, so that the next check works with the changed setting.
  ModGlobal::CfgMasUsadas();
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QStringLiteral("2"));
  EXPECT_EQ(Codigo(), QStringLiteral("X"));
  EXPECT_TRUE(rentas.pedidos.isEmpty());
}

TEST_P(Percepcion, TheOnLineServiceGivesTheRateOfTheMonth) {
  // Point of sale 1 is the on-line one and the header holds 0001, so the two match as numbers and
  // not as text.
  QX_ABRE({Clave("PuntoVentaRentas", QStringLiteral("1")), Clave("UsaIIBBRetPercOnLine", QStringLiteral("SI"))});
  rentas.respuesta = QStringLiteral("<respuesta><numeroComprobante>77</numeroComprobante>"
                                    "<alicuotaPercepcion>1.75</alicuotaPercepcion></respuesta>");
  w.VerificaAlicPerc();
  EXPECT_EQ(Codigo(), QStringLiteral("IBOL")) << "the on-line point of sale takes the on-line code";
  ASSERT_EQ(rentas.pedidos.size(), 1);
  // The range is the whole month of the voucher's date: 15/03/2024 gives 01/3/2024 to 31/3/2024,
  // the month without a leading zero.
  EXPECT_EQ(rentas.pedidos[0], QStringLiteral("01/3/2024|31/3/2024|") + kCuit) << "the master's tax id";
  EXPECT_EQ(Alicuota(), QStringLiteral("1.75")) << "one canonical text, whatever the workstation";
  // Known: a second call only refreshes the code.
  w.PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0002"));
  w.VerificaAlicPerc();
  EXPECT_EQ(Codigo(), QStringLiteral("IB01"));
  EXPECT_EQ(rentas.pedidos.size(), 1);
  EXPECT_EQ(Alicuota(), QStringLiteral("1.75"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(Percepcion, WithoutTheServicesRateThePadronIsOffered) {
  struct Caso {
    const char* nombre;
    QString respuesta;
    bool nuncaTermina;
    bool cancela;
    bool muestraError;
  };
  // Four ways to end without a rate. Each must lead to the same offer of the padron; only the
  // error answer shows a message of its own first.
  const Caso casos[] = {
      {"an error answer", QStringLiteral("<tipoError>E12</tipoError><mensajeError>CUIT invalido</mensajeError>"), false, false, true},
      {"an empty answer", QString(), false, false, false},
      {"no answer within the limit", QString(), true, false, false},
      {"the operator's Cancelar", QString(), true, true, false},
  };
  // The limit of 2 seconds is what the waiting time is measured against below.
  QX_ABRE({Clave("UsaIIBBRetPercOnLine", QStringLiteral("SI")), Clave("SegundosEsperaRentas", QStringLiteral("2")),
           Clave("RUTA_PADRON_IIBB_PCIA_BSAS", Pcia())});
  PadronPcia("2,50");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A rate left by the previous case would keep the service from being asked again.
    ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
    puesto.operador.Limpiar();
    rentas.respuesta = c.respuesta;
    rentas.nuncaTermina = c.nuncaTermina;
    // Left true by a cancelled case, it would make the next endless request look finished at once.
    rentas.cancelada = false;
    const qint64 antes = puesto.reloj.TickMs();
    // Presses Cancelar from within the wait, on the status window if it is visible; in the other
    // cases the action does nothing.
    puesto.eventos.SetAccion([&] {
      if (!c.cancela) return;
      for (QWidget* v : QApplication::topLevelWidgets()) {
        if (auto* e = qobject_cast<voucher::frmStatusPeticionRentas*>(v); e && e->isVisible()) e->cmdCancelar->click();
      }
    });
    if (c.muestraError) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("CUIT invalido"));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea Buscar por Padron?"));
    w.VerificaAlicPerc();
    EXPECT_EQ(Alicuota(), QStringLiteral("2.5"));
    const auto mostradas = puesto.operador.Mostradas();
    // Asserted before the messages are indexed. The error comes first and the offer last, so
    // back() is the offer in all four cases.
    ASSERT_EQ(mostradas.size(), c.muestraError ? 2u : 1u);
    if (c.muestraError) {
      EXPECT_EQ(mostradas[0].prompt, QStringLiteral("E12\nCUIT invalido\n\nError en la peticion, no se pudo obtener la "
                                                   "alicuota de percepcion!!!"));
      EXPECT_EQ(mostradas[0].titulo, QStringLiteral("Atencion - Rentas"));
    }
    EXPECT_EQ(mostradas.back().titulo, QStringLiteral("Aviso al operador"));
    const qint64 espera = puesto.reloj.TickMs() - antes;
    // Time is measured on the workstation's clock: at least the 2000 ms of the limit, with less
    // than 200 ms over it.
    if (c.nuncaTermina && !c.cancela) {
      EXPECT_TRUE(rentas.cancelada) << "given up at the limit";
      EXPECT_GE(espera, 2000);
      EXPECT_LT(espera, 2200);
    }
    if (c.cancela) {
      EXPECT_TRUE(rentas.cancelada);
      EXPECT_LT(espera, 100) << "at once";
    }
  }
  // The action refers to locals of this test, so it is removed before they go away.
  puesto.eventos.SetAccion({});
}

TEST_P(Percepcion, PadronsOfTheProvinceAndTheCity) {
  QX_ABRE({Clave("RUTA_PADRON_IIBB_PCIA_BSAS", Pcia()), Clave("UsaIIBBRetPercAGIP", QStringLiteral("SI")),
           Clave("RUTA_PADRON_IIBB_AGIP", Agip())});
  // The province gives 1,50 and the city, once it lists the customer, 0,80; the different rates
  // show which padron had the last word.
  PadronPcia("1,50");
  // The customer is not in the city file: the province rate stays.
  ASSERT_TRUE(qxtest::EscribePadron(Agip(), QStringLiteral("ARDJU008032024.txt"),
                                    qxtest::LineaPadronAgip({QStringLiteral("30111111111"), "3,00"})));
  w.VerificaAlicPerc();
  EXPECT_EQ(Codigo(), QStringLiteral("IB01"));
  EXPECT_EQ(Alicuota(), QStringLiteral("1.5"));
  // In the city file too: the city's rate replaces it.
  ASSERT_TRUE(qxtest::EscribePadron(Agip(), QStringLiteral("ARDJU008032024.txt"),
                                    qxtest::LineaPadronAgip({QStringLiteral("30111111111"), "3,00"}) +
                                        qxtest::LineaPadronAgip({kCuit, "0,80"})));
  // Emptied so that the second check looks the rate up again.
  ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QStringLiteral("0.8"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(Percepcion, AnOutOfDatePadronGivesNoRateUnlessItsDatesAreNotChecked) {
  QX_ABRE({Clave("RUTA_PADRON_IIBB_PCIA_BSAS", Pcia())});
  // Validity ends on the 14th and the voucher is dated the 15th, one day too late.
  PadronPcia("1,50", "14032024");
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("desactualizado"));
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QString());
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("Atencion el archivo padron de contribuyentes Pcia de BS AS esta desactualizado, su fecha de "
                           "emision es: 01/03/2024 y las alicuotas informadas son validas para comprobantes emitidos entre "
                           "01/03/2024 y 14/03/2024, verifiquelo en configuracion y vuelva a intentarlo!!!"));
  // On the last day of validity itself the rate is taken.
  w.PoneCampo(QStringLiteral("FECHA"), QStringLiteral("14/03/2024"));
  // No clearing is needed here: the refusal above left the rate empty.
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QStringLiteral("1.5"));
  // Dates not checked: an out-of-date file still gives its rate.
  base->Ejecutar(Clave("AgenteRecaudacionIIBBNoValidaFechaPadron", QStringLiteral("SI")));
  ModGlobal::CfgMasUsadas();
  // Without this the 1.5 from the previous check would satisfy the expectation with no lookup
  // made.
  ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
  w.PoneCampo(QStringLiteral("FECHA"), QStringLiteral("20/03/2024"));
  w.VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QStringLiteral("1.5"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Percepcion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

namespace {

class FechaFiscal : public voucher::ServiciosInicio {
 public:
  QString ObtieneFechaFiscal() override { return fecha; }
  // Empty by default, which stands for a printer that gives no date.
  QString fecha;
};

// The fiscal printer's date: DD/MM/YY and not editable; without one the date stays.
TEST(FechaFiscalImpresora, ThePrintersDateOrTheOneThereWas) {
  qxtest::Puesto puesto;
  FrmMvVentas w;
  FechaFiscal impresora;
  voucher::ServiciosInicio::Instalar(&impresora);
  w.PoneCampo(QStringLiteral("FECHA"), QStringLiteral("10/03/2024"));
  w.PoneFechaFiscal();
  EXPECT_EQ(w.TextoCampo(QStringLiteral("FECHA")), QStringLiteral("10/03/2024"));
  EXPECT_TRUE(w.Campo(QStringLiteral("FECHA"))->isEnabled());
  // Year, month, day: 240315 becomes 15/03/24 in the header.
  impresora.fecha = QStringLiteral("240315");
  w.PoneFechaFiscal();
  EXPECT_EQ(w.TextoCampo(QStringLiteral("FECHA")), QStringLiteral("15/03/24"));
  EXPECT_FALSE(w.Campo(QStringLiteral("FECHA"))->isEnabled());
  // The printer is a local, so it is withdrawn before it goes out of scope.
  voucher::ServiciosInicio::Instalar(nullptr);
}

}  // namespace
