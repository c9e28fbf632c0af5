// The save's cleaning of the article grid (the rows of quantity 0 emptied before they are
// written), on the demo company, both engines: the window ends exactly as when the current cell
// went down every row's quantity cell emptying the rows as it passed them: the grid's cells and
// current cell, the cell editor and its column's properties, the status bar, the item count and
// units, the bultos-and-kilos box and the focus.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/widgets/FlexGridView.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/save/DetalleGrabado.h"

namespace A = ::ColArticulos;

namespace {

// What the window shows and holds once the grid is cleaned.
struct Estado {
  std::vector<QStringList> celdas;
  int fila = 0, col = 0, filaSel = 0, colSel = 0, primera = 0;
  QString editor, campoEditor, tablaEditor;
  int largoEditor = 0;
  QStringList paneles;
  double unidades = 0;
  bool cajaBultos = false;
  QString bultos[4];
  const QWidget* foco = nullptr;
  const QWidget* campoActual = nullptr;
  bool recorriendo = false;

  bool operator==(const Estado&) const = default;
};

struct Caso {
  const char* nombre;
  std::vector<int> sinCantidad;  // rows whose quantity reads 0
  std::vector<int> conBultos;    // rows whose bulto unit is not their unit
  bool desdeLaUltima;            // the current cell already on the last row's quantity
};

class LimpiezaDeGrilla : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    // The prices are typed on the lines.
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, A::Codigo);
    Linea("1", "2", "100");
    Linea("2", "1", "200");
    Linea("1", "3", "150");
    Linea("2", "4", "250");
    puesto.operador.Limpiar();
  }

  ui::FlexGrid& G() { return *w->MSFlexGrid2; }

  std::vector<QStringList> Celdas() {
    std::vector<QStringList> c;
    for (int r = 0; r < G().Rows(); ++r) {
      QStringList fila;
      for (int k = 0; k < G().Cols(); ++k) fila << G().TextMatrix(r, k);
      c.push_back(fila);
    }
    return c;
  }

  // The grid of the case, the box hidden, the focus on the grid and the current cell where the
  // case puts it, reached the same way every time.
  void Prepara(const std::vector<QStringList>& celdas, const Caso& caso) {
    G().SetRows(static_cast<int>(celdas.size()));
    for (int r = 0; r < G().Rows(); ++r)
      for (int k = 0; k < G().Cols(); ++k) G().SetTextMatrix(r, k, celdas[static_cast<std::size_t>(r)][k]);
    for (int r : caso.sinCantidad) G().SetTextMatrix(r, A::Cantidad, QStringLiteral("0"));
    for (int r : caso.conBultos) G().SetTextMatrix(r, A::AuxUnidadBulto, QStringLiteral("CJ"));
    qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->hide();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    G().MoverA(1, A::Descripcion);
    if (caso.desdeLaUltima)
      G().MoverA(G().Rows() - 1, A::Cantidad);
    else
      G().MoverA(2, A::Codigo);
    QApplication::processEvents();
    // What only the cleaning may write, blanked.
    voucher::BarraEstado& barra = w->StatBPuerto();
    for (int p = 1; p <= barra.Count(); ++p) barra.SetPanelText(p, QString());
    for (QLabel* l : {qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ1")), qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ2"))}) l->clear();
    for (QLineEdit* t : qxtest::Arreglo<QLineEdit>(*w, QStringLiteral("txtBlKG"))) t->clear();
    w->Comprobante.TotalUnidades = -1;
  }

  Estado Lee() {
    QApplication::processEvents();
    Estado e;
    e.celdas = Celdas();
    e.fila = G().Row();
    e.col = G().Col();
    e.filaSel = G().RowSel();
    e.colSel = G().ColSel();
    e.primera = G().TopRow();
    e.editor = qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text();
    voucher::EditorCelda& editor = w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
    e.campoEditor = editor.DataField();
    e.tablaEditor = editor.Tag();
    e.largoEditor = editor.MaxLength();
    voucher::BarraEstado& barra = w->StatBPuerto();
    for (int p = 1; p <= barra.Count(); ++p) e.paneles << barra.PanelText(p);
    e.unidades = w->Comprobante.TotalUnidades;
    e.cajaBultos = qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isVisible();
    e.bultos[0] = qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ1"))->text();
    e.bultos[1] = qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ2"))->text();
    e.bultos[2] = qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0)->text();
    e.bultos[3] = qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1)->text();
    e.foco = QApplication::focusWidget();
    e.campoActual = w->focusWidget();
    e.recorriendo = w->Comprobante.RecorriendoGrilla;
    return e;
  }

  // The cleaning as a walk of the current cell down every row.
  void RecorreFilas() {
    w->Comprobante.RecorriendoGrilla = true;
    for (int r = 1; r < G().Rows(); ++r) {
      G().SetRow(r);
      G().SetCol(A::Cantidad);
      if (voucher::ArticuloSinCantidad(G(), r)) {
        for (int k : {A::Codigo, A::Descripcion, A::Importe, A::Total}) G().SetTextMatrix(r, k, QString());
      }
    }
    w->Comprobante.RecorriendoGrilla = false;
  }
};

TEST_P(LimpiezaDeGrilla, TheWindowEndsAsAfterWalkingDownEveryRow) {
  const std::vector<QStringList> tecleadas = Celdas();
  const int filas = static_cast<int>(tecleadas.size());
  ASSERT_GE(filas, 5);
  const int ultima = filas - 1;
  const Caso casos[] = {
      {"no row of quantity 0", {}, {}, false},
      {"rows of quantity 0 among the others", {2, 4}, {}, false},
      {"the last typed row of quantity 0, from the last row", {4}, {}, true},
      {"a row asking for bultos above the others", {3}, {2}, false},
      {"rows asking for bultos, one of quantity 0", {1}, {1, 3}, true},
      {"the last row asks for bultos", {}, {ultima}, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Prepara(tecleadas, caso);
    RecorreFilas();
    const Estado recorrida = Lee();
    for (int r : caso.sinCantidad) EXPECT_EQ(recorrida.celdas[static_cast<std::size_t>(r)][A::Codigo], QString());
    EXPECT_EQ(recorrida.cajaBultos, !caso.conBultos.empty());

    Prepara(tecleadas, caso);
    voucher::GrabacionDeVentana(*w)->LimpiarGrid();
    const Estado limpia = Lee();
    EXPECT_TRUE(limpia == recorrida);
    EXPECT_EQ(limpia.celdas, recorrida.celdas);
    EXPECT_EQ(limpia.fila, recorrida.fila);
    EXPECT_EQ(limpia.col, recorrida.col);
    EXPECT_EQ(limpia.editor, recorrida.editor);
    EXPECT_EQ(limpia.paneles, recorrida.paneles);
    EXPECT_EQ(limpia.unidades, recorrida.unidades);
    EXPECT_EQ(limpia.cajaBultos, recorrida.cajaBultos);
    EXPECT_EQ(limpia.foco, recorrida.foco);
    EXPECT_FALSE(limpia.recorriendo);
  }
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, LimpiezaDeGrilla, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
