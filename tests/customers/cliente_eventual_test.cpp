// The occasional-customer window (FrmCliEventual) offscreen in the program started on the demo
// company of either engine: a tax id typed with real keys filled from the central service's
// stand-in over HTTPS, and from the tax authority's register stand-in when the service fails
// (its access ticket reused by the next lookup); the habitual registration writing both rows or
// neither; a tax id already held returning its account; the supplier mode; the field checks.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "customers/AltaCuenta.h"
#include "customers/ModCuitAFIP.h"
#include "customers/widgets/FrmCliEventual.h"
#include "support/ServidorArca.h"
#include "support/ServidorHttp.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using customers::FrmCliEventual;
using ::testing::HasSubstr;

constexpr char kClave[] = "clave-de-prueba-del-servicio-central";

qxtest::RespuestaHttpPrueba Respuesta(int estado, const char* cuerpo) {
  return qxtest::RespuestaHttpPrueba{.estado = estado, .tipo = "text/plain; charset=utf-8", .cuerpo = QByteArray(cuerpo)};
}

class ClienteEventual : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ca = std::make_unique<qxtest::AutoridadPrueba>(pki.path());
    ModCuitAFIP::OpcionesCentral().archivoCA = ca->ArchivoCA();
    ModCuitAFIP::OpcionesCentral().segundosLlamada = 10;
  }
  void TearDown() override {
    f.reset();
    ModCuitAFIP::OpcionesCentral() = net::OpcionesHttp{};
    ModCuitAFIP::OpcionesCentral().segundosConexion = 5;
    ModCuitAFIP::OpcionesCentral().segundosLlamada = 60;
    ProgramaDemo::TearDown();
  }
  // The program started with these keys (and the central service's address and key when a
  // stand-in runs).
  void ArrancaCon(std::vector<std::pair<std::string, std::string>> claves) {
    if (central) {
      claves.emplace_back("QUIVCORE_URL", central->Url(QString()).toStdString() + "/");
      claves.emplace_back("QUIVCORE_BACKUP_APIKEY", kClave);
    }
    for (const auto& [clave, valor] : claves) {
      base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(QString::fromStdString(clave)));
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                    "('DATOS', '%1', '%2', '', 0)")
                         .arg(QString::fromStdString(clave), QString::fromStdString(valor)));
    }
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
  void Abre(bool cliente = true) {
    f = std::make_unique<FrmCliEventual>(cliente, false);
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
  }
  // A click on the field, then the text typed with its keys and Enter.
  void EscribeEn(const char* dataField, const QString& texto) {
    QApplication::setActiveWindow(f.get());
    f->Campo(QString::fromLatin1(dataField))->setFocus();
    QApplication::processEvents();
    f->Campo(QString::fromLatin1(dataField))->clear();
    qxtest::Escribe(texto);
  }
  QString T(const char* dataField) const { return f->Texto(QString::fromLatin1(dataField)); }
  // A key pressed and released at the window, through the window system's road (as Qt's test
  // library hands keys to a window), and the events it caused run.
  void TeclaVentana(int tecla, const QString& texto = QString()) {
    QApplication::setActiveWindow(f.get());
    qt_handleKeyEvent(f->windowHandle(), QEvent::KeyPress, tecla, Qt::NoModifier, texto, false, 1);
    qt_handleKeyEvent(f->windowHandle(), QEvent::KeyRelease, tecla, Qt::NoModifier, texto, false, 1);
    QApplication::processEvents();
  }
  // The certificate and key of the company and the authority's certificate in the program folder.
  void Certificados() {
    const qxtest::AutoridadPrueba::Par par = ca->EmiteCliente(QStringLiteral("empresa"), QStringLiteral("empresa"));
    const QString programa = puesto.CarpetaPrograma();
    ASSERT_TRUE(QFile::copy(par.certificado, programa + QStringLiteral("Certificado.crt")));
    ASSERT_TRUE(QFile::copy(par.clave, programa + QStringLiteral("CPrivada.key")));
    ASSERT_TRUE(QFile::copy(ca->ArchivoCA(), programa + QStringLiteral("afip_ca_info.crt")));
  }
  void Central(std::function<qxtest::RespuestaHttpPrueba(const qxtest::PeticionHttp&)> manejador) {
    central = std::make_unique<qxtest::ServidorHttp>(std::move(manejador), ca.get());
  }

  QTemporaryDir pki;
  std::unique_ptr<qxtest::AutoridadPrueba> ca;
  std::unique_ptr<qxtest::ServidorHttp> central;
  std::unique_ptr<FrmCliEventual> f;
};


TEST_P(ClienteEventual, ATypedCuitFillsTheWindowFromTheCentralService) {
  Central([](const qxtest::PeticionHttp&) {
    return Respuesta(200, "30709998885|ACME SERVICIOS S.A.|RIVADAVIA 100|ROSARIO|Santa Fe|2000|1\r\n");
  });
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  Abre();
  EscribeEn("CONTACTO", QStringLiteral("ACME"));
  EscribeEn("NUMERO_DOCUMENTO", QStringLiteral("30-70999888-5"));
  EXPECT_EQ(T("NUMERO_DOCUMENTO"), QStringLiteral("30709998885"));
  EXPECT_EQ(T("CONTACTO"), QStringLiteral("ACME SERVICIOS S.A."));
  EXPECT_EQ(T("FANTASIA"), QStringLiteral("ACME")) << "the name typed before becomes the trade name";
  EXPECT_EQ(T("CALLE"), QStringLiteral("RIVADAVIA 100"));
  EXPECT_EQ(T("LOCALIDAD"), QStringLiteral("ROSARIO"));
  EXPECT_EQ(T("PROVINCIA"), QStringLiteral("21"));
  EXPECT_EQ(f->lblDetalle[1]->text(), QStringLiteral("SANTA FE"));
  EXPECT_EQ(T("IVA"), QStringLiteral("1"));
  EXPECT_EQ(T("DOCUMENTOTIPO"), QStringLiteral("1"));
  EXPECT_EQ(f->lblDetalle[0]->text(), QStringLiteral("CUIT"));
  EXPECT_TRUE(f->gCodigo.isEmpty());
  EXPECT_TRUE(f->CmdAceptar->isVisible()) << "no account holds it: the habitual registration is offered";
  EXPECT_FALSE(f->CmdSoloAceptar->isVisible());
  ASSERT_EQ(central->CuantasPeticiones(), 1);
  const qxtest::PeticionHttp p = central->Peticiones().front();
  EXPECT_EQ(p.Cabecera("X-Api-Key"), QByteArray(kClave));
  EXPECT_THAT(p.ruta.toStdString(), HasSubstr("/padron/consulta?cuit=30709998885&cliente="));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  // The key never reaches the logs.
  EXPECT_FALSE(puesto.LogErrores().contains(QLatin1String(kClave)));
}

// The keys at the window as the window system hands them (the window sees them before the field
// that has the focus): a tax id typed into its field and not tested yet, then the keys of the
// case. A function key acts without testing the field; closing the window (F3, Escape) is no
// leaving of it either, so the register is asked only by F7 or by leaving the field.
TEST_P(ClienteEventual, FunctionKeysAndClosingDoNotTestTheTaxIdAgain) {
  Central([](const qxtest::PeticionHttp&) {
    return Respuesta(200, "30709998885|ACME SERVICIOS S.A.|RIVADAVIA 100|ROSARIO|Santa Fe|2000|1\r\n");
  });
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  const struct Caso {
    const char* que;
    std::vector<int> teclas;
    int pedidos;
    bool aceptado;
  } casos[] = {
      {"F7 then F3", {Qt::Key_F7, Qt::Key_F3}, 1, true},
      {"F3 alone", {Qt::Key_F3}, 0, true},
      {"F7 then Escape", {Qt::Key_F7, Qt::Key_Escape}, 1, false},
      {"Escape alone", {Qt::Key_Escape}, 0, false},
      {"Tab (the field left) then F3", {Qt::Key_Tab, Qt::Key_F3}, 1, true},
  };
  int antes = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Abre();
    f->Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setFocus();
    QApplication::processEvents();
    for (QChar ch : QStringLiteral("30709998885")) TeclaVentana(ch.unicode(), QString(ch));
    ASSERT_EQ(T("NUMERO_DOCUMENTO"), QStringLiteral("30709998885"));
    for (int tecla : c.teclas) TeclaVentana(tecla);
    EXPECT_EQ(central->CuantasPeticiones() - antes, c.pedidos);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Aceptar, c.aceptado);
    if (c.pedidos > 0) {
      EXPECT_EQ(T("CONTACTO"), QStringLiteral("ACME SERVICIOS S.A.")) << "filled from the register";
    }
    antes = central->CuantasPeticiones();
    f.reset();
    EXPECT_EQ(central->CuantasPeticiones(), antes) << "releasing the window asks nothing";
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(ClienteEventual, TheCentralServicesDefiniteAnswers) {
  struct Caso {
    int estado;
    const char* cuerpo;
    const char* numero;
    const char* aviso;  // the label's notice; the box shows it too when not blank
    const char* contacto;
  } casos[] = {
      {200, "20301112220|GOMEZ ANA|SARMIENTO 1|MENDOZA|7|5500|\n20301112221|GOMEZ ANA|X|Y|7|5500|1", "30111222",
       "El DNI tiene 2 CUIT en ARCA; se tomo 20301112220.", "GOMEZ ANA"},
      {404, "{\"error\":\"SIN-RESULTADOS\"}", "30111222", "ARCA no tiene un CUIT asociado al documento 30111222.", "X"},
      {422, "  Documento mal formado  ", "30111222", "Documento mal formado", "X"},
  };
  int actual = 0;
  Central([&](const qxtest::PeticionHttp&) { return Respuesta(casos[actual].estado, casos[actual].cuerpo); });
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    Abre();
    f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("X"));
    puesto.operador.Limpiar();
    EscribeEn("NUMERO_DOCUMENTO", QString::fromLatin1(c.numero));
    EXPECT_EQ(f->LblProceso->text(), QString::fromLatin1(c.aviso));
    EXPECT_EQ(T("CONTACTO"), QString::fromLatin1(c.contacto));
    if (c.estado == 200) {
      EXPECT_EQ(T("NUMERO_DOCUMENTO"), QStringLiteral("20301112220")) << "the DNI becomes the tax id";
      EXPECT_EQ(T("PROVINCIA"), QStringLiteral("12")) << "the register's number 7 is Mendoza";
      EXPECT_EQ(T("IVA"), QStringLiteral("3")) << "no VAT condition: final consumer";
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    } else {
      EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QString::fromLatin1(c.aviso)});
      EXPECT_EQ(T("NUMERO_DOCUMENTO"), QString::fromLatin1(c.numero)) << "a failed lookup keeps what was typed";
    }
    ++actual;
    f.reset();
  }
  EXPECT_THAT(central->Peticiones().front().ruta.toStdString(), HasSubstr("?dni=30111222&"));
}

TEST_P(ClienteEventual, When500TheRegisterFillsItAndASecondLookupAsksNoNewTicket) {
  Central([](const qxtest::PeticionHttp&) { return Respuesta(500, "error"); });
  qxtest::ServidorArca arca(*ca, [&] { return puesto.reloj.Now(); });
  arca.PadronA5(QStringLiteral("30709998885"), {.razonSocial = QStringLiteral("ACME SERVICIOS S.A."),
                                                .apellido = QString(),
                                                .nombre = QString(),
                                                .direccion = QStringLiteral("RIVADAVIA 100"),
                                                .localidad = QStringLiteral("ROSARIO"),
                                                .provincia = QStringLiteral("SANTA FE"),
                                                .idProvincia = QStringLiteral("12"),
                                                .codPostal = QStringLiteral("2000"),
                                                .inscriptoIva = false,
                                                .exento = false,
                                                .monotributo = true});
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({{"WSAA_PADRON_URL", arca.UrlWSAA().toStdString()},
                                      {"PADRON_A5_URL", arca.UrlPadronA5().toStdString()},
                                      {"CuitSistemas", "30-71111111-5"}}));
  ASSERT_NO_FATAL_FAILURE(Certificados());
  for (int vuelta = 1; vuelta <= 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    Abre();
    // The number put in while the focus is elsewhere (leaving the field would test it), then F7.
    f->Campo(QStringLiteral("CONTACTO"))->setFocus();
    QApplication::processEvents();
    f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("30709998885"));
    qxtest::Pulsa(Qt::Key_F7);
    EXPECT_EQ(T("CONTACTO"), QStringLiteral("ACME SERVICIOS S.A.")) << Mensajes();
    EXPECT_EQ(T("LOCALIDAD"), QStringLiteral("ROSARIO"));
    EXPECT_EQ(T("PROVINCIA"), QStringLiteral("21"));
    EXPECT_EQ(T("CPOSTAL"), QStringLiteral("2000"));
    EXPECT_EQ(T("IVA"), QStringLiteral("5")) << "not registered for VAT, in the simplified regime";
    f.reset();
  }
  EXPECT_EQ(arca.Logins(), 1) << "the second lookup reuses the ticket: " << arca.UltimoRechazo().toStdString();
  EXPECT_EQ(arca.Pedidos(QStringLiteral("getPersona_v2")), 2);
  EXPECT_EQ(arca.UltimoCuitRepresentada(), QStringLiteral("30711111115"));
  EXPECT_EQ(central->CuantasPeticiones(), 2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(ClienteEventual, HabitualRegistrationWritesBothRowsOrNeither) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  const long cuentas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
  const QString codigo = customers::UltimoClienteProveedor(QStringLiteral("1.3"), false);
  ASSERT_FALSE(codigo.isEmpty());
  // A second row refused by the database: the account row goes too.
  base->Ejecutar(QStringLiteral("DELETE FROM MA_CUENTASADIC"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, NUMERO_DOCUMENTO) VALUES ('3399', '20-30111333-2')"));
  base->Ejecutar(QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA_DOC ON MA_CUENTASADIC (NUMERO_DOCUMENTO)"));
  Abre();
  f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("O'HIGGINS MARIA"));
  f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("20-30111333-2"));
  f->Pone(QStringLiteral("CALLE"), QStringLiteral("MITRE 12"));
  f->Campo(QStringLiteral("CALLE"))->setFocus();
  QApplication::processEvents();
  puesto.operador.Limpiar();
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u) << "the database's refusal is shown: " << Mensajes();
  EXPECT_TRUE(f->isVisible()) << "nothing registered: the window stays open";
  EXPECT_FALSE(f->Aceptar);
  EXPECT_TRUE(f->gCodigo.isEmpty());
  EXPECT_EQ(f->LblProceso->text(), QStringLiteral("No se registro ninguna cuenta; revise los datos"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), cuentas);
  // Without the refusal both rows are written, the name as typed.
  base->Ejecutar(QStringLiteral("DELETE FROM MA_CUENTASADIC WHERE CODIGO = '3399'"));
  puesto.operador.Limpiar();
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_TRUE(f->Aceptar);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->gCodigo, codigo);
  EXPECT_EQ(Texto(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '%1'").arg(codigo)), QStringLiteral("O'HIGGINS MARIA"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = '%1'").arg(codigo)), QStringLiteral("CL"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CALLE FROM MA_CUENTASADIC WHERE CODIGO = '%1'").arg(codigo)), QStringLiteral("MITRE 12"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT PAIS FROM MA_CUENTASADIC WHERE CODIGO = '%1'").arg(codigo)), QStringLiteral("1"));
  // The same tax id typed without its dashes now returns that account, and writes nothing.
  Abre();
  f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("20301113332"));
  f->Campo(QStringLiteral("CONTACTO"))->setFocus();
  QApplication::processEvents();
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_EQ(f->gCodigo, codigo);
  EXPECT_TRUE(f->Aceptar);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), antes);
}

TEST_P(ClienteEventual, AHeldTaxIdReturnsItsAccount) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  const long cuentas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
  // The demo's 3382 keeps "27-30555666-7"; typed as 11 digits or with its dashes.
  for (const char* numero : {"27305556667", "27-30555666-7"}) {
    SCOPED_TRACE(numero);
    Abre();
    f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QString::fromLatin1(numero));
    f->Campo(QStringLiteral("CONTACTO"))->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_F2);
    EXPECT_EQ(f->gCodigo, QStringLiteral("3382"));
    EXPECT_TRUE(f->Aceptar);
  }
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), cuentas);
}

TEST_P(ClienteEventual, ASuppliersTaxIdFillsTheWindowFromTheSupplier) {
  Central([](const qxtest::PeticionHttp&) { return Respuesta(500, ""); });
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  Abre(false);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Carga de Datos de Proveedores"));
  EXPECT_EQ(f->CmdEventual->text(), QStringLiteral("[F3] Proveedor Eventual"));
  EscribeEn("NUMERO_DOCUMENTO", QStringLiteral("30 71456789 2"));
  EXPECT_EQ(f->gCodigo, QStringLiteral("3381"));
  EXPECT_EQ(T("CONTACTO"), QStringLiteral("IMPRENTA DEL LITORAL S.R.L."));
  EXPECT_EQ(T("CALLE"), QStringLiteral("SAN MARTIN 1200"));
  EXPECT_EQ(T("PROVINCIA"), QString()) << "the stored province keeps its blanks and is not recognised";
  EXPECT_TRUE(f->CmdSoloAceptar->isVisible());
  EXPECT_FALSE(f->CmdAceptar->isVisible());
  EXPECT_FALSE(f->CmdEventual->isVisible());
  EXPECT_EQ(central->CuantasPeticiones(), 0) << "the register is not asked";
  qxtest::Pulsa(Qt::Key_F3);
  EXPECT_TRUE(f->isVisible()) << "F3 follows its hidden button";
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_TRUE(f->Aceptar);
  EXPECT_EQ(f->gCodigo, QStringLiteral("3381"));
}

TEST_P(ClienteEventual, TheCodedFieldsAreTestedAsTheyAreLeft) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  Abre();
  EXPECT_EQ(T("IVA"), QStringLiteral("1"));
  EXPECT_EQ(f->lblDetalle[3]->text(), QStringLiteral("RESPONSABLE INSCRIPTO"));
  EXPECT_EQ(T("DOCUMENTOTIPO"), QStringLiteral("1"));
  EXPECT_EQ(f->lblDetalle[0]->text(), QStringLiteral("...")) << "not tested yet";
  EscribeEn("PROVINCIA", QStringLiteral("99"));
  EXPECT_EQ(f->LblProceso->text(), QStringLiteral("La Provincia ingresada no existe"));
  EXPECT_EQ(QApplication::focusWidget(), f->Campo(QStringLiteral("PROVINCIA"))) << "Enter stays";
  EscribeEn("PROVINCIA", QStringLiteral(""));
  EscribeEn("CPOSTAL", QStringLiteral("5500"));
  EXPECT_EQ(T("LOCALIDAD"), QStringLiteral("MENDOZA"));
  EXPECT_EQ(T("PROVINCIA"), QStringLiteral("  12"));
  EscribeEn("IVA", QStringLiteral("3"));
  EXPECT_EQ(T("DOCUMENTOTIPO"), QStringLiteral("3"));
  EscribeEn("IVA", QStringLiteral("77"));
  EXPECT_EQ(f->LblProceso->text(), QStringLiteral("La condicion de Iva ingresada no existe"));
  EXPECT_EQ(f->lblDetalle[3]->text(), QStringLiteral("..."));
}

TEST_P(ClienteEventual, NoHabitualRegistrationWhenOnlyOccasionalOnesAreAllowed) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({{"AltaClientesSoloEventuales", "SI"}}));
  const long cuentas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
  Abre();
  EXPECT_FALSE(f->CmdAceptar->isEnabled());
  EXPECT_EQ(f->LblProceso->text(), QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL"));
  f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("NUEVO"));
  f->Campo(QStringLiteral("CONTACTO"))->setFocus();
  QApplication::processEvents();
  qxtest::Pulsa(Qt::Key_F2);
  f->CmdAceptar_Click();
  EXPECT_FALSE(f->Aceptar);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), cuentas);
  // The occasional button takes the configured final consumer at once.
  qxtest::Pulsa(Qt::Key_F3);
  EXPECT_TRUE(f->Aceptar);
  EXPECT_TRUE(f->gCodigo.isEmpty());
}

TEST_P(ClienteEventual, TheNextCodeFollowsTheLargestNumberUnderThePrefix) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  // Chart levels 1-1-2-2-2-2 (ten digits) under "1.3": seven digits after it.
  EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("1.3"), false), QStringLiteral("1.30000001"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('1.39999999', 'A', 'CL')"));
  EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("1.3"), false), QStringLiteral("1.310000000"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('1.310000000', 'B', 'CL')"));
  EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("1.3"), false), QStringLiteral("1.310000001"))
      << "past a run of nines the codes go on";
  EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("2.1"), true), QStringLiteral("2.10000001"));
}

TEST_P(ClienteEventual, TheProvinceCodeOfTheRegistersProvince) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon({}));
  const struct {
    const char* provincia;
    const char* codigo;
  } casos[] = {{"Santa Fe", "21"},   {"SANTA FE", "21"}, {"7", "12"}, {"15", ""},  {"Cordoba", "4"},
               {"Córdoba", "4"},     {"Cordova", ""},    {" Salta", ""}, {"16", "6"}, {"0", "0"}};
  for (const auto& c : casos) {
    EXPECT_EQ(customers::CodProvincia(QString::fromUtf8(c.provincia)), QString::fromLatin1(c.codigo)) << c.provincia;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ClienteEventual, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(ConsultaPadron, PercentEncodingAndTheRegistersVatCondition) {
  EXPECT_EQ(ModCuitAFIP::CodificaURL(QStringLiteral("Sucursal Peña-1._~&=")), QStringLiteral("Sucursal%20Pe%F1a-1._~%26%3D"));
  const struct {
    const char* iva;
    const char* mono;
    const char* codigo;
  } casos[] = {{"ac", "", "1"}, {"S", "S", "1"}, {"NI", "", "5"}, {"N", "N", "2"}, {"NI", "NI", "2"},
               {"EX", "", "4"}, {"", "", "1"},  {"XX", "N", "1"}};
  for (const auto& c : casos)
    EXPECT_EQ(ModCuitAFIP::CondicionIvaPadron(QString::fromLatin1(c.iva), QString::fromLatin1(c.mono)),
              QString::fromLatin1(c.codigo))
        << c.iva << "/" << c.mono;
}

}  // namespace

namespace {

// The voucher window's tax-id lookup (Ctrl+F) opens the real window: a habitual customer
// registered there becomes the header's account with the data typed.
class ClienteEventualCabecera : public qxtest::ProgramaDemo {};

TEST_P(ClienteEventualCabecera, TheHeaderTakesTheAccountRegisteredInTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  puesto.operador.Limpiar();
  const QString codigo = customers::UltimoClienteProveedor(QStringLiteral("1.3"), false);
  puesto.operador.GuionModal(QStringLiteral("FrmCliEventual"), [](QObject* v) {
    auto* f = static_cast<customers::FrmCliEventual*>(v);
    f->show();
    QApplication::setActiveWindow(f);
    f->Campo(QStringLiteral("CONTACTO"))->setFocus();
    QApplication::processEvents();
    f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("PAPELERA DEL OESTE"));
    f->Pone(QStringLiteral("CALLE"), QStringLiteral("BELGRANO 77"));
    f->Pone(QStringLiteral("LOCALIDAD"), QStringLiteral("MENDOZA"));
    f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("20334445551"));
    qxtest::Pulsa(Qt::Key_F2);
    return f->result();
  });
  w->ClienteAfip();
  EXPECT_EQ(Campo("CUENTA"), codigo) << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT RAZON_SOCIAL FROM VT_CLIENTES WHERE CODIGO = '%1'").arg(codigo)),
            QStringLiteral("PAPELERA DEL OESTE"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM MA_CUENTASADIC WHERE CODIGO = '%1'").arg(codigo)),
            QStringLiteral("20334445551"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ClienteEventualCabecera, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
