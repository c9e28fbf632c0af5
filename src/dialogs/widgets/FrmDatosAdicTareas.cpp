/*
 * Dialog that edits the extra data of one task: its technician, its estimated start and end dates
 * and its rich-text notes. Form_Load copies the object's members into the controls and
 * CmdAceptar_Click copies them back, so an edit lives only in the controls until it is accepted
 * and Form_Load has to run after the members are filled. Enter in a field and a value picked by
 * lookup both go through Confirma, which runs CampoValida, reads its verdict from lHayError and
 * then keeps or moves the focus. CampoActual holds the index of the field that last had the focus,
 * and ControlActual the field a lookup will fill.
 */
#include "dialogs/widgets/FrmDatosAdicTareas.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Def_QConsulta.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/RichTextBox.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"

namespace dialogs {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

const QString kTituloAviso = QStringLiteral("Aviso al operador...");
const QString kTituloOrtografia = QStringLiteral("Corrector ortografico");

void AvisoCampo(const QString& mensaje) { ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, kTituloAviso); }

bool FechaValida(const QString& texto) { return vb::IsDate(vb::Variant(texto)); }

// Whether date `a` is earlier than date `b`; throws when either is no date (the comparison
// cannot be made).
bool Anterior(const QString& a, const QString& b) {
  // Both texts become dates before they are compared, because text order is not date order:
  // "02/01/2024" sorts before "10/12/2023" as text but is the later day. Equal dates answer false.
  return vb::Less(vb::Variant(vb::CDate(vb::Variant(a))), vb::Variant(vb::CDate(vb::Variant(b))));
}

}  // namespace

// Builds the controls and wires them; no task data is read here, that is left to Form_Load.
FrmDatosAdicTareas::FrmDatosAdicTareas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDatosAdicTareas"));
  setWindowTitle(QStringLiteral("Datos Adicionales de Tareas"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  lblTarea = new QLabel(this);
  QFont negrita = lblTarea->font();
  negrita.setBold(true);
  lblTarea->setFont(negrita);
  raiz->addWidget(lblTarea);

  // One entry per element of TXTFIELDS, in index order: 0 is the end date, 1 the start date, 2 the
  // technician. The layout and the tab order below use these indexes, so reordering the entries
  // means changing them too.
  const struct {
    const char* dataField;
    const char* tag;
    const char* titulo;
  } campos[] = {{"FechaEstFin", "FECHA", "Fh. Finalizacion"},
                {"FechaEstInicio", "FECHA", "Fecha de Inicio"},
                {"IdTecnico", "v_ta_tecnicos", "Tecnico"}};
  for (size_t i = 0; i < TXTFIELDS.size(); ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    // Campo and CampoValida recognise a field by DataField, while Consultar chooses its lookup by
    // Tag.
    t->setProperty("DataField", QString::fromLatin1(campos[i].dataField));
    t->setProperty("Tag", QString::fromLatin1(campos[i].tag));
    // Ten characters hold a date with a four-digit year. The limit also cuts a longer text set
    // from code.
    t->setMaxLength(10);
    t->setFixedWidth(90);
    // The filter is what records the focused field and turns Enter into a confirmation.
    t->installEventFilter(this);
    TXTFIELDS[i] = t;
  }
  auto* form = new QFormLayout;
  auto* filaTecnico = new QHBoxLayout;
  filaTecnico->addWidget(TXTFIELDS[2]);
  LblResponsable = new QLabel(QStringLiteral("..."), this);
  filaTecnico->addWidget(LblResponsable, 1);
  form->addRow(QStringLiteral("Tecnico"), filaTecnico);
  auto* filaFechas = new QHBoxLayout;
  filaFechas->addWidget(TXTFIELDS[1]);
  filaFechas->addSpacing(16);
  filaFechas->addWidget(new QLabel(QStringLiteral("Fh. Finalizacion"), this));
  filaFechas->addWidget(TXTFIELDS[0]);
  filaFechas->addStretch();
  form->addRow(QStringLiteral("Fecha de Inicio"), filaFechas);
  raiz->addLayout(form);
  // Tab order follows the screen (technician, start, end), not the array. Confirma relies on it,
  // since focusNextChild goes where Tab would.
  setTabOrder(TXTFIELDS[2], TXTFIELDS[1]);
  setTabOrder(TXTFIELDS[1], TXTFIELDS[0]);

  tbToolBar = new QToolBar(this);
  tbToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const struct {
    const char* clave;
    const char* texto;
    const char* tooltip;
  } botones[] = {{"Cut", "Cortar", "Cortar"},
                 {"Copy", "Copiar", "Copiar"},
                 {"Paste", "Pegar", "Pegar"},
                 {"Spell Check", "Ortografía", "Corrector ortografico"},
                 {"Bold", "N", "Bold"},
                 {"Italic", "K", "Italic"},
                 {"Underline", "S", "Underline"},
                 {"Align Left", "Izq.", "Alinear Izquierda"},
                 {"Center", "Centro", "Centrar"},
                 {"Align Right", "Der.", "Alinear Derecha"},
                 {"Font", "Fuente", "Fuente"},
                 {"Font Color", "Color", "Color"},
                 {"Bullets", "Viñetas", "Insertar Viñetas"}};
  for (const auto& b : botones) {
    const QString clave = QString::fromLatin1(b.clave);
    QAction* a = tbToolBar->addAction(QString::fromUtf8(b.texto));
    a->setObjectName(clave);
    a->setToolTip(QString::fromUtf8(b.tooltip));
    // The key is captured by value because the loop variable is gone by the time the button is
    // pressed.
    connect(a, &QAction::triggered, this, [this, clave] { tbToolBar_ButtonClick(clave); });
    botones_.insert(clave, a);
    if (clave == QLatin1String("Paste") || clave == QLatin1String("Spell Check") ||
        clave == QLatin1String("Underline") || clave == QLatin1String("Align Right") ||
        clave == QLatin1String("Font Color"))
      tbToolBar->addSeparator();
  }
  QFont f = botones_.value(QStringLiteral("Bold"))->font();
  f.setBold(true);
  botones_.value(QStringLiteral("Bold"))->setFont(f);
  raiz->addWidget(tbToolBar);

  txtRtf = new ui::RichTextBox(this);
  txtRtf->setObjectName(QStringLiteral("txtRtf"));
  txtRtf->setMinimumHeight(220);
  raiz->addWidget(txtRtf, 1);

  auto* pie = new QHBoxLayout;
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
  pie->addStretch();
  for (QPushButton* b : {CmdAceptar, CmdConsultar}) {
    // QDialog makes its buttons auto-default, which would let Enter press one of them; in this
    // window Enter confirms a field.
    b->setAutoDefault(false);
    pie->addWidget(b);
  }
  raiz->addLayout(pie);
  setMinimumSize(720, 440);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  // The click has already taken the focus from the field, so the target comes from CampoActual,
  // which buttons do not change.
  connect(CmdConsultar, &QPushButton::clicked, this, [this] {
    ControlActual = TXTFIELDS[static_cast<size_t>(CampoActual)];
    Consultar();
  });
  CmdConsultar->installEventFilter(this);
}

void FrmDatosAdicTareas::Form_Load() {
  lblTarea->setText(CodigoTarea + QStringLiteral(" - ") + Descripcion);
  // The RTF is loaded first so that the apostrophes are searched in the visible text; in the RTF
  // source an apostrophe is part of escapes such as \'e1, and removing it there would break
  // accented letters.
  txtRtf->SetTextRTF(DatosAdicionales);
  // Apostrophes never reach the notes' text (the suite strips them); the RTF's own escapes stay.
  QTextCursor c(txtRtf->document());
  while (!(c = txtRtf->document()->find(QStringLiteral("'"), c)).isNull()) c.removeSelectedText();
  // Leaves the caret after the existing notes, so typing adds to them.
  QTextCursor fin = txtRtf->textCursor();
  fin.movePosition(QTextCursor::End);
  txtRtf->setTextCursor(fin);
  Campo(QStringLiteral("FechaEstInicio"))->setText(FechaEstInicio);
  Campo(QStringLiteral("FechaEstFin"))->setText(FechaEstFin);
  Campo(QStringLiteral("IdTecnico"))->setText(IdTecnico);
  // The technician's name is not looked up on load; CampoValida fills it when the field is
  // confirmed.
  LblResponsable->setText(QStringLiteral("..."));
  forms::AplicarEstiloFormulario(this);
}

// Finds a field by its DataField, ignoring case. It answers null for an unknown name and the
// callers use the result unchecked, so the names they pass must match the table in the
// constructor.
QLineEdit* FrmDatosAdicTareas::Campo(const QString& dataField) const {
  for (QLineEdit* t : TXTFIELDS)
    if (t->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

// Checks one field and leaves the verdict in lHayError, reset at the start of each call. Blank
// fields pass, and so does a field whose DataField is not one of the three known ones.
void FrmDatosAdicTareas::CampoValida(QLineEdit* campo) {
  lHayError = false;
  const QString dataField = campo->property("DataField").toString().toUpper();
  const QString texto = campo->text();
  const auto rechaza = [this](const QString& mensaje) {
    AvisoCampo(mensaje);
    lHayError = true;
  };
  if (dataField == QLatin1String("IDTECNICO")) {
    if (texto.trimmed().isEmpty()) {
      LblResponsable->setText(QStringLiteral("..."));
      return;
    }
    ado::Recordset rs;
    if (Db().ExisteEnTabla(QStringLiteral("V_TA_TECNICOS"), texto.trimmed(), QStringLiteral("IDTECNICO"), &rs)) {
      LblResponsable->setText(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("Nombre")))));
      // Closed only on this branch, once the name has been read from it.
      Db().CierraRecordset(rs);
    } else {
      rechaza(QStringLiteral("El Técnico informado no Existe!!!"));
    }
    return;
  }
  const bool inicio = dataField == QLatin1String("FECHAESTINICIO");
  if (!inicio && dataField != QLatin1String("FECHAESTFIN")) return;
  if (texto.trimmed().isEmpty()) return;
  // Checked before the comparison because Anterior throws on a text that is no date.
  if (!FechaValida(texto)) {
    rechaza(QStringLiteral("La Fecha Ingresada no es válida!!!"));
    return;
  }
  // The start date is held against the voucher's date, the end date against what the start box
  // shows now, not the stored FechaEstInicio. With a start of 10/05/2024, an end of 09/05/2024 is
  // refused and 10/05/2024 passes.
  const QString limite = inicio ? FechaInicioComprobante : Campo(QStringLiteral("FechaEstInicio"))->text();
  const QString mensaje = inicio ? QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento")
                                 : QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio");
  // Only Retry goes round again. Ignore refuses the field as if the date were too early; any other
  // answer leaves lHayError false, so the field passes.
  for (;;) {
    try {
      if (Anterior(texto, limite)) rechaza(mensaje);
      return;
    } catch (const std::exception& e) {
      // The comparison could not be made (the limit is no date): the database layer's error
      // dialog decides, as for any failure of the check.
      const short r = Db().TratamientoErrores(data::ErrorCapturado::De(e).Lib(), ui::kBotonesError,
                                              QStringLiteral("CAMPO_VALIDA"));
      if (r == ui::vbRetry) continue;
      if (r == ui::vbIgnore) rechaza(mensaje);
      return;
    }
  }
}

// Validates the field and keeps the focus on it when refused, else moves to the next control.
void FrmDatosAdicTareas::Confirma(QLineEdit* campo) {
  CampoValida(campo);
  if (lHayError) {
    campo->setFocus();
    return;
  }
  focusNextChild();
}

// Fills the field in ControlActual, which callers set beforehand; with none set it falls back to
// the end date. The Tag "FECHA" opens the date picker, and any other Tag is passed to the query as
// its table name.
void FrmDatosAdicTareas::Consultar() {
  QLineEdit* campo = ControlActual ? ControlActual : TXTFIELDS[0];
  const QString tag = campo->property("Tag").toString();
  if (tag.isEmpty()) return;
  QString elegido;
  // A lookup that fails leaves the field as it was; the layer told the operator why.
  if (tag.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0) {
    data::IgnoraErrores([&] { elegido = util::PideFecha(); });
  } else {
    data::IgnoraErrores([&] {
      QString tabla = tag, descripcion, devuelto, extra;
      Def_QConsulta::DefineConsulta(tabla, descripcion, devuelto, extra, true);
      elegido = devuelto.trimmed();
    });
  }
  // Empty means nothing was chosen or the lookup failed; the field keeps its text and is not
  // validated.
  if (elegido.trimmed().isEmpty()) return;
  if (tag.compare(QLatin1String("COMPROBANTES"), Qt::CaseInsensitive) == 0) return;
  campo->setText(elegido);
  // A picked value is checked like a typed one, so a start date picked before the voucher's date
  // is refused too.
  if (std::find(TXTFIELDS.begin(), TXTFIELDS.end(), campo) != TXTFIELDS.end()) Confirma(campo);
}

// Copies the controls back into the members. An emptied date box leaves the earlier date in place,
// whereas an emptied technician is stored as empty.
void FrmDatosAdicTareas::CmdAceptar_Click() {
  const QString inicio = Campo(QStringLiteral("FechaEstInicio"))->text();
  const QString fin = Campo(QStringLiteral("FechaEstFin"))->text();
  if (!inicio.trimmed().isEmpty()) FechaEstInicio = inicio;
  if (!fin.isEmpty()) FechaEstFin = fin;
  IdTecnico = Campo(QStringLiteral("IdTecnico"))->text();
  DatosAdicionales = txtRtf->TextRTF();
  setResult(QDialog::Accepted);
  // Hiding ends a modal run with the result just set, and the object stays alive for its members
  // to be read.
  hide();
}

// `clave` is a key from the constructor's button table; a new button needs an entry there and a
// branch here. The style buttons invert the state the selection reports.
void FrmDatosAdicTareas::tbToolBar_ButtonClick(const QString& clave) {
  ui::RichTextBox& r = *txtRtf;
  // Each button's steps are best effort: one that fails is passed over.
  data::IgnoraErrores([&] {
    if (clave == QLatin1String("Cut")) {
      r.cut();
    } else if (clave == QLatin1String("Copy")) {
      r.copy();
    } else if (clave == QLatin1String("Paste")) {
      r.paste();
    } else if (clave == QLatin1String("Spell Check")) {
      RevisaOrtografia();
    } else if (clave == QLatin1String("Bold")) {
      r.SetSelBold(!r.SelBold());
    } else if (clave == QLatin1String("Italic")) {
      r.SetSelItalic(!r.SelItalic());
    } else if (clave == QLatin1String("Underline")) {
      r.SetSelUnderline(!r.SelUnderline());
    } else if (clave == QLatin1String("Align Left")) {
      r.SetSelAlignment(Qt::AlignLeft);
    } else if (clave == QLatin1String("Center")) {
      r.SetSelAlignment(Qt::AlignHCenter);
    } else if (clave == QLatin1String("Align Right")) {
      r.SetSelAlignment(Qt::AlignRight);
    } else if (clave == QLatin1String("Font")) {
      QFontDialog d(r.currentFont(), this);
      d.setObjectName(QStringLiteral("FuenteNotas"));
      if (ui::Operador::Actual().ShowModal(&d, QStringLiteral("FuenteNotas")) == QDialog::Accepted) {
        // Only family and size go into the format, so merging it keeps the bold, italic, underline
        // and colour already in the text; a style chosen in the font dialog is not applied.
        QTextCharFormat f;
        f.setFontFamilies({d.selectedFont().family()});
        f.setFontPointSize(d.selectedFont().pointSizeF());
        r.mergeCurrentCharFormat(f);
      }
    } else if (clave == QLatin1String("Font Color")) {
      QColorDialog d(r.textColor(), this);
      d.setObjectName(QStringLiteral("ColorNotas"));
      if (ui::Operador::Actual().ShowModal(&d, QStringLiteral("ColorNotas")) == QDialog::Accepted)
        r.setTextColor(d.selectedColor());
    } else if (clave == QLatin1String("Bullets")) {
      r.SetSelBullet(!r.SelBullet());
    }
  });
}

void FrmDatosAdicTareas::RevisaOrtografia() {
  ui::Operador& op = ui::Operador::Actual();
  const ui::Ortografia diccionario;
  if (!diccionario.Disponible()) {
    op.MsgBox(QStringLiteral("No se encontro el diccionario de español."), ui::vbExclamation, kTituloOrtografia);
    return;
  }
  // The `ui::` qualifier is needed: without it the name would resolve to this method. For each
  // word handed to it, the callback shows at most five suggestions and proposes the first as the
  // answer, or the word itself when there are none.
  ui::RevisaOrtografia(*txtRtf, diccionario, [&op](const QString& palabra, const QStringList& sugerencias) {
    return op.InputBox(QStringLiteral("\"") + palabra + QStringLiteral("\" no esta en el diccionario.\r\nSugerencias: ") +
                           sugerencias.mid(0, 5).join(QStringLiteral(", ")) +
                           QStringLiteral("\r\n\r\nPalabra correcta (vacio: terminar la revision):"),
                       kTituloOrtografia, sugerencias.value(0, palabra));
  });
  op.MsgBox(QStringLiteral("La revision ortografica ha finalizado."), ui::vbInformation, kTituloOrtografia);
}

// Watches the three fields and the lookup button, and consumes only Enter in a field; every other
// event goes on to its control.
bool FrmDatosAdicTareas::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  if (objeto == CmdConsultar && evento->type() == QEvent::FocusIn)
    ControlActual = TXTFIELDS[static_cast<size_t>(CampoActual)];
  if (campo) {
    const auto it = std::find(TXTFIELDS.begin(), TXTFIELDS.end(), campo);
    if (it != TXTFIELDS.end()) {
      // Stays at the last field after the focus leaves for the notes or a button, which is how F5
      // and the lookup button know their target.
      if (evento->type() == QEvent::FocusIn) CampoActual = static_cast<int>(it - TXTFIELDS.begin());
      if (evento->type() == QEvent::FocusOut) campo->setStyleSheet(QString());
      if (evento->type() == QEvent::KeyPress) {
        ControlActual = campo;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
          Confirma(campo);
          // Consumed here so that Enter does not travel on to the dialog's own default-button
          // handling.
          return true;
        }
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Receives the keys the focused control did not take: F2 accepts and F5 looks up the last focused
// field, even from the notes.
void FrmDatosAdicTareas::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return;
  }
  if (evento->key() == Qt::Key_F5) {
    ControlActual = TXTFIELDS[static_cast<size_t>(CampoActual)];
    Consultar();
    return;
  }
  // Escape reaches QDialog here and rejects the window, leaving the members as they were.
  QDialog::keyPressEvent(evento);
}

}  // namespace dialogs
