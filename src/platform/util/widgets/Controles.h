#pragma once
// Control helpers of the utility library: control arrays found by DataField, filling boxes from
// a row, the keys that confirm a field, moving the focus and the typed-character filter.
//
// Control arrays. A control array is any container of pointers to widgets (std::vector<QLineEdit*>,
// QList<QWidget*>, std::array...), its index being the position in the container; a null
// pointer stands for an index without a control. A control's DataField and Tag are its dynamic
// properties "DataField" and "Tag" (texts), set by the window that builds it; NumeraArreglo gives
// each element the property "Index" (its position), which marks it as an element of an array.
//
// Keys are VB key codes (13 Enter, 27 Escape, 38 Up, 40 Down...); CodigoTeclaVb turns a Qt key
// into one. Typed characters are character codes (KeyAscii); 0 cancels a character.
//
// Rules chosen for the whole program:
//  - advance keys: Enter, for every field; a grid cell editor also advances with Escape, Up and
//    Down (the grid then decides where the cell moves);
//  - focus advance: Enter moves the focus to the next control of the window's tab order that can
//    take it (enabled, not hidden, accepting Tab focus); other keys leave the focus where it is;
//    the key code is left unchanged;
//  - typed characters: a date box (Tag or DataField "fecha", any case) takes digits and "/"
//    ("-" and "." become "/"), cancels everything else; every other box takes every character;
//    control characters (Backspace...) always pass;
//  - focus entry: a line or spin box selects its whole text, so typing replaces it.
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/Teclas.h"
#include "platform/util/Valores.h"
#include "platform/util/Ventanas.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace util {

// VB key codes used by the helpers.
// The VB key codes are those of the operator port (platform/ui/Teclas.h).
using ui::vbKeyBack;
using ui::vbKeyTab;
using ui::vbKeyReturn;
using ui::vbKeyEscape;
using ui::vbKeySpace;
using ui::vbKeyPageUp;
using ui::vbKeyPageDown;
using ui::vbKeyEnd;
using ui::vbKeyHome;
using ui::vbKeyLeft;
using ui::vbKeyUp;
using ui::vbKeyRight;
using ui::vbKeyDown;
using ui::vbKeyInsert;
using ui::vbKeyDelete;
using ui::vbKeyF1;


// VB error raised when no element of an array bears a DataField.
inline constexpr int kErrSinElemento = 340;

// --- control arrays ---------------------------------------------------------------------------
QString DataFieldDe(const QObject* control);
QString TagDe(const QObject* control);
// Whether the control's DataField is the name, trimmed, letter case ignored.
bool TieneDataField(const QObject* control, const QString& nombre);

// Raises VB error 340: no element of the array bears the DataField `nombre`.
[[noreturn]] void SinElemento(const QString& nombre);

// The index of the element whose DataField is `nombre` (case ignored). Raises VB error 340 when
// none bears it, so that a missing box reaches the caller's error handler instead of an index
// outside the array.
template <class Arreglo>
int IndiceCampo(const QString& nombre, const Arreglo& arreglo) {
  int indice = 0;
  for (const auto& control : arreglo) {
    if (control != nullptr && TieneDataField(control, nombre)) return indice;
    ++indice;
  }
  SinElemento(nombre);
}

template <class Arreglo>
bool TieneCampo(const QString& nombre, const Arreglo& arreglo) {
  for (const auto& control : arreglo) {
    if (control != nullptr && TieneDataField(control, nombre)) return true;
  }
  return false;
}

// Gives every element its "Index" property (its position).
template <class Arreglo>
void NumeraArreglo(const Arreglo& arreglo) {
  int indice = 0;
  for (const auto& control : arreglo) {
    if (control != nullptr) control->setProperty("Index", indice);
    ++indice;
  }
}
// Whether the control is an element of a control array (it has an "Index").
bool EsElementoDeArreglo(const QObject* control);

// --- fill by data field ---------------------------------------------------------------------
// A row to fill from: the value of a column by name (case ignored), nothing when the row has no
// such column.
using LectorCampo = std::function<std::optional<vb::Variant>(const QString& nombre)>;
// A row as (column name, value) pairs.
using FilaCampos = std::vector<std::pair<QString, vb::Variant>>;
LectorCampo LectorDeFila(const FilaCampos& fila);

// The text shown by a text box, label, editable combo box or anything with a "text" property.
void PoneTexto(QObject* control, const QString& texto);

// Every element whose DataField names a column of the row receives that column's value as text
// (TextoCampo: Null as ""); elements without such a column keep their text. Returns how many
// were filled.
int LlenaControl(QObject* control, const LectorCampo& fila);
template <class Arreglo>
int LlenaPorCampo(const Arreglo& arreglo, const LectorCampo& fila) {
  int llenos = 0;
  for (const auto& control : arreglo) {
    if (control != nullptr) llenos += LlenaControl(control, fila);
  }
  return llenos;
}
template <class Arreglo>
int LlenaPorCampo(const Arreglo& arreglo, const FilaCampos& fila) {
  return LlenaPorCampo(arreglo, LectorDeFila(fila));
}

// --- keys and focus -------------------------------------------------------------------------
bool EsTeclaAvance(int codigo, int shift = 0);
bool EsTeclaAvanceGrilla(int codigo, int shift = 0);

// The control that follows `desde` in its window's tab order (backwards with adelante false) and
// can take the focus; nullptr when there is none.
QWidget* SiguienteEnTabulacion(QWidget* desde, bool adelante = true);
// Moves the focus from `desde` as the key asks (see the rules above); returns the control that
// received it, or nullptr when the focus did not move.
QWidget* AvanzaFoco(QWidget* desde, int& codigo);
// The same from the control that has the focus.
QWidget* AvanzaFoco(int& codigo);

// Gives the focus to a control; false when it cannot take it (no control, disabled or hidden).
bool DaFoco(QWidget* control);
// Prepares a box that takes the focus.
void EntraFoco(QWidget* caja, bool bandera = false);

// The typed-character filter (see the rules above).
void FiltraTecla(const QObject* caja, int& caracter);

// A Qt key (Qt::Key) as a VB key code; 0 for a key without one.
inline int CodigoTeclaVb(int teclaQt) { return ui::CodigoTeclaVB(teclaQt); }

// --- the objects' names ---------------------------------------------------------------------
namespace UtilCampos {
using util::IndiceCampo;
}  // namespace UtilCampos

namespace AsistenteControles {
template <class Arreglo>
int IndicePorCampo(const QString& nombre, const Arreglo& arreglo) {
  return IndiceCampo(nombre, arreglo);
}
inline QWidget* TeclaAbajoCampo(int& codigo) { return AvanzaFoco(codigo); }
inline QWidget* TeclaAbajoCampo(QWidget* desde, int& codigo) { return AvanzaFoco(desde, codigo); }
using util::FiltraTecla;
}  // namespace AsistenteControles

namespace UtilControles {
using util::IndiceCampo;
using util::TieneCampo;
using util::EsElementoDeArreglo;
using util::LlenaPorCampo;
using util::EsTeclaAvance;
using util::EsTeclaAvanceGrilla;
using util::AvanzaFoco;
using util::DaFoco;
using util::EntraFoco;
using util::FiltraTecla;
using util::FinalizaVentana;
using util::PreparaControles;
}  // namespace UtilControles

}  // namespace util
