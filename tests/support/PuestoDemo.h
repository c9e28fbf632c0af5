#pragma once
// What the tests that run the program on the demo company as its users work share, with or
// without the voucher window: the workstation (a scripted operator that answers unexpected boxes
// with their default, a clock that stands on 15/06/2026 10:30), the parameter string of the
// counter user MOSTRADOR at cash box 1, the check of the start-up's boxes, and the first value
// of a query on the test database.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "app/lib/Servicios.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace qxtest {

inline app::PuestoAislado::Opciones OpcionesPuestoDemo() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0));
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return o;
}

// The parameter string that starts the program on database `base` of server item `servidor`
// ("SQLITE/", "POSTGRESQL/host:port") as user `usuario` (password `clave`) at cash box `caja`,
// with `adicional` after its items.
inline QString ParametrosUsuario(const QString& servidor, const QString& base, const QString& usuario,
                                 const QString& clave, const QString& caja, const QString& adicional = QString()) {
  return QStringLiteral("@server=") + servidor + QStringLiteral("; @dbname=") + base + QStringLiteral("; @usuario=") +
         usuario + QStringLiteral("; @Password=") + clave + QStringLiteral("; @Caja=") + caja + QStringLiteral(";") +
         adicional;
}

// The parameter string that starts the program on the test database as the counter user, with
// `adicional` after its items.
inline QString ParametrosMostrador(const BaseTemporal& base, const QString& adicional = QString()) {
  return ParametrosUsuario(base.servidor(), base.base(), QStringLiteral("MOSTRADOR"), kClaveMostrador, QStringLiteral("1"),
                           adicional);
}

// The boxes the start-up showed, checked (only the missing statistics database of the test
// server may be told) and forgotten.
inline void AvisosDeInicio(Puesto& puesto, Motor motor) {
  for (const QString& m : puesto.operador.Mensajes())
    EXPECT_TRUE(motor == Motor::PostgreSQL && m.contains(QLatin1String("TQ_ESTADISTICAS"))) << m.toStdString();
  puesto.operador.Limpiar();
}

// The first value of a query on the test database: a count (-1 when none), a number (0), a
// trimmed text ("").
inline long CuentaDe(const BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v && !v->IsNull() ? vb::CLng(*v) : -1;
}
inline double NumeroDe(const BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v && !v->IsNull() ? vb::CDbl(*v) : 0;
}
inline QString TextoDe(const BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v && !v->IsNull() ? vb::Trim(vb::CStr(*v)) : QString();
}

}  // namespace qxtest
