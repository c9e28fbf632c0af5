// Another workstation stores a voucher under the very number this one is saving, between two reads
// of the save's check that the number is free: the header read found nothing, and the journal read
// that follows finds the other voucher's entry (committed with its header in one transaction).
// The program on the demo company, with real keys and F2 through the real totals dialog, on both
// engines: the save does not conclude "an entry without its voucher" and refuse, nor read the
// header again from the rows it kept from before the other commit; it takes the next free number,
// as for any number found taken during the save, and tells the operator the number it stored.
#include <gtest/gtest.h>

#include <QApplication>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

class NumeroTomado : public qxtest::DemoAMano {
 protected:
  void TearDown() override {
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace({});
    DemoAMano::TearDown();
  }
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  // The statements that store a copy of the rows the program wrote for voucher `id` (its header
  // and its journal entry) under `otro`: another workstation's voucher of the same book.
  QStringList CopiaDe(const QString& id, const QString& otro) const {
    QStringList sentencias;
    const struct {
      const char* tabla;
      QString donde;
    } tablas[] = {
        {"V_MV_CPTE", QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)},
        {"MV_ASIENTOS", QStringLiteral("TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'")
                            .arg(id.mid(0, 4), id.mid(4, 8), id.mid(12, 1))},
    };
    for (const auto& t : tablas) {
      ado::RecordsetPtr rs =
          base->conexion().Execute(QStringLiteral("SELECT * FROM ") + QLatin1String(t.tabla) + QStringLiteral(" WHERE 1 = 0"));
      QStringList columnas, valores;
      for (int i = 0; i < rs->Fields().Count(); ++i) {
        const QString c = rs->Fields().Item(i).Name();
        if (c.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
        columnas << QLatin1Char('[') + c + QLatin1Char(']');
        if (c.compare(QLatin1String("IDCOMPROBANTE"), Qt::CaseInsensitive) == 0) {
          valores << QLatin1Char('\'') + otro + QLatin1Char('\'');
        } else if (c.compare(QLatin1String("NUMERO"), Qt::CaseInsensitive) == 0) {
          valores << QLatin1Char('\'') + otro.mid(4, 8) + QLatin1Char('\'');
        } else {
          valores << QLatin1Char('[') + c + QLatin1Char(']');
        }
      }
      sentencias << QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                        .arg(QLatin1String(t.tabla), columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), t.donde);
    }
    return sentencias;
  }
};

// The other workstation commits while the save reads the journal for the number: at the field
// check of F2, or at the save's own check of the entry before it writes.
TEST_P(NumeroTomado, AVoucherStoredMeanwhileUnderTheNumberMovesTheSaveToTheNextFreeOne) {
  const struct {
    const char* nombre;
    const char* lectura;  // the read before which the other workstation commits
  } casos[] = {
      {"the field check", "FROM MV_ASIENTOS A with(nolock) INNER JOIN MA_CUENTAS"},
      {"the entry's check", "SELECT * FROM MV_ASIENTOS with(nolock)"},
  };
  // A voucher the program stored, whose rows the other workstation's are made from.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QString modelo = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    const QString propio = Id();
    const QStringList otra = CopiaDe(modelo, propio);
    bool hecho = false;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.gCnn.SetStatementTrace([&](const QString& sql) {
      if (hecho || !sql.contains(QLatin1String(c.lectura)) || !sql.contains(propio.mid(4, 8))) return;
      hecho = true;
      base->conexion().BeginTrans();
      for (const QString& s : otra) base->Ejecutar(s);
      base->conexion().CommitTrans();
    });
    puesto.operador.Limpiar();
    PulsaGrabar();
    db.gCnn.SetStatementTrace({});
    ASSERT_TRUE(hecho) << "the read was not sent";
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    const std::string avisos = Mensajes();
    EXPECT_EQ(avisos.find("ya fue Cargado"), std::string::npos) << avisos;
    EXPECT_EQ(avisos.find("ya ha Sido Cargado"), std::string::npos) << avisos;
    // The other workstation's voucher stands as it stored it; this one took the next number.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(propio)), 1);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(propio)),
                     121);
    const QString siguiente = propio.left(4) + QString::number(propio.mid(4, 8).toLongLong() + 1).rightJustified(8, QLatin1Char('0')) +
                              propio.right(1);
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", siguiente.toLatin1().constData(), "2102", 242));
    EXPECT_NE(avisos.find("El numero asignado es: " + (siguiente.left(4) + QStringLiteral(" ") + siguiente.mid(4)).toStdString()),
              std::string::npos)
        << avisos;
    const auto asiento = [this](const QString& id) {
      return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2'")
                        .arg(id.left(4), id.mid(4, 8)));
    };
    EXPECT_EQ(asiento(propio), asiento(modelo))
        << "the other voucher's entry alone under its number";
    // The keys go on to the window: the next voucher is typed without a click.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.get())
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none") << " "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "") << " "
        << (QApplication::activeWindow() && QApplication::activeWindow()->isVisible());
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, NumeroTomado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
