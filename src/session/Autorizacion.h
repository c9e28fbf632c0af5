#pragma once
// The supervisor authorisation code: the approval-request window shows a challenge of two
// four-digit numbers, and the answer the supervisor reads out approves the requests manually.
//
// The code rests on a secret of four digits, an installation setting (AjustesInstalacion::
// ClaveAutorizacion) with no built-in value: while it is not set, no answer is computed and
// manual approval is refused.
#include <QString>

namespace ModGlobal {

// Whether the installation's secret is set (four digits).
bool ClaveAutorizacionConfigurada();

// The expected answer of a challenge: the part of Desafio2, "-", the part of Desafio1; each part
// is, position by position, |digit of the challenge - digit of the secret| (a missing or
// non-digit character counts as 0). "" while the secret is not set.
QString CalculaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2);
// The same with a given secret.
QString CalculaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2, const QString& secreto);

// What the approval window does with a typed answer: false, after telling the operator why, while
// the secret is not set; otherwise whether the answer equals the expected one (letter case
// ignored).
bool VerificaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2, const QString& Respuesta);

// The message shown while the secret is not set.
QString MensajeSinClaveAutorizacion();

}  // namespace ModGlobal
