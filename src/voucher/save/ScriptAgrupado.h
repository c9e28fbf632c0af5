#pragma once
// The save's script with the rows of one table inserted together. A voucher's script inserts
// each of its lines, stock rows and journal lines with a statement of its own; the server parses,
// plans and runs each, which makes the script of a long voucher the longest part of its
// transaction, while the other workstations wait for the book's turn. Consecutive statements
// "INSERT INTO <table> (<columns>) VALUES (<row>)" of the same table and columns become one
// statement with their rows in the same order (at most kFilasPorInsercion), which stores the same
// rows. Everything else stays as it is, character by character: a statement that is not one such
// insertion on a line of its own, a statement that follows a condition (IF, ELSE, WHILE: a single
// statement may be all the condition covers) or anything but an insertion, update or deletion, the
// line breaks between statements; a script with comments is left whole.
#include <QString>
#include <QStringList>

namespace voucher::grabacion {

inline constexpr int kFilasPorInsercion = 100;

// `antes` and `despues` are written before and after the grouped script as they are, without
// being read: the text that opens and closes the transaction goes into the same buffer instead
// of into a copy of the whole.
QString AgrupaInserciones(const QString& script, QStringView antes = {}, QStringView despues = {});

// The sentences as the save's script writes them: each after a line break of its own; between
// `antes` and `despues`, in one buffer.
QString SentenciasDelScript(const QStringList& sentencias, QStringView antes = {}, QStringView despues = {});

}  // namespace voucher::grabacion
