#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Ranura.h"
#include "session/ModGlobal.h"

namespace einvoice {

namespace {

// The shared window and the flag of the deferred-reports program.
struct EstadoDisplay {
  QPointer<FrmDisplayFacturacionElectronica> ventana;
  bool DisplayFECerrado = false;
};

EstadoDisplay& Estado() { return vb::Ranura<EstadoDisplay>::La().Actual(); }

QRect Twips(int izquierda, int arriba, int ancho, int alto) {
  return QRect(izquierda / ui::kTwipsPorPixel, arriba / ui::kTwipsPorPixel, ancho / ui::kTwipsPorPixel,
               alto / ui::kTwipsPorPixel);
}

void Colores(QWidget* w, const QColor& fondo, const QColor& texto) {
  QPalette p = w->palette();
  if (fondo.isValid()) p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::WindowText, texto);
  w->setPalette(p);
  w->setAutoFillBackground(fondo.isValid());
}

QFont Negrita(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

QString TextoAmbiente(const QString& urlServicio) {
  return urlServicio.trimmed().indexOf(QLatin1String("homo"), 0, Qt::CaseInsensitive) > 0
             ? QStringLiteral("AMBIENTE DE PRUEBA")
             : QStringLiteral("AMBIENTE DE PRODUCCION");
}

FrmDisplayFacturacionElectronica::FrmDisplayFacturacionElectronica(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmDisplayFacturacionElectronica"));
  setWindowTitle(QStringLiteral("Facturacion Electronica"));
  setModal(false);
  setFixedSize(8700 / ui::kTwipsPorPixel, 5280 / ui::kTwipsPorPixel);
  Colores(this, Qt::white, Qt::black);

  Label3 = new QLabel(QStringLiteral("FACTURACION ELECTRONICA"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(Twips(480, 1080, 3255, 255));
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setFont(Negrita(Label3->font()));
  Colores(Label3, QColor(), QColor(0, 0, 128));

  LblModo = new QLabel(this);
  LblModo->setObjectName(QStringLiteral("LblModo"));
  LblModo->setGeometry(Twips(4680, 1080, 3375, 255));
  LblModo->setAlignment(Qt::AlignCenter);
  LblModo->setFont(Negrita(LblModo->font()));

  txtDisplay = new QPlainTextEdit(this);
  txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
  txtDisplay->setGeometry(Twips(240, 1560, 8295, 3135));
  txtDisplay->setReadOnly(true);
  txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDisplay->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cmdCerrar->setGeometry(Twips(3623, 4800, 1455, 375));
  cmdCerrar->setAutoDefault(false);
  cmdCerrar->hide();
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
}

FrmDisplayFacturacionElectronica& FrmDisplayFacturacionElectronica::Instancia() {
  EstadoDisplay& e = Estado();
  if (!e.ventana) {
    e.ventana = new FrmDisplayFacturacionElectronica();
    e.ventana->setAttribute(Qt::WA_DeleteOnClose, false);
    e.ventana->Form_Load();
  }
  return *e.ventana;
}

FrmDisplayFacturacionElectronica* FrmDisplayFacturacionElectronica::Existente() { return Estado().ventana.data(); }

void FrmDisplayFacturacionElectronica::Libera() {
  EstadoDisplay& e = Estado();
  if (!e.ventana) return;
  FrmDisplayFacturacionElectronica* v = e.ventana.data();
  e.ventana.clear();
  v->hide();
  v->deleteLater();
}

bool FrmDisplayFacturacionElectronica::DisplayFECerrado() { return Estado().DisplayFECerrado; }

void FrmDisplayFacturacionElectronica::Form_Load() {
  cmdCerrar->hide();
  txtDisplay->clear();
  const QString url = ModGlobal::Cfg(QStringLiteral("WSFE_URL"), QStringLiteral("DATOS"));
  const QString ambiente = TextoAmbiente(url);
  LblModo->setText(ambiente);
  Colores(LblModo, ambiente == QLatin1String("AMBIENTE DE PRUEBA") ? QColor(180, 110, 110) : QColor(35, 95, 185), Qt::white);
  // The common look only: a window without it still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void FrmDisplayFacturacionElectronica::AgregaMensaje(const QString& Mensaje) {
  QTextCursor c = txtDisplay->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(Mensaje + QLatin1Char('\n'));
  // The last line in view, then what changed in the window painted now, so that the line shows
  // while the caller keeps the thread busy: only the pending paint runs (no other event). Lines
  // that come closer together than a screen frame are painted together.
  DesplazaAlFinal();
  if (!pintado_.isValid() || pintado_.elapsed() >= kMilisegundosCuadro) {
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    pintado_.start();
  }
}

void FrmDisplayFacturacionElectronica::DesplazaAlFinal() {
  txtDisplay->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

QString FrmDisplayFacturacionElectronica::TextoLog() const {
  return txtDisplay->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void FrmDisplayFacturacionElectronica::reject() {
  QDialog::reject();
  if (Estado().ventana == this) Libera();
}

void FrmDisplayFacturacionElectronica::cmdCerrar_Click() {
  ui::DoEvents();
  // The suite's deferred-reports program reads the flag.
  if (ModFacturacionElectronica::EsProgramaInformesDiferidos()) Estado().DisplayFECerrado = true;
  if (Estado().ventana == this) {
    Libera();
  } else {
    hide();
  }
}

}  // namespace einvoice
