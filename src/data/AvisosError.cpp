#include "data/AvisosError.h"

#include <QRegularExpression>

#include "platform/ado/Errors.h"
#include "platform/ado/NativeErrors.h"

namespace data {

namespace {

namespace n = ado::native;

// The close of an advice that has nothing better to offer than a new attempt.
const QString kSigueSistemas = QStringLiteral("si el problema sigue, avise a su departamento de sistemas");
const QString kYVuelva = QStringLiteral("vuelva a intentar; ") + kSigueSistemas + QStringLiteral(".");
const QString kVuelva = QStringLiteral("Vuelva a intentar; ") + kSigueSistemas + QStringLiteral(".");

}  // namespace

QString AvisoError::Texto() const { return ocurrido + QStringLiteral(". ") + accion; }

bool EsErrorDeBase(int numero, int nativo) { return nativo != 0 || numero == ado::kErrTimeout; }

AvisoError AvisoErrorBase(int numero, int nativo, bool enArchivo) {
  switch (nativo) {
    case n::kTruncation:
      return {QStringLiteral("Un texto es mas largo de lo que la base de datos guarda en su campo"),
              QStringLiteral("Acorte el texto escrito (observaciones, nombre, domicilio, telefono u otro dato) y "
                             "vuelva a intentar.")};
    case n::kServerGone:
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
      return {QStringLiteral("Falta un dato que la base de datos exige"),
              QStringLiteral("Complete los datos que faltan y vuelva a intentar.")};
    case n::kConstraint:
      return {QStringLiteral("Un dato no corresponde con lo registrado en la base de datos (un codigo que no existe "
                             "o un valor no permitido)"),
              QStringLiteral("Revise los codigos y valores ingresados y vuelva a intentar.")};
    case n::kDuplicateKey:
    case n::kDuplicateIndexKey:
      return {QStringLiteral("Ya existe un registro con la misma clave (por ejemplo, el mismo numero de "
                             "comprobante)"),
              QStringLiteral("Revise la numeracion o el codigo y vuelva a intentar.")};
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
    default:
      break;
  }
  if (numero == ado::kErrTimeout) {
    return {QStringLiteral("La base de datos tardo demasiado en responder"),
            QStringLiteral("Espere un momento y ") + kYVuelva};
  }
  QString ocurrido = QStringLiteral("La base de datos no completo la operacion");
  if (nativo != 0) ocurrido += QStringLiteral(" (error %1)").arg(nativo);
  return {ocurrido, QStringLiteral("Vuelva a intentar; ") + kSigueSistemas +
                        QStringLiteral(" (el detalle quedo en el registro de errores).")};
}

QString DetalleErrorBase(int nativo, const QString& descripcion) {
  static const QRegularExpression kBlancos(QStringLiteral("\\s+"));
  QString detalle = QStringLiteral("(%1) ").arg(nativo) + descripcion;
  return detalle.replace(kBlancos, QStringLiteral(" ")).trimmed();
}

}  // namespace data
