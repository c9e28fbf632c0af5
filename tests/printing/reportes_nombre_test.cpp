// The report files of a report and of its four copies, chosen from the report table, the
// workstation's own row, the delivery-note forms of a business unit and the electronic forms.
#include <QStringList>
#include <functional>

#include "platform/ui/MsgBox.h"
#include "printing/reports/NombreReporte.h"
#include "reportes_base.h"

namespace reportestest {
namespace {

using ui::OperadorGuionado;

// Puts table rows, configuration keys and small report files in place, asks
// ModGlobal::NombreReporte for a report, and compares the returned path and the four copies with
// the expected ones. Paths are shortened to a folder mark and a file name, so an expectation shows
// which folder won. Cases share one database and one set of folders within a test, so each starts
// by clearing what earlier ones left. Messages go to a scripted operator, which lets the tests
// count the notices and answer the error dialog.
class NombreReporte : public BaseReportes {
 public:
  void SetUp() override {
    BaseReportes::SetUp();
    // The return inside the base's SetUp leaves only that function, so the test is repeated here
    // before anything uses the connection or the folders.
    if (IsSkipped() || HasFatalFailure()) return;
    // Cases rewrite the same file names over and over and compare paths, so the chosen file itself
    // must come back and not a cached one.
    SinCache();
    formularios = Carpeta(QStringLiteral("efactura"));
    unidad = Carpeta(QStringLiteral("unidad2"));
    otra = Carpeta(QStringLiteral("otra"));
  }

  // The result and the four copies, each as a name: "P:" program folder, "F:" forms folder,
  // "U:" the unit's folder, "O:" the other folder.
  QStringList Elige(const QString& nombre, const QString& clave, const QString& id) {
    ModGlobal::ArchivosCopias copias;
    // The one call returns the result and fills `copias`, so it has to come before the loop that
    // reads the copies.
    QStringList r{Corto(ModGlobal::NombreReporte(nombre, clave, copias, id))};
    // Copies are numbered from 1, which puts copy n at position n of the list, after the result at
    // position 0.
    for (int n = 1; n <= 4; ++n) r << Corto(copias[n]);
    return r;
  }
  // Relies on the folders ending in "/": the forms folder's path followed by eFC-A.RPT becomes
  // "F:eFC-A.RPT". A path under none of the four comes back whole, so a wrong folder is readable
  // in the failure. Letters are kept, so .rpt and .RPT differ in the comparison.
  QString Corto(const QString& ruta) const {
    for (const auto& [marca, carpeta] : {std::pair{"P:", Programa()}, std::pair{"F:", formularios},
                                         std::pair{"U:", unidad}, std::pair{"O:", otra}}) {
      if (ruta.startsWith(carpeta)) return QString::fromLatin1(marca) + ruta.mid(carpeta.size());
    }
    return ruta;
  }
  // Five entries: the result and its four copies, all the same file.
  static QStringList Todas(const QString& archivo) { return QStringList(5, archivo); }

  QString formularios, unidad, otra;
};

// One case: the rows and files it puts in place, the call, the files it gets.
struct Caso {
  const char* caso;
  // Runs after the clean-up and receives the fixture, because the folders it fills are members of
  // it.
  std::function<void(NombreReporte&)> prepara;
  const char* nombre;
  // Blank lets the workstation's own row take part; any value used here keeps it out.
  const char* clave;
  // The first four digits are the point of sale: 001000000007A belongs to 0010, the number the
  // electronic cases give to Unidad.
  const char* id;
  QStringList esperado;
};

// The program folder's form is the lowest choice, the report's row beats it, and the workstation's
// row beats that when the switch is blank. An electronic form replaces the first two, but not the
// workstation's row when the point of sale has no unit. Delivery notes look in their unit's folder
// or, if the unit has none, in the forms folder.
TEST_P(NombreReporte, WhatWinsFromTheLowestToTheHighest) {
  using T = NombreReporte;
  const Caso casos[] = {
      {"nothing configured: the program folder's form of the name",
       [](T& t) { Archivo(t.Programa() + "FC-A.rpt"); }, "FC-A", "", "000100000001A", Todas("P:FC-A.rpt")},
      {"the report's row: Archivo for the result and copy 1, a blank copy repeats the one before",
       [](T& t) {
         for (const char* f : {"A.rpt", "C.rpt"}) Archivo(t.Programa() + f);
         // Copy 2 is blank and repeats A from copy 1; copy 4 is blank and repeats C from copy 3.
         // The row's "A" has no extension and resolves to A.rpt in the program folder.
         Reporte("FC-A", "A", "", "C", "");
       },
       "FC-A", "", "000100000001A", {"P:A.rpt", "P:A.rpt", "P:A.rpt", "P:C.rpt", "P:C.rpt"}},
      {"the row's four columns, full paths among them",
       [](T& t) {
         for (const char* f : {"A.rpt", "B.rpt", "D.RPT"}) Archivo(t.Programa() + f);
         Archivo(t.otra + "C.RPT");
         // Archivo serves both the result and copy 1, so Archivo2 is copy 2 and not the second
         // file of the list. A full path is used as it stands, and so is an extension already
         // given.
         Reporte("NC-B", "A", "B", t.otra + "C.RPT", "D.RPT");
       },
       "NC-B", "", "000100000001B", {"P:A.rpt", "P:A.rpt", "P:B.rpt", "O:C.RPT", "P:D.RPT"}},
      {"a blank switch: the workstation's row wins over the report's",
       [](T& t) {
         for (const char* f : {"A.rpt", "W.rpt"}) Archivo(t.Programa() + f);
         Reporte("FC-A", "A");
         Reporte("caja01|maria|FC-A", "W");
       },
       "FC-A", "", "000100000001A", Todas("P:W.rpt")},
      {"a switch given: the workstation's row is never read",
       [](T& t) {
         for (const char* f : {"A.rpt", "W.rpt"}) Archivo(t.Programa() + f);
         Reporte("FC-A", "A");
         // The switch names this very workstation in other letters, and its row is still passed
         // over.
         Reporte("caja01|maria|FC-A", "W");
       },
       "FC-A", "CAJA01|MARIA", "000100000001A", Todas("P:A.rpt")},
      {"another workstation's row is not this one's",
       [](T& t) {
         for (const char* f : {"A.rpt", "W.rpt"}) Archivo(t.Programa() + f);
         Reporte("FC-A", "A");
         Reporte("caja02|maria|FC-A", "W");
       },
       "FC-A", "", "000100000001A", Todas("P:A.rpt")},
      {"the settlement without a row of its own: the PG-X row, blanks giving its default",
       [](T& t) {
         for (const char* f : {"OP.rpt", "LiqOpg.rpt"}) Archivo(t.Programa() + f);
         // Here a blank does not repeat the copy before it: copies 2 and 4 fall to LiqOpg.rpt, the
         // settlement's default, while copies 1 and 3 take OP from the row.
         Reporte("PG-X", "OP", "", "OP", "");
       },
       "LiqOpg", "CAJA01|MARIA", "", {"P:OP.rpt", "P:OP.rpt", "P:LiqOpg.rpt", "P:OP.rpt", "P:LiqOpg.rpt"}},
      {"the settlement with a row of its own: its row and the rule of rows",
       [](T& t) {
         for (const char* f : {"OP.rpt", "LIQ.rpt"}) Archivo(t.Programa() + f);
         Reporte("PG-X", "OP");
         Reporte("LiqOpg", "LIQ");
       },
       "LiqOpg", "CAJA01|MARIA", "", Todas("P:LIQ.rpt")},
      {"a name without a type: no electronic form",
       [](T& t) {
         Archivo(t.Programa() + "STK5.rpt");
         // This form would be found if the name were tried as an electronic one; it must be
         // ignored because "STK5" has no type and letter.
         Archivo(t.formularios + "eSTK5.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
       },
       "STK5", "", "", Todas("P:STK5.rpt")},
      {"an electronic voucher dated on the QR start: the QR form of the forms folder",
       [](T& t) {
         Archivo(t.Programa() + "FC-A.rpt");
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // The start day itself already counts as QR. With nothing configured it is 01/03/2021, as
         // the next case shows with the day before.
         Autorizado("FC", "001000000007A", "20210301");
       },
       "FC-A", "", "001000000007A", Todas("F:eFC-A.RPT")},
      {"one dated the day before: the form without QR",
       [](T& t) {
         Archivo(t.formularios + "eFC-A_SINQR.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Autorizado("FC", "001000000007A", "20210228");
       },
       "FC-A", "", "001000000007A", Todas("F:eFC-A_SINQR.RPT")},
      {"the QR start configured",
       [](T& t) {
         Archivo(t.formularios + "eFC-B_SINQR.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // Read day first, as 1 June 2024, so a voucher of 31 May takes the form without QR. Read
         // month first, or with the default start, the same voucher would take the QR form.
         Clave("FechaInicioeFacQR", "01/06/2024");
         Autorizado("FC", "001000000007B", "20240531");
       },
       "FC-B", "", "001000000007B", Todas("F:eFC-B_SINQR.RPT")},
      {"the workstation's own forms folder comes first",
       [](T& t) {
         Archivo(t.otra + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // The key carries the host name in front. The general folder is configured too but holds
         // no form, so the file can only come from the other folder.
         Clave("caja01_RUTA_FORMULARIOS_EFACTURA", t.otra);
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("O:eFC-A.RPT")},
      {"an export type: the rows and forms of FC-E, the record of EEFC",
       [](T& t) {
         Archivo(t.formularios + "eFC-E.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // The authorisation is looked up under the full type EEFC, while rows and forms drop the
         // leading EE and use FC-E.
         Autorizado("EEFC", "001000000003E", "20240531");
       },
       "EEFC-E", "", "001000000003E", Todas("F:eFC-E.RPT")},
      {"an export type without its record: the row of FC-E",
       [](T& t) {
         Archivo(t.Programa() + "EXPO.rpt");
         Archivo(t.formularios + "eFC-E.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Reporte("FC-E", "EXPO");
         // Recorded under FC, this authorisation does not match EEFC, so the form in the forms
         // folder is left unused and the FC-E row stands.
         Autorizado("FC", "001000000003E", "20240531");
       },
       "EEFC-E", "", "001000000003E", Todas("P:EXPO.rpt")},
      {"a point of sale without a unit keeps the workstation's row",
       [](T& t) {
         Archivo(t.Programa() + "W.rpt");
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Reporte("caja01|maria|FC-A", "W");
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("P:W.rpt")},
      {"but not the report's row",
       [](T& t) {
         Archivo(t.Programa() + "A.rpt");
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Reporte("FC-A", "A");
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("F:eFC-A.RPT")},
      {"a unit that invoices electronically uses its own folder",
       [](T& t) {
         Archivo(t.unidad + "eFC-A.RPT");
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // The unit is tied to the voucher by its point of sale, 0010. Both folders hold the form,
         // so the mark in the result tells which was used.
         Unidad("   2", "0010", "1", t.unidad);
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("U:eFC-A.RPT")},
      {"a unit that invoices electronically without a folder: the configured one",
       [](T& t) {
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Unidad("   2", "0010", "1", "");
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("F:eFC-A.RPT")},
      {"a unit that does not invoice electronically: the configured folder, not its own",
       [](T& t) {
         Archivo(t.unidad + "eFC-A.RPT");
         Archivo(t.formularios + "eFC-A.RPT");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Unidad("   2", "0010", "0", t.unidad);
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("F:eFC-A.RPT")},
      {"no folder at all: the choice of the rows stays",
       [](T& t) {
         Archivo(t.Programa() + "A.rpt");
         Reporte("FC-A", "A");
         Unidad("   2", "0010", "1", "");
         Autorizado("FC", "001000000007A", "20240531");
       },
       "FC-A", "", "001000000007A", Todas("P:A.rpt")},
      {"a delivery note R of a unit with its form",
       [](T& t) {
         Archivo(t.Programa() + "RM-R.rpt");
         Archivo(t.unidad + "RM-R.rpt");
         Archivo(t.formularios + "RM-R.rpt");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Unidad("   2", "0002", "0", t.unidad);
         // For a delivery note the unit comes from the voucher's own UNEGOCIO; the last case
         // leaves that column out and neither folder is consulted.
         Ejecuta("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, UNEGOCIO) VALUES ('RM', '000200000005R', "
                 "'15/06/2026', '2102', '   2')");
       },
       "RM-R", "", "000200000005R", Todas("U:RM-R.rpt")},
      {"a unit's folder without the form: the choice before, the forms folder not consulted",
       [](T& t) {
         Archivo(t.Programa() + "RM-R.rpt");
         Archivo(t.formularios + "RM-R.rpt");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         // Having a folder settles where to look: the unit's lacks the form, and the search does
         // not move on to the forms folder, although the form is there.
         Unidad("   2", "0002", "0", t.unidad);
         Ejecuta("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, UNEGOCIO) VALUES ('RM', '000200000005R', "
                 "'15/06/2026', '2102', '   2')");
       },
       "RM-R", "", "000200000005R", Todas("P:RM-R.rpt")},
      {"a unit without a folder: the forms folder's form",
       [](T& t) {
         Archivo(t.Programa() + "RM-R.rpt");
         Archivo(t.formularios + "RM-R.rpt");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Ejecuta("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, UNEGOCIO) VALUES ('RM', '000100000005R', "
                 "'15/06/2026', '2102', '   1')");
       },
       "RM-R", "", "000100000005R", Todas("F:RM-R.rpt")},
      {"a delivery note without a unit consults neither folder",
       [](T& t) {
         Archivo(t.Programa() + "RM-R.rpt");
         Archivo(t.formularios + "RM-R.rpt");
         Clave("RUTA_FORMULARIOS_EFACTURA", t.formularios);
         Ejecuta("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA) VALUES ('RM', '000100000005R', '15/06/2026', '2102')");
       },
       "RM-R", "", "000100000005R", Todas("P:RM-R.rpt")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const char* tabla : {"TA_REPORTES", "V_MV_CPTE_ELECTRONICOS"}) Ejecuta(QStringLiteral("DELETE FROM ") + tabla);
    // Unit '   1' is kept because the delivery note of a unit without a folder refers to it and
    // does not insert it.
    Ejecuta(QStringLiteral("DELETE FROM V_TA_UNIDADNEGOCIO WHERE CODIGO <> '   1'"));
    // Limited to delivery notes ending in 5R, the ones these cases insert, so other vouchers stay.
    Ejecuta(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE LIKE '%5R'"));
    for (const char* clave : {"RUTA_FORMULARIOS_EFACTURA", "caja01_RUTA_FORMULARIOS_EFACTURA", "FechaInicioeFacQR"}) {
      // A blank value has to act as no folder configured; the case with no folder at all depends
      // on it.
      Clave(QString::fromLatin1(clave), QString());
    }
    // A form left by an earlier case could win a later one, so the four folders are emptied.
    for (const QString& carpeta : {Programa(), formularios, unidad, otra}) {
      QDir d(carpeta);
      for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
    }
    // The program folder's form of the name (the lowest choice) is there.
    QString nombre = QString::fromLatin1(c.nombre);
    // Export types fall back to the form without the EE: "EEFC-E" needs FC-E.rpt.
    if (nombre.startsWith(QLatin1String("EE"))) nombre = nombre.mid(2);
    // Without this file a case that resolves the default would raise a missing-file notice and
    // fail the check for messages below.
    Archivo(Programa() + nombre + QStringLiteral(".rpt"));
    c.prepara(*this);
    EXPECT_EQ(Elige(QString::fromLatin1(c.nombre), QString::fromLatin1(c.clave), QString::fromLatin1(c.id)).join(' ').toStdString(),
              c.esperado.join(' ').toStdString());
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(" | ").toStdString();
    // Forgets the messages, so that a notice in one case does not fail the cases after it.
    puesto.operador.Limpiar();
  }
}

// With no row the result and the four copies are each resolved, which gives five notices. With a
// row naming FALTA only the result and copy 1 are; copies 2 to 4 repeat copy 1 without another
// search, so there are two.
TEST_P(NombreReporte, EveryMissingFileIsToldEachTimeItIsResolved) {
  const struct {
    const char* caso;
    const char* fila;  // Archivo of the report's row (nullptr: no row)
    int avisos;
  } casos[] = {
      {"no row and no default: the result and each copy", nullptr, 5},
      {"a row naming a missing file: the result and copy 1, the blank copies repeat copy 1", "FALTA", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Ejecuta(QStringLiteral("DELETE FROM TA_REPORTES"));
    if (c.fila) Reporte(QStringLiteral("ND-A"), QString::fromLatin1(c.fila));
    // One answer is queued for each expected notice. The message count below catches a notice too
    // many, and the pending count an answer that was not used.
    for (int i = 0; i < c.avisos; ++i) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se encuentra el Archivo"));
    // The path returned is the program folder's default even though that file does not exist, also
    // when the row named another one.
    EXPECT_EQ(Elige(QStringLiteral("ND-A"), QString(), QStringLiteral("000100000001A")), Todas(QStringLiteral("P:ND-A.rpt")));
    EXPECT_EQ(puesto.operador.Mensajes().size(), c.avisos);
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    puesto.operador.Limpiar();
  }
}

// The electronic form is in place and would win with a valid date. As "ayer" cannot be read as
// one, the error dialog appears and the choice made before it, the program folder's form, is what
// comes back for both answers.
TEST_P(NombreReporte, AVoucherDateThatIsNoDateGoesToTheErrorDialog) {
  Archivo(Programa() + QStringLiteral("FC-A.rpt"));
  Archivo(formularios + QStringLiteral("eFC-A.RPT"));
  Clave(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), formularios);
  Autorizado(QStringLiteral("FC"), QStringLiteral("001000000007A"), QStringLiteral("ayer"));
  const struct {
    int respuesta;
    const char* resultado;  // the result after the answer
  } casos[] = {{ui::vbAbort, "P:FC-A.rpt"}, {ui::vbIgnore, "P:FC-A.rpt"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    puesto.operador.ResponderMsgBox(c.respuesta);
    ModGlobal::ArchivosCopias copias;
    EXPECT_EQ(Corto(ModGlobal::NombreReporte(QStringLiteral("FC-A"), QString(), copias, QStringLiteral("001000000007A"))),
              QString::fromLatin1(c.resultado));
    // Stops the test if no dialog was shown, because the checks below read the last one.
    ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
    EXPECT_TRUE(puesto.operador.Ultima().titulo.contains(QLatin1String("NombreReporte$"))) << puesto.operador.Ultima().titulo.toStdString();
    EXPECT_EQ(puesto.operador.Ultima().botones, ui::vbAbortRetryIgnore);
    puesto.operador.Limpiar();
  }
}

// Repeats the fixture's tests for each engine, since the rows they depend on are read through SQL.
INSTANTIATE_TEST_SUITE_P(Motores, NombreReporte, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
}  // namespace reportestest
