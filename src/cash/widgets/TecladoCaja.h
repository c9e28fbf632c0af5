#pragma once
// The typed-character filter of the cash register's entry fields: the utility library's filter
// for the field (a date field takes digits and "/", "-" and "." becoming "/"), applied to a key
// press. true when the filter took the key (dropped it or typed its own character instead).
class QKeyEvent;
class QLineEdit;

namespace cash {

bool FiltraCaracter(QLineEdit* caja, const QKeyEvent* tecla);

}  // namespace cash
