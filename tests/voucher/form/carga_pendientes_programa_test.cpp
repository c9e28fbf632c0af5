// The loading from pending vouchers in the program as a user starts it, on the demo company and
// both engines: an invoice to the demo customer 1004, each "Pendientes" key opens the program's
// own voucher query window on that customer's pending vouchers of its kind only, and the first
// one chosen with Enter is read by the window's acceptance by its plain type, key and complement; Esc in the window leaves the voucher unlocked and
// offers it to the autosave.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QWindow>

#include "platform/ui/Toolbar.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/CargaPendientesBanco.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "support/MenuDeVentana.h"

namespace {

using voucher::FrmConsComprobantes;

const QString kCliente = QStringLiteral("1004");

class CargaEnPrograma : public qxtest::ProgramaDemo {
 protected:
  void AntesDeIniciar() override {
    voucher::ServiciosAutoguardado::Instalar(&autosave);
  }
  void TearDown() override {
    if (w) ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
    ProgramaDemo::TearDown();
    voucher::ServiciosAutoguardado::Instalar(nullptr);
  }
  bool Desbloqueada() const {
    return qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled() && w->Comando.KeyPreview && qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled() && qxtest::MenuDe(*w, "MnuOperaciones")->isEnabled();
  }

  // The statements sent on the main connection from now on.
  void Traza() {
    traza.clear();
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }

  qxtest::AutoguardadoCarga autosave;
  QStringList traza;
};

TEST_P(CargaEnPrograma, EachPendingKeyListsOnlyTheCustomersVouchersOfItsKind) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(kCliente));
  ASSERT_EQ(Campo("CUENTA").trimmed(), kCliente) << Mensajes();
  puesto.operador.Limpiar();

  struct Caso {
    const char* menu;
    int tecla;
    Qt::KeyboardModifiers mods;
    const char* tipo;  // the plain type the acceptance receives
    bool otrosClientes;
  } casos[] = {{"Presupuestos", Qt::Key_F12, Qt::NoModifier, "PR", false},
               {"Ordenes de Trabajo", Qt::Key_F7, Qt::NoModifier, "OT", true},
               {"Remitos Pendientes", Qt::Key_F8, Qt::NoModifier, "RM", false},
               {"Notas de Pedido", Qt::Key_F9, Qt::NoModifier, "NP", true},
               {"Proformas", Qt::Key_F11, Qt::ShiftModifier, "FP", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.menu);
    QStringList listados;
    bool bloqueadaAlElegir = false;
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
      auto* d = qobject_cast<FrmConsComprobantes*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) listados << d->ListView1->Celda(i, 2).trimmed();
      bloqueadaAlElegir = !qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled();
      // A second press of the same key while the load runs does nothing.
      TeclaVentana(c.tecla, c.mods);
      qxtest::TomaPrimeraFila(d, d->ListView1);
      return d->result();
    });
    Traza();
    autosave.llamadas.clear();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(c.tecla, c.mods);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();

    ASSERT_FALSE(listados.isEmpty()) << Mensajes();
    EXPECT_TRUE(bloqueadaAlElegir) << "the window is locked while the source is chosen";
    for (const QString& clave : listados) {
      EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                          .arg(QLatin1String(c.tipo), clave)),
                kCliente)
          << clave.toStdString();
    }
    // The demo company has work orders and orders of other customers too, which the lists leave out.
    if (c.otrosClientes) {
      EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND CUENTA <> '%2' AND ANULADA = 0")
                           .arg(QLatin1String(c.tipo), kCliente)),
                0);
    }
    const auto lecturas = qxtest::LecturasOrigen(traza);
    ASSERT_EQ(lecturas.size(), 1u) << "one load per press";
    EXPECT_EQ(lecturas[0].TC.trimmed(), QLatin1String(c.tipo));
    EXPECT_EQ(lecturas[0].IdComprobante, listados.first());
    EXPECT_EQ(lecturas[0].IdComplemento, QStringLiteral("0"));
    EXPECT_EQ(autosave.llamadas.size(), 1u);
    EXPECT_TRUE(Desbloqueada());
  }

  // Esc in the query window: nothing reaches the acceptance, the window is unlocked and the
  // voucher is offered to the autosave.
  Traza();
  autosave.llamadas.clear();
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    auto* d = qobject_cast<QDialog*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    return d->result();
  });
  TeclaVentana(Qt::Key_F12);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_TRUE(qxtest::LecturasOrigen(traza).empty());
  ASSERT_EQ(autosave.llamadas.size(), 1u);
  EXPECT_TRUE(autosave.llamadas[0].desbloqueada);
  EXPECT_FALSE(autosave.llamadas[0].forzada);
  EXPECT_TRUE(Desbloqueada());
  EXPECT_EQ(Campo("CUENTA").trimmed(), kCliente);
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
