// Tax ids (CUIT, CUIL): the check digit rule and the document types that ask for it.
#include <gtest/gtest.h>

#include <vector>

#include "Impresion.h"
#include "common/format/DocumentoFiscal.h"

namespace {

// The number is reduced to its digits, and the first ten are weighted 5 4 3 2 7 6 5 4 3 2. For
// 20-12345678-6 the sum is 148, 148 % 11 is 5 and 11 - 5 gives the check digit 6.
TEST(DocumentoFiscal, DigitoVerificador) {
  struct Caso {
    const char* numero;
    bool valido;
  };
  // The same id comes in five spellings, so separators and blanks must not count. Eleven to
  // thirteen digits are accepted, ten and fourteen are not. In 23000000000 the sum is 10 + 12 =
  // 22, which leaves remainder 0.
  for (const Caso& c : std::vector<Caso>{
           {"20-12345678-6", true},
           {"20123456786", true},
           {"20.123.456.78-6", true},
           {"20/12345678/6", true},
           {" 20 12345678 6 ", true},
           {"20-12345678-9", false},
           {"2012345678", false},        // ten digits
           {"201234567860", true},       // the twelfth digit weighs 0
           {"2012345678601", true},      // thirteen
           {"20123456786012", false},    // fourteen
           {"23000000000", true},        // remainder 0: check digit 0
           {"30-71234567-1", true},
           {"30-71234567-2", false},
           {"20-12345678-7", false},
           {"", false},
           {"---", false},
       }) {
    EXPECT_EQ(ModGlobal::CuitValido(QString::fromLatin1(c.numero)), c.valido) << c.numero;
  }
  // Remainder 1 leaves no acceptable check digit.
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(ModGlobal::CuitValido(QStringLiteral("2000000001%1").arg(d))) << d;
  // Every id built with the tax authority's rule (check digit 11 - r, 0 for r = 0) passes.
  for (const char* base : {"2012345678", "2798765432", "3070000000", "3350111222", "2400000009"}) {
    // One weight per digit of the base, left to right, so every base in the list must have exactly
    // ten digits.
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i) suma += (base[i] - '0') * pesos[i];
    const int r = suma % 11;
    // Remainder 1 would ask for 11 - 1 = 10, which is not one digit, so no id can be built. The
    // base 3350111222 adds up to 78 and is passed over here.
    if (r == 1) continue;
    // Without the special case, remainder 0 would give 11 and append two digits. 2400000009 adds
    // up to 44, so its digit is 0.
    const int digito = r == 0 ? 0 : 11 - r;
    EXPECT_TRUE(ModGlobal::CuitValido(QString::fromLatin1(base) + QString::number(digito))) << base;
  }
}

TEST(DocumentoFiscal, TiposDeDocumento) {
  struct Caso {
    const char* descripcion;
    bool cuit;
    bool cuitCuil;
  };
  // Blanks around the text, dots and letter case are ignored, but the rest must match whole: "CUIT
  // 80" is refused. A CUIT text satisfies both checks, a CUIL text just the wider one.
  for (const Caso& c : std::vector<Caso>{{" cuit ", true, true},
                                         {"CUIT.", true, true},
                                         {"C.U.I.T.", true, true},
                                         {"c.u.i.t", true, true},
                                         {"C.U.I.L", false, true},
                                         {"CUIL.", false, true},
                                         {"DNI", false, false},
                                         {"CUIT 80", false, false},
                                         {"", false, false}}) {
    EXPECT_EQ(ModGlobal::EsDescripcionCUIT(QString::fromLatin1(c.descripcion)), c.cuit) << c.descripcion;
    EXPECT_EQ(ModGlobal::EsDescripcionCUITCUIL(QString::fromLatin1(c.descripcion)), c.cuitCuil) << c.descripcion;
  }
  struct CasoValida {
    const char* numero;
    const char* tipo;
    bool aceptado;
  };
  // The description decides whether the number is looked at. Under CUIT or CUIL a wrong digit or
  // an empty number is refused; under another type even free text or nothing passes.
  for (const CasoValida& c : std::vector<CasoValida>{{"20-12345678-9", "CUIT", false},
                                                     {"20-12345678-9", "C.U.I.L.", false},
                                                     {"20-12345678-6", "CUIL", true},
                                                     {"20-12345678-9", "DNI", true},
                                                     {"", "DNI", true},
                                                     {"cualquier cosa", "Pasaporte", true},
                                                     {"", "CUIT", false}}) {
    EXPECT_EQ(ModGlobal::ValidaCUITSegunDescripcion(QString::fromLatin1(c.numero), QString::fromLatin1(c.tipo)), c.aceptado)
        << c.numero << " / " << c.tipo;
  }
  using Fila = QPair<QString, QString>;
  // The CUIL row is skipped although it comes earlier, and of the two CUIT rows the first wins.
  // Its code comes back without its blanks.
  EXPECT_EQ(ModGlobal::CodigoCUITEntre({Fila{"96", "DNI"}, Fila{"87", "C.U.I.L"}, Fila{" 80 ", " cuit. "}, Fila{"81", "CUIT"}}),
            QStringLiteral("80"));
  // A CUIL row is no substitute: without a CUIT row the code is empty, as it is for an empty list.
  EXPECT_EQ(ModGlobal::CodigoCUITEntre({Fila{"87", "CUIL"}}), QString());
  EXPECT_EQ(ModGlobal::CodigoCUITEntre({}), QString());
}

// A document-type table in memory, answering as the database lookup does.
class TablaTipos : public ModGlobal::TiposDocumento {
 public:
  QList<QPair<QString, QString>> filas;
  int consultas = 0;
  std::optional<QString> Descripcion(const QString& codigo) override {
    ++consultas;
    // The first row whose code matches wins, with blanks trimmed on both sides, so " 87 " finds
    // "87".
    for (const auto& [c, d] : filas)
      if (c.trimmed() == codigo.trimmed()) return d;
    // No value means that the code has no row, which differs from a row with an empty description.
    return std::nullopt;
  }
  QList<QPair<QString, QString>> Todos() override { return filas; }
};

TEST(DocumentoFiscal, ChequeoPorCodigoDeTipo) {
  TablaTipos tabla;
  // The CUIL row stands before the CUIT row, so a search that took either would return 87 instead
  // of 80 below.
  tabla.filas = {{"96", "DNI"}, {"87", " c.u.i.l "}, {"80", "CUIT"}};
  EXPECT_TRUE(ModGlobal::EsTipoDocumentoCUIT(QStringLiteral("80"), tabla));
  EXPECT_TRUE(ModGlobal::EsTipoDocumentoCUIT(QStringLiteral(" 87 "), tabla));
  EXPECT_FALSE(ModGlobal::EsTipoDocumentoCUIT(QStringLiteral("96"), tabla));
  EXPECT_FALSE(ModGlobal::EsTipoDocumentoCUIT(QStringLiteral("99"), tabla));
  // Code 80 leads to "CUIT", so the wrong check digit counts; under 96, "DNI", the same number is
  // accepted.
  EXPECT_FALSE(ModGlobal::ValidaCUIT(QStringLiteral("20-12345678-9"), QStringLiteral("80"), tabla));
  EXPECT_TRUE(ModGlobal::ValidaCUIT(QStringLiteral("20-12345678-6"), QStringLiteral("87"), tabla));
  EXPECT_TRUE(ModGlobal::ValidaCUIT(QStringLiteral("20-12345678-9"), QStringLiteral("96"), tabla));
  EXPECT_TRUE(ModGlobal::ValidaCUIT(QString(), QStringLiteral("99"), tabla));  // no row: not a tax-id type
  EXPECT_EQ(ModGlobal::CodigoTipoDocumentoCUIT(tabla), QStringLiteral("80"));
  tabla.filas.clear();
  EXPECT_EQ(ModGlobal::CodigoTipoDocumentoCUIT(tabla), QString());
}

}  // namespace
