// The configured printer of a voucher type against the workstation's printers: the same name in
// any letter case, or the same name once a remote-desktop redirection suffix is dropped.
#include <gtest/gtest.h>

#include "platform/util/Estado.h"
#include "printing/reports/Impresoras.h"
#include "support/Puesto.h"

namespace {

// One row of the table: what a call to BuscaImpresora is given and what it must return and leave
// in its two output arguments.
struct CasoImpresora {
  const char* caso;
  // The order matters: when two printers match only after the suffix is dropped, the first in the
  // list is expected, as with "Ticket (redirected 9)" ahead of "Ticket (redirected 4)".
  QList<util::ImpresoraInstalada> instaladas;
  QString buscada;
  // The port the caller holds before the search; it must survive a failed search and an exact
  // match.
  QString puertoAntes;
  bool encontrada;
  // A suffix match gives the installed name in full, suffix included. An exact match or a failure
  // gives back the sought name as the caller wrote it, so "hp laserjet" stays in lower case and a
  // blank "   " keeps its spaces.
  QString instalada;
  // Replaced only on a suffix match, by the installed printer's port trimmed: " TS005 " becomes
  // "TS005".
  QString puerto;
};

TEST(ImpresorImpresoras, TheConfiguredNameMatchesAnInstalledPrinter) {
  // Used by two rows: as the match itself, and listed ahead of an exact match that must still win.
  const QString hp5 = QStringLiteral("HP LaserJet (redirected 5)");
  const std::vector<CasoImpresora> casos = {
      {"both redirected, other sessions", {{QStringLiteral("PDF"), QStringLiteral("FILE:"), {}}, {hp5, QStringLiteral(" TS005 "), {}}},
       QStringLiteral("HP LaserJet (redirected 2)"), QStringLiteral("LPT1:"), true, hp5, QStringLiteral("TS005")},
      {"the Spanish redirection note", {{QStringLiteral("HP LaserJet (redirigida 3)"), QStringLiteral("TS003"), {}}},
       QStringLiteral("HP LaserJet"), QString(), true, QStringLiteral("HP LaserJet (redirigida 3)"), QStringLiteral("TS003")},
      {"a bracket without redir is part of the name", {{QStringLiteral("Copia (1)"), QStringLiteral("USB001"), {}}},
       QStringLiteral("Copia"), QStringLiteral("LPT1:"), false, QStringLiteral("Copia"), QStringLiteral("LPT1:")},
      {"only the last bracket counts", {{QStringLiteral("Caja (A) (redirected 7)"), QStringLiteral("TS007"), {}}},
       QStringLiteral("Caja (A) (redirected 2)"), QString(), true, QStringLiteral("Caja (A) (redirected 7)"), QStringLiteral("TS007")},
      {"the last bracket without redir stays", {{QStringLiteral("Caja (A)"), QStringLiteral("TS001"), {}}},
       QStringLiteral("Caja (B)"), QString(), false, QStringLiteral("Caja (B)"), QString()},
      {"letter case is ignored, exact match keeps the caller's port",
       {{QStringLiteral("  HP LaserJet "), QStringLiteral("USB002"), {}}}, QStringLiteral("hp laserjet"),
       QStringLiteral("LPT1:"), true, QStringLiteral("hp laserjet"), QStringLiteral("LPT1:")},
      {"the exact match wins over a redirected one",
       {{hp5, QStringLiteral("TS005"), {}}, {QStringLiteral("HP LaserJet"), QStringLiteral("USB001"), {}}},
       QStringLiteral("HP LaserJet"), QStringLiteral("LPT2:"), true, QStringLiteral("HP LaserJet"), QStringLiteral("LPT2:")},
      {"the first redirected match in the platform's order",
       {{QStringLiteral("Ticket (redirected 9)"), QStringLiteral("TS009"), {}},
        {QStringLiteral("Ticket (redirected 4)"), QStringLiteral("TS004"), {}}},
       QStringLiteral("Ticket (redirected 1)"), QString(), true, QStringLiteral("Ticket (redirected 9)"), QStringLiteral("TS009")},
      {"not installed", {{QStringLiteral("PDF"), QStringLiteral("FILE:"), {}}}, QStringLiteral("Epson FX"),
       QStringLiteral("LPT1:"), false, QStringLiteral("Epson FX"), QStringLiteral("LPT1:")},
      {"a blank name with no printer", {}, QStringLiteral("   "), QStringLiteral("LPT1:"), false, QStringLiteral("   "),
       QStringLiteral("LPT1:")},
      {"a blank name with a printer", {{QStringLiteral("PDF"), QStringLiteral("FILE:"), {}}}, QString(),
       QStringLiteral("LPT1:"), true, QString(), QStringLiteral("LPT1:")},
  };
  qxtest::Puesto puesto;
  for (const CasoImpresora& c : casos) {
    SCOPED_TRACE(c.caso);
    // Replaces the list left by the previous row, so each search sees its own printers, or none.
    util::ImpresorReportes::Actual().FijaImpresoras(c.instaladas);
    // No row expects this marker, so a search that leaves the name unassigned fails the
    // comparison, even when nothing is found.
    QString instalada = QStringLiteral("sin tocar");
    QString puerto = c.puertoAntes;
    EXPECT_EQ(ModGlobal::BuscaImpresora(c.buscada, instalada, puerto), c.encontrada);
    EXPECT_EQ(instalada, c.instalada);
    EXPECT_EQ(puerto, c.puerto);
  }
}

// Only a closing bracket that holds the redirection note, in either language and any letter case,
// is removed. "Caja (redirected 2) (A)" stays whole because its last bracket is "(A)", while "Caja
// (A) (redirected 2)" loses just the last one.
TEST(ImpresorImpresoras, TheRedirectionSuffixIsDroppedAndTheNameTrimmed) {
  const std::vector<std::pair<QString, QString>> casos = {
      {QStringLiteral("HP LaserJet (redirected 2)"), QStringLiteral("HP LaserJet")},
      {QStringLiteral("  HP LaserJet (REDIRIGIDA 12)  "), QStringLiteral("HP LaserJet")},
      {QStringLiteral("Copia (1)"), QStringLiteral("Copia (1)")},
      {QStringLiteral("Caja (A) (redirected 2)"), QStringLiteral("Caja (A)")},
      {QStringLiteral("Caja (redirected 2) (A)"), QStringLiteral("Caja (redirected 2) (A)")},
      {QStringLiteral("  Ticket  "), QStringLiteral("Ticket")},
      {QString(), QString()},
  };
  // A failed row prints its input name and the loop goes on to the rest.
  for (const auto& [nombre, esperado] : casos) EXPECT_EQ(ModGlobal::QuitaRedireccionImpresora(nombre), esperado) << nombre.toStdString();
}

}  // namespace
