#pragma once
// What the line calculation files of FrmMvVentas share beside the cell readings of
// voucher/form/CalculoLineaCeldas.h: the editor's text set as setText sets it, and the window's
// status bar and total label as the totals engine's outputs.
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "session/widgets/BarraEstado.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/form/CalculoLineaCeldas.h"

namespace voucher::calculo {

// The editor's text set as setText sets it. An editor that already holds the text as setText
// left it (the cursor at its end, nothing selected, not edited, nothing to undo) is left as it
// is: setting it again would only lay the same text out again.
void PoneTextoEditor(QLineEdit& editor, const QString& texto);

// The status bar and the total label as the totals engine writes them.
class PanelesDeBarra : public PanelesTotales {
 public:
  explicit PanelesDeBarra(session::BarraEstado* barra) : barra_(barra) {}
  int CantidadPaneles() const override;
  QString Clave(int panel) const override;
  void SetTexto(int panel, const QString& texto) override;

 private:
  session::BarraEstado* barra_;
};

// The cell editor's field, length and table as the column's properties set them, held apart
// from the widget.
class PropiedadesEditor : public EditorCelda {
 public:
  explicit PropiedadesEditor(QString nombre) : nombre_(std::move(nombre)) {}
  QString Name() const override { return nombre_; }
  QString DataField() const override { return dataField_; }
  void SetDataField(const QString& valor) override { dataField_ = valor; }
  int MaxLength() const override { return largo_; }
  void SetMaxLength(int valor) override { largo_ = valor; }
  QString Tag() const override { return tag_; }
  void SetTag(const QString& valor) override { tag_ = valor; }
  QString Text() const override { return texto_; }
  void SetText(const QString& valor) override { texto_ = valor; }
  bool Visible() const override { return false; }
  void SetVisible(bool) override {}

 private:
  QString nombre_, dataField_, tag_, texto_;
  int largo_ = 0;
};

class RotuloDeEtiqueta : public RotuloTotales {
 public:
  explicit RotuloDeEtiqueta(QLabel* etiqueta) : etiqueta_(etiqueta) {}
  void SetCaption(const QString& texto) override {
    if (etiqueta_) etiqueta_->setText(texto);
  }

 private:
  QLabel* etiqueta_;
};

}  // namespace voucher::calculo
