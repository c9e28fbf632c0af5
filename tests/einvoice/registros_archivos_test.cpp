// The files an authorisation leaves in the workstation's data folder: the receiver VAT-condition
// audit log, the last rejection and the exception record of the service components; each
// owner-only, rolled where it grows, and never holding the access ticket's token and sign nor
// the issuer's key, also after a real failed call to the tax authority's services on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Arca.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/ExcepcionServicio.h"
#include "platform/shell/Shell.h"
#include "support/Puesto.h"

namespace {

namespace fe = ModFacturacionElectronica;
using qxtest::Motor;
using qxtest::ServidorArca;

QString Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Lineas(const QString& ruta) {
  QStringList l = Lee(ruta).split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

void EsperaSoloDelDueno(const QString& ruta) {
  const QFileInfo info(ruta);
  ASSERT_TRUE(info.exists()) << ruta.toStdString();
  EXPECT_EQ(info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions())
      << ruta.toStdString();
}

void Rellena(const QString& ruta, qint64 tamano) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(tamano, 'x'));
}

// A request of the domestic service as the authorisation sends it.
QString Pedido(const QString& condicion) {
  return QStringLiteral("<soap:Envelope><soap:Body><FECAESolicitar><Auth><Token>PD94</Token><Sign>c2ln</Sign>"
                        "<Cuit>20123456786</Cuit></Auth><FeCAEReq><FeDetReq><FECAEDetRequest><DocTipo>96</DocTipo>") +
         condicion + QStringLiteral("</FECAEDetRequest></FeDetReq></FeCAEReq></FECAESolicitar></soap:Body></soap:Envelope>");
}

void Audita(const QString& esperada, const QString& pedido) {
  fe::GrabaAuditoriaCondIVA(QStringLiteral(" PRODUCCION "), QStringLiteral("20123456786"), 6, QStringLiteral("4"), 13, 96,
                            QStringLiteral("30111222"), QStringLiteral("5 "), esperada, pedido,
                            QStringLiteral("74123456789012"), QStringLiteral("A"));
}

TEST(ArchivosARCA, TheAuditLogComparesTheReceiverVATConditionSent) {
  qxtest::Puesto puesto;
  struct Caso {
    const char* nombre;
    QString esperada, etiqueta, enviada, auditoria;
  } casos[] = {
      {"sent as expected", "5", "<CondicionIVAReceptorId>5</CondicionIVAReceptorId>", "5", "OK"},
      {"sent another", "5", "<CondicionIVAReceptorId>1</CondicionIVAReceptorId>", "1", "REVISAR"},
      {"not sent", "5", "", "", "REVISAR"},
      {"nothing expected, nothing sent", "", "", "", "REVISAR"},
      {"blanks and letter case", " 5", "<condicionivareceptorid> 5 </CONDICIONIVARECEPTORID>", "5", "OK"},
  };
  for (const Caso& c : casos) Audita(c.esperada, Pedido(c.etiqueta));

  const QString ruta = puesto.CarpetaDatos() + fe::kArchivoAuditoria;
  EsperaSoloDelDueno(ruta);
  const QStringList lineas = Lineas(ruta);
  ASSERT_EQ(lineas.size(), 1 + static_cast<qsizetype>(std::size(casos)));
  EXPECT_EQ(lineas.first(), fe::kCabeceraAuditoria);
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nombre);
    EXPECT_EQ(lineas.at(static_cast<qsizetype>(i) + 1),
              QStringLiteral("2024-01-15 10:30:00;PRODUCCION;20123456786;6;4;13;96;30111222;5;%1;%2;74123456789012;A;%3")
                  .arg(casos[i].esperada.trimmed(), casos[i].enviada, casos[i].auditoria));
  }
  EXPECT_FALSE(Lee(ruta).contains(QLatin1String("PD94")));
  EXPECT_FALSE(QFile::exists(puesto.CarpetaDatos() + fe::kArchivoAuditoriaAnterior));
}

TEST(ArchivosARCA, TheAuditLogRollsAtTenMebibytes) {
  qxtest::Puesto puesto;
  const QString ruta = puesto.CarpetaDatos() + fe::kArchivoAuditoria;
  const QString anterior = puesto.CarpetaDatos() + fe::kArchivoAuditoriaAnterior;

  // One byte short: the line is appended.
  Rellena(ruta, fe::kTamanoRolado - 1);
  Audita(QStringLiteral("5"), Pedido(QString()));
  EXPECT_FALSE(QFile::exists(anterior));
  EXPECT_GT(QFileInfo(ruta).size(), fe::kTamanoRolado);

  // At the size: rolled over an older previous log; the new log starts with its header.
  Rellena(ruta, fe::kTamanoRolado);
  Rellena(anterior, 10);
  Audita(QStringLiteral("5"), Pedido(QString()));
  EXPECT_EQ(QFileInfo(anterior).size(), fe::kTamanoRolado);
  const QStringList lineas = Lineas(ruta);
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas.at(0), fe::kCabeceraAuditoria);
  EXPECT_TRUE(lineas.at(1).endsWith(QLatin1String(";REVISAR")));
}

TEST(ArchivosARCA, TheLastRejectionHoldsOnlyTheLastOne) {
  qxtest::Puesto puesto;
  EXPECT_FALSE(fe::GrabaUltimoRechazo(QStringLiteral("WSFEv1"), Pedido(QString()), QStringLiteral("<primero/>")).isEmpty());
  puesto.reloj.Advance(61 * 1000);
  const QString ruta = fe::GrabaUltimoRechazo(QStringLiteral("WSFEXv1"), Pedido(QStringLiteral("<x>&amp;</x>")),
                                              QStringLiteral("<FEXErr><ErrCode>1560</ErrCode></FEXErr>"));
  EXPECT_EQ(ruta, puesto.CarpetaDatos() + fe::kArchivoUltimoRechazo);
  EsperaSoloDelDueno(ruta);
  EXPECT_EQ(Lineas(ruta),
            (QStringList{"15/01/2024 10:31:01 QX_CARGAVTA WSFEXv1",
                         "REQ:<soap:Envelope><soap:Body><FECAESolicitar><Auth><Cuit>20123456786</Cuit></Auth><FeCAEReq>"
                         "<FeDetReq><FECAEDetRequest><DocTipo>96</DocTipo><x>&amp;</x></FECAEDetRequest></FeDetReq>"
                         "</FeCAEReq></FECAESolicitar></soap:Body></soap:Envelope>",
                         "RESP:<FEXErr><ErrCode>1560</ErrCode></FEXErr>"}));
}

// A data folder that cannot be made (its parent is a file): the rejection goes to the
// workstation's temporary folder; with neither, nothing is written and the path is empty. The
// audit line and the exception record are dropped without a word.
TEST(ArchivosARCA, AFolderThatCannotBeWritten) {
  qxtest::Puesto puesto;
  Rellena(puesto.CarpetaDatos() + QStringLiteral("archivo"), 1);
  auto& carpetas = shell::Services::Actual().folders();
  carpetas.SetOverride(shell::Folder::Data, puesto.CarpetaDatos() + QStringLiteral("archivo/datos"));

  const QString ruta = fe::GrabaUltimoRechazo(QStringLiteral("WSFEv1"), Pedido(QString()), QStringLiteral("<r/>"));
  EXPECT_EQ(ruta, puesto.CarpetaTemporal() + fe::kArchivoUltimoRechazo);
  EsperaSoloDelDueno(ruta);

  carpetas.SetOverride(shell::Folder::Temp, puesto.CarpetaDatos() + QStringLiteral("archivo/tmp"));
  EXPECT_EQ(fe::GrabaUltimoRechazo(QStringLiteral("WSFEv1"), Pedido(QString()), QStringLiteral("<r/>")), QString());

  Audita(QStringLiteral("5"), Pedido(QString()));
  einvoice::WSFEv1 wsfe;
  wsfe.Excepcion = QStringLiteral("El servicio respondio con el error HTTP 500.");
  fe::GrabaExcepcionServicio(wsfe);
  EXPECT_FALSE(QFileInfo::exists(puesto.CarpetaDatos() + QStringLiteral("archivo/datos")));
}

// The line writer as the export log uses it: lines appended to a file it makes owner-only, or
// the file's content replaced; pending window events run at every line.
TEST(ArchivosARCA, TheLineWriter) {
  qxtest::Puesto puesto;
  const QString ruta = puesto.CarpetaDatos() + QStringLiteral("FC_EXPORTACION_0004.log");
  const int antes = puesto.eventos.Veces();
  fe::AgregaLineaArchivo(ruta, QStringLiteral("Solicitando CAE"), false);
  fe::AgregaLineaArchivo(ruta, QString(), false);
  fe::AgregaLineaArchivo(ruta, QStringLiteral("Cami\u00f3n 0004-00000013"), false);
  EXPECT_EQ(Lee(ruta), QStringLiteral("Solicitando CAE\r\n\r\nCami\u00f3n 0004-00000013\r\n"));
  EsperaSoloDelDueno(ruta);
  fe::AgregaLineaArchivo(ruta, QStringLiteral("Resultado: R"), true);
  EXPECT_EQ(Lee(ruta), QStringLiteral("Resultado: R\r\n"));
  EsperaSoloDelDueno(ruta);
  EXPECT_EQ(puesto.eventos.Veces() - antes, 4);
}

class RegistrosARCA : public ::testing::TestWithParam<Motor> {};

// A real call that the domestic service refuses, after a real login: the exception record and
// the rejection file keep the call's texts, without the ticket's token and sign (the request as
// it went out carries both) and without the issuer's key.
TEST_P(RegistrosARCA, AFailedCallLeavesNoSecretInTheRecords) {
  ARCA_ENTORNO(e, GetParam());
  fe::ConfiguracionARCA cfg;
  fe::ResCpteEleC res;
  ASSERT_TRUE(fe::CreaComponentesARCA(res)) << res.mensaje.toStdString();
  ASSERT_TRUE(fe::LeeConfiguracionARCA(QString(), cfg, res)) << res.mensaje.toStdString();
  auto& c = fe::ComponentesARCA::Actual();
  ASSERT_TRUE(fe::ObtieneTicketAcceso(cfg, *c.gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res)) << res.mensaje.toStdString();
  ASSERT_TRUE(fe::ConectaServicioARCA(cfg, *c.gWSFEv1, res)) << res.mensaje.toStdString();
  einvoice::WSFEv1& wsfe = *c.gWSFEv1;

  e.arca.Falla(QStringLiteral("FECompUltimoAutorizado"), ServidorArca::Modo::FallaSoap);
  wsfe.CompUltimoAutorizado(6, QStringLiteral("4"));
  ASSERT_FALSE(wsfe.Excepcion.isEmpty());
  const auto peticiones = e.arca.http().Peticiones();
  ASSERT_FALSE(peticiones.empty());
  wsfe.XMLRequest = QString::fromUtf8(peticiones.back().cuerpo);
  ASSERT_TRUE(wsfe.XMLRequest.contains(cfg.token));
  ASSERT_TRUE(wsfe.XMLRequest.contains(cfg.sign));
  wsfe.Traceback += QStringLiteral(" <Token>") + cfg.token + QStringLiteral("</Token>");

  fe::GrabaExcepcionServicio(wsfe);
  const QString rechazo = fe::GrabaUltimoRechazo(QStringLiteral("WSFEv1"), wsfe.XMLRequest, wsfe.XMLResponse);

  const QString excepciones = e.puesto.CarpetaDatos() + fe::kArchivoExcepciones;
  EsperaSoloDelDueno(excepciones);
  EsperaSoloDelDueno(rechazo);
  const QString registro = Lee(excepciones);
  EXPECT_TRUE(registro.startsWith(wsfe.Excepcion + QStringLiteral("\r\n"))) << registro.toStdString();
  EXPECT_TRUE(registro.contains(QLatin1String("<PtoVta>4</PtoVta><CbteTipo>6</CbteTipo>"))) << registro.toStdString();
  EXPECT_TRUE(registro.contains(wsfe.XMLResponse.left(40)));
  EXPECT_TRUE(Lee(rechazo).contains(QLatin1String("FECompUltimoAutorizado")));

  QStringList secretos = e.arca.Secretos();
  secretos << cfg.token << cfg.sign;
  for (const QString& linea : Lee(e.certificado.clave).split(QLatin1Char('\n')))
    if (linea.size() > 20 && !linea.startsWith(QLatin1String("-----"))) secretos << linea.trimmed();
  EXPECT_EQ(e.ArchivosCon(secretos, {cfg.rutaTicket}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, RegistrosARCA, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(ExcepcionServicio, OnlyAComponentThatFailedLeavesARecord) {
  qxtest::Puesto puesto;
  const QString ruta = puesto.CarpetaDatos() + fe::kArchivoExcepciones;
  einvoice::WSFEXv1 wsfex;
  wsfex.XMLRequest = QStringLiteral("<FEXDummy/>");
  wsfex.XMLResponse = QStringLiteral("<FEXDummyResponse/>");
  fe::GrabaExcepcionServicio(wsfex);
  EXPECT_FALSE(QFile::exists(ruta));

  wsfex.Excepcion = QStringLiteral("Error interno del servicio");
  wsfex.Traceback = QStringLiteral("HTTP 500");
  fe::GrabaExcepcionServicio(wsfex);
  fe::GrabaExcepcionServicio(wsfex);
  EXPECT_EQ(Lineas(ruta), (QStringList{"Error interno del servicio", "HTTP 500", "<FEXDummy/>", "<FEXDummyResponse/>",
                                       "Error interno del servicio", "HTTP 500", "<FEXDummy/>", "<FEXDummyResponse/>"}));
  EsperaSoloDelDueno(ruta);
}

TEST(ExcepcionServicio, TheRecordRollsAsTheAuditLogDoes) {
  qxtest::Puesto puesto;
  const QString ruta = puesto.CarpetaDatos() + fe::kArchivoExcepciones;
  const QString anterior = puesto.CarpetaDatos() + fe::kArchivoExcepcionesAnterior;
  Rellena(ruta, fe::kTamanoRolado);
  Rellena(anterior, 3);
  einvoice::WSFEv1 wsfe;
  wsfe.Excepcion = QStringLiteral("Tiempo de espera agotado");
  fe::GrabaExcepcionServicio(wsfe);
  EXPECT_EQ(QFileInfo(anterior).size(), fe::kTamanoRolado);
  EXPECT_EQ(Lineas(ruta), (QStringList{"Tiempo de espera agotado", "", "", ""}));
}

TEST(ExcepcionServicio, TheTextOfAnAnswer) {
  struct Caso {
    const char* nombre;
    vb::Variant valor;
    QString texto;
  } casos[] = {
      {"UTF-8 bytes with an accent", vb::Variant(QStringLiteral("Informaci\u00f3n del CAE").toUtf8()),
       QStringLiteral("Informaci\u00f3n del CAE")},
      {"UTF-8 bytes with a byte-order mark", vb::Variant(QByteArray("\xEF\xBB\xBF<r>\xC3\xB1</r>")), QStringLiteral("<r>\u00f1</r>")},
      {"ANSI bytes", vb::Variant(QByteArray("Cami\xF3n")), QStringLiteral("Cami\u00f3n")},
      {"no bytes", vb::Variant(QByteArray()), QString()},
      {"a text", vb::Variant(QStringLiteral("<FEDummyResponse/>")), QStringLiteral("<FEDummyResponse/>")},
      {"a number", vb::Variant(12), QStringLiteral("12")},
      {"Null", vb::Variant::Null(), QString()},
      {"Empty", vb::Variant(), QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(fe::TextoRespuestaUTF8(c.valor), c.texto);
  }
}

}  // namespace
