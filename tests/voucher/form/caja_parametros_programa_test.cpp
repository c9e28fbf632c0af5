// The cash box a workstation names in its parameter string ("@Caja"), in the program as the
// guide's workstations start it on the demo company, on both engines: what differs between two
// workstations of one company is their box. Started with "@Caja=3341" (the demo's second box, of
// the business unit), the counter user and the administrator work with box 3341: the status bar
// says it, their sales are stored at it and the Z close of the menu closes it. The other station,
// at its "@Caja=1", stays on box 1. A box of another business unit is told, and the program ends.
#include <QApplication>

#include "cash/widgets/frmCierreZVentas.h"
#include "session/widgets/BarraEstado.h"
#include "support/ControlesVentana.h"
#include "support/PuestoDemo.h"
#include "voucher/form/DemoAMano.h"

namespace {

class CajaParametros : public qxtest::DemoAMano {
 protected:
  // The program closed and started again by `usuario` with "@Caja=`caja`;" in its parameter
  // string, handed over as the guide's workstation hands it (`origen`: standard input, or the
  // environment).
  void Estacion(const char* usuario, const char* caja, session::OrigenParametros origen) {
    qxtest::CierraProgramaDemo(w);
    app::RegistraServicios();
    const QString nombre = QString::fromLatin1(usuario);
    ModGlobal::ParametrosPrograma p;
    p.texto = qxtest::ParametrosUsuario(base->servidor(), base->base(), nombre,
                                        nombre == QLatin1String("ADMINISTRADOR") ? qxtest::kClaveAdmin : qxtest::kClaveMostrador,
                                        QString::fromLatin1(caja));
    p.origen = origen;
    w = app::IniciaPrograma(p);
    ASSERT_TRUE(w) << Mensajes();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    qxtest::AvisosDeInicio(puesto, GetParam());
  }
  QString PanelCaja() const { return qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("CAJA")); }
  // An invoice of one of article 1 to 2102 saved with F2; the box its lines were stored at.
  QString VentaGuardadaEn() {
    Comprobante("FC", "2102", {{"1", "1"}});
    const QString id = Clave13();
    Graba();
    return Texto(QStringLiteral("SELECT MIN(IdCaja) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id));
  }
  // Ctrl+Z: the box the Z close window is opened for.
  QString CajaDelCierreZ() {
    QString caja = QStringLiteral("<no Z>");
    puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&caja](QObject* v) {
      caja = static_cast<cash::frmCierreZVentas*>(v)->IdCaja;
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_Z, Qt::ControlModifier);
    puesto.operador.QuitarGuionModal(QStringLiteral("frmCierreZVentas"));
    return caja;
  }
};

// Workstations by turns, the front counter's string on standard input and the office's in the
// environment, as the guide starts them: each user at box 3341; then the guide's own pair, the
// counter at box 1 and the office at box 2 (a box not defined yet, made one of no unit).
TEST_P(CajaParametros, TheBoxOfTheParameterStringIsTheWorkstationsBox) {
  using O = session::OrigenParametros;
  const struct {
    const char* usuario;
    const char* caja;
    O origen;
    const char* panel;
    const char* guardada;
  } casos[] = {{"MOSTRADOR", "3341", O::EntradaEstandar, "3341 CAJA 3341", "3341"},
               {"ADMINISTRADOR", "3341", O::Entorno, "3341 CAJA 3341", "3341"},
               {"MOSTRADOR", "1", O::EntradaEstandar, "   1 CAJA 1", "1"},
               {"ADMINISTRADOR", "2", O::Entorno, "   2 CAJA 2", "2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + " @Caja=" + c.caja);
    ASSERT_NO_FATAL_FAILURE(Estacion(c.usuario, c.caja, c.origen));
    EXPECT_EQ(PanelCaja(), QString::fromLatin1(c.panel)) << "the status bar";
    EXPECT_EQ(VentaGuardadaEn(), QString::fromLatin1(c.guardada)) << "the sale's box";
    EXPECT_EQ(CajaDelCierreZ().trimmed(), QString::fromLatin1(c.guardada)) << "the Z closes the workstation's box";
  }
}

// A box of another business unit: the start-up tells it and the program ends; nothing of that
// box is kept for the session.
TEST_P(CajaParametros, ABoxOfAnotherBusinessUnitIsRefusedWithAWord) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION, UNIDADNEGOCIO) VALUES ('3342', 'CAJA SUCURSAL', '   2')"));
  qxtest::CierraProgramaDemo(w);
  puesto.operador.Limpiar();
  app::RegistraServicios();
  EXPECT_THROW(qxtest::IniciaProgramaCon(qxtest::ParametrosUsuario(base->servidor(), base->base(), QStringLiteral("MOSTRADOR"),
                                                                   qxtest::kClaveMostrador, QStringLiteral("3342"))),
               ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("La caja 3342 no pertenece a la unidad de negocio 1: el usuario MOSTRADOR no "
                                               "puede trabajar con ella."));
}

INSTANTIATE_TEST_SUITE_P(Motores, CajaParametros, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
