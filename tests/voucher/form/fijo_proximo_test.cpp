// After a saved voucher the window holds the next one, prepared from what the database holds at
// that moment: a change another station makes to the type's books between two saves shows in the
// voucher prepared after the second one, and the header boxes keep the limits of their columns
// voucher after voucher. The program as the counter user runs it, with the operator's keys, on
// either engine.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <vector>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

class FijoProximo : public qxtest::DemoAMano {
 protected:
  // Whether the operator may change the proposed number: the header's number boxes.
  bool NumeroEditable() const {
    for (const char* df : {"SUCURSAL", "NUMERO", "LETRA"}) {
      if (!w->CampoEncabezado(QString::fromLatin1(df))->isEnabled()) return false;
    }
    return true;
  }
  void Permite(bool si) {
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Modificanumeracion = '%1' WHERE CODIGO = 'FC'")
                       .arg(si ? QStringLiteral("SI") : QStringLiteral("NO")));
  }
};

TEST_P(FijoProximo, EachSavePreparesTheNextVoucherFromWhatTheDatabaseHoldsThen) {
  const QString cuentas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '2102'");
  const long antes = Cuenta(cuentas);
  std::vector<int> limites;  // each header box's limit after the first save
  // Each round: the books' switch as another station left it, a voucher typed and saved; the
  // voucher prepared after the save follows the switch of that moment.
  for (const bool permite : {false, true, false}) {
    SCOPED_TRACE(permite ? "the number may be changed" : "the number is fixed");
    Permite(permite);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    const QString guardado = Clave();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(NumeroEditable(), permite);
    EXPECT_NE(Clave(), guardado) << "the next voucher has a number of its own";
    // The header boxes take no more characters than their columns, voucher after voucher.
    EXPECT_EQ(w->CampoEncabezado(QStringLiteral("CUENTA"))->maxLength(), 20);
    std::vector<int> ahora;
    for (QLineEdit* t : qxtest::Arreglo<QLineEdit>(*w, QStringLiteral("TXTFIELDS"))) ahora.push_back(t ? t->maxLength() : -1);
    if (limites.empty()) limites = ahora;
    EXPECT_EQ(ahora, limites);
  }
  EXPECT_EQ(Cuenta(cuentas), antes + 3);
}

// What the press sends after the save's commit prepares the next voucher: each read there is
// sent once (the business unit's row, the user's, the type's books are read by several of the
// preparation's steps), and the rows read before the commit are read again after it.
TEST_P(FijoProximo, TheNextVoucherReadsEachRowOnceAndAfterTheCommit) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  QStringList traza;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.gCnn.SetStatementTrace([&](const QString& s) { traza << s; });
  Graba();
  db.gCnn.SetStatementTrace(nullptr);
  qsizetype commit = -1;
  for (qsizetype i = 0; i < traza.size(); ++i) {
    if (traza[i].simplified().startsWith(QLatin1String("COMMIT TRANSACTION"), Qt::CaseInsensitive)) commit = i;
  }
  ASSERT_GE(commit, 0) << traza.join(QStringLiteral("\n")).toStdString();
  QStringList antes, despues;
  for (qsizetype i = 0; i < traza.size(); ++i) {
    // Reads sent together come as one text, joined by "\n;\n".
    for (const QString& s : traza[i].split(QStringLiteral("\n;\n"))) (i < commit ? antes : despues) << s.simplified();
  }
  QStringList vistas;
  for (const QString& s : despues) {
    if (!s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || s.contains(QLatin1String("getdate"), Qt::CaseInsensitive))
      continue;
    EXPECT_FALSE(vistas.contains(s)) << "read twice: " << s.toStdString();
    vistas << s;
  }
  // The type's books were read before the commit too, and are read again for the next number.
  const QString libros = QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) ORDER BY CODIGO, TALONARIO");
  EXPECT_TRUE(antes.contains(libros));
  EXPECT_TRUE(despues.contains(libros)) << despues.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, FijoProximo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
