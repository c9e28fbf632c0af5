#include "printing/printdata/FilasSeccion.h"

#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

namespace printing::filas {

ModGlobal::ListaCamposSQL InicioFila(const DatosImpresion& d, const QString& tipo) {
  ModGlobal::ListaCamposSQL campos;
  campos.Agregar(QStringLiteral("USUARIO"), Literal(d, d.ClaveAuxiliar));
  campos.Agregar(QStringLiteral("TC"), Literal(d, d.TC));
  campos.Agregar(QStringLiteral("IDCOMPROBANTE"), Literal(d, d.IdComprobante));
  campos.Agregar(QStringLiteral("IDCOMPLEMENTO"), LiteralNumero(d, d.IdComplemento));
  campos.Agregar(QStringLiteral("TIPO"), Literal(d, tipo));
  return campos;
}

bool InsertaFila(const DatosImpresion& d, ModGlobal::ListaCamposSQL& campos) {
  if (d.Agrupa) {
    std::vector<std::pair<QString, QString>> fila;
    for (const ModGlobal::CampoSQL& x : campos.Items()) fila.emplace_back(x.Campo, x.Valor);
    campos.Vaciar();
    AgregaFilaPendiente(d, std::move(fila));
    return true;
  }
  QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
  ModGlobal::ArmaInsertSQL(sentencia, campos, true);
  return EjecutaFilaImpresion(d, sentencia);
}

QString TextoDe(ado::Recordset& rs, const QString& campo) { return util::TextoCampo(rs.Fields(campo)); }

QString Formateado(const QString& texto) {
  return vb::CStr(ModGlobal::FmtMoneda(texto, vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}

bool HayFila(const ado::Recordset& rs) { return rs.State() == ado::adStateOpen && !rs.Bof() && !rs.Eof(); }

}  // namespace printing::filas
