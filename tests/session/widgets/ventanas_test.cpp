// The status bar, the user change dialog and the business unit chooser, as real widgets under
// the offscreen platform with the scripted operator, on SQLite and PostgreSQL.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "platform/util/PasswordHash.h"
#include "session/config/Sesion.h"
#include "session/widgets/BarraEstado.h"
#include "session/widgets/FrmUnegocio.h"
#include "session/widgets/Frm_LoginV.h"

using namespace qxtest;

namespace {

// Each case runs against the temporary database in `base`; these helpers type rows straight into
// its tables, so a case must insert what a dialog reads before it builds that dialog. The optional
// columns and values are appended to the statement as text, so both must start with a comma.
class Ventanas : public SesionDePrueba {
 protected:
  // A user of this program; few iterations keep the hash quick in tests.
  void Usuario(QString nombre, const QString& clave, const QString& columnas = QString(),
               const QString& valores = QString()) {
    // The hash is made from the password in capitals, which is what lets a case type "sECRETA" for
    // a user stored with "Secreta".
    const QString hash = util::HashPassword(clave.toUpper(), 1000);
    // Doubling the apostrophe keeps a name such as O'NEIL inside its SQL literal: it is sent as
    // 'O''NEIL'.
    nombre.replace("'", "''");
    base.Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE, Password" + columnas + ") VALUES ('" + nombre + "', '" + hash +
                  "'" + valores + ")");
  }
  void Caja(const QString& codigo, const QString& descripcion, const QString& unidad) {
    // A null `unidad` is stored as NULL, while an empty string that is not null is stored as ''.
    // Both occur in the fixture of `Unidades`, since a box of no unit can have either form.
    base.Ejecutar("INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION, UNIDADNEGOCIO) VALUES ('" + codigo + "', '" +
                  descripcion + "', " + (unidad.isNull() ? QStringLiteral("NULL") : "'" + unidad + "'") + ")");
  }
  void Unidad(const QString& codigo, const QString& descripcion, const QString& pdv = QString()) {
    base.Ejecutar("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, PDV) VALUES ('" + codigo + "', '" + descripcion +
                  "', " + (pdv.isNull() ? QStringLiteral("NULL") : "'" + pdv + "'") + ")");
  }
  static QStringList Lista(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // The points of sale come in the database's order (the query has none): compared as a set.
  static QStringList Ordenada(const QComboBox* c) {
    QStringList l = Lista(c);
    l.sort();
    return l;
  }
};

// ---- status bar ------------------------------------------------------------------------------

TEST_P(Ventanas, BarraDeEstadoCompleta) {
  // Codes are stored right-aligned in four characters, so box 1 is "   1" here.
  Caja("   1", "PRINCIPAL", QString());
  ModGlobal::Estado().UsuarioActual = "ANA";
  Estado().CajaActual = "";
  std::unique_ptr<session::BarraEstado> barra(session::BarraEstado::Estandar());
  barra->SetAnchoTwips(10000);
  ModGlobal::ActualizaBarraEstado(*barra, QString());
  // The seven widths add up to the 10000 twips given above, so the bar shares out its whole width:
  // 5 % to the first panel, 15 % to each of the next three, 10 % to the next two and 30 % to the
  // last. Panels are counted from 1, hence the `i + 1`.
  const int anchos[] = {500, 1500, 1500, 1500, 1000, 1000, 3000};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(barra->AnchoPanel(i + 1), anchos[i]) << i + 1;
  EXPECT_EQ(barra->Texto("SERVER"), "Srv: " + db->gServidor);
  EXPECT_EQ(barra->Texto("USUARIO"), "Uid: ANA");
  EXPECT_EQ(barra->Texto("BASEDEDATOS"), "Db: " + db->gDBName);
  EXPECT_EQ(barra->ToolTip("BASEDEDATOS"), "Db: " + db->gDBName);
  // With no current box the update settles on box 1 and leaves it in the session state, without
  // the padding of the stored code.
  EXPECT_EQ(Estado().CajaActual, "1");
  EXPECT_EQ(barra->Texto("CAJA"), "1 PRINCIPAL");
  EXPECT_EQ(barra->ToolTip("CAJA"), "1 PRINCIPAL");
  EXPECT_EQ(barra->ToolTip("USUARIO"), "Uid: ANA");
  EXPECT_TRUE(barra->Texto("VERSION").startsWith("V."));
  EXPECT_EQ(barra->TextoPanel(6), QDate::currentDate().toString("dd/MM/yyyy"));
  // Box 1 was already there, so the update found it under its padded code and added no second row.
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM V_TA_CAJAS"), 1);

  // With SERVER filled only the message changes.
  Olvidar();
  // The server name is changed behind the bar's back: if the update refilled the panels, SERVER
  // would show OTRO, and the next checks would see it.
  db->gServidor = "OTRO";
  ModGlobal::ActualizaBarraEstado(*barra, "Grabando...");
  EXPECT_EQ(barra->Texto("MENSAJE"), "Grabando...");
  EXPECT_EQ(barra->Texto("SERVER").startsWith("Srv: OTRO"), false);
  EXPECT_TRUE(enviados.isEmpty());

  // Emptying SERVER fills everything again.
  barra->SetTexto("SERVER", QString());
  ModGlobal::ActualizaBarraEstado(*barra, QString());
  EXPECT_EQ(barra->Texto("SERVER"), "Srv: OTRO");
}

TEST_P(Ventanas, UnaCajaQueFaltaSeDaDeAlta) {
  // Box 7 is in no row, so the update has to insert it: the code padded to "   7" and a
  // description built from the number.
  Estado().CajaActual = "7";
  db->gUsuario = "login_db";
  // With no program user set, the USUARIO panel falls back to the database login in `gUsuario`.
  ModGlobal::Estado().UsuarioActual.clear();
  std::unique_ptr<session::BarraEstado> barra(session::BarraEstado::Estandar());
  ModGlobal::ActualizaBarraEstado(*barra, QString());
  EXPECT_EQ(base.Valor("SELECT DESCRIPCION FROM V_TA_CAJAS WHERE IDCAJAS = '   7'").value_or("-"), "CAJA 7");
  EXPECT_EQ(barra->Texto("CAJA"), "7 CAJA 7");
  EXPECT_EQ(barra->Texto("USUARIO"), "Uid: login_db");
}

TEST_P(Ventanas, UnaBarraConMenosPanelesRecibeLosQueTiene) {
  session::BarraEstado barra;
  barra.AgregaPanel("SERVER");
  barra.AgregaPanel("MENSAJE");
  ModGlobal::ActualizaBarraEstado(barra, "hola");
  EXPECT_EQ(barra.Texto("MENSAJE"), "hola");
  EXPECT_EQ(barra.Texto("SERVER"), "Srv: " + db->gServidor);
  // Asking for a panel that does not exist throws, so the update must look whether a panel is
  // there before it fills it. The current box is still set although there is no CAJA panel.
  EXPECT_THROW(barra.Texto("CAJA"), vb::VbError);
  EXPECT_EQ(Estado().CajaActual, "1");
}

// ---- user change -----------------------------------------------------------------------------

TEST_P(Ventanas, CambioDeUsuario) {
  // Of these five users the dialog lists three: the row marked as a group and the row of another
  // system are left out. ANA's box is typed as '12' without padding, to be compared below with the
  // padded form.
  Usuario("ANA", "Secreta", ", IDCAJA", ", '12'");
  Usuario("BETO", "otra");
  Usuario("GRUPO VENTAS", "x", ", ESGRUPO", ", 1");
  Usuario("DE OTRO", "x", ", SISTEMA", ", 'KV000CO'");
  Usuario("O'NEIL", "o");
  ModGlobal::Estado().UsuarioActual = "BETO";
  Estado().CajaActual = "   1";

  // The list is already full once the constructor returns, so the users have to be in the table
  // before this line.
  session::Frm_LoginV v;
  ASSERT_EQ(v.LstUsuarios->count(), 3);
  EXPECT_EQ(v.LstUsuarios->item(0)->text(), "ANA");
  EXPECT_EQ(v.LstUsuarios->item(1)->text(), "BETO");
  EXPECT_EQ(v.LstUsuarios->item(2)->text(), "O'NEIL");
  // The first row is selected, even though the current user is BETO in the second one.
  EXPECT_EQ(v.LstUsuarios->currentRow(), 0);
  EXPECT_EQ(v.windowTitle(), "Introduzca contraseña");
  EXPECT_EQ(v.txtContrasenia->echoMode(), QLineEdit::Password);

  struct Intento {
    const char* clave;
    bool vale;
  };
  // Blanks typed around the password count; letter case does not.
  const Intento intentos[] = {{" secreta", false}, {"secret", false}, {"sECRETA", true}};
  for (const Intento& i : intentos) {
    // A wrong password shows a message box, and the scripted operator needs its answer queued
    // before the key is pressed. The accepted attempt queues none, which is why two messages are
    // counted after the loop.
    if (!i.vale) operador.ResponderMsgBox(ui::vbOK, "Clave Incorrecta");
    v.txtContrasenia->setText(i.clave);
    // 13 is the character code of the Enter key. The same dialog object serves the three attempts,
    // so a refused password must leave it usable for the next one.
    int tecla = 13;
    v.txtContrasenia_KeyPress(tecla);
    EXPECT_EQ(v.OK, i.vale) << i.clave;
    EXPECT_EQ(v.result(), i.vale ? QDialog::Accepted : QDialog::Rejected);
  }
  ASSERT_EQ(operador.Mostradas().size(), 2u);
  EXPECT_EQ(operador.Mostradas()[0].titulo, "Atención");
  EXPECT_EQ(operador.Mostradas()[0].icono, ui::vbInformation);
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, "ANA");
  // Changing the user also changes the box: "   1" gives way to ANA's own box, 12, padded to four
  // characters.
  EXPECT_EQ(Estado().CajaActual, "  12");
  EXPECT_EQ(v.Usuario, "ANA");
  // The dialog hands back the password as it was typed; only the comparison ignores letter case.
  EXPECT_EQ(v.Clave, "sECRETA");
  EXPECT_FALSE(v.Cancelar);
}

TEST_P(Ventanas, CambioAUnUsuarioConApostrofo) {
  Usuario("O'NEIL", "o", ", IDCAJA", ", '3'");
  session::Frm_LoginV v;
  // The name chosen here goes back to the database to check the password and read the box, so its
  // apostrophe has to survive that second trip as well as the listing.
  v.LstUsuarios->setCurrentRow(0);
  v.txtContrasenia->setText("O");
  v.CmdAceptar->click();
  EXPECT_TRUE(v.OK);
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, "O'NEIL");
  EXPECT_EQ(Estado().CajaActual, "   3");
}

TEST_P(Ventanas, SinUsuarioElegidoNiCancelarCambiaNada) {
  ModGlobal::Estado().UsuarioActual = "BETO";
  Estado().CajaActual = "   1";
  session::Frm_LoginV v;
  // With no users in the table nothing can be selected, so accepting has to stop at the message
  // and leave the dialog as it was.
  EXPECT_EQ(v.LstUsuarios->count(), 0);
  operador.ResponderMsgBox(ui::vbOK, "No ha seleccionado un Usuario");
  v.CmdAceptar->click();
  ASSERT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_EQ(operador.Mostradas()[0].titulo, "Contraseñas");
  EXPECT_EQ(operador.Mostradas()[0].icono, ui::vbCritical);

  v.CmdCancelar->click();
  EXPECT_TRUE(v.Cancelar);
  EXPECT_FALSE(v.OK);
  EXPECT_EQ(v.result(), QDialog::Rejected);
  // Neither the refused accept nor the cancel may touch the session: user and box keep the values
  // set at the start.
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, "BETO");
  EXPECT_EQ(Estado().CajaActual, "   1");
}

TEST_P(Ventanas, ElDialogoSeMuestraPorElOperador) {
  Usuario("ANA", "clave");
  // The script is registered under the dialog's name before `Mostrar` is called, and plays the
  // operator's part on the very object being shown; the result it returns is the one the caller
  // gets.
  operador.GuionModal(session::Frm_LoginV::kNombre, [](QObject* o) {
    auto* v = qobject_cast<session::Frm_LoginV*>(o);
    v->txtContrasenia->setText("CLAVE");
    v->CmdAceptar_Click();
    return v->result();
  });
  session::Frm_LoginV v;
  EXPECT_EQ(v.Mostrar(), QDialog::Accepted);
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, "ANA");
}

// ---- business unit, point of sale and cash box -------------------------------------------------

class Unidades : public Ventanas {
 protected:
  void SetUp() override {
    Ventanas::SetUp();
    // A skip or a fatal failure in the base `SetUp` only leaves that function, so it is checked
    // here before the inserts use a database that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    Unidad("   1", "CASA CENTRAL", "0001");
    Unidad("   2", "SUCURSAL", "0005");
    Unidad("   3", "DEPOSITO");
    Caja("   1", "CAJA UNO", "   1");
    Caja("   2", "CAJA DOS", "   2");
    Caja("   3", "CAJA TRES", "   2");
    Caja("   4", "COMUN", QString());
    Caja("   5", "COMUN BLANCO", "");
    // The point of sale lists come from these rows. For FC in unit 2, booklets 1 and 3 both give
    // 3, shown once as 0003, and booklet 2, which has no unit, adds 0005. Unit 1 gets 0007 from
    // booklet 4 and the same 0005. The NC row must not appear, since the form is opened for FC.
    base.Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, UNEGOCIO, A_SUC_DEFAULT) VALUES ('FC', 1, '   2', '3')");
    base.Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, UNEGOCIO, A_SUC_DEFAULT) VALUES ('FC', 2, NULL, '0005')");
    base.Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, UNEGOCIO, A_SUC_DEFAULT) VALUES ('FC', 3, '   2', '3')");
    base.Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, UNEGOCIO, A_SUC_DEFAULT) VALUES ('FC', 4, '   1', '7')");
    base.Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, UNEGOCIO, A_SUC_DEFAULT) VALUES ('NC', 1, '   2', '9')");
  }
  std::unique_ptr<session::FrmUnegocio> Abre(bool efac = false) {
    auto v = std::make_unique<session::FrmUnegocio>();
    // The receipt type and `eFAC` are set before `Form_Load` because the lists are filled there.
    // The blanks around FC check that the type is trimmed before it is compared.
    v->TCpte = " FC ";
    v->eFAC = efac;
    v->Form_Load();
    return v;
  }
};

TEST_P(Unidades, UnUsuarioComunVeSoloLoSuyo) {
  Usuario("ANA", "x", ", UNEGOCIO, IDCAJA", ", '   2', '   3'");
  ModGlobal::Estado().UsuarioActual = "ANA";
  auto v = Abre();
  // On loading, a common user gets the unit and the box of his own row and nothing else to choose
  // from.
  EXPECT_EQ(Lista(v->cboUNegocio), QStringList{"   2 SUCURSAL"});
  EXPECT_EQ(Lista(v->cboCaja), QStringList{"   3 CAJA TRES"});
  EXPECT_EQ(Ordenada(v->CboPDV), (QStringList{"0003", "0005"}));
  EXPECT_EQ(v->LblUneg->text(), "..");

  // Picking the unit again brings all its boxes (and those of no unit), the own one first.
  v->cboUNegocio_Click();
  EXPECT_EQ(Lista(v->cboCaja), (QStringList{"   3 CAJA TRES", "   2 CAJA DOS", "   4 COMUN", "   5 COMUN BLANCO"}));
}

TEST_P(Unidades, ElAdministradorCentralVeTodasLasUnidades) {
  Usuario("JEFE", "x", ", UNEGOCIO, IDCAJA, ADMINCENTRAL", ", '   2', '   1', 1");
  ModGlobal::Estado().UsuarioActual = "JEFE";
  auto v = Abre();
  // The user's own unit comes first and the others follow by code, so the first entry is the usual
  // choice.
  EXPECT_EQ(Lista(v->cboUNegocio), (QStringList{"   2 SUCURSAL", "   1 CASA CENTRAL", "   3 DEPOSITO"}));
  // Box 1 belongs to unit 1: in unit 2 the own box is not offered.
  EXPECT_EQ(Lista(v->cboCaja), (QStringList{"   2 CAJA DOS", "   3 CAJA TRES", "   4 COMUN", "   5 COMUN BLANCO"}));

  v->cboUNegocio->setCurrentIndex(1);
  // The handler is called here directly after moving the index; it rebuilds the box and point of
  // sale lists for unit 1, including what belongs to no unit.
  v->cboUNegocio_Click();
  EXPECT_EQ(Lista(v->cboCaja), (QStringList{"   1 CAJA UNO", "   4 COMUN", "   5 COMUN BLANCO"}));
  EXPECT_EQ(Ordenada(v->CboPDV), (QStringList{"0005", "0007"}));

  // Entry 1 is "   4 COMUN". The session keeps just the four-character code at its start, padding
  // included, and the same is done with the unit.
  v->cboCaja->setCurrentIndex(1);
  v->cmdSiguiente->click();
  EXPECT_EQ(Estado().CajaActual, "   4");
  EXPECT_EQ(Estado().UnidadNegocioActual, "   1");
  EXPECT_EQ(v->result(), QDialog::Accepted);
}

TEST_P(Unidades, UnUsuarioSinUnidadPropia) {
  Usuario("JEFE", "x", ", ADMINCENTRAL", ", 1");
  Usuario("ANA", "x");
  ModGlobal::Estado().UsuarioActual = "JEFE";
  EXPECT_EQ(Lista(Abre()->cboUNegocio), (QStringList{"   1 CASA CENTRAL", "   2 SUCURSAL", "   3 DEPOSITO"}));

  ModGlobal::Estado().UsuarioActual = "ANA";
  // The session starts with values that no list offers, so that the empty strings checked below
  // prove they were overwritten: with nothing to choose, going on clears both.
  Estado().CajaActual = "   9";
  Estado().UnidadNegocioActual = "   9";
  auto v = Abre();
  EXPECT_EQ(v->cboUNegocio->count(), 0);
  EXPECT_EQ(v->cboCaja->count(), 0);
  v->cmdSiguiente_Click();
  EXPECT_EQ(Estado().CajaActual, "");
  EXPECT_EQ(Estado().UnidadNegocioActual, "");
}

TEST_P(Unidades, PuntosDeVentaElectronicos) {
  Usuario("ANA", "x", ", UNEGOCIO", ", '   2'");
  ModGlobal::Estado().UsuarioActual = "ANA";
  // 0005 is the PDV of unit 2; 0003 is offered only when a key names it.
  EXPECT_EQ(Lista(Abre(true)->CboPDV), QStringList{"0005"});
  Fila("DATOS", "PV_EFACTURA3", QString(" 0003 "));
  // The key was written straight to the table after the first form had read the configuration, so
  // the cached values must be dropped for the second form to see it.
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  EXPECT_EQ(Ordenada(Abre(true)->CboPDV), (QStringList{"0003", "0005"}));
}

TEST_P(Unidades, ElLlamadorEligeElPuntoDeVentaYLoLee) {
  Usuario("ANA", "x", ", UNEGOCIO, IDCAJA", ", '   2', '   2'");
  ModGlobal::Estado().UsuarioActual = "ANA";
  auto v = Abre();
  // The caller picks the point of sale before showing the form. `Mostrar` must keep that choice,
  // and the combo must still be readable after the form has been accepted.
  v->CboPDV->setCurrentIndex(v->CboPDV->findText("0005"));
  operador.GuionModal(session::FrmUnegocio::kNombre, [](QObject* o) {
    auto* f = qobject_cast<session::FrmUnegocio*>(o);
    f->cmdSiguiente_Click();
    return f->result();
  });
  EXPECT_EQ(v->Mostrar(), QDialog::Accepted);
  EXPECT_EQ(v->CboPDV->currentText().trimmed(), "0005");
  EXPECT_EQ(Estado().CajaActual, "   2");
  EXPECT_EQ(Estado().UnidadNegocioActual, "   2");
  // An entry is the code cut to four characters, a blank and the description, which is the form
  // that lets the code be taken back from the start of the text.
  EXPECT_EQ(session::FrmUnegocio::Entrada("12345", "X"), "1234 X");
}

QX_MOTORES(Ventanas);
// GoogleTest instantiates parameterized cases per suite, so the derived fixture needs a line of
// its own; the one for `Ventanas` does not cover it.
QX_MOTORES(Unidades);

}  // namespace
