/*
 * Supplies the base behaviour of form controls, where nearly every property raises an error saying
 * that the object does not support it. A control kind therefore has to provide its own version of
 * the properties it really has. The two raising helpers build the vb::VbError in one place, with
 * the property name passed along as its last argument.
 */
#include "common/forms/ControlesFormulario.h"

#include "platform/vb/Error.h"

namespace forms {

// Only tipoObjeto is trimmed, so clase must come without blanks around it: " textbox " matches
// "TextBox".
bool EsClase(const QString& tipoObjeto, const QString& clase) {
  return tipoObjeto.trimmed().compare(clase, Qt::CaseInsensitive) == 0;
}

// Must never return: the non-void members below have no return statement and rely on this throw to
// leave them.
void SinPropiedad(const QString& propiedad) {
  throw vb::VbError(kErrSinPropiedad, QStringLiteral("Object doesn't support this property or method"), propiedad);
}

void ValorInvalido(const QString& propiedad) {
  throw vb::VbError(kErrValorPropiedad, QStringLiteral("Invalid property value"), propiedad);
}

GrillaPaginada::~GrillaPaginada() = default;
ControlFormulario::~ControlFormulario() = default;
VentanaFormulario::~VentanaFormulario() = default;

QString ControlFormulario::Text() const { SinPropiedad(QStringLiteral("Text")); }
void ControlFormulario::SetText(const QString&) { SinPropiedad(QStringLiteral("Text")); }
// Answers false instead of raising, so it can be asked of a control that has no text.
bool ControlFormulario::OcultaTexto() const { return false; }

vb::Variant ControlFormulario::Value() const { SinPropiedad(QStringLiteral("Value")); }
void ControlFormulario::SetValue(const vb::Variant&) { SinPropiedad(QStringLiteral("Value")); }

int ControlFormulario::ListIndex() const { SinPropiedad(QStringLiteral("ListIndex")); }
void ControlFormulario::SetListIndex(int) { SinPropiedad(QStringLiteral("ListIndex")); }

int ControlFormulario::ListCount() const { SinPropiedad(QStringLiteral("ListCount")); }
QString ControlFormulario::List(int) const { SinPropiedad(QStringLiteral("List")); }
bool ControlFormulario::Selected(int) const { SinPropiedad(QStringLiteral("Selected")); }

bool ControlFormulario::CheckBoxes() const { SinPropiedad(QStringLiteral("CheckBoxes")); }
int ControlFormulario::ColumnHeaders() const { SinPropiedad(QStringLiteral("ColumnHeaders")); }
// The header members all report "ColumnHeaders", the collection, and not the single text, width or
// position asked for.
QString ControlFormulario::ColumnHeaderText(int) const { SinPropiedad(QStringLiteral("ColumnHeaders")); }
int ControlFormulario::ColumnHeaderWidth(int) const { SinPropiedad(QStringLiteral("ColumnHeaders")); }
void ControlFormulario::SetColumnHeaderWidth(int, int) { SinPropiedad(QStringLiteral("ColumnHeaders")); }
int ControlFormulario::ColumnHeaderPosition(int) const { SinPropiedad(QStringLiteral("ColumnHeaders")); }
void ControlFormulario::SetColumnHeaderPosition(int, int) { SinPropiedad(QStringLiteral("ColumnHeaders")); }

// The result is a reference, so there is no null to signal a control without a paged grid; the
// error does that.
GrillaPaginada& ControlFormulario::Paginada() { SinPropiedad(QStringLiteral("MsFlexGrid")); }

}  // namespace forms
