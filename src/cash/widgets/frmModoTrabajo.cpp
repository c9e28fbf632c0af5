/*
 * Shows and stores the work mode, the usual voucher type and the invoice print format of this
 * workstation. Form_Load turns the stored settings into checked options, and cmdAceptar_Click
 * turns the options back into settings, under keys that carry the name from NombrePuesto. The
 * voucher buttons store nothing themselves: they only write their caption into txtCpteDef, and
 * that text is what gets saved. Cancelling writes nothing.
 */
#include "cash/widgets/frmModoTrabajo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

namespace cash {

namespace {

QString Cfg(const QString& clave) { return ModGlobal::Cfg(clave); }
// The writes of this window all pass through here, so they share the same fixed arguments to
// GrabaCfg.
void Graba(const QString& clave, const QString& valor) {
  ModGlobal::GrabaCfg(clave, vb::Variant(valor), QString(), false, QStringLiteral("DATOS"), true, false);
}

}  // namespace

// Part of the configuration keys, so loading and saving must both use it; another spelling would
// address another key. A PC called " caja1 " gives "CAJA1".
QString frmModoTrabajo::NombrePuesto() { return vb::UCase(vb::Trim(util::NombrePC())); }

frmModoTrabajo::frmModoTrabajo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmModoTrabajo"));
  setWindowTitle(QStringLiteral("Configuración modo de trabajo "));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  Frame1 = new QGroupBox(QStringLiteral("Modo de trabajo para este equipo"), this);
  auto* modos = new QVBoxLayout(Frame1);
  lblcfggral = new QLabel(Frame1);
  lblcfggral->setObjectName(QStringLiteral("lblcfggral"));
  // A label does not paint its own background unless this is on, and the pale yellow set below
  // would not show.
  lblcfggral->setAutoFillBackground(true);
  QPalette p = lblcfggral->palette();
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  lblcfggral->setPalette(p);
  modos->addWidget(lblcfggral);
  // The order is a contract: Form_Load and cmdAceptar_Click take position 0 as P, 1 as N and 2 as
  // the general setting.
  const char* textosModo[] = {"Modo PUNTO DE VENTA", "Modo completo", "Tomar configuración general"};
  for (int i = 0; i < 3; ++i) {
    optmodo[i] = new QRadioButton(QString::fromUtf8(textosModo[i]), Frame1);
    optmodo[i]->setObjectName(QStringLiteral("optmodo%1").arg(i));
    modos->addWidget(optmodo[i]);
  }
  raiz->addWidget(Frame1);

  Label1 = new QLabel(QStringLiteral("Tipo de comprobante habitual"), this);
  raiz->addWidget(Label1);
  auto* tipos = new QHBoxLayout;
  // Listed in display order, while indice is the position in OptTC2 and the id in the group. The
  // first button on the left, eFC, is therefore OptTC2[2].
  const struct {
    int indice;
    const char* texto;
    QColor color;
  } botones[] = {{2, "eFC", QColor(0, 128, 0)}, {1, "FP", QColor(192, 64, 0)}, {0, "TK", QColor(0, 0, 255)}, {3, "RM", Qt::black}};
  // The group is exclusive by default, so checking one button releases the one checked before.
  auto* grupoTipos = new QButtonGroup(this);
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromLatin1(b.texto), this);
    boton->setObjectName(QStringLiteral("OptTC2%1").arg(b.indice));
    boton->setCheckable(true);
    boton->setAutoDefault(false);
    QFont f = boton->font();
    f.setBold(true);
    boton->setFont(f);
    // The colour becomes its hexadecimal name: (0, 128, 0) gives "color: #008000;".
    boton->setStyleSheet(QStringLiteral("color: %1;").arg(b.color.name()));
    grupoTipos->addButton(boton, b.indice);
    OptTC2[b.indice] = boton;
    tipos->addWidget(boton);
    const int indice = b.indice;
    // The signal also comes from the button being released; without the test on marcado that one
    // would write its caption too.
    connect(boton, &QPushButton::toggled, this, [this, indice](bool marcado) {
      if (marcado) OptTC2_Click(indice);
    });
  }
  txtCpteDef = new QLineEdit(this);
  txtCpteDef->setObjectName(QStringLiteral("txtCpteDef"));
  tipos->addWidget(txtCpteDef);
  raiz->addLayout(tipos);

  Frame5 = new QGroupBox(QStringLiteral("Formato de impresión "), this);
  auto* formatos = new QHBoxLayout(Frame5);
  // Radio buttons with the same parent exclude each other, so having Frame5 as parent keeps the
  // formats independent of the modes in Frame1.
  OptA4 = new QRadioButton(QStringLiteral("A4"), Frame5);
  Opt58 = new QRadioButton(QStringLiteral("58MM"), Frame5);
  Opt80 = new QRadioButton(QStringLiteral("80MM"), Frame5);
  OptPersonalizado = new QRadioButton(QStringLiteral("Personalizado"), Frame5);
  OptPersonalizado->setProperty("Tag", QStringLiteral("PERSONALIZADO"));
  for (QRadioButton* r : {OptA4, Opt58, Opt80, OptPersonalizado}) formatos->addWidget(r);
  raiz->addWidget(Frame5);

  auto* comandos = new QHBoxLayout;
  cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  comandos->addStretch();
  comandos->addWidget(cmdAceptar);
  comandos->addWidget(cmdCancelar);
  raiz->addLayout(comandos);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmModoTrabajo::Form_Load() {
  const QString pc = NombrePuesto();
  const QString modo = vb::Trim(Cfg(QStringLiteral("ModoTpv_") + pc));
  // P selects 0 and N selects 1; a missing or unknown value falls to 2, the general setting.
  optmodo[vb::IgualSinBlancos(modo, "P") ? 0 : vb::IgualSinBlancos(modo, "N") ? 1 : 2]->setChecked(true);
  // Only the text is restored. No voucher button is checked, because the stored type may be one
  // typed by hand.
  txtCpteDef->setText(vb::Trim(Cfg(pc + QStringLiteral("_GOUR_CPTE_PC"))));
  // An unset format is stored as PERSONALIZADO at once, so merely opening the window can write to
  // the configuration.
  if (vb::Trim(Cfg(QStringLiteral("FormatoImpresionEfactura"))).isEmpty())
    Graba(QStringLiteral("FormatoImpresionEfactura"), QStringLiteral("PERSONALIZADO"));
  if (vb::IgualSinBlancos(Cfg(QStringLiteral("FormatoImpresionEfactura")), "PERSONALIZADO")) {
    OptPersonalizado->setChecked(true);
  } else {
    // The format is deduced from the folder path: one containing "80" gives 80MM, otherwise "58"
    // gives 58MM, and the rest count as A4. A path containing both is taken as 80MM.
    const QString ruta = Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"));
    (ruta.contains(QLatin1String("80")) ? Opt80 : ruta.contains(QLatin1String("58")) ? Opt58 : OptA4)->setChecked(true);
  }
  lblcfggral->setText(QStringLiteral("Configuración General Modo : ") +
                      (vb::IgualSinBlancos(Cfg(QStringLiteral("ModoTPVConsFinal")), "SI") ? QStringLiteral("PUNTO DE VENTA")
                                                                            : QStringLiteral("NORMAL")));
  lblcfggral->repaint();
  forms::AplicarEstiloFormulario(this);
}

void frmModoTrabajo::OptTC2_Click(int Index) { txtCpteDef->setText(OptTC2[Index]->text()); }

void frmModoTrabajo::cmdAceptar_Click() {
  const QString pc = NombrePuesto();
  // The third option is saved as neither P nor N, which Form_Load reads back as position 2.
  Graba(QStringLiteral("ModoTpv_") + pc,
        optmodo[0]->isChecked() ? QStringLiteral("P") : optmodo[1]->isChecked() ? QStringLiteral("N") : QString());
  Graba(pc + QStringLiteral("_GOUR_CPTE_PC"), vb::Trim(txtCpteDef->text()));
  // The folder names are appended directly, so this path has to end in a separator.
  const QString programa = util::CarpetaPrograma();
  QString carpeta;
  if (Opt80->isChecked()) carpeta = programa + QStringLiteral("RPTS_EFACTURA80MM/");
  else if (Opt58->isChecked()) carpeta = programa + QStringLiteral("RPTS_EFACTURA58MM/");
  else if (OptA4->isChecked()) carpeta = programa + QStringLiteral("RPTS_EFACTURA/");
  // With OptPersonalizado checked no folder is chosen, and the stored path stays as it was.
  if (!carpeta.isEmpty()) Graba(pc + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA"), carpeta);
  hide();
  done(QDialog::Accepted);
}

void frmModoTrabajo::cmdCancelar_Click() { done(QDialog::Rejected); }

}  // namespace cash
