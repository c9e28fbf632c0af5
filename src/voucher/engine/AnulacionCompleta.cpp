// The deletion script of an annulled voucher, built from what the stored voucher recorded.
#include "voucher/engine/AnulacionCompleta.h"

#include "common/sql/Scripts.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"

namespace voucher::anulacion {

namespace {

bool EsTipo(const QString& tc, const char* codigo) { return vb::Igual(vb::Trim(tc), codigo); }

}  // namespace

bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                       const QString& Cuenta) {
  data::DB_Dll& db = maestros::Principal();
  ui::Operador& op = ui::Operador::Actual();
  const QString id = Sucursal + Numero + Letra;
  const QString nombre = TC + QStringLiteral(" ") + Sucursal + QStringLiteral(" ") + Numero + Letra;
  const QString tc4 = util::CodigoSQL(vb::Trim(TC), 4);
  const auto L = [&db](const QString& v) { return db.SQLValue(v); };
  const QString claveTc = QStringLiteral(" WHERE TC = ") + L(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(id);
  const QString partes = QStringLiteral(" AND SUCURSAL = ") + L(Sucursal) + QStringLiteral(" AND NUMERO = ") + L(Numero) +
                         QStringLiteral(" AND LETRA = ") + L(Letra);
  const QString partesOrigen = QStringLiteral(" AND SUCURSAL_ORIGEN = ") + L(Sucursal) +
                               QStringLiteral(" AND NUMERO_ORIGEN = ") + L(Numero) + QStringLiteral(" AND LETRA_ORIGEN = ") +
                               L(Letra);

  // What the stored voucher is: its header (the source it was made from) and whether the tax
  // authority authorised it. An authorised voucher stays as it is.
  QString tcOrigenCabecera, origenCabecera;
  bool autorizado = false;
  try {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT TCORIGEN, COMPROBANTEORIGEN FROM V_MV_CPTE") + claveTc +
                            QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs);
    if (maestros::HayFila(rs)) {
      tcOrigenCabecera = vb::Trim(maestros::Campo(rs, QStringLiteral("TCORIGEN")));
      origenCabecera = vb::Trim(maestros::Campo(rs, QStringLiteral("COMPROBANTEORIGEN")));
    }
    db.CierraRecordset(rs);
    ado::Recordset fe;
    maestros::Abrir(db, QStringLiteral("SELECT TC FROM V_MV_CPTE_ELECTRONICOS") + claveTc, fe);
    autorizado = maestros::HayFila(fe);
    db.CierraRecordset(fe);
  } catch (const std::exception&) {  // unreadable: the voucher cannot be shown to be unauthorised
    op.MsgBox(QStringLiteral("No se pudo leer el comprobante ") + nombre + QStringLiteral(": no se lo elimina."),
              ui::vbCritical, QStringLiteral("Aviso al operador"));
    return false;
  }
  if (autorizado) {
    op.MsgBox(QStringLiteral("El comprobante ") + nombre +
                  QStringLiteral(" tiene autorizacion electronica (CAE): no puede eliminarse."),
              ui::vbExclamation, QStringLiteral("Aviso al operador"));
    return false;
  }

  ModGlobal::InsertaAccionCpte(tc4, id, QStringLiteral("0"), false, false, true, ModGlobal::Estado().NombreEjecutable,
                               Cuenta, false);
  ModGlobal::RegistraErrorBase(TC + QStringLiteral(" ") + id, QStringLiteral("Inicia Anulacion Automatica"), 0, QString());

  QStringList script;
  QString tipoOrigen, claveOrigen;  // a supplier credit note the voucher was made from
  const auto reabre = [&](const QString& tcOrigen, const QString& idOrigen) {
    if (idOrigen.isEmpty() || !(EsTipo(tcOrigen, "NP") || EsTipo(tcOrigen, "RM"))) return;
    const QString s = QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL WHERE TC = ") +
                      L(util::CodigoSQL(tcOrigen, 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(idOrigen);
    if (!script.contains(s)) script << s;
  };
  try {
    // The cash receipts applied to the voucher: their journal and application rows.
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCO_ORIGEN = ") + L(tc4) + partesOrigen, rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      if (!EsTipo(maestros::Campo(rs, QStringLiteral("TC")), "CBCT")) continue;
      const QString recibo = QStringLiteral(" AND SUCURSAL = ") + L(maestros::Campo(rs, QStringLiteral("Sucursal"))) +
                             QStringLiteral(" AND NUMERO = ") + L(maestros::Campo(rs, QStringLiteral("Numero"))) +
                             QStringLiteral(" AND LETRA = ") + L(maestros::Campo(rs, QStringLiteral("Letra")));
      script << ast::RepartoDelAsiento(QStringLiteral("TC = 'CBCT'") + recibo);
      script << QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'CBCT'") + recibo;
      script << QStringLiteral("DELETE MV_APLICACION WHERE TC = 'CBCT'") + recibo;
    }
    db.CierraRecordset(rs);
    // The sources the voucher applied to, as its save recorded them.
    ado::Recordset aplicado;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC = ") + L(tc4) + partes, aplicado);
    for (; maestros::HayFila(aplicado); aplicado.MoveNext()) {
      const QString tcOrigen = vb::Trim(maestros::Campo(aplicado, QStringLiteral("TCO_ORIGEN")));
      QString idOrigen = vb::Trim(maestros::Campo(aplicado, QStringLiteral("IDCOMPROBANTE_ORIGEN")));
      if (idOrigen.isEmpty()) {
        idOrigen = vb::Trim(maestros::Campo(aplicado, QStringLiteral("SUCURSAL_ORIGEN")) +
                            maestros::Campo(aplicado, QStringLiteral("NUMERO_ORIGEN")) +
                            maestros::Campo(aplicado, QStringLiteral("LETRA_ORIGEN")));
      }
      reabre(tcOrigen, idOrigen);
      if (EsTipo(tcOrigen, "NCPE")) {
        tipoOrigen = tcOrigen;
        claveOrigen = idOrigen;
      }
    }
    db.CierraRecordset(aplicado);
  } catch (const std::exception&) {  // the links cannot be read: nothing is deleted, the operator is told
    op.MsgBox(QStringLiteral("No se pudieron leer las aplicaciones del comprobante ") + nombre +
                  QStringLiteral(": no se lo elimina."),
              ui::vbCritical, QStringLiteral("Aviso al operador"));
    return false;
  }
  reabre(tcOrigenCabecera, origenCabecera);
  if (EsTipo(tcOrigenCabecera, "NCPE") && tipoOrigen.isEmpty()) {
    tipoOrigen = tcOrigenCabecera;
    claveOrigen = origenCabecera;
  }

  // The voucher's own rows.
  const QString complemento0 = QStringLiteral(" AND IdComplemento = 0");
  script << QStringLiteral("DELETE V_MV_STOCK") + claveTc + complemento0;
  script << QStringLiteral("DELETE V_MV_CPTEINSUMOS_ORIGENES") + claveTc + complemento0;
  script << QStringLiteral("DELETE V_MV_CPTEINSUMOS") + claveTc + complemento0;
  script << QStringLiteral("DELETE V_MV_CPTETAREAS") + claveTc + complemento0;
  script << QStringLiteral("DELETE V_MV_CPTE_OBSERV") + claveTc + complemento0 + QStringLiteral(" AND TIPO_OBS = 'OC'");
  script << QStringLiteral("DELETE V_MV_CPTE") + claveTc + complemento0;
  script << QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + L(TC) + partesOrigen;
  script << QStringLiteral("DELETE MV_APLICACION WHERE TC = ") + L(TC) + partes;
  script << ast::RepartoDelAsiento(QStringLiteral("TC = ") + L(TC) + partes);  // (before the lines it splits)
  script << QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ") + L(TC) + partes;
  script << QStringLiteral("DELETE V_MV_CTROL_CPTE WHERE TC = ") + L(TC) + partes;
  script << QStringLiteral("DELETE V_MV_RESERVAS") + claveTc;
  if (EsTipo(TC, "NC")) script << QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = ") + L(id);
  if (EsTipo(TC, "FC")) script << QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= ") + L(id);
  if (EsTipo(TC, "ND") && !claveOrigen.isEmpty()) {
    const ClaveComprobante nota = ClaveComprobante::DeTexto(claveOrigen);
    script << QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = ") +
                  L(nota.Sucursal()) + QStringLiteral(" AND NUMERO = ") + L(nota.Numero()) +
                  QStringLiteral(" AND LETRA = ") + L(nota.Letra());
    script << QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ") + L(claveOrigen);
  }

  bool fallido = false;
  long nroError = 0;
  ModGlobal::GActualizarDatoScript(script, fallido, nroError);
  ModGlobal::RegistraErrorBase(ModGlobal::ArmaScript(script), QStringLiteral("Eliminacion Automatica"), 0, QString());
  return !fallido;
}

}  // namespace voucher::anulacion
