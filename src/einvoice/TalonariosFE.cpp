#include "einvoice/TalonariosFE.h"

#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ast.h"

namespace ModFacturacionElectronica {

namespace {

struct TipoLibro {
  const char* codigo;
  const char* descripcion;
  const char* debeHaber;
  const char* es;
};

// The voucher types that have electronic books.
const TipoLibro kTipos[] = {
    {"FC", "FACTURA", "D", "S"},           {"NC", "NOTA DE CREDITO", "H", "E"},   {"ND", "NOTA DE DEBITO", "D", "S"},
    {"TK", "TICKET", "D", "S"},            {"TKFC", "TICKET FACTURA", "D", "S"},  {"CBCT", "COBRANZA CONTADO", "H", ""},
    {"CBFP", "COBRANZA PROFORMA", "H", ""},
};

const TipoLibro* BuscaTipo(const QString& codigo) {
  for (const TipoLibro& t : kTipos)
    if (codigo.trimmed().compare(QLatin1String(t.codigo), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

QString Lit(const QString& texto) { return voucher::Db().SQLValue(vb::Variant(texto), QStringLiteral("'")); }

// The letters of an electronic book, in the order of its update.
const char* const kLetras[] = {"A", "B", "C", "X", "M"};

struct Libros {
  explicit Libros(const TipoLibro& t) : tipo(t), codigo(QLatin1String(t.codigo)) {}
  const TipoLibro& tipo;
  QString codigo;       // as the attribute table writes it
  qint64 sucursal = 0;  // the point of sale's numeric value
  QString sucursal4;    // at least four digits
  QString unidad;       // the UNEGOCIO literal
  QHash<QString, QString> proximo;  // next number by letter
  QString sinRespuesta;             // letters kept as stored

  // The book number of the point of sale in `tabla`: its book, else the highest + 1 (0 when
  // none). `existe` tells whether the book is there.
  int Talonario(const QString& tabla, bool& existe) const {
    return ast::TalonarioDeSucursal(tabla, codigo, sucursal4, existe);
  }

  QString Insercion(const QString& tabla, int talonario) const {
    QStringList columnas, valores;
    const auto col = [&](const char* c, const QString& v) {
      columnas << QStringLiteral("[") + QLatin1String(c) + QStringLiteral("]");
      valores << v;
    };
    const QString nulo = QStringLiteral("NULL");
    const auto letra = [&](const char* l, bool usada) {
      const QString L = QLatin1String(l);
      const QByteArray u = (L + QStringLiteral("_ULTIMO_NRO")).toLatin1(), d = (L + QStringLiteral("_NRO_DESDE")).toLatin1(),
                       h = (L + QStringLiteral("_NRO_HASTA")).toLatin1(), s = (L + QStringLiteral("_SUC_DEFAULT")).toLatin1();
      col(u.constData(), usada ? proximo.value(L) : QStringLiteral("0"));
      col(d.constData(), usada ? QStringLiteral("1") : QStringLiteral("0"));
      col(h.constData(), usada ? QStringLiteral("99999999") : QStringLiteral("0"));
      col(s.constData(), usada ? Lit(sucursal4) : QStringLiteral("0"));
    };
    col("CODIGO", Lit(codigo));
    col("DESCRIPCION", Lit(QLatin1String(tipo.descripcion)));
    col("SISTEMA", Lit(QStringLiteral("Ventas")));
    col("DEBEHABER", Lit(QLatin1String(tipo.debeHaber)));
    col("ES", Lit(QLatin1String(tipo.es)));
    col("PIDEVENCIMIENTO", QStringLiteral("1"));
    col("ModificaNumeracion", QStringLiteral("1"));
    letra("A", true);
    letra("B", true);
    letra("C", true);
    letra("E", false);
    letra("X", true);
    col("LETRAS", Lit(QStringLiteral("ABCMX")));
    col("FechaHora_Grabacion", nulo);
    col("FechaHora_Modificacion", nulo);
    col("Signo", Lit(QLatin1String(tipo.debeHaber) == QLatin1String("D") ? QStringLiteral("1") : QStringLiteral("0")));
    letra("R", false);
    col("IdDeposito", nulo);
    letra("M", true);
    col("VenceM", nulo);
    col("ObservacionesM", nulo);
    col("Talonario", QString::number(talonario));
    col("Externo", QStringLiteral("0"));
    for (const char* c : {"VenceA", "VenceB", "VenceC", "VenceE", "VenceX", "VenceR", "ObservacionesA", "ObservacionesB",
                          "ObservacionesC", "ObservacionesE", "ObservacionesX", "ObservacionesR", "CpteDGIA", "CpteDGIB",
                          "CpteDGIC", "CpteDGIE", "CpteDGIM", "CpteDGIR", "CpteDGIX"})
      col(c, nulo);
    col("UNEGOCIO", unidad);
    return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral("(") + columnas.join(QLatin1Char(',')) +
           QStringLiteral(") VALUES(") + valores.join(QLatin1Char(',')) + QStringLiteral(")");
  }

  // Empty when every letter is kept as stored.
  QString Actualizacion(const QString& tabla, int talonario) const {
    QStringList grupos;
    for (const char* l : kLetras) {
      const QString L = QLatin1String(l);
      if (sinRespuesta.contains(L, Qt::CaseInsensitive)) continue;
      grupos << QStringLiteral(" [") + L + QStringLiteral("_ULTIMO_NRO] = ") + proximo.value(L) + QStringLiteral(",[") + L +
                    QStringLiteral("_NRO_DESDE] = 1,[") + L + QStringLiteral("_NRO_HASTA] = 99999999,[") + L +
                    QStringLiteral("_SUC_DEFAULT] = ") + Lit(sucursal4);
    }
    if (grupos.isEmpty()) return QString();
    return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + grupos.join(QLatin1Char(',')) +
           QStringLiteral(" WHERE CODIGO = ") + Lit(codigo) + QStringLiteral(" AND TALONARIO = ") + QString::number(talonario);
  }

  void EnTabla(const QString& tabla, bool soloCrear) const {
    bool existe = false;
    const int talonario = Talonario(tabla, existe);
    if (!existe) {
      voucher::Db().EjecutaConsultaSQL(Insercion(tabla, talonario));
    } else if (!soloCrear) {
      const QString sql = Actualizacion(tabla, talonario);
      if (!sql.isEmpty()) voucher::Db().EjecutaConsultaSQL(sql);
    }
  }
};

// The last number + 1 as an integer text (empty: 1).
QString Proximo(const QString& ultimo) { return QString::number(static_cast<qint64>(util::TextoANumero(ultimo.trimmed())) + 1); }

}  // namespace

void VerificaTalonariosFE(const QString& TC, const QString& Sucursal, const QString& UnidadNegocio,
                          const QString& UltimoA, const QString& UltimoB, const QString& UltimoC,
                          const QString& UltimoM, const QString& UltimoX, bool SoloCrear,
                          const QString& LetrasSinRespuesta) {
  const TipoLibro* tipo = BuscaTipo(TC);
  if (!tipo) return;
  Libros libros(*tipo);
  libros.sucursal = static_cast<qint64>(util::TextoANumero(Sucursal.trimmed()));
  libros.sucursal4 = QStringLiteral("%1").arg(libros.sucursal, 4, 10, QLatin1Char('0'));
  const QString unidad = UnidadNegocio.trimmed();
  libros.unidad = unidad.isEmpty() || unidad.contains(QLatin1String("null"), Qt::CaseInsensitive)
                      ? QStringLiteral("NULL")
                      : voucher::Db().SQLValue(vb::Variant(util::CodigoSQL(unidad, 4)));
  libros.proximo = {{QStringLiteral("A"), Proximo(UltimoA)},
                    {QStringLiteral("B"), Proximo(UltimoB)},
                    {QStringLiteral("C"), Proximo(UltimoC)},
                    {QStringLiteral("M"), Proximo(UltimoM)},
                    {QStringLiteral("X"), Proximo(UltimoX)}};
  libros.sinRespuesta = LetrasSinRespuesta;
  libros.EnTabla(QStringLiteral("V_TA_CPTE"), SoloCrear);
  libros.EnTabla(QStringLiteral("TA_COMPROBANTES"), SoloCrear);
}

}  // namespace ModFacturacionElectronica
