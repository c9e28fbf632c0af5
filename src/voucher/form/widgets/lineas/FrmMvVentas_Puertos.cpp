// What the voucher engine reads and writes of FrmMvVentas, through its ports: the cell editors
// (name, DataField, MaxLength, Tag, text, visibility), the status bar StatB (panels by number,
// their text and key), the tabs SSTab1 (TabVisible, TabCaption) and the window's text measure.
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Error.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/PuertosCaja.h"

namespace voucher {

namespace {

class BarraDeVentana : public BarraEstado {
 public:
  explicit BarraDeVentana(session::BarraEstado* barra) : barra_(barra) {}
  int Count() const override { return barra_->CantidadPaneles(); }
  QString PanelText(int panel) const override { return barra_->TextoPanel(panel); }
  void SetPanelText(int panel, const QString& texto) override { barra_->SetTextoPanel(panel, texto); }
  QString PanelKey(int panel) const override { return barra_->ClavePanel(panel); }

 private:
  session::BarraEstado* barra_;
};

class PestanasDeVentana : public Pestanas {
 public:
  explicit PestanasDeVentana(ui::SSTab* tabs) : tabs_(tabs) {}
  bool TabVisible(int tab) const override { return tabs_->TabVisible(Comprueba(tab)); }
  void SetTabVisible(int tab, bool visible) override { tabs_->SetTabVisible(Comprueba(tab), visible); }
  QString TabCaption(int tab) const override { return tabs_->TabCaption(Comprueba(tab)); }
  void SetTabCaption(int tab, const QString& texto) override { tabs_->SetTabCaption(Comprueba(tab), texto); }

 private:
  // A tab that does not exist is the control's "Invalid property value".
  int Comprueba(int tab) const {
    if (tab < 0 || tab >= tabs_->Tabs()) vb::Raise(380, QStringLiteral("SSTab1"), QStringLiteral("Invalid property value"));
    return tab;
  }
  ui::SSTab* tabs_;
};

}  // namespace

void FrmMvVentas::CreaPuertos() {
  for (QLineEdit* caja : {TxtEdit, txtEdit2, txtEdit3, TxtAux1, TxtAux2, TxtAux3})
    editores_[caja] = std::make_unique<EditorDeCaja>(caja);
  puertoStatB_ = std::make_unique<BarraDeVentana>(StatB);
  puertoSSTab1_ = std::make_unique<PestanasDeVentana>(SSTab1);
  medida_ = std::make_unique<MedidaDeVentana>(this);
}

EditorCelda& FrmMvVentas::EditorDe(QLineEdit* caja) {
  auto it = editores_.find(caja);
  // Only the window's cell editors and quick-entry boxes edit cells.
  if (it == editores_.end()) vb::Raise(vb::ErrInvalidProcedureCall, QStringLiteral("EditorDe"));
  return *it->second;
}

BarraEstado& FrmMvVentas::StatBPuerto() { return *puertoStatB_; }
Pestanas& FrmMvVentas::SSTab1Puerto() { return *puertoSSTab1_; }
const MedidaTexto& FrmMvVentas::obj() const { return *medida_; }

}  // namespace voucher
