/*
 * Runs the operating-date dialog, from the proposed date to the one stored in the session.
 * Form_Load asks UltimaFecha for the proposal, which also creates the day row when it is missing.
 * A key that leaves the field goes through CampoValida and the ACEPTAR button through
 * CmdSearch_Click; both end in ValidaFhOperativa, which reports a refusal only through HayError.
 * Only CmdSearch_Click writes the session's date and sets Aceptar, and Form_Unload reads Aceptar
 * to decide whether closing the window also ends the program. The constructor just builds the
 * controls, so Form_Load has to be called before the window is shown.
 */
#include "cash/widgets/FrmFhOperativa.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "cash/widgets/TecladoCaja.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"

namespace cash {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Texto(const QString& v) { return Db().SQLValue(vb::Variant(v)); }

// The first row's columns of a query, or nothing (no row, or the read failed: the access layer
// reported it).
std::vector<vb::Variant> Fila(const QString& sql) {
  ado::Recordset rs;
  Db().AbrirRecordset(sql, rs);
  std::vector<vb::Variant> fila;
  // A failed read leaves the recordset unopened. The caller then gets the same empty vector as for
  // no row, so it cannot tell the two apart.
  if (rs.State() != ado::adStateOpen) return fila;
  if (!rs.Eof())
    for (int i = 0; i < rs.Fields().Count(); ++i) fila.push_back(rs.Fields(i).Value());
  Db().CierraRecordset(rs);
  return fila;
}
QString TextoDe(const vb::Variant& v) { return util::TextoCampo(v); }
bool EsFecha(const QString& t) { return vb::IsDate(vb::Variant(t)); }
QDateTime FechaHora(const vb::Variant& v) { return vb::Variant(vb::CDate(v)).ToDateTime(); }
QDate FechaDe(const QString& t) { return FechaHora(vb::Variant(t)).date(); }
QString Dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

FrmFhOperativa::FrmFhOperativa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFhOperativa"));
  setWindowTitle(QStringLiteral("Fecha Operativa"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont fuente(QStringLiteral("Segoe UI"));
  setFont(fuente);
  resize(420, 300);
  auto* exterior = new QVBoxLayout(this);
  LblWordmark1 = new QLabel(QStringLiteral("QUIV"), this);
  LblWordmark2 = new QLabel(QStringLiteral("GESTIÓN"), this);
  for (QLabel* l : {LblWordmark1, LblWordmark2}) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(21.75);
    l->setFont(f);
  }
  auto* marcas = new QHBoxLayout;
  marcas->addWidget(LblWordmark1);
  marcas->addWidget(LblWordmark2);
  marcas->addStretch();
  exterior->addLayout(marcas);
  FramePanel = new QFrame(this);
  FramePanel->setObjectName(QStringLiteral("FramePanel"));
  FramePanel->setFrameShape(QFrame::NoFrame);
  FramePanel->setAutoFillBackground(true);
  auto* panel = new QVBoxLayout(FramePanel);
  LblTit8 = new QLabel(QStringLiteral("FECHA OPERATIVA"), FramePanel);
  LblTit8->setObjectName(QStringLiteral("LblTit8"));
  LblTit8->setAlignment(Qt::AlignCenter);
  QFont ft = LblTit8->font();
  ft.setBold(true);
  ft.setPointSizeF(11.25);
  LblTit8->setFont(ft);
  auto* fecha = new QLineEdit(FramePanel);
  fecha->setObjectName(QStringLiteral("txtFields0"));
  fecha->setProperty("DataField", QStringLiteral("FHOPERATIVA"));
  fecha->setProperty("Tag", QStringLiteral("fecha"));
  fecha->setProperty("Index", 0);
  fecha->setAlignment(Qt::AlignCenter);
  fecha->setMaxLength(10);
  QFont ff = fecha->font();
  ff.setPointSizeF(14.25);
  fecha->setFont(ff);
  // The filter is what makes Enter and the other advance keys check the date before the focus
  // moves.
  fecha->installEventFilter(this);
  txtFields.push_back(fecha);
  CmdSearch = new QPushButton(QStringLiteral("ACEPTAR"), FramePanel);
  CmdSearch->setObjectName(QStringLiteral("CmdSearch"));
  CmdSearch->setToolTip(QStringLiteral("Continuar"));
  // Without this, Enter in the date field would make the dialog press the button, beside the
  // field's own handling of that key.
  CmdSearch->setAutoDefault(false);
  QFont fb = CmdSearch->font();
  fb.setBold(true);
  fb.setPointSizeF(11.25);
  CmdSearch->setFont(fb);
  panel->addWidget(LblTit8);
  panel->addWidget(fecha);
  panel->addWidget(CmdSearch);
  exterior->addStretch();
  exterior->addWidget(FramePanel, 0, Qt::AlignCenter);
  exterior->addStretch();
  connect(CmdSearch, &QPushButton::clicked, this, [this] { CmdSearch_Click(); });
}

void FrmFhOperativa::Form_Load() {
  txtFields[0]->setText(Dia(UltimaFecha()));
  forms::AplicarEstiloFormulario(this);
  // The look: each step is passed over when it cannot be done (a missing picture leaves none).
  const QString fondo = util::CarpetaPrograma() + QStringLiteral("FhOperativa_fondo.gif");
  QPalette p = palette();
  if (QFile::exists(fondo)) {
    const QPixmap imagen(fondo);
    // Scaled to the fixed size of the window, because a brush would otherwise repeat or cut the
    // picture.
    if (!imagen.isNull()) p.setBrush(QPalette::Window, imagen.scaled(size()));
  } else {
    p.setColor(QPalette::Window, QColor(0, 120, 215));
  }
  setPalette(p);
  QPalette panel = FramePanel->palette();
  panel.setColor(QPalette::Window, Qt::white);
  FramePanel->setPalette(panel);
  LblTit8->setStyleSheet(QStringLiteral("color: rgb(0,102,204); background: transparent;"));
  CmdSearch->setStyleSheet(QStringLiteral("background-color: rgb(0,120,215); color: white; padding: 6px 18px;"));
  for (QLabel* l : {LblWordmark1, LblWordmark2}) l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

// Proposes the day of the latest sale, or the server's day when there are no sales, and moves on
// one day when that day is closed. With a last sale on 14/06/2026 and that day closed, it gives
// 15/06/2026; with the day still open, 14/06/2026.
QDate FrmFhOperativa::UltimaFecha() {
  const auto ultima =
      Fila(QStringLiteral("SELECT MAX(FECHA) AS FECHA FROM v_mv_cpte WITH(NOLOCK) WHERE TC IN ('tk', 'tkfc', 'fp', 'fc')"));
  // MAX gives a row even when no sale matches, with a null in it, so the null is tested as well as
  // the empty result.
  QDate fecha = !ultima.empty() && !ultima[0].IsNull() ? FechaHora(ultima[0]).date() : ModGlobal::FechaServidor().date();
  if (!Fila(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB WITH(NOLOCK) WHERE FECHA = ") + Texto(Dia(fecha)) +
            QStringLiteral(" AND CERRADA = 1"))
           .empty())
    fecha = fecha.addDays(1);
  // The day row has to exist for the later checks and the day's close to find it; it is created
  // without CERRADA, which ValidaFhOperativa reads as open.
  if (Fila(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB WITH(NOLOCK) WHERE FECHA = ") + Texto(Dia(fecha))).empty()) {
    Db().gCnn.Errors().Clear();
    Db().EjecutaConsultaSQL(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA) VALUES (") + Texto(Dia(fecha)) +
                            QStringLiteral(")"));
    // Another workstation may have made the same day row at the same moment: it exists then, as
    // wanted, and its key refused the second one.
  }
  return fecha;
}

// Checks the date in the field against the sales close and the closed days, which refuse it
// through HayError, and then gives two warnings that leave HayError alone. It never clears
// HayError, so a caller resets it first. The text must already be known to be a date, because it
// is converted without a test; both callers make that test.
void FrmFhOperativa::ValidaFhOperativa() {
  ui::Operador& op = ui::Operador::Actual();
  const QString tecleada = txtFields[0]->text();
  const QDate fecha = FechaDe(tecleada);
  const QString cierreVentas = ModGlobal::Cfg(QStringLiteral("CIERREVENTAS"));
  // The close day itself is refused too: with CIERREVENTAS at 31/05/2026 the first date allowed is
  // 01/06/2026. A setting that is blank or no date switches the check off.
  if (EsFecha(vb::Trim(cierreVentas)) && fecha <= FechaDe(vb::Trim(cierreVentas))) {
    op.MsgBox(QStringLiteral("La fecha operativa ingresada debe ser mayor al cierre de ventas: ") + cierreVentas,
              ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    HayError = true;
    return;
  }
  const auto cerrado = Fila(QStringLiteral("SELECT USUARIO, FECHAHORA FROM V_MV_COMANDACAB WITH(NOLOCK) WHERE FECHA = ") +
                            Texto(Dia(fecha)) + QStringLiteral(" AND CERRADA = 1"));
  if (!cerrado.empty()) {
    op.MsgBox(QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!") + kCrLf + kCrLf +
                  QStringLiteral("Datos de Cierre:") + kCrLf + QStringLiteral("Usuario: ") + TextoDe(cerrado[0]) + kCrLf +
                  QStringLiteral("Fecha: ") + TextoDe(cerrado[1]),
              ui::vbCritical, QStringLiteral("Atención"));
    HayError = true;
    return;
  }
  // The latest other day still open. A null CERRADA counts as open, since rows are created without
  // a value there, and the typed day is left out so that it does not compete with itself.
  const auto abierto = Fila(QStringLiteral("SELECT MAX(FECHA) FROM V_MV_COMANDACAB WITH(NOLOCK) WHERE (CERRADA IS NULL OR "
                                           "CERRADA = 0) AND FECHA <> ") +
                            Texto(Dia(fecha)));
  const QDateTime ahora = ModGlobal::FechaServidor();
  // With no other open day the server's date takes its place, so a date in the future is warned
  // about as well.
  const QDate anterior = !abierto.empty() && !abierto[0].IsNull() ? FechaHora(abierto[0]).date() : ahora.date();
  // Only a warning. With 14/06/2026 open, typing 15/06/2026 shows it and the date can still be
  // accepted; typing 13/06/2026 shows nothing.
  if (fecha > anterior) {
    op.MsgBox(QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia ") + Dia(anterior) +
                  QStringLiteral("!!!") + kCrLf + kCrLf,
              ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
  }
  const auto ultimo = Fila(QStringLiteral("SELECT MAX(FECHAHORA) FROM V_MV_COMANDACAB WITH(NOLOCK)"));
  if (!ultimo.empty() && !ultimo[0].IsNull()) {
    const QDateTime cierre = FechaHora(ultimo[0]);
    // Clock-hour boundaries crossed from the last close to now.
    const auto hora = [](const QDateTime& t) {
      // Minutes are dropped before subtracting, so 09:59 to 10:01 counts as one hour.
      return QDateTime(t.date(), QTime(t.time().hour(), 0)).toSecsSinceEpoch() / 3600;
    };
    // A close at 10:59 read at 11:00 the next day gives 25 and warns, though just over 24 hours
    // went by; a close at 10:00 read at 10:59 the next day gives 24 and does not.
    if (hora(ahora) - hora(cierre) > 24) {
      op.MsgBox(QStringLiteral(" El ultimo cierre de caja se realizo hace mas de 24 horas,  se recomienda realizar el cierre de "
                               "caja ") +
                    kCrLf + kCrLf + QStringLiteral(" Ultimo cierre: ") + TextoDe(ultimo[0]) + kCrLf +
                    QStringLiteral(" Dato Actual: ") + TextoDe(vb::Variant(ahora)),
                ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
    }
  }
}

// The check made when a key leaves a field. Here the parameter `Texto` hides the SQL helper of the
// same name. A field with another DataField passes with HayError false.
void FrmFhOperativa::CampoValida(QLineEdit* Texto) {
  HayError = false;
  if (Texto->property("DataField").toString().compare(QLatin1String("FHOPERATIVA"), Qt::CaseInsensitive) != 0) return;
  if (!EsFecha(Texto->text())) {
    HayError = true;
    ui::Operador::Actual().MsgBox(QStringLiteral("La Fecha Ingresada no es válida!!!"), ui::vbCritical,
                                  QStringLiteral("Aviso al operador..."));
    return;
  }
  ValidaFhOperativa();
}

void FrmFhOperativa::CmdSearch_Click() {
  // Checked again here because a mouse click on the button does not go through the key handling of
  // the field.
  if (!EsFecha(txtFields[0]->text())) {
    ui::Operador::Actual().MsgBox(QStringLiteral("FECHA INCORRECTA"), ui::vbOKOnly, QCoreApplication::applicationName());
    return;
  }
  HayError = false;
  ValidaFhOperativa();
  if (HayError) {
    // The refusal has been shown and handled, so the flag does not stay raised for the next
    // action.
    HayError = false;
    return;
  }
  // The session keeps the text as typed, not a rewritten form of the date.
  ModGlobal::Estado().FechaOperativaActual = txtFields[0]->text();
  // From here on Form_Unload lets the window close without ending the program.
  Aceptar = true;
  done(QDialog::Accepted);
}

void FrmFhOperativa::Form_Unload() {
  // From the menu the window only closes: the voucher being typed stays.
  if (Aceptar || !AlIniciar) return;
  // Nothing accepted in the run: the program ends, closing the session's access record first.
  ModGlobal::FinalizaAplicacion();
  ui::TerminarPrograma();
}

bool FrmFhOperativa::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // A modifiable copy of the key, in the VB numbering that the advance helpers expect.
    int codigo = ui::CodigoTeclaVB(k->key());
    if (util::EsTeclaAvance(codigo)) {
      CampoValida(caja);
      if (HayError) return true;  // the key is dropped, the focus stays
      util::AvanzaFoco(caja, codigo);
      // The key is used up here: the focus has already moved, and passing the key on would let the
      // dialog act on it a second time.
      return true;
    }
    if (FiltraCaracter(caja, k)) return true;
  }
  if (caja && evento->type() == QEvent::FocusOut) caja->setStyleSheet(QStringLiteral("background: white; color: black;"));
  return QDialog::eventFilter(objeto, evento);
}

// Esc and the close box leave the same way: the unload's rule, then the window closes.
void FrmFhOperativa::reject() {
  // Runs before the base call, so the decision to end the program is taken while the window still
  // exists.
  Form_Unload();
  QDialog::reject();
}

void FrmFhOperativa::closeEvent(QCloseEvent* evento) {
  reject();
  evento->accept();
}

}  // namespace cash
