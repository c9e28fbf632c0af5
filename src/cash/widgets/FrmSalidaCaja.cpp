/*
 * Lets the operator enter a cash withdrawal or income, checks it and saves it as a journal entry,
 * with optional printing. TxtFields holds the nine entry fields in the order of kCampos, and their
 * DataField, Tag and Index properties drive the checks, the lookups and the tracking of the
 * current field. Keys reach the fields through eventFilter, and buttons and function keys meet in
 * EjecutaComando. Grabar repeats ActualizarDatos while the number is refused; ActualizarDatos
 * validates, fills a MovimientoCaja and hands it to GrabaMovimiento. Results travel in the members
 * ErrorValidacion and NumeroDuplicado, not in return values, so they are reset before each
 * attempt. Form_Load must run after the constructor.
 */
#include "cash/widgets/FrmSalidaCaja.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cash/CierreAperturaCaja.h"
#include "cash/MovimientoCaja.h"
#include "cash/widgets/TecladoCaja.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/EventosControl.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "controls/widgets/UCTecladoNum.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Dialogos.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace cash {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Texto(const QString& v) { return Db().SQLValue(vb::Variant(v)); }
const QString kTitulo = QStringLiteral("TQ - Aviso al Usuario");

// One entry field: `dataField` picks its check in CampoValida, `tag` its lookup in CmdConsultar
// (empty for none), and `largo` is its length limit, 0 for no limit.
struct DefCampo {
  const char* dataField;
  const char* tag;
  int largo;
  const char* etiqueta;
};
// The position is the field's index everywhere in the window: 0 to 3 are the voucher key and 8 is
// the notes box. DatosValidos checks in this order too, so Fecha has passed before Cuenta looks up
// the rate for that date.
const DefCampo kCampos[] = {{"TC", "VT_TA_CPTE", 4, "Comprobante"},
                            {"SUCURSAL", "", 4, ""},
                            {"NUMERO", "", 8, ""},
                            {"LETRA", "", 1, ""},
                            {"CuentaContra", "MA_CUENTAS_CAJAYBANCO", 20, "Imputacion"},
                            {"Fecha", "FECHA", 10, "Fecha"},
                            {"Importe", "", 0, "Importe"},
                            {"Cuenta", "MA_CUENTAS_CAJAYBANCO", 20, "Medio de Pago"},
                            {"Observaciones", "", 254, "Concepto"}};

// Key codes in VB numbering, as CodigoTeclaVB returns them; they are not Qt key values.
constexpr int kEnter = 13;
constexpr int kF5 = 116;

// The text of an entry field, one-line or several.
QString TextoDe(const QWidget* campo) {
  if (auto* l = qobject_cast<const QLineEdit*>(campo)) return l->text();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(campo)) return p->toPlainText();
  return QString();
}
// The first test fails for the notes box and the second for a one-line field, so just one of them
// writes; a null field is passed over.
void PoneTextoDe(QWidget* campo, const QString& texto) {
  if (auto* l = qobject_cast<QLineEdit*>(campo)) l->setText(texto);
  if (auto* p = qobject_cast<QPlainTextEdit*>(campo)) p->setPlainText(texto);
}
// The cash-expense account that the window proposes as the counter account of a withdrawal.
QString CuentaEgreso() { return ModGlobal::Cfg(QStringLiteral("TPV_CUENTAEGRESO")).trimmed(); }
// The cash-expense accounts: the one the window proposes and the one the box's totals read as
// its expenses. An income booked against either would be taken off the day's expenses.
bool EsCuentaEgreso(const QString& cuenta) {
  const QString c = cuenta.trimmed();
  if (c.isEmpty()) return false;
  for (const QString& e : {CuentaEgreso(), ModGlobal::Cfg(QStringLiteral("GOUR_CUENTAEGRESO")).trimmed()})
    if (!e.isEmpty() && c.compare(e, Qt::CaseInsensitive) == 0) return true;
  return false;
}
// The date a movement is booked on: the operating date in force, else the server's day.
QString FechaDelMovimiento() {
  const QString operativa = ModGlobal::Estado().FechaOperativaActual.trimmed();
  if (vb::IsDate(vb::Variant(operativa))) return operativa;
  return ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
}

// Changes only the Base colour, which entry fields paint behind their text; Entra and the FocusOut
// case use it to mark the current field.
void Fondo(QWidget* campo, const QColor& color) {
  QPalette p = campo->palette();
  p.setColor(QPalette::Base, color);
  campo->setPalette(p);
}

}  // namespace

FrmSalidaCaja::FrmSalidaCaja(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSalidaCaja"));
  setWindowTitle(QStringLiteral("Movimientos de Caja"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  auto* tipo = new QHBoxLayout;
  tipo->addWidget(new QLabel(QStringLiteral("Tipo de Movimiento"), this));
  CmbTipo = new QComboBox(this);
  CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
  CmbTipo->setEditable(true);
  tipo->addWidget(CmbTipo);
  tipo->addWidget(new QLabel(QStringLiteral("Unidad de Negocio:"), this));
  cboUNegocio = new QComboBox(this);
  cboUNegocio->setObjectName(QStringLiteral("cboUNegocio"));
  tipo->addWidget(cboUNegocio);
  raiz->addLayout(tipo);
  auto* marco = new QGroupBox(QStringLiteral(" Datos del Asiento "), this);
  auto* asiento = new QHBoxLayout(marco);
  auto* grilla = new QGridLayout;
  // Index 8 becomes the multi-line notes box and the others one-line fields. Because of that, code
  // that reads every field goes through TextoDe instead of a cast to QLineEdit.
  for (int i = 0; i < 9; ++i) {
    QWidget* t = nullptr;
    if (i == 8) {
      TxtObservaciones = new QPlainTextEdit(this);
      TxtObservaciones->setTabChangesFocus(true);
      TxtObservaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      TxtObservaciones->setFixedHeight(4 * TxtObservaciones->fontMetrics().lineSpacing() + 10);
      // At most its length: a longer paste keeps its beginning.
      connect(TxtObservaciones, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = TxtObservaciones->toPlainText();
        // Setting the text fires textChanged again. With a paste of 300 characters the first pass
        // cuts it to 254, and the second finds nothing to cut and stops.
        if (texto.size() > kCampos[8].largo) TxtObservaciones->setPlainText(texto.left(kCampos[8].largo));
      });
      t = TxtObservaciones;
    } else {
      auto* l = new QLineEdit(this);
      if (kCampos[i].largo > 0) l->setMaxLength(kCampos[i].largo);
      t = l;
    }
    // These properties are the link to kCampos at run time: handlers get a bare widget and read
    // from it which field it is.
    t->setObjectName(QStringLiteral("TxtFields%1").arg(i));
    t->setProperty("DataField", QString::fromLatin1(kCampos[i].dataField));
    t->setProperty("Tag", QString::fromLatin1(kCampos[i].tag));
    t->setProperty("Index", i);
    t->installEventFilter(this);
    TxtFields.push_back(t);
  }
  asiento->addWidget(new QLabel(QStringLiteral("Comprobante"), marco));
  const int anchos[] = {70, 50, 90, 28};
  for (int i = 0; i < 4; ++i) {
    TxtFields[i]->setMinimumWidth(anchos[i]);
    asiento->addWidget(TxtFields[i]);
  }
  lblTC = new QLabel(QStringLiteral("..."), marco);
  asiento->addWidget(lblTC, 3);
  raiz->addWidget(marco);
  lblCuentaContra = new QLabel(QStringLiteral("..."), this);
  lblcuenta = new QLabel(QStringLiteral("..."), this);
  // The rows under the voucher line, each with the label that shows the description of its code,
  // if it has one. Indexes 0 to 3 are missing because they already stand in the frame above.
  const struct {
    int campo;
    QLabel* descripcion;
  } filas[] = {{4, lblCuentaContra}, {5, nullptr}, {6, nullptr}, {7, lblcuenta}, {8, nullptr}};
  int fila = 0;
  for (const auto& f : filas) {
    grilla->addWidget(new QLabel(QString::fromLatin1(kCampos[f.campo].etiqueta), this), fila, 0);
    // 1800 / 15 gives a minimum width of 120 pixels.
    TxtFields[f.campo]->setMinimumWidth(1800 / 15);
    grilla->addWidget(TxtFields[f.campo], fila, 1);
    if (f.descripcion) grilla->addWidget(f.descripcion, fila, 2);
    ++fila;
  }
  UCTecladoNum1 = new controls::UCTecladoNum(this);
  UCTecladoNum1->setObjectName(QStringLiteral("UCTecladoNum1"));
  // The keypad types into the field that has the focus: its buttons never take it.
  for (QWidget* b : UCTecladoNum1->findChildren<QWidget*>()) b->setFocusPolicy(Qt::NoFocus);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(grilla, 1);
  cuerpo->addWidget(UCTecladoNum1, 0, Qt::AlignTop);
  raiz->addLayout(cuerpo);
  auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
  auto* destinos = new QHBoxLayout(destino);
  Optdonde = {new QRadioButton(QStringLiteral("Pantalla"), destino), new QRadioButton(QStringLiteral("Impresora"), destino)};
  for (int i = 0; i < 2; ++i) {
    Optdonde[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Optdonde(%1)").arg(i));
    Optdonde[static_cast<size_t>(i)]->setProperty("Index", i);
  }
  Optdonde[1]->setChecked(true);
  ChkImprimir = new QCheckBox(QStringLiteral("&Hoja A4/Carta"), destino);
  ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
  ChkImprimir->setProperty("DataField", QStringLiteral("GOUR_ImprimirSalidaCaja"));
  ChkImprimirComandera = new QCheckBox(QStringLiteral("&Comandera 80mm"), destino);
  ChkImprimirComandera->setObjectName(QStringLiteral("ChkImprimirComandera"));
  for (QWidget* w : std::initializer_list<QWidget*>{Optdonde[0], Optdonde[1], ChkImprimir, ChkImprimirComandera})
    destinos->addWidget(w);
  raiz->addWidget(destino);
  auto* comandos = new QHBoxLayout;
  CmdConsultarDatos = new QPushButton(QStringLiteral("Consultar"), this);
  CmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
  CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
  comandos->addStretch();
  for (QPushButton* b : {CmdConsultarDatos, CmdGuardar, CmdSalir}) {
    // Keeps Enter for the fields, where it means check and advance; an auto-default button would
    // be pressed by it.
    b->setAutoDefault(false);
    comandos->addWidget(b);
  }
  raiz->addLayout(comandos);
  connect(CmdGuardar, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("GRABAR")); });
  connect(CmdConsultarDatos, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("CONSULTAR")); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("SALIR")); });
  BusquedaCodigo1 = new controls::BusquedaCodigo(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  BusquedaCodigo1->SetVisible(false);
  connect(BusquedaCodigo1, &controls::BusquedaCodigo::CodigoSeleccionado, this, [this] { BusquedaCodigo1_CodigoSeleccionado(); });
  controls::EventosControl::Conecta(BusquedaCodigo1, {.LostFocus = [this] {
                                      // A list that goes away does not matter.
                                      data::IgnoraErrores([&] { BusquedaCodigo1->SetVisible(false); });
                                    }});
  connect(UCTecladoNum1, &controls::UCTecladoNum::ImporteModificado, this, [this](QString& t) { UCTecladoNum1_Tecla(t); });
  connect(UCTecladoNum1, &controls::UCTecladoNum::ImporteAceptado, this, [this] { UCTecladoNum1_OK(); });
  // `activated` fires only on a choice by the operator, so filling the list does not take a number
  // for every entry; CargarUnidadesNegocio asks for one itself at the end.
  connect(cboUNegocio, &QComboBox::activated, this, [this] { AsignarNumeroComprobante(); });
  // Unlike `activated`, this signal also fires when code changes the text, so the clear and refill
  // in Form_Load run CmbTipo_Cambia too.
  connect(CmbTipo, &QComboBox::currentTextChanged, this, [this] { CmbTipo_Cambia(); });
  // The choice is stored as 1 or 0 the moment the box changes, without waiting for a save or for
  // the window to close.
  connect(ChkImprimir, &QCheckBox::toggled, this, [this](bool marcado) {
    ModGlobal::GrabaCfg(QStringLiteral("GOUR_ImprimirSalidaCaja"), vb::Variant(QString::number(marcado ? 1 : 0)));
  });
}

// Finds a field by its DataField, ignoring case; null when no field has that name.
QWidget* FrmSalidaCaja::Control(const QString& dataField) const {
  for (QWidget* t : TxtFields)
    if (t->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

// Null also for Observaciones, which is not a QLineEdit; read that one through TextoCampo or
// TxtObservaciones.
QLineEdit* FrmSalidaCaja::Campo(const QString& dataField) const { return qobject_cast<QLineEdit*>(Control(dataField)); }

QString FrmSalidaCaja::TextoCampo(const QString& dataField) const { return TextoDe(Control(dataField)); }

// Prepares the window in an order that matters: defaults first, then the operator's saved values
// over them, then the type, date and amount again, so that a saved value of these three does not
// survive from an earlier use.
void FrmSalidaCaja::Form_Load() {
  Inicializa(false);
  cboUNegocio->setEnabled(true);
  // The operator's saved control values of the window may replace the defaults.
  ModGlobal::RecuperaUltimosValoresDB(this);
  // Refilled after the recovery, so the window always opens as a withdrawal whatever type was
  // saved.
  CmbTipo->clear();
  CmbTipo->addItems({QStringLiteral("Egresos"), QStringLiteral("INGRESOS")});
  CmbTipo->setCurrentIndex(0);
  Campo(QStringLiteral("Fecha"))->setText(FechaDelMovimiento());
  Campo(QStringLiteral("Importe"))->clear();
  // As if Enter had been pressed in the date.
  TxtFields_KeyDown(Control(QStringLiteral("Fecha"))->property("Index").toInt(), kEnter);
  forms::AplicarEstiloFormulario(this);
}

// The type box can be typed in, so the text decides and not the index: "ingresos" in any case is
// an income, and anything else, blank included, is a withdrawal.
bool FrmSalidaCaja::EsIngreso() const {
  return CmbTipo->currentText().compare(QLatin1String("INGRESOS"), Qt::CaseInsensitive) == 0;
}

// The counter account follows the type: an income does not keep the cash-expense account the
// window proposes for a withdrawal (the operator names what the money comes for), and a
// withdrawal left without one gets it back.
void FrmSalidaCaja::CmbTipo_Cambia() {
  QLineEdit* contra = Campo(QStringLiteral("CuentaContra"));
  if (!contra) return;
  // Only the cash-expense accounts are removed; another counter account that the operator has
  // typed stays when the type changes.
  if (EsIngreso() && EsCuentaEgreso(contra->text())) {
    contra->clear();
    lblCuentaContra->setText(QStringLiteral("..."));
  } else if (!EsIngreso() && contra->text().trimmed().isEmpty()) {
    contra->setText(CuentaEgreso());
  }
}

// Saves the control values that Form_Load recovers at the next opening.
void FrmSalidaCaja::Form_Unload() { ModGlobal::GuardaUltimosValoresDB(this); }

// Puts the defaults in the fields: first the configured ones, then TC_DEFAULT and CUENTA_DEFAULT
// over them when the caller has set them.
void FrmSalidaCaja::Inicializa(bool) {
  Campo(QStringLiteral("TC"))->setText(ModGlobal::Cfg(QStringLiteral("TPV_TCEGRESO")));
  TxtObservaciones->setPlainText(QStringLiteral("Egreso de caja"));
  Campo(QStringLiteral("CuentaContra"))->setText(CuentaEgreso());
  // Comes after the TC is in its field, because loading the units ends by asking for a voucher
  // number, and that needs the type.
  CargarUnidadesNegocio();
  if (!TC_DEFAULT.isEmpty()) {
    Campo(QStringLiteral("TC"))->setText(TC_DEFAULT);
    // Loading the units took a number for the configured type; the caller's type needs its own.
    AsignarNumeroComprobante();
    lblTC->setText(util::TextoCampo(Db().DatosTabla(QStringLiteral("VT_TA_CPTE"), TC_DEFAULT, QStringLiteral("DESCRIPCION"),
                                                    QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  }
  if (!CUENTA_DEFAULT.isEmpty()) {
    Campo(QStringLiteral("Cuenta"))->setText(CUENTA_DEFAULT);
    lblcuenta->setText(util::TextoCampo(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), CUENTA_DEFAULT, QStringLiteral("DESCRIPCION"),
                                                        QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  }
  QLineEdit* fecha = Campo(QStringLiteral("Fecha"));
  if (fecha->text().trimmed().isEmpty()) fecha->setText(FechaDelMovimiento());
  fecha->setEnabled(true);
  Campo(QStringLiteral("Importe"))->clear();
  // The keypad keeps its own text, so it is emptied together with the field; otherwise the next
  // key could build on the old amount.
  UCTecladoNum1->SetImporte(QString());
}

// Fills the list with the user's own business unit first, or the first unit of the table when the
// user has none, and then the units whose code starts with A. With "A02" as the user's unit and
// A01 to A03 in the table, the order is A02, A01, A03. Every entry starts with the code in 4
// characters, which the numbering and the save cut off again with left(4).
void FrmSalidaCaja::CargarUnidadesNegocio() {
  cboUNegocio->clear();
  QString primero;
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT u.unegocio, n.descripcion FROM ta_usuarios u INNER JOIN v_ta_unidadnegocio n ON "
                                     "u.unegocio = n.codigo WHERE u.nombre = ") +
                          Texto(ModGlobal::Estado().UsuarioActual),
                      rs);
  if (rs.State() == ado::adStateOpen && !rs.Eof()) {
    primero = util::TextoCampo(rs.Fields(0).Value());
    cboUNegocio->addItem(util::CodigoSQL(vb::Trim(primero), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
  }
  // The same recordset serves the three queries, so it is closed before the next one opens it; a
  // failed query leaves it unopened and there is nothing to close.
  if (rs.State() == ado::adStateOpen) Db().CierraRecordset(rs);
  if (primero.isEmpty()) {
    Db().AbrirRecordset(QStringLiteral("SELECT codigo, descripcion FROM v_ta_unidadnegocio"), rs);
    if (rs.State() == ado::adStateOpen && !rs.Eof()) {
      primero = util::TextoCampo(rs.Fields(0).Value());
      cboUNegocio->addItem(util::CodigoSQL(vb::Trim(primero), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
    }
    if (rs.State() == ado::adStateOpen) Db().CierraRecordset(rs);
  }
  Db().AbrirRecordset(QStringLiteral("SELECT codigo, descripcion FROM v_ta_unidadnegocio WHERE codigo LIKE 'A%' ORDER BY codigo"), rs);
  if (rs.State() == ado::adStateOpen) {
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString codigo = util::TextoCampo(rs.Fields(0).Value());
      // The first entry is already in the list. Both codes are brought to the 4-character form
      // before comparing, so a difference in padding does not make a duplicate.
      if (util::CodigoSQL(vb::Trim(codigo), 4).compare(util::CodigoSQL(vb::Trim(primero), 4), Qt::CaseInsensitive) == 0) continue;
      cboUNegocio->addItem(util::CodigoSQL(vb::Trim(codigo), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
    }
    Db().CierraRecordset(rs);
  }
  if (cboUNegocio->count() > 0) {
    // Selecting by code does not fire `activated`, hence the explicit call for the number.
    cboUNegocio->setCurrentIndex(0);
    AsignarNumeroComprobante();
  }
}

// Asks for the next number of the type for the selected business unit and shows its three parts.
// Without a type nothing changes. It replaces whatever the number fields held, so it must not run
// between the operator's typing and the save.
void FrmSalidaCaja::AsignarNumeroComprobante() {
  QString tc = Campo(QStringLiteral("TC"))->text().trimmed();
  if (tc.isEmpty()) return;
  QString sucursal, numero, letra;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tc, sucursal, numero, letra, modifica, true, QString(), vb::Trim(cboUNegocio->currentText().left(4)),
                               false);
  Campo(QStringLiteral("SUCURSAL"))->setText(sucursal);
  Campo(QStringLiteral("NUMERO"))->setText(numero);
  Campo(QStringLiteral("LETRA"))->setText(letra);
  // The numbering decides whether the operator may edit the number; when it says no, the three
  // fields are display only.
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) Campo(QString::fromLatin1(c))->setEnabled(modifica);
}

// The common end of a failed check: raises the flag, shows the message and puts the focus back on
// the field. It returns nothing, so that CampoValida can write `return Falla(...)` and leave in
// one step.
void FrmSalidaCaja::Falla(QWidget* campo, const QString& mensaje) {
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, kTitulo);
  campo->setFocus();
}

// Checks one field by its DataField and, when it passes, rewrites it in its stored form (account
// code, decimals, leading zeros). The outcome is in ErrorValidacion, which is cleared on entry.
// Observaciones has no branch and so passes.
void FrmSalidaCaja::CampoValida(QWidget* Texto) {
  ErrorValidacion = false;
  const QString campo = Texto->property("DataField").toString();
  const QString texto = TextoDe(Texto);
  if (vb::Igual(campo, "Fecha")) {
    if (!vb::IsDate(vb::Variant(texto))) return Falla(Texto, QStringLiteral("Debe ingresar un formato de fecha válido."));
    if (!ast::EnFechaOperativa(vb::Variant(vb::CDate(vb::Variant(texto))).ToDateTime()))
      return Falla(Texto, QStringLiteral("La fecha ingresada no respeta los rangos informados en la configuración"));
    // A movement of a box whose day is closed would change what its Z close counted.
    const QString cerrada = CierreAperturaCaja::AvisoCajaCerrada(
        ModGlobal::Estado().CajaActual, vb::Format(vb::Variant(vb::CDate(vb::Variant(texto))), QStringLiteral("dd/mm/yyyy")));
    if (!cerrada.isEmpty()) return Falla(Texto, cerrada);
  } else if (vb::Igual(campo, "Cuenta") || vb::Igual(campo, "CUENTACONTRA")) {
    const bool contra = vb::Igual(campo, "CUENTACONTRA");
    QLabel* descripcion = contra ? lblCuentaContra : lblcuenta;
    // Cleared before the checks, so that a refused code does not keep the description of the
    // previous account.
    descripcion->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty())
      return Falla(Texto, contra ? QStringLiteral("Debe ingresar una cuenta de contra partida") : QStringLiteral("Debe ingresar una cuenta"));
    QString codigo = texto.trimmed();
    ado::Recordset rs;
    bool porOpcional = true;
    // On success `rs` holds the account's row, and everything below is read from it.
    if (!ModGlobal::ExisteCuenta(codigo, &rs, true, porOpcional))
      return Falla(Texto, contra ? QStringLiteral("La cuenta ingresada no es válida") : QStringLiteral("La cuenta ingresada es incorrecta."));
    const QString medio = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("MedioDePago")).Value()));
    // The payment account must have a MedioDePago; the counter account may go without one.
    if (!contra && medio.isEmpty())
      return Falla(Texto, QStringLiteral("La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada como Debitos/Creditos bancarios"));
    // A null Titulo counts as no, so such an account is accepted as a counter account.
    if (contra && vb::CBool(rs.Fields(QStringLiteral("Titulo")).Value().IsNull() ? vb::Variant(false) : rs.Fields(QStringLiteral("Titulo")).Value()))
      return Falla(Texto, QStringLiteral("La cuenta ingresada no es válida, NO PUDE SER CUENTA TITULO"));
    // What comes into the drawer is no expense of it.
    if (contra && EsIngreso() && EsCuentaEgreso(util::TextoCampo(rs.Fields(QStringLiteral("Codigo")).Value())))
      return Falla(Texto, QStringLiteral("La cuenta de egresos de caja no puede ser la contrapartida de un ingreso."));
    const QString cuenta = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Codigo")).Value()));
    // The field takes the code as stored, which may differ from what was typed to find it.
    PoneTextoDe(Texto, cuenta);
    QString rotulo = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value()));
    // A medium in another currency takes the amount in that currency, at the day's rate.
    if (!contra) {
      // The rate belongs to the date in the window, so the label shows the rate of the day the
      // movement is booked on, not of today.
      const MonedaMedio moneda = MonedaDelMedio(cuenta, Campo(QStringLiteral("Fecha"))->text());
      if (moneda.Extranjera()) rotulo += QStringLiteral(" - ") + moneda.nombre + QStringLiteral(" COTIZ. ") + vb::CStr(vb::Variant(moneda.cotizacion));
    }
    descripcion->setText(rotulo);
  } else if (vb::Igual(campo, "Importe")) {
    if (!vb::IsNumeric(vb::Variant(texto))) return Falla(Texto, QStringLiteral("Debe ingresar un valor numerico"));
    // A movement's amount is its size; its direction is the movement's type.
    if (util::TextoAImporte(texto) <= vb::Currency()) return Falla(Texto, QStringLiteral("importe invalido"));
    // Rewritten with the configured number of decimals; ActualizarDatos later reads the amount
    // back from this text, so what is shown is what is saved.
    PoneTextoDe(Texto, vb::CStr(ModGlobal::FmtMoneda(texto, vb::Variant(vb::Trim(ModGlobal::Cfg(QStringLiteral("CantidadDecimales")))),
                                                 false)));
  } else if (vb::Igual(campo, "TC")) {
    lblTC->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty()) return Falla(Texto, QStringLiteral("Debe ingresar un tipo de comprobante"));
    const QString descripcion = util::TextoCampo(Db().DatosTabla(QStringLiteral("VT_TA_CPTE"), texto.trimmed(), QStringLiteral("Descripcion"),
                                                                 QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false));
    if (descripcion.isEmpty()) return Falla(Texto, QStringLiteral("El TC ingresado no es válido"));
    lblTC->setText(descripcion);
    // Only when the operator leaves the field. During the full check before a save, a new number
    // would overwrite the one on the screen, including one typed by hand.
    if (!ValidandoCampos) AsignarNumeroComprobante();
  } else if (vb::Igual(campo, "SUCURSAL") || vb::Igual(campo, "NUMERO") || vb::Igual(campo, "LETRA")) {
    if (texto.trimmed().isEmpty()) return Falla(Texto, QStringLiteral("Debe ingresar un número de comprobante"));
    // Padded with zeros to the width of the key: "12" becomes "0012" here and "345" becomes
    // "00000345" in the number. Val reads the leading digits only, so "12x" also gives "0012".
    if (vb::Igual(campo, "SUCURSAL")) PoneTextoDe(Texto, QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(texto)), 4, 10, QLatin1Char('0')));
    if (vb::Igual(campo, "NUMERO")) PoneTextoDe(Texto, QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(texto)), 8, 10, QLatin1Char('0')));
  }
}

// Runs every field through CampoValida and stops at the first refusal, so the operator gets one
// message and the focus stays on the field it speaks of. ValidandoCampos tells CampoValida to
// leave the voucher number alone meanwhile.
bool FrmSalidaCaja::DatosValidos() {
  ValidandoCampos = true;
  ErrorValidacion = false;
  for (QWidget* t : TxtFields) {
    CampoValida(t);
    if (ErrorValidacion) break;
  }
  ValidandoCampos = false;
  return !ErrorValidacion;
}

// Makes one attempt at the save and leaves its result in two flags: ErrorValidacion for a refusal
// or failure already shown, NumeroDuplicado for a number taken by another, and neither when the
// movement was saved. Grabar clears both before each call.
void FrmSalidaCaja::ActualizarDatos() {
  if (!DatosValidos()) return;
  MovimientoCaja m;
  m.cuenta = Campo(QStringLiteral("Cuenta"))->text().trimmed();
  m.cuentaContra = Campo(QStringLiteral("CuentaContra"))->text().trimmed();
  m.importe = util::TextoAImporte(Campo(QStringLiteral("Importe"))->text());
  m.fecha = Campo(QStringLiteral("Fecha"))->text();
  m.tc = Campo(QStringLiteral("TC"))->text();
  m.sucursal = Campo(QStringLiteral("SUCURSAL"))->text();
  m.numero = Campo(QStringLiteral("NUMERO"))->text();
  m.letra = Campo(QStringLiteral("LETRA"))->text();
  m.ingreso = EsIngreso();
  m.detalle = TxtObservaciones->toPlainText();
  m.unegocio = util::CodigoSQL(cboUNegocio->currentText().left(4), 4);
  m.recepcion = Recepcion;
  // Read again instead of trusting the label, because the date may have changed since the account
  // was checked.
  const MonedaMedio moneda = MonedaDelMedio(m.cuenta, m.fecha);
  // At a rate of 0 an amount of 100 would be booked as 0 pesos, so a foreign medium without a rate
  // stops the save. The local currency always has rate 1 and is not tested.
  if (moneda.Extranjera() && moneda.cotizacion <= vb::Currency()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No hay cotizacion de ") + moneda.nombre + QStringLiteral(" para la fecha ") + m.fecha +
                                      QStringLiteral(": el movimiento no puede registrarse."),
                                  ui::vbCritical, kTitulo);
    ErrorValidacion = true;
    return;
  }
  m.moneda = moneda.moneda;
  m.cotizacion = moneda.cotizacion;
  if (m.cuenta.isEmpty() || m.cuentaContra.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Faltan configurar las cuentas.\r\nImposible realizar el asiento."), ui::vbCritical,
                                  QStringLiteral("Atención"));
    ErrorValidacion = true;
    return;
  }
  QString error;
  switch (GrabaMovimiento(m, error)) {
    case ResultadoMovimiento::Grabado:
      break;
    case ResultadoMovimiento::NumeroRechazado:
      // No message here: Grabar takes a new number and tries again.
      NumeroDuplicado = true;
      break;
    case ResultadoMovimiento::Fallido:
      ErrorValidacion = true;
      ui::Operador::Actual().MsgBox(error, ui::vbCritical, kTitulo);
      break;
  }
}

// Saves the movement, taking a new number whenever the current one is refused, then prints it and
// prepares the window for the next one.
void FrmSalidaCaja::Grabar() {
  for (int intentos = 0;; ++intentos) {
    // Passes 0 to 4 make five attempts; the sixth only shows the message and leaves the entry on
    // the screen.
    if (intentos > 4) {
      ui::Operador::Actual().MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"),
                                    ui::vbInformation, QStringLiteral("Atención"));
      return;
    }
    ErrorValidacion = false;
    NumeroDuplicado = false;
    ActualizarDatos();
    if (!NumeroDuplicado) break;
    AsignarNumeroComprobante();
    // Filled only after a refusal, for example "0001 00000043X", so the notice below appears only
    // when the saved number is not the one the operator first saw.
    NumeroAsignado = Campo(QStringLiteral("SUCURSAL"))->text() + QStringLiteral(" ") + Campo(QStringLiteral("NUMERO"))->text() +
                     Campo(QStringLiteral("LETRA"))->text();
  }
  if (ErrorValidacion) return;
  ui::Operador& op = ui::Operador::Actual();
  if (!NumeroAsignado.isEmpty()) {
    op.MsgBox(QStringLiteral("El numero asignado es: ") + NumeroAsignado, ui::vbInformation, QStringLiteral("Aviso al Operador"));
    NumeroAsignado.clear();
  }
  // The full-page form first, then the narrow one; both are printed when both boxes are checked.
  // This must come before the number fields are refreshed below, since the entry to print is found
  // by the number they still show.
  for (const bool angosto : {false, true}) {
    if (!(angosto ? ChkImprimirComandera : ChkImprimir)->isChecked()) continue;
    ast::ImprimeAsiento(Campo(QStringLiteral("TC"))->text(), Campo(QStringLiteral("SUCURSAL"))->text(),
                        Campo(QStringLiteral("NUMERO"))->text(), Campo(QStringLiteral("LETRA"))->text(), QStringLiteral("0"),
                        QStringLiteral("0"), vb::Variant(0), false, Optdonde[0]->isChecked(), angosto);
  }
  // Only the amount, the notes and the number are renewed; type, accounts and date stay, so that
  // several movements can be entered in a row.
  Campo(QStringLiteral("Importe"))->clear();
  TxtObservaciones->setPlainText(QStringLiteral("Egreso de caja"));
  AsignarNumeroComprobante();
  Campo(QStringLiteral("Importe"))->setFocus();
  op.MensajeTemporal(QStringLiteral("Grabado correctamente"), QStringLiteral("Movimientos de Caja"), 0, 2);
}

// The one place where the buttons and the function keys meet, so both follow the same path.
void FrmSalidaCaja::EjecutaComando(const QString& comando) {
  Aceptar = false;
  if (vb::Igual(comando, "GRABAR")) {
    Grabar();
  } else if (vb::Igual(comando, "CONSULTAR")) {
    CmdConsultar();
  } else if (vb::Igual(comando, "SALIR")) {
    done(QDialog::Rejected);
  }
}

void FrmSalidaCaja::CmdConsultar() {
  // IndiceActual is the last field that had the focus. A click on the Consultar button moves the
  // focus away but not this index, so the lookup still knows its field. Before any field was
  // entered there is nothing to look up.
  if (IndiceActual < 0 || IndiceActual >= static_cast<int>(TxtFields.size())) return;
  QWidget* campo = TxtFields[static_cast<size_t>(IndiceActual)];
  const QString tag = campo->property("Tag").toString();
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  // Every statement of the lookup is skipped when it fails: the field keeps what it had and the
  // Enter below still runs.
  const auto consulta = [&](const QString& tabla, const QString& filtro) {
    data::IgnoraErrores([&] {
      cons.CampoDevuelto = QStringLiteral("CODIGO");
      cons.ValorDevuelto = QString();
      QString busqueda, donde = filtro;
      cons.ConsultaSearch(tabla, nullptr, QString(), busqueda, donde);
      PoneTextoDe(campo, vb::CStr(cons.ValorDevuelto));
    });
  };
  // The tag chooses the lookup; a field without a tag opens none and only gets the focus and the
  // Enter below.
  if (vb::Igual(tag, "FECHA")) {
    data::IgnoraErrores([&] { PoneTextoDe(campo, util::PideFecha()); });
  } else if (vb::Igual(tag, "MA_CUENTAS_CAJAYBANCO")) {
    consulta(QStringLiteral("MA_CUENTAS"), QStringLiteral("(MEDIODEPAGO='' or MEDIODEPAGO IS NULL) and titulo = 0 AND CAJAYBANCO = 1"));
  } else if (vb::Igual(tag, "VT_TA_CPTE")) {
    consulta(QStringLiteral("VT_TA_CPTE"), QString());
  }
  data::IgnoraErrores([&] { campo->setFocus(); });
  // The value brought back is checked and described as if typed, and the focus moves on if it
  // passes.
  TxtFields_KeyDown(IndiceActual, kEnter);
}

// Makes the field the current one for the lookup, the code search and the keypad, colours it and
// selects its text so that typing replaces it.
void FrmSalidaCaja::Entra(QWidget* campo) {
  IndiceActual = campo->property("Index").toInt();
  Fondo(campo, Qt::cyan);
  if (auto* l = qobject_cast<QLineEdit*>(campo)) {
    // With a lookup, the code without its padding.
    const bool conConsulta = !campo->property("Tag").toString().isEmpty();
    const QString texto = l->text();
    // For a code stored as "  12" the selection starts at 2 and covers 2 characters, leaving the
    // padding outside. Fields without a lookup are selected whole.
    const int desde = conConsulta ? static_cast<int>(texto.size() - vb::LTrim(texto).size()) : 0;
    const int largo = conConsulta ? static_cast<int>(vb::Trim(texto).size()) : static_cast<int>(texto.size());
    l->setSelection(desde, largo);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(campo)) {
    p->selectAll();
  }
}

// Handles a key pressed in a field. An advance key checks the field and moves the focus only if it
// passes. Lookups and the code search call it with Enter to get the same effect without a real
// key.
void FrmSalidaCaja::TxtFields_KeyDown(int Index, int KeyCode) {
  if (Index < 0 || Index >= static_cast<int>(TxtFields.size())) return;
  QWidget* campo = TxtFields[static_cast<size_t>(Index)];
  // The text before the key takes effect, kept for the code search that runs when the key is
  // released.
  BusquedaCodigo1->CodigoAnt = TextoDe(campo);
  if (!util::EsTeclaAvance(KeyCode)) return;
  CampoValida(campo);
  if (ErrorValidacion) return;
  if (campo == TxtObservaciones) return;  // the focus stays
  int codigo = KeyCode;
  util::AvanzaFoco(campo, codigo);
}

// Runs the code search with what the field holds once the key has been applied; on key down the
// new character would still be missing. The notes box is no QLineEdit and has no search.
void FrmSalidaCaja::TxtFields_KeyUp(int Index, int KeyCode) {
  auto* campo = qobject_cast<QLineEdit*>(TxtFields.at(static_cast<size_t>(Index)));
  if (!campo) return;
  // The window's commands are taken before the field sees them; only F5 opens the list again.
  if (KeyCode >= 112 && KeyCode <= 123 && KeyCode != kF5) return;
  // Connection, user and text are handed over at every key, so the search follows the current
  // session and field.
  BusquedaCodigo1->gConnString = Db().gConnString;
  BusquedaCodigo1->Usuario = ModGlobal::Estado().UsuarioActual;
  BusquedaCodigo1->Buscar = campo->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo1, *campo, KeyCode, QStringLiteral("0"));
}

void FrmSalidaCaja::BusquedaCodigo1_CodigoSeleccionado() {
  // Statement by statement: a field that cannot take the focus still takes the code.
  QWidget* campo = nullptr;
  data::IgnoraErrores([&] {
    // `at` throws when no field has been current yet; `campo` then stays null and the steps that
    // need it are passed over.
    campo = TxtFields.at(static_cast<size_t>(IndiceActual));
    PoneTextoDe(campo, vb::Trim(BusquedaCodigo1->Codigo));
  });
  data::IgnoraErrores([&] {
    if (campo) campo->setFocus();
  });
  if (campo) TxtFields_KeyDown(IndiceActual, kEnter);
  // Hidden last, after the code has been taken from it.
  data::IgnoraErrores([&] { BusquedaCodigo1->SetVisible(false); });
}

// The keypad sends its whole text, not one key, so it replaces the field's content instead of
// adding to it.
void FrmSalidaCaja::UCTecladoNum1_Tecla(const QString& texto) {
  if (IndiceActual < 0 || IndiceActual >= static_cast<int>(TxtFields.size())) return;
  PoneTextoDe(TxtFields[static_cast<size_t>(IndiceActual)], texto);
}

void FrmSalidaCaja::UCTecladoNum1_OK() {
  // A Tab stroke on what has the focus: the focus moves on.
  QWidget* foco = QApplication::focusWidget();
  // Nothing is sent when the focus is in another window or nowhere, so the stroke cannot move
  // something outside this dialog.
  if (!foco || foco->window() != this) return;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // Sent at once and not queued, so the event may live on the stack. In a field it passes through
  // eventFilter like a typed key.
  QApplication::sendEvent(foco, &tab);
}

// Watches the entry fields only; other objects go to the base class. Returning true uses the key
// up, and a break lets the field have it.
bool FrmSalidaCaja::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QWidget*>(objeto);
  const bool esCampo = campo && std::find(TxtFields.begin(), TxtFields.end(), campo) != TxtFields.end();
  if (!esCampo) return QDialog::eventFilter(objeto, evento);
  const int indice = campo->property("Index").toInt();
  switch (evento->type()) {
    case QEvent::FocusIn:
      Entra(campo);
      break;
    case QEvent::FocusOut:
      Fondo(campo, Qt::white);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // Taken before the field or the dialog can use them, so the commands behave the same
      // whichever field has the focus.
      if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape) {
        keyPressEvent(k);
        return true;
      }
      const int codigo = ui::CodigoTeclaVB(k->key());
      if (util::EsTeclaAvance(codigo)) {
        TxtFields_KeyDown(indice, codigo);
        // Enter in the notes starts a new line once the field passed its check.
        if (campo == TxtObservaciones && !ErrorValidacion) break;
        return true;
      }
      BusquedaCodigo1->CodigoAnt = TextoDe(campo);
      // A key that FiltraCaracter takes does not reach the field. The notes box is not filtered.
      if (auto* l = qobject_cast<QLineEdit*>(campo); l && FiltraCaracter(l, k)) return true;
      break;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // A key held down repeats its release event too; only the real release starts the search,
      // once.
      if (!k->isAutoRepeat()) TxtFields_KeyUp(indice, ui::CodigoTeclaVB(k->key()));
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Handles the command keys, both those that eventFilter passes on from a field and those pressed
// elsewhere in the window.
void FrmSalidaCaja::keyPressEvent(QKeyEvent* evento) {
  // While the code-search list is open only F5 acts: the typed search text goes into the field
  // first.
  if (BusquedaCodigo1->Visible()) {
    if (evento->key() == Qt::Key_F5) {
      data::IgnoraErrores([&] { PoneTextoDe(TxtFields.at(static_cast<size_t>(IndiceActual)), BusquedaCodigo1->TextoIngresado); });
      // Opens the full lookup for the same field, which now holds the text typed in the list.
      EjecutaComando(QStringLiteral("CONSULTAR"));
    }
    // F2 and Escape stop here as well, so a save or an exit cannot happen while a code is being
    // chosen.
    return;
  }
  switch (evento->key()) {
    case Qt::Key_F2:
      EjecutaComando(QStringLiteral("GRABAR"));
      return;
    case Qt::Key_F5:
      EjecutaComando(QStringLiteral("CONSULTAR"));
      return;
    case Qt::Key_Escape:
      EjecutaComando(QStringLiteral("SALIR"));
      return;
    default:
      QDialog::keyPressEvent(evento);
  }
}

}  // namespace cash
