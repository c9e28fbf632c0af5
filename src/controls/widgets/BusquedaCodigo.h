#pragma once
// BusquedaCodigo: the code-search field a host window lays over one of its code fields. While the
// operator types, the search box lists up to 100 rows of the field's table whose code or
// description holds the text; a chosen line, a typed code, a new code added in place or a cancel
// (empty code) is handed to the host through CodigoSeleccionado. For the table "FECHA" a month
// calendar of 42 day cells replaces the list. Places and sizes are in twips (15 to a pixel).
//
// The database side (connection, catalogue, search, configuration, quick-add) is
// controls::BusquedaDatos, whose public variables (Buscar, Codigo, Usuario, Cuenta...) are the
// control's own.
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

#include "controls/BusquedaDatos.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace controls {

// One of the control's three images (OK, add, close): a click raises `clic`.
class ImagenBusqueda : public QLabel {
  Q_OBJECT
 public:
  enum class Dibujo { Ok, Mas, Cerrar };
  ImagenBusqueda(Dibujo dibujo, int ladoTwips, QWidget* parent);

 signals:
  void clic();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class BusquedaCodigo : public QWidget, public BusquedaDatos {
  Q_OBJECT
 public:
  explicit BusquedaCodigo(QWidget* parent = nullptr);
  ~BusquedaCodigo() override;

  // ---- constituent controls
  QLineEdit* TxtBusqueda = nullptr;
  QListWidget* LstBusqueda = nullptr;
  ImagenBusqueda* IMGOK = nullptr;
  ImagenBusqueda* imgMas = nullptr;
  ImagenBusqueda* ImgX = nullptr;
  QFrame* Calendar = nullptr;
  QComboBox* CmbMes = nullptr;
  QComboBox* CmbAno = nullptr;
  std::array<QLabel*, 7> LblDesc{};
  std::array<QToolButton*, 42> OptDia{};

  // ---- place and size in twips, relative to the host window
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return ancho_; }
  int Height() const { return alto_; }
  void Move(int left, int top);
  void SetWidth(int twips);
  void SetHeight(int twips);
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool visible);

  // ---- binding and searching
  // Binds the control to a table (the field's tag): true when it can be searched.
  bool BusquedaDisponible(const QString& nombre);
  void Busqueda();
  void CargarCalendario();
  // Takes the code (the box's text, the calendar's date or the selected line) and raises
  // CodigoSeleccionado.
  void ObtieneCodigo(bool DesdeTxt);
  // Date mask of a box tagged "FECHA"; any other box is left alone.
  void ClsDatosOk(QLineEdit* Textos, int& KeyAscii);
  // A text in the date mask's form: fitted to 10 characters, "/" third and sixth, every other
  // character that is not a digit a blank.
  static QString TextoMascaraFecha(const QString& texto);
  // The date box takes over a date field being typed, with the field's text and caret: the box
  // holds the text in the mask's form, and its caret (SelStartInicial) is where the mask writes
  // the character after the field's caret, so that the next digit follows the ones typed.
  void TomaFechaTecleada(const QString& texto, int cursor);

  // ---- calendar
  void CargarMesAno();
  void ArmarAlmanaque(int mes, int anio);
  int IndCaption(const QString& Caption) const;
  void Seleccionar(int dia, bool Asignar = false);
  static QString NombreMes(int mes);
  static int Nromes(const QString& nombre);
  static int CantidadDeDiasDelmes(int mes, int anio);
  bool CalendarioVisible() const;

  // ---- event handlers
  void TxtBusqueda_Change();
  void TxtBusqueda_KeyPress(int& KeyAscii);
  void TxtBusqueda_KeyDown(int KeyCode);
  void LstBusqueda_Click();
  void LstBusqueda_DblClick();
  void LstBusqueda_KeyPress(int KeyAscii);
  void LstBusqueda_KeyUp(int KeyCode);
  void imgMas_Click();
  void IMGOK_Click();
  void ImgX_Click();
  void OptDia_Click(int indice);
  void OptDia_DblClick(int indice);
  void CmbMes_Click();
  void UserControl_Resize();

  // The code of a list line (its last 15 characters, trimmed) and its description.
  static QString CodigoDeLinea(const QString& linea);
  static QString DescripcionDeLinea(const QString& linea);
  static QString LineaDeFila(const FilaBusqueda& fila);

 signals:
  void CodigoSeleccionado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AplicarEstilo();
  void Coloca();
  QString FechaDeCelda(int indice) const;

  int left_ = 0;
  int top_ = 0;
  int ancho_ = 3900;
  int alto_ = 3000;
  bool OmitirBusqueda = false;
  bool CalendarioListo = false;
  bool enCalendario_ = false;
  bool enDisposicion_ = false;
};

}  // namespace controls
