#pragma once
// The first free numeric article code, for an article created from a bar code no article has.
#include <QString>

namespace ModGlobal {

// The free code, trimmed and formatted as new codes are written; empty when none was found, and
// then the session's ErrorCodigoLibre tells why. `Desde`: the number after which to search (a
// negative one counts as 0).
QString BuscaCodigoLibre(double Desde = 0);
// The scan behind it: the numeric codes stored with a leading blank, in order; the first free
// number in a gap (at most 1000 candidates in gaps), else after the highest code (at most 2000
// candidates in all). `Desde` 0 or less: no start number.
QString RecorreCodigos(double Desde);
// The number as a new article code: a whole number, padded with zeros on the left to
// "ART_AnchoCodigo" when "ART_RellenarCodigo" is "SI".
QString FormateaCodigoNuevo(double Numero);
// Whether the code is taken in its stored form or as written (an empty code, or one that could
// not be counted, counts as taken).
bool CodigoOcupado(const QString& Codigo);

}  // namespace ModGlobal
