#pragma once
// Lib_FrmCons3, the list lookup dialog. The engine (Lib_ClsCons3) fills its public variables,
// loads it (Form_Load runs the query, builds one column and one search box per field, fills the
// list, applies the saved column widths and sizes the window), shows it modally and reads the
// choice back. Typing in a search box moves to the first row whose cell starts with the text;
// F5 narrows the query on the server; Aceptar returns the selected or the ticked rows. On an
// article lookup rows are coloured by stock, F12 reports a missing article and a click shows the
// article's similar articles.
#include <QDialog>
#include <QStringList>
#include <vector>

#include "lookup/VentanasConsulta.h"
#include "platform/ado/Recordset.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace ui {
class FlexGridView;
class ListView;
}  // namespace ui

namespace lookup {

class Lib_FrmCons3 : public QDialog, public VentanaConsultaLista {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3(QWidget* parent = nullptr);
  ~Lib_FrmCons3() override;

  // ---- Controls ----
  QPushButton* CmdNuevo = nullptr;
  QPushButton* CmdTodos = nullptr;
  QPushButton* CmdConfigurar = nullptr;
  QLabel* Label1 = nullptr;
  QWidget* picFields = nullptr;
  std::vector<QComboBox*> CmbSearch;
  QStringList DataField;  // the field of each search box
  ui::ListView* ListView1 = nullptr;
  ui::FlexGridView* MSFlexGrid1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QWidget* Frame1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdNueva = nullptr;

  // ---- Form variables ----
  bool EsConsultaArticulos = false;
  bool ConImagen = false;
  QString SqlInicial;
  QString SqlSinOrden;
  QString SqlOrden;
  QString TablaConsulta;
  int IndiceBusqueda = 0;

  // ---- VentanaConsultaLista ----
  void Form_Load() override;
  void Form_Unload() override;
  void PreparaOpciones(const QString& Titulo, bool ConChecks) override;
  void AgregaOpcion(const QString& Texto, bool Marcada) override;
  void AnchoOpciones(int Caracteres) override;
  QObject* Ventana() override { return this; }

  // ---- Loading and display ----
  void Encolumnar(ado::Recordset& rs);
  void Leer(ado::Recordset& rs);
  void CalcularAncho();
  void Form_Resize();
  void LeeAnchosColumnas();
  void GrabaAnchosColumnas();

  // ---- Commands ----
  void CmbSearch_GotFocus(int Index);
  void CmbSearch_LostFocus(int Index);
  void CmbSearch_KeyDown(int Index, int& KeyCode, int Shift);
  void CmbSearch_Change(int Index);
  void CmdNueva_Click();
  void OrdenarPorFecha(const QString& Cual);
  void CmdTodos_Click();
  void CmdCancelar_Click();
  void CmdNuevo_Click();
  void CmdConfigurar_Click();
  void Form_KeyDown(int& KeyCode, int Shift);

  // ---- Search, keys and choice ----
  int IndiceColumna(const QString& Columna) const;
  long Busqueda(long Clave, const QString& QueValor) const;
  void HScroll1_Change();
  void ListView1_ColumnClick(int Columna);
  void ListView1_DblClick();
  void ListView1_ItemClick(int Fila);
  void ListView1_KeyDown(int& KeyCode, int Shift);
  void CmdAceptar_Click();

  // ---- Similar articles ----
  bool TieneSimilares();
  void CargaArticulosSimilares(const QString& IdArticulo);
  void InicializaGridSimilares();
  void MSFlexGrid1_DblClick();
  void MSFlexGrid1_KeyPress(int& KeyAscii);

  // The text of the selected row's cell in the column titled `Columna` ("" when none).
  QString ValorColumna(int fila, const QString& Columna) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The dialog opens with the keys on the list, on its chosen row (the first when none is), so
  // that the arrows move among the rows, Space ticks and Enter accepts from the first key on.
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  QComboBox* Caja(int Index);
  void Cantidad(int fila, int Shift, int KeyCode);
  // The list's columns that hold a field, by field index (-1: none).
  std::vector<int> columnaDeCampo_;
  std::vector<int> columnasSinTamano_;  // list columns (from 1) whose field has no size
  void AnchoPorValores();
  bool cargando_ = false;
};

}  // namespace lookup
