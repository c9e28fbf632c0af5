// Article prices from the price lists and the article master (ImporteLista), on both engines.
#include "voucher/engine/Totales.h"

using namespace totalestest;
namespace CA = ColArticulos;

namespace {

const QString kArt1 = QString(24, QLatin1Char(' ')) + QStringLiteral("1");

// The article master, for the fall-back to its prices (made here while its own area is not in
// the schema of this build).
const char* const kMaestro =
    "CREATE TABLE V_MA_ARTICULOS (IDARTICULO VARCHAR(25) NOT NULL PRIMARY KEY, DESCRIPCION VARCHAR(50) NULL, "
    "COSTO MONEY NULL, PRECIO1 MONEY NULL, PRECIO2 MONEY NULL, PRECIO3 MONEY NULL, PRECIO4 MONEY NULL, "
    "PRECIO5 MONEY NULL, PRECIO6 MONEY NULL, PRECIO7 MONEY NULL, PRECIO8 MONEY NULL, Moneda VARCHAR(4) NULL, "
    "Exento BIT NULL, Impuestos MONEY NULL, TasaIVA DECIMAL(9,4) NULL)";

QString Lista(const QString& lista, const QString& tipo, const QString& columnas, const QString& valores) {
  return QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, %1) VALUES ('%2', '%3', "
                        "'%4', %5)")
      .arg(columnas, kArt1, lista, tipo, valores);
}

class Precios : public ConBase {
 protected:
  void AseguraMaestro() {
    try {
      base->conexion().Execute(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE 1 = 0"));
    } catch (const std::exception&) {
      base->Ejecutar(QString::fromLatin1(kMaestro));
    }
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, PRECIO1, PRECIO2, "
                                  "Moneda, Exento, Impuestos, TasaIVA) VALUES ('%1', 'ART', 50, 90, 85, '1', 0, 0, 21)")
                       .arg(kArt1));
  }
  voucher::ArgumentosLista Args(const char* lista, std::int16_t clase = 1) {
    voucher::ArgumentosLista a;
    a.idLista = QString::fromLatin1(lista);
    a.ClasePR = clase;
    a.CodArticulo = QStringLiteral("1");
    a.TasaIVA = 10.5;
    a.fechaCpte = QStringLiteral("15/01/2024");
    a.LetraComprobante = QStringLiteral("A");
    return a;
  }
};

TEST_P(Precios, ListaConIvaSeparaElIva) {
  QX_ABRIR((QStringList{Lista("   1", "V", "COSTO, PRECIO1, ConIva, Exento, TasaIVA", "50, 110.5, 1, 0, 10.5")}));
  voucher::clsTotales totales;
  auto a = Args("1");
  EXPECT_EQ(totales.ImporteLista(a), M("100"));
  EXPECT_EQ(a.PrecioConIVA, M("110.5"));
  EXPECT_TRUE(a.TieneIVA);
  // Class 0 is the cost, untouched.
  auto c = Args("1", 0);
  EXPECT_EQ(totales.ImporteLista(c), M("50"));
  EXPECT_FALSE(c.TieneIVA);
  // Letter C sales get the price with VAT.
  auto l = Args("1");
  l.LetraComprobante = "C";
  EXPECT_EQ(totales.ImporteLista(l), M("110.5"));
  EXPECT_EQ(operador.Pendientes(), 0);
}

TEST_P(Precios, PeriodoDeOfertaIncluyeSuPrimerYUltimoDia) {
  QX_ABRIR((QStringList{FilaCfg("ClasePrecioOferta", "3"),
                        Lista("   1", "V", "PRECIO1, PRECIO3, fhofertadesde, fhofertahasta",
                              "100, 80, '10/01/2024', '20/01/2024'")}));
  voucher::clsTotales totales;
  struct Caso {
    const char* fecha;
    std::int16_t clase;
    const char* precio;
  };
  const Caso casos[] = {
      {"09/01/2024", 1, "100"}, {"10/01/2024", 3, "80"},          {"20/01/2024", 3, "80"},
      {"20/01/2024 18:45:00", 3, "80"}, {"21/01/2024", 1, "100"},
  };
  for (const Caso& c : casos) {
    auto a = Args("1");
    a.fechaCpte = QString::fromLatin1(c.fecha);
    EXPECT_EQ(totales.ImporteLista(a), M(c.precio)) << c.fecha;
    EXPECT_EQ(a.ClasePR, c.clase) << c.fecha;
  }
}

TEST_P(Precios, OfertaPorBultos) {
  QX_ABRIR((QStringList{Lista("   1", "V", "PRECIO1, precio9, cantidadof2", "100, 60, 6")}));
  voucher::clsTotales totales;
  auto grilla = Grilla(CA::kColumnas, 1);
  grilla->SetRow(1);
  struct Caso {
    double cantidad;
    std::int16_t clase;
    const char* precio;
  };
  // 0.4 rounds to no units: it is no multiple of the pack and keeps the requested class.
  const Caso casos[] = {{12, 9, "10"}, {13, 1, "100"}, {2.5, 1, "100"}, {0.4, 1, "100"}, {6.4, 9, "10"}};
  for (const Caso& c : casos) {
    auto a = Args("1");
    a.CantidadOferta = c.cantidad;
    a.MsFlexGrid = grilla.get();
    EXPECT_EQ(totales.ImporteLista(a), M(c.precio)) << c.cantidad;
    EXPECT_EQ(a.ClasePR, c.clase) << c.cantidad;
  }
  EXPECT_EQ(grilla->TextMatrix(1, CA::AuxCantidadOferta2), "6");
}

TEST_P(Precios, BultoQueRedondeaANadaNoEsOferta) {
  QX_ABRIR((QStringList{Lista("   1", "V", "PRECIO1, precio9, cantidadof2", "100, 60, 0.4")}));
  voucher::clsTotales totales;
  auto a = Args("1");
  a.CantidadOferta = 3;
  EXPECT_EQ(totales.ImporteLista(a), M("100"));
  EXPECT_EQ(a.ClasePR, 1);
  EXPECT_EQ(operador.Pendientes(), 0);
}

TEST_P(Precios, CadenaDelProveedor) {
  QX_ABRIR((QStringList{Lista("   1", "C", "PRECIO1, Dto4, Rec1, TasaIVA", "100, 10, 10, 21")}));
  voucher::clsTotales totales;
  auto grilla = Grilla(CA::kColumnas, 1);
  grilla->SetRow(1);
  grilla->SetTextMatrix(1, CA::ListaPrecios50, "10");
  grilla->SetTextMatrix(1, CA::ListaPrecios51, "5");
  auto a = Args("1");
  a.TipoLista = "C";
  a.esproveedores = true;
  a.MsFlexGrid = grilla.get();
  // 100, 90, 85.5, 76.95 (Dto4 in an open window: both dates empty), 84.645 (Rec1).
  EXPECT_EQ(totales.ImporteLista(a), M("84.645"));
  EXPECT_EQ(a.Precio_Lista, M("100"));
  EXPECT_EQ(util::TextoANumero(grilla->TextMatrix(1, CA::AuxDto4)), 10.0);
  EXPECT_EQ(util::TextoANumero(grilla->TextMatrix(1, CA::AuxRec1)), 10.0);
}

TEST_P(Precios, ArticuloFueraDeLaListaTomaElMaestro) {
  QX_ABRIR((QStringList{}));
  AseguraMaestro();
  voucher::clsTotales totales;
  operador.ResponderMsgBox(ui::vbOK, "se tomaran los precios de la lista base");
  auto a = Args("7");
  EXPECT_EQ(totales.ImporteLista(a), M("90"));
  auto silencio = Args("7");
  silencio.SinMensajeError = true;
  EXPECT_EQ(totales.ImporteLista(silencio), M("0"));
  // Without a list: the master's row.
  auto maestro = Args("");
  EXPECT_EQ(totales.ImporteLista(maestro), M("90"));
  EXPECT_FALSE(maestro.TieneIVA);
  EXPECT_EQ(operador.Pendientes(), 0);
}

TEST_P(Precios, CodigoVacioYClaseInvalida) {
  QX_ABRIR((QStringList{}));
  voucher::clsTotales totales;
  auto vacio = Args("1");
  vacio.CodArticulo = "  ";
  EXPECT_EQ(totales.ImporteLista(vacio), M("0"));
  operador.ResponderMsgBox(ui::vbOK, "La Clase de Precio informada no es valida");
  auto clase = Args("1", 9);
  EXPECT_EQ(totales.ImporteLista(clase), M("0"));
  EXPECT_EQ(operador.Pendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Precios, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
