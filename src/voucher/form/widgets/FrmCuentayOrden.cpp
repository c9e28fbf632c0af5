/*
 * Builds a fixed-size filter dialog and turns its six text boxes into six public strings for
 * whoever showed it. One table, kCampos, drives the creation, layout order and tab order of the
 * boxes, and stores on each the properties that the later steps read back. Getting the focus
 * records a box in CampoActual, and the lookup works on that box even after a button has taken the
 * focus. Keys pass through Form_KeyDown first, which zeroes the code of a key it has used so that
 * its callers stop there.
 */
#include "voucher/form/widgets/FrmCuentayOrden.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "controls/widgets/EventosControl.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"

namespace voucher {

namespace {

// Design measures are in twips; at 96 dots per inch a pixel is 1440 / 96 = 15 of them, so a button
// of 1230 x 1020 becomes 82 x 68 pixels.
constexpr int kTwips = 15;
// These are Visual Basic key codes, not Qt::Key values, so a Qt key has to go through
// util::CodigoTeclaVb before it is compared with them.
constexpr int kF2 = 113, kF5 = 116, kEsc = 27, kEnter = 13;

// The fields top to bottom: index, label, DataField, lookup kind, maximum length (0: none).
struct DefCampo {
  int indice;
  const char* rotulo;
  const char* dataField;
  const char* tag;
  int largo;
};
// The rows stand in screen order, which is not index order: Familia (5) comes before Proveedor
// (3). The index picks the slot in txtFields, so moving a row changes the tab order but not which
// box a handler receives.
constexpr DefCampo kCampos[] = {
    {0, "Fecha Desde:", "FDESDE", "FECHA", 10},        {1, "Hasta:", "FHASTA", "FECHA", 10},
    {2, "Rubros:", "RUBROS", "TA_RUBROS", 0},          {5, "Familia:", "FAMILIA", "V_TA_FAMILIAS", 0},
    {3, "Proveedor:", "PROVEEDOR", "vt_proveedores", 0}, {4, "U.Negocio:", "UNEGOCIO", "V_TA_UNIDADNEGOCIO", 0},
};

QToolButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QStyle::StandardPixmap imagen) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setText(texto);
  b->setIcon(padre->style()->standardIcon(imagen));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // The design's size, wider when the caption needs it in the window's font.
  b->setFixedSize(std::max(1230 / kTwips, b->fontMetrics().horizontalAdvance(texto) + 16), 1020 / kTwips);
  // A click on the button takes the focus from the box, so the box loses it before the click
  // handler runs; cmdConsultar_Click relies on CampoActual for that reason.
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

// The chosen values of a multiple lookup, each trimmed, joined by `separador`.
QString Elegidos(const QStringList& valores, const QString& separador) {
  QStringList elegidos;
  for (const QString& v : valores) elegidos << v.trimmed();
  return elegidos.join(separador);
}

}  // namespace

// The boxes must exist before the grid, the tab order and the event wiring use them, and the
// window size is taken once everything is in the layout.
FrmCuentayOrden::FrmCuentayOrden(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCuentayOrden"));
  setWindowTitle(QStringLiteral("Filtros de Carga"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* todo = new QVBoxLayout(this);
  auto* botones = new QHBoxLayout;
  cmdAceptar = Boton(this, "cmdAceptar", QStringLiteral("[F2] Aceptar"), QStyle::SP_DialogApplyButton);
  cmdConsultar = Boton(this, "cmdConsultar", QStringLiteral("[F5] Consultar"), QStyle::SP_FileDialogContentsView);
  cmdSalir = Boton(this, "cmdSalir", QStringLiteral("[Esc] Salir"), QStyle::SP_DialogCloseButton);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdConsultar);
  botones->addWidget(cmdSalir);
  botones->addStretch(1);
  todo->addLayout(botones);

  fraFiltros = new QGroupBox(QStringLiteral("Filtros de Selección"), this);
  fraFiltros->setObjectName(QStringLiteral("fraFiltros"));
  auto* grilla = new QGridLayout(fraFiltros);
  // DataField is what Campo searches by, Tag selects the lookup, and Index lets cmdConsultar_Click
  // get from a box back to its number.
  for (const DefCampo& c : kCampos) {
    auto* caja = new QLineEdit(fraFiltros);
    caja->setObjectName(QStringLiteral("txtFields_%1").arg(c.indice));
    caja->setProperty("DataField", QString::fromLatin1(c.dataField));
    caja->setProperty("Tag", QString::fromLatin1(c.tag));
    caja->setProperty("Index", c.indice);
    // Zero stands for no limit and has to be skipped, because setMaxLength(0) would let nothing be
    // typed.
    if (c.largo > 0) caja->setMaxLength(c.largo);
    txtFields[c.indice] = caja;
    lblFields[c.indice] = new QLabel(QString::fromLatin1(c.rotulo), fraFiltros);
    lblFields[c.indice]->setObjectName(QStringLiteral("lblFields_%1").arg(c.indice));
  }
  // The two dates share the first line; every other field has a line of its own.
  grilla->addWidget(lblFields[0], 0, 0);
  grilla->addWidget(txtFields[0], 0, 1);
  grilla->addWidget(lblFields[1], 0, 2);
  grilla->addWidget(txtFields[1], 0, 3);
  int linea = 1;
  // This repeats the order of kCampos after the two dates; change both together, or Tab will jump
  // between lines.
  for (int i : {2, 5, 3, 4}) {
    grilla->addWidget(lblFields[i], linea, 0);
    grilla->addWidget(txtFields[i], linea, 1, 1, 3);
    ++linea;
  }
  // The sample has one digit more than the ten characters a date box accepts, and the 12 pixels
  // leave room for the frame and margins.
  const int ancho = txtFields[0]->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12;
  txtFields[0]->setFixedWidth(ancho);
  txtFields[1]->setFixedWidth(ancho);
  todo->addWidget(fraFiltros);
  // The design size, 284 x 210 pixels, is a minimum: a larger font raises sizeHint() and the
  // window grows with it instead of cutting its contents.
  setFixedSize(std::max(4260 / kTwips, sizeHint().width()), std::max(3150 / kTwips, sizeHint().height()));

  // The tab order top to bottom, then the buttons.
  QWidget* anterior = nullptr;
  // setTabOrder links two widgets at a time, so each box is tied to the one before it; the first
  // has none, and the last is tied to the buttons below.
  for (const DefCampo& c : kCampos) {
    if (anterior) setTabOrder(anterior, txtFields[c.indice]);
    anterior = txtFields[c.indice];
  }
  setTabOrder(anterior, cmdAceptar);
  setTabOrder(cmdAceptar, cmdConsultar);
  setTabOrder(cmdConsultar, cmdSalir);

  // The index is captured by value because i is gone when the events arrive. Key codes go by
  // reference, so a handler can change or cancel the key.
  for (int i = 0; i < static_cast<int>(txtFields.size()); ++i) {
    controls::EventosControl::Conecta(
        txtFields[i], {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                       .KeyPress = [this, i](int& k) { TXTFIELDS_KeyPress(i, k); },
                       .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                       .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); }});
  }
  connect(cmdAceptar, &QToolButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdConsultar, &QToolButton::clicked, this, [this] { cmdConsultar_Click(); });
  connect(cmdSalir, &QToolButton::clicked, this, [this] { cmdSalir_Click(); });
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

// The name must be one of the DataField values in kCampos, since the index found goes straight
// into the array.
QLineEdit* FrmCuentayOrden::Campo(const QString& campo) const {
  return txtFields[util::AsistenteControles::IndicePorCampo(campo, txtFields)];
}

// The texts are copied before the dates are checked, so a refused attempt has already filled them;
// the window stays open and the next attempt overwrites them.
void FrmCuentayOrden::cmdAceptar_Click() {
  FDesde = Campo(QStringLiteral("FDesde"))->text();
  FHasta = Campo(QStringLiteral("FHASTA"))->text();
  Rubros = Campo(QStringLiteral("RUBROS"))->text();
  Proveedor = Campo(QStringLiteral("Proveedor"))->text();
  UNegocio = Campo(QStringLiteral("Unegocio"))->text();
  // The family lookup joins its codes with a comma and a space, so "01, 02" leaves here as
  // "01,02", the form the other lists already have. Only the copy changes, not the box.
  Familia = Campo(QStringLiteral("FAMILIA"))->text().remove(QLatin1Char(' '));
  if (vb::IsDate(vb::Variant(FHasta)) && vb::IsDate(vb::Variant(FDesde))) {
    hide();
    done(QDialog::Accepted);
    return;
  }
  ui::Operador::Actual().MsgBox(QStringLiteral("Debe ingresar un formato de fecha válido!!!"), ui::vbInformation,
                                QStringLiteral("Aviso al Usuario"));
}

// Does nothing until some box has had the focus. Otherwise the tag of CampoActual chooses the
// lookup, its result is written to the box, and a simulated Enter follows.
void FrmCuentayOrden::cmdConsultar_Click() {
  QLineEdit* caja = CampoActual;
  if (!caja) return;
  // The upper case matters: the supplier tag is stored as "vt_proveedores" and compared below as
  // "VT_PROVEEDORES".
  const QString tag = caja->property("Tag").toString().toUpper();
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  // Every statement of the lookup is skipped when it fails: the field keeps what the completed
  // ones wrote, and the Enter below still runs.
  const auto consulta = [&](const QString& fuente, const char* campo, bool multiple, bool arbol, const QString& defecto) {
    data::IgnoraErrores([&] {
      if (multiple) cons.Checks = true;
      cons.CampoDevuelto = QString::fromLatin1(campo);
      QString busqueda, donde;
      cons.ConsultaSearch(fuente, nullptr, QString(), busqueda, donde, QString(), arbol, defecto);
    });
  };
  if (tag == QLatin1String("V_TA_FAMILIAS")) {
    // The only lookup that passes the box's present text along as the default, and the only one
    // shown as a tree.
    consulta(QStringLiteral("SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA "), "IDFAMILIA", true, true,
             caja->text());
    data::IgnoraErrores([&] {
      // Without a list of values the box keeps its text.
      if (cons.Valores) caja->setText(Elegidos(*cons.Valores, QStringLiteral(", ")));
    });
  } else if (tag == QLatin1String("FECHA")) {
    data::IgnoraErrores([&] { caja->setText(util::PideFecha()); });
  } else if (tag == QLatin1String("VT_PROVEEDORES")) {
    consulta(QStringLiteral("VT_PROVEEDORES"), "codigo", false, false, QString());
    data::IgnoraErrores([&] { caja->setText(vb::CStr(cons.ValorDevuelto)); });
  } else if (tag == QLatin1String("V_TA_UNIDADNEGOCIO") || tag == QLatin1String("TA_RUBROS")) {
    // Both lists work alike except for source and code column. The rubros tag is "TA_RUBROS" while
    // the source searched is "V_TA_RUBROS".
    const bool unidad = tag == QLatin1String("V_TA_UNIDADNEGOCIO");
    consulta(unidad ? QStringLiteral("V_TA_UNIDADNEGOCIO") : QStringLiteral("V_TA_RUBROS"), unidad ? "CODIGO" : "IDRUBRO",
             true, false, QString());
    data::IgnoraErrores([&] {
      if (cons.Valores) caja->setText(Elegidos(*cons.Valores, QStringLiteral(",")));
    });
  }
  // The field then behaves as after the operator's Enter in it.
  const int indice = caja->property("Index").toInt();
  // A variable is needed because the handler takes the code by reference. Enter is not one of
  // Form_KeyDown's keys, so it reaches TeclaAbajoCampo.
  int enter = kEnter;
  data::IgnoraErrores([&] { TXTFIELDS_KeyDown(indice, enter, 0); });
}

// Empty dates tell the caller that nothing was accepted. Clearing them also removes what a refused
// Aceptar had copied; the other four texts are left alone.
void FrmCuentayOrden::cmdSalir_Click() {
  FDesde.clear();
  FHasta.clear();
  hide();
  done(QDialog::Rejected);
}

// cmdSalir_Click ends in done(), not in reject(), so this does not call itself.
void FrmCuentayOrden::reject() { cmdSalir_Click(); }

void FrmCuentayOrden::Form_KeyDown(int& KeyCode, int) {
  // The copy is needed because KeyCode is zeroed before the comparisons that choose the action.
  const int tecla = KeyCode;
  if (tecla != kF2 && tecla != kF5 && tecla != kEsc) return;
  KeyCode = 0;
  if (tecla == kF2) cmdAceptar_Click();
  if (tecla == kF5) cmdConsultar_Click();
  if (tecla == kEsc) cmdSalir_Click();
}

// The keys that reach the window itself (the focus on a button).
void FrmCuentayOrden::keyPressEvent(QKeyEvent* evento) {
  int codigo = util::CodigoTeclaVb(evento->key());
  Form_KeyDown(codigo, 0);
  // A used key must not reach QDialog, whose own handling of Esc would call reject() and leave a
  // second time.
  if (codigo == 0) return;
  QDialog::keyPressEvent(evento);
}

void FrmCuentayOrden::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = txtFields[Index];
  caja->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);"));
  // With the whole text selected, the first character typed replaces it.
  caja->setSelection(0, static_cast<int>(caja->text().size()));
  CampoActual = caja;
}

// CampoActual is left as it is, so the Consultar button still knows which box to fill.
void FrmCuentayOrden::TXTFIELDS_LostFocus(int Index) {
  txtFields[Index]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
}

void FrmCuentayOrden::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  Form_KeyDown(KeyCode, Shift);
  // Zero means the window has used the key; going on would hand the box a key already acted upon.
  if (KeyCode == 0) return;
  util::AsistenteControles::TeclaAbajoCampo(txtFields[Index], KeyCode);
}

void FrmCuentayOrden::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  util::AsistenteControles::FiltraTecla(txtFields[Index], KeyAscii);
}

}  // namespace voucher
