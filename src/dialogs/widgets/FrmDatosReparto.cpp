/*
 * Builds the delivery data window and checks its five boxes one at a time and again on accepting.
 * An event filter on the boxes notes which one has the focus and turns Enter into a check followed
 * by a move to the next box; a lookup writes its answer into the box and goes through the same
 * check. Accepting and cancelling both set the `Aceptar` flag and hide the window, so the texts
 * stay in the boxes for whoever opened it. The boxes are reached by position, so their order must
 * not change.
 */
#include "dialogs/widgets/FrmDatosReparto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosReparto.h"

namespace dialogs {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// An empty text is no date either, so callers that allow an empty date test for it first.
bool FechaValida(const QString& texto) { return vb::IsDate(vb::Variant(texto.trimmed())); }

void AvisoCampo(const QString& mensaje) {
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador..."));
}

}  // namespace

FrmDatosReparto::FrmDatosReparto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDatosReparto"));
  setWindowTitle(QStringLiteral("Datos de Entrega"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // One entry per box, in the order of TXTFIELDS. The name in the first column decides the check
  // in CampoValida, the tag decides the lookup in Consultar, and an empty tag means there is none.
  // CmdAceptar_Click counts on the date being at 0 and the driver at 3.
  const struct {
    const char* dataField;
    const char* tag;
    int largo;
    const char* titulo;
  } campos[] = {{"FechaEntrega", "FECHA", 10, "Fecha estimada de entrega"},
                {"Lugar1", "", 100, "Lugar de entrega"},
                {"Lugar2", "", 100, "Patente"},
                {"Chofer", "MA_CHOFERES", 50, "Chofer Asignado:"},
                {"ZONA", "ZONA", 32767, "Zona:"}};
  for (size_t i = 0; i < TXTFIELDS.size(); ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    t->setProperty("DataField", QString::fromLatin1(campos[i].dataField));
    t->setProperty("Tag", QString::fromLatin1(campos[i].tag));
    t->setMaxLength(campos[i].largo);
    t->installEventFilter(this);
    TXTFIELDS[i] = t;
    // The driver's box holds a code, so it shares its row with a label where CampoValida writes
    // the name found for it.
    if (i == 3) {
      auto* fila = new QHBoxLayout;
      t->setFixedWidth(90);
      fila->addWidget(t);
      LblChofer = new QLabel(QStringLiteral("..."), this);
      fila->addWidget(LblChofer, 1);
      form->addRow(QString::fromUtf8(campos[i].titulo), fila);
    } else {
      if (i == 0) t->setFixedWidth(90);
      form->addRow(QString::fromUtf8(campos[i].titulo), t);
    }
  }
  raiz->addLayout(form);
  auto* botones = new QHBoxLayout;
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdConsultar = new QPushButton(QStringLiteral("C&onsultar"), this);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  botones->addStretch();
  for (QPushButton* b : {CmdAceptar, CmdConsultar, CmdCancelar}) {
    // QDialog makes its push buttons auto-default, which would let Enter press one of them; Enter
    // belongs to the fields here.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  raiz->addLayout(botones);
  setMinimumWidth(560);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  Form_Load();
}

// Keeps what the boxes hold and trims the first four; the zone's box is left as it is.
void FrmDatosReparto::Form_Load() {
  for (size_t i = 0; i < 4; ++i) TXTFIELDS[i]->setText(TXTFIELDS[i]->text().trimmed());
  forms::AplicarEstiloFormulario(this);
}

// Returns null when no box has that name, so the caller must test the result.
QLineEdit* FrmDatosReparto::Campo(const QString& dataField) const {
  for (QLineEdit* t : TXTFIELDS)
    if (t->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

// The flag is cleared at the start, so it speaks of the last field checked and not of the whole
// window. The message is shown from here, and a field without a rule of its own, such as the
// places or the zone, passes.
bool FrmDatosReparto::CampoValida(QLineEdit* campo) {
  lHayError = false;
  const QString dataField = campo->property("DataField").toString().toUpper();
  const QString texto = campo->text().trimmed();
  if (dataField == QLatin1String("CHOFER")) {
    // An empty driver passes here; whether one is required is decided on accepting.
    if (texto.isEmpty()) {
      LblChofer->setText(QStringLiteral("..."));
    } else if (ChoferLibre) {
      // With a free driver the text typed is itself the name, and the table is not consulted.
      LblChofer->setText(campo->text());
    } else {
      ado::Recordset rs;
      if (Db().ExisteEnTabla(QStringLiteral("MA_CHOFERES"), texto, QStringLiteral("CODIGO"), &rs)) {
        LblChofer->setText(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("apellido")))) + QLatin1Char(' ') +
                           util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("Nombres")))));
        Db().CierraRecordset(rs);
      } else {
        AvisoCampo(QStringLiteral("El Chofer informado no Existe!!!"));
        lHayError = true;
      }
    }
  } else if (dataField == QLatin1String("FECHAENTREGA")) {
    if (!texto.isEmpty() && !FechaValida(texto)) {
      AvisoCampo(QStringLiteral("La Fecha Ingresada no es válida!!!"));
      lHayError = true;
    }
  }
  return !lHayError;
}

// A refused value keeps the operator in the field with its text selected, ready to be typed over.
// Otherwise the focus moves on: from index 1 to 2, and from index 4, which the loop leaves out
// because it has no next box, to the accept button.
void FrmDatosReparto::Confirma(QLineEdit* campo) {
  if (!CampoValida(campo)) {
    campo->setFocus();
    campo->selectAll();
    return;
  }
  for (size_t i = 0; i + 1 < TXTFIELDS.size(); ++i) {
    if (TXTFIELDS[i] == campo) {
      TXTFIELDS[i + 1]->setFocus();
      TXTFIELDS[i + 1]->selectAll();
      return;
    }
  }
  CmdAceptar->setFocus();
}

void FrmDatosReparto::Consultar() {
  // Before a box has had the focus, the lookup is the delivery date's.
  QLineEdit* campo = CampoActual ? CampoActual : TXTFIELDS[0];
  const QString tag = campo->property("Tag").toString().toUpper();
  QString elegido;
  // A lookup that fails leaves the field as it was; the layer told the operator why.
  if (tag == QLatin1String("FECHA")) {
    data::IgnoraErrores([&] { elegido = util::PideFecha(); });
  } else if (tag == QLatin1String("MA_CHOFERES")) {
    data::IgnoraErrores([&] {
      QString tabla = QStringLiteral("MA_CHOFERES"), descripcion, devuelto, extra;
      Def_QConsulta::DefineConsulta(tabla, descripcion, devuelto, extra, true);
      elegido = devuelto;
    });
  } else if (tag == QLatin1String("ZONA")) {
    data::IgnoraErrores([&] {
      lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
      cons.CampoDevuelto = QStringLiteral("zona");
      // The lookup object is shared, so an answer left by an earlier lookup is cleared before this
      // one is read.
      cons.ValorDevuelto = QString();
      QString busqueda, donde;
      cons.ConsultaSearch(QStringLiteral("select zona from ma_cuentasadic group by zona"), nullptr, QString(), busqueda,
                          donde);
      // The zone's lookup writes its answer even when empty: a cancelled lookup empties it.
      campo->setText(util::TextoCampo(cons.ValorDevuelto).trimmed());
    });
    Confirma(campo);
    elegido = campo->text();
  } else {
    // The two place fields have no lookup: F5 does nothing there.
    return;
  }
  // A date or driver lookup closed without a choice ends here, with the text and the focus
  // unchanged.
  if (elegido.trimmed().isEmpty()) return;
  campo->setText(elegido.trimmed());
  // The value chosen passes the same check as a typed one, which also fills in the driver's name.
  Confirma(campo);
}

void FrmDatosReparto::CmdAceptar_Click() {
  // The date is checked again because a field left with Tab or the mouse has not been through
  // Confirma.
  if (!TXTFIELDS[0]->text().trimmed().isEmpty() && !FechaValida(TXTFIELDS[0]->text())) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Fecha Incorrecta"), ui::vbInformation, QStringLiteral("Atención"));
    return;
  }
  // The voucher stores the driver's code in four characters: a longer one is told here, where
  // the operator can mend it.
  if (const QString largo = voucher::ChoferDemasiadoLargo(TXTFIELDS[3]->text()); !largo.isEmpty()) {
    ui::Operador::Actual().MsgBox(largo, ui::vbInformation, QStringLiteral("Aviso"));
    TXTFIELDS[3]->setFocus();
    TXTFIELDS[3]->selectAll();
    return;
  }
  // The driver is required only when the setting says so and the driver is not free. Spaces and
  // letter case in the setting don't count: " si " is as good as "SI".
  if (TXTFIELDS[3]->text().trimmed().isEmpty() && !ChoferLibre &&
      ModGlobal::Cfg(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO")).trimmed().compare(QLatin1String("SI"),
                                                                                    Qt::CaseInsensitive) == 0) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe informar el chofer/reparto!"), ui::vbInformation,
                                  QStringLiteral("Aviso"));
    return;
  }
  // Hiding the window also ends a modal exec(), but without an accepted result code, so the caller
  // must look at `Aceptar` and not at what exec() returns.
  Aceptar = true;
  hide();
}

void FrmDatosReparto::CmdCancelar_Click() {
  Aceptar = false;
  hide();
}

// QDialog calls this for Escape and for the window's close button, so both leave `Aceptar` false
// just as the cancel button does.
void FrmDatosReparto::reject() { CmdCancelar_Click(); }

bool FrmDatosReparto::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  // Clicking the lookup button takes the focus away from the box, so the box is remembered here
  // for Consultar.
  if (campo && evento->type() == QEvent::FocusIn) CampoActual = campo;
  if (campo && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Confirma(campo);
      // The key stops here; passed on, it would go on to the line edit and the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// A line edit has no use for F2 and F5, so they climb from the focused box to the dialog and work
// from there.
void FrmDatosReparto::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return;
  }
  if (evento->key() == Qt::Key_F5) {
    Consultar();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace dialogs
