#include "accounting/widgets/FrmAsientoNDPRoNCPE.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "accounting/AsientoDevolucion.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/EventosControl.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace accounting {

namespace {

// Measures are written in twips and divided by this to get pixels: 8700 becomes 580. The division
// is between integers, so a fraction is dropped (4700 gives 313).
constexpr int kTwips = 15;
constexpr int kEnter = 13, kF5 = 116;
const QString kTituloAviso = QStringLiteral("Aviso al operador...");
// Cyan marks the field that has the focus; TXTFIELDS_LostFocus puts white back.
const QString kCian = QStringLiteral("background-color: rgb(0, 255, 255);");
const QString kBlanco = QStringLiteral("background-color: rgb(255, 255, 255);");
const QString kGrisSistema = QStringLiteral("background-color: rgb(240, 240, 240);");  // &H80000004&
const QString kGris = QStringLiteral("background-color: rgb(224, 224, 224);");           // &HE0E0E0

// Asked for at each use instead of being kept, because the session's main object may be made again
// during the run.
data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
// The values joined into this window's own SELECT texts go through here to become SQL literals.
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }

// The amount text of the window: ModGlobal.FmtMoneda, configured decimals, no grouping.
QString Fmt(const vb::Currency& importe) {
  // Totales compares and subtracts amounts in this text form, so the entry balances at the
  // configured decimals, not at the full precision of Currency.
  return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(importe)), vb::Variant(ModGlobal::kDecimalesConfigurados)));
}

// The header and motive fields: index, DataField, Tag, maximum length.
struct DefCampo {
  // The place of the field in TXTFIELDS. The tag decides which lookup the field offers; an empty
  // one means none.
  int indice;
  const char* dataField;
  const char* tag;
  int largo;
};
// These six indices and the thirty-six of kLineas together fill the 42 places of TXTFIELDS, each
// exactly once. The constructor's loops go through every place, so a gap left here would make them
// use a field that was not created.
constexpr DefCampo kCabecera[] = {
    {0, "LETRA", "", 1},    {1, "NUMERO", "", 8},        {2, "SUCURSAL", "", 4},
    {4, "FECHA", "FECHA", 10}, {5, "CONCEPTO", "", 100}, {41, "Motivo", "V_TA_MOTIVOCPRA", 4},
};
// The indices of the account, debit and credit fields of lines 1 to 12.
struct DefLinea {
  // Indices into TXTFIELDS, not amounts. They follow no pattern from line to line, so code that
  // works by line has to go through the table.
  int cuenta, debe, haber;
};
constexpr DefLinea kLineas[12] = {{6, 36, 11},  {7, 10, 39},  {8, 17, 12},  {9, 18, 13},  {22, 19, 14}, {23, 20, 15},
                                  {24, 21, 16}, {25, 28, 29}, {26, 31, 32}, {27, 34, 35}, {30, 37, 38}, {33, 40, 3}};

// The top of line n (from 1) inside the frame, in twips.
int TopLinea(int n) { return n == 1 ? 1125 : 1425 + (n - 2) * 240; }

// Tells amount fields from the rest by name: a number followed by D or H. "12D" passes; "12" fails
// on its last character, and "FECHA" does too.
bool EsImporte(const QString& dataField) {
  if (dataField.size() < 2) return false;
  const QChar lado = dataField.back().toUpper();
  if (lado != QLatin1Char('D') && lado != QLatin1Char('H')) return false;
  bool numero = false;
  // The number itself is not used; the conversion serves to learn whether what precedes the letter
  // is numeric.
  dataField.left(dataField.size() - 1).toInt(&numero);
  return numero;
}

// Takes position and width in twips, with a fixed height of 17 pixels. The parent owns the label;
// the pointer is returned for callers that go on to change it.
QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(x / kTwips, y / kTwips, ancho / kTwips, 255 / kTwips);
  return l;
}

}  // namespace

// Creates every widget first and connects the signals last, so the texts and states set while
// building do not run the handlers. No accounts or amounts are loaded here; that waits for
// GenerarNDPRoNCPE.
FrmAsientoNDPRoNCPE::FrmAsientoNDPRoNCPE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAsientoNDPRoNCPE"));
  setWindowTitle(QStringLiteral("Diferencias pendientes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(8700 / kTwips, 6450 / kTwips);

  UtilTql1 = new controls::UtilTql(this);
  UtilTql1->setObjectName(QStringLiteral("UtilTql1"));
  UtilTql1->LoadDefaultItems();
  UtilTql1->SetHorizontal(true);
  UtilTql1->SetItemHeight(600);
  UtilTql1->SetIconSize(630);
  UtilTql1->SetIconPx(42);
  UtilTql1->SetEstilo(1);
  UtilTql1->SetTheme(1);
  UtilTql1->SetNormalBackColor(13404768);
  UtilTql1->SetActiveBackColor(11161108);
  UtilTql1->SetActiveBarColor(16108970);
  // The bar starts with its default buttons and is cut down by tag: those outside the list are
  // hidden.
  for (int i = 0; i < UtilTql1->ItemCount(); ++i) {
    const QString tag = UtilTql1->Item(i).Tag.toUpper();
    static const QStringList kVisibles = {QStringLiteral("NUEVO"),    QStringLiteral("BORRAR"),   QStringLiteral("REPORTE"),
                                          QStringLiteral("CONSULTAR"), QStringLiteral("CANCELAR"), QStringLiteral("GRABAR"),
                                          QStringLiteral("CERRAR")};
    UtilTql1->SetItemVisible(tag, kVisibles.contains(tag));
  }
  for (const char* t : {"CAJA", "CAMBIAR", "CHANGE", "CAUS"}) UtilTql1->SetItemEnabled(QString::fromLatin1(t), false);
  UtilTql1->setGeometry(0, 0, 8775 / kTwips, 855 / kTwips);

  FrmEnc = new QFrame(this);
  FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
  FrmEnc->setFrameShape(QFrame::StyledPanel);
  FrmEnc->setGeometry(60 / kTwips, 900 / kTwips, 8580 / kTwips, 4860 / kTwips);

  for (const DefCampo& c : kCabecera) {
    auto* caja = new QLineEdit(FrmEnc);
    // The dynamic properties DataField and Tag are what the later code goes by: the first names
    // the field for Campo and CampoValida, the second selects its lookup.
    caja->setProperty("DataField", QString::fromLatin1(c.dataField));
    caja->setProperty("Tag", QString::fromLatin1(c.tag));
    // Qt applies this limit to setText as well as to typing, so a concept longer than 100
    // characters is cut when GenerarNDPRoNCPE fills it in.
    caja->setMaxLength(c.largo);
    TXTFIELDS[static_cast<size_t>(c.indice)] = caja;
  }
  for (int n = 1; n <= 12; ++n) {
    const DefLinea& d = kLineas[n - 1];
    const QString num = QString::number(n);
    auto* cuenta = new QLineEdit(FrmEnc);
    cuenta->setProperty("DataField", num);
    // Both tags lead to the same account search in CmdConsultar.
    cuenta->setProperty("Tag", n <= 2 ? QStringLiteral("MA_CUENTAS") : QStringLiteral("MA_CUENTAS1"));
    cuenta->setMaxLength(15);
    TXTFIELDS[static_cast<size_t>(d.cuenta)] = cuenta;
    for (const auto& [indice, lado] : {std::pair{d.debe, 'D'}, std::pair{d.haber, 'H'}}) {
      auto* importe = new QLineEdit(FrmEnc);
      importe->setProperty("DataField", num + QLatin1Char(lado));
      // With no tag, typing an amount opens no list of matches and CONSULTAR does nothing on it.
      importe->setProperty("Tag", QString());
      importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      TXTFIELDS[static_cast<size_t>(indice)] = importe;
    }
    auto* desc = new QLabel(QStringLiteral("..."), FrmEnc);
    desc->setObjectName(QStringLiteral("lblFields_%1").arg(n - 1));
    // The same name as the account field of the line, which is how Descripcion finds the label to
    // write on.
    desc->setProperty("DataField", num);
    lblFields[static_cast<size_t>(n - 1)] = desc;
    const int y = TopLinea(n) / kTwips;
    cuenta->setGeometry(150 / kTwips, y, 1095 / kTwips, 240 / kTwips);
    desc->setGeometry(1350 / kTwips, y, 4700 / kTwips, 240 / kTwips);
    TXTFIELDS[static_cast<size_t>(d.debe)]->setGeometry(6270 / kTwips, y, 1095 / kTwips, 240 / kTwips);
    TXTFIELDS[static_cast<size_t>(d.haber)]->setGeometry(7470 / kTwips, y, 1095 / kTwips, 240 / kTwips);
  }
  for (int i = 0; i < 42; ++i) {
    // Relies on both tables above having filled all 42 places.
    TXTFIELDS[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    TXTFIELDS[static_cast<size_t>(i)]->setProperty("Index", i);
  }

  // The header: type, point of sale, number and letter, date; the concept under them.
  Rotulo(FrmEnc, QStringLiteral("T. Cpte..........:"), 150, 120, 1150);
  CmbTC = new QComboBox(FrmEnc);
  CmbTC->setObjectName(QStringLiteral("CmbTC"));
  CmbTC->setGeometry(1350 / kTwips, 90 / kTwips, 1900 / kTwips, 315 / kTwips);
  Rotulo(FrmEnc, QStringLiteral("Nº Cpte.......:"), 3400, 120, 1000);
  TXTFIELDS[2]->setGeometry(4400 / kTwips, 105 / kTwips, 600 / kTwips, 285 / kTwips);
  TXTFIELDS[1]->setGeometry(5030 / kTwips, 105 / kTwips, 1050 / kTwips, 285 / kTwips);
  TXTFIELDS[0]->setGeometry(6110 / kTwips, 105 / kTwips, 300 / kTwips, 285 / kTwips);
  Rotulo(FrmEnc, QStringLiteral("Fecha......:"), 6550, 120, 800);
  TXTFIELDS[4]->setGeometry(7350 / kTwips, 105 / kTwips, 1150 / kTwips, 285 / kTwips);
  Rotulo(FrmEnc, QStringLiteral("Concepto.......:"), 150, 480, 1150);
  TXTFIELDS[5]->setGeometry(1350 / kTwips, 465 / kTwips, 7150 / kTwips, 285 / kTwips);
  auto* columnas = new QLabel(QStringLiteral("   Cuenta            Detalle"), FrmEnc);
  columnas->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255);"));
  columnas->setGeometry(150 / kTwips, 840 / kTwips, 8415 / kTwips, 255 / kTwips);
  auto* debeHaber = new QLabel(QStringLiteral("Debe            Haber "), columnas);
  debeHaber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  debeHaber->setGeometry(0, 0, columnas->width() - 4, columnas->height());

  // The totals, the difference and the witness copy.
  Rotulo(FrmEnc, QStringLiteral("Totales:"), 5400, 4140, 800);
  LblTotalDebe = new QLabel(QStringLiteral("0.00"), FrmEnc);
  LblTotalDebe->setObjectName(QStringLiteral("LblTotalDebe"));
  LblTotalHaber = new QLabel(QStringLiteral("0.00"), FrmEnc);
  LblTotalHaber->setObjectName(QStringLiteral("LblTotalHaber"));
  for (QLabel* l : {LblTotalDebe, LblTotalHaber}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setEnabled(false);
  }
  LblTotalDebe->setGeometry(6270 / kTwips, 4125 / kTwips, 1095 / kTwips, 270 / kTwips);
  LblTotalHaber->setGeometry(7470 / kTwips, 4125 / kTwips, 1095 / kTwips, 270 / kTwips);
  Rotulo(FrmEnc, QStringLiteral("Dif:"), 5400, 4470, 800);
  lblDif = new QLabel(QStringLiteral("0,00"), FrmEnc);
  lblDif->setObjectName(QStringLiteral("lblDif"));
  lblDif->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont negrita = lblDif->font();
  negrita.setBold(true);
  lblDif->setFont(negrita);
  lblDif->setGeometry(6270 / kTwips, 4455 / kTwips, 1095 / kTwips, 270 / kTwips);
  ChkImprimir = new QCheckBox(QStringLiteral("Imprimir Testigo"), FrmEnc);
  ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
  ChkImprimir->setChecked(true);
  ChkImprimir->setGeometry(150 / kTwips, 4140 / kTwips, 2000 / kTwips, 285 / kTwips);

  // The motive and the state of a stored entry: never shown by this window.
  frmMotivo = new QFrame(this);
  frmMotivo->setObjectName(QStringLiteral("frmMotivo"));
  frmMotivo->setGeometry(60 / kTwips, 5800 / kTwips, 8580 / kTwips, 600 / kTwips);
  Rotulo(frmMotivo, QStringLiteral("Motivo:"), 60, 60, 700);
  // The header loop created this field on FrmEnc. It moves to the hidden frame before being
  // placed, since its position is relative to its parent. It remains in TXTFIELDS, so DatosValidos
  // still checks it; empty, it passes.
  TXTFIELDS[41]->setParent(frmMotivo);
  TXTFIELDS[41]->setGeometry(800 / kTwips, 45 / kTwips, 600 / kTwips, 285 / kTwips);
  lblMot = new QLabel(QStringLiteral("..."), frmMotivo);
  lblMot->setObjectName(QStringLiteral("lblMot"));
  lblMot->setGeometry(1450 / kTwips, 60 / kTwips, 2500 / kTwips, 255 / kTwips);
  auto* estado = Rotulo(frmMotivo, QStringLiteral("Nuevo Estado"), 4000, 60, 1200);
  estado->setFont(negrita);
  dpdEstadoNuevo = new QComboBox(frmMotivo);
  dpdEstadoNuevo->setObjectName(QStringLiteral("dpdEstadoNuevo"));
  dpdEstadoNuevo->addItems({QStringLiteral("0 - Pendiente de revision "),
                            QStringLiteral("1 - En espera de Nota de Credito del Proveedor"),
                            QStringLiteral("2 - Generar Nota de Debito al Proveedor"),
                            QStringLiteral("3 - Liberar el pago total - En espera de Nota de Credito del Proveedor"),
                            QStringLiteral("4 - Regularizado. ")});
  // Adding items to an empty combo selects the first one; -1 leaves no state chosen.
  dpdEstadoNuevo->setCurrentIndex(-1);
  dpdEstadoNuevo->setGeometry(5250 / kTwips, 30 / kTwips, 3200 / kTwips, 315 / kTwips);
  frmMotivo->hide();

  // A child of the window, not of FrmEnc, and made after the frames, so the list is drawn over
  // them instead of being clipped by one.
  BusquedaCodigo1 = new controls::BusquedaCodigo(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  BusquedaCodigo1->SetVisible(false);

  // The layout's states: line 1's amounts locked, the debit fields and "2H" white.
  for (int n = 1; n <= 12; ++n) {
    TXTFIELDS[static_cast<size_t>(kLineas[n - 1].debe)]->setStyleSheet(kBlanco);
    if (n == 2) TXTFIELDS[static_cast<size_t>(kLineas[n - 1].haber)]->setStyleSheet(kBlanco);
  }
  TXTFIELDS[36]->setEnabled(false);
  TXTFIELDS[11]->setEnabled(false);
  TXTFIELDS[11]->setStyleSheet(kGrisSistema);

  // The tab order: point of sale, number, letter, date, concept, then line by line.
  QList<QWidget*> orden = {TXTFIELDS[2], TXTFIELDS[1], TXTFIELDS[0], TXTFIELDS[4], TXTFIELDS[5]};
  for (const DefLinea& d : kLineas) {
    orden << TXTFIELDS[static_cast<size_t>(d.cuenta)] << TXTFIELDS[static_cast<size_t>(d.debe)]
          << TXTFIELDS[static_cast<size_t>(d.haber)];
  }
  orden << ChkImprimir;
  // Each call links one neighbouring pair, so the chain runs from the point of sale to the print
  // box. The motive field is left out of it.
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

  for (int i = 0; i < 42; ++i) {
    QLineEdit* caja = TXTFIELDS[static_cast<size_t>(i)];
    // The index is captured by value, so each field reports its own place. Key codes travel by
    // reference, and a handler sets one to zero to mark the key as used.
    controls::EventosControl::Conecta(caja, {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                                             .KeyPress = [this, i](int& k) { TXTFIELDS_KeyPress(i, k); },
                                             .KeyUp = [this, i](int& k, int s) { TXTFIELDS_KeyUp(i, k, s); },
                                             .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                                             .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); }});
    // textChanged also fires on setText, so the totals follow amounts written by the program as
    // well as those typed.
    connect(caja, &QLineEdit::textChanged, this, [this, i] { TXTFIELDS_Change(i); });
  }
  connect(UtilTql1, &controls::UtilTql::click, this, [this](const QString& tag) { UtilTql1_click(tag); });
  connect(BusquedaCodigo1, &controls::BusquedaCodigo::CodigoSeleccionado, this,
          [this] { BusquedaCodigo1_CodigoSeleccionado(); });
  // Leaving the list of matches without choosing hides it.
  controls::EventosControl::Conecta(BusquedaCodigo1, {.LostFocus = [this] { BusquedaCodigo1_LostFocus(); }});
}

FrmAsientoNDPRoNCPE::~FrmAsientoNDPRoNCPE() = default;

// ---- fields by DataField

QLineEdit* FrmAsientoNDPRoNCPE::Campo(const QString& dataField) const {
  // The comparison ignores case and the first match wins. An unknown name gives null, which Texto
  // and Pone tolerate but a direct use of the result does not.
  for (QLineEdit* c : TXTFIELDS) {
    if (util::DataFieldDe(c).compare(dataField, Qt::CaseInsensitive) == 0) return c;
  }
  return nullptr;
}

// Has a result for "1" to "12"; for other names it is null, and ValidaCuenta tests for that before
// writing.
QLabel* FrmAsientoNDPRoNCPE::Descripcion(const QString& dataField) const {
  for (QLabel* l : lblFields) {
    if (l->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return l;
  }
  return nullptr;
}

QString FrmAsientoNDPRoNCPE::Texto(const QString& dataField) const {
  // An unknown name reads the same as an empty field, so a misspelt DataField goes unnoticed here.
  QLineEdit* c = Campo(dataField);
  return c ? c->text() : QString();
}

void FrmAsientoNDPRoNCPE::Pone(const QString& dataField, const QString& texto) {
  // An unknown name is passed over silently. When the text really changes, the totals are worked
  // out again before this returns.
  if (QLineEdit* c = Campo(dataField)) c->setText(texto);
}

// Finds the place from the widget itself; -1 means that it is not one of the entry fields.
int FrmAsientoNDPRoNCPE::Indice(const QWidget* campo) const {
  for (int i = 0; i < 42; ++i) {
    if (TXTFIELDS[static_cast<size_t>(i)] == campo) return i;
  }
  return -1;
}

// ---- load, initialisation, states

void FrmAsientoNDPRoNCPE::Form_Load() {
  // Set before anything else, so that later calls to GenerarNDPRoNCPE do not load the window
  // again.
  cargada_ = true;
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  BusquedaCodigo1->SetVisible(false);
  Inicializa();
  // Has to come after Inicializa: the texts it writes run Totales, and with both totals at zero
  // that enables GRABAR. The next change of any field decides again.
  for (const char* t : {"NUEVO", "BORRAR", "PLANILLA", "CANCELAR", "GRABAR"}) {
    UtilTql1->SetItemEnabled(QString::fromLatin1(t), false);
  }
}

// Empties the fields and loads the configured accounts for the supplier's side. LadoProveedor must
// be set beforehand, because it chooses both the configuration keys and the locking. The work is
// cut into steps so that a failure is put to the operator for the step in which it happened.
void FrmAsientoNDPRoNCPE::Inicializa() {
  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("Inicializa")));
  };
  const auto cfg = [](const QString& clave) { return ModGlobal::Cfg(clave).trimmed(); };
  std::vector<data::Paso> pasos;
  pasos.push_back([this] {
    // Clears the header too, date included, which is why GenerarNDPRoNCPE fills its values after
    // the load and not before.
    for (QLineEdit* c : TXTFIELDS) c->clear();
    return true;
  });
  pasos.push_back([this] {
    DetalleOn(true);
    return true;
  });
  pasos.push_back([this, cfg] {
    if (LadoProveedor == QLatin1String("D")) {
      Pone(QStringLiteral("2"), cfg(QStringLiteral("CuentaDifMercaderia")));
      for (int n = 3; n <= 12; ++n) Pone(QString::number(n), cfg(QStringLiteral("NCPE_") + QString::number(n)));
      return true;
    }
    // Supplier on the credit side: all twelve accounts come from NCPE_H1 to NCPE_H12, and every
    // amount field is unlocked.
    for (int n = 1; n <= 12; ++n) {
      const DefLinea& d = kLineas[n - 1];
      Pone(QString::number(n), cfg(QStringLiteral("NCPE_H") + QString::number(n)));
      for (int i : {d.debe, d.haber}) {
        QLineEdit* c = TXTFIELDS[static_cast<size_t>(i)];
        c->setEnabled(true);
        // The grey on "1D" is a colour and no lock; the field was enabled just above.
        c->setStyleSheet(n == 1 && i == d.debe ? kGrisSistema : kBlanco);
      }
    }
    return true;
  });
  pasos.push_back([this] {
    for (int n = 1; n <= 12; ++n) CampoValida(TXTFIELDS[static_cast<size_t>(kLineas[n - 1].cuenta)]);
    return true;
  });
  data::CorrerPasos(pasos, manejador);
}

// The argument has no name and no effect: true and false give the same state.
void FrmAsientoNDPRoNCPE::DetalleOn(bool) {
  for (const char* t : {"NUEVO", "BORRAR", "GRABAR", "CANCELAR", "REPORTE"}) {
    UtilTql1->SetItemEnabled(QString::fromLatin1(t), false);
  }
  UtilTql1->SetItemEnabled(QStringLiteral("CERRAR"), true);
  // The date comes from FechaFac and cannot be typed over.
  TXTFIELDS[4]->setEnabled(false);
}

// ---- generation

void FrmAsientoNDPRoNCPE::GenerarNDPRoNCPE(bool NDPR, const vb::Currency& ImporteFCC, const vb::Currency& ImporteOC,
                                          const QString& Proveedor, const QString& concepto) {
  // The supplier and its side go first: Form_Load runs Inicializa, which reads LadoProveedor.
  // FechaFac, TasaIVA and the other values of the source voucher must also have been set by the
  // caller before this point.
  CuentaProveedor = Proveedor;
  LadoProveedor = NDPR ? QStringLiteral("H") : QStringLiteral("D");
  setWindowTitle(QStringLiteral("Diferencias Pendientes"));
  if (!cargada_) Form_Load();
  TC = QStringLiteral("NCPE");
  CmbTC->addItem(QStringLiteral("NC Pendiente"));
  CmbTC->setCurrentIndex(0);
  CmbTC->setEnabled(false);

  // A copy of the type is handed over, so TC itself stays as it is whatever the call does with its
  // argument.
  QString tipo = TC, sucursal, numero, letra;
  bool modifica = false;
  // Point of sale, number and letter come back through the arguments; modifica comes back saying
  // whether the operator may edit them.
  ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, QString(),
                               ModGlobal::Estado().UnidadNegocioActual, false);
  Pone(QStringLiteral("CONCEPTO"), concepto);
  Pone(QStringLiteral("SUCURSAL"), sucursal);
  Pone(QStringLiteral("NUMERO"), numero);
  Pone(QStringLiteral("LETRA"), letra);
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) Campo(QString::fromLatin1(c))->setEnabled(modifica);

  QLineEdit* cuenta1 = Campo(QStringLiteral("1"));
  if (LadoProveedor == QLatin1String("D")) {
    cuenta1->setText(Proveedor);
    cuenta1->setEnabled(false);
    // The name is read from the suppliers' view and written straight to the label, without going
    // through ValidaCuenta.
    lblFields[0]->setText(vb::CStr(Db().DatosTabla(QStringLiteral("VT_PROVEEDORES"), Proveedor.trimmed(),
                                                   QStringLiteral("RAZON_SOCIAL"), QStringLiteral("CODIGO"))));
  } else {
    cuenta1->clear();
    cuenta1->setEnabled(true);
    lblFields[0]->clear();
  }
  Pone(QStringLiteral("FECHA"), FechaFac);

  // What was invoiced beyond the order; it comes out negative when the order is the larger.
  const vb::Currency dif = ImporteFCC - ImporteOC;
  if (LadoProveedor == QLatin1String("D")) {
    // TasaIVA is a percentage held as text, so 21 makes the factor 1.21.
    const double iva = util::TextoAImporte(TasaIVA).ToDouble();
    Pone(QStringLiteral("1D"), Fmt(vb::Currency::FromDouble(dif.ToDouble() * (1 + iva / 100))));
    Pone(QStringLiteral("2H"), Fmt(dif));
  } else {
    Pone(QStringLiteral("1H"), Fmt(dif));
    Pone(QStringLiteral("2D"), Fmt(dif));
  }
  const QString cuentaIva = ModGlobal::Cfg(QStringLiteral("CuentaDifMercaderiaIVA"));
  Pone(QStringLiteral("12"), cuentaIva);
  lblFields[11]->setText(vb::CStr(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), cuentaIva.trimmed(),
                                                  QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"))));
}

// ---- totals and balance

void FrmAsientoNDPRoNCPE::TXTFIELDS_Change(int) {
  // Totales writes on the bar and on the total labels, so nothing is added up before they exist.
  if (!UtilTql1 || !LblTotalHaber) return;
  Totales();
}

// Adds up both sides from the field texts and sets everything that depends on them: total labels,
// GRABAR, the difference and its colour. It runs on each change, and again from ValidaCuenta
// because a line counts only while its account is filled.
void FrmAsientoNDPRoNCPE::Totales() {
  vb::Currency debe, haber;
  for (QLineEdit* c : TXTFIELDS) {
    const QString df = util::DataFieldDe(c);
    if (!EsImporte(df)) continue;
    // An amount on a line without an account is left out of both totals.
    if (Texto(df.left(df.size() - 1)).trimmed().isEmpty()) continue;
    const vb::Currency v = util::TextoAImporte(c->text().trimmed());
    (df.back().toUpper() == QLatin1Char('D') ? debe : haber) += v;
  }
  LblTotalDebe->setText(Fmt(debe));
  LblTotalHaber->setText(Fmt(haber));
  // Equal texts mean a balanced entry. Zero on both sides counts as balanced too.
  UtilTql1->SetItemEnabled(QStringLiteral("GRABAR"), LblTotalDebe->text() == LblTotalHaber->text());
  // Taken from the texts shown, so the difference agrees with what the operator sees. Debit 242
  // against credit 200 gives 42, in blue, with GRABAR off; a further credit of 42 brings it to
  // zero, in black, with GRABAR on.
  const vb::Currency dif = util::TextoAImporte(LblTotalDebe->text()) - util::TextoAImporte(LblTotalHaber->text());
  lblDif->setText(Fmt(dif));
  // Red when the credit is larger, blue when the debit is, black at balance.
  const char* color = dif < vb::Currency() ? "rgb(255, 0, 0)" : (dif > vb::Currency() ? "rgb(0, 0, 255)" : "rgb(0, 0, 0)");
  lblDif->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
}

void FrmAsientoNDPRoNCPE::TXTFIELDS_LostFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  if (caja->isEnabled()) caja->setStyleSheet(kBlanco);
  const vb::Currency dif = util::TextoAImporte(LblTotalDebe->text()) - util::TextoAImporte(LblTotalHaber->text());
  // Works in one direction: with the debit larger, the remainder is placed below. At balance, or
  // with the credit larger, nothing is moved.
  if (!(dif > vb::Currency())) return;
  QLineEdit* cuenta12 = TXTFIELDS[33];
  if (cuenta12->text().trimmed().isEmpty()) {
    // A blank VAT condition is taken as code 1.
    const QString cond = CondIVA.trimmed().isEmpty() ? QStringLiteral("   1") : CondIVA;
    QString iva, iva2, impInt, descuento, percIva, percIB, percGan, itc;
    // Fills in a whole set of tax accounts; the first one, the VAT account, is the one used here.
    ast::CuentaIVACF(static_cast<std::int16_t>(util::TextoANumero(cond)), iva, iva2, impInt, descuento, percIva, percIB,
                     percGan, QString(), itc);
    // The account is written before the amount, because Totales would ignore an amount on a line
    // with no account.
    cuenta12->setText(iva.trimmed());
  }
  // The remainder goes on the VAT line, added to what it holds there, so that leaving a field
  // again after another line changed balances the entry instead of undoing the earlier balance.
  QLineEdit* destino = TXTFIELDS[3]->isEnabled() ? TXTFIELDS[3] : TXTFIELDS[40];
  const vb::Currency actual = util::TextoAImporte(destino->text().trimmed());
  destino->setText(Fmt(actual + dif));
}

// ---- keys and focus

void FrmAsientoNDPRoNCPE::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  // The field and its index outlast the loss of focus, so a click on the bar or on the list of
  // matches still knows which field it is for.
  CampoActual = caja;
  IndiceCampoActual = Index;
  caja->setStyleSheet(kCian);
  caja->selectAll();
}

void FrmAsientoNDPRoNCPE::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  util::FiltraTecla(caja, KeyAscii);
  const QString df = util::DataFieldDe(caja);
  // A line takes an amount on one side, and not before its account is filled. With "3H" holding
  // any text, even a zero amount, keys typed in "3D" are dropped; the same happens while account
  // "3" is empty.
  if (EsImporte(df)) {
    const QString linea = df.left(df.size() - 1);
    const QString otro = linea + (df.back().toUpper() == QLatin1Char('D') ? QStringLiteral("H") : QStringLiteral("D"));
    if (Texto(linea).trimmed().isEmpty() || !Texto(otro).trimmed().isEmpty()) KeyAscii = 0;
  }
  // Enter does its work in TXTFIELDS_KeyDown, so nothing is left for it to do as a character.
  if (KeyAscii == kEnter) KeyAscii = 0;
}

void FrmAsientoNDPRoNCPE::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  // The window's own keys go first; a code that comes back as zero was used by the bar and must
  // not act on the field as well.
  Form_KeyDown(KeyCode, Shift);
  if (KeyCode == 0) return;
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  // The handler's failures are passed over: the key then does nothing more.
  data::IgnoraErrores([&] {
    BusquedaCodigo1->CodigoAnt = caja->text();
    if (!util::EsTeclaAvance(KeyCode, Shift)) return;
    CampoValida(caja);
    // The focus moves on only from a field that passed its check; otherwise it stays there to be
    // corrected.
    if (!ErrorValidacion) util::AvanzaFoco(caja, KeyCode);
  });
}

void FrmAsientoNDPRoNCPE::TXTFIELDS_KeyUp(int Index, int& KeyCode, int) {
  // The list of matches is a help: when it cannot open, the field works on without it.
  data::IgnoraErrores([&] {
    QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
    // Amounts and most header fields have no tag and so never open the list.
    if (util::TagDe(caja).trimmed().isEmpty()) return;
    BusquedaCodigo1->gConnString = Db().gConnString;
    // On key up the text already holds the character just typed, so the search starts from the
    // current content.
    BusquedaCodigo1->Buscar = caja->text();
    Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo1, *caja, KeyCode, QStringLiteral("0"));
  });
}

void FrmAsientoNDPRoNCPE::Form_KeyDown(int& KeyCode, int) {
  // While the list is open the bar's keys are held back, except F5. F5 first puts back the text
  // the operator had typed and then goes on to the bar.
  if (BusquedaCodigo1->Visible()) {
    if (KeyCode != kF5) return;
    TXTFIELDS[static_cast<size_t>(IndiceCampoActual)]->setText(BusquedaCodigo1->TextoIngresado);
  }
  // Windows key codes: Esc, F2 to F6 and F10.
  static const QList<int> kBarra = {27, 113, 114, 115, 116, 117, 121};
  if (!kBarra.contains(KeyCode)) return;
  int tecla = KeyCode;
  // Zeroed before the bar acts, so the callers see the key as used whatever the button does,
  // closing the window included. The bar works on the copy.
  KeyCode = 0;
  UtilTql1->KeyAnalisis(tecla);
}

void FrmAsientoNDPRoNCPE::keyPressEvent(QKeyEvent* evento) {
  int codigo = util::CodigoTeclaVb(evento->key());
  Form_KeyDown(codigo, 0);
  if (codigo == 0) return;
  // QDialog would answer Enter by pressing a default button; in this window Enter moves between
  // fields.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(evento);
}

bool FrmAsientoNDPRoNCPE::event(QEvent* evento) {
  if (evento->type() == QEvent::ShortcutOverride) {
    // The window sees its function keys before the field that has the focus.
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
      // In Qt, accepting a ShortcutOverride asks for the key to be delivered as an ordinary key
      // press, so that no shortcut takes it first.
      k->accept();
      return true;
    }
  }
  return QDialog::event(evento);
}

// Qt sends Esc and the title bar's close button here. Going through CERRAR makes them empty
// SqlTemp too; that branch ends with done, so it does not come back to this method.
void FrmAsientoNDPRoNCPE::reject() { UtilTql1_click(QStringLiteral("CERRAR")); }

void FrmAsientoNDPRoNCPE::BusquedaCodigo1_LostFocus() {
  // Hiding the list is all this does; a failure leaves it as it is.
  data::IgnoraErrores([this] { BusquedaCodigo1->SetVisible(false); });
}

void FrmAsientoNDPRoNCPE::BusquedaCodigo1_CodigoSeleccionado() {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(IndiceCampoActual)];
  // Each step is passed over when it fails, and the next one runs.
  data::IgnoraErrores([&] { caja->setText(BusquedaCodigo1->Codigo.trimmed()); });
  data::IgnoraErrores([&] { caja->setFocus(); });
  // Plays an Enter on the field, so the chosen code is checked like a typed one and the focus
  // advances. The list may still be open at this point; that stops the bar's keys but not Enter.
  data::IgnoraErrores([&] {
    int enter = kEnter;
    TXTFIELDS_KeyDown(IndiceCampoActual, enter, 0);
  });
  data::IgnoraErrores([&] { BusquedaCodigo1->SetVisible(false); });
}

// ---- the bar

void FrmAsientoNDPRoNCPE::UtilTql1_click(const QString& Tag) {
  // Tags without a branch below, such as NUEVO or REPORTE, do nothing.
  const QString tag = Tag.toUpper();
  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    // Error 5 (a field that cannot take the focus) is passed over without a box.
    if (e.numero == 5) return data::Tras::Seguir;
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("UtilTql1_click")));
  };
  // Three steps, each stopping the rest by answering false: check the fields, build the SQL,
  // close. The window therefore stays open on a refused field or a failed build.
  if (tag == QLatin1String("GRABAR")) {
    bool valido = false;
    data::CorrerPasos({[&] {
                         // While this is set, checking the point of sale does not ask for a new
                         // voucher number, which would replace the one being saved.
                         Grabando = true;
                         valido = DatosValidos();
                         Grabando = false;
                         return valido;
                       },
                       [&] {
                         ActualizarDatos();
                         return !ErrorValidacion;
                       },
                       [&] {
                         done(QDialog::Accepted);
                         return true;
                       }},
                      manejador);
    // Repeated here because a failure inside DatosValidos leaves the step before its own reset.
    Grabando = false;
  } else if (tag == QLatin1String("CONSULTAR")) {
    data::CorrerPasos({[&] {
                        CmdConsultar();
                        return true;
                      }},
                      manejador);
  } else if (tag == QLatin1String("CERRAR")) {
    // Leaves no SQL behind for a window that was closed without saving.
    SqlTemp.clear();
    done(QDialog::Rejected);
  } else if (tag == QLatin1String("CANCELAR")) {
    data::CorrerPasos({[&] {
                         Inicializa();
                         return true;
                       },
                       [&] {
                         // Raises the one error the handler above passes over, so CANCELAR ends
                         // quietly when the letter is locked.
                         if (!TXTFIELDS[0]->isEnabled()) vb::Raise(5);
                         TXTFIELDS[0]->setFocus();
                         return true;
                       }},
                      manejador);
  }
}

// ---- checks

bool FrmAsientoNDPRoNCPE::DatosValidos() {
  ErrorValidacion = false;
  // Goes in index order, with letter, number and point of sale first, and stops at the first
  // refusal, so the operator gets one message at a time.
  for (QLineEdit* c : TXTFIELDS) {
    CampoValida(c);
    if (ErrorValidacion) return false;
  }
  return true;
}

// Checks the voucher number as a whole, not the letter alone. On refusal the reason is left in
// mensaje for CampoValida to show.
bool FrmAsientoNDPRoNCPE::ValidaLetra(QString& mensaje) {
  // Padded for comparison with stored numbers: 3 becomes 0003, and a number 125 becomes 00000125.
  const QString suc = vb::Format(vb::Variant(util::TextoANumero(Texto(QStringLiteral("SUCURSAL")))), QStringLiteral("0000"));
  const QString nro = vb::Format(vb::Variant(util::TextoANumero(Texto(QStringLiteral("NUMERO")))), QStringLiteral("00000000"));
  QString letra = Texto(QStringLiteral("LETRA")).trimmed();
  if (!ast::ValidaNumeroComprobante(TC, suc, nro, letra, mensaje, Texto(QStringLiteral("FECHA")))) return false;
  // A new entry may not repeat a stored type, point of sale, number and letter. One being modified
  // would find itself, so it skips this.
  if (!Modificando) {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT TC FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE TC = ") + Lit(TC) +
                            QStringLiteral(" AND SUCURSAL = ") + Lit(suc) + QStringLiteral(" AND NUMERO = ") + Lit(nro) +
                            QStringLiteral(" AND LETRA = ") + Lit(letra),
                        rs);
    // The state is looked at before Eof, so a recordset that did not open is not read and counts
    // as no match.
    const bool existe = rs.State() != ado::adStateClosed && !rs.Eof();
    Db().CierraRecordset(rs);
    if (existe) {
      mensaje = QStringLiteral("El Comprobante ya fue cargado.");
      return false;
    }
  }
  // This also turns GRABAR off; the next Totales, run by an account check or a text change, turns
  // it on again if the entry balances.
  DetalleOn(true);
  return true;
}

// Accepts an account by its code or its optional code, then applies the refusals in turn. The
// recordset stays open on the account's row meanwhile, because the later checks and the
// description read from it, so each way out after the search has to close it.
bool FrmAsientoNDPRoNCPE::ValidaCuenta(QLineEdit* campo, const QString& dataField, QString& mensaje) {
  QLabel* desc = Descripcion(dataField);
  QString cuenta = campo->text().trimmed();
  // An empty account is valid: the line is simply unused. The totals are run again because its
  // amounts no longer count.
  if (cuenta.isEmpty()) {
    if (desc) desc->setText(QStringLiteral("..."));
    Totales();
    return true;
  }
  ado::Recordset rs;
  bool hallada = Db().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("CODIGO"), &rs);
  if (!hallada) {
    Db().CierraRecordset(rs);
    hallada = Db().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("CODIGOOPCIONAL"), &rs);
    if (hallada) {
      // From here on the real code replaces the optional one, both in the field and in the checks
      // that follow.
      cuenta = vb::CStr(rs.Fields(QStringLiteral("CODIGO")).Value()).trimmed();
      campo->setText(cuenta);
    }
  }
  const auto falla = [&](const QString& texto) {
    Db().CierraRecordset(rs);
    mensaje = texto;
    return false;
  };
  if (!hallada) return falla(QStringLiteral("Cuenta Inexistente..."));
  const vb::Variant titulo = rs.Fields(QStringLiteral("TITULO")).Value();
  // A null TITULO counts as not being a heading, so the account can be used.
  if (!titulo.IsNull() && vb::CBool(titulo)) return falla(QStringLiteral("La cuenta ingresada no es imputable."));
  if (!util::TextoCampo(rs.Fields(QStringLiteral("MEDIODEPAGO")).Value()).trimmed().isEmpty()) {
    return falla(QStringLiteral("La cuenta ingresada no puede ser un Medio de Pago."));
  }
  if (!ModGlobal::CuentaHabilitadaGrupo(ModGlobal::Estado().UsuarioActual, cuenta)) {
    return falla(QStringLiteral("La Cuenta: ") + cuenta + QStringLiteral(" está reservada."));
  }
  if (dataField != QLatin1String("1") && cuenta.compare(Texto(QStringLiteral("1")).trimmed(), Qt::CaseInsensitive) == 0) {
    return falla(QStringLiteral("La Cuenta: ") + cuenta + QStringLiteral(" ya esta informada en la linea 1."));
  }
  if (desc) desc->setText(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value()));
  Db().CierraRecordset(rs);
  Totales();
  return true;
}

// Checks one field according to its DataField, tidies its text and leaves the verdict in
// ErrorValidacion. The parameter hides the method of the same name, hence this->Texto further
// down.
void FrmAsientoNDPRoNCPE::CampoValida(QLineEdit* Texto) {
  // Each call starts afresh, so whoever checks several fields has to look at the flag after each
  // one.
  ErrorValidacion = false;
  if (!Texto) return;
  QString mensaje;
  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("CAMPO_VALIDA")));
  };
  data::CorrerPaso(
      [&] {
        const QString texto = Texto->text().trimmed();
        const QString df = util::DataFieldDe(Texto).trimmed();
        const QString campo = df.toUpper();
        bool ok = true;
        if (campo == QLatin1String("FECHA")) {
          if (!texto.isEmpty()) {
            if (!vb::IsDate(vb::Variant(texto))) {
              ok = false;
              mensaje = QStringLiteral("La Fecha Ingresada no es válida!!!");
            }
          } else {
            // The date is put back, yet this check still refuses; the next one finds it filled.
            Texto->setText(FechaFac);
            ok = false;
            mensaje = QStringLiteral("Debe informar la fecha del Asiento Contable!!!");
          }
        } else if (campo == QLatin1String("SUCURSAL")) {
          if (texto.isEmpty()) {
            ok = false;
            mensaje = QStringLiteral("Se requiere un valor numerico");
          } else {
            QString suc = vb::Format(vb::Variant(util::TextoANumero(texto)), QStringLiteral("0000"));
            Texto->setText(suc);
            // A new point of sale has its own numbering, so the number is asked for again, except
            // during a save.
            if (!Grabando) {
              QString tipo = QStringLiteral("NCPE"), numero, letra = this->Texto(QStringLiteral("LETRA")).trimmed();
              bool modifica = false;
              ast::Obtener_Nro_Comprobante(tipo, suc, numero, letra, modifica, true, QString(), QString(), false);
              Pone(QStringLiteral("NUMERO"), numero);
            }
          }
        } else if (campo == QLatin1String("NUMERO")) {
          if (texto.isEmpty()) {
            ok = false;
            mensaje = QStringLiteral("Se requiere un valor numerico");
          } else if (texto != kMarcaNumero) {
            Texto->setText(vb::Format(vb::Variant(util::TextoANumero(texto)), QStringLiteral("00000000")));
          }
        } else if (campo == QLatin1String("LETRA")) {
          ok = ValidaLetra(mensaje);
        } else if (campo == QLatin1String("MOTIVO")) {
          if (!texto.isEmpty()) {
            const QString codigo = util::CodigoSQL(texto, 4);
            ado::Recordset rs;
            // CHARINDEX looks for the row's HABILITADOPARA inside 'NCPE', not the other way round:
            // a motive enabled for NC is accepted, one enabled for FC is not.
            Db().AbrirRecordset(QStringLiteral("SELECT Descripcion FROM V_TA_MOTIVOCPRA WHERE IDMOTIVOCPRA = ") + Lit(codigo) +
                                    QStringLiteral(" AND CHARINDEX(HABILITADOPARA,'NCPE',1)>0"),
                                rs);
            const bool existe = rs.State() != ado::adStateClosed && !rs.Eof();
            lblMot->setText(existe ? util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value())
                                   : QStringLiteral("..."));
            Db().CierraRecordset(rs);
            if (!existe) {
              ok = false;
              mensaje = QStringLiteral("El motivo ingresado es inexistente");
            }
          }
        } else {
          bool numero = false;
          // Only a bare number from 1 to 12 is an account; "1D" does not convert and falls through
          // to the amount rule.
          const int linea = df.toInt(&numero);
          if (numero && linea >= 1 && linea <= 12) ok = ValidaCuenta(Texto, df, mensaje);
        }
        // The amount rule.
        if (ok && EsImporte(df) && !texto.isEmpty()) {
          const vb::Currency importe = util::TextoAImporte(texto);
          // Rewriting the text brings the totals up to date when it changes, before they are
          // measured against the limit.
          Texto->setText(Fmt(importe));
          // A Tope of zero means no limit. Otherwise it bounds the totals, not this one amount:
          // with a limit of 1000, entering 600 is refused if 500 already stands on the same side.
          if (Tope != vb::Currency() && (util::TextoAImporte(LblTotalDebe->text()) > Tope ||
                                         util::TextoAImporte(LblTotalHaber->text()) > Tope)) {
            ok = false;
            mensaje = QStringLiteral("El importe no puede superar el valor del comprobante origen: ") +
                      vb::CStr(vb::Variant(Tope));
          } else if (importe < vb::Currency()) {
            ok = false;
            mensaje = QStringLiteral("El importe no puede estar en negativo ");
          }
        }
        if (!ok) ErrorValidacion = true;
        // True says that the step ran to its end; a refused value is reported through
        // ErrorValidacion instead.
        return true;
      },
      manejador);
  // Shown after the step has finished, so the box does not open in the middle of the checks.
  if (ErrorValidacion && !mensaje.isEmpty()) {
    ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical | ui::vbOKOnly, kTituloAviso);
  }
}

void FrmAsientoNDPRoNCPE::CmdConsultar() {
  // The last field that had the focus, since a click on the bar may already have taken it away.
  QLineEdit* caja = CampoActual;
  if (!caja) return;
  const QString tag = util::TagDe(caja).trimmed().toUpper();
  if (tag.isEmpty()) return;
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  // Runs the shared search window on a table and gives back the chosen value of one column,
  // trimmed.
  const auto consulta = [&](const QString& tabla, const QString& campo, const QString& condicion) {
    cons.CampoDevuelto = campo;
    QString busqueda, donde = condicion;
    cons.ConsultaSearch(tabla, nullptr, QString(), busqueda, donde, QString(), false, QString());
    return vb::CStr(cons.ValorDevuelto).trimmed();
  };
  if (tag == QLatin1String("FECHA")) {
    FechaCalendario = util::PideFecha();
    caja->setText(FechaCalendario);
  } else if (tag == QLatin1String("MA_CUENTAS") || tag == QLatin1String("MA_CUENTAS1")) {
    // Headings are left out of the search, in line with ValidaCuenta, which refuses them.
    caja->setText(consulta(QStringLiteral("ma_cuentas"), QStringLiteral("CODIGO"),
                           QStringLiteral("(( tipovista = '' or tipovista  is null) and titulo = 0) ")));
  } else if (tag == QLatin1String("V_TA_MOTIVOCPRA")) {
    Pone(QStringLiteral("Motivo"), consulta(QStringLiteral("V_TA_MOTIVOCPRA"), QStringLiteral("IdMotivoCpra"),
                                            QStringLiteral(" CHARINDEX(HABILITADOPARA,'NCPE',1)>0")));
  }
  // Ends like a typed value: an Enter is played on the field, which checks the choice and moves
  // on.
  const int indice = Indice(caja);
  if (indice < 0) return;
  int enter = kEnter;
  TXTFIELDS_KeyDown(indice, enter, 0);
}

// ---- the entry's text

void FrmAsientoNDPRoNCPE::ActualizarDatos() {
  // A new entry goes out with the marker in place of the number shown on screen.
  if (!Modificando) Pone(QStringLiteral("NUMERO"), kMarcaNumero);
  AsientoNCPE a;
  a.Fecha = Texto(QStringLiteral("FECHA"));
  a.Sucursal = Texto(QStringLiteral("SUCURSAL"));
  a.Numero = Texto(QStringLiteral("NUMERO"));
  a.Letra = Texto(QStringLiteral("LETRA"));
  a.Concepto = Texto(QStringLiteral("CONCEPTO"));
  a.Motivo = Texto(QStringLiteral("Motivo"));
  for (int n = 1; n <= 12; ++n) {
    const QString num = QString::number(n);
    // Unused lines are copied as well, as empty texts, so the position in the array remains the
    // line number less one.
    a.Lineas[static_cast<size_t>(n - 1)] = {Texto(num), Texto(num + QLatin1Char('D')), Texto(num + QLatin1Char('H'))};
  }
  // At balance both totals read the same, so the debit one stands for the two.
  a.TotalDebe = LblTotalDebe->text();
  a.TC = TC;
  a.Tc_O = Tc_O;
  a.Cpte_O = Cpte_O;
  a.TasaIVA = TasaIVA;
  a.UnegFac = UnegFac;
  a.CuentaProveedor = CuentaProveedor;
  a.LadoProveedor = LadoProveedor;
  ResultadoNCPE r;
  const data::FinPasos fin = ModGlobal::CorrerRutina(QStringLiteral("ACTUALIZAR DATOS"), {[&] {
                                                        // The result comes out through r; if the routine is
                                                        // abandoned before this assignment, r keeps its
                                                        // initial values.
                                                        r = ArmaAsientoNCPE(Db(), a);
                                                        return true;
                                                      }});
  Periodo = r.Periodo;
  Suc = r.Suc;
  Nro = r.Nro;
  Letra = r.Letra;
  Mes = r.Mes;
  Asiento = r.Asiento;
  // The window never ends a transaction it did not open: a failure keeps it open for the entry
  // to be corrected, and the save's own transaction is the save's.
  if (fin == data::FinPasos::Abandonados) {
    // Makes the GRABAR step answer false, so the window is not closed as accepted.
    ErrorValidacion = true;
    return;
  }
  // The build ran but found no record type configured. This too keeps the window open, and no SQL
  // is added.
  if (r.SinTipoRegistro) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija "
                                                 "esto desde configuración y vuelva a intentarlo"),
                                  ui::vbCritical, QStringLiteral("Atención!!!"));
    ErrorValidacion = true;
    return;
  }
  // Appended, not assigned: whatever SqlTemp already holds stays ahead of this entry.
  SqlTemp += r.SqlTemp();
}

}  // namespace accounting
