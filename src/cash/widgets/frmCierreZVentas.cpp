/*
 * Builds the Z close window, runs the X or Z close for the box and date it shows, and after a
 * successful Z close launches the follow-up programs and ends the application. Form_Load has to
 * run after the public inputs are set, because it fills the box list and normalises the date that
 * the later steps read back from the controls. CmdImprimir_Click loads the tpv members from the
 * configuration and ParametrosEnvio builds its text from them, so that order matters. Bold labels
 * mark the step in progress.
 */
#include "cash/widgets/frmCierreZVentas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cash/CierreAperturaCaja.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/acceso/AccesoDirecto.h"
#include "lookup/MenuExes.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Estadistica.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "voucher/form/servicios/ServiciosMenus.h"

namespace cash {

namespace {

// Asks the session state for the main connection at each use, so the window holds no reference to
// it.
data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

}  // namespace

frmCierreZVentas::frmCierreZVentas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCierreZVentas"));
  setWindowTitle(QStringLiteral("CIERRE Z"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  Label3 = new QLabel(QStringLiteral("AL REALIZAR EL CIERRE Z  YA NO PODRA FACTURAR CON ESTA FECHA."), this);
  Label4 = new QLabel(QStringLiteral("1 - SE IMPRIMIRÁ LOS TOTALES DEL DIA, TENGA PREPARADA LA IMPRESORA"), this);
  Label5 = new QLabel(QStringLiteral("2 - SI ES UN PUNTO DE VENTA - SE ENVIARÀ LA VENTA AL SERVIDOR CENTRAL"), this);
  Label6 = new QLabel(QStringLiteral("3 - SE ACTUALIZARAN LOS ARTICULOS Y  PRECIOS "), this);
  Label7 = new QLabel(QStringLiteral("NO APAGUE EL EQUIPO - PERMITA QUE EL PROCESO TERMINE\n"
                                     "AL FINALIZAR SE CERRARÁ AUTOMATICAMENTE"),
                      this);
  Label7->setAlignment(Qt::AlignCenter);
  Label7->setStyleSheet(QStringLiteral("color: white; background-color: rgb(150,80,80); font-weight: bold; padding: 6px;"));
  QFont f3 = Label3->font();
  f3.setBold(true);
  Label3->setFont(f3);
  for (QLabel* l : {Label3, Label4, Label5, Label6, Label7}) raiz->addWidget(l);
  auto* datos = new QGridLayout;
  Label1 = new QLabel(QStringLiteral("Fecha"), this);
  txtfields[0] = new QLineEdit(this);
  txtfields[0]->setObjectName(QStringLiteral("txtfields0"));
  txtfields[0]->setProperty("Tag", QStringLiteral("FECHA"));
  txtfields[0]->setProperty("Index", 0);
  txtfields[0]->setMaxLength(10);
  // The date cannot be typed here; it comes from FhOperativa through Form_Load. The text of this
  // field is still what both closes and the parameter texts read.
  txtfields[0]->setEnabled(false);
  Label2 = new QLabel(QStringLiteral("Caja"), this);
  cmbCajas = new QComboBox(this);
  cmbCajas->setObjectName(QStringLiteral("cmbCajas"));
  chkPorPantalla = new QCheckBox(QStringLiteral("Mostrar resultado por Pantalla"), this);
  chkPorPantalla->setObjectName(QStringLiteral("chkPorPantalla"));
  datos->addWidget(Label1, 0, 0);
  datos->addWidget(txtfields[0], 0, 1);
  datos->addWidget(Label2, 1, 0);
  datos->addWidget(cmbCajas, 1, 1);
  datos->addWidget(chkPorPantalla, 2, 1);
  raiz->addLayout(datos);
  auto* comandos = new QHBoxLayout;
  CmdImprimir = new QPushButton(QStringLiteral("&GENERAR CIERRE ( Z )"), this);
  CmdImprimir->setObjectName(QStringLiteral("CmdImprimir"));
  cmdCierreX = new QPushButton(QStringLiteral("Imprimir totales del día\nCierre X para cambio de turno"), this);
  cmdCierreX->setObjectName(QStringLiteral("cmdCierreX"));
  cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
  cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
  for (QPushButton* b : {CmdImprimir, cmdCierreX, cmdSalir}) {
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; switching that
    // off keeps a stray Enter from starting a close.
    b->setAutoDefault(false);
    b->setMinimumHeight(44);
    comandos->addWidget(b);
  }
  raiz->addLayout(comandos);
  connect(CmdImprimir, &QPushButton::clicked, this, [this] { CmdImprimir_Click(); });
  connect(cmdCierreX, &QPushButton::clicked, this, [this] { cmdCierreX_Click(); });
  connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

void frmCierreZVentas::Form_Load() {
  cmbCajas->clear();
  ado::Recordset rs;
  // Only the box configured for this workstation is queried, so the list does not offer the other
  // boxes. CodigoCaja puts the code in the same form that CajaElegida later returns.
  Db().AbrirRecordset(QStringLiteral("SELECT IDCAJAS, Descripcion FROM V_TA_CAJAS WITH(NOLOCK) WHERE IDCAJAS = ") +
                          Db().SQLValue(vb::Variant(CierreAperturaCaja::CodigoCaja(ModGlobal::Estado().CajaActual))),
                      rs);
  // A recordset that did not open leaves the list empty, and CajaElegida then works on an empty
  // text.
  if (rs.State() == ado::adStateOpen) {
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString caja = vb::Trim(util::TextoCampo(rs.Fields(0).Value()));
      // The code is repeated after 100 blanks, out of sight at the right end of the item, so that
      // CajaElegida can cut it from the text. Box 0001 named Salon becomes "0001 - Salon", the
      // blanks and "0001".
      cmbCajas->addItem(caja + QStringLiteral(" - ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())) + QString(100, QLatin1Char(' ')) +
                        caja);
      if (caja == vb::Trim(IdCaja)) cmbCajas->setCurrentIndex(cmbCajas->count() - 1);
    }
    Db().CierraRecordset(rs);
  }
  // Without a date from the caller the server's date is used, not the workstation's clock.
  if (vb::Trim(FhOperativa).isEmpty()) FhOperativa = util::TextoCampo(vb::Variant(ModGlobal::FechaServidor()));
  // A text that is not a date skips the conversion and is shown as it came.
  if (vb::IsDate(vb::Variant(FhOperativa)))
    FhOperativa = vb::Variant(vb::CDate(vb::Variant(FhOperativa))).ToDateTime().toString(QStringLiteral("dd/MM/yyyy"));
  txtfields[0]->setText(FhOperativa);
  forms::AplicarEstiloFormulario(this);
}

QString frmCierreZVentas::CajaElegida() const {
  // The last five characters of "0001 - Salon", 100 blanks and "0001" are a blank and "0001";
  // trimming leaves the code. This depends on the item layout made in Form_Load, so change both
  // together.
  return CierreAperturaCaja::CodigoCaja(vb::Trim(vb::Right(cmbCajas->currentText(), 5)));
}

// Works on a copy of the label's font so that only the weight changes and family and size stay.
void frmCierreZVentas::Negrita(QLabel* label, bool negrita) {
  QFont f = label->font();
  f.setBold(negrita);
  label->setFont(f);
}

void frmCierreZVentas::cmdCierreX_Click() {
  PorPantalla = chkPorPantalla->isChecked();
  IdCaja = CajaElegida();
  // The first argument false asks for the X close. The result is not looked at and the window
  // stays open, since the day goes on after a change of shift.
  CierreAperturaCaja::CierreZ(false, IdCaja, txtfields[0]->text(), PorPantalla);
}

// Describes the main connection, the date on show and the logged-in user as "@name=value" pieces
// separated by semicolons. The box sent is the session's CajaActual, not the one chosen in the
// list.
QString frmCierreZVentas::ParametrosInformes() const {
  auto& e = ModGlobal::Estado();
  const data::DB_Dll& db = e.DbDllPrincipal();
  return QStringLiteral(" ; @server=") + db.gServidor + QStringLiteral("; @dbname=") + db.gDBName +
         QStringLiteral("; @usuario=") + db.gUsuario + QStringLiteral("; @Password=") + db.gUserPassWord +
         QStringLiteral("; @ParametroAdicional=CONVERTIRFP_AUTO; @FechaOperativa=") + txtfields[0]->text() +
         QStringLiteral("; ") + data::acceso::kFichaSuite + QStringLiteral(" ; @UsuarioLogeado = ") + e.UsuarioActual +
         QStringLiteral("; @Caja=") + e.CajaActual + QStringLiteral(";");
}

// Needs the tpv members filled by CmdImprimir_Click; called earlier, or after the password has
// been cleared there, the text lacks those values. The server and database are those of the
// central connection, not the main one.
QString frmCierreZVentas::ParametrosEnvio(bool maestros) const {
  const auto& e = ModGlobal::Estado();
  QString t = QStringLiteral(" ; @server=") + tpvServer_ + QStringLiteral("; @dbname=") + tpvDbName_ +
              QStringLiteral("; @usuario=") + tpvUsuario_ + QStringLiteral("; @Password=") + tpvPassword_;
  if (maestros) {
    // The master data run carries no operating date; the sales run does, because it sends one day.
    // With code 7 the additional parameter is "ENVIODEMAESTRO @7" here and "47" in the other
    // branch.
    t += QStringLiteral("; @ParametroAdicional=ENVIODEMAESTRO @") + tpvCodigo_ + QStringLiteral("; ");
  } else {
    t += QStringLiteral("; @ParametroAdicional=4") + tpvCodigo_ + QStringLiteral("; @FechaOperativa=") + txtfields[0]->text() +
         QStringLiteral(" ; ");
  }
  return t + data::acceso::kFichaSuite + QStringLiteral(" ; @UsuarioLogeado = ") + e.UsuarioActual + QStringLiteral("; @Caja=") +
         e.CajaActual + QStringLiteral(";");
}

bool frmCierreZVentas::Inicia(const QString& programa, const QString& parametros, bool espera, QString& error) const {
  shell::Services& servicios = shell::Services::Actual();
  shell::LaunchRequest pedido;
  pedido.program = programa;
  // The command line carries just the argument that tells the program to read standard input; the
  // parameter text, which includes the database password, travels in standardInput as UTF-8.
  pedido.arguments = QStringList{ModGlobal::kArgumentoEntradaEstandar};
  pedido.workingFolder = servicios.folders().ProgramFolder();
  pedido.wait = espera;
  pedido.standardInput = parametros.toUtf8();
  const shell::LaunchResult r = servicios.launcher().Launch(pedido);
  error = r.error;
  // Tells whether the program was started, not whether its work succeeded.
  return r.started;
}

bool frmCierreZVentas::CmdImprimir_Click() {
  // Both close buttons go off before the work begins, so a second click cannot start another close
  // meanwhile. The failure path below has to enable them again.
  CmdImprimir->setEnabled(false);
  cmdCierreX->setEnabled(false);
  Negrita(Label4, true);
  PorPantalla = chkPorPantalla->isChecked();
  IdCaja = CajaElegida();
  if (!CierreAperturaCaja::CierreZ(true, IdCaja, txtfields[0]->text(), PorPantalla)) {
    // The close did not go through (its failure was told): the day stays open, nothing follows.
    Negrita(Label4, false);
    ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo realizar el cierre Z. Revise el aviso anterior y vuelva a intentarlo."),
                                  ui::vbCritical, QStringLiteral("ATENCION"));
    CmdImprimir->setEnabled(true);
    cmdCierreX->setEnabled(true);
    return false;
  }
  Negrita(Label4, false);
  Negrita(Label5, true);
  const QString carpeta = shell::Services::Actual().folders().ProgramFolder();
  // The conversion runs only when the setting is SI, in upper or lower case.
  if (vb::Trim(ModGlobal::Cfg(QStringLiteral("CONVIERTE_AUTO_FPFC_CIERRE"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
    const QString programa = QDir(carpeta).filePath(ModGlobal::Estado().Instalacion.EjecutableInformesDiferidos);
    QString error;
    // This run is launched with wait set, unlike the sending below. A failed start is only
    // announced, since the Z close is already done and cannot be held back by it.
    if (!Inicia(programa, ParametrosInformes(), true, error))
      ui::Operador::Actual().MensajeTemporal(QStringLiteral("NO SE PUDO EJECUTAR ") + programa, QStringLiteral("ERROR"), 0, 20);
  }
  tpvCodigo_ = vb::Trim(ModGlobal::Cfg(QStringLiteral("TPV_CODIGO")));
  tpvServer_ = vb::Trim(ModGlobal::Cfg(QStringLiteral("TPV_SERVER")));
  // A workstation without both a code and a server has no central database to report to, so the
  // whole sending is skipped.
  if (!tpvCodigo_.isEmpty() && !tpvServer_.isEmpty()) {
    tpvDbName_ = ModGlobal::Cfg(QStringLiteral("TPV_DBNAME"));
    tpvUsuario_ = ModGlobal::Cfg(QStringLiteral("TPV_USUARIO"));
    tpvPassword_ = ModGlobal::Cfg(QStringLiteral("TPV_PASSWORD"));
    // The connection test gets working copies, so the members keep the configured values for
    // ParametrosEnvio even if the call changes its arguments.
    QString servidor = tpvServer_, base = tpvDbName_, usuario = tpvUsuario_, clave = tpvPassword_, codigo, puerto;
    if (ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave, codigo, puerto, true)) {
      const QString programa = QDir(carpeta).filePath(kProgramaEnvioTPV);
      // Sales go first and master data second. Neither launch waits, so the second program may
      // start while the first is still running.
      for (const bool maestros : {false, true}) {
        QString error;
        if (!Inicia(programa, ParametrosEnvio(maestros), false, error))
          ui::Operador::Actual().MensajeTemporal(QStringLiteral("NO SE PUDO EJECUTAR ") + programa + QStringLiteral(" 4") +
                                                     tpvCodigo_ + QStringLiteral(" ") + error,
                                                 QStringLiteral("ERROR"), 0, 20);
        // Moves the bold mark along: after the sales launch Label5 goes plain and Label6 bold, and
        // after the master data launch Label6 goes plain. A failed launch moves it too.
        Negrita(maestros ? Label6 : Label5, false);
        if (!maestros) Negrita(Label6, true);
      }
    }
    clave.fill(QLatin1Char(' '));
    tpvPassword_.fill(QLatin1Char(' '));
    tpvPassword_.clear();
  }
  // The window is hidden before the farewell message, and the session is finished before the
  // program is told to end.
  hide();
  ui::Operador::Actual().MensajeTemporal(QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"), QStringLiteral("ATENCION"), 0, 10);
  ModGlobal::FinalizaAplicacion();
  ui::TerminarPrograma();
  return true;
}

void frmCierreZVentas::cmdSalir_Click() { done(QDialog::Rejected); }

}  // namespace cash
