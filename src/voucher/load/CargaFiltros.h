#pragma once
// What the bulk insertion of articles (the load filter and the daily reposition, load/CargaFiltros.cpp)
// knows of one run and asks of the load filter dialog.
#include <QString>
#include <QStringList>

namespace voucher {

// What one run of the insertion knows: the header's date text, deposit and list codes (the list
// empty when the header has none), the system letter, whether the deposit has minimums, and what
// an accepted family proposal set (reposition mode, the family condition).
struct CorridaReposicion {
  QString fecha, deposito, lista, sistema;
  bool conMinimos = false;
  bool reposicion = false;
  QString condicionFamilia;  // " and IDFAMILIA like '...%'" or empty
};

// The load filter dialog as the insertion asks it: with the family proposal offered, without the
// articles on loan unless the voucher is a loan, the rubro column of the run's source.
struct FiltrosCarga {
  bool sinComodato = false;                         // in
  QString columnaRubro = QStringLiteral("IdRubro");  // in
  bool cancelar = true;                             // out: closed with "&Cancelar"
  bool familias = false;                            // out: closed with "&Proponer Familias"
  QStringList clausulas;                            // out: the conditions, each without "where" or "and"
  QStringList clausulasIdRubro;                     // out: the same conditions with the rubro column IdRubro
};

}  // namespace voucher
