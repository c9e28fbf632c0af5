// The lookup command of FrmMvVentas (F5, CmdConsultar) for the header fields: the lookup chosen
// by the focused control's Tag, the chosen value written back into it and validated as if the
// operator had typed it and pressed Enter. The lookups run through the lookup engine in use.
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {
bool Igual(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
}  // namespace

void FrmMvVentas::CmdConsultar() {
  auto* control = qobject_cast<QLineEdit*>(CampoActual);
  // Any failure ends the command; what was written stays.
  data::IgnoraErrores([&] {
    if (BusquedaCodigo1) BusquedaCodigo1->setVisible(false);
    if (!control) return;
    if (ConsultarLineas(control)) return;  // the line cells, the quick entry and the brand panel
    maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
    data::DB_Dll& db = maestros::Principal();
    const QString cuenta = vb::Trim(TextoCampo(QStringLiteral("CUENTA")));
    QString clave = vb::Trim(control->property("Tag").toString());
    if (Igual(clave, "V_TA_MotivoVta")) clave = Inicio.TablasCuenta[1].isEmpty() ? clave : Inicio.TablasCuenta[1];
    if (clave.isEmpty() || !motor) return;
    const QString seller = vb::Trim(Inicio.VendedorUsuario).isEmpty()
                               ? QString()
                               : QStringLiteral(" WHERE IDVENDEDOR = ") + db.SQLValue(Inicio.VendedorUsuario);
    const auto consulta = [&](const QString& sql, const char* devuelto) {
      return vb::CStr(motor->ConsultaSearch(sql, QString::fromLatin1(devuelto), false));
    };
    QString valor;
    if (Igual(clave, "CLASEPR")) {
      valor = consulta(QStringLiteral("SELECT RIGHT(Clave, 1) AS Codigo, Valor FROM ta_configuracion WHERE clave LIKE '%NOM_PCLASE%'"),
                       "Codigo");
    } else if (Igual(clave, "fecha")) {
      valor = util::PideFecha(ui::Operador::Actual());
    } else if (Igual(clave, "V_TA_Cpra_Vta")) {
      valor = consulta(QStringLiteral("SELECT DESCRIPCION, IDCOND_CPRA_VTA, CANTIDADDIAS, HABILITADOPARA FROM V_TA_CPRA_VTA "
                                      "WHERE HABILITADOPARA LIKE '%V%' ORDER BY DESCRIPCION"),
                       "IDCOND_CPRA_VTA");
    } else if (Igual(clave, "VT_CLIENTES")) {
      const QString vista = Inicio.TablasCuenta[2].isEmpty() ? QStringLiteral("VT_Clientes") : Inicio.TablasCuenta[2];
      TXTFIELDS[0]->setFocus();
      valor = consulta(QStringLiteral("SELECT CODIGO, RAZON_SOCIAL FROM ") + vista + seller, "CODIGO");
    } else if (Igual(clave, "MA_CUENTASSUC")) {
      valor = consulta(QStringLiteral("SELECT SUCURSAL, RAZON_SOCIAL, CONTACTO, LOCALIDAD FROM MA_CUENTASSUC WHERE CODIGO = ") +
                           db.SQLValue(cuenta) + QStringLiteral(" AND DADA_DE_BAJA = 0"),
                       "sucursal");
    } else if (Igual(clave, "V_TA_VENDEDORES")) {
      valor = consulta(QStringLiteral("SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES"), "IDVENDEDOR");
    } else if (Igual(clave, "V_MA_PRECIOSCAB")) {
      if (Comprobante.CargadoDesdeOrigen) {
        Comprobante.CargadoDesdeOrigen = Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("ModificaFaturaDeOT"))), "NO");
        if (Comprobante.CargadoDesdeOrigen) return;
      }
      valor = consulta(QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = ") +
                           db.SQLValue(Inicio.TablasCuenta[0]),
                       "IDLISTA");
    } else if (Igual(clave, "V_TA_DEPOSITO")) {
      if (Comprobante.CargadoDesdeOrigen) return;
      valor = consulta(QStringLiteral("SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO"), "IDDEPOSITO");
    } else {
      // The generic lookup of a table: its key and description.
      const QString columna = Igual(clave, "TA_ESTADOS") || Igual(clave, "TA_TIPODOCUMENTO") || Igual(clave, "TA_CONDIVA")
                                  ? QStringLiteral("CODIGO")
                                  : vb::Trim(control->property("DataField").toString());
      valor = vb::CStr(motor->ConsultaSearch(clave, columna, false));
    }
    if (valor.isEmpty()) return;
    control->setText(Igual(clave, "fecha") ? valor : vb::Trim(valor));
    const auto it = std::find(TXTFIELDS.begin(), TXTFIELDS.end(), control);
    if (it != TXTFIELDS.end() && !vb::Trim(valor).isEmpty()) {
      int enter = 13;
      TXTFIELDS_KeyDown(static_cast<int>(it - TXTFIELDS.begin()), enter, 0);
    }
  });
}

}  // namespace voucher
