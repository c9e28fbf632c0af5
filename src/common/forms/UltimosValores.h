#pragma once
// Saved control values: what the operator last left in a window's data-entry controls, and
// where the window stood, remembered per user in TA_CONFIG_FORM and given back the next time the
// window opens.
//
// The table holds one row per remembered value:
//   FORMULARIO (100)  the window's name followed by the caller's OtrosParametros
//   USUARIO (50)      the session user (SesionDatos::UsuarioActual); empty when OtrosParametros
//                     holds "@", so that the set is shared by every user
//   TIPOOBJETO (50)   the control's class name ("TextBox"...); the window's name in its own rows
//   NOMBRE (50)       the control's name (every element of a control array shares it)
//   PROPIEDAD (50)    "Text", "Value", "ListIndex", "List", "Selected", "ColWidth",
//                     "ColPosition", "PageSize", "CamposSel", "Top", "Left", "Width", "Height"
//   DATAFIELD (50)    what tells the rows of one control apart (data field, array index,
//                     column header...)
//   VALOR             the value as text, never cut
// Rows agreeing in all six key texts form a list in ID order (the column widths of a paged
// grid). Key texts are cut to their widths; readers compare them trimmed, letter case ignored.
// Names beginning with "@" belong to the paged grid's own rows.
//
// Rows by class (DATAFIELD; rows in order):
//   TextBox       its data field; "Text". Not kept: a box that hides what is typed, and the
//                 element 0 of the array "Txtfields" bound to "Codigo", "Cuenta" or "ID...".
//   CheckBox      its data field, or its index in an array; "Value" 0, 1 or 2
//   OptionButton  its name, or its index in an array; "Value" "True" or "False"
//   ComboBox      its data field; "ListIndex" (-1 for none). "CboPlantilla" is never restored;
//                 a stored position of 0 or -1 leaves a combo box as it is.
//   ListBox       its data field; per entry "List" and "Selected" (only with GuardaListas);
//                 never restored
//   ListView      each column header's text; "ColWidth" per header, then "ColPosition" per
//                 header. Restored header by header (widths, then places) unless the list
//                 view shows check boxes.
//   TQDBGrid      empty; "PageSize", "CamposSel", then "ColWidth" per column of its inner
//                 grid, "0" for the last one
//   the window    its rows take the DATAFIELD the last handled control left; "Top", "Left",
//                 "Width", "Height" in twips, only when OtrosParametros is empty
//
// A window's set is rewritten as one transaction (the DELETE and every INSERT of at most 500
// rows): a write that fails leaves the previous set whole. Neither routine shows anything or
// raises; the restore writes its progress to the start-up performance log (ServiciosFormularios).
#include <QString>
#include <QStringList>
#include <vector>

#include "common/forms/ControlesFormulario.h"

namespace ModGlobal {

inline constexpr int kAnchoFormulario = 100;
inline constexpr int kAnchoClaveConfig = 50;
inline constexpr int kFilasPorInsert = 500;
// Restored windows are at least this wide and high (twips).
inline constexpr int kMinimoVentana = 3500;

// One row of TA_CONFIG_FORM as a storing pass writes it (key texts already cut to width).
struct FilaConfigForm {
  QString Formulario;
  QString Usuario;
  QString TipoObjeto;
  QString Nombre;
  QString Propiedad;
  QString DataField;
  QString Valor;

  bool operator==(const FilaConfigForm&) const = default;
};

// FORMULARIO and USUARIO of a pass, cut to their widths.
QString FormularioConfig(const QString& NombreVentana, const QString& OtrosParametros);
QString UsuarioConfig(const QString& OtrosParametros);
// The key of a row in the restoring pass's map: the four texts trimmed, upper-cased, joined by
// "|".
QString ClaveConfigForm(const QString& TipoObjeto, const QString& Nombre, const QString& DataField,
                        const QString& Propiedad);

// The rows a storing pass gathers, in order. OnlyObjectName, when not empty, keeps only rows
// whose NOMBRE or TIPOOBJETO is that text (letter case ignored).
std::vector<FilaConfigForm> FilasUltimosValores(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                                                const QString& OnlyObjectName, bool GuardaListas = false);
// The statements of a storing pass: the DELETE of the set (with OnlyObjectName, of its rows
// only), then INSERTs of at most 500 rows each, in gathering order.
QStringList SentenciasUltimosValores(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                                     const QString& OnlyObjectName, bool GuardaListas = false);

// Rewrites the window's set (or, with OnlyObjectName, the rows of that control) in one
// transaction on the main connection.
void GuardaUltimosValoresDB(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                            const QString& OnlyObjectName, bool GuardaListas = false);

// Gives the window back its set with one query: every control when OnlyObjectName is empty,
// else only the controls of that name; with an empty OtrosParametros also the window's place
// and size, then kept on the screen and at least 3500 twips wide and high.
void RecuperaUltimosValoresDB(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                              const QString& OnlyObjectName);

// While one is alive, the restores read each set (a FORMULARIO and USUARIO on one main
// connection) once: a later restore of the same set takes the rows the first one read. A
// storing pass (GuardaUltimosValoresDB) forgets every set read, whatever it writes, and so does
// the end of the outermost scope; without a scope every restore reads the table. A window's load
// holds one, so that its several restores cost one query.
class LecturaUnicaUltimosValores {
 public:
  LecturaUnicaUltimosValores();
  ~LecturaUnicaUltimosValores();
  LecturaUnicaUltimosValores(const LecturaUnicaUltimosValores&) = delete;
  LecturaUnicaUltimosValores& operator=(const LecturaUnicaUltimosValores&) = delete;
};
// The sets kept by the scopes alive are read again by the next restore.
void OlvidaUltimosValoresLeidos();

// The window-colour step of the restore; windows keep the colours of the common look, so it
// changes nothing.
void RecuperaColorDB(forms::VentanaFormulario& Ventana, const QString& OtrosParametros);

}  // namespace ModGlobal
