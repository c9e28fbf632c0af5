#pragma once
// TqDbGrid: the paged data grid control. A host sets the connection, the statement (sql), the key
// column and the other properties, and calls LoadTqDBGrid; the control then shows the rows page
// by page (page buttons, page list, page size), searches in the current page or in all pages,
// orders by a column (individual or multiple ordering), numbers the rows on from page to page,
// fits the columns, and exports the rows in view to a spreadsheet. It reports to the host
// through its 21 events (signals whose by-reference arguments the host may change).
//
// The page statement is SQL Server text (TOP with NOT IN, GrillaPaginas.h), translated by the
// data layer for the engine behind the main connection. The saved column choice lives in
// TA_CONFIG_FORM (LeerCampos / GrabaCampos). The control implements forms::GrillaPaginada, so
// that the saved control values store and restore its page size and column choice.
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

#include "common/forms/ControlesFormulario.h"
#include "controls/GrillaPaginas.h"
#include "controls/ModExportarExcel.h"
#include "controls/PropertyBag.h"
#include "platform/ui/FlexGrid.h"

namespace ui {
class FlexGridView;
}
namespace ado {
class Recordset;
}

namespace controls {

class TqDbGrid : public QWidget, public forms::GrillaPaginada {
  Q_OBJECT

 public:
  explicit TqDbGrid(QWidget* parent = nullptr);
  ~TqDbGrid() override;
  // The control's design size (13140 x 5610 twips).
  QSize sizeHint() const override;

  // ---- Child controls ----
  QLineEdit* txtEdit1;
  QStatusBar* StatusBar1;
  QFrame* FrmFiltros;
  QPushButton* CmdCancel;
  QLabel* PicMsg;
  QLineEdit* txtBuscar;
  QComboBox* CboRegistros;
  QComboBox* CboFiltroCampo;
  QToolBar* Toolbar1;
  QMenu* MenuBuscar;
  QProgressBar* Pbar;
  QLabel* Label1;
  QFrame* FrmComandos;
  QComboBox* cboPagSelect;
  QPushButton* cmdColumnas;
  QPushButton* cmdPrimero;
  QPushButton* cmdAnterior;
  QPushButton* cmdSiguiente;
  QPushButton* cmdUltimo;
  QToolBar* Toolbar2;
  QMenu* MenuOrden;
  QLabel* LblTotalReg;
  QToolButton* ImgOrdenN;
  QToolButton* ImgOrdenAsc;
  QToolButton* ImgOrdenDesc;
  QLabel* lblPagSelect;
  QLabel* lblPaginas;
  ui::FlexGrid MSFlexGrid1;
  ui::FlexGridView* vistaGrilla;
  QLabel* Image1;

  // ---- Public variables ----
  QLineEdit* TxtEdit = nullptr;
  QString pConnString;
  bool pColorIntercalado = false;
  bool pPintaFilaSel = false;
  QString pCamposTotalizar;
  QString gCamposSum;
  QString gOperacion;
  QString gColumnaTotalF;
  QString gLeyendaTot;
  bool gTotalFinal = false;
  std::int32_t gColorTot = 0;
  bool gPintarFila = false;
  QString pOnlyObjectName;
  std::int32_t prevRow = 0;

  // ---- Public methods ----
  void TotalizadorFinal();
  std::int16_t IndexColGrid(const QString& Titulo, const ui::FlexGrid& Grid) const;
  void LoadTqDBGrid();
  QString EquiCampo(const QString& Campo, bool Equivalencia) const;
  void Inicializa();
  void LeerCampos();
  void GrabaCampos();
  void ImgOrdenAsc_Click();
  void ImgOrdenDesc_Click();
  void ImgOrdenN_Click();
  void CargarGrid();
  void AsignarOrdinal();
  void AjustarColumnas();
  void CargarPagina(std::int32_t& Cual);
  void CargarPaginas();
  void CargarCampos();
  void ConfigurarFlexGridModern();
  void EjecutaBusqueda();

  // Command bar and page size.
  void cmdPrimero_Click();
  void cmdAnterior_Click();
  void cmdSiguiente_Click();
  void cmdUltimo_Click();
  void CboRegistros_Click();
  void CboRegistros_KeyDown(int& KeyCode, int Shift);
  void CboRegistros_KeyPress(int& KeyAscii);
  void CmdCancel_Click() { mCancelarCarga = true; }
  void Toolbar1_ButtonClick(const QString& Key);
  void MenuBuscar_Click(int indice);
  void MenuOrden_Click(int indice);
  void cboPagSelect_Click();
  // The column chooser (FrmCampos, shown through the operator) and its choice applied.
  void cmdColumnas_Click();

  // The control's own spreadsheet export: every record of `sql` into a new workbook, with the
  // percentage bar drawn on `PicMsg` (nullptr: no progress shown) and CmdCancel to stop it.
  // cantHojas is accepted and not used (the workbook gets two sheets).
  void ExportarExcelPorRsOSCX(QString& sql, bool Preview, QString& ElTitulo, QString& ElTitulo1, QString& ElNombre,
                              QLabel* PicMsg, std::int16_t cantHojas, const QString& CamposTotaliza);
  // The percentage bar: `mensaje`, a blank and the percentage centred on the picture, and the bar
  // (Color: red in the lowest byte) drawn over it from the left in the inverting mode, so that
  // the covered text shows in the inverse colour. The text drawn is also the picture's
  // accessible name.
  void ProgressBar(QLabel* picture, double Percent, std::int32_t Color, const QString& mensaje);
  // Whether the toolbar's export is the control's own (with the bar) in the running program: the
  // customer-master and schedule programs, whose executable names are the settings
  // "TqDbGridProgramaCuentas" (default "QX_CUENTAS") and "TqDbGridProgramaAgenda" (default
  // "QX_AGENDA").
  static bool ExportaConAvance();

  // ---- Properties ----
  QString ConString() const { return pConnString; }
  void SetConString(const QString& valor);
  QString sql() const { return est_.mSql; }
  void Setsql(const QString& valor) { est_.mSql = valor + QStringLiteral(" "); }
  QString PrimaryKey() const { return est_.mPrimaryKey; }
  void SetPrimaryKey(const QString& valor) { est_.mPrimaryKey = valor; }
  std::int16_t Find() const { return est_.mFind; }
  void SetFind(std::int16_t valor);
  std::int16_t Order() const { return est_.mOrder; }
  void SetOrder(std::int16_t valor);
  std::int32_t AlignCommandBar() const { return mAlignCommandBar; }
  void SetAlignCommandBar(std::int32_t v) { mAlignCommandBar = v; }
  std::int32_t AlignFilterBar() const { return mAlignFilterBar; }
  void SetAlignFilterBar(std::int32_t v) { mAlignFilterBar = v; }
  std::int32_t GetPageSize() const { return est_.mPageSize; }
  void SetPageSizeValor(std::int32_t v) { est_.mPageSize = v; }
  bool AnchoColFijo() const { return mAnchoColFijo; }
  void SetAnchoColFijo(bool v) { mAnchoColFijo = v; }
  QString GetCamposSel() const { return est_.mCamposSel; }
  void SetCamposSelValor(const QString& v) { est_.mCamposSel = v; }
  QString Campos() const { return est_.mCampos; }
  void SetCampos(const QString& v) { est_.mCampos = v; }
  QString OrdinalSel() const { return mOrdinalSel; }
  void SetOrdinalSel(const QString& v) { mOrdinalSel = v; }
  bool Columnas() const { return mColumnas; }
  void SetColumnas(bool v) { mColumnas = v; }
  bool OcultarOrdenar() const { return mOcultarOrdenar; }
  void SetOcultarOrdenar(bool v) { mOcultarOrdenar = v; }
  QString OrderBy() const { return est_.mOrderBy; }
  void SetOrderBy(const QString& v) { est_.mOrderBy = v; }
  std::int16_t OrdenSent() const { return est_.mOrdenSent; }
  void SetOrdenSent(std::int16_t v) { est_.mOrdenSent = v; }
  std::int32_t PaginaActual() const { return est_.mPaginaActual; }
  std::int32_t UltimaPagina() const { return est_.mUltimaPagina; }
  std::int16_t FormatDate() const { return est_.mFormatDate; }
  void SetFormatDate(std::int16_t v) { est_.mFormatDate = v; }

  // The persisted design properties: read when a saved control is loaded, written on saving.
  void ReadProperties(const PropertyBag& bolsa);
  void WriteProperties(PropertyBag& bolsa) const;
  // A control placed new by a designer.
  void InitProperties();

  // forms::GrillaPaginada. MsFlexGrid() is also the host's way to the grid MSFlexGrid1.
  QString PageSize() const override { return QString::number(est_.mPageSize); }
  void SetPageSize(const QString& valor) override;
  QString CamposSel() const override { return est_.mCamposSel; }
  void SetCamposSel(const QString& valor) override { est_.mCamposSel = valor; }
  ui::FlexGrid& MsFlexGrid() override { return MSFlexGrid1; }

  // The state behind the statement (read by tests and the column chooser).
  const EstadoPaginas& Estado() const { return est_; }
  EstadoPaginas& Estado() { return est_; }
  // The last page statement sent.
  const QString& UltimaSentencia() const { return ultimaSentencia_; }
  bool mCancelarCarga = false;

 signals:
  void PaginaCargada(std::int32_t& PageNumber);
  void ColumnasAjustadas();
  void MsFlexGridClick();
  void MsFlexGridDblClick();
  void MsFlexGridGotFocus();
  void MsFlexGridLostFocus();
  void MsFlexGridEnterCell();
  void MSFlexGridKeyDown(int& KeyCode, int& Shift);
  void MSFlexGridKeyPress(int& KeyAscii);
  void MSFlexGridLeaveCell();
  void MSFlexGridMouseDown(int& Button, int& Shift, float& x, float& Y);
  void MSFlexGridRowColChange();
  void MSFlexGridKeyUp(int& KeyCode, int& Shift);
  void txtEditChange();
  void txtEditClick();
  void txtEditDblClick();
  void txtEditGotFocus();
  void txtEditLostFocus();
  void txtEditKeyDown(int& KeyCode, int& Shift);
  void txtEditKeyPress(int& KeyAscii);
  void txtEditMouseDown(int& Button, int& Shift, float& x, float& Y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MuestraPagina();
  void ActualizaControles();
  void Disposicion();
  void MarcaMenu(QMenu* menu, int n);
  void GrillaKeyDown(int& KeyCode, int Shift);
  void PintaCelda(bool entra);
  int AnchoX(int n) const;
  // The widths AnchoX measured, in the font they were measured in.
  struct AnchosX {
    QFont fuente;
    QHash<int, int> anchos;
  };
  mutable AnchosX anchosX_;
  QString ClaveFormulario() const;
  bool CreaLibroExcel(std::int16_t& cantHojas);
  bool FormateaEncabezado(std::int16_t NCols, const std::vector<QString>& Titulos, const std::vector<std::int32_t>& Anchos);
  // While a page is written into the grid its views take no notice of each cell: they show the
  // grid anew once, when the hold ends (before anything may put a question to the operator, and
  // at the end of the load). A grid its host already holds is left as it is.
  void RetieneRedibujo();
  void SueltaRedibujo();

  EstadoPaginas est_;
  std::int32_t mAlignCommandBar = 2;
  std::int32_t mAlignFilterBar = 1;
  bool mAnchoColFijo = false;
  QString mOrdinalSel;
  bool mColumnas = false;
  bool mOcultarOrdenar = false;
  bool mLlenandoPaginas = false;
  std::int16_t mPulsacionesArriba = 0;
  std::int16_t mPulsacionesAbajo = 0;
  QString ultimaSentencia_;
  bool redibujoRetenido_ = false;
  // The control's own export variables (mExcelApp, mTituloExcel, mSubtituloExcel, mFilaExcel).
  ModExportarExcel::VariablesExcel excel_;
  bool exportando_ = false;
};

// Fills the grid with the recordset: one header row with the field names, one row per record,
// column 0 left for the ordinals.
void EnlazaRecordset(ui::FlexGrid& grilla, ado::Recordset& rs);

}  // namespace controls
