#include "controls/widgets/FrmCampos.h"

#include <QStringList>

#include "data/ServiciosDatos.h"

namespace controls {

namespace {
constexpr int kTwips = 15;
QString SinCorchetes(QString t) { return t.remove(QLatin1Char('[')).remove(QLatin1Char(']')); }
}  // namespace

FrmCampos::FrmCampos(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FrmCampos"));
  setWindowTitle(QStringLiteral("Seleccionar Columnas"));
  setFixedSize(3645 / kTwips, 6420 / kTwips);
  setStyleSheet(QStringLiteral("FrmCampos, QDialog { background: white; }"));
  Label1 = new QLabel(QStringLiteral("Seleccionar Columnas"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(75 / kTwips, 60 / kTwips, 3360 / kTwips, 390 / kTwips);
  Label1->setAlignment(Qt::AlignCenter);
  QFont f = Label1->font();
  f.setItalic(true);
  Label1->setFont(f);
  ImgCancelar = new QToolButton(this);
  ImgCancelar->setObjectName(QStringLiteral("ImgCancelar"));
  ImgCancelar->setText(QStringLiteral("\u2715"));
  ImgCancelar->setToolTip(QStringLiteral("Cerrar"));
  ImgCancelar->setCursor(Qt::PointingHandCursor);
  ImgCancelar->setAutoRaise(true);
  ImgCancelar->setGeometry(3210 / kTwips, 0, 240 / kTwips + 2, 240 / kTwips + 2);
  LstLista = new QListWidget(this);
  LstLista->setObjectName(QStringLiteral("LstLista"));
  LstLista->setGeometry(120 / kTwips, 600 / kTwips, 3375 / kTwips, 5295 / kTwips);
  auto flecha = [&](const char* nombre, const QString& texto, int x) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(texto);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setGeometry(x / kTwips, 5960 / kTwips, 16, 18);
    return b;
  };
  ImgSube = flecha("ImgSube", QStringLiteral("\u25B2"), 120);
  ImgBaja = flecha("ImgBaja", QStringLiteral("\u25BC"), 405);
  auto boton = [&](const char* nombre, const QString& texto, int x, int ancho) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(x / kTwips, 5940 / kTwips, ancho / kTwips, 315 / kTwips + 2);
    b->setAutoDefault(false);
    return b;
  };
  CmdAll = boton("CmdAll", QStringLiteral("Todos"), 720, 975);
  CmdAplica = boton("CmdAplica", QStringLiteral("Aplicar"), 1800, 1575);
  // Out of sight, right of the window's width.
  LstCampos = new QListWidget(this);
  LstCampos->setObjectName(QStringLiteral("LstCampos"));
  LstCampos->setSelectionMode(QAbstractItemView::MultiSelection);
  LstCampos->setGeometry(4200 / kTwips, 240 / kTwips, 3375 / kTwips, 5295 / kTwips);
  cmdTodos = boton("cmdTodos", QStringLiteral("&Todas"), 4200, 975);
  cmdAplicar = boton("cmdAplicar", QStringLiteral("&Aplicar Seleccón"), 5280, 1575);
  // Its arrows take no focus: nothing reaches them.
  ImgSubir = flecha("ImgSubir", QStringLiteral("\u25B2"), 7700);
  ImgBajar = flecha("ImgBajar", QStringLiteral("\u25BC"), 7985);
  ImgSubir->setFocusPolicy(Qt::NoFocus);
  ImgBajar->setFocusPolicy(Qt::NoFocus);
  auto cuadro = [&](const char* nombre, QToolButton* delante) {
    auto* marco = new QFrame(this);
    marco->setObjectName(QString::fromLatin1(nombre));
    marco->setFrameShape(QFrame::Box);
    marco->setGeometry(delante->geometry());
    marco->lower();
    marco->hide();
    return marco;
  };
  ShapeSubir = cuadro("ShapeSubir", ImgSubir);
  ShapeBajar = cuadro("ShapeBajar", ImgBajar);
  connect(cmdAplicar, &QPushButton::clicked, this, &FrmCampos::cmdAplicar_Click);
  connect(cmdTodos, &QPushButton::clicked, this, &FrmCampos::cmdTodos_Click);
  connect(CmdAplica, &QPushButton::clicked, this, &FrmCampos::CmdAplica_Click);
  connect(CmdAll, &QPushButton::clicked, this, &FrmCampos::CmdAll_Click);
  connect(ImgSube, &QToolButton::clicked, this, &FrmCampos::ImgSube_Click);
  connect(ImgBaja, &QToolButton::clicked, this, &FrmCampos::ImgBaja_Click);
  connect(ImgCancelar, &QToolButton::clicked, this, &FrmCampos::ImgCancelar_Click);
}

void FrmCampos::Agrega(const QString& texto, bool marcada, int fila) {
  auto* it = new QListWidgetItem(texto);
  it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
  it->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  if (fila < 0) LstLista->addItem(it);
  else LstLista->insertItem(fila, it);
}

void FrmCampos::Form_Load() {
  Cancelar = false;
  LstLista->clear();
  QString resto = gCamposSel;
  if (!gCamposSel.trimmed().isEmpty()) {
    QString ordinales = gOrdinalSel;
    while (!ordinales.trimmed().isEmpty()) {
      const int coma = resto.indexOf(QLatin1Char(','));
      Agrega(SinCorchetes(coma >= 0 ? resto.left(coma) : resto).trimmed(), true);
      const int barra = ordinales.indexOf(QLatin1Char('|'));
      ordinales = barra >= 0 ? ordinales.mid(barra + 1) : QString();
      resto = coma >= 0 ? resto.mid(coma + 1) : QString();
    }
  }
  for (const QString& entrada : gCampos.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    if (!gCamposSel.contains(entrada) || entrada.trimmed() == resto.trimmed()) Agrega(SinCorchetes(entrada), false);
  }
  if (LstLista->count() > 0) {
    QListWidgetItem* ultimo = LstLista->takeItem(LstLista->count() - 1);
    mCampoClave = ultimo->text();
    delete ultimo;
  }
  if (auto& estilo = data::ServiciosDatos::Actual().estiloVentana) estilo(this);
}

void FrmCampos::CmdAplica_Click() {
  QStringList campos;
  QStringList posiciones;
  for (int i = 0; i < LstLista->count(); ++i) {
    if (LstLista->item(i)->checkState() != Qt::Checked) continue;
    campos << QStringLiteral("[") + LstLista->item(i)->text() + QStringLiteral("]");
    posiciones << QString::number(i + 1);
  }
  Resultado(campos, posiciones);
}

void FrmCampos::cmdAplicar_Click() {
  QStringList campos;
  QStringList posiciones;
  for (int i = 0; i < LstCampos->count(); ++i) {
    if (!LstCampos->item(i)->isSelected()) continue;
    campos << QStringLiteral("[") + LstCampos->item(i)->text() + QStringLiteral("]");
    posiciones << QString::number(i);
  }
  Resultado(campos, posiciones);
}

void FrmCampos::cmdTodos_Click() {
  LstCampos->selectAll();
  cmdAplicar_Click();
}

void FrmCampos::Resultado(const QStringList& campos, const QStringList& posiciones) {
  Cancelar = false;
  gCamposSel = campos.join(QStringLiteral(", "));
  gOrdinalSel = posiciones.join(QLatin1Char('|'));
  if (!gCamposSel.trimmed().isEmpty()) gCamposSel += QStringLiteral(", [") + mCampoClave + QStringLiteral("]");
  if (!gOrdinalSel.isEmpty()) gOrdinalSel += QLatin1Char('|');
  hide();
}

void FrmCampos::CmdAll_Click() {
  for (int i = 0; i < LstLista->count(); ++i) LstLista->item(i)->setCheckState(Qt::Checked);
  CmdAplica_Click();
}

void FrmCampos::ImgSube_Click() {
  const int p = LstLista->currentRow();
  if (p < 1) return;
  const QString texto = LstLista->item(p)->text();
  Agrega(texto, false, p - 1);
  delete LstLista->takeItem(p + 1);
  LstLista->setCurrentRow(p - 1);
}

void FrmCampos::ImgBaja_Click() {
  const int p = LstLista->currentRow();
  if (p < 0 || p >= LstLista->count() - 1) return;
  const QString texto = LstLista->item(p)->text();
  Agrega(texto, false, p + 2);
  delete LstLista->takeItem(p);
  LstLista->setCurrentRow(p + 1);
}

void FrmCampos::ImgCancelar_Click() {
  Cancelar = true;
  hide();
}

}  // namespace controls
