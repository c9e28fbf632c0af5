// The customer's on-line perception rate in the voucher window through the program's own query
// (app::RegistraServicios), against the revenue agency's stand-in on 127.0.0.1 over HTTPS, on
// both engines: the rate of an answer, the error box of an error or malformed answer, the
// padron offered after an empty, cut, silent or given-up request, the error of a query that
// cannot start; the progress window shown meanwhile, and the agency's password nowhere.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/lib/Servicios.h"
#include "support/ControlesVentana.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/Base.h"
#include "support/PadronesIIBB.h"
#include "support/Puesto.h"
#include "support/ServidorRentas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"

using qxtest::ServidorRentas;
using voucher::FrmMvVentas;

namespace {

// Builds the INSERT of one configuration row for the seed data. The value goes between quotes as
// it is given, so it must hold no single quote; the two-argument arg fills both places in one
// pass, so a percent sign in a value is not taken for a place to fill.
QString Clave(const char* clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', '', 0)")
      .arg(QString::fromLatin1(clave), valor);
}

const QString kCliente = QStringLiteral("1.3.001");
// The same number as the document set on the voucher in SetUp, 30-00000075-4, without its dashes:
// the padron line and the agency's query both carry it in this form.
const QString kCuit = QStringLiteral("30000000754");
const QString kUsuario = QStringLiteral("agente0754");
// Searched for as text in the message boxes, the error log and the workstation's files, so it must
// be a string that nothing else there would hold by chance.
const QString kPassword = QStringLiteral("Cl4ve#Rentas-2024");
// The fixed end of the error box: the agency's code, a line break and its message come before it.
// A malformed answer gives neither, so there only the line break precedes it.
const QString kError = QStringLiteral("\n\nError en la peticion, no se pudo obtener la alicuota de percepcion!!!");

app::PuestoAislado::Opciones RelojReal() {
  app::PuestoAislado::Opciones o;
  o.relojDelSistema = true;  // the request runs for real: the window's waits are real too
  return o;
}

// What the progress window showed as it came up: an answer can arrive before the wait lets
// any event through, so the window is read when it is shown rather than while waiting.
class VistaAlMostrar : public QObject {
 public:
  // Message, mode and title, in that order, from the first time the window is shown. It stays
  // empty if the window never came up, and the comparison in the test then fails.
  QStringList visto;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && visto.isEmpty()) {
      if (auto* v = qobject_cast<voucher::frmStatusPeticionRentas*>(o))
        visto << v->lblMensaje->text() << v->LblModo->text() << v->windowTitle();
    }
    // False lets the event go on to its receiver: the filter sits on the whole application and
    // must only watch.
    return false;
  }
};

class RentasPercepcion : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // The rows take the server's address and the authority's file from members that are already
  // built. The database is opened on the main connection before the window is created, so whatever
  // the window reads from there as it is built comes from these rows.
  void SetUp() override {
    app::RegistraServicios();
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    // The customer has two retention codes, IB01 for the ordinary case and IBOL for the on-line
    // one. The voucher is expected to end with IBOL in every case of the table, also when the
    // padron gives the rate.
    d.filas = {Clave("AGENTEDERETENCION", QStringLiteral("SI")),
               QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, RETIBR_IDRETENCION) "
                              "VALUES ('%1', 'CLIENTE', 'CL', '%2', 'IB01')")
                   .arg(kCliente, kCuit),
               QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, RETIBR_IDRETENCION, RETIBR_IDRETENCIONONLINE) "
                              "VALUES ('%1', 'IB01', 'IBOL')")
                   .arg(kCliente),
               Clave("PuntoVentaRentas", QStringLiteral("1")),
               Clave("UsaIIBBRetPercOnLine", QStringLiteral("SI")),
               Clave("SegundosEsperaRentas", QStringLiteral("3")),
               Clave("RUTA_PADRON_IIBB_PCIA_BSAS", Pcia()),
               Clave("UserRentas", kUsuario),
               Clave("PasswordRentas", kPassword),
               Clave("URLRentas", rentas.Url()),
               Clave("Rentas_ArchivoCA", ca.ArchivoCA()),
               Clave("WSFE_URL", QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx"))};
    QX_BASE_TEMPORAL(temporal, GetParam(), d);
    base = std::move(temporal);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    w = std::make_unique<FrmMvVentas>();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Tipo") + QString(30, QLatin1Char(' ')) + QLatin1String("FC"));
    w->PoneCampo(QStringLiteral("CUENTA"), kCliente);
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->PoneCampo(QStringLiteral("FECHA"), QStringLiteral("15/03/2024"));
    w->PoneCampo(QStringLiteral("DOCUMENTONUMERO"), QStringLiteral("30-00000075-4"));
    // The padron's 2,50 differs from each rate set at the agency (3.00, 12.50, 1.75), so a result
    // of 2.5 can only have come from this file. The file is the one for March 2024, the month of
    // the voucher's date.
    ASSERT_TRUE(qxtest::EscribePadron(Pcia(), QStringLiteral("PadronRGSPer032024.txt"),
                                      qxtest::LineaPadronPcia({kCuit, "2,50"})));
  }
  // The events action goes first, so that it cannot run while the window is destroyed; the window
  // goes before the global state is reset and before the database member is released.
  void TearDown() override {
    puesto.eventos.SetAccion({});
    w.reset();
    ModGlobal::Estado().Reset();
  }
  // Both the configuration row and the file written by SetUp take the folder from here, so the
  // program looks where the test writes.
  QString Pcia() const { return dir.path() + QStringLiteral("/pcia/"); }
  QString Alicuota() const { return ModGlobal::Estado().AlicuotaPercepcionIIBB; }
  // The progress window now on screen, or null. Hidden ones are passed over, so the test can use
  // it both to press Cancelar during a request and to check that the window went afterwards.
  static voucher::frmStatusPeticionRentas* Espera() {
    for (QWidget* v : QApplication::topLevelWidgets()) {
      if (auto* e = qobject_cast<voucher::frmStatusPeticionRentas*>(v); e && e->isVisible()) return e;
    }
    return nullptr;
  }
  // Every file under the workstation's folders that holds the text.
  QStringList ArchivosCon(const QString& texto) const {
    // Files are compared as raw bytes, hidden ones included. The password is plain ASCII, so its
    // UTF-8 bytes are the same in the usual single-byte encodings.
    QStringList hallados;
    QDirIterator it(puesto.carpeta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8())) hallados << f.fileName();
    }
    return hallados;
  }

  // The order of these members matters: the authority needs the pki folder, and the server keeps
  // to the authority whose address it is given. Destruction runs the other way, so the window and
  // the database go before the server, the folders and the workstation.
  qxtest::Puesto puesto{RelojReal()};
  QTemporaryDir dir;
  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  ServidorRentas rentas{kUsuario, kPassword, &ca};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
};

// One window and one server serve all the cases in turn, so each case first clears what the one
// before left and the server's requests are counted on from case to case.
TEST_P(RentasPercepcion, TheAgencysAnswerReachesTheVoucher) {
  enum class Luego { Nada, Padron, Error };
  struct Caso {
    const char* nombre;
    ServidorRentas::Modo modo;
    const char* alicuota;  // the taxpayer's rate at the agency (nullptr: not listed)
    QString caja;          // the error box's text ("": none)
    bool padron;           // the padron is offered (and gives 2.5)
    // The rate as the global state holds it, without trailing zeros: 12.50 at the agency is
    // expected as 12.5.
    QString resultado;
    bool cancela = false;
  };
  const Caso casos[] = {
      {"a rate", ServidorRentas::Modo::Normal, "3.00", QString(), false, QStringLiteral("3")},
      {"a rate of two digits", ServidorRentas::Modo::Normal, "12.50", QString(), false, QStringLiteral("12.5")},
      {"a long answer", ServidorRentas::Modo::Larga, "1.75", QString(), false, QStringLiteral("1.75")},
      {"the service's error", ServidorRentas::Modo::Error, "3.00",
       QStringLiteral("VALIDACION\nEl servicio no esta disponible") + kError, true, QStringLiteral("2.5")},
      {"a taxpayer it does not list", ServidorRentas::Modo::Normal, nullptr,
       QStringLiteral("CONTRIBUYENTE\nEl contribuyente no figura en el padron") + kError, true, QStringLiteral("2.5")},
      {"a malformed answer", ServidorRentas::Modo::MalFormada, "3.00", QStringLiteral("\n") + kError, true,
       QStringLiteral("2.5")},
      {"an empty answer", ServidorRentas::Modo::Vacia, "3.00", QString(), true, QStringLiteral("2.5")},
      {"an answer cut short", ServidorRentas::Modo::Truncada, "3.00", QString(), true, QStringLiteral("2.5")},
      {"no answer within the limit", ServidorRentas::Modo::Silencio, "3.00", QString(), true, QStringLiteral("2.5")},
      {"the operator's Cancelar", ServidorRentas::Modo::Silencio, "3.00", QString(), true, QStringLiteral("2.5"), true},
  };
  // Queries made by the cases already finished; each case must add exactly one.
  size_t consultas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Several cases in a row expect 2.5, so a rate left from the one before would pass for this
    // one's.
    ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
    puesto.operador.Limpiar();
    // The operator's Cancelar is told apart from the limit by a limit far beyond it.
    ModGlobal::GrabaCfg(QStringLiteral("SegundosEsperaRentas"), vb::Variant(QString::fromLatin1(c.cancela ? "60" : "3")));
    rentas.Falla(c.modo);
    rentas.Alicuota(kCuit, c.alicuota ? QString::fromLatin1(c.alicuota) : QString());
    VistaAlMostrar vista;
    // Set on the application because the test has no pointer to the progress window before it is
    // shown.
    qApp->installEventFilter(&vista);
    QElapsedTimer cancelado;  // from the operator's Cancelar
    // Runs while the program waits for the agency, since VerificaAlicPerc returns only when all is
    // over. It holds this case's locals by reference, so it is removed right after that call.
    puesto.eventos.SetAccion([&] {
      voucher::frmStatusPeticionRentas* e = Espera();
      if (!e) return;
      // Cancelar waits until the server has counted this case's request: after nine finished cases
      // the count must pass 9. Pressed earlier, it could stop the request before the agency saw
      // it, and the check on the number of queries would fail.
      if (c.cancela && rentas.http().CuantasPeticiones() > static_cast<int>(consultas)) {
        // Started once and before the click, so a second run of the action does not shorten the
        // time measured.
        if (!cancelado.isValid()) cancelado.start();
        e->cmdCancelar->click();
      }
    });
    // The answers are set up beforehand because the boxes come up inside the call below.
    if (!c.caja.isEmpty()) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Error en la peticion"));
    if (c.padron) puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea Buscar por Padron?"));
    QElapsedTimer reloj;
    reloj.start();
    w->VerificaAlicPerc();
    const qint64 espera = reloj.elapsed();
    // Stays at -1 when Cancelar was never pressed, which the check further down tells apart from a
    // quick end.
    const qint64 trasCancelar = cancelado.isValid() ? cancelado.elapsed() : -1;
    puesto.eventos.SetAccion({});
    qApp->removeEventFilter(&vista);
    const QStringList& visto = vista.visto;

    EXPECT_EQ(Alicuota(), c.resultado);
    EXPECT_EQ(w->TextoCampo(QStringLiteral("RETIBR_IdRetencion")), QStringLiteral("IBOL"));
    EXPECT_EQ(Espera(), nullptr) << "the progress window went when the request ended";
    EXPECT_EQ(visto, QStringList({QStringLiteral("Solicitando Alicuota de IIBB"), QStringLiteral("AMBIENTE DE PRUEBA"),
                                  QStringLiteral("Enviando Petición")}));
    const auto mostradas = puesto.operador.Mostradas();
    // None for a rate, one for an empty answer (the padron question), two for the service's error.
    // It stops the test on a mismatch because the first box is read next, and the error box must
    // come before the question.
    ASSERT_EQ(mostradas.size(), (c.caja.isEmpty() ? 0u : 1u) + (c.padron ? 1u : 0u));
    if (!c.caja.isEmpty()) {
      EXPECT_EQ(mostradas[0].prompt, c.caja);
      EXPECT_EQ(mostradas[0].titulo, QStringLiteral("Atencion - Rentas"));
    }
    for (const auto& m : mostradas) EXPECT_FALSE(m.prompt.contains(kPassword));
    // The agency saw the customer's query of the voucher's month, in its own form.
    EXPECT_TRUE(rentas.Rechazos().isEmpty()) << rentas.Rechazos().join(QStringLiteral("\n")).toStdString();
    const auto hechas = rentas.Consultas();
    ASSERT_EQ(hechas.size(), ++consultas);
    EXPECT_EQ(hechas.back().cuit, kCuit);
    // The voucher's 15/03/2024 is asked for as its whole month, from the 1st to the 31st.
    EXPECT_EQ(hechas.back().desde, QStringLiteral("20240301"));
    EXPECT_EQ(hechas.back().hasta, QStringLiteral("20240331"));
    if (c.modo == ServidorRentas::Modo::Silencio) {
      if (c.cancela) {
        ASSERT_GE(trasCancelar, 0) << "the operator's Cancelar was pressed";
        EXPECT_LT(trasCancelar, 2500) << "at once";
        EXPECT_LT(espera, 30000) << "long before the limit";
      } else {
        // The limit is 3 seconds here: less would mean the request ended for another reason, and 6
        // leaves room for a slow machine.
        EXPECT_GE(espera, 3000) << "given up at the limit";
        EXPECT_LT(espera, 6000);
      }
    }
  }
  // Looked for once after the last case, so it covers what any of the requests above left on disk.
  EXPECT_TRUE(ArchivosCon(kPassword).isEmpty()) << ArchivosCon(kPassword).join(QStringLiteral(", ")).toStdString();
  EXPECT_FALSE(puesto.LogErrores().contains(kPassword));
}

// A query that cannot start (no address configured) raises its error to the window, which shows
// it and goes on without a rate.
TEST_P(RentasPercepcion, AQueryThatCannotStartIsShown) {
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '' WHERE CLAVE = 'URLRentas'"));
  // The row was changed directly in the database, not through ModGlobal, so the settings are
  // loaded again before the window asks.
  ModGlobal::CfgMasUsadas();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("ERROR35750"));
  w->VerificaAlicPerc();
  EXPECT_EQ(Alicuota(), QString());
  // The error is the only box: the padron is not offered here, and the rate stays empty although
  // the file holds one.
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("ATENCION"));
  // The error comes before anything is sent to the agency.
  EXPECT_EQ(rentas.http().CuantasPeticiones(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, RentasPercepcion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
