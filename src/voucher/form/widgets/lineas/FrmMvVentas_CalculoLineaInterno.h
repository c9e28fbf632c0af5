#pragma once
// What the line calculation files of FrmMvVentas share: cell readings (lenient: an empty or
// non-numeric text reads 0; strict: a text that is not a number raises type mismatch 13), the
// plain texts numbers are written with, the letters of a line, and the window's status bar and
// total label as the totals engine's outputs.
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/TotalesDialogo.h"

namespace voucher::calculo {

namespace A = ColArticulos;
using Money = vb::Currency;

inline QString Celda(const ui::FlexGrid& g, int col) { return g.TextMatrix(g.Row(), col); }
// The editor's text set as setText sets it. An editor that already holds the text as setText
// left it (the cursor at its end, nothing selected, not edited, nothing to undo) is left as it
// is: setting it again would only lay the same text out again.
void PoneTextoEditor(QLineEdit& editor, const QString& texto);
inline void PoneCelda(ui::FlexGrid& g, int col, const QString& texto) { g.SetTextMatrix(g.Row(), col, texto); }
inline Money ImporteCelda(const ui::FlexGrid& g, int col) { return util::TextoAImporte(Celda(g, col)); }
inline double NumeroCelda(const ui::FlexGrid& g, int col) { return util::TextoANumero(Celda(g, col)); }
// Strict readings.
Money ImporteEstricto(const QString& texto);
inline double NumeroEstricto(const QString& texto) { return totales::NumeroEstricto(texto); }
// VB's CInt of a text: strict, rounded half to even.
int EnteroEstricto(const QString& texto);

inline QString Texto(Money m) { return totales::TextoDinero(m); }
inline QString Texto(double d) { return totales::TextoDoble(d); }
// ModGlobal.FmtMoneda with the configured decimals (or `decimales`), no grouping, no width.
inline QString Redondeado(const QString& texto, int decimales = -1) { return totales::Formatea(texto, decimales); }
inline Money RedondeadoImporte(Money m) { return totales::RedondeoImporte(m); }

// ast.LetraComprobante of the company's and the customer's conditions (the server date is asked
// only where it decides: a single-tax customer).
QString LetraCliente(const QString& condicionEmpresa, const QString& condicionCliente);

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
