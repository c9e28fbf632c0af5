// The tax authority's codes of the system's own ones (voucher type and letter, document type,
// receiver VAT condition, VAT rate) and the barcode text of an authorised voucher with its check
// digit. The document types are read from TA_TIPODOCUMENTO on both engines.
#include <gtest/gtest.h>

#include "Arca.h"
#include "einvoice/CodigosARCA.h"
#include "platform/vb/Error.h"

namespace {

namespace fe = ModFacturacionElectronica;
using qxtest::Motor;

// A code of 0 means there is no equivalent. The SME flag adds 200 to the codes of letters A, B and
// C (1 becomes 201) and changes nothing for M and E. The voucher type is trimmed and both values
// are read in either case, but the letter is not trimmed: " A" gives 0 while "a" gives 1.
TEST(CodigosARCA, VoucherTypeAndLetter) {
  const struct {
    const char* tipo;
    const char* letra;
    bool miPyme;
    int codigo;
  } casos[] = {
      {"FC", "A", false, 1},   {"ND", "A", false, 2},   {"NC", "A", false, 3},   {"FC", "B", false, 6},
      {"ND", "B", false, 7},   {"NC", "B", false, 8},   {"FC", "C", false, 11},  {"ND", "C", false, 12},
      {"NC", "C", false, 13},  {"FC", "M", false, 51},  {"ND", "M", false, 52},  {"NC", "M", false, 53},
      {"FC", "E", false, 19},  {"ND", "E", false, 20},  {"NC", "E", false, 21},  {"FC", "A", true, 201},
      {"ND", "A", true, 202},  {"NC", "A", true, 203},  {"FC", "B", true, 206},  {"ND", "B", true, 207},
      {"NC", "B", true, 208},  {"FC", "C", true, 211},  {"ND", "C", true, 212},  {"NC", "C", true, 213},
      {"FC", "M", true, 51},   {"NC", "E", true, 21},   {"FC ", "a", false, 1}, {" nc", "b", false, 8},
      {"FC", " A", false, 0},  {"FC", "X", false, 0},   {"TK", "A", false, 0},  {"TK", "B", true, 0},
      {"", "", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + "|" + c.letra + (c.miPyme ? " SME" : ""));
    EXPECT_EQ(fe::CodigoTipoCpteAFIP(QString::fromLatin1(c.tipo), QString::fromLatin1(c.letra), c.miPyme), c.codigo);
  }
}

// The receiver's condition comes back as text, and an empty text means there is no equivalent.
// Blanks around the local code are ignored, so " 3 " gives 5, but "3.5" is not cut down to 3.
TEST(CodigosARCA, ReceiverVatConditionAndVatRate) {
  const struct {
    const char* local;
    const char* id;
  } condiciones[] = {{"1", "1"},  {"3", "5"},   {"4", "4"},   {"5", "6"},   {"6", "7"},   {"7", "9"},  {"8", "15"},
                     {"10", "1"}, {"11", "15"}, {"13", "13"}, {"15", "15"}, {"16", "16"}, {" 3 ", "5"}, {"2", ""},
                     {"9", ""},   {"12", ""},   {"14", ""},   {"0", ""},    {"", ""},     {"3.5", ""}, {"X", ""}};
  for (const auto& c : condiciones) {
    SCOPED_TRACE(c.local);
    EXPECT_EQ(fe::CodigoCondIVAReceptorAFIP(QString::fromLatin1(c.local)), QString::fromLatin1(c.id));
  }
  // The rate 0 is a real rate with code 3, while a result of 0 means no code. Rates are not
  // rounded to fit: 10.50000001 gives 0 instead of the 4 of 10.5.
  const struct {
    double alicuota;
    int id;
  } alicuotas[] = {{0, 3}, {10.5, 4}, {21, 5}, {27, 6}, {5, 8}, {2.5, 9}, {10.50000001, 0}, {19, 0}, {-21, 0}};
  for (const auto& a : alicuotas) {
    SCOPED_TRACE(a.alicuota);
    EXPECT_EQ(fe::CodigoAlicuotaIVAAFIP(a.alicuota), a.id);
  }
}

// Digits in odd positions, counted from the left, are added and tripled, the even ones are added,
// and the check digit completes the next multiple of ten. For 12345 that is (1+3+5)*3 + (2+4) =
// 33, so 7. A sum that is already a multiple of ten gives 0 and not 10, and an empty text counts
// as sum 0.
TEST(CodigosARCA, CheckDigit) {
  const struct {
    const char* digitos;
    const char* digito;
  } casos[] = {{"12345", "7"}, {"00000", "0"}, {"5", "5"}, {"20", "4"}, {"", "0"}, {"9", "3"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitos);
    EXPECT_EQ(fe::DigitoVerificador(QString::fromLatin1(c.digitos)), QString::fromLatin1(c.digito));
  }
  try {
    // The call must throw: if it returned, the next line would record the failure.
    fe::DigitoVerificador(QStringLiteral("12a4"));
    ADD_FAILURE() << "a letter is no digit";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrTypeMismatch);
  }
}

class CodigosBase : public ::testing::TestWithParam<Motor> {};

TEST_P(CodigosBase, DocumentTypesByCodeOrDescription) {
  ARCA_ENTORNO(e, GetParam());
  for (const char* fila : {"('   5', 'C.U.I.T.')", "('   6', 'C.I. Extranjera')", "('   7', 'CUIL')", "('   8', 'L_E')",
                           "('   9', 'L.C.')", "('  10', 'D.N.I.')", "('  11', 'Pasaporte')", "('  12', 'CDI')",
                           "('  13', 'Libreta')", "('  14', NULL)", "('   2', 'DNI')"})
    e.base->Ejecutar(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ") + QString::fromLatin1(fila));
  // The row of code 2 says DNI, yet " 2 " gives 86, so the fixed local codes win over the table.
  // From 5 on the description decides, whatever its punctuation: "C.U.I.T." gives 80 and "L_E"
  // gives 89. An unknown or NULL description, or an empty code, gives 99.
  const struct {
    const char* local;
    int codigo;
  } casos[] = {{"1", 80},  {" 2 ", 86}, {"3", 96},  {"4", 89},  {"80", 80}, {"5", 80},  {"6", 91},  {"7", 86},
               {"8", 89},  {"9", 90},   {"10", 96}, {"11", 94}, {"12", 87}, {"13", 99}, {"14", 99}, {"99", 99},
               {"", 99}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.local);
    EXPECT_EQ(fe::CodigoTipoDocAFIP(QString::fromLatin1(c.local)), c.codigo);
  }
}

// The receiver as the authority is sent it: a DNI without a usable number is not identified (99,
// number 0), and so is any type 99; the separators go; any other document stays as typed.
TEST_P(CodigosBase, TheReceiversDocumentAsTheAuthorityIsSentIt) {
  ARCA_ENTORNO(e, GetParam());
  // Only a DNI falls back to 99 for lack of a usable number; a CUIT without one stays 80 with an
  // empty text. A short number such as 9999 is still usable, while 0, 1 and 99999999 are not.
  const struct {
    const char* tipo;
    const char* numero;
    int codigo;
    const char* enviado;
  } casos[] = {{"3", "", 99, "0"},          {"3", "0", 99, "0"},          {"3", "1", 99, "0"},
               {"3", "99999999", 99, "0"},  {"3", "30.111.222", 96, "30111222"}, {"3", "9999", 96, "9999"},
               {"1", "30-71234567-1", 80, "30712345671"}, {"1", "", 80, ""}, {"13", "12345", 99, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " / " + c.numero);
    const fe::DocumentoReceptor d = fe::DocumentoReceptorAFIP(QString::fromLatin1(c.tipo), QString::fromLatin1(c.numero));
    EXPECT_EQ(d.tipo, c.codigo);
    EXPECT_EQ(d.numero, QString::fromLatin1(c.enviado));
  }
}

TEST_P(CodigosBase, BarcodeText) {
  ARCA_ENTORNO(e, GetParam());
  e.Cfg(QStringLiteral("CUIT"), QStringLiteral("30-71234567/1"));
  const QString cae = QStringLiteral("74123456789012"), vence = QStringLiteral("20260622");
  const QString a = fe::CodigoBarrasCpte(QStringLiteral("FC"), QStringLiteral("3"), QStringLiteral("A"), cae, vence, false);
  // The parts are the 11 digits of the CUIT, 2 of the type, 4 of the point of sale, 14 of the CAE
  // and 8 of the date, 39 in all, and the check digit makes 40.
  const QString base = QStringLiteral("30712345671") + QStringLiteral("01") + QStringLiteral("0003") + cae + vence;
  EXPECT_EQ(a, base + fe::DigitoVerificador(base));
  const QString pyme = fe::CodigoBarrasCpte(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("A"), cae, vence, true);
  // An SME type has three digits, so everything after it moves one place and the text has 41.
  EXPECT_EQ(pyme.size(), a.size() + 1);
  EXPECT_EQ(pyme.mid(11, 3), QStringLiteral("201"));
  // Letter X has no code, so the type is written 00 and the point of sale 0012 follows it.
  const QString x = fe::CodigoBarrasCpte(QStringLiteral("FC"), QStringLiteral("12"), QStringLiteral("X"), cae, vence, false);
  EXPECT_EQ(x.mid(11, 6), QStringLiteral("000012"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CodigosBase, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
