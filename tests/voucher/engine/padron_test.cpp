// The gross-income padrons: the province's fixed records searched by bisection, the city's lines
// read in order; file names by the voucher's month, tax ids with separators, the rate in either
// decimal form, missing files and tax ids.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/MsgBox.h"
#include "platform/vb/Regional.h"
#include "support/PadronesIIBB.h"
#include "support/Puesto.h"
#include "voucher/engine/PadronIIBB.h"

namespace {

using voucher::padron::ResultadoPadron;

const QDate kMarzo(2024, 3, 15);

QByteArray LineaPcia(const QString& cuit, const char* alicuota) { return qxtest::LineaPadronPcia({cuit, alicuota}); }
QByteArray LineaAgip(const QString& cuit, const char* alicuota) { return qxtest::LineaPadronAgip({cuit, alicuota}); }

QString Cuit(int i) { return QStringLiteral("30%1").arg(i, 9, 10, QLatin1Char('0')); }

class Padron : public ::testing::Test {
 protected:
  void EscribePcia(int registros, bool sinFinal = false) {
    QFile f(QDir(dir.path()).filePath(QStringLiteral("PadronRGSPer032024.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= registros; ++i) {
      QByteArray l = LineaPcia(Cuit(i * 2), i == 2 ? "1,50" : "3,00");
      if (sinFinal && i == registros) l.chop(2);
      f.write(l);
    }
  }
  QString Carpeta() const { return dir.path() + QLatin1Char('/'); }

  qxtest::Puesto puesto;
  QTemporaryDir dir;
};

TEST(PadronNombres, FileOfTheVouchersMonth) {
  EXPECT_EQ(voucher::padron::ArchivoPciaBsAs(QStringLiteral("/padron/"), kMarzo), "/padron/PadronRGSPer032024.txt");
  EXPECT_EQ(voucher::padron::ArchivoPciaBsAs(QStringLiteral("/padron"), kMarzo), "/padronPadronRGSPer032024.txt");
  EXPECT_EQ(voucher::padron::ArchivoAGIP(QStringLiteral("/agip"), kMarzo), "/agip/ARDJU008032024.txt");
  EXPECT_EQ(voucher::padron::ArchivoAGIP(QStringLiteral("/agip/"), QDate(2025, 11, 2)), "/agip/ARDJU008112025.txt");
  EXPECT_EQ(voucher::padron::TextoAlicuota(vb::Currency::FromInvariantText(QStringLiteral("1.5"))), "1.5");
  EXPECT_EQ(voucher::padron::TextoAlicuota(vb::Currency()), "0");
}

TEST_F(Padron, ProvinceFileIsSearchedByBisectionInFewReads) {
  EscribePcia(1001);
  struct Caso {
    const char* nombre;
    QString cuit;
    int registro;  // 0: not found
  };
  const Caso casos[] = {
      {"first line", Cuit(2), 1},
      {"last line", Cuit(2002), 1001},
      {"middle", Cuit(2 * 377), 377},
      {"next to the first", Cuit(4), 2},
      {"next to the last", Cuit(2000), 1000},
      {"typed with dashes and points", QStringLiteral("30-000.000-754"), 377},
      {"absent between two", Cuit(2 * 377 + 1), 0},
      {"absent below all", QStringLiteral("20000000000"), 0},
      {"absent above all", QStringLiteral("33999999999"), 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString archivo = Carpeta(), cuit = c.cuit;
    ResultadoPadron r;
    r.AlicuotaDeRetencion = vb::Currency::FromInvariantText(QStringLiteral("9"));
    int lecturas = 0;
    EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kMarzo, r, &lecturas), c.registro);
    EXPECT_EQ(archivo, Carpeta() + QStringLiteral("PadronRGSPer032024.txt"));
    EXPECT_FALSE(cuit.contains(QLatin1Char('-')));
    EXPECT_LE(lecturas, 42);
    if (c.registro != 0) {
      EXPECT_EQ(r.FechaEmision, "01032024");
      EXPECT_EQ(r.FechaValidaDesde, "01032024");
      EXPECT_EQ(r.FechaValidaHasta, "31032024");
      EXPECT_EQ(r.AlicuotaDePercepcion.ToInvariantText(), c.registro == 2 ? "1.5" : "3");
      EXPECT_EQ(r.AlicuotaDeRetencion.ToInvariantText(), "9") << "kept when found";
    } else {
      EXPECT_TRUE(r.FechaEmision.isEmpty());
      EXPECT_EQ(r.AlicuotaDePercepcion.ToInvariantText(), "0");
      EXPECT_EQ(r.AlicuotaDeRetencion.ToInvariantText(), "0");
    }
    if (QLatin1String(c.nombre) == QLatin1String("first line") || QLatin1String(c.nombre) == QLatin1String("last line")) {
      EXPECT_LE(lecturas, 2);
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_F(Padron, FirstLineOfEitherFileAndALastLineWithoutItsEnd) {
  EscribePcia(7, true);
  QString archivo = Carpeta(), cuit = QStringLiteral("ELPRIMERO");
  ResultadoPadron r;
  EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kMarzo, r), 1);
  EXPECT_EQ(r.FechaValidaHasta, "31032024");
  archivo = Carpeta();
  cuit = Cuit(14);
  EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kMarzo, r), 7) << "the record count rounds";

  QFile f(QDir(dir.path()).filePath(QStringLiteral("ARDJU008032024.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(LineaAgip(Cuit(9), "2,50") + LineaAgip(Cuit(5), "1,00") + LineaAgip(Cuit(7), "0,75"));
  f.close();
  struct Caso {
    QString cuit;
    int resultado;
    const char* alicuota;
  };
  for (const Caso& c : {Caso{QStringLiteral("ELPRIMERO"), 1, "2.5"}, Caso{Cuit(5), 1, "1"}, Caso{Cuit(7), 1, "0.75"},
                        Caso{Cuit(6), 0, "0"}}) {
    SCOPED_TRACE(c.cuit.toStdString());
    archivo = dir.path();  // without its separator: completed
    cuit = c.cuit;
    ResultadoPadron a;
    EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBAGIP(archivo, cuit, kMarzo, a), c.resultado);
    EXPECT_EQ(a.AlicuotaDePercepcion.ToInvariantText(), c.alicuota);
    EXPECT_EQ(archivo, Carpeta() + QStringLiteral("ARDJU008032024.txt"));
  }
}

TEST_F(Padron, TheRateReadsTheSameOnAWorkstationWithADecimalPoint) {
  EscribePcia(3);
  for (const QChar separador : {QLatin1Char(','), QLatin1Char('.')}) {
    vb::RegionalSettings s = vb::Regional();
    s.decimalSeparator = separador;
    s.thousandsSeparator = separador == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    vb::ScopedRegional regional(s);
    QString archivo = Carpeta(), cuit = Cuit(4);
    ResultadoPadron r;
    EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kMarzo, r), 2);
    EXPECT_EQ(r.AlicuotaDePercepcion.ToInvariantText(), "1.5");
  }
}

TEST_F(Padron, AMissingOrEmptyFile) {
  QString archivo = Carpeta(), cuit = Cuit(2);
  ResultadoPadron r;
  r.FechaEmision = QStringLiteral("sin tocar");
  r.AlicuotaDePercepcion = vb::Currency::FromInvariantText(QStringLiteral("4"));
  puesto.operador.ResponderMsgBox(ui::vbOK);
  EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kMarzo, r), 0);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().prompt, "No existe el archivo " + Carpeta() + "PadronRGSPer032024.txt");
  EXPECT_EQ(puesto.operador.Ultima().titulo, "Atencion");
  EXPECT_EQ(r.FechaEmision, "sin tocar") << "outputs unchanged";
  EXPECT_EQ(r.AlicuotaDePercepcion.ToInvariantText(), "4");

  QFile f(QDir(dir.path()).filePath(QStringLiteral("ARDJU008032024.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  archivo = Carpeta();
  cuit = QStringLiteral("ELPRIMERO");
  EXPECT_EQ(voucher::padron::BuscaCuitPadronIIBBAGIP(archivo, cuit, kMarzo, r), 0);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
}

}  // namespace
