#pragma once
// The launcher of the suite's sibling programs (ModGlobal.MenuExes), as far as the lookups use
// it. The inter-database and sibling-programs subsystem implements LanzadorProgramas (the
// configured program paths, the caller parameter string) and installs it in the lookup engine;
// without one nothing can be started and MenuExes says so.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace lookup {

class LanzadorProgramas {
 public:
  virtual ~LanzadorProgramas();
  // Starts the program file `programa` (a name in the program folder, or a full path when it
  // holds a separator) with `argumentos`; the process id, or 0 when nothing was started.
  virtual std::int64_t Lanza(const QString& programa, const QStringList& argumentos) = 0;
};

// The names of the sibling programs the list lookup starts (the installation's file names).
inline const QString kProgramaTablasGenerales = QStringLiteral("QX_TABLAS");
inline const QString kProgramaCuentas = QStringLiteral("QX_CUENTAS");
inline const QString kProgramaTecnicos = QStringLiteral("QX_TECNICOS");
inline const QString kProgramaVendedores = QStringLiteral("QX_VENDEDORES");
inline const QString kProgramaArticulos = QStringLiteral("QX_ARTICULOS");
inline const QString kProgramaConsultas = QStringLiteral("QX_CONSULTAS");

}  // namespace lookup

namespace ModGlobal {

// Starts another program of the suite. "SHELL:" (any case) + a program file; the program gets
// ParametroAdicional (only the text after its first blank, when it holds one) as its argument.
// Resultado receives the process id. When nothing could be started: "Opcion no Implementada!",
// a line break and "Comuniquese con su proveedor de sistemas", critical icon, title "Atencion".
// Errors go to the common error dialog under "MenuExes".
void MenuExes(const QString& Programa, const QString& ParametroAdicional, std::int64_t& Resultado);

}  // namespace ModGlobal
