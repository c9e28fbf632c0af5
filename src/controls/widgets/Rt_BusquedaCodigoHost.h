#pragma once
// Rt_BusquedaCodigo.MuestraBusqueda: what a host window calls from the key-release handler of
// each code field. It decides whether the key opens or refreshes the search, asks the control
// whether the field's table can be searched, lays the control over the field (in window twips)
// and runs the first search. The field is any widget with the dynamic property "Tag" (its table)
// and, for its text and caret, a QLineEdit; the control must sit directly on the host window.
// The control takes over the field's typing: it opens with the field's text and caret (a date
// field's text in the date mask's form), and keys typed ahead while the routine runs (opening
// may let pending events run) are held and then handed, in order, to whatever has the focus
// when it returns: the control when it opened, the field when it did not.
//
// What a host does in the handler, in this order: the control's gConnString = DB_Dll's
// gConnString; Usuario = ModGlobal.UsuarioActual; Buscar = the field's text; MuestraBusqueda
// (control, field, key code, "0"). It then reads Codigo in its CodigoSeleccionado handler.
#include <QString>

class QWidget;

namespace controls {
class BusquedaCodigo;
}

namespace Rt_BusquedaCodigo {

// The key codes (VB's) that open or refresh the search.
bool TeclaDeBusqueda(int codigoTecla);

void MuestraBusqueda(controls::BusquedaCodigo& B, QWidget& F, int K, const QString& M);

}  // namespace Rt_BusquedaCodigo
