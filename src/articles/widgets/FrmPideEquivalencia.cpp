#include "articles/widgets/FrmPideEquivalencia.h"

#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {
const QString kAviso = QStringLiteral("Aviso al Usuario");
}

FrmPideEquivalencia::FrmPideEquivalencia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPideEquivalencia"));
  setWindowTitle(QStringLiteral("Equivalencia"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblArticulo = new QLabel(QStringLiteral("..."), this);
  lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
  Label1 = new QLabel(QStringLiteral("UD:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtUD = new QLineEdit(this);
  txtUD->setObjectName(QStringLiteral("txtUD"));
  txtUD->setMaxLength(4);
  Label2 = new QLabel(QStringLiteral("Equivalencia"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  txtEquiv = new QLineEdit(this);
  txtEquiv->setObjectName(QStringLiteral("txtEquiv"));
  txtEquiv->setMaxLength(4);
  cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdConsultar = new QPushButton(QStringLiteral("Consulta"), this);
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  auto* grilla = new QGridLayout(this);
  grilla->addWidget(lblArticulo, 0, 0, 1, 4);
  grilla->addWidget(Label1, 1, 0);
  grilla->addWidget(txtUD, 1, 1);
  grilla->addWidget(Label2, 1, 2);
  grilla->addWidget(txtEquiv, 1, 3);
  grilla->addWidget(cmdAceptar, 2, 1);
  grilla->addWidget(cmdCancelar, 2, 2);
  grilla->addWidget(cmdConsultar, 2, 3);
  grilla->setSizeConstraint(QLayout::SetFixedSize);
  for (QLineEdit* caja : {txtUD, txtEquiv}) caja->setFixedWidth(900 / 15);
  setTabOrder(txtUD, txtEquiv);
  setTabOrder(txtEquiv, cmdAceptar);
  setTabOrder(cmdAceptar, cmdCancelar);
  setTabOrder(cmdCancelar, cmdConsultar);
  // The window sees every key first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  for (QPushButton* b : {cmdAceptar, cmdCancelar, cmdConsultar}) b->setAutoDefault(false);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
}

void FrmPideEquivalencia::showEvent(QShowEvent* evento) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
}

void FrmPideEquivalencia::Form_Load() {
  cargado_ = true;
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  lblArticulo->setFont(QFont(QStringLiteral("Arial"), 10));
}

bool FrmPideEquivalencia::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn && objeto == txtEquiv) {
    // All its text selected when it gets the focus (after the focus change has settled).
    QTimer::singleShot(0, txtEquiv, [c = txtEquiv] { c->selectAll(); });
  }
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    cmdAceptar_Click();
    return true;
  }
  if (tecla == Qt::Key_Escape) {
    cmdCancelar_Click();
    return true;
  }
  if (tecla == Qt::Key_F5) {
    cmdConsultar_Click();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void FrmPideEquivalencia::cmdAceptar_Click() {
  ui::Operador& op = ui::Operador::Actual();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  if (!db.ExisteEnTabla(QStringLiteral("V_TA_Unidad"), vb::Trim(txtUD->text()), QStringLiteral("IDUNIDAD"), nullptr,
                        vb::Variant(8), QString(), true)) {
    op.MsgBox(QStringLiteral("La unidad de medida informada es incorrecta!!!"), ui::vbInformation, kAviso);
    return;
  }
  if (!vb::IsNumeric(vb::Variant(txtEquiv->text()))) {
    op.MsgBox(QStringLiteral("La equivalencia informada es incorrecta!!!"), ui::vbInformation, kAviso);
    return;
  }
  UD = txtUD->text();
  Equiv = txtEquiv->text();
  hide();
  done(QDialog::Accepted);
}

void FrmPideEquivalencia::cmdCancelar_Click() {
  UD.clear();
  Equiv.clear();
  hide();
  done(QDialog::Rejected);
}

void FrmPideEquivalencia::reject() { cmdCancelar_Click(); }

void FrmPideEquivalencia::cmdConsultar_Click() {
  maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
  const QString elegido =
      motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("Idunidad"), false)))
            : QString();
  txtUD->setText(elegido);
}

QString EquivalenciaVentana::Equiv(const QString& articulo, const QString& unidad, const QString& propuesta) {
  FrmPideEquivalencia ventana;
  ventana.Form_Load();
  ventana.lblArticulo->setText(articulo);
  ventana.txtUD->setText(unidad);
  ventana.txtEquiv->setText(propuesta);
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmPideEquivalencia"));
  return ventana.Equiv;
}

}  // namespace articles
