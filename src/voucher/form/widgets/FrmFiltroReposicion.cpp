#include "voucher/form/widgets/FrmFiltroReposicion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"

namespace voucher {

namespace {
constexpr int kTwips = 15;
const QString kSeparador = QStringLiteral(" - ");
}  // namespace

FrmFiltroReposicion::FrmFiltroReposicion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltroReposicion"));
  setWindowTitle(QStringLiteral("Seleccione la Familia a Reponer"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* grilla = new QGridLayout(this);
  Label1 = new QLabel(
      QStringLiteral("Las Siguientes Familias tienen articulos en punto de Reposicion, Seleccione una a Reponer:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  lstFamilias = new QListWidget(this);
  lstFamilias->setObjectName(QStringLiteral("lstFamilias"));
  lstFamilias->setMinimumSize(5400 / kTwips, 2700 / kTwips);
  lstFamilias->installEventFilter(this);
  chkReponerTodas = new QCheckBox(QStringLiteral("Reponer TODAS las Familias"), this);
  chkReponerTodas->setObjectName(QStringLiteral("chkReponerTodas"));
  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) b->setAutoDefault(false);
  grilla->addWidget(Label1, 0, 0, 1, 3);
  grilla->addWidget(lstFamilias, 1, 0, 1, 3);
  grilla->addWidget(chkReponerTodas, 2, 0, 1, 3);
  grilla->addWidget(CmdAceptar, 3, 1);
  grilla->addWidget(CmdCancelar, 3, 2);
  grilla->setColumnStretch(0, 1);
  grilla->setSizeConstraint(QLayout::SetFixedSize);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(lstFamilias, &QListWidget::itemDoubleClicked, this, [this] { lstFamilias_DblClick(); });
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

void FrmFiltroReposicion::CargarFamilias() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  lstFamilias->clear();
  codigos_.clear();
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  if (rs.State() != 0) {
    while (!rs.Eof()) {
      const vb::Variant familia = rs.Fields(QStringLiteral("IdFamilia")).Value();
      if (!familia.IsNull()) {
        QString codigo = util::TextoCampo(familia);
        if (codigo.size() >= 6) codigo = codigo.left(6);
        if (ModGlobal::IndiceEnArray(codigos_, codigo) < 0) {
          const QString descripcion = util::TextoCampo(db.DatosTabla(QStringLiteral("v_ta_familias"), codigo,
                                                                     QStringLiteral("Descripcion"), QStringLiteral("IDFAMILIA"),
                                                                     vb::Variant(8), QString(), true));
          lstFamilias->addItem(codigo + kSeparador + descripcion);
          codigos_ << codigo;
        }
      }
      rs.MoveNext();
      ui::DoEvents();
    }
  }
  db.CierraRecordset(rs);
  if (lstFamilias->count() > 0 && sIndex + 1 < lstFamilias->count()) {
    lstFamilias->setCurrentRow(sIndex + 1);
  } else {
    lstFamilias->setCurrentRow(-1);
    lstFamilias->clearSelection();
  }
}

void FrmFiltroReposicion::CmdAceptar_Click() {
  if (chkReponerTodas->isChecked()) {
    ReponerTodas = true;
    OK = true;
    hide();
    done(QDialog::Accepted);
    return;
  }
  ReponerTodas = false;
  const int fila = lstFamilias->currentRow();
  if (fila < 0 || !lstFamilias->currentItem() || !lstFamilias->currentItem()->isSelected()) {
    OK = false;
    return;  // nothing chosen: the dialog stays open
  }
  const QString texto = lstFamilias->item(fila)->text();
  const int corte = texto.indexOf(kSeparador, 0, Qt::CaseInsensitive);
  FamiliaSeleccionada = corte < 0 ? texto : texto.left(corte);
  sIndex = fila;
  OK = true;
  hide();
  done(QDialog::Accepted);
}

void FrmFiltroReposicion::CmdCancelar_Click() {
  OK = false;
  hide();
  done(QDialog::Rejected);
}

void FrmFiltroReposicion::reject() { CmdCancelar_Click(); }

void FrmFiltroReposicion::lstFamilias_DblClick() { CmdAceptar_Click(); }

void FrmFiltroReposicion::lstFamilias_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) CmdAceptar_Click();
}

bool FrmFiltroReposicion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lstFamilias && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      int ascii = 13;
      lstFamilias_KeyPress(ascii);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace voucher
