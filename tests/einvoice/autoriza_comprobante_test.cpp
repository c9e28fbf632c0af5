// The domestic authorisation of a voucher against the tax authority's services on 127.0.0.1:
// the last authorised number, the number check, the request the service reads, the CAE and its
// due date, the token retry with a new ticket, and every way the service can say no (an
// observation, an error, HTTP 500, a fault, a malformed answer, no answer), each with the text
// the operator reads; and no file of the workstation holding the ticket's token or sign or the
// issuer's key afterwards.
#include <gtest/gtest.h>

#include <QFile>

#include "Arca.h"
#include "AutorizaComun.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/CodigosARCA.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/PedidosCAE.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "session/ModGlobal.h"

namespace {

namespace fe = ModFacturacionElectronica;
using qxtest::Motor;
using qxtest::ServidorArca;

// Expected messages are compared whole, line ends included. A list of observations ends with this
// one; the text of an HTTP error or of a fault does not.
const QString kCRLF = QStringLiteral("\r\n");

// An authorisation as the save makes it: an authorised voucher is committed, and with it goes the
// record of what was asked (left behind, the next request would first ask about it).
fe::ResCpteEleC AutorizaYGraba(fe::clsCpteElect& cpte) {
  const fe::ResCpteEleC r = fe::AutorizaComprobante(cpte, QString(), false);
  // Only a success drops the record; after a refusal it stays. The key is worked out again from
  // the voucher, so it has to match what was asked: an invoice B, number 42 of point of sale 4, is
  // type 6, 4, 42.
  if (r.success)
    fe::BorraPedidosCAEDe(QStringLiteral("wsfe"), fe::CodigoTipoCpteAFIP(cpte.TC, cpte.Letra, cpte.pEsMiPyMEsFCE),
                          cpte.Sucursal.trimmed().toInt(), static_cast<std::int32_t>(cpte.Numero.trimmed().toLong()));
  return r;
}

// The fixture keeps no state. Each test, and each round of a test with a table of cases, builds
// its own database, service and workstation with ARCA_ENTORNO, so tickets, counters and request
// counts start afresh there.
class Autoriza : public ::testing::TestWithParam<Motor> {
 protected:
  // Files holding a token or sign the service issued, or the issuer's key, but the ticket file.
  static QStringList Filtraciones(const arcatest::Entorno& e) {
    QFile k(e.certificado.clave);
    k.open(QIODevice::ReadOnly);
    // The service's secrets are those issued up to this moment, so the check belongs after the
    // authorisations. A full line of a PEM key body has 64 characters; the length test below takes
    // those and skips a short last line and the empty piece after the final line end.
    QStringList textos = e.arca.Secretos();
    // The key's body, without its armour lines.
    for (const QByteArray& l : k.readAll().split('\n'))
      if (l.size() > 40 && !l.startsWith("-----")) textos << QString::fromLatin1(l.trimmed());
    // The ticket file and the key file hold these texts by their nature and are left out of the
    // search. The callers expect an empty list, and a failure prints what was found.
    return e.ArchivosCon(textos, {e.ArchivoTicket(QStringLiteral("")), e.certificado.clave});
  }
  // A file that cannot be opened reads as an empty text, the same as an empty file, so a test that
  // depends on the file being there has to check that separately.
  static QString Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};

TEST_P(Autoriza, InvoicesBAndAGetTheirCaeAndDueDate) {
  ARCA_ENTORNO(e, GetParam());
  for (const QString& s : arcatest::LibroYDocumentos(41)) e.base->Ejecutar(s);
  // Type 6 at point of sale 4 stands at 41, which makes 42 the one number the check accepts for
  // the invoice B. Nothing is set for type 1, so the invoice A further down starts at number 1.
  e.arca.UltimoAutorizado(6, 4, 41);
  // The day comes from the workstation's clock in the environment, which also dates the voucher;
  // the machine's own date could differ from it.
  const QDate hoy = e.puesto.reloj.Now().date();

  fe::clsCpteElect b = arcatest::Factura(QStringLiteral("B"), 42);
  const fe::ResCpteEleC rb = AutorizaYGraba(b);
  EXPECT_TRUE(rb.success) << rb.mensaje.toStdString() << rb.DetalleError.toStdString();
  EXPECT_EQ(rb.mensaje, QString());
  EXPECT_EQ(rb.Cae.size(), 14);
  EXPECT_EQ(rb.vtoCae, hoy.addDays(10).toString(QStringLiteral("yyyyMMdd")));
  EXPECT_EQ(rb.DetalleError, QString()) << "the window was closed";
  // The last number is filled in only when the numbering is wrong, as the repeated number at the
  // end of this test shows.
  EXPECT_EQ(rb.UltimoNumero, QString());

  // What the service read.
  ASSERT_EQ(e.arca.Comprobantes().size(), 1);
  const ServidorArca::ComprobanteRecibido pb = e.arca.Comprobantes().last();
  EXPECT_EQ(pb.resultado, QStringLiteral("A"));
  EXPECT_EQ(pb.cae, rb.Cae);
  EXPECT_EQ(pb.cabecera.value(QStringLiteral("PtoVta")), QStringLiteral("4"));
  EXPECT_EQ(pb.cabecera.value(QStringLiteral("CbteTipo")), QStringLiteral("6"));
  // The map is compared whole, so an element too many fails just as a missing one does; that is
  // how the service dates are shown to be absent for concept 1. The amounts have to add up for the
  // service: 1000.00 net and 210.00 of VAT make 1210.00.
  const QMap<QString, QString> esperado{
      {QStringLiteral("Concepto"), QStringLiteral("1")},        {QStringLiteral("DocTipo"), QStringLiteral("96")},
      {QStringLiteral("DocNro"), QStringLiteral("30111222")},   {QStringLiteral("CbteDesde"), QStringLiteral("42")},
      {QStringLiteral("CbteHasta"), QStringLiteral("42")},      {QStringLiteral("CbteFch"), hoy.toString(QStringLiteral("yyyyMMdd"))},
      {QStringLiteral("ImpTotal"), QStringLiteral("1210.00")},  {QStringLiteral("ImpTotConc"), QStringLiteral("0.00")},
      {QStringLiteral("ImpNeto"), QStringLiteral("1000.00")},   {QStringLiteral("ImpOpEx"), QStringLiteral("0.00")},
      {QStringLiteral("ImpTrib"), QStringLiteral("0.00")},      {QStringLiteral("ImpIVA"), QStringLiteral("210.00")},
      {QStringLiteral("MonId"), QStringLiteral("PES")},         {QStringLiteral("MonCotiz"), QStringLiteral("1.00")},
      {QStringLiteral("CondicionIVAReceptorId"), QStringLiteral("5")}};
  EXPECT_EQ(pb.detalle, esperado) << "the peso rate \"1.000\" goes as 1.00; no CanMisMonExt in pesos";
  ASSERT_EQ(pb.iva.size(), 1);
  EXPECT_EQ(pb.iva[0].campos, (QMap<QString, QString>{{QStringLiteral("Id"), QStringLiteral("5")},
                                                       {QStringLiteral("BaseImp"), QStringLiteral("1000.00")},
                                                       {QStringLiteral("Importe"), QStringLiteral("210.00")}}));
  EXPECT_TRUE(pb.tributos.isEmpty());

  // The audit line carries the CAE and the voucher's key.
  const QString auditoria = Lee(e.puesto.CarpetaDatos() + fe::kArchivoAuditoria);
  EXPECT_TRUE(auditoria.contains(rb.Cae)) << auditoria.toStdString();
  // The audit line writes the point of sale as 0004, although the service read 4. The separators
  // at both ends of the key keep 42 from matching part of a longer number.
  EXPECT_TRUE(auditoria.contains(QStringLiteral(";6;0004;42;96;30111222;3;5;5;"))) << auditoria.toStdString();

  // An invoice A to a registered customer, with a perception and an internal tax.
  fe::clsCpteElect a = arcatest::Factura(QStringLiteral("A"), 1);
  // The total has to be raised along with the two amounts: 1000 net, 210 of VAT, 30 of perceptions
  // and 5 of internal taxes make 1245. A total left at 1210 would be refused as not being the sum
  // of its parts.
  a.importePercepciones = vb::Currency(30);
  a.importeImpuestosInternos = vb::Currency(5);
  a.importeTotal = vb::Currency(1245);
  const fe::ResCpteEleC ra = AutorizaYGraba(a);
  EXPECT_TRUE(ra.success) << ra.mensaje.toStdString() << ra.DetalleError.toStdString();
  EXPECT_NE(ra.Cae, rb.Cae);
  const ServidorArca::ComprobanteRecibido pa = e.arca.Comprobantes().last();
  EXPECT_EQ(pa.cabecera.value(QStringLiteral("CbteTipo")), QStringLiteral("1"));
  EXPECT_EQ(pa.detalle.value(QStringLiteral("DocTipo")), QStringLiteral("80"));
  EXPECT_EQ(pa.detalle.value(QStringLiteral("DocNro")), QStringLiteral("30712345671"));
  EXPECT_EQ(pa.detalle.value(QStringLiteral("ImpTrib")), QStringLiteral("35.00"));
  EXPECT_EQ(pa.detalle.value(QStringLiteral("CondicionIVAReceptorId")), QStringLiteral("1"));
  // Internal taxes go first and the perception second. Each rate is worked out from the amount
  // over the taxed net: 5 / 1000 is 0.50 per cent and 30 / 1000 is 3.00 per cent. ImpTrib is their
  // sum, 35.00.
  ASSERT_EQ(pa.tributos.size(), 2);
  EXPECT_EQ(pa.tributos[0].campos.value(QStringLiteral("Desc")), QStringLiteral("IMPUESTOS INTERNOS"));
  EXPECT_EQ(pa.tributos[0].campos.value(QStringLiteral("Id")), QStringLiteral("4"));
  EXPECT_EQ(pa.tributos[0].campos.value(QStringLiteral("Alic")), QStringLiteral("0.50"));
  EXPECT_EQ(pa.tributos[1].campos, (QMap<QString, QString>{{QStringLiteral("Id"), QStringLiteral("2")},
                                                            {QStringLiteral("Desc"), QStringLiteral("PERCEP IIBB PCIA DE BS AS")},
                                                            {QStringLiteral("BaseImp"), QStringLiteral("1000.00")},
                                                            {QStringLiteral("Alic"), QStringLiteral("3.00")},
                                                            {QStringLiteral("Importe"), QStringLiteral("30.00")}}));

  // The same number again: the service's last number is 42 now.
  const fe::ResCpteEleC otra = AutorizaYGraba(b);
  EXPECT_FALSE(otra.success);
  EXPECT_EQ(otra.mensaje, fe::kMensajeErrorNumeracion);
  EXPECT_EQ(otra.UltimoNumero, QStringLiteral("42"));
  EXPECT_EQ(e.arca.Comprobantes().size(), 2) << "nothing sent";
  // Three authorisations have run by now, counting the one stopped by the number check, which also
  // had to ask the service for its last number.
  EXPECT_EQ(e.arca.Logins(), 1) << "the saved ticket serves every authorisation";
  EXPECT_EQ(Filtraciones(e), QStringList());
}

TEST_P(Autoriza, ANumberAheadOrBehindTheServiceIsANumberingError) {
  // The service's last number is 41 in every case, so only 42 would pass. A book counter below 42
  // is raised to 42, the next number to use, and one already there or beyond is not lowered: 30
  // becomes 42, while 50 stays 50.
  const struct {
    long numero;
    int libro;     // the book's counter before
    int esperado;  // and after
  } casos[] = {{41, 30, 42}, {43, 30, 42}, {40, 50, 50}, {44, 42, 42}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    ARCA_ENTORNO(e, GetParam());
    for (const QString& s : arcatest::LibroYDocumentos(c.libro)) e.base->Ejecutar(s);
    e.arca.UltimoAutorizado(6, 4, 41);
    fe::clsCpteElect b = arcatest::Factura(QStringLiteral("B"), c.numero);
    const fe::ResCpteEleC r = AutorizaYGraba(b);
    EXPECT_FALSE(r.success);
    // The text is spelled out here instead of taken from kMensajeErrorNumeracion, so a change to
    // the constant shows up as a failure.
    EXPECT_EQ(r.mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
    EXPECT_EQ(r.UltimoNumero, QStringLiteral("41"));
    EXPECT_EQ(r.Cae, QString());
    // The numbers are compared before anything is asked for, so a wrong one costs a query of the
    // last number and no request for a CAE.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECAESolicitar")), 0);
    EXPECT_EQ(vb::CStr(*e.base->Dato(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"))),
              QString::number(c.esperado));
    EXPECT_EQ(vb::CStr(*e.base->Dato(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"))),
              QString::number(c.libro))
        << "the other letter stays";
    EXPECT_TRUE(r.DetalleError.contains(QStringLiteral("Ult. Comprobante: 41\r\n")));
    // A failure leaves the log in the result, and its last line repeats the operator's message; a
    // success returns it empty.
    EXPECT_TRUE(r.DetalleError.endsWith(QStringLiteral("* ERROR: ERROR EN LA NUMERACION, Vuelva a intentarlo...\r\n")));
  }
}

TEST_P(Autoriza, ATokenTheServiceRefusesIsRetriedOnceWithANewTicket) {
  ARCA_ENTORNO(e, GetParam());
  for (const QString& s : arcatest::LibroYDocumentos(0)) e.base->Ejecutar(s);
  fe::clsCpteElect b = arcatest::Factura(QStringLiteral("B"), 1);
  // The rest of the test depends on this first voucher: it leaves a ticket saved on disk and the
  // service's last number at 1.
  ASSERT_TRUE(AutorizaYGraba(b).success);
  ASSERT_TRUE(QFile::exists(e.ArchivoTicket()));
  const QString anterior = Lee(e.ArchivoTicket());

  // The service forgot its tickets: the saved one is refused once, a new login follows.
  e.arca.OlvidaTickets();
  // The voucher is made anew with number 2, because the service already authorised number 1 and
  // would now give a numbering error instead of a token error.
  b = arcatest::Factura(QStringLiteral("B"), 2);
  const fe::ResCpteEleC r = AutorizaYGraba(b);
  EXPECT_TRUE(r.success) << r.mensaje.toStdString();
  EXPECT_EQ(e.arca.Logins(), 2);
  EXPECT_NE(Lee(e.ArchivoTicket()), anterior) << "the new ticket was saved";
  // One query was for the first voucher and two were for the second: the one refused with the old
  // ticket and its repetition with the new one.
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECompUltimoAutorizado")), 3);

  // A service that refuses every token: one retry only, then the failure with an empty message.
  e.arca.rechazaTokens = true;
  b = arcatest::Factura(QStringLiteral("B"), 3);
  const fe::ResCpteEleC f = AutorizaYGraba(b);
  EXPECT_FALSE(f.success);
  // The refusal comes while asking for the last number, before there is any observation on a
  // voucher to tell the operator. The reason is found only in the log, which ends with an empty
  // error line.
  EXPECT_EQ(f.mensaje, QString());
  EXPECT_EQ(f.DetalleError.count(QStringLiteral("Token invalido: se borro el ticket de acceso guardado, se pide uno nuevo")), 1);
  // The error is logged twice, once with the saved ticket and once with the new one, but the
  // notice that the ticket was deleted appears once, because the second refusal ends the attempt.
  EXPECT_EQ(f.DetalleError.count(QStringLiteral("600: ValidacionDeToken: No validaron las fechas del token GenTime, ExpTime, NowUTC\r\n")), 2);
  EXPECT_TRUE(f.DetalleError.endsWith(QStringLiteral("* ERROR: \r\n")));
  EXPECT_EQ(e.arca.Logins(), 3) << "one new login only";
  // These two requests belong to the vouchers already authorised; the third voucher did not get as
  // far as asking for a CAE.
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECAESolicitar")), 2);
  EXPECT_EQ(Filtraciones(e), QStringList());
}

TEST_P(Autoriza, EveryRefusalEndsWithTheOperatorsText) {
  struct Caso {
    const char* nombre;
    // It runs once the environment and a valid invoice B number 42 are ready, and spoils just what
    // the case is about, in the voucher or in the service.
    std::function<void(arcatest::Entorno&, fe::clsCpteElect&)> prepara;
    // The operator's message, compared whole. A %1 stands for the service's address, known only
    // while the case runs, and an empty text marks the rate case, whose message is put together in
    // the loop.
    QString mensaje;
    bool enviado;  // a FECAESolicitar went to the service
    const char* enLog;
  };
  // The first eight cases reach FECAESolicitar and fail there; the last four are stopped earlier
  // and send no request for a CAE. In the total case 1200 is declared against 1000 + 210 = 1210,
  // which is left for the service to refuse.
  const std::vector<Caso> casos = {
      {"observation",
       [](arcatest::Entorno&, fe::clsCpteElect& c) {
         // Only the letter and the VAT condition change. The receiver keeps the DNI of the invoice
         // B, type 96, which the service does not take for a class A voucher.
         c.Letra = QStringLiteral("A");
         c.CondIVACliente = QStringLiteral("1");
       },
       QStringLiteral("ARCA rechazo el comprobante:") + kCRLF +
           QStringLiteral("[10013] Para comprobantes clase A y M el campo DocTipo debe ser igual a 80 (CUIT).") + kCRLF,
       true, "(Detalle tecnico del envio guardado en "},
      {"observation of a rule the stand-in does not model",
       [](arcatest::Entorno& e, fe::clsCpteElect&) { e.arca.Observa(10192, QStringLiteral("El receptor no esta en el padron.")); },
       QStringLiteral("ARCA rechazo el comprobante:") + kCRLF + QStringLiteral("[10192] El receptor no esta en el padron.") + kCRLF,
       true, "CAE Obtenido: \r\n"},
      {"a total that is not the sum of its parts",
       [](arcatest::Entorno&, fe::clsCpteElect& c) { c.importeTotal = vb::Currency(1200); },
       QStringLiteral("ARCA rechazo el comprobante:") + kCRLF +
           QStringLiteral("[10048] El campo ImpTotal debe ser igual a la suma de ImpTotConc + ImpNeto + ImpOpEx + ImpTrib + "
                          "ImpIVA.") +
           kCRLF,
       true, "CAE Obtenido: \r\n"},
      {"a peso rate other than one",
       [](arcatest::Entorno&, fe::clsCpteElect& c) { c.cotizacionMonedaAFIP = QStringLiteral("1000"); },
       QStringLiteral("ARCA rechazo el comprobante:") + kCRLF + QStringLiteral("[10119] Si MonId es PES el campo MonCotiz debe ser 1.") +
           kCRLF,
       true, "Tipo de Cambio: 1000.00\r\n"},
      {"HTTP 500",
       [](arcatest::Entorno& e, fe::clsCpteElect&) { e.arca.Falla(QStringLiteral("FECAESolicitar"), ServidorArca::Modo::Http500); },
       QStringLiteral("El servicio respondio con el error HTTP 500."), true, "LISTANDO EXCEPCIONES"},
      {"fault",
       [](arcatest::Entorno& e, fe::clsCpteElect&) { e.arca.Falla(QStringLiteral("FECAESolicitar"), ServidorArca::Modo::FallaSoap); },
       QStringLiteral("Error interno del servicio"), true, "LISTANDO EXCEPCIONES"},
      {"malformed answer",
       [](arcatest::Entorno& e, fe::clsCpteElect&) { e.arca.Falla(QStringLiteral("FECAESolicitar"), ServidorArca::Modo::MalFormada); },
       QStringLiteral("La respuesta del servicio no es valida (incompleta o mal formada)."), true, "LISTANDO EXCEPCIONES"},
      {"no answer",
       [](arcatest::Entorno& e, fe::clsCpteElect&) {
         // The wait is cut to one second so that the silent service ends the call soon; it has to
         // be set before the authorisation starts.
         e.Cfg(QStringLiteral("ARCA_SegundosLlamada"), QStringLiteral("1"));
         e.arca.Falla(QStringLiteral("FECAESolicitar"), ServidorArca::Modo::Silencio);
       },
       QStringLiteral("El servicio no respondio a tiempo (%1)."), true, "LISTANDO EXCEPCIONES"},
      {"last number query fails",
       [](arcatest::Entorno& e, fe::clsCpteElect&) {
         // The query that fails is the one before the number check. The operator reads the fault's
         // own text and not a numbering error, although the log shows 0 as the last number.
         e.arca.Falla(QStringLiteral("FECompUltimoAutorizado"), ServidorArca::Modo::FallaSoap);
       },
       QStringLiteral("Error interno del servicio"), false, "Ult. Comprobante: 0"},
      {"receiver VAT condition without equivalent",
       [](arcatest::Entorno&, fe::clsCpteElect& c) { c.CondIVACliente = QStringLiteral("2"); },
       QStringLiteral("La condicion frente al IVA del receptor esta vacia, es obsoleta o no tiene una equivalencia ARCA segura. "
                      "Verifique la condicion IVA del cliente. Codigo local: 2"),
       false, "Agregando tasa de IVA 1"},
      {"receiver CUIT with a wrong check digit",
       [](arcatest::Entorno&, fe::clsCpteElect& c) {
         // The check digit of 30-71234567 is 1: its digits weighted 5,4,3,2,7,6,5,4,3,2 add up to
         // 142, the remainder by 11 is 10, and 11 - 10 = 1. The number ending in 2 is therefore
         // refused here, after the last number was read and before anything is sent.
         c.tipoDocCliente = QStringLiteral("1");
         c.nroDocCliente = QStringLiteral("30-71234567-2");
       },
       QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"), false, "Ult. Comprobante: 41"},
      {"dollar rate away from the official one",
       [](arcatest::Entorno& e, fe::clsCpteElect& c) {
         // The margin is one unit on each side of the official rate. With 1000.00 the bounds are
         // 999.00 and 1001.00, so 998.990 falls short by 0.01.
         e.arca.UltimaCotizacion(QStringLiteral("DOL"), QStringLiteral("1000.00"));
         c.idMonedaAFIP = QStringLiteral("DOL");
         c.cotizacionMonedaAFIP = QStringLiteral("998.990");
       },
       QString(), false, "Cotizacion oficial ARCA: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    for (const QString& s : arcatest::LibroYDocumentos(41)) e.base->Ejecutar(s);
    e.arca.UltimoAutorizado(6, 4, 41);
    // The first case turns the voucher into an invoice A, type 1, so that counter has to stand at
    // 41 too; otherwise number 42 would end in a numbering error before the refusal under test.
    e.arca.UltimoAutorizado(1, 4, 41);
    fe::clsCpteElect cpte = arcatest::Factura(QStringLiteral("B"), 42);
    // The change comes after the defaults, so a case can replace any of them.
    c.prepara(e, cpte);
    const fe::ResCpteEleC r = AutorizaYGraba(cpte);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.Cae, QString());
    EXPECT_EQ(r.vtoCae, QString());
    QString mensaje = c.mensaje.contains(QStringLiteral("%1")) ? c.mensaje.arg(e.arca.UrlWSFE()) : c.mensaje;
    if (mensaje.isEmpty()) {
      // The rate's text names the bounds in the workstation's way of writing them.
      mensaje = QStringLiteral("La cotizacion del comprobante (%1) no coincide con la cotizacion oficial de ARCA para DOL (%2).")
                    .arg(vb::Format(vb::Variant(998.99), QStringLiteral("0.00")), vb::Format(vb::Variant(1000.0), QStringLiteral("0.00"))) +
                kCRLF +
                QStringLiteral("ARCA solo acepta entre %1 y %2. Corrija la cotizacion y vuelva a grabar. No se envio nada a ARCA.")
                    .arg(vb::Format(vb::Variant(999.0), QStringLiteral("0.00")), vb::Format(vb::Variant(1001.0), QStringLiteral("0.00")));
    }
    EXPECT_EQ(r.mensaje, mensaje);
    // Requests are counted as they reach the service, whatever it answers, so HTTP 500 and the
    // silent case count as sent.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECAESolicitar")) > 0, c.enviado);
    EXPECT_TRUE(r.DetalleError.contains(QString::fromLatin1(c.enLog))) << r.DetalleError.toStdString();
    // The message goes into the log with its own line ends. After a list of observations the log
    // therefore ends with two of them, and after a fault with one.
    EXPECT_TRUE(r.DetalleError.endsWith(QStringLiteral("* ERROR: ") + mensaje + kCRLF)) << r.DetalleError.toStdString();
    EXPECT_EQ(Filtraciones(e), QStringList());
  }
}

TEST_P(Autoriza, EventsDoNotStopTheAuthorisation) {
  ARCA_ENTORNO(e, GetParam());
  for (const QString& s : arcatest::LibroYDocumentos(0)) e.base->Ejecutar(s);
  // An event is a notice that comes with the service's answer; it must not be taken for an error
  // or an observation.
  e.arca.Evento(39, QStringLiteral("IMPORTANTE: se actualizo la version del servicio."));
  // A voucher in dollars at a rate within one unit of the official one.
  e.arca.UltimaCotizacion(QStringLiteral("DOL"), QStringLiteral("1000.50"));
  fe::clsCpteElect b = arcatest::Factura(QStringLiteral("B"), 1);
  b.idMonedaAFIP = QStringLiteral("DOL");
  // The rate is 0.50 above the official 1000.50, inside the margin of one unit, and goes out with
  // two decimals as 1001.00.
  b.cotizacionMonedaAFIP = QStringLiteral("1001.000");
  const fe::ResCpteEleC r = AutorizaYGraba(b);
  EXPECT_TRUE(r.success) << r.mensaje.toStdString() << r.DetalleError.toStdString();
  const ServidorArca::ComprobanteRecibido p = e.arca.Comprobantes().last();
  EXPECT_EQ(p.detalle.value(QStringLiteral("MonId")), QStringLiteral("DOL"));
  EXPECT_EQ(p.detalle.value(QStringLiteral("MonCotiz")), QStringLiteral("1001.00"));
  // This element goes with a voucher in foreign currency; the one in pesos in the first test has
  // none.
  EXPECT_EQ(p.detalle.value(QStringLiteral("CanMisMonExt")), QStringLiteral("S"));
}

TEST_P(Autoriza, TheRequestCarriesWhatTheVoucherHolds) {
  using Campos = QMap<QString, QString>;
  struct Caso {
    const char* nombre;
    int tipoServicio;  // the service's type code of the voucher
    std::function<void(fe::clsCpteElect&)> prepara;
    // Only the elements listed here are compared, while the three lists below are compared whole
    // and in order. An empty list therefore states that the voucher must carry none of that kind.
    Campos detalle;  // elements of the detail that must read so
    QList<Campos> iva;
    QList<Campos> asociados;
    QList<Campos> opcionales;
  };
  const auto iva = [](const char* id, const char* base, const char* importe) {
    return Campos{{QStringLiteral("Id"), QString::fromLatin1(id)},
                  {QStringLiteral("BaseImp"), QString::fromLatin1(base)},
                  {QStringLiteral("Importe"), QString::fromLatin1(importe)}};
  };
  // The VAT line of the unchanged voucher, 1000.00 at 21 per cent, for the cases that leave the
  // amounts alone.
  const Campos base = iva("5", "1000.00", "210.00");
  const auto opcional = [](const char* id, const char* valor) {
    return Campos{{QStringLiteral("Id"), QString::fromLatin1(id)}, {QStringLiteral("Valor"), QString::fromLatin1(valor)}};
  };
  const std::vector<Caso> casos = {
      {"letter C: the untaxed amount joins the taxed one, no VAT", 11,
       [](fe::clsCpteElect& c) {
         c.Letra = QStringLiteral("C");
         // The 100 and the 20 go together as ImpNeto 120.00, and ImpTotConc is the plain text 0
         // without decimals. The VAT base and amount of the default voucher must be cleared, or
         // they would no longer agree with the total of 120.
         c.importeNetoGravado = vb::Currency(100);
         c.importeNetoNoGravado = vb::Currency(20);
         c.importeNetoGravadoBI1 = vb::Currency();
         c.importeIva1 = vb::Currency();
         c.importeTotal = vb::Currency(120);
       },
       {{QStringLiteral("ImpTotConc"), QStringLiteral("0")}, {QStringLiteral("ImpNeto"), QStringLiteral("120.00")},
        {QStringLiteral("ImpIVA"), QStringLiteral("0.00")}},
       {}, {}, {}},
      {"no VAT amounts: one line at rate 0", 6,
       [](fe::clsCpteElect& c) {
         // With no VAT base and no VAT amount the single line takes its base from the taxed net,
         // 100.00, under code 3, the one of rate 0.
         c.importeNetoGravado = vb::Currency(100);
         c.importeNetoGravadoBI1 = vb::Currency();
         c.importeIva1 = vb::Currency();
         c.importeTotal = vb::Currency(100);
       },
       {{QStringLiteral("ImpNeto"), QStringLiteral("100.00")}}, {iva("3", "100.00", "0.00")}, {}, {}},
      {"two rates: lines 1 and 3 in order", 6,
       [](fe::clsCpteElect& c) {
         // The bases add up to 300 and the VAT to 42: 21 per cent of 100 is 21, and 10.5 per cent
         // of 200 is 21 as well, so the total is 342. The second rate's amounts stay at zero and
         // give no line.
         c.importeNetoGravado = vb::Currency(300);
         c.importeNetoGravadoBI1 = vb::Currency(100);
         c.importeIva1 = vb::Currency(21);
         c.importeNetoGravadoBI3 = vb::Currency(200);
         c.importeIva3 = vb::Currency(21);
         c.AlicIva3 = vb::Currency::FromInvariantText(QStringLiteral("10.5"));
         c.importeTotal = vb::Currency(342);
       },
       {{QStringLiteral("ImpIVA"), QStringLiteral("42.00")}}, {iva("5", "100.00", "21.00"), iva("4", "200.00", "21.00")}, {}, {}},
      {"receiver not identified", 6,
       [](fe::clsCpteElect& c) { c.nroDocCliente = QStringLiteral("99.999.999"); },
       {{QStringLiteral("DocTipo"), QStringLiteral("99")}, {QStringLiteral("DocNro"), QStringLiteral("0")}}, {base}, {}, {}},
      {"services with their dates", 6,
       [](fe::clsCpteElect& c) {
         // Concept 2 brings in the two dates of the service and the due date of the payment, each
         // passed on as yyyyMMdd.
         c.concepto = 2;
         c.fechaServicioDesde = QStringLiteral("20240101");
         c.fechaServicioHasta = QStringLiteral("20240131");
         c.fechaVencimientoPago = QStringLiteral("20240215");
       },
       {{QStringLiteral("Concepto"), QStringLiteral("2")}, {QStringLiteral("FchServDesde"), QStringLiteral("20240101")},
        {QStringLiteral("FchServHasta"), QStringLiteral("20240131")}, {QStringLiteral("FchVtoPago"), QStringLiteral("20240215")}},
       {base}, {}, {}},
      {"SME credit invoice A", 201,
       [](fe::clsCpteElect& c) {
         c.Letra = QStringLiteral("A");
         c.tipoDocCliente = QStringLiteral("1");
         c.nroDocCliente = QStringLiteral("30712345671");
         c.CondIVACliente = QStringLiteral("1");
         c.pEsMiPyMEsFCE = true;
         c.CbuEmisor = QStringLiteral("0110599520000001234567");
         // The blanks around the value are dropped before it is sent. The account goes first as
         // optional 2101 and the transmission system second as 27; the order matters because the
         // lists are compared as they come.
         c.SistemaDeTransmisionMiPymeFCE = QStringLiteral(" SCA ");
       },
       {{QStringLiteral("DocTipo"), QStringLiteral("80")}}, {base}, {},
       {opcional("2101", "0110599520000001234567"), opcional("27", "SCA")}},
      {"SME credit note on a rejected invoice", 203,
       [](fe::clsCpteElect& c) {
         c.TC = QStringLiteral("NC");
         c.Letra = QStringLiteral("A");
         c.tipoDocCliente = QStringLiteral("1");
         c.nroDocCliente = QStringLiteral("30712345671");
         c.CondIVACliente = QStringLiteral("1");
         c.pEsMiPyMEsFCE = true;
         // The invoice the note applies to gets its code from the same table and SME flag, so FC
         // with letter A becomes 201. Its point of sale and number lose their leading zeros, 0004
         // to 4 and 00000007 to 7.
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0004");
         c.NumeroAplicacion = QStringLiteral("00000007");
         c.FechaAplicacion = QStringLiteral("20240110");
         // The rejection is told with optional 22 and the value S; the account and the
         // transmission system, which the SME invoice carries, are not among this note's
         // optionals.
         c.AplicacionMiPymeRechazado = true;
       },
       {}, {base}, {{{QStringLiteral("Tipo"), QStringLiteral("201")}, {QStringLiteral("PtoVta"), QStringLiteral("4")},
             {QStringLiteral("Nro"), QStringLiteral("7")}, {QStringLiteral("Cuit"), arcatest::kCuitPlano},
             {QStringLiteral("CbteFch"), QStringLiteral("20240110")}}},
       {opcional("22", "S")}},
      {"credit note B on its invoice: four values, no date", 8,
       [](fe::clsCpteElect& c) {
         c.TC = QStringLiteral("NC");
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0004");
         c.NumeroAplicacion = QStringLiteral("00000009");
         // The date is filled in on purpose: outside the SME regime it is not sent, and the
         // associated voucher below has no CbteFch.
         c.FechaAplicacion = QStringLiteral("20240110");
       },
       {}, {base}, {{{QStringLiteral("Tipo"), QStringLiteral("6")}, {QStringLiteral("PtoVta"), QStringLiteral("4")},
             {QStringLiteral("Nro"), QStringLiteral("9")}, {QStringLiteral("Cuit"), arcatest::kCuitPlano}}},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    for (const QString& s : arcatest::LibroYDocumentos(41)) e.base->Ejecutar(s);
    // Each case has its own type at the service, and the counters run by type, so the right one
    // must stand at 41 for number 42 to pass.
    e.arca.UltimoAutorizado(c.tipoServicio, 4, 41);
    fe::clsCpteElect cpte = arcatest::Factura(QStringLiteral("B"), 42);
    c.prepara(cpte);
    const fe::ResCpteEleC r = AutorizaYGraba(cpte);
    EXPECT_TRUE(r.success) << r.mensaje.toStdString();
    ASSERT_EQ(e.arca.Comprobantes().size(), 1);
    const ServidorArca::ComprobanteRecibido p = e.arca.Comprobantes().last();
    EXPECT_EQ(p.resultado, QStringLiteral("A")) << p.observaciones.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.cabecera.value(QStringLiteral("CbteTipo")), QString::number(c.tipoServicio));
    // An element the service did not receive reads as an empty text, so a missing one fails
    // against its expected value.
    for (auto it = c.detalle.cbegin(); it != c.detalle.cend(); ++it) EXPECT_EQ(p.detalle.value(it.key()), it.value()) << it.key().toStdString();
    // The same list is filled and cleared for the VAT lines, the associated vouchers and the
    // optionals, so that each kind is compared in one go, count and order included.
    QList<Campos> leidas;
    for (const auto& l : p.iva) leidas << l.campos;
    EXPECT_EQ(leidas, c.iva);
    leidas.clear();
    for (const auto& l : p.asociados) leidas << l.campos;
    EXPECT_EQ(leidas, c.asociados);
    leidas.clear();
    for (const auto& l : p.opcionales) leidas << l.campos;
    EXPECT_EQ(leidas, c.opcionales);
    EXPECT_EQ(r.DetalleError, QString()) << "the success closed the log";
  }
}

TEST_P(Autoriza, ARunTimeErrorGoesToTheErrorDialogAndDropsTheTicket) {
  for (const bool desatendida : {false, true}) {
    SCOPED_TRACE(desatendida ? "vouchers issued automatically" : "at the window");
    ARCA_ENTORNO(e, GetParam());
    for (const QString& s : arcatest::LibroYDocumentos(41)) e.base->Ejecutar(s);
    e.arca.UltimoAutorizado(6, 4, 41);
    // With the flag set nobody is expected at the window, and the outcome is reported differently,
    // as the two branches at the end of the loop show.
    ModGlobal::Estado().pAUTOCptes = desatendida;
    // A tribute on a voucher without a taxed amount: its rate cannot be worked out.
    fe::clsCpteElect cpte = arcatest::Factura(QStringLiteral("B"), 42);
    // The rate of a tribute is its amount over the taxed net, here 3 over 0, so the error arises
    // while the request is being built and before it is sent.
    cpte.importeNetoGravado = vb::Currency();
    cpte.importePercepciones = vb::Currency(3);
    // The answer to the error dialog must be waiting before the call. That no answer is pending
    // afterwards proves the dialog was shown, in both modes.
    e.puesto.operador.ResponderMsgBox(ui::vbAbort);
    const fe::ResCpteEleC r = AutorizaYGraba(cpte);
    EXPECT_EQ(e.puesto.operador.Pendientes(), 0);
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(QFile::exists(e.ArchivoTicket())) << "the saved ticket is dropped";
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FECAESolicitar")), 0);
    EXPECT_TRUE(r.DetalleError.contains(QStringLiteral("* Verifique el CUIT ") + arcatest::kCuit)) << r.DetalleError.toStdString();
    const auto avisos = e.puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal);
    // Unattended, a notice of five seconds appears and the message itself carries the whole
    // detail, with the paths of the certificate and the key file. At the window no such notice
    // appears, the message is empty, and the detail has the steps logged up to the error.
    if (desatendida) {
      ASSERT_EQ(avisos.size(), 1u);
      EXPECT_EQ(avisos[0].titulo, QStringLiteral("ATENCION"));
      EXPECT_EQ(avisos[0].segundos, 5);
      EXPECT_EQ(r.DetalleError, r.mensaje);
      EXPECT_TRUE(r.mensaje.contains(QStringLiteral("* ") + e.certificado.certificado + QStringLiteral(" CLAVE ") + e.certificado.clave));
    } else {
      EXPECT_TRUE(avisos.empty());
      EXPECT_EQ(r.mensaje, QString());
      EXPECT_TRUE(r.DetalleError.contains(QStringLiteral("Agregando Percepciones\r\n")));
      EXPECT_TRUE(r.DetalleError.contains(QString(53, QLatin1Char('*')) + QStringLiteral("\r\n")));
    }
    ModGlobal::Estado().pAUTOCptes = false;
  }
}

TEST_P(Autoriza, ARateRefusalNamesTheRateSentAndTheOfficialOne) {
  ARCA_ENTORNO(e, GetParam());
  for (const QString& s : arcatest::LibroYDocumentos(0)) e.base->Ejecutar(s);
  // The day's rate that the authorisation reads differs from the one the service checks against.
  const QString ayer = e.puesto.reloj.Now().date().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
  // The voucher is dated yesterday, and 1000.500 is within one unit of that day's 1000.00, so the
  // check before sending lets it through. The service compares it with its latest rate, 1005.00,
  // which is 4.50 away, and refuses it.
  e.arca.Cotizacion(QStringLiteral("DOL"), ayer, QStringLiteral("1000.00"));
  e.arca.UltimaCotizacion(QStringLiteral("DOL"), QStringLiteral("1005.00"));
  fe::clsCpteElect b = arcatest::Factura(QStringLiteral("B"), 1);
  b.fechaComprobante = ayer;
  b.idMonedaAFIP = QStringLiteral("DOL");
  b.cotizacionMonedaAFIP = QStringLiteral("1000.500");
  const fe::ResCpteEleC r = AutorizaYGraba(b);
  EXPECT_FALSE(r.success);
  // The official rate named is the 1000.00 read before sending, not the service's 1005.00. The
  // rate sent is written with a point, as it went in the request, while the official one follows
  // the workstation's format.
  EXPECT_EQ(r.mensaje, QStringLiteral("ARCA rechazo el comprobante:") + kCRLF +
                           QStringLiteral("[10240] La cotizacion informada MonCotiz no se corresponde con la cotizacion oficial.") +
                           kCRLF + QStringLiteral("Se envio cotizacion 1000.50 y la oficial de ARCA es ") +
                           vb::Format(vb::Variant(1000.0), QStringLiteral("0.00")) + QStringLiteral(".") + kCRLF);
  // The rejected exchange is kept on disk for support, so the search for secrets that follows
  // covers this file too.
  EXPECT_TRUE(QFile::exists(e.puesto.CarpetaDatos() + fe::kArchivoUltimoRechazo));
  EXPECT_EQ(Filtraciones(e), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, Autoriza, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
