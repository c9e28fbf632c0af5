// The business unit and currency of the sales voucher window on the demo company, on both
// engines: the unit of a point of sale under the header, the next customer code under a title,
// the change of business unit and point of sale, the occasional customer by tax id, and the
// currency change that asks before the lines are priced again.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "session/widgets/FrmUnegocio.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "support/MenuDeVentana.h"
#include "voucher/load/LecturasCabecera.h"

using voucher::FrmMvVentas;

namespace {

// Stands in for the header services and records the calls to re-total the article lines, so a test
// can tell both that a re-totalling ran and with which arguments.
class CabeceraFalsa : public voucher::cabecera::ServiciosCabecera {
 public:
  void TotalizarDetalleArticulos(bool recalcula, int clase, const QString& lista) override {
    // One entry per call, with the bool written as 0 or 1 and the list's padding kept: true, class
    // 2 and list "   1" give "1|2|   1".
    totalizados << QStringLiteral("%1|%2|%3").arg(recalcula).arg(clase).arg(lista);
  }
  QStringList totalizados;
};

// Answers for the occasional customer window without opening it: a test sets the answer beforehand
// and reads afterwards what the voucher window had sent.
class EventualFalso : public voucher::ServiciosConsumidorFinal {
 public:
  void ClienteEventual(voucher::DatosClienteEventual& d) override {
    // The copy comes first because the next lines overwrite the same struct; taken later, recibido
    // would hold the answer instead of what the window sent. A second call replaces the first
    // one's copy.
    recibido = d;
    d.Aceptar = acepta;
    // The whole map is replaced, not merged. With devueltos left empty, the name and the other
    // fields sent by the window are gone from the answer, which is what makes the window fall back
    // on its defaults.
    d.campos = devueltos;
    d.gCodigo = codigo;
  }
  voucher::DatosClienteEventual recibido;
  bool acepta = true;
  QMap<QString, QString> devueltos;
  QString codigo;
};

// Holds a sales voucher window on a temporary demo database of the engine under test, with the two
// services above put in place of the installed ones. The fixture owns all of them, and the
// services are installed as plain pointers to its members, so TearDown has to put the earlier ones
// back before the fixture goes.
class UnidadMoneda : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    // Lets a test leave a message unanswered, as the fiscal voucher one does, and still go on.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // Both macros return from this method at once, leaving w null. A missing server skips the
      // test unless PostgreSQL is required; any other reason for having no database is a failure.
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    // The demo's own rows for these keys go first, so that the values inserted below are the ones
    // found. The comparison is in upper case because the keys are written in mixed case.
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE UPPER(CLAVE) LIKE 'DIGITOS%' OR UPPER(CLAVE) = 'GOUR_LISTAPR'"));
    // The list "   2" set here under GOUR_LISTAPR is the one the occasional customer test later
    // expects in IDLISTA.
    for (const char* fila : {"('DATOS', 'Digitos_Capitulo', '2', '', 0)", "('DATOS', 'Digitos_SubCapitulo', '2', '', 0)",
                             "('DATOS', 'Digitos_Rubro', '2', '', 0)", "('DATOS', 'Digitos_SubRubro', '0', '', 0)",
                             "('DATOS', 'GOUR_LISTAPR', '   2', '', 0)"}) {
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ") +
                     QString::fromLatin1(fila));
    }
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    // The connection is opened before the window is built, so the window finds the demo data from
    // its constructor on.
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    antesEventual = voucher::ServiciosConsumidorFinal::Instalar(&eventual);
    w = std::make_unique<FrmMvVentas>();
    // The window's own re-totalling is replaced by the recording one while the test runs.
    antesCabecera = voucher::cabecera::ServiciosCabecera::Instalar(&cabecera);
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    // Each entry is the name, 30 blanks and the two-letter code, so the code ends the text out of
    // sight of the name. Entry 0 is FC, the voucher type whose business unit the point of sale
    // test changes in V_TA_CPTE.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Proforma") + QString(30, QLatin1Char(' ')) + QStringLiteral("FP"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    // A fixed date keeps the results from depending on the day the tests run.
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
  }
  void TearDown() override {
    // antesCabecera is filled in after the window is built, so without a window there is nothing
    // to put back here.
    if (w) voucher::cabecera::ServiciosCabecera::Instalar(antesCabecera);
    // The window goes while its database, the session state and the occasional customer service
    // are still there. The state is reset before the database is dropped because it holds the
    // connection opened on it.
    w.reset();
    voucher::ServiciosConsumidorFinal::Instalar(antesEventual);
    ModGlobal::Estado().Reset();
    base.reset();
  }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  CabeceraFalsa cabecera;
  EventualFalso eventual;
  voucher::cabecera::ServiciosCabecera* antesCabecera = nullptr;
  voucher::ServiciosConsumidorFinal* antesEventual = nullptr;
  std::unique_ptr<FrmMvVentas> w;
};

// ---- currency

class Moneda : public UnidadMoneda {
 protected:
  // Gives the currency list two known entries in place of its own: index 0, pesos, is expected as
  // currency "1" and index 1, dollars, as "2".
  void SetUp() override {
    UnidadMoneda::SetUp();
    // A skip or failure in the base SetUp returns from that method alone, and control comes back
    // here with w null; without this check the next line would dereference it.
    if (IsSkipped() || HasFatalFailure()) return;
    // Clearing and filling the list would emit its change signal and run the currency change
    // before the test starts. The blocker holds the signals back until the end of this method.
    QSignalBlocker bloqueo(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda")));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(0);
  }
  // Puts a code in row 1, the first below the heading, which is enough for the window to count the
  // voucher as having lines. The row count is raised to 2 if smaller and never cut.
  void UnaLinea() {
    w->MSFlexGrid2->SetRows(std::max(2, w->MSFlexGrid2->Rows()));
    w->MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("1"));
  }
};

TEST_P(Moneda, AChangeOnEmptyGridsAsksNothing) {
  w->CargaMonedaCotizacion();
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);  // the list's event applies it
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("2"));
  EXPECT_EQ(w->Comprobante.MonedaAnterior, QStringLiteral("2"));
  // Just the start of the text is compared, since the rate that follows comes from the demo data.
  EXPECT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->toolTip().startsWith(QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotizacion: ")));
  EXPECT_TRUE(cabecera.totalizados.isEmpty());
}

TEST_P(Moneda, WithLinesTheChangeAsksAndNoPutsTheCurrencyBack) {
  w->CargaMonedaCotizacion();  // pesos confirmed on empty grids
  UnaLinea();
  // The answer is queued before the index moves because the question is asked inside
  // setCurrentIndex, through the list's signal.
  puesto.operador.ResponderMsgBox(ui::vbNo);
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);
  // Exactly one message: putting the list back to pesos after the No must not ask again.
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1);
  EXPECT_EQ(puesto.operador.Mensajes().first(),
            QStringLiteral("Al cambiar la moneda el sistema debe recalcular todos los precios, esta seguro de continuar?"));
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 0);
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("1"));
  EXPECT_TRUE(cabecera.totalizados.isEmpty());

  w->PoneCampo(QStringLiteral("ClasePr"), QStringLiteral("2"));
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
  puesto.operador.ResponderMsgBox(ui::vbYes);
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 1);
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("2"));
  EXPECT_EQ(w->Comprobante.MonedaAnterior, QStringLiteral("2"));
  // A single re-totalling, with recalculation on, price class 2 and the list "1" padded to four
  // places, as set in the header above.
  EXPECT_EQ(cabecera.totalizados, QStringList{QStringLiteral("1|2|   1")});
}

// Lines typed before any currency was confirmed stand in the local currency the voucher starts
// in: turning the list to another asks as well, and No keeps them in pesos.
TEST_P(Moneda, LinesWithNoCurrencyConfirmedYetStandInPesos) {
  // CargaMonedaCotizacion is deliberately not called first, unlike in the test above; calling it
  // would confirm pesos and lose the case.
  UnaLinea();
  puesto.operador.ResponderMsgBox(ui::vbNo);
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("Al cambiar la moneda el sistema debe recalcular todos los precios, esta seguro de continuar?")});
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 0);
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("1"));
  EXPECT_EQ(w->Comprobante.MonedaAnterior, QStringLiteral("1"));
  EXPECT_TRUE(cabecera.totalizados.isEmpty());
}

TEST_P(Moneda, AFiscalVoucherInForeignCurrencyIsWarnedAndKept) {
  // The label's text is what marks the voucher as fiscal here. The grids stay empty, so the
  // warning is the one message expected, with no question about prices.
  qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QStringLiteral("Destino: Controlador Fiscal: EPSON"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral(
                "Los comprobantes fiscales no se pueden realizar en moneda extranjera, debera elegir la moneda Pesos")});
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("2"));
}

// ---- business unit of the point of sale, next customer code

TEST_P(UnidadMoneda, ThePointOfSaleNamesItsBusinessUnitAndRenumbers) {
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Unegocio = '   1' WHERE CODIGO = 'FC'"));
  const QString unidad = base->Dato(QStringLiteral("SELECT Descripcion FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(RTRIM(Codigo)) = '1'"))
                             .value_or(vb::Variant(QString()))
                             .AsString();
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  // The number is emptied so that a value found later can only come from the call under test; it
  // is emptied again before the last call, where the old 00000004 would otherwise pass for a new
  // one.
  w->PoneCampo(QStringLiteral("NUMERO"), QString());
  w->CargarDescUnegocio(QString());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescPDV"))->text(), QStringLiteral("..."));
  EXPECT_TRUE(Campo("NUMERO").isEmpty());
  w->CargarDescUnegocio(QStringLiteral("0007"));  // the default of no book
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescPDV"))->text(), QStringLiteral("..."));
  EXPECT_TRUE(Campo("NUMERO").isEmpty());
  w->CargarDescUnegocio(QStringLiteral("0001"));
  // A description made of blanks is expected as an empty label; otherwise the text is compared
  // untrimmed.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescPDV"))->text(), unidad.trimmed().isEmpty() ? QString() : unidad);
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000004"));
  // A unit with no row: an empty label, and the voucher is still numbered.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Unegocio = '  99' WHERE CODIGO = 'FC'"));
  w->PoneCampo(QStringLiteral("NUMERO"), QString());
  w->CargarDescUnegocio(QStringLiteral("0001"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescPDV"))->text(), QString());
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000004"));
}

// The next code is the highest under the title plus one, whatever the order of insertion. Under
// 1301, 03 and 07 give 08 and the gap is not filled; 1302, with no account added, starts at 01;
// under 1303, 99 gives 100, so the code grows to seven characters instead of wrapping.
TEST_P(UnidadMoneda, TheNextCustomerCodeUnderATitle) {
  struct Caso {
    const char* titulo;
    const char* esperado;
  } casos[] = {{"1301", "130108"}, {"1302", "130201"}, {"1303", "1303100"}};
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA) VALUES ('130107', 'UNO', 'CL')"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA) VALUES ('130103', 'DOS', 'CL')"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA) VALUES ('130399', 'TRES', 'CL')"));
  for (const Caso& c : casos) {
    EXPECT_EQ(voucher::LecturasCabecera::UltimoClienteProveedor(QString::fromLatin1(c.titulo)).toStdString(), c.esperado) << c.titulo;
  }
}

TEST_P(UnidadMoneda, AUnitChangeWithoutAChoiceNormalisesTheUnitAndKeepsTheHeaderList) {
  // Set without padding, so that finding "   1" afterwards shows that the change normalised it
  // even though nothing was chosen.
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("1");
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("   1"));
  // The tooltip works as a marker: if the change loaded the price list again, the text would not
  // survive, even with the same list code.
  w->Campo(QStringLiteral("IdLista"))->setToolTip(QStringLiteral("PROPIA"));
  // The script has to be registered before the menu item is triggered, because the modal window
  // opens and closes inside trigger().
  puesto.operador.GuionModal(session::FrmUnegocio::kNombre, [](QObject* v) {
    static_cast<session::FrmUnegocio*>(v)->CboPDV->setEditText(QStringLiteral("0001"));
    return 0;  // closed without "Siguiente"
  });
  qxtest::ItemMenu(*w, "Mnu_CambiarUnidadNegocio")->trigger();  // the menu item reaches the change
  EXPECT_EQ(ModGlobal::Estado().UnidadNegocioActual, QStringLiteral("   1"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblUneg"))->text(), QStringLiteral("   1"));
  EXPECT_EQ(w->Totales().mUnegocio, QStringLiteral("   1"));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(w->Inicio.PuntoVentaElegido, QStringLiteral("0001"));
  EXPECT_EQ(Campo("IdLista"), QStringLiteral("   1"));
  EXPECT_EQ(w->Campo(QStringLiteral("IdLista"))->toolTip(), QStringLiteral("PROPIA"));
}

// ---- occasional customer

TEST_P(UnidadMoneda, AnOccasionalCustomerTakesTheDefaultsOfWhatTheWindowLeavesEmpty) {
  // The demo company bills occasional customers on its final-consumer account.
  const QString consumidorFinal = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal")));
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  w->PoneCampo(QStringLiteral("Nombre"), QStringLiteral("JUAN"));
  // Type 80 is expected to ask for the register lookup (consultaPadron), while type 5 in the
  // second half is expected not to.
  w->PoneCampo(QStringLiteral("DOCUMENTOTIPO"), QStringLiteral("80"));
  w->PoneCampo(QStringLiteral("CODIGOPOSTAL"), QStringLiteral("2000"));
  ASSERT_EQ(Campo("CODIGOPOSTAL"), QStringLiteral("2000"));
  qxtest::ItemMenu(*w, "MnuClienteAfip")->trigger();  // the menu item reaches the lookup
  EXPECT_TRUE(eventual.recibido.consultaPadron);
  EXPECT_EQ(eventual.recibido.campos.value(QStringLiteral("CONTACTO")), QStringLiteral("JUAN"));
  EXPECT_EQ(eventual.recibido.campos.value(QStringLiteral("IVA")), QStringLiteral("1"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("."));
  EXPECT_EQ(Campo("DOMICILIO"), QStringLiteral("."));
  EXPECT_EQ(Campo("LOCALIDAD"), QStringLiteral("."));
  EXPECT_EQ(Campo("CONDICIONIVA"), QStringLiteral("1"));
  EXPECT_EQ(Campo("DOCUMENTOTIPO"), QStringLiteral("3"));
  EXPECT_EQ(Campo("DOCUMENTONUMERO"), QStringLiteral("99999999995"));
  EXPECT_EQ(Campo("IDLISTA"), QStringLiteral("   2"));
  EXPECT_EQ(Campo("CLASEPR"), ModGlobal::Cfg(QStringLiteral("ClaseDePrecioDefault")));  // the demo's default class
  EXPECT_FALSE(Campo("NUMERO").isEmpty());  // numbered
  // With no final-consumer account configured, the account typed before the call stays.
  EXPECT_EQ(Campo("CUENTA"), consumidorFinal.isEmpty() ? QStringLiteral("2102") : consumidorFinal);

  // The answer names the postal code CPOSTAL, while the header field is CODIGOPOSTAL; the 1900 has
  // to cross from one name to the other and replace the earlier code.
  eventual.devueltos[QStringLiteral("CPOSTAL")] = QStringLiteral("1900");
  w->PoneCampo(QStringLiteral("DOCUMENTOTIPO"), QStringLiteral("5"));
  w->ClienteAfip();
  EXPECT_FALSE(eventual.recibido.consultaPadron);
  EXPECT_EQ(Campo("CODIGOPOSTAL"), QStringLiteral("1900"));
}

// An answer that is not accepted must not leave the typed 2102 behind, or the voucher would go on
// with that account.
TEST_P(UnidadMoneda, CancellingTheOccasionalCustomerEmptiesTheAccount) {
  eventual.acepta = false;
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  w->ClienteAfip();
  EXPECT_TRUE(Campo("CUENTA").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadMoneda, qxtest::kMotores, qxtest::NombreMotorParam);
// Moneda needs its own line: the tests of a derived fixture form a separate suite and do not take
// the parameters given to UnidadMoneda.
INSTANTIATE_TEST_SUITE_P(Motores, Moneda, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
