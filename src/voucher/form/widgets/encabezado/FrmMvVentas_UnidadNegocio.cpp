// FrmMvVentas: the business unit of a point of sale under the header and the voucher numbered
// again for it, the next free customer code under a title of the chart of accounts, the change of
// business unit, point of sale and cash box, the change of user, and the occasional customer
// found by its tax id.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "session/widgets/FrmUnegocio.h"
#include "session/widgets/Frm_LoginV.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

// ---- the business unit of the point of sale

void FrmMvVentas::CargarDescUnegocio(const QString& PuntoVenta) {
  if (PuntoVenta.isEmpty()) {
    LblDescPDV->setText(QStringLiteral("..."));
    return;
  }
  QString letra = TextoCampo(QStringLiteral("LETRA"));
  const QString base = FNTC();
  if (letra.isEmpty()) {
    if (Igual(base, "FC") || Igual(base, "NC") || Igual(base, "ND") || Igual(base, "TKFC")) {
      letra = QStringLiteral("A");
    } else if (Igual(base, "TK") || Igual(base, "FP")) {
      letra = QStringLiteral("X");
    }
  }
  const std::optional<QString> unidad = LecturasCabecera::UnidadDelPuntoDeVenta(base, letra, PuntoVenta);
  if (!unidad) {
    LblDescPDV->setText(QStringLiteral("..."));
    return;
  }
  LblDescPDV->setText(*unidad);
  LblDescPDV->repaint();
  AsignarNumeroComprobante(false);
}

// ---- the next customer code under a title

// ---- business unit, point of sale and cash box

void FrmMvVentas::CambiaUnidadNegocio() {
  auto& sesion = ModGlobal::Estado();
  // Every step is best effort: a failing one is passed over and the next one runs.
  session::FrmUnegocio elegir(this);
  QString puntoVenta;
  data::IgnoraErrores([&] {
    elegir.TCpte = FNTC();
    elegir.eFAC = Inicio.ModoFacturaElectronica;
  });
  data::IgnoraErrores([&] {
    elegir.Form_Load();
    elegir.CboPDV->setCurrentText(TextoCampo(QStringLiteral("SUCURSAL")));
  });
  data::IgnoraErrores([&] { elegir.Mostrar(); });
  data::IgnoraErrores([&] { puntoVenta = vb::Trim(elegir.CboPDV->currentText()); });
  data::IgnoraErrores([&] { sesion.UnidadNegocioActual = vb::Trim(sesion.UnidadNegocioActual).rightJustified(4, QLatin1Char(' ')); });
  // The status bar shows the cash box the session now works at.
  data::IgnoraErrores([&] {
    if (sbStatusBar) ModGlobal::ActualizaPanelCaja(*sbStatusBar);
  });
  data::IgnoraErrores([&] {
    QString razon, cuit, inicio, iibb, condicion, pv, domicilio;
    ModGlobal::DatosEmpresaUnidadNegocio(sesion.UnidadNegocioActual, razon, cuit, inicio, iibb, condicion, pv, domicilio);
    Comprobante.CondIvaEmpresa = condicion;
  });
  data::IgnoraErrores([&] {
    Totales().mUnegocio = sesion.UnidadNegocioActual;
    LblUneg->setText(sesion.UnidadNegocioActual);
  });
  data::IgnoraErrores([&] {
    if (vb::Trim(TextoCampo(QStringLiteral("SUCURSAL"))).compare(puntoVenta, Qt::CaseInsensitive) != 0) {
      PoneCampo(QStringLiteral("SUCURSAL"), puntoVenta);
    }
  });
  data::IgnoraErrores([&] {
    Inicio.PuntoVentaCpte = TextoCampo(QStringLiteral("SUCURSAL"));
    Inicio.PuntoVentaElegido = Inicio.PuntoVentaCpte;
  });
  data::IgnoraErrores([&] { CargarDescUnegocio(TextoCampo(QStringLiteral("SUCURSAL"))); });
  data::IgnoraErrores([&] { LecturasDeCabecera().VerificarListaPorGrupo(); });
  data::IgnoraErrores([&] {
    const QString grupo = vb::Trim(Inicio.ListaPorGrupo);
    if (TextoCampo(QStringLiteral("IdLista")).isEmpty() && !grupo.isEmpty()) {
      PoneCampo(QStringLiteral("IdLista"), grupo);
      Campo(QStringLiteral("IdLista"))->setToolTip(QStringLiteral("LISTA DE GRUPO POR UNIDAD DE NEGOCIO"));
    }
  });
}

void FrmMvVentas::CambiaUsuario() {
  session::Frm_LoginV login(this);
  login.Mostrar();
  DatosUsuario();
}

// ---- the occasional customer by tax id

bool FrmMvVentas::ClienteAfip() {
  DatosClienteEventual d;
  // Every step is best effort: a failing one is passed over and the next one runs.
  data::IgnoraErrores([&] {
    d.esCliente = true;
    d.campos[QStringLiteral("CONTACTO")] = TextoCampo(QStringLiteral("Nombre"));
    d.campos[QStringLiteral("CALLE")] = TextoCampo(QStringLiteral("DOMICILIO"));
    d.campos[QStringLiteral("LOCALIDAD")] = TextoCampo(QStringLiteral("LOCALIDAD"));
    d.campos[QStringLiteral("IVA")] = QStringLiteral("1");
    d.campos[QStringLiteral("DOCUMENTOTIPO")] = TextoCampo(QStringLiteral("DOCUMENTOTIPO"));
    d.campos[QStringLiteral("NUMERO_DOCUMENTO")] = TextoCampo(QStringLiteral("DOCUMENTONUMERO"));
    d.campos[QStringLiteral("CPOSTAL")] = TextoCampo(QStringLiteral("CODIGOPOSTAL"));
  });
  data::IgnoraErrores([&] {
    bool esNumero = false;
    const double tipo = vb::Trim(TextoCampo(QStringLiteral("DOCUMENTOTIPO"))).toDouble(&esNumero);
    d.consultaPadron = !(esNumero && tipo <= 5);
  });
  data::IgnoraErrores([&] { ServiciosConsumidorFinal::Actual().ClienteEventual(d); });
  if (!d.Aceptar) {
    data::IgnoraErrores([&] {
      PoneCampo(QStringLiteral("CUENTA"), QString());
      if (QLineEdit* cuenta = Campo(QStringLiteral("CUENTA")); cuenta && cuenta->isVisible()) cuenta->setFocus();
    });
    return false;
  }
  data::IgnoraErrores([&] {
    const QString cf = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal")));
    if (!cf.isEmpty()) {
      PoneCampo(QStringLiteral("CUENTA"), cf);
      CampoValida(Campo(QStringLiteral("CUENTA")));
    }
  });
  data::IgnoraErrores([&] {
    // Read first: writing the other boxes may clear it.
    const QString postal = TextoCampo(QStringLiteral("CODIGOPOSTAL"));
    const auto valor = [&](const char* campo, const QString& siVacio) {
      const QString t = d.campos.value(QString::fromLatin1(campo));
      return t.isEmpty() ? siVacio : t;
    };
    PoneCampo(QStringLiteral("Nombre"), valor("CONTACTO", QStringLiteral(".")));
    PoneCampo(QStringLiteral("DOMICILIO"), valor("CALLE", QStringLiteral(".")));
    PoneCampo(QStringLiteral("LOCALIDAD"), valor("LOCALIDAD", QStringLiteral(".")));
    PoneCampo(QStringLiteral("CONDICIONIVA"), valor("IVA", QStringLiteral("1")));
    PoneCampo(QStringLiteral("DOCUMENTONUMERO"), valor("NUMERO_DOCUMENTO", QStringLiteral("99999999995")));
    PoneCampo(QStringLiteral("DOCUMENTOTIPO"), valor("DOCUMENTOTIPO", QStringLiteral("3")));
    PoneCampo(QStringLiteral("CODIGOPOSTAL"), valor("CPOSTAL", postal));
  });
  data::IgnoraErrores([&] {
    if (!d.gCodigo.isEmpty()) {
      PoneCampo(QStringLiteral("CUENTA"), d.gCodigo);
      CampoValida(Campo(QStringLiteral("CUENTA")));
      return;
    }
    if (QLineEdit* rama = Campo(QStringLiteral("SucursalCuenta")); rama && rama->isVisible() && rama->isEnabled()) {
      rama->setFocus();
    }
    const auto defecto = [](const char* clave) {
      const QString t = ModGlobal::Cfg(QString::fromLatin1(clave));
      return t.isEmpty() ? QStringLiteral(" ") : t;
    };
    PoneCampo(QStringLiteral("IDLISTA"), defecto("GOUR_LISTAPR"));
    PoneCampo(QStringLiteral("CLASEPR"), defecto("ClaseDePrecioDefault"));
    PoneCampo(QStringLiteral("IdMotivoVta"), defecto("MotivoVentasDefault"));
    PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), defecto("CondicionVentaDefault"));
  });
  data::IgnoraErrores([&] { AsignarNumeroComprobante(false); });
  data::IgnoraErrores([&] { CampoValida(Campo(QStringLiteral("CONDICIONIVA"))); });
  return true;
}

}  // namespace voucher
