// The customer's mutual-aid items pending invoicing. The operator ticks items in the lookup's list
// of V_MV_MUTUALES and each becomes an other-concepts line of the configured mutual-aid account,
// marked "Mutual" with the item's id, by which the save stamps the invoice on the item. An item
// already on the voucher is not added again, so that it is never billed twice.
#include <QStringList>

#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/CargaEspecial.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

const QString kMarcaMutual = QStringLiteral("Mutual");
const QString kTituloAviso = QStringLiteral("Aviso al Usuario");

// The item's id as the save reads it: a whole number.
qint64 IdItem(const QString& texto) { return static_cast<qint64>(util::TextoANumero(vb::Variant(vb::Trim(texto)))); }

// The item is on a mutual-aid line of the grid already.
bool ItemEnGrilla(const ui::FlexGrid& g, qint64 id) {
  for (int f = 1; f < g.Rows(); ++f) {
    if (vb::Trim(g.TextMatrix(f, O::TipoOrigen)).compare(kMarcaMutual, Qt::CaseInsensitive) == 0 &&
        !vb::Trim(g.TextMatrix(f, O::IdBonificacion)).isEmpty() && IdItem(g.TextMatrix(f, O::IdBonificacion)) == id) {
      return true;
    }
  }
  return false;
}

}  // namespace

void MotorCarga::CargaMutuales() {
  const data::Manejador manejador = ModGlobal::ManejadorError(QStringLiteral("CargarMutuales"));
  // 1. The configured account, which must exist; the lines carry its code as stored.
  QString cuenta = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaMutuales")));
  if (cuenta.isEmpty()) {
    preguntas_.Pregunta(QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuracion del sistema"),
                        ui::vbInformation, kTituloAviso);
    return;
  }
  bool existe = false;
  if (!especiales::CorrePaso(
          [&] {
            bool porOpcional = false;
            existe = ModGlobal::ExisteCuenta(cuenta, nullptr, true, porOpcional);
          },
          manejador)) {
    return;
  }
  if (!existe) {
    preguntas_.Pregunta(QStringLiteral("La cuenta configurada ") + cuenta +
                            QStringLiteral(" no existe. Debe configurar correctamente la cuenta para Mutuales a "
                                           "Facturar desde configuracion del sistema"),
                        ui::vbInformation, kTituloAviso);
    return;
  }
  // 2. The customer's pending items, ticked in the lookup's list.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.CampoDevuelto = QStringLiteral("Id");
  cons.Checks = true;
  preguntas_.MuestraSolapa(kSolapaOtrosConceptos);
  QString campoBusqueda;
  QString where = QStringLiteral("ISNULL(FACTURA, '') = '' AND CUENTA = ") +
                  db.SQLValue(vb::Variant(preguntas_.TextoCampo(QStringLiteral("CUENTA"))));
  cons.ConsultaSearch(QStringLiteral("V_MV_MUTUALES"), nullptr, QString(), campoBusqueda, where);
  // 3.
  if (!cons.Valores || cons.Valores->isEmpty()) return;
  const QStringList elegidos = *cons.Valores;
  // 4. One line per item.
  ui::FlexGrid& g = cpte_.OtrosConceptos;
  const bool conRecargo = especiales::CondicionConRecargo(preguntas_.TextoCampo(QStringLiteral("CONDICIONIVA")));
  for (const QString& valor : elegidos) {
    ui::DoEvents();
    if (vb::Trim(valor).isEmpty()) {
      preguntas_.Pregunta(QStringLiteral("Debe incluir en la configuracion de consultas el campo Id para la tabla Mutuales"),
                          ui::vbInformation, QStringLiteral("Atencion"));
      return;
    }
    const qint64 id = IdItem(valor);
    if (ItemEnGrilla(g, id)) continue;
    ado::Recordset rs;
    if (!especiales::CorrePaso(
            [&] {
              db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_MUTUALES with(nolock) WHERE ID = ") + QString::number(id), rs,
                                nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
            },
            manejador)) {
      return;
    }
    if (rs.State() == ado::adStateOpen && !rs.Eof()) {
      vb::Currency importe;
      vb::Currency sinIva;
      if (!especiales::CorrePaso(
              [&] {
                importe = util::TextoAImporte(rs.Fields(QStringLiteral("Importe")).Value());
                sinIva = especiales::ImporteSinIva(importe, cpte_.Inicio.AlicIvaGeneral, cpte_.Inicio.AlicIvaRecargo, conRecargo);
              },
              manejador)) {
        return;
      }
      if (!vb::Trim(g.TextMatrix(g.Rows() - 1, O::Cuenta)).isEmpty()) g.SetRows(g.Rows() + 1);
      const int r = g.Rows() - 1;
      const vb::Variant entidad = rs.Fields(QStringLiteral("IdMutual")).Value();
      g.SetTextMatrix(r, O::IdBonificacion, valor);
      g.SetTextMatrix(r, O::TipoOrigen, kMarcaMutual);
      g.SetTextMatrix(r, O::Cuenta, cuenta);
      g.SetTextMatrix(r, O::Detalle, QStringLiteral("(") + cuenta + QStringLiteral(") ") +
                                         (entidad.IsNull() ? QString() : vb::CStr(entidad)) + QLatin1Char(' ') +
                                         util::TextoCampo(rs.Fields(QStringLiteral("Observaciones")).Value()));
      g.SetTextMatrix(r, O::ImporteSinIVA, vb::CStr(vb::Variant(sinIva)));
      g.SetTextMatrix(r, O::Importe, especiales::ImporteConfigurado(importe));
    }
    db.CierraRecordset(rs);
  }
}

}  // namespace voucher
