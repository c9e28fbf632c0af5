#pragma once
// What the sales voucher window reads once at its start, without a window: the start modes of
// the additional start parameter and of the caller's items, the configuration the first phase
// sets right ("Leyendo configuracion..."), and the last part of the configuration snapshot.
// Each writes the start state (EstadoInicio) and the session; the window then shows what they
// decided (its menus, toolbars and side bar).
#include <QString>

namespace session {
class EstadoModGlobal;
}

namespace voucher {

struct EstadoInicio;

// An entry of the voucher-type list (CmbTC): the caption, 30 blanks and the code.
QString EntradaTC(const QString& Caption, const QString& Codigo);
// The automatic voucher of the start parameter: every "<PERIODO>" of the text (in any case) as
// the date's month and four-digit year ("3/2024").
QString ColocaPeriodo(const QString& Texto, const QString& Fecha);

class LecturaInicio {
 public:
  // The start modes: the parameter text (an internal caller's string, or the process's command
  // line), the whole-parameter words and the supplier debits on their leading characters, the
  // side of the account tables, the caller's items (@TC with "*" forcing a proforma and "#" a
  // ticket invoice, @Sucursal, @Numero, @Letra, @Cliente), the caller's source voucher, the
  // financial-discount credit note.
  static void Modos(EstadoInicio& m, session::EstadoModGlobal& s);
  // After the start modes: the voucher table (V_MV_CPTE) opened on its first row, and the
  // station's point of sale for an order to the distribution centre whose order type exists or
  // was made.
  static void TablaComprobantes(EstadoInicio& m);
  // The operating-date limit of the monitor or supervisor workstation (the server's date when
  // "UTILIZARFECHADIA"), and the surcharge rate back to 0 at every start.
  static void Configuracion();
  // The rest of the snapshot (after the start modes): the order, credit, delivery, seller, list,
  // proforma numbering, surcharge and counter switches; an order to the distribution centre when
  // the start parameter holds "idform".
  static void ParametrosFinales(EstadoInicio& m);
};

}  // namespace voucher
