#pragma once
// The working state of one build of a voucher's print data (ModGlobal::GeneraAuxiliarComprobantes)
// and the steps its sections share. The builder fills a DatosImpresion once per call (the
// configuration flags, the owner key, the heading size, the task asked for) and again per voucher
// (type, key, condition, CAE, currency, the voucher's header row), and hands it to each section
// in the fixed order: header-observation row, QR and images row, tasks, articles, pending supplies
// of a retail delivery note, other concepts, footer row, then the voucher-wide texts.
//
// Inside the builder's own transaction the sections gather their rows (AgregaFilaPendiente) and
// they go to AUX_MV_CPTE together, in their order, in one insertion of many rows, before any
// other statement of the build (EjecutaFilaImpresion sends them first): a voucher of any number of
// lines costs the same statements. The voucher-wide texts then go in with the rows instead of
// updating them after (TextoEnFilas), and the images row is written after the rows, its QR image
// made meanwhile on a thread of its own. Otherwise each row goes in a statement of its own, at once,
// through EjecutaFilaImpresion; a failed statement is passed over (the build goes on with the next
// one), and written to the error file with the voucher's key so that a missing printed line can
// be traced.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ado {
class Recordset;
}
namespace data {
class DB_Dll;
}

namespace printing {

// A dispatch of stk_despachos as the article rows print it.
struct DespachoLeido {
  QString ControladoPor;
  QString Descripcion;
};

struct DatosImpresion {
  // ---- The whole call ---------------------------------------------------------------------
  QString ClaveAuxiliar;           // the rows' owner key (workstation "|" user)
  short LineasSeparacion = 3;      // rows of a section's heading block
  QString IdTarea;                 // "" for the whole voucher; a task id prints that task only
  bool EntregadoMostrador = false;    // "entregado_mostrador"
  bool NoMostrarImportesEnOT = false; // "NoMostrarImportesEnOT"
  QString PosicionLogo;            // "NO", "IZ" or "CE"

  // ---- The voucher being filled -------------------------------------------------------------
  QString TC;                      // the type code fitted to 4 characters
  QString Sucursal, Numero, Letra; // the key parts (4, 8 and 1 characters)
  QString IdComprobante;           // Sucursal + Numero + Letra, trimmed
  QString IdComplemento;           // the voucher's IdComplemento as text
  // " WHERE TC = '..' AND IDCOMPROBANTE = '..' AND IDCOMPLEMENTO = n": the voucher's rows of the
  // voucher tables.
  QString CondicionComprobante;
  QString CAE;                     // may be empty
  bool FacturaCredito = false;     // CodCpteAfip among the SME credit-invoice codes
  QString Moneda;                  // the currency code, "1" when blank
  QString ImporteEnLetras;         // the amount in words
  ado::Recordset* Cabecera = nullptr;  // the voucher's row of V_MV_CPTE (open, positioned)

  // The database the build writes to (the main connection).
  data::DB_Dll* Db = nullptr;

  // ---- The builder's transaction ----------------------------------------------------------
  // Set while the rows go in the builder's own transaction: a statement that fails there is not
  // noted in the error file, since the build is undone and made again statement by statement.
  bool EnTransaccion = false;
  // A statement failed in the builder's transaction: the transaction is undone.
  mutable bool FalloEnTransaccion = false;
  // The workstation's earlier rows were kept (NoBorrarAuxiliar).
  bool ConservaFilas = false;
  // Set with EnTransaccion: the rows are gathered in FilasPendientes and written together.
  bool Agrupa = false;
  // The rows gathered, each its columns and their literals, in the order they were added.
  mutable std::vector<std::vector<std::pair<QString, QString>>> FilasPendientes;
  // The voucher's rows written to the table so far (EscribeFilasPendientes counts them).
  mutable int FilasEscritasDelComprobante = 0;
  // The voucher-wide texts (amount in words, header observation, payment form) as columns and
  // literals that EscribeFilasPendientes writes on every row it writes, when all the voucher's
  // rows are still gathered (TextoEnFilas): the rows go in with them, as the updates would leave them.
  mutable std::vector<std::pair<QString, QString>> ColumnasDelComprobante;
  // The header observation as the header-observation row read it (gathered builds use it again
  // for the voucher-wide text); nullopt when not read.
  std::optional<QString> EncabezadoLeido;
  // With the rows gathered: the voucher's images row, written once its QR image is made (the
  // builder calls it after the voucher's rows).
  std::function<void(const DatosImpresion&)> FilaQRPendiente;

  // ---- What the voucher's lines read, once for all of them -----------------------------------
  // The dispatches by number (trimmed, upper case); a number read and not found has no entry in
  // Despachos but is in DespachosBuscados.
  mutable QHash<QString, DespachoLeido> Despachos;
  mutable QSet<QString> DespachosBuscados;
  // The dispatch rows ("XX") of the voucher gathered or found, by text (upper case, trailing
  // blanks left out); DespachosEscritosLeidos once the earlier rows were read.
  mutable QSet<QString> DespachosEscritos;
  mutable bool DespachosEscritosLeidos = false;
};

// The key a text is looked up by as the database compares texts: letter case and trailing
// blanks aside.
QString ClaveTexto(const QString& texto);

// The dispatches of these numbers read in one statement (those already read are not read again).
void LeeDespachos(const DatosImpresion& d, const QStringList& numeros);
// The dispatch whose number, trimmed, is `numero` trimmed; nullptr when none (read when it was
// not read yet).
const DespachoLeido* BuscaDespacho(const DatosImpresion& d, const QString& numero);

// A row of AUX_MV_CPTE gathered to go with the others (columns and their literals).
void AgregaFilaPendiente(const DatosImpresion& d, std::vector<std::pair<QString, QString>> columnas);
// The rows gathered written in as few statements as the engines allow (one insertion of at most
// kFilasPorInsercion rows each, every row with the columns of them all, NULL for a column a row
// does not set); true when there were none or they went in.
inline constexpr int kFilasPorInsercion = 1000;
bool EscribeFilasPendientes(const DatosImpresion& d);

// A voucher-wide text, `columna` = `literal` on every row of the voucher being filled: with all
// its rows still gathered (and the workstation's earlier rows removed) it goes on them as they
// are written; otherwise `actualizacion`, the UPDATE of the voucher's rows, runs at once.
void TextoEnFilas(const DatosImpresion& d, const QString& columna, const QString& literal, const QString& actualizacion);

// Runs one statement of the print data at once. A statement that fails is passed over: the error
// list of the connection keeps the provider's errors (the sections read it), and a line naming
// the voucher's key and the engine's text goes to the error file. True when it ran.
bool EjecutaFilaImpresion(const DatosImpresion& d, const QString& sentencia);

// A text as an SQL literal of the build's connection (apostrophes doubled); a number's literal
// ("@": 0 for an empty text).
QString Literal(const DatosImpresion& d, const QString& texto);
QString LiteralNumero(const DatosImpresion& d, const QString& numero);

// Whether a key of group DATOS holds "SI", letter case aside; a missing key does not. The
// builder's flags compare the value as stored (Recorte::Ninguno); the logo keys, the
// other-concept and the proforma options leave out the blanks around it first (Recorte::Blancos).
enum class Recorte { Ninguno, Blancos };
bool ClaveSI(const QString& clave, Recorte recorte);

// The heading block of a section: LineasSeparacion rows (at least one), the title row ("M", the
// title in SECCION) at position LineasSeparacion / 2, separator rows ("3") elsewhere.
void AgregaTituloSeccion(const DatosImpresion& d, const QString& titulo);

// ---- The sections, in the order the builder runs them -------------------------------------
// Each writes the voucher's rows of its kind; none reports an error.
void AgregaFilaObservacionEncabezado(DatosImpresion& d);  // header-observation row
void AgregaFilaQRImagenes(DatosImpresion& d);             // QR code and images row (AUX_MV_CPTEQR)
void AgregaFilasTareas(DatosImpresion& d);                // "TA" rows
void AgregaFilasArticulos(DatosImpresion& d);             // "IN" rows with their batch and dispatch rows
void AgregaFilasInsumosPendientes(DatosImpresion& d);     // a retail delivery note's pending order lines
void AgregaFilasOtrosConceptos(DatosImpresion& d);        // "OC" rows
void AgregaFilaPieDePagina(DatosImpresion& d);            // footer row

}  // namespace printing
