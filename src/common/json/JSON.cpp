/*
 * Parses a JSON text by recursive descent and implements the value types that the result is made
 * of. Parse makes one LectorJson, whose readers share a single position: LeeObjeto and LeeLista
 * call LeeValor for their contents, and LeeValor calls them back for nested objects and arrays. A
 * fault is either appended to the error text directly or raised as a VbError, which the innermost
 * enclosing object or list catches, records and answers by ending with what it already holds.
 * Valor then gives callers two styles of access: conversions that raise on the wrong kind, and
 * navigation that yields an empty value instead.
 */
#include "common/json/JSON.h"

#include "common/json/cStringBuilder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"

namespace JSON {

using common::cStringBuilder;

namespace {

constexpr int kErrClaveRepetida = 457;
const QString kTextoClaveRepetida = QStringLiteral("This key is already associated with an element of this collection");
constexpr int kErrAnidamiento = 28;
const QString kTextoAnidamiento = QStringLiteral("Out of stack space");
const QString kFinLinea = QStringLiteral("\r\n");
// Messages quote the text read; a quote of "the rest of the text" stops after this many
// characters, so that a long answer full of faults cannot fill the memory with its messages.
constexpr qsizetype kLargoCita = 1024;

// Serves one reading: the position and the error text are never reset, so a second text needs a
// new reader.
class LectorJson {
 public:
  explicit LectorJson(const QString& texto) : s_(texto), n_(texto.size()) {}

  QString errores;

  Valor Leer() {
    SaltaBlancos();
    if (pos_ < n_ && s_[pos_] == QLatin1Char('{')) return Valor(LeeObjeto());
    if (pos_ < n_ && s_[pos_] == QLatin1Char('[')) return Valor(LeeLista());
    errores = QStringLiteral("Invalid JSON");
    return Valor();
  }

 private:
  // Held by reference, so the text must outlive the reader and stay unchanged while it runs; n_ is
  // its length taken once at construction.
  const QString& s_;
  const qsizetype n_;
  // Index from 0 of the next unread character. It equals n_ at the end of the text, so it is
  // compared with n_ before s_ is indexed.
  qsizetype pos_ = 0;
  int profundidad_ = 0;

  // Messages count characters from 1, so index 0 is reported as position 1.
  QString Posicion() const { return QString::number(pos_ + 1); }
  QString Resto() const { return s_.mid(pos_, kLargoCita); }
  QString Siguientes20() const { return s_.mid(pos_, 20); }
  QString Ultimos20() const { return s_.right(20); }
  void Error(const QString& mensaje) { errores += mensaje + kFinLinea; }

  // Blanks, line ends, "(" and ")", and "//" and "/*" comments between tokens.
  void SaltaBlancos() {
    // Kept across characters because a comment mark takes two: in "//" the first "/" only sets
    // this flag, and the second one finds it set and opens the comment.
    bool pendiente = false;  // the previous character was "/" or "*"
    bool enComentario = false;
    bool bloque = false;  // inside a "/*" comment
    while (pos_ < n_) {
      const QChar c = s_[pos_];
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        if (!bloque) {
          pendiente = false;
          enComentario = false;
        }
      } else if (c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char('(') || c == QLatin1Char(')')) {
        // skipped
      } else if (c == QLatin1Char('/')) {
        if (!bloque) {
          if (pendiente) {
            pendiente = false;
            enComentario = true;
          } else {
            pendiente = true;
            enComentario = false;
          }
        } else if (pendiente) {
          pendiente = false;
          enComentario = false;
          bloque = false;
        }
      } else if (c == QLatin1Char('*')) {
        if (pendiente) {
          pendiente = false;
          enComentario = true;
          bloque = true;
        } else {
          pendiente = true;
        }
      } else if (!enComentario) {
        // The first character of a token is left unread, so the caller can choose its reader by
        // looking at s_[pos_].
        return;
      }
      ++pos_;
    }
  }

  // Counts one nesting level for as long as it lives, so leaving by return or by exception gives
  // the level back. The top-level object or array is read straight from Leer and is not counted:
  // with a limit of 200, the 201st level below it raises.
  struct Entrar {
    explicit Entrar(LectorJson& l) : l_(l) {
      if (++l_.profundidad_ > kProfundidadMaxima) {
        // The destructor does not run for an object whose constructor throws, so the level has to
        // be given back here.
        --l_.profundidad_;
        vb::Raise(kErrAnidamiento, QString(), kTextoAnidamiento);
      }
    }
    ~Entrar() { --l_.profundidad_; }
    LectorJson& l_;
  };

  // A value; literalInvalido is set when a word that should be true, false or null is not.
  Valor LeeValor(bool& literalInvalido) {
    SaltaBlancos();
    // At the end of the text c is the null character, which matches no case and goes to LeeNumero
    // with nothing to read.
    const QChar c = pos_ < n_ ? s_[pos_] : QChar();
    switch (c.unicode()) {
      case '{': {
        Entrar entrar(*this);
        return Valor(LeeObjeto());
      }
      case '[': {
        Entrar entrar(*this);
        return Valor(LeeLista());
      }
      case '"':
      case '\'': return Valor(LeeTexto());
      case 't':
      case 'f': {
        bool valido = true;
        const bool v = LeeLogico(valido);
        literalInvalido = !valido;
        return Valor(v);
      }
      case 'n': {
        bool valido = true;
        Valor v = LeeNulo(valido);
        literalInvalido = !valido;
        return v;
      }
      // Anything that starts no other kind of value is tried as a number, so an unknown character
      // ends up as a type mismatch raised by LeeNumero.
      default: return Valor(LeeNumero());
    }
  }

  std::shared_ptr<Diccionario> LeeObjeto() {
    auto dic = std::make_shared<Diccionario>();
    SaltaBlancos();
    if (pos_ >= n_ || s_[pos_] != QLatin1Char('{')) {
      Error(QStringLiteral("Invalid Object at position ") + Posicion() + QStringLiteral(" : ") + Resto());
      return dic;
    }
    ++pos_;
    for (;;) {
      SaltaBlancos();
      if (pos_ < n_ && s_[pos_] == QLatin1Char('}')) {
        ++pos_;
        return dic;
      }
      // The comma is skipped when present but not required: {"a":1 "b":2} gives both members.
      if (pos_ < n_ && s_[pos_] == QLatin1Char(',')) {
        ++pos_;
        SaltaBlancos();
      } else if (pos_ >= n_) {
        Error(QStringLiteral("Missing '}': ") + Ultimos20());
        return dic;
      }
      const QString clave = LeeClave();
      try {
        bool literalInvalido = false;
        const Valor v = LeeValor(literalInvalido);
        // A repeated key raises here, after its value has been read. The handler below records the
        // fault and ends the object, so the first value stays.
        dic->Add(clave, v);
      } catch (const vb::VbError& e) {
        Error(e.Description() + QStringLiteral(": ") + clave);
        return dic;
      }
    }
  }

  std::shared_ptr<Lista> LeeLista() {
    auto lista = std::make_shared<Lista>();
    SaltaBlancos();
    if (pos_ >= n_ || s_[pos_] != QLatin1Char('[')) {
      Error(QStringLiteral("Invalid Array at position ") + Posicion() + QStringLiteral(" : ") + Siguientes20());
      return lista;
    }
    ++pos_;
    for (;;) {
      SaltaBlancos();
      if (pos_ < n_ && s_[pos_] == QLatin1Char(']')) {
        ++pos_;
        return lista;
      }
      if (pos_ < n_ && s_[pos_] == QLatin1Char(',')) {
        ++pos_;
        SaltaBlancos();
      } else if (pos_ >= n_) {
        Error(QStringLiteral("Missing ']': ") + Ultimos20());
        return lista;
      }
      try {
        // Without this flag the loop would read the same bad word for ever, since the position
        // stays on it. The value LeeValor gave for it (False or Empty) remains as the last item.
        bool literalInvalido = false;
        lista->Add(LeeValor(literalInvalido));
        // The word was recorded as a fault and the position did not move: the list ends here.
        if (literalInvalido) return lista;
      } catch (const vb::VbError& e) {
        Error(e.Description() + QStringLiteral(": ") + Siguientes20());
        return lista;
      }
    }
  }

  // A key in double quotes, single quotes or none, up to its ":".
  QString LeeClave() {
    SaltaBlancos();
    QString clave;
    bool dobles = false;
    bool simples = false;
    while (pos_ < n_) {
      const QChar c = s_[pos_];
      if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        // Picks the flag for the kind of quote just read and flips it: the first such quote opens,
        // the next one closes.
        bool& abierta = c == QLatin1Char('"') ? dobles : simples;
        abierta = !abierta;
        ++pos_;
        if (!abierta) {
          SaltaBlancos();
          // The ":" is only checked here, not consumed; the next turn of the loop takes it and
          // returns the key.
          if (pos_ >= n_ || s_[pos_] != QLatin1Char(':')) {
            Error(QStringLiteral("Invalid Key at position ") + Posicion() + QStringLiteral(" : ") + clave);
            return clave;
          }
        }
        continue;
      }
      ++pos_;
      // Only a ":" outside quotes ends the key, so "a:b":1 gives the key a:b.
      if (c == QLatin1Char(':') && !dobles && !simples) return clave;
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char(' ')) continue;
      clave += c;
    }
    return clave;
  }

  // Value of one hexadecimal digit, or -1 for any other character. The explicit ranges accept
  // ASCII digits only.
  static int Hex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
  }

  QString LeeTexto() {
    SaltaBlancos();
    // LeeValor calls this only when it has seen a quote at the current position, so the index is
    // in range. The string ends at the same kind of quote, and the other kind is ordinary text
    // inside it.
    const QChar comilla = s_[pos_];
    ++pos_;
    cStringBuilder texto;
    while (pos_ < n_) {
      const QChar c = s_[pos_];
      if (c == comilla) {
        ++pos_;
        return texto.toString();
      }
      if (c != QLatin1Char('\\')) {
        texto.Append(c);
        ++pos_;
        continue;
      }
      ++pos_;
      // A backslash that is the last character of the text is dropped.
      if (pos_ >= n_) break;
      const QChar e = s_[pos_];
      switch (e.unicode()) {
        case 'b': texto.Append(QChar(8)); break;
        case 'f': texto.Append(QChar(12)); break;
        case 'n': texto.Append(QChar(10)); break;
        case 'r': texto.Append(QChar(13)); break;
        case 't': texto.Append(QChar(9)); break;
        case 'u': {
          int codigo = 0;
          for (qsizetype k = 1; k <= 4; ++k) {
            const int d = pos_ + k < n_ ? Hex(s_[pos_ + k]) : -1;
            if (d < 0) vb::Raise(vb::ErrTypeMismatch);
            codigo = codigo * 16 + d;
          }
          texto.Append(QChar(static_cast<char16_t>(codigo)));
          // Stops on the last digit; the increment after the switch steps past it, as it does for
          // the one-letter escapes.
          pos_ += 4;
          break;
        }
        default: texto.Append(e); break;  // \" \\ \/ \' and any other character: itself
      }
      ++pos_;
    }
    return texto.toString();  // a string that is not closed ends with the text
  }

  Decimal LeeNumero() {
    SaltaBlancos();
    static const QString kCaracteres = QStringLiteral("+-0123456789.eE");
    // Takes the longest run of characters that can occur in a number and leaves its validity to
    // LeerInvariante: "1-2" is one run, not two numbers. The run may be empty.
    const qsizetype inicio = pos_;
    while (pos_ < n_ && kCaracteres.contains(s_[pos_])) ++pos_;
    const auto d = Decimal::LeerInvariante(QStringView(s_).mid(inicio, pos_ - inicio));
    if (!d) vb::Raise(vb::ErrTypeMismatch);
    return *d;
  }

  // Compares only the start of the remaining text. On failure the position does not move and
  // valido is set to false; it is never set to true here, so the caller must do that first.
  bool LeeLogico(bool& valido) {
    const QStringView resto = QStringView(s_).mid(pos_);
    if (resto.startsWith(QLatin1String("true"))) {
      pos_ += 4;
      return true;
    }
    if (resto.startsWith(QLatin1String("false"))) {
      pos_ += 5;
      return false;
    }
    Error(QStringLiteral("Invalid Boolean at position ") + Posicion() + QStringLiteral(" : ") + Resto());
    valido = false;
    return false;
  }

  Valor LeeNulo(bool& valido) {
    if (QStringView(s_).mid(pos_).startsWith(QLatin1String("null"))) {
      pos_ += 4;
      return Valor::Nulo();
    }
    Error(QStringLiteral("Invalid null value at position ") + Posicion() + QStringLiteral(" : ") + Resto());
    valido = false;
    return Valor();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------

Valor Parse(const QString& texto, QString* errores) {
  LectorJson lector(texto);
  Valor resultado;
  try {
    resultado = lector.Leer();
  } catch (const vb::VbError&) {
    // A fault that escapes the readers ends the parse with an empty value; what was found wrong is in the
    // parser's error text.
    resultado = Valor();
  }
  // Assigned rather than appended, so each reading replaces the caller's earlier text, and one
  // without faults leaves it empty.
  if (errores) *errores = lector.errores;
  return resultado;
}

// ---------------------------------------------------------------------------------------------
// Values

Valor Valor::Nulo() {
  Valor v;
  // tipo() is the index of the variant's alternative cast to Tipo, so the alternatives of Dato and
  // the names in Tipo must keep the same order.
  v.v_ = NuloTag{};
  return v;
}

// The pointer must not be null: the kind depends only on the pointer's type, and Count, Exists and
// operator[] dereference it without a test.
Valor::Valor(std::shared_ptr<Diccionario> v) : v_(std::move(v)) {}
Valor::Valor(std::shared_ptr<Lista> v) : v_(std::move(v)) {}

bool Valor::ALogico() const {
  if (!EsLogico()) vb::Raise(vb::ErrTypeMismatch);
  return std::get<bool>(v_);
}

// The reference points into this Valor, so it must not be kept beyond the life of a temporary such
// as the result of operator[]. The same holds for ATexto.
const Decimal& Valor::ANumero() const {
  if (!EsNumero()) vb::Raise(vb::ErrTypeMismatch);
  return std::get<Decimal>(v_);
}

const QString& Valor::ATexto() const {
  if (!EsTexto()) vb::Raise(vb::ErrTypeMismatch);
  return std::get<QString>(v_);
}

// The reference stays valid after the temporary pointer is gone because this Valor still owns the
// object. Changes made through it are seen by every copy of the Valor.
Diccionario& Valor::ADiccionario() const { return *DiccionarioCompartido(); }
Lista& Valor::ALista() const { return *ListaCompartida(); }

std::shared_ptr<Diccionario> Valor::DiccionarioCompartido() const {
  if (!EsDiccionario()) vb::Raise(vb::ErrTypeMismatch);
  return std::get<std::shared_ptr<Diccionario>>(v_);
}

std::shared_ptr<Lista> Valor::ListaCompartida() const {
  if (!EsLista()) vb::Raise(vb::ErrTypeMismatch);
  return std::get<std::shared_ptr<Lista>>(v_);
}

QString Valor::Texto() const {
  switch (tipo()) {
    case Tipo::Texto: return std::get<QString>(v_);
    case Tipo::Numero: return std::get<Decimal>(v_).Texto(vb::Regional().decimalSeparator);
    case Tipo::Logico: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
  }
}

vb::Variant Valor::AVariant() const {
  switch (tipo()) {
    case Tipo::Nulo: return vb::Variant::Null();
    case Tipo::Logico: return vb::Variant(std::get<bool>(v_));
    case Tipo::Texto: return vb::Variant(std::get<QString>(v_));
    case Tipo::Numero: {
      const Decimal& d = std::get<Decimal>(v_);
      try {
        const vb::Currency c = d.ACurrency();
        // Converting back shows whether Currency lost digits: 1.5 returns equal and stays
        // Currency, while 0.12345 needs a fifth decimal, differs and becomes a Double.
        if (Decimal::DesdeCurrency(c) == d) return vb::Variant(c);
      } catch (const vb::VbError&) {
        // beyond the money range: a Double
      }
      return vb::Variant(d.ADouble());
    }
    default: return vb::Variant();
  }
}

// A missing key gives an empty Valor, which can itself be indexed, so v["a"]["b"][1] needs no test
// at each step.
Valor Valor::operator[](const QString& clave) const {
  return EsDiccionario() ? std::get<std::shared_ptr<Diccionario>>(v_)->Item(clave) : Valor();
}

Valor Valor::operator[](int posicion) const {
  if (!EsLista()) return Valor();
  const Lista& l = *std::get<std::shared_ptr<Lista>>(v_);
  // The range is tested here because Lista::Item would raise. With three items, position 3 reads
  // index 2, while 0 and 4 give an empty value.
  return posicion >= 1 && posicion <= l.Count() ? l.Items()[posicion - 1] : Valor();
}

int Valor::Count() const {
  if (EsDiccionario()) return std::get<std::shared_ptr<Diccionario>>(v_)->Count();
  if (EsLista()) return std::get<std::shared_ptr<Lista>>(v_)->Count();
  return 0;
}

bool Valor::Exists(const QString& clave) const {
  return EsDiccionario() && std::get<std::shared_ptr<Diccionario>>(v_)->Exists(clave);
}

// ---------------------------------------------------------------------------------------------

bool Diccionario::Exists(const QString& clave) const { return indice_.contains(clave); }

Valor Diccionario::Item(const QString& clave) const {
  const auto it = indice_.constFind(clave);
  return it == indice_.constEnd() ? Valor() : valores_[*it];
}

void Diccionario::Add(const QString& clave, const Valor& valor) {
  // Tested before anything changes, because inserting an existing key in the hash would redirect
  // it to the new value.
  if (indice_.contains(clave)) vb::Raise(kErrClaveRepetida, QString(), kTextoClaveRepetida);
  // The size before the append is the index the new value will have: with two members present, the
  // third is stored as 2. claves_ and valores_ must grow together, as both follow this order.
  indice_.insert(clave, valores_.size());
  claves_.append(clave);
  valores_.append(valor);
}

// Replacing a value keeps the key's place in the order; a new key goes to the end.
void Diccionario::Set(const QString& clave, const Valor& valor) {
  const auto it = indice_.constFind(clave);
  if (it == indice_.constEnd()) Add(clave, valor);
  else valores_[*it] = valor;
}

// Returns a list of its own, so a later Set or Add does not alter it, though nested objects and
// arrays are still shared.
QList<Valor> Diccionario::Items() const { return valores_; }

// Raises outside 1 to Count(), unlike operator[] on a Valor, which gives an empty value there.
Valor Lista::Item(int posicion) const {
  if (posicion < 1 || posicion > Count()) vb::Raise(vb::ErrSubscriptOutOfRange);
  return items_[posicion - 1];
}

}  // namespace JSON
