// The checks of header fields against their tables: a code in the lookup table a field names,
// and the chart-of-accounts account typed as the voucher's imputation.
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

using vb::Igual;

// Checks typed header values against the database: a code against its field's lookup table, and an
// account against MA_CUENTAS. The first routine adapts table, column and code to the way each
// table is keyed, runs one query and hands the recordset back to its caller. The second tries two
// columns in turn, then puts the row it found through a chain of refusals. Refusals go back as
// text; neither routine sets ErrorValidacion.
bool ChequeosComprobante::ValidaCodigoTabla(const QString& CampoNombre, const QString& Codigo, const QString& Tabla,
                                            bool& Error, QString& Mensaje, ado::Recordset& Registro) {
  data::DB_Dll& db = maestros::Principal();
  QString tabla = vb::Trim(Tabla);
  QString clave = CampoNombre;
  QString valor = Codigo;
  const bool condicion = Igual(tabla, "V_TA_CPRA_VTA");
  bool motivoCompra = false;
  // These tables key on CODIGO whatever the header field is called. TA_CONDIVA shares that column
  // but is missing from the padding list below, so its code is compared as typed.
  if (Igual(tabla, "TA_ESTADOS") || Igual(tabla, "TA_CONDIVA") || Igual(tabla, "TA_TIPODOCUMENTO")) {
    clave = QStringLiteral("CODIGO");
  }
  if (Igual(CampoNombre, "IdDepositoArt")) clave = QStringLiteral("IdDeposito");
  if (condicion) {
    clave = QStringLiteral("IDCOND_CPRA_VTA");
    // Padded here because this table is not in the list below, where buscado takes valor
    // unchanged.
    valor = util::CodigoSQL(vb::Trim(Codigo), 4);
  }
  // The swap has to come before buscado and the query, which both go by tabla. motivoCompra only
  // picks the message.
  if (Igual(tabla, "V_TA_MOTIVOVTA") && cpte_.Inicio.EsDebitosProveedores) {
    tabla = QStringLiteral("V_TA_MOTIVOCPRA");
    clave = QStringLiteral("IDMOTIVOCPRA");
    motivoCompra = true;
  }
  // The codes of four characters are stored right-aligned; what was typed is compared in that form.
  const QString buscado = (Igual(tabla, "TA_ESTADOS") || Igual(tabla, "TA_TIPODOCUMENTO") || Igual(tabla, "V_TA_DEPOSITO") ||
                           Igual(tabla, "V_TA_MOTIVOVTA") || Igual(tabla, "V_TA_MOTIVOCPRA") || Igual(tabla, "V_TA_VENDEDORES"))
                              ? util::CodigoSQL(vb::Trim(valor), 4)
                              : valor;
  maestros::Abrir(db, QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock) WHERE ") + clave +
                          QStringLiteral(" = ") + db.SQLValue(buscado),
                  Registro);
  if (maestros::HayFila(Registro)) return true;
  // For a purchase-sale condition even an empty code is an error. Elsewhere an empty code returns
  // false and leaves Error as it came; since Error is never cleared here, the caller must clear it
  // first and not take false alone as a refusal.
  if (condicion) {
    Error = true;
    Mensaje = QStringLiteral("El campo Seleccionado para la Tabla ") + Tabla + QStringLiteral(" no existe");
  } else if (!vb::Trim(Codigo).isEmpty()) {
    Error = true;
    Mensaje = motivoCompra ? QStringLiteral("El Codigo informado para el Campo: IdMotivoCpra  no existe")
                           : QStringLiteral("El Codigo informado para el Campo: ") + CampoNombre + QStringLiteral(" no existe");
  }
  return false;
}

// The first test that fails gives the only message, and descripcion is filled only when all pass.
// Existence is tested first because the later tests read the row.
ChequeosComprobante::CuentaImputada ChequeosComprobante::CuentaImputacion(const QString& valor) {
  CuentaImputada cuenta;
  cuenta.codigo = valor;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT * FROM MA_CUENTAS with(nolock) WHERE CODIGO = ") + db.SQLValue(valor), rs);
  if (!maestros::HayFila(rs)) {
    // Reopens the same rs, so the tests below read the row of whichever query found the account.
    maestros::Abrir(db, QStringLiteral("SELECT * FROM MA_CUENTAS with(nolock) WHERE CODIGOOPCIONAL = ") + db.SQLValue(valor), rs);
    if (maestros::HayFila(rs)) {
      cuenta.codigo = maestros::Campo(rs, QStringLiteral("CODIGO"));
      // The field is rewritten before the account is judged, so an account refused further down
      // still leaves its main code there.
      preguntas_.PoneCampo(QStringLiteral("CodigoImputacion"), cuenta.codigo);
    }
  }
  if (!maestros::HayFila(rs)) {
    cuenta.mensaje = QStringLiteral("Codigo de Cuenta Inexistente ");
  } else if (!ModGlobal::CuentaHabilitadaGrupo(ModGlobal::Estado().UsuarioActual, cuenta.codigo)) {
    cuenta.mensaje = QStringLiteral("La Cuenta: ") + cuenta.codigo + QStringLiteral(" esta reservada.");
  } else if ([&] {
               // A heading of the chart: the flag read as the engine gives it (a number or a
               // boolean), not through its text.
               const vb::Variant titulo = rs.Fields(QStringLiteral("Titulo")).Value();
               // A null flag counts as no heading; it is tested first because CBool has no boolean
               // to give for Null.
               return !titulo.IsNull() && vb::CBool(titulo);
             }()) {
    cuenta.mensaje = QStringLiteral("Codigo de Cuenta no Imputable");
  } else if (!vb::Trim(maestros::Campo(rs, QStringLiteral("TipoVista"))).isEmpty()) {
    cuenta.mensaje = QStringLiteral("Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de un Cliente, "
                                    "Proveedor o de Bancos");
  } else if (!vb::Trim(maestros::Campo(rs, QStringLiteral("MedioDePago"))).isEmpty()) {
    cuenta.mensaje = QStringLiteral("Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser utilizada como "
                                    "medios de pago");
  } else {
    cuenta.descripcion = maestros::Campo(rs, QStringLiteral("Descripcion"));
  }
  return cuenta;
}

}  // namespace voucher
