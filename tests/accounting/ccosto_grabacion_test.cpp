// The cost centres of the voucher save. ClsCCosto on the demo company of either engine, with a
// scripted split window: which journal-line inserts it collects (accounts with centres, by their
// columns wherever they stand and whatever the detail holds), the text it returns per line, and
// "CANCELADO". Then the program itself: F2 on an invoice to customer 3401, whose sale account
// asks for confirmation, opens the split window with the distribution (the operator accepts it
// with F2 or leaves with Escape; Escape in a cell's editor gives up that edit alone); an invoice
// to 3402 is split unseen; the split rows are saved in
// the voucher's transaction and add up to the journal line.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "accounting/ClsCCosto.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "support/ClicGrilla.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

// A split window that loads what the case says and records what it was asked.
struct Guion {
  QStringList cargadas;       // account and amount of each load
  QStringList mostradas;      // titles of the windows shown
  bool hayCentros = true;
  bool pide = true;
  int cancelaEn = 0;          // the shown window (from 1) the operator cancels; 0: none
};

class VentanaGuionada : public accounting::VentanaCCosto {
 public:
  explicit VentanaGuionada(Guion& g) : g_(g) {}
  bool CargarCcostos(const QString& c, const vb::Currency& i, const QString&, const QString&) override {
    cuenta_ = c;
    g_.cargadas << c + QLatin1Char(' ') + QString::number(i.ToDouble());
    return g_.hayCentros;
  }
  bool HayCCostos() const override { return g_.hayCentros; }
  void PoneTitulo(const QString& t) override { titulo_ = t; }
  bool Pideconfirmacion() override { return g_.pide; }
  bool MuestraYCancela() override {
    g_.mostradas << titulo_;
    return g_.cancelaEn == g_.mostradas.size();
  }
  QString SCriptCCosto(const QString& p, const QString& n, const QString& dh, const QString& tr, const QString& m,
                       const QString& f, const QString& s, std::int16_t& sec) override {
    ++sec;
    return QStringList{cuenta_, p, n, dh, tr, m, f, s}.join(QLatin1Char('|')) + QStringLiteral("\r\n");
  }

 private:
  Guion& g_;
  QString cuenta_, titulo_;
};

class CCostoGrabacion : public qxtest::DemoAMano {
 protected:
  accounting::ClsCCosto Clase(Guion& g) {
    return accounting::ClsCCosto(ModGlobal::Estado().DbDllPrincipal(),
                                 [&g] { return std::unique_ptr<accounting::VentanaCCosto>(std::make_unique<VentanaGuionada>(g)); });
  }
  static QString Linea(const char* cuenta, const char* detalle = "Venta", const char* secuencia = "1") {
    return QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Mes_Operativo,[NUMERO ASIENTO],Detalle,Cuenta,Secuencia,"
                          "[Debe-Haber],Importe,Periodo,TC,Sucursal,Numero,Letra,Tipo_Reg,Moneda) VALUES ('15/06/2026',"
                          "'6',12,'%1','%2',%3,'H',1234.5,'2026','FC  ','0001','00003401','A','VT','   1')")
        .arg(QLatin1String(detalle), QLatin1String(cuenta), QLatin1String(secuencia));
  }
};

TEST_P(CCostoGrabacion, CollectsTheJournalLinesOfAccountsWithCentres) {
  Guion g;
  accounting::ClsCCosto cc = Clase(g);
  EXPECT_FALSE(cc.HayCuentasCC({QString(), QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0"), Linea("4.1.1.01")}));
  EXPECT_EQ(cc.SCriptCCosto(true, QString()), QString());
  EXPECT_TRUE(g.cargadas.isEmpty());
  // The distribution's account and the account with its own centres; a detail with commas and
  // an apostrophe before the account shifts nothing; the same account twice is split twice.
  ASSERT_TRUE(cc.HayCuentasCC({Linea("4.1.3401", "Venta, de O''Brien, sur"), Linea("4.1.1.01"),
                               Linea("4.1.3402", "x", "2") + QLatin1Char('\r') + Linea("4.1.3402", "y", "3")}));
  ASSERT_EQ(cc.RenglonesCC().size(), 4u);
  const accounting::RenglonCCosto& r = cc.RenglonesCC()[1];
  EXPECT_EQ(r.Cuenta, QStringLiteral("4.1.3401"));
  EXPECT_EQ(r.Importe, vb::Currency::FromDouble(1234.5));
  EXPECT_EQ(r.Moneda, QStringLiteral("   1"));
  EXPECT_EQ(r.TC + r.Sucursal + r.Numero + r.Letra, QStringLiteral("FC000100003401A"));
  const QString texto = cc.SCriptCCosto(true, QString());
  EXPECT_EQ(g.cargadas, (QStringList{"4.1.3401 1234.5", "4.1.3402 1234.5", "4.1.3402 1234.5"}));
  EXPECT_EQ(g.mostradas, (QStringList{"FC 0001-00003401 A", "FC 0001-00003401 A", "FC 0001-00003401 A"}));
  EXPECT_EQ(texto, QStringLiteral("\r\n4.1.3401|2026|12|H|VT|   1|15/06/2026|1\r\n"
                                  "\r\n4.1.3402|2026|12|H|VT|   1|15/06/2026|2\r\n"
                                  "\r\n4.1.3402|2026|12|H|VT|   1|15/06/2026|3\r\n"));
  EXPECT_EQ(cc.SecuenciaCCosto(), 0);
  // Cancelling the second window drops the first one's text.
  g = Guion{};
  g.cancelaEn = 2;
  EXPECT_EQ(cc.SCriptCCosto(true, QString()), QStringLiteral("CANCELADO"));
  // A split that loads nothing shows no window and adds no text; one that asks nothing is not shown.
  g = Guion{};
  g.hayCentros = false;
  EXPECT_EQ(cc.SCriptCCosto(true, QString()), QString());
  g = Guion{};
  g.pide = false;
  EXPECT_FALSE(cc.SCriptCCosto(true, QString()).isEmpty());
  EXPECT_TRUE(g.mostradas.isEmpty());
  // A new collection drops the lines of the last one.
  EXPECT_FALSE(cc.HayCuentasCC({Linea("4.1.1.01")}));
  EXPECT_EQ(cc.RenglonesCC().size(), 1u);
}

TEST_P(CCostoGrabacion, F2OnAnInvoiceWhoseAccountAsksOpensTheSplitAndSavesItInTheTransaction) {
  int vistas = 0;
  QString titulo, cuenta;
  int filas = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmConfirmaCCosto"), [&](QObject* v) {
    auto* d = static_cast<accounting::FrmConfirmaCCosto*>(v);
    ++vistas;
    titulo = d->LblTitulo->text();
    cuenta = d->CuentaCC;
    filas = d->Grilla().Rows() - 1;
    return Modal(v, QStringLiteral("centros"), [] { Pulsa(Qt::Key_F2); });
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3401", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(cuenta, QStringLiteral("4.1.3401"));
  EXPECT_EQ(filas, 3);
  EXPECT_TRUE(titulo.startsWith(QStringLiteral("FC "))) << titulo.toStdString();
  const QString donde = QStringLiteral(" FROM MV_ASIENTOSCCOSTO WHERE CUENTA = '4.1.3401'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + donde), 3);
  const double linea = Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3401' AND TC = 'FC'"));
  EXPECT_GT(linea, 0);
  EXPECT_NEAR(Numero("SELECT SUM(IMPORTE)" + donde), linea, 0.011);
  EXPECT_EQ(Texto("SELECT MIN(CCOSTO)" + donde), QStringLiteral("3401"));
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(PORCENTAJE)" + donde), 100);
  EXPECT_EQ(Texto("SELECT MIN([DEBE-HABER])" + donde), QStringLiteral("H"));
  EXPECT_EQ(Numero("SELECT MIN([NUMERO ASIENTO])" + donde),
            Numero(QStringLiteral("SELECT MIN([NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3401'")));
}

TEST_P(CCostoGrabacion, EscapeInTheSplitSavesNothing) {
  puesto.operador.GuionModal(QStringLiteral("FrmConfirmaCCosto"), [&](QObject* v) {
    return Modal(v, QStringLiteral("centros"), [] { Pulsa(Qt::Key_Escape); });
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3401", {{"1", "2"}}));
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
  PulsaGrabar();
  EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QStringLiteral("Grabacion Cancelada por el Usuario")))
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")), antes);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOSCCOSTO")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3401'")), 0);
}

// In the split a percentage cell clicked and 5 typed opens the cell editor; Escape there gives
// up the edit alone: the editor hides, the cell keeps its figure, the window stays with the keys
// on the grid, and F2 then saves the invoice with the split as it was.
TEST_P(CCostoGrabacion, EscapeInTheCellEditorGoesBackToTheGrid) {
  bool abierto = false, visible = false, enLaGrilla = false, cancelado = true;
  QString antes, despues;
  puesto.operador.GuionModal(QStringLiteral("FrmConfirmaCCosto"), [&](QObject* v) {
    auto* d = static_cast<accounting::FrmConfirmaCCosto*>(v);
    return Modal(v, QStringLiteral("centros"), [&, d] {
      antes = d->Grilla().TextMatrix(1, 3);
      qxtest::ClicCelda(d->FgCCosto, 1, 3);
      Pulsa(Qt::Key_5, QStringLiteral("5"));
      abierto = d->txtEdit2->isVisible();
      Pulsa(Qt::Key_Escape);
      visible = d->isVisible();
      enLaGrilla = QApplication::focusWidget() == d->FgCCosto && !d->txtEdit2->isVisible();
      cancelado = d->gCancelar;
      despues = d->Grilla().TextMatrix(1, 3);
      Pulsa(Qt::Key_F2);
    });
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3401", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_TRUE(abierto) << "the key opened the cell editor";
  EXPECT_TRUE(visible) << "Escape in the editor leaves the window open";
  EXPECT_TRUE(enLaGrilla) << "the keys are on the grid";
  EXPECT_FALSE(cancelado);
  EXPECT_EQ(despues, antes) << "the edit is given up";
  const QString donde = QStringLiteral(" FROM MV_ASIENTOSCCOSTO WHERE CUENTA = '4.1.3401'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + donde), 3);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(PORCENTAJE)" + donde), 100);
  EXPECT_NEAR(Numero("SELECT SUM(IMPORTE)" + donde),
              Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3401' AND TC = 'FC'")), 0.011);
  EXPECT_FALSE(puesto.operador.Mensajes().contains(QStringLiteral("Grabacion Cancelada por el Usuario"))) << Mensajes();
}

// Customer 3402: the account's own complete split goes in without a window.
TEST_P(CCostoGrabacion, AnAccountThatDoesNotAskIsSplitUnseen) {
  puesto.operador.GuionModal(QStringLiteral("FrmConfirmaCCosto"), [&](QObject*) {
    ADD_FAILURE() << "the split of 4.1.3402 asks nothing";
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3402", {{"1", "1"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde = QStringLiteral(" FROM MV_ASIENTOSCCOSTO WHERE CUENTA = '4.1.3402'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + donde), 2);
  EXPECT_NEAR(Numero("SELECT SUM(IMPORTE)" + donde),
              Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3402'")), 0.011);
}

// The guard in the save: an invoice to 3402 dated on the last day of the finished reconciliation
// of its sale account is stopped with the guard's message and nothing of it is kept; dated the
// day after, it is saved.
class ConciliacionGrabacion : public CCostoGrabacion {
 protected:
  void GrabaFechada(const char* fecha, bool cerrada) {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3402", {{"1", "1"}}));
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("FECHA"));
    ASSERT_TRUE(caja);
    caja->setFocus();  // a click on the date
    QApplication::processEvents();
    caja->selectAll();
    Escribe(QString::fromLatin1(fecha));
    puesto.operador.Limpiar();
    const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
    PulsaGrabar();
    const bool avisada =
        !puesto.operador.Mensajes().filter(QStringLiteral("se encuentra en la Conciliacion Nro 3401")).isEmpty();
    EXPECT_EQ(avisada, cerrada) << fecha << " " << Mensajes();
    // Saved, the invoice is there (with the receipt of a sale paid at once).
    const long despues = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
    EXPECT_EQ(despues > antes, !cerrada) << antes << " " << despues << " " << Mensajes();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE CUENTA = '4.1.3402'")) > 0, !cerrada);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOSCCOSTO")) > 0, !cerrada);
  }
};

TEST_P(ConciliacionGrabacion, TheLastDayOfAFinishedReconciliationStopsTheSave) {
  GrabaFechada("31/05/2026", true);
}

TEST_P(ConciliacionGrabacion, TheDayAfterItIsSaved) { GrabaFechada("01/06/2026", false); }

INSTANTIATE_TEST_SUITE_P(Motores, ConciliacionGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

INSTANTIATE_TEST_SUITE_P(Motores, CCostoGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
