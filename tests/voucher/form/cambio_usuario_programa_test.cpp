// The user changed without leaving the voucher window, in the program as a user starts it on the
// demo company and both engines: the counter user clicks "Cambiar de Usuario" in "Operaciones",
// the program's login window lists the users, the administrator is walked to with the arrows and
// the password typed with Enter (a wrong one first, which is refused and changes nothing). The
// session and the status bar then name the administrator, and the next invoice typed and saved
// with F2 is stored under that user.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "session/widgets/BarraEstado.h"
#include "session/widgets/Frm_LoginV.h"
#include "support/Base.h"
#include "voucher/form/DemoAMano.h"

namespace {

class CambioUsuario : public qxtest::DemoAMano {
 protected:
  // The menu item clicked; in the login window `usuario` chosen with the arrows and `clave`
  // typed with Enter. Whether the window was shown.
  bool CambiaA(const char* usuario, const QString& clave) {
    int mostrado = 0;
    puesto.operador.GuionModal(QStringLiteral("Frm_LoginV"), [&](QObject* v) {
      auto* d = dynamic_cast<session::Frm_LoginV*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      ++mostrado;
      return Modal(d, QStringLiteral("login"), [&] {
        d->LstUsuarios->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < d->LstUsuarios->count() && d->LstUsuarios->currentItem() &&
                        d->LstUsuarios->currentItem()->text() != QLatin1String(usuario);
             ++i)
          Pulsa(Qt::Key_Down);
        EXPECT_EQ(d->LstUsuarios->currentItem()->text(), QLatin1String(usuario));
        d->txtContrasenia->setFocus();
        QApplication::processEvents();
        Escribe(clave);
        if (d->isVisible()) Pulsa(Qt::Key_Escape);  // refused: the operator gives up
      });
    });
    QAction* item = w->findChild<QAction*>(QStringLiteral("Mnu_CambiarUsuarios"));
    EXPECT_NE(item, nullptr);
    if (!item) return false;
    EXPECT_EQ(item->text(), QStringLiteral("Cambiar de Usuario"));
    item->trigger();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return mostrado == 1;
  }
  QString UsuarioEnBarra() const { return qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("USUARIO")); }
};

TEST_P(CambioUsuario, TheAdministratorLoggedInFromTheMenuSavesTheNextInvoice) {
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Clave Incorrecta"));
  ASSERT_TRUE(CambiaA("ADMINISTRADOR", QStringLiteral("no-es-la-clave")));
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR")) << "a wrong password changes nothing";
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Clave Incorrecta"));
  EXPECT_EQ(UsuarioEnBarra(), QStringLiteral("Uid: MOSTRADOR"));
  puesto.operador.Limpiar();

  ASSERT_TRUE(CambiaA("ADMINISTRADOR", qxtest::kClaveAdmin));
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("ADMINISTRADOR")) << Mensajes();
  EXPECT_EQ(UsuarioEnBarra(), QStringLiteral("Uid: ADMINISTRADOR"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  const QString clave = Guarda("FC", {{"1", "2"}});
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT USUARIO FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave))),
            QStringLiteral("ADMINISTRADOR"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CambioUsuario, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
