// The second way of splitting journal lines over cost centres, on the demo company of either
// engine: a stored split of account 4.1.3402 (60 / 40 over 3402 and 3403, written by the real split
// window) read back and rebuilt as inserts, under the stored or a new entry number and period,
// with or without its sequence; the split of the lines read back written again; one line given
// as text collected with its placeholders; and the placeholders filled. The rebuilt inserts run
// on the engine and store the split again.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accounting/ClsCCosto.h"
#include "accounting/ProgramaArrancado.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "data/DB_Dll.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"

namespace {

class CCostoLectura : public qxtest::ProgramaArrancado {
 protected:
  data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  accounting::ClsCCosto Clase() {
    return accounting::ClsCCosto(Db(), [] { return std::unique_ptr<accounting::VentanaCCosto>(); });
  }
  // The split of 1.000 on 4.1.3402 as the save stores it: entry 4030 of period 2026, June, the
  // journal line's sequence 3.
  void GuardaReparto() {
    accounting::FrmConfirmaCCosto f;
    f.CargarCcostos(QStringLiteral("4.1.3402"), vb::Currency(1000), QString(), QString());
    std::int16_t secuencia = -1;
    const QString script = f.SCriptCCosto(QStringLiteral("2026"), QStringLiteral("4030"), QStringLiteral("H"),
                                          QStringLiteral("VTAS"), QStringLiteral("1"), QStringLiteral("15/06/2026"),
                                          QStringLiteral("3"), secuencia);
    for (const QString& s : script.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) base->Ejecutar(s);
  }
  QString Lee(accounting::ClsCCosto& c, const char* secuencia, bool sinSecuencia, const char* asiento = "",
              const char* periodo = "") {
    return c.LeeCCosto(QStringLiteral("2026"), QStringLiteral("6"), QStringLiteral("4030"), QStringLiteral("4.1.3402"),
                       QString::fromLatin1(secuencia), QStringLiteral("VTAS"), QStringLiteral("FC"), QStringLiteral("4030"),
                       QStringLiteral("00000001"), QStringLiteral("A"), QString::fromLatin1(asiento),
                       QString::fromLatin1(periodo), sinSecuencia);
  }
  static QString Insert(const char* periodo, const char* asiento, const char* secuencia, const char* centro,
                        const char* porcentaje, const char* importe) {
    return QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
                          "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES ('%1',%2,'H','VTAS','   1',"
                          "'15/06/2026',6,'4.1.3402',%3,'%4',%5,%6)")
        .arg(QString::fromLatin1(periodo), QString::fromLatin1(asiento), QString::fromLatin1(secuencia),
             QString::fromLatin1(centro), QString::fromLatin1(porcentaje), QString::fromLatin1(importe));
  }
  // The rows stored for an entry: centre, percentage, amount and sequence, by centre.
  QStringList Filas(const char* asiento) {
    QStringList r;
    for (const char* centro : {"3402", "3403"}) {
      const QString donde = QStringLiteral(" FROM MV_ASIENTOSCCOSTO WHERE [NUMERO ASIENTO] = %1 AND CCOSTO = '%2'")
                                .arg(QString::fromLatin1(asiento), QString::fromLatin1(centro));
      const auto n = base->Dato(QStringLiteral("SELECT COUNT(*)") + donde);
      if (!n || vb::CInt(*n) == 0) continue;
      r << QString::fromLatin1(centro) + QLatin1Char('|') +
               QString::number(vb::CDbl(base->Dato(QStringLiteral("SELECT PORCENTAJE") + donde).value())) +
               QLatin1Char('|') + QString::number(vb::CDbl(base->Dato(QStringLiteral("SELECT IMPORTE") + donde).value())) +
               QLatin1Char('|') + vb::CStr(base->Dato(QStringLiteral("SELECT SECUENCIA") + donde).value());
    }
    return r;
  }
};

// Each rebuilt insert stands between two CR; the rows come in the order the engine reads them.
std::vector<std::string> Sentencias(const QString& texto) {
  std::vector<std::string> r;
  if (texto.isEmpty()) return r;
  EXPECT_TRUE(texto.startsWith(QLatin1Char('\r')) && texto.endsWith(QLatin1Char('\r'))) << texto.toStdString();
  for (const QString& s : texto.split(QStringLiteral("\r\r"))) r.push_back(s.trimmed().toStdString());
  std::sort(r.begin(), r.end());
  return r;
}

TEST_P(CCostoLectura, AStoredSplitIsReadBackAndRebuiltAsInserts) {
  GuardaReparto();
  accounting::ClsCCosto c = Clase();
  const auto dos = [](const char* periodo, const char* asiento) {
    return std::vector<std::string>{Insert(periodo, asiento, "@@@@8888", "3402", "60", "600").toStdString(),
                                    Insert(periodo, asiento, "@@@@8888", "3403", "40", "400").toStdString()};
  };
  const struct {
    const char* caso;
    const char* secuencia;
    bool sinSecuencia;
    const char* asiento;
    const char* periodo;
    std::vector<std::string> esperado;
  } casos[] = {
      {"the stored numbers", "3", false, "", "", dos("2026", "4030")},
      {"a new entry and period", "3", false, "4031", "2027", dos("2027", "4031")},
      {"another sequence", "9", false, "", "", {}},
      {"another sequence, read without it", "9", true, "", "", dos("2026", "4030")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Sentencias(Lee(c, k.secuencia, k.sinSecuencia, k.asiento, k.periodo)), k.esperado);
    ASSERT_EQ(c.RenglonesCC().size(), k.esperado.size() + 1);
    for (std::size_t i = 1; i < c.RenglonesCC().size(); ++i) {
      const accounting::RenglonCCosto& r = c.RenglonesCC()[i];
      const bool primero = r.CCosto == QStringLiteral("3402");
      EXPECT_EQ(QStringList({r.Cuenta, r.DebeHaber, r.Fecha, r.Moneda, r.TipoReg, r.TC + r.Sucursal + r.Numero + r.Letra})
                    .join(QLatin1Char('|'))
                    .toStdString(),
                "4.1.3402|H|15/06/2026|   1|VTAS|FC403000000001A");
      EXPECT_EQ(r.CCosto, primero ? QStringLiteral("3402") : QStringLiteral("3403"));
      EXPECT_FLOAT_EQ(r.Porcentaje, primero ? 60 : 40);
      EXPECT_EQ(r.Importe, vb::Currency(primero ? 600 : 400));
    }
  }
  // The lines read carry their split: written again, numbered by line, the last line first.
  Lee(c, "3", false);
  QString esperado;
  for (std::size_t i = 1; i < c.RenglonesCC().size(); ++i) {
    const bool primero = c.RenglonesCC()[i].CCosto == QStringLiteral("3402");
    esperado = Insert("2026", "4030", std::to_string(i).c_str(), primero ? "3402" : "3403", primero ? "60" : "40",
                      primero ? "600" : "400") +
               QStringLiteral("\r\n") + esperado;
  }
  EXPECT_EQ(c.SCriptCCosto2().toStdString(), esperado.toStdString());
  // The rebuilt inserts under a new entry, placeholders filled, run and store the split again.
  QString script = Lee(c, "3", false, "4032");
  EXPECT_EQ(c.ActualizaHayCuentasCC2(script, QStringLiteral("4032")), script);
  EXPECT_FALSE(script.contains(QLatin1Char('@')));
  for (const QString& s : script.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) base->Ejecutar(s);
  EXPECT_EQ(Filas("4032"), (QStringList{"3402|60|600|0", "3403|40|400|0"}));
}

TEST_P(CCostoLectura, OneLineGivenAsTextIsCollectedWithItsPlaceholders) {
  ModGlobal::Estado().Periodo = 2026;
  accounting::ClsCCosto c = Clase();
  QString linea = QStringLiteral("4.1.3402|1210,50|H||15/06/2026|FC|4030|00000001|A|lo que sigue|");
  ASSERT_TRUE(c.HayCuentasCC2(linea, nullptr, QString()));
  EXPECT_EQ(linea, QStringLiteral("lo que sigue|"));
  ASSERT_EQ(c.RenglonesCC().size(), 2u);
  const accounting::RenglonCCosto& r = c.RenglonesCC()[1];
  EXPECT_EQ(QStringList({r.Cuenta, r.DebeHaber, r.Moneda, r.Fecha, r.TC, r.Sucursal, r.Numero, r.Letra, r.TipoReg,
                         r.NumeroAsiento, r.Secuencia, r.Periodo, r.CCosto}),
            QStringList({"4.1.3402", "H", "   1", "15/06/2026", "FC", "4030", "00000001", "A", "VTAS", "@@@@9999", "@@@@8888",
                         "2026", ""}));
  EXPECT_EQ(r.Importe, util::TextoAImporte(QStringLiteral("1210.50")));
  EXPECT_EQ(c.SCriptCCosto2(), QString()) << "a line given as text carries no split";
  // The entry number of an earlier split's first insert.
  QString otra = QStringLiteral("4.1.3402|100|D|2|15/06/2026|ZZ|4030|00000002|A|");
  ASSERT_TRUE(c.HayCuentasCC2(otra, nullptr,
                              QLatin1Char('\r') + Insert("2026", "4077", "@@@@8888", "3402", "60", "60") + QLatin1Char('\r')));
  EXPECT_EQ(c.RenglonesCC()[1].NumeroAsiento, QStringLiteral("4077"));
  EXPECT_EQ(c.RenglonesCC()[1].Moneda, QStringLiteral("   2"));
  EXPECT_EQ(c.RenglonesCC()[1].TipoReg, QStringLiteral("    ")) << "a voucher type without its register type";
  // An account without cost centres gives up only its own field; an empty text changes nothing.
  QString sin = QStringLiteral("4.1.1.01|100|D|1|15/06/2026|FC|4030|00000001|A|");
  EXPECT_FALSE(c.HayCuentasCC2(sin, nullptr, QString()));
  EXPECT_EQ(sin, QStringLiteral("100|D|1|15/06/2026|FC|4030|00000001|A|"));
  EXPECT_EQ(c.RenglonesCC().size(), 1u);
  QString vacia = QStringLiteral("  ");
  EXPECT_FALSE(c.HayCuentasCC2(vacia, nullptr, QString()));
  EXPECT_EQ(vacia, QStringLiteral("  "));
  // Both placeholders of every statement; the sequence outside a split run is 0.
  QString s = Insert("2026", "@@@@9999", "@@@@8888", "3402", "60", "60") + QLatin1Char('\r') +
              Insert("2026", "@@@@9999", "@@@@8888", "3403", "40", "40");
  EXPECT_EQ(c.ActualizaHayCuentasCC2(s, QStringLiteral("4033")),
            Insert("2026", "4033", "0", "3402", "60", "60") + QLatin1Char('\r') + Insert("2026", "4033", "0", "3403", "40", "40"));
  EXPECT_EQ(s, Insert("2026", "4033", "0", "3402", "60", "60") + QLatin1Char('\r') + Insert("2026", "4033", "0", "3403", "40", "40"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CCostoLectura, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
