// The article section of a voucher's print data: a heading block, then one "IN" row per article
// line of V_MV_CPTEINSUMOS in line order, each followed by its dispatch row when its batch is an
// import dispatch, and after the last line the voucher's batch summary row (LotesDespachos.h).
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/AvisosError.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/LotesDespachos.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

namespace CV = util::ConversorValores;

constexpr int kAnchoDescripcion = 50;

// The columns of one print row, each with its value as an SQL literal, in the order they are
// added. A value that cannot be worked out is written as NULL, and the row is still written
// with the others (the print data passes over a failing step).
class FilaImpresion {
 public:
  explicit FilaImpresion(const data::DB_Dll& db) : db_(db) {}

  // `columna` a literal (u"COLUMNA1"): the row keeps it without a copy.
  template <size_t N, typename F>
  void Texto(const char16_t (&columna)[N], F&& valor) {
    Pon(Nombre(columna), [&] { return db_.SQLValue(vb::Variant(valor())); });
  }
  template <size_t N, typename F>
  void Numero(const char16_t (&columna)[N], F&& valor) {
    Pon(Nombre(columna), [&] { return db_.SQLValue(valor(), QStringLiteral("@")); });
  }

  // The columns and their literals; the list is emptied.
  std::vector<std::pair<QString, QString>> Columnas() { return std::exchange(columnas_, {}); }

  // "INSERT INTO AUX_MV_CPTE (columns) VALUES (values)"; the list is emptied.
  QString Insert() {
    ModGlobal::ListaCamposSQL campos;
    campos.ReDim(static_cast<int>(columnas_.size()) - 1);
    for (int i = 0; i < static_cast<int>(columnas_.size()); ++i) {
      campos[i].Campo = columnas_[static_cast<size_t>(i)].first;
      campos[i].Valor = columnas_[static_cast<size_t>(i)].second;
    }
    columnas_.clear();
    QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
    ModGlobal::ArmaInsertSQL(sentencia, campos, true);
    return sentencia;
  }

 private:
  template <size_t N>
  static QString Nombre(const char16_t (&columna)[N]) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(columna), N - 1);
  }

  template <typename F>
  void Pon(QString columna, F&& literal) {
    QString valor = QStringLiteral("NULL");
    // A value the line cannot give (a field missing, an amount out of range) leaves the column
    // empty; the row goes on with the rest.
    data::IgnoraErrores([&] { valor = literal(); });
    columnas_.emplace_back(std::move(columna), std::move(valor));
  }

  const data::DB_Dll& db_;
  std::vector<std::pair<QString, QString>> columnas_;
};

bool Es(const QString& texto, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos) {
    if (vb::IgualSinBlancos(texto, c)) return true;
  }
  return false;
}

QString Formateado(const QString& importe) {
  return CV::NoNulo(ModGlobal::FmtMoneda(importe, vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}
QString Formateado(const vb::Currency& importe) { return Formateado(vb::CStr(vb::Variant(importe))); }

// The fields of the article lines, each found by its name once for the section (a lookup by
// name compares the names of the line's columns one by one, without regard to case). A name the
// lines lack fails as a lookup by that name fails.
class CamposLinea {
 public:
  explicit CamposLinea(ado::Recordset& rs) : rs_(rs) {}

  ado::Field operator()(const char* nombre) {
    int i = -2;
    for (const auto& [n, indice] : indices_) {
      if (n == nombre) {
        i = indice;
        break;
      }
    }
    if (i == -2) {
      i = rs_.Fields().IndexOf(QString::fromLatin1(nombre));
      indices_.emplace_back(nombre, i);
    }
    return i >= 0 ? rs_.Fields(i) : rs_.Fields(QString::fromLatin1(nombre));
  }

 private:
  ado::Recordset& rs_;
  std::vector<std::pair<const char*, int>> indices_;
};

// What the section reads once per voucher.
struct Contexto {
  const DatosImpresion& d;
  CamposLinea& campos;  // of the voucher's lines
  bool maderera = false;
  bool robaIvaProforma = false;
  QString condicionIva;  // the customer's VAT condition on the voucher's header, trimmed
  // The supplier's code of each article of the voucher, by its code (ClaveTexto of it trimmed).
  QHash<QString, QString> codigosProveedor;
  // The batch texts of each line (by its position) and its piece of the batch summary, worked
  // out while the dispatches were gathered; a line without them works them out itself.
  std::vector<std::optional<std::pair<TextosLoteLinea, QString>>> lotes;
};

// The supplier's codes of the voucher's articles, read in one statement.
void LeeCodigosProveedor(Contexto& c, const QStringList& articulos) {
  data::DB_Dll& db = *c.d.Db;
  QStringList literales;
  QSet<QString> vistos;
  for (const QString& a : articulos) {
    const QString clave = ClaveTexto(vb::Trim(a));
    if (vistos.contains(clave)) continue;
    vistos.insert(clave);
    c.codigosProveedor.insert(clave, QString());
    // The code in the forms the program stores it in (a numeric code right-aligned in its
    // width, any other trimmed), so that the articles are read by their key's index.
    for (const QString& forma : {util::CodigoSQL(vb::Trim(a), 25), vb::Trim(a)}) {
      const QString literal = db.SQLValue(vb::Variant(forma));
      if (!literales.contains(literal)) literales << literal;
    }
  }
  if (literales.isEmpty()) return;
  ado::Recordset rs;
  data::IgnoraErrores([&] {
    db.AbrirRecordset(QStringLiteral("SELECT idarticulo, CodigoArtProveedor FROM V_MA_ARTICULOS with(nolock) WHERE "
                                     "idarticulo IN (") +
                          literales.join(QLatin1Char(',')) + QStringLiteral(")"),
                      rs, &db.gCnn);
    if (rs.State() != ado::adStateOpen) return;
    QSet<QString> hallados;
    while (!rs.Eof()) {
      const QString clave = ClaveTexto(vb::Trim(CV::NoNulo(rs.Fields(QStringLiteral("idarticulo")))));
      if (!hallados.contains(clave)) {
        hallados.insert(clave);
        c.codigosProveedor.insert(clave, vb::Trim(CV::NoNulo(rs.Fields(QStringLiteral("CodigoArtProveedor")))));
      }
      rs.MoveNext();
    }
  });
  data::IgnoraErrores([&] { db.CierraRecordset(rs); });
}

// Whether the line's prices are printed with their VAT added: a proforma of a registered
// customer whose prices were kept without VAT ("RobaIvaProforma"), or a letter-B invoice or credit
// note whose line price was stored without VAT.
bool SumaIva(const Contexto& c) {
  const auto texto = [&](const char* campo) { return CV::NoNulo(c.campos(campo)); };
  const QString tc = texto("TC");
  const bool sinIva = CV::TextoAImporte(texto("Importe")) == CV::TextoAImporte(texto("Importe_S_IVA"));
  const bool conTasa = CV::TextoAImporte(texto("AlicIVA")) > vb::Currency();
  if (c.robaIvaProforma && Es(tc, {"FP", "NCFP", "NDFP"}) && c.condicionIva == QLatin1String("1") && sinIva &&
      conTasa) {
    return true;
  }
  const QString id = vb::Trim(texto("IdComprobante"));
  return Es(tc, {"FC", "NC"}) && id.right(1).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 && sinIva &&
         conTasa;
}

// The price or total of the line, with its VAT when the rule holds, formatted.
QString Precio(CamposLinea& linea, const char* campo, bool sumaIva) {
  const QString texto = CV::NoNulo(linea(campo));
  if (!sumaIva) return Formateado(texto);
  const vb::Currency importe = CV::TextoAImporte(texto);
  const vb::Currency tasa = CV::TextoAImporte(CV::NoNulo(linea("AlicIVA")));
  return Formateado(importe + importe * tasa / vb::Currency(100));
}

// The row of one article line, written at once; then the line's dispatch row.
void AgregaFilaArticulo(Contexto& c, ado::Recordset& linea, size_t posicion, QString& resumen) {
  const DatosImpresion& d = c.d;
  data::DB_Dll& db = *d.Db;
  CamposLinea& campos = c.campos;
  const auto campo = [&](const char* nombre) { return campos(nombre).Value(); };
  const auto texto = [&](const char* nombre) { return CV::NoNulo(campos(nombre)); };
  const auto sinApostrofos = [](const QString& t) { return CV::QuitaCaracteres(t, QStringLiteral("'")); };

  FilaImpresion f(db);
  f.Texto(u"USUARIO", [&] { return d.ClaveAuxiliar; });
  f.Texto(u"TC", [&] { return d.TC; });
  f.Texto(u"IDCOMPROBANTE", [&] { return d.IdComprobante; });
  f.Numero(u"IDCOMPLEMENTO", [&] { return vb::Variant(d.IdComplemento); });
  f.Texto(u"TIPO", [] { return QStringLiteral("IN"); });
  f.Texto(u"COLUMNA1", [&] { return vb::Trim(texto("IdArticulo")); });
  f.Texto(u"COLUMNA2", [&] {
    const QString descripcion = vb::Trim(texto("Descripcion"));
    if (d.EntregadoMostrador && CV::TextoAImporte(texto("EntregadoMOstrador")) > vb::Currency()) {
      return sinApostrofos(descripcion + QStringLiteral(" *** ENTREGADO : ") +
                           db.SQLValue(campo("EntregadoMOstrador"), QStringLiteral("@")) + QStringLiteral(" ***"));
    }
    return sinApostrofos(descripcion);
  });
  f.Texto(u"COLUMNA3", [&] { return texto("IdUnidad"); });
  f.Texto(u"COLUMNA4", [&] { return texto("Cantidad"); });
  bool sumaIva = false;
  data::IgnoraErrores([&] { sumaIva = SumaIva(c); });  // a line that cannot tell prints as stored
  f.Texto(u"COLUMNA5", [&] { return Precio(campos, "Importe", sumaIva); });
  f.Texto(u"COLUMNA6", [&] { return Precio(campos, "Total", sumaIva); });
  f.Texto(u"COLUMNA7", [&] { return Formateado(texto("Importe_S_IVA")); });
  TextosLoteLinea lote;
  if (posicion < c.lotes.size() && c.lotes[posicion]) {
    lote = c.lotes[posicion]->first;
    resumen += c.lotes[posicion]->second;
  } else {
    data::IgnoraErrores([&] { lote = TextosLote(d, linea, resumen); });  // no batch text: the columns stay empty
  }
  f.Texto(u"COLUMNA8", [&] { return lote.Columna8; });
  f.Texto(u"COLUMNA9", [&] { return lote.Columna9; });
  f.Texto(u"COLUMNA10", [&] { return texto("PorcDto"); });
  f.Texto(u"COLUMNA11", [&] { return texto("Impuestos"); });
  f.Texto(u"COLUMNA12", [&] { return vb::CStr(vb::Variant(CV::TextoAImporte(texto("ControladoPor")))); });
  f.Texto(u"COLUMNA13", [&] { return texto("CantidadUd"); });
  f.Texto(u"COLUMNA14", [&] { return texto("IdUnidadBase"); });
  f.Texto(u"COLUMNA15", [&] { return texto("Equiv_UDBase"); });
  f.Numero(u"CANTIDAD_ORIGEN", [&] { return campo("CANTIDAD_ORIGEN"); });
  if (c.maderera) {
    f.Texto(u"COLUMNA16", [&] { return texto("Ud_Pr"); });
    f.Numero(u"COLUMNA17", [&] { return campo("Importe_Ud"); });
  } else {
    f.Texto(u"COLUMNA16", [&] {
      return CV::TextoAnchoFijo(sinApostrofos(vb::Trim(texto("Descripcion"))), kAnchoDescripcion);
    });
    f.Numero(u"COLUMNA17", [&] { return campo("AlicIVA"); });
    f.Texto(u"PieDePagina", [&] {
      const auto it = c.codigosProveedor.constFind(ClaveTexto(vb::Trim(texto("IdArticulo"))));
      if (it != c.codigosProveedor.constEnd()) return it.value();
      return vb::Trim(CV::NoNulo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), texto("IdArticulo"),
                                               QStringLiteral("CodigoArtProveedor"), QStringLiteral("idarticulo"),
                                               vb::Variant(8), QString(), true, false)));
    });
  }

  if (d.Agrupa) {
    AgregaFilaPendiente(d, f.Columnas());
  } else if (!EjecutaFilaImpresion(d, f.Insert())) {
    // The row is missing from the print: the operator is told (in the operator's words; the
    // engine's text went to the error file with the voucher's key) and the print goes on.
    const ado::Errors& errores = db.gCnn.Errors();
    if (errores.Count() > 0) {
      const ado::Error& e = errores.Item(0);
      ui::Operador::Actual().MsgBox(data::AvisoErrorBase(e.Number(), e.NativeError(), db.BaseEnArchivo()).Texto(),
                                    ui::vbOKOnly);
    }
  }
  data::IgnoraErrores([&] { AgregaFilaDespacho(d, lote.TextoLote); });  // no dispatch row: the print goes on
}

}  // namespace

void AgregaFilasArticulos(DatosImpresion& d) {
  if (!vb::Trim(d.IdTarea).isEmpty() || !d.Db) return;
  data::DB_Dll& db = *d.Db;
  QString resumen;
  ado::Recordset lineas;
  CamposLinea campos(lineas);
  Contexto c{d, campos, false, false, QString(), {}, {}};
  c.maderera = ModGlobal::Estado().Maderera;
  c.robaIvaProforma = ClaveSI(QStringLiteral("RobaIvaProforma"), Recorte::Blancos);
  if (d.Cabecera) {
    data::IgnoraErrores([&] { c.condicionIva = vb::Trim(CV::NoNulo(d.Cabecera->Fields(QStringLiteral("CondicionIva")))); });
  }

  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS ") + d.CondicionComprobante +
                        QStringLiteral(" ORDER BY ID"),
                    lineas, &db.gCnn);
  if (lineas.State() == ado::adStateOpen && !lineas.Eof()) {
    const bool aUtilizar = Es(d.TC, {"PR", "OT"});
    AgregaTituloSeccion(d, aUtilizar ? QStringLiteral("Insumos - Materiales a Utilizar - Productos")
                                     : QStringLiteral("Insumos - Materiales Utilizados - Productos"));
    // What the lines read, read once for all of them: the supplier's codes of their articles,
    // the dispatches their batches may be.
    // Each line's lists are read once (by its position, while every walk starts at the first).
    QStringList articulos, lotes;
    std::vector<LotesLinea> listas;
    bool enOrden = false;
    data::IgnoraErrores([&] {
      while (!lineas.Eof()) {
        articulos << CV::NoNulo(campos("IdArticulo"));
        listas.push_back(LeeLotesLinea(lineas));
        lotes << NumerosDeDespacho(listas.back());
        lineas.MoveNext();
      }
      lineas.MoveFirst();
      enOrden = true;
    });
    if (!c.maderera) LeeCodigosProveedor(c, articulos);
    LeeDespachos(d, lotes);
    // The texts the dispatch rows look up, known once the batches' dispatches are read. A line
    // whose dispatch was read here gives its row the same texts; the row of one whose dispatch
    // could not be read looks it up again.
    QStringList textos;
    std::vector<std::optional<std::pair<TextosLoteLinea, QString>>> textosLineas;
    bool textosEnOrden = false;
    data::IgnoraErrores([&] {
      for (size_t i = 0; !lineas.Eof(); ++i) {
        const bool leida = enOrden && i < listas.size();
        const LotesLinea l = leida ? listas[i] : LeeLotesLinea(lineas);
        const bool buscado = vb::Trim(l.Cuenta).isEmpty() || d.DespachosBuscados.contains(ClaveTexto(vb::Trim(l.Cuenta)));
        QString pieza;
        TextosLoteLinea t = TextosLote(d, l, pieza);
        const QString texto = t.TextoLote;
        textosLineas.emplace_back();
        if (buscado) textosLineas.back().emplace(std::move(t), std::move(pieza));
        if (vb::Trim(texto) != QLatin1String("|") && !vb::Trim(texto).isEmpty()) textos << texto;
        lineas.MoveNext();
      }
      lineas.MoveFirst();
      textosEnOrden = true;
    });
    if (enOrden && textosEnOrden) c.lotes = std::move(textosLineas);
    LeeDespachos(d, textos);
    for (size_t i = 0; !lineas.Eof(); ++i) {
      AgregaFilaArticulo(c, lineas, i, resumen);
      lineas.MoveNext();
    }
  }
  db.CierraRecordset(lineas);
  AgregaFilaResumenLotes(d, resumen);
}

}  // namespace printing
