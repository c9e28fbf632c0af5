#pragma once
// The voucher's letter and the book that numbers it: the first form of the numbering that the
// header asks for when its voucher type is chosen (the save's own number check comes later).
//
// Books are the rows of V_TA_CPTE of a type (one per TALONARIO): `Letras` lists the letters a
// book serves; for each letter L the columns L_SUC_DEFAULT (point of sale), L_NRO_DESDE,
// L_NRO_HASTA (its range) and L_ULTIMO_NRO (the number it issues next; 0 in a new book, which
// issues 1). UNEGOCIO empty or Null: a book for every business unit.
#include <QDate>
#include <QString>

namespace data {
class DB_Dll;
}

namespace voucher {

// The voucher letter from the company's and the customer's VAT conditions: "C" when the
// company is not a registered taxpayer (condition 1); otherwise "A" for a registered customer,
// for a single-tax customer (5) "A" from 01/07/2021 on and "B" before, "B" for any other.
QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente, const QDate& fecha);

struct LibroComprobante {
  bool encontrado = false;   // a book of the type was found
  bool agotado = false;      // every book of the type for the letter is used up
  int talonario = 0;
  QString letra;             // the letter the number belongs to
  QString sucursal;          // "0000"
  QString numero;            // "00000000"
  bool modificaNumeracion = true;
};

// The book of `tipo` for `letra` in the business unit (blank: any): the unit's own books before
// the books of every unit, then by TALONARIO; a book that does not serve the letter gives its
// first letter; a used-up book (next number not below its highest) is skipped. Every value
// reaches the SQL through the literal builder.
LibroComprobante ElegirLibro(data::DB_Dll& db, const QString& tipo, const QString& letra, const QString& unegocio);

}  // namespace voucher
