// The paged grid control in a test host, over a table of 47 rows on both engines: the page list,
// the page buttons and keys, the page label and the ordinals, the typed page size and its limits,
// the search in one column and in all columns, the date column's check, the ordering images, and
// the column choice kept in TA_CONFIG_FORM from one opening of the host to the next, the control's
// own spreadsheet export with its percentage bar and its cancel, and the placing of the bars on a
// resize. The page statement's SQL Server and Oracle texts are checked as text.
#include "controls/widgets/TqDbGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "AnfitrionBusqueda.h"
#include "controls/GrillaPaginas.h"
#include "controls/widgets/FrmCampos.h"
#include "data/DB_Dll.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/LibroLeido.h"
#include "support/Puesto.h"

// The window system's key, as Qt's own test library hands it (QtGui exports it for that).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorep, ushort count);

namespace {

using controls::TqDbGrid;

const QString kSql = QStringLiteral("SELECT ID, CODIGO, NOMBRE, ALTA, IMPORTE FROM GRILLA_PRUEBA ORDER BY ID");

// A window that hosts one grid, as a host would: the statement, the key and the page size set,
// then LoadTqDBGrid.
struct Anfitrion {
  explicit Anfitrion(int tamano = 15, bool columnas = false, const QString& sql = kSql) {
    ventana.resize(900, 500);
    auto* l = new QVBoxLayout(&ventana);
    grilla = new TqDbGrid(&ventana);
    l->addWidget(grilla);
    grilla->Setsql(sql);
    grilla->SetPrimaryKey(QStringLiteral("ID"));
    grilla->SetPageSizeValor(tamano);
    grilla->SetColumnas(columnas);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    grilla->LoadTqDBGrid();
  }
  QStringList Columna(int c) const {
    QStringList t;
    for (int r = 1; r < grilla->MsFlexGrid().Rows(); ++r) t << grilla->MsFlexGrid().TextMatrix(r, c);
    return t;
  }
  QWidget ventana;
  TqDbGrid* grilla = nullptr;
};

class Grilla : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables/session.sql")};
    d.filas << QStringLiteral("CREATE TABLE GRILLA_PRUEBA (ID int NOT NULL PRIMARY KEY, CODIGO varchar(10), NOMBRE varchar(40), ALTA datetime, IMPORTE numeric(18,2))");
    for (int i = 1; i <= 47; ++i)
      d.filas << QStringLiteral("INSERT INTO GRILLA_PRUEBA (ID, CODIGO, NOMBRE, ALTA, IMPORTE) VALUES (%1, 'C%2', 'Nombre %1', '%3/03/2024', %4)")
                     .arg(i)
                     .arg(i, 3, 10, QLatin1Char('0'))
                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                     .arg(QString::number(i * 10.5, 'f', 2));
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  }
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

// Each page loaded is what the grid's view shows (its rows, every cell and the ordinals), with the
// view painting again; a grid whose host holds its repainting is still held after a page.
TEST_P(Grilla, LaVistaMuestraCadaPaginaCargada) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  ui::FlexGrid& f = g.MsFlexGrid();
  const QAbstractItemModel* m = g.vistaGrilla->model();
  const auto muestra = [&](int filas) {
    SCOPED_TRACE(g.PaginaActual());
    EXPECT_EQ(f.Rows(), filas + 1);
    EXPECT_TRUE(f.Redraw());
    EXPECT_TRUE(g.vistaGrilla->updatesEnabled());
    ASSERT_EQ(m->rowCount(), f.Rows() - 1);
    ASSERT_EQ(m->columnCount(), f.Cols() - 1);
    for (int c = 1; c < f.Cols(); ++c) {
      EXPECT_EQ(m->headerData(c - 1, Qt::Horizontal).toString(), f.TextMatrix(0, c));
      for (int r = 1; r < f.Rows(); ++r) EXPECT_EQ(m->index(r - 1, c - 1).data().toString(), f.TextMatrix(r, c));
    }
    for (int r = 1; r < f.Rows(); ++r) EXPECT_EQ(m->headerData(r - 1, Qt::Vertical).toString(), f.TextMatrix(r, 0));
  };
  muestra(15);
  for (const auto& [pagina, filas] : {std::pair{2, 15}, std::pair{4, 2}, std::pair{1, 15}}) {
    std::int32_t p = pagina;
    g.CargarPagina(p);
    muestra(filas);
  }
  f.SetRedraw(false);
  std::int32_t tres = 3;
  g.CargarPagina(tres);
  EXPECT_FALSE(f.Redraw());
  f.SetRedraw(true);
  muestra(15);
  EXPECT_EQ(f.TextMatrix(1, 0), QStringLiteral("31"));
}

TEST_P(Grilla, CuatroPaginasDeQuinceYLaUltimaConDosFilas) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  EXPECT_TRUE(g.isEnabled());
  EXPECT_EQ(g.cboPagSelect->count(), 4);
  EXPECT_EQ(g.UltimaPagina(), 4);
  EXPECT_EQ(g.lblPaginas->text(), QStringLiteral(" Página 1 de 4"));
  EXPECT_EQ(g.MsFlexGrid().Rows(), 16);
  EXPECT_EQ(a.Columna(0).first(), QStringLiteral("1"));
  EXPECT_EQ(g.MsFlexGrid().TextMatrix(0, 2), QStringLiteral("CODIGO"));
  EXPECT_EQ(g.CboRegistros->currentText(), QStringLiteral("15"));

  int cargadas = 0;
  QObject::connect(&g, &TqDbGrid::PaginaCargada, [&](std::int32_t&) { ++cargadas; });
  g.cmdSiguiente->click();
  EXPECT_EQ(cargadas, 1);
  EXPECT_EQ(g.PaginaActual(), 2);
  EXPECT_EQ(a.Columna(0).first(), QStringLiteral("16"));
  EXPECT_EQ(a.Columna(2).first(), QStringLiteral("C016"));

  g.cmdUltimo->click();
  EXPECT_EQ(g.lblPaginas->text(), QStringLiteral(" Página 4 de 4"));
  EXPECT_EQ(a.Columna(0), (QStringList{QStringLiteral("46"), QStringLiteral("47")}));
  EXPECT_EQ(a.Columna(3), (QStringList{QStringLiteral("Nombre 46"), QStringLiteral("Nombre 47")}));
  EXPECT_EQ(g.LblTotalReg->text(), QStringLiteral("Total Reg: 2"));
  // On the last page next and last do nothing.
  g.cmdSiguiente->click();
  g.cmdUltimo->click();
  EXPECT_EQ(g.PaginaActual(), 4);

  // Page Up from the grid goes back one page; first page goes to 1.
  g.vistaGrilla->setFocus();
  qxtest::Tecla(g.vistaGrilla, Qt::Key_PageUp);
  EXPECT_EQ(g.PaginaActual(), 3);
  std::int32_t dos = 2;
  g.CargarPagina(dos);
  EXPECT_EQ(a.Columna(0).first(), QStringLiteral("16"));
  g.cmdPrimero->click();
  EXPECT_EQ(g.PaginaActual(), 1);
  std::int32_t cinco = 5;
  g.CargarPagina(cinco);
  EXPECT_EQ(g.PaginaActual(), 1);
}

TEST_P(Grilla, TamanoDePaginaTecleadoYSusLimites) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  QLineEdit* caja = g.CboRegistros->lineEdit();
  struct Caso {
    const char* tecleado;
    const char* aviso;  // "" none
    int tamano;
    int paginas;
  };
  const Caso casos[] = {{"0", "registos no puede ser menor a 1", 1, 47},
                        {"2001", "no puede superar los 2000", 2000, 1},
                        {"2000", "", 2000, 1},
                        {"2-0", "", 20, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    if (*c.aviso) puesto.operador.ResponderMsgBox(ui::vbOK, QString::fromUtf8(c.aviso));
    caja->setFocus();
    caja->selectAll();
    qxtest::Tecla(caja, Qt::Key_Backspace);  // refused: only digits reach the box
    caja->clear();
    qxtest::Teclea(caja, QString::fromLatin1(c.tecleado));
    qxtest::Tecla(caja, Qt::Key_Return);
    EXPECT_EQ(g.GetPageSize(), c.tamano);
    EXPECT_EQ(g.UltimaPagina(), c.paginas);
    EXPECT_EQ(g.CboRegistros->currentText(), QString::number(c.tamano));
  }
  EXPECT_THAT(puesto.operador.Mensajes().join(QLatin1Char('\n')).toStdString(),
              ::testing::HasSubstr("El tamaño de la página en registos no puede ser menor a 1 por página."));
}

TEST_P(Grilla, BusquedaEnUnaColumnaYEnTodasRecuenta) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  g.CboFiltroCampo->setCurrentIndex(g.CboFiltroCampo->findText(QStringLiteral("NOMBRE")));
  g.txtBuscar->setFocus();
  qxtest::Teclea(g.txtBuscar, QStringLiteral("bre 4"));
  qxtest::Tecla(g.txtBuscar, Qt::Key_Return);
  EXPECT_EQ(g.Estado().mTotalRegistros, 9);  // 4 and 40 to 47
  EXPECT_EQ(g.UltimaPagina(), 1);
  EXPECT_EQ(g.MsFlexGrid().Rows(), 10);
  // The placeholder came back, and went again when the focus returned to the box.
  EXPECT_EQ(g.txtBuscar->text(), QString());

  // A second search narrows the rows: all columns, "C04".
  g.CboFiltroCampo->setCurrentIndex(0);
  g.txtBuscar->setFocus();
  qxtest::Teclea(g.txtBuscar, QStringLiteral("C04"));
  qxtest::Tecla(g.txtBuscar, Qt::Key_Return);
  EXPECT_EQ(g.Estado().mTotalRegistros, 8);
  EXPECT_EQ(a.Columna(2).first(), QStringLiteral("C040"));

  // A date column refuses a text that is no date.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Debe Ingresar un Formato de Fecha Válido."));
  g.CboFiltroCampo->setCurrentIndex(g.CboFiltroCampo->findText(QStringLiteral("ALTA")));
  g.txtBuscar->setFocus();
  qxtest::Teclea(g.txtBuscar, QStringLiteral("ayer"));
  qxtest::Tecla(g.txtBuscar, Qt::Key_Return);
  EXPECT_EQ(g.Estado().mTotalRegistros, 8);
  EXPECT_EQ(g.txtBuscar->text(), QStringLiteral("ayer"));

  // The rows in view go to a spreadsheet (the key field named ID is left out).
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  g.findChild<QToolButton*>(QStringLiteral("Excel"))->click();
  ASSERT_EQ(abridor->opened.size(), 1u);
  const auto libro = qxtest::LibroLeido::Abrir(abridor->opened[0].toLocalFile());
  ASSERT_TRUE(libro.has_value());
  EXPECT_EQ(libro->Celda(QStringLiteral("A1")).valor, QStringLiteral("CODIGO"));
  EXPECT_EQ(libro->Celda(QStringLiteral("A2")).valor, QStringLiteral("C040"));
  EXPECT_FALSE(libro->Existe(QStringLiteral("A10")));

  // Refresh drops every search.
  g.Toolbar1_ButtonClick(QStringLiteral("ACTUALIZAR"));
  EXPECT_EQ(g.Estado().mTotalRegistros, 47);
  EXPECT_EQ(g.UltimaPagina(), 4);
}

TEST_P(Grilla, OrdenPorLaColumnaActual) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  g.MsFlexGrid().MoverA(1, 2);
  g.ImgOrdenDesc->click();
  EXPECT_EQ(g.OrderBy(), QStringLiteral(" Order by [CODIGO] Desc "));
  EXPECT_EQ(g.StatusBar1->currentMessage(), QStringLiteral(" Orden:  Order by [CODIGO] Desc "));
  EXPECT_EQ(a.Columna(2).first(), QStringLiteral("C047"));
  g.cmdSiguiente->click();
  EXPECT_EQ(a.Columna(2).first(), QStringLiteral("C032"));
  EXPECT_EQ(a.Columna(0).first(), QStringLiteral("16"));
  g.ImgOrdenN->click();
  EXPECT_EQ(g.OrderBy(), QStringLiteral(" ORDER BY ID  "));
  EXPECT_EQ(a.Columna(2).first(), QStringLiteral("C016"));
}

TEST_P(Grilla, ColumnasElegidasVuelvenAlAbrirDeNuevo) {
  ModGlobal::Estado().LineaComando = QStringLiteral(
      " ; @server=srv; @dbname=base; @usuario=ana; @Password=Secreto-1; @ParametroAdicional=; TQ ; @UsuarioLogeado = ana; @Caja=1;");
  {
    Anfitrion a(15, true);
    a.grilla->SetCamposSelValor(QStringLiteral("[CODIGO], [NOMBRE]"));
    a.grilla->GrabaCampos();
  }
  const auto formulario = base->Dato(QStringLiteral("SELECT FORMULARIO FROM TA_CONFIG_FORM WHERE NOMBRE = '@TQDBGRID'"));
  ASSERT_TRUE(formulario.has_value());
  EXPECT_THAT(formulario->AsString().toStdString(), ::testing::Not(::testing::HasSubstr("Secreto-1")));
  EXPECT_THAT(formulario->AsString().toStdString(), ::testing::StartsWith("QX_CARGAVTA"));

  Anfitrion b(15, true);
  EXPECT_EQ(b.grilla->CamposSel(), QStringLiteral("[CODIGO]|[NOMBRE]").replace(QLatin1Char('|'), QLatin1Char('|')));
  EXPECT_EQ(b.grilla->MsFlexGrid().Cols(), 3);
  EXPECT_EQ(b.grilla->MsFlexGrid().TextMatrix(0, 1), QStringLiteral("CODIGO"));
  EXPECT_EQ(b.grilla->UltimaPagina(), 4);
}

TEST_P(Grilla, SelectorDeColumnasEligeOrdenaYGuarda) {
  // The chooser takes the statement's last column for the key.
  Anfitrion a(15, true, QStringLiteral("SELECT CODIGO, NOMBRE, ALTA, ID FROM GRILLA_PRUEBA ORDER BY ID"));
  TqDbGrid& g = *a.grilla;
  ASSERT_FALSE(g.cmdColumnas->isHidden());
  QStringList listadas;
  // First opening: every column unticked in the statement's order, the key not listed; NOMBRE
  // and ALTA are ticked, ALTA moved above NOMBRE (it comes back unticked and is ticked again).
  puesto.operador.GuionModal(QStringLiteral("FrmCampos"), [&](QObject* w) {
    auto* f = dynamic_cast<controls::FrmCampos*>(w);
    for (int i = 0; i < f->LstLista->count(); ++i) listadas << f->LstLista->item(i)->text();
    f->LstLista->item(1)->setCheckState(Qt::Checked);
    f->LstLista->setCurrentRow(2);
    f->ImgSube->click();
    f->LstLista->item(1)->setCheckState(Qt::Checked);
    f->CmdAplica->click();
    return 1;
  });
  g.cmdColumnas->click();
  EXPECT_EQ(listadas, (QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("ALTA")}));
  EXPECT_EQ(g.Estado().mCamposSelNombres, QStringLiteral("[ALTA], [NOMBRE], ID"));
  EXPECT_EQ(g.MsFlexGrid().TextMatrix(0, 1), QStringLiteral("ALTA"));
  EXPECT_EQ(g.MsFlexGrid().TextMatrix(0, 2), QStringLiteral("NOMBRE"));
  EXPECT_EQ(g.MsFlexGrid().TextMatrix(1, 1), QStringLiteral("02/03/2024"));
  const auto guardado = base->Dato(QStringLiteral("SELECT VALOR FROM TA_CONFIG_FORM WHERE NOMBRE = '@TQDBGRID'"));
  ASSERT_TRUE(guardado.has_value());
  EXPECT_EQ(guardado->AsString(), QStringLiteral("CONVERT(NVARCHAR|[ALTA]|103)AS[ALTA]|[NOMBRE]|ID"));

  // Reopening: the chosen columns first, ticked, in their order; closing changes nothing.
  QStringList marcadas;
  puesto.operador.GuionModal(QStringLiteral("FrmCampos"), [&](QObject* w) {
    auto* f = dynamic_cast<controls::FrmCampos*>(w);
    for (int i = 0; i < f->LstLista->count(); ++i)
      marcadas << f->LstLista->item(i)->text() + (f->LstLista->item(i)->checkState() == Qt::Checked ? "+" : "");
    f->ImgCancelar->click();
    return 1;
  });
  g.cmdColumnas->click();
  EXPECT_EQ(marcadas.mid(0, 2), (QStringList{QStringLiteral("ALTA+"), QStringLiteral("NOMBRE+")}));
  EXPECT_EQ(g.Estado().mCamposSelNombres, QStringLiteral("[ALTA], [NOMBRE], ID"));
}

TEST_P(Grilla, SinLaColumnaClaveMuestraTodoElResultado) {
  // The key column does not exist: the engine refuses the page statement with its unknown-column
  // error (native 207), which the data layer reports, and the grid shows the whole result.
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbIgnore; });
  QWidget ventana;
  auto* g = new TqDbGrid(&ventana);
  g->Setsql(kSql);
  g->SetPrimaryKey(QStringLiteral("NOEXISTE"));
  g->SetPageSizeValor(15);
  ventana.show();
  try {
    g->LoadTqDBGrid();
  } catch (const ui::OperadorGuionado::Inesperado& e) {
    FAIL() << e.mensaje.toStdString();
  }
  EXPECT_EQ(g->UltimaPagina(), 4);
  EXPECT_EQ(g->MsFlexGrid().Rows(), 48);
  EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gCnn.Errors().Count(), 0);
}

TEST_P(Grilla, TotalesPorColumnaYFilaFinal) {
  QWidget ventana;
  auto* g = new TqDbGrid(&ventana);
  g->Setsql(kSql);
  g->SetPageSizeValor(15);
  g->pCamposTotalizar = QStringLiteral("IMPORTE");
  g->gTotalFinal = true;
  g->gColumnaTotalF = QStringLiteral("importe ");
  ventana.show();
  g->LoadTqDBGrid();
  const ui::FlexGrid& m = g->MsFlexGrid();
  ASSERT_EQ(m.Rows(), 18);  // header, 15 rows, the totals row, the final row
  const int importe = g->IndexColGrid(QStringLiteral(" importe "), m);
  EXPECT_EQ(m.TextMatrix(0, importe), QStringLiteral("IMPORTE"));
  EXPECT_EQ(g->IndexColGrid(QStringLiteral("Otra"), m), m.Cols());
  EXPECT_EQ(m.TextMatrix(1, importe), QStringLiteral("          10,50"));
  EXPECT_EQ(m.TextMatrix(16, importe), QStringLiteral("       1.260,00"));
  EXPECT_EQ(m.TextMatrix(16, 0), QString());
  EXPECT_EQ(m.ColorFondoCelda(16, importe), ui::OleColor{0x0000FFFF});
  EXPECT_EQ(m.TextMatrix(17, importe), QStringLiteral("1260,00"));
  EXPECT_EQ(m.TextMatrix(17, importe - 1), QStringLiteral("Saldo"));
  EXPECT_EQ(m.ColorFondoCelda(17, importe - 1), ui::OleColor{0xFFFF00});
  EXPECT_EQ(g->gOperacion, QStringLiteral("+"));
  EXPECT_EQ(g->LblTotalReg->text(), QStringLiteral("Total Reg: 17"));
  // The last page numbers on from the pages before and totals its own rows.
  g->cmdUltimo->click();
  EXPECT_EQ(m.TextMatrix(1, 0), QStringLiteral("46"));
  EXPECT_EQ(m.TextMatrix(3, importe), QStringLiteral("         976,50"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Grilla, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(SentenciaPagina, TextoDeSqlServerYDeOracle) {
  controls::EstadoPaginas e;
  e.mSql = QStringLiteral("SELECT ID, CODIGO FROM GRILLA_PRUEBA WHERE CODIGO > 'A' ORDER BY ID  ");
  e.mCampos = QStringLiteral("[ID], [CODIGO]");
  e.mPageSize = 20;
  e.mOrderBy = QStringLiteral(" Order by [CODIGO] Asc ");
  e.mFiltroBusqueda = QStringLiteral("NOMBRE LIKE '%x%'");
  EXPECT_EQ(controls::SentenciaPagina(e, 3, false).toStdString(),
            std::string("SELECT  [ID], [CODIGO]  FROM (SELECT TOP 20 *  FROM GRILLA_PRUEBA WHERE ID NOT IN (SELECT TOP 40 ID "
                           "FROM GRILLA_PRUEBA WHERE CODIGO > 'A'  AND NOMBRE LIKE '%x%'  Order by [CODIGO] Asc )  and NOMBRE "
                           "LIKE '%x%' and CODIGO > 'A'   Order by [CODIGO] Asc ) AS Paginacion  WHERE CODIGO > 'A'  AND NOMBRE "
                           "LIKE '%x%'  Order by [CODIGO] Asc "));
  EXPECT_EQ(controls::ArmaPaginacion(e, 3, true).toStdString(),
            std::string(" FROM (SELECT *  FROM GRILLA_PRUEBA WHERE ROWNUM<=20 AND ID NOT IN (SELECT ID FROM GRILLA_PRUEBA "
                           "WHERE CODIGO > 'A'  AND NOMBRE LIKE '%x%' AND  ROWNUM<=40  Order by [CODIGO] Asc )  and NOMBRE LIKE "
                           "'%x%' and CODIGO > 'A'   Order by [CODIGO] Asc )  Paginacion "));
  // The current-page search keeps the condition out of the inner TOP.
  e.mFind = 1;
  EXPECT_THAT(controls::ArmaPaginacion(e, 1, false).toStdString(),
              ::testing::HasSubstr("Asc )  and CODIGO > 'A'"));
  e.mPrimaryKey.clear();
  controls::ArmaPaginacion(e, 1, false);
  EXPECT_EQ(e.mPrimaryKey, QStringLiteral("ID"));
}

TEST(Equivalencias, AliasYExpresiones) {
  const auto eq = controls::Equias(QStringLiteral("SELECT Codigo as Cod, [Nombre] as [Nom], a.Nombre as [Nombre Completo] FROM T a"));
  ASSERT_EQ(eq.size(), 4u);
  EXPECT_EQ(eq[0].Expresion, QStringLiteral("[Codigo]"));
  EXPECT_EQ(eq[0].Alias, QStringLiteral("[Cod]"));
  EXPECT_EQ(controls::EquiCampo(eq, QStringLiteral("[Nom]"), false), QStringLiteral("[Nombre]"));
  EXPECT_EQ(controls::EquiCampo(eq, QStringLiteral("[Nombre]"), true), QStringLiteral("[Nom]"));
  EXPECT_EQ(controls::EquiCampo(eq, QStringLiteral("[NombreCompleto]"), false), QStringLiteral("[a.Nombre]"));
  EXPECT_EQ(controls::EquiCampo(eq, QStringLiteral("[Otro]"), false), QStringLiteral("[Otro]"));
  QString lista = QStringLiteral("[Cod], [Nom]");
  EXPECT_EQ(controls::AplicaEquivalencias(eq, lista), QStringLiteral("[Codigo] as [Cod], [Nombre] as [Nom]"));
}

TEST(OrdenMultiple, LaColumnaVuelveAlFinalConSuSentido) {
  controls::EstadoPaginas e;
  e.mOrder = 2;
  e.mOrdenSent = 1;
  controls::ArmaOrderBy(e, 1, QStringLiteral("A"));
  e.mOrdenSent = 2;
  controls::ArmaOrderBy(e, 2, QStringLiteral("B"));
  controls::ArmaOrderBy(e, 1, QStringLiteral("A"));
  // A's earlier mention goes with the blank before it, so two blanks stay after "by".
  EXPECT_EQ(e.mOrderBy, QStringLiteral(" Order by  [B] Desc , [A] Desc "));
}

TEST(PropiedadesGrilla, NuevaCargadaYGuardada) {
  qxtest::Puesto puesto;
  TqDbGrid nueva;
  nueva.InitProperties();
  EXPECT_EQ(nueva.GetPageSize(), 4000);
  EXPECT_EQ(nueva.Find(), 2);
  nueva.Setsql(QStringLiteral("SELECT 1"));
  EXPECT_EQ(nueva.sql(), QStringLiteral("SELECT 1 "));
  nueva.SetFind(1);
  EXPECT_EQ(nueva.MenuBuscar->actions()[0]->text(), QString(QChar(0x00BB)) + QStringLiteral(" Buscar en Página Actual"));
  EXPECT_EQ(nueva.MenuBuscar->actions()[1]->text(), QStringLiteral("Buscar en todas las Páginas"));
  nueva.SetFind(2);
  controls::PropertyBag bolsa;
  nueva.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.ReadProperty(QStringLiteral("Find"), QVariant()).isValid());
  EXPECT_EQ(bolsa.ReadProperty(QStringLiteral("SQL"), QVariant()).toString(), QStringLiteral("SELECT 1 "));

  TqDbGrid cargada;
  cargada.ReadProperties(controls::PropertyBag{{"SQL", QStringLiteral("SELECT 2 ")}});
  EXPECT_EQ(cargada.GetPageSize(), 5);
  EXPECT_EQ(cargada.sql(), QStringLiteral("SELECT 2 "));
  EXPECT_EQ(cargada.Find(), 2);
  EXPECT_TRUE(cargada.AnchoColFijo());
  // Through the saved control values' interface.
  forms::GrillaPaginada& gp = cargada;
  gp.SetPageSize(QStringLiteral("25"));
  EXPECT_EQ(gp.PageSize(), QStringLiteral("25"));
}

// The control's own export, from the toolbar of the customer-master program (its name in any
// case): every record, the bar drawn at each record, the rows shaded by turns, no totals, and the
// workbook shown once the bar is hidden.
TEST_P(Grilla, ExportacionPropiaConBarraDesdeLaBarraDeHerramientas) {
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("qx_Cuentas");
  Anfitrion a(15, false, QStringLiteral("SELECT ID, CODIGO, NOMBRE, ALTA, IMPORTE FROM GRILLA_PRUEBA WHERE ID <= 3 ORDER BY ID"));
  TqDbGrid& g = *a.grilla;
  QStringList barras;
  bool cancelarVisible = false;
  puesto.eventos.SetAccion([&] {
    const QString t = g.PicMsg->accessibleName();
    if (!t.isEmpty() && (barras.isEmpty() || barras.back() != t)) barras << t;
    cancelarVisible = cancelarVisible || g.CmdCancel->isVisible();
  });
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  g.findChild<QToolButton*>(QStringLiteral("Excel"))->click();

  EXPECT_EQ(barras, (QStringList{QStringLiteral(" Leidos: 1 DE 3 Avance:  33%"), QStringLiteral(" Leidos: 2 DE 3 Avance:  67%"),
                                 QStringLiteral(" Leidos: 3 DE 3 Avance:  100%")}));
  EXPECT_TRUE(cancelarVisible);
  EXPECT_FALSE(g.CmdCancel->isVisible());
  EXPECT_FALSE(g.PicMsg->isVisible());
  EXPECT_FALSE(g.Pbar->isVisible());
  ASSERT_EQ(abridor->opened.size(), 1u);
  const auto l = qxtest::LibroLeido::Abrir(abridor->opened[0].toLocalFile());
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->CantidadHojas(), 2);
  EXPECT_EQ(l->Celda(QStringLiteral("A1")).valor, QStringLiteral("CODIGO"));
  EXPECT_EQ(l->Celda(QStringLiteral("D1")).valor, QStringLiteral("IMPORTE"));
  EXPECT_EQ(l->Celda(QStringLiteral("A2")).valor, QStringLiteral("C001"));
  EXPECT_EQ(l->Celda(QStringLiteral("A4")).valor, QStringLiteral("C003"));
  for (const char* ref : {"A2", "D2", "A4", "D4"}) EXPECT_EQ(l->Celda(QString::fromLatin1(ref)).relleno, QString()) << ref;
  for (const char* ref : {"A3", "D3"}) EXPECT_EQ(l->Celda(QString::fromLatin1(ref)).relleno, QStringLiteral("C0C0C0")) << ref;
  EXPECT_FALSE(l->Existe(QStringLiteral("A5")));
  EXPECT_FALSE(l->Existe(QStringLiteral("D5")));
}

// Which programs get the control's own export: the two settings, read without regard to case;
// every other program gets the module's export (no bar).
TEST_P(Grilla, ProgramasDeLaExportacionConBarraSonAjustes) {
  const std::pair<const char*, bool> porDefecto[] = {{"QX_CUENTAS", true}, {"qx_agenda", true}, {"QX_CARGAVTA", false}};
  for (const auto& [nombre, propia] : porDefecto) {
    ModGlobal::Estado().NombreEjecutable = QString::fromLatin1(nombre);
    EXPECT_EQ(TqDbGrid::ExportaConAvance(), propia) << nombre;
  }
  ModGlobal::GrabaCfg(QStringLiteral("TqDbGridProgramaAgenda"), QStringLiteral("MI_AGENDA"));
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("Mi_Agenda");
  EXPECT_TRUE(TqDbGrid::ExportaConAvance());
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_AGENDA");
  EXPECT_FALSE(TqDbGrid::ExportaConAvance());

  // From the toolbar of another program the bar is not drawn.
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  Anfitrion a;
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  a.grilla->findChild<QToolButton*>(QStringLiteral("Excel"))->click();
  EXPECT_EQ(abridor->opened.size(), 1u);
  EXPECT_TRUE(a.grilla->PicMsg->accessibleName().isEmpty());
}

// A host's call with titles, totals and a file name: a key field named id in small letters is
// left out, a date-time field named fhultimocosto keeps only its date, a total named in other
// letters finds its field, the title line carries the workstation's date, and the workbook is
// saved without being shown.
TEST_P(Grilla, ExportacionPropiaConTitulosTotalYArchivo) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.EjecutaConsultaSQL(
      QStringLiteral("CREATE TABLE EXP_GRILLA (id int, Codigo varchar(20), fhultimocosto datetime, Importe numeric(18,2))"));
  for (const char* fila : {"1, 'A-1', '15/03/2024 10:30:00', 12.5", "2, 'B-2', '15/03/2024 10:30:00', 7",
                           "3, 'C-3', '15/03/2024 10:30:00', 1000.25"})
    db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO EXP_GRILLA VALUES (") + QString::fromLatin1(fila) + QStringLiteral(")"));
  TqDbGrid g;
  g.show();
  const QString archivo = QDir(puesto.CarpetaTEMP()).filePath(QStringLiteral("grilla.xlsx"));
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  QString sql = QStringLiteral("SELECT id, Codigo, fhultimocosto, Importe FROM EXP_GRILLA ORDER BY id");
  QString titulo = QStringLiteral("Listado"), subtitulo, nombre = archivo;
  g.ExportarExcelPorRsOSCX(sql, false, titulo, subtitulo, nombre, g.PicMsg, 5, QStringLiteral("importe"));

  EXPECT_TRUE(abridor->opened.empty());
  EXPECT_FALSE(g.PicMsg->isVisible());
  EXPECT_FALSE(g.CmdCancel->isVisible());
  const auto l = qxtest::LibroLeido::Abrir(archivo);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->CantidadHojas(), 2);
  EXPECT_EQ(l->Celda(QStringLiteral("B1")).valor, QStringLiteral("Listado"));
  EXPECT_TRUE(l->Celda(QStringLiteral("B1")).negrita);
  EXPECT_EQ(l->Celda(QStringLiteral("C1")).valor, puesto.reloj.Now().toString(QStringLiteral("dd/MM")));
  EXPECT_EQ(l->Celda(QStringLiteral("A2")).valor, QStringLiteral("Codigo"));
  EXPECT_EQ(l->Celda(QStringLiteral("B2")).valor, QStringLiteral("fhultimocosto"));
  EXPECT_EQ(l->Celda(QStringLiteral("C2")).valor, QStringLiteral("Importe"));
  EXPECT_FALSE(l->Existe(QStringLiteral("D2")));
  EXPECT_EQ(l->Celda(QStringLiteral("A3")).valor, QStringLiteral("A-1"));
  const auto fecha = l->Celda(QStringLiteral("B3"));
  EXPECT_DOUBLE_EQ(fecha.valor.toDouble(), 45366);
  EXPECT_EQ(fecha.formato, QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(l->Celda(QStringLiteral("C3")).formato, QStringLiteral("#,##0.00"));
  EXPECT_EQ(l->Celda(QStringLiteral("A3")).relleno, QStringLiteral("C0C0C0"));
  EXPECT_EQ(l->Celda(QStringLiteral("A4")).relleno, QString());
  const auto total = l->Celda(QStringLiteral("C6"));
  EXPECT_EQ(total.formula, QStringLiteral("SUM(C3:C5)"));
  EXPECT_TRUE(total.negrita);

  // No records: the old file goes, no workbook is made, and the bar and the button stay as they
  // were.
  QString vacia = QStringLiteral("SELECT id, Codigo FROM EXP_GRILLA WHERE id = 99");
  g.ExportarExcelPorRsOSCX(vacia, false, titulo, subtitulo, nombre, g.PicMsg, 0, QString());
  EXPECT_FALSE(QFile::exists(archivo));
  EXPECT_FALSE(g.PicMsg->isVisible());
  EXPECT_TRUE(abridor->opened.empty());
}

// "Cancelar carga..." pressed while record 20 of 47 is written: the earlier rows are complete,
// record 20's row holds the field before the one being written, no totals, and the bar keeps the
// cancelled text.
TEST_P(Grilla, ExportacionPropiaCanceladaConservaLasFilas) {
  Anfitrion a;
  TqDbGrid& g = *a.grilla;
  puesto.eventos.SetAccion([&] {
    if (g.PicMsg->accessibleName().startsWith(QStringLiteral(" Leidos: 20 DE")) && g.CmdCancel->isVisible())
      g.CmdCancel->click();
  });
  const QString archivo = QDir(puesto.CarpetaTEMP()).filePath(QStringLiteral("cancelada.xlsx"));
  QString sql = kSql, titulo, subtitulo, nombre = archivo;
  g.ExportarExcelPorRsOSCX(sql, false, titulo, subtitulo, nombre, g.PicMsg, 0, QStringLiteral("IMPORTE"));

  EXPECT_TRUE(g.mCancelarCarga);
  EXPECT_TRUE(g.PicMsg->isVisible());
  EXPECT_EQ(g.PicMsg->accessibleName(), QStringLiteral(" *** CANCELADO ***  43%"));
  EXPECT_FALSE(g.CmdCancel->isVisible());
  const auto l = qxtest::LibroLeido::Abrir(archivo);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->Celda(QStringLiteral("A20")).valor, QStringLiteral("C019"));
  EXPECT_DOUBLE_EQ(l->Celda(QStringLiteral("D20")).valor.toDouble(), 199.5);
  EXPECT_EQ(l->Celda(QStringLiteral("A21")).valor, QStringLiteral("C020"));
  EXPECT_FALSE(l->Existe(QStringLiteral("B21")));
  EXPECT_FALSE(l->Existe(QStringLiteral("A22")));
  for (const auto& c : l->Celdas()) EXPECT_TRUE(c.formula.isEmpty());
}

// The percentage bar on a white picture with black text: the text centred with its percentage
// ("###": no digit below 0.5), the bar red over the background and the covered text cyan.
TEST(BarraDePorcentaje, TextoCentradoYBarraQueInvierte) {
  qxtest::Puesto puesto;
  TqDbGrid g;
  QLabel pic;
  pic.resize(300, 20);
  QPalette colores = pic.palette();
  colores.setColor(QPalette::Window, Qt::white);
  colores.setColor(QPalette::WindowText, Qt::black);
  pic.setPalette(colores);
  const std::tuple<double, const char*, const char*> casos[] = {
      {100, "Listo", "Listo 100%"}, {41.67, "A", "A 42%"}, {0.4, " Avance: ", " Avance:  %"}, {0, "Nada", "Nada %"}};
  for (const auto& [porcentaje, mensaje, texto] : casos) {
    SCOPED_TRACE(texto);
    g.ProgressBar(&pic, porcentaje, 255, QString::fromLatin1(mensaje));
    EXPECT_EQ(pic.accessibleName(), QString::fromLatin1(texto));
    const QImage img = pic.pixmap().toImage();
    ASSERT_EQ(img.width(), pic.contentsRect().width());
    // The bar from the left edge (a part of a pixel aside), the rest of the picture white.
    if (porcentaje == 0 || porcentaje >= 1) {
      EXPECT_EQ(img.pixelColor(0, 0), porcentaje >= 1 ? QColor(Qt::red) : QColor(Qt::white));
    }
    EXPECT_EQ(img.pixelColor(img.width() - 1, 0), porcentaje >= 100 ? QColor(Qt::red) : QColor(Qt::white));
  }
  // All under the bar: the text sits around the middle, its strokes cyan.
  g.ProgressBar(&pic, 100, 255, QStringLiteral("Listo"));
  const QImage img = pic.pixmap().toImage();
  int desde = img.width(), hasta = -1;
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixelColor(x, y) != QColor(Qt::red)) {
        desde = std::min(desde, x);
        hasta = std::max(hasta, x);
      }
  ASSERT_GE(hasta, 0);
  EXPECT_NEAR((desde + hasta) / 2.0, img.width() / 2.0, 3);
  bool cian = false;
  for (int x = desde; x <= hasta; ++x)
    for (int y = 0; y < img.height(); ++y) cian = cian || img.pixelColor(x, y) == QColor(Qt::cyan);
  EXPECT_TRUE(cian);
  // No picture: nothing happens.
  g.ProgressBar(nullptr, 50, 255, QStringLiteral("x"));
}

// The bars on a resize, in twips (15 to a pixel): the grid takes the height less the bars and
// the status bar, the search bar its width, the command bar goes under the grid, and the cancel
// button, the message picture and the progress bar beside the toolbar. Alignments outside the
// known values leave the grid's size alone and still place the rest.
TEST(DisposicionGrilla, BarrasAlRedimensionar) {
  qxtest::Puesto puesto;
  QWidget ventana;
  auto* control = new TqDbGrid(&ventana);
  TqDbGrid& g = *control;
  ventana.resize(1100, 700);
  ventana.show();
  g.resize(900, 500);
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  const int S = g.StatusBar1->height() * 15;
  auto resto = [&] {
    EXPECT_EQ(g.FrmComandos->y(), px(g.vistaGrilla->y() * 15 + g.vistaGrilla->height() * 15 + 100));
    EXPECT_EQ(g.FrmComandos->width(), g.vistaGrilla->width());
    const QRect barra = g.Toolbar1->geometry();
    EXPECT_EQ(g.CmdCancel->x(), px(barra.width() * 15 + 100 + barra.x() * 15));
    EXPECT_EQ(g.CmdCancel->y(), px(barra.y() * 15 + 40));
    EXPECT_EQ(g.PicMsg->y(), g.CmdCancel->y());
    EXPECT_EQ(g.PicMsg->x(), px(g.CmdCancel->x() * 15 + g.CmdCancel->width() * 15 + 80));
    EXPECT_EQ(g.PicMsg->width(), px(g.FrmFiltros->width() * 15 - (g.PicMsg->x() * 15 + 40)));
    EXPECT_EQ(g.Pbar->geometry(), g.PicMsg->geometry());
    EXPECT_EQ(g.StatusBar1->geometry().bottom(), g.height() - 1);
  };
  EXPECT_EQ(g.vistaGrilla->height(), px(500 * 15 - 1600 - S));
  EXPECT_EQ(g.vistaGrilla->width(), px(900 * 15 - 100));
  EXPECT_EQ(g.vistaGrilla->y(), 720 / 15);
  EXPECT_EQ(g.FrmFiltros->width(), g.vistaGrilla->width());
  resto();

  // The search bar under the grid.
  g.SetAlignFilterBar(2);
  g.resize(800, 450);
  EXPECT_EQ(g.FrmFiltros->y(), px(g.vistaGrilla->height() * 15 + 600));
  resto();

  g.SetAlignCommandBar(7);
  g.SetAlignFilterBar(-1);
  const QSize grilla = g.vistaGrilla->size();
  const int anchoFiltros = g.FrmFiltros->width();
  g.resize(1000, 600);
  EXPECT_EQ(g.vistaGrilla->size(), grilla);
  EXPECT_EQ(g.FrmFiltros->width(), anchoFiltros);
  resto();
}

// The chooser's arrangement out of sight: its buttons answer only the keyboard (access keys, tab
// order; its arrows take no focus), and end the chooser as "Aplicar" with nothing ticked.
TEST(SelectorDeColumnas, ArregloFueraDeLaVistaSoloPorTeclado) {
  qxtest::Puesto puesto;
  auto tecla = [](QWidget& w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QString texto = k == Qt::Key_Tab ? QString() : QString(QChar(k).toLower());
    qt_handleKeyEvent(w.windowHandle(), QEvent::KeyPress, k, mods, texto, false, 1);
    qt_handleKeyEvent(w.windowHandle(), QEvent::KeyRelease, k, mods, texto, false, 1);
    // An access key presses its button for a moment before the click.
    QEventLoop espera;
    QTimer::singleShot(250, &espera, &QEventLoop::quit);
    espera.exec();
  };
  const std::pair<const char*, std::function<void(controls::FrmCampos&)>> formas[] = {
      {"Alt+T",
       [&](controls::FrmCampos& f) {
         f.CmdAll->setFocus();
         tecla(f, Qt::Key_T, Qt::AltModifier);
       }},
      {"Alt+A",
       [&](controls::FrmCampos& f) {
         f.CmdAll->setFocus();
         tecla(f, Qt::Key_A, Qt::AltModifier);
       }},
      {"Tab to \"&Aplicar Seleccón\", Space", [&](controls::FrmCampos& f) {
         f.CmdAplica->setFocus();
         for (int i = 0; i < 3; ++i) tecla(f, Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), f.cmdAplicar);
         tecla(f, Qt::Key_Space);
       }}};
  for (const auto& [nombre, pulsa] : formas) {
    SCOPED_TRACE(nombre);
    controls::FrmCampos f;
    f.gCampos = QStringLiteral("[CODIGO]|[NOMBRE]|ID|");
    f.gCamposSel = QStringLiteral("[NOMBRE], ID");
    f.gOrdinalSel = QStringLiteral("1|");
    f.Form_Load();
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &f);
    for (QWidget* w : std::initializer_list<QWidget*>{f.LstCampos, f.cmdTodos, f.cmdAplicar, f.ImgSubir, f.ImgBajar})
      EXPECT_GE(w->x(), f.width()) << w->objectName().toStdString();
    EXPECT_EQ(f.cmdTodos->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
    EXPECT_EQ(f.ImgSubir->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.ImgBajar->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.LstCampos->count(), 0);
    ASSERT_EQ(f.LstLista->count(), 2);
    f.LstLista->item(1)->setCheckState(Qt::Checked);
    f.Cancelar = true;
    pulsa(f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Cancelar);
    EXPECT_EQ(f.gCamposSel, QString());
    EXPECT_EQ(f.gOrdinalSel, QString());
  }
}

}  // namespace
