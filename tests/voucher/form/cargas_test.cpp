// Article lines loaded in bulk into the voucher window on the demo company, on both engines: a
// text file in each layout and a purchase-order file, a QR text typed into FrmImportar with real
// keys, and a saved load laid over the voucher through the autosave's reader. Every line goes
// through the article editor and the ordinary validation, which the descriptions and prices of
// list 1 show.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Support.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/FrmFiltroReposicion.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"

namespace Col = ::ColArticulos;
using ::testing::HasSubstr;

namespace {

// The entry the family list proposes (selected), -1 for none.
int Propuesta(const voucher::FrmFiltroReposicion& d) {
  // Qt can keep a current row that is not selected, so the selection is read rather than the
  // current row. Only the first selected entry counts.
  const auto elegidas = d.lstFamilias->selectedItems();
  return elegidas.isEmpty() ? -1 : d.lstFamilias->row(elegidas.front());
}

// The entries of the family list, in order.
QStringList Entradas(const voucher::FrmFiltroReposicion& d) {
  QStringList e;
  for (int i = 0; i < d.lstFamilias->count(); ++i) e << d.lstFamilias->item(i)->text();
  return e;
}

// Shared fixture for the bulk loads. Filas puts the configured text layout into the database, and
// SetUp leaves the voucher with its account accepted and the cursor on the free row of the article
// grid. The tests queue the operator's answers first, then run the command, and read the outcome
// through Lineas, Num and the boxes that were shown. Derived fixtures override Filas for other
// data and extend SetUp.
class Cargas : public qxtest::VentanaDemo {
 protected:
  // The value is taken from formato as it stands when this runs, so a derived fixture has to
  // assign formato before calling up to here. The text goes between single quotes as it is and
  // must not contain one.
  void Filas() override {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'ImportaMov', ") +
                   QStringLiteral("'") + formato + QStringLiteral("', '', 0)"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function. Without
    // this check the steps below would go on with a window that may not be ready.
    if (IsSkipped() || HasFailure()) return;
    // The loads come to a workstation that refuses a code no article has (the demo would open
    // the article creation for it).
    ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("NO")));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;  // the keys stay in the cell editors
    EscribeCuenta(QStringLiteral("2101"));
    // The article lines need an accepted account. A failure here ends SetUp and is what HasFailure
    // reports to a derived SetUp that goes on from this one.
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    // The article tab has to be current before its grid takes the focus. Events are run after each
    // of the two steps, so that both changes have been handled when the cursor is moved.
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    // The last row is the entry row, so the first text typed by a test is taken as the code of a
    // new line.
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    // This comes last so that boxes shown during the preparation are not counted. The tests rely
    // on it when they check the first box, the last box or the number of boxes.
    puesto.operador.Limpiar();
  }
  // Two lines typed by the operator: article 1 twice and article 3 once.
  void DosLineas() {
    // Entries alternate code and quantity: "1" then "2" is article 1 with quantity 2, "3" then "1"
    // is article 3 with quantity 1.
    Escribe(QStringLiteral("1"));
    Escribe(QStringLiteral("2"));
    Escribe(QStringLiteral("3"));
    Escribe(QStringLiteral("1"));
    // A failed ASSERT returns only from this helper. The calling test is marked as failed but
    // carries on.
    ASSERT_EQ(Lineas().size(), 2) << Mensajes();
  }
  // The codes of the article lines, in order.
  QStringList Lineas() {
    QStringList codigos;
    // Row 0 is the heading. Rows with a blank code are passed over, so a position in the result
    // equals the grid row minus one only while no free row lies between the lines.
    for (int f = 1; f < G2().Rows(); ++f) {
      const QString c = G2().TextMatrix(f, Col::Codigo).trimmed();
      if (!c.isEmpty()) codigos << c;
    }
    return codigos;
  }
  QString Muestra(const char* nombre) const {
    return qxtest::SourceDir() + QStringLiteral("/tests/data/import/") + QString::fromLatin1(nombre);
  }
  // Runs the import of the file, answering Yes to the question.
  void Importa(const QString& ruta) {
    // The answers are queued in the order the import asks for them, first the question and then
    // the file dialog. The text names the question this Yes is meant for.
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso toma el contenido"));
    puesto.operador.ResponderArchivo(ruta);
    w->importar();
    QApplication::processEvents();
  }
  // Comparing the number instead of the cell's text keeps the tests independent of how the grid
  // formats decimals.
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }

  // The default layout, split by tabs. It is used twice: Filas stores it as configuration, and the
  // import's question shows the same text to the operator.
  QString formato = QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)");
};

// The typed lines hold rows 1 and 2, so the three lines of the file land in rows 3 to 5. They
// cover a plain code with quantity 2, a bar code with quantity 1.5 that becomes article 2, and a
// quantity of 0 that is entered as 1.
TEST_P(Cargas, AThreeLineFileFollowsTheTwoLinesAlreadyEntered) {
  DosLineas();
  Importa(Muestra("articulos_cdc_tab.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "1", "2", "3"})) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0) << "the typed lines stay as they were";
  EXPECT_EQ(Num(3, Col::Cantidad), 2.0);
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA")) << "the article's own description";
  EXPECT_EQ(Num(3, Col::Importe), 100.0) << "priced by the validation from list 1";
  EXPECT_EQ(G2().TextMatrix(4, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR")) << "a bar code enters its article";
  EXPECT_EQ(Num(4, Col::Cantidad), 1.5);
  EXPECT_EQ(Num(5, Col::Cantidad), 1.0) << "a quantity of 0 enters 1";
  // The closing box is compared whole because every line was read. When a quantity cannot be read,
  // the same box goes on with the lines left out, as the comma layout test shows.
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Proceso Completado!"));
  EXPECT_TRUE(G2().TextMatrix(G2().Rows() - 1, Col::Codigo).trimmed().isEmpty()) << "an empty entry row at the end";
}

TEST_P(Cargas, TheDescriptionAndTheFileLinesTextsAreShownBeforeAndAfter) {
  Importa(Muestra("articulos_cdc_tab.txt"));
  const auto& cajas = puesto.operador.Mostradas();
  ASSERT_FALSE(cajas.empty());
  // The question is expected to quote the configured layout word for word after its line break, so
  // a change to formato changes this text too.
  EXPECT_EQ(cajas.front().prompt, QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para "
                                                 "ingresarlo a la grilla\r\nCodigo,Descripcion,Cantidad (Sep: TAB)"));
  EXPECT_EQ(cajas.front().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2", "3"}));
}

class CargasComa : public Cargas {
 protected:
  // formato has to change before Cargas::Filas puts it into the INSERT. Assigned afterwards, the
  // tab layout would still be the one stored.
  void Filas() override {
    formato = QStringLiteral("Codigo,Cantidad") + QString(13, QLatin1Char(' ')) + QStringLiteral("(Sep: ,) coma");
    Cargas::Filas();
  }
};

// The second line of the file has "dos" as its quantity. It takes no row, so the line after it
// lands in row 2 with its own quantity of 1. The closing box names the line left out by its
// position in the file, its code and the quantity as written.
TEST_P(CargasComa, AnUnreadableQuantityLeavesItsLineOutAndIsNamedAtTheEnd) {
  Importa(Muestra("cantidad_ilegible_cc.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"})) << "blank lines, blank codes and single fields are skipped";
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0);
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0) << "the line after does not take the unreadable one's quantity";
  const QString fin = puesto.operador.Ultima().prompt;
  EXPECT_THAT(fin.toStdString(), HasSubstr("Proceso Completado!"));
  EXPECT_THAT(fin.toStdString(), HasSubstr("Linea 2: 2 (cantidad \"dos\")"));
}

// The configured layout expects the quantity in the second field, where this file has the unit.
// Quantities of 4 and 1 therefore show that the configured layout was set aside for this file.
TEST_P(CargasComa, APurchaseOrderFileIsReadWithItsOwnLayout) {
  Importa(Muestra("OC_000123_PROVEEDOR01.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2"})) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 4.0) << "code, unit, quantity whatever the configured layout";
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0);
}

class CargasPuntoYComa : public Cargas {
 protected:
  // As in the comma fixture, the layout is assigned before the base method stores it. Here the
  // quantity stands before the code, and a fourth column follows the description.
  void Filas() override {
    formato = QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)");
    Cargas::Filas();
  }
};

// Runs the same import from the side bar, so the answers are the same two as in Importa. The Yes
// is tied to the layout text, which makes the question prove that the semicolon layout was read
// from the configuration.
TEST_P(CargasPuntoYComa, TheQuantityComesFirstAndTheSideBarsPlanillaRunsTheImport) {
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"));
  puesto.operador.ResponderArchivo(Muestra("ccd_punto_y_coma.txt"));
  QString tag = QStringLiteral("PLANILLA");
  w->UtilTql1_click(tag);
  EXPECT_EQ(Lineas(), QStringList{"1"}) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  // Asking for one type of box leaves out the message boxes, so the last entry is the file dialog
  // whatever was shown after it.
  const auto dialogos = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Abrir);
  ASSERT_FALSE(dialogos.empty()) << "no file dialog";
  EXPECT_EQ(dialogos.back().filtro, QStringLiteral("Archivos de Texto|*.Txt;"));
  EXPECT_EQ(dialogos.back().titulo, QStringLiteral("Buscar Archivos"));
}

TEST_P(Cargas, AnUnknownCodeIsRefusedAndTheNextLineTakesItsRow) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("lineas.txt"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("NOEXISTE\tX\t1\r\n3\tY\t2\r\n");
  // Closing flushes the buffered bytes to disk before the import opens the same file for itself.
  f.close();
  Importa(ruta);
  // The refused code leaves no line behind, and article 3 with quantity 2 sits in row 1. The
  // refusal depends on SetUp having switched off the automatic creation of articles.
  EXPECT_EQ(Lineas(), QStringList{"3"});
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  EXPECT_THAT(Mensajes(), HasSubstr("Codigo Inexistente"));
}

TEST_P(Cargas, NoOrACancelledDialogEndsQuietly) {
  DosLineas();
  // Only one answer is queued. Pendientes at 0 then shows that the question was asked and used it
  // up.
  puesto.operador.ResponderMsgBox(ui::vbNo);
  w->importar();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  puesto.operador.Limpiar();
  // An empty path is how the scripted operator cancels the file dialog. The boxes were cleared
  // just before, so the count of 2 below belongs to this second run alone.
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QString());
  w->importar();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 2u) << "the question and the dialog, no error box: " << Mensajes();
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"}));
}

TEST_P(Cargas, AFileThatCannotBeOpenedGoesToTheErrorRoutine) {
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/no/existe/lineas.txt"));
  // This third answer is for the error box that follows the failed opening. The path leads to a
  // folder that is not expected to exist, so the import gets past the dialog and fails at the file
  // itself.
  puesto.operador.ResponderMsgBox(ui::vbAbort);
  w->importar();
  EXPECT_THAT(Mensajes(), HasSubstr("No se pudo abrir el archivo"));
  EXPECT_TRUE(Lineas().isEmpty());
}

// ---- load filters

class CargasFiltros : public Cargas {
 protected:
  // The base rows go in first, then the changes the load filters need. Article and rubro codes are
  // written padded with blanks on the left, while the family code is not.
  void Filas() override {
    Cargas::Filas();
    // A deposit without minimums: the filter reads the articles themselves.
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM"));
    // A third article of family 20, without any price.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, IDTIPO, IDUNIDAD) "
                                  "VALUES ('                       40', 'LIMPIADOR SIN PRECIO', '20', '   1', '   1', '   1')"));
  }
  // The option menu answered with the option in row `fila` (0: closed without a choice).
  void Opcion(int fila) {
    // The script is kept under the window's name and runs when that window opens, so it has to be
    // queued before the command. The number it returns is the result the command sees. Row 0
    // returns 0 without touching the list, which is the same as closing the menu.
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [fila](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d || fila == 0) return 0;
      d->ListView1->Seleccionar(fila);
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The load filter answered with the families typed into its first box.
  void Filtro(const QString& familias, bool cancela = false) {
    // The lambda runs after this helper has returned, so the families and the cancel flag are
    // captured by value. A captured reference would point to arguments that are gone.
    puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [this, familias, cancela](QObject* v) {
      auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
      EXPECT_TRUE(f->FiltrosFamilias) << "the proposal is offered";
      EXPECT_TRUE(f->SinComodato);
      f->show();
      f->txtFields[0]->setFocus();
      // The families are typed key by key, as an operator would. For digits the Qt key code equals
      // the character code, so the character serves as both key and text.
      for (QChar c : familias) Tecla(f->txtFields[0], c.unicode(), QString(c));
      (cancela ? f->cmdCancelar : f->cmdAceptar)->click();
      // Where is copied after the click, because the test checks the condition once the command
      // has ended.
      filtro = f->Where;
      return f->result();
    });
  }
  QString filtro;
};

TEST_P(CargasFiltros, AFamilyFilterInsertsItsArticlesEachValidated) {
  DosLineas();
  Opcion(2);  // the filters option comes second without NPReposicionFiltro
  Filtro(QStringLiteral("20"));
  w->mnuFiltros_Click();
  // The condition has two parts: the typed family, quoted inside an IN list, and the exclusion of
  // articles on loan that comes from SinComodato.
  EXPECT_EQ(filtro, QStringLiteral(" where idfamilia in ('20') and (EnComodato = 0 or EnComodato is null) "));
  const QStringList lineas = Lineas();
  ASSERT_GE(lineas.size(), 4) << Mensajes();
  // Only the first four lines are compared. Family 20 has articles 4, 5 and 40, and the last one
  // has no price. The box checked below counts all three as found.
  EXPECT_EQ(lineas.mid(0, 4), (QStringList{"1", "3", "4", "5"})) << "the lines entered stay; the family follows: " << Mensajes();
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("LAVANDINA 1 LITRO"));
  EXPECT_EQ(Num(3, Col::Importe), 4000.0) << "priced by the check from list 1";
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), HasSubstr("Se encontraron 3 articulos que necesitan reposicion."));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
}

// Three ways out are tried in a row on one voucher. No box may appear in the first two, and the
// list of boxes is not cleared between them, so the second check covers both runs. The third run
// does show a question, so there it is the used-up answer that is checked.
TEST_P(CargasFiltros, CancellingTheFilterOrANoToTheRepositionEndsQuietly) {
  Opcion(2);
  Filtro(QStringLiteral("20"), true);
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();

  Opcion(0);  // the menu closed without a choice ends the command: no reposition question
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();

  Opcion(1);  // a No to the reposition question
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Este proceso cargara la reposicion diaria de articulos."));
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(CargasFiltros, AFilterWithoutArticlesSaysSo) {
  Opcion(2);
  Filtro(QStringLiteral("99"));
  w->mnuFiltros_Click();
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("No se han encontrado articulos que necesiten reposicion."));
  EXPECT_TRUE(Lineas().isEmpty());
}

// A deposit without minimums: the family is asked for among the articles under their order
// point, but the lines stay those of the load filter.
TEST_P(CargasFiltros, WithoutMinimumsTheProposalAsksTheFamilyButKeepsTheFiltersLines) {
  w->PoneCampo(QStringLiteral("IDLISTA"), QString());
  QStringList listadas;
  // Each call queues the scripts for the three windows in the order they open (menu, load filter,
  // family choice) and then runs the command. The pointer is captured by value, and null means
  // that the entries are not wanted.
  const auto propone = [this](bool acepta, QStringList* vistas) {
    Opcion(2);
    puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [](QObject* v) {
      auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
      f->show();
      f->txtFields[0]->setText(QStringLiteral("20"));
      f->cmdFiltrosFlias->click();
      return f->result();
    });
    puesto.operador.GuionModal(QStringLiteral("FrmFiltroReposicion"), [acepta, vistas](QObject* v) {
      auto* d = qobject_cast<voucher::FrmFiltroReposicion*>(v);
      if (vistas) *vistas = Entradas(*d);
      d->show();
      // The list has a single entry, and a single entry is not proposed, so the row has to be
      // chosen by hand before accepting.
      d->lstFamilias->setCurrentRow(0);
      (acepta ? d->CmdAceptar : d->CmdCancelar)->click();
      return d->result();
    });
    w->mnuFiltros_Click();
  };
  // A starting position of 3 lets the two outcomes be told apart: cancelling leaves the 3, and
  // accepting the first entry stores 0.
  w->Inicio.IndiceFamiliaReposicion = 3;
  propone(false, nullptr);
  EXPECT_TRUE(Lineas().isEmpty()) << "a cancelled family choice inserts nothing";
  EXPECT_EQ(w->Inicio.IndiceFamiliaReposicion, 3) << "and keeps the position";
  propone(true, &listadas);
  EXPECT_EQ(listadas, QStringList{"1002 - HARINAS"}) << "article 23 is under its order point";
  // The chosen family was 1002, yet the lines are those of family 20, which was typed into the
  // load filter. Here the family choice only decides whether the load goes on.
  EXPECT_EQ(Lineas(), (QStringList{"4", "5", "40"})) << Mensajes();
  EXPECT_EQ(w->Inicio.IndiceFamiliaReposicion, 0);
  // One row is the heading alone.
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 1) << "no quantities are proposed";
}

// ---- QR texts

class CargasQR : public Cargas {
 protected:
  // The reader types the text into the QR window (Enter between lines), then F2.
  void GuionQR(const QString& texto, bool acepta = true) {
    // The texts are captured by value because the script runs later, when the command opens the
    // window. The window is matched by its name and its title is checked inside the script.
    puesto.operador.GuionModal(QStringLiteral("FrmImportar"), [texto, acepta](QObject* o) {
      auto* v = qobject_cast<voucher::FrmImportar*>(o);
      EXPECT_EQ(v->windowTitle(), QStringLiteral("QR"));
      EXPECT_TRUE(v->txtqr->toPlainText().isEmpty()) << "the box starts empty";
      v->show();
      v->txtqr->setFocus();
      for (QChar c : texto) {
        // A carriage return is sent as the Return key, which starts a new line in the box. Qt's
        // letter key codes are those of the capitals, so the code is raised to upper case while
        // the text keeps the case of the original.
        if (c == QLatin1Char('\r')) Tecla(v->txtqr, Qt::Key_Return, QStringLiteral("\r"));
        else Tecla(v->txtqr, c.toUpper().unicode(), QString(c));
      }
      Tecla(v->txtqr, acepta ? Qt::Key_F2 : Qt::Key_Escape, QString());
      return v->result();
    });
  }
};

// The first line has 23 characters and goes to CONCEPTO instead of the grid. The others are codes:
// 1, the bar code of article 2, and 1 again. The final Return leaves an empty last line, which
// adds nothing.
TEST_P(CargasQR, ALongFirstLineIsTheConceptAndEachCodeALine) {
  GuionQR(QStringLiteral("PEDIDO DEL CLIENTE 2101\r1\r7790002000013\r1\r"));
  w->MnuQR_Click();
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("PEDIDO DEL CLIENTE 2101"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2", "1"})) << "a code twice gives two lines: " << Mensajes();
  EXPECT_EQ(G2().TextMatrix(2, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR"));
  EXPECT_TRUE(G2().TextMatrix(G2().Rows() - 1, Col::Codigo).trimmed().isEmpty()) << "an empty entry row at the end";
}

// Eighteen characters lie on the code side of the limit, while the 23 of the previous test lie
// beyond it. The first run is cancelled with Esc. The second shows that the long number is tried
// as a code, refused, and never copied to CONCEPTO.
TEST_P(CargasQR, AFirstLineOfEighteenIsACodeAndCancelEntersNothing) {
  GuionQR(QStringLiteral("123456789012345678"), false);
  w->MnuQR_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());

  GuionQR(QStringLiteral("123456789012345678\r3"));
  w->MnuQR_Click();
  EXPECT_THAT(Mensajes(), HasSubstr("Codigo Inexistente")) << "eighteen characters are taken as a code";
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());
  EXPECT_EQ(Lineas(), QStringList{"3"}) << "the refused code's row takes the next one";
}

TEST_P(CargasQR, ANewCodeTakesTheBottomMostFreeRow) {
  DosLineas();
  G2().SetRows(G2().Rows() + 1);
  // The code is written straight into the cell, without the editor or the validation, because only
  // an occupied last row is wanted. The free row is then the one above it.
  G2().SetTextMatrix(G2().Rows() - 1, Col::Codigo, QStringLiteral("3"));  // a code on the last row
  const int libre = G2().Rows() - 2;
  ASSERT_TRUE(G2().TextMatrix(libre, Col::Codigo).trimmed().isEmpty());
  EXPECT_EQ(voucher::FilaLibreArticulos(G2()), libre);
  // One code without a Return after it is enough. The new line has to land in the free row and not
  // below the occupied last one.
  GuionQR(QStringLiteral("1"));
  w->MnuQR_Click();
  EXPECT_EQ(G2().TextMatrix(libre, Col::Codigo).trimmed(), QStringLiteral("1"));
  EXPECT_EQ(G2().TextMatrix(libre, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
}

TEST_P(CargasQR, ThePictureButtonOpensTheQRWindow) {
  GuionQR(QStringLiteral("3"));
  ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("PicQR"))->toolTip(), QStringLiteral("Lector QR"));
  // A click is a press followed by a release, so both are sent. In the release the set of buttons
  // still held is empty, as Qt reports it once the button is up.
  QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(qxtest::Control<QLabel>(*w, QStringLiteral("PicQR")), &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(qxtest::Control<QLabel>(*w, QStringLiteral("PicQR")), &suelta);
  QApplication::processEvents();
  EXPECT_EQ(Lineas(), QStringList{"3"}) << Mensajes();
}

// ---- saved loads

class CargasFalsas : public voucher::ServiciosAutoguardado {
 public:
  QString CarpetaTemporal() override { return carpeta; }
  // Records what the command hands over and reports a finished restore without touching the grid.
  // The failure is thrown before anything is recorded, so a failing call leaves the fields as they
  // were.
  voucher::CopiaRestaurada RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla,
                                            const QString& ruta) override {
    if (falla) throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    this->ventana = &ventana;
    this->grilla = &grilla;
    this->ruta = ruta;
    voucher::CopiaRestaurada r;
    r.restaurada = true;
    return r;
  }
  // The test compares this with the folder in which the file dialog is opened.
  QString carpeta = QStringLiteral("/tmp/puesto/tmp/");
  bool falla = false;
  // Both pointers stay null until the reader is called. They refer to objects of the window under
  // test and are not owned here.
  voucher::VentanaComprobante* ventana = nullptr;
  ui::FlexGrid* grilla = nullptr;
  QString ruta;
};

// Replaces the autosave service, which is shared by the whole program, with the recording fake for
// the length of one test.
class CargasGuardadas : public Cargas {
 protected:
  void SetUp() override {
    Cargas::SetUp();
    // Instalar gives back the service that was in place, and TearDown needs it. The fake goes in
    // even when the base SetUp was skipped, which is fine because GoogleTest still runs TearDown
    // and the earlier service returns.
    anterior = voucher::ServiciosAutoguardado::Instalar(&cargas);
  }
  void TearDown() override {
    // The earlier service goes back before the base clean-up, so the window is not closed with the
    // fake still installed. The fake is a member of this fixture, and a pointer to it left behind
    // would outlive it.
    voucher::ServiciosAutoguardado::Instalar(anterior);
    Cargas::TearDown();
  }
  CargasFalsas cargas;
  voucher::ServiciosAutoguardado* anterior = nullptr;
};

TEST_P(CargasGuardadas, TheChosenLoadIsRestoredOverTheWindowAndItsArticleGrid) {
  // The name has blanks at both ends and one inside. The filter below expects the outer ones
  // trimmed and the inner one turned into an underscore: " Demo Empresa " becomes Demo_Empresa.
  ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral(" Demo Empresa ");
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("carga guardada previamente"));
  puesto.operador.ResponderArchivo(QStringLiteral("/tmp/puesto/tmp/20240115_Demo_Empresa_QX_CARGAVTA.asv"));
  w->MnuImportar2_Click();
  EXPECT_EQ(cargas.ventana, static_cast<voucher::VentanaComprobante*>(w.get()));
  EXPECT_EQ(cargas.grilla, w->MSFlexGrid2);
  EXPECT_EQ(cargas.ruta, QStringLiteral("/tmp/puesto/tmp/20240115_Demo_Empresa_QX_CARGAVTA.asv"));
  const auto& cajas = puesto.operador.Mostradas();
  ASSERT_GE(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].prompt, QStringLiteral("Este proceso va a tomar una carga guardada previamente \r\ny la va a aplicar "
                                            "sobre el comprobante actual.\r\n\r\nDesea continuar?"));
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Recuperar carga guardada"));
  // The second button, No, is the default, so a plain Enter does not lay a saved load over the
  // current voucher.
  EXPECT_EQ(cajas[0].estilo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
  const auto dialogos = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Abrir);
  ASSERT_FALSE(dialogos.empty()) << "no file dialog";
  // The filter is a list of name and pattern pairs separated by bars. The first pair narrows the
  // files to this database and this system, and the others widen the choice step by step.
  EXPECT_EQ(dialogos.back().filtro,
            QStringLiteral("Cargas de este sistema (QX_CARGAVTA)|*Demo_Empresa_QX_CARGAVTA*.asv|Todas las cargas (*.asv)|*.asv|"
                           "Todos los archivos (*.*)|*.*"));
  EXPECT_EQ(dialogos.back().carpeta, cargas.carpeta);
  EXPECT_EQ(dialogos.back().titulo, QStringLiteral("Seleccionar carga guardada"));
}

TEST_P(CargasGuardadas, NoACancelOrAFailingReaderLeaveTheVoucherAsItIs) {
  puesto.operador.ResponderMsgBox(ui::vbNo);
  w->MnuImportar2_Click();
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QString());
  w->MnuImportar2_Click();
  // The recorded path is still empty, so the reader was not reached by the No or by the cancelled
  // dialog.
  EXPECT_TRUE(cargas.ruta.isEmpty());
  // The list is not cleared between the runs: the No gives one question, and the cancelled run
  // gives a question and a file dialog, three in all.
  EXPECT_EQ(puesto.operador.Mostradas().size(), 3u) << "no message after a cancel: " << Mensajes();

  cargas.falla = true;
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/tmp/x.asv"));
  w->MnuImportar2_Click();
  // The text of the exception is expected after "Detalle:", so the operator sees the reason given
  // by the reader.
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se pudo seleccionar la carga guardada.\r\nDetalle: Error de acceso a la ruta o el archivo"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Recuperar carga"));
}

// ---- the family filter of the reposition


class FiltroReposicion : public Cargas {
 protected:
  void Filas() override {
    Cargas::Filas();
    // Families cut to six characters, one family twice and one article without a family.
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('10010199', 'GIRASOL ALTO OLEICO')"));
    // R2 shares the first six characters of R1's family, R3 and R4 share family 20, and R5 has
    // none. Six articles therefore give three entries: 100101, 20 and 1002.
    const char* filas[][2] = {{"R1", "100101"}, {"R2", "10010199"}, {"R3", "20"}, {"R4", "20"}, {"R5", nullptr}, {"R6", "1002"}};
    for (const auto& f : filas)
      base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA) VALUES ('%1', 'ART %1', %2)")
                         .arg(QString::fromLatin1(f[0]), f[1] ? QStringLiteral("'%1'").arg(QString::fromLatin1(f[1]))
                                                             : QStringLiteral("NULL")));
  }
  // Builds the dialog on its own, without going through the voucher's command. The query and the
  // last position have to be set before CargarFamilias, which works from them. The order by
  // article decides the order of the entries, so family 1002, found only in R6, comes last. The
  // dialog is shown because the tests check whether it stays open.
  std::unique_ptr<voucher::FrmFiltroReposicion> Dialogo(int sIndex, const QString& donde = QStringLiteral("IDARTICULO LIKE 'R%'")) {
    auto d = std::make_unique<voucher::FrmFiltroReposicion>();
    d->sql = QStringLiteral("SELECT IDFAMILIA AS IdFamilia FROM V_MA_ARTICULOS WHERE ") + donde + QStringLiteral(" ORDER BY IDARTICULO");
    d->sIndex = sIndex;
    d->CargarFamilias();
    d->show();
    QApplication::processEvents();
    return d;
  }
};

TEST_P(FiltroReposicion, OneEntryPerSixCharacterFamilyAndTheOneAfterTheLastProposed) {
  // The proposal is the entry after sIndex, as long as there is one. With three entries, 0 gives
  // 1, 1 gives 2, and 2 has nothing after it. With a single entry, position 0 already has no
  // successor.
  struct Caso {
    int sIndex;
    QString donde;
    int propuesta;  // -1: none
  };
  const Caso casos[] = {
      {0, QStringLiteral("IDARTICULO LIKE 'R%'"), 1},  // the first use proposes the second entry
      {1, QStringLiteral("IDARTICULO LIKE 'R%'"), 2},
      {2, QStringLiteral("IDARTICULO LIKE 'R%'"), -1},  // the last one was chosen: none
      {0, QStringLiteral("IDARTICULO = 'R3'"), -1},     // a single entry: none
      {0, QStringLiteral("IDARTICULO = 'NINGUNO'"), -1},
  };
  for (const Caso& c : casos) {
    auto d = Dialogo(c.sIndex, c.donde);
    EXPECT_EQ(Propuesta(*d), c.propuesta) << c.sIndex << " " << c.donde.toStdString();
  }
  auto d = Dialogo(0);
  // The first entry carries the description of family 100101 and not that of the longer 10010199,
  // which was added for this fixture.
  EXPECT_EQ(Entradas(*d), (QStringList{"100101 - ACEITES DE GIRASOL", "20 - LIMPIEZA", "1002 - HARINAS"}))
      << "the sub-family goes under its six characters, a Null family gives no entry";
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Seleccione la Familia a Reponer"));
}

TEST_P(FiltroReposicion, AcceptingCancellingAndAllFamilies) {
  // Nothing chosen and the box not ticked: the dialog stays open.
  auto d = Dialogo(2);
  // Position 2 is the last of the three entries, so nothing is proposed and the list opens without
  // a selection. That is what lets Accept be tried with no family chosen.
  d->CmdAceptar->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->OK);
  // Enter on an entry takes its code and position.
  d->lstFamilias->setFocus();
  d->lstFamilias->setCurrentRow(2);
  Tecla(d->lstFamilias, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(d->OK);
  EXPECT_FALSE(d->ReponerTodas);
  EXPECT_EQ(d->FamiliaSeleccionada, QStringLiteral("1002"));
  EXPECT_EQ(d->sIndex, 2);
  // The ticked box: every family, whatever is selected, and the position stays.
  d = Dialogo(0);
  d->chkReponerTodas->setChecked(true);
  d->CmdAceptar->click();
  EXPECT_TRUE(d->OK);
  EXPECT_TRUE(d->ReponerTodas);
  // Position 0 makes the dialog select the second entry, yet accepting with the box ticked does
  // not store that row.
  EXPECT_EQ(d->sIndex, 0);
  // Cancel, and Esc, leave OK false.
  d = Dialogo(0);
  d->CmdCancelar->click();
  EXPECT_FALSE(d->OK);
  EXPECT_FALSE(d->isVisible());
  d = Dialogo(0);
  Tecla(d->lstFamilias, Qt::Key_Escape, QString());
  EXPECT_FALSE(d->OK);
  EXPECT_FALSE(d->isVisible());
}

// ---- the family reposition proposal on deposit 1, which has minimums: articles 1 and 4 of list 1
//      are under theirs (article 4, family 20: sold 5 on 15/01/2024, minimum 100, stock 60).

class Reposicion : public Cargas {
 protected:
  // The check is repeated because a return inside Cargas::SetUp does not stop this one. Deposit
  // and list are set here since the minimums belong to a deposit and the articles and prices to a
  // list.
  void SetUp() override {
    Cargas::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->PoneCampo(QStringLiteral("IDDEPOSITO"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  }
  // The option menu answered with the option in row `fila`.
  void Opcion(int fila) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [fila](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      d->ListView1->Seleccionar(fila);
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The load filter accepted with "&Proponer Familias".
  void Propone() {
    // The dialog is left through the family proposal button instead of Accept, so the family
    // dialog has to be scripted as well.
    puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [](QObject* v) {
      auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
      f->show();
      f->cmdFiltrosFlias->click();
      return f->result();
    });
  }
  // The family dialog: the entry in row `fila` chosen, all families (-1), or cancelled (-2).
  void Familia(int fila) {
    puesto.operador.GuionModal(QStringLiteral("FrmFiltroReposicion"), [this, fila](QObject* v) {
      auto* d = qobject_cast<voucher::FrmFiltroReposicion*>(v);
      // The entries and the proposal are read before anything is selected. Read later, the
      // proposal would be the row chosen by this script.
      listadas = Entradas(*d);
      propuesta = Propuesta(*d);
      d->show();
      // The box is set explicitly either way, so only -1 asks for all families. In that case no
      // row is touched, and whatever the dialog proposed stays selected.
      d->chkReponerTodas->setChecked(fila == -1);
      if (fila == -2) {
        d->CmdCancelar->click();
      } else {
        if (fila >= 0) d->lstFamilias->setCurrentRow(fila);
        d->CmdAceptar->click();
      }
      return d->result();
    });
  }
  // One row of the information grid as text, over its seven columns from the article to the
  // quantity to replenish. Row 0 gives the headings.
  QStringList Info(int fila) {
    QStringList r;
    for (int c = 0; c < 7; ++c) r << qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->TextMatrix(fila, c);
    return r;
  }
  QStringList listadas;
  // It starts at -2 because -1 already means that nothing was proposed. A test that still finds -2
  // knows the family dialog never opened.
  int propuesta = -2;
};

// Article 1 is under its minimum too but has no family, so it is neither listed nor added by the
// proposal. Its line in row 1 is the one typed by DosLineas. Article 4 is the only result, in row
// 3.
TEST_P(Reposicion, AChosenFamilyGetsItsQuantitiesToReplenish) {
  DosLineas();
  Opcion(2);
  Propone();
  Familia(0);
  w->mnuFiltros_Click();
  EXPECT_EQ(listadas, QStringList{"20 - LIMPIEZA"}) << "article 1 has no family: " << Mensajes();
  EXPECT_EQ(propuesta, -1) << "a single entry is not proposed";
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "4"})) << Mensajes();
  EXPECT_EQ(Num(3, Col::Cantidad), 45.0) << "5 sold + 100 minimum - 60 on hand";
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("LAVANDINA 1 LITRO"));
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 2);
  EXPECT_EQ(Info(0), (QStringList{"Articulo", "Descripcion", "Vendido", "Minimo", "Stock", "Pendiente", "A Reponer"}));
  EXPECT_EQ(Info(1), (QStringList{"4", "LAVANDINA 1 LITRO", "5", "100", "60", "0", "45"}));
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Se encontraron 1 articulo que necesita reposicion."));
  // isHidden tells only whether the button itself was hidden, so the answer does not depend on the
  // tab or window around it being on screen.
  EXPECT_FALSE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdAbrirInfoRep"))->isHidden());
  EXPECT_EQ(w->Inicio.IndiceFamiliaReposicion, 0);
}

TEST_P(Reposicion, AllFamiliesAndAFamilyFilterTogether) {
  Opcion(2);
  Propone();
  Familia(-1);
  w->mnuFiltros_Click();
  QStringList lineas = Lineas();
  // The lines are sorted because the order in which the articles are found is not part of what is
  // checked. For the same reason the loop below picks the expected quantity by code and not by
  // row.
  lineas.sort();
  EXPECT_EQ(lineas, (QStringList{"1", "4"})) << Mensajes();
  for (int f = 1; f <= 2; ++f) {
    const QString c = G2().TextMatrix(f, Col::Codigo).trimmed();
    EXPECT_EQ(Num(f, Col::Cantidad), c == QLatin1String("1") ? 32.0 : 45.0) << "2 sold + 150 - 120 for article 1";
  }
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 3);

  // The load filter's family and rubro boxes narrow the articles under their minimum.
  w->Comprobante.CancelarCarga = false;
  // Two rows are the heading and one entry row. Cutting the grid down keeps the contents of row 1,
  // so its cells are then emptied one by one and the second run starts from a blank grid.
  G2().SetRows(2);
  for (int c = 0; c < G2().Cols(); ++c) G2().SetTextMatrix(1, c, QString());
  Opcion(2);
  puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [](QObject* v) {
    auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
    f->show();
    f->txtFields[0]->setText(QStringLiteral("20"));
    f->txtFields[3]->setText(QStringLiteral("1"));
    f->cmdFiltrosFlias->click();
    return f->result();
  });
  Familia(-1);
  w->mnuFiltros_Click();
  // Both boxes are applied even though all families were asked for. Article 1, which the first run
  // brought in, has no family and drops out.
  EXPECT_EQ(Lineas(), QStringList{"4"}) << Mensajes();
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 2) << "each run lays the information grid out again";
}

TEST_P(Reposicion, CancellingTheFamilyDialogInsertsNothing) {
  Opcion(2);
  Propone();
  Familia(-2);
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
  // Without a proposal there is nothing to show, so the button for the information grid stays
  // hidden.
  EXPECT_TRUE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdAbrirInfoRep"))->isHidden());
}

// Enters through MnuInsertar and its first option instead of the filters. Article 1, which the
// family dialog cannot list, is included here because no family is asked for.
TEST_P(Reposicion, TheDailyRepositionTakesEveryArticleUnderItsMinimum) {
  Opcion(1);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso cargara la reposicion diaria de articulos."));
  w->MnuInsertar_Click();
  QStringList lineas = Lineas();
  lineas.sort();
  EXPECT_EQ(lineas, (QStringList{"1", "4"})) << Mensajes();
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Se encontraron 2 articulos que necesitan reposicion."));
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 1) << "no information rows outside the proposal";
}

TEST_P(Reposicion, WithoutTheProposalTheListsArticlesAreFilteredOnItsOwnColumns) {
  Opcion(2);
  puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [](QObject* v) {
    auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
    f->show();
    f->txtFields[0]->setText(QStringLiteral("20"));
    f->txtFields[3]->setText(QStringLiteral("1"));
    f->cmdAceptar->click();
    return f->result();
  });
  w->mnuFiltros_Click();
  // Article 5 is not among those under their minimum, which shows that this path reads the price
  // list and leaves the minimums aside.
  EXPECT_EQ(Lineas(), (QStringList{"4", "5"})) << "the list's rows of family 20 and rubro 1: " << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 0.0) << "outside the proposal the lines come with quantity 0, for the operator to fill";
  EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 1);
}

// The quantity to replenish of one article, from the rows of each source.
TEST_P(Reposicion, TheQuantityIsSoldPlusMinimumLessStockOnHandAndPending) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA) VALUES ('RX', 'ARTICULO RX', '20')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FINALIZADA) VALUES ('NP', '000100000099X', '2101', 0)"));
  // The seasons hold only day and month, so their dates are built in the year of the program's own
  // clock. A fixed year would make these cases depend on when the tests run.
  const QString anio = QString::number(vb::Clock::Actual().Now().date().year());
  // One case of the calculation. A sold or pending quantity of 0 means that no row is inserted for
  // it, and null season limits are stored as NULL.
  struct Caso {
    const char* que;
    QString fecha;
    double vendido, stock, pendiente;
    const char* desde;
    const char* hasta;
    double esperado;
  };
  // The ordinary minimum is 10 and the seasonal one 30. First case: 5 + 10 - 8 - 3 = 4. With stock
  // -2 the stock counts as 0: 5 + 10 - 3 = 12. Within the season: 30 - 8 = 22, on its first and
  // last day alike. Outside it: 10 - 8 = 2. With stock 12 the result is 10 - 12 = -2, returned as
  // a negative number and not cut to 0.
  const Caso casos[] = {
      {"sold, minimum, stock and pending", "15/01/2024", 5, 8, 3, nullptr, nullptr, 4},
      {"a negative stock is not subtracted", "15/01/2024", 5, -2, 3, nullptr, nullptr, 12},
      {"nothing sold, nothing pending", "16/01/2024", 0, 8, 0, nullptr, nullptr, 2},
      {"nothing to replenish", "15/01/2024", 0, 12, 0, nullptr, nullptr, -2},
      {"the first day of the season", "01/06/" + anio, 0, 8, 0, "01/06", "31/08", 22},
      {"the last day of the season", "31/08/" + anio, 0, 8, 0, "01/06", "31/08", 22},
      {"the day after it", "01/09/" + anio, 0, 8, 0, "01/06", "31/08", 2},
      {"a season across the new year never applies", "05/01/" + anio, 0, 8, 0, "01/12", "28/02", 2},
  };
  voucher::FrmMvVentas::CorridaReposicion corrida;
  // Deposit codes are stored padded with blanks on the left, so the run uses the same form as the
  // rows inserted below.
  corrida.deposito = QStringLiteral("   1");
  corrida.sistema = QStringLiteral("V");
  corrida.conMinimos = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The four sources are emptied of article RX before each case. Rows left from the case before
    // would add to its sales, stock or pending quantity.
    base->Ejecutar(QStringLiteral("DELETE FROM STK_MOVDIARIO1 WHERE IDARTICULO = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM WHERE idarticulo = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM STK_SALDOS WHERE IDARTICULO = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'RX'"));
    // Stock leaving the deposit is stored as a negative movement, so 5 sold is written as -5 and
    // expected back as 5.
    if (c.vendido != 0)
      base->Ejecutar(QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/01/2024', '   1', 'RX', %1)")
                         .arg(-c.vendido));
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM) "
                                  "VALUES ('RX', '   1', 10, %1, %2, 30)")
                       .arg(c.desde ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.desde)) : QStringLiteral("NULL"),
                            c.hasta ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.hasta)) : QStringLiteral("NULL")));
    base->Ejecutar(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD) VALUES ('RX', '   1', %1)").arg(c.stock));
    // The pending quantity is split over two order lines, 3 as 1.5 and 1.5, so the lines have to
    // be added up. The third row carries another 1.5 in deposit 2, and counting it would give 4.5.
    if (c.pendiente != 0) {
      // Two lines of the order, and one of another deposit that brings nothing here.
      for (const char* d : {"   1", "   1", "   2"})
        base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, CANTIDAD, CANTIDADAFACTURAR) "
                                      "VALUES ('NP', '000100000099X', 'RX', '%1', 5, %2)")
                           .arg(QString::fromLatin1(d))
                           .arg(c.pendiente / 2));
    }
    corrida.fecha = c.fecha;
    // Lays the information grid out again with its heading only, so the row count below belongs to
    // this case alone.
    w->ArmaGrillaReposicion();
    const vb::Currency r = voucher::PreguntasCargaVentana(*w).CantidadAReponer(corrida, QStringLiteral("RX"));
    EXPECT_EQ(r.ToDouble(), c.esperado);
    if (c.esperado > 0) {
      ASSERT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 2);
      // The minimum shown is the one that was applied, 30 for the cases that give 22 and 10 for
      // the others. A negative stock appears with its sign, although the calculation counts it as
      // 0.
      EXPECT_EQ(Info(1), (QStringList{"RX", "ARTICULO RX", vb::Currency::FromDouble(c.vendido).ToInvariantText(),
                                      c.esperado == 22 ? "30" : "10", vb::Currency::FromDouble(c.stock).ToInvariantText(),
                                      vb::Currency::FromDouble(c.pendiente).ToInvariantText(),
                                      vb::Currency::FromDouble(c.esperado).ToInvariantText()}));
    } else {
      // A result of zero or less is still returned to the caller but adds no row for the operator.
      EXPECT_EQ(qxtest::Grilla(*w, QStringLiteral("MSFlexGrid5"))->Rows(), 1) << "no information row";
    }
  }
}

// ---- order-taking forms: form 1 has articles 4 (12) and 5 (6) and one of the local hardware
//      wholesaler (10); form 2, of list 2, articles 1 (3), 2 (0) and 7 (2).

class TomaPedidos : public Cargas {};

TEST_P(TomaPedidos, TheToolbarLoadsAFormButTheLocalSuppliersLine) {
  DosLineas();
  // Starting on the other tab with the deposit empty makes the load's own changes visible: it has
  // to bring up the articles and take deposit and list from the form.
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(0);
  w->PoneCampo(QStringLiteral("IDDEPOSITO"), QString());
  puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [](QObject* v) {
    auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
    EXPECT_TRUE(f->FiltroEspecial);
    EXPECT_EQ(f->lblEspecial->text(), QStringLiteral("IdForm Toma de Pedidos"));
    EXPECT_EQ(f->txtFields[4]->property("Tag").toString(), QStringLiteral("V_MV_FORMPEDIDOS"));
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f->txtFields[0]->isVisible()) << "only the form box";
    // The form number is typed with keys into box 4, the one box left for this special filter.
    f->txtFields[4]->setFocus();
    for (QChar c : QStringLiteral("1")) Tecla(f->txtFields[4], c.unicode(), QString(c));
    f->cmdAceptar->click();
    return f->result();
  });
  w->TBPedidos_ButtonClick(qxtest::Barra(*w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("TomaPedido")));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->currentIndex(), 1) << "the articles' tab";
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "4", "5"})) << "article 10 comes from a local supplier: " << Mensajes();
  EXPECT_EQ(Num(3, Col::Cantidad), 12.0);
  EXPECT_EQ(Num(4, Col::Cantidad), 6.0);
  EXPECT_EQ(Num(3, Col::Importe), 4000.0) << "priced by the validation from list 1";
  EXPECT_EQ(Campo("IDDEPOSITO"), QStringLiteral("1"));
  EXPECT_EQ(Campo("IDLISTA"), QStringLiteral("1"));
}

TEST_P(TomaPedidos, QuantitiesOfZeroBlankConditionsEmptyFormsAndRefusedCodes) {
  // A blank condition is not taken as "every form", and a form without rows ends the same way. No
  // line may appear after either.
  w->TomaPedidos(QStringLiteral("   "));
  w->TomaPedidos(QStringLiteral(" where IdFormPedido = 99"));
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(Campo("IDLISTA").isEmpty() || Campo("IDLISTA") == QLatin1String("1")) << "an empty form changes nothing";
  const QString lista = Campo("IDLISTA");

  // Form 2 holds article 1 with 3, article 2 with 0 and article 7 with 2. The zero line takes no
  // row, so article 7 sits in row 2, and the voucher moves to the form's list 2.
  w->TomaPedidos(QStringLiteral("  where IdFormPedido = 2"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "7"})) << "the line of quantity 0 is left out: " << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0);
  EXPECT_EQ(Num(2, Col::Cantidad), 2.0);
  EXPECT_EQ(Campo("IDLISTA"), QStringLiteral("2"));

  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (3, '   1', '   1', 'NOEXISTE', 1)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (3, '   1', '   1', '                        3', 4)"));
  // Ordering by ID puts the unknown code before article 3, so the test can see the next line use
  // the row that the refused one left.
  w->TomaPedidos(QStringLiteral(" where IdFormPedido in (3) order by ID"));
  EXPECT_THAT(Mensajes(), HasSubstr("Codigo Inexistente"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "7", "3"})) << "the refused code's row takes the next line";
  EXPECT_EQ(Num(3, Col::Cantidad), 4.0);
}

// The unit conversion of the stock side, as a fake: a pack (PQ) holds ten base units.
class StockEnPaquetes : public voucher::TrazabilidadStock {
 public:
  double ConvierteCantidadUnidad(const QString& articulo, const QString& origen, double cantidad,
                                 const QString& destino) override {
    // Each request is logged as article, source unit and target unit, so the test can check which
    // lines asked for a conversion.
    pedidos << articulo.trimmed() + QLatin1Char('|') + origen + QLatin1Char('|') + destino;
    // Twenty base units become 20 / 10 = 2 packs. Any other target gives 0, so a conversion
    // wrongly asked for a line in the base unit would show as a quantity of 0.
    return destino.trimmed() == QLatin1String("PQ") ? cantidad / 10 : 0;
  }
  QStringList pedidos;
};

TEST_P(TomaPedidos, AQuantityGoesFromTheBaseUnitIntoTheLinesUnit) {
  auto stock = std::make_shared<StockEnPaquetes>();
  // The services are shared by the whole program, so the fake has to be taken out again after the
  // load. The local pointer keeps it alive for the checks that follow.
  voucher::ServiciosStock::Actual().stock = stock;
  // The pack bar code of article 1 enters it in packs of ten.
  base->Ejecutar(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES ('                        1', 'PQ', '   1', 10)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (4, '   1', '   1', '7790001000021', 20)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (4, '   1', '   1', '                        4', 3)"));
  w->TomaPedidos(QStringLiteral(" where IdFormPedido = 4 order by ID"));
  // The fake is removed before the first ASSERT, since a failure there returns from the test and
  // would leave it in place for the next ones.
  voucher::ServiciosStock::Actual().stock.reset();
  ASSERT_EQ(Lineas(), (QStringList{"1", "4"})) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::UD).trimmed(), QStringLiteral("PQ"));
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0) << "20 base units are 2 packs";
  EXPECT_EQ(Num(2, Col::Cantidad), 3.0) << "the base unit: the quantity as it comes";
  EXPECT_EQ(stock->pedidos, QStringList{"1|1|PQ"}) << "asked only for the line in another unit";
}

TEST_P(TomaPedidos, FormNumbersOtherThanDigitsAndCommasAreRefused) {
  puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [this](QObject* v) {
    auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
    f->show();
    // The text goes into the condition on IdFormPedido, where a list such as 1,3 is valid. This
    // one has brackets, letters and an equals sign, and Accept has to refuse it.
    f->txtFields[4]->setText(QStringLiteral("1) or (1=1"));
    f->cmdAceptar->click();
    EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
    EXPECT_THAT(Mensajes(), HasSubstr("numeros de formulario"));
    // After the refusal the dialog is still open, so the script has to cancel it for the command
    // to end. The message is checked inside the script for the same reason, while the dialog is
    // up.
    f->cmdCancelar->click();
    return f->result();
  });
  w->TBPedidos_ButtonClick(qxtest::Barra(*w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("TomaPedido")));
  EXPECT_TRUE(Lineas().isEmpty());
}

// A parameterised suite runs only if it is instantiated, and a derived fixture does not inherit
// this from its base. Every new fixture with TEST_P needs its own entry here, which runs its tests
// once for each engine in kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, Cargas, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasComa, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasPuntoYComa, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasFiltros, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasQR, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasGuardadas, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, FiltroReposicion, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, Reposicion, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, TomaPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
