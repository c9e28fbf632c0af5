// The picked items of the article lookup opened from a demo voucher, on both engines: the grid
// edited in place (the code, then its quantity with the workstation's decimal separator, then
// the next row; the columns that open no editor; the row's stock refreshed); a selection saved
// under a name and brought back by a fresh window with its units and fractional quantities,
// saved again in place; the numbering of new selections and its limit; a failing save leaving no
// trace; the picks kept aside around a load; the purchase request from the qualifying rows,
// numbered per point of sale, written whole or not at all. The picks and totals of a grid are
// checked without a window first.
#include <gmock/gmock.h>

#include <QApplication>
#include <QPointer>

#include "articles/Articulos.h"
#include "articles/SeleccionesArticulos.h"
#include "articles/widgets/ConsultaArticulosVentana.h"
#include "articles/widgets/EditorCeldas.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Stock.h"
#include "voucher/form/VentanaDemo.h"

inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace {

using articles::FrmConsArticulos;

// ---------------------------------------------------------------- without a window

ui::FlexGrid& Grilla(ui::FlexGrid& g, const QList<QStringList>& filas) {
  g.SetCols(44);
  g.SetRows(static_cast<int>(filas.size()) + 1);
  g.SetFixedRows(1);
  for (int f = 0; f < filas.size(); ++f) {
    g.SetTextMatrix(f + 1, 0, filas[f].value(0));
    g.SetTextMatrix(f + 1, 8, filas[f].value(1));
    g.SetTextMatrix(f + 1, 18, filas[f].value(2));
  }
  return g;
}

TEST(SeleccionesTextos, PicksKeepTheirQuantitiesWholeAndTheTotalsReadEveryCell) {
  ui::FlexGrid g;
  // Code, quantity, line total; the last row is the grid's empty one.
  Grilla(g, {{"A", "2", "1.234,50"}, {"", "", ""}, {"B", "3,5", "x"}, {"C", "-1", ""}, {"", "0", "10"}});
  const QList<QPair<QString, QString>> picks = articles::PicksDeGrilla(g);
  ASSERT_EQ(picks.size(), 3);
  EXPECT_EQ(picks[1], (QPair<QString, QString>{"B", "3,5"})) << "a decimal comma stays inside its quantity";
  EXPECT_EQ(picks[2].first, QStringLiteral("C"));
  EXPECT_EQ(articles::ImporteGrilla(g), vb::Currency::FromDouble(1244.5));

  const struct {
    QStringList cantidades;
    int items;
    double total;
  } casos[] = {{{"2", "0", "-1"}, 2, 1}, {{"", "abc", "1,5"}, 1, 1.5}, {{"0,25", "0,25", ""}, 2, 0.5}};
  for (const auto& k : casos) {
    QList<QStringList> filas;
    for (const QString& c : k.cantidades) filas << QStringList{"X", c};
    ui::FlexGrid h;
    vb::Currency items, total;
    articles::TotalesGrilla(Grilla(h, filas), items, total);
    EXPECT_EQ(items, vb::Currency::FromUnits(k.items)) << k.cantidades.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(total, vb::Currency::FromDouble(k.total)) << k.cantidades.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(articles::NombreSeleccion(QStringLiteral("  Obra O'Brien ")), QStringLiteral("Obra OBrien"));
}

// ---------------------------------------------------------------- the window on the demo

class Selecciones : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    voucher::ServiciosMostrador::Instalar(&consulta);
  }
  void TearDown() override {
    voucher::ServiciosMostrador::Instalar(nullptr);
    CargaDemo::TearDown();
  }
  FrmConsArticulos* Abre() {
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->MnuInsertarBorrador_Click();
    QApplication::processEvents();
    c = consulta.Abierta();
    if (c) c->SSTab2->SetTab(1);
    QApplication::processEvents();
    puesto.operador.Limpiar();
    return c;
  }
  void Cierra() {
    c->CmdCancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c = nullptr;
  }
  void Foco(QWidget* destino) { articulostest::Activa(c, destino); }
  void EscribeEn(QWidget* destino, const QString& texto) {
    Foco(destino);
    Escribe(texto);
  }
  // The grid's cell chosen and keys typed on it as the operator does.
  void TecleaEnCelda(int fila, int col, const QString& texto) {
    Foco(c->VistaBorrador);
    c->MSFlexGrid2->MoverA(fila, col);
    Teclea(texto);
  }
  // An article added to the picks as the quantity panel adds it.
  void Elige(const char* codigo, const char* cantidad) {
    c->CargaDetalleArticulo(QString::fromLatin1(codigo));
    c->TxtCantidad->setText(QString::fromLatin1(cantidad));
    c->Insertar(QString::fromLatin1(codigo), false);
  }
  QString Celda(int fila, int col) const { return c->MSFlexGrid2->TextMatrix(fila, col); }
  // The rows of a query, their columns joined by "|".
  QStringList Lee(const QString& sql) const {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs);
    QStringList r;
    while (rs.State() != ado::adStateClosed && !rs.Eof()) {
      QStringList campos;
      for (int i = 0; i < rs.Fields().Count(); ++i) campos << util::TextoCampo(rs.Fields(i).Value()).trimmed();
      r << campos.join(QLatin1Char('|'));
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    return r;
  }
  QStringList Filas(int numero) const {
    return Lee(QStringLiteral("SELECT IdArticulo, Cantidad, IdUnidad FROM V_CPTES_MODELO_DET WHERE IdCpteModelo = ") +
               QString::number(numero) + QStringLiteral(" ORDER BY Renglon"));
  }
  QStringList Picks() const {
    QStringList r;
    for (int f = 1; f < c->MSFlexGrid2->Rows(); ++f)
      if (!Celda(f, 0).isEmpty()) r << Celda(f, 0) + QLatin1Char('x') + Celda(f, 8);
    return r;
  }

  articles::ConsultaArticulosVentana consulta;
  FrmConsArticulos* c = nullptr;
};

TEST_P(Selecciones, TheGridIsEditedInPlaceCodeThenQuantityThenTheNextRow) {
  ASSERT_NE(Abre(), nullptr);
  ui::FlexGrid& g = *c->MSFlexGrid2;
  TecleaEnCelda(1, 0, QStringLiteral("3501"));
  EXPECT_TRUE(c->txtEdit2->isVisible());
  EXPECT_EQ(c->txtEdit2->text(), QStringLiteral("3501"));
  EXPECT_EQ(c->CampoActual, c->txtEdit2);
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Celda(1, 1), QStringLiteral("TORNILLO MADERA 4X40")) << Mensajes();
  EXPECT_EQ(g.Col(), 8) << "the code is followed by its quantity";
  EXPECT_EQ(g.Row(), 1);

  // The quantity: a point types the workstation's separator, a second separator is dropped.
  Teclea(QStringLiteral("1.5,"));
  EXPECT_EQ(c->txtEdit2->text(), QStringLiteral("1") + ModGlobal::SeparadorDecimal() + QStringLiteral("5"));
  double stock = 0;
  Stock::ControlStock(Celda(1, 6), QStringLiteral("3501"), Celda(1, 5).trimmed(), stock);
  EXPECT_EQ(Celda(1, 34), QString::number(stock, 'g', 15)) << "the row's stock, fresh when its cell is edited";
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Celda(1, 8), QStringLiteral("1,5"));
  EXPECT_EQ(g.Rows(), 3) << "Enter on the quantity of the last row adds a row";
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 0);

  // Columns that open no editor: description, discount, prices, total, taxes; the quantity of a
  // row without code.
  for (int col : {1, 14, 17, 18, 43}) {
    TecleaEnCelda(1, col, QStringLiteral("7"));
    EXPECT_FALSE(c->txtEdit2->isVisible()) << col;
  }
  TecleaEnCelda(2, 8, QStringLiteral("7"));
  EXPECT_FALSE(c->txtEdit2->isVisible());
  // In the code column a point and a comma stay as typed.
  TecleaEnCelda(2, 0, QStringLiteral("A.B,"));
  EXPECT_EQ(c->txtEdit2->text(), QStringLiteral("A.B,"));
  c->txtEdit2->clear();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  // A double click opens the cell's text, the caret at its end; a quantity of letters is taken.
  g.MoverA(1, 8);
  c->MSFlexGrid2_EditaCelda();
  EXPECT_EQ(c->txtEdit2->text(), QStringLiteral("1,5"));
  EXPECT_EQ(c->txtEdit2->cursorPosition(), 3);
  c->txtEdit2->setText(QStringLiteral("dos"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Celda(1, 8), QStringLiteral("dos"));
  // A code no article has is refused with the check's message; the editor stays open.
  TecleaEnCelda(2, 0, QStringLiteral("NOEXISTE"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(puesto.operador.Mensajes(), (QStringList{"El Código Informado no es Correcto"}));
  EXPECT_TRUE(c->ErrorValidacion);
}

TEST_P(Selecciones, ASelectionIsSavedAndComesBackInAFreshWindowWithItsUnitsAndFractionalQuantities) {
  ASSERT_NE(Abre(), nullptr);
  Elige("3501", "2,5");
  Elige("3504", "1");
  c->MSFlexGrid2->SetTextMatrix(2, 5, QStringLiteral("2"));
  EscribeEn(c->TXTFIELDS[9], QStringLiteral(" Obra O'Brien "));
  EXPECT_EQ(Picks(), (QStringList{"3501x2,5", "3504x1"})) << "a free name loads nothing";
  EscribeEn(c->TXTFIELDS[10], QStringLiteral("Entrega 'lunes'"));
  c->CmdGuardaBorrador->click();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo, nombre, DETALLE, TCDefault FROM V_CPTES_MODELO_CAB ORDER BY IdCpteModelo")),
            (QStringList{"3970|FERRETERIA DE OBRA|Pedido tipo de una obra chica|@@@@", "3971|Obra OBrien|Entrega lunes|@@@@"}));
  EXPECT_EQ(Filas(3971), (QStringList{"3501|2,5|1", "3504|1|2"}));
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdArticulo FROM V_CPTES_MODELO_DET WHERE IdCpteModelo = 3971 ORDER BY Renglon")).size(), 2);
  EXPECT_EQ(Picks(), (QStringList{"3501x2,5", "3504x1"})) << "saving changes nothing in the window";

  // A fresh window: the name typed (with its apostrophe) brings the rows back.
  Cierra();
  ASSERT_NE(Abre(), nullptr);
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 2);
  EscribeEn(c->TXTFIELDS[9], QStringLiteral("Obra O'Brien"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(c->TXTFIELDS[9]->text(), QStringLiteral("Obra OBrien"));
  EXPECT_EQ(c->TXTFIELDS[10]->text(), QStringLiteral("Entrega lunes"));
  EXPECT_EQ(Picks(), (QStringList{"3501x2,5", "3504x1"}));
  EXPECT_EQ(Celda(1, 1), QStringLiteral("TORNILLO MADERA 4X40")) << "the rows come fresh from the articles";
  EXPECT_EQ(Celda(2, 5), QStringLiteral("2")) << "the stored unit, over the article's";

  // Saved again under the same name: replaced under its number, the other selection untouched.
  Elige("3502", "3");
  c->CmdGuardaBorrador->click();
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo FROM V_CPTES_MODELO_CAB WHERE nombre = 'Obra OBrien'")), (QStringList{"3971"}));
  EXPECT_EQ(Filas(3971), (QStringList{"3501|2,5|1", "3504|1|2", "3502|3|1"}));
  EXPECT_EQ(Filas(3970).size(), 3);

  // A name of blanks: the message, nothing written.
  c->TXTFIELDS[9]->setText(QStringLiteral("   "));
  c->CmdGuardaBorrador->click();
  EXPECT_EQ(puesto.operador.Mensajes(), (QStringList{"Debe asignarle un nombre para poder grabar"}));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo FROM V_CPTES_MODELO_CAB")).size(), 2);
}

TEST_P(Selecciones, TheDemoSelectionLoadsOverThePicksAndThePicksKeptAsideFollowIt) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo,IdArticulo,Cantidad,IdUnidad) VALUES "
                                "(3970,'                 NOEXISTE',-2,'   1')"));
  ASSERT_NE(Abre(), nullptr);
  Elige("3502", "1,25");
  Elige("3505", "4");
  // What the name box's lookup does around a load: the picks aside, the load, the picks again.
  c->ObtieneArt(*c->MSFlexGrid2, true);
  c->TXTFIELDS[9]->setText(QStringLiteral("ferreteria de obra"));
  c->CampoValida(c->TXTFIELDS[9]);
  EXPECT_EQ(puesto.operador.Mensajes(), (QStringList{"El Código Informado no es Correcto"})) << "the code no article has";
  EXPECT_EQ(Picks(), (QStringList{"3501x2,5", "3504x1", "3503x3", "NOEXISTEx2"}));
  EXPECT_EQ(c->TXTFIELDS[10]->text(), QStringLiteral("Pedido tipo de una obra chica"));
  EXPECT_EQ(c->CampoActual, c->txtEdit2) << "the lookup acts on the grid's editor after a load";
  c->ObtieneArt(*c->MSFlexGrid2, false);
  EXPECT_EQ(Picks(), (QStringList{"3501x2,5", "3504x1", "3503x3", "NOEXISTEx2", "3502x1,25", "3505x4"}));
  c->ObtieneArt(*c->MSFlexGrid2, false);
  EXPECT_EQ(Picks().size(), 6) << "the picks come back once";

  // F2 enters every row into the voucher.
  QPointer<FrmConsArticulos> vivo(c);
  c->CmdAceptaCierra->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST_P(Selecciones, NewSelectionsAreNumberedFromOneAndTheNumbersRunOut) {
  base->Ejecutar(QStringLiteral("DELETE FROM V_CPTES_MODELO_DET"));
  base->Ejecutar(QStringLiteral("DELETE FROM V_CPTES_MODELO_CAB"));
  ASSERT_NE(Abre(), nullptr);
  for (const char* nombre : {"PRIMERA", "SEGUNDA"}) {
    c->TXTFIELDS[9]->setText(QString::fromLatin1(nombre));
    c->CmdGuardaBorrador->click();
  }
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo, nombre FROM V_CPTES_MODELO_CAB ORDER BY IdCpteModelo")),
            (QStringList{"1|PRIMERA", "2|SEGUNDA"}));
  EXPECT_TRUE(Filas(1).isEmpty()) << "no picked row, no stored row";
  base->Ejecutar(QStringLiteral("INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo,nombre,DETALLE,TCDefault,DepositoOrigen,"
                                "DepositoDestino,IdMotivoStock,AnclarAlMenu) VALUES (32767,'ULTIMA','','@@@@','','','','0')"));
  puesto.operador.Limpiar();
  c->TXTFIELDS[9]->setText(QStringLiteral("TERCERA"));
  c->CmdGuardaBorrador->click();
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_THAT(puesto.operador.Ultima().titulo.toStdString(), testing::HasSubstr("ACTUALIZAR DATOS"));
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo FROM V_CPTES_MODELO_CAB WHERE nombre = 'TERCERA'")).size(), 0);
  // An existing selection keeps its number and is still saved.
  c->TXTFIELDS[9]->setText(QStringLiteral("PRIMERA"));
  Elige("3501", "1");
  c->CmdGuardaBorrador->click();
  EXPECT_EQ(Filas(1), (QStringList{"3501|1|1"}));
}

TEST_P(Selecciones, AFailingSaveLeavesNoTraceLogsTheScriptAndShowsTheServersMessage) {
  base->Ejecutar(QStringLiteral("DROP VIEW SS_V_CPTES_MODELO_DET"));
  base->Ejecutar(QStringLiteral("DROP TABLE V_CPTES_MODELO_DET"));
  ASSERT_NE(Abre(), nullptr);
  Elige("3501", "2");
  const int errores = Lee(QStringLiteral("SELECT * FROM AUX_ERR")).size();
  for (const char* nombre : {"NUEVA", "FERRETERIA DE OBRA"}) {
    puesto.operador.Limpiar();
    c->TXTFIELDS[9]->setText(QString::fromLatin1(nombre));
    c->CmdGuardaBorrador->click();
    ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << nombre;
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbCritical);
  }
  EXPECT_EQ(Lee(QStringLiteral("SELECT IdCpteModelo, nombre FROM V_CPTES_MODELO_CAB")), (QStringList{"3970|FERRETERIA DE OBRA"}))
      << "nothing of either save remains; the replaced selection stays as it was";
  EXPECT_EQ(Lee(QStringLiteral("SELECT * FROM AUX_ERR")).size(), errores + 2);
}

TEST_P(Selecciones, APurchaseRequestCarriesTheQualifyingRowsNumberedPerPointOfSale) {
  ASSERT_NE(Abre(), nullptr);
  Elige("3501", "2,5");
  Elige("3502", "0");
  Elige("3504", "1");
  Elige("3505", "3");
  c->MSFlexGrid2->SetTextMatrix(4, 8, QString());
  c->TXTFIELDS[10]->setText(QStringLiteral("Para la obra de O'Brien"));
  QString sucursal, secuencia, letra;
  c->AsignaNroComprobanteSC(sucursal, secuencia, letra);
  EXPECT_EQ(secuencia, QStringLiteral("00000001"));
  EXPECT_EQ(letra, QStringLiteral("X"));
  ASSERT_EQ(sucursal.size(), 4);
  const QString primera = sucursal + QStringLiteral("00000001X");
  c->CmdSolicitudCpra->click();
  EXPECT_EQ(puesto.operador.Mensajes(),
            (QStringList{"Se ha generado la Solicitud de Compra nro: " + primera +
                         "\n-Puede realizar el seguimiento de su estado desde la opcion Solicitud de Compra!"}));
  EXPECT_EQ(Lee(QStringLiteral("SELECT NROSOLICITUD, USUARIO, COMENTARIO, PROVEEDORSUG, Modo FROM SOLICITUDCPRA")),
            (QStringList{primera + "|ADMINISTRADOR|Para la obra de O'Brien||Desde Ventas"}));
  EXPECT_EQ(Lee(QStringLiteral("SELECT SECUENCIA, IDARTICULO, DESCRIPCION, UNIMED, CANTIDAD, ESTADO, PRECIO FROM SOLICITUDCPRADET "
                               "ORDER BY SECUENCIA")),
            (QStringList{"1|3501|TORNILLO MADERA 4X40|1|2,5|1|0", "3|3504|MARTILLO CARPINTERO 500 G|1|1|1|0"}));
  EXPECT_EQ(Picks().size(), 4) << "the grid stays as it was";

  // The next one: the next number of the point of sale.
  puesto.operador.Limpiar();
  c->CmdSolicitudCpra->click();
  EXPECT_EQ(Lee(QStringLiteral("SELECT NROSOLICITUD FROM SOLICITUDCPRA ORDER BY NROSOLICITUD")),
            (QStringList{primera, sucursal + QStringLiteral("00000002X")}));

  // Nothing qualifies: a message and nothing written.
  for (int f = 1; f <= 4; ++f) c->MSFlexGrid2->SetTextMatrix(f, 8, QStringLiteral("0"));
  puesto.operador.Limpiar();
  c->CmdSolicitudCpra->click();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_THAT(puesto.operador.Mensajes().value(0).toStdString(), testing::HasSubstr("no se grabo nada"));
  EXPECT_EQ(Lee(QStringLiteral("SELECT NROSOLICITUD FROM SOLICITUDCPRA")).size(), 2);

  // Every number drawn taken already: six attempts, then the server's refusal; no line is written.
  base->Ejecutar(QStringLiteral("INSERT INTO SOLICITUDCPRA (NROSOLICITUD, Modo) VALUES ('") + sucursal +
                 QStringLiteral("ZZZZZZZZX', 'Otro')"));
  base->Ejecutar(QStringLiteral("DELETE FROM SOLICITUDCPRA WHERE NROSOLICITUD = '") + sucursal + QStringLiteral("00000002X'"));
  c->MSFlexGrid2->SetTextMatrix(1, 8, QStringLiteral("1"));
  puesto.operador.Limpiar();
  c->CmdSolicitudCpra->click();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  EXPECT_FALSE(puesto.operador.Mensajes().value(0).isEmpty());
  EXPECT_EQ(Lee(QStringLiteral("SELECT NROSOLICITUD FROM SOLICITUDCPRADET WHERE SECUENCIA = 1")).size(), 2);
  EXPECT_EQ(Lee(QStringLiteral("SELECT NROSOLICITUD FROM SOLICITUDCPRA")).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, Selecciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
