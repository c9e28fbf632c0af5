#include "printing/printdata/LotesDespachos.h"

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

// The dispatch whose NroLote, trimmed, is the batch text trimmed; the recordset stays open on it.
bool LeeDespacho(const DatosImpresion& d, const QString& textoLote, ado::Recordset& rs) {
  d.Db->AbrirRecordset(QStringLiteral("SELECT * FROM stk_despachos WHERE LTRIM(RTRIM(NroLote)) = ") +
                           d.Db->SQLValue(vb::Variant(vb::Trim(textoLote))),
                       rs, &d.Db->gCnn);
  return rs.State() == ado::adStateOpen && !rs.Eof();
}

// The owner, type, key and IdComplemento of a row of the voucher, as text literals.
QString ClaveFila(const DatosImpresion& d) {
  const auto texto = [&](const QString& v) { return d.Db->SQLValue(vb::Variant(v)); };
  return texto(d.ClaveAuxiliar) + QStringLiteral(",") + texto(d.TC) + QStringLiteral(",") + texto(d.IdComprobante) +
         QStringLiteral(",") + texto(d.IdComplemento);
}

const QString kColumnasClave = QStringLiteral("USUARIO,TC,IDCOMPROBANTE,IDCOMPLEMENTO,TIPO,SECCION");

}  // namespace

TextosLoteLinea TextosLote(const DatosImpresion& d, ado::Recordset& linea, QString& resumen) {
  TextosLoteLinea t;
  const QString lotes = TextoDe(linea, QStringLiteral("Nro_Lote"));
  const QString cantidades = TextoDe(linea, QStringLiteral("Nro_Serie"));

  t.TextoLote = ModGlobal::Cuenta_Series_Lotes(lotes, cantidades);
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

void DecoraLoteDespacho(const DatosImpresion& d, QString& textoLote) {
  if (!d.Db) return;
  ado::Recordset rs;
  if (LeeDespacho(d, textoLote, rs)) {
    textoLote = vb::Trim(textoLote);
    const QString aduana = vb::Trim(TextoDe(rs, QStringLiteral("ControladoPor")));
    if (!aduana.isEmpty()) textoLote = vb::Trim(textoLote) + QStringLiteral(" /") + aduana;
    const QString origen = TextoDe(rs, QStringLiteral("Descripcion"));
    if (!vb::Trim(origen).isEmpty()) {
      textoLote = vb::Trim(textoLote) + QStringLiteral("/Orig.") + vb::Trim(CV::ConvierteTexto(origen));
    }
    textoLote = CV::DepuraTexto(textoLote);
  }
  d.Db->CierraRecordset(rs);
}

void AgregaFilaDespacho(const DatosImpresion& d, QString& textoLote) {
  if (vb::Trim(textoLote) == kBarra) textoLote.clear();
  if (vb::Trim(textoLote).isEmpty() || !d.Db) return;
  ado::Recordset rs;
  if (LeeDespacho(d, textoLote, rs)) {
    textoLote = textoLote + QStringLiteral(" - ") +
                vb::Trim(CV::ConvierteTexto(TextoDe(rs, QStringLiteral("ControladoPor")))) + QStringLiteral(" Orig.") +
                vb::Trim(TextoDe(rs, QStringLiteral("Descripcion")));
    textoLote = CV::DepuraTexto(textoLote);
    const auto texto = [&](const QString& v) { return d.Db->SQLValue(vb::Variant(v)); };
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
  d.Db->CierraRecordset(rs);
}

void AgregaFilaResumenLotes(const DatosImpresion& d, QString& resumen) {
  resumen = vb::Trim(resumen);
  if (resumen.isEmpty() || !d.Db) return;
  EjecutaFilaImpresion(d, QStringLiteral("INSERT INTO AUX_MV_CPTE (") + kColumnasClave + QStringLiteral(") VALUES (") +
                              ClaveFila(d) + QStringLiteral(",'ZZ',") + d.Db->SQLValue(vb::Variant(resumen)) +
                              QStringLiteral(")"));
}

}  // namespace printing
