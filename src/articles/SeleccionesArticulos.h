#pragma once
// What the article lookup writes and reads of its picked items without a window: the saved
// selections (a name, a line of remarks and per picked row its article, quantity and unit;
// V_CPTES_MODELO_CAB and V_CPTES_MODELO_DET), the purchase request built from the picked rows
// (SOLICITUDCPRA and SOLICITUDCPRADET, numbered per point of sale), the picks kept aside around
// the loading of a selection, and the totals of the picked grid.
//
// A selection is saved as one transaction script, replacing an earlier one of the same name under
// its old number; a new one takes the highest number plus one, and when another workstation took
// that number first (the key on IdCpteModelo refuses the second) the number is drawn again. A
// purchase request is written header and lines in one transaction; a request number another
// workstation took first is drawn again, six attempts in all.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/vb/Currency.h"

namespace data {
class DB_Dll;
}
namespace ui {
class FlexGrid;
}

namespace articles {

// Columns of the picked-items grid (the article grid of a voucher line) read here.
namespace colborrador {
inline constexpr int kCodigo = 0, kDescripcion = 1, kUnidad = 5, kDeposito = 6, kCantidad = 8, kTotal = 18,
                     kStockDisponible = 34;
}

// The highest number a saved selection can take (the window holds it in 16 bits).
inline constexpr int kMaximoSeleccion = 32767;

// One stored row of a selection: the grid's texts of code, quantity and unit.
struct FilaSeleccion {
  QString codigo, cantidad, unidad;
};

struct Seleccion {
  int numero = 0;
  QString nombre, detalle;
  QList<FilaSeleccion> filas;  // quantities as the number stored
};

// The name a selection is stored and looked up under: blanks around it and every apostrophe
// removed.
QString NombreSeleccion(const QString& texto);

// The picked rows that are stored: from row 1 to the last, those with a code.
QList<FilaSeleccion> FilasParaGuardar(const ui::FlexGrid& g);

// The header row of a selection with this name (number, name, remarks), without its rows.
std::optional<Seleccion> BuscaSeleccion(data::DB_Dll& db, const QString& nombre);
// The stored rows of selection `numero` as the database returns them (in the order saved on this
// schema's tables, whose rows are numbered as they are written).
QList<FilaSeleccion> FilasDeSeleccion(data::DB_Dll& db, int numero);

// The statements of a save: with `existente` the earlier header and rows deleted first, then the
// header row and one row per picked row.
QStringList SentenciasSeleccion(int numero, bool existente, const QString& nombre, const QString& detalle,
                                const QList<FilaSeleccion>& filas);

enum class GuardadoSeleccion {
  Guardado,
  SinNombre,  // nothing written; the operator was told
  Fallido,    // rolled back; the operator was shown the server's messages
  SinNumero,  // no number left (32767 taken); reported through the error dialog
};
// The save behind "Guardar" (the operator's messages included).
GuardadoSeleccion GuardaSeleccion(data::DB_Dll& db, const QString& nombreCaja, const QString& detalle,
                                  const QList<FilaSeleccion>& filas);

// ---- purchase request

// The parts of the next request number: the point of sale of the default book of "FC" (else
// "RM", else "CC", else "0001"), the next 8-digit sequence of that point of sale, and "X".
void ProximoNumeroSolicitud(data::DB_Dll& db, const QString& unegocio, QString& sucursal, QString& secuencia,
                            QString& letra);

// One line of the request: a qualifying picked row (a code, a quantity above 0) and its row number.
struct LineaSolicitud {
  int secuencia = 0;
  QString codigo, descripcion, unidad;
  vb::Currency cantidad;
};
QList<LineaSolicitud> LineasSolicitud(const ui::FlexGrid& g);

struct DatosSolicitud {
  QString comentario, usuario, unegocio;
};
// Writes the request (header and lines in one transaction); the number written, empty when
// nothing was (no qualifying row, or every attempt refused; the operator was told).
QString GeneraSolicitudCompra(data::DB_Dll& db, const DatosSolicitud& datos, const QList<LineaSolicitud>& lineas);

// ---- picks kept aside

// The picked rows (every row but the last) with a code, as code and quantity text pairs: kept as
// a list, so a quantity written with a decimal comma comes back whole.
QList<QPair<QString, QString>> PicksDeGrilla(const ui::FlexGrid& g);

// ---- totals

// The sum of the line totals (column 18) over rows 1 to the last; an empty or non-numeric cell
// counts 0.
vb::Currency ImporteGrilla(const ui::FlexGrid& g);
// Over rows 1 to the last: the number of rows whose quantity is not 0 and the sum of the quantities.
void TotalesGrilla(const ui::FlexGrid& g, vb::Currency& items, vb::Currency& cantidad);

}  // namespace articles
