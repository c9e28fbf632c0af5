#pragma once
// A bare SOAP client of the tax authority's services for the tests of the stand-in itself
// (ServidorArca, FrenteArca, qx_arca_local): the login signed with OpenSSL (CMS SignedData of the
// access request, as the authority asks it), each request posted with libcurl trusting the test's
// authority, and the few request bodies the tests send. The program's own clients are tested
// elsewhere; this one knows nothing of them.
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pem.h>

#include <curl/curl.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

namespace arcasoap {

inline const QString kFEv1 = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
inline const QString kFEXv1 = QStringLiteral("http://ar.gov.afip.dif.fexv1/");

struct Respuesta {
  CURLcode error = CURLE_OK;  // the transport's result
  long estado = 0;            // the HTTP status
  QByteArray tipo, cuerpo;    // Content-Type and body
};

inline size_t RecibeCuerpo(char* datos, size_t tam, size_t n, void* destino) {
  static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tam * n));
  return tam * n;
}

// POSTs `sobre` to `url` as SOAP 1.1 (`accion` in SOAPAction), trusting the authority `ca` (its
// certificate file), waiting at most `limiteMs` for the whole call.
inline Respuesta Envia(const QString& url, const QString& ca, const QByteArray& sobre, const QString& accion = QString(),
                       long limiteMs = 15000) {
  Respuesta r;
  CURL* curl = curl_easy_init();
  const QByteArray u = url.toUtf8(), archivoCA = ca.toLocal8Bit();
  const QByteArray soapAction = "SOAPAction: \"" + accion.toUtf8() + "\"";
  curl_slist* cabeceras = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
  cabeceras = curl_slist_append(cabeceras, soapAction.constData());
  curl_easy_setopt(curl, CURLOPT_URL, u.constData());
  curl_easy_setopt(curl, CURLOPT_CAINFO, archivoCA.constData());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sobre.constData());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sobre.size()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limiteMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, RecibeCuerpo);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.cuerpo);
  r.error = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.estado);
  char* tipo = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo) r.tipo = tipo;
  curl_slist_free_all(cabeceras);
  curl_easy_cleanup(curl);
  return r;
}

// The SOAP envelope of an operation of the namespace `espacio` with its inner XML.
inline QByteArray Sobre(const QString& operacion, const QString& espacio, const QString& contenido) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
             "<soap:Body><%1 xmlns=\"%2\">%3</%1></soap:Body></soap:Envelope>")
      .arg(operacion, espacio, contenido)
      .toUtf8();
}

// The trimmed text of the first element named `nombre` (its children's texts included); a null
// text when there is none.
inline QString Texto(const QByteArray& xml, const QString& nombre) {
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == nombre) return r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  return QString();
}

// The names of the child elements of the first element named `padre`, in order.
inline QStringList Hijos(const QByteArray& xml, const QString& padre) {
  QXmlStreamReader r(xml);
  QStringList hijos;
  int nivel = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (nivel == 0 && r.name() == padre) nivel = 1;
      else if (nivel > 0 && ++nivel == 2) hijos << r.name().toString();
    } else if (r.isEndElement() && nivel > 0) {
      if (--nivel == 0) break;
    }
  }
  return hijos;
}

struct Ticket {
  QString token, sign;
  QString Auth(const QString& cuit) const {
    return QStringLiteral("<Auth><Token>%1</Token><Sign>%2</Sign><Cuit>%3</Cuit></Auth>")
        .arg(token.toHtmlEscaped(), sign.toHtmlEscaped(), cuit);
  }
};

// The access request for `servicio`, signed with the certificate and key (PEM files): DER in base64.
inline QByteArray Firma(const QString& servicio, const QString& certificado, const QString& clave) {
  const QDateTime ahora = QDateTime::currentDateTime();
  const QByteArray tra =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><loginTicketRequest version=\"1.0\"><header><uniqueId>%1</uniqueId>"
          "<generationTime>%2</generationTime><expirationTime>%3</expirationTime></header><service>%4</service>"
          "</loginTicketRequest>")
          .arg(ahora.toSecsSinceEpoch())
          .arg(ahora.addSecs(-600).toOffsetFromUtc(ahora.offsetFromUtc()).toString(Qt::ISODate),
               ahora.addSecs(600).toOffsetFromUtc(ahora.offsetFromUtc()).toString(Qt::ISODate), servicio)
          .toUtf8();
  const auto lee = [](const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray pemCert = lee(certificado), pemClave = lee(clave);
  BIO* bc = BIO_new_mem_buf(pemCert.constData(), static_cast<int>(pemCert.size()));
  X509* cert = PEM_read_bio_X509(bc, nullptr, nullptr, nullptr);
  BIO_free(bc);
  BIO* bk = BIO_new_mem_buf(pemClave.constData(), static_cast<int>(pemClave.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bk, nullptr, nullptr, nullptr);
  BIO_free(bk);
  QByteArray der;
  if (cert && key) {
    BIO* datos = BIO_new_mem_buf(tra.constData(), static_cast<int>(tra.size()));
    CMS_ContentInfo* cms = CMS_sign(cert, key, nullptr, datos, CMS_BINARY);
    BIO_free(datos);
    if (cms) {
      unsigned char* salida = nullptr;
      const int n = i2d_CMS_ContentInfo(cms, &salida);
      if (n > 0) der = QByteArray(reinterpret_cast<const char*>(salida), n);
      OPENSSL_free(salida);
      CMS_ContentInfo_free(cms);
    }
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return der.toBase64();
}

// A login for `servicio` ("wsfe", "wsfex"): the ticket's token and sign, empty when refused.
inline Ticket Login(const QString& url, const QString& ca, const QString& certificado, const QString& clave,
                    const QString& servicio) {
  const QByteArray sobre =
      Sobre(QStringLiteral("loginCms"), QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov"),
            QStringLiteral("<in0>%1</in0>").arg(QString::fromLatin1(Firma(servicio, certificado, clave))));
  const Respuesta r = Envia(url, ca, sobre);
  const QByteArray ticket = Texto(r.cuerpo, QStringLiteral("loginCmsReturn")).toUtf8();
  return Ticket{Texto(ticket, QStringLiteral("token")), Texto(ticket, QStringLiteral("sign"))};
}

// --- Request bodies ---------------------------------------------------------------------------

inline QByteArray UltimoAutorizado(const Ticket& t, const QString& cuit, int tipo, int pv) {
  return Sobre(QStringLiteral("FECompUltimoAutorizado"), kFEv1,
               t.Auth(cuit) + QStringLiteral("<PtoVta>%1</PtoVta><CbteTipo>%2</CbteTipo>").arg(pv).arg(tipo));
}

inline QByteArray CompConsultar(const Ticket& t, const QString& cuit, int tipo, int pv, long numero) {
  return Sobre(QStringLiteral("FECompConsultar"), kFEv1,
               t.Auth(cuit) + QStringLiteral("<FeCompConsReq><CbteTipo>%1</CbteTipo><CbteNro>%2</CbteNro><PtoVta>%3</PtoVta>"
                                             "</FeCompConsReq>")
                                  .arg(tipo)
                                  .arg(numero)
                                  .arg(pv));
}

// A goods invoice in pesos of 100 + 21 % VAT, dated today: class A to a registered taxpayer
// (type 1), else to a final consumer.
inline QByteArray CAESolicitar(const Ticket& t, const QString& cuit, int tipo, int pv, long numero) {
  const bool claseA = tipo == 1 || tipo == 2 || tipo == 3;
  const QString receptor = claseA ? QStringLiteral("<DocTipo>80</DocTipo><DocNro>30715556664</DocNro>")
                                  : QStringLiteral("<DocTipo>99</DocTipo><DocNro>0</DocNro>");
  return Sobre(QStringLiteral("FECAESolicitar"), kFEv1,
               t.Auth(cuit) +
                   QStringLiteral(
                       "<FeCAEReq><FeCabReq><CantReg>1</CantReg><PtoVta>%1</PtoVta><CbteTipo>%2</CbteTipo></FeCabReq>"
                       "<FeDetReq><FECAEDetRequest><Concepto>1</Concepto>%3<CbteDesde>%4</CbteDesde><CbteHasta>%4</CbteHasta>"
                       "<CbteFch>%5</CbteFch><ImpTotal>121.00</ImpTotal><ImpTotConc>0.00</ImpTotConc><ImpNeto>100.00</ImpNeto>"
                       "<ImpOpEx>0.00</ImpOpEx><ImpTrib>0.00</ImpTrib><ImpIVA>21.00</ImpIVA><MonId>PES</MonId>"
                       "<MonCotiz>1</MonCotiz><CondicionIVAReceptorId>%6</CondicionIVAReceptorId><Iva><AlicIva><Id>5</Id>"
                       "<BaseImp>100.00</BaseImp><Importe>21.00</Importe></AlicIva></Iva></FECAEDetRequest></FeDetReq>"
                       "</FeCAEReq>")
                       .arg(pv)
                       .arg(tipo)
                       .arg(receptor)
                       .arg(numero)
                       .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
                       .arg(claseA ? 1 : 5));
}

// An export goods invoice (type 19) in dollars of one item of 250.50.
inline QByteArray FEXAuthorize(const Ticket& t, const QString& cuit, int pv, long numero, qint64 id) {
  return Sobre(QStringLiteral("FEXAuthorize"), kFEXv1,
               t.Auth(cuit) +
                   QStringLiteral(
                       "<Cmp><Id>%1</Id><Fecha_cbte>%2</Fecha_cbte><Cbte_Tipo>19</Cbte_Tipo><Punto_vta>%3</Punto_vta>"
                       "<Cbte_nro>%4</Cbte_nro><Tipo_expo>1</Tipo_expo><Permiso_existente>N</Permiso_existente>"
                       "<Dst_cmp>203</Dst_cmp><Cliente>IMPORTADORA DEL SUR &amp; CIA</Cliente>"
                       "<Cuit_pais_cliente>50000000016</Cuit_pais_cliente><Domicilio_cliente>AV. ITALIA 1234</Domicilio_cliente>"
                       "<Id_impositivo>UY-211234560019</Id_impositivo><Moneda_Id>DOL</Moneda_Id><Moneda_ctz>1030.50</Moneda_ctz>"
                       "<Imp_total>250.50</Imp_total><Forma_pago>Contado</Forma_pago><Incoterms>FOB</Incoterms>"
                       "<Idioma_cbte>1</Idioma_cbte><Items><Item><Pro_codigo>1</Pro_codigo><Pro_ds>CARTUCHO</Pro_ds>"
                       "<Pro_qty>1</Pro_qty><Pro_umed>7</Pro_umed><Pro_precio_uni>250.50</Pro_precio_uni>"
                       "<Pro_bonificacion>0</Pro_bonificacion><Pro_total_item>250.50</Pro_total_item></Item></Items>"
                       "<CanMisMonExt>N</CanMisMonExt></Cmp>")
                       .arg(id)
                       .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
                       .arg(pv)
                       .arg(numero));
}

inline QByteArray FEXGetCMP(const Ticket& t, const QString& cuit, int tipo, int pv, long numero) {
  return Sobre(QStringLiteral("FEXGetCMP"), kFEXv1,
               t.Auth(cuit) + QStringLiteral("<Cmp><Cbte_tipo>%1</Cbte_tipo><Punto_vta>%2</Punto_vta><Cbte_nro>%3</Cbte_nro></Cmp>")
                                  .arg(tipo)
                                  .arg(pv)
                                  .arg(numero));
}

inline QByteArray FEXGetLastCMP(const Ticket& t, const QString& cuit, int tipo, int pv) {
  return Sobre(QStringLiteral("FEXGetLast_CMP"), kFEXv1,
               QStringLiteral("<Auth><Token>%1</Token><Sign>%2</Sign><Cuit>%3</Cuit><Cbte_Tipo>%4</Cbte_Tipo>"
                              "<Pto_venta>%5</Pto_venta></Auth>")
                   .arg(t.token.toHtmlEscaped(), t.sign.toHtmlEscaped(), cuit)
                   .arg(tipo)
                   .arg(pv));
}

}  // namespace arcasoap
