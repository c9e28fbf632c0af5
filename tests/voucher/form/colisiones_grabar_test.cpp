// The save command GRABAR meeting a number taken by another workstation at every attempt, on the
// demo company and both engines: the voucher is renumbered and saved again, six attempts in all,
// then the command ends with the duplicate-numbering message and the voucher on screen, unsaved;
// and the companion invoice of a combined delivery note, saved by the same command.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

#include "app/lib/ServiciosMaestros.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "support/ServiciosCargaFalsos.h"
#include "support/ServiciosGrabacionFalso.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/VentanaDemo.h"

namespace qxtest {
namespace {

using ::testing::Contains;

class ColisionesGrabar : public VentanaDemo {
 protected:
  void Filas() override {
    for (const char* fila : {"'FECHAOPERDESDE', '01/01/2026'", "'FECHAOPERHASTA', '31/12/2026'"}) {
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                    "VALUES ('DATOS', %1, '', 0)")
                         .arg(QLatin1String(fila)));
    }
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    falsos = RegistraServiciosFalsos();
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.AlicIvaGeneral = 21;
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC")));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("NC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
  }
  // Customer 2101, key 0001-00000031 A and two units of article 1 at 100, typed as the operator does.
  void Teclea0001_31() {
  EscribeCuenta(QStringLiteral("2101"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("31"));
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
  QApplication::processEvents();
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
  QApplication::processEvents();
  w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, ColArticulos::Codigo);
  // At a lumber yard (the combined delivery note's mode) the line walks from the code to the unit
  // (the article's own, 1, typed) and the quantity; the price is the list's 100.
  const bool maderera = ModGlobal::Estado().Maderera;
  static constexpr const char* kMaderera[] = {"1", "1", "2"};
  static constexpr const char* kMostrador[] = {"1", "2", "100"};
  for (const char* t : maderera ? kMaderera : kMostrador) {
    Escribe(QString::fromLatin1(t));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  }

  ServiciosFalsos falsos;
  ServiciosGrabacionFalsos grabacion;
  RegistraDialogoFalso dialogos{[](DialogoTotalesFalso& d) {
    d.alMostrar = [](DialogoTotalesFalso& x) {
      x.Caja(voucher::CajaTotal::TxtTot_Debitos).SetText(QStringLiteral("242"));
      // Customer 2101 buys cash: the note's amount is paid back in cash.
      x.Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText(QStringLiteral("242"));
      x.Caja(voucher::CajaTotal::TxtTot_Creditos).SetText(QStringLiteral("0"));
      x.Asigna(voucher::PropTotales::pTotal, vb::Variant(vb::Currency(242)));
      x.Asigna(voucher::PropTotales::pCargoMediosDePago, vb::Variant(false));
    };
  }};
};

TEST_P(ColisionesGrabar, SixCollisionsEndWithTheMessageAndTheVoucherOnScreenUnsaved) {
  ASSERT_NO_FATAL_FAILURE(Teclea0001_31());
  // The demo's own credit notes, before the press.
  const auto antes = base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND CUENTA <> 'OTRA'"));
  ASSERT_TRUE(antes.has_value());
  // Another workstation stores a voucher under the key just before each script runs.
  QStringList tomadas;
  grabacion.alPunto = [&](const QString& punto, QStringList&) {
    if (punto != QStringLiteral("antes del script")) return;
    const QString id = vb::Trim(w->TextoCampo(QStringLiteral("SUCURSAL"))) + vb::Trim(w->TextoCampo(QStringLiteral("NUMERO"))) +
                       vb::Trim(w->TextoCampo(QStringLiteral("LETRA")));
    tomadas << id;
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('NC', '%1', 'OTRA')").arg(id));
  };
  puesto.operador.Limpiar();
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt.startsWith(QStringLiteral("desea que el sistema Cambie"))) return static_cast<int>(ui::vbYes);
    return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
  });
  Tecla(w.get(), Qt::Key_F2, QString());
  QApplication::processEvents();

  ASSERT_EQ(tomadas.size(), 6) << Mensajes();
  EXPECT_EQ(tomadas.size(), QSet<QString>(tomadas.begin(), tomadas.end()).size()) << "a new number at every attempt";
  EXPECT_THAT(puesto.operador.Mensajes(),
              Contains(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!")))
      << Mensajes();
  const auto v = base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND CUENTA <> 'OTRA'"));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(util::TextoANumero(*v), util::TextoANumero(*antes)) << "no credit note saved";
  // On screen as typed, with the last number it was given.
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)), QStringLiteral("1"));
  EXPECT_NE(vb::Trim(w->TextoCampo(QStringLiteral("SUCURSAL"))) + vb::Trim(w->TextoCampo(QStringLiteral("NUMERO"))) +
                vb::Trim(w->TextoCampo(QStringLiteral("LETRA"))),
            tomadas.last());
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
}

// With the lumber-yard switch a delivery note of the combined type is saved, and on the operator's
// yes the invoice made of it is saved at once, without payment means, pointing at it.
TEST_P(ColisionesGrabar, TheInvoiceOfACombinedDeliveryNoteIsSavedRightAfterIt) {
  // The stored-voucher loader as the program registers it (the stock side's unit check faked).
  app::RegistraServiciosMaestros();
  voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
  voucher::ServiciosCarga::Actual().stock = std::make_shared<StockDePrueba>();
  struct Limpia {
    ~Limpia() {
      voucher::ServiciosCarga::Actual().Reset();
      ModGlobal::Estado().Maderera = false;
    }
  } limpia;
  ModGlobal::Estado().Maderera = true;
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTC(QStringLiteral("Remito a Facturar"), QStringLiteral("RM-F")));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("RM"),
                                qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  ASSERT_NO_FATAL_FAILURE(Teclea0001_31());
  puesto.operador.Limpiar();
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt.startsWith(QStringLiteral("Se genera la Factura del Remito"))) return static_cast<int>(ui::vbYes);
    return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
  });
  Tecla(w.get(), Qt::Key_F2, QString());
  QApplication::processEvents();

  EXPECT_THAT(puesto.operador.Mensajes(), Contains(QStringLiteral("Se genera la Factura del Remito 000100000031A\r\n-Confirma...")))
      << Mensajes();
  const auto cuenta = [&](const char* sql) {
    const auto v = base->Dato(QString::fromLatin1(sql));
    return v ? util::TextoANumero(*v) : -1;
  };
  EXPECT_EQ(cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000031A'"), 1) << Mensajes();
  EXPECT_EQ(cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '2101' AND OBSERVACIONES = 'Fac.000100000031A'"), 1)
      << Mensajes();
  EXPECT_GT(cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE IN (SELECT IDCOMPROBANTE FROM "
                   "V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '2101')"),
            0);
  EXPECT_FALSE(w->Entrega.GrabandoComplementario);
}

INSTANTIATE_TEST_SUITE_P(Motores, ColisionesGrabar, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
