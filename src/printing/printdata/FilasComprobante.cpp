#include "printing/printdata/FilasComprobante.h"

#include <exception>

#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace printing {

void PasaPorAlto(const std::function<void()>& paso) {
  try {
    paso();
  } catch (const std::exception&) {
    // The build goes on with its next step.
  }
}

QString CondicionFilas(const DatosImpresion& d) {
  return QStringLiteral(" WHERE USUARIO = ") + Literal(d, vb::Trim(d.ClaveAuxiliar)) + QStringLiteral(" AND TC = ") +
         Literal(d, d.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + Literal(d, d.IdComprobante) +
         QStringLiteral(" AND IDCOMPLEMENTO = ") + LiteralNumero(d, d.IdComplemento);
}

QString ObservacionComprobante(const DatosImpresion& d, const QString& filtro, bool& hay) {
  hay = false;
  QString texto;
  ado::Recordset rs;
  PasaPorAlto([&] {
    d.Db->AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + d.CondicionComprobante + filtro, rs,
                         &d.Db->gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() != ado::adStateOpen || rs.Eof()) return;
    hay = true;
    texto = util::TextoCampo(rs.Fields(QStringLiteral("Observacion")).Value());
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
  return texto;
}

void GrabaTextoEnFilas(const DatosImpresion& d, const QString& consulta, const QString& campo, const QString& texto) {
  EscribeFilasPendientes(d);
  ado::Recordset rs;
  PasaPorAlto([&] {
    d.Db->AbrirRecordset(consulta, rs, &d.Db->gCnn, ado::adOpenDynamic, ado::adLockOptimistic, -1, true);
    if (rs.State() != ado::adStateOpen) return;
    while (!rs.Eof()) {
      rs.Fields(campo).SetValue(vb::Variant(texto));
      rs.Update();
      rs.MoveNext();
    }
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
}

void AgregaFilaTexto(const DatosImpresion& d, const QString& campo, const QString& texto) {
  if (d.Agrupa) {
    AgregaFilaPendiente(d, {{QStringLiteral("Usuario"), Literal(d, d.ClaveAuxiliar)},
                            {QStringLiteral("TC"), Literal(d, d.TC)},
                            {QStringLiteral("IdComprobante"), Literal(d, d.IdComprobante)},
                            {QStringLiteral("IdComplemento"), Literal(d, d.IdComplemento)},
                            {QStringLiteral("Tipo"), QStringLiteral("''")},
                            {campo, Literal(d, texto)}});
    return;
  }
  const bool apostrofo = ModGlobal::TieneApostrofo(texto);
  const QString sentencia = QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo,") +
                            campo + QStringLiteral(") VALUES (") + Literal(d, d.ClaveAuxiliar) + QStringLiteral(",") +
                            Literal(d, d.TC) + QStringLiteral(",") + Literal(d, d.IdComprobante) +
                            QStringLiteral(",") + Literal(d, d.IdComplemento) + QStringLiteral(",'',") +
                            Literal(d, apostrofo ? QString() : texto) + QStringLiteral(")");
  if (!EjecutaFilaImpresion(d, sentencia) || !apostrofo) return;
  // The text goes in through the row itself, found by the identity the insert generated.
  QString id;
  ado::Recordset rs;
  PasaPorAlto([&] {
    d.Db->AbrirRecordset(QStringLiteral("SELECT @@IDENTITY AS ID FROM AUX_MV_CPTE"), rs, &d.Db->gCnn,
                         ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateOpen && !rs.Eof()) id = util::TextoCampo(rs.Fields(QStringLiteral("ID")).Value());
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
  if (vb::Trim(id).isEmpty()) return;
  GrabaTextoEnFilas(d, QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE ID=") + LiteralNumero(d, id), campo, texto);
}

}  // namespace printing
