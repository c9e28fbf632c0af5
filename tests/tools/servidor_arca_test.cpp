// The tax authority's stand-in (tests/support/ServidorArca) spoken to over HTTPS by a bare SOAP
// client: the query operations answer what it authorised (FECompConsultar, FEXGetCMP), and a
// stand-in kept in a folder and made again on it goes on where the last one stopped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ClienteSoapArca.h"
#include "support/ServidorArca.h"

namespace {

using qxtest::ServidorArca;

// Every request in these tests is made for this number, and the client certificate's name carries
// it too.
const QString kCuit = QStringLiteral("20123456786");

// The test's authority and issuer, and a stand-in made (and made again) on demand.
class Arca : public ::testing::Test {
 protected:
  void Nuevo(const QString& carpeta = QString()) {
    arca.reset();
    arca = std::make_unique<ServidorArca>(ca);
    // Done before the logins, so the kept state is in place when the first request arrives. The
    // false asks to go on from that state and not to start afresh.
    if (!carpeta.isEmpty()) recuperado = arca->Conserva(carpeta, false, &error);
    fe = Login(QStringLiteral("wsfe"));
    fex = Login(QStringLiteral("wsfex"));
  }
  // A ticket is for one service: the one for wsfe goes into the Fe requests and the one for wsfex
  // into the Fex requests.
  arcasoap::Ticket Login(const QString& servicio) {
    return arcasoap::Login(arca->UrlWSAA(), ca.ArchivoCA(), emisor.certificado, emisor.clave, servicio);
  }
  QByteArray Fe(const QByteArray& sobre) { return arcasoap::Envia(arca->UrlWSFE(), ca.ArchivoCA(), sobre).cuerpo; }
  QByteArray Fex(const QByteArray& sobre) { return arcasoap::Envia(arca->UrlWSFEX(), ca.ArchivoCA(), sobre).cuerpo; }
  // Asks over SOAP and not through the object, so it shows what a client would be told. Needs the
  // ticket that Nuevo obtained.
  QString Ultimo(int tipo, int pv) { return arcasoap::Texto(Fe(arcasoap::UltimoAutorizado(fe, kCuit, tipo, pv)), "CbteNro"); }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par emisor = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor ") + kCuit);
  std::unique_ptr<ServidorArca> arca;
  arcasoap::Ticket fe, fex;
  bool recuperado = false;
  QString error;
};

TEST_F(Arca, FECompConsultarAnswersAnAuthorisedVoucherAsItsRequestCarriedIt) {
  Nuevo();
  ASSERT_FALSE(fe.token.isEmpty());
  // Type 6 at point of sale 10 now stands at number 4, which makes 5 the next one to be accepted.
  arca->UltimoAutorizado(6, 10, 4);
  const QByteArray cae = Fe(arcasoap::CAESolicitar(fe, kCuit, 6, 10, 5));
  ASSERT_EQ(arcasoap::Texto(cae, "Resultado"), QStringLiteral("A")) << cae.toStdString();
  // Both values are kept from the authorisation to be compared with what the query returns for the
  // same voucher.
  const QString codigo = arcasoap::Texto(cae, "CAE"), vencimiento = arcasoap::Texto(cae, "CAEFchVto");

  const QByteArray r = Fe(arcasoap::CompConsultar(fe, kCuit, 6, 10, 5));
  // Compares the names of the child elements and their order, so an element added, lost or moved
  // fails even when the values are right.
  EXPECT_EQ(arcasoap::Hijos(r, "ResultGet"),
            (QStringList{"Concepto",  "DocTipo",      "DocNro",       "CbteDesde",  "CbteHasta", "CbteFch",
                         "ImpTotal",  "ImpTotConc",   "ImpNeto",      "ImpOpEx",    "ImpTrib",   "ImpIVA",
                         "FchServDesde", "FchServHasta", "FchVtoPago", "MonId",     "MonCotiz",  "CondicionIVAReceptorId",
                         "Iva",       "Resultado",    "CodAutorizacion", "EmisionTipo", "FchVto", "FchProceso",
                         "PtoVta",    "CbteTipo"}))
      << r.toStdString();
  // The values by element. CodAutorizacion and FchVto must repeat what the authorisation gave, and
  // FchServDesde must be present but empty.
  const struct {
    const char* elemento;
    QString texto;
  } esperados[] = {{"Concepto", "1"},          {"DocTipo", "99"},         {"DocNro", "0"},
                   {"CbteDesde", "5"},         {"CbteHasta", "5"},        {"CbteFch", QDate::currentDate().toString("yyyyMMdd")},
                   {"ImpTotal", "121.00"},     {"ImpNeto", "100.00"},     {"ImpIVA", "21.00"},
                   {"FchServDesde", ""},       {"MonId", "PES"},          {"MonCotiz", "1"},
                   {"Resultado", "A"},         {"CodAutorizacion", codigo}, {"EmisionTipo", "CAE"},
                   {"FchVto", vencimiento},    {"PtoVta", "10"},          {"CbteTipo", "6"}};
  for (const auto& e : esperados) EXPECT_EQ(arcasoap::Texto(r, e.elemento), e.texto) << e.elemento;
  EXPECT_EQ(arcasoap::Hijos(r, "AlicIva"), (QStringList{"Id", "BaseImp", "Importe"}));
  EXPECT_EQ(arcasoap::Texto(r, "BaseImp"), QStringLiteral("100.00"));
  // Only the length is checked, because the moment of processing changes from run to run.
  EXPECT_EQ(arcasoap::Texto(r, "FchProceso").size(), 14);
  EXPECT_FALSE(r.contains("<Errors>"));

  // A number never authorised, another point of sale, another type, a ticket it never issued.
  arcasoap::Ticket ajeno{QStringLiteral("otro"), QStringLiteral("otra")};
  // Each row differs in one thing from the query that succeeded (6, 10, 5). The last asks for a
  // voucher that does exist, so its 600 can only come from the ticket, while the others give 602
  // for no data.
  const struct {
    const char* caso;
    arcasoap::Ticket ticket;
    int tipo, pv;
    long numero;
    const char* codigo;
  } sinDatos[] = {{"number", fe, 6, 10, 6, "602"},
                  {"point of sale", fe, 6, 11, 5, "602"},
                  {"type", fe, 1, 10, 5, "602"},
                  {"ticket", ajeno, 6, 10, 5, "600"}};
  for (const auto& c : sinDatos) {
    SCOPED_TRACE(c.caso);
    const QByteArray no = Fe(arcasoap::CompConsultar(c.ticket, kCuit, c.tipo, c.pv, c.numero));
    // An error reply must leave the result element out altogether, not send it empty.
    EXPECT_FALSE(no.contains("<ResultGet>")) << no.toStdString();
    EXPECT_EQ(arcasoap::Texto(no, "Code"), QString::fromLatin1(c.codigo));
  }
  EXPECT_TRUE(Fe(arcasoap::CompConsultar(fe, kCuit, 6, 10, 6))
                  .contains("<Msg>No existen datos en nuestros registros para los parametros ingresados.</Msg>"));

  // Authorised once; a rejected request (the same number again) is not kept.
  EXPECT_EQ(arcasoap::Texto(Fe(arcasoap::CAESolicitar(fe, kCuit, 6, 10, 5)), "Resultado"), QStringLiteral("R"));
  // The refused repeat does not raise the count: number 5 stays at one authorisation, and 6, which
  // was only queried, at none.
  EXPECT_EQ(arca->Autorizaciones(6, 10, 5), 1);
  EXPECT_EQ(arca->Autorizaciones(6, 10, 6), 0);
  // Asserted because first() on an empty list is not allowed.
  ASSERT_EQ(arca->Autorizados().size(), 1);
  EXPECT_EQ(arca->Autorizados().first().cae, codigo);
}

TEST_F(Arca, FEXGetCMPAnswersAnAuthorisedExportVoucher) {
  Nuevo();
  ASSERT_FALSE(fex.token.isEmpty());
  // Set before the voucher is authorised; the text comes back as Motivos_Obs in the query below.
  arca->ObservacionesExportacion(QStringLiteral("Sin observaciones"));
  // Point of sale 10, number 1, request id 7: the query returns them as Punto_vta, Cbte_nro and
  // Id.
  const QByteArray a = Fex(arcasoap::FEXAuthorize(fex, kCuit, 10, 1, 7));
  ASSERT_EQ(arcasoap::Texto(a, "Resultado"), QStringLiteral("A")) << a.toStdString();

  const QByteArray r = Fex(arcasoap::FEXGetCMP(fex, kCuit, 19, 10, 1));
  EXPECT_EQ(arcasoap::Hijos(r, "FEXResultGet"),
            (QStringList{"Id", "Fecha_cbte", "Cbte_tipo", "Punto_vta", "Cbte_nro", "Tipo_expo", "Dst_cmp", "Cliente",
                         "Cuit_pais_cliente", "Id_impositivo", "Moneda_Id", "Moneda_ctz", "Imp_total", "Incoterms",
                         "Idioma_cbte", "Fecha_cbte_cae", "Fch_venc_Cae", "Cae", "Resultado", "Motivos_Obs", "Fecha_pago"}))
      << r.toStdString();
  const QString hoy = QDate::currentDate().toString("yyyyMMdd");
  // The client's name holds an ampersand, which XML must carry escaped, so this also checks that
  // it is escaped and read back once. The CAE and its expiry are compared with the authorisation's
  // own reply.
  const struct {
    const char* elemento;
    QString texto;
  } esperados[] = {{"Id", "7"},
                   {"Fecha_cbte", hoy},
                   {"Cbte_tipo", "19"},
                   {"Punto_vta", "10"},
                   {"Cbte_nro", "1"},
                   {"Tipo_expo", "1"},
                   {"Dst_cmp", "203"},
                   {"Cliente", "IMPORTADORA DEL SUR & CIA"},
                   {"Cuit_pais_cliente", "50000000016"},
                   {"Id_impositivo", "UY-211234560019"},
                   {"Moneda_Id", "DOL"},
                   {"Moneda_ctz", "1030.50"},
                   {"Imp_total", "250.50"},
                   {"Incoterms", "FOB"},
                   {"Idioma_cbte", "1"},
                   {"Fecha_cbte_cae", hoy},
                   {"Fch_venc_Cae", arcasoap::Texto(a, "Fch_venc_Cae")},
                   {"Cae", arcasoap::Texto(a, "Cae")},
                   {"Resultado", "A"},
                   {"Motivos_Obs", "Sin observaciones"},
                   {"Fecha_pago", ""}};
  for (const auto& e : esperados) EXPECT_EQ(arcasoap::Texto(r, e.elemento), e.texto) << e.elemento;
  // An export reply carries ErrCode on success too, with 0 for no error, so its presence alone
  // does not mean failure.
  EXPECT_EQ(arcasoap::Texto(r, "ErrCode"), QStringLiteral("0"));

  // Number 2 was never authorised. The export service has codes of its own: 1020 for a missing
  // voucher, and 1000 below for a ticket it did not issue.
  const QByteArray no = Fex(arcasoap::FEXGetCMP(fex, kCuit, 19, 10, 2));
  EXPECT_FALSE(no.contains("<FEXResultGet>"));
  EXPECT_EQ(arcasoap::Texto(no, "ErrCode"), QStringLiteral("1020"));
  EXPECT_EQ(arcasoap::Texto(no, "ErrMsg"), QStringLiteral("No existe el comprobante solicitado"));
  const QByteArray ajeno = Fex(arcasoap::FEXGetCMP(arcasoap::Ticket{"otro", "otra"}, kCuit, 19, 10, 1));
  EXPECT_FALSE(ajeno.contains("<FEXResultGet>"));
  EXPECT_EQ(arcasoap::Texto(ajeno, "ErrCode"), QStringLiteral("1000"));

  EXPECT_EQ(arca->Autorizaciones(19, 10, 1), 1);
  ASSERT_EQ(arca->AutorizadosExportacion().size(), 1);
  // The stored request holds the plain name, with the ampersand already decoded.
  EXPECT_EQ(arca->AutorizadosExportacion().first().cmp.value("Cliente"), QStringLiteral("IMPORTADORA DEL SUR & CIA"));
}

TEST_F(Arca, AStandInKeptInAFolderGoesOnWhereTheLastOneStopped) {
  QTemporaryDir estado;
  const QString carpeta = estado.filePath(QStringLiteral("arca"));
  Nuevo(carpeta);
  // On a new folder there is nothing to recover, and that is no error. The state file exists at
  // once, before any voucher is authorised.
  EXPECT_FALSE(recuperado);
  EXPECT_EQ(error, QString());
  ASSERT_TRUE(QFile::exists(ServidorArca::ArchivoEstado(carpeta)));
  // Leaves 2 as the next number of type 1 at point of sale 10.
  arca->UltimoAutorizado(1, 10, 1);
  const QByteArray primero = Fe(arcasoap::CAESolicitar(fe, kCuit, 1, 10, 2));
  ASSERT_EQ(arcasoap::Texto(primero, "Resultado"), QStringLiteral("A")) << primero.toStdString();
  const QString cae = arcasoap::Texto(primero, "CAE");
  ASSERT_EQ(arcasoap::Texto(Fex(arcasoap::FEXAuthorize(fex, kCuit, 10, 1, 40)), "Resultado"), QStringLiteral("A"));
  const QString caeExportacion = arca->CaesExportacion().value(0);

  // Made again on the folder: a new port, no ticket of the last one, the rest as it was.
  const arcasoap::Ticket viejo = fe;
  Nuevo(carpeta);
  EXPECT_TRUE(recuperado);
  EXPECT_EQ(error, QString());
  EXPECT_EQ(arcasoap::Texto(Fe(arcasoap::UltimoAutorizado(viejo, kCuit, 1, 10)), "Code"), QStringLiteral("600"));
  EXPECT_EQ(Ultimo(1, 10), QStringLiteral("2"));
  const QByteArray consultado = Fe(arcasoap::CompConsultar(fe, kCuit, 1, 10, 2));
  EXPECT_EQ(arcasoap::Texto(consultado, "CodAutorizacion"), cae) << consultado.toStdString();
  // The voucher's details came back with the state, not just its number and CAE.
  EXPECT_EQ(arcasoap::Texto(consultado, "DocNro"), QStringLiteral("30715556664"));
  EXPECT_EQ(arcasoap::Texto(consultado, "BaseImp"), QStringLiteral("100.00"));
  EXPECT_EQ(arcasoap::Texto(Fex(arcasoap::FEXGetLastCMP(fex, kCuit, 19, 10)), "Cbte_nro"), QStringLiteral("1"));
  EXPECT_EQ(arcasoap::Texto(Fex(arcasoap::FEXGetCMP(fex, kCuit, 19, 10, 1)), "Cae"), caeExportacion);
  // The last export request id is kept as well; the refusal of a second 40 further down depends on
  // it.
  EXPECT_EQ(arca->UltimoIdExportacionDe(), 40);
  EXPECT_EQ(arca->Autorizaciones(1, 10, 2), 1);

  // It goes on: the number already given is refused, the next one gets a CAE of its own; an
  // export request id already used is refused.
  EXPECT_EQ(arcasoap::Texto(Fe(arcasoap::CAESolicitar(fe, kCuit, 1, 10, 2)), "Resultado"), QStringLiteral("R"));
  const QByteArray siguiente = Fe(arcasoap::CAESolicitar(fe, kCuit, 1, 10, 3));
  ASSERT_EQ(arcasoap::Texto(siguiente, "Resultado"), QStringLiteral("A"));
  EXPECT_NE(arcasoap::Texto(siguiente, "CAE"), cae);
  // Number 2 does follow the last export voucher, so the reused id 40 is the one reason left for
  // the refusal.
  EXPECT_EQ(arcasoap::Texto(Fex(arcasoap::FEXAuthorize(fex, kCuit, 10, 2, 40)), "ErrCode"), QStringLiteral("1008"));
  EXPECT_EQ(arca->Autorizaciones(1, 10, 2), 1);
  EXPECT_EQ(arca->Autorizaciones(1, 10, 3), 1);

  // Started afresh on the folder, it drops what the last one kept, and keeps its own empty state.
  for (const bool deNuevo : {true, false}) {
    SCOPED_TRACE(deNuevo ? "afresh" : "after it");
    arca.reset();
    // Built directly and not with Nuevo, which passes false to Conserva every time.
    arca = std::make_unique<ServidorArca>(ca);
    EXPECT_EQ(arca->Conserva(carpeta, deNuevo, &error), !deNuevo);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(arca->Autorizados().size(), 0);
    EXPECT_EQ(arca->AutorizadosExportacion().size(), 0);
    EXPECT_EQ(arca->UltimosAutorizados().size(), 0);
    EXPECT_EQ(arca->Autorizaciones(1, 10, 2), 0);
  }
}

TEST_F(Arca, AKeptStateThatCannotBeReadIsSetAsideAndTheStandInStartsAfresh) {
  QTemporaryDir estado;
  QFile f(ServidorArca::ArchivoEstado(estado.path()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Cut-off text in place of a state, to force the read to fail.
  f.write("{ no es un estado");
  f.close();
  Nuevo(estado.path());
  EXPECT_FALSE(recuperado);
  EXPECT_TRUE(error.contains(QLatin1String("no se puede leer"))) << error.toStdString();
  QFile aparte(ServidorArca::ArchivoEstado(estado.path()) + QStringLiteral(".ilegible"));
  ASSERT_TRUE(aparte.open(QIODevice::ReadOnly));
  // The unreadable file is kept under another name with its bytes unchanged, so nothing is lost by
  // starting afresh.
  EXPECT_EQ(aparte.readAll(), QByteArray("{ no es un estado"));
  // The kept state is the stand-in's own from now on.
  arca->UltimoAutorizado(6, 3, 9);
  Nuevo(estado.path());
  EXPECT_TRUE(recuperado);
  EXPECT_EQ(Ultimo(6, 3), QStringLiteral("9"));
}

}  // namespace
