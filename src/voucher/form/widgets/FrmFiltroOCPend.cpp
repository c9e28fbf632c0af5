/*
 * Asks for the parts of a voucher number and hands them back either as SQL conditions in Whr or as
 * separate texts. Two static functions, one per use, create a local dialog, set its flags, show it
 * modally and read the result. The flags must be set before Form_Load, which runs on the first
 * showing or earlier by hand. The caption is more than text: Form_Activate compares it with
 * kTituloAplicado to decide whether the voucher type is asked for. Accepting checks the entries,
 * pads them with zeros and then builds the conditions.
 */
#include "voucher/form/widgets/FrmFiltroOCPend.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/PendientesVentana.h"

namespace voucher {

namespace {

constexpr int kTwips = 15;
// These number the slots of TxtFields, and the sample texts in Form_Load follow the same order, so
// a new value needs its place there too.
enum { kSucursal = 0, kNumero, kLetra, kTC };

}  // namespace

// Form_Activate tests the caption against this very text, so any other caption hides the type row.
const QString FrmFiltroOCPend::kTituloAplicado = QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO");

// Lays out the controls only; texts that depend on the use, and the final box widths, wait for
// Form_Load, when the flags are known.
FrmFiltroOCPend::FrmFiltroOCPend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltroOCPend"));
  setWindowTitle(QStringLiteral("Filtro de OCs Pendientes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The design's rows (5655 x 1380 twips): the type with its accepted values above, the point of
  // sale, number and letter with the two buttons below; each box at least its design width and
  // wide enough for its longest text in the window's font.
  auto* grilla = new QGridLayout(this);
  // Listed in screen order, with the type first although its index is last. The widths come to 33,
  // 33, 65 and 17 pixels once divided by kTwips.
  const struct {
    int indice;
    const char* campo;
    int largo;
    int ancho;  // twips
  } cajas[] = {{kTC, "TC", 4, 495}, {kSucursal, "SUCURSAL", 4, 495}, {kNumero, "NUMERO", 8, 975}, {kLetra, "LETRA", 1, 255}};
  for (const auto& c : cajas) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TxtFields_%1").arg(c.indice));
    caja->setProperty("DataField", QString::fromLatin1(c.campo));
    caja->setProperty("Index", c.indice);
    caja->setMaxLength(c.largo);
    // The design width is kept on the box because Form_Load computes the width again after the
    // look may have changed the font.
    caja->setProperty("AnchoDiseno", c.ancho / kTwips);
    caja->setFixedWidth(c.ancho / kTwips);
    caja->installEventFilter(this);
    TxtFields[c.indice] = caja;
  }
  const struct {
    int indice;
    const char* texto;
  } rotulos[] = {{0, "Tipo de  Comprobante:"}, {1, "( FC / ND / TK / TKFC )"}, {4, "Numero Comprobante:"}};
  for (const auto& r : rotulos) {
    auto* rotulo = new QLabel(QString::fromLatin1(r.texto), this);
    rotulo->setObjectName(QStringLiteral("lblTitulo_%1").arg(r.indice));
    lblTitulo[r.indice] = rotulo;
  }
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("X"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setProperty("Cancel", true);
  for (QPushButton* b : {cmdOK, cmdCancel}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one; here Enter in a box is meant to move on.
    b->setAutoDefault(false);
    b->setMinimumSize(750 / kTwips, 525 / kTwips);
  }
  grilla->addWidget(lblTitulo[0], 0, 0);
  grilla->addWidget(TxtFields[kTC], 0, 1);
  grilla->addWidget(lblTitulo[1], 0, 2, 1, 4);
  grilla->addWidget(lblTitulo[4], 1, 0);
  grilla->addWidget(TxtFields[kSucursal], 1, 1);
  grilla->addWidget(TxtFields[kNumero], 1, 2);
  grilla->addWidget(TxtFields[kLetra], 1, 3);
  grilla->addWidget(cmdOK, 1, 4);
  grilla->addWidget(cmdCancel, 1, 5);
  grilla->setHorizontalSpacing(4);
  grilla->setColumnStretch(6, 1);  // what a long caption widens goes after the buttons
  // The type row keeps its place when the order use hides it, as in the design.
  grilla->setRowMinimumHeight(0, 285 / kTwips);
  grilla->setRowMinimumHeight(1, 525 / kTwips);
  // The layout holds the window at its size hint, so the window follows when Form_Load widens the
  // boxes, and the operator cannot resize it.
  grilla->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(TxtFields[kTC], TxtFields[kSucursal]);
  setTabOrder(TxtFields[kSucursal], TxtFields[kNumero]);
  setTabOrder(TxtFields[kNumero], TxtFields[kLetra]);
  setTabOrder(TxtFields[kLetra], cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FrmFiltroOCPend::showEvent(QShowEvent* evento) {
  // PideComprobanteAplicado loads the window before showing it; the flag keeps the load from
  // running a second time here.
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
  // Comes after the load, because it reads the caption that the load may have set.
  Form_Activate();
}

void FrmFiltroOCPend::Form_Load() {
  cargado_ = true;
  Whr.clear();
  // In the sales use the type box stays empty, so cmdOK_Click skips the type check; otherwise it
  // starts as "FC", which both lists of accepted types contain.
  if (DesdeVentas) {
    setWindowTitle(QStringLiteral("Ingrese el pedido buscado"));
  } else {
    TxtFields[kTC]->setText(QStringLiteral("FC"));
    lblTitulo[1]->setText(esExportacion ? QStringLiteral("( FC / ND / NC )") : QStringLiteral("( FC / ND / TK / TKFC )"));
  }
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  // The boxes take their longest text in the font the look gave them.
  const std::array<const char*, 4> muestras = {"0000", "00000000", "W", "TKFC"};
  for (int i = 0; i < static_cast<int>(TxtFields.size()); ++i) {
    QLineEdit* caja = TxtFields[i];
    const int texto = caja->fontMetrics().horizontalAdvance(QString::fromLatin1(muestras[i])) + 12;
    // The larger width wins. If eight zeros measure 64 pixels, the number box needs 64 + 12 = 76
    // and takes that over its design 65.
    caja->setFixedWidth(std::max(caja->property("AnchoDiseno").toInt(), texto));
  }
}

// Picks the mode by caption: without the applied-voucher caption the type box and its two labels
// disappear and typing starts at the point of sale; with it the type is set to "FC" and gets the
// focus.
void FrmFiltroOCPend::Form_Activate() {
  if (windowTitle() != kTituloAplicado) {
    for (QWidget* w : {static_cast<QWidget*>(TxtFields[kTC]), static_cast<QWidget*>(lblTitulo[0]),
                       static_cast<QWidget*>(lblTitulo[1])})
      w->setVisible(false);
    TxtFields[kSucursal]->setFocus();
  } else {
    TxtFields[kTC]->setText(QStringLiteral("FC"));
    TxtFields[kTC]->setFocus();
  }
}

// Pads with zeros by using a mask of that many zeros: "7" with 4 digits becomes "0007", and "123"
// with 8 becomes "00000123". Blank or non-numeric text stays as typed.
void FrmFiltroOCPend::Rellena(int Index, int digitos) {
  QLineEdit* caja = TxtFields[Index];
  const QString texto = caja->text();
  if (texto.trimmed().isEmpty() || !vb::IsNumeric(vb::Variant(texto))) return;
  caja->setText(vb::Format(vb::Variant(vb::CDbl(vb::Variant(texto))), QString(digitos, QLatin1Char('0'))));
}

// Each failed check shows a message and returns with the window still open; padding and building
// happen only once the checks have passed.
void FrmFiltroOCPend::cmdOK_Click() {
  ui::Operador& op = ui::Operador::Actual();
  // 1. The type, when the box holds one (the order use hides it empty).
  const QString tipo = TxtFields[kTC]->text().trimmed();
  if (!tipo.isEmpty()) {
    // The comparison is exact, so "fc" is refused where "FC" passes.
    const QStringList validos = esExportacion ? QStringList{"FC", "ND", "NC"} : QStringList{"FC", "ND", "TK", "TKFC", "NC"};
    if (!validos.contains(tipo)) {
      const QString lista = esExportacion ? QStringLiteral("FC / ND / NC") : QStringLiteral("FC / ND / NC / TK / TKFC");
      op.MsgBox(QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\n") + lista, ui::vbInformation,
                QStringLiteral("Atencion"));
      return;
    }
  }
  // 2. A point of sale needs its letter.
  Whr.clear();
  // The rule works in one direction: a number or a letter alone is accepted.
  if (!TxtFields[kSucursal]->text().trimmed().isEmpty() && TxtFields[kLetra]->text().trimmed().isEmpty()) {
    op.MsgBox(QStringLiteral("Debe informar la letra"), ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // 3. Point of sale and number at their widths.
  Rellena(kSucursal, 4);
  Rellena(kNumero, 8);
  // 4. One condition per filled box, each value a quoted literal.
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // The three pieces cover positions 1 to 4, 5 to 12 and 13 of the identifier: point of sale 0001,
  // number 00000123 and letter A are found in "000100000123A".
  const struct {
    int caja;
    const char* columna;
  } partes[] = {{kSucursal, "SUBSTRING(IDCOMPROBANTE,1,4)"},
                {kNumero, "SUBSTRING(IDCOMPROBANTE,5,8)"},
                {kLetra, "SUBSTRING(IDCOMPROBANTE,13,1)"}};
  for (const auto& p : partes) {
    const QString valor = TxtFields[p.caja]->text().trimmed();
    if (valor.isEmpty()) continue;
    // Each condition starts with " and ", so the result is meant to follow an existing condition.
    // With only the letter A filled it reads " and SUBSTRING(IDCOMPROBANTE,13,1)='A' ".
    Whr += QStringLiteral(" and ") + QLatin1String(p.columna) + QLatin1Char('=') + db.SQLValue(vb::Variant(valor)) +
           QLatin1Char(' ');
  }
  // 5.
  hide();
  done(QDialog::Accepted);
}

void FrmFiltroOCPend::cmdCancel_Click() {
  Whr.clear();
  // PideComprobanteAplicado reads the boxes and not the dialog's result, so they must be emptied
  // for a cancellation to show. The type box is not cleared, so TC still returns its text.
  for (int i : {kSucursal, kNumero, kLetra}) TxtFields[i]->clear();
  hide();
  done(QDialog::Rejected);
}

// Closed through its frame or with Esc: the outputs of "X".
void FrmFiltroOCPend::reject() { cmdCancel_Click(); }

void FrmFiltroOCPend::TxtFields_KeyDown(int Index, int& KeyCode, int) {
  if (KeyCode != 13) return;
  // Padding and moving on are conveniences: a failure leaves the box as typed.
  data::IgnoraErrores([&] {
    if (Index == kSucursal) Rellena(kSucursal, 4);
    if (Index == kNumero) Rellena(kNumero, 8);
    // AvanzaFoco receives its own copy of the code, so KeyCode is unchanged for the caller.
    int enter = 13;
    util::AvanzaFoco(TxtFields[Index], enter);
  });
}

// Watches the four boxes for both Enter keys, the main one and the keypad's, and passes them on as
// code 13; everything else goes to the base class.
bool FrmFiltroOCPend::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    for (int i = 0; i < static_cast<int>(TxtFields.size()); ++i) {
      if (objeto != TxtFields[i]) continue;
      auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        int codigo = 13;
        TxtFields_KeyDown(i, codigo, 0);
        // Stops the event here, so neither the box nor the dialog handles the same Enter again.
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// An empty return means no filter, whether the operator cancelled or accepted with every box
// blank.
QString FrmFiltroOCPend::PideFiltroDesdeVentas(QWidget* padre) {
  FrmFiltroOCPend filtro(padre);
  filtro.DesdeVentas = true;
  ui::Operador::Actual().ShowModal(&filtro, QStringLiteral("FrmFiltroOCPend"));
  return filtro.Whr;
}

void FrmFiltroOCPend::PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                              QString& TC) {
  FrmFiltroOCPend filtro;
  // Has to precede Form_Load, which chooses the hint with the accepted types from it.
  filtro.esExportacion = EsExportacion;
  // Setting the caption loads the window first; the caption then set keeps the type box shown.
  filtro.Form_Load();
  filtro.setWindowTitle(kTituloAplicado);
  ui::Operador::Actual().ShowModal(&filtro, QStringLiteral("FrmFiltroOCPend"));
  // The texts are read after closing, when cmdOK_Click has padded them: "1" and "123" come back as
  // "0001" and "00000123". Whr is not used on this path.
  Sucursal = filtro.TxtFields[kSucursal]->text().trimmed();
  Numero = filtro.TxtFields[kNumero]->text().trimmed();
  Letra = filtro.TxtFields[kLetra]->text().trimmed();
  TC = filtro.TxtFields[kTC]->text().trimmed();
}

// Forwards to the dialog, so code that knows only PendientesVentana can ask for the voucher
// without including this window.
void PendientesVentana::PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                                QString& TC) {
  FrmFiltroOCPend::PideComprobanteAplicado(EsExportacion, Sucursal, Numero, Letra, TC);
}

}  // namespace voucher
