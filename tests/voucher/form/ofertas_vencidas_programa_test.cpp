// The expired catalogue offers taken off when the program starts, on the demo company and both
// engines: with the offer price class 3 configured and this workstation named as the monitor
// station, a start of the program clears the offer price of an article whose catalogue has
// expired, once; an article whose price was changed by hand, or that a catalogue valid today
// keeps on offer, keeps its price; a start on another workstation clears nothing.
#include <QApplication>

#include "platform/util/Sistema.h"
#include "platform/vb/Strings.h"
#include "voucher/form/DemoAMano.h"

namespace {

class OfertasVencidas : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // the case starts the program with its keys
  static QString Articulo(const char* codigo) { return QString::fromLatin1(codigo).rightJustified(25); }
  double Precio3(const char* codigo) const {
    return Numero(QStringLiteral("SELECT PRECIO3 FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(Articulo(codigo)));
  }
};

TEST_P(OfertasVencidas, AStartOnTheMonitorStationTakesTheExpiredOffersOffOnce) {
  // Articles 3 and 6 at their offer price, 4 changed by hand since its catalogue was loaded; the
  // summer catalogue has expired, another one valid today keeps article 6 on offer.
  for (const QString& sql : {
           QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 2500 WHERE IDARTICULO IN ('%1', '%2')").arg(Articulo("3"), Articulo("6")),
           QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 3333 WHERE IDARTICULO = '%1'").arg(Articulo("4")),
           QStringLiteral("INSERT INTO CATALOGOS (IdCatalogo, Descripcion, FechaDesde, FechaHasta, Anulado) VALUES (1, 'VERANO', "
                          "'01/01/2020', '31/01/2020', 0)"),
           QStringLiteral("INSERT INTO CATALOGOS (IdCatalogo, Descripcion, FechaDesde, FechaHasta, Anulado) VALUES (2, 'VIGENTE', "
                          "'01/01/2020', '31/12/2099', 0)"),
           QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '3', 2500)"),
           QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '4', 3000)"),
           QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (1, '6', 2500)"),
           QStringLiteral("INSERT INTO CATALOGOS_DETALLE (IdCatalogo, IdArticulo, PrecioOfertaNuevo) VALUES (2, '6', 2500)")}) {
    base->Ejecutar(sql);
  }
  // Another workstation is the monitor: the start clears nothing.
  ASSERT_NO_FATAL_FAILURE(Arranca({{"Monitor_Activo", "OTRO-PUESTO"}, {"ClasePrecioOferta", "3"}}));
  EXPECT_EQ(Precio3("3"), 2500);
  // This one is.
  const QString estacion = vb::UCase(vb::Trim(util::NombrePC()));
  ASSERT_FALSE(estacion.isEmpty());
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '%1' WHERE GRUPO = 'DATOS' AND CLAVE = 'Monitor_Activo'").arg(estacion));
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  EXPECT_EQ(Precio3("3"), 0) << "expired and still at the catalogue's price";
  EXPECT_EQ(Precio3("4"), 3333) << "changed by hand";
  EXPECT_EQ(Precio3("6"), 2500) << "on offer today in another catalogue";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CATALOGOS_OFERTAS_PROCESADAS")), 1);
  // The offer put back by hand survives the next start: the pair was taken off once.
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET PRECIO3 = 2500 WHERE IDARTICULO = '%1'").arg(Articulo("3")));
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  EXPECT_EQ(Precio3("3"), 2500);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CATALOGOS_OFERTAS_PROCESADAS")), 1);
  for (const auto& c : avisosReinicio) {
    EXPECT_FALSE((c.prompt + c.titulo).contains(QLatin1String("VerificarOfertasVencidas"))) << c.prompt.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, OfertasVencidas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
