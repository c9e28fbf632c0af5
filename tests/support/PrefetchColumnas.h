#pragma once
// What learning the columns of several tables at once must give on every engine: the same
// columns, in the same order and with the same types, as one table at a time, in one read for
// all of them, with unknown names left out and asked again once they exist.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "platform/ado/Connection.h"
#include "platform/ado/driver/Driver.h"

namespace qxtest {

// `abre` opens a second connection on the same database; `ejecuta` runs a statement on `cn`.
// The database holds MA_UNO (3 columns, an identity or key), MA_DOS (2 columns) and the view
// VW_UNO over MA_UNO when this is called.
inline void CompruebaPrefetchColumnas(ado::Connection& cn, const std::function<void(ado::Connection&)>& abre,
                                      const std::function<void(const QString&)>& ejecuta) {
  ado::driver::DriverConnection* d = cn.Driver();
  // One table learnt alone first: what a connection reads once after data definitions is out
  // of the count.
  ASSERT_FALSE(d->columns(QStringLiteral("MA_DOS")).empty());
  const qint64 antes = d->traffic().own;
  cn.PrefetchColumns({QStringLiteral("ma_uno"), QStringLiteral("[MA_DOS]"), QStringLiteral("VW_UNO"),
                      QStringLiteral("MA_NO_EXISTE")});
  EXPECT_EQ(d->traffic().own - antes, 1) << "one read for all the tables";

  ado::Connection otra;
  abre(otra);
  const qint64 luego = d->traffic().own;
  for (const char* tabla : {"MA_UNO", "ma_dos", "VW_UNO"}) {
    SCOPED_TRACE(tabla);
    const auto sabidas = d->columns(QString::fromLatin1(tabla));
    const auto leidas = otra.Driver()->columns(QString::fromLatin1(tabla));
    ASSERT_EQ(sabidas.size(), leidas.size());
    ASSERT_FALSE(sabidas.empty());
    for (size_t i = 0; i < sabidas.size(); ++i) {
      EXPECT_EQ(sabidas[i].name, leidas[i].name);
      EXPECT_EQ(sabidas[i].type, leidas[i].type);
      EXPECT_EQ(sabidas[i].definedSize, leidas[i].definedSize);
      EXPECT_EQ(sabidas[i].nullable, leidas[i].nullable);
      EXPECT_EQ(sabidas[i].autoIncrement, leidas[i].autoIncrement);
    }
  }
  EXPECT_EQ(d->traffic().own, luego) << "the columns were known already";

  // A name that was not there is asked again, and found once it is made.
  ejecuta(QStringLiteral("CREATE TABLE MA_NO_EXISTE (Codigo varchar(4) NULL)"));
  const auto nueva = d->columns(QStringLiteral("MA_NO_EXISTE"));
  ASSERT_EQ(nueva.size(), 1u);
  EXPECT_EQ(nueva[0].name.toUpper(), QStringLiteral("CODIGO"));

  // Known names cost nothing more; an empty list nothing at all.
  cn.PrefetchColumns({QStringLiteral("MA_UNO"), QStringLiteral("MA_DOS")});
  const qint64 fin = d->traffic().own;
  cn.PrefetchColumns({QStringLiteral("MA_UNO"), QStringLiteral("MA_DOS")});
  cn.PrefetchColumns({});
  EXPECT_EQ(d->traffic().own, fin);
}

}  // namespace qxtest
