// A work order invoiced task by task, on the demo company and both engines: the program started
// by its user, the window's picker of the order's tasks that no invoice took yet (FrmTareasOT,
// all ticked), unticked with real keys (space on the list) or its buttons, confirmed with Enter;
// the filter it hands back (" and ID = 0 " in its place when empty) given to the stored-voucher
// loader copies only the ticked task lines, none when none is ticked.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Error.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmTareasOT.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace {

using qxtest::Pulsa;
using voucher::FrmTareasOT;

const QString kOT = QStringLiteral("000500000051A");

class TareasOT : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
    // The demo order's lines still to invoice, in the order they are stored.
    instalacion = Texto(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = '%1' AND "
                                       "IDTAREA = '   3'").arg(kOT));
    capacitacion = Texto(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = '%1' AND "
                                        "IDTAREA = '   2'").arg(kOT));
  }
  // The window asks for the order's tasks; `operador` acts on the picker once it shows (what it
  // offered is kept), then the tasks tab is the one shown.
  QString Elige(const std::function<void(FrmTareasOT&)>& operador) {
    ofrecidas.clear();
    marcadas.clear();
    titulo.clear();
    puesto.operador.GuionModal(QStringLiteral("FrmTareasOT"), [&](QObject* v) {
      auto* d = static_cast<FrmTareasOT*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      titulo = d->lblTitulo->text();
      for (int fila = 1; fila <= d->Lvw->CantidadFilas(); ++fila) {
        QStringList celdas;
        for (int columna = 1; columna <= d->Lvw->CantidadColumnas(); ++columna) celdas << d->Lvw->Celda(fila, columna);
        ofrecidas << celdas.join(QLatin1Char('|'));
        marcadas << d->Lvw->Marcada(fila);
      }
      operador(*d);
      EXPECT_FALSE(d->isVisible());
      return d->result();
    });
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->SetTab(1);
    QString tc = QStringLiteral("OT"), id = kOT;
    const QString whr = voucher::PreguntasCargaVentana(*w).TareasAFacturar(tc, id);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmTareasOT"));
    return whr;
  }
  // The task codes the loader copies into the task grid with the filter (the toolbar's " and ID =
  // 0 " for an empty one).
  QStringList Carga(const QString& whr) {
    ui::FlexGrid& g = *w->MSFlexGrid1;
    g.SetRows(2);
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(1, c, QString());
    std::int16_t reparto = 0;
    QString letra = QStringLiteral("A");
    w->gCmnCpte().AsignarDatosComprobante(QStringLiteral("OT"), kOT, QStringLiteral("0"), *w->MSFlexGrid1, *w->MSFlexGrid2,
                                          *w->MSFlexGrid3, true, nullptr, false, QString(), reparto, false,
                                          voucher::FiltroLineas::DeCondicionIds(whr.isEmpty() ? QStringLiteral(" and ID = 0 ") : whr),
                                          QStringLiteral("FC"), letra, false, voucher::FiltroLineas());
    QStringList codigos;
    for (int fila = 1; fila < g.Rows(); ++fila) {
      const QString codigo = g.TextMatrix(fila, ColTareas::Codigo).trimmed();
      if (!codigo.isEmpty()) codigos << codigo;
    }
    return codigos;
  }
  QString instalacion, capacitacion;
  QString titulo;
  QStringList ofrecidas;
  QList<bool> marcadas;
};

TEST_P(TareasOT, OnlyTheTicksKeptAreLoaded) {
  ASSERT_FALSE(instalacion.isEmpty());
  ASSERT_FALSE(capacitacion.isEmpty());
  const QString ambas = QStringLiteral(" and ( id = ") + instalacion + QStringLiteral(" or  id = ") + capacitacion +
                        QStringLiteral(") ");
  struct Caso {
    const char* nombre;
    std::function<void(FrmTareasOT&)> operador;
    QString whr;
    QStringList cargadas;
  };
  const Caso casos[] = {
      {"confirmed as offered (Enter)", [](FrmTareasOT&) { Pulsa(Qt::Key_Return, QStringLiteral("\r")); }, ambas,
       {"3", "2"}},
      {"the first unticked with the space bar",
       [](FrmTareasOT&) {
         Pulsa(Qt::Key_Space, QStringLiteral(" "));
         Pulsa(Qt::Key_Return, QStringLiteral("\r"));
       },
       QStringLiteral(" and ( id = ") + capacitacion + QStringLiteral(") "), {"2"}},
      {"the second unticked: down and space",
       [](FrmTareasOT&) {
         Pulsa(Qt::Key_Down);
         Pulsa(Qt::Key_Space, QStringLiteral(" "));
         Pulsa(Qt::Key_Return, QStringLiteral("\r"));
       },
       QStringLiteral(" and ( id = ") + instalacion + QStringLiteral(") "), {"3"}},
      {"both unticked with the space bar",
       [](FrmTareasOT&) {
         Pulsa(Qt::Key_Space, QStringLiteral(" "));
         Pulsa(Qt::Key_Down);
         Pulsa(Qt::Key_Space, QStringLiteral(" "));
         Pulsa(Qt::Key_Return, QStringLiteral("\r"));
       },
       QString(), {}},
      {"Desmarcar Todo", [](FrmTareasOT& d) {
         d.cmdNada->click();
         d.cmdOK->click();
       },
       QString(), {}},
      {"Desmarcar Todo, then Marcar Todo", [](FrmTareasOT& d) {
         d.cmdNada->click();
         EXPECT_TRUE(d.isVisible()) << "the marking buttons do not close the picker";
         d.cmdTodo->click();
         d.cmdOK->click();
       },
       ambas, {"3", "2"}},
      {"closed with its close box", [](FrmTareasOT& d) {
         d.close();
         QApplication::processEvents();
       },
       QString(), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString whr = Elige(c.operador);
    EXPECT_EQ(whr.toStdString(), c.whr.toStdString());
    EXPECT_EQ(titulo, QStringLiteral("OT Nro: ") + kOT) << "the number of the first offered line";
    EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("|") + instalacion + QStringLiteral("|   3|INSTALACION (HORA)|90|15000"),
                                      QStringLiteral("|") + capacitacion +
                                          QStringLiteral("|   2|CAPACITACION (HORA, EXENTA)|60|8000")}))
        << "the invoiced task is not offered";
    EXPECT_EQ(marcadas, (QList<bool>{true, true}));
    EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 0) << "the tasks tab";
    EXPECT_EQ(Carga(whr), c.cargadas);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  }
}

TEST_P(TareasOT, TheListLaysOutItsSixColumns) {
  QStringList titulos;
  QList<double> anchos;
  bool oculta = false;
  Elige([&](FrmTareasOT& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Tareas OT"));
    for (int c = 1; c <= d.Lvw->CantidadColumnas(); ++c) {
      titulos << d.Lvw->TextoColumna(c);
      anchos << d.Lvw->AnchoColumna(c);
    }
    oculta = d.Lvw->isColumnHidden(1);
    EXPECT_EQ(d.lblTitulo->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(d.lblTitulo->font().bold());
    d.cmdOK->click();
  });
  EXPECT_EQ(titulos, (QStringList{"", "ID", "IdTarea", QStringLiteral("Descripción"), "Tiempo", "Importe"}));
  // The tick column is no narrower than the list's smallest column (its tick box must show).
  ASSERT_EQ(anchos.size(), 6);
  EXPECT_GE(anchos[0], 300);
  EXPECT_EQ(anchos.mid(1), (QList<double>{0, 795, 1500, 795, 795}));
  EXPECT_TRUE(oculta) << "the id column is hidden";
}

// Every task line of the order already invoiced: no picker, the empty filter, and the toolbar's
// " and ID = 0 " copies no task line. The stamp is the one the save's write-back writes.
TEST_P(TareasOT, AnOrderWithEveryTaskInvoicedShowsNoPicker) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = '000500000052A'  WHERE TC='OT' AND "
                                "IDCOMPROBANTE='%1'").arg(kOT));
  const QString whr = Elige([](FrmTareasOT&) { ADD_FAILURE() << "no picker"; });
  EXPECT_TRUE(whr.isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).empty());
  EXPECT_EQ(Carga(whr), QStringList{});
}

TEST(FiltroLineasIds, ReadsOnlyThePickersForm) {
  data::DB_Dll db;
  const struct {
    const char* condicion;
    const char* texto;  // nullptr: refused
  } casos[] = {
      {" and ( id = 12 or  id = 15) ", " AND (ID = 12 OR ID = 15)"},
      {" and ( id = 7) ", " AND (ID = 7)"},
      {" and ID = 0 ", " AND (ID = 0)"},
      {" AND (ID=3 OR ID=4)", " AND (ID = 3 OR ID = 4)"},
      {" and ( id = 1 or 1=1) ", nullptr},
      {" and ( id = 1) or 1=1 ", nullptr},
      {" and ( id = '1') ", nullptr},
      {"", nullptr},
      {" and ( id = 1; DROP TABLE X) ", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.condicion);
    if (c.texto) {
      EXPECT_EQ(voucher::FiltroLineas::DeCondicionIds(QString::fromLatin1(c.condicion)).Texto(db).toStdString(), c.texto);
    } else {
      EXPECT_THROW(voucher::FiltroLineas::DeCondicionIds(QString::fromLatin1(c.condicion)), vb::VbError);
    }
  }
  EXPECT_EQ(voucher::FiltroLineas().YUnoDe(QStringLiteral("ID"), {}).Texto(db).toStdString(), " AND 1 = 0");
}

INSTANTIATE_TEST_SUITE_P(Motores, TareasOT, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
