#pragma once
// The engine's ports over plain Qt controls, shared by the windows that edit line grids (the
// voucher window, the article lookup's picked-items grid): a text box as a cell editor, and a
// window's font as the text-width measure.
#include <QLineEdit>
#include <QVariant>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/AnchoTexto.h"
#include "voucher/engine/PuertosVentana.h"

namespace voucher {

// QLineEdit's "no limit" is its largest length; the engine's is 0.
inline constexpr int kSinLimiteQt = 32767;

class EditorDeCaja : public EditorCelda {
 public:
  explicit EditorDeCaja(QLineEdit* caja) : caja_(caja) {}
  QString Name() const override { return caja_->objectName(); }
  QString DataField() const override { return caja_->property("DataField").toString(); }
  // A field or table the box already has is not written again (the same value again changes
  // nothing; the box is given its column's properties on every cell entered).
  void SetDataField(const QString& valor) override { Pon("DataField", valor); }
  int MaxLength() const override { return caja_->maxLength() >= kSinLimiteQt ? 0 : caja_->maxLength(); }
  void SetMaxLength(int valor) override { caja_->setMaxLength(valor <= 0 ? kSinLimiteQt : valor); }
  QString Tag() const override { return caja_->property("Tag").toString(); }
  void SetTag(const QString& valor) override { Pon("Tag", valor); }
  QString Text() const override { return caja_->text(); }
  void SetText(const QString& valor) override { caja_->setText(valor); }
  bool Visible() const override { return !caja_->isHidden(); }
  void SetVisible(bool valor) override { caja_->setVisible(valor); }

 private:
  void Pon(const char* propiedad, const QString& valor) {
    const QVariant actual = caja_->property(propiedad);
    if (actual.userType() == QMetaType::QString && actual.toString() == valor) return;
    caja_->setProperty(propiedad, valor);
  }
  QLineEdit* caja_;
};

class MedidaDeVentana : public MedidaTexto {
 public:
  explicit MedidaDeVentana(const QWidget* ventana) : ventana_(ventana) {}
  int AnchoTexto(const QString& texto) const override {
    return ui::AnchoTexto(ventana_->font(), texto) * ui::kTwipsPorPixel;
  }

 private:
  const QWidget* ventana_;
};

}  // namespace voucher
