/*
 * Turns the numbers of a database failure into two sentences for the operator: what happened and
 * what to do. The native number is looked at first, then the provider's time-out, and a general
 * text covers the rest. When the failure is a refused row, the longer overload also searches the
 * engine's message for the column, table and rule and adds their names. A separate function
 * flattens the full message into one line for the log.
 */
#include "data/AvisosError.h"

#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>

#include "platform/ado/Errors.h"
#include "platform/ado/NativeErrors.h"

namespace data {

namespace {

namespace n = ado::native;

// The close of an advice that has nothing better to offer than a new attempt.
const QString kSigueSistemas = QStringLiteral("si el problema sigue, avise a su departamento de sistemas");
// This constant and kVuelva are built from kSigueSistemas, so they must stay below it: the
// constants of a source file are initialised in the order they are written.
const QString kYVuelva = QStringLiteral("vuelva a intentar; ") + kSigueSistemas + QStringLiteral(".");
// What the database did with a row that broke one of its rules.
const QString kRechazada = QStringLiteral(", por eso la base de datos rechazo la fila");
const QString kVuelva = QStringLiteral("Vuelva a intentar; ") + kSigueSistemas + QStringLiteral(".");

}  // namespace

QString AvisoError::Texto() const { return ocurrido + QStringLiteral(". ") + accion; }

// A failure with native number 0 counts only when it is the time-out; any other provider number
// alone is not taken as the database's.
bool EsErrorDeBase(int numero, int nativo) { return nativo != 0 || numero == ado::kErrTimeout; }

// Every ocurrido ends without a point and every accion with one, because Texto joins them with ".
// ". A new case must keep to that or the message shows a missing or doubled point.
AvisoError AvisoErrorBase(int numero, int nativo, bool enArchivo) {
  switch (nativo) {
    case n::kTruncation:
      return {QStringLiteral("Un texto es mas largo de lo que la base de datos guarda en su campo"),
              QStringLiteral("Acorte el texto escrito (observaciones, nombre, domicilio, telefono u otro dato) y "
                             "vuelva a intentar.")};
    case n::kServerGone:
      // The only case that looks at enArchivo; all the others read the same for a file and for a
      // server.
      if (enArchivo) {
        return {QStringLiteral("No se pudo leer ni escribir el archivo de la base de datos (el disco fallo, esta "
                               "lleno o desconectado, o el archivo no admite cambios)"),
                QStringLiteral("Revise el disco y el archivo de la empresa, y ") + kYVuelva};
      }
      return {QStringLiteral("Se perdio la conexion con el servidor de la base de datos"),
              QStringLiteral("Verifique la red y que el servidor este en marcha, y ") + kYVuelva};
    case n::kNoSpace:
      return {QStringLiteral("El disco de la base de datos esta lleno"),
              QStringLiteral("Libere espacio en el disco y vuelva a intentar.")};
    case n::kReadOnly:
      return {QStringLiteral("La base de datos solo admite lectura"),
              QStringLiteral("Revise los permisos del archivo de la empresa o del servidor, y vuelva a intentar.")};
    case n::kDeadlock:
    case n::kLockTimeout:
      return {QStringLiteral("Otro puesto u otro programa esta usando los mismos datos y la espera se agoto"),
              QStringLiteral("Espere unos segundos y vuelva a intentar.")};
    case n::kNullNotAllowed:
      return {QStringLiteral("Falta un dato que la base de datos exige") + kRechazada,
              QStringLiteral("Complete los datos que faltan y vuelva a intentar.")};
    case n::kConstraint:
      return {QStringLiteral("Un dato no corresponde con lo registrado en la base de datos (un codigo que no existe "
                             "o un valor no permitido)") + kRechazada,
              QStringLiteral("Revise los codigos y valores ingresados y vuelva a intentar.")};
    case n::kDuplicateKey:
    case n::kDuplicateIndexKey:
      return {QStringLiteral("Ya existe un registro con la misma clave (por ejemplo, el mismo numero de "
                             "comprobante)") + kRechazada,
              QStringLiteral("Revise la numeracion o el codigo y vuelva a intentar.")};
    case n::kRaisedError:
      return {QStringLiteral("La base de datos rechazo los datos por una regla propia de la empresa (un disparador "
                             "o un procedimiento de la base)"),
              QStringLiteral("Revise los datos con quien administra la base de datos de la empresa; el motivo quedo "
                             "en el registro de errores.")};
    case n::kTransactionDoomed:
      return {QStringLiteral("Una parte de la operacion fallo y la base de datos deshizo el resto"),
              kVuelva};
    case n::kDatabaseUnavailable:
      return {QStringLiteral("No se pudo abrir la base de datos de la empresa"),
              QStringLiteral("Verifique que exista y que el servidor la tenga disponible, y vuelva a intentar.")};
    case n::kLoginFailed:
      return {QStringLiteral("El servidor de la base de datos rechazo el usuario o la contrasena"),
              QStringLiteral("Revise los datos de conexion con su departamento de sistemas.")};
    case n::kSyntax:
    case n::kUnknownColumn:
    case n::kUnknownObject:
      return {QStringLiteral("La base de datos no reconocio una instruccion del programa (falta una tabla o un "
                             "campo, o la base es de otra version)"),
              QStringLiteral("Avise a su departamento de sistemas; el detalle quedo en el registro de errores.")};
    // Leaves the switch so that an unlisted number still gets the time-out test below. A listed
    // native number wins over the time-out, because its case has already returned.
    default:
      break;
  }
  if (numero == ado::kErrTimeout) {
    return {QStringLiteral("La base de datos tardo demasiado en responder"),
            QStringLiteral("Espere un momento y ") + kYVuelva};
  }
  QString ocurrido = QStringLiteral("La base de datos no completo la operacion");
  // An unlisted native number is shown, as in "(error 999)", so that the operator can quote it;
  // with 0 there is nothing to show.
  if (nativo != 0) ocurrido += QStringLiteral(" (error %1)").arg(nativo);
  return {ocurrido, QStringLiteral("Vuelva a intentar; ") + kSigueSistemas +
                        QStringLiteral(" (el detalle quedo en el registro de errores).")};
}

// These are the numbers for which the longer AvisoErrorBase looks for names in the engine's text.
// A number added to that switch for a refused row must be added here too, or its notice will name
// no table or column.
bool EsFilaRechazada(int nativo) {
  switch (nativo) {
    case n::kNullNotAllowed:
    case n::kConstraint:
    case n::kDuplicateKey:
    case n::kDuplicateIndexKey:
    case n::kRaisedError:
      return true;
    default:
      return false;
  }
}

namespace {

// The last part of a qualified name ("empresa.dbo.MV_CPTE" -> "MV_CPTE").
QString SinCalificar(const QString& nombre) { return nombre.section(QLatin1Char('.'), -1).trimmed(); }

// The first capture of the first pattern that matches `texto`.
QString Primero(const QString& texto, std::initializer_list<const char*> patrones) {
  // The order of the patterns is their priority: the first one that matches anywhere in the text
  // wins, even if a later one would match nearer the start. Each pattern needs one capture group,
  // the name itself. No match gives an empty text, which the callers read as not named.
  for (const char* p : patrones) {
    const QRegularExpression re(QString::fromLatin1(p), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = re.match(texto); m.hasMatch()) return m.captured(1).trimmed();
  }
  return QString();
}

}  // namespace

QString ObjetosFilaRechazada(const QString& descripcion) {
  // The engines' own forms: SQL Server's (and the drivers' that speak it: in object 'T',
  // column 'C', table 'T', constraint 'R' or "R", unique index 'R') and PostgreSQL's
  // (relation "t", on table "t", column "c", constraint "r").
  // SQL Server tells a broken foreign key by the referenced table and column ("The conflict
  // occurred in database ..., table ..., column ..."): those are not the refused row's and are not
  // taken; a broken CHECK is told the same way, by the refused row's table and column.
  const bool referencia = descripcion.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive) &&
                          descripcion.contains(QLatin1String("conflict occurred"), Qt::CaseInsensitive);
  // Both phrases are needed for referencia. PostgreSQL also writes "foreign key", but its "on
  // table" names the refused row's own table, so without "conflict occurred" the names are still
  // taken.
  const QString campo = referencia ? QString() : Primero(descripcion, {R"re(column '([^']+)')re", R"re(column "([^"]+)")re"});
  // For "Cannot insert the value NULL into column 'NOMBRE', table 'empresa.dbo.CLIENTES'" the
  // second pattern finds the table, SinCalificar cuts it to CLIENTES, and the result is "campo
  // NOMBRE, tabla CLIENTES".
  QString tabla = Primero(descripcion, {R"re(in object '([^']+)')re", R"re(column '[^']*', table '([^']+)')re",
                                        R"re(relation "([^"]+)")re", R"re(on table "([^"]+)")re"});
  // This is the form of a broken CHECK: 'CHECK constraint "CK_TOTAL". The conflict occurred in
  // database "empresa", table "dbo.MV_CPTE", column 'TOTAL'' gives "campo TOTAL, tabla MV_CPTE,
  // regla CK_TOTAL". Under referencia it is skipped, as it would name the referenced table.
  if (tabla.isEmpty() && !referencia) tabla = Primero(descripcion, {R"re(conflict occurred in database "[^"]*", table "([^"]+)")re"});
  tabla = SinCalificar(tabla);
  // Read for foreign keys as well, because the constraint's name belongs to the rule that refused
  // the row; for SQL Server it is then the only part told.
  const QString regla = Primero(descripcion, {R"re(constraint '([^']+)')re", R"re(constraint "([^"]+)")re",
                                              R"re(unique index '([^']+)')re"});
  QStringList partes;
  if (!campo.isEmpty()) partes << QStringLiteral("campo ") + campo;
  if (!tabla.isEmpty()) partes << QStringLiteral("tabla ") + tabla;
  if (!regla.isEmpty()) partes << QStringLiteral("regla ") + regla;
  return partes.join(QStringLiteral(", "));
}

AvisoError AvisoErrorBase(int numero, int nativo, bool enArchivo, const QString& descripcion) {
  AvisoError aviso = AvisoErrorBase(numero, nativo, enArchivo);
  if (!EsFilaRechazada(nativo)) return aviso;
  const QString objetos = ObjetosFilaRechazada(descripcion);
  // The names go into ocurrido, which has no closing point yet, so the brackets fall inside the
  // first sentence. A text that names nothing leaves the general words unchanged.
  if (!objetos.isEmpty()) aviso.ocurrido += QStringLiteral(" (") + objetos + QStringLiteral(")");
  return aviso;
}

QString DetalleErrorBase(int nativo, const QString& descripcion) {
  // Static, so the pattern is built once and not at every logged error.
  static const QRegularExpression kBlancos(QStringLiteral("\\s+"));
  QString detalle = QStringLiteral("(%1) ").arg(nativo) + descripcion;
  // Each run of blanks becomes a single one: number 100 with "Error\r\n  en fila " gives "(100)
  // Error en fila". With an empty text the trim leaves just "(100)".
  return detalle.replace(kBlancos, QStringLiteral(" ")).trimmed();
}

}  // namespace data
