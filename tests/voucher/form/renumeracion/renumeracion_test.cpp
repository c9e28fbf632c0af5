// The renumbering of stored vouchers on the demo company, on both engines: a demo invoice with
// lines, a task, its 'OC' and 'EN' observations, stock, journal entry and applications both ways
// moved to another point of sale with nothing left behind; a taken key, a failing statement and a
// lost connection leaving everything as it was; the checked move's refusals and its full key
// rewrite; the range run; the numbering and accounting lookups.
#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <thread>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"
#include "voucher/form/Renumeracion.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

// Texts print as texts in the failures of this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {
namespace {

using voucher::MotorRenumera;

// A voucher id is 13 characters: four of point of sale, eight of number and one of letter, here
// 0009, 00003441 and A. The new id differs only in its first four.
const QString kViejo = QStringLiteral("000900003441A");
const QString kNuevo = QStringLiteral("001000003441A");

// Works on the opened demo company, once per engine. The helpers read the database directly
// instead of asking the code under test, so a move is judged by the rows it leaves.
class Renumeracion : public ::testing::TestWithParam<Motor> {
 protected:
  // The operator's record is emptied after the opening, so that Mensajes() holds just what the
  // test itself brings up.
  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    puesto.operador.Limpiar();
  }
  long Cuenta(const QString& sql) const { return CuentaDe(*base, sql); }
  QString Texto(const QString& sql) const { return TextoDe(*base, sql); }
  // The rows of the voucher under an id in every table the move touches.
  QList<long> Filas(const QString& tc, const QString& id) const {
    // These five tables share the same two key columns, so one condition serves them all. The
    // counts come back in the order of the list, with the journal's as the sixth.
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(tc, id);
    QList<long> r;
    for (const char* t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "V_MV_STOCK"})
      r << Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t) + donde);
    // The journal is searched by the parts of the key, so the id is cut by position: 000900003441A
    // gives 0009 from the first four characters, 00003441 from the next eight and A from the rest.
    r << Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                    .arg(tc, id.left(4), id.mid(4, 8), id.mid(12)));
    return r;
  }
  // Everything the demo invoice and its neighbours hold, to compare before and after.
  QString Foto() const {
    // Six counts over whole tables, then the invoice's key as seen from the two applications that
    // name it. Equal photos mean that no row was added or lost in those tables and that both
    // applications still point to the same voucher.
    QStringList partes;
    for (const char* sql :
         {"SELECT COUNT(*) FROM V_MV_CPTE", "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS", "SELECT COUNT(*) FROM V_MV_CPTETAREAS",
          "SELECT COUNT(*) FROM V_MV_CPTE_OBSERV", "SELECT COUNT(*) FROM V_MV_STOCK", "SELECT COUNT(*) FROM MV_ASIENTOS",
          "SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = '000900003442R'",
          "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = 'CB' AND IDCOMPROBANTE = '000900003443X'"})
      partes << Texto(QString::fromLatin1(sql));
    return partes.join(QLatin1Char('|'));
  }
  // Moves the demo invoice to another point of sale, keeping its number and letter. The false
  // before the last argument asks for the move to be carried out; with true the script is only
  // handed back in that last argument.
  bool Mueve(MotorRenumera& motor, const QString& suc = QStringLiteral("0010")) {
    QString sql;
    return motor.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0009"), QStringLiteral("00003441"),
                                          QStringLiteral("A"), suc, QStringLiteral("00003441"), QStringLiteral("A"), false, sql);
  }
  // Joined into one text, so a comparison with a single message also fails when a second one came
  // up, and an empty text means that the operator was told nothing.
  QString Mensajes() const { return puesto.operador.Mensajes().join(QLatin1Char('|')); }

  // Declared before the database, so it is destroyed after it.
  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
};

TEST_P(Renumeracion, AStoredInvoiceMovesWholeToAnotherPointOfSale) {
  const QList<long> antes = Filas(QStringLiteral("FC"), kViejo);
  // One header, two lines, one task, two observations, two stock rows and three journal lines. It
  // is an assertion because the later comparisons mean nothing if the demo invoice is not whole at
  // the start.
  ASSERT_EQ(antes, (QList<long>{1, 2, 1, 2, 2, 3}));
  // An annulled voucher stays annulled under its new key.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = 'FC' AND IDCOMPROBANTE = '000900003441A'"));
  // The number expected for the moved entry: one above the highest of June 2026 in the sales
  // journal. It has to be read before the move, which takes that number itself.
  const long asiento = vb::CLng(*base->Dato(QStringLiteral("SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE MES_OPERATIVO = 6 "
                                                           "AND PERIODO = 2026 AND TIPO_REG = 'VTAS'"))) + 1;
  // The main window's worker use: the built-in move of the number check.
  EXPECT_TRUE(voucher::ServiciosValidacion::Actual().GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0009"),
                                                                             QStringLiteral("00003441"), QStringLiteral("A"),
                                                                             QStringLiteral("0010")))
      << Mensajes().toStdString();
  EXPECT_EQ(Mensajes(), QString());
  EXPECT_EQ(Filas(QStringLiteral("FC"), kViejo), (QList<long>{0, 0, 0, 0, 0, 0})) << "nothing left behind";
  // The same six counts under the new key; together with the zeros above they show a move and not
  // a copy.
  EXPECT_EQ(Filas(QStringLiteral("FC"), kNuevo), antes);
  const QString cab = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '001000003441A'");
  EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL") + cab), "0010");
  EXPECT_EQ(Texto(QStringLiteral("SELECT NUMERO") + cab), "00003441");
  EXPECT_EQ(Texto(QStringLiteral("SELECT ANULADA") + cab), "1");
  EXPECT_EQ(Texto(QStringLiteral("SELECT NOMBRE") + cab), "LIBRERIA DEL CAMBIO");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_OBSERV WHERE IDCOMPROBANTE = '001000003441A' AND TIPO_OBS IN ('OC', 'EN')")),
            2);
  // The journal: one entry under the next number, its lines as they were.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0010' AND NUMERO = '00003441' "
                                  "AND [NUMERO ASIENTO] = %1 AND CPTE_ORIGEN = '000900003441A'")
                   .arg(asiento)),
            3);
  // The credit side still adds up to 18150, so the amounts came over with the lines.
  EXPECT_EQ(Texto(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE SUCURSAL = '0010' AND NUMERO = '00003441' "
                                 "AND [DEBE-HABER] = 'H'")),
            "18150");
  // The applications both ways.
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = '000900003442R'")),
            kNuevo);
  // The point of sale is also stored in a column of its own, which has to change along with the id
  // that contains it.
  EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL FROM MV_APLICACION WHERE TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = '000900003442R'")),
            "0010");
  // In the RM row the invoice is the voucher applied to; in this CB row it is the origin. The key
  // therefore has to be rewritten in two different pairs of columns.
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = 'CB' AND IDCOMPROBANTE = '000900003443X'")),
            kNuevo);
  EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL_ORIGEN FROM MV_APLICACION WHERE TC = 'CB' AND IDCOMPROBANTE = '000900003443X'")),
            "0010");
  // The action row of the outcome.
  EXPECT_EQ(Texto(QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE TC = 'FC' AND IDCOMPROBANTE = '000900003441A'")),
            "RENUMERA FC 000900003441A X FC 001000003441A CORRECTO");
}

// What a voucher took from its sources and what others took from it follow it to its new key: the
// shares of its merged line go with the line, and a credit note's line that names the invoice as
// its source names the new key.
TEST_P(Renumeracion, WhatTheVoucherTookAndWhatWasTakenFromItFollowItsNewKey) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, TC_ORIGEN, "
                                "IDCOMPROBANTEORIGEN, CANTIDAD) VALUES ('FC', '000900003441A', 0, 1, '                        6', 'RM  ', "
                                "'000900003442R', 4)"));
  // A credit note that takes 1 unit from the invoice. It is not moved itself; only the origin
  // named in its line has to change.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA, ANULADA) VALUES "
                                "('NC', '000900003444A', 0, '3441', '11/06/2026', 0)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, TC_ORIGEN, "
                                "IDCOMPROBANTEORIGEN) VALUES ('NC', '000900003444A', 0, 1, '                        6', 1, 'FC  ', "
                                "'000900003441A')"));
  // Asks the view how much of the article was taken from a given origin. The type and id are left
  // open, so the same text serves for the RM voucher as origin and for the invoice under either
  // key.
  const QString aplicado = QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = '%1' AND "
                                          "IDCOMPROBANTEORIGEN = '%2' AND IDARTICULO = '                        6'");
  ASSERT_EQ(Texto(aplicado.arg(QStringLiteral("RM"), QStringLiteral("000900003442R"))), "4") << "the line's share counts";
  MotorRenumera motor;
  ASSERT_TRUE(Mueve(motor)) << Mensajes().toStdString();
  // One share row under the new id and none under the old: it was moved, neither lost nor doubled.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS_ORIGENES WHERE IDCOMPROBANTE = '%1'").arg(kNuevo)), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS_ORIGENES WHERE IDCOMPROBANTE = '%1'").arg(kViejo)), 0);
  EXPECT_EQ(Texto(aplicado.arg(QStringLiteral("RM"), QStringLiteral("000900003442R"))), "4") << "still the share, under the new key";
  EXPECT_EQ(Texto(aplicado.arg(QStringLiteral("FC"), kNuevo)), "1");
  // The old id should have no row at all in the view, which a count shows as 0. The column name is
  // swapped for the count after the arguments are filled in, leaving the condition as it was.
  EXPECT_EQ(Cuenta(aplicado.arg(QStringLiteral("FC"), kViejo).replace(QLatin1String("CantidadAplicada"), QLatin1String("COUNT(*)"))), 0);
}

TEST_P(Renumeracion, ATakenKeyOrAFailingStatementLeavesEverythingAsItWas) {
  // Serves for the first case only; the second takes its own, since it leaves a row planted in the
  // stock table.
  const QString foto = Foto();
  {
    SCOPED_TRACE("the new key is taken");
    // A bare header under the new id is enough for the refusal; it needs no lines, stock or
    // journal.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA) VALUES ('FC', '001000003441A', '1002', '01/06/2026')"));
    MotorRenumera motor;
    EXPECT_FALSE(Mueve(motor));
    EXPECT_EQ(Mensajes(), "EL NUEVO COMPROBANTE FC 001000003441A YA EXISTE!!!");
    EXPECT_EQ(puesto.operador.Ultima().estilo, ui::vbCritical);
    // The planted header counts in the photo, so it has to go before the comparison with the one
    // taken at the start.
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '001000003441A'"));
    EXPECT_EQ(Foto(), foto);
    puesto.operador.Limpiar();
  }
  {
    SCOPED_TRACE("the stock copy fails after the header's");
    // The index covers only rows with the new id, so the demo's existing stock cannot keep it from
    // being created. The row planted next takes sequence 1, and the copy of the invoice's stock
    // then breaks on it. No header is planted, so the check for a taken key lets the move begin.
    base->Ejecutar(QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA_STOCK ON V_MV_STOCK (TC, IDCOMPROBANTE, SECUENCIA) "
                                  "WHERE IDCOMPROBANTE = '001000003441A'"));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO) "
                                  "VALUES ('FC', '001000003441A', 0, 1, '                        6')"));
    // Taken with the planted row in place, which makes the stock count one higher than in the
    // first photo.
    const QString conStock = Foto();
    // The answer is set before the move because the message box comes up while the move is still
    // running.
    puesto.operador.ResponderMsgBox(ui::vbOK);
    MotorRenumera motor;
    EXPECT_FALSE(Mueve(motor));
    EXPECT_EQ(Foto(), conStock);
    // The single 1 is the planted stock row. The header's place shows 0, so what was copied before
    // the failure has been undone.
    EXPECT_EQ(Filas(QStringLiteral("FC"), kNuevo), (QList<long>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes().toStdString();
    // This row is there although the rest was undone, so the outcome has to be recorded apart from
    // the transaction that failed. Written inside it, the row would vanish with the rollback.
    EXPECT_EQ(Texto(QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000900003441A'")),
              "RENUMERA FC 000900003441A X FC 001000003441A ERROR");
    EXPECT_EQ(Texto(QStringLiteral("SELECT TIPO_ACCION FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000900003441A'")), "ER");
  }
}

TEST_P(Renumeracion, TheReturnedScriptOpensTheTransactionAndChangesNothing) {
  const QString foto = Foto();
  MotorRenumera motor;
  QString sql;
  // Asking for the script gives false even though nothing failed, so a caller of this form has to
  // look at the text and not at the result.
  EXPECT_FALSE(motor.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0009"), QStringLiteral("00003441"),
                                              QStringLiteral("A"), QStringLiteral("0010"), QStringLiteral("00003441"),
                                              QStringLiteral("A"), true, sql));
  EXPECT_TRUE(sql.startsWith(QLatin1String(" BEGIN TRANSACTION "))) << sql.left(40).toStdString();
  // The text opens a transaction and does not close it: whoever runs it has to add the commit, and
  // can put further statements in the same transaction before it.
  EXPECT_FALSE(sql.contains(QLatin1String("COMMIT")));
  EXPECT_TRUE(sql.trimmed().endsWith(QLatin1String("AND TC = 'FC'")));
  EXPECT_EQ(Foto(), foto);
  EXPECT_EQ(motor.LblMensaje, "Generando : FC 0010-00003441-A");
  // No action row either, as nothing was carried out that could have an outcome.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000900003441A'")), 0);
}

TEST_P(Renumeracion, TheCheckedMoveRefusesBadKeysAndRewritesEveryKeyColumn) {
  // Three parts of the old key, three of the new one, and the refusal expected. Each case is built
  // to fail one check: an empty field, a zero, a text that is no number and so counts as zero, a
  // different letter, a source that does not exist and a target that does.
  struct Caso {
    const char *suc, *nro, *letra, *nsuc, *nnro, *nletra;
    const char* mensaje;
  } casos[] = {
      {"0009", "00003441", "A", "", "00003441", "A", "Debe informar un campo. NO PUEDE CONTINUAR!!!"},
      {"0009", "00003441", "A", "0000", "00003441", "A", "EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"},
      {"0009", "00003441", "A", "abc", "00003441", "A", "EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"},
      {"0009", "00003441", "A", "0010", "00003441", "B", "La letra Origen y destino deben ser Iguales"},
      {"0009", "00009999", "A", "0010", "00009999", "A", "El Comprobante de Origen no Existe!!!"},
      {"0009", "00003442", "R", "0009", "00003441", "R", "EL NUEVO COMPROBANTE YA EXISTE!!!"},
  };
  // Compared after the loop, so it covers all twelve refused calls, two for each of the six cases.
  const QString foto = Foto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    MotorRenumera motor;
    // The letter picks the type: R stands for the RM voucher of the last case and the others use
    // FC. Only that case needs a header planted as its taken target, and it removes it again at
    // the end of its turn.
    const QString tc = QLatin1String(c.letra) == QLatin1String("R") ? QStringLiteral("RM") : QStringLiteral("FC");
    if (tc == QLatin1String("RM"))
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA) VALUES ('RM', '000900003441R', '3441', '01/06/2026')"));
    EXPECT_FALSE(motor.ControlaNumeroOC(tc, QLatin1String(c.suc), QLatin1String(c.nro), QLatin1String(c.letra), QLatin1String(c.nsuc),
                                        QLatin1String(c.nnro), QLatin1String(c.nletra)));
    EXPECT_EQ(Mensajes(), QLatin1String(c.mensaje));
    puesto.operador.Limpiar();
    // While a range runs every refusal is silent.
    motor.PoneCampo(QStringLiteral("NroHasta"), QStringLiteral("12"));
    // The same key is still refused and only the message is missing, so a caller running a range
    // has nothing but the result to go by.
    EXPECT_FALSE(motor.ControlaNumeroOC(tc, QLatin1String(c.suc), QLatin1String(c.nro), QLatin1String(c.letra), QLatin1String(c.nsuc),
                                        QLatin1String(c.nnro), QLatin1String(c.nletra)));
    EXPECT_EQ(Mensajes(), QString());
    if (tc == QLatin1String("RM")) base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000900003441R'"));
  }
  EXPECT_EQ(Foto(), foto);

  // The letter compares without regard to case; the type's blanks are trimmed once.
  MotorRenumera motor;
  // The old letter is A and the new one a, which pass as equal. The new id is nevertheless written
  // with the letter as given, 001000003441a, and that is the form the checks below look for.
  EXPECT_TRUE(motor.ControlaNumeroOC(QStringLiteral(" FC "), QStringLiteral("0009"), QStringLiteral("00003441"), QStringLiteral("A"),
                                     QStringLiteral("0010"), QStringLiteral("00003441"), QStringLiteral("a")))
      << Mensajes().toStdString();
  EXPECT_EQ(Filas(QStringLiteral("FC"), kViejo), (QList<long>{0, 0, 0, 0, 0, 0}));
  // The same counts as the demo invoice had at the start, so this way of moving also carries over
  // all six tables.
  EXPECT_EQ(Filas(QStringLiteral("FC"), QStringLiteral("001000003441a")), (QList<long>{1, 2, 1, 2, 2, 3}));
  EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL FROM V_MV_CPTE WHERE IDCOMPROBANTE = '001000003441a'")), "0010");
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = 'CB' AND IDCOMPROBANTE = '000900003443X'")),
            "001000003441a");
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = '000900003442R'")),
            "001000003441a");
  // Unlike the move used by Mueve(), which records its outcome whether it succeeds or fails.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '000900003441A'")), 0)
      << "the checked move writes no action row";
  EXPECT_EQ(motor.LblMensaje, "Se Ha generado el Comprobante Nro : 0010-00003441-a");
}

TEST_P(Renumeracion, ARangeRunMovesConsecutiveNumbers) {
  // Only two of the three numbers in the range are created. The gap at 3446 shows that a missing
  // voucher does not stop the run.
  for (const char* n : {"00003444", "00003445"})
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, FECHA, SUCURSAL, NUMERO, LETRA) "
                                  "VALUES ('FC', '0009%1A', '3441', 'LIBRERIA DEL CAMBIO', '11/06/2026', '0009', '%1', 'A')")
                       .arg(QLatin1String(n)));
  MotorRenumera motor;
  // Says that the move runs inside the main program; the single move at the end depends on it to
  // stay without a message.
  motor.EsProgramaRenumeracion = [] { return false; };
  int cambios = 0;
  motor.AlCambiar = [&] { ++cambios; };
  // The values are given as an operator would type them, without zeros in front: 9 has to become
  // 0009, 3444 become 00003444 and 500 become 00000500 for the ids to match.
  for (const auto& [campo, valor] : {std::pair{"TC", "FC"}, {"SUC", "9"}, {"NRO", "3444"}, {"LETRA", "A"}, {"NROHASTA", "3446"},
                                     {"SUC_D", "10"}, {"NRO_D", "500"}, {"LETRA_D", "A"}})
    motor.PoneCampo(QLatin1String(campo), QLatin1String(valor));
  // The run is over when the call returns, so the results can be read at once. 3444 goes to 500
  // and 3445 to 501.
  motor.Command1_Click();
  EXPECT_EQ(Mensajes(), "PROCESO FINALIZADO") << "3446 does not exist: silently skipped";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE IN ('001000000500A', '001000000501A')")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE IN ('000900003444A', '000900003445A')")), 0);
  // Both numbers advance together and stop on the last pair of the range, not one past it: from
  // 3444 to 3446 and from 500 to 502. The target advances even though nothing was stored for 3446.
  EXPECT_EQ(motor.Campo(QStringLiteral("NRO")), "3446");
  EXPECT_EQ(motor.Campo(QStringLiteral("NRO_D")), "502");
  // A lower bound only: the run has to report its changes, but how often is left open.
  EXPECT_GT(cambios, 6);
  EXPECT_FALSE(motor.EnCurso());
  puesto.operador.Limpiar();

  // A first number above the last moves nothing and still finishes.
  motor.PoneCampo(QStringLiteral("NRO"), QStringLiteral("12"));
  // 12 is already above 10, so no voucher is looked for; the closing message still comes.
  motor.PoneCampo(QStringLiteral("NROHASTA"), QStringLiteral("10"));
  motor.Command1_Click();
  EXPECT_EQ(Mensajes(), "PROCESO FINALIZADO");
  puesto.operador.Limpiar();

  // One voucher: the message only in the stand-alone renumbering program.
  motor.PoneCampo(QStringLiteral("NRO"), QStringLiteral("3441"));
  // An empty last number is what makes it a single move. The points of sale and the letters remain
  // from the range, but the target number has to be set again because the run left it at 502.
  motor.PoneCampo(QStringLiteral("NROHASTA"), QString());
  motor.PoneCampo(QStringLiteral("NRO_D"), QStringLiteral("3441"));
  motor.Command1_Click();
  EXPECT_EQ(Mensajes(), QString());
  // The demo invoice arrives whole through the form's fields too, with its number padded back to
  // 00003441.
  EXPECT_EQ(Filas(QStringLiteral("FC"), kNuevo), (QList<long>{1, 2, 1, 2, 2, 3}));
}

TEST_P(Renumeracion, TheLookupsOfTheMoves) {
  // The equivalent type is kept under EQU_ followed by the voucher type. The blanks around the
  // value and the small letters asked for below show that both sides are trimmed and that the type
  // is put in capitals.
  ModGlobal::GrabaCfg(QStringLiteral("EQU_NC"), vb::Variant(QStringLiteral(" NCV ")));
  MotorRenumera motor;
  EXPECT_EQ(motor.ObtieneEQCpteCont(QStringLiteral(" nc ")), "NCV");
  EXPECT_EQ(motor.ObtieneEQCpteCont(QStringLiteral("TK")), "");
  EXPECT_EQ(motor.ObtieneEQCpteCont(QStringLiteral("PG")), "") << "a listed type without its key";
  // An unknown type gives four blanks and not an empty text, so a test for emptiness would not
  // notice it.
  EXPECT_EQ(motor.ObtieneTipoRegCont(QStringLiteral("NINGUNO")), "    ");
  // Clears the type first, so the row added next is the only one the lookup can find.
  base->Ejecutar(QStringLiteral("DELETE FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = 'ZZ'"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('ZZ', 'VTZ')"));
  EXPECT_EQ(motor.ObtieneTipoRegCont(QStringLiteral(" ZZ")), "VTZ");

  // Two entries of the same month under different types, 57 with a blank type and 90 with RS. The
  // lower number belongs to the blank type, so a maximum taken over both would show up as 91 in
  // the first check.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG) "
                                "VALUES ('1', 'FC', '0077', '00000001', 'A', 57, 11, 2031, '    ')"));
  base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG) "
                                "VALUES ('1', 'FC', '0077', '00000002', 'A', 90, 11, 2031, 'RS')"));
  // Without a type the blank one is meant: 57 gives 58 and the 90 of RS is ignored. With RS the
  // answer is 91, and December, which has no entries, starts at 1. Month and year may come as text
  // or as numbers.
  EXPECT_EQ(motor.UltimoNumeroAsiento(vb::Variant(QStringLiteral("11")), vb::Variant(QStringLiteral("2031"))), 58);
  EXPECT_EQ(motor.UltimoNumeroAsiento(vb::Variant(QStringLiteral("11")), vb::Variant(2031), vb::Variant(QStringLiteral("RS"))), 91);
  EXPECT_EQ(motor.UltimoNumeroAsiento(vb::Variant(QStringLiteral("12")), vb::Variant(2031)), 1);

  // Whether a value is found in a list. An empty text matches an empty text, 0 matches 0.0 across
  // number types, and letters match without regard to case. An empty list holds nothing, and a
  // blank is not the same as an empty text.
  struct Nin {
    vb::Variant valor;
    std::vector<vb::Variant> lista;
    bool esperado;
  } nins[] = {
      {vb::Variant(QString()), {vb::Variant(QStringLiteral("a")), vb::Variant(QString())}, true},
      {vb::Variant(0), {vb::Variant(1), vb::Variant(0.0)}, true},
      {vb::Variant(QStringLiteral("a")), {vb::Variant(QStringLiteral("A"))}, true},
      {vb::Variant(QStringLiteral("a")), {}, false},
      {vb::Variant(QStringLiteral(" ")), {vb::Variant(QString())}, false},
  };
  for (const Nin& n : nins) EXPECT_EQ(MotorRenumera::nin(n.valor, n.lista), n.esperado);

  // Leaves a single row of accounts, each with a name of its own, so the result tells which column
  // was read.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CUENTASIVA"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CUENTASIVA (CFI_IVARI, CFI_IVARI1, CFI_IVARI2, CFI_IVARI3, DFI_IVARI, DFI_IVARNI, "
                                "DFI_IVAREC, DFI_IVACF, DFI_IVARM) VALUES ('c1', 'c11', 'c2', 'c3', 'd1', 'dni', 'drec', 'dcf', 'drm')"));
  // For purchases, condition 2 adds the surcharge account c11 to c1, and condition 4 empties both
  // texts. For sales, 3 and 4 share dcf. Condition 6 is unknown to both lookups and must leave
  // what the caller passed in.
  struct Iva {
    std::int16_t condicion;
    bool compras;
    const char *cuenta, *recargo;
  } ivas[] = {{1, true, "c1", ""},  {2, true, "c1", "c11"}, {3, true, "c2", ""},    {4, true, "", ""},     {5, true, "c3", ""},
              {6, true, "x", "y"},  {2, false, "dni", "drec"}, {3, false, "dcf", ""}, {4, false, "dcf", ""}, {6, false, "x", "y"}};
  for (const Iva& i : ivas) {
    // Starting from x and y instead of empty texts tells a lookup that empties its results, as
    // condition 4 does for purchases, from one that does not touch them, as with condition 6.
    QString cuenta = QStringLiteral("x"), recargo = QStringLiteral("y");
    if (i.compras)
      motor.ObtieneCuentaIVACF(i.condicion, cuenta, recargo);
    else
      motor.ObtieneCuentaIVADF(i.condicion, cuenta, recargo);
    EXPECT_EQ(cuenta, QLatin1String(i.cuenta)) << i.condicion << i.compras;
    EXPECT_EQ(recargo, QLatin1String(i.recargo)) << i.condicion << i.compras;
  }

  QString sql;
  // Read beforehand to show at the end that the stored number did not move.
  const long antes = Cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  // The system and the point of sale are taken from the row itself, so that the arguments passed
  // below describe a row that exists.
  const QString sucursal = Texto(QStringLiteral("SELECT A_SUC_DEFAULT FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  const QString sistema = Texto(QStringLiteral("SELECT SISTEMA FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  // With true the update is handed back as text and not run. The padded 00000777 becomes the plain
  // number 777 in it.
  motor.GrabaUltimoCpte(QStringLiteral("FC"), sistema, sucursal, QStringLiteral("00000777"), QStringLiteral("A"), true, sql);
  EXPECT_TRUE(sql.startsWith(QLatin1String(" UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 777 WHERE CODIGO = 'FC'"))) << sql.toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1")), antes);
}

// The server's own backend: a PostgreSQL matter.
class RenumeracionServidor : public Renumeracion {};

TEST_P(RenumeracionServidor, ABackendTerminatedMidScriptLeavesEverythingAsItWas) {
  const QString foto = Foto();
  ado::Recordset rs;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Asked through the global state's connection, as it is that session's process which has to be
  // ended, not the one of the test's own connection.
  db.AbrirRecordset(QStringLiteral("SELECT pg_backend_pid() AS pid"), rs);
  const QString pid = vb::CStr(rs.Fields(QStringLiteral("pid")).Value());
  db.CierraRecordset(rs);
  // The invoice's application is locked by another session: the script waits there, after the
  // header, lines and stock copies, and its backend is terminated meanwhile.
  ado::Connection& otra = base->conexion();
  // The lock is taken before the thread starts and before the move, so the script cannot get past
  // this row first. Setting the amount to itself locks the row without changing its value.
  otra.Execute(QStringLiteral("BEGIN TRANSACTION"));
  otra.Execute(QStringLiteral("UPDATE MV_APLICACION SET IMPORTE = IMPORTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000900003441A'"));
  std::thread verdugo([&] {
    // Once the script waits there for the lock (the lock table is read as it is now, also
    // inside this session's transaction).
    const QString esperando = QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND pid = ") + pid;
    // Up to 6000 rounds with pauses of 10 ms, about a minute. If no wait is seen by then the
    // thread goes on to the termination all the same, so the test cannot hang in this loop.
    for (int i = 0; i < 6000; ++i) {
      const auto n = base->Dato(esperando);
      if (n && vb::CLng(*n) > 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The second argument makes the server wait up to 5000 ms for the process to end. The lock is
    // released only after that; released earlier, the script could go on and finish its move.
    base->Dato(QStringLiteral("SELECT pg_terminate_backend(") + pid + QStringLiteral(", 5000)"));
    otra.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  });
  puesto.operador.ResponderMsgBox(ui::vbOK);
  MotorRenumera motor;
  const bool movido = Mueve(motor);
  // The result is kept until the thread has ended: the checks below read through the same database
  // object the thread is using, and its rollback has to be done before the photo is compared.
  verdugo.join();
  EXPECT_FALSE(movido);
  EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes().toStdString();
  EXPECT_EQ(Foto(), foto);
  // The copies made before the lost connection are gone as well, without the program having sent a
  // rollback: the server drops the open transaction with its session.
  EXPECT_EQ(Filas(QStringLiteral("FC"), kNuevo), (QList<long>{0, 0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Renumeracion, kMotores, NombreMotorParam);
// A suite of its own, as its test relies on functions of that server. Deriving from the fixture
// shares the helpers but does not run the other tests a second time.
INSTANTIATE_TEST_SUITE_P(Servidor, RenumeracionServidor, ::testing::Values(Motor::PostgreSQL), NombreMotorParam);

}  // namespace
}  // namespace qxtest
