#pragma once
// Argentine tax ids (CUIT, CUIL) and the document types that carry them.
//
// The document-type table TA_TIPODOCUMENTO names a type CUIT when its description, trimmed and
// in capitals, is "CUIT.", "CUIT", "C.U.I.T." or "C.U.I.T"; CUIL when it is one of the same forms
// of "CUIL". Only numbers of those types are checked; any other type accepts any number.
//
// The check digit rule is the tax authority's, written as one sum: with "-", "/", "." and blanks
// removed, the number must have 11 to 13 characters and its digits, weighted 5 4 3 2 7 6 5 4 3 2 1
// from the left (other characters skipped, digits after the eleventh weighing 0), must add up to
// a multiple of 11.
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace ModGlobal {

// The number passes the check digit rule.
bool CuitValido(const QString& numero);

// A document-type description of the CUIT type (the four CUIT forms).
bool EsDescripcionCUIT(const QString& descripcion);
// A description of the CUIT or the CUIL type (the eight forms).
bool EsDescripcionCUITCUIL(const QString& descripcion);

// The number is acceptable for a document type of that description: any number for a type that
// is neither CUIT nor CUIL (also an empty one), otherwise CuitValido.
bool ValidaCUITSegunDescripcion(const QString& numero, const QString& descripcionTipo);

// The code of the first row (in the order given) whose description is of the CUIT type, trimmed;
// empty when none. The rows are (Codigo, Descripcion) of TA_TIPODOCUMENTO.
QString CodigoCUITEntre(const QList<QPair<QString, QString>>& tipos);

// The document types of TA_TIPODOCUMENTO as the checks read them: the description of a code
// (nullopt when no row has it, or when the lookup failed) and all (Codigo, Descripcion) rows in
// the order the table returns them. The database layer provides the real one.
class TiposDocumento {
 public:
  virtual ~TiposDocumento() = default;
  virtual std::optional<QString> Descripcion(const QString& codigo) = 0;
  virtual QList<QPair<QString, QString>> Todos() = 0;
};

// The type of that code is CUIT or CUIL (false when the code has no row).
bool EsTipoDocumentoCUIT(const QString& codigo, TiposDocumento& tipos);
// The number is acceptable for the document type of that code.
bool ValidaCUIT(const QString& numero, const QString& codigoTipo, TiposDocumento& tipos);
// The code of the CUIT type (the CUIL forms do not count), or an empty text.
QString CodigoTipoDocumentoCUIT(TiposDocumento& tipos);

}  // namespace ModGlobal
