#pragma once
// What the voucher query window (FrmConsComprobantes) lists, without the window: the kind and
// mode of a query, its statement per kind and mode, the column layout of the list and the cells
// of one row. The window reads its boxes and the configuration, asks for the statement, opens it
// and writes each row as LeeFila gives it.
//
// Every value that enters a statement goes through the literal builder (DB_Dll.SQLValue): the
// kind, the operator's search texts (only as LIKE patterns, "%" and "_" keeping their pattern
// meaning) and the date of the budgets' validity. The caller's condition (`Filtro`) is the
// caller's own SQL, with its values quoted by it.
#include <QDate>
#include <QString>
#include <initializer_list>
#include <vector>

namespace ado {
class Recordset;
}
namespace data {
class DB_Dll;
}

namespace voucher::consulta {

// The kind to list and its mode, split from the caller's TC ("RM/PENDIENTES" is kind "RM" with
// only pending vouchers; "RM/TRANSPORTE" the delivery notes carried by transport; "FC/ACREDITAR"
// the invoices a credit note may apply to, each with what it still has uncredited in its amount
// column; "FP/PENDIENTES" and "FC/ANTICIPOS" are their plain kinds). Any other text is the kind
// itself.
struct Modo {
  QString tc;
  bool soloPendientes = false;
  bool esTransporte = false;
  bool sinAcreditar = false;
};
Modo SeparaModo(const QString& TC);

// Whether the kind is one of `tipos` (letter case ignored).
bool EsUno(const QString& tc, std::initializer_list<const char*> tipos);

// The caller's condition without a leading WHERE keyword (in any case); only the keyword token
// goes, the values inside the condition are left as they are.
QString QuitaWhereInicial(const QString& filtro);

// The configuration keys the statements depend on (group "DATOS"), and the server's date.
struct Ajustes {
  bool usaRemitoContado = false;     // "UsaRemitoContado" SI
  bool entregaParcialRemito = false; // "EntregaParcialRemito" SI
  bool facturaNPPreparadas = false;  // "FacturaNPPreparadas" SI (trimmed)
  bool presupuestosAprobados = false;  // "NPSinAprobar" NO: only approved budgets
  int vigenciaPresupuestos = 0;      // "VigenciaPresupuestos": days, 0 for none
  QDate fechaServidor;               // the server's date, for the budgets' validity
};
// The keys as the session's configuration gives them now, and the server's date.
Ajustes LeeAjustes();
// The number of days of "VigenciaPresupuestos": the nearest whole number (halves to even); a
// blank or a text that is no number reads 0.
int DiasVigencia(const QString& valor);

// The prompts of the two search boxes: a box that still shows its prompt searches nothing.
inline const QString kPromptNombre = QStringLiteral("Buscar por nombre...");
inline const QString kPromptNumero = QStringLiteral("Buscar por Numero...");

// The search condition of the boxes: empty, the name condition (" AND NOMBRE LIKE '%text%' "),
// or the number condition (" AND IDCOMPROBANTE LIKE '%text%' "), which wins over the name one.
QString CondicionBusqueda(const QString& textoNombre, const QString& textoNumero, const data::DB_Dll& db);

// Which of the thirty statements lists the kind and mode with this condition (1 to 30).
int Eleccion(const Modo& modo, const QString& filtro, const Ajustes& ajustes);

// The statement that lists the kind and mode. `filtro` is the caller's condition (as it stands
// after QuitaWhereInicial where the kind asks for it), `busqueda` the search condition.
QString Sentencia(const Modo& modo, const QString& filtro, const QString& busqueda, const Ajustes& ajustes,
                  const data::DB_Dll& db);

// ---- The list --------------------------------------------------------------------------------

enum class Disposicion { Transporte, Ventas, Compras, Presupuestos, Terceros, OrdenesCompra, General };
Disposicion DisposicionDe(const Modo& modo);

struct Columna {
  QString titulo;
  int equis = 0;  // the width: that many capital letters X in the window's font
};
std::vector<Columna> Columnas(Disposicion disposicion);

// The cells of one row of the list (column 1 the row's text, 2 to 6 its sub-items; a layout
// with fewer columns leaves the rest unwritten), whether the reference (column 5) is
// highlighted (bold, orange), and the key of its image. In the "FC/ACREDITAR" mode the amount
// (column 6) is the invoice's total less the standing credit notes applied to it, never below 0.
struct Fila {
  QString celdas[6];
  bool referenciaResaltada = false;
  QString claveImagen;
};
// The current row of `rs`. A field that the row lacks, and a null value, read as empty text.
// The supplier notes look up the supplier's name and the purchase orders their reception report.
Fila LeeFila(const Modo& modo, ado::Recordset& rs, data::DB_Dll& db);

// The colour of a highlighted reference: 33023 (red 255, green 128, blue 0).
inline constexpr int kColorReferencia = 33023;

}  // namespace voucher::consulta
