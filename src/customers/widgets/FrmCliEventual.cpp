/*
 * Builds the customer or supplier data window from one table of fields and runs it until it is
 * accepted or cancelled. The key and focus events of each box reach the TXTFIELDS handlers by
 * index; the window's function keys are taken first, and a key that advances, or the loss of
 * focus, runs CampoValida. marca_ says whether the focused field still has to be tested,
 * ErrorValidacion whether the last test failed, and IndiceCampo which field F5 and the list of
 * matches act on. After a tax-id check gCodigo decides between the registration buttons and the
 * plain accept. The accepting paths end in Acepta and the cancelling ones in CmdCancelar_Click,
 * which set Aceptar for the host.
 */
#include "customers/widgets/FrmCliEventual.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/EventosControl.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/SesionDatos.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/form/ClienteCabecera.h"

namespace customers {

namespace {

// Sizes are written in twips and divided by this to get pixels: a width of 2055 gives 137.
constexpr int kTwips = 15;
// Key codes as util::CodigoTeclaVb is expected to give them; kEnter is also handed to
// TXTFIELDS_KeyDown to play an Enter that nobody pressed.
constexpr int kF2 = 113, kF3 = 114, kF5 = 116, kF7 = 118, kEsc = 27, kEnter = 13;

// `indice` is the place in TXTFIELDS, not the position on screen. A non-empty `tag` names the
// lookup table and makes the box short; such a row needs a real `detalle`, because the constructor
// indexes lblDetalle with it. The postal code is the exception, as it is laid out before that
// point.
struct DefCampo {
  int indice;
  const char* dataField;
  const char* rotulo;
  int largo;
  const char* tag;
  int detalle;  // lblDetalle index, -1: none
  const char* ayuda;
};
// Top to bottom, as the window lays them out.
constexpr DefCampo kCampos[] = {
    {4, "NUMERO_DOCUMENTO", "CUIT / DNI", 13, "", -1, "Número de Documento"},
    {0, "CONTACTO", "Nombre", 150, "", -1, ""},
    {7, "FANTASIA", "Fantasia", 150, "", -1, ""},
    {1, "CALLE", "Domicilio", 150, "", -1, "Calle"},
    {2, "LOCALIDAD", "Localidad", 150, "", -1, "Localidad"},
    {8, "CPOSTAL", "CP", 4, "ta_codigospostales", -1, ""},
    {6, "PROVINCIA", "Codigo Prov.", 4, "TA_ESTADOS", 1, ""},
    {3, "IVA", "Cond. de IVA:", 4, "TA_CONDIVA", 3, "Condición de I.V.A."},
    {5, "DOCUMENTOTIPO", "Tipo Doc.", 4, "TA_TIPODOCUMENTO", 0, ""},
    {9, "MAIL", "E - MAIL.........:", 150, "", -1, "EMAIL"},
    {10, "FAX", "Tel / Celular..:", 150, "", -1, "Celular"},
};

// The builds of the suite in which no habitual account is registered here (the point-of-sale
// and kitchen-order builds).
const char* const kSinAltaHabitual[] = {"QX_PUNTOVENTA", "QX_PUNTOVENTATOUCH", "QX_COMANDERA", "QX_COMANDERATOUCH"};

bool EsSi(const QString& v) { return vb::IgualSinEspacios(v, "SI"); }

const QString kSinAlta = QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL");

// Width and height come in twips and set only a minimum, so the layout may still enlarge the
// button: 1695 by 495 gives at least 113 by 33 pixels.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, int ancho, int alto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setMinimumSize(ancho / kTwips, alto / kTwips);
  b->setFocusPolicy(Qt::StrongFocus);
  // Enter belongs to the fields (it tests and moves on): no button takes it as the default.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

}  // namespace

// The order matters: the controls are created, then wired, then given their first values, because
// the VAT check writes to the labels and to the document type. The mode then settles titles and
// buttons, and the size is fixed last.
FrmCliEventual::FrmCliEventual(bool cliente, bool desdeMaestro, QWidget* parent)
    : QDialog(parent), esCliente(cliente), EsDesdeMaestro(desdeMaestro) {
  setObjectName(QStringLiteral("FrmCliEventual"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* todo = new QVBoxLayout(this);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto* grilla = new QGridLayout(Frame1);
  CmdValidaCuit = Boton(Frame1, "CmdValidaCuit", QStringLiteral("[F7] &Obtener Datos AFIP"), 2055, 375);
  CmdConstancia = Boton(Frame1, "CmdConstancia", QStringLiteral("Descargar constancia\ninscripcion"), 1575, 735);
  // Entry 2 of lblDetalle stays null, so no row of kCampos may point to it.
  for (int i : {0, 1, 3}) {
    lblDetalle[i] = new QLabel(QStringLiteral("..."), Frame1);
    lblDetalle[i]->setObjectName(QStringLiteral("lblDetalle_%1").arg(i));
  }
  int fila = 0;
  for (const DefCampo& c : kCampos) {
    auto* caja = new QLineEdit(Frame1);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    caja->setProperty("DataField", QString::fromLatin1(c.dataField));
    caja->setProperty("Tag", QString::fromLatin1(c.tag));
    caja->setProperty("Index", c.indice);
    caja->setMaxLength(c.largo);
    if (*c.ayuda) caja->setToolTip(QString::fromUtf8(c.ayuda));
    // The rows of kCampos must cover the indices 0 to 10 once each; a gap would leave a null box
    // for the event wiring and Campos to trip over.
    TXTFIELDS[c.indice] = caja;
    lblCampos[c.indice] = new QLabel(QString::fromUtf8(c.rotulo), Frame1);
    // `fila` has already moved past the locality, hence the - 1: the locality is on row 4, `fila`
    // is 5, and the postal code goes back to row 4. The `continue` skips the increment, so the
    // province takes row 5.
    if (c.indice == 8) {  // the postal code at the right of the locality
      grilla->addWidget(lblCampos[c.indice], fila - 1, 2);
      grilla->addWidget(caja, fila - 1, 3);
      caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
      continue;
    }
    grilla->addWidget(lblCampos[c.indice], fila, 0);
    const bool corto = *c.tag != '\0';
    if (corto) {
      caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
      grilla->addWidget(caja, fila, 1);
      grilla->addWidget(lblDetalle[c.detalle], fila, 2, 1, 2);
    } else {
      // The tax id leaves room for its button, the locality for the postal code.
      grilla->addWidget(caja, fila, 1, 1, c.indice == 4 ? 2 : c.indice == 2 ? 1 : 3);
    }
    if (c.indice == 4) grilla->addWidget(CmdValidaCuit, fila, 3);
    ++fila;
  }
  // The eleven fields fill ten rows, so `fila` is 10 here and the button spans rows 8 and 9,
  // beside mail and telephone.
  grilla->addWidget(CmdConstancia, fila - 2, 4, 2, 1);
  grilla->setColumnStretch(1, 1);
  todo->addWidget(Frame1);

  LblProceso = new QLabel(QStringLiteral("..."), this);
  LblProceso->setObjectName(QStringLiteral("LblProceso"));
  LblProceso->setAlignment(Qt::AlignCenter);
  QFont f = LblProceso->font();
  f.setPointSize(12);
  f.setBold(true);
  LblProceso->setFont(f);

  auto* botones = new QHBoxLayout;
  CmdEventual = Boton(this, "CmdEventual", QStringLiteral("[F3] Cliente Eventual"), 1695, 495);
  CmdAceptar = Boton(this, "CmdAceptar", QStringLiteral("[F2] Cliente Habitual"), 1695, 495);
  CmdSoloAceptar = Boton(this, "CmdSoloAceptar", QStringLiteral("ACEPTAR"), 1695, 495);
  cmdConsultar = Boton(this, "cmdConsultar", QStringLiteral("[F5]  Consultar"), 1695, 495);
  CmdCancelar = Boton(this, "CmdCancelar", QStringLiteral("[ESC] &Cancelar"), 1695, 495);
  botones->addWidget(CmdEventual);
  botones->addWidget(CmdAceptar);
  botones->addWidget(CmdSoloAceptar);  // on the habitual button's place: the two never show together
  botones->addWidget(cmdConsultar);
  botones->addWidget(CmdCancelar);
  todo->addLayout(botones);
  todo->addWidget(LblProceso);

  BusquedaCodigo1 = new controls::BusquedaCodigo(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));

  // The tab order top to bottom, then the buttons.
  QWidget* anterior = nullptr;
  for (const DefCampo& c : kCampos) {
    if (anterior) setTabOrder(anterior, TXTFIELDS[c.indice]);
    anterior = TXTFIELDS[c.indice];
    // The register button comes straight after the tax id, before the name, because its answer may
    // fill the fields that follow.
    if (c.indice == 4) {
      setTabOrder(anterior, CmdValidaCuit);
      anterior = CmdValidaCuit;
    }
  }
  for (QWidget* b : {static_cast<QWidget*>(CmdConstancia), static_cast<QWidget*>(CmdEventual),
                     static_cast<QWidget*>(CmdAceptar), static_cast<QWidget*>(CmdSoloAceptar),
                     static_cast<QWidget*>(cmdConsultar), static_cast<QWidget*>(CmdCancelar)}) {
    setTabOrder(anterior, b);
    anterior = b;
  }

  // The index is captured by value: each box keeps its own number after the loop ends.
  for (int i = 0; i < static_cast<int>(TXTFIELDS.size()); ++i) {
    controls::EventosControl::Conecta(TXTFIELDS[i], {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                                                     .KeyPress = [this, i](int& k) { TXTFIELDS_KeyPress(i, k); },
                                                     .KeyUp = [this, i](int& k, int s) { TXTFIELDS_KeyUp(i, k, s); },
                                                     .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                                                     .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); }});
  }
  connect(CmdEventual, &QPushButton::clicked, this, [this] { CmdEventual_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdSoloAceptar, &QPushButton::clicked, this, [this] { CmdSoloAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdValidaCuit, &QPushButton::clicked, this, [this] { CmdValidaCuit_Click(); });
  connect(CmdConstancia, &QPushButton::clicked, this, [this] { CmdConstancia_Click(); });
  connect(BusquedaCodigo1, &controls::BusquedaCodigo::CodigoSeleccionado, this, [this] { BusquedaCodigo1_CodigoSeleccionado(); });

  // Loading. Icon and colours are best effort: a window without them still works.
  data::IgnoraErrores([this] { forms::AsignaIconoFormulario(this); });
  // The VAT condition "1" and its check (which also gives the document type of a CUIT).
  data::IgnoraErrores([this] {
    Pone(QStringLiteral("IVA"), QStringLiteral("1"));
    CampoValida(Campo(QStringLiteral("IVA")));
  });
  BusquedaCodigo1->SetVisible(false);
  // In this mode the window only gathers data: CmdAceptar_Click closes it without registering an
  // account.
  if (EsDesdeMaestro) {
    setWindowTitle(QStringLiteral("Cliente | Cliente Eventual"));
    CmdEventual->setText(QStringLiteral("[F3] Cliente Eventual"));
    // Disabled as well as hidden, because Botones(false) makes the button visible again; Activo
    // then still refuses F3.
    CmdEventual->setEnabled(false);
    CmdEventual->hide();
    CmdAceptar->setText(QStringLiteral("[F2] Aceptar"));
  } else {
    CmdEventual->show();
    CmdEventual->setEnabled(true);
    if (esCliente) {
      setWindowTitle(QStringLiteral("Cliente | Cliente Eventual"));
      CmdEventual->setText(QStringLiteral("[F3] Cliente Eventual"));
      CmdAceptar->setText(QStringLiteral("[F2] Cliente Habitual"));
      data::IgnoraErrores([this] {
        // Read here so the button starts disabled, and read again at the click, since the setting
        // may change while the window is open.
        if (EsSi(ModGlobal::Cfg(QStringLiteral("AltaClientesSoloEventuales")))) {
          CmdAceptar->setEnabled(false);
          Notifica(kSinAlta);
        }
      });
    } else {
      setWindowTitle(QStringLiteral("Carga de Datos de Proveedores"));
      CmdEventual->setText(QStringLiteral("[F3] Proveedor Eventual"));
      CmdAceptar->setText(QStringLiteral("[F2] Proveedor Habitual"));
    }
    // The button is disabled, not hidden, and F2 respects that because Activo asks for both
    // visible and enabled.
    const QString programa = data::NombreEjecutableEnCurso();
    for (const char* n : kSinAltaHabitual)
      if (programa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) CmdAceptar->setEnabled(false);
  }
  // Shown only by Botones(true), once a tax-id check has left a code in gCodigo.
  CmdSoloAceptar->hide();
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
  // Measured after the texts and the style are set, so that sizeHint counts them. The floor is 505
  // by 338 pixels (7575 / 15 and 5070 / 15).
  setFixedSize(std::max(7575 / kTwips, sizeHint().width()), std::max(5070 / kTwips, sizeHint().height()));
}

// ---- fields by DataField

QLineEdit* FrmCliEventual::Campo(const QString& dataField) const {
  // `dataField` must be one of the columns in kCampos: the index found goes straight into
  // TXTFIELDS.
  return TXTFIELDS[util::AsistenteControles::IndicePorCampo(dataField, TXTFIELDS)];
}

QString FrmCliEventual::Texto(const QString& dataField) const { return Campo(dataField)->text(); }

void FrmCliEventual::Pone(const QString& dataField, const QString& texto) { Campo(dataField)->setText(texto); }

CamposCuenta FrmCliEventual::Campos() const {
  // Keys are the DataFields in upper case; the texts go as typed, with their blanks.
  CamposCuenta c;
  for (QLineEdit* caja : TXTFIELDS) c.insert(util::DataFieldDe(caja).toUpper(), caja->text());
  return c;
}

void FrmCliEventual::Notifica(const QString& texto) {
  LblProceso->setText(texto);
  // repaint draws at once instead of waiting for the event loop, so the message is seen even if
  // the handler goes on working.
  LblProceso->repaint();
}

// ---- field checks

void FrmCliEventual::CampoValida(QLineEdit* campo) {
  // The outcome is left in ErrorValidacion, which TXTFIELDS_KeyDown reads to decide whether the
  // focus may move on. Some checks also fill other fields: VAT sets the document type, the postal
  // code the locality and province.
  if (!campo) return;
  const QString valor = campo->text().trimmed();
  const QString dataField = util::DataFieldDe(campo).toUpper();
  // Cleared before the tests so that an earlier field's failure does not hold this one. Columns
  // without a branch below, such as CONTACTO or MAIL, therefore pass.
  ErrorValidacion = false;
  if (dataField == QLatin1String("NUMERO_DOCUMENTO")) {
    // An empty tax id is accepted untested and the buttons stay as they were.
    if (valor.isEmpty()) return;
    CmdValidaCuit_Click();
    // Must follow the check: a code in gCodigo replaces the two registration buttons with ACEPTAR,
    // and an empty one brings them back.
    Botones(!gCodigo.isEmpty());
    return;
  }
  data::DB_Dll& db = maestros::Principal();
  // Looks for the typed value in the key column and leaves the row in `rs`, so the recordset is
  // read only when this returns true.
  const auto lee = [&](const QString& tabla, const QString& columnaClave, ado::Recordset& rs) {
    return db.ExisteEnTabla(tabla, valor, columnaClave, &rs, vb::Variant(8), QString(), true);
  };
  const auto falla = [&](int detalle, const QString& aviso) {
    lblDetalle[detalle]->setText(QStringLiteral("..."));
    ErrorValidacion = true;
    Notifica(aviso);
  };
  ado::Recordset rs;
  if (dataField == QLatin1String("PROVINCIA")) {
    if (valor.isEmpty()) return;
    if (lee(QStringLiteral("TA_ESTADOS"), QStringLiteral("Codigo"), rs))
      lblDetalle[1]->setText(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion"))));
    else
      falla(1, QStringLiteral("La Provincia ingresada no existe"));
  } else if (dataField == QLatin1String("IVA")) {
    if (valor.isEmpty()) {
      lblDetalle[3]->setText(QStringLiteral("..."));
    } else if (lee(QStringLiteral("TA_CONDIVA"), QStringLiteral("Codigo"), rs)) {
      lblDetalle[3]->setText(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion"))));
      // Condition "3" takes document type "3"; the others take what CargaTiposDocumento gives.
      // This replaces a document type already typed, each time a valid VAT condition is checked.
      Pone(QStringLiteral("DOCUMENTOTIPO"), valor == QLatin1String("3") ? QStringLiteral("3") : voucher::cabecera::CargaTiposDocumento().trimmed());
    } else {
      falla(3, QStringLiteral("La condicion de Iva ingresada no existe"));
    }
  } else if (dataField == QLatin1String("CPOSTAL")) {
    // An unknown postal code is not an error. A known one fills the locality and the province only
    // where they are empty, so typed values stay; choosing from the F5 list replaces them instead.
    if (!valor.isEmpty() && lee(QStringLiteral("ta_codigospostales"), QStringLiteral("cp"), rs)) {
      const QString localidad = util::TextoCampo(rs.Fields(QStringLiteral("Localidad")));
      if (Texto(QStringLiteral("LOCALIDAD")).trimmed().isEmpty() && !localidad.trimmed().isEmpty())
        Pone(QStringLiteral("LOCALIDAD"), localidad);
      if (Texto(QStringLiteral("PROVINCIA")).trimmed().isEmpty())
        Pone(QStringLiteral("PROVINCIA"), util::TextoCampo(rs.Fields(QStringLiteral("idProvincia"))));
    }
  } else if (dataField == QLatin1String("DOCUMENTOTIPO")) {
    if (valor.isEmpty())
      lblDetalle[0]->setText(QStringLiteral("..."));
    else if (lee(QStringLiteral("TA_TIPODOCUMENTO"), QStringLiteral("Codigo"), rs))
      lblDetalle[0]->setText(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion"))));
    else
      falla(0, QStringLiteral("El tipo de documento ingresado no existe"));
  }
  db.CierraRecordset(rs);
}

void FrmCliEventual::Botones(bool cuentaEncontrada) {
  CmdAceptar->setVisible(!cuentaEncontrada);
  CmdEventual->setVisible(!cuentaEncontrada);
  CmdSoloAceptar->setVisible(cuentaEncontrada);
}

// ---- field events

void FrmCliEventual::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[Index];
  // Remembered after the focus leaves for a button or the list, so that Consultar and the chosen
  // code still know their field.
  IndiceCampo = Index;
  // Arms the test that TXTFIELDS_LostFocus makes on the way out.
  marca_[Index] = true;
  const QString tag = util::TagDe(caja);
  // Selects a coded field's content so that typing replaces the old code.
  if (!tag.isEmpty()) caja->setSelection(0, static_cast<int>(caja->text().trimmed().size()));
  // Only fields with a lookup table can be consulted, plus the tax id (index 4), which has no
  // table but lists the accounts.
  cmdConsultar->setEnabled(!tag.isEmpty() || Index == 4);
}

void FrmCliEventual::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  // The window sees its keys first; a key it takes goes no further.
  Form_KeyDown(KeyCode, Shift);
  // Form_KeyDown zeroes the keys it takes. It may also have closed the window, so nothing more is
  // done with the field.
  if (KeyCode == 0) return;
  BusquedaCodigo1->CodigoAnt = TXTFIELDS[Index]->text();
  if (!util::EsTeclaAvance(KeyCode, Shift)) return;
  // A failing check leaves the focus where it is; the key is the field's.
  data::IgnoraErrores([&] { CampoValida(TXTFIELDS[Index]); });
  // The test has just run; clearing the mark keeps TXTFIELDS_LostFocus from running it a second
  // time when the focus moves on.
  marca_[Index] = false;
  if (!ErrorValidacion) util::AsistenteControles::TeclaAbajoCampo(TXTFIELDS[Index], KeyCode);
}

void FrmCliEventual::TXTFIELDS_KeyPress(int Index, int& KeyAscii) { util::AsistenteControles::FiltraTecla(TXTFIELDS[Index], KeyAscii); }

void FrmCliEventual::TXTFIELDS_KeyUp(int Index, int& KeyCode, int) {
  // The list of matches is a help: when it cannot open, the field works on without it.
  data::IgnoraErrores([&] {
    // Done on key up, when the text already includes the typed character. The connection and the
    // text are set before the list is asked to show.
    BusquedaCodigo1->gConnString = maestros::Principal().gConnString;
    BusquedaCodigo1->Buscar = TXTFIELDS[Index]->text();
    Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo1, *TXTFIELDS[Index], KeyCode, QStringLiteral("0"));
  });
}

void FrmCliEventual::TXTFIELDS_LostFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[Index];
  // Leaving is never refused; a failing check is passed over like a failed one.
  if (marca_[Index]) data::IgnoraErrores([&] { CampoValida(caja); });
  marca_[Index] = false;
  caja->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); color: rgb(0, 0, 0);"));
}

void FrmCliEventual::BusquedaCodigo1_CodigoSeleccionado() {
  // The chosen code lands in the field like a typed one; a failure leaves the field as it was.
  data::IgnoraErrores([this] {
    QLineEdit* caja = TXTFIELDS[IndiceCampo];
    caja->setText(BusquedaCodigo1->Codigo.trimmed());
    caja->setFocus();
    // A local variable, because the handler takes the key by reference and may change it.
    // Form_KeyDown lets Enter through, as it is not one of the window's keys.
    int enter = kEnter;
    TXTFIELDS_KeyDown(IndiceCampo, enter, 0);
  });
  // Outside the guarded block, so the list closes even when the chosen code could not be applied.
  BusquedaCodigo1->SetVisible(false);
}

// ---- F5

void FrmCliEventual::Consultar() {
  // The work is cut into steps for CorrerRutina; a step returns false when nothing is left to do:
  // after the tax-id list, for a field without a table, or when no code was chosen.
  QLineEdit* caja = TXTFIELDS[IndiceCampo];
  QString tabla;
  bool fin = false;
  ModGlobal::CorrerRutina(
      QStringLiteral("Consultar"),
      {[&] {
         BusquedaCodigo1->SetVisible(false);
         tabla = util::TagDe(caja);
         return true;
       },
       [&] {
         // Must come before the test for an empty table name: the tax id has no Tag and would stop
         // there.
         if (util::DataFieldDe(caja).compare(QLatin1String("NUMERO_DOCUMENTO"), Qt::CaseInsensitive) != 0) return true;
         // Each mode lists its own accounts.
         lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
         cons.CampoDevuelto = QStringLiteral("NUMERO_DOCUMENTO");
         QString busqueda, donde;
         cons.ConsultaSearch(esCliente ? QStringLiteral("SELECT RAZON_SOCIAL,NUMERO_DOCUMENTO FROM VT_CLIENTES ")
                                       : QStringLiteral("SELECT RAZON_SOCIAL,NUMERO_DOCUMENTO FROM VT_PROVEEDORES "),
                             &cons.CmpsDevueltos, QString(), busqueda, donde, QString(), false, QString());
         const QString elegido = util::TextoCampo(cons.ValorDevuelto);
         // Leaving the list without a choice keeps the number that was typed. A chosen one is only
         // placed in the field; no Enter is played here.
         if (!elegido.trimmed().isEmpty()) caja->setText(elegido);
         fin = true;
         return false;
       },
       [&] { return !tabla.isEmpty(); },
       [&] {
         // A copy is passed, so `tabla` still holds the table name for the comparison below,
         // whatever the call does to its arguments.
         QString t = tabla, d, r, x;
         Def_QConsulta::DefineConsulta(t, d, r, x, true, QString());
         if (r.trimmed().isEmpty()) return false;
         caja->setText(r.trimmed());
         if (tabla.compare(QLatin1String("ta_codigospostales"), Qt::CaseInsensitive) == 0) {
           data::DB_Dll& db = maestros::Principal();
           ado::Recordset rs;
           if (db.ExisteEnTabla(QStringLiteral("ta_codigospostales"), r.trimmed(), QStringLiteral("cp"), &rs, vb::Variant(8),
                                QString(), true)) {
             Pone(QStringLiteral("PROVINCIA"), util::TextoCampo(rs.Fields(QStringLiteral("idProvincia"))).trimmed());
             // Checked at once so that the province's description label matches the new code.
             CampoValida(Campo(QStringLiteral("PROVINCIA")));
           }
           db.CierraRecordset(rs);
           // The locality comes from the list, since several localities can share one postal code.
           Pone(QStringLiteral("LOCALIDAD"), x);
         }
         // The played Enter checks the field as if the code had been typed. With locality and
         // province already filled, the postal-code branch of CampoValida leaves them alone.
         int enter = kEnter;
         TXTFIELDS_KeyDown(IndiceCampo, enter, 0);
         return true;
       }});
  Q_UNUSED(fin);
}

// ---- buttons

bool FrmCliEventual::Activo(const QPushButton* boton) const { return boton->isVisible() && boton->isEnabled(); }

void FrmCliEventual::SinPruebaAlCerrar() {
  // Closing is not leaving a field: the focus that goes with the hidden window tests nothing (the
  // function keys act without testing the field that has the focus, Cancel never tests it).
  marca_.fill(false);
}

void FrmCliEventual::Acepta() {
  // Must come before hide(): hiding takes the focus away and would otherwise run a field check on
  // a closing window. Aceptar is set before done() because the host reads it as soon as the modal
  // loop ends.
  SinPruebaAlCerrar();
  Aceptar = true;
  hide();
  done(QDialog::Accepted);
}

void FrmCliEventual::TrasAlta(const ResultadoAlta& r) {
  // The kind of result decides, not the code. Callers store the code in gCodigo beforehand, as
  // Acepta hands control back to the host.
  if (r.que == ResultadoAlta::Ninguna) {
    Notifica(QStringLiteral("No se registro ninguna cuenta; revise los datos"));
    return;
  }
  Acepta();
}

void FrmCliEventual::CmdAceptar_Click() {
  // A tax-id check lets events run while it waits; a click that arrives then is dropped, or the
  // account could be registered with fields not yet filled.
  if (enConsulta_) return;
  if (EsDesdeMaestro) {
    Acepta();
    return;
  }
  if (EsSi(ModGlobal::Cfg(QStringLiteral("AltaClientesSoloEventuales")))) {
    CmdAceptar->setEnabled(false);
    Notifica(kSinAlta);
    return;
  }
  const ResultadoAlta r = AgregarCuenta(Campos(), esCliente, false);
  // An empty result keeps the code gCodigo already had.
  if (!r.codigo.isEmpty()) gCodigo = r.codigo;
  TrasAlta(r);
}

void FrmCliEventual::AgregarCliente(bool ConsFinal) {
  // Registers as a customer whatever esCliente says and leaves the window open; the caller decides
  // when to close. `ConsFinal` fills the place where CmdEventual_Click passes true for the
  // occasional account.
  const ResultadoAlta r = AgregarCuenta(Campos(), true, ConsFinal);
  if (!r.codigo.isEmpty()) gCodigo = r.codigo;
}

void FrmCliEventual::AgregarProveedor(bool ProveedoresVarios) {
  // The supplier counterpart, again without closing the window.
  const ResultadoAlta r = AgregarCuenta(Campos(), false, ProveedoresVarios);
  if (!r.codigo.isEmpty()) gCodigo = r.codigo;
}

void FrmCliEventual::CmdEventual_Click() {
  if (enConsulta_) return;
  // These spellings are the names under which the accounts are stored; the read and the GrabaCfg
  // below must use the same one.
  const QString clave = esCliente ? QStringLiteral("CuentaConsunmidorFinal") : QStringLiteral("CUENTAPROVEEDORESVARIOS");
  // With an occasional account already configured, nothing is registered: the window just closes
  // accepted.
  if (!ModGlobal::Cfg(clave).trimmed().isEmpty()) {
    Acepta();
    return;
  }
  // First use only: the account is created and its code saved in the setting, so the next F3 ends
  // at the test above.
  const ResultadoAlta r = AgregarCuenta(Campos(), esCliente, true);
  if (r.codigo.isEmpty()) {
    TrasAlta(r);
    return;
  }
  ModGlobal::GrabaCfg(clave, vb::Variant(r.codigo.trimmed()), QString(), false, QStringLiteral("DATOS"), true, false);
  // The code has gone into the setting; the host gets an empty gCodigo for an occasional account.
  gCodigo.clear();
  Acepta();
}

void FrmCliEventual::CmdSoloAceptar_Click() {
  if (enConsulta_) return;
  Acepta();
}

void FrmCliEventual::CmdCancelar_Click() {
  // Works during a tax-id check too, unlike the accepting buttons. gCodigo is not cleared, so the
  // host must look at Aceptar before using it.
  SinPruebaAlCerrar();
  Aceptar = false;
  done(QDialog::Rejected);
}

// CmdCancelar_Click ends with done(), not reject(), so this does not call itself.
void FrmCliEventual::reject() { CmdCancelar_Click(); }

QString FrmCliEventual::DireccionConstancia() {
  return QStringLiteral("https://seti.afip.gob.ar/padron-puc-constancia-internet/ConsultaConstanciaAction.do");
}

void FrmCliEventual::CmdConstancia_Click() {
  // Only the digits of the tax id go into the address; the page opens in the browser.
  data::IgnoraErrores([this] {
    QUrl url(DireccionConstancia());
    // The digits are the whole query, with no parameter name: "20-12345678-3" is sent as
    // "?20123456783".
    url.setQuery(SoloDigitos(Texto(QStringLiteral("NUMERO_DOCUMENTO")).trimmed()));
    shell::Services::Actual().opener().Open(url);
  });
}

// ---- keys

void FrmCliEventual::Form_KeyDown(int& KeyCode, int) {
  const int tecla = KeyCode;
  if (tecla != kF2 && tecla != kF3 && tecla != kF5 && tecla != kF7 && tecla != kEsc) return;
  // Zeroed before acting, which tells the caller the key is used up even when its button is
  // inactive and nothing happens.
  KeyCode = 0;
  switch (tecla) {
    case kF2:
      // The key follows the buttons: the habitual one, or the plain accept in its place.
      if (Activo(CmdAceptar)) CmdAceptar_Click();
      else if (Activo(CmdSoloAceptar)) CmdSoloAceptar_Click();
      break;
    case kF3:
      if (Activo(CmdEventual)) CmdEventual_Click();
      break;
    case kF5:
      // With the list of matches open, the field takes the text entered there before Consultar
      // hides the list. F5 does not look at cmdConsultar's state; a field without a table is
      // stopped inside Consultar.
      if (BusquedaCodigo1->Visible()) TXTFIELDS[IndiceCampo]->setText(BusquedaCodigo1->TextoIngresado);
      Consultar();
      break;
    case kF7:
      CmdValidaCuit_Click();
      break;
    default:
      CmdCancelar_Click();
  }
}

// The keys that reach the window itself (the focus on a button; a field's keys were seen by the
// field's handler already).
void FrmCliEventual::keyPressEvent(QKeyEvent* evento) {
  int codigo = util::CodigoTeclaVb(evento->key());
  // With a field focused this is skipped, otherwise one key press could run its action twice. A
  // key taken here comes back as 0 and ends the event.
  if (std::find(TXTFIELDS.begin(), TXTFIELDS.end(), focusWidget()) == TXTFIELDS.end()) Form_KeyDown(codigo, 0);
  if (codigo == 0) return;
  // Enter left over by a field is not the dialog's accept.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(evento);
}

bool FrmCliEventual::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) Form_Activate();
  if (evento->type() == QEvent::ShortcutOverride) {
    // The window sees its keys before the field that has the focus.
    auto* k = static_cast<QKeyEvent*>(evento);
    const int c = util::CodigoTeclaVb(k->key());
    // Accepting the ShortcutOverride makes Qt deliver the key as a normal key press instead of
    // firing a shortcut bound to it. Escape is not claimed here.
    if (c == kF2 || c == kF3 || c == kF5 || c == kF7) {
      k->accept();
      return true;
    }
  }
  return QDialog::event(evento);
}

void FrmCliEventual::Form_Activate() {
  // Runs each time the window becomes active, so a setting changed meanwhile is noticed. It only
  // switches the button off; nothing here enables it again.
  data::IgnoraErrores([this] {
    if (EsSi(ModGlobal::Cfg(QStringLiteral("AltaClientesSoloEventuales")))) {
      CmdAceptar->setEnabled(false);
      Notifica(kSinAlta);
    }
  });
}

}  // namespace customers
