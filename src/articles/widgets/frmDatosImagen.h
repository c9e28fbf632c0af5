#pragma once
// frmDatosImagen, "Datos Articulos": the article information panel that stands
// to the right of the voucher window while its box "Ver Mas Info" is ticked.
// For the article of the current line it shows its data, its stock by deposit
// with the pending sales and purchase orders and the available stock, the offer
// in force for the voucher's price list, its notes and its "thumbs3" thumbnail;
// "Ficha de Stock" starts the stock card and "Ver imagen" the image viewer. It
// only reads. A load of the article already shown (blanks and case ignored)
// sends no statement.
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/ui/FlexGrid.h"

namespace ui {
class FlexGridView;
}
namespace voucher {
class VentanaComprobante;
}

namespace articles {

class frmDatosImagen : public QWidget {
  Q_OBJECT

 public:
  explicit frmDatosImagen(QWidget* parent = nullptr);
  ~frmDatosImagen() override;

  // The panel's design width (twips).
  static constexpr int kAnchoTwips = 4485;
  static constexpr int kAltoTwips = 7350;

  QLabel* PicImagen = nullptr;  // the thumbnail, fitted and centred
  QLabel* Picture1 = nullptr;   // the holder under it (the thumbnail as loaded)
  QPushButton* cmdFichaStock = nullptr;
  QPushButton* CmdVer = nullptr;
  ui::FlexGrid MSFlexGrid1;
  ui::FlexGridView* VistaGrilla = nullptr;
  QPlainTextEdit* TxtNotas = nullptr;

  QString ArticuloActual, ArticuloFicha, CarpetaImagenes, RutaImagenArticulo;
  QImage ImagenCargada;  // what Picture1 holds
  // Where the voucher window placed it last (pixels: its left and height), to
  // stand there again.
  QRect Lugar;

  void Form_Load();
  void Inicializa();
  void cargarArticulo(QString& Articulo, voucher::VentanaComprobante& Ventana, bool& Masivo);
  // The same with the voucher's price list (the header box of DataField "IDLISTA") as given.
  void cargarArticulo(QString& Articulo, const QString& ListaPrecios, bool& Masivo);
  void cargaStock(QString& Articulo);
  void MostrarImagen(QString& Articulo);
  double PedidoEnOtrasOCsxDeposito(QString& Unidad, QString& Articulo, QString& Deposito);
  void Escalar_Imagen(const QImage& Imagen, QLabel* Caja);
  void Form_Resize();
  void cmdFichaStock_Click();
  void CmdVer_Click();
  void Picture1_DblClick() { CmdVer_Click(); }
  void Form_Unload();

  // The executable of the suite's stock card ("SHELL:" + it, "@IDARTICULO=" +
  // the code).
  static inline const QString kProgramaFichaStock = QStringLiteral("QX_FICHASTOCK");

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void DisenaGrilla();
  void AgregaFila(const QString& etiqueta, const QString& valor);
  void NegritaFila(int fila, bool ambas);
  bool cargado_ = false;
};

// The panel of the program as the voucher window sees it (its slots): one panel
// while the program runs, made and loaded on first use, made anew after its own
// close box unloaded it.
class PanelDatosImagen {
 public:
  static frmDatosImagen& Panel();
  static bool Existe();
  // Back to none (the workstation's reset).
  static void Descarta();
};

}  // namespace articles
