#pragma once
// The fixture of what follows a saved voucher (voucher/form/VentanaDemo.h): the demo company's
// invoice window ready for lines typed by hand in business unit 1, the print and message switches
// of the toolbar released, and the helpers that put a voucher on screen and save it.
#include <QApplication>
#include <QLabel>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace qxtest {

// The key of the voucher the cases put on screen.
inline const QString kIdPosterior = QStringLiteral("000100000123A");

class VentanaPosterior : public VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    PreparaCargaLineas();
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.PuedeModificarPrecio = true;
    Boton(1, false);
    Boton(5, false);
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  void Tipo(const char* codigo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Tipo") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(codigo));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  }
  void Boton(int n, bool pulsado) { qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(n).SetValue(pulsado ? 1 : 0); }
  static void Cfg(const char* clave, const QString& valor, const QString& aux = QString()) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(valor), aux);
  }
  // The header of a voucher on screen: customer 2101 and the key.
  void Encabezado(const QString& id = kIdPosterior) {
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("SUCURSAL"), id.mid(0, 4));
    w->PoneCampo(QStringLiteral("NUMERO"), id.mid(4, 8));
    w->PoneCampo(QStringLiteral("LETRA"), id.mid(12, 1));
  }
  // An invoice on 30 days' account with one article line typed as the operator types it, and
  // its totals as the totals dialog leaves them.
  void Factura(const QString& id = kIdPosterior) {
    Encabezado(id);
    // The price is typed: a setting each voucher reads again.
    w->Comprobante.VentasModificaPrecio = true;
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("2"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, ::ColArticulos::Codigo);
    Escribe(QStringLiteral("1"));
    Escribe(QStringLiteral("2"));
    Escribe(QStringLiteral("100"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    qxtest::TotalesAl21(w->Totales(), vb::Currency(200));
    puesto.operador.Limpiar();
  }
  void Graba(const QString& id = kIdPosterior) {
    Factura(id);
    w->ActualizarDatos();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(w->Grabacion.IdComprobanteGrabado, id);
  }
  QString MensajeBarra() const { return qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("MENSAJE")); }
};

}  // namespace qxtest
