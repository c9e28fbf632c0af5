// Article lines typed end to end on the demo company, on both engines: a demo customer chosen by
// typing its account, then codes, quantities, prices, discounts and the grid keys typed as real
// key events into the offscreen window, with the running total read from LblTotal.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace Col = ::ColArticulos;

namespace {

class LineasDemo : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    // A final consumer (condition 4, letter B) on list 1, and the company's maximum discount.
    base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, "
                                  "DOCUMENTO_TIPO, IDVENDEDOR, IVA, CALLE, NUMERO, LOCALIDAD, IDLISTA, CLASE) VALUES ('2190', "
                                  "'JUAN PEREZ', 'JUAN PEREZ', 'CL', '20111222333', '   3', '   1', '4', 'SARMIENTO', '10', "
                                  "'ROSARIO', '   1', '1')"));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'MaxDto', '10', '', 0)"));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'V_DescuentoPorArticulos', 'SI', '', 0)"));
    // List 2 (VAT included) sells article 1 at 90 without VAT, under list 1's 100.
    base->Ejecutar(QStringLiteral("UPDATE VT_MA_PRECIOS_ARTICULOS SET PRECIO1 = 108.9 WHERE IDLISTA = '   2' AND "
                                  "IDARTICULO = '                        1'"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    InicializaGrillas();
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->Inicio.PuedeAplicarDescuentos = true;
    w->Comprobante.VentasModificaPrecio = true;  // the price is asked after the quantity
    w->resize(1200, 800);
    ModGlobal::Estado().DtoMaximo = vb::Currency(10);  // the company's maximum, read when the voucher is prepared
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;  // the keys stay in the cell editors
  }
  // The customer typed into the account box, then the article grid's first code cell. The
  // voucher's letter is the numbering's (not part of these cases): given as it would set it.
  void Cliente(const char* cuenta, const char* letra = "A") {
    EscribeCuenta(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta));
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(letra));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    EnCelda(G2().Rows() - 1, Col::Codigo);
    puesto.operador.Limpiar();
  }
  void EnCelda(int fila, int col) {
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    G2().MoverA(fila, col);
  }
  // A whole line: code, quantity and price.
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  double Total() const { return util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
};

TEST_P(LineasDemo, ACodeFillsTheLineFromListOneAndEnterWalksToTheNextRowWithTheTotal) {
  Cliente("2101");
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
  EXPECT_EQ(Num(1, Col::Importe), 100.0) << "the price of list 1";
  EXPECT_EQ(G2().Col(), Col::Cantidad);
  Escribe(QStringLiteral("3+2"));
  EXPECT_EQ(Num(1, Col::Cantidad), 5.0) << "the arithmetic is entered";
  EXPECT_EQ(G2().Col(), Col::Importe);
  EXPECT_NEAR(Total(), 605, 0.01) << "5 x 100 and 21 % VAT";
  Escribe(QStringLiteral("150"));
  EXPECT_EQ(Num(1, Col::Importe), 150.0);
  EXPECT_NEAR(Total(), 907.5, 0.01) << "the total follows the price";
  EXPECT_EQ(G2().Row(), 2) << "Enter on the price opens the next row";
  EXPECT_EQ(G2().Col(), Col::Codigo);

  Linea("3", "2", "3000");
  EXPECT_EQ(Num(2, Col::Importe), 3000.0);
  EXPECT_NEAR(Total(), 907.5 + 7260, 0.01) << "the total follows every line";
  EXPECT_EQ(G2().Row(), 3);
}

TEST_P(LineasDemo, AFinalConsumersLineShowsItsPriceWithVAT) {
  Cliente("2190", "B");
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Num(1, Col::Importe), 121.0) << "100 of list 1 with 21 % VAT";
  Escribe(QStringLiteral("2"));
  EXPECT_NEAR(Total(), 242, 0.01);
  EXPECT_EQ(Num(1, Col::Importe), 121.0);
}

TEST_P(LineasDemo, ANegativeQuantityIsRefusedWithoutTheUsersRight) {
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("MOSTRADOR");
  w->DatosUsuario();
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");  // any price class
  Cliente("2101");
  Escribe(QStringLiteral("1"));
  Escribe(QStringLiteral("-3"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("No esta habilitado para ingresar cantidades en negativo"));
  EXPECT_EQ(G2().Col(), Col::Cantidad) << "the cell keeps the focus";
  Escribe(QStringLiteral("2"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
}

TEST_P(LineasDemo, DeleteRemovesTheCurrentLineAndInsertOpensABlankOneUnderIt) {
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("3", "1", "3000");
  ASSERT_NEAR(Total(), 121 + 3630, 0.01);
  G2().MoverA(1, Col::Codigo);
  Pulsa(Qt::Key_Delete);
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("TINTA CAPILAR CASTAÑO"));
  EXPECT_NEAR(Total(), 3630, 0.01) << "the total follows the removed line";
  Pulsa(Qt::Key_Insert);
  EXPECT_TRUE(G2().TextMatrix(2, Col::Codigo).trimmed().isEmpty()) << "a blank line under the current one";
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("TINTA CAPILAR CASTAÑO"));
  EXPECT_NEAR(Total(), 3630, 0.01);
}

TEST_P(LineasDemo, ADiscountAboveTheMaximumAndAPriceUnderTheMinimumAreRefusedInTheirCells) {
  Cliente("2101");
  Linea("1", "1", "100");
  EnCelda(1, Col::PorcDto);
  Escribe(QStringLiteral("25"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), ::testing::StartsWith("No se puede ingresar un descuento mayor al"));
  EXPECT_EQ(G2().Row(), 1);
  EXPECT_EQ(G2().Col(), Col::PorcDto) << "the cell keeps the focus";
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());
  Pulsa(Qt::Key_Escape);

  puesto.operador.Limpiar();
  EnCelda(1, Col::Importe);
  Escribe(QStringLiteral("80"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion) << "20 % under the list price, the maximum is 10 %";
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("El precio no puede ser menor a: 90"));
  EXPECT_EQ(G2().Row(), 1);
  EXPECT_EQ(G2().Col(), Col::Importe) << "the cell keeps the focus";
}

TEST_P(LineasDemo, ABarCodeEntersItsArticleAndAnUnknownCodeIsRefused) {
  // A workstation that refuses a code no article has (the demo creates the article instead).
  ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("NO")));
  Cliente("2101");
  Escribe(QStringLiteral("7790002000013"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("2")) << "under the article's own code";
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR"));

  EnCelda(1, Col::Codigo);
  Escribe(QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Codigo Inexistente"));
  EXPECT_EQ(G2().Col(), Col::Codigo);
}

TEST_P(LineasDemo, ANewHeaderListRepricesEveryLineAfterTheQuestion) {
  Cliente("2101");
  Linea("1", "1", "100");
  Linea("3", "2", "3000");
  ASSERT_NEAR(Total(), 121 + 7260, 0.01);
  QStringList preguntas;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    preguntas << c.prompt;
    return c.prompt.contains(QLatin1String("recalcule los precios")) ? ui::vbYes : ui::vbOK;
  });
  QLineEdit* lista = w->Campo(QStringLiteral("IDLISTA"));
  ASSERT_NE(lista, nullptr);
  w->Inicio.PuedeModificarLista = true;  // the user's right to change the list
  lista->setEnabled(true);
  lista->setFocus();
  QApplication::processEvents();
  lista->selectAll();
  Escribe(QStringLiteral("2"));
  EXPECT_THAT(preguntas.join(" | ").toStdString(), ::testing::HasSubstr("recalcule los precios"));
  EXPECT_EQ(Num(1, Col::Importe), 90.0) << "list 2 without its VAT";
  EXPECT_EQ(Num(2, Col::Importe), 3000.0) << "3630 with VAT";
  EXPECT_NEAR(Total(), 108.9 + 7260, 0.01);
}

TEST_P(LineasDemo, F5InTheCodeCellOpensTheLookupAndThreeChosenArticlesMakeThreeLines) {
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.gUsarMascarasConsultas = true;
  cons.gRutaMascaraConsultas = puesto.CarpetaDatos() + QStringLiteral("consultas.tqx");
  cons.gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  cons.CreaMascaraConsultas();
  qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->SetTag(QStringLiteral("MP"));
  bool abierta = false;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    abierta = d != nullptr;
    if (!d) return 0;
    for (int i = 1; i <= 3; ++i) d->ListView1->Marcar(i, true);
    d->CmdAceptar_Click();
    return 1;
  });
  Cliente("2101");
  Pulsa('1', QStringLiteral("1"));  // the code cell's editor is open and has the focus
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->clear();
  Pulsa(Qt::Key_F5);
  EXPECT_TRUE(abierta) << "F5 opens the article lookup";
  int lineas = 0;
  for (int f = 1; f < G2().Rows(); ++f) {
    if (!G2().TextMatrix(f, Col::Codigo).trimmed().isEmpty()) ++lineas;
  }
  EXPECT_EQ(lineas, 3) << Mensajes();
  EXPECT_GT(Total(), 0);
}

TEST_P(LineasDemo, ACodeChosenInTheCodeSearchListReachesTheCellAndIsValidated) {
  qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = false;
  Cliente("2101");
  for (QChar c : QStringLiteral("LAVAND")) Pulsa(c.unicode(), QString(c));
  ASSERT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->isVisible()) << "typing a code opens the code-search list";
  QListWidget* lista = qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->LstBusqueda;
  int elegida = -1;
  for (int i = 0; i < lista->count(); ++i) {
    if (controls::BusquedaCodigo::CodigoDeLinea(lista->item(i)->text()) == QLatin1String("4")) elegida = i;
  }
  ASSERT_GE(elegida, 0) << "the list holds the article";
  lista->setCurrentRow(elegida);
  lista->setFocus();
  QApplication::processEvents();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));  // the operator chooses it
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("4"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("LAVANDINA 1 LITRO"));
  EXPECT_EQ(G2().Col(), Col::Cantidad);
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, LineasDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
