// The code-search field on a small host window, on SQLite and PostgreSQL: opening over a field
// with real key events, the search, choosing and cancelling, the calendar, the switches read
// through sp1_getCfg, the add right, the seller restriction, the telephone search and the
// quick-add of catalogue codes and sale reasons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include "controls/AnfitrionBusqueda.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Teclas.h"
#include "platform/vb/Conversion.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace {

using controls::BusquedaCodigo;
using qxtest::Anfitrion;
using qxtest::Motor;
using qxtest::Tecla;
using qxtest::Teclea;

void DobleClic(QWidget* w) {
  const QPointF centro(w->width() / 2.0, w->height() / 2.0);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, centro, w->mapToGlobal(centro), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
}

// The rows every case starts from: rubros, users with and without the add right, a seller-user.
QStringList FilasBase() {
  QStringList f;
  for (const char* r : {"'   1', 'TINTAS Y CARTUCHOS'", "'   2', 'ARTICULOS DE LIMPIEZA'", "'   3', 'TINTES CAPILARES'",
                        "'   4', 'BEBIDAS'", "'   5', 'FERRETERIA O''HARA'", "'   6', 'TIZAS Y CARBONILLAS'"}) {
    f << QStringLiteral("INSERT INTO V_TA_RUBROS (IDRUBRO, DESCRIPCION) VALUES (%1)").arg(QLatin1String(r));
  }
  f << QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE) VALUES ('ADMINISTRADOR')")
    << QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE) VALUES ('MOSTRADOR')")
    << QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, IdVendedor) VALUES ('VENDEDOR1', '   1')")
    << QStringLiteral("INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('ADMINISTRADOR', 'D010301')");
  return f;
}

qxtest::DefinicionBase Definicion(const QStringList& mas = {}) {
  qxtest::DefinicionBase d;
  d.esquema = QStringList{"tables", "views"};
  d.filas = FilasBase() + mas;
  return d;
}

class CampoBusqueda : public ::testing::TestWithParam<Motor> {
 protected:
  qxtest::Puesto puesto;
  void SetUp() override { data::SesionDatos::Actual().UsuarioActual = QStringLiteral("ADMINISTRADOR"); }
};

TEST_P(CampoBusqueda, LetterKeyOpensOverTheFieldAndTwoWordsFindByDescription) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_Rubros"));
  BusquedaCodigo& b = *a.busqueda;
  Tecla(a.campo, Qt::Key_Tab);  // a key that opens nothing
  EXPECT_FALSE(b.Visible());

  Teclea(a.campo, QStringLiteral("t"));
  ASSERT_TRUE(b.Visible());
  EXPECT_EQ(b.Left(), 1200);
  EXPECT_EQ(b.Top(), 580);
  EXPECT_EQ(b.Width(), 3900);
  EXPECT_EQ(b.Height(), 3000);
  EXPECT_EQ(b.CampoCodigo(), QStringLiteral("IDRubro"));
  EXPECT_EQ(a.campo->text(), QStringLiteral("t"));  // the field keeps the text it had when the search opened
  EXPECT_FALSE(b.imgMas->isHidden());     // ADMINISTRADOR holds D010301

  Teclea(b.TxtBusqueda, QStringLiteral("i ca"));
  EXPECT_EQ(b.TxtBusqueda->text(), QStringLiteral("ti ca"));
  EXPECT_EQ(a.Descripciones(),
            (QStringList{"TINTAS Y CARTUCHOS", "TINTES CAPILARES", "TIZAS Y CARBONILLAS"}));
  EXPECT_EQ(a.Lineas().first(), QStringLiteral("TINTAS Y CARTUCHOS") + QString(50, u' ') + QStringLiteral("   1"));

  Tecla(b.TxtBusqueda, Qt::Key_Down);
  EXPECT_EQ(b.LstBusqueda->currentRow(), 0);
  EXPECT_EQ(b.TxtBusqueda->text(), QStringLiteral("TINTAS Y CARTUCHOS"));  // no new search for it
  EXPECT_EQ(b.LstBusqueda->count(), 3);
  Tecla(b.LstBusqueda, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(a.codigos, QStringList{"1"});
}

TEST_P(CampoBusqueda, ApostropheSearchesAndEscapeCancels) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_Rubros"));
  Teclea(a.campo, QStringLiteral("O"));
  Teclea(a.busqueda->TxtBusqueda, QStringLiteral("'H"));
  EXPECT_EQ(a.Descripciones(), QStringList{"FERRETERIA O'HARA"});
  EXPECT_EQ(vb::CStr(*base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_TA_RUBROS"))), QStringLiteral("6"));
  Tecla(a.busqueda->TxtBusqueda, Qt::Key_Escape);
  EXPECT_EQ(a.codigos, QStringList{""});

  // Enter while the list shows matches takes the typed text.
  a.campo->clear();
  Teclea(a.campo, QStringLiteral("beb"));
  EXPECT_EQ(a.Descripciones(), QStringList{"BEBIDAS"});
  Tecla(a.busqueda->TxtBusqueda, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(a.codigos.last(), QStringLiteral("beb"));
}

TEST_P(CampoBusqueda, AHundredLinesInDescriptionOrder) {
  QStringList filas;
  for (int i = 0; i < 150; ++i)
    filas << QStringLiteral("INSERT INTO V_TA_RUBROS (IDRUBRO, DESCRIPCION) VALUES ('%1', 'ZETA %2')")
                 .arg(1000 + i)
                 .arg(149 - i, 3, 10, QLatin1Char('0'));
  QX_BASE_TEMPORAL(base, GetParam(), Definicion(filas));
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_Rubros"));
  Teclea(a.campo, QStringLiteral("zeta"));
  const QStringList d = a.Descripciones();
  ASSERT_EQ(d.size(), 100);
  EXPECT_EQ(d.first(), QStringLiteral("ZETA 000"));
  EXPECT_EQ(d.last(), QStringLiteral("ZETA 099"));
  EXPECT_EQ(BusquedaCodigo::CodigoDeLinea(a.Lineas().first()), QStringLiteral("1149"));
}

TEST_P(CampoBusqueda, CalendarShowsTheFieldsMonthAndDoubleClickTakesADay) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Anfitrion a(base->cadena(), QStringLiteral("FECHA"));
  a.campo->setText(QStringLiteral("14/02/2027"));
  Tecla(a.campo, Qt::Key_F5);
  BusquedaCodigo& b = *a.busqueda;
  ASSERT_TRUE(b.Visible());
  ASSERT_TRUE(b.CalendarioVisible());
  EXPECT_TRUE(b.imgMas->isHidden());
  EXPECT_EQ(b.TxtBusqueda->text(), QStringLiteral("14/02/2027"));
  EXPECT_EQ(b.CmbMes->currentText(), QStringLiteral("Febrero"));
  EXPECT_EQ(b.CmbAno->currentText(), QStringLiteral("2027"));
  EXPECT_EQ(b.OptDia[0]->text(), QStringLiteral("."));
  EXPECT_EQ(b.OptDia[1]->text(), QStringLiteral("1"));
  EXPECT_EQ(b.OptDia[28]->text(), QStringLiteral("28"));
  for (int i = 29; i <= 41; ++i) EXPECT_EQ(b.OptDia[i]->text(), QStringLiteral(".")) << i;
  EXPECT_FALSE(b.OptDia[29]->isEnabled());
  EXPECT_TRUE(b.OptDia[14]->isChecked());
  EXPECT_EQ(b.Width(), 2775);

  DobleClic(b.OptDia[3]);
  EXPECT_EQ(a.codigos, QStringList{"03/2/2027"});
  EXPECT_FALSE(b.CalendarioVisible());
}

TEST_P(CampoBusqueda, SwitchesAreReadThroughTheStoredProcedure) {
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion({"INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES "
                               "('DATOS', 'DESHABILITABUSQUEDACODIGO', 'si', '')",
                               "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES "
                               "('DATOS', 'MENSAJE_BIENVENIDA', '', 'Hola')"}));
  BusquedaCodigo b;
  b.gConnString = base->cadena();
  b.AbrirConexion();
  EXPECT_TRUE(b.Conectado());
  EXPECT_TRUE(b.DeshabilitarBCTodos);
  EXPECT_FALSE(b.DeshabilitarBCArticulos);
  for (const char* t : {"V_TA_Rubros", "FECHA", "MA_CUENTAS"}) EXPECT_FALSE(b.BusquedaDisponible(QString::fromLatin1(t))) << t;

  QString aux = QStringLiteral("x");
  EXPECT_EQ(b.sp_Cfg(QStringLiteral("mensaje_bienvenida"), aux), QStringLiteral("Hola"));
  EXPECT_EQ(b.sp_Cfg(QStringLiteral("NO_EXISTE"), aux), QStringLiteral(" "));
  EXPECT_EQ(aux, QString());

  // The host routine reads the same procedure on the main connection.
  base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
  EXPECT_EQ(Rt_BusquedaCodigo::ObtieneCfgSP(QStringLiteral("DeshabilitaBusquedaCodigo"), aux), QStringLiteral("si"));
  EXPECT_EQ(Rt_BusquedaCodigo::ObtieneCfgSP(QStringLiteral("Mensaje_Bienvenida"), aux), QStringLiteral("Hola"));
  EXPECT_EQ(Rt_BusquedaCodigo::ObtieneCfgSP(QStringLiteral("NO_EXISTE"), aux), QStringLiteral(" "));
  EXPECT_EQ(aux, QString());
}

TEST_P(CampoBusqueda, AddRightFollowsTheUserAndTheLoggedUserWhenBlank) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  const struct {
    const char* usuario;
    const char* logeado;
    bool imagen;
  } casos[] = {{"ADMINISTRADOR", "ADMINISTRADOR", true}, {"MOSTRADOR", "ADMINISTRADOR", false},
               {"", "MOSTRADOR", false},                 {"", "ADMINISTRADOR", true},
               {"", "", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + "/" + c.logeado);
    data::SesionDatos::Actual().UsuarioActual = QString::fromLatin1(c.logeado);
    BusquedaCodigo b;
    b.gConnString = base->cadena();
    b.Usuario = QString::fromLatin1(c.usuario);
    EXPECT_TRUE(b.BusquedaDisponible(QStringLiteral("V_TA_Rubros")));
    EXPECT_EQ(!b.imgMas->isHidden(), c.imagen);
    EXPECT_EQ(b.LargoCodigoAlta(), 4);
  }
}

TEST_P(CampoBusqueda, FailedOpeningAnsweredIgnoreLeavesTheControlUnconnected) {
  BusquedaCodigo b;
  b.gConnString = QStringLiteral("PROVIDER=SQLITE;Database =") + puesto.CarpetaDatos() + QStringLiteral("no/existe.sqlite;");
  if (GetParam() == Motor::PostgreSQL) b.gConnString = QStringLiteral("PROVIDER=POSTGRESQL;Server=127.0.0.1:1;Database =nada;UId=x;Pwd=y;");
  puesto.operador.ResponderMsgBox(ui::vbIgnore);
  b.AbrirConexion();
  EXPECT_FALSE(b.Conectado());
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(puesto.operador.Ultima().titulo.endsWith(QLatin1String(" Aviso al operador!!! ")));

  b.gConnString.clear();
  b.AbrirConexion();
  EXPECT_FALSE(b.Conectado());
}

TEST_P(CampoBusqueda, SellerUserSeesOnlyTheSellersCustomers) {
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion({"INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, IDVENDEDOR, TIPOVISTA) VALUES ('C1', "
                               "'CLIENTE UNO', '   1', 'CL')",
                               "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, IDVENDEDOR, TIPOVISTA) VALUES ('C2', "
                               "'CLIENTE DOS', '   2', 'CL')",
                               "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, IDVENDEDOR, TIPOVISTA, DADA_DE_BAJA) "
                               "VALUES ('C3', 'CLIENTE TRES', '   1', 'CL', 1)"}));
  Anfitrion vendedor(base->cadena(), QStringLiteral("VT_CLIENTES"), QStringLiteral("VENDEDOR1"));
  Teclea(vendedor.campo, QStringLiteral("c"));
  EXPECT_EQ(vendedor.Descripciones(), QStringList{"CLIENTE UNO"});

  Anfitrion todos(base->cadena(), QStringLiteral("VT_CLIENTES"));
  Teclea(todos.campo, QStringLiteral("c"));
  EXPECT_EQ(todos.Descripciones(), (QStringList{"CLIENTE DOS", "CLIENTE UNO"}));
}

TEST_P(CampoBusqueda, TelephoneSearchJoinsCustomersAndTheAccountsVouchers) {
  QX_BASE_TEMPORAL(
      base, GetParam(),
      Definicion({"INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TELEFONO, TIPOVISTA) VALUES ('C1', 'ANA', '011-4555-1234', 'CL')",
                  "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TELEFONO, TIPOVISTA) VALUES ('C2', 'BETO', 'sin tel 0114', 'CL')",
                  "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TELEFONO, TIPOVISTA) VALUES ('C3', '', '011-12', 'CL')",
                  "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, TELEFONO) VALUES ('FC', '000100000001B', "
                  "'C1', 'MARTA', '011-15-6123-4567')",
                  "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, TELEFONO) VALUES ('FC', '000100000002B', "
                  "'C2', 'OTRA', '011-15-9999-0000')"}));
  Anfitrion a(base->cadena(), QStringLiteral("VT_CLIENTES_TEL"));
  a.busqueda->Cuenta = QStringLiteral(" C1 ");
  Teclea(a.campo, QStringLiteral("0"));
  a.busqueda->TxtBusqueda->setText(QStringLiteral("011"));
  EXPECT_EQ(a.Descripciones(), (QStringList{"011-15-6123-4567 - MARTA", "011-4555-1234 - ANA"}));
  EXPECT_EQ(BusquedaCodigo::CodigoDeLinea(a.Lineas().first()), QStringLiteral("000100000001B"));
}

// The reason rows of the quick-add cases: codes up to " 999", a code that starts with a zero and
// one with a letter (neither counts), and the inputs template of reason 1 (VAT condition 3).
QStringList FilasMotivos() {
  return {"INSERT INTO V_TA_MOTIVOVTA (IDMOTIVOVTA, DESCRIPCION) VALUES ('   1', 'VENTA')",
          "INSERT INTO V_TA_MOTIVOVTA (IDMOTIVOVTA, DESCRIPCION) VALUES (' 999', 'OTRA VENTA')",
          "INSERT INTO V_TA_MOTIVOVTA (IDMOTIVOVTA, DESCRIPCION) VALUES ('0007', 'CON CERO')",
          "INSERT INTO V_TA_MOTIVOVTA (IDMOTIVOVTA, DESCRIPCION) VALUES ('A1', 'CON LETRA')",
          "INSERT INTO V_TA_INPUT_VENTAS (IdMotivoVta, CondIva, Repuestos, V_DFI_CTAVTA, COSTO_MERCADERIA, V_DFI_IMPITC) "
          "VALUES ('   1', '   3', '4.1.01', '4.1.02', '5.1.01', NULL)"};
}

TEST_P(CampoBusqueda, QuickAddNumbersPastAThousandAndCopiesTheInputs) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion(FilasMotivos()));
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_MotivoVta"));
  BusquedaCodigo& b = *a.busqueda;
  Teclea(a.campo, QStringLiteral("n"));
  ASSERT_FALSE(b.imgMas->isHidden());
  for (const char* d : {"NUEVA, VENTA D'ESTE", "OTRO MOTIVO"}) {
    b.TxtBusqueda->setText(QString::fromUtf8(d));
    b.imgMas_Click();
  }
  EXPECT_EQ(a.codigos, (QStringList{"1000", "1001"}));
  EXPECT_EQ(vb::CStr(*base->Dato("SELECT DESCRIPCION FROM V_TA_MOTIVOVTA WHERE IDMOTIVOVTA = '1000'")),
            QStringLiteral("NUEVA VENTA DESTE") + QString(31, u' '));  // 50 wide, then comma and apostrophe dropped
  for (const char* codigo : {"1000", "1001"}) {
    SCOPED_TRACE(codigo);
    const QString donde = QStringLiteral(" FROM V_TA_INPUT_VENTAS WHERE IdMotivoVta = '%1'").arg(QLatin1String(codigo));
    EXPECT_EQ(vb::CStr(*base->Dato("SELECT COUNT(*)" + donde)), QStringLiteral("8"));
    EXPECT_EQ(vb::CStr(*base->Dato("SELECT COUNT(*)" + donde + " AND Repuestos = '4.1.01' AND V_DFI_IMPITC = ''")),
              QStringLiteral("8"));
    EXPECT_EQ(vb::CStr(*base->Dato("SELECT MIN(CondIva)" + donde)), QStringLiteral("   1"));
    EXPECT_EQ(vb::CStr(*base->Dato("SELECT MAX(CondIva)" + donde)), QStringLiteral("   8"));
  }

  // A description already there (stored with blanks around it) is not added again.
  puesto.operador.ResponderMsgBox(ui::vbOK, controls::kDetalleExistente);
  b.TxtBusqueda->setText(QStringLiteral("venta"));
  b.imgMas_Click();
  EXPECT_EQ(puesto.operador.Ultima().prompt, controls::kDetalleExistente);
  EXPECT_EQ(a.codigos.size(), 2);
}

TEST_P(CampoBusqueda, QuickAddFailureLeavesNeitherReasonNorInputs) {
  // An inputs row of the code the add will take, for VAT condition 5: the fifth insert fails.
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion(FilasMotivos() + QStringList{"INSERT INTO V_TA_INPUT_VENTAS (IdMotivoVta, CondIva) "
                                                           "VALUES ('1000', '   5')"}));
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_MotivoVta"));
  Teclea(a.campo, QStringLiteral("n"));
  a.busqueda->TxtBusqueda->setText(QStringLiteral("MOTIVO NUEVO"));
  puesto.operador.ResponderMsgBox(ui::vbOK);
  a.busqueda->imgMas_Click();
  EXPECT_TRUE(a.codigos.isEmpty());
  EXPECT_TRUE(puesto.operador.Ultima().prompt.startsWith(controls::kErrorAltaDirecta + QStringLiteral("\nV_TA_MotivoVta")));
  EXPECT_EQ(vb::CStr(*base->Dato("SELECT COUNT(*) FROM V_TA_MOTIVOVTA WHERE IDMOTIVOVTA = '1000'")), QStringLiteral("0"));
  EXPECT_EQ(vb::CStr(*base->Dato("SELECT COUNT(*) FROM V_TA_INPUT_VENTAS WHERE IdMotivoVta = '1000'")), QStringLiteral("1"));
  EXPECT_EQ(a.busqueda->TxtBusqueda->text(), QStringLiteral("MOTIVO NUEVO"));
}

TEST_P(CampoBusqueda, QuickAddTakesTheNextCodeWhenAnotherStationTookIt) {
  // Several workstations share a server; a SQLite file serves one, and its write lock keeps a
  // second writer out while the add runs.
  if (GetParam() == Motor::SQLite) GTEST_SKIP() << "one workstation per SQLite file";
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_Rubros"));
  Teclea(a.campo, QStringLiteral("n"));
  // The other workstation adds code 7 between this one's reading of the highest code and its insert.
  bool hecho = false;
  a.busqueda->CnnBusqueda().SetStatementTrace([&](const QString& sql) {
    if (!hecho && sql.startsWith(QLatin1String("INSERT INTO V_TA_Rubros"))) {
      hecho = true;
      base->Ejecutar(QStringLiteral("INSERT INTO V_TA_RUBROS (IDRUBRO, DESCRIPCION) VALUES ('   7', 'DE OTRA CAJA')"));
    }
  });
  a.busqueda->TxtBusqueda->setText(QStringLiteral("RUBRO NUEVO"));
  a.busqueda->imgMas_Click();
  EXPECT_TRUE(hecho);
  EXPECT_EQ(a.codigos, QStringList{"8"});
  EXPECT_EQ(vb::CStr(*base->Dato("SELECT DESCRIPCION FROM V_TA_RUBROS WHERE IDRUBRO = '   8'")).trimmed(),
            QStringLiteral("RUBRO NUEVO"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CampoBusqueda, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
