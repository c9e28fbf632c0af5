/*
 * Passes a printable typed character through util::FiltraTecla and reports whether the caller
 * should consider the key handled.
 */
#include "cash/widgets/TecladoCaja.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/util/widgets/Controles.h"

namespace cash {

bool FiltraCaracter(QLineEdit* caja, const QKeyEvent* tecla) {
  if (tecla->text().isEmpty() || !tecla->text().at(0).isPrint()) return false;
  const int tecleado = tecla->text().at(0).unicode();
  int caracter = tecleado;
  util::FiltraTecla(caja, caracter);
  if (caracter == tecleado) return false;
  // A code of zero means the key is dropped, so nothing is inserted.
  if (caracter != 0) caja->insert(QString(QChar(caracter)));
  return true;
}

}  // namespace cash
