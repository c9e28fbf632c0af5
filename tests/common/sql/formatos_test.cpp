// Texts of values under Argentine regional settings (decimal comma, thousands point), with a few
// under a decimal point.
#include <gtest/gtest.h>

#include <memory>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Regional.h"

using namespace ModGlobal;

namespace {

// Configuration and decimals as a test sets them.
class ServiciosFijos : public ServiciosComunes {
 public:
  QString decimales;
  QString separadorHora = " ";
  int errores = 0;
  short respuesta = 3;
  QString Cfg(const QString& clave, const QString&) override {
    return clave == QLatin1String("SeparadorHora") ? separadorHora : QStringLiteral(" ");
  }
  QString CantidadDecimales() override { return decimales; }
  short MensajeError(const util::ErrorLib&, int, const QString&) override {
    ++errores;
    return respuesta;
  }
};

class Formatos : public ::testing::Test {
 protected:
  void SetUp() override { EstadoComun::Actual().SetServicios(servicios); }
  void TearDown() override { EstadoComun::Actual().Reset(); }
  std::shared_ptr<ServiciosFijos> servicios = std::make_shared<ServiciosFijos>();
  vb::ScopedRegional regional{vb::RegionalSettings::EsAr()};
};

QString Texto(const vb::Variant& v) { return v.AsString(); }

TEST_F(Formatos, ValorBooleano) {
  struct Caso {
    const char* texto;
    bool defecto;
    bool esperado;
  };
  const Caso casos[] = {
      {"", true, false},     {"", false, false},     {" ", true, true},       {" ", false, false},
      {"si", false, true},   {" SI", false, false},  {"S", false, true},      {"verdadero", false, true},
      {"-1", false, true},   {"1", false, true},     {"2", false, false},     {"true", false, true},
      {"no", true, false},   {"N", true, false},     {"falso", true, false},  {"0", true, false},
      {"NO ", true, true},   {"x", true, true},      {"FALSE", true, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ValorBooleano(QString::fromUtf8(c.texto), c.defecto), c.esperado)
        << '"' << c.texto << "\" " << c.defecto;
  }
}

TEST_F(Formatos, Patrones) {
  EXPECT_EQ(FmtFechaHora(), "dd/mm/yy hh:mm");
  EXPECT_EQ(FmtFecha(), "dd/mm/yy");
  EXPECT_EQ(FmtHora(), "hh:mm");
}

TEST_F(Formatos, ObtieneParametro) {
  struct Caso {
    const char* texto;
    const char* clave;
    const char* esperado;
  };
  const Caso casos[] = {
      {"@TC=FA|@Sucursal=0001|", "@Sucursal", "0001"},
      {"@TC=FA|@Sucursal=0001|", "@TC", "FA"},
      {"@tc = FA |", "@TC", "FA"},
      {"@TC=FA|@Sucursal=0001", "@Sucursal", ""},
      {"@TC=FA|", "@Numero", ""},
      {"@TCX=1|@TC=2|", "@TC", "X1"},
      {"@TC=|", "@TC", ""},
      {"@TC|", "@TC", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Texto(ObtieneParametro(QString::fromUtf8(c.texto), QString::fromUtf8(c.clave), "|")),
              QString::fromUtf8(c.esperado))
        << c.texto << " " << c.clave;
  }
  const QString largo = QString(40000, QLatin1Char('x')) + "@TC=1|";
  EXPECT_THROW(ObtieneParametro(largo, "@TC", "|"), vb::VbError);
}

TEST_F(Formatos, ObtieneElemento) {
  struct Caso {
    const char* texto;
    int n;
    const char* esperado;
  };
  const Caso casos[] = {
      {"A, B ,C", 1, "A"}, {"A, B ,C", 2, "B"}, {"A, B ,C", 3, "C"}, {"A, B ,C", 4, ""},
      {"A,B,", 3, ""},     {"A,,C", 2, ""},     {"A,,C", 3, "C"},    {"A,B", 0, ""},
      {"A,B", -1, ""},     {"  ", 1, ""},       {"solo", 1, "solo"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ObtieneElemento(QString::fromUtf8(c.texto), c.n, ","), QString::fromUtf8(c.esperado))
        << c.texto << " " << c.n;
  }
}

struct CasoMoneda {
  const char* importe;
  int decimales;
  int miles;
  int ancho;
  const char* esperado;
};

TEST_F(Formatos, FmtMonedaBajoConfiguracionArgentina) {
  servicios->decimales = "3";
  const CasoMoneda casos[] = {
      {"1234,5", 2, 1, 0, "1.234,50"},
      {"1234,5", 2, 0, 0, "1234,50"},
      {"1234,5", -2, 0, 0, "1234"},
      {"1235,5", -2, 0, 0, "1236"},
      {"1234,5", -3, 0, 0, "1234,5"},
      {"1234,5", 2, 0, 10, "   1234,50"},
      {"1234,5", 2, 0, 40, "                  1234,50"},
      {"0,125", 2, 0, 0, "0,12"},
      {"0,375", 2, 0, 0, "0,38"},
      {"-1234,5", 2, 1, 0, "-1.234,50"},
      {"-0,001", 2, 0, 0, "0,00"},
      {"0", 2, 0, 0, "0,00"},
      {"1234567,891", 1, 1, 0, "1.234.567,9"},
      {"12,3456", 6, 0, 0, "12,345600"},
      {"1234,5", 0, 0, 0, "1234,50"},    // the regional currency digits (2)
      {"1234,5", -1, 0, 0, "1234,500"},  // CantidadDecimales 3
      {"999999999999,99", 2, 1, 0, "999.999.999.999,99"},
  };
  for (const CasoMoneda& c : casos) {
    EXPECT_EQ(Texto(FmtMoneda(QString::fromUtf8(c.importe), vb::Variant(c.decimales), static_cast<std::int16_t>(c.miles),
                              static_cast<std::int16_t>(c.ancho))),
              QString::fromUtf8(c.esperado))
        << c.importe << " dec " << c.decimales << " miles " << c.miles << " ancho " << c.ancho;
  }
  EXPECT_EQ(servicios->errores, 0);
}

TEST_F(Formatos, FmtMonedaConDecimalesConfiguradosQueNoSonNumero) {
  // "CantidadDecimales" missing (one blank) or not a number counts as code 0: regional digits.
  for (const char* cfg : {" ", "", "abc"}) {
    servicios->decimales = cfg;
    EXPECT_EQ(Texto(FmtMoneda("10", vb::Variant(-1))), "10,00") << '"' << cfg << '"';
  }
  servicios->decimales = "0";
  EXPECT_EQ(Texto(FmtMoneda("10,4", vb::Variant(-1))), "10,40");
  servicios->decimales = "4";
  EXPECT_EQ(Texto(FmtMoneda("10,4", vb::Variant(QStringLiteral("-1")))), "10,4000");
}

TEST_F(Formatos, FmtMonedaSigueAlCambioDeDecimalesYDeConfiguracionRegional) {
  // The configured decimals are kept between calls: each change of the configured text, and of
  // the regional settings, shows in the next amount.
  const struct {
    const char* decimales;
    const char* esperado;
  } pasos[] = {{"2", "10,40"}, {"2", "10,40"}, {"3", "10,400"}, {"0", "10,40"}, {"1", "10,4"}, {"2", "10,40"}};
  for (const auto& p : pasos) {
    servicios->decimales = p.decimales;
    EXPECT_EQ(Texto(FmtMoneda("10,4", vb::Variant(-1))), p.esperado) << p.decimales;
  }
  vb::RegionalSettings tres = vb::RegionalSettings::EnUs();
  tres.currencyDigits = 3;
  {
    vb::ScopedRegional eeuu(tres);
    EXPECT_EQ(Texto(FmtMoneda("1234,5", vb::Variant(-1), 1)), "1,234.50");
    EXPECT_EQ(Texto(FmtMoneda("1234,5", vb::Variant(0), 1)), "1,234.500");
    servicios->decimales = "0";
    EXPECT_EQ(Texto(FmtMoneda("1234,5", vb::Variant(-1), 1)), "1,234.500");
  }
  EXPECT_EQ(Texto(FmtMoneda("1234,5", vb::Variant(-1), 1)), "1.234,50");
  servicios->decimales = "2";
  EXPECT_EQ(Texto(FmtMoneda("1234,5", vb::Variant(-1), 1)), "1.234,50");
  EXPECT_EQ(servicios->errores, 0);
}

TEST_F(Formatos, FmtMonedaConPuntoDecimal) {
  vb::ScopedRegional eeuu(vb::RegionalSettings::EnUs());
  EXPECT_EQ(Texto(FmtMoneda("1234.5", vb::Variant(2), 1, 0)), "1,234.50");
  EXPECT_EQ(Texto(FmtMoneda("1234.5", vb::Variant(2), 0, 0)), "1234.50");
  EXPECT_EQ(SeparadorDecimal(), ".");
}

TEST_F(Formatos, FmtMonedaFueraDeRangoPasaPorElDialogo) {
  servicios->respuesta = 3;  // Abort
  EXPECT_EQ(Texto(FmtMoneda("9999999999999999999", vb::Variant(2))), "");
  EXPECT_EQ(servicios->errores, 1);
  // Ignore goes on with the next step: the amount that could not be read counts as nothing.
  servicios->respuesta = 5;
  EXPECT_EQ(Texto(FmtMoneda("9999999999999999999", vb::Variant(2), 1, 8)), "    0,00");
  EXPECT_EQ(servicios->errores, 2);
}

TEST_F(Formatos, NormalizaDecimal) {
  EXPECT_EQ(Texto(NormalizaDecimal("1234,5", vb::Variant(2))), "1234.50");
  EXPECT_EQ(Texto(NormalizaDecimal("-0,5", vb::Variant(2))), "-0.50");
  vb::ScopedRegional eeuu(vb::RegionalSettings::EnUs());
  EXPECT_EQ(Texto(NormalizaDecimal("1234.5", vb::Variant(2))), "1234.50");
}

TEST_F(Formatos, SeparadorDecimalArgentino) { EXPECT_EQ(SeparadorDecimal(), ","); }

TEST_F(Formatos, FormatoNumeroFijo) {
  struct Caso {
    const char* numero;
    int entero;
    int decimal;
    const char* esperado;
  };
  const Caso casos[] = {
      {"123,4", 13, 2, "000000000012340"},
      {"123,456", 13, 2, "000000000012345"},
      {"12", 0, 0, "12"},
      {"12", 4, 2, "001200"},
      {"123456", 3, 0, "123456"},
      {"-12,5", 4, 2, "-001250"},
      {"1,5", 13, 6, "0000000000001500000"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FmtNroAS400::FormatoNumeroFijo(QString::fromUtf8(c.numero), static_cast<std::int16_t>(c.entero),
                                             static_cast<std::int16_t>(c.decimal)),
              QString::fromUtf8(c.esperado))
        << c.numero;
  }
}

TEST_F(Formatos, HorasAMinutos) {
  struct Caso {
    const char* tiempo;
    const char* horas;
    const char* minutos;
    int analizar;
    double esperado;
  };
  const Caso casos[] = {
      {"1:30", "HHHH", "MM", 1, 90}, {"2", "HHHH", "MM", 1, 120}, {"0.5", "HHHH", "MM", 1, 30},
      {"8:30", "", "", 0, 510},      {"", "2", "15", 0, 135},     {"", "", "", 0, 0},
      {"", "HHHH", "MM", 0, 0},      {"2", "", "", 0, 120},         {"14:45", "9", "9", 0, 885},
  };
  for (const Caso& c : casos) {
    EXPECT_DOUBLE_EQ(HorasAMinutos(QString::fromUtf8(c.tiempo), QString::fromUtf8(c.horas),
                                   QString::fromUtf8(c.minutos), static_cast<std::int16_t>(c.analizar))
                         .AsDouble(),
                     c.esperado)
        << c.tiempo;
  }
}

TEST_F(Formatos, FmtHoras) {
  struct Caso {
    double minutos;
    const char* separador;
    int forzar;
    const char* esperado;
    int horas;
    int resto;
  };
  const Caso casos[] = {
      {90, " ", 0, "01:30", 1, 30},   {6000, ":", 0, "100:00", 100, 0}, {90, "h", 0, "01h30", 1, 30},
      {90, ".", 1, "01:30", 1, 30},   {90.5, " ", 0, "01:30", 1, 30},   {91.5, " ", 0, "01:32", 1, 32},
      {90, ".", 0, "1.50", -7, -7},   {30, ".", 0, ".50", -7, -7},
  };
  for (const Caso& c : casos) {
    servicios->separadorHora = QString::fromUtf8(c.separador);
    std::int32_t h = -7, m = -7;
    EXPECT_EQ(Texto(FmtHoras(vb::Variant(c.minutos), h, m, static_cast<std::int16_t>(c.forzar))),
              QString::fromUtf8(c.esperado))
        << c.minutos << " " << c.separador;
    EXPECT_EQ(h, c.horas);
    EXPECT_EQ(m, c.resto);
  }
}

TEST_F(Formatos, DiasDelMes) {
  EXPECT_EQ(DiasDelMes("2", "2024"), 29);
  EXPECT_EQ(DiasDelMes("2", "2023"), 28);
  EXPECT_EQ(DiasDelMes("12", "2023"), 31);
  EXPECT_EQ(DiasDelMes("4", "2023"), 30);
  EXPECT_EQ(DiasDelMes("14", "2023"), 29);  // February of 2024
  EXPECT_THROW(DiasDelMes("x", "2023"), vb::VbError);
}

}  // namespace
