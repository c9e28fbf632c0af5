// The authorisation of electronic export vouchers against the tax authority's export service on
// 127.0.0.1 (its stand-in checks every request as the service's description asks), on both
// engines, with the real progress window: an invoice authorised in dollars and in pesos, a
// number that is not the service's last + 1, a rejection, a service that never answers, the
// export log and what never reaches a file, and check mode's walk of the points of sale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <vector>

#include "Arca.h"
#include "ExportaComun.h"
#include "einvoice/ExportacionARCA.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::Entorno;
using einvoice::FrmDisplayFacturacionElectronica;
using qxtest::Motor;

class Exportacion : public ::testing::TestWithParam<Motor> {
 protected:
  // A failed authorisation leaves the shared progress window open with its text. It is released
  // here and pending events are run, so that the next test starts without it.
  void TearDown() override {
    FrmDisplayFacturacionElectronica::Libera();
    QApplication::processEvents();
  }
};

// The progress window as the program links it, and what it was left showing.
struct Avance {
  bool mostrada = false;
  int finales = 0;
  // Taken at the moment the failure is reported, because the window may be gone when the test
  // looks.
  bool cerrarVisible = false;
  QStringList lineas;
  fe::EnlacesExportacion enlaces;

  // The links hold a pointer to this object, so it has to outlive the authorisation and must not
  // be copied: the links of a copy would still write to the original.
  Avance() {
    enlaces.MuestraAvance = [this] {
      mostrada = true;
      FrmDisplayFacturacionElectronica& w = FrmDisplayFacturacionElectronica::Instancia();
      // The window is a shared instance and could still show the lines of an earlier run.
      w.txtDisplay->clear();
      w.show();
    };
    // Each line goes to the real window and to a list, so the tests can check the progress after
    // the window has been released.
    enlaces.AgregaMensaje = [this](const QString& l) {
      lineas << l;
      FrmDisplayFacturacionElectronica::Instancia().AgregaMensaje(l);
    };
    // On success the window goes away. On failure it stays with its close button shown, so that
    // the operator can read the reason.
    enlaces.TerminaAvance = [this](bool autorizado) {
      ++finales;
      if (autorizado) {
        FrmDisplayFacturacionElectronica::Libera();
      } else {
        FrmDisplayFacturacionElectronica::Instancia().cmdCerrar->show();
        // isVisibleTo asks whether the button would show within its window, so the answer does not
        // depend on the window being on screen.
        cerrarVisible = FrmDisplayFacturacionElectronica::Instancia().cmdCerrar->isVisibleTo(
            &FrmDisplayFacturacionElectronica::Instancia());
      }
    };
  }
};

fe::clsCpteElect Factura(const QString& numero, const QString& moneda, const QString& cotizacion) {
  return arcatest::FacturaExportacion(numero, moneda, cotizacion);
}

// With verificacion set, the call goes through the points of sale in check mode instead of
// authorising the voucher.
fe::ResCpteEleC Autoriza(fe::clsCpteElect& c, const Avance& a, bool verificacion = false) {
  QString unidad;
  return fe::AutorizaComprobanteExportacion(c, unidad, verificacion, a.enlaces);
}

// Returns the text of the first element with that name. An absent element and an empty one both
// give an empty string, so a test that must tell them apart searches for the tag itself.
QString Elemento(const QByteArray& xml, const QString& nombre) {
  const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nombre));
  return re.match(QString::fromUtf8(xml)).captured(1);
}

// The export logs of the data folder.
QStringList LogsExportacion(const Entorno& e) {
  // Gives bare file names, so the callers put the data folder in front to read them.
  return QDir(e.puesto.CarpetaDatos()).entryList({QStringLiteral("FC_EXPORTACION_*.log")}, QDir::Files);
}

// A file that cannot be opened reads as empty, which makes the searches for expected text fail.
QString Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Leaves the service with 41 as its last number for type 19 at point of sale 5 and 1000 as its
// last request id. The 42 and 1001 expected in the tests follow from that.
void Prepara(Entorno& e) { arcatest::PreparaExportacion(e); }

TEST_P(Exportacion, AnInvoiceIsAuthorisedWithTheNextNumberAndRequestId) {
  const struct {
    const char* nombre;
    const char* moneda;
    const char* cotizacion;  // as the save writes it
    const char* enviada;     // Moneda_ctz sent
    // Empty means that the element must not be sent at all, as for an invoice in pesos.
    const char* canMisMonExt;
  } casos[] = {
      {"in dollars, the regional rate text", "DOL", "1050,500", "1050.50", "S"},
      {"in pesos, the rate 1.000 is one", "PES", "1.000", "1.00", ""},
  };
  // The two rates pull in different directions: in "1050,500" the comma is the decimal sign and
  // gives 1050.50, while in "1.000" the point is, so it must give 1.00 and not a thousand.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    Prepara(e);
    Avance a;
    fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QString::fromLatin1(c.moneda), QString::fromLatin1(c.cotizacion));
    const fe::ResCpteEleC r = Autoriza(cpte, a);

    EXPECT_TRUE(r.success) << r.mensaje.toStdString() << r.DetalleError.toStdString();
    // An ASSERT, because the next line takes the first element of the list.
    ASSERT_EQ(e.arca.CaesExportacion().size(), 1);
    EXPECT_EQ(r.Cae, e.arca.CaesExportacion().first());
    EXPECT_EQ(r.vtoCae, QStringLiteral("20240125"));
    EXPECT_EQ(r.mensaje, QString());
    EXPECT_EQ(r.DetalleError, QString());
    // The service has taken the voucher: its last number went from 41 to 42.
    EXPECT_EQ(e.arca.UltimoExportacionDe(19, 5), 42);

    // What went out: the request id after the service's last, the number, the "." texts.
    const QByteArray pedido = e.arca.UltimoAuthorize();
    // The request id has a count of its own in the service, apart from the voucher numbers: 1000 +
    // 1 here, against 41 + 1 for the number.
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Id")), QStringLiteral("1001"));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Cbte_nro")), QStringLiteral("42"));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Cbte_Tipo")), QStringLiteral("19"));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Moneda_ctz")), QString::fromLatin1(c.enviada));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Imp_total")), QStringLiteral("300.00"));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("Permiso_existente")), QStringLiteral("N"));
    EXPECT_EQ(Elemento(pedido, QStringLiteral("CanMisMonExt")), QString::fromLatin1(c.canMisMonExt));
    // Compares presence with expectation, since Elemento gives the same empty text for a missing
    // element and an empty one.
    EXPECT_EQ(pedido.contains("<CanMisMonExt>"), *c.canMisMonExt != '\0');
    EXPECT_FALSE(pedido.contains("<Cmps_asoc>"));
    // The items: the unit code before the unit price, as the item text holds them apart.
    const QString texto = QString::fromUtf8(pedido);
    // In the item text the unit price is the fourth field and the unit code the fifth, and the
    // request sends them the other way round. A swap would show here as a unit code of 50 and a
    // price of 7. The two items add up to 2 x 50 + 1 x 200 = 300, the total checked above.
    EXPECT_TRUE(texto.contains(QStringLiteral("<Pro_codigo>A1</Pro_codigo><Pro_ds>Caja de vinos</Pro_ds><Pro_qty>2</Pro_qty>"
                                              "<Pro_umed>7</Pro_umed><Pro_precio_uni>50</Pro_precio_uni>")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<Pro_umed>98</Pro_umed><Pro_precio_uni>200</Pro_precio_uni>")));

    // The progress, and the window released after the success.
    EXPECT_TRUE(a.mostrada);
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("Conectando al WSFEXv1")));
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("Ult. Comprobante: 41")));
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("Moneda: ") + QString::fromLatin1(c.moneda)));
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("Tipo de Cambio: ") + QString::fromLatin1(c.enviada)));
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("CAE Obtenido: ") + r.Cae));
    EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr);
    // The export service's own ticket, for the "wsfex" service.
    EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket(QStringLiteral("_EX"))));
    // The export ticket has a file of its own, ending in _EX; a ticket for one service must not
    // land in the file of the other.
    EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
    EXPECT_EQ(e.arca.UltimoServicio(), QStringLiteral("wsfex"));
  }
}

TEST_P(Exportacion, AServicesInvoiceSendsItsPaymentDateAndNoPermitAndKeepsTheServicesWarning) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  e.arca.ObservacionesExportacion(QStringLiteral("01: Verifique el domicilio"));
  Avance a;
  fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  // Type 2 is the export of services. It goes out as Tipo_expo 2, with a payment date and without
  // a value for the permit.
  cpte.tipoExportacion = vb::Currency(2);
  // Written day first, as the form has it, and sent as 20250315.
  cpte.fechaPagoExportacion = QStringLiteral("15/03/2025");
  const fe::ResCpteEleC r = Autoriza(cpte, a);
  EXPECT_TRUE(r.success) << r.DetalleError.toStdString();
  const QByteArray pedido = e.arca.UltimoAuthorize();
  EXPECT_EQ(Elemento(pedido, QStringLiteral("Fecha_pago")), QStringLiteral("20250315"));
  EXPECT_EQ(Elemento(pedido, QStringLiteral("Permiso_existente")), QString());
  EXPECT_EQ(Elemento(pedido, QStringLiteral("Tipo_expo")), QStringLiteral("2"));
  // A warning does not undo the authorisation: the result is still a success, and the service's
  // text reaches the progress lines.
  EXPECT_TRUE(a.lineas.contains(
      QStringLiteral("Se asignó CAE pero con advertencias. Observación (motivos): 01: Verifique el domicilio")));
}

TEST_P(Exportacion, OnlyTheAuthenticationAddressIsNeeded) {
  const struct {
    const char* nombre;
    const char* clave;
    bool exito;
    const char* mensaje;
  } casos[] = {
      {"no domestic service address", "WSFE_URL", true, ""},
      {"no authentication address", "WSAA_URL", false,
       "No ha informado el modo de operacion del modulo de facturacion electronica, verifiquelo y vuelva a intentarlo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    Prepara(e);
    // Empties one address at a time. The domestic service's address plays no part in an export,
    // while without the authentication address nothing can start.
    e.Cfg(QString::fromLatin1(c.clave), QString());
    Avance a;
    fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
    const fe::ResCpteEleC r = Autoriza(cpte, a);
    EXPECT_EQ(r.success, c.exito) << r.DetalleError.toStdString();
    EXPECT_EQ(r.mensaje, QString::fromLatin1(c.mensaje));
    // The refusal comes before the export service is asked for its last number.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXGetLast_CMP")), c.exito ? 1 : 0);
  }
}

TEST_P(Exportacion, TheCaeIsInTheExportLogAsItArrivesAndNoSecretIsInAnyFile) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  Avance a;
  fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  const fe::ResCpteEleC r = Autoriza(cpte, a);
  ASSERT_TRUE(r.success) << r.DetalleError.toStdString();
  const QStringList logs = LogsExportacion(e);
  ASSERT_EQ(logs.size(), 1);
  // Day, month, year, minute and second, without leading zeros, which is why most parts may have
  // one digit or two.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^FC_EXPORTACION_[1-9][0-9]?[1-9][0-9]?[0-9]{4}[0-9]{1,2}[0-9]{1,2}\\.log$"))
                  .match(logs.first())
                  .hasMatch())
      << logs.first().toStdString();
  const QString log = Lee(e.puesto.CarpetaDatos() + logs.first());
  // One line holds what is needed to find the voucher again: the CAE and its expiry, type, point
  // of sale, number and request id.
  EXPECT_TRUE(log.contains(QStringLiteral("CAE ") + r.Cae + QStringLiteral(" Vto 20240125 Tipo 19 PtoVta 0005 Nro 42 Id 1001")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("RESP: ")));
  // The service's answer is logged as well, in its own XML.
  EXPECT_TRUE(log.contains(QStringLiteral("<Cae>") + r.Cae + QStringLiteral("</Cae>")));
  // Token and sign stay in the export ticket file, and nowhere else.
  EXPECT_EQ(e.ArchivosCon(e.arca.Secretos(), {e.ArchivoTicket(QStringLiteral("_EX"))}), QStringList());
}

TEST_P(Exportacion, ANumberThatIsNotTheNextIsANumberingErrorAndRaisesTheBook) {
  const struct {
    const char* nombre;
    // The service's last number is 41, so it accepts just 42: 45 would leave a gap and 41 is
    // already used.
    const char* numero;
  } casos[] = {{"ahead of the service", "00000045"}, {"behind it", "00000041"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    Prepara(e);
    // The book starts far behind, at 20, so that the change can be seen. In both rows it ends at
    // 42, one past the service's 41, whatever number the voucher carried.
    e.base->Ejecutar(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, Letras, E_SUC_DEFAULT, E_NRO_DESDE, E_NRO_HASTA, E_ULTIMO_NRO) "
        "VALUES ('FC', 1, 'Ventas', 'E', '5', 1, 99999999, 20)"));
    Avance a;
    fe::clsCpteElect cpte = Factura(QString::fromLatin1(c.numero), QStringLiteral("DOL"), QStringLiteral("1050,500"));
    const fe::ResCpteEleC r = Autoriza(cpte, a);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
    EXPECT_EQ(r.UltimoNumero, QStringLiteral("41"));
    // The numbers are compared before anything is sent, so the error costs no request for
    // authorisation.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXAuthorize")), 0);
    EXPECT_EQ(vb::CStr(*e.base->Dato(QStringLiteral("SELECT E_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"))),
              QStringLiteral("42"));
    // The error closes the detail: nothing is added after it.
    EXPECT_TRUE(r.DetalleError.endsWith(QStringLiteral("* ERROR: ERROR EN LA NUMERACION, Vuelva a intentarlo...\r\n")));
    EXPECT_TRUE(a.cerrarVisible);
  }
}

TEST_P(Exportacion, ARefusalOrASilentServiceIsAFailureWithItsReasonInTheLogAndTheProgress) {
  const struct {
    const char* nombre;
    bool silencio;
    const char* items;  // nullptr: the invoice's own
    // Contains accented letters in one row, so it is converted as UTF-8 below, while the log texts
    // are plain Latin-1.
    const char* enElAvance;
    // Empty in the silent row, where the service gives no reason of its own; there the log must
    // hold the result's message instead.
    const char* enElLog;
    // A refusal by the service leaves the result's message empty and puts the reason in
    // DetalleError. A service that does not answer does fill in the message.
    bool conMensaje;
  } casos[] = {
      {"the service refuses the voucher", false, nullptr, "Error de AFIP : 1535: El comprobante ya fue informado",
       "1535: El comprobante ya fue informado", false},
      {"an item without its closing @ is lost, and the total no longer adds up", false,
       "A1|Caja de vinos|2|50|7|100|0@S1|Flete maritimo|1|200|98|200|0",
       "Error de AFIP : 1720: Imp_total no coincide con la suma de los items", "1720: Imp_total", false},
      {"the service never answers", true, nullptr, "No se asignó CAE (Rechazado). Observación (motivos): ", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    Prepara(e);
    // Limits the wait of the silent row to two seconds; the other rows get their answer well
    // before.
    e.Cfg(QStringLiteral("ARCA_SegundosLlamada"), QStringLiteral("2"));
    // The row with its own items sets up no failure: the service finds the wrong total by itself.
    if (c.silencio)
      e.arca.Falla(QStringLiteral("FEXAuthorize"), qxtest::ServidorArca::Modo::Silencio);
    else if (!c.items)
      e.arca.RechazaExportacion(1535, QStringLiteral("El comprobante ya fue informado"));
    Avance a;
    fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
    // Without its closing @ the second item, worth 200, is not sent. The items then add up to 100
    // while the total still says 300, and the service refuses with 1720.
    if (c.items) cpte.itemsFactura = QString::fromLatin1(c.items);
    const fe::ResCpteEleC r = Autoriza(cpte, a);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.Cae, QString());
    EXPECT_EQ(!r.mensaje.isEmpty(), c.conMensaje) << r.mensaje.toStdString();
    EXPECT_TRUE(r.DetalleError.contains(QString::fromUtf8(c.enElAvance))) << r.DetalleError.toStdString();
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("Solicitando Cae")));
    EXPECT_TRUE(a.cerrarVisible);
    // The voucher that failed used up no number: the service's last is still 41.
    EXPECT_EQ(e.arca.UltimoExportacionDe(19, 5), 41);
    // The export log holds the reason; never a secret.
    const QStringList logs = LogsExportacion(e);
    ASSERT_EQ(logs.size(), 1);
    const QString log = Lee(e.puesto.CarpetaDatos() + logs.first());
    if (*c.enElLog) {
      EXPECT_TRUE(log.contains(QString::fromLatin1(c.enElLog))) << log.toStdString();
    } else {
      // For the silent row: the reason in the log is the same text that the caller receives.
      EXPECT_TRUE(log.contains(r.mensaje)) << log.toStdString();
    }
    EXPECT_EQ(e.ArchivosCon(e.arca.Secretos(), {e.ArchivoTicket(QStringLiteral("_EX"))}), QStringList());
  }
}

TEST_P(Exportacion, InsideTheDeferredReportsProgramTheVoucherTakesTheNextNumberUnseen) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  // The program is recognised by the name of its executable, so setting the name is enough to
  // change the numbering and hide the progress window.
  ModGlobal::Estado().NombreEjecutable = ModGlobal::Estado().Instalacion.EjecutableInformesDiferidos;
  Avance a;
  // Number 99 would be a numbering error in the main program. Here it is replaced by the next one,
  // 42.
  fe::clsCpteElect cpte = Factura(QStringLiteral("00000099"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  const fe::ResCpteEleC r = Autoriza(cpte, a);
  EXPECT_TRUE(r.success) << r.DetalleError.toStdString();
  EXPECT_EQ(Elemento(e.arca.UltimoAuthorize(), QStringLiteral("Cbte_nro")), QStringLiteral("42"));
  EXPECT_FALSE(a.mostrada);
}

TEST_P(Exportacion, ARunTimeErrorGoesToTheErrorDialogAndDropsTheExportTicket) {
  const struct {
    const char* nombre;
    // The operator's answers to the error dialog, in order. Retry meets the same bad item again
    // and so needs a second answer.
    std::vector<int> respuestas;
    int cajas;
  } casos[] = {
      {"Abort ends the authorisation", {ui::vbAbort}, 1},
      {"Retry runs the step again, then Abort", {ui::vbRetry, ui::vbAbort}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    Prepara(e);
    // The domestic ticket of an earlier authorisation stays.
    QFile domestico(e.ArchivoTicket());
    // An empty file is enough: the test asks only whether it is still there afterwards.
    ASSERT_TRUE(domestico.open(QIODevice::WriteOnly));
    domestico.close();
    // The answers are tied to the text of the error. The item given below has three fields where a
    // full one has seven, so reading a later field goes out of range.
    for (int respuesta : c.respuestas) e.puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Subscript out of range"));
    Avance a;
    fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
    // An item of three fields.
    cpte.itemsFactura = QStringLiteral("A1|Caja|2@");
    const fe::ResCpteEleC r = Autoriza(cpte, a);
    EXPECT_FALSE(r.success);
    // Together with the count of dialogs below, this shows that each scripted answer was used and
    // that no further box came up.
    EXPECT_EQ(e.puesto.operador.Pendientes(), 0);
    EXPECT_EQ(static_cast<int>(e.puesto.operador.Mostradas().size()), c.cajas);
    EXPECT_TRUE(e.puesto.operador.Ultima().titulo.contains(QStringLiteral("Aviso al operador!!")))
        << e.puesto.operador.Ultima().titulo.toStdString();
    EXPECT_TRUE(r.DetalleError.contains(QString(53, QLatin1Char('*'))));
    EXPECT_TRUE(r.DetalleError.contains(QStringLiteral("* Verifique el CUIT ") + arcatest::kCuit));
    EXPECT_TRUE(a.lineas.contains(QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")));
    // After a run-time error the export ticket is deleted, so the next attempt has to log in
    // again. The domestic one belongs to another service and stays.
    EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket(QStringLiteral("_EX"))));
    EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket()));
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXAuthorize")), 0);
  }
}

TEST_P(Exportacion, ARequestIdThatCannotBeAskedIsAFailureThatKeepsTheTicket) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  // The login and the last number work; what fails is the question for the last request id, the
  // step just before the authorisation.
  e.arca.Falla(QStringLiteral("FEXGetLast_ID"), qxtest::ServidorArca::Modo::Http500);
  Avance a;
  fe::clsCpteElect cpte = Factura(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  const fe::ResCpteEleC r = Autoriza(cpte, a);
  EXPECT_FALSE(r.success);
  EXPECT_FALSE(r.mensaje.isEmpty());
  // Without a request id no authorisation can be sent.
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXAuthorize")), 0);
  // No error dialog (the scripted operator was told of none) and the ticket is still there.
  EXPECT_TRUE(e.puesto.operador.Mostradas().empty());
  // The service's failure says nothing against the ticket, so it is kept, unlike after a run-time
  // error.
  EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket(QStringLiteral("_EX"))));
  EXPECT_TRUE(r.DetalleError.endsWith(QStringLiteral("* ERROR: ") + r.mensaje + QStringLiteral("\r\n")));
}

TEST_P(Exportacion, ACreditNoteNamesTheInvoiceItAppliesTo) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  // Credit notes are type 21 and have their own count. The service's last is 7, which is why the
  // note below carries number 8.
  e.arca.UltimoExportacion(21, 5, 7);
  Avance a;
  fe::clsCpteElect cpte = Factura(QStringLiteral("00000008"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  cpte.TC = QStringLiteral("NC");
  // The invoice applied to is given as the book writes it and sent in the service's terms: FC
  // becomes type 19, "0005" becomes 5 and "00000041" becomes 41.
  cpte.TCAplicacion = QStringLiteral("FC");
  cpte.SucursalAplicacion = QStringLiteral("0005");
  cpte.NumeroAplicacion = QStringLiteral("00000041");
  const fe::ResCpteEleC r = Autoriza(cpte, a);
  EXPECT_TRUE(r.success) << r.DetalleError.toStdString();
  const QString pedido = QString::fromUtf8(e.arca.UltimoAuthorize());
  EXPECT_TRUE(pedido.contains(QStringLiteral("<Cmps_asoc><Cmp_asoc><Cbte_tipo>19</Cbte_tipo><Cbte_punto_vta>5</Cbte_punto_vta>"
                                             "<Cbte_nro>41</Cbte_nro><Cbte_cuit>") +
                              arcatest::kCuitPlano + QStringLiteral("</Cbte_cuit></Cmp_asoc></Cmps_asoc>")))
      << pedido.toStdString();
  // A note informs no permit and does not cancel in the same currency.
  EXPECT_EQ(Elemento(e.arca.UltimoAuthorize(), QStringLiteral("Permiso_existente")), QString());
  // The rate is in dollars, as in the invoice that sends this element, so its absence comes from
  // the voucher being a note.
  EXPECT_FALSE(pedido.contains(QStringLiteral("CanMisMonExt")));
}

TEST_P(Exportacion, CheckModeAsksTheExportServiceAndLeavesTheLettersItCouldNotRead) {
  ARCA_ENTORNO(e, GetParam());
  Prepara(e);
  e.Cfg(QStringLiteral("PV_EFACTURA2"), QStringLiteral("5"));
  Avance a;
  QStringList libros;
  // Records each update of the book as one line of fields joined by bars, so the whole series and
  // its order are compared at once. An empty field is a letter left untouched, while "0" is a
  // value to be written.
  a.enlaces.VerificaTalonariosFE = [&](const QString& tipo, const QString& pv, const QString& unidad, const QString& la,
                                       const QString& lb, const QString& lc, const QString& lm, const QString& lx,
                                       bool fijo) {
    libros << QStringList{tipo, pv, unidad, la, lb, lc, lm, lx, fijo ? QStringLiteral("fijo") : QString()}.join(
        QLatin1Char('|'));
  };
  // Check mode needs no more of the voucher than its type: there are no items, number or currency
  // here.
  fe::clsCpteElect cpte;
  cpte.TC = QStringLiteral("FC");
  Autoriza(cpte, a, true);
  // The export service knows only its own types: every domestic letter is left as the book has it.
  EXPECT_EQ(libros, (QStringList{QStringLiteral("FC|5|||||||"), QStringLiteral("NC|5|||||||"), QStringLiteral("ND|5|||||||"),
                                 QStringLiteral("CBCT|5||0|0|0|0||fijo"), QStringLiteral("CBFP|5||0|0|0|0||fijo")}));
  // The questions go to the export service and not to the domestic one, as the zero below
  // confirms. The 12 questions match the 12 progress lines saying that the local number is kept.
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXGetLast_CMP")), 12);
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECompUltimoAutorizado")), 0);
  EXPECT_EQ(a.lineas.filter(QStringLiteral("se deja la numeracion local")).size(), 12);
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEXAuthorize")), 0);
}

TEST(ExportacionLog, TheNameHasNoHourAndNoLeadingZeros) {
  // Read as 5, 3, 2025, 7, 9: day, month, year, minute and second. The hour, 14, is not in the
  // name.
  EXPECT_EQ(fe::NombreLogExportacion(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9))),
            QStringLiteral("FC_EXPORTACION_53202579.log"));
  // Two moments exactly an hour apart therefore share one file name.
  EXPECT_EQ(fe::NombreLogExportacion(QDateTime(QDate(2025, 3, 5), QTime(15, 7, 9))),
            fe::NombreLogExportacion(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9))));
}

// Covers the tests of the Exportacion fixture; the log name test is a plain TEST and runs once,
// without an engine.
INSTANTIATE_TEST_SUITE_P(Motores, Exportacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
