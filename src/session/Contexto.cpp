// The current cash box and the version text of the status bar.
#include "session/Contexto.h"

#include <QCoreApplication>
#include <QStringList>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"

namespace ModGlobal {

QString DescripcionCaja(const QString& tabla, const QString& caja) {
  try {
    return util::TextoCampo(data::SesionDatos::Actual().DbDllPrincipal().DatosTabla(
        tabla, caja, QStringLiteral("Descripcion"), QStringLiteral("IdCajas"), vb::Variant(8), QString(), true, true));
  } catch (const std::exception&) {
    // The status bar shows the cash box without its description when it cannot be read.
    return QString();
  }
}

QString TextoCajaActual() {
  session::EstadoConfiguracion& e = session::EstadoConfiguracion::Actual();
  if (e.CajaActual.isEmpty()) e.CajaActual = QStringLiteral("1");
  if (DescripcionCaja(QStringLiteral("@Admin_V_TA_Cajas"), e.CajaActual).trimmed().isEmpty()) {
    try {
      data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
      QString sql = QStringLiteral("INSERT INTO @Admin_V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES (") +
                    db.SQLValue(vb::Variant(util::CodigoSQL(e.CajaActual.trimmed(), 4))) + QStringLiteral(", ") +
                    db.SQLValue(vb::Variant(QStringLiteral("CAJA ") + e.CajaActual.trimmed())) + QStringLiteral(")");
      long filas = 0;
      db.EjecutaConsultaSQL(sql, filas);
    } catch (const std::exception&) {
      // A cash box that cannot be added (a read-only user, a lost server) is shown by its number alone.
    }
  }
  return e.CajaActual + QStringLiteral(" ") + DescripcionCaja(QStringLiteral("V_TA_Cajas"), e.CajaActual);
}

QString TextoVersion() {
  const QStringList partes = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
  auto parte = [&](int i) { return i < partes.size() ? QString::number(partes.at(i).toInt()) : QStringLiteral("0"); };
  return QStringLiteral("V.") + parte(0) + QStringLiteral(".") + parte(1) + QStringLiteral(".") + parte(2);
}

}  // namespace ModGlobal
