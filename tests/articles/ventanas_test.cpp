// The pick windows offscreen, driven by the operator's keys and clicks: the cell editor over the
// grid (opening, Enter, Escape, Up and Down, a refusal keeping it open, a click elsewhere
// committing unchecked), F2 and the accept button ending an open edit first, the acceptance
// refusing a cell committed unchecked; and the voucher engine's requests opening the registered
// windows on the demo company.
#include <QLineEdit>
#include <QPushButton>

#include "Articulos.h"
#include "articles/widgets/EditorCeldas.h"
#include "articles/widgets/FrmCargaLotesySeries.h"
#include "articles/widgets/FrmLoteyPosicion.h"
#include "articles/widgets/Registro.h"
#include "platform/ui/MsgBox.h"
#include "voucher/engine/ClsCmnCptes.h"

namespace {

using articles::FrmCargaLotesySeries;
using articles::FrmLoteyPosicion;
using articles::LotesSeries;
using articulostest::Activa;
using articulostest::Clic;
using articulostest::kSep;
using articulostest::Movimiento;
using articulostest::Pulsa;
using articulostest::Teclea;

class VentanaLotes : public articulostest::BaseArticulos {
 protected:
  std::unique_ptr<FrmCargaLotesySeries> v;
  // Lots L1 (2) and L2 (5) of A1; the window for 4 of them, shown.
  void AbreVentana() {
    Abre({Movimiento("A1", "L1", "", "", "2"), Movimiento("A1", "L2", "", "", "5")});
    if (!Listo()) return;
    v = std::make_unique<FrmCargaLotesySeries>();
    v->Cantidad = 4;
    v->Articulo = QStringLiteral("A1");
    v->EsConsultaDeSerieLote = true;
    v->EsLote = true;
    v->Deposito = QStringLiteral("   1");
    v->CargaDatos();
    v->MostrarForm = true;
    Activa(v.get(), v->VistaMSFlexGrid1);
  }
  QString Celda(int fila) const { return v->MSFlexGrid1.TextMatrix(fila, LotesSeries::ColCantidad); }
};

TEST_P(VentanaLotes, AClickElsewhereCommitsUncheckedAndTheAcceptanceRefusesIt) {
  AbreVentana();
  if (!Listo()) return;
  const struct {
    const char* caso;
    const char* texto;
    bool conF2;  // F2, else the accept button
    QString mensaje;
  } casos[] = {
      {"negative, F2", "-1", true, "La Cantidad no puede ser Menor a Cero"},
      {"above the lot's stock, the button", "3", false, "La Cantidad supera a la cantidad disponible en Stock"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Operador().Limpiar();
    Clic(v->VistaMSFlexGrid1, 1, LotesSeries::ColCantidad);
    Teclea(QString::fromLatin1(c.texto));
    ASSERT_TRUE(v->TxtEdit->isVisible());
    EXPECT_EQ(v->TxtEdit->text(), QString::fromLatin1(c.texto));
    Clic(v->VistaMSFlexGrid1, 2, LotesSeries::ColCantidad);
    EXPECT_FALSE(v->TxtEdit->isVisible());
    EXPECT_EQ(Celda(1), QString::fromLatin1(c.texto));  // written unchecked
    Operador().ResponderMsgBox(ui::vbOK, c.mensaje);
    if (c.conF2) {
      v->VistaMSFlexGrid1->setFocus();
      Pulsa(Qt::Key_F2);
    } else {
      v->CmdAceptar->click();
      QApplication::processEvents();
    }
    EXPECT_EQ(Operador().Pendientes(), 0);
    EXPECT_FALSE(v->Aceptado);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->MSFlexGrid1.Row(), 1);
    EXPECT_TRUE(v->Lotes.isEmpty());
    v->MSFlexGrid1.SetTextMatrix(1, LotesSeries::ColCantidad, QStringLiteral("2"));
  }
}

TEST_P(VentanaLotes, F2RightAfterTypingKeepsTheTypedQuantity) {
  AbreVentana();
  if (!Listo()) return;
  Clic(v->VistaMSFlexGrid1, 2, LotesSeries::ColCantidad);
  Teclea(QStringLiteral("3"));
  ASSERT_TRUE(v->TxtEdit->isVisible());
  Operador().ResponderMsgBox(ui::vbYes, QStringLiteral("supera a la solicitada"));
  Pulsa(Qt::Key_F2);
  EXPECT_EQ(Operador().Pendientes(), 0);
  EXPECT_TRUE(v->Aceptado);
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(v->Series, QStringLiteral("|2|3|0|"));
  EXPECT_EQ(v->Lotes, QStringLiteral("|L1") + kSep + "|L2" + kSep + "|" + kSep + "|");
  EXPECT_EQ(v->Cantidad, 5);
}

TEST_P(VentanaLotes, F2WithARefusedTextKeepsTheEditorOpen) {
  AbreVentana();
  if (!Listo()) return;
  Clic(v->VistaMSFlexGrid1, 2, LotesSeries::ColCantidad);
  Teclea(QStringLiteral("2,5"));
  Operador().ResponderMsgBox(ui::vbOK, QStringLiteral("No Puede Informase Cantidades que no Sean Enteras"));
  Pulsa(Qt::Key_F2);
  EXPECT_EQ(Operador().Pendientes(), 0);
  EXPECT_FALSE(v->Aceptado);
  EXPECT_TRUE(v->TxtEdit->isVisible());
  EXPECT_EQ(v->TxtEdit->text(), QStringLiteral("2,5"));
  EXPECT_EQ(Celda(2), QStringLiteral("2"));
  // Escape with the refused text is refused again; then a whole number goes down column 3.
  Operador().ResponderMsgBox(ui::vbOK, QStringLiteral("No Puede Informase Cantidades que no Sean Enteras"));
  Pulsa(Qt::Key_Escape);
  EXPECT_TRUE(v->TxtEdit->isVisible());
  v->TxtEdit->setText(QStringLiteral("1"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(v->TxtEdit->isVisible());
  EXPECT_EQ(Celda(2), QStringLiteral("1"));
  EXPECT_EQ(v->MSFlexGrid1.Row(), 3);
  EXPECT_EQ(v->MSFlexGrid1.Col(), LotesSeries::ColCantidad);
  EXPECT_EQ(Operador().Pendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaLotes, qxtest::kMotores, qxtest::NombreMotorParam);

// Under the decimal comma: one and a half units in P01 shows "1,5", the proposal takes it whole,
// a typed "1,5" is accepted and "1,6" refused.
TEST_P(VentanaLotes, AFractionOfAPositionUnderTheDecimalComma) {
  Abre({articulostest::Posicion("P01", 1), Movimiento("F1", "", "", "P01", "1.5"), Movimiento("F1", "", "", "", "2")});
  if (!Listo()) return;
  FrmLoteyPosicion w;
  w.Cantidad1 = 1.5;
  w.EsPosicion = true;
  w.IUNIDAD = QStringLiteral("   1");
  w.Articulo = QStringLiteral("F1");
  w.Deposito = QStringLiteral("   1");
  w.CargaDatos();
  Activa(&w, w.VistaMSFlexGrid1);
  ui::FlexGrid& g = w.MSFlexGrid1;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, FrmLoteyPosicion::ColDisponible), QStringLiteral("1,5"));
  EXPECT_EQ(g.TextMatrix(1, FrmLoteyPosicion::ColCantidad), QStringLiteral("1,5"));
  EXPECT_EQ(g.TextMatrix(2, FrmLoteyPosicion::ColCantidad), QStringLiteral("0"));
  Clic(w.VistaMSFlexGrid1, 1, FrmLoteyPosicion::ColCantidad);
  Teclea(QStringLiteral("1,6"));
  Operador().ResponderMsgBox(ui::vbOK, QStringLiteral("No hay disponible para esa posicion"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(w.TxtEdit->isVisible());
  w.TxtEdit->setText(QStringLiteral("1,5"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(w.TxtEdit->isVisible());
  EXPECT_EQ(g.Row(), 2);
  w.CmdAceptar->click();
  QApplication::processEvents();
  EXPECT_EQ(Operador().Pendientes(), 0);
  EXPECT_TRUE(w.Aceptado);
  EXPECT_EQ(w.Posiciones, QStringLiteral("|P01*1,5|"));
  EXPECT_TRUE(w.Lotes.isEmpty());
}

// The editor in the entry of lots, one row per unit (no database read).
TEST(EditorCeldas, EntryKeysOfTheGrid) {
  qxtest::Puesto puesto;
  FrmCargaLotesySeries v;
  v.Cantidad = 3;
  v.EsLote = true;
  v.Articulo = QStringLiteral("A1");
  v.CargaDatos();
  Activa(&v, v.VistaMSFlexGrid1);
  ui::FlexGrid& g = v.MSFlexGrid1;
  ASSERT_EQ(g.Rows(), 4);
  g.SetRow(1);
  g.SetCol(1);
  // A letter replaces the cell; Enter on row 1 fills the blank rows and moves down.
  Teclea(QStringLiteral("L1"));
  EXPECT_EQ(v.TxtEdit->text(), QStringLiteral("L1"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("L1"));
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("L1"));
  EXPECT_EQ(g.Row(), 2);
  // Enter on the grid opens the editor with the cell's text, caret at its end; Escape drops it.
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(v.TxtEdit->isVisible());
  EXPECT_EQ(v.TxtEdit->text(), QStringLiteral("L1"));
  EXPECT_EQ(v.TxtEdit->cursorPosition(), 2);
  Teclea(QStringLiteral("X"));
  Pulsa(Qt::Key_Escape);
  EXPECT_FALSE(v.TxtEdit->isVisible());
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("L1"));
  EXPECT_TRUE(v.isVisible());  // the Escape ended the edit, not the window
  // Down on the last row and Up on the first do not move; Enter on the last row adds no row.
  g.SetRow(3);
  Teclea(QStringLiteral("L3"));
  Pulsa(Qt::Key_Down);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("L3"));
  Teclea(QStringLiteral("L4"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
  g.SetRow(1);
  g.SetCol(1);
  Teclea(QStringLiteral("L0"));
  Pulsa(Qt::Key_Up);
  EXPECT_EQ(g.Row(), 1);
  // F2 accepts: the lot list of the entry column.
  Pulsa(Qt::Key_F2);
  EXPECT_TRUE(v.Aceptado);
  EXPECT_EQ(v.Lotes, QStringLiteral("|L0|L1|L4|"));
  EXPECT_TRUE(v.Series.isEmpty());
}

// The voucher engine's requests on the demo company open the registered windows.
class VentanasDemo : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  void Abre() {
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(b, GetParam(), d);
    base = std::move(b);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ASSERT_TRUE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
    articles::RegistraVentanas();
  }
};

TEST_P(VentanasDemo, ThePositionAndLotArticleGetsItsListsFromTheWindow) {
  Abre();
  if (!base || HasFatalFailure() || IsSkipped()) return;
  QStringList posiciones, lotes, disponibles, cantidades;
  puesto.operador.GuionModal(QStringLiteral("FrmLoteyPosicion"), [&](QObject* o) {
    auto* w = static_cast<FrmLoteyPosicion*>(o);
    Activa(w, w->VistaMSFlexGrid1);
    for (int f = 1; f < w->MSFlexGrid1.Rows(); ++f) {
      posiciones << w->MSFlexGrid1.TextMatrix(f, FrmLoteyPosicion::ColPosicion);
      lotes << w->MSFlexGrid1.TextMatrix(f, FrmLoteyPosicion::ColLote);
      disponibles << w->MSFlexGrid1.TextMatrix(f, FrmLoteyPosicion::ColDisponible);
      cantidades << w->MSFlexGrid1.TextMatrix(f, FrmLoteyPosicion::ColCantidad);
    }
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Posiciones y Lotes (Deposito:    1)"));
    // The last row's CANT. is current: Enter opens it, Enter again goes to "&Aceptar", which
    // Enter presses.
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(w->TxtEdit->isVisible());
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), w->CmdAceptar);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    return w->result();
  });
  voucher::ClsCmnCptes motor;
  QString posicionesNvas, lotesNvos;
  motor.PidePosicionLote(QStringLiteral("3321"), QStringLiteral("   1"), 7, QStringLiteral("   1"), QString(), QString(),
                         posicionesNvas, lotesNvos, true, true);
  EXPECT_EQ(posiciones, QStringList({"A-02", "A-01", "B-01", "DEPOSITO    1"}));
  EXPECT_EQ(lotes, QStringList({"L-3321A", "L-3321A", "L-3321B", ""}));
  EXPECT_EQ(disponibles, QStringList({"4", "5", "6", "3"}));
  EXPECT_EQ(cantidades, QStringList({"4", "3", "0", "0"}));
  EXPECT_EQ(posicionesNvas, QStringLiteral("|A-02*4|A-01*3|"));
  EXPECT_EQ(lotesNvos, QStringLiteral("|L-3321A|L-3321A|"));
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 0u);
}

TEST_P(VentanasDemo, TheLotArticleGetsItsListsFromTheWindow) {
  Abre();
  if (!base || HasFatalFailure() || IsSkipped()) return;
  puesto.operador.GuionModal(QStringLiteral("FrmCargaLotesySeries"), [&](QObject* o) {
    auto* w = static_cast<FrmCargaLotesySeries*>(o);
    Activa(w, w->VistaMSFlexGrid1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Números de Lote (Deposito:    1)"));
    Pulsa(Qt::Key_F2);
    return w->result();
  });
  voucher::ClsCmnCptes motor;
  ui::FlexGrid g;
  g.SetCols(100);
  g.SetRows(2);
  double cantidad = 12;
  QString deposito = QStringLiteral("1"), lotes, cantidades;
  motor.PideSerieLote_Salidas(g, QStringLiteral("31"), QStringLiteral("ALCOHOL EN GEL 250 ML (POR LOTE)"), cantidad, QString(),
                              QString(), lotes, cantidades, true, false, false, deposito, true);
  EXPECT_EQ(lotes, QStringLiteral("|GEL-A") + kSep + "|GEL-B" + kSep + "|" + kSep + "|");
  EXPECT_EQ(cantidades, QStringLiteral("|10|2|0|"));
  EXPECT_EQ(cantidad, 12);
  ASSERT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanasDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
