#pragma once
// JSON reader: turns the answers of web services into values that callers navigate by key and
// by position. A reader only; the program writes the JSON it sends by concatenation.
//
// It is lenient, as the answers it reads need: keys with double quotes, single quotes or none;
// strings in double or single quotes; a missing comma between members or items; "//" and "/*"
// comments, "(" and ")" between tokens; text after the top-level value is ignored. What it
// cannot read it reports in an error text, one message per fault, each ended by CR LF, and it
// returns what it had built up to the fault. A text that starts (after blanks and comments) with
// neither "{" nor "[" gives no value and the error text "Invalid JSON".
//
// Values:
//  - object -> Diccionario: keys compared case-sensitively, kept in the order read; a repeated
//    key keeps its first value;
//  - array  -> Lista, read by position from 1;
//  - string -> text; true/false -> Boolean; null -> Null (not an empty text);
//  - number -> Decimal (28-29 significant digits), read with "." whatever the regional settings.
// Objects and arrays are shared (copying a Valor copies the reference), as the runtime's
// dictionaries and collections are.
//
// Nesting deeper than kProfundidadMaxima levels is a fault of the value at that depth.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

#include "common/Decimal.h"
#include "platform/vb/Variant.h"


namespace JSON {

using common::Decimal;

class Diccionario;
class Lista;

inline constexpr int kProfundidadMaxima = 200;

class Valor {
 public:
  enum class Tipo { Vacio, Nulo, Logico, Numero, Texto, Diccionario, Lista };

  Valor() = default;  // no value (Empty)
  static Valor Nulo();
  Valor(bool v) : v_(v) {}
  Valor(const Decimal& v) : v_(v) {}
  Valor(const QString& v) : v_(v) {}
  Valor(const char* v) : v_(QString::fromUtf8(v)) {}
  Valor(std::shared_ptr<Diccionario> v);
  Valor(std::shared_ptr<Lista> v);

  Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
  bool EsVacio() const { return tipo() == Tipo::Vacio; }
  bool EsNulo() const { return tipo() == Tipo::Nulo; }
  bool EsLogico() const { return tipo() == Tipo::Logico; }
  bool EsNumero() const { return tipo() == Tipo::Numero; }
  bool EsTexto() const { return tipo() == Tipo::Texto; }
  bool EsDiccionario() const { return tipo() == Tipo::Diccionario; }
  bool EsLista() const { return tipo() == Tipo::Lista; }
  // An object or an array (what JSON.Parse returns when the text could be read).
  bool EsObjeto() const { return EsDiccionario() || EsLista(); }

  // Direct access; each raises error 13 (Type mismatch) when the value is of another kind.
  bool ALogico() const;
  const Decimal& ANumero() const;
  const QString& ATexto() const;
  Diccionario& ADiccionario() const;
  Lista& ALista() const;
  std::shared_ptr<Diccionario> DiccionarioCompartido() const;
  std::shared_ptr<Lista> ListaCompartida() const;

  // The value as text: texts as they are, numbers with the regional decimal separator,
  // Booleans "True"/"False"; Empty, Null, objects and arrays give "".
  QString Texto() const;
  // The value as the runtime's Variant: Empty, Null, Boolean, String; numbers as Currency when
  // they fit with four decimals exactly, else as Double. Objects and arrays give Empty.
  vb::Variant AVariant() const;

  // Navigation that never fails: the member of a dictionary (Empty when missing or when this is
  // no dictionary), the item of a list by position from 1 (Empty outside the list or when this is
  // no list), the member count of a dictionary or the item count of a list (0 otherwise).
  Valor operator[](const QString& clave) const;
  Valor operator[](const char* clave) const { return (*this)[QString::fromUtf8(clave)]; }
  Valor operator[](int posicion) const;
  int Count() const;
  bool Exists(const QString& clave) const;

 private:
  struct NuloTag {
    bool operator==(const NuloTag&) const = default;
  };
  using Dato = std::variant<std::monostate, NuloTag, bool, Decimal, QString, std::shared_ptr<Diccionario>,
                            std::shared_ptr<Lista>>;
  Dato v_;
};

class Diccionario {
 public:
  int Count() const { return static_cast<int>(claves_.size()); }
  bool Exists(const QString& clave) const;
  // The member's value; Empty when there is no such key.
  Valor Item(const QString& clave) const;
  // Adds a member; a key already present raises error 457.
  void Add(const QString& clave, const Valor& valor);
  // Sets a member, adding it when missing.
  void Set(const QString& clave, const Valor& valor);
  const QStringList& Keys() const { return claves_; }
  QList<Valor> Items() const;

 private:
  QStringList claves_;
  QList<Valor> valores_;
  QHash<QString, qsizetype> indice_;
};

class Lista {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The item at a position from 1; outside the list raises error 9 (Subscript out of range).
  Valor Item(int posicion) const;
  void Add(const Valor& valor) { items_.append(valor); }
  const QList<Valor>& Items() const { return items_; }

 private:
  QList<Valor> items_;
};

// Reads a JSON text; errores (when given) receives the error text of this reading.
Valor Parse(const QString& texto, QString* errores = nullptr);

// The reader with its error text kept until the next reading, for callers that check it apart:
//   JSON::Lector json; auto v = json.Parse(texto); if (!json.ParserErrors().isEmpty()) ...
class Lector {
 public:
  Valor Parse(const QString& texto) { return JSON::Parse(texto, &errores_); }
  const QString& ParserErrors() const { return errores_; }

 private:
  QString errores_;
};

}  // namespace JSON
