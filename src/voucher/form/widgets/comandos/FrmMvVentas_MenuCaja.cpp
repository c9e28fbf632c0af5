// The cash-register commands of the "Operaciones" menu (MenusVentana): the station's work mode, the operating
// date, the daily Z close, the cash drawer, cash outflows and money transfers to another box.
// The windows that do the work are the cash register's (ServiciosMenus, ServiciosInicio).
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/MenuExes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosMenus.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"

namespace voucher {

namespace {

// The additional parameter of a money transfer: "@DESDEPDV", unit, "|", box, "|", date.
QString ParametroTransferencia(const QString& UnidadNegocio, const QString& Caja, const QString& Fecha) {
  return QStringLiteral("@DESDEPDV") + vb::Trim(UnidadNegocio) + QStringLiteral("|") + vb::Trim(Caja) +
         QStringLiteral("|") + Fecha;
}

}  // namespace

void MenusVentana::Mnu_mododetrabajo_Click() {
  data::IgnoraErrores([] { ServiciosMenus::Actual().ModoTrabajo(); });
  data::IgnoraErrores([&] { w.Comprobante.EsModoTrabajoTPV = w.fnEsModoTrabajoTPV(); });
  data::IgnoraErrores([&] {
    if (w.Comprobante.EsModoTrabajoTPV) w.LimpioPantalla();
  });
  data::IgnoraErrores([&] {
    w.TXTFIELDS[0]->setFocus();
    w.CampoValida(w.TXTFIELDS[0]);
  });
}

void MenusVentana::mnuFhOperativa_Click() {
  data::IgnoraErrores([&] {
    auto& sesion = ModGlobal::Estado();
    // The date the window proposed for the voucher on screen: the operating date in force, or the
    // server's day without one.
    const QString propuesta = vb::Trim(sesion.FechaOperativaActual).isEmpty()
                                  ? ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy"))
                                  : vb::Trim(sesion.FechaOperativaActual);
    const QString fecha = ServiciosInicio::Actual().PideFechaOperativa(false);
    if (fecha.isEmpty()) return;
    sesion.FechaOperativaActual = fecha;
    // The voucher on screen that still carries that proposal takes the new operating date, so that
    // its save books it on that day (a date typed over it, or a stored voucher's, stays).
    if (QLineEdit* caja = w.CampoEncabezado(QStringLiteral("FECHA")); caja && vb::Trim(caja->text()) == propuesta)
      caja->setText(fecha);
  });
  data::IgnoraErrores(
      [&] { w.lblOperativa->setText(QStringLiteral("Fh.Operativa: ") + ModGlobal::Estado().FechaOperativaActual); });
  data::IgnoraErrores([&] { w.AvisaCajaCerrada(ModGlobal::Estado().FechaOperativaActual); });
}

void MenusVentana::mnuCierreZ_Click() {
  const auto& e = ModGlobal::Estado();
  ServiciosMenus::Actual().CierreZVentas(e.FechaOperativaActual, vb::Right(QString(4, QLatin1Char(' ')) + e.CajaActual, 4));
}

void MenusVentana::MnuComprobante6_Click() {
  // The shortcut reaches this command too: a user without the drawer right has the item disabled.
  if (!MnuComprobante6->isEnabled()) return;
  data::IgnoraErrores([] {
    ast::ImpresorAsientos& impresor = ast::EstadoAst::Actual().Impresor();
    impresor.SetDestino(ast::ImpresorAsientos::Destino::Impresora);
    impresor.SetOpcionImpresion(false);
    impresor.ImprimirReporte(QStringLiteral("AC80MM"), QStringList(), QString(), ModGlobal::Estado().ConexionDSN,
                             QStringList(), QString(), QString(), QString());
    impresor.Finaliza(10);
  });
  data::IgnoraErrores([] {
    ModGlobal::InsertaAccionCpte(QStringLiteral("APMC"), QString(), QStringLiteral("0"), true, false, false,
                                 QStringLiteral("APERTURA  MANUAL DE CAJA"), QString(), false);
  });
}

void MenusVentana::MnuEgresosCaja_Click() {
  QString tc, cuenta, importe;
  ModGlobal::CorrerRutina(
      QStringLiteral("MenuEgresosCaja"),
      {[&] {
         tc = vb::Trim(ModGlobal::Cfg(QStringLiteral("EQU_CYB_CreditoCaja")));
         return true;
       },
       [&] {
         cuenta = vb::CStr(ModGlobal::Estado().DbDllPrincipal().DatosTabla(
             QStringLiteral("ma_cuentas"), ModGlobal::Cfg(QStringLiteral("MedioDePagoContado")), QStringLiteral("Codigo"),
             QStringLiteral("CodigoOpcional"), vb::Variant(8), QString(), true, false));
         return true;
       },
       [&] {
         importe.clear();
         return true;
       },
       [&] {
         ServiciosMenus::Actual().SalidaCaja(tc, cuenta, importe);
         return true;
       }});
}

void MenusVentana::MnuTransParciales_Click() {
  ui::Operador& op = ui::Operador::Actual();
  if (!w.Comprobante.ClaveCancelarTPV.isEmpty()) {
    forms::FrmInputContrasenia clave(&w);
    clave.setObjectName(QStringLiteral("FrmInputContrasenia"));
    clave.ImgCandado->setVisible(true);
    clave.txtfields->clear();
    op.ShowModal(&clave, QStringLiteral("FrmInputContrasenia"));
    QString tecleada = vb::Trim(clave.txtfields->text());
    clave.txtfields->clear();  // the typed password goes no further than the comparison
    const bool acepto = clave.iAcepto;
    const bool correcta = tecleada.compare(w.Comprobante.ClaveCancelarTPV, Qt::CaseInsensitive) == 0;
    tecleada.fill(QLatin1Char(' '));
    tecleada.clear();
    if (!acepto) return;
    if (!correcta) {
      op.MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
      return;
    }
  }
  auto& e = ModGlobal::Estado();
  const QString origen = e.CajaActual;
  const QString destino = vb::Trim(ModGlobal::Cfg(QStringLiteral("TPV_CAJADESTINO")));
  if (destino.isEmpty()) {
    // No box receives the transfers: nothing to ask about.
    op.MsgBox(QStringLiteral("No hay una caja destino configurada para las transferencias de dinero (TPV_CAJADESTINO)."),
              ui::vbExclamation, QStringLiteral("Atencion"));
    return;
  }
  const QString descripcion =
      vb::CStr(e.DbDllPrincipal().DatosTabla(QStringLiteral("v_ta_cajas"), destino, QStringLiteral("Descripcion"),
                                             QStringLiteral("IdCajas"), vb::Variant(8), QString(), true, false));
  if (op.MsgBox(QStringLiteral("Desea realizar una transferencia  a la caja ") + destino + QStringLiteral("  ") +
                    descripcion + QStringLiteral("?\r\n-Desea continuar?"),
                ui::vbYesNo, QStringLiteral("Atencion")) == ui::vbNo) {
    return;
  }
  std::int64_t tarea = 0;
  ModGlobal::MenuExes(QStringLiteral("shell:") + kProgramaTransferenciasCaja,
                      ParametroTransferencia(e.UnidadNegocioActual, origen, e.FechaOperativaActual), tarea);
  op.MsgBox(QStringLiteral("Transferencia de Caja, pulse aceptar"), ui::vbInformation, QStringLiteral("Atencion"));
}

}  // namespace voucher
