// The lookup command of FrmMvVentas (F5, CmdConsultar) for the header fields: the lookup chosen
// by the focused control's Tag, the chosen value written back into it and validated as if the
// operator had typed it and pressed Enter. The lookups run through the session's lookup engine
// (Lib_ClsCons3), the generic lookup by table and the search-as-you-type lookup of the lookup
// library, and the voucher query window of ClsCmnCptes.
#include <QLabel>
#include <QLineEdit>

#include "common/forms/ServiciosFormularios.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/Pasos.h"
#include "lookup/ConsultaLike.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Cuentas.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

constexpr int kEnter = 13;

using vb::Igual;

void Traza(const QString& paso, const QString& detalle) {
  forms::ServiciosFormularios::Actual().RegistraPerfInicio(paso, 0, detalle);
}
void Traza(const QString& detalle) { Traza(QStringLiteral("consultar"), detalle); }

// One lookup of the engine: `devuelto` is the returned field, `extras` the further fields whose
// values come back in `valores`. Returns the chosen value ("" when nothing was chosen).
QString Busca(const QString& sql, const QString& devuelto, const QString& condicion = QString(),
              const QStringList& extras = {}, QStringList* valores = nullptr, const QString& defecto = QString()) {
  lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
  motor.CampoDevuelto = devuelto;
  QStringList cmps = extras;
  QString campoBusqueda;
  QString where = condicion;
  motor.ConsultaSearch(sql, extras.isEmpty() ? nullptr : &cmps, QString(), campoBusqueda, where, QString(), false, defecto);
  if (valores) *valores = motor.Valores.value_or(QStringList());
  return motor.ValorDevuelto.IsText() ? motor.ValorDevuelto.AsString() : QString();
}

}  // namespace

void FrmMvVentas::CmdConsultar(QWidget* sobre) {
  if (sobre) CampoActual = sobre;
  // The write-back: the value into the control, then the control's Enter, as if typed.
  const auto escribeConsultado = [this](QWidget& control, const QString& valor) {
    auto* caja = qobject_cast<QLineEdit*>(&control);
    if (!caja) return;
    caja->setText(valor);
    int enter = kEnter;
    const auto it = std::find(TXTFIELDS.begin(), TXTFIELDS.end(), caja);
    if (it != TXTFIELDS.end()) {
      if (!vb::Trim(valor).isEmpty()) TXTFIELDS_KeyDown(static_cast<int>(it - TXTFIELDS.begin()), enter, 0);
    } else if (caja == TxtEdit) {
      caja->setVisible(true);
      caja->setFocus();
      TxtEdit_KeyDown(enter, 0);
    } else if (caja == TxtAux1) {
      TxtAux1_KeyPress(enter);
    } else if (caja == txtEdit2) {
      caja->setVisible(true);
      caja->setFocus();
      TxtEdit2_KeyDown(enter, 0);
    } else if (caja == txtEdit3) {
      caja->setVisible(true);
      caja->setFocus();
      txtEdit3_KeyDown(enter, 0);
    }
  };
  QWidget* control = CampoActual;
  auto* caja = qobject_cast<QLineEdit*>(control);
  // Any failure ends the command; what the lookups and key handlers wrote stays, and the
  // operator sees no message (the failure goes to the start-up trace only).
  data::CorrerPaso(
      [&] {
        if (BusquedaCodigo1) BusquedaCodigo1->setVisible(false);
        // The line cells, the quick entry and the brand panel have lookups of their own.
        if (caja && ConsultarLineas(caja)) return false;
        data::DB_Dll& db = maestros::Principal();
        const QString cuenta = TextoCampo(QStringLiteral("CUENTA"));
        QString clave = control ? vb::Trim(util::TagDe(control)) : QString();
        Traza(QStringLiteral("1 tag =") + clave);
        if (Igual(clave, "V_TA_MotivoVta") && !Inicio.TablasCuenta[1].isEmpty()) clave = Inicio.TablasCuenta[1];
        // The brand panel's lookups ("ArticuloMarca", "Marca") do their own writing.
        if (Igual(clave, "ArticuloMarca") || Igual(clave, "Marca")) return false;
        Traza(QStringLiteral(" ***  2"));
        const QString vendedor = vb::Trim(Inicio.VendedorUsuario).isEmpty()
                                     ? QString()
                                     : QStringLiteral("IDVENDEDOR = ") + db.SQLValue(Inicio.VendedorUsuario);
        const QString condicionCuenta = QStringLiteral("CUENTA = ") + db.SQLValue(cuenta);
        QString valor;
        if (clave.isEmpty()) {
          // A control without a lookup key: nothing to look up.
        } else if (Igual(clave, "CLASEPR")) {
          valor = Busca(QStringLiteral("SELECT RIGHT(Clave, 1) AS Codigo, Valor FROM ta_configuracion WHERE clave LIKE "
                                       "'%NOM_PCLASE%'"),
                        QStringLiteral("Codigo"));
        } else if (Igual(clave, "fecha")) {
          valor = util::PideFecha(ui::Operador::Actual());
        } else if (Igual(clave, "V_TA_Cpra_Vta")) {
          valor = Busca(QStringLiteral("SELECT DESCRIPCION, IDCOND_CPRA_VTA, CANTIDADDIAS, HABILITADOPARA FROM "
                                       "V_TA_CPRA_VTA WHERE HABILITADOPARA LIKE '%V%' ORDER BY DESCRIPCION"),
                        QStringLiteral("IDCOND_CPRA_VTA"), QString(), {}, nullptr, QStringLiteral("10"));
        } else if (Igual(clave, "AP_COMPROBANTES")) {
          // The applied voucher: its id cut into point of sale, number and letter, then the
          // focused field validated once. A credit note is offered each invoice with what it
          // still has uncredited.
          QString id, complemento, proveedor;
          const QString base = FNTC();
          const bool credito = Igual(base, "NC") || Igual(base, "NCFP");
          gCmnCpte().ConsultaComprobante(credito ? QStringLiteral("FC/ACREDITAR") : QStringLiteral("FC"), id, condicionCuenta,
                                         complemento, proveedor);
          const ClaveComprobante aplicado = ClaveComprobante::DeTexto(id);
          PoneCampo(QStringLiteral("AP_SUCURSAL"), aplicado.Sucursal());
          PoneCampo(QStringLiteral("AP_NUMERO"), aplicado.Numero());
          PoneCampo(QStringLiteral("AP_LETRA"), aplicado.Letra());
          const auto it = std::find(TXTFIELDS.begin(), TXTFIELDS.end(), caja);
          if (it != TXTFIELDS.end()) {
            int enter = kEnter;
            TXTFIELDS_KeyDown(static_cast<int>(it - TXTFIELDS.begin()), enter, 0);
          }
          return false;
        } else if (Igual(clave, "V_MV_OTS")) {
          // The work order of the additional field: written, not validated.
          QString id, complemento, proveedor;
          gCmnCpte().ConsultaComprobante(QStringLiteral("OT"), id, condicionCuenta, complemento, proveedor);
          PoneCampo(QStringLiteral("ADICIONALDMD"), id);
          return false;
        } else if (Igual(clave, "VT_CLIENTES")) {
          const QString vista = Inicio.TablasCuenta[2].isEmpty() ? QStringLiteral("VT_Clientes") : Inicio.TablasCuenta[2];
          if (Inicio.EsSoloNotasPedidoCD) {
            // Orders to another business unit: the unit is chosen, the account is the
            // distribution centre's; nothing is validated here.
            Inicio.gUnegocioDestino = Busca(QStringLiteral("v_ta_unidadnegocio"), QStringLiteral("CODIGO"));
            PoneCampo(QStringLiteral("Cuenta"), vb::Trim(Comprobante.CuentaCtroDist));
            const QString base = FNTC();
            if (base == QLatin1String("NP") || base == QLatin1String("RM")) {
              const QString descripcion = vb::Trim(vb::CStr(db.DatosTabla(
                  QStringLiteral("v_ta_unidadnegocio"), Inicio.gUnegocioDestino, QStringLiteral("Descripcion"),
                  QStringLiteral("Codigo"))));
              setWindowTitle((base == QLatin1String("NP") ? QStringLiteral("Nota de Pedido a: ")
                                                          : QStringLiteral("Transferencia a: ")) +
                             Inicio.gUnegocioDestino + QStringLiteral(" ") + descripcion);
            }
            return false;
          }
          if (Inicio.EsEnvioRepuesto) {
            // A spare-parts shipment goes to the technician's supplier account.
            QString tabla = QStringLiteral("v_ta_tecnicos");
            QString texto;
            QString tecnico;
            ModGlobal::SubConsultaLike(tabla, texto, tecnico, 0, false, QString());
            const QString proveedor =
                vb::Trim(ModGlobal::Cfg(QStringLiteral("TECNICO_PROVEEDOR_") + vb::Trim(tecnico)));
            TXTFIELDS[0]->setText(proveedor);
            if (proveedor.isEmpty()) {
              ui::Operador::Actual().MsgBox(QStringLiteral("Debe asociar un proveedor al tecnico ") + tecnico,
                                            ui::vbInformation, QStringLiteral("Atencion"));
              return false;
            }
            valor = proveedor;
          } else if (session::EstadoConfiguracion::Actual().UsaConsultaLike) {
            TXTFIELDS[0]->setFocus();
            QString tabla = vista;
            QString texto = caja ? caja->text() : QString();
            ModGlobal::SubConsultaLike(tabla, texto, valor, 0, false, vendedor);
          } else {
            TXTFIELDS[0]->setFocus();
            valor = Busca(vista, QStringLiteral("CODIGO"), vendedor);
          }
        } else if (Igual(clave, "MA_CUENTASSUC")) {
          valor = Busca(QStringLiteral("SELECT SUCURSAL, RAZON_SOCIAL, CONTACTO, LOCALIDAD FROM MA_CUENTASSUC WHERE CODIGO = ") +
                            db.SQLValue(vb::Trim(cuenta)) + QStringLiteral(" AND DADA_DE_BAJA = 0"),
                        QStringLiteral("sucursal"));
        } else if (Igual(clave, "IMPUTACION")) {
          const QString reservadas = ModGlobal::CuentasContables();
          QString sql = QStringLiteral(
              "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE (TIPOVISTA IS NULL OR TIPOVISTA = '') AND "
              "(MEDIODEPAGO IS NULL OR MEDIODEPAGO IN ('', 'RI', 'RG', 'RB')) AND TITULO = 0");
          if (!reservadas.isEmpty()) sql += QStringLiteral(" AND CODIGO NOT IN (") + reservadas + QStringLiteral(")");
          sql += QStringLiteral(" ORDER BY DESCRIPCION");
          QStringList valores;
          valor = Busca(sql, QStringLiteral("CODIGO"), QString(), {QStringLiteral("DESCRIPCION")}, &valores);
          PoneCampo(QStringLiteral("CodigoImputacion"), valor);
          // Closed without a choice: the code is emptied, the description stays, and the command
          // ends with its empty list of returned values.
          if (valores.isEmpty()) return false;
          LblImputacion->setText(valores.first());
        } else if (Igual(clave, "V_TA_VENDEDORES")) {
          valor = Busca(QStringLiteral("SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES"), QStringLiteral("IDVENDEDOR"));
        } else if (Igual(clave, "V_MA_PRECIOSCAB") || Igual(clave, "V_MA_PRECIOS")) {
          if (Comprobante.CargadoDesdeOrigen) {
            Comprobante.CargadoDesdeOrigen = Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("ModificaFaturaDeOT"))), "NO");
            if (Comprobante.CargadoDesdeOrigen) return false;
          }
          valor = Busca(QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = ") +
                            db.SQLValue(Inicio.TablasCuenta[0]),
                        QStringLiteral("IDLISTA"));
        } else if (Igual(clave, "V_TA_DEPOSITO")) {
          if (Comprobante.CargadoDesdeOrigen) return false;
          valor = Busca(QStringLiteral("SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO"));
        } else if (Igual(clave, "V_MV_REPARTO")) {
          // The delivery trip: written into its box and validated there.
          txtReparto->setText(Busca(QStringLiteral("MV_VIAJES"), QStringLiteral("IdComprobante")));
          int enter = kEnter;
          txtReparto_KeyDown(enter, 0);
          return false;
        } else {
          // The generic lookup of a table: its key and description fields by the table's name.
          QString tabla = clave;
          QString descripcion, devuelto, extra;
          Def_QConsulta::DefineConsulta(tabla, descripcion, devuelto, extra, true);
          valor = devuelto;
        }
        if (!valor.isEmpty() && control) escribeConsultado(*control, Igual(clave, "fecha") ? valor : vb::Trim(valor));
        Traza(QStringLiteral(" ***  3"));
        return true;
      },
      [](const data::ErrorCapturado& error, int) {
        Traza(QStringLiteral("consultar errores"), error.descripcion);
        return data::Tras::Salir;
      });
}

}  // namespace voucher
