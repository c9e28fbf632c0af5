// The session handed over without a restart, in the program as a user starts it on the demo
// company and both engines: "Cambiar de Usuario" of the "Operaciones" menu lists the program's
// users, refuses a wrong password and keeps the window open for another try, and on the right one
// makes the chosen user the session's (its rights, the status bar and the vouchers saved after it);
// "Cambiar Unidad de Negocio y Punto de Venta" offers the units, cash boxes and points of sale the
// user may take, and its "Siguiente" moves the session to the chosen cash box.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QPushButton>

#include "session/widgets/BarraEstado.h"
#include "session/widgets/FrmUnegocio.h"
#include "session/widgets/Frm_LoginV.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

// A click of the left button at `p` of `donde`.
void Clic(QWidget* donde, const QPoint& p) {
  QMouseEvent pulsa(QEvent::MouseButtonPress, p, donde->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(donde, &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, p, donde->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(donde, &suelta);
  QApplication::processEvents();
}

class CambiosSesion : public qxtest::DemoAMano {
 protected:
  // The operator opens "Operaciones" in the menu bar and clicks its item `item`.
  void ItemOperaciones(const char* item) {
    QApplication::setActiveWindow(w.get());
    QMenuBar* barra = qxtest::BarraMenu(*w);
    QMenu* operaciones = qxtest::MenuDe(*w, QStringLiteral("MnuOperaciones"));
    QAction* accion = qxtest::ItemMenu(*w, QString::fromLatin1(item));
    ASSERT_TRUE(barra && operaciones && accion) << item;
    Clic(barra, barra->actionGeometry(operaciones->menuAction()).center());
    ASSERT_TRUE(operaciones->isVisible()) << "the menu is open";
    Clic(operaciones, operaciones->actionGeometry(accion).center());
    EXPECT_FALSE(operaciones->isVisible());
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // The password typed into the user change's box, then Enter.
  static void Contrasenia(session::Frm_LoginV* d, const QString& clave) {
    d->txtContrasenia->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    d->txtContrasenia->selectAll();
    Pulsa(Qt::Key_Delete);
    Escribe(clave);
  }
  // The entries of a list of the chooser.
  static QStringList Entradas(const QComboBox* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->itemText(i);
    return r;
  }
  QString PanelUsuario() const { return Panel("USUARIO"); }
  QString Panel(const char* clave) const {
    return qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QString::fromLatin1(clave));
  }
};

// The user list holds the program's users; a wrong password is told "Clave Incorrecta" and leaves
// the window open; the right one, in other capitals, closes it and ADMINISTRADOR is the session's
// user with his rights, shown in the status bar and stored with the next invoice. Cancelar leaves
// the session as it was.
TEST_P(CambiosSesion, TheUserChangeHandsTheSessionToTheChosenUser) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR"));
  ASSERT_FALSE(w->Inicio.PuedeModificarPrecio);
  EXPECT_EQ(PanelUsuario(), QStringLiteral("Uid: MOSTRADOR"));

  // Cancelar first: nothing changes.
  int cancelados = 0;
  puesto.operador.GuionModal(session::Frm_LoginV::kNombre, [&](QObject* v) {
    return Modal(v, QStringLiteral("usuario"), [&] {
      auto* d = static_cast<session::Frm_LoginV*>(v);
      ++cancelados;
      Clic(d->CmdCancelar, d->CmdCancelar->rect().center());
    });
  });
  ASSERT_NO_FATAL_FAILURE(ItemOperaciones("Mnu_CambiarUsuarios"));
  EXPECT_EQ(cancelados, 1);
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR"));
  EXPECT_EQ(PanelUsuario(), QStringLiteral("Uid: MOSTRADOR"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  QStringList usuarios;
  QStringList avisos;
  bool abiertaTrasElError = false;
  puesto.operador.GuionModal(session::Frm_LoginV::kNombre, [&](QObject* v) {
    return Modal(v, QStringLiteral("usuario"), [&] {
      auto* d = static_cast<session::Frm_LoginV*>(v);
      for (int i = 0; i < d->LstUsuarios->count(); ++i) usuarios << d->LstUsuarios->item(i)->text();
      // The first user, ADMINISTRADOR, comes selected.
      Contrasenia(d, QStringLiteral("otra cosa"));
      avisos = puesto.operador.Mensajes();
      abiertaTrasElError = d->isVisible();
      Contrasenia(d, qxtest::kClaveAdmin.toLower());
    });
  });
  ASSERT_NO_FATAL_FAILURE(ItemOperaciones("Mnu_CambiarUsuarios"));
  EXPECT_EQ(usuarios, (QStringList{"ADMINISTRADOR", "CAJERA3341", "MOSTRADOR"}));
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Clave Incorrecta")});
  EXPECT_TRUE(abiertaTrasElError);
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("ADMINISTRADOR"));
  EXPECT_TRUE(w->Inicio.PuedeModificarPrecio) << "the new user's rights are read";
  EXPECT_EQ(PanelUsuario(), QStringLiteral("Uid: ADMINISTRADOR"));
  puesto.operador.Limpiar();

  const QString clave = Guarda("FC", {{"7", "4"}});
  EXPECT_EQ(Texto(QStringLiteral("SELECT USUARIO FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)),
            QStringLiteral("ADMINISTRADOR"));
}

// The chooser of a user who is not the central administrator offers his own unit and, at first,
// only his own cash box; picking the unit again in its list brings every cash box of the unit,
// his own first. "Siguiente" on cash box 3341 moves the session there, the status bar's cash-box
// panel shows it at once, and the next invoice's lines are stored at that box. Closing the
// chooser without "Siguiente" changes nothing.
TEST_P(CambiosSesion, TheChooserMovesTheSessionToTheChosenCashBox) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_EQ(vb::Trim(ModGlobal::Estado().CajaActual), QStringLiteral("1"));
  const QString panelAntes = Panel("CAJA");
  EXPECT_TRUE(panelAntes.trimmed() == QStringLiteral("1 CAJA 1")) << panelAntes.toStdString();

  puesto.operador.GuionModal(session::FrmUnegocio::kNombre, [&](QObject* v) {
    return Modal(v, QStringLiteral("unidad"), [&] { Pulsa(Qt::Key_Escape); });
  });
  ASSERT_NO_FATAL_FAILURE(ItemOperaciones("Mnu_CambiarUnidadNegocio"));
  EXPECT_EQ(vb::Trim(ModGlobal::Estado().CajaActual), QStringLiteral("1"));
  EXPECT_EQ(Panel("CAJA"), panelAntes);

  QStringList unidades, cajasAlAbrir, cajasDeLaUnidad, puntos;
  QString titulo;
  puesto.operador.GuionModal(session::FrmUnegocio::kNombre, [&](QObject* v) {
    return Modal(v, QStringLiteral("unidad"), [&] {
      auto* d = static_cast<session::FrmUnegocio*>(v);
      titulo = d->windowTitle();
      unidades = Entradas(d->cboUNegocio);
      cajasAlAbrir = Entradas(d->cboCaja);
      puntos = Entradas(d->CboPDV);
      // The unit picked again from its open list, with the keys.
      d->cboUNegocio->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      Pulsa(Qt::Key_F4);
      if (d->cboUNegocio->view()->isVisible()) Tecla(d->cboUNegocio->view(), Qt::Key_Return, QStringLiteral("\r"));
      cajasDeLaUnidad = Entradas(d->cboCaja);
      d->cboCaja->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      Pulsa(Qt::Key_Down);
      Clic(d->cmdSiguiente, d->cmdSiguiente->rect().center());
    });
  });
  ASSERT_NO_FATAL_FAILURE(ItemOperaciones("Mnu_CambiarUnidadNegocio"));
  EXPECT_EQ(titulo, QStringLiteral("Cambiar Unidad de Negocio"));
  EXPECT_EQ(unidades, QStringList{QStringLiteral("   1 CASA CENTRAL")});
  EXPECT_EQ(cajasAlAbrir, QStringList{QStringLiteral("   1 CAJA 1")});
  EXPECT_EQ(cajasDeLaUnidad, (QStringList{QStringLiteral("   1 CAJA 1"), QStringLiteral("3341 CAJA 3341")}));
  // The points of sale of the invoice's books, each once.
  EXPECT_EQ(puntos, (QStringList{"0001", "0002", "0010", "0011"}));
  EXPECT_EQ(ModGlobal::Estado().CajaActual, QStringLiteral("3341"));
  EXPECT_EQ(Panel("CAJA"), QStringLiteral("3341 CAJA 3341"));
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->ToolTip(QStringLiteral("CAJA")),
            QStringLiteral("3341 CAJA 3341"));
  EXPECT_EQ(ModGlobal::Estado().UnidadNegocioActual, QStringLiteral("   1"));
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0001"));
  puesto.operador.Limpiar();

  const QString clave = Guarda("FC", {{"7", "4"}});
  EXPECT_EQ(Texto(QStringLiteral("SELECT MIN(IdCaja) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)),
            QStringLiteral("3341"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CambiosSesion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
