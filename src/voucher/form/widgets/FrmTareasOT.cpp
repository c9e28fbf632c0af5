#include "voucher/form/widgets/FrmTareasOT.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"

namespace voucher {

namespace {
// The hidden column of the line's id.
constexpr int kColumnaId = 2;
}  // namespace

FrmTareasOT::FrmTareasOT(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmTareasOT"));
  setWindowTitle(QStringLiteral("Tareas OT"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* columna = new QVBoxLayout(this);
  lblTitulo = new QLabel(this);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo->setAlignment(Qt::AlignCenter);
  Lvw = new ui::ListView(this);
  Lvw->setObjectName(QStringLiteral("Lvw"));
  Lvw->FijaCheckboxes(true);
  Lvw->setMinimumSize(4500 / 15, 2700 / 15);
  cmdTodo = new QPushButton(QStringLiteral("Marcar Todo"), this);
  cmdTodo->setObjectName(QStringLiteral("cmdTodo"));
  cmdNada = new QPushButton(QStringLiteral("Desmarcar Todo"), this);
  cmdNada->setObjectName(QStringLiteral("cmdNada"));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // Enter anywhere confirms; the two marking buttons never take it.
  cmdTodo->setAutoDefault(false);
  cmdNada->setAutoDefault(false);
  cmdOK->setDefault(true);
  auto* botones = new QHBoxLayout();
  botones->addWidget(cmdTodo);
  botones->addWidget(cmdNada);
  botones->addStretch(1);
  botones->addWidget(cmdOK);
  columna->addWidget(lblTitulo);
  columna->addWidget(Lvw, 1);
  columna->addLayout(botones);
  columna->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdTodo, &QPushButton::clicked, this, [this] { cmdTodo_Click(); });
  connect(cmdNada, &QPushButton::clicked, this, [this] { cmdNada_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void FrmTareasOT::showEvent(QShowEvent* evento) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
}

void FrmTareasOT::Form_Load() {
  cargado_ = true;
  Whr.clear();
  Lvw->LimpiaColumnas();
  const struct {
    const char* titulo;
    double ancho;
  } columnas[] = {{"", 300}, {"ID", 0}, {"IdTarea", 800}, {"Descripción", 1500}, {"Tiempo", 800}, {"Importe", 800}};
  for (const auto& c : columnas) Lvw->AgregaColumna(QString::fromUtf8(c.titulo), c.ancho);
  Lvw->setColumnHidden(kColumnaId - 1, true);
  Lvw->LimpiaFilas();
  if (rs && rs->State() != 0 && !(rs->Bof() && rs->Eof())) {
    rs->MoveFirst();
    lblTitulo->setText(QStringLiteral("OT Nro: ") + util::TextoCampo(rs->Fields(QStringLiteral("idcomprobante")).Value()));
    while (!rs->Eof()) {
      ui::DoEvents();
      const int fila = Lvw->AgregaFila(QString());
      int k = 1;
      for (const char* campo : {"id", "IDTAREA", "Descripcion", "Horas", "Total"})
        Lvw->FijaSubItem(fila, k++, util::TextoCampo(rs->Fields(QString::fromLatin1(campo)).Value()));
      Lvw->Marcar(fila, true);
      rs->MoveNext();
    }
    Lvw->Seleccionar(1);
  }
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  // The title in bold dark blue over the common look.
  QFont negrita = lblTitulo->font();
  negrita.setBold(true);
  lblTitulo->setFont(negrita);
  QPalette paleta = lblTitulo->palette();
  paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
  lblTitulo->setPalette(paleta);
  lblTitulo->setStyleSheet(QStringLiteral("color: #000080;"));
  Lvw->setFocus();
}

void FrmTareasOT::MarcaTodas(bool marcada) {
  for (int fila = 1; fila <= Lvw->CantidadFilas(); ++fila) Lvw->Marcar(fila, marcada);
}

void FrmTareasOT::cmdTodo_Click() { MarcaTodas(true); }

void FrmTareasOT::cmdNada_Click() { MarcaTodas(false); }

void FrmTareasOT::cmdOK_Click() {
  Whr.clear();
  for (int fila = 1; fila <= Lvw->CantidadFilas(); ++fila) {
    if (!Lvw->Marcada(fila)) continue;
    // The id as the number it is: the list's text never reaches the statement.
    const QString id = QString::number(static_cast<qlonglong>(util::TextoANumero(Lvw->Celda(fila, kColumnaId))));
    Whr += (Whr.isEmpty() ? QStringLiteral(" and (") : QStringLiteral(" or ")) + QStringLiteral(" id = ") + id;
  }
  if (!Whr.isEmpty()) Whr += QStringLiteral(") ");
  hide();
  done(QDialog::Accepted);
}

}  // namespace voucher
