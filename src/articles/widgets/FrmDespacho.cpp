/*
 * Builds and runs a small modal dialog whose three strings travel from the caller into text boxes
 * and back. DespachoVentana fills the public strings, Form_Load copies them to the boxes and picks
 * the full or the expiry-date layout, and CmdAceptar_Click copies the boxes back before it checks
 * them. Cancelling in whatever way empties the strings, and that is how the caller learns of it.
 * One event filter on the child widgets handles the keys, and the origin's description is looked
 * up again when its code is validated. The strings must be set before Form_Load, because the
 * layout is chosen from Aduana there.
 */
#include "articles/widgets/FrmDespacho.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/vb/Conversion.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {
const QString kAtencion = QStringLiteral("Atención");
// These are positions in TxtFields and also the boxes' "Index" property, which eventFilter reads
// back. They are not the screen order: the dispatch box comes first on screen and in the tab
// order.
enum { kOrigen = 0, kDespacho = 1, kAduana = 2 };
}  // namespace

// Widgets are created first, then laid out, then wired. Texts and layout set here are the full
// form; Form_Load hides or renames parts of it for a perishable.
FrmDespacho::FrmDespacho(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDespacho"));
  setWindowTitle(QStringLiteral("Información del Despacho"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const struct {
    int indice;
    const char* campo;
    int largo;
  } cajas[] = {{kOrigen, "Origen", 4}, {kDespacho, "Despacho", 25}, {kAduana, "Aduana", 50}};
  for (const auto& c : cajas) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TxtFields_%1").arg(c.indice));
    // Campo finds a box by this property, and CampoValida uses it to recognise the origin, so
    // renaming a field here means changing those callers too.
    caja->setProperty("DataField", QString::fromLatin1(c.campo));
    caja->setProperty("Index", c.indice);
    caja->setMaxLength(c.largo);
    TxtFields[c.indice] = caja;
  }
  // The numbers are positions in Label5. Positions 2 and 3 get no label and stay null, so a loop
  // over the whole array would have to test for that.
  const struct {
    int indice;
    const char* texto;
  } rotulos[] = {{4, "Despacho Nro."}, {0, "Origen"}, {1, "Aduana"}};
  for (const auto& r : rotulos) {
    auto* rotulo = new QLabel(QString::fromLatin1(r.texto), this);
    rotulo->setObjectName(QStringLiteral("Label5_%1").arg(r.indice));
    Label5[r.indice] = rotulo;
  }
  LblDesc = new QLabel(this);
  LblDesc->setObjectName(QStringLiteral("LblDesc"));
  // Design sizes are in twips, at 15 to the pixel: 2400 / 15 gives 160 pixels.
  LblDesc->setMinimumWidth(2400 / 15);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdConsultar = new QPushButton(QStringLiteral("C&onsultar"), this);
  CmdConsultar->setObjectName(QStringLiteral("CmdConsultar"));
  auto* grilla = new QGridLayout(this);
  grilla->addWidget(Label5[4], 0, 0);
  grilla->addWidget(TxtFields[kDespacho], 0, 1, 1, 3);
  grilla->addWidget(Label5[0], 1, 0);
  grilla->addWidget(TxtFields[kOrigen], 1, 1);
  grilla->addWidget(LblDesc, 1, 2);
  grilla->addWidget(CmdConsultar, 1, 3);
  grilla->addWidget(Label5[1], 2, 0);
  grilla->addWidget(TxtFields[kAduana], 2, 1, 1, 3);
  grilla->addWidget(CmdAceptar, 3, 2);
  grilla->addWidget(CmdCancelar, 3, 3);
  // The window's size follows the layout, so it shrinks by itself when Form_Load hides the origin
  // and customs rows.
  grilla->setSizeConstraint(QLayout::SetFixedSize);
  TxtFields[kOrigen]->setFixedWidth(700 / 15);
  TxtFields[kDespacho]->setMinimumWidth(3600 / 15);
  setTabOrder(TxtFields[kDespacho], TxtFields[kOrigen]);
  setTabOrder(TxtFields[kOrigen], TxtFields[kAduana]);
  setTabOrder(TxtFields[kAduana], CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);
  // This has to come after the children are created, since findChildren sees just the widgets that
  // exist now. A widget added later would not answer F2, F5 or Enter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Buttons in a QDialog take Enter by default. Turning that off leaves Enter to eventFilter,
  // which uses it to move between fields.
  for (QPushButton* b : {CmdAceptar, CmdCancelar, CmdConsultar}) b->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
}

// AsignarDatos and TomarDatos use the result without a null test, so the names they pass must
// match the table in the constructor.
QLineEdit* FrmDespacho::Campo(const QString& dataField) const {
  for (QLineEdit* c : TxtFields)
    if (vb::Igual(c->property("DataField").toString(), dataField)) return c;
  return nullptr;
}

// DespachoVentana loads the form before showing it, and the flag keeps the show from loading it
// again and overwriting the boxes.
void FrmDespacho::showEvent(QShowEvent* evento) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
}

void FrmDespacho::Form_Load() {
  cargado_ = true;
  // The icon only: a window without it still works.
  data::IgnoraErrores([this] { forms::AsignaIconoFormulario(this); });
  // The boxes are filled before the layout is chosen: the perishable branch then clears origin and
  // customs office, so the word "PERECEDERO" is not handed back to the caller as a customs office.
  AsignarDatos();
  perecedero_ = vb::Igual(vb::Trim(Aduana), "PERECEDERO");
  QLineEdit* despacho = TxtFields[kDespacho];
  if (perecedero_) {
    // Ten characters hold a date written dd/mm/yyyy. QLineEdit also cuts text it already holds, so
    // a longer value loaded just before is shortened to ten.
    despacho->setMaxLength(10);
    // eventFilter restricts typing by this tag, so the other branch has to empty it.
    despacho->setProperty("Tag", QStringLiteral("FECHA"));
    despacho->setInputMask(QString());
    Label5[4]->setText(QStringLiteral("Vencimiento"));
    for (int i : {kOrigen, kAduana}) {
      TxtFields[i]->clear();
      TxtFields[i]->setVisible(false);
    }
    for (int i : {0, 1}) {
      Label5[i]->clear();
      Label5[i]->setVisible(false);
    }
    LblDesc->setVisible(false);
    CmdConsultar->setVisible(false);
  } else {
    despacho->setMaxLength(25);
    despacho->setProperty("Tag", QString());
    Label5[4]->setText(QStringLiteral("Despacho Nro."));
  }
  // Colours and fonts only: a window without them still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
  despacho->setFocus();
}

// An unknown code is not refused: the description stays empty and the label is blanked, which is
// the sign the operator gets.
void FrmDespacho::MuestraOrigen(const QString& codigo) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  QString descripcion;
  if (db.ExisteEnTabla(QStringLiteral("v_ta_origen"), codigo, QStringLiteral("IdOrigen"), &rs, vb::Variant(8), QString(),
                       true))
    descripcion = vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("Descripcion")))));
  db.CierraRecordset(rs);
  LblDesc->setText(descripcion);
}

void FrmDespacho::AsignarDatos() {
  Campo(QStringLiteral("Despacho"))->setText(vb::Trim(Despacho));
  Campo(QStringLiteral("Origen"))->setText(vb::Trim(Origen));
  Campo(QStringLiteral("Aduana"))->setText(vb::Trim(Aduana));
  MuestraOrigen(vb::Trim(Origen));
}

// Trimming here makes a box holding just blanks count as empty in the checks of CmdAceptar_Click.
void FrmDespacho::TomarDatos() {
  Despacho = vb::Trim(Campo(QStringLiteral("Despacho"))->text());
  Origen = vb::Trim(Campo(QStringLiteral("Origen"))->text());
  Aduana = vb::Trim(Campo(QStringLiteral("Aduana"))->text());
}

void FrmDespacho::InicializaDatos() {
  Despacho.clear();
  Origen.clear();
  Aduana.clear();
}

// Fields other than the origin need no check. An empty origin returns early and leaves the
// description that was showing.
void FrmDespacho::CampoValida(QLineEdit* campo) {
  if (!campo || !vb::Igual(campo->property("DataField").toString(), "Origen")) return;
  const QString codigo = vb::Trim(campo->text());
  if (!codigo.isEmpty()) MuestraOrigen(codigo);
}

void FrmDespacho::CmdAceptar_Click() {
  TomarDatos();
  CampoValida(Campo(QStringLiteral("Origen")));
  ui::Operador& op = ui::Operador::Actual();
  // The full form needs the three values, a perishable just the date, because its other two boxes
  // were cleared and hidden. A refusal leaves the dialog open with the boxes as typed.
  if (!perecedero_ && (Despacho.isEmpty() || Origen.isEmpty() || Aduana.isEmpty())) {
    op.MsgBox(QStringLiteral("Debe completar todos los campos"), ui::vbInformation, kAtencion);
    return;
  }
  if (perecedero_ && Despacho.isEmpty()) {
    op.MsgBox(QStringLiteral("Debe completar la fecha de vencimiento"), ui::vbInformation, kAtencion);
    return;
  }
  hide();
  done(QDialog::Accepted);
}

void FrmDespacho::CmdCancelar_Click() {
  InicializaDatos();
  hide();
  done(QDialog::Rejected);
}

// Escape and the title bar's close reach QDialog through reject, so they too empty the strings.
// CmdCancelar_Click ends with done and not with reject, so the two do not call each other
// endlessly.
void FrmDespacho::reject() { CmdCancelar_Click(); }

void FrmDespacho::CmdConsultar_Click() {
  // The origins by the naming rules of the master tables, through the session's lookup engine.
  QString tabla = QStringLiteral("v_ta_origen"), descripcion, devuelto, extra;
  Def_QConsulta::NombresConsulta(tabla, descripcion, devuelto, extra);
  // If the naming rules give neither name and leave the table as it is, the query becomes "select
  // * ,IdOrigen from v_ta_origen".
  if (vb::Trim(descripcion).isEmpty()) descripcion = QStringLiteral(" * ");
  if (devuelto.isEmpty()) devuelto = QStringLiteral("IdOrigen");
  maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
  const QString elegido =
      motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(QStringLiteral("select ") + descripcion + QLatin1Char(',') + devuelto +
                                                         QStringLiteral(" from ") + tabla,
                                                     devuelto, false)))
            : QString();
  // With no engine or no choice the text is empty and the origin box is cleared. The lower-case
  // name works because Campo ignores case.
  if (QLineEdit* origen = Campo(QStringLiteral("origen"))) origen->setText(elegido);
  // Clicking the button takes the focus away from the boxes, but ultimoCampo_ follows text boxes
  // alone, so it still names the field last entered. It starts at 1, the dispatch box.
  SaleDelCampo(ultimoCampo_);
}

// The index must be 0 to 2, as it goes straight into the array. The focus moves on even when the
// origin has no description.
void FrmDespacho::SaleDelCampo(int indice) {
  QLineEdit* campo = TxtFields[indice];
  CampoValida(campo);
  focusNextChild();
}

// Focus events are noted and passed on; keys that are handled return true so the widget does not
// see them as well. F2 and F5 are tested before the field's own rules, so they also work from a
// button or a date field.
bool FrmDespacho::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  const int indice = campo ? campo->property("Index").toInt() : -1;
  if (campo && evento->type() == QEvent::FocusIn) ultimoCampo_ = indice;
  if (campo && evento->type() == QEvent::FocusOut) campo->setStyleSheet(QStringLiteral("background: white; color: black;"));
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return true;
  }
  if (tecla->key() == Qt::Key_F5) {
    CmdConsultar_Click();
    return true;
  }
  if (campo && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
    SaleDelCampo(indice);
    return true;
  }
  // The date field takes date typing only: digits and the separator.
  if (campo && campo->property("Tag").toString() == QLatin1String("FECHA") && !tecla->text().isEmpty() &&
      tecla->text().at(0).isPrint() && !tecla->text().at(0).isDigit() && tecla->text() != QLatin1String("/"))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

// The class is written with its namespace because this method has the same name and hides it.
// ShowModal's result is not used: three empty strings mean cancelled, while an accepted perishable
// returns the date with the other two empty.
void DespachoVentana::FrmDespacho(QString& despacho, QString& origen, QString& aduana) {
  articles::FrmDespacho ventana;
  ventana.Despacho = despacho;
  ventana.Origen = origen;
  ventana.Aduana = aduana;
  ventana.Form_Load();
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmDespacho"));
  despacho = ventana.Despacho;
  origen = ventana.Origen;
  aduana = ventana.Aduana;
}

}  // namespace articles
