// The printer configuration of a voucher type and letter, the fiscal printer of the workstation
// read from Printers.Fis, and the fiscal printer's entry points.
#include <QFile>

#include "platform/shell/Shell.h"
#include "printing/reports/ConfigImpresora.h"
#include "printing/reports/ImpresoraFiscal.h"
#include "reportes_base.h"
#include "reportes_fiscal.h"

namespace reportestest {
namespace {

// Checks configuration lookups against rows inserted in TA_CONFIG_IMP_CPTE, and fiscal lookups
// against a printer file written in the program folder. Host name, a bar and Windows user form the
// workstation key that ties both halves together: it selects the user's row in the table and the
// workstation's record in the file. Output arguments start with recognisable values, so a case can
// tell what the routine wrote from what it left alone. The parameterised tests run on the engines
// of qxtest::kMotores, while the plain ones run without the fixture.
class ConfigImpresora : public BaseReportes {
 public:
  // A configuration row as the suite's configuration writes it (blank texts as Null).
  static void Fila(const QString& tc, const QString& letra, const QString& usuario, const QString& impresora,
                   const QString& copias, int lineas, const QString& destino) {
    // Only a null QString becomes NULL; an empty text that is not null goes through Lit like any
    // other. A null `usuario` makes the row for every user.
    const auto v = [](const QString& t) { return t.isNull() ? QStringLiteral("NULL") : Lit(t); };
    // The copies go in as quoted text and the lines as a bare number, which is why a case can
    // store "2 " with a trailing blank.
    Ejecuta(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, CantLineas, DestinoDefault) "
                           "VALUES (") +
            Lit(tc) + QStringLiteral(", ") + Lit(letra) + QStringLiteral(", ") + v(usuario) + QStringLiteral(", ") + v(impresora) +
            QStringLiteral(", ") + v(copias) + QStringLiteral(", ") + QString::number(lineas) + QStringLiteral(", ") + v(destino) +
            QStringLiteral(")"));
  }
};

// One lookup: `pc` and `usuario` become the workstation's identity, `tc` and `letra` are the
// arguments, and the rest is what the output variables must hold afterwards.
struct CasoConfig {
  const char* caso;
  const char* pc;
  const char* usuario;  // the Windows user of the workstation
  const char* tc;
  const char* letra;
  // What comes back: printer, copies, lines, destination.
  const char* impresora;
  int copias;
  int lineas;
  const char* destino;
};

TEST_P(ConfigImpresora, TheUsersRowWinsOverTheRowForEveryUser) {
  // Blanks around the stored texts must not reach the caller: "2 " comes back as 2, " Impresora "
  // as "Impresora", and the Epson row loses its blanks on both sides.
  Fila("NC", "A", QString(), "HP LaserJet|LPT1", "2 ", 30, " Impresora ");
  Fila("NC", "A", "PC1|ana", "  Epson FX|COM2  ", "3", 12, "Pantalla");
  Fila("NC", "B", "PC1|o'brien", "Brother|USB001", "1", 20, "E-M@ail");
  Fila("ND", "A", QString(), "Okidata|LPT2", QString(), 0, QString());
  // A missing row and a row with nulls differ. Without a row the printer is emptied and the copies
  // drop from 1 to 0, but lines (7) and destination ("antes") keep what the caller passed. The ND
  // row is found, so its nulls overwrite: copies 0 and an empty destination.
  const CasoConfig casos[] = {
      {"the user's row", "PC1", "ana", "NC", "A", "Epson FX|COM2", 3, 12, "Pantalla"},
      {"the user's row, the key in other letters", "pc1", "ANA", "NC", "A", "Epson FX|COM2", 3, 12, "Pantalla"},
      {"another user of the workstation: every user's row", "PC1", "luis", "NC", "A", "HP LaserJet|LPT1", 2, 30, "Impresora"},
      {"another workstation: every user's row", "PC2", "ana", "NC", "A", "HP LaserJet|LPT1", 2, 30, "Impresora"},
      {"a user name with an apostrophe", "PC1", "o'brien", "NC", "B", "Brother|USB001", 1, 20, "E-M@ail"},
      {"no row for the user nor for every user: nothing by type or letter alone", "PC1", "ana", "NC", "B", "", 0, 7, "antes"},
      {"no row of the type at all", "PC1", "ana", "PR", "B", "", 0, 7, "antes"},
      {"null copies and destination", "PC1", "ana", "ND", "A", "Okidata|LPT2", 0, 0, ""},
  };
  for (const CasoConfig& c : casos) {
    SCOPED_TRACE(c.caso);
    // The lookup takes its key from these two names because `usuario` is passed blank below; "PC1"
    // and "ana" give "PC1|ana".
    shell::Services::Actual().workstation().SetHostName(QString::fromLatin1(c.pc));
    shell::Services::Actual().workstation().SetUserName(QString::fromLatin1(c.usuario));
    QString impresora = QStringLiteral("antes");
    // Starts at 1, so that an expected 0 proves the routine wrote it.
    std::int16_t copias = 1;
    std::int16_t lineas = 7;
    QString destino = QStringLiteral("antes");
    QString usuario;
    ModGlobal::ObtieneImpresoraComprobante(QString::fromLatin1(c.tc), QString::fromLatin1(c.letra), impresora, copias, lineas,
                                           destino, usuario);
    EXPECT_EQ(impresora.toStdString(), c.impresora);
    EXPECT_EQ(copias, c.copias);
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_EQ(destino.toStdString(), c.destino);
    // The key comes back in the letters the workstation reports ("pc1|ANA"), even when the
    // matching row was stored as "PC1|ana".
    EXPECT_EQ(usuario.toStdString(), QStringLiteral("%1|%2").arg(QLatin1String(c.pc), QLatin1String(c.usuario)).toStdString())
        << "the blank user comes back holding the workstation's key";
  }
  // Finding no row is an ordinary answer, so none of the cases may have shown a message.
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// The workstation is still caja01 with user maria here, so finding the CAJA09|pedro row shows that
// a key passed in takes the place of the workstation's own.
TEST_P(ConfigImpresora, AUserKeyGivenIsTheOneRead) {
  Fila("FC", "A", "CAJA09|pedro", "Epson|COM1", "4", 10, "Selectivo");
  QString impresora;
  std::int16_t copias = 1;
  std::int16_t lineas = 0;
  QString destino;
  QString usuario = QStringLiteral("CAJA09|pedro");
  ModGlobal::ObtieneImpresoraComprobante(QStringLiteral("FC"), QStringLiteral("A"), impresora, copias, lineas, destino, usuario);
  EXPECT_EQ(destino, QStringLiteral("Selectivo"));
  EXPECT_EQ(copias, 4);
  EXPECT_EQ(usuario, QStringLiteral("CAJA09|pedro"));
  // The demo's own rows: shown on the screen, once, for every user.
  usuario.clear();
  // The outputs still hold the first call's values (Epson|COM1, 4 copies, 10 lines), so the checks
  // below also prove that each one is replaced, the printer by an empty text.
  ModGlobal::ObtieneImpresoraComprobante(QStringLiteral("FC"), QStringLiteral("B"), impresora, copias, lineas, destino, usuario);
  EXPECT_EQ(destino, QStringLiteral("Pantalla"));
  EXPECT_EQ(copias, 1);
  EXPECT_EQ(lineas, 25);
  EXPECT_TRUE(impresora.isEmpty());
}

// A null `archivo` and an empty one are different cases: QByteArray() leaves no file on disk,
// QByteArray("") makes a file of zero bytes.
struct CasoFiscal {
  const char* caso;
  QByteArray archivo;  // null: no file
  bool hay;            // the answer with the flag passed clear
};

TEST_P(ConfigImpresora, TheFiscalPrinterOfTheWorkstationFromPrintersFis) {
  // Must match the host and user the fixture sets up; with another key the records meant as this
  // workstation's would not be found.
  const QString mio = QStringLiteral("caja01|maria");
  // A record counts when its cleaned key matches, whatever the letters' case, and its cleaned
  // model is not empty; a match without a model does not end the search. Only whole records are
  // read: a matching one cut to 500 bytes gives false, while a whole one followed by 100 stray
  // bytes gives true.
  const CasoFiscal casos[] = {
      {"no file", QByteArray(), false},
      {"an empty file", QByteArray(""), false},
      {"this workstation's record with a model", RegistroFiscal(mio, QStringLiteral("EPSON TM-U220")), true},
      {"another workstation's record only", RegistroFiscal(QStringLiteral("caja02|maria"), QStringLiteral("EPSON")), false},
      {"another user of this workstation", RegistroFiscal(QStringLiteral("caja01|jose"), QStringLiteral("EPSON")), false},
      {"this workstation's record without a model", RegistroFiscal(mio, QString()), false},
      {"a record without a model, then one with it",
       RegistroFiscal(mio, QString()) + RegistroFiscal(QStringLiteral("caja02|x"), QStringLiteral("HASAR")) +
           RegistroFiscal(mio, QStringLiteral("HASAR SMH/P-441F")),
       true},
      {"the key in other letters", RegistroFiscal(QStringLiteral("CAJA01|Maria"), QStringLiteral("EPSON")), true},
      {"the key padded with NUL characters", RegistroFiscal(mio, QStringLiteral("EPSON"), '\0'), true},
      {"the key followed by characters of code 255 and a line feed",
       RegistroFiscal(mio + QChar(255) + QChar(255) + QStringLiteral("\n"), QStringLiteral("EPSON")), true},
      {"the key with blanks around it", RegistroFiscal(QStringLiteral("   caja01|maria"), QStringLiteral("  EPSON  ")), true},
      {"a model of blanks, NULs and line feeds only", RegistroFiscal(mio, QStringLiteral("  \n ") + QChar(0)), false},
      {"a record cut short is not read", RegistroFiscal(QStringLiteral("x|y"), QStringLiteral("A")) + RegistroFiscal(mio, QStringLiteral("EPSON")).left(500),
       false},
      {"whole records before the cut are", RegistroFiscal(mio, QStringLiteral("EPSON")) + QByteArray(100, ' '), true},
  };
  const QString ruta = Programa() + ModGlobal::kArchivoImpresorasFiscales;
  for (const CasoFiscal& c : casos) {
    SCOPED_TRACE(c.caso);
    // Removes the previous case's file, so that the case with a null `archivo` really finds none.
    QFile::remove(ruta);
    if (!c.archivo.isNull()) {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The file is closed when `f` leaves this block, which puts the bytes on disk before
      // HayImpresoraFiscal reads them.
      f.write(c.archivo);
    }
    bool hay = false;
    ModGlobal::HayImpresoraFiscal(hay);
    EXPECT_EQ(hay, c.hay);
    // A flag passed set stays set: the routine only ever sets it.
    bool puesta = true;
    ModGlobal::HayImpresoraFiscal(puesta);
    EXPECT_TRUE(puesta);
  }
  // The file's name in other letters.
  QFile::remove(ruta);
  {
    // The file under its usual name is gone by now, so only a search that ignores the case of the
    // name can find this one. The block closes it before the read.
    QFile f(Programa() + QStringLiteral("PRINTERS.FIS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(RegistroFiscal(mio, QStringLiteral("EPSON")));
  }
  bool hay = false;
  ModGlobal::HayImpresoraFiscal(hay);
  EXPECT_TRUE(hay);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// The answer is true with an empty printer file and with a matching record, and also for "ZZ".
TEST_P(ConfigImpresora, TheFiscalCheckOfATypeAcceptsEveryType) {
  for (bool fiscal : {false, true}) {
    SCOPED_TRACE(fiscal);
    QFile f(Programa() + ModGlobal::kArchivoImpresorasFiscales);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (fiscal) f.write(RegistroFiscal(QStringLiteral("caja01|maria"), QStringLiteral("EPSON")));
    // Closed by hand because `f` lives until the end of the iteration and the calls below need its
    // contents written out.
    f.close();
    for (const char* tc : {"FC", "TK", "RM", "ZZ"}) EXPECT_TRUE(ModGlobal::ConfiguraImpresoraCpte(QString::fromLatin1(tc), "A"));
  }
}

// The removed characters go first and the blanks are trimmed afterwards: " \n X \r" loses the line
// feed, then the outer blanks, and ends as "X \r". The carriage return stays, so a general
// whitespace trim would not give the same result. Empty and Null values give an empty text, and a
// number gives its digits.
TEST(LimpiaTexto, NulsCode255AndLineFeedsGoAndTheBlanksAround) {
  const struct {
    vb::Variant valor;
    const char* limpio;
  } casos[] = {
      {vb::Variant(QStringLiteral("  ARTICULO 1  ")), "ARTICULO 1"},
      {vb::Variant(QStringLiteral("AB") + QChar(0) + QChar(0)), "AB"},
      {vb::Variant(QStringLiteral("A") + QChar(255) + QStringLiteral("B\nC")), "ABC"},
      {vb::Variant(QStringLiteral(" \n X \r")), "X \r"},
      {vb::Variant(), ""},
      {vb::Variant::Null(), ""},
      {vb::Variant(42), "42"},
  };
  for (const auto& c : casos) EXPECT_EQ(ModGlobal::LimpiaTexto(c.valor).toStdString(), c.limpio);
}

TEST(Stuff_PrnFiscal, TheEntryPointsDoNothing) {
  QString sucursal = QStringLiteral("0003");
  QString numero = QStringLiteral("00000123");
  EXPECT_TRUE(Stuff_PrnFiscal::ConsultaNumeroFiscal("FC", "A", sucursal, numero).isEmpty());
  EXPECT_EQ(sucursal, QStringLiteral("0003")) << "the configured point of sale is stored again, unchanged";
  EXPECT_EQ(numero, QStringLiteral("00000123"));
  EXPECT_TRUE(Stuff_PrnFiscal::ObtieneFechaFiscal().isEmpty());
  EXPECT_TRUE(Stuff_PrnFiscal::ObtieneConfigImpresoraFiscal().isEmpty());
  // Starts set, so that a routine clearing the flag would be noticed.
  bool error = true;
  Stuff_PrnFiscal::ImprimeCpteFiscal(error, voucher::PedidoImpresionFiscal{});
  EXPECT_TRUE(error) << "the save's flag stays as the save set it";
  Stuff_PrnFiscal::AbreImpresoraFiscal();
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
INSTANTIATE_TEST_SUITE_P(Motores, ConfigImpresora, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
}  // namespace reportestest
