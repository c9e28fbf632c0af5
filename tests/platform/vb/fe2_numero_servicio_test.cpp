// A number text sent to a service with the decimals it is written with: "." as the decimal point,
// a "," read as one, at most the decimals the service takes (rounded half to even past them); a
// text that is no number goes as it is, for the service to refuse by name.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "platform/vb/NumeroServicio.h"
#include "platform/vb/Regional.h"

using namespace vb;

namespace {

TEST(NumeroServicioConSusDecimales, KeepsTheWrittenDecimalsUpToTheServicesOwn) {
  ScopedRegional regional(RegionalSettings::EsAr());
  const struct {
    const char* texto;
    int maximo;
    const char* enviado;
  } casos[] = {
      {"2", 6, "2"},           {"10,5", 6, "10.5"},         {"40.125", 6, "40.125"},     {" 1,250 ", 6, "1.250"},
      {"-3,5", 6, "-3.5"},     {"0,00", 6, "0"},            {"1E3", 6, "1000"},          {"2.5D-1", 6, "0.25"},
      {"1,2345678", 6, "1.234568"}, {"0,0000005", 6, "0.000000"}, {"0,0000015", 6, "0.000002"},
      {"1210,555", 2, "1210.56"}, {"1210,545", 2, "1210.54"}, {"7,5", 0, "8"},             {"6,5", 0, "6"},
      {"abc", 6, "abc"},       {" 1.000,50 ", 6, "1.000,50"}, {"", 6, ""},                {"99999999999999999999", 2, "99999999999999999999"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(NumeroServicioConSusDecimales(QString::fromLatin1(c.texto), c.maximo), QString::fromLatin1(c.enviado));
  }
}

}  // namespace
