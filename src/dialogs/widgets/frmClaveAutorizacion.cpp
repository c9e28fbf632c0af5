#include "dialogs/widgets/frmClaveAutorizacion.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "session/Autorizacion.h"
#include "session/ModGlobal.h"

namespace dialogs {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
// Gives the text as an SQL literal. The statements below add no quotes of their own around it, so
// a text value joined to them has to pass through here.
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }
QString Campo(ado::Recordset& rs, const char* nombre) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre))));
}

}  // namespace

frmClaveAutorizacion::frmClaveAutorizacion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmClaveAutorizacion"));
  setWindowTitle(QStringLiteral("Requiere Autorización"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  lblMsn = new QLabel(QStringLiteral("....."), this);
  raiz->addWidget(lblMsn);
  Label2 = new QLabel(QStringLiteral("Politicas de negocio que requieren autorizacion"), this);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setAutoFillBackground(true);
  Label2->setStyleSheet(QStringLiteral("background-color: #000080; color: white; padding: 3px;"));
  raiz->addWidget(Label2);
  Lvw = new ui::ListView(this);
  Lvw->setObjectName(QStringLiteral("Lvw"));
  Lvw->setMinimumSize(760, 180);
  raiz->addWidget(Lvw);
  lblPIN = new QLabel(this);
  lblPIN->setAlignment(Qt::AlignCenter);
  QFont grande = lblPIN->font();
  grande.setPointSize(grande.pointSize() + 4);
  grande.setBold(true);
  lblPIN->setFont(grande);
  raiz->addWidget(lblPIN);
  auto* clave = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("Ingrese Clave de Autorización manual:"), this);
  clave->addWidget(Label1);
  const char* campos[] = {"ClaveP1", "ClaveP2", "ClaveP3"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) clave->addWidget(new QLabel(QStringLiteral("-"), this));
    txtFields[static_cast<size_t>(i)] = new QLineEdit(this);
    QLineEdit* t = txtFields[static_cast<size_t>(i)];
    t->setObjectName(QStringLiteral("txtFields_%1").arg(i));
    t->setProperty("DataField", QString::fromLatin1(campos[i]));
    t->setMaxLength(4);
    t->setFixedWidth(60);
    // Sends the box's key presses through eventFilter, which handles Enter.
    t->installEventFilter(this);
    clave->addWidget(t);
  }
  lblAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  lblAceptar->setToolTip(QStringLiteral("Aceptar"));
  lblAceptar->setAutoDefault(false);
  clave->addWidget(lblAceptar);
  clave->addStretch();
  raiz->addLayout(clave);
  auto* botones = new QHBoxLayout;
  cmdEnviar = new QPushButton(QStringLiteral("Enviar Solicitud   >>>"), this);
  CmdLeer = new QPushButton(QStringLiteral("Leer Respuesta <<<"), this);
  // With autoDefault off here and on the accept button, QDialog has no button to click when Enter
  // is pressed outside the key boxes.
  for (QPushButton* b : {cmdEnviar, CmdLeer}) b->setAutoDefault(false);
  botones->addWidget(cmdEnviar);
  botones->addWidget(CmdLeer);
  botones->addStretch();
  raiz->addLayout(botones);
  connect(cmdEnviar, &QPushButton::clicked, this, [this] { cmdEnviar_Click(); });
  connect(CmdLeer, &QPushButton::clicked, this, [this] { CmdLeer_Click(); });
  connect(lblAceptar, &QPushButton::clicked, this, [this] { lblAceptar_Click(); });
  PreparaLista();
  // Comes last because it writes to lblPIN and applies the form style to the dialog, so the
  // widgets have to exist by then.
  Form_Load();
}

// Empties the rows as well as the columns, so it has to run before the lines are added. The titles
// follow the order of the Columna enum; "Fecha Hora" appears twice (request in column 2, answer in
// column 10), which is why cells are addressed by number and not by title.
void frmClaveAutorizacion::PreparaLista() {
  Lvw->LimpiaColumnas();
  Lvw->LimpiaFilas();
  const std::pair<const char*, double> columnas[] = {
      {"Autorizado", 1100},    {"Fecha Hora", 2400},      {"Motivo", 700},
      {"Mensaje", 2800},       {"T.C.", 600},             {"Nro.Comprobante", 1900},
      {"Articulo", 1400},      {"Descripcion", 2500},     {"Responsable autorizacion/rechazo", 2500},
      {"Fecha Hora", 1800}};
  for (const auto& [titulo, ancho] : columnas) Lvw->AgregaColumna(QString::fromUtf8(titulo), ancho);
}

void frmClaveAutorizacion::AgregaLinea(const QStringList& textos) {
  const int fila = Lvw->AgregaFila(textos.value(0));
  // Sub-item k is column k + 1: k runs from 1 to 9 and fills columns 2 to 10. QStringList::value
  // gives empty text past the end, so a short list leaves the remaining cells blank.
  for (int k = 1; k < kFechaHoraRespuesta; ++k) Lvw->FijaSubItem(fila, k, textos.value(k));
}

QString frmClaveAutorizacion::GeneraPIN() {
  // bounded(9000) yields 0 to 8999, so each half lies between 1000 and 9999 and has four digits
  // without padding.
  const auto mitad = [] { return QString::number(1000 + QRandomGenerator::global()->bounded(9000)); };
  const QString a = mitad();
  return a + QLatin1Char('-') + mitad();
}

void frmClaveAutorizacion::Form_Load() {
  const QString pin = GeneraPIN();
  // The halves are kept apart for the key check: a PIN of "4821-1375" leaves "4821" in Desafio1
  // and "1375" in Desafio2.
  Desafio1 = pin.section(QLatin1Char('-'), 0, 0);
  Desafio2 = pin.section(QLatin1Char('-'), 1, 1);
  lblPIN->setText(QStringLiteral("PIN: ") + pin);
  EstadoClave = 0;
  OK = false;
  TodoAutorizado = false;
  forms::AplicarEstiloFormulario(this);
}

QString frmClaveAutorizacion::CondicionComprobante() const {
  return QStringLiteral("TC = ") + Lit(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(idcomprobante);
}

QString frmClaveAutorizacion::CondicionLinea(int fila) const {
  // The article goes through CodigoSQL with width 25 and the motive is trimmed, exactly as the
  // INSERT in cmdEnviar_Click stores them. Change one side alone and the sent requests are no
  // longer found.
  return CondicionComprobante() + QStringLiteral(" AND IDARTICULO = ") +
         Lit(util::CodigoSQL(Lvw->Celda(fila, kArticulo).trimmed(), 25)) + QStringLiteral(" AND MOTIVO = ") +
         Lit(Lvw->Celda(fila, kMotivo).trimmed());
}

void frmClaveAutorizacion::cmdEnviar_Click() {
  // Read once, so that all the requests of one click carry the same date and time.
  const QDateTime ahora = vb::Clock::Actual().Now();
  for (int fila = 1; fila <= Lvw->CantidadFilas(); ++fila) {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT COUNT(*) AS CUANTAS FROM MA_CLAVEPIN WHERE ") + CondicionLinea(fila), rs);
    // A request that could not be looked for is not sent: the layer told the operator why.
    if (rs.State() == ado::adStateClosed || rs.Eof()) continue;
    const long cuantas = vb::CLng(util::ValorCampo(rs.Fields(QStringLiteral("CUANTAS"))));
    Db().CierraRecordset(rs);
    // A request already stored is left as it is, with any answer it has. Pressing the button again
    // therefore inserts just the lines that still have no row.
    if (cuantas > 0) continue;
    // Article, description and voucher type, each followed by a space: "A10", "Tornillo" and "FA"
    // give "A10 Tornillo FA ".
    const QString mensaje = Lvw->Celda(fila, kArticulo).trimmed() + QLatin1Char(' ') +
                            Lvw->Celda(fila, kDescripcion).trimmed() + QLatin1Char(' ') +
                            Lvw->Celda(fila, kTC).trimmed() + QLatin1Char(' ');
    Db().EjecutaConsultaSQL(
        QStringLiteral("INSERT INTO MA_CLAVEPIN (FECHASOLICITUD, HORASOLICITUD, TC, IDCOMPROBANTE, IDARTICULO, MOTIVO, "
                       "Mensaje_1, Autorizado) VALUES (") +
        Lit(ahora.toString(QStringLiteral("dd/MM/yy"))) + QStringLiteral(", ") +
        Lit(ahora.toString(QStringLiteral("HH:mm"))) + QStringLiteral(", ") + Lit(TC) + QStringLiteral(", ") +
        Lit(idcomprobante) + QStringLiteral(", ") + Lit(util::CodigoSQL(Lvw->Celda(fila, kArticulo).trimmed(), 25)) +
        QStringLiteral(", ") + Lit(Lvw->Celda(fila, kMotivo).trimmed()) + QStringLiteral(", ") + Lit(mensaje) +
        QStringLiteral(", 0)"));
  }
  ui::Operador::Actual().MsgBox(QStringLiteral("Solicitud de Autorizacion enviada...!"), ui::vbInformation,
                                QStringLiteral("Atencion!"));
}

void frmClaveAutorizacion::CmdLeer_Click() {
  // Starts at true and one unanswered or refused line turns it false for good in this pass. With
  // three lines answered 1, 0, 1 the second clears it and the third does not bring it back.
  TodoAutorizado = true;
  for (int fila = 1; fila <= Lvw->CantidadFilas(); ++fila) {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT Autorizado, USUARIO FROM MA_CLAVEPIN WHERE ") + CondicionLinea(fila), rs);
    // A line whose request could not be read, or was never sent, is not authorised.
    if (rs.State() == ado::adStateClosed || rs.Eof()) {
      // The line's cells keep whatever they showed before; the flag alone records the missing
      // answer.
      TodoAutorizado = false;
      continue;
    }
    // Only the value 1 counts as approved. The 0 of a request still waiting shows as "NO", the
    // same as a refusal.
    if (vb::CLng(util::ValorCampo(rs.Fields(QStringLiteral("Autorizado")))) == 1) {
      Lvw->FijaTexto(fila, QStringLiteral("SI"));
      // Sub-items count from 0 at the first column, hence the - 1: kResponsable is 9 and its
      // sub-item is 8.
      Lvw->FijaSubItem(fila, kResponsable - 1, Campo(rs, "USUARIO"));
    } else {
      Lvw->FijaTexto(fila, QStringLiteral("NO"));
      TodoAutorizado = false;
    }
    Db().CierraRecordset(rs);
  }
}

void frmClaveAutorizacion::lblAceptar_Click() {
  // The dialog stays open after a refused key, so the code of the previous try has to be cleared
  // before this one is judged.
  EstadoClave = 0;
  // Set by the last reading of the answers; when it holds, the key boxes are not looked at.
  if (TodoAutorizado) {
    OK = true;
    // Hiding ends a modal exec() without setting an accepted result, so the caller has to go by
    // OK. The object and its list remain available for reading afterwards.
    hide();
    return;
  }
  // The approving supervisor: the user whose ID stands in the first box.
  const QString id = txtFields[0]->text().trimmed();
  QString nombre;
  ado::Recordset rs;
  // An empty ID skips the query, leaves the name empty and so ends in a refusal below.
  if (!id.isEmpty() && Db().ExisteEnTabla(QStringLiteral("TA_USUARIOS"), id, QStringLiteral("ID"), &rs)) {
    nombre = Campo(rs, "Nombre").trimmed();
    Db().CierraRecordset(rs);
  }
  // The approver needs a name as well as an existing ID, since the name is what gets recorded in
  // USUARIO.
  if (nombre.isEmpty()) EstadoClave = 3;
  // Joined in the same form as the PIN: boxes "1234" and "5678" give "1234-5678".
  const QString respuesta = txtFields[1]->text() + QLatin1Char('-') + txtFields[2]->text();
  // (While the installation has no secret the check tells the operator so and refuses.)
  if (!ModGlobal::VerificaClaveAutorizacion(Desafio1, Desafio2, respuesta)) EstadoClave = 3;
  // An unknown approver and a wrong answer share one code and one message, so the operator is not
  // told which of them failed.
  if (EstadoClave != 0) {
    OK = false;
    ui::Operador::Actual().MsgBox(QStringLiteral("Error en la Clave o faltan autorizaciones"), ui::vbInformation,
                                  QStringLiteral("Atencion"));
    return;
  }
  const QDateTime ahora = vb::Clock::Actual().Now();
  // Filters by voucher alone, not by line, so one statement marks all its stored requests. It
  // inserts nothing: a line that was never sent gets no row here.
  Db().EjecutaConsultaSQL(QStringLiteral("UPDATE MA_CLAVEPIN SET USUARIO = ") + Lit(nombre) + QStringLiteral(", FECHA = ") +
                          Lit(ahora.toString(QStringLiteral("dd/MM/yy"))) + QStringLiteral(", HORA = ") +
                          Lit(ahora.toString(QStringLiteral("HH:mm"))) +
                          QStringLiteral(", Autorizado = 1, Mensaje_2 = 'AUTORIZACION MANUAL' WHERE ") +
                          CondicionComprobante());
  // Reads the rows just updated back into the list, so that the caller finds "SI" and the
  // supervisor's name in the cells after the dialog closes.
  CmdLeer_Click();
  OK = true;
  hide();
}

bool frmClaveAutorizacion::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Enter walks the key boxes; from the last one it accepts.
      for (size_t i = 0; i < txtFields.size(); ++i) {
        if (objeto != txtFields[i]) continue;
        if (i + 1 < txtFields.size()) {
          txtFields[i + 1]->setFocus();
          txtFields[i + 1]->selectAll();
        } else {
          lblAceptar_Click();
        }
        // Consumes the key; passed on, the same Enter would also reach the line edit and the
        // dialog's own handling.
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace dialogs
