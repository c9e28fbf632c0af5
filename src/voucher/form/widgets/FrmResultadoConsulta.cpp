#include "voucher/form/widgets/FrmResultadoConsulta.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace voucher {

FrmResultadoConsulta::FrmResultadoConsulta(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmResultadoConsulta"));
  setModal(true);
  Lista = new ui::ListView(this);
  Lista->setObjectName(QStringLiteral("Lista"));
  Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lista->setMinimumSize(720, 320);
  CmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  CmdCerrar->setObjectName(QStringLiteral("CmdCerrar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(CmdCerrar);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Lista, 1);
  capa->addLayout(botones);
  connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmResultadoConsulta::Form_Load() {
  setWindowTitle(Titulo);
  Lista->LimpiaFilas();
  Lista->LimpiaColumnas();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(Sentencia, rs);
  if (rs.State() != ado::adStateOpen) return;  // the data layer has told the operator
  const int campos = rs.Fields().Count();
  for (int c = 0; c < campos; ++c) Lista->AgregaColumna(rs.Fields().Item(c).Name(), 1500);
  while (!rs.Eof()) {
    // Codes are stored padded to their width: the window shows them trimmed.
    const int fila = Lista->AgregaFila(vb::Trim(util::TextoCampo(rs.Fields().Item(0).Value())));
    for (int c = 1; c < campos; ++c) Lista->FijaSubItem(fila, c, vb::Trim(util::TextoCampo(rs.Fields().Item(c).Value())));
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  for (int c = 0; c < campos; ++c) Lista->resizeColumnToContents(c);
  forms::AplicarEstiloFormulario(this);
}

}  // namespace voucher
