#include "voucher/form/widgets/FrmRenumera.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace {

constexpr int kTw = 15;
QRect Tw(int x, int y, int w, int h) { return QRect(x / kTw, y / kTw, w / kTw, h / kTw); }

struct DefCampo {
  int indice;
  const char* dataField;
  bool destino;  // the destination row; else the origin row
  int izquierda, ancho, largo;
};
const DefCampo kCampos[] = {
    {0, "TC", false, 2760, 495, 4},      {1, "SUC", false, 3360, 495, 0},    {2, "NRO", false, 3960, 1095, 0},
    {3, "LETRA", false, 5160, 375, 1},   {8, "NROHASTA", false, 5880, 1095, 0}, {7, "TC_D", true, 2760, 495, 4},
    {4, "SUC_D", true, 3360, 495, 0},    {5, "NRO_D", true, 3960, 1095, 0},  {6, "LETRA_D", true, 5160, 375, 1},
};

}  // namespace

bool EsProgramaRenumeracion() {
  const QString& nombre = ModGlobal::Estado().Instalacion.EjecutableRenumeracion;
  return !nombre.isEmpty() && ModGlobal::NombreEjecutable().compare(nombre, Qt::CaseInsensitive) == 0;
}

FrmRenumera::FrmRenumera(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmRenumera"));
  setWindowTitle(QStringLiteral("Renumeración de Comprobantes"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The design's outer size less nothing: the "Fechas" frame ends 6255 twips down.
  setFixedSize(7260 / kTw, 6255 / kTw + 10);

  Label2 = new QLabel(QStringLiteral("ATENCIóN: Este proceso renumerará el Comprobante Origen al -Número informado en Destino, "
                                     "Tambien renumerará las Cobranzas, los Pagos, Etc"),
                      this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(Tw(240, 120, 6855, 615));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setWordWrap(true);
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);

  const struct {
    int indice;
    const char* texto;
    int x, y;
  } rotulos[] = {{2, "T.C.", 2760, 840},   {3, "Suc.", 3360, 840},  {4, "Numero", 3960, 840},
                 {5, "Letra", 5160, 840},  {6, "Numero Hasta", 5880, 840}, {0, "Comprobante de Origen", 240, 1200},
                 {1, "Comprobante Destino", 240, 1680}};
  for (const auto& r : rotulos) {
    auto* l = new QLabel(QString::fromUtf8(r.texto), this);
    l->setObjectName(QStringLiteral("Label1_%1").arg(r.indice));
    l->move(r.x / kTw, r.y / kTw);
    l->adjustSize();
    Label1[r.indice] = l;
  }
  for (const DefCampo& c : kCampos) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    t->setProperty("DataField", QString::fromLatin1(c.dataField));
    t->setProperty("Index", c.indice);
    if (c.largo > 0) t->setMaxLength(c.largo);
    // A box at least as wide as its longest text in the window's font, up to the next column.
    const int ancho = std::max(c.ancho / kTw, std::min(t->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10, 600 / kTw));
    t->setGeometry(c.izquierda / kTw, (c.destino ? 1680 : 1200) / kTw, ancho, 285 / kTw);
    TXTFIELDS[c.indice] = t;
  }
  ChkElectronica = new QCheckBox(QStringLiteral("Generar Factura Electronica"), this);
  ChkElectronica->setObjectName(QStringLiteral("ChkElectronica"));
  ChkElectronica->setGeometry(Tw(240, 2160, 2775, 255));
  ChkElectronica->setVisible(false);
  ChkElectronica->setEnabled(false);
  Command1 = new QPushButton(QStringLiteral("&Renumerar"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(Tw(863, 2640, 2775, 495));
  Command2 = new QPushButton(QStringLiteral("Salir"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(Tw(3840, 2640, 2775, 495));
  LblMensaje = new QLabel(QStringLiteral("."), this);
  LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
  LblMensaje->setGeometry(Tw(120, 3240, 6975, 255));
  LblMensaje->setFrameShape(QFrame::Box);
  ChkFinalizada = new QCheckBox(QStringLiteral("Opcion Especial  .."), this);
  ChkFinalizada->setObjectName(QStringLiteral("ChkFinalizada"));
  ChkFinalizada->setGeometry(Tw(120, 3720, 6975, 255));
  ChkFinalizada->setVisible(false);
  for (int i = 0; i < 4; ++i) {
    lbl01[i] = new QLabel(QStringLiteral("."), this);
    lbl01[i]->setObjectName(QStringLiteral("lbl01_%1").arg(i));
    lbl01[i]->setGeometry(Tw(120, 4080 + 240 * i, 6855, 255));
  }
  Frame1 = new QGroupBox(QStringLiteral("Fechas"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(Tw(120, 5280, 6855, 975));
  Label1[7] = new QLabel(QStringLiteral("Desde"), Frame1);
  Label1[7]->setObjectName(QStringLiteral("Label1_7"));
  Label1[7]->move(240 / kTw, 360 / kTw + 3);
  Label1[8] = new QLabel(QStringLiteral("Hasta"), Frame1);
  Label1[8]->setObjectName(QStringLiteral("Label1_8"));
  Label1[8]->move(2160 / kTw, 360 / kTw + 3);
  for (const auto& [indice, campo, x] : {std::tuple{9, "FH_DESDE", 840}, std::tuple{10, "FH_HASTA", 2760}}) {
    auto* t = new QLineEdit(Frame1);
    t->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(indice));
    t->setProperty("DataField", QString::fromLatin1(campo));
    t->setProperty("Index", indice);
    t->setProperty("Tag", QStringLiteral("FECHA"));
    t->setMaxLength(10);
    t->setGeometry(Tw(x, 360, 1095, 285));
    TXTFIELDS[indice] = t;
  }

  // The tab order of the rows: origin, range end, destination, dates, commands.
  QWidget* orden[] = {TXTFIELDS[0], TXTFIELDS[1], TXTFIELDS[2], TXTFIELDS[3], TXTFIELDS[8], TXTFIELDS[7], TXTFIELDS[4],
                      TXTFIELDS[5], TXTFIELDS[6], TXTFIELDS[9], TXTFIELDS[10], Command1, Command2};
  for (size_t i = 0; i + 1 < std::size(orden); ++i) QWidget::setTabOrder(orden[i], orden[i + 1]);
  for (QLineEdit* t : TXTFIELDS) {
    t->installEventFilter(this);
    connect(t, &QLineEdit::textChanged, this, [this] {
      if (!mostrando_) Entrega();
    });
  }
  connect(ChkElectronica, &QCheckBox::clicked, this, [this] { ChkElectronica_Click(); });
  connect(ChkFinalizada, &QCheckBox::toggled, this, [this](bool marcada) { motor.Finalizada = marcada; });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  motor.EsProgramaRenumeracion = &EsProgramaRenumeracion;
  motor.AlCambiar = [this] { Muestra(); };
}

QLineEdit* FrmRenumera::Campo(const QString& dataField) const {
  for (QLineEdit* t : TXTFIELDS)
    if (t->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

void FrmRenumera::Form_Load(bool conSesion) {
  forms::AsignaIconoFormulario(this);
  if (conSesion) {
    QString cadena;
    ModGlobal::VerificaConexion(false, QString(), cadena, 3);
  }
  forms::AplicarEstiloFormulario(this);
}

void FrmRenumera::Entrega() {
  for (QLineEdit* t : TXTFIELDS) {
    const QString campo = t->property("DataField").toString();
    if (motor.Campo(campo) != t->text()) motor.PoneCampo(campo, t->text());
  }
}

void FrmRenumera::Muestra() {
  const QScopedValueRollback<bool> guarda(mostrando_, true);
  for (QLineEdit* t : TXTFIELDS) {
    const QString texto = motor.Campo(t->property("DataField").toString());
    if (t->text() != texto) t->setText(texto);
  }
  LblMensaje->setText(motor.LblMensaje);
  for (int i = 0; i < 4; ++i) lbl01[i]->setText(motor.lbl01[i]);
  Command1->setEnabled(!motor.EnCurso());
}

void FrmRenumera::ChkElectronica_Click() {
  if (!ChkElectronica->isChecked()) return;
  const int r = ui::Operador::Actual().MsgBox(QStringLiteral("DESEA GENERAR UNA FACTURA ELECTRONICA DEL COMPROBANTE?"),
                                              ui::vbYesNo, QStringLiteral("ATENCION"));
  if (r == ui::vbYes) {
    motor.PoneCampo(QStringLiteral("TC_D"), QStringLiteral("FC"));
    for (const char* c : {"SUC_D", "NRO_D", "LETRA_D"}) motor.PoneCampo(QLatin1String(c), QString());
  }
  ChkElectronica->setChecked(false);
}

void FrmRenumera::Command1_Click() {
  Entrega();
  motor.Finalizada = ChkFinalizada->isChecked();
  motor.Command1_Click();
}

void FrmRenumera::Command2_Click() {
  // A range under way ends first: the command waits for it rather than cut it between vouchers.
  if (motor.EnCurso()) return;
  ModGlobal::FinalizaAplicacion();
  close();
  if (EsProgramaRenumeracion()) QApplication::quit();
}

void FrmRenumera::TXTFIELDS_GotFocus(int Index) {
  const auto [fondo, letra] = lineas::ColoresFoco();
  lineas::PintaEditor(TXTFIELDS[Index], fondo, letra);
  if (Index == 7) {
    motor.PoneCampo(QStringLiteral("TC_D"), TXTFIELDS[0]->text());
    TXTFIELDS[7]->selectAll();
  }
}

void FrmRenumera::TXTFIELDS_LostFocus(int Index) {
  lineas::PintaEditor(TXTFIELDS[Index], 0xFFFFFF, 0);
  ChkElectronica->setEnabled(TXTFIELDS[0]->text().compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0);
  const QString campo = TXTFIELDS[Index]->property("DataField").toString();
  if (campo == QLatin1String("NRO") || campo == QLatin1String("NRO_D")) {
    motor.PoneCampo(campo, MotorRenumera::Formato(TXTFIELDS[Index]->text(), 8));
  } else if (campo == QLatin1String("SUC") || campo == QLatin1String("SUC_D")) {
    motor.PoneCampo(campo, MotorRenumera::Formato(TXTFIELDS[Index]->text(), 4));
  }
}

bool FrmRenumera::eventFilter(QObject* objeto, QEvent* evento) {
  auto* t = qobject_cast<QLineEdit*>(objeto);
  if (t) {
    const int i = t->property("Index").toInt();
    if (evento->type() == QEvent::FocusIn) TXTFIELDS_GotFocus(i);
    if (evento->type() == QEvent::FocusOut) TXTFIELDS_LostFocus(i);
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      // Enter moves on to the next field, as Tab does.
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
      }
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace voucher
