// The stock movement writer: one V_MV_STOCK row per article line and per lot, series or size item
// of the line, then the consumption of the lines' inputs and the voucher's stock cost entry.
#include <QSet>
#include <cmath>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/StockCorrida.h"
#include "voucher/engine/ast.h"

namespace voucher {

using namespace stock;
using vb::Igual;

namespace {

// Article-grid columns the writer reads and writes.
enum Col : int {
  // These are column positions of the article grid, counted from zero, so a change in the grid's
  // column layout has to be matched here. Numbers that are skipped are columns this enum does not
  // name.
  kCodigo = 0,
  kDescripcion = 1,
  kPosicion = 4,
  kUnidad = 5,
  kDeposito = 6,
  kCantidad = 8,
  kCoeficiente = 10,
  kUDEquiv = 11,
  kCantEquiv = 12,
  kDto = 14,
  kUDP = 15,
  kImporteUD = 16,
  kImporte = 17,
  kExento = 19,
  kPrecioSinIva = 20,
  kPideSerie = 22,
  kPideLote = 23,
  // A list with one item per lot, size or series. On exits, and on transfers of lines with series,
  // an item holds the lot, then kSep, then the series number.
  kLotes = 24,
  // Its meaning depends on the movement. On a plain entry of a line with series, its items are the
  // series with their lots; on exits, transfers and size lines, it holds the quantities, position
  // by position with kLotes.
  kSeries = 25,
  // In an OP, "-1" here sends the row to the first pass, the entry; the other rows belong to the
  // second pass, the exit.
  kEntradaOP = 31,
  kIva = 36,
  kCpteOrigen = 37,
  kIdCpteOrigen = 38,
  kLoteOrigen = 39,
  kLoteAduana = 40,
  kCosto = 41,
  kImpuestos = 43,
  kUnidadBase = 44,
  kIvaRec = 48,
  kPerecedero = 49,
  kPideTalle = 64,
  kCantM3 = 65,
  kBultos = 66,
  kCantKG = 67,
  kCantidadUD = 77,
  kUsaCantidadUD = 79,
  kIdInsert = 83,
  kIdCompulsa = 84,
  kOferta = 88,
  kMotivo = 89,
  kControladoPor = 90,
  kComodato = 91,
  kImporteITC = 96,
};

// As an argument, this marker means that the value comes from the rows of the grid and not from
// the caller.
const QString kDelGrid = util::kMarcaEliminado;  // "ELDELGRID"
const QChar kSep = listas::kSeparadorLote;

// Items are numbered from 1, as the counter j of the writing loop is.
QString Elem(const QString& lista, int j) { return listas::ExtraeSerieLote(lista, j); }

}  // namespace

namespace stock {

// This is SQL text that goes into the statement without quotes, and it also serves as a mark: code
// here compares arguments with it to learn that no value was given.
const QString kNull = QStringLiteral("NULL");

bool Blanco(const QString& t) { return vb::Trim(t).isEmpty(); }
QString Cod(const QString& t, int ancho) { return util::CodigoSQL(vb::Trim(t), ancho); }
double Num(const QString& t) { return util::TextoANumero(t); }
bool Si(const QString& t) { return ModGlobal::ValorBooleano(vb::Trim(t), true); }
QString SinApostrofos(const QString& t) { return util::QuitaCaracteres(t, QStringLiteral("'")); }
QString Lit(const QString& v) { return Db().SQLValue(vb::Variant(v)); }
QString NumLit(const vb::Currency& v) { return Db().SQLValue(vb::Variant(v), QStringLiteral("@")); }
// The double passes through Currency first, so the literal carries Currency's fixed decimals and
// not the full digits of the double.
QString NumLit(double v) { return NumLit(vb::Currency::FromDouble(v)); }
// A value that ends in an apostrophe counts as already quoted and is returned unchanged, so it
// does not get a second pair of quotes.
QString ComoLiteral(const QString& v) { return v.endsWith(QLatin1Char('\'')) ? v : Lit(v); }

// Sends one statement in one of two ways. When the caller wants a script, the text is added to
// SqlTemp and nothing runs; otherwise it runs at once. An error on the connection is shown to the
// operator and sets fallo, after which the remaining steps of ActualizaStock do nothing.
bool Corrida::Entrega(const QString& sentencia) {
  if (a.GeneraSentenciaSQL) {
    a.SqlTemp += QStringLiteral("\r") + sentencia;
    return true;
  }
  data::DB_Dll& db = Db();
  QString texto = sentencia;
  long filas = 0;
  db.EjecutaConsultaSQL(texto, filas);
  if (db.gCnn.Errors().Count() > 0) {
    ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbCritical, QStringLiteral("Aviso al operador"));
    fallo = true;
    return false;
  }
  return true;
}

// The list must not be empty, since IN () is not valid SQL. Both callers test that before they
// come here.
QString ConsultaArticulos(const QStringList& codigos) {
  // The codes as one list of quoted texts (an IN list: the engines look each code up in the key's
  // index, where a chain of ORed equalities is planned and tested one by one).
  return QStringLiteral("SELECT IDARTICULO, DESCRIPCION, CUENTAPROVEEDOR, PROCEDENCIA, Costo, CUENTACONTABLEC FROM "
                        "V_MA_ARTICULOS  with(nolock)  WHERE IDARTICULO IN (") +
         ModGlobal::ArmaFiltroLista(QString(), QString(), codigos, QStringLiteral(", "), QStringLiteral("'"), false, false) +
         QLatin1Char(')');
}

// Gives the codes still to be read, in the form the query uses, in the order they first appear.
// Blank codes, codes already in leido and repeats are dropped: "ab1", " AB1" and "" give one code
// with the key "AB1".
QStringList ArticulosALeer(const QStringList& codigos, const QHash<QString, DatosArticulo>& leido, QStringList* claves) {
  QStringList faltan, vistas;
  QSet<QString> enFaltan, enVistas;  // what the two lists hold, to ask in constant time
  for (const QString& codigo : codigos) {
    const QString clave = vb::Trim(codigo).toUpper();
    if (clave.isEmpty() || leido.contains(clave) || enVistas.contains(clave)) continue;
    const QString sql = Cod(codigo, 25);
    // Two different keys can end in the same query code once the width is applied. The second is
    // not listed, neither in the result nor among the keys.
    if (enFaltan.contains(sql)) continue;
    vistas << clave;
    enVistas.insert(clave);
    faltan << sql;
    enFaltan.insert(sql);
  }
  if (claves) *claves = vistas;
  return faltan;
}

// Reads into the articulos cache, with one query, the codes it does not hold yet.
void Corrida::LeeArticulos(const QStringList& codigos) {
  QStringList claves;
  const QStringList faltan = ArticulosALeer(codigos, articulos, &claves);
  // An empty record goes in for each key before the query, so an article without a row counts as
  // read and is not asked for again. Rows that are found replace it below.
  for (const QString& clave : claves) articulos.insert(clave, DatosArticulo{});
  if (faltan.isEmpty()) return;
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  QString sql = ConsultaArticulos(faltan);
  db.AbrirRecordset(sql, rs);
  // A recordset that did not open is treated as one without rows, and the empty records stay in
  // the cache.
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    const auto texto = [&](const char* campo) {
      return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(campo))));
    };
    DatosArticulo d;
    d.descripcion = texto("DESCRIPCION");
    d.cuentaProveedor = texto("CUENTAPROVEEDOR");
    d.procedencia = texto("PROCEDENCIA");
    d.costo = util::TextoAImporte(texto("Costo"));
    // The key is trimmed and put in upper case just as ArticulosALeer and Articulo do it;
    // otherwise the row would not be found under the grid's code.
    articulos.insert(vb::Trim(texto("IDARTICULO")).toUpper(), d);
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

// Looks in the cache first and queries a single article just when it is absent. The reference
// points into the hash, so use it before anything else is added to articulos. A blank code is not
// queried and gives an empty record.
const DatosArticulo& Corrida::Articulo(const QString& codigo) {
  const QString clave = vb::Trim(codigo).toUpper();
  if (!articulos.contains(clave)) LeeArticulos({codigo});
  return articulos[clave];
}

}  // namespace stock

// Builds the article query for the whole grid with the same helpers ActualizaStock uses to fill
// its cache, starting from nothing read. The text is empty when no row has a code.
QString ClsCmnCptes::ConsultaArticulosDeLaGrilla(const ui::FlexGrid& Grid) {
  QStringList codigos;
  for (int fila = 1; fila < Grid.Rows(); ++fila) codigos << Grid.TextMatrix(fila, kCodigo);
  const QStringList faltan = stock::ArticulosALeer(codigos, {}, nullptr);
  return faltan.isEmpty() ? QString() : stock::ConsultaArticulos(faltan);
}

// Takes the highest lot that begins with a blank and returns the next number, trimmed: "     41"
// gives "42". Among codes right-aligned to one width, text order agrees with number order, which
// is what lets MAX work on text. With no such lot the answer is "1".
QString ClsCmnCptes::ObtieneLoteAutomatico() {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  QString lote = QStringLiteral("1");
  if (interno::AbreConFilas(
          QStringLiteral("SELECT MAX(NroLote) AS Maximo From v_mv_stock WHERE (SUBSTRING(NroLote, 1, 1) = ' ') "), rs)) {
    // MAX returns one row even when nothing matches, with NULL in it, so finding a row is not
    // enough and the value is tested too.
    const vb::Variant maximo = util::ValorCampo(rs.Fields(QStringLiteral("Maximo")));
    if (!maximo.IsNull() && !maximo.IsEmpty()) {
      lote = vb::Trim(vb::CStr(vb::Variant(util::TextoAImporte(util::TextoCampo(maximo)) + vb::Currency::FromDouble(1))));
    }
  }
  db.CierraRecordset(rs);
  return lote;
}

// Writes the stock movements of the grid in steps that share the Corrida c: prepare the arguments,
// read the articles and dispatches, write row by row in one or two passes, then close. The fields
// of a are rewritten as SQL literals along the way, so the caller gets them back changed, and
// a.HayError tells the outcome.
void ClsCmnCptes::ActualizaStock(ui::FlexGrid& g, const QString& TC, const QString& SucNroLetra,
                                 const QString& IdComplemento, const QString& fecha, ArgumentosStock& a) {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  data::DB_Dll& db = Db();
  a.HayError = false;
  if (vb::Trim(e.UnidadNegocioActual).isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO") + QStringLiteral("\r\n") +
                                      QStringLiteral("Verifique si el usuario tiene asignado una unidad de negocio"),
                                  ui::vbCritical, QStringLiteral("Atencion!"));
    a.HayError = true;
    return;
  }
  stock::Corrida c{*this, g, TC, SucNroLetra, IdComplemento, fecha, a};
  const bool esOP = Igual(vb::Trim(TC), QStringLiteral("OP"));
  c.produccion = esOP;
  bool abortado = false;
  // The notice of the run, when the caller wants one: closed on every way out of the run.
  std::optional<data::AvisoProgreso> cartel;
  // Two steps can open the transaction; this flag keeps the second from opening another and tells
  // the end of the run whether there is one to close.
  bool enTransaccion = false;
  int pasadas = 1;
  // These start as null strings, and null means that the rows gave no value. The end of the run
  // tests for null and not for empty before copying them back.
  QString motivoGrid, tcOrigenGrid, cpteOrigenGrid;

  // The progress notice is closed before the error is shown. When the answer is to leave, abortado
  // is set and each later paso returns false without running its work.
  const auto manejador = [&](const data::ErrorCapturado& error, int) {
    cartel.reset();
    const short r = db.TratamientoErrores(error.Lib(), data::kBotonesError, QStringLiteral("ActualizaStock"));
    const data::Tras tras = data::TrasDeRespuesta(r);
    if (tras == data::Tras::Salir) abortado = true;
    return tras;
  };
  // One step of the run; false when the run must end (the operator left, or a statement failed).
  const auto paso = [&](const std::function<void()>& f) {
    // Checking both flags first lets the calls be chained with &&, and keeps a step from running
    // after the operator left or a statement failed.
    if (abortado || c.fallo) return false;
    data::CorrerPaso(
        [&] {
          f();
          return true;
        },
        manejador);
    // A step that failed but was answered with anything other than leaving still counts as passed,
    // so the run goes on.
    return !abortado && !c.fallo;
  };

  // 2-13: settings and prepared arguments.
  bool asignaLoteIng = false, asignaLoteOP = false, irObligatorio = false;
  QString depositoDefault, motivoDefault;
  const bool preparado =
      paso([&] {
        c.cargaInsumosProduccion = CfgSi(QStringLiteral("CargaInsumosProduccion"));
        asignaLoteIng = CfgSi(QStringLiteral("AsignacionAutomaticaDeLoteING"));
        asignaLoteOP = CfgSi(QStringLiteral("AsignacionAutomaticaDeLoteINGOP"));
        c.confirmaUDEquiv = CfgSi(QStringLiteral("ConfirmaUDEquiv"));
        const QString ir = vb::Trim(Cfg(QStringLiteral("IR_Oblig")));
        // A blank setting and "NO" both mean not required; any other text means required.
        irObligatorio = !(ir.isEmpty() || Igual(ir, QStringLiteral("NO")));
        depositoDefault = Cfg(QStringLiteral("DepositoDefault"));
        motivoDefault = Cfg(QStringLiteral("MotivoStockDefault"));
        if (a.MuestraCartel) cartel.emplace(e.CartelCompartido(), QStringLiteral("Grabando Stock...."), false);
      }) &&
      paso([&] {
        if (esOP) c.devolucionProduccion = TieneSPNL(TC, SucNroLetra);
      }) &&
      paso([&] {
        a.TcOrigen = util::CodigoSQL(vb::Trim(a.TcOrigen), 4);
        // Both origin arguments end in one of three exact forms: the grid marker, the word NULL
        // for a blank, or a quoted literal. The comparisons below depend on these forms.
        for (QString* v : {&a.TcOrigen, &a.ComprobanteOrigen}) {
          if (Igual(vb::Trim(*v), kDelGrid)) {
            *v = kDelGrid;
          } else if (Blanco(*v)) {
            *v = kNull;
          } else {
            *v = Lit(*v);
          }
        }
        c.tcOrigenDelGrid = a.TcOrigen == kDelGrid;
        c.cpteOrigenDelGrid = a.ComprobanteOrigen == kDelGrid;
      }) &&
      paso([&] {
        // The purchase order's reception stamp goes with the rest: it is stored only when the
        // voucher is.
        if (!vb::IgualAAlgunoSinBlancos(TC, {"FCC", "RMC"}) || irObligatorio || c.tcOrigenDelGrid || a.TcOrigen == kNull ||
            !Igual(util::CodigoDeLiteral(a.TcOrigen), QStringLiteral("OC"))) {
          // Returning from here just skips the stamp. The step still counts as done and the run
          // continues.
          return;
        }
        // The transaction is opened earlier than usual here, so that a rollback at the end also
        // undoes the stamp. When a script is wanted nothing runs, so none is opened.
        if (!a.GeneraSentenciaSQL && !enTransaccion) {
          db.EjecutaConsultaSQL(QStringLiteral("BEGIN TRANSACTION"));
          enTransaccion = true;
        }
        // The date is set just when the order has none, so a second reception does not replace the
        // date of the first.
        c.Entrega(QStringLiteral("if exists(select * from c_mv_cpte  with(nolock)  where TC=") + a.TcOrigen +
                  QStringLiteral(" and IDCOMPROBANTE=") + a.ComprobanteOrigen +
                  QStringLiteral(" and fecharecepcion is null) ") + QStringLiteral(" UPDATE c_mv_cpte set FechaRecepcion=") +
                  Lit(fecha) + QStringLiteral(" where TC=") + a.TcOrigen + QStringLiteral(" and IDCOMPROBANTE=") +
                  a.ComprobanteOrigen);
      }) &&
      paso([&] {
        // A sign given by the caller wins over the one of the voucher type. A type whose sign is
        // zero is treated as an exit, -1.
        if (a.SignoRemota != 0) {
          c.signo = a.SignoRemota;
        } else {
          c.signo = ObtieneSignoComprobante(TC, false);
          if (c.signo == 0) c.signo = -1;
        }
      }) &&
      paso([&] {
        // Automatic lots are for entries alone. The new number replaces any LoteFijo the caller
        // gave, and an OP can get one through its own setting even when the general one is off.
        if (c.signo == 1 && (asignaLoteIng || (esOP && asignaLoteOP))) a.LoteFijo = ObtieneLoteAutomatico();
      }) &&
      paso([&] {
        ui::DoEvents();
        // The type's system, from the book rows the sign was read from.
        c.compras = Igual(vb::Trim(ast::PrimerLibroDelComprobante(TC).value(QStringLiteral("SISTEMA"))),
                            QStringLiteral("COMPRAS"));
      }) &&
      paso([&] {
        c.depositoDelGrid = Igual(vb::Trim(a.IdDeposito), kDelGrid);
        if (!c.depositoDelGrid) {
          a.IdDeposito = Blanco(a.IdDeposito) ? Lit(Cod(depositoDefault, 4)) : ComoLiteral(Cod(a.IdDeposito, 4));
        }
        c.motivoDelGrid = Igual(vb::Trim(a.IdMotivoStock), kDelGrid);
        if (!c.motivoDelGrid) {
          // After the apostrophes are removed there are three cases: nothing left takes the
          // default reason, blanks alone give NULL, and any other text becomes a quoted code. So
          // '' means the default and ' ' means no reason.
          a.IdMotivoStock = util::QuitaCaracteres(a.IdMotivoStock, QStringLiteral("'"));
          if (a.IdMotivoStock.isEmpty()) {
            a.IdMotivoStock = Lit(Cod(motivoDefault, 4));
          } else if (Blanco(a.IdMotivoStock)) {
            a.IdMotivoStock = kNull;
          } else {
            a.IdMotivoStock = Lit(Cod(a.IdMotivoStock, 4));
          }
        }
        a.IdDepositoDestino = Blanco(a.IdDepositoDestino) ? kNull : ComoLiteral(Cod(a.IdDepositoDestino, 4));
        // A transfer needs an exit and an entry, and an OP an entry of what is produced and an
        // exit of the rest, hence two passes. A production return keeps just the first.
        pasadas = (a.EsTransferencia || esOP) ? 2 : 1;
        if (esOP && c.devolucionProduccion) pasadas = 1;
        c.secuencia = a.SecuenciaFija > 0 ? a.SecuenciaFija : 0;
        if (esOP) {
          // An OP takes its own deposit as the destination, whatever destination was asked for.
          a.IdDepositoDestino = a.IdDeposito;
          ado::Recordset rs;
          // An OP numbers its rows after those already stored and ignores SecuenciaFija. With a
          // stored maximum of 7 this leaves 8, and the increment in the loop makes the first new
          // row 9; with none stored the first row is 1.
          c.secuencia = 0;
          if (interno::AbreConFilas(QStringLiteral("SELECT MAX(SECUENCIA) AS MAX_SECUENCIA FROM V_MV_STOCK WHERE TC = ") +
                                        Lit(Cod(TC, 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(SucNroLetra),
                                    rs)) {
            c.secuencia = Num(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("MAX_SECUENCIA")))));
          }
          db.CierraRecordset(rs);
          if (c.secuencia != 0) c.secuencia += 1;
        }
      }) &&
      paso([&] {
        // The articles of the grid and the dispatch data of every lot the grid names, read once.
        QStringList codigos, lotes;
        for (int fila = 1; fila < g.Rows(); ++fila) {
          codigos << g.TextMatrix(fila, kCodigo);
          for (const int col : {kLotes, kSeries}) {
            const QStringList items = listas::DescomponeSerieLote(g.TextMatrix(fila, col));
            for (const QString& item : items) {
              // Both sides of an item go into the list, since either kind of list can carry a lot
              // next to a series number.
              for (const QString& parte : item.split(kSep)) {
                if (!Blanco(parte)) lotes << vb::Trim(parte);
              }
            }
          }
          // The whole cell is added as well, because a perishable line uses the full text of the
          // cell as its lot.
          if (!Blanco(g.TextMatrix(fila, kLotes))) lotes << vb::Trim(g.TextMatrix(fila, kLotes));
        }
        if (!Blanco(a.LoteFijo)) lotes << vb::Trim(a.LoteFijo);
        c.LeeArticulos(codigos);
        lotes.removeDuplicates();
        if (lotes.isEmpty()) return;
        ado::Recordset rs;
        QStringList trimmed;
        for (const QString& l : lotes) trimmed << l;
        QString sql = QStringLiteral("SELECT NroLote, ControladoPor, Descripcion, IdOrigen FROM stk_despachos  with(nolock)  WHERE ") +
                      ModGlobal::ArmaFiltroLista(QStringLiteral("LTRIM(RTRIM(NroLote))"), QStringLiteral(" = "), trimmed,
                                                 QStringLiteral(" OR "), QStringLiteral("'"), false, false) +
                      QStringLiteral(" ORDER BY ID");
        db.AbrirRecordset(sql, rs);
        while (rs.State() != ado::adStateClosed && !rs.Eof()) {
          const auto texto = [&](const char* campo) {
            return vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(campo)))));
          };
          const QString clave = texto("NroLote").toUpper();
          // Rows come in order of ID and the first one of a lot is kept, so later dispatches with
          // the same number are ignored.
          if (!c.despachos.contains(clave)) {
            stock::Despacho d;
            d.controladoPor = texto("ControladoPor");
            // The origin is taken just from a dispatch that has a description; without one,
            // idOrigen keeps its initial value.
            if (!texto("Descripcion").isEmpty()) d.idOrigen = texto("IdOrigen");
            c.despachos.insert(clave, d);
          }
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
      }) &&
      paso([&] {
        // This comes after the grid's articles and dispatches are read, so the transaction is
        // normally not open during those queries.
        if (!a.GeneraSentenciaSQL && !enTransaccion) {
          db.EjecutaConsultaSQL(QStringLiteral("BEGIN TRANSACTION"));
          enTransaccion = true;
        }
      });

  // 14-21: the passes.
  std::int16_t signoPasada = c.signo;
  if (preparado) {
    for (int pasada = 1; pasada <= pasadas && !abortado && !c.fallo; ++pasada) {
      // In a transfer the goods leave in the first pass and come in during the second. An OP goes
      // the other way: entry first, exit second.
      if (a.EsTransferencia) signoPasada = pasada == 1 ? -1 : 1;
      else if (esOP) signoPasada = pasada == 1 ? 1 : -1;
      else signoPasada = c.signo;
      const bool entrada = signoPasada == 1;
      for (int fila = 1; fila < g.Rows() && !abortado && !c.fallo; ++fila) {
        const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
        // A row counts when it has a code and either a quantity or packages other than zero; a
        // negative quantity counts as well.
        if (!((util::TextoAImporte(celda(kCantidad)) != vb::Currency() || util::TextoAImporte(celda(kBultos)) != vb::Currency()) &&
              !Blanco(celda(kCodigo)))) {
          continue;
        }
        // Keeps each OP row in one pass: "-1" in the first, anything else in the second. A
        // production return has a single pass, so just its "-1" rows are taken.
        if (esOP && ((pasada == 1) != (vb::Trim(celda(kEntradaOP)) == QStringLiteral("-1")))) continue;
        const bool talle = Si(celda(kPideTalle));
        const bool serie = Si(celda(kPideSerie));
        const bool lote = Si(celda(kPideLote));
        std::int32_t items = 0;
        if (entrada && (talle || (serie && a.EsTransferencia) || (!serie && a.EsTransferencia))) {
          items = listas::Cuenta_Series_Lotes(celda(kLotes), QString(), false);
        } else if (entrada && serie) {
          items = listas::Cuenta_Series_Lotes(celda(kSeries), celda(kLotes), true);
        } else if (entrada) {
          // Each lot of the list is an item, also when two lots carry the same quantity.
          items = listas::Cuenta_Series_Lotes(celda(kSeries), celda(kLotes), !Blanco(celda(kLotes)));
        } else {
          items = listas::Cuenta_Series_Lotes(celda(kLotes), QString(), false);
        }
        int j = 0;
        bool seguirFila = true;
        // The body runs at least once, so a line with no item list still gets its row. The
        // sequence number is taken at the top and given back further down if the item turns out to
        // be empty.
        while (seguirFila && !abortado && !c.fallo) {
          c.secuencia += 1;
          ++j;
          double q = Num(celda(kCantidad));
          const double cantidadLinea = Num(celda(kCantidad));
          QString loteItem, serieItem;
          bool saltar = false;
          ui::DoEvents();
          // Works out the lot, the series and the quantity of item j without writing any
          // statement; the row is written in a separate step below.
          paso([&] {
            if (entrada) {
              loteItem = Cod(Elem(celda(kLotes), j), 25);
              serieItem = Cod(Elem(celda(kSeries), j), 25);
              if (Si(celda(kPerecedero))) {
                // A perishable line has one lot, the whole cell, and keeps the quantity of the
                // line. The fixed lot steps in just when the cell is blank.
                loteItem = Cod(celda(kLotes), 25);
                if (Blanco(loteItem) && !Blanco(a.LoteFijo)) loteItem = Cod(a.LoteFijo, 25);
              } else if (talle) {
                const QString el = Elem(celda(kLotes), j);
                if (!Blanco(el)) {
                  // The lot is what stands before the separator, or the whole item when there is
                  // none; its quantity is at the same position in kSeries.
                  const int s = el.indexOf(kSep);
                  loteItem = Cod(s < 0 ? el : el.left(s), 25);
                  serieItem.clear();
                  q = Num(Elem(celda(kSeries), j));
                  if (q == 0) saltar = true;
                }
              } else {
                if (loteItem.contains(kSep)) loteItem = Cod(loteItem.chopped(1), 25);
                if (Blanco(loteItem) && !Blanco(a.LoteFijo)) loteItem = Cod(a.LoteFijo, 25);
                if (serie) {
                  const QString el = a.EsTransferencia ? Elem(celda(kLotes), j) : Elem(celda(kSeries), j);
                  if (!Blanco(el)) {
                    const int s = el.indexOf(kSep);
                    if (s >= 0) {
                      loteItem = Cod(el.left(s), 25);
                      serieItem = Cod(el.mid(s + 1), 25);
                    }
                    // Outside a transfer an item is one numbered unit, so its quantity is 1: an
                    // item made of L5, the separator and S9 gives lot L5, series S9 and quantity
                    // 1. In a transfer the quantity comes from kSeries.
                    q = a.EsTransferencia ? Num(Elem(celda(kSeries), j)) : 1;
                    if (q == 0) saltar = true;
                  }
                } else if (vb::Trim(a.LoteFijo).isEmpty()) {
                  // The quantity of the item's position in the list; the first item takes the
                  // line's quantity only when the list gives it none.
                  const QString el = Elem(celda(kSeries), j);
                  if (j > 1 || !Blanco(el) || (a.EsTransferencia && lote)) {
                    q = Num(el);
                    if (q == 0) {
                      // A zero means an empty item on a line that uses lots, and it is skipped; on
                      // a line without lots it means that no quantity was listed, so the line's
                      // own is used.
                      if (lote) saltar = true;
                      else q = cantidadLinea;
                    }
                  }
                }
              }
            } else {
              // This changes the caller's grid: a blank size mark becomes "0" and stays so after
              // the run.
              if (Blanco(celda(kPideTalle))) g.SetTextMatrix(fila, kPideTalle, QStringLiteral("0"));
              if (talle) {
                loteItem = Cod(Elem(celda(kLotes), j), 25);
                if (!Blanco(loteItem)) loteItem.chop(1);
                serieItem.clear();
                q = Num(Elem(celda(kSeries), j));
                if (q == 0) saltar = true;
              } else {
                const QString el = Elem(celda(kLotes), j);
                // A blank item means that the line names no lot, so a single row takes the full
                // quantity of the line.
                if (Blanco(el)) {
                  q = cantidadLinea;
                } else {
                  const int s = el.indexOf(kSep);
                  loteItem = Cod(s < 0 ? el : el.left(s), 25);
                  serieItem = s < 0 ? QString() : Cod(el.mid(s + 1), 25);
                  q = Num(Elem(celda(kSeries), j));
                  if (q == 0) saltar = true;
                }
              }
            }
          });
          if (abortado) break;
          if (saltar) {
            // The skipped item gives its number back, so the next row written follows without a
            // gap.
            c.secuencia -= 1;
          } else {
            ui::DoEvents();
            // In a production return, a negative quantity ends the items of this line without
            // writing the current one.
            if (q < 0 && esOP && c.devolucionProduccion) break;
            paso([&] {
              EscribeFilaStock(c, pasada, signoPasada, fila, loteItem, serieItem, q, items, motivoGrid, tcOrigenGrid,
                               cpteOrigenGrid);
            });
          }
          if (entrada && (talle || serie)) {
            // With 3 items, j of 1 and 2 go on and 3 stops. Lines with one item or none stop after
            // the first turn.
            seguirFila = j < items && items > 1;
          } else if (entrada) {
            seguirFila = j < Num(celda(kCantidad)) && items > 1 && j <= items;
          } else {
            seguirFila = j < items && items > 1;
          }
        }
      }
    }
  }

  // 22: closing steps.
  if (preparado && !abortado && !c.fallo) {
    ui::DoEvents();
    // Inputs are consumed after the rows are written, with the sign of the last pass. A transfer
    // repeats it with the opposite sign, to cover both sides of the movement.
    paso([&] { stock::ConsumeInsumos(c, signoPasada); });
    if (a.EsTransferencia) paso([&] { stock::ConsumeInsumos(c, static_cast<std::int16_t>(-signoPasada)); });
  }
  cartel.reset();
  if (preparado && !abortado && !c.fallo && a.GeneraSentenciaSQL) {
    // The stock cost entry is built here just for the script, and is added to SqlTemp after the
    // movement statements.
    paso([&] {
      const QString origen = a.TcOrigen == kNull ? QString() : util::CodigoDeLiteral(a.TcOrigen);
      const QString tc = vb::Trim(TC);
      std::int16_t tipo = 0;
      // The order of the tests matters for RM: comodato comes before the distribution centre
      // account, and the plain case is last, or it would take the other two. An IR gives 5 from an
      // OC and 4 from an RM; a type that matches nothing keeps 0.
      if (Igual(tc, QStringLiteral("IR")) && Igual(origen, QStringLiteral("OC"))) tipo = 5;
      else if (Igual(tc, QStringLiteral("RMC"))) tipo = 5;
      else if (Igual(tc, QStringLiteral("IR")) && Igual(origen, QStringLiteral("RM"))) tipo = 4;
      else if (Igual(tc, QStringLiteral("RM")) && c.comodato) tipo = 2;
      else if (Igual(tc, QStringLiteral("RM")) &&
               Igual(vb::Trim(Cfg(QStringLiteral("CuentaCtroDist"))), vb::Trim(a.Cuenta)))
        tipo = 3;
      else if (Igual(tc, QStringLiteral("RM"))) tipo = 1;
      const ClaveComprobante clave = ClaveComprobante::DeTexto(SucNroLetra);
      // These are local copies of what the entry generator receives, and of them just the reason
      // is copied back to the arguments afterwards.
      QString motivo = a.IdMotivoStock, tcAsiento = TC, suc = clave.Sucursal(), nro = clave.Numero(),
              letra = clave.Letra();
      bool debito = true;
      std::int16_t secuencia = 1;
      a.SqlTemp += QStringLiteral("\r") +
                   GeneraAsientoStock(g, motivo, tcAsiento, suc, nro, letra, fecha, debito, tipo, 0, secuencia,
                                      a.NumerosTomados);
      a.IdMotivoStock = motivo;
      ui::DoEvents();
    });
  }
  // When the value was to come from the grid, the caller gets back what the rows gave. If they
  // gave none, the marker stays in the argument.
  if (c.motivoDelGrid && !motivoGrid.isNull()) a.IdMotivoStock = motivoGrid;
  if (c.tcOrigenDelGrid && !tcOrigenGrid.isNull()) a.TcOrigen = tcOrigenGrid;
  if (c.cpteOrigenDelGrid && !cpteOrigenGrid.isNull()) a.ComprobanteOrigen = cpteOrigenGrid;

  // A failure in the preparation counts like one in the rows, and this has to be settled before
  // the transaction is closed, since it chooses between commit and rollback.
  a.HayError = abortado || c.fallo || !preparado;
  if (enTransaccion) {
    db.EjecutaConsultaSQL(a.HayError ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("COMMIT TRANSACTION"));
    // The commit can fail too. The connection's errors are then shown, the work is rolled back and
    // the run is reported as failed.
    if (!a.HayError && db.gCnn.Errors().Count() > 0) {
      ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbCritical,
                                    QStringLiteral("Aviso al operador"));
      db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
      a.HayError = true;
    }
  }
}

}  // namespace voucher
