// The vouchers a caller has the window build or load at start, on the demo company and both
// engines: the automatic voucher from the account's standing charges (saved at once through the
// faked save, or left for the operator), the order opened for editing and refused when prepared
// or processed, the delivery note of an order, the caller's stored voucher and applied voucher,
// the trip id, the supplier-debit run, the header copied from a source voucher, and the two
// diagnostic files.
#include <gmock/gmock.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "app/lib/ServiciosMaestros.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/Preload.h"
#include "session/ModGlobal.h"
#include "support/ServiciosCargaFalsos.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/ast.h"
#include "voucher/form/DiagnosticoComprobante.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/PreparacionPedido.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"

namespace O = ::ColConceptos;
namespace A = ::ColArticulos;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// The automatic vouchers are dated after the demo's latest voucher, inside the operating dates,
// on the paper point of sale 0001: the whole-voucher check before the save lets them pass.
void FilasDeGrabacion(qxtest::BaseTemporal& base) {
  // The range has to cover the dates the tests use, such as 20/11/2025 and 15/03/2026, because the
  // check before a save holds the voucher's date against it.
  qxtest::PoneConfiguracion(base, "FECHAOPERDESDE", "01/01/2024");
  qxtest::PoneConfiguracion(base, "FECHAOPERHASTA", "31/12/2026");
  // The electronic point of sale is 0012, so a voucher of 0001 counts as a paper one.
  qxtest::PoneConfiguracion(base, "PV_EFACTURA", "0012");
}

// Works on the demo company, with the window ready and the start routines called one at a time.
// The class further down runs them through Form_Load instead.
class CptesLlamador : public qxtest::VentanaDemo {
 protected:
  // The operating dates the whole-voucher check holds the voucher date against before a save,
  // and a paper point of sale 0001 (the electronic one is elsewhere).
  void Filas() override { FilasDeGrabacion(*base); }
  // The base class creates the database and the window. When it skips or fails, it returns from
  // its own SetUp only, so the state is checked here before anything touches w or base.
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    falsos = qxtest::RegistraServiciosFalsos();
    // The stored-voucher loader as the program registers it, but for the stock side's unit
    // check of each loaded row (its columns are not read here).
    app::RegistraServiciosMaestros();
    // These two assignments follow the general registration so that they are the ones in force:
    // the letters come from the module itself, and the stock side is a test one.
    voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
    voucher::ServiciosCarga::Actual().stock = std::make_shared<qxtest::StockDePrueba>();
    // Gives the grids their columns and starting rows for an invoice. The line grids then hold a
    // header row and one blank row, which is why the tests that load nothing expect 2 rows.
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    // Boxes shown while the window was being prepared are forgotten, so Mensajes() holds just what
    // the test itself provokes.
    puesto.operador.Limpiar();
  }
  void Parametro(const QString& p) { ModGlobal::Estado().gParametroAdicional = p; }
  // The caller's voucher items (@TC, @Sucursal, @Numero, @Letra, @Cliente).
  void Llamada(const char* tc, const char* sucursal, const char* numero, const char* letra, const char* cliente) {
    // Fills the caller's data directly, without passing through the command line; a test that
    // needs the command line sets gLineaDeComando itself.
    auto& m = w->Inicio;
    m.TCLlamada = QString::fromLatin1(tc);
    m.SucursalLlamada = QString::fromLatin1(sucursal);
    m.NumeroLlamada = QString::fromLatin1(numero);
    m.LetraLlamada = QString::fromLatin1(letra);
    m.ClienteLlamada = QString::fromLatin1(cliente);
  }
  // The start-parameter routine as the load step runs it.
  void Arranca(const QString& p) {
    // The parameter is global state that the start routine reads, so it is set first. Events are
    // processed so that work queued by the load is finished before the checks.
    Parametro(p);
    w->Arranque().VerificarParametroAdicional();
    QApplication::processEvents();
  }
  ui::FlexGrid& G1() { return *w->MSFlexGrid1; }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }
  QString C3(int fila, int col) { return G3().TextMatrix(fila, col); }
  // Cells hold text; this converts one to a number so that the comparison does not depend on how
  // the amount is formatted.
  double N3(int fila, int col) { return util::TextoANumero(C3(fila, col)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  // The log is written in Windows-1252 and must be decoded before it is compared. A log that
  // cannot be opened gives an empty string, so a search in it fails as a normal check.
  QString LogErrores() const {
    QFile f(ModGlobal::ArchivoLogErrores());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return vb::FromWindows1252(f.readAll());
  }

  // Filled in SetUp after the base class has run, unlike the dialog fake below, which registers
  // itself on construction.
  qxtest::ServiciosFalsos falsos;
  qxtest::RegistraDialogoFalso dialogos;  // accepts; counts the save commands that reached the totals
};

// ---- automatic vouchers

TEST_P(CptesLlamador, AutomaticVoucherBuildsTheStandingChargesAndSavesOnce) {
  // The items are separated by bars: the word, the type, the account, the date, the concept and
  // the switch. The final 0 asks for the save at once, so the whole path from standing charges to
  // totals runs inside this call.
  Arranca(QStringLiteral("AUTOCptes|FC|2102|15/03/2026|ABONOS DE MARZO|0"));
  EXPECT_TRUE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("ABONOS DE MARZO"));
  ASSERT_EQ(G3().Rows(), 4) << "the header row and the three standing charges";
  EXPECT_EQ(C3(1, O::Detalle), QStringLiteral("ABONO MENSUAL 3/2026")) << "the period of the voucher date";
  // 15000 is the amount before VAT, and with letter A the Importe column must show the same
  // figure; with a letter that includes VAT the two columns would differ.
  EXPECT_EQ(N3(1, O::ImporteSinIVA), 15000.0);
  // The amount column is the line pricing's, not the build's: account 2102 is VAT-registered, so
  // the voucher takes letter A and the column shows the amount before VAT.
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("A")) << Mensajes();
  EXPECT_EQ(N3(1, O::Importe), 15000.0);
  const QDate vence = QDate::fromString(Campo("Vencimiento"), QStringLiteral("dd/MM/yyyy"));
  EXPECT_TRUE(vence.isValid() && vence >= QDate(2026, 3, 15))
      << Campo("Vencimiento").toStdString() << ": the due date counts from the voucher's date";
  // The plan row carries its instalment in the text: number 4 out of 12, added after the stored
  // detail.
  EXPECT_EQ(C3(2, O::Detalle), QStringLiteral("PLAN EQUIPAMIENTO Cuota 4 de 12"));
  EXPECT_EQ(N3(2, O::ImporteSinIVA), 2500.0);
  EXPECT_EQ(C3(3, O::Detalle), QStringLiteral("ESTAMPCABA"));
  EXPECT_EQ(N3(3, O::ImporteSinIVA), 180.0);
  EXPECT_EQ(N3(3, O::Importe), 180.0) << "the stamp duty carries no VAT";
  // The exempt mark is stored as text, -1 for true. It is what keeps VAT out of the stamp row,
  // whose 180 is therefore the same in both amount columns.
  EXPECT_EQ(C3(3, O::AuxEsExento), QStringLiteral("-1"));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->currentIndex(), 2) << "the other-concepts tab in front";
  // Counts the save commands that got as far as the totals. One means the voucher was neither left
  // unsaved nor saved twice.
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
  EXPECT_FALSE(w->Inicio.GrabaConOperador);
  EXPECT_TRUE(w->Inicio.ErrorAutoCpte.isEmpty());
}

TEST_P(CptesLlamador, TheSwitchSavesAtOnceOnlyForZeroAndFalse) {
  // Zero and the words for false in both languages save at once. Everything else here, an empty
  // item included, leaves the voucher for the operator.
  const struct {
    const char* interruptor;
    int grabaciones;
  } casos[] = {{"false", 1}, {"FALSO", 1}, {"0", 1}, {"True", 0}, {"Verdadero", 0}, {"1", 0}, {"", 0}};
  for (const auto& c : casos) {
    // The fake keeps adding up across calls, so it is emptied for the count to belong to this case
    // alone.
    dialogos.hechos.clear();
    // Two items follow the switch. They are ignored: the routine needs six and takes the sixth as
    // the switch wherever the list ends.
    Arranca(QStringLiteral("AUTOCptes|FC|2102|15/03/2026|X|") + QString::fromLatin1(c.interruptor) +
            QStringLiteral("|item de mas|otro"));
    EXPECT_EQ(dialogos.Totalizados(), c.grabaciones) << c.interruptor;
    // The two outcomes exclude each other: GrabaConOperador is true exactly in the cases where
    // nothing was saved here.
    EXPECT_EQ(w->Inicio.GrabaConOperador, c.grabaciones == 0) << c.interruptor;
    EXPECT_EQ(G3().Rows(), 4) << c.interruptor << ": the grid is built afresh each time";
  }
}

TEST_P(CptesLlamador, AnUnknownTypeBuildsAndSavesNothingAndIsLogged) {
  // The chosen type is noted before the call, since a code that is not in the list must leave the
  // selection where it was.
  const int indice = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex();
  Arranca(QStringLiteral("AUTOCptes|ZZ|2102|15/03/2026|ABONOS|0"));
  EXPECT_TRUE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_EQ(dialogos.Totalizados(), 0);
  // Two rows is the state left by the grid set-up in SetUp, a header and a blank line, so the
  // account's charges were not even started.
  EXPECT_EQ(G3().Rows(), 2) << "no standing charge was read";
  EXPECT_NE(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex(), indice);
  EXPECT_THAT(w->Inicio.ErrorAutoCpte.toStdString(), HasSubstr("ZZ"));
  EXPECT_TRUE(w->Inicio.pCancelar) << "the caller learns that nothing was made";
  EXPECT_FALSE(w->Inicio.pAceptar);
  // The text given back to the caller in ErrorAutoCpte is the same one written to the log, so the
  // two can be matched later.
  EXPECT_THAT(LogErrores().toStdString(), HasSubstr(w->Inicio.ErrorAutoCpte.toStdString()));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << "no operator is asked: " << Mensajes();
}

TEST_P(CptesLlamador, TheTypeIsMatchedOnItsCodeNotOnTheCaptionsTail) {
  // A caption of thirty or more characters would hide the code from a match on the text's tail.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de Debito por Diferencias de Precio") + QString(30, QLatin1Char(' ')) +
                    QStringLiteral("ND"));
  // The type is given in small letters and is still found. The switch is 1, so the three charges
  // are built, which makes 4 rows with the header, but no save follows.
  Arranca(QStringLiteral("AUTOCptes|nd|2102|15/03/2026|AJUSTE|1"));
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex(), 1);
  EXPECT_EQ(w->FNTC(), QStringLiteral("ND"));
  EXPECT_EQ(G3().Rows(), 4);
  EXPECT_EQ(dialogos.Totalizados(), 0);
}

// The account item may carry a branch after an @. Here 2102@3 selects the rows of branch 3, and
// the three charges used by the other tests, which belong to branch 0, must stay out.
TEST_P(CptesLlamador, TheAccountsBranchAndItsInstalmentPlans) {
  // Instalment 13 of 12: the plan is over. It adds no charge, yet it still takes up a row in the
  // grid, with neither text nor amount.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SUCURSALCUENTA, DETALLE, IMPORTE, CUOTAS, "
                                "NROULTIMACUOTA) VALUES ('2102', 3, 'PLAN TERMINADO', 100, 12, 13)"));
  // Instalment 12 of 12 is the boundary on the other side: it is still billed, with "Cuota 12 de
  // 12" after its text.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SUCURSALCUENTA, DETALLE, IMPORTE, CUOTAS, "
                                "NROULTIMACUOTA) VALUES ('2102', 3, 'ULTIMA', 100, 12, 12)"));
  // The stamp duty is recognised by its text with blanks trimmed and case ignored, while the grid
  // keeps the detail exactly as it is stored.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SUCURSALCUENTA, DETALLE, IMPORTE, CUOTAS, "
                                "NROULTIMACUOTA) VALUES ('2102', 3, '  estampCABA ', 40, 0, 0)"));
  // A NULL number of instalments means no plan, so no "Cuota" is added. The placeholder appears
  // twice in different case, and both are replaced.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SUCURSALCUENTA, DETALLE, IMPORTE, CUOTAS, "
                                "NROULTIMACUOTA) VALUES ('2102', 3, 'SERVICIO <periodo> Y <PERIODO>', 10, NULL, 0)"));
  Arranca(QStringLiteral("AUTOCptes|FC|2102@3|20/11/2025|SUCURSAL 3|No"));
  EXPECT_EQ(Campo("SucursalCuenta"), QStringLiteral("3"));
  ASSERT_EQ(G3().Rows(), 5) << "the branch's four rows only";
  // The rows are found by their text because their order is not part of what is checked. The
  // finished plan has an empty detail and so sits under the empty key.
  std::map<QString, int> fila;
  for (int r = 1; r < G3().Rows(); ++r) fila[C3(r, O::Detalle)] = r;
  EXPECT_TRUE(fila.count(QString())) << "the plan already billed whole adds an empty row";
  EXPECT_TRUE(fila.count(QStringLiteral("ULTIMA Cuota 12 de 12")));
  EXPECT_TRUE(fila.count(QStringLiteral("SERVICIO 11/2025 Y 11/2025")));
  ASSERT_TRUE(fila.count(QStringLiteral("  estampCABA ")));
  const int sello = fila[QStringLiteral("  estampCABA ")];
  // The stamp of 40 is shown whole in the amount column and marked exempt, just as the one of
  // branch 0.
  EXPECT_EQ(N3(sello, O::Importe), 40.0);
  EXPECT_EQ(C3(sello, O::AuxEsExento), QStringLiteral("-1"));
  EXPECT_TRUE(C3(fila[QString()], O::ImporteSinIVA).isEmpty());
}

TEST_P(CptesLlamador, AnEmptyAccountOrABranchWithoutChargesBuildsNothing) {
  // Switched on first, so that the check below sees the proforma turn it off. The account is empty
  // in that call: the mode changes even though no voucher is built.
  w->Inicio.ModoFacturaElectronica = true;
  Parametro(QStringLiteral("AUTOCptes|fp||15/03/2026|X|0"));
  w->Arranque().AutoCptesInicio();
  EXPECT_FALSE(w->Inicio.ModoFacturaElectronica) << "a proforma leaves the electronic-invoice mode";
  // Without an account the routine still notes that an automatic voucher was asked for, but stops
  // before it writes the concept or saves.
  Arranca(QStringLiteral("AUTOCptes|FC||15/03/2026|X|0"));
  EXPECT_TRUE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_EQ(dialogos.Totalizados(), 0);
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());

  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
  // An @ with nothing after it is branch 0, so the same three charges come out as with the plain
  // account, and the voucher is saved.
  Arranca(QStringLiteral("AUTOCptes|FC|2102@|15/03/2026|SIN CARGOS|0"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << "C0012@ is the account with branch 0";
  EXPECT_EQ(G3().Rows(), 4);
  EXPECT_EQ(dialogos.Totalizados(), 1);
  puesto.operador.Limpiar();
  // The grid is emptied down to its header, not left with the rows of the previous call. That is
  // what makes the save ask whether a voucher without detail is right.
  Arranca(QStringLiteral("AUTOCptes|FC|2102@7|15/03/2026|SIN CARGOS|0"));
  EXPECT_EQ(G3().Rows(), 1) << "branch 7 has no charges: the header row alone";
  // The save still runs when asked; with no line to write it asks, and Enter answers no.
  EXPECT_THAT(puesto.operador.Mensajes(),
              Contains(QStringLiteral("Atencion!!!, no se han informado datos en el detalle del Comprobante, Es esto Correcto?")));
  // The count is still the 1 of the save for 2102@ above, as it was not cleared in between.
  EXPECT_EQ(dialogos.Totalizados(), 1) << "an invoice with no line is not saved on Enter";
}

TEST_P(CptesLlamador, AParameterWithFewerThanSixItemsRaises) {
  // Five items: the switch is missing. The routine raises instead of assuming a value, but by then
  // it has already set pAUTOCptes, so a caller that catches the error finds the flag on.
  Parametro(QStringLiteral("AUTOCptes|FC|2102|15/03/2026|X"));
  EXPECT_THROW(w->Arranque().AutoCptesInicio(), vb::VbError);
  EXPECT_TRUE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_EQ(dialogos.Totalizados(), 0);
}

TEST(ColocaPeriodo, EveryPlaceholderInAnyCaseGetsMonthAndYear) {
  using voucher::FrmMvVentas;
  // The date is read day first, so 05/03/2024 is March, and the month is written without a leading
  // zero: 3/2024.
  EXPECT_EQ(voucher::ColocaPeriodo(QStringLiteral("CUOTA <PERIODO> - <periodo>"), QStringLiteral("05/03/2024")),
            QStringLiteral("CUOTA 3/2024 - 3/2024"));
  // The word alone is left as it is; the angle brackets are what make it a placeholder.
  EXPECT_EQ(voucher::ColocaPeriodo(QStringLiteral("SIN PERIODO"), QStringLiteral("05/12/2024")),
            QStringLiteral("SIN PERIODO"));
  EXPECT_EQ(voucher::ColocaPeriodo(QStringLiteral("<Periodo>"), QStringLiteral("31/12/2025")), QStringLiteral("12/2025"));
}

// ---- orders opened for editing and delivery notes of an order

TEST_P(CptesLlamador, AStoredOrderIsLoadedForEditing) {
  // The order's key is 13 characters: 0001 for the branch, 00000011 for the number and A for the
  // letter. The type is not in it, since this start mode leaves NP as the single entry of the
  // list.
  Arranca(QStringLiteral("ModificacionPedidos|000100000011A"));
  EXPECT_TRUE(w->Inicio.EsModificacionPedidos);
  EXPECT_TRUE(w->Inicio.EsSoloNotasPedido);
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  EXPECT_EQ(w->FNTC(), QStringLiteral("NP"));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000011"));
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("A"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(w->Comprobante.PedidoModificable) << Mensajes();
  // The type and key of the order loaded last. Validating the same key again is recognised by it
  // and does not repeat the load.
  EXPECT_EQ(w->Inicio.UltimoPedidoCargado, QStringLiteral("NP|000100000011A"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002"));
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("ENTREGAR POR LA MANANA")) << "the header of the order";
  // The header discount of the order lands in the first of four slots, apart from the fields on
  // screen.
  EXPECT_EQ(w->Comprobante.DescuentosCabecera[0], 5.0);
  ASSERT_GE(G2().Rows(), 2);
  // Article codes are stored right-aligned in a wide field, so the cell is trimmed before it is
  // compared.
  EXPECT_EQ(vb::Trim(G2().TextMatrix(1, A::Codigo)), QStringLiteral("1")) << Mensajes();
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, A::Cantidad)), 2.0);
  EXPECT_GT(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 0.0) << "the order totalled";

  // The same key validated again loads nothing and checks nothing.
  G2().SetRows(1);
  // Validating the letter normally loads the order. The grid was cut to its header just before, so
  // a count that stays at 1 proves that no lines were read again.
  w->CampoValida(w->Campo(QStringLiteral("LETRA")));
  EXPECT_EQ(G2().Rows(), 1);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
}

TEST_P(CptesLlamador, APreparedOrProcessedOrderIsRefusedWithItsReason) {
  // Order 12 is held by preparation 57, and order 13 was already turned into an invoice. The two
  // refusals have separate texts, and each names the document that blocks the order.
  const struct {
    const char* clave;
    const char* mensaje;
  } casos[] = {
      {"000100000012A",
       "El Comprobante se encuentra en la preparacion de pedidos numero 57 No se puede modificar pedidos preparados"},
      {"000100000013A", "El Comprobante ya fue procesado en el comprobante... FC 0003 00000456B"},
  };
  for (const auto& c : casos) {
    puesto.operador.Limpiar();
    // Cleared by hand so that a refusal left over from the previous case cannot pass for the one
    // being checked.
    w->Comprobante.ErrorValidacion = false;
    Arranca(QStringLiteral("ModificacionPedidos|") + QString::fromLatin1(c.clave));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion) << c.clave;
    EXPECT_FALSE(w->Comprobante.PedidoModificable) << c.clave;
    EXPECT_TRUE(puesto.operador.Mensajes().contains(QString::fromLatin1(c.mensaje))) << Mensajes();
    EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002")) << c.clave << ": the order is still shown";
    // A refused order is not remembered as loaded. If its key were kept, validating it again would
    // be taken for a repeat and the refusal would not be given a second time.
    EXPECT_TRUE(w->Inicio.UltimoPedidoCargado.isEmpty()) << "the next validation loads it again";
  }
}

TEST_P(CptesLlamador, AnOrderPreparedWhileItIsEditedIsRefusedAtTheSave) {
  Arranca(QStringLiteral("ModificacionPedidos|000100000011A"));
  ASSERT_TRUE(w->Comprobante.PedidoModificable) << Mensajes();
  // The preparation is written after the order was opened, so the check at loading time could not
  // see it and the one made again at the save has to.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, IDPREPARACION) "
                                "VALUES ('NP', '000100000011A', '                        1', 58)"));
  // An order applied only by a credit note stays free.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL, "
                                "NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES ('NC', '000100000009A', "
                                "'NP', '000100000011A', '0001', '00000009', 'A', '0001', '00000011', 'A')"));
  const int filas = G2().Rows();
  // Marks the call as a re-validation. In this mode the order's state is checked and the reason
  // returned, but the lines being edited are not replaced and PedidoModificable is left as it was;
  // a refusal at loading time sets it to false instead.
  w->Comprobante.RecalculandoLineas = true;
  std::int16_t reparto = 0;
  QString mensaje;
  ado::Recordset rs;
  // The letter is passed in small case and still matches the order stored with A. The reason comes
  // back in mensaje, and it names preparation 58: the credit note's application is not what
  // blocks.
  w->ModificacionPedidos(QStringLiteral("NP"), QStringLiteral("0001"), QStringLiteral("00000011"), QStringLiteral("a"),
                         QStringLiteral("0"), rs, reparto, mensaje);
  w->Comprobante.RecalculandoLineas = false;
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(mensaje, QStringLiteral("El Comprobante se encuentra en la preparacion de pedidos numero 58 No se puede "
                                    "modificar pedidos preparados"));
  EXPECT_EQ(G2().Rows(), filas) << "nothing reloaded";
  EXPECT_TRUE(w->Comprobante.PedidoModificable) << "the re-validation leaves the flag";
}

TEST_P(CptesLlamador, TheOrderKeyFromTheCommandLineOrTooShort) {
  // With no key in the parameter, the order is taken from these items of the command line. An item
  // ends at its bar, which the last one here also has.
  w->Inicio.gLineaDeComando = QStringLiteral("@Sucursal=0001|@Numero=00000011|@Letra=A|");
  Arranca(QStringLiteral("ModificacionPedidos"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000011"));
  EXPECT_TRUE(w->Comprobante.PedidoModificable) << Mensajes();

  // Both are reset, as the first half of the test left a loaded order whose flag and key would
  // hide what the second run does.
  w->Comprobante.PedidoModificable = false;
  w->Inicio.UltimoPedidoCargado.clear();
  w->Inicio.gLineaDeComando = QStringLiteral("@Sucursal=0001|@Numero=00000011|@Letra=A");
  // The word that chooses the start mode is accepted in small letters too.
  Arranca(QStringLiteral("modificacionpedidos"));
  EXPECT_TRUE(Campo("LETRA").isEmpty()) << "a last item without its closing bar is empty";
  EXPECT_FALSE(w->Comprobante.PedidoModificable) << "no validation without the whole key";

  // The key is cut by position: four characters are enough for the branch, and the number and
  // letter stay empty, so no order is looked up.
  Arranca(QStringLiteral("ModificacionPedidos|0001"));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001"));
  EXPECT_TRUE(Campo("NUMERO").isEmpty());
  EXPECT_FALSE(w->Comprobante.PedidoModificable);
}

TEST_P(CptesLlamador, ADeliveryNoteOfAStoredOrder) {
  // After the bar the parameter is cut by position: NP is the source type, 000100000011A the order
  // and 000100000077V the trip, that is 2, 13 and 13 characters.
  Arranca(QStringLiteral("RM|NP000100000011A000100000077V"));
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(0), QStringLiteral("Remito") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM"));
  // The source type and the three AP_ fields together name the order that the delivery note is
  // made from, while the voucher's own type is RM.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000011"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("A"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->text(), QStringLiteral("000100000077V"));
  // The trip came with the parameter, so its box is shown but closed to the operator.
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->isEnabled());
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002")) << Mensajes();
  ASSERT_GE(G2().Rows(), 2);
  EXPECT_EQ(vb::Trim(G2().TextMatrix(1, A::Codigo)), QStringLiteral("1")) << Mensajes();
  // Priced from the trip's first purchase document (the supplier's delivery note, 80), not from
  // the order (1000) nor the later supplier invoice (85).
  EXPECT_DOUBLE_EQ(util::TextoANumero(G2().TextMatrix(1, A::Importe)), 80) << Mensajes();
  EXPECT_TRUE(w->Comprobante.DesdeNotaPedido);
}

// ---- vouchers named by the caller

TEST_P(CptesLlamador, TheCallersVoucherIsTheFirstOnScreen) {
  // The five items name a stored order and its account. The window then presents it as the applied
  // voucher, through the AP_ fields, and loads its lines and concept into the new one.
  Llamada("NP", "0001", "00000011", "A", "1002");
  w->Arranque().CpteLlamadorInicio();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  // The field names are written here in another case than in the delivery note test; the lookup
  // finds the same boxes.
  EXPECT_EQ(Campo("AP_Sucursal"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("AP_Numero"), QStringLiteral("00000011"));
  EXPECT_EQ(Campo("AP_Letra"), QStringLiteral("A"));
  ASSERT_GE(G2().Rows(), 2);
  EXPECT_EQ(vb::Trim(G2().TextMatrix(1, A::Codigo)), QStringLiteral("1")) << Mensajes();
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("ENTREGAR POR LA MANANA"));
}

TEST_P(CptesLlamador, AnOrderInvoicedFromItsPreparationTakesThePreparedQuantitiesLotsAndSeries) {
  // A finishing date turns preparation 57 from one under way into a completed one, whose
  // quantities can be invoiced.
  base->Ejecutar(QStringLiteral("UPDATE MV_PREPARACION SET FECHA_FINALIZACION = '12/03/2026' WHERE IDPREPARACION = 57"));
  // Lots and series are stored as lists framed by bars, so a single lot is |L2|.
  base->Ejecutar(QStringLiteral("UPDATE MV_PREPARACION_DETALLES SET NROLOTE = '|L2|', NROSERIE = '|S9|' WHERE IDPREPARACION = 57"));
  // Order 12 is the one refused for editing because of this preparation. With this flag on,
  // invoicing it is accepted and the prepared quantities are used.
  w->Inicio.FacturaNPPreparadas = true;
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("NP"));
  Llamada("NP", "0001", "00000012", "A", "1002");
  w->Arranque().CpteLlamadorInicio();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(w->Comprobante.FacturandoNPPreparada);
  ASSERT_GE(G2().Rows(), 2);
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, A::Cantidad)), 1.0);
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroLote), QStringLiteral("|L2|")) << "an empty column takes the list whole";

  // A second preparation of the same article adds its lot after the one the row holds.
  voucher::PreparacionPedido::CantidadesAFacturar(w->Cpte(), QStringLiteral("NP"), QStringLiteral("000100000012A"));
  G2().SetTextMatrix(1, A::AuxNroLote, QStringLiteral("|L1|"));
  // The two lists are joined at their shared bar: |L1| and |L2| give |L1|L2|, with neither a
  // doubled bar nor the first lot lost.
  voucher::PreparacionPedido::LotesYSeriesPreparados(w->Cpte(), QStringLiteral("NP"), QStringLiteral("000100000012A"));
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroLote), QStringLiteral("|L1|L2|"));
}

TEST_P(CptesLlamador, APreparedOrderLineWithNothingLeftToInvoiceIsDropped) {
  // Order 13 gets a second line, article 2, with 3 still to be invoiced. Its first line has
  // nothing left, which gives one line to drop and one to keep.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IDARTICULO, DESCRIPCION, IDUNIDAD, "
                                "IDUNIDADBASE, CANTIDAD, CANTIDADAFACTURAR, IDLISTA, IMPORTE, IMPORTE_S_IVA, IMPUESTOS, TOTAL, "
                                "ALICIVA, EXENTO) VALUES ('NP', '000100000013A', 2, '                        2', 'CARTUCHO TINTA "
                                "COLOR', '   1', '   1', 3, 3, '   1', 2420, 2000, 0, 6000, 21, 0)"));
  // The grids were set up for FC in SetUp; here they are prepared again for NP, the type about to
  // be loaded.
  w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("NP"),
                                qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  std::int16_t reparto = 0;
  QString letra = QStringLiteral("A");
  // Loads the order's lines directly into the grids, without the start routine and its refusals,
  // because order 13 counts as already processed.
  w->gCmnCpte().AsignarDatosComprobante(QStringLiteral("NP"), QStringLiteral("000100000013A"), QStringLiteral("0"),
                                        G1(), G2(), G3(), false, nullptr, false, QString(), reparto, false,
                                        voucher::FiltroLineas(), QStringLiteral("NP"), letra, false, voucher::FiltroLineas());
  ASSERT_GE(G2().Rows(), 3) << Mensajes();
  // A wrong quantity is put in on purpose: when 3 appears afterwards, it must have come from the
  // stored quantity to invoice and not from the grid.
  G2().SetTextMatrix(2, A::Cantidad, QStringLiteral("9"));
  voucher::PreparacionPedido::CantidadesAFacturar(w->Cpte(), QStringLiteral("NP"), QStringLiteral("000100000013A"));
  EXPECT_TRUE(w->Comprobante.FacturandoNPPreparada);
  // The article that stays has moved up from row 2 to row 1. Dropping a row shifts those below it,
  // so row numbers taken before the call no longer hold.
  EXPECT_EQ(vb::Trim(G2().TextMatrix(1, A::Codigo)), QStringLiteral("2")) << "the article with nothing to invoice is gone";
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, A::Cantidad)), 3.0) << "the other shows its quantity to invoice";
}

// The stock on hand the order's rows show when the company does not invoice without stock.
class StockDeposito : public voucher::TrazabilidadStock {
 public:
  // Notes what was asked as deposit|article|unit and answers 7.5 for whatever article it gets, a
  // figure that is easy to recognise in the grid.
  void ControlStock(const QString& deposito, const QString& articulo, const QString& unidad, double& stock) override {
    pedidos << deposito + QLatin1Char('|') + articulo + QLatin1Char('|') + unidad;
    stock = 7.5;
  }
  QStringList pedidos;
};

TEST_P(CptesLlamador, ACallersOrderShowsTheStockOnHandOfItsArticles) {
  auto stock = std::make_shared<StockDeposito>();
  // The service has to be in place before the caller's voucher is loaded, because the stock is
  // asked for while the rows are filled.
  voucher::ServiciosStock::Actual().stock = stock;
  // This setting makes the load look up stock; the answer goes to the AuxStockDisponible column of
  // the row.
  w->Inicio.NoFacturaSinStock = true;
  Llamada("np", "0001", "00000011", "A", "1002");
  w->Arranque().CpteLlamadorInicio();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_FALSE(stock->pedidos.isEmpty());
  // The search starts at the first bar, so the deposit is left out of the comparison. The article
  // keeps its leading blanks and the unit has lost them.
  EXPECT_THAT(stock->pedidos[0].toStdString(), HasSubstr("|                        1|1"))
      << "the 25-character code and the trimmed base unit";
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, A::AuxStockDisponible)), 7.5);
  // The label keeps the type in the case the caller used, although the order was found with NP.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("np"));
}

TEST_P(CptesLlamador, ACallersVoucherWithARefusedAccountLoadsNothing) {
  Llamada("FC", "0001", "00000002", "A", "2103");  // blocked
  // The account is validated before the voucher is looked up. Its refusal ends the routine, so the
  // applied-voucher fields stay empty and the grid keeps its two starting rows.
  w->Arranque().CpteLlamadorInicio();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(Campo("AP_Numero").isEmpty());
  EXPECT_EQ(G2().Rows(), 2) << "no line loaded";
}

TEST_P(CptesLlamador, TheAppliedVoucherAndTheTripOfTheCaller) {
  // Here the key comes first and the type last: 000100000002A, then FC. The delivery note
  // parameter has them the other way round.
  Parametro(QStringLiteral("CPTE_AP:000100000002AFC"));
  w->Arranque().CpteAplicadoInicio();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("FC"));
  EXPECT_EQ(Campo("AP_Sucursal"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("AP_Numero"), QStringLiteral("00000002"));
  EXPECT_EQ(Campo("AP_Letra"), QStringLiteral("A"));
  EXPECT_GE(G2().Rows(), 4) << "the invoice's three articles";

  // With an empty parameter the routine looks for the same item in the command line instead.
  Parametro(QString());
  w->Inicio.gLineaDeComando = QStringLiteral("@Cliente=1003|@CPTE_AP:000100000001XNP|@VIAJE=000200000099X|");
  // The account is set by hand because nothing in this test reads the @Cliente item into it.
  w->Inicio.ClienteLlamada = QStringLiteral("1003");
  w->Arranque().CpteAplicadoInicio();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  EXPECT_EQ(Campo("Cuenta"), QStringLiteral("1003"));
  w->Arranque().ViajeInicio();
  EXPECT_EQ(w->Inicio.IdViaje, QStringLiteral("000200000099X"));

  // The trip item takes an equals sign and the applied voucher a colon. Mixing them up raises an
  // error instead of leaving the trip empty.
  w->Inicio.gLineaDeComando = QStringLiteral("@VIAJE:000200000099X|");
  EXPECT_THROW(w->Arranque().ViajeInicio(), vb::VbError) << "an item without its own form is a run-time error";
}

// The supplier-debit run's neighbours: the progress window's rows and the toolbar button presses.
class LlamadorFalso : public voucher::ServiciosLlamador {
 public:
  // Keeps the list as it was handed over, so the test can compare it with the parameter after its
  // opening word is taken off.
  void MuestraCpteXLote(const QString& lista) override { mostrada = lista; }
  void AnotaCpteXLote(int fila, const QString& tc, const QString& cpte) override {
    filas << QString::number(fila) + QLatin1Char(' ') + tc + QLatin1Char(' ') + cpte;
  }
  // The current type and key are copied at the moment of the press. The window moves on to the
  // next credit note afterwards, so reading them later would show just the last one.
  void BotonCargaCpte(voucher::VentanaComprobante& ventana, int boton) override {
    botones << QString::number(boton) + QLatin1Char(' ') + ventana.TcCpteActual + QLatin1Char(' ') + ventana.IdCpteActual;
  }
  QString mostrada;
  QStringList filas, botones;
};

TEST_P(CptesLlamador, TheSupplierDebitRunSavesOneNotePerListedCreditNote) {
  LlamadorFalso llamador;
  // Installing returns the services that were there before, and they must be put back at the end
  // of the run.
  voucher::ServiciosLlamador* antes = voucher::ServiciosLlamador::Instalar(&llamador);
  // The loading button loads no lines here: the operator confirms each empty note.
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt.startsWith(QStringLiteral("Atencion!!!, no se han informado datos en el detalle"))) return static_cast<int>(ui::vbYes);
    return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
  });
  // The supplier's credit notes, each with the account the debit note is made out to (a customer
  // account of the supplier: the sales window validates it as any customer).
  const QString item1 = QStringLiteral("NC  000100000015A2102           ");
  const QString item2 = QStringLiteral("NC  000200000007B2102           ");
  // An item is 32 characters: 4 for the type, 13 for the key and 15 for the account, padded with
  // blanks. The items follow one another without separators, so a missing blank would shift every
  // item after it.
  ASSERT_EQ(item1.size(), 32);
  // The notes are dated after the demo's latest voucher of the point of sale.
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/03/2026"));
  Parametro(QStringLiteral("DebitosProveedores") + item1 + item2);
  EXPECT_TRUE(w->Arranque().DebitosProveedoresInicio());
  // The earlier services return as soon as the run is over, because the installed pointer refers
  // to a local object of this test.
  voucher::ServiciosLlamador::Instalar(antes);
  EXPECT_TRUE(w->Inicio.EsDebitoProveedorAutomatico);
  // The run takes the items off this list as it goes, so an empty list means that both were dealt
  // with.
  EXPECT_TRUE(w->Inicio.DebitosPendientes.isEmpty());
  EXPECT_EQ(llamador.mostrada, item1 + item2);
  // Button 5 loads the credit note. It is pressed once per item, in list order, with that item's
  // type and key already current in the window.
  EXPECT_EQ(llamador.botones, (QStringList{QStringLiteral("5 NC 000100000015A"), QStringLiteral("5 NC 000200000007B")}));
  ASSERT_EQ(llamador.filas.size(), 2);
  // The rows of the progress window count from 1, and each shows the note that was made, of type
  // FC here, rather than the credit note it came from.
  EXPECT_TRUE(llamador.filas[0].startsWith(QStringLiteral("1 FC")));
  EXPECT_TRUE(llamador.filas[1].startsWith(QStringLiteral("2 FC")));
  EXPECT_EQ(dialogos.Totalizados(), 2) << Mensajes();

  // A parameter that does not begin with the word starts no run.
  dialogos.hechos.clear();
  Parametro(QStringLiteral("EDebitosProveedores") + item1);
  // The routine returns true here as well, so the result does not tell whether a run took place;
  // EsDebitoProveedorAutomatico does.
  EXPECT_TRUE(w->Arranque().DebitosProveedoresInicio());
  EXPECT_FALSE(w->Inicio.EsDebitoProveedorAutomatico);
  EXPECT_EQ(dialogos.Totalizados(), 0);
}

// ---- the header copied from a source voucher

TEST_P(CptesLlamador, TheHeaderOfASourceVoucher) {
  // Two columns become NULL and two more discounts are set, so that the copy meets nulls with
  // different rules as well as a gap between discounts.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET CONDICIONIVA = NULL, NROCOMPROBANTEASOCIADO = NULL, "
                                "PORCDESCUENTO2 = 2.5, PORCDESCUENTO4 = 1 WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"));
  // Both boxes hold a value before the copy, which makes the difference visible: a NULL condition
  // leaves the 4, a NULL associated voucher wipes the OC-1.
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));
  w->PoneCampo(QStringLiteral("NroComprobanteAsociado"), QStringLiteral("OC-1"));
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"), rs);
  w->AsignaDatosEncabezadoCpte(rs);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002"));
  EXPECT_EQ(Campo("CONDICIONIVA"), QStringLiteral("4")) << "a null condition keeps the box";
  EXPECT_TRUE(Campo("NroComprobanteAsociado").isEmpty()) << "a null associated voucher empties it";
  EXPECT_EQ(Campo("DOMICILIO"), QStringLiteral("AV. SAN MARTIN 1200")) << "the source's stored address";
  // The discounts keep their positions: 5, 2.5, 0 and 1, where the third column, which has no
  // discount, gives 0.
  EXPECT_EQ(w->Comprobante.DescuentosCabecera, (std::array<double, 4>{5, 2.5, 0, 1}));
  db.CierraRecordset(rs);

  // The customer master's name and address when the configuration asks for them.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'CambiarDatosClienteRM', 'SI', '', 0)"));
  // The reset takes the whole session state with it, so the executable name, the open connection
  // and the user have to be restored before the next query.
  ModGlobal::Estado().Reset();  // the configuration is read again
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  maestros::Abrir(maestros::Principal(), QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"),
                  rs);
  // Emptied so that the address copied in the first half is not still in the box when the second
  // copy is checked.
  w->PoneCampo(QStringLiteral("DOMICILIO"), QString());
  w->AsignaDatosEncabezadoCpte(rs);
  EXPECT_NE(Campo("DOMICILIO"), QStringLiteral("AV. SAN MARTIN 1200"));
  maestros::Principal().CierraRecordset(rs);
}

TEST_P(CptesLlamador, ASourceDepositOfAnotherBusinessUnitGivesWayToTheUsersOwn) {
  // One deposit belongs to no business unit and the other to unit 2, while the window starts in
  // unit 1.
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   8', 'SIN UNIDAD', NULL)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   9', 'SUCURSAL 2', '   2')"));
  w->Inicio.UnegocioInicial = QStringLiteral("   1");
  // The user's own deposit is read through the session and not written as a constant, so the cases
  // hold whatever the demo assigns.
  const QString propio = vb::Trim(ModGlobal::DepositoUsuario(ModGlobal::Estado().UsuarioActual));
  // Deposit 8 has no unit and is kept, 9 is of another unit and is replaced, 77 does not exist and
  // is replaced too, and 1 is kept.
  const struct {
    const char* deposito;
    QString queda;
  } casos[] = {{"   8", QStringLiteral("8")}, {"   9", propio}, {"  77", propio}, {"   1", QStringLiteral("1")}};
  for (const auto& c : casos) {
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDDEPOSITO = '%1' WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'")
                       .arg(QString::fromLatin1(c.deposito)));
    ado::Recordset rs;
    maestros::Abrir(maestros::Principal(),
                    QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"), rs);
    // An X in the box beforehand shows that the copy really writes the deposit, even when the
    // result is the user's own.
    w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("X"));
    w->AsignaDatosEncabezadoCpte(rs);
    maestros::Principal().CierraRecordset(rs);
    EXPECT_EQ(vb::Trim(Campo("IdDeposito")), vb::Trim(c.queda)) << c.deposito;
  }
}

TEST_P(CptesLlamador, TheSourcesCurrencyOnlyWithMultipleCurrenciesAndAnEnabledList) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET MONEDA = '2', COTIZACION = 950.5 WHERE TC = 'NP' AND IDCOMPROBANTE = "
                                "'000100000011A'"));
  // The list is rebuilt with two known entries, so that index 0 stands for currency 1 and index 1
  // for currency 2.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->clear();
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(0);
  // The source's currency is taken over only while this list is enabled, so the test makes sure
  // that it is.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setEnabled(true);
  // Reads the row again on each call, because the test changes it and the session's settings
  // between copies.
  const auto copia = [&] {
    ado::Recordset rs;
    maestros::Abrir(maestros::Principal(),
                    QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"), rs);
    w->AsignaDatosEncabezadoCpte(rs);
    maestros::Principal().CierraRecordset(rs);
  };
  ModGlobal::Estado().UsaMultiplesMonedas = false;
  copia();
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 0) << "multiple currencies off: the currency stays";
  EXPECT_EQ(w->Comprobante.DescuentosCabecera[0], 5.0) << "the discounts are copied all the same";

  ModGlobal::Estado().UsaMultiplesMonedas = true;
  copia();
  // The current, source and previous currency must all move together. Were the previous one still
  // the local currency, the change of the list could be taken for a conversion.
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("2"));
  EXPECT_EQ(w->Comprobante.MonedaOrigen, QStringLiteral("2"));
  EXPECT_EQ(w->Comprobante.MonedaAnterior, QStringLiteral("2"));
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 1);
  // The list's own change handling then runs, and keeps the source's rate: the voucher is in the
  // source's currency, its amounts the source's.
  EXPECT_EQ(w->Comprobante.CotizacionOrigen, vb::Currency::FromDouble(950.5));
  // The rates are compared as Currency values, which hold a fixed number of decimals, so 950.5 is
  // matched exactly.
  EXPECT_EQ(w->Comprobante.CotizacionCpte, vb::Currency::FromDouble(950.5));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << "no question about prices: " << Mensajes();

  // After the row in currency 2, a row with a blank one has to bring the window back to currency 1
  // and to the first entry of the list.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET MONEDA = '  ' WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"));
  copia();
  EXPECT_EQ(w->Comprobante.MonedaCpte, QStringLiteral("1")) << "a blank currency is the local one";
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 0);
}

TEST_P(CptesLlamador, AColumnTheSourceRowLacksIsReportedAndIgnoredStepByStep) {
  // Answers Ignore to whatever box appears, which lets the copy go on with its next step after a
  // failed one.
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbIgnore; });
  ado::Recordset rs;
  // The row has just three of the columns that the copy reads, so the steps that need the others
  // fail while those for the account, the concept and the first discount can work.
  maestros::Abrir(maestros::Principal(),
                  QStringLiteral("SELECT CUENTA, COMENTARIOS, PORCDESCUENTO1 FROM V_MV_CPTE WHERE TC = 'NP' AND "
                                 "IDCOMPROBANTE = '000100000011A'"),
                  rs);
  w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("3"));
  w->AsignaDatosEncabezadoCpte(rs);
  maestros::Principal().CierraRecordset(rs);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002"));
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("ENTREGAR POR LA MANANA")) << "the steps after a failed one still run";
  EXPECT_EQ(Campo("CLASEPR"), QStringLiteral("3")) << "a missing column leaves its box untouched";
  const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  // Several steps may report, so it is enough that one of the boxes names the routine in its
  // title.
  const bool informado = std::any_of(cajas.begin(), cajas.end(), [](const ui::OperadorGuionado::Caja& c) {
    return c.titulo.contains(QLatin1String("AsignaDatosEncabezadoCpte"));
  });
  EXPECT_TRUE(informado) << Mensajes();
}

TEST_P(CptesLlamador, ADeliveryNoteFromAWorkOrderKeepsTheHeaderOfAnAccountOfTheTwoRange) {
  // The list is reduced to the delivery note, because the exception under test depends on the
  // voucher's type being RM and the source's being OT.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  w->AgregaTC(QStringLiteral("Remito"), QStringLiteral("RM"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("OT"));
  ado::Recordset rs;
  maestros::Abrir(maestros::Principal(), QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'"),
                  rs);
  // The row read belongs to account 1002 and has a concept. Finding 2101 and an empty concept
  // afterwards shows that the header was not copied at all.
  w->AsignaDatosEncabezadoCpte(rs);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2101"));
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());
  maestros::Principal().CierraRecordset(rs);
}

// ---- diagnostic files

TEST_P(CptesLlamador, TheControlFileAndTheEventLogAppendOneLinePerCall) {
  const QString carpeta = util::CarpetaConBarra(util::CarpetaDatos());
  // Both files are opened for appending, so what an earlier run left would upset the line counts
  // below.
  QFile::remove(carpeta + QStringLiteral("CtCptes.xls"));
  QFile::remove(carpeta + QStringLiteral("EVENTVSC.LOG"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000005"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  voucher::ControlCptes(*w, QStringLiteral("Año fiscal"));
  voucher::ControlCptes(*w, QString());
  QFile control(carpeta + QStringLiteral("CtCptes.xls"));
  ASSERT_TRUE(control.open(QIODevice::ReadOnly));
  const QByteArray bytes = control.readAll();
  // The byte F1 is the letter ñ in Windows-1252; in UTF-8 it would take two bytes and this search
  // would fail.
  EXPECT_TRUE(bytes.contains("A\xF1o fiscal")) << "Windows-1252";
  const QStringList lineas = vb::FromWindows1252(bytes).split(QStringLiteral("\r\n"));
  // Each line ends with a carriage return and line feed, so two lines split into three parts, the
  // last one empty.
  ASSERT_EQ(lineas.size(), 3);
  const QStringList campos = lineas[0].split(QLatin1Char('\t'));
  // Nine fields separated by tabs, with the message as the last. With an empty message the tab
  // before it remains, so the number of fields does not change.
  ASSERT_EQ(campos.size(), 9);
  EXPECT_EQ(campos[0], QStringLiteral("ADMINISTRADOR"));
  EXPECT_EQ(campos[1], QStringLiteral("15/01/2024"));
  EXPECT_EQ(campos[2], QStringLiteral("FC"));
  EXPECT_EQ(campos.mid(3, 3), (QStringList{QStringLiteral("0001"), QStringLiteral("00000005"), QStringLiteral("A")}));
  EXPECT_EQ(campos[6], QStringLiteral("0"));
  EXPECT_TRUE(lineas[1].endsWith(QLatin1Char('\t'))) << "an empty message ends the line with a tab";

  w->Comprobante.TCActual = QStringLiteral("FC");
  w->Comprobante.IdComprobanteActual = QStringLiteral("000100000005A");
  voucher::RegistraEventosVsC(*w, QStringLiteral("grabado"));
  // A key two characters longer makes the third item of the second line longer too, so the start
  // of the message is tested with two widths.
  w->Comprobante.IdComprobanteActual = QStringLiteral("000100000005A-X");
  voucher::RegistraEventosVsC(*w, QString());
  QFile log(carpeta + QStringLiteral("EVENTVSC.LOG"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QStringList eventos = vb::FromWindows1252(log.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_EQ(eventos.size(), 3);
  // The items sit in zones of 14 characters. The program name has 11, so 3 blanks fill its zone,
  // and the third item begins at position 28, counted from 0.
  EXPECT_EQ(eventos[0].mid(14, 14), QStringLiteral("QX_CARGAVTA").leftJustified(14));
  // The type, a blank and the key make 16 characters, 2 more than a zone, so the item ends at
  // position 44. The next zone that is still free starts at 56, which is 4 times 14.
  EXPECT_EQ(eventos[0].mid(28, 16), QStringLiteral("FC 000100000005A")) << "item 3 at column 29";
  EXPECT_EQ(eventos[0].mid(56), QStringLiteral("grabado")) << "item 3 reaches into the next zone: the message at 57";
  EXPECT_EQ(eventos[1].size(), 56) << "an empty message leaves the blanks of the third item's zone";

  // A file that cannot be opened leaves no line and tells nobody.
  QFile::remove(carpeta + QStringLiteral("CtCptes.xls"));
  // A folder with the file's name makes opening it for writing fail on any platform.
  ASSERT_TRUE(QDir(carpeta).mkdir(QStringLiteral("CtCptes.xls")));
  puesto.operador.Limpiar();
  voucher::ControlCptes(*w, QStringLiteral("sin archivo"));
  EXPECT_TRUE(QFileInfo(carpeta + QStringLiteral("CtCptes.xls")).isDir());
  // A failure to write the diagnostic line must not stop the operator's work, so no box may
  // appear.
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // The folder is taken away again, because QFile::remove at the start of the test does not delete
  // folders.
  QDir(carpeta).rmdir(QStringLiteral("CtCptes.xls"));
}

// The tests of the first class run once per engine; the second class is registered separately at
// the end.
INSTANTIATE_TEST_SUITE_P(Motores, CptesLlamador, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- the same jobs through the window's whole load step

class CptesLlamadorCarga : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // Prepares the session but leaves the window untouched: no grids and no types are set up, since
  // Form_Load has to do that itself. The order matters, as the configuration can be read only once
  // the connection is open.
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // A missing PostgreSQL server skips the test unless the run requires one; another reason for
      // having no database is a failure. Both macros leave SetUp at this point, so base is not
      // used while null.
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << motivo.toStdString();
    }
    FilasDeGrabacion(*base);
    base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::CfgMasUsadas();
    falsos = qxtest::RegistraServiciosFalsos();
    app::RegistraServiciosMaestros();
    voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
    voucher::ServiciosCarga::Actual().stock = std::make_shared<qxtest::StockDePrueba>();
  }
  // The window goes first, while the connection and the session state it works with still exist.
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
  }
  // The parameter must be in place before Form_Load, which reads it part of the way through its
  // phases.
  void Carga(const QString& parametro) {
    ModGlobal::Estado().gParametroAdicional = parametro;
    w->Form_Load();
  }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }

  // The window is declared last, so the test desk exists when it is built. It is held by pointer
  // so that TearDown can destroy it ahead of the other members.
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  qxtest::ServiciosFalsos falsos;
  qxtest::RegistraDialogoFalso dialogos;
  std::unique_ptr<voucher::FrmMvVentas> w = std::make_unique<voucher::FrmMvVentas>();
};

TEST_P(CptesLlamadorCarga, AnAutomaticVoucherIsSavedInsideTheLoadStepWhichEndsThere) {
  // A box without a scripted answer takes its default button, so the questions of the full load
  // step do not stop the test.
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  Carga(QStringLiteral("AUTOCptes|FC|2102|15/03/2026|ABONOS DE MARZO|0"));
  EXPECT_TRUE(ModGlobal::Estado().pAUTOCptes);
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
  EXPECT_EQ(w->MSFlexGrid3->Rows(), 4);
  EXPECT_EQ(w->FNTC(), QStringLiteral("FC"));
  // The label would read "Carga lista." at the end of a complete load. Its absence shows that the
  // automatic voucher cut the load short.
  EXPECT_NE(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista.")) << "the later phases do not run";
  EXPECT_TRUE(w->Inicio.pAceptar) << "the saved automatic voucher closes the window";
}

TEST_P(CptesLlamadorCarga, AnOrderOpenedForEditingAtStart) {
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  Carga(QStringLiteral("ModificacionPedidos|000100000011A"));
  // Opening an order for editing does go through the remaining phases, in contrast to the
  // automatic voucher, and nothing is saved along the way.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  EXPECT_TRUE(w->Comprobante.PedidoModificable) << Mensajes();
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002"));
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::Codigo)), QStringLiteral("1"));
  EXPECT_EQ(dialogos.Totalizados(), 0);
}

TEST_P(CptesLlamadorCarga, ADeliveryNoteOfAnOrderAtStart) {
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  // The same parameter form as in the test without the load step, here in small letters: the
  // order's key follows np, and the trip is 000200000099X.
  Carga(QStringLiteral("rm|np000100000011A000200000099X"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Carga lista."));
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  // Although the parameter came in small letters, the voucher's type and the source type on the
  // label are in capitals.
  EXPECT_EQ(w->FNTC(), QStringLiteral("RM"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000011"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1002")) << Mensajes();
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::Codigo)), QStringLiteral("1"));
  // The trip box must still be closed after the whole load, so no later phase may open it again.
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->isEnabled());
  EXPECT_TRUE(w->Comprobante.DesdeNotaPedido);
}

INSTANTIATE_TEST_SUITE_P(Motores, CptesLlamadorCarga, qxtest::kMotores, qxtest::NombreMotorParam);



}  // namespace
