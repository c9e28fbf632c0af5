/*
 * Works out the next free account code under a prefix and registers a customer or supplier account
 * with its two rows. UltimoClienteProveedor gets the code in three steps that share their results
 * through captured locals: the lengths, the largest number in use, the text of the new code.
 * AgregarCuenta takes that code, looks for an account that already holds the document, fills in
 * the defaults, builds both rows as column and value pairs, and writes them inside a transaction.
 * Its result stays at "none" on each way out except a found account or a completed commit.
 */
#include "customers/AltaCuenta.h"

#include <QStringList>
#include <algorithm>
#include <exception>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "data/SesionDatos.h"
#include "voucher/engine/ast.h"

namespace customers {

namespace {

// The connection's own SQLValue makes the literal. Insert joins values exactly as it gets them, so
// a text must pass through here before it goes into a statement.
QString Lit(data::DB_Dll& db, const QString& texto) { return db.SQLValue(vb::Variant(texto)); }

QString C4(const QString& x) { return util::AjustaAncho(x, 4); }

// Spaces alone count as blank here, unlike the plain isEmpty test that siVacio makes for suppliers
// further down.
bool Blanco(const QString& t) { return t.trimmed().isEmpty(); }

// The account length the chart's levels give (0 when the chapter or sub-chapter has none).
int LargoCuenta(const ast::NivelesPlanCuentas& n) {
  // The levels are checked from the top down. The first one with no digits ends the code, and the
  // position of the level above it is the length: with chapter, sub-chapter and rubro in use and
  // DigitosSubRubro 0, the result is PosicionRubro.
  if (n.DigitosCapitulo == 0 || n.DigitosSubCapitulo == 0) return 0;
  if (n.DigitosRubro == 0) return n.PosicionSubCapitulo;
  if (n.DigitosSubRubro == 0) return n.PosicionRubro;
  if (n.DigitosCuenta == 0) return n.PosicionSubRubro;
  if (n.DigitosSubCuenta == 0) return n.PosicionCuenta;
  return n.PosicionSubCuenta;
}

// The number made of the leading digits of a text (0 when it has none).
qint64 NumeroInicial(const QString& t) {
  qint64 n = 0;
  for (QChar c : t) {
    // Reading stops at the first character that is not a digit, so "0037-B" gives 37 and "B37"
    // gives 0.
    if (!c.isDigit()) break;
    // The test comes before the multiplication. From at most 2^58 one more digit gives about
    // 2.88e18, which still fits under the qint64 limit of about 9.22e18.
    if (n > (static_cast<qint64>(1) << 58)) break;  // a run of digits longer than any code
    n = n * 10 + c.digitValue();
  }
  return n;
}

}  // namespace

// For a prefix of 4 characters, a chart length of 9 and 37 as the largest number found, T is 9, L
// is 4 and the result is the prefix followed by 00038. The result is assigned only in the last
// step, so it stays empty if that step is not completed.
QString UltimoClienteProveedor(const QString& Titulo, bool EsProveedor) {
  QString resultado;
  int T = 0, L = 0;
  qint64 mayor = 0;
  ModGlobal::CorrerRutina(
      QStringLiteral("UltimoClienteProveedor"),
      {[&] {
         ast::DigitosPlanCuentas();
         ast::PosicionesPlanCuentas();
         L = static_cast<int>(Titulo.trimmed().size());
         T = LargoCuenta(ast::Niveles());
         return true;
       },
       [&] {
         // Every code under the prefix: the largest number after it, not the greatest text (a
         // code of one more digit sorts before a run of nines).
         data::DB_Dll& db = maestros::Principal();
         ado::Recordset rs;
         const QString vista = EsProveedor ? QStringLiteral("VT_PROVEEDORES") : QStringLiteral("VT_CLIENTES");
         maestros::Abrir(db, QStringLiteral("SELECT CODIGO FROM ") + vista + QStringLiteral(" with(nolock) WHERE CODIGO LIKE ") +
                                 Lit(db, Titulo + QLatin1Char('%')),
                         rs);
         // Set again inside the step because a Retry runs the whole step from its start, and must
         // not begin with a maximum left by the failed attempt.
         mayor = 0;
         while (maestros::HayFila(rs)) {
           const QString codigo = util::TextoCampo(rs.Fields(QStringLiteral("CODIGO"))).trimmed();
           // LIKE can match more than the literal prefix, through the collation's rules on case or
           // a wildcard character in the prefix, so the prefix is compared again before its number
           // counts. A code with no digits after the prefix counts as 0.
           if (codigo.startsWith(Titulo)) mayor = std::max(mayor, NumeroInicial(codigo.mid(L)));
           rs.MoveNext();
         }
         db.CierraRecordset(rs);
         return true;
       },
       [&] {
         const int ancho = T - L;
         // A chart without chapter or sub-chapter digits gives T = 0 and ends here for any prefix
         // that is not blank. The error goes to the routine runner, which shows it to the
         // operator.
         if (ancho < 0) throw vb::VbError(5, QStringLiteral("El largo de la cuenta es menor que el del titulo"));
         // The width is a minimum, not a cut: with ancho 2 a maximum of 7 gives "08", and a
         // maximum of 99 gives "100", one character longer than the chart's length.
         resultado = Titulo + QStringLiteral("%1").arg(mayor + 1, ancho, 10, QLatin1Char('0'));
         return true;
       }});
  return resultado;
}

namespace {

// The account with that document number in the view, by the trimmed number.
QString CuentaConDocumento(data::DB_Dll& db, const QString& vista, const QString& documento) {
  ado::Recordset rs;
  if (db.ExisteEnTabla(vista, documento, QStringLiteral("NUMERO_DOCUMENTO"), &rs, vb::Variant(8), QString(), true)) {
    // The code is copied out before the recordset is closed, as the row cannot be read afterwards.
    // The path that finds nothing closes it too.
    const QString codigo = util::TextoCampo(rs.Fields(QStringLiteral("CODIGO"))).trimmed();
    db.CierraRecordset(rs);
    return codigo;
  }
  db.CierraRecordset(rs);
  return QString();
}

// The second form of a document: without separators when typed with them (13 characters), else
// with the dashes of a tax id.
QString SegundaForma(const QString& d) {
  // The two forms undo each other for a tax id: "20-12345678-9" has 13 characters and gives
  // "20123456789", and those 11 digits give "20-12345678-9" again.
  if (d.size() == 13) {
    QString s = d;
    s.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    return s;
  }
  return d.left(2) + QLatin1Char('-') + d.mid(2, 8) + QLatin1Char('-') + d.right(1);
}

// The first error of the connection after a statement, shown; true when there was one.
bool MuestraError(data::DB_Dll& db) {
  if (db.gCnn.Errors().Count() == 0) return false;
  ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbOKOnly, data::NombreEjecutableEnCurso());
  return true;
}

// The value is ready SQL text, either a literal made by Lit or a bare number such as 0, and it is
// not quoted again.
struct Columna {
  QString nombre, valor;
};

// Names and values are collected in the same pass, so each value keeps the place of its column.
// The pairs (A, 1) and (B, 0) for a table T give INSERT INTO T(A,B) VALUES (1,0).
QString Insert(const QString& tabla, const QList<Columna>& columnas) {
  QStringList n, v;
  for (const Columna& c : columnas) {
    n << c.nombre;
    v << c.valor;
  }
  // "MA_CUENTAS(" keeps the table's own name: the shared-synonym rewrite leaves it alone.
  return QStringLiteral("INSERT INTO ") + tabla + QLatin1Char('(') + n.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
         v.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

ResultadoAlta AgregarCuenta(const CamposCuenta& campos, bool esCliente, bool ocasional) {
  ResultadoAlta r;
  data::DB_Dll& db = maestros::Principal();
  // A field missing from the map reads as an empty text, so the caller may leave out the ones it
  // does not have.
  const auto campo = [&](const char* nombre) { return campos.value(QString::fromLatin1(nombre)); };
  const auto cfg = [](const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); };
  // For suppliers a setting that is blank or "0" counts as not set and becomes "1". Customer
  // settings are used as they are read.
  const auto cfgProveedor = [&](const char* clave) {
    const QString v = cfg(clave).trimmed();
    return (v.isEmpty() || v == QLatin1String("0")) ? QStringLiteral("1") : v;
  };
  // 1, 2.
  const QString nombre = ocasional ? (esCliente ? QStringLiteral("Consumidor Final") : QStringLiteral("Proveedores Varios"))
                                   : campo("CONTACTO");
  const QString titulo = esCliente ? ModGlobal::Estado().TituloClientes : ModGlobal::Estado().TituloProveedores;
  // This only reads, so nothing is reserved for the new account. An empty code is not refused
  // until after the document search, which lets an existing account be found even when the
  // computation was abandoned.
  const QString codigo = UltimoClienteProveedor(titulo, !esCliente);
  // 4, 5. The account that already holds the document, in either of its two forms.
  const QString vista = esCliente ? QStringLiteral("VT_CLIENTES") : QStringLiteral("VT_PROVEEDORES");
  const QString documento = campo("NUMERO_DOCUMENTO").trimmed();
  // The number is tried first as it was typed and then in its other form. The first match ends the
  // registration before anything is written.
  for (const QString& forma : {documento, SegundaForma(documento)}) {
    const QString existente = CuentaConDocumento(db, vista, forma);
    if (!existente.isEmpty()) {
      r.que = ResultadoAlta::Existente;
      r.codigo = existente;
      return r;
    }
  }
  // 6, 7.
  if (codigo.isEmpty()) return r;
  // The code was worked out from one view only, so the table itself is asked before the insert. If
  // the code is taken there, the result stays at "none" and no other code is tried.
  if (db.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("CODIGO"), nullptr, vb::Variant(8), QString(), true))
    return r;

  // The additional data, by variant and mode.
  QString contacto, condicion, lista, clase, motivo, calle, postal, localidad, provincia, tipoDoc, numero, iva, mail, fax;
  if (esCliente) {
    contacto = ocasional ? QString() : campo("FANTASIA");
    condicion = C4(cfg("CondicionVentaDefault"));
    lista = cfg("GOUR_LISTAPR");
    clase = cfg("ClaseDePrecioDefault");
    motivo = C4(cfg("MotivoVentasDefault"));
    // The default replaces a value made only of spaces, but a value with text is returned
    // untrimmed.
    const auto def = [&](const char* f, const QString& siBlanco) {
      const QString v = campo(f);
      return Blanco(v) ? siBlanco : v;
    };
    calle = ocasional ? QStringLiteral(".") : def("CALLE", QStringLiteral(".")).left(50);
    postal = ocasional ? QStringLiteral("1") : def("CPOSTAL", QStringLiteral("1"));
    localidad = ocasional ? QStringLiteral(".") : def("LOCALIDAD", QStringLiteral("."));
    // The typed province is kept even for the occasional customer, whose other address data are
    // fixed.
    provincia = Blanco(campo("PROVINCIA")) ? QStringLiteral("   1") : C4(campo("PROVINCIA"));
    tipoDoc = ocasional ? QStringLiteral("3") : def("DOCUMENTOTIPO", QStringLiteral("   1"));
    numero = ocasional ? QStringLiteral("99999999995") : campo("NUMERO_DOCUMENTO");
    iva = ocasional ? QStringLiteral("3") : def("IVA", QStringLiteral("   1"));
    mail = ocasional ? QString() : campo("MAIL");
    fax = ocasional ? QString() : campo("FAX").trimmed();
  } else {
    condicion = C4(cfgProveedor("CondicionCompraDefault"));
    motivo = C4(cfgProveedor("MotivoComprasDefault"));
    if (ocasional) {
      contacto = QStringLiteral(".");
      calle = QStringLiteral(".");
      postal = QStringLiteral("1");
      localidad = QStringLiteral(".");
      provincia = QStringLiteral("   1");
      tipoDoc = QStringLiteral("   1");
      numero = QStringLiteral("11111");
      iva = QStringLiteral("   1");
    } else {
      // Nothing but the street is cut here. The defaults for empty fields come from the siVacio
      // calls that follow.
      contacto = campo("FANTASIA");
      calle = campo("CALLE").left(50);
      postal = campo("CPOSTAL");
      localidad = campo("LOCALIDAD");
      provincia = Blanco(campo("PROVINCIA")) ? QStringLiteral("   1") : C4(campo("PROVINCIA"));
      tipoDoc = Blanco(campo("DOCUMENTOTIPO")) ? QStringLiteral("   1") : campo("DOCUMENTOTIPO");
      numero = campo("NUMERO_DOCUMENTO");
      iva = Blanco(campo("IVA")) ? QStringLiteral("   1") : campo("IVA");
      fax = campo("FAX").trimmed();
    }
    // Every empty value takes its default, in both modes.
    const auto siVacio = [](QString& v, const QString& d) {
      // Only a text of no characters is replaced; one made of spaces stays as it is.
      if (v.isEmpty()) v = d;
    };
    siVacio(contacto, QStringLiteral("."));
    siVacio(calle, QStringLiteral("."));
    siVacio(postal, QStringLiteral("1"));
    siVacio(localidad, QStringLiteral("."));
    siVacio(provincia, QStringLiteral("   1"));
    siVacio(tipoDoc, QStringLiteral("   1"));
    siVacio(iva, QStringLiteral("   1"));
    // A supplier without a document number gets "111". The occasional supplier already has
    // "11111", so this does not change it.
    siVacio(numero, QStringLiteral("111"));
  }

  // In this function L makes a literal for the open connection; it is not the prefix length that
  // bears the same letter in UltimoClienteProveedor.
  const auto L = [&](const QString& t) { return Lit(db, t); };
  // The account row: the chart's columns, and the card the header reads from the account view
  // (cut to the widths of its columns).
  QList<Columna> cuenta = {
      {QStringLiteral("CODIGO"), L(codigo)},          {QStringLiteral("DV"), QStringLiteral("0")},
      {QStringLiteral("DESCRIPCION"), L(nombre.left(100))}, {QStringLiteral("TITULO"), QStringLiteral("0")},
      {QStringLiteral("AJUSTE"), QStringLiteral("0")},  {QStringLiteral("INDICE"), QStringLiteral("0")},
      {QStringLiteral("BLOQUEO"), QStringLiteral("0")}, {QStringLiteral("LIBRO_IVA_COMPRAS"), QStringLiteral("0")},
      {QStringLiteral("LIBRO_IVA_VENTAS"), QStringLiteral("1")}, {QStringLiteral("BIENES"), QStringLiteral("0")},
      {QStringLiteral("DADA_DE_BAJA"), QStringLiteral("0")},
      {QStringLiteral("TIPOVISTA"), L(esCliente ? QStringLiteral("CL") : QStringLiteral("PR"))},
      {QStringLiteral("CAJAYBANCO"), QStringLiteral("0")},
      {QStringLiteral("RAZON_SOCIAL"), L(nombre.left(100))},  {QStringLiteral("CONTACTO"), L(contacto.left(100))},
      {QStringLiteral("CALLE"), L(calle)},                   {QStringLiteral("LOCALIDAD"), L(localidad.left(100))},
      {QStringLiteral("CPOSTAL"), L(postal.left(10))},       {QStringLiteral("PROVINCIA"), L(provincia.left(4))},
      {QStringLiteral("DOCUMENTO_TIPO"), L(tipoDoc.left(4))}, {QStringLiteral("NUMERO_DOCUMENTO"), L(numero.left(20))},
      {QStringLiteral("IVA"), L(iva.left(4))},               {QStringLiteral("TELEFONO"), L(fax.left(50))},
      {QStringLiteral("IDCOND_CPRA_VTA"), L(condicion.left(4))},
      {esCliente ? QStringLiteral("IDMOTIVOVTA") : QStringLiteral("IDMOTIVOCPRA"), L(motivo.left(4))},
  };
  // The second row takes the values without the cuts of the first: a locality of 120 characters
  // goes into the account row as 100 and into this one whole.
  QList<Columna> adicional = {
      {QStringLiteral("CODIGO"), L(codigo)},       {QStringLiteral("CONTACTO"), L(contacto)},
      {QStringLiteral("IDCOND_CPRA_VTA"), L(condicion)}, {QStringLiteral("IdLISTA"), L(lista)},
      {QStringLiteral("CLASE"), L(clase)},
      {esCliente ? QStringLiteral("IDMOTIVOVTA") : QStringLiteral("IdMotivoCpra"), L(motivo)},
      {QStringLiteral("CALLE"), L(calle)},         {QStringLiteral("CPOSTAL"), L(postal)},
      {QStringLiteral("LOCALIDAD"), L(localidad)}, {QStringLiteral("PROVINCIA"), L(provincia)},
      {QStringLiteral("PAIS"), L(QStringLiteral("   1"))}, {QStringLiteral("DOCUMENTO_TIPO"), L(tipoDoc)},
      {QStringLiteral("NUMERO_DOCUMENTO"), L(numero)}, {QStringLiteral("IVA"), L(iva)},
  };
  // These columns belong to one kind of account only. A new one must be added to both lists if
  // both tables are to hold it.
  if (esCliente) {
    cuenta << Columna{QStringLiteral("IDLISTA"), L(lista.left(4))} << Columna{QStringLiteral("CLASE"), L(clase.left(4))}
           << Columna{QStringLiteral("MAIL"), L(mail.left(50))};
    adicional << Columna{QStringLiteral("MAIL"), L(mail)} << Columna{QStringLiteral("FAX"), L(fax)};
  } else {
    cuenta << Columna{QStringLiteral("FCC_SIN_OC"), QStringLiteral("1")};
    adicional << Columna{QStringLiteral("FCC_Sin_OC"), QStringLiteral("1")} << Columna{QStringLiteral("fax"), L(fax)};
  }

  // 8 to 12, in one transaction: a refused row undoes the other.
  const auto ejecuta = [&](const QString& sql) {
    // Success is judged by the connection's error list after the statement, so false also means
    // that the operator has already seen the message.
    db.EjecutaConsultaSQL(sql);
    return !MuestraError(db);
  };
  // The rollback is sent without ejecuta, so an error of its own opens no second box. The result
  // returned is still "none" with an empty code, because it is filled only after the commit.
  const auto deshace = [&] {
    db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
    return r;
  };
  // When the transaction cannot begin there is nothing to undo, hence the plain return instead of
  // deshace.
  if (!ejecuta(QStringLiteral("BEGIN TRANSACTION"))) return r;
  if (!ejecuta(Insert(QStringLiteral("MA_CUENTAS"), cuenta))) return deshace();
  // An additional row that already has this code is kept as it is, and only the account row is
  // new.
  const bool hayAdicional =
      db.ExisteEnTabla(QStringLiteral("MA_CUENTASADIC"), codigo, QStringLiteral("CODIGO"), nullptr, vb::Variant(8), QString(), true);
  if (!hayAdicional && !ejecuta(Insert(QStringLiteral("MA_CUENTASADIC"), adicional))) return deshace();
  if (!ejecuta(QStringLiteral("COMMIT TRANSACTION"))) return deshace();
  r.que = ResultadoAlta::Creada;
  r.codigo = codigo;
  return r;
}

}  // namespace customers
