#pragma once
// The counter delivery of a sale kept for the delivery run: what the customer took away at once
// (the article grid's "Entregado" column) moves stock as the voucher's own rows under the next
// free complement, marked 'TTE' for the delivery run, collected into the voucher's script so that
// it goes with the voucher's transaction. The window's ActualizaEntregaMostrador reads its boxes
// and calls it.
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

class ClsCmnCptes;
namespace guardas {
class RegistroNumeros;
}

namespace entrega {

// The voucher and the header values the delivery's rows take.
struct DatosEntregaMostrador {
  QString TC;                 // the voucher's type
  QString IdComprobante;      // its key (point of sale, number and letter)
  QString IdDeposito;         // the header's deposit (blank: the setting DEPOSITODEFAULT)
  QString IdMotivoStock;      // the stock reason of the voucher's rows
  QString Cuenta;             // the account, trimmed
  QString Fecha;              // the header's date, as typed
  guardas::RegistroNumeros* NumerosTomados = nullptr;  // the save's record of the numbers it takes
};

// Appends to the list the stock rows of the lines delivered at the counter and their mark; true
// with nothing appended when no line was delivered; false when the voucher's stock rows could not
// be read or the rows could not be built (the save stops). The grid is not changed.
bool SentenciasEntregaMostrador(data::DB_Dll& db, ClsCmnCptes& motor, const ui::FlexGrid& articulos,
                                const DatosEntregaMostrador& datos, QStringList& ListaDeSentencias);

}  // namespace entrega
}  // namespace voucher
