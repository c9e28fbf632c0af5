// The voucher type's rules without a window: the folding of the type list's entries, the
// caption, the help address and the header's tab-order numbers.
#include <gmock/gmock.h>

#include <QDate>

#include "voucher/form/AyudaVentas.h"
#include "voucher/form/OrdenTabulacion.h"
#include "voucher/form/TipoComprobante.h"

using namespace voucher;

namespace {

// Each row passes through EntradaTipo and then PliegaTipo, so the flags come out of a full list
// entry and not a bare code. The same suffix can set different flags depending on the base: -C
// sets EsFacturaContado on FC but EsRemitoProformaContado on RM and FP, while TK sets
// EsFacturaContado with no suffix. The lower-case rows expect an upper-case base.
TEST(PliegaTipo, EveryCodeOfTheTableFoldsIntoItsBaseWithItsFlags) {
  struct Caso {
    const char* codigo;
    const char* base;
    // The rows are filled by position, so this order must match their nine digits: in the RM-O row
    // only the ninth is 1, which is remitoTR.
    bool electronico, mipyme, exportacion, contado, facturaYRemito, anticipo, transporte, proformaContado, remitoTR;
  };
  const Caso casos[] = {
      {"FC", "FC", 0, 0, 0, 0, 0, 0, 0, 0, 0},     {"FC-C", "FC", 0, 0, 0, 1, 0, 0, 0, 0, 0},
      {"FC-R", "FC", 0, 0, 0, 0, 1, 0, 0, 0, 0},   {"FC-A", "FC", 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"NC", "NC", 0, 0, 0, 0, 0, 0, 0, 0, 0},     {"NCFP", "NCFP", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"ND", "ND", 0, 0, 0, 0, 0, 0, 0, 0, 0},     {"RM", "RM", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"RM-F", "RM", 0, 0, 0, 0, 1, 0, 0, 0, 0},   {"RM-C", "RM", 0, 0, 0, 0, 0, 0, 0, 1, 0},
      {"RM-T", "RM", 0, 0, 0, 0, 0, 0, 1, 0, 0},   {"RM-O", "RM", 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {"FP", "FP", 0, 0, 0, 0, 0, 0, 0, 0, 0},     {"FP-C", "FP", 0, 0, 0, 0, 0, 0, 0, 1, 0},
      {"NP", "NP", 0, 0, 0, 0, 0, 0, 0, 0, 0},     {"TK", "TK", 0, 0, 0, 1, 0, 0, 0, 0, 0},
      {"TKFC", "TKFC", 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"PR", "PR", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"REC", "REC", 0, 0, 0, 0, 0, 0, 0, 0, 0},   {"EFC", "FC", 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"ENC", "NC", 1, 0, 0, 0, 0, 0, 0, 0, 0},    {"END", "ND", 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"EFCE", "FC", 1, 1, 0, 0, 0, 0, 0, 0, 0},   {"ENCE", "NC", 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {"ENDE", "ND", 1, 1, 0, 0, 0, 0, 0, 0, 0},   {"EEFC", "FC", 1, 0, 1, 0, 0, 0, 0, 0, 0},
      {"EENC", "NC", 1, 0, 1, 0, 0, 0, 0, 0, 0},   {"EEND", "ND", 1, 0, 1, 0, 0, 0, 0, 0, 0},
      {"fc-c", "FC", 0, 0, 0, 1, 0, 0, 0, 0, 0},   {"efc", "FC", 1, 0, 0, 0, 0, 0, 0, 0, 0},
      // Codes outside the table come back as they stand, every flag clear.
      {"FCE", "FCE", 0, 0, 0, 0, 0, 0, 0, 0, 0},   {"OT", "OT", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"NDFP", "NDFP", 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"CB", "CB", 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The name is the same for every row, so a difference in flags can only come from the code.
    const VarianteTipo v = PliegaTipo(EntradaTipo(QStringLiteral("Comprobante"), QString::fromLatin1(c.codigo)));
    EXPECT_EQ(v.base, QString::fromLatin1(c.base));
    EXPECT_EQ(v.EsComprobanteElectronico, c.electronico);
    EXPECT_EQ(v.EsFacturaCreditoMiPyme, c.mipyme);
    EXPECT_EQ(v.EsExportacionElectronica, c.exportacion);
    EXPECT_EQ(v.EsFacturaContado, c.contado);
    EXPECT_EQ(v.EsFacturaYRemito, c.facturaYRemito);
    EXPECT_EQ(v.EsFacturaAnticipo, c.anticipo);
    EXPECT_EQ(v.EsRemitoTransporte, c.transporte);
    EXPECT_EQ(v.EsRemitoProformaContado, c.proformaContado);
    EXPECT_EQ(v.EsRemitoTR, c.remitoTR);
  }
}

// Without the second argument EFCE sets both the electronic and the MiPyme flag, as the table
// above shows; passing true drops the first and keeps the base and the second.
TEST(PliegaTipo, TheInvoiceModificationModeClearsOnlyTheElectronicFlag) {
  const VarianteTipo v = PliegaTipo(EntradaTipo(QStringLiteral("Factura MiPyme"), QStringLiteral("EFCE")), true);
  EXPECT_EQ(v.base, QStringLiteral("FC"));
  EXPECT_FALSE(v.EsComprobanteElectronico);
  EXPECT_TRUE(v.EsFacturaCreditoMiPyme);
}

TEST(PliegaTipo, EntriesAndCaptions) {
  const QString factura = EntradaTipo(QStringLiteral("Factura"), QStringLiteral("FC"));
  // The spacing is compared exactly: 32 blanks separate the name from the code here, and
  // CodigoDeEntrada must still find the code behind them.
  EXPECT_EQ(factura, QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("  FC"));
  EXPECT_EQ(CodigoDeEntrada(factura), QStringLiteral("FC"));
  EXPECT_EQ(CaptionCarga(factura, false), QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) + "FACTURA");
  EXPECT_EQ(CaptionCarga(factura, true),
            QStringLiteral("MODIFICACION de Comprobantes") + QString(25, QLatin1Char(' ')) + "FACTURA");
  // An empty entry still leaves the 25 trailing blanks in the caption.
  EXPECT_EQ(CaptionCarga(QString(), false), QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')));
}

TEST(ReglasEncabezado, DestinationLetterAccountTestAndModes) {
  // The second argument is seen to matter for TK, which goes from X to R; FC and FP are checked
  // only with false.
  EXPECT_EQ(LetraDestino(QStringLiteral("FC"), false), QStringLiteral("B"));
  EXPECT_EQ(LetraDestino(QStringLiteral("FP"), false), QStringLiteral("X"));
  EXPECT_EQ(LetraDestino(QStringLiteral("TK"), false), QStringLiteral("X"));
  EXPECT_EQ(LetraDestino(QStringLiteral("TK"), true), QStringLiteral("R"));
  // A blank account counts as having no client, and so does one equal to the prefix once outer
  // blanks and case are ignored. C0001 starts with the prefix but carries more, so it does not
  // count.
  EXPECT_TRUE(CuentaSinCliente(QStringLiteral("   "), QStringLiteral("C")));
  EXPECT_TRUE(CuentaSinCliente(QStringLiteral(" c "), QStringLiteral("C ")));
  EXPECT_FALSE(CuentaSinCliente(QStringLiteral("C0001"), QStringLiteral("C")));
  EXPECT_TRUE(ModoConTablasPropias(QStringLiteral("debitosproveedores|x")));
  EXPECT_FALSE(ModoConTablasPropias(QStringLiteral("SoloRemitos")));
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text with no leading number
// gives 0, not an empty result.
TEST(OrdenTabulacion, NumbersAreTheLeadingNumberRoundedHalfToEven) {
  const struct {
    const char* valor;
    int numero;
  } casos[] = {{"5", 5}, {"2.5", 2}, {"3.5", 4}, {" 7abc", 7}, {"abc", 0}, {"", 0}, {" ", 0}, {"-1", -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // This has to be an ASSERT, because the next line dereferences the optional and doing so on an
    // empty one is undefined.
    ASSERT_TRUE(NumeroTabulacion(QString::fromLatin1(c.valor)).has_value());
    EXPECT_EQ(*NumeroTabulacion(QString::fromLatin1(c.valor)), c.numero);
  }
  EXPECT_FALSE(NumeroTabulacion(QStringLiteral("40000")).has_value()) << "does not fit 16 bits";
}

TEST(OrdenTabulacion, PlacingMovesOneElementAndShiftsTheRest) {
  std::vector<int> orden = {1, 2, 3, 4, 5};
  // The second argument is the element's value, not its index; the third is the zero-based target
  // position.
  ColocaEnOrden(orden, 5, 0);
  EXPECT_THAT(orden, ::testing::ElementsAre(5, 1, 2, 3, 4));
  // A position past the end puts the element last.
  ColocaEnOrden(orden, 1, 99);
  EXPECT_THAT(orden, ::testing::ElementsAre(5, 2, 3, 4, 1));
  // Two with the same number: the later one takes the position, the earlier one moves next to it.
  ColocaEnOrden(orden, 2, 0);
  // The previous call left 2, 5, 3, 4, 1; moving 3 to the front pushes 2 to the second place.
  ColocaEnOrden(orden, 3, 0);
  EXPECT_THAT(orden, ::testing::ElementsAre(3, 2, 5, 4, 1));
}

TEST(OrdenTabulacion, FirstTabAndGridDefaults) {
  std::array<std::int16_t, kClavesTabulacion> n{};
  // Entries still at zero receive the defaults, which are high enough that a small configured
  // number wins over them.
  DefectosGrillas(n);
  EXPECT_EQ(n[kTabServicios], 97);
  EXPECT_EQ(n[kTabArticulos], 98);
  EXPECT_EQ(n[kTabOtros], 98);
  EXPECT_EQ(PrimeraPestana(n, 2), 0);
  // The array is zeroed before each case, since defaults left by the previous one would no longer
  // count as unset.
  n = {};
  n[kTabArticulos] = 5;
  DefectosGrillas(n);
  EXPECT_EQ(PrimeraPestana(n, 0), 1);
  n = {};
  n[kTabArticulos] = 5;
  n[kTabOtros] = 5;
  DefectosGrillas(n);
  // Articulos and Otros both hold 5, so the second argument comes back as it is, even when it is 0
  // and Servicios holds 97.
  EXPECT_EQ(PrimeraPestana(n, 2), 2) << "a tie for the smallest changes nothing";
  EXPECT_EQ(PrimeraPestana(n, 0), 0);
  n = {};
  n[kTabOtros] = -1;
  DefectosGrillas(n);
  EXPECT_EQ(n[kTabOtros], -1) << "a negative number is not replaced";
  EXPECT_EQ(PrimeraPestana(n, 0), 2);
}

TEST(AyudaVentas, TheConfiguredAddressesComeFirstThenTheSitesSearchPage) {
  EXPECT_EQ(DireccionAyuda(" https://a.example/ayuda ", "https://b.example", "https://s.example/"),
            QStringLiteral("https://a.example/ayuda"));
  // An address made only of blanks counts as not configured, so the next one is used.
  EXPECT_EQ(DireccionAyuda("  ", "https://b.example", "https://s.example/"), QStringLiteral("https://b.example"));
  EXPECT_EQ(DireccionAyuda("", "", "https://s.example/"),
            QStringLiteral("https://s.example/?s=Carga%20de%20Comprobantes%20de%20ventas"));
}

TEST(AyudaVentas, OnlyWebAddressesAreOpened) {
  for (const char* bien : {"https://ayuda.example/ventas", "http://intranet.local/a", "HTTPS://X.EXAMPLE"}) {
    SCOPED_TRACE(bien);
    EXPECT_TRUE(DireccionWeb(QString::fromLatin1(bien)).isValid());
  }
  for (const char* mal : {"file:///etc/passwd", "C:\\ayuda.chm", "javascript:alert(1)", "smb://srv/x", "https://", ""}) {
    SCOPED_TRACE(mal);
    // Declared inside the loop so that each message can only come from its own call.
    QString motivo;
    EXPECT_FALSE(DireccionWeb(QString::fromLatin1(mal), &motivo).isValid());
    EXPECT_THAT(motivo.toStdString(), ::testing::HasSubstr("no es una direccion web"));
  }
}

}  // namespace
