/*
 * Lists the program's users, checks the typed password of the chosen one and hands the session
 * over to that user. The constructor builds the window and runs Form_Load, which fills the list;
 * Aceptar, or Enter in the password box, reads the chosen user's row again and verifies the
 * password against it. Only a match writes the user and cash box into the session and closes the
 * window; after a wrong password it stays open for another try. Load and click share the recordset
 * rs_.
 */
#include "session/widgets/Frm_LoginV.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/PasswordHash.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"

namespace session {

namespace {
constexpr int kErrValorPropiedad = 380;
constexpr int kTeclaEnter = 13;

data::DB_Dll& Principal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

// Uses the widget's present size, so that must be final before the call. In a free area of 1920 by
// 1040 starting at 0,0, a window of 400 by 300 moves to 760,370. Without a primary screen it stays
// where it is.
void Centra(QWidget* w) {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->availableGeometry();
    w->move(r.center() - w->rect().center());
  }
}
}  // namespace

const QString Frm_LoginV::kNombre = QStringLiteral("Frm_LoginV");

Frm_LoginV::Frm_LoginV(QWidget* parent) : QDialog(parent) {
  setObjectName(kNombre);
  setWindowTitle(QStringLiteral("Introduzca contraseña"));
  // Naming the hints one by one leaves the title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  auto* principal = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  auto* arriba = new QVBoxLayout(Frame1);
  auto* titulo = new QHBoxLayout;
  Image1 = new QLabel(Frame1);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
  Label1 = new QLabel(QStringLiteral("Usuarios del Sistema"), Frame1);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label1->setAlignment(Qt::AlignCenter);
  titulo->addWidget(Image1);
  titulo->addWidget(Label1, 1);
  arriba->addLayout(titulo);
  LstUsuarios = new QListWidget(Frame1);
  arriba->addWidget(LstUsuarios);
  principal->addWidget(Frame1);

  Frame2 = new QGroupBox(this);
  auto* abajo = new QHBoxLayout(Frame2);
  Label2 = new QLabel(QStringLiteral("Contraseña"), Frame2);
  txtContrasenia = new QLineEdit(Frame2);
  txtContrasenia->setEchoMode(QLineEdit::Password);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), Frame2);
  CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), Frame2);
  // In a QDialog, Enter also clicks an auto-default button. As returnPressed already leads to
  // CmdAceptar_Click, leaving this on would run the check twice for one key press.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);
  abajo->addWidget(Label2);
  abajo->addWidget(txtContrasenia, 1);
  abajo->addWidget(CmdAceptar);
  abajo->addWidget(CmdCancelar);
  principal->addWidget(Frame2);

  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(txtContrasenia, &QLineEdit::returnPressed, this, [this] {
    int tecla = kTeclaEnter;
    txtContrasenia_KeyPress(tecla);
  });
  // Comes before Form_Load, whose first step centres the window by its size.
  setFixedSize(sizeHint());

  Form_Load();
}

Frm_LoginV::~Frm_LoginV() = default;

void Frm_LoginV::Form_Load() {
  data::DB_Dll& db = Principal();
  const std::vector<data::Paso> pasos = {
      [&] {
        data::ServiciosDatos::Actual().Generales().AsignaIconoFormulario(this);
        Centra(this);
        return true;
      },
      [&] {
        if (rs_.State() != ado::adStateClosed) rs_.Close();
        QString sql = QStringLiteral("SELECT * FROM TA_USUARIOS WHERE SISTEMA = 'KV000PR' AND ESGRUPO = 0 ORDER BY NOMBRE");
        db.AbrirRecordset(sql, rs_, &db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        return true;
      },
      [&] {
        LstUsuarios->clear();
        if (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
          while (!rs_.Eof()) {
            LstUsuarios->addItem(util::TextoCampo(rs_.Fields(QStringLiteral("Nombre"))));
            rs_.MoveNext();
          }
          // Preselects the first user, so a password can be accepted without touching the list.
          // With no rows there is no current item, and Aceptar answers that no user is selected.
          LstUsuarios->setCurrentRow(0);
        }
        return true;
      },
      [&] {
        db.CierraRecordset(rs_);
        return true;
      },
  };
  // Error 380 lets the load go on with the next step; any other error ends it, and then the step
  // that closes rs_ may not run.
  data::CorrerPasos(pasos, [this](const data::ErrorCapturado& e, int) {
    if (e.numero == kErrValorPropiedad) return data::Tras::Seguir;
    bool a = true, b = true;
    try {
      data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, a, b);
    } catch (const std::exception&) {
      // The window's style is a courtesy: one that cannot be applied leaves the list as it is; the routine
      // leaves anyway.
    }
    return data::Tras::Salir;
  });
}

void Frm_LoginV::CmdAceptar_Click() {
  ui::Operador& operador = ui::Operador::Actual();
  QListWidgetItem* elegido = LstUsuarios->currentItem();
  const QString nombre = elegido ? elegido->text().trimmed() : QString();
  if (nombre.isEmpty()) {
    operador.MsgBox(QStringLiteral("No ha seleccionado un Usuario"), ui::vbCritical, QStringLiteral("Contraseñas"));
    return;
  }
  data::DB_Dll& db = Principal();
  try {
    // The load may have ended early with the recordset still open, so it is closed before being
    // used again.
    if (rs_.State() != ado::adStateClosed) rs_.Close();
    QString sql = QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ") + db.SQLValue(vb::Variant(nombre)) +
                  QStringLiteral(" AND SISTEMA = 'KV000PR'");
    db.AbrirRecordset(sql, rs_, &db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs_.State() == ado::adStateClosed) return;  // the data layer has reported the failure

    // Stays false when the query finds no row, so a user deleted since the list was filled gets
    // the same message as a wrong password.
    bool valida = false;
    if (!rs_.Eof()) {
      // Filled before the password is checked: after a failed try it names the user who was tried,
      // and OK tells whether the change took place.
      Usuario = util::TextoCampo(rs_.Fields(QStringLiteral("Nombre"))).trimmed();
      // Letter case does not count: the stored hash is of the upper-cased password.
      valida = util::VerifyPassword(txtContrasenia->text().toUpper(),
                                    util::TextoCampo(rs_.Fields(QStringLiteral("Password"))));
      OK = valida;
      Cancelar = false;
    }
    if (!valida) {
      operador.MsgBox(QStringLiteral("Clave Incorrecta"), ui::vbInformation, QStringLiteral("Atención"));
      db.CierraRecordset(rs_);
      return;
    }
    data::SesionDatos::Actual().UsuarioActual = Usuario.trimmed();
    // IdCaja comes from the same row as the password, so rs_ may be closed only after this read.
    EstadoConfiguracion::Actual().CajaActual =
        util::CodigoSQL(util::TextoCampo(rs_.Fields(QStringLiteral("IdCaja"))), 4);
    // Keeps the letter case as typed, while the check used the upper-cased, untrimmed text: " abc"
    // is verified as " ABC" and kept here as "abc".
    Clave = txtContrasenia->text().trimmed();
    db.CierraRecordset(rs_);
    accept();
  } catch (const std::exception&) {
    // The click ends; the reads report their own failures.
    db.CierraRecordset(rs_);
  }
}

// Leaves the session's user and cash box as they were; only the result fields change.
void Frm_LoginV::CmdCancelar_Click() {
  Cancelar = true;
  OK = false;
  reject();
}

void Frm_LoginV::txtContrasenia_KeyPress(int& KeyAscii) {
  if (KeyAscii == kTeclaEnter) CmdAceptar_Click();
}

int Frm_LoginV::Mostrar() { return ui::Operador::Actual().ShowModal(this, kNombre); }

}  // namespace session
