#include "voucher/save/PendienteOrigenes.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/TomadoOrigen.h"
#include "voucher/save/EscrituraOrigenes.h"
#include "voucher/save/GrabaLineasInterno.h"
#include "voucher/save/MotorGrabacion.h"

namespace voucher::origenes {

namespace A = ColArticulos;
using grabalineas::Lit;

namespace {

// Quantities are stored with four decimals.
constexpr double kTolerancia = 0.00005;

// A source (its type trimmed in capitals, its 13-character key), and what the voucher's lines take
// of each of its articles (the article in the code form the lines store it in).
using Fuente = std::pair<QString, QString>;
using Tomas = std::map<Fuente, std::map<QString, double>>;

// What the voucher's lines take of the sources whose rest they count against, as the line writer
// stores it (MotorGrabacion::ActualizaInsumosComprobante): a row that knows what each of its
// sources gave it, its quantity given out over them; otherwise the row's whole quantity for the
// source it names. The sources of a supplier return or debit are not the sale's.
Tomas TomasDelComprobante(MotorGrabacion& m, const QString& tipo) {
  Tomas tomas;
  if (m.Inicio.EsDevolucionProveedores || m.Inicio.EsDebitosProveedores || !m.MSFlexGrid2) return tomas;
  const ui::FlexGrid& g = *m.MSFlexGrid2;
  const EstadoGrabacion& s = m.Grabacion;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    if (g.TextMatrix(fila, A::Codigo).isEmpty()) continue;
    const double cantidad = util::TextoAImporte(g.TextMatrix(fila, A::Cantidad)).ToDouble();
    QList<origenlinea::Parte> partes = origenlinea::Reparte(origenlinea::DeFila(g, fila), cantidad);
    if (partes.isEmpty()) {
      const grabalineas::OrigenLinea o = grabalineas::OrigenDeLinea(g, fila, m.MSFlexGrid3, s.AP_TC, s.AP_SucNroLetra);
      if (!o.clave.isEmpty()) partes = {{o.tipo, o.clave, cantidad}};
    }
    const QString articulo = util::CodigoSQL(vb::Trim(g.TextMatrix(fila, A::Codigo)), 25);
    // Counted in the article's base unit, as the source's lines and what was taken of them are
    // compared below (a line by the bundle takes the bundle's units).
    for (const origenlinea::Parte& p : partes) {
      if (p.cantidad <= 0 || !origenlinea::CuentaComoTomado(p.tc, tipo)) continue;
      tomas[{p.tc.trimmed().toUpper(), p.clave.trimmed()}][articulo] += Stock::CantidadBaseFila(g, fila, p.cantidad);
    }
  }
  return tomas;
}

// The quantity as the operator reads it.
QString Cantidad(double c) { return vb::CStr(vb::Variant(c)); }

// The rows of a read inside the transaction, by their trimmed first column, the second as a
// number; false when the read failed.
bool LeePorArticulo(const QString& sql, QHash<QString, double>& filas) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs);
  if (rs.State() == ado::adStateClosed) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    filas[vb::Trim(util::TextoCampo(rs.Fields(0)))] += util::TextoAImporte(util::ValorCampo(rs.Fields(1))).ToDouble();
  }
  db.CierraRecordset(rs);
  return true;
}

const QString kNoGrabado = QStringLiteral(
    " No se guardo nada del comprobante. El comprobante sigue en pantalla para corregirlo y grabarlo de nuevo.");

}  // namespace

void BloqueaOrigenes(MotorGrabacion& m, const QString& tipo, QStringList& ListaDeSentencias) {
  // The update changes nothing; it takes the row, and keeps it to the commit or the rollback.
  // Under PostgreSQL's read committed (and SQL Server's) the later of two saves of one source
  // waits at its first statement for the earlier one to end, and its reads after the script, each
  // of which sees what was committed before it, then see the earlier one's lines: without the
  // hold both would read before either committed, and both would be stored. On SQLite the first
  // statement already waits for the database's one writer. Each save takes the rows of its
  // sources in one order (a map's, by type and key), so two saves of several sources do not wait
  // for each other in a circle.
  const Tomas tomas = TomasDelComprobante(m, tipo);
  for (auto it = tomas.crbegin(); it != tomas.crend(); ++it) {
    ListaDeSentencias.prepend(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = ANULADA WHERE TC = ") +
                              Lit(util::CodigoSQL(it->first.first, 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                              Lit(it->first.second));
  }
}

QString TomaDeMasEnOrigenes(MotorGrabacion& m, const QString& tipo) {
  const Tomas tomas = TomasDelComprobante(m, tipo);
  data::DB_Dll& db = Db();
  for (const auto& [fuente, articulos] : tomas) {
    const auto& [tc, clave] = fuente;
    const QString tc4 = Lit(util::CodigoSQL(tc, 4));
    const QString id = Lit(clave);
    const QString fallo = QStringLiteral("No se pudo leer lo que queda pendiente del comprobante de origen ") +
                          Legible(tc, clave) + QStringLiteral(".") + kNoGrabado;
    // A source of the delivery module, or one that counts what it owes by its own counters, is
    // not read by its lines here either (as its load does not read it so).
    ado::Recordset cabecera;
    db.AbrirRecordset(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE WHERE TC = ") + tc4 +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + id,
                      cabecera);
    if (cabecera.State() == ado::adStateClosed) return fallo;
    const bool hay = !cabecera.Eof();
    const double reparto = hay ? util::TextoANumero(util::TextoCampo(cabecera.Fields(0))) : 0;
    db.CierraRecordset(cabecera);
    if (!hay || !origenlinea::DebeLoNoTomado(tc, ModGlobal::Estado().NombreEjecutable, m.Inicio.FacturaNPPreparadas,
                                             reparto)) {
      continue;
    }
    // What each article of the source holds, and what the standing vouchers count taken of it now:
    // this voucher's lines written by the script, and those other workstations committed.
    QHash<QString, double> tiene, tomado;
    // Both in the article's base unit.
    if (!LeePorArticulo(QStringLiteral("SELECT IDARTICULO, SUM(") + Stock::CantidadBaseSQL(QStringLiteral("CANTIDAD")) +
                            QStringLiteral(") FROM ") + QLatin1String(Stock::kLineasEnUnidadBase) + QStringLiteral(" WHERE TC = ") +
                            tc4 + QStringLiteral(" AND IDCOMPROBANTE = ") + id +
                            QStringLiteral(" AND CANTIDAD > 0 GROUP BY IDARTICULO"),
                        tiene) ||
        !LeePorArticulo(QStringLiteral("SELECT IDARTICULO, CantidadAplicadaBase FROM VT_V_MV_INSUMOS_APLICACION WHERE "
                                       "TCO_ORIGEN = ") +
                            tc4 + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") + id,
                        tomado)) {
      return fallo;
    }
    for (const auto& [codigo, tomaBase] : articulos) {
      const QString articulo = vb::Trim(codigo);
      // An article the source does not hold is not one the voucher takes of it.
      const auto tenia = tiene.constFind(articulo);
      if (tenia == tiene.constEnd()) continue;
      const double total = tomado.value(articulo);
      if (total <= *tenia + kTolerancia) continue;
      // The figures the operator reads are in the unit of the source's lines of the article when
      // they are all in one (three bundles, not thirty units), else in its base unit.
      double multiplica = 1, divide = 1;
      ado::Recordset coef;
      db.AbrirRecordset(QStringLiteral("SELECT MIN(UDMULTIPLICA), MAX(UDMULTIPLICA), MIN(UDDIVIDE), MAX(UDDIVIDE) FROM ") +
                            QLatin1String(Stock::kLineasEnUnidadBase) + QStringLiteral(" WHERE TC = ") + tc4 +
                            QStringLiteral(" AND IDCOMPROBANTE = ") + id + QStringLiteral(" AND IDARTICULO = ") + Lit(codigo) +
                            QStringLiteral(" AND CANTIDAD > 0"),
                        coef);
      if (coef.State() != ado::adStateClosed) {
        if (!coef.Eof()) {
          double v[4];
          for (int i = 0; i < 4; ++i) v[i] = util::TextoANumero(util::TextoCampo(coef.Fields(i)));
          if (v[0] > 0 && v[2] > 0 && std::abs(v[1] - v[0]) <= kTolerancia && std::abs(v[3] - v[2]) <= kTolerancia) {
            multiplica = v[0];
            divide = v[2];
          }
        }
        db.CierraRecordset(coef);
      }
      const auto enLinea = [&](double base) { return base * divide / multiplica; };
      const double toma = enLinea(tomaBase);
      // What the other vouchers took: when they took some, another workstation took it after
      // the load offered it (the load offers no more than was left).
      const double otros = enLinea(total - tomaBase);
      const double quedaban = std::max(enLinea(*tenia) - otros, 0.0);
      return QStringLiteral("El comprobante de origen ") + Legible(tc, clave) +
             QStringLiteral(" ya no tiene pendiente lo que este comprobante toma del articulo ") + articulo +
             QStringLiteral(": de ") + Cantidad(enLinea(*tenia)) + QStringLiteral(" quedan ") + Cantidad(quedaban) +
             QStringLiteral(" y este toma ") + Cantidad(toma) +
             (otros > kTolerancia ? QStringLiteral(" (otro puesto lo tomo despues de cargarlo).") : QStringLiteral(".")) +
             kNoGrabado;
    }
  }
  return QString();
}

std::vector<OrigenCargado> OrigenesCargados(MotorGrabacion& m, const QString& tipo) {
  std::map<Fuente, QString> nombradas;
  const auto nombra = [&](const QString& tc, const QString& clave) {
    const Fuente f{tc.trimmed().toUpper(), clave.trimmed()};
    if (f.first.isEmpty() || f.second.isEmpty()) return;
    const auto v = m.Cabecera.VersionesCargadas.constFind(f.first + QLatin1Char('|') + f.second);
    if (v != m.Cabecera.VersionesCargadas.constEnd()) nombradas.emplace(f, *v);
  };
  const EstadoGrabacion& s = m.Grabacion;
  nombra(s.AP_TC, s.AP_SucNroLetra);
  if (m.MSFlexGrid2) {
    const ui::FlexGrid& g = *m.MSFlexGrid2;
    for (int fila = 1; fila < g.Rows(); ++fila) {
      if (g.TextMatrix(fila, A::Codigo).isEmpty()) continue;
      for (const origenlinea::Parte& p : origenlinea::DeFila(g, fila)) nombra(p.tc, p.clave);
      const grabalineas::OrigenLinea o = grabalineas::OrigenDeLinea(g, fila, m.MSFlexGrid3, s.AP_TC, s.AP_SucNroLetra);
      nombra(o.tipo, o.clave);
    }
  }
  nombradas.erase({tipo.trimmed().toUpper(), m.ClaveCampos().Texto().trimmed()});
  std::vector<OrigenCargado> origenes;
  for (const auto& [f, version] : nombradas) origenes.push_back({f.first, f.second, version});
  return origenes;
}

}  // namespace voucher::origenes
