#pragma once
// The article information of the sales voucher window for the article grid's current row: under
// the grid the bar code, brand, presentation or batches, unit or its equivalence in the base unit
// and unit price (lblStockInfo), beside the voucher total the line's quantity and description
// (lblDetalle), and the article picture (PicLogo) over the company name, or the company logo
// (PicEmpre) when the article has none. With them the row's quantity in the article's base unit
// and, in lumber-yard mode, the metres of a line sold in strips.
//
// The window owns one, made on first use; the labels and picture boxes are the window's.
#include <QImage>
#include <QString>

namespace voucher {

class FrmMvVentas;

class PanelInfoArticulo {
 public:
  explicit PanelInfoArticulo(FrmMvVentas& ventana);

  // The information of the current row (nothing while RecorriendoGrilla); each statement on its
  // own, one that cannot convert its cell leaves its label as it was.
  void MuestraMarca();
  // The article's level-3 thumbnail ("thumbs3/<code>.bmp" in the images folder) fitted into
  // PicLogo keeping its proportions and centred, or the company logo when it has none; read
  // again only when the article changes, never while lines are walked or worked out again.
  void MostrarImagen(const QString& Articulo);
  // The thumbnail file of the article; "" when the code could name a file outside the folder.
  QString RutaThumbnail(const QString& Articulo) const;

  QImage ImagenArticulo;  // imglogo: the article picture as loaded
  QImage ImagenEmpresa;   // ImgEmpre: the company logo as loaded

 private:
  // The company logo shown in place of the article picture.
  void MostrarEmpresa();

  FrmMvVentas& w;
};

}  // namespace voucher
