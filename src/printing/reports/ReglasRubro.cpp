// The per-category prints of an order: after each copy, every rule of TA_CONFIGURACION whose key
// begins with NPS_IMPRESION_ ("categories|business units" in ValorAux, "device|port" in Valor)
// prints the same report again on its printer, restricted to the order's lines of its
// categories and units, with the copy's label.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "printing/reports/TrabajoImpresion.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

struct Regla {
  QString valor;
  QString valorAux;
};

// Each code of the list in the stored code form of four characters ("   1", as the masters store
// categories and business units), as `campo` = literal, joined by " or ".
QString Filtro(const data::DB_Dll& db, const QString& lista, const char* campo) {
  QStringList partes;
  for (const QString& codigo : lista.split(QLatin1Char(','))) {
    const QString c = vb::Trim(codigo);
    if (c.isEmpty()) continue;
    partes << QLatin1Char(' ') + QLatin1String(campo) + QLatin1Char('=') +
                  db.SQLValue(vb::Variant(util::ConversorValores::FormatoCodigo(c, 4)));
  }
  return partes.join(QStringLiteral(" or "));
}

// The rule's condition on the order's lines; empty when the rule names nothing.
QString FiltroRegla(const data::DB_Dll& db, const QString& valorAux) {
  const QString aux = vb::Trim(valorAux);
  const qsizetype barra = aux.indexOf(QLatin1Char('|'));
  if (aux.isEmpty() || barra < 0) return QString();
  QString rubros = Filtro(db, aux.left(barra), "idrubro");
  if (!vb::Trim(rubros).isEmpty()) rubros = QStringLiteral(" (") + rubros + QStringLiteral(") ");
  const QString unidades = Filtro(db, aux.mid(barra + 1), "unegocio");
  if (vb::Trim(unidades).isEmpty()) return rubros;
  if (!vb::Trim(rubros).isEmpty()) return rubros + QStringLiteral(" and (") + unidades + QStringLiteral(") ");
  return QStringLiteral(" (") + unidades + QStringLiteral(") ");
}

}  // namespace

void ImprimeReglasRubro(TrabajoImpresion& t) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  QList<Regla> reglas;
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE 'NPS_IMPRESION_%'"), rs);
    for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext())
      reglas.append({util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("Valor"))),
                     util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("ValorAux")))});
    db.CierraRecordset(rs);
  }
  for (const Regla& regla : reglas) {
    const QString filtro = FiltroRegla(db, regla.valorAux);
    if (vb::Trim(filtro).isEmpty()) continue;
    QStringList articulos;
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT a.TC,a.IDCOMPROBANTE,a.unegocio,b.IDARTICULO,b.descripcion, c.idrubro ") +
                          QStringLiteral(" from V_MV_Cpte a LEFT JOIN V_MV_CpteInsumos b on a.TC=b.TC and a.IDCOMPROBANTE "
                                         "= b.IDCOMPROBANTE and a.IDCOMPLEMENTO = b.IDCOMPLEMENTO ") +
                          QStringLiteral(" LEFT JOIN V_MA_ARTICULOS c ON b.IDARTICULO=c.IDARTICULO WHERE a.TC=") +
                          db.SQLValue(vb::Variant(t.TC)) + QStringLiteral(" and a.IDCOMPROBANTE=") +
                          db.SQLValue(vb::Variant(t.SucNroLetra)) + QStringLiteral("  and ") + filtro,
                      rs);
    for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext())
      articulos << QStringLiteral(" {AUX_MV_CPTE.IDARTICULO}='") +
                       vb::Trim(util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("IDARTICULO")))) +
                       QStringLiteral("' ");
    db.CierraRecordset(rs);
    if (articulos.isEmpty()) continue;
    const QString filtroArticulos = QLatin1Char('(') + articulos.join(QStringLiteral(" or ")) + QLatin1Char(')');
    if (imp.Destino() == imp.DestinoImpresora() && !VerificaImpresora(t, regla.valor)) {
      t.terminado = true;
      return;
    }
    const QString seleccionCopia = t.FormulaSeleccion;
    t.FormulaSeleccion = (vb::Trim(seleccionCopia).isEmpty() ? QString() : seleccionCopia + QStringLiteral(" AND ")) +
                         filtroArticulos;
    const bool seguir = ImprimeUnReporte(
        t, t.ListaReportes[t.IndiceReporte],
        {QString(), QString(), QString(), QStringLiteral("Encabezado = '") + t.EtiquetaCopia + QLatin1Char('\'')});
    t.FormulaSeleccion = seleccionCopia;
    if (!seguir) return;
  }
}

}  // namespace printing
