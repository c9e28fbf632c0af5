/*
 * Computes the answer to a two-number challenge from the installation's four-digit secret and
 * compares a typed reply with it. The secret is read from the shared session state at each call,
 * so a changed setting counts at the next check. An unusable secret travels through the
 * calculation as an empty text, which the check turns into a message and a refusal.
 */
#include "session/Autorizacion.h"

#include <cstdlib>

#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

int Digito(const QString& texto, int posicion) {
  if (posicion >= texto.size()) return 0;
  const QChar c = texto.at(posicion);
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

bool SecretoValido(const QString& secreto) {
  if (secreto.size() != 4) return false;
  for (const QChar c : secreto) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

// With challenge 7302 and secret 1234 the differences are 6, 1, 3 and 2, so the part is "6132".
QString Parte(const QString& desafio, const QString& secreto) {
  QString r;
  for (int i = 0; i < 4; ++i) r += QString::number(std::abs(Digito(desafio, i) - Digito(secreto, i)));
  return r;
}

}  // namespace

bool ClaveAutorizacionConfigurada() { return SecretoValido(Estado().Instalacion.ClaveAutorizacion); }

QString CalculaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2, const QString& secreto) {
  if (!SecretoValido(secreto)) return QString();
  return Parte(Desafio2, secreto) + QStringLiteral("-") + Parte(Desafio1, secreto);
}

QString CalculaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2) {
  return CalculaClaveAutorizacion(Desafio1, Desafio2, Estado().Instalacion.ClaveAutorizacion);
}

QString MensajeSinClaveAutorizacion() {
  return QStringLiteral("La autorizacion manual no esta disponible: la clave de autorizacion de supervisor no esta "
                        "configurada en esta instalacion.");
}

bool VerificaClaveAutorizacion(const QString& Desafio1, const QString& Desafio2, const QString& Respuesta) {
  const QString esperada = CalculaClaveAutorizacion(Desafio1, Desafio2);
  // A computed answer has nine characters (four digits, dash, four digits), so empty can only mean
  // an unusable secret. Leaving here keeps an empty reply from matching an empty expectation.
  if (esperada.isEmpty()) {
    ui::Operador::Actual().MsgBox(MensajeSinClaveAutorizacion(), ui::vbExclamation + ui::vbOKOnly,
                                  QStringLiteral("Atencion"));
    return false;
  }
  return esperada.compare(Respuesta, Qt::CaseInsensitive) == 0;
}

}  // namespace ModGlobal
