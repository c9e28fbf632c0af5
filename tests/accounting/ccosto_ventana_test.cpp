// The cost-centre split window on the demo company of either engine, driven with real keys: the
// shared distribution of account 4.1.3401 (50 / 30 / 20, confirmed by the operator) and the
// account's own split of 4.1.3402 (60 / 40, put in unseen when complete), the cell editor's
// checks (a heading centre, a repeated one, percentages and amounts out of range), the grid's
// Delete, Insert and End, the "ATENCION" refusal of amounts off the total by half a unit or more,
// F2 and Escape, and the inserts the split is written as.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPushButton>

#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "common/sql/Formatos.h"
#include "lookup/widgets/Lib_FrmCons3Tree.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/vb/Conversion.h"
#include "accounting/ProgramaArrancado.h"

namespace {

using accounting::FrmConfirmaCCosto;

QString Fmt(const char* v) { return vb::CStr(ModGlobal::FmtMoneda(QString::fromLatin1(v))); }

class VentanaCCosto : public qxtest::ProgramaArrancado {
 protected:
  void TearDown() override {
    f.reset();
    ProgramaArrancado::TearDown();
  }
  void Abre(const char* cuenta, int importe) {
    f = std::make_unique<FrmConfirmaCCosto>();
    f->CargarCcostos(QString::fromLatin1(cuenta), vb::Currency(importe), QString(), QString());
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
  }
  ui::FlexGrid& G() { return f->Grilla(); }
  // The operator on the cell: the grid focused, the cell made current.
  void Celda(int fila, int col) {
    f->FgCCosto->setFocus();
    QApplication::processEvents();
    G().MoverA(fila, col);
    QApplication::processEvents();
  }
  QStringList Fila(int r) {
    QStringList t;
    for (int c = 0; c < 5; ++c) t << G().TextMatrix(r, c);
    return t;
  }
  std::unique_ptr<FrmConfirmaCCosto> f;
};

TEST_P(VentanaCCosto, TheDistributionLoadsAsStoredAndAsksTheOperator) {
  Abre("4.1.3401", 1000);
  EXPECT_EQ(f->lblCuenta->text(), QStringLiteral("4.1.3401 VENTAS SUCURSALES"));
  EXPECT_EQ(f->lblImporte->text(), QStringLiteral("1000"));
  EXPECT_EQ(f->cboTablasDist->currentText(), QStringLiteral("3401    - SUCURSALES - VENTAS"));
  ASSERT_EQ(G().Rows(), 4);
  EXPECT_EQ(Fila(1), (QStringList{"1", "3401", "SUCURSAL CENTRO", Fmt("50"), Fmt("500")}));
  EXPECT_EQ(Fila(2), (QStringList{"2", "3402", "SUCURSAL NORTE", Fmt("30"), Fmt("300")}));
  EXPECT_EQ(Fila(3), (QStringList{"3", "3403", "LOGISTICA", Fmt("20"), Fmt("200")}));
  EXPECT_TRUE(f->gHayCCostos);
  EXPECT_TRUE(f->Pideconfirmacion());
  // The account's own split: complete and valid, it goes in unseen.
  Abre("4.1.3402", 1000);
  EXPECT_EQ(f->cboTablasDist->currentIndex(), 0);
  ASSERT_EQ(G().Rows(), 3);
  EXPECT_EQ(Fila(1), (QStringList{"1", "3402", "SUCURSAL NORTE", Fmt("60"), Fmt("600")}));
  EXPECT_FALSE(f->Pideconfirmacion());
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  // The empty entry of the tables leaves the title row only; an account without centres loads
  // nothing.
  f->cboTablasDist->setCurrentIndex(0);
  f->cboTablasDist->setCurrentIndex(1);
  EXPECT_EQ(G().Rows(), 4);
  f->cboTablasDist->setCurrentIndex(0);
  EXPECT_EQ(G().Rows(), 1);
  Abre("4.1.1.01", 1000);
  EXPECT_FALSE(f->gHayCCostos);
  EXPECT_EQ(f->lblCuenta->text(), QStringLiteral("..."));
}

TEST_P(VentanaCCosto, TheCellEditorChecksEachCellAsItIsLeft) {
  Abre("4.1.3401", 1000);
  // An amount typed in the Importe cell: the percentage follows, Enter goes to the next line.
  Celda(1, 4);
  qxtest::Escribe(QStringLiteral("250"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_EQ(G().TextMatrix(1, 4), Fmt("250"));
  EXPECT_EQ(G().TextMatrix(1, 3), Fmt("25"));
  EXPECT_EQ(G().Row(), 2);
  EXPECT_EQ(G().Col(), 1);
  EXPECT_EQ(f->lblRestoImporte->text(), Fmt("750"));
  EXPECT_EQ(f->lblSaldoImporte->text(), Fmt("250"));
  struct Caso {
    int col;
    const char* tecleado;
    const char* mensaje;
  };
  const Caso casos[] = {
      {1, "34", "El centro de Costos es Titulo, seleccione otro!"},
      {1, "3403", "El Centro de Costo se repite en la linea 3"},
      {1, "99", "El Centro de Costo ingresado es inexistente."},
      {3, "100.01", "El porcentaje debe ser un valor entre 0 y 100!!!"},
      {3, "x", "Debe ingresar un valor numerico!!!"},
      {4, "1000.01", "El importe no puede ser mayor al importe total!!!"},
  };
  for (const Caso& c : casos) {
    puesto.operador.Limpiar();
    Celda(2, c.col);
    qxtest::Escribe(QString::fromLatin1(c.tecleado));
    ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << c.tecleado << " " << Mensajes();
    EXPECT_EQ(puesto.operador.Mostradas().front().prompt, QString::fromLatin1(c.mensaje));
    EXPECT_EQ(puesto.operador.Mostradas().front().titulo, QStringLiteral("Aviso al operador..."));
    // The editor stays with the typed text; Escape leaves the window.
    EXPECT_TRUE(f->txtEdit2->isVisible()) << c.tecleado;
    // A "." typed in a number cell is the workstation's decimal separator.
    EXPECT_EQ(f->txtEdit2->text(), QString::fromLatin1(c.tecleado).replace(QLatin1Char('.'), ModGlobal::SeparadorDecimal()));
    f->txtEdit2->hide();
    // The heading centre's description stays in its cell.
    if (c.mensaje == casos[0].mensaje) {
      EXPECT_EQ(G().TextMatrix(2, 2), QStringLiteral("SUCURSALES"));
    }
  }
  // Code 3402 again on its own line passes and lands on Porcentaje.
  puesto.operador.Limpiar();
  Celda(2, 1);
  qxtest::Escribe(QStringLiteral("3402"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_EQ(G().TextMatrix(2, 2), QStringLiteral("SUCURSAL NORTE"));
  EXPECT_EQ(G().Col(), 3);
  // A key on Linea or Descripcion moves right and is not typed.
  Celda(2, 0);
  qxtest::Pulsa(Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(G().Col(), 1);
  EXPECT_FALSE(f->txtEdit2->isVisible());
}

TEST_P(VentanaCCosto, DeleteInsertAndEndOnTheGrid) {
  Abre("4.1.3401", 1000);
  Celda(2, 1);
  qxtest::Pulsa(Qt::Key_Delete);
  ASSERT_EQ(G().Rows(), 3);
  EXPECT_EQ(G().TextMatrix(2, 0), QStringLiteral("3"));
  qxtest::Pulsa(Qt::Key_Insert);
  ASSERT_EQ(G().Rows(), 4);
  EXPECT_EQ(G().TextMatrix(3, 0), QStringLiteral("3"));
  Celda(1, 1);
  qxtest::Pulsa(Qt::Key_Delete);
  ASSERT_EQ(G().Rows(), 4);
  EXPECT_EQ(Fila(1), (QStringList{"", "", "", "", ""}));
  Celda(1, 1);
  qxtest::Pulsa(Qt::Key_End);
  EXPECT_NE(QApplication::focusWidget(), f->FgCCosto);
}

TEST_P(VentanaCCosto, F2AcceptsOnlyAmountsWithinHalfAUnitOfTheTotal) {
  Abre("4.1.3402", 1000);
  // 600 + 399.5: off by a half, refused with the expected and resulting values.
  Celda(2, 4);
  qxtest::Escribe(QStringLiteral("399.5"));
  puesto.operador.Limpiar();
  qxtest::Pulsa(Qt::Key_F2);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  const auto aviso = puesto.operador.Mostradas().front();
  EXPECT_EQ(aviso.titulo, QStringLiteral("ATENCION"));
  EXPECT_EQ(aviso.estilo, ui::vbOKOnly + ui::vbCritical);
  const QStringList lineas = aviso.prompt.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lineas.size(), 10) << aviso.prompt.toStdString();
  EXPECT_EQ(lineas[0], QStringLiteral("LOS DATOS ESTAN FUERA DE LOS LIMITES ESPERADOS!!!"));
  EXPECT_EQ(lineas[3], QStringLiteral("    Porcentaje = 100.000"));
  EXPECT_EQ(lineas[4], QStringLiteral("    Importe = ") + Fmt("1000"));
  EXPECT_EQ(lineas[7], QStringLiteral("    Importe = ") + Fmt("999.5"));
  EXPECT_EQ(lineas[9], QStringLiteral("Por favor corrija los datos y vuelva a intentarlo."));
  EXPECT_TRUE(f->isVisible());
  // 600 + 399.51: accepted.
  puesto.operador.Limpiar();
  Celda(2, 4);
  qxtest::Escribe(QStringLiteral("399.51"));
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->gCancelar);
  // The inserts, last line first, the journal line's values and the split's numbers with a point.
  f->CuentaCC = QStringLiteral("4.1.3402");
  std::int16_t secuencia = 0;
  const QString texto = f->SCriptCCosto(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("H"), QStringLiteral("VT"),
                                        QStringLiteral("1"), QStringLiteral("15/03/2026"), QStringLiteral("2"), secuencia);
  EXPECT_EQ(secuencia, 2);
  const QString cabeza = QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,"
                                        "Moneda,Fecha,MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES "
                                        "('1',12,'H','VT','   1','15/03/2026',3,'4.1.3402',2,");
  EXPECT_EQ(texto, cabeza + QStringLiteral("'3403',39.95,399.51)\r\n") + cabeza + QStringLiteral("'3402',60,600)\r\n"));
}

TEST_P(VentanaCCosto, EscapeAnywhereCancelsAndLeavesTheGrid) {
  Abre("4.1.3401", 1000);
  const QList<QWidget*> lugares{f->txtCCosto, f->FgCCosto, f->CmdAceptar};
  for (QWidget* donde : lugares) {
    f->show();
    QApplication::setActiveWindow(f.get());
    donde->setFocus();
    QApplication::processEvents();
    f->gCancelar = false;
    qxtest::Pulsa(Qt::Key_Escape);
    EXPECT_TRUE(f->gCancelar) << donde->objectName().toStdString();
    EXPECT_FALSE(f->isVisible());
  }
  EXPECT_EQ(G().Rows(), 4);
}

// The search box lists the account's centres by code or description; Down, Enter in the list,
// the percentage and the amount reach the picked line, and the totals follow.
TEST_P(VentanaCCosto, TheSearchBoxAndTheEntryBoxesWriteThePickedLine) {
  Abre("4.1.3401", 1000);
  f->txtCCosto->setFocus();
  QApplication::processEvents();
  qxtest::Teclea(QStringLiteral("norte"));
  ASSERT_TRUE(f->list->isVisible());
  ASSERT_EQ(f->list->count(), 1);
  EXPECT_TRUE(f->list->item(0)->text().endsWith(QStringLiteral(" | 3402")));
  qxtest::Pulsa(Qt::Key_Down);
  EXPECT_TRUE(f->EnLista);
  EXPECT_EQ(QApplication::focusWidget(), f->list);
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(f->FilaSeleccionada, 2);
  EXPECT_FALSE(f->EnLista);
  EXPECT_FALSE(f->list->isVisible());
  EXPECT_EQ(f->txtPorcentaje->text(), Fmt("30"));
  EXPECT_EQ(QApplication::focusWidget(), f->txtPorcentaje);
  f->txtPorcentaje->selectAll();
  qxtest::Escribe(QStringLiteral("40"));
  EXPECT_EQ(f->txtImporte->text(), Fmt("400"));
  EXPECT_EQ(QApplication::focusWidget(), f->txtImporte);
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_EQ(Fila(2), (QStringList{"2", "3402", "SUCURSAL NORTE", Fmt("40"), Fmt("400")}));
  EXPECT_TRUE(f->txtCCosto->text().isEmpty());
  EXPECT_EQ(f->lblRestoImporte->text(), Fmt("1100"));
  EXPECT_EQ(f->lblSaldoImporte->text(), Fmt("-100"));
  // An amount above the line's is refused in the entry box too, and nothing reaches the grid.
  f->txtImporte->setFocus();
  QApplication::processEvents();
  qxtest::Escribe(QStringLiteral("1000.01"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  EXPECT_EQ(puesto.operador.Mostradas().front().prompt, QStringLiteral("El importe no puede ser mayor al importe total!!!"));
  EXPECT_TRUE(f->ErrorValidacion);
  EXPECT_EQ(G().TextMatrix(2, 4), Fmt("400"));
}

// F5 on the C.Costo column opens the lookup of every cost centre; the chosen code is written into
// the cell editor, tested, and the cell moves to Porcentaje. On Porcentaje F5 does nothing.
TEST_P(VentanaCCosto, F5LooksUpTheCentreOfTheCell) {
  Abre("4.1.3401", 1000);
  int consultas = 0;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3Tree"), [&](QObject* v) {
    ++consultas;
    auto* d = dynamic_cast<lookup::Lib_FrmCons3Tree*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    QString clave;
    for (const QString& k : d->TreeV->Claves()) {
      if (k.endsWith(QStringLiteral("3401"))) clave = k;
    }
    EXPECT_FALSE(clave.isEmpty());
    d->TreeV->Seleccionar(clave);
    d->CmdAceptar_Click();
    return 1;
  });
  Celda(1, 3);
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(consultas, 0);
  Celda(1, 1);
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(consultas, 1);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(G().TextMatrix(1, 1), QStringLiteral("3401"));
  EXPECT_EQ(G().Col(), 3);
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaCCosto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
