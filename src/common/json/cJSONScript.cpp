#include "common/json/cJSONScript.h"

#include <QStringList>

#include "common/json/cStringBuilder.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Regional.h"

namespace common {

namespace {

const QString kAnidamientoExcedido = QStringLiteral("ERROR: Nesting level exceeded.");
constexpr int kNivelMaximo = 40;

// The name under which "set" and "get" keep a value: the member as written, not evaluated.
QString NombreVariable(const JSON::Valor& v) { return v.EsTexto() ? v.ATexto() : v.Texto(); }

}  // namespace

ui::Operador& cJSONScript::Operador() const { return operador_ ? *operador_ : ui::Operador::Actual(); }

QString cJSONScript::Eval(const QString& script) {
  QString errores;
  const JSON::Valor raiz = JSON::Parse(script, &errores);
  cStringBuilder salida;
  if (errores.isEmpty() && raiz.EsObjeto()) {
    if (raiz.EsLista()) {
      for (const JSON::Valor& entrada : raiz.ALista().Items()) {
        // Texts, null and objects make a script; other entries give nothing.
        if (entrada.EsNulo()) salida.Append(QStringLiteral("null"));
        else if (entrada.EsTexto()) salida.Append(entrada.ATexto());
        else if (entrada.EsDiccionario()) salida.Append(ExecCommand(entrada));
      }
    } else {
      // A lone object is a script of one entry.
      salida.Append(ExecCommand(raiz));
    }
  } else {
    Operador().MsgBox(errores, ui::vbExclamation, QStringLiteral("Parser Error"));
  }
  return salida.toString();
}

QString cJSONScript::ExecCommand(const JSON::Valor& valor) {
  if (nivel_ > kNivelMaximo) return kAnidamientoExcedido;
  struct Nivel {
    explicit Nivel(int& n) : n_(n) { ++n_; }
    ~Nivel() { --n_; }
    int& n_;
  } nivel(nivel_);

  using T = JSON::Valor::Tipo;
  switch (valor.tipo()) {
    case T::Nulo: return QStringLiteral("null");
    case T::Texto: return valor.ATexto();
    case T::Logico: return valor.ALogico() ? QStringLiteral("true") : QStringLiteral("false");
    case T::Numero:
      return valor.ANumero().Texto(vb::Regional().decimalSeparator).replace(QLatin1Char(','), QLatin1Char('.'));
    case T::Lista: {
      cStringBuilder salida;
      for (const JSON::Valor& item : valor.ALista().Items()) salida.Append(ExecCommand(item));
      return salida.toString();
    }
    case T::Diccionario: {
      cStringBuilder salida;
      const JSON::Diccionario& d = valor.ADiccionario();
      for (const QString& clave : d.Keys()) salida.Append(Comando(clave, d.Item(clave)));
      return salida.toString();
    }
    default: return QString();
  }
}

QString cJSONScript::Comando(const QString& nombre, const JSON::Valor& argumentos) {
  const QString n = nombre.toLower();
  auto arg = [&](const char* clave) { return ExecCommand(argumentos[clave]); };

  if (n == QLatin1String("alert")) {
    const QString mensaje = arg("message");
    const QString titulo = arg("title");
    Operador().MsgBox(mensaje, ui::vbInformation, titulo);
    return QString();
  }
  if (n == QLatin1String("input")) {
    const QString prompt = arg("prompt");
    const QString titulo = arg("title");
    const QString predeterminado = arg("default");
    return Operador().InputBox(prompt, titulo, predeterminado);
  }
  if (n == QLatin1String("switch")) {
    const QString caso = arg("case").toLower();
    const JSON::Valor items = argumentos["items"];
    for (int i = 1; i <= items.Count(); ++i) {
      const JSON::Valor item = items[i];
      if (ExecCommand(item["case"]).toLower() == caso) return ExecCommand(item["return"]);
    }
    return arg("default");
  }
  if (n == QLatin1String("set")) {
    variables_.insert(NombreVariable(argumentos["name"]), arg("value"));
    return QString();
  }
  if (n == QLatin1String("get")) {
    const QString v = variables_.value(NombreVariable(argumentos["name"]));
    return v.isEmpty() ? arg("default") : v;
  }
  if (n == QLatin1String("if")) {
    const QString a = arg("value1");
    const QString b = arg("value2");
    const QString tipo = arg("type").toLower();
    bool cumple = false;
    if (tipo == QLatin1String("eq")) cumple = a.toLower() == b.toLower();
    else if (tipo == QLatin1String("gt")) cumple = a > b;
    else if (tipo == QLatin1String("lt")) cumple = a < b;
    else if (tipo == QLatin1String("gte")) cumple = a >= b;
    else if (tipo == QLatin1String("lte")) cumple = a <= b;
    return cumple ? arg("true") : arg("false");
  }
  if (n == QLatin1String("return")) return ExecCommand(argumentos);

  // A command this evaluator does not know: a placeholder for whoever reads the output.
  QString lista;
  if (argumentos.EsDiccionario()) {
    QStringList valores;
    for (const JSON::Valor& v : argumentos.ADiccionario().Items()) valores.append(ExecCommand(v));
    lista = valores.join(QLatin1Char(','));
  } else {
    lista = ExecCommand(argumentos);
  }
  return QStringLiteral("<%") + nombre.toUpper() + QLatin1Char('(') + lista + QStringLiteral(")%>");
}

}  // namespace common
