#pragma once
// The articles customers bought in the same sales vouchers as one article (FrmArtRelacionadosVenta,
// "Articulos Relacionados por Venta"), most frequent first, with their price 2 and their stock over
// all deposits, for the counter clerk to offer. The voucher window's menu shows it without waiting
// for the article of its current line.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "voucher/form/servicios/ServiciosMenus.h"

class QLabel;
class QPushButton;

namespace ui {
class FlexGridView;
}

namespace articles {

class FrmArtRelacionadosVenta : public QWidget {
 public:
  explicit FrmArtRelacionadosVenta(QWidget* parent = nullptr);

  // The code of the article to analyse, set before the load.
  QString jArt;

  QLabel* LblArt = nullptr;
  ui::FlexGridView* MSFlexGrid1 = nullptr;
  QPushButton* CmdSalir = nullptr;

  // The header row with its titles and widths and one empty row.
  void InicializaGrid();
  // The heading and the related articles of `articulo`.
  void MostrarRelacionadosArt(const QString& articulo);
  void Form_Load();
  void CmdSalir_Click() { close(); }
  // The statement that lists the articles sold together with `articulo`.
  static QString ConsultaRelacionados(const QString& articulo);

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// The voucher window's menu entry: the window of the run shown for the article, or, while it is
// still open, the same window read again for the new article. The other menu windows are the
// ones installed before.
class RelacionadosVentana : public voucher::ServiciosMenus {
 public:
  voucher::ServiciosMenus* previa = nullptr;

  void ModoTrabajo() override { Previa().ModoTrabajo(); }
  void CierreZVentas(const QString& fh, const QString& caja) override { Previa().CierreZVentas(fh, caja); }
  void SalidaCaja(const QString& tc, const QString& cuenta, const QString& importe) override {
    Previa().SalidaCaja(tc, cuenta, importe);
  }
  void ArticulosRelacionados(const QString& jArt) override;
  void DatosReparto() override { Previa().DatosReparto(); }
  // The window shown last (nullptr once closed: closing deletes it).
  FrmArtRelacionadosVenta* Ventana() const { return ventana_.data(); }

 private:
  voucher::ServiciosMenus& Previa() { return previa ? *previa : base_; }
  voucher::ServiciosMenus base_;
  QPointer<FrmArtRelacionadosVenta> ventana_;
};

}  // namespace articles
