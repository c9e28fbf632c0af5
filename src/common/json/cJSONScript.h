#pragma once
// cJSONScript: runs a small script written as JSON and returns the text it produces.
//
// A script is a JSON array; each entry is a text (output as it is), null (outputs "null") or an
// object, whose members are commands run in order, the member's name (letter case ignored)
// naming the command and its value giving the arguments:
//   "alert"  {message, title}                  information box, no output
//   "input"  {prompt, title, default}          input box, outputs the text typed
//   "switch" {case, items: [{case, return}], default}
//   "set"    {name, value}   /   "get" {name, default}
//   "if"     {value1, value2, type: eq|gt|lt|gte|lte, true, false}
//   "return" text
//   any other name: "<%" NAME "(" arguments ")%>", the arguments being the text, or the values
//   of the object's members joined by ",".
// Every argument is itself evaluated as a script value. A script that is not JSON shows the
// reader's error text in a box titled "Parser Error" and outputs nothing. Evaluation nested more
// than 41 levels deep gives "ERROR: Nesting level exceeded." at that level.
//
// Boxes go through the operator port (ui::Operador): the one given, or the current one.
#include <QHash>
#include <QString>

#include "common/json/JSON.h"

namespace ui {
class Operador;
}

namespace common {

class cJSONScript {
 public:
  explicit cJSONScript(ui::Operador* operador = nullptr) : operador_(operador) {}

  QString Eval(const QString& script);
  QString ExecCommand(const JSON::Valor& valor);

  // The values stored by "set", kept for the life of the object.
  const QHash<QString, QString>& VariablesScript() const { return variables_; }
  int NivelAnidamiento() const { return nivel_; }

 private:
  QString Comando(const QString& nombre, const JSON::Valor& argumentos);
  ui::Operador& Operador() const;

  ui::Operador* operador_;
  QHash<QString, QString> variables_;
  int nivel_ = 0;
};

}  // namespace common
