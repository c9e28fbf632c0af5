// The voucher's side dialogs in the program as a user starts it on the demo company, on both
// engines. A task that asks for its extra data (the demo's 4050, under
// "DatosAdicionalesTareasVentas"), typed in an invoice's task grid, opens "Datos Adicionales de
// Tareas": the technician, the dates and the notes typed there go into the task's row, and its
// notes are saved with the invoice. The invoice saved on account is then among the debts that the
// customer's balance detail (Ctrl+L on the next voucher) lists, with its date, the due date the
// header showed and the save stored, and the balance it leaves.
#include <QApplication>
#include <QDate>
#include <QTextDocument>

#include "dialogs/widgets/FrmDatosAdicTareas.h"
#include "dialogs/widgets/FrmDetalleSaldoAnterior.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/RichTextBox.h"
#include "platform/ui/widgets/SSTab.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace T = ColTareas;

class DialogosLaterales : public qxtest::FacturaDeOrigenes {
 protected:
  void SetUp() override {
    FacturaDeOrigenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"DatosAdicionalesTareasVentas", "SI"}}));
  }
  // An amount as the dialog shows it: two decimals after the comma, no thousands separator.
  static QString Importe(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
  // A modal dialog shown and active while `teclas` run, then the voucher window active again.
  static void Activa(QWidget* d, const std::function<void()>& teclas) {
    QWidget* antes = QApplication::activeWindow();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    teclas();
    if (antes) QApplication::setActiveWindow(antes);
    QApplication::processEvents();
  }
};

TEST_P(DialogosLaterales, ATasksExtraDataGoIntoItsRowAndItsNotesAreSaved) {
  int mostrado = 0;
  QString titulo;
  puesto.operador.GuionModal(QStringLiteral("FrmDatosAdicTareas"), [&](QObject* v) {
    auto* d = static_cast<dialogs::FrmDatosAdicTareas*>(v);
    ++mostrado;
    Activa(d, [&] {
      titulo = d->windowTitle();
      // A click on each field, its text typed with Enter; the notes typed; F2.
      for (const auto& [campo, texto] : {std::pair{"IdTecnico", "2"}, std::pair{"FechaEstInicio", "16/06/2026"},
                                         std::pair{"FechaEstFin", "19/06/2026"}}) {
        QLineEdit* caja = d->Campo(QString::fromLatin1(campo));
        caja->setFocus();
        QApplication::processEvents();
        caja->selectAll();
        Escribe(QString::fromLatin1(texto));
      }
      d->txtRtf->setFocus();
      QApplication::processEvents();
      Teclea(QStringLiteral("Cambiar el filtro"));
      Pulsa(Qt::Key_F2);
    });
    return d->result();
  });
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  // The tasks' tab clicked, the first row's code typed with Enter.
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(0);
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1"))->setFocus();
  w->MSFlexGrid1->SetRow(1);
  w->MSFlexGrid1->SetCol(T::Codigo);
  QApplication::processEvents();
  Escribe(QStringLiteral("4050"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(mostrado, 1) << Mensajes();
  EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, T::Descripcion).trimmed(), QStringLiteral("SERVICE DE EQUIPO EN DOMICILIO"));
  EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, T::AuxIdTecnico), QStringLiteral("2"));
  EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, T::AuxFechaInicio), QStringLiteral("16/06/2026"));
  EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, T::AuxFechaFin), QStringLiteral("19/06/2026"));
  QTextDocument notas;
  ui::RtfADocumento(w->MSFlexGrid1->TextMatrix(1, T::AuxObservAdic), notas);
  EXPECT_EQ(notas.toPlainText(), QStringLiteral("Cambiar el filtro"));
  puesto.operador.Limpiar();

  const QString fc = Clave13();
  // The due date the header shows: the customer's sale condition gives 30 days.
  const QString fecha = w->TextoCampo(QStringLiteral("FECHA")).trimmed();
  const QString vence = w->TextoCampo(QStringLiteral("Vencimiento")).trimmed();
  EXPECT_EQ(QDate::fromString(vence, QStringLiteral("dd/MM/yyyy")),
            QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")).addDays(30))
      << fecha.toStdString() << " " << vence.toStdString();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Texto(QStringLiteral("SELECT FECHAESTFIN FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)).left(10),
            vence)
      << "the due date stored";
  QTextDocument guardadas;
  ui::RtfADocumento(Texto(QStringLiteral("SELECT DESCRIPCIONADICIONAL FROM V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                              .arg(fc)),
                    guardadas);
  EXPECT_EQ(guardadas.toPlainText(), QStringLiteral("Cambiar el filtro"));
  const double total = Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc));
  ASSERT_GT(total, 0);

  // Ctrl+L on the next voucher of 2102: the invoice is among the customer's debts.
  QStringList pendientes;
  QString saldo;
  puesto.operador.GuionModal(QStringLiteral("FrmDetalleSaldoAnterior"), [&](QObject* v) {
    auto* d = static_cast<dialogs::FrmDetalleSaldoAnterior*>(v);
    Activa(d, [&] {
      for (int f = 1; f <= d->LvwPendientes->CantidadFilas(); ++f)
        pendientes << d->LvwPendientes->Celda(f, 1).trimmed() + QLatin1Char(' ') + d->LvwPendientes->Celda(f, 2) +
                          d->LvwPendientes->Celda(f, 3) + d->LvwPendientes->Celda(f, 4) + QLatin1Char(' ') +
                          d->LvwPendientes->Celda(f, 5).trimmed() + QLatin1Char(' ') + d->LvwPendientes->Celda(f, 6) +
                          QLatin1Char(' ') + d->LvwPendientes->Celda(f, 7);
      saldo = d->LblSaldo->text();
      Pulsa(Qt::Key_Escape);
    });
    return d->result();
  });
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  Tecla(QApplication::focusWidget(), Qt::Key_L, QString(), Qt::ControlModifier);
  EXPECT_TRUE(pendientes.contains(QStringLiteral("FC %1 %2 %3 %4").arg(fc, Importe(total), fecha, vence)))
      << pendientes.join(QStringLiteral(" ; ")).toStdString();
  EXPECT_EQ(saldo, QStringLiteral("SaldoActual: ") + Importe(Saldo("2102").ToDouble()));
}

INSTANTIATE_TEST_SUITE_P(Motores, DialogosLaterales, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
