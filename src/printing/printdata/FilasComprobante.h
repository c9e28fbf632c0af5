#pragma once
// The steps the builder's own sections share (header-observation row, footer row, the
// voucher-wide texts, the images row): the condition of the voucher's rows, its
// observation texts, a text row written through an updatable recordset when it holds an
// apostrophe.
#include <QString>
#include <functional>

#include "printing/printdata/DatosImpresion.h"

namespace printing {

// Runs a step of the build; a failure inside it (a recordset's, a conversion's) is passed over.
void PasaPorAlto(const std::function<void()>& paso);

// " WHERE USUARIO = '..' AND TC = '..' AND IDCOMPROBANTE = '..' AND IDCOMPLEMENTO = n": the rows
// of the voucher being filled that this workstation wrote.
QString CondicionFilas(const DatosImpresion& d);

// The Observacion of the first observation row of the voucher that `filtro` (" AND Tipo_Obs =
// 'EN' ") selects, as stored; nullopt-like: `hay` false when there is none.
QString ObservacionComprobante(const DatosImpresion& d, const QString& filtro, bool& hay);

// Writes `texto` into `campo` of every row of `consulta` (an updatable recordset), saving each.
void GrabaTextoEnFilas(const DatosImpresion& d, const QString& consulta, const QString& campo, const QString& texto);

// One row of the voucher with an empty Tipo and `texto` in `campo` (Encabezado, PieDePagina). A
// text that holds an apostrophe is written after the row, through the row read back by its
// identity.
void AgregaFilaTexto(const DatosImpresion& d, const QString& campo, const QString& texto);

}  // namespace printing
