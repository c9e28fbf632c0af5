// The readers of the tax authority's answers: a tag's value, the code-and-message lines of the
// error, observation and event groups, the entities, and the removal of the access ticket from
// a text about to be stored; on answers as the domestic and export services write them.
#include <gtest/gtest.h>

#include "einvoice/XmlARCA.h"

namespace {

namespace fe = ModFacturacionElectronica;

// A voucher the domestic service refused: two observations, one error, one event, entities in
// the messages.
const QString kRechazoWSFE = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
    "<FECAESolicitarResponse xmlns=\"http://ar.gov.afip.dif.FEV1/\"><FECAESolicitarResult><FeCabResp><Cuit>20123456786</Cuit>"
    "<PtoVta>4</PtoVta><CbteTipo>6</CbteTipo><FchProceso>20240115103000</FchProceso><CantReg>1</CantReg>"
    "<Resultado>R</Resultado><Reproceso>N</Reproceso></FeCabResp><FeDetResp><FECAEDetResponse><Concepto>1</Concepto>"
    "<DocTipo>96</DocTipo><DocNro>30111222</DocNro><CbteDesde>13</CbteDesde><CbteHasta>13</CbteHasta>"
    "<CbteFch>20240115</CbteFch><Resultado>R</Resultado><Observaciones><Obs><Code>10242</Code>"
    "<Msg> El campo Condicion Frente al IVA del receptor es obligatorio </Msg></Obs><Obs><Code>10013</Code>"
    "<Msg>Para comprobantes clase B el DocTipo debe ser &lt;&gt; 80 &amp; el importe &lt; 10000000</Msg></Obs>"
    "</Observaciones><CAE></CAE><CAEFchVto></CAEFchVto></FECAEDetResponse></FeDetResp><Events><Evt><Code>58</Code>"
    "<Msg>Recuerde &quot;actualizar&quot; el sistema &apos;antes&apos; del 01/04</Msg></Evt></Events><Errors><Err>"
    "<Code>10016</Code><Msg>El numero o fecha del comprobante no se corresponde con el proximo a autorizar. "
    "Consultar metodo FECompUltimoAutorizado.</Msg></Err></Errors></FECAESolicitarResult></FECAESolicitarResponse>"
    "</soap:Body></soap:Envelope>");

// An export voucher the export service refused; its empty event group reads 0.
const QString kRechazoWSFEX = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><FEXAuthorizeResponse xmlns=\"http://ar.gov.afip.dif.fexv1/\"><FEXAuthorizeResult><FEXResultAuth>"
    "<Id>7</Id><Cuit>20123456786</Cuit><Cae></Cae><Resultado>R</Resultado></FEXResultAuth><FEXErr><ErrCode>1560</ErrCode>"
    "<ErrMsg>El campo Incoterms es obligatorio &amp; debe ser FOB, CIF, ...</ErrMsg></FEXErr><FEXEvents><EventCode>0"
    "</EventCode><EventMsg>Ok</EventMsg></FEXEvents></FEXAuthorizeResult></FEXAuthorizeResponse></soap:Body>"
    "</soap:Envelope>");

// The reader looks for the first opening tag in any letter case, then for the closing tag after
// it, and returns what lies between. In "</CAE><CAE>74123" the only closing tag comes first, so
// the value is empty.
TEST(XmlARCA, TheValueOfATag) {
  struct Caso {
    const char* nombre;
    // Both tags are passed whole, angle brackets included; this keeps "<CAE>" from matching
    // "<CAEFchVto>", which stands right after it in the refused voucher.
    QString xml, apertura, cierre, valor;
  } casos[] = {
      {"the voucher's result", kRechazoWSFE, "<Resultado>", "</Resultado>", "R"},
      {"the first of two occurrences", "<Code>1</Code><Code>2</Code>", "<Code>", "</Code>", "1"},
      {"the opening tag in other letter case", "<cbtefch>20240115</CBTEFCH>", "<CbteFch>", "</CbteFch>", "20240115"},
      {"the closing tag only before the opening one", "</CAE><CAE>74123", "<CAE>", "</CAE>", ""},
      {"no opening tag", kRechazoWSFE, "<CAEX>", "</CAEX>", ""},
      {"an empty element", kRechazoWSFE, "<CAE>", "</CAE>", ""},
      {"blanks and entities stay", "<Msg> a &amp; b </Msg>", "<Msg>", "</Msg>", " a &amp; b "},
      {"the receiver VAT condition of a request", "<FECAEDetRequest><CondicionIVAReceptorId>5</CondicionIVAReceptorId>",
       "<CondicionIVAReceptorId>", "</CondicionIVAReceptorId>", "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // An absent tag, an unclosed one and an empty element all give an empty text, so a caller
    // cannot tell them apart by the value. The value also comes back raw: " a &amp; b " keeps its
    // blanks and its entity, and unescaping it is a separate step.
    EXPECT_EQ(fe::ValorTagXML(c.xml, c.apertura, c.cierre), c.valor);
  }
}

// Errors come first and observations after them, although the answer carries the observations
// earlier: 10016 stands last in the XML and first in the result. Events go to the second argument,
// apart from the reasons for the refusal.
TEST(XmlARCA, TheMessagesOfARefusedDomesticVoucher) {
  // The variable starts with a text to prove that the call replaces its content; if it appended,
  // "left over" would stand before event 58.
  QString eventos = QStringLiteral("left over");
  // Messages are trimmed and unescaped on the way: the blanks around the text of 10242 go, and
  // "&lt;&gt; 80 &amp;" becomes "<> 80 &". Each line, the last one included, ends in CR LF.
  EXPECT_EQ(fe::MensajesRespuestaARCA(kRechazoWSFE, eventos),
            QStringLiteral("[10016] El numero o fecha del comprobante no se corresponde con el proximo a autorizar. "
                           "Consultar metodo FECompUltimoAutorizado.\r\n"
                           "[10242] El campo Condicion Frente al IVA del receptor es obligatorio\r\n"
                           "[10013] Para comprobantes clase B el DocTipo debe ser <> 80 & el importe < 10000000\r\n"));
  EXPECT_EQ(eventos, QStringLiteral("[58] Recuerde \"actualizar\" el sistema 'antes' del 01/04\r\n"));
}

// The export service names its tags differently (FEXErr with ErrCode and ErrMsg), and the same
// call reads them without being told which service answered.
TEST(XmlARCA, TheMessagesOfARefusedExportVoucher) {
  QString eventos;
  EXPECT_EQ(fe::MensajesRespuestaARCA(kRechazoWSFEX, eventos),
            QStringLiteral("[1560] El campo Incoterms es obligatorio & debe ser FOB, CIF, ...\r\n"));
  // The event group is present with code 0 and the message Ok; code 0 means nothing to report, so
  // no line is made.
  EXPECT_EQ(eventos, QString());
}

// Changing the case of the whole answer changes tags, entity names such as &LT; and messages
// together. The characters the entities stand for have no case, so reading the changed answer must
// equal changing the lines read from the original.
TEST(XmlARCA, TagsInAnyLetterCase) {
  QString eventosMayusculas, eventosMinusculas;
  const QString mayusculas = fe::MensajesRespuestaARCA(kRechazoWSFE.toUpper(), eventosMayusculas);
  const QString minusculas = fe::MensajesRespuestaARCA(kRechazoWSFE.toLower(), eventosMinusculas);
  QString eventos;
  const QString original = fe::MensajesRespuestaARCA(kRechazoWSFE, eventos);
  EXPECT_EQ(mayusculas, original.toUpper());
  EXPECT_EQ(minusculas, original.toLower());
  EXPECT_EQ(eventosMayusculas, eventos.toUpper());
  EXPECT_EQ(eventosMinusculas, eventos.toLower());
}

// Here the names are passed without brackets, and the group name must match whole: "Err" does not
// match the wrapper "Errors", whose own code 9 gives no line.
TEST(XmlARCA, TheLinesOfAGroup) {
  struct Caso {
    const char* nombre;
    QString xml, lineas;
  } casos[] = {
      {"two errors in document order", "<Errors><Err><Code>10016</Code><Msg>uno</Msg></Err><Err><Code>600</Code>"
                                       "<Msg>dos</Msg></Err></Errors>",
       "[10016] uno\r\n[600] dos\r\n"},
      {"code 0 and OK", "<Errors><Err><Code>0</Code><Msg>OK</Msg></Err></Errors>", ""},
      {"code 0 whatever its message", "<Err><Code> 0 </Code><Msg>algo salio mal</Msg></Err>", ""},
      {"no code, a message", "<Err><Msg>Sin codigo</Msg></Err>", "Sin codigo\r\n"},
      {"a code, no message", "<Err><Code>501</Code></Err>", "[501] \r\n"},
      {"neither", "<Err></Err>", ""},
      {"a group never closed", "<Err><Code>1</Code><Msg>a</Msg></Err><Err><Code>2</Code>", "[1] a\r\n"},
      {"the wrapper is not a group", "<Errors><Code>9</Code><Msg>x</Msg></Errors>", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The code decides the line. It is trimmed before it is compared, so " 0 " drops the group
    // even when its message reports a failure. Without a code the message stands alone, with no
    // brackets; with a code and no message the line is "[501] ", its blank kept; with neither
    // there is no line. A group without its closing tag is skipped, so code 2 is lost while the
    // complete group before it still gives "[1] a".
    EXPECT_EQ(fe::ListaMensajesXML(c.xml, QStringLiteral("Err"), QStringLiteral("Code"), QStringLiteral("Msg")), c.lineas);
  }
}

// Each entity is resolved once only. "&amp;lt;" must end as "&lt;"; replacing &amp; before &lt; in
// successive passes would turn it into "<" and change the message.
TEST(XmlARCA, TheEntities) {
  struct Caso {
    const char* nombre;
    QString texto, resultado;
  } casos[] = {
      {"the five", "&lt;a&gt; &quot;b&quot; &apos;c&apos; d &amp; e", "<a> \"b\" 'c' d & e"},
      {"in other letter case", "&LT;x&Gt; &AMP;", "<x> &"},
      {"an escaped entity becomes the entity's text", "&amp;lt;", "&lt;"},
      {"no entity", "Factura B 0004-00000013", "Factura B 0004-00000013"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(fe::DesescapaXML(c.texto), c.resultado);
  }
}

// Token and Sign go with their tags and content, whatever the prefix, letter case or attributes,
// and also when self-closed; the neighbours stay, so the stored request still shows its Cuit.
TEST(XmlARCA, TheAccessTicketNeverStays) {
  struct Caso {
    const char* nombre;
    QString texto, resultado;
  } casos[] = {
      {"the authorisation of a domestic request",
       "<ar:FECAESolicitar><ar:Auth><ar:Token>PD94bWwg+/=</ar:Token><ar:Sign>c2lnbg==</ar:Sign><ar:Cuit>20123456786</ar:Cuit>"
       "</ar:Auth></ar:FECAESolicitar>",
       "<ar:FECAESolicitar><ar:Auth><ar:Cuit>20123456786</ar:Cuit></ar:Auth></ar:FECAESolicitar>"},
      {"no prefix, other letter case, attributes", "<Auth><TOKEN a=\"1\">t</token><sign>\ns\n</SIGN></Auth>", "<Auth></Auth>"},
      {"an empty element", "<Auth><Token/><Sign /></Auth>", "<Auth></Auth>"},
      {"a ticket carried as text", "<loginCmsReturn>&lt;credentials&gt;&lt;token&gt;PD94&lt;/token&gt;&lt;sign&gt;c2ln"
                                   "&lt;/sign&gt;&lt;/credentials&gt;</loginCmsReturn>",
       "<loginCmsReturn>&lt;credentials&gt;&lt;/credentials&gt;</loginCmsReturn>"},
      {"a request cut inside the token", "<Auth><Token>PD94bWwgdmVyc2lvbj0i", "<Auth>"},
      {"names that only begin alike stay", "<SignedData>x</SignedData><Tokens>2</Tokens>",
       "<SignedData>x</SignedData><Tokens>2</Tokens>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The login answer carries the ticket as escaped text, so "&lt;token&gt;" has to be matched as
    // well as "<token>". When the text ends inside the token, everything from the opening tag on
    // is removed, since waiting for a closing tag would leave part of the ticket. The name must
    // end where Token or Sign ends: SignedData and Tokens keep their content.
    EXPECT_EQ(fe::QuitaCredencialesXML(c.texto), c.resultado);
  }
}

}  // namespace
