// The pending-supply rows of a retail delivery note's print data, on the demo company on both
// engines: a delivery note made from an order of which the suite's preparation program prepared
// some lines lists the order's lines still to prepare, each with nothing delivered and the
// ordered quantity; the view of the pending lines over the preparation rows.
#include "tareas_base.h"

namespace {

using tareastest::FilaImpresa;
using tareastest::kNulo;
using tareastest::SeccionesImpresion;

const QString kPedido = QStringLiteral("000100000021A");
const QString kTitulo = QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparacion)");

QString Articulo(const char* codigo) { return util::CodigoSQL(QString::fromLatin1(codigo), 25); }

class FilasInsumosPendientes : public SeccionesImpresion {
 protected:
  // An order line as the save writes it.
  static void Linea(const QString& pedido, int secuencia, const char* articulo, const char* descripcion,
                    const char* cantidad, const char* importe, const char* sinIva, const char* total,
                    const QString& lotes = QString(), const QString& series = QString()) {
    Guarda(QStringLiteral("V_MV_CPTEINSUMOS"), {{"TC", QStringLiteral("NP"), "'"},
                                                  {"IdComprobante", pedido, "'"},
                                                  {"IdComplemento", QStringLiteral("0"), "'"},
                                                  {"Secuencia", QString::number(secuencia), "@"},
                                                  {"IdArticulo", Articulo(articulo), "'"},
                                                  {"Descripcion", QString::fromLatin1(descripcion), "'"},
                                                  {"IdUnidad", QStringLiteral("   1"), "'"},
                                                  {"IdUnidadBase", QStringLiteral("   1"), "'"},
                                                  {"Equiv_UDBase", QStringLiteral("1"), "@"},
                                                  {"CantidadUd", QString::fromLatin1(cantidad), "@"},
                                                  {"Cantidad", QString::fromLatin1(cantidad), "@"},
                                                  {"CantidadAFacturar", QString::fromLatin1(cantidad), "@"},
                                                  {"IdLista", QStringLiteral("   1"), "'"},
                                                  {"PorcDto", QStringLiteral("5"), "@"},
                                                  {"Importe", QString::fromLatin1(importe), "@"},
                                                  {"Importe_S_IVA", QString::fromLatin1(sinIva), "@"},
                                                  {"Impuestos", QStringLiteral("0"), "@"},
                                                  {"Total", QString::fromLatin1(total), "@"},
                                                  {"AlicIVA", QStringLiteral("21"), "@"},
                                                  {"Exento", QStringLiteral("0"), "@"},
                                                  {"Nro_Lote", lotes, "'"},
                                                  {"Nro_Serie", series, "'"},
                                                  {"ControladoPor", QStringLiteral("2"), "'"}});
  }

  // A preparation of the order as the preparation program leaves it.
  static void Preparado(int preparacion, const QString& pedido, const char* articulo, const char* cantidad) {
    Ejecuta(QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, FECHA) SELECT %1, '14/06/2026' WHERE NOT EXISTS "
                           "(SELECT 1 FROM MV_PREPARACION WHERE IDPREPARACION = %1)")
                .arg(preparacion));
    Ejecuta(QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, CANTIDADPREPARADA, "
                           "IDPREPARACION) VALUES ('NP', '%1', '%2', %3, %4)")
                .arg(pedido, Articulo(articulo), QLatin1String(cantidad))
                .arg(preparacion));
  }

  // The order of account 1002: cartridges black (2, one prepared), colour (1, prepared), the
  // lot-kept gel (3, with its lots and series) and one more black; and a delivery note made of it.
  static void PedidoEnPreparacion() {
    Cabecera(QStringLiteral("NP"), kPedido);
    Linea(kPedido, 1, "1", "CARTUCHO TINTA NEGRA", "2", "1210", "1000", "2000");
    Linea(kPedido, 2, "2", "CARTUCHO TINTA COLOR", "1", "2420", "2000", "2000");
    Linea(kPedido, 3, "31", "GEL REFRIGERANTE", "3", "605", "500", "1500", QStringLiteral("GEL-A|GEL-B"),
          QStringLiteral("S-01|S-02|"));
    Linea(kPedido, 4, "1", "CARTUCHO TINTA NEGRA", "1", "1210", "1000", "1000");
    Preparado(58, kPedido, "1", "1");
    Preparado(58, kPedido, "2", "1");
  }

  static void Borra() {
    Ejecuta(QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ") + Db().SQLValue(vb::Variant(ClaveAuxiliar())));
  }

  // The section on a delivery note, its rows read back.
  std::vector<FilaImpresa> Imprime(const QString& remito, const QString& idTarea = QString()) {
    Borra();
    printing::DatosImpresion d = Datos(QStringLiteral("RM"), remito);
    d.IdTarea = idTarea;
    AbreCabecera(d);
    printing::AgregaFilasInsumosPendientes(d);
    Db().CierraRecordset(*cabecera);
    return Filas();
  }

  static void EsPendiente(const FilaImpresa& f, const QString& remito, const char* articulo, const char* descripcion,
                          const char* pedido, const char* importe, const char* total, const char* sinIva,
                          const char* lotes = "", const char* series = "") {
    EXPECT_EQ(f.usuario, ClaveAuxiliar());
    EXPECT_EQ(f.tc, QStringLiteral("RM"));
    EXPECT_EQ(f.idComprobante, remito);
    EXPECT_EQ(f.tipo, QStringLiteral("IN"));
    EXPECT_EQ(f.seccion, kNulo);
    EXPECT_EQ(f.Col(1), QLatin1String(articulo));
    EXPECT_EQ(f.Col(2), QLatin1String(descripcion));
    EXPECT_EQ(f.Col(3), QStringLiteral("   1"));
    EXPECT_EQ(f.Col(4), QStringLiteral("0"));
    EXPECT_EQ(f.Col(5), QLatin1String(importe));
    EXPECT_EQ(f.Col(6), QLatin1String(total));
    EXPECT_EQ(f.Col(7), QLatin1String(sinIva));
    EXPECT_EQ(f.Col(8), QLatin1String(lotes));
    EXPECT_EQ(f.Col(9), QLatin1String(series));
    EXPECT_EQ(f.Col(10), QStringLiteral("5"));
    EXPECT_EQ(f.Col(11), QStringLiteral("0"));
    EXPECT_EQ(f.Col(12), QStringLiteral("2"));
    EXPECT_EQ(f.Col(13), QLatin1String(pedido));
    EXPECT_EQ(f.Col(14), QStringLiteral("   1"));
    EXPECT_EQ(f.Col(15), QStringLiteral("1"));
    EXPECT_EQ(f.Col(16), kNulo);
    EXPECT_EQ(f.Col(17), kNulo);
    EXPECT_EQ(util::TextoANumero(f.cantidadOrigen), util::TextoANumero(QLatin1String(pedido)));
  }
};

// What each article of the order still has to prepare: its lines' quantities less the
// preparations'; a prepared article is not there.
TEST_P(FilasInsumosPendientes, TheViewListsWhatIsLeftToPrepare) {
  PedidoEnPreparacion();
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT * FROM VT_V_MV_Insumos_NPPendiente WHERE TC = 'NP' AND IDCOMPROBANTE = '") +
                          kPedido + QStringLiteral("' ORDER BY IDARTICULO"),
                      rs);
  std::vector<std::pair<QString, double>> pendientes;
  while (rs.State() == ado::adStateOpen && !rs.Eof()) {
    pendientes.emplace_back(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IDARTICULO")))),
                            util::TextoANumero(rs.Fields(QStringLiteral("PENDIENTE")).Value()));
    rs.MoveNext();
  }
  Db().CierraRecordset(rs);
  const std::vector<std::pair<QString, double>> esperados{{QStringLiteral("1"), 2}, {QStringLiteral("31"), 3}};
  EXPECT_EQ(pendientes, esperados);
}

// The delivery note made from the order: the order's heading and its lines still to prepare, in
// their order (both lines of the black cartridge), nothing delivered, the ordered quantity
// beside; also when a single task was asked for.
TEST_P(FilasInsumosPendientes, ADeliveryNoteFromAnOrderListsThePendingLines) {
  PedidoEnPreparacion();
  const QString remito = QStringLiteral("000100000031R");
  Cabecera(QStringLiteral("RM"), remito, QStringLiteral("NP"), kPedido);
  for (const QString& idTarea : {QString(), QStringLiteral("   1")}) {
    SCOPED_TRACE(idTarea.toStdString());
    const std::vector<FilaImpresa> filas = TrasTitulo(Imprime(remito, idTarea), kTitulo);
    ASSERT_EQ(filas.size(), 3u);
    EsPendiente(filas[0], remito, "1", "CARTUCHO TINTA NEGRA", "2", "1210,00", "2000,00", "1000,00");
    EsPendiente(filas[1], remito, "31", "GEL REFRIGERANTE", "3", "605,00", "1500,00", "500,00", "GEL-AGEL-B",
                "S-01S-02");
    EsPendiente(filas[2], remito, "1", "CARTUCHO TINTA NEGRA", "1", "1210,00", "1000,00", "1000,00");
  }
}

// Only a delivery note made from an order (its type in any letter case) gets these rows; an
// order whose lines were all prepared gives the heading alone.
TEST_P(FilasInsumosPendientes, OnlyANoteFromAnOrderWithLinesListsThem) {
  PedidoEnPreparacion();
  const QString preparado = QStringLiteral("000100000022A");
  Cabecera(QStringLiteral("NP"), preparado);
  Linea(preparado, 1, "4", "LAVANDINA 1 LITRO", "5", "484", "400", "2000");
  Preparado(59, preparado, "4", "3");
  Preparado(60, preparado, "4", "2");
  // A budget the note could also come from.
  Cabecera(QStringLiteral("PR"), kPedido);
  const struct {
    const char* remito;
    const char* tcOrigen;  // nullptr: made from nothing
    QString origen;
    int pendientes;  // -1: nothing at all
  } casos[] = {
      {"000100000032R", "np", kPedido, 3},
      {"000100000033R", "NP", preparado, 0},
      {"000100000034R", "PR", kPedido, -1},
      {"000100000035R", nullptr, QString(), -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.remito);
    const QString remito = QLatin1String(c.remito);
    Cabecera(QStringLiteral("RM"), remito, c.tcOrigen ? QLatin1String(c.tcOrigen) : QString(), c.origen);
    const std::vector<FilaImpresa> filas = Imprime(remito);
    if (c.pendientes < 0) {
      EXPECT_TRUE(filas.empty());
    } else {
      EXPECT_EQ(TrasTitulo(filas, kTitulo).size(), static_cast<size_t>(c.pendientes));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, FilasInsumosPendientes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
