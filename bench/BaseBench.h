#pragma once
// The start-up and loading benchmarks' way to the schema tool (Bases.h): the demo company with
// known passwords of its users, and statements on a PostgreSQL server's "postgres" database.
#include <QString>
#include <QStringList>

#include "Bases.h"

namespace {

inline const QString kClaveMostrador = QStringLiteral("Mostrador-77");

// Runs the schema tool of this build with one option; "" when it worked.
inline QString Esquema(const QString& cadena, const QString& opcion) {
  return bench::Esquema(cadena, {opcion}, QStringLiteral("Admin-77"), kClaveMostrador);
}

// Statements on the server's "postgres" database, outside the program's layers.
inline bool Administra(const QString& host, const QString& puerto, const QString& usuario, const QStringList& sentencias,
                       QString* error) {
  *error = bench::AdministraPg(host, puerto, usuario, sentencias);
  return error->isEmpty();
}

}  // namespace
