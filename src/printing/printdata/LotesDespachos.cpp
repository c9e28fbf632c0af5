#include "printing/printdata/LotesDespachos.h"

#include <stdexcept>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/SeriesLotes.h"

namespace printing {

namespace {

namespace CV = util::ConversorValores;

// The stored batch list may hold this mark between a batch and its series.
const QString kMarcaSerie = QString(QChar(0xFF));
const QString kBarra = QStringLiteral("|");
constexpr int kAnchoLote = 50;

QString TextoDe(ado::Recordset& rs, const QString& campo) { return CV::NoNulo(rs.Fields(campo)); }

// Whether the voucher has its dispatch row of this text: among the rows gathered, or the
// workstation's rows of the voucher from before this build (read once).
bool TieneFilaDespacho(const DatosImpresion& d, const QString& texto) {
  if (!d.DespachosEscritosLeidos) {
    d.DespachosEscritosLeidos = true;
    ado::Recordset rs;
    d.Db->AbrirRecordset(QStringLiteral("SELECT SECCION FROM AUX_MV_CPTE WHERE USUARIO = ") +
                             d.Db->SQLValue(vb::Variant(d.ClaveAuxiliar)) + QStringLiteral(" AND TC = ") +
                             d.Db->SQLValue(vb::Variant(d.TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                             d.Db->SQLValue(vb::Variant(d.IdComprobante)) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                             d.Db->SQLValue(vb::Variant(d.IdComplemento)) + QStringLiteral(" AND TIPO = 'XX'"),
                         rs, &d.Db->gCnn);
    if (rs.State() != ado::adStateOpen) {
      d.Db->CierraRecordset(rs);
      throw std::runtime_error("dispatch rows not read");
    }
    while (!rs.Eof()) {
      d.DespachosEscritos.insert(ClaveTexto(TextoDe(rs, QStringLiteral("SECCION"))));
      rs.MoveNext();
    }
    d.Db->CierraRecordset(rs);
  }
  return d.DespachosEscritos.contains(ClaveTexto(texto));
}

// The owner, type, key and IdComplemento of a row of the voucher, as text literals.
QString ClaveFila(const DatosImpresion& d) {
  const auto texto = [&](const QString& v) { return d.Db->SQLValue(vb::Variant(v)); };
  return texto(d.ClaveAuxiliar) + QStringLiteral(",") + texto(d.TC) + QStringLiteral(",") + texto(d.IdComprobante) +
         QStringLiteral(",") + texto(d.IdComplemento);
}

const QString kColumnasClave = QStringLiteral("USUARIO,TC,IDCOMPROBANTE,IDCOMPLEMENTO,TIPO,SECCION");

// A row of those columns to be gathered: the voucher's key, the kind and the text.
std::vector<std::pair<QString, QString>> FilaDeClave(const DatosImpresion& d, const QString& tipo, const QString& seccion) {
  const QStringList columnas = kColumnasClave.split(QLatin1Char(','));
  const QStringList valores = {d.ClaveAuxiliar, d.TC, d.IdComprobante, d.IdComplemento, tipo, seccion};
  std::vector<std::pair<QString, QString>> fila;
  for (qsizetype i = 0; i < columnas.size(); ++i) fila.emplace_back(columnas.at(i), d.Db->SQLValue(vb::Variant(valores.at(i))));
  return fila;
}

}  // namespace

LotesLinea LeeLotesLinea(ado::Recordset& linea) {
  LotesLinea l;
  l.Lotes = TextoDe(linea, QStringLiteral("Nro_Lote"));
  l.Cantidades = TextoDe(linea, QStringLiteral("Nro_Serie"));
  l.Cuenta = ModGlobal::Cuenta_Series_Lotes(l.Lotes, l.Cantidades);
  return l;
}

TextosLoteLinea TextosLote(const DatosImpresion& d, ado::Recordset& linea, QString& resumen) {
  return TextosLote(d, LeeLotesLinea(linea), resumen);
}

TextosLoteLinea TextosLote(const DatosImpresion& d, const LotesLinea& l, QString& resumen) {
  TextosLoteLinea t;
  const QString& lotes = l.Lotes;
  const QString& cantidades = l.Cantidades;

  t.TextoLote = l.Cuenta;
  QString pieza = t.TextoLote;
  if (vb::Trim(d.TC).compare(QLatin1String("nc"), Qt::CaseInsensitive) == 0) {
    pieza = CV::QuitaCaracteres(lotes, kMarcaSerie, kBarra);
  }
  if (vb::Trim(pieza).size() > kAnchoLote) pieza = CV::TextoAnchoFijo(vb::Trim(pieza), kAnchoLote);

  if (!vb::Trim(t.TextoLote).isEmpty()) {
    DecoraLoteDespacho(d, t.TextoLote);
  } else {
    t.TextoLote = lotes;
  }
  t.Columna8 = CV::TextoAnchoFijo(vb::Trim(t.TextoLote), kAnchoLote);
  resumen = resumen + QStringLiteral(" ") + vb::Trim(pieza);
  t.Columna9 = CV::DepuraTexto(CV::QuitaCaracteres(cantidades, kBarra));
  return t;
}

QStringList NumerosDeDespacho(const LotesLinea& l) {
  QStringList numeros;
  if (!vb::Trim(l.Cuenta).isEmpty()) numeros << l.Cuenta;
  if (!vb::Trim(l.Lotes).isEmpty()) numeros << l.Lotes;
  return numeros;
}

void DecoraLoteDespacho(const DatosImpresion& d, QString& textoLote) {
  if (!d.Db) return;
  if (const DespachoLeido* despacho = BuscaDespacho(d, textoLote)) {
    textoLote = vb::Trim(textoLote);
    const QString aduana = vb::Trim(despacho->ControladoPor);
    if (!aduana.isEmpty()) textoLote = vb::Trim(textoLote) + QStringLiteral(" /") + aduana;
    const QString origen = despacho->Descripcion;
    if (!vb::Trim(origen).isEmpty()) {
      textoLote = vb::Trim(textoLote) + QStringLiteral("/Orig.") + vb::Trim(CV::ConvierteTexto(origen));
    }
    textoLote = CV::DepuraTexto(textoLote);
  }
}

void AgregaFilaDespacho(const DatosImpresion& d, QString& textoLote) {
  if (vb::Trim(textoLote) == kBarra) textoLote.clear();
  if (vb::Trim(textoLote).isEmpty() || !d.Db) return;
  if (const DespachoLeido* despacho = BuscaDespacho(d, textoLote)) {
    textoLote = textoLote + QStringLiteral(" - ") + vb::Trim(CV::ConvierteTexto(despacho->ControladoPor)) +
                QStringLiteral(" Orig.") + vb::Trim(despacho->Descripcion);
    textoLote = CV::DepuraTexto(textoLote);
    const auto texto = [&](const QString& v) { return d.Db->SQLValue(vb::Variant(v)); };
    if (d.Agrupa) {
      if (TieneFilaDespacho(d, textoLote)) return;
      d.DespachosEscritos.insert(ClaveTexto(textoLote));
      AgregaFilaPendiente(d, FilaDeClave(d, QStringLiteral("XX"), textoLote));
      return;
    }
    // The voucher's dispatch row is written once: the test and the insert go as one statement.
    const QString sql =
        QStringLiteral("INSERT INTO AUX_MV_CPTE (") + kColumnasClave + QStringLiteral(") SELECT ") + ClaveFila(d) +
        QStringLiteral(",'XX',") + texto(textoLote) +
        QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM AUX_MV_CPTE WHERE USUARIO = ") + texto(d.ClaveAuxiliar) +
        QStringLiteral(" AND TC = ") + texto(d.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
        texto(d.IdComprobante) + QStringLiteral(" AND IDCOMPLEMENTO = ") + texto(d.IdComplemento) +
        QStringLiteral(" AND TIPO = 'XX' AND SECCION = ") + texto(textoLote) + QStringLiteral(")");
    EjecutaFilaImpresion(d, sql);
  }
}

void AgregaFilaResumenLotes(const DatosImpresion& d, QString& resumen) {
  resumen = vb::Trim(resumen);
  if (resumen.isEmpty() || !d.Db) return;
  if (d.Agrupa) {
    AgregaFilaPendiente(d, FilaDeClave(d, QStringLiteral("ZZ"), resumen));
    return;
  }
  EjecutaFilaImpresion(d, QStringLiteral("INSERT INTO AUX_MV_CPTE (") + kColumnasClave + QStringLiteral(") VALUES (") +
                              ClaveFila(d) + QStringLiteral(",'ZZ',") + d.Db->SQLValue(vb::Variant(resumen)) +
                              QStringLiteral(")"));
}

}  // namespace printing
