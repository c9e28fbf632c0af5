#pragma once
// FrmConsArticulos ("Consulta de Articulos"): the article lookup opened modeless beside the sales
// voucher. The operator finds articles by bar code, quick description search, filter boxes and
// the rubro and family trees; the result list shows each article's price in the voucher's list
// and class (with the sale condition's surcharge), its classification and its stock; picked
// articles gather with their quantities in the picked-items grid, which F2 hands to the voucher.
// Definitions by concern: FrmConsArticulos.cpp (controls, load, keys, closing),
// FrmConsArticulos_Busqueda.cpp (searches, result list, trees), FrmConsArticulos_Borrador.cpp
// (picked items, quantity panel, catalogue view, field checks, detail panel, stock by deposit),
// FrmConsArticulos_Disposicion.cpp (layout), FrmConsArticulos_Campos.cpp (F5 lookups of the boxes,
// stock-card and article master buttons), FrmConsArticulos_Similares.cpp (similar articles).
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QPair>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"

namespace ado {
class Recordset;
}

namespace ui {
class FlexGridView;
class ListView;
class SSTab;
class TreeView;
}  // namespace ui

namespace voucher {
class ClsCmnCptes;
class EditorCelda;
class MedidaTexto;
}  // namespace voucher

namespace articles {

class EditorCeldas;
struct ReglasEditor;

class FrmConsArticulos : public QWidget {
  Q_OBJECT

 public:
  explicit FrmConsArticulos(QWidget* parent = nullptr);
  ~FrmConsArticulos() override;

  // ---- Public variables (set before the first access to a control runs the load) ----
  bool DesdeForm = false;
  bool EsVentas = false;
  bool EsCompras = false;
  bool EsStock = false;
  bool pBuscarPorCodigoDeBarra = false;
  QString jDeposito;
  bool pListasCompras = false;
  QString pIdArticulo, pDescripcion;
  QString jPrecio;
  bool TieneSimilares = false;

  // What F2 does with the picked-items grid when the window was opened from another window (the
  // voucher's reader); it runs before the window is discarded.
  std::function<void(ui::FlexGrid&)> AlAceptar;
  // The window's own closing when it runs alone (ends the program); tests replace it.
  std::function<void()> AlFinalizar;

  // ---- Controls ----
  std::array<QLineEdit*, 12> TXTFIELDS{};
  QLabel* LblDescLPrecios = nullptr;
  QLabel* LblDescClasePrecio = nullptr;
  QLabel* LblDescCondicionVenta = nullptr;
  QGroupBox* FrmBC = nullptr;
  QLineEdit* TxtBarCode = nullptr;
  QGroupBox* FrmBuscar = nullptr;
  QLineEdit* TxtBusqueda = nullptr;
  QPushButton* CmdAceptarBusqueda = nullptr;
  QPushButton* CmdCerrarBusqueda = nullptr;
  QPushButton* cmdDescargar = nullptr;
  QPushButton* CmdAceptaCierra = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdExpExcel = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QCheckBox* chkImagenes = nullptr;
  ui::SSTab* SSTab1 = nullptr;
  ui::TreeView* TreeView1 = nullptr;
  ui::TreeView* TreeView2 = nullptr;
  QGroupBox* FrmFiltros = nullptr;
  std::array<QRadioButton*, 2> OptSearch{};
  QPushButton* CmdBuscar = nullptr;
  ui::SSTab* SSTab2 = nullptr;
  ui::ListView* ListView1 = nullptr;
  QGroupBox* frmImgCatalogo = nullptr;
  QLabel* PctImagenCat = nullptr;
  QPushButton* cmdCatAgregar = nullptr;
  QPushButton* cmdCatQuitar = nullptr;
  QLineEdit* txtCatcantidad = nullptr;
  QPushButton* cmdCatAdd = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGridView* VistaBorrador = nullptr;
  QLineEdit* txtEdit2 = nullptr;
  QPushButton* CmdVaciar = nullptr;
  QFrame* FrmCantidad = nullptr;
  QLabel* LblDescripcion = nullptr;
  QLineEdit* TxtUnidad = nullptr;
  QLineEdit* TxtCantidad = nullptr;
  QLineEdit* TxtSimilarTmp = nullptr;
  QPushButton* CmdAceptarCantidad = nullptr;
  QPushButton* CmdCerrarCantidad = nullptr;
  QLineEdit* TxtOculto = nullptr;
  QFrame* FrmDetalle = nullptr;
  QLabel* PctImagen = nullptr;
  QPlainTextEdit* TxtNotas = nullptr;
  QLabel* lblDatos = nullptr;
  QLabel* lblMasDatos = nullptr;
  QLabel* lblMasdatos2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;
  ui::FlexGridView* VistaDepositos = nullptr;
  QStatusBar* sbStatusBar = nullptr;

  // ---- Members ----
  void Form_Load();
  void Inicializa();
  void InicializaGrids();
  void Validar();
  void EspecialPDV(double CantidadEsp);
  void Form_KeyDown(int KeyCode, int Shift);
  void CmdAceptaCierra_Click();
  void CmdCancelar_Click();
  void CmdCerrarBusqueda_Click();
  void CmdCerrarCantidad_Click();
  void Form_Unload();
  void Form_Resize();
  void cmdDescargar_Click();
  void CmdExpExcel_Click();

  // Searches and the result list.
  void cargarArticulos(const QString& Rubro, const QString& Tipo, const QString& Familia, const QString& Proveedor,
                       QString Where, bool Busqueda, bool RepetirUltimaConsulta);
  void Encolumnar(int Tipo);
  void AjustaAnchoColumnasLista();
  bool existeEnImage(const QString& Key) const;
  void CargarRubros();
  void CargarFamilias();
  void CmdAceptarBusqueda_Click();
  void CmdBuscar_Click();
  void TxtBarCode_KeyPress(int KeyAscii);
  void TreeView1_NodeClick(const QString& clave);
  void TreeView2_NodeClick(const QString& clave);
  void ListView1_ItemClick();
  void MuestraCantidad(bool Similares);
  // The statement the last search ran ("" before the first one).
  const QString& UltimaConsultaTexto() const { return UltimaConsulta; }

  // Picked items and the catalogue view.
  void Insertar(const QString& id, bool esCatalogo);
  bool ExisteEnBorrador(const QString& idArt) const;
  void CmdAceptarCantidad_Click();
  void cmdCatAdd_Click();
  void cmdCatAgregar_Click();
  void cmdCatQuitar_Click();
  void chkImagenes_Click();
  void CmdVaciar_Click();
  void MSFlexGrid2_EditaCelda();
  void txtEdit2_KeyDown(int KeyCode);

  // Field checks.
  void CampoValida(QLineEdit* Caja);
  bool ErrorValidacion = false;
  vb::Currency RecargoCondicionVenta;

  // Detail panel.
  void CargaDetalleArticulo(const QString& Codigo);
  void CargarDepositosGrid(const QString& Codigo);

  QLineEdit* CampoActual = nullptr;
  QString CarpetaImagenes;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CreaControles();
  void CreaEncabezado();
  void CreaIzquierda();
  void CreaCentro();
  void CreaDetalle();
  void Conecta();
  QLineEdit* Campo(const QString& dataField) const;
  void MarcaElegido(int fila, const QString& cantidad);
  void Rehusa(QLineEdit* caja, const QString& mensaje);
  void LeeFilaBusqueda(ado::Recordset& rs, int tipo, bool conLista, bool catalogo);

  QString ConsultaActual, UltimaConsulta;
  QString UltimaLectura;  // the statement the last search ran: its query with the stock of each row
  QHash<QString, QIcon> ImageArticulos;  // thumbnails loaded, by key "ART_" + code
  std::unique_ptr<voucher::ClsCmnCptes> cmnCptes_;
  std::unique_ptr<voucher::EditorCelda> editor_;
  std::unique_ptr<voucher::MedidaTexto> medida_;
  bool cargado_ = false;
  bool buscando_ = false;
  bool cerrando_ = false;
  bool cancelado_ = false;
  const QEvent* teclaVista_ = nullptr;

  // saved selections, purchase request and picked amounts
 public:
  QPushButton* CmdGuardaBorrador = nullptr;
  QPushButton* CmdSolicitudCpra = nullptr;
  // The picked-items grid's editor: opened by a key or a double click on a cell, Enter moving
  // from the code to its quantity and from the quantity to the next row's code.
  void MsflexGridEdt(ui::FlexGrid& Grilla, QLineEdit* Editor, int KeyAscii);
  void EditKeyCode(ui::FlexGrid& Grilla, QLineEdit* Editor, int KeyCode, int Shift);
  EditorCeldas& EditorBorrador() const;
  // Saves the picked items under the name box's name (replacing a selection of that name).
  void ActualizarDatos();
  // Loads the selection named in the name box into the picked items.
  void AsignarDatos2();
  void CmdGuardaBorrador_Click();
  void CmdSolicitudCpra_Click();
  void AsignaNroComprobanteSC(QString& Sucursal, QString& Numero, QString& Letra);
  // With Guardar keeps the picked codes and quantities aside; without, adds them again (once).
  void ObtieneArt(ui::FlexGrid& Grilla, bool Guardar);
  void ObtieneImporte(vb::Currency& Importe);
  void ObtieneTotales(vb::Currency& Items, vb::Currency& Cantidad);

 private:
  void CreaBorrador();
  ReglasEditor ReglasBorrador();
  EditorCeldas* editorBorrador_ = nullptr;  // owned by the window
  QList<QPair<QString, QString>> PicksGuardados;
  // field lookups and similar articles
 public:
  QPushButton* CmdFichaStock = nullptr;
  QPushButton* CmdMaestroart = nullptr;
  QLabel* LblSimilares = nullptr;
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGridView* VistaSimilares = nullptr;
  // The programs the side buttons start from the program's folder (the installation's names).
  QString ProgramaFichaStock = QStringLiteral("QX_FICHASTOCK");
  QString ProgramaMaestroArticulos = QStringLiteral("QX_ARTICULOS");

  // F5: the lookup of the last focused box by its Tag, or the filtered search.
  void CmdConsultar_Click();
  void CmdFichaStock_Click();
  void CmdMaestroart_Click();
  // Enter (13) in a box of the array: the box checked and, when accepted, the focus moved on.
  void TXTFIELDS_KeyDown(QLineEdit* Caja, int KeyCode);
  void CargaArticulosSimilares(const QString& Codigo);
  void InicializaGridSimilares();
  void MSFlexGrid1_DblClick();
  void Escalar_Imagen(const QImage& Imagen, QLabel* Caja);

 private:
  void CreaSimilares();
  void ConectaCampos();
  void AbreProgramaArticulo(const QString& Programa, const QString& Parametro);
  bool HayFiltro() const;
};

}  // namespace articles
