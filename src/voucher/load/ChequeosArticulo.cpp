// The checks of the article code cell: the article against the header's price list, the rules of
// the article's record, the exemptions of a line, the customer's earlier discount, the unit
// equivalence, the lumber-yard measures and the reads of the size variants.
#include <QHash>
#include <utility>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

// A yes/no text of a record field read with the default; Null reads as "".
bool SiNo(ado::Recordset& rs, const char* campo, bool predeterminado) {
  return ModGlobal::ValorBooleano(maestros::Campo(rs, QString::fromLatin1(campo)), predeterminado);
}

// The trimmed codes, each once.
QStringList ClavesVariantes(const QStringList& Codigos) { return util::DistintosSinBlancos(Codigos); }

}  // namespace

// The object keeps references and copies nothing, so the voucher, the engine and the port must
// outlive it. propias_ stays empty here, as the caller owns the port.
ChequeosArticulo::ChequeosArticulo(ComprobanteEnCurso& cpte, ClsCmnCptes& cmn, PreguntasCarga& preguntas)
    : cpte_(cpte), cmn_(cmn), preguntas_(preguntas) {}

// preguntas_ is bound to the object propias_ holds, which works because propias_ is declared first
// in the class and members are initialised in declaration order; moving it below preguntas_ would
// dereference a pointer not yet set. The pointer passed must not be null.
ChequeosArticulo::ChequeosArticulo(ComprobanteEnCurso& cpte, ClsCmnCptes& cmn, std::unique_ptr<PreguntasCarga> preguntas)
    : propias_(std::move(preguntas)), cpte_(cpte), cmn_(cmn), preguntas_(*propias_) {}

// ---- the price list

QString ChequeosArticulo::ListaDeArticulosValidada() {
  const QString base = preguntas_.TipoComprobante();
  const bool conLista = base == QLatin1String("FC") || base == QLatin1String("NC") || base == QLatin1String("ND");
  // For FC, NC and ND the two flags are not consulted. For another type, such as NP, either flag
  // alone switches the check off: with PuedeModificarLista set the result is "" even when the
  // header has a list.
  if (!conLista && (cpte_.Inicio.PuedeModificarLista || cpte_.Inicio.EsDevolucionProveedores)) return QString();
  // A blank IDLISTA also gives "", which ArticuloEnLista takes as nothing to check against.
  return vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDLISTA")));
}

QString ChequeosArticulo::ConsultaArticuloEnLista(data::DB_Dll& db, const QString& Codigo, const QString& Lista) {
  return QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO = ") +
         db.SQLValue(util::CodigoSQL(Codigo, 25)) + QStringLiteral(" AND IDLISTA = ") +
         db.SQLValue(util::CodigoSQL(Lista, 4)) + QStringLiteral(" AND TIPOLISTA = 'V'");
}

// The counterpart of ConsultaArticuloEnLista for many codes, with the same widths (25 for the
// article, 4 for the list) and the same TIPOLISTA, so that both reads agree on what is in a list.
// Codigos must have at least one code: an empty one would give IN (), which is not valid SQL.
QString ChequeosArticulo::ConsultaArticulosEnLista(data::DB_Dll& db, const QStringList& Codigos, const QString& Lista) {
  QStringList claves;
  for (const QString& c : Codigos) claves << db.SQLValue(util::CodigoSQL(c, 25));
  return QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO IN (") +
         claves.join(QStringLiteral(", ")) + QStringLiteral(") AND IDLISTA = ") + db.SQLValue(util::CodigoSQL(Lista, 4)) +
         QStringLiteral(" AND TIPOLISTA = 'V'");
}

// One read per call, and none when no list applies. Mensaje and ErrorValidacion are written only
// on refusal; a flag set earlier is not cleared by a code that passes.
bool ChequeosArticulo::ArticuloEnLista(const QString& Codigo, QString& Mensaje) {
  const QString lista = ListaDeArticulosValidada();
  if (lista.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaArticuloEnLista(db, Codigo, lista), rs);
  const bool hay = maestros::HayFila(rs);
  // The recordset is closed before the result is looked at, so both ways out leave it closed.
  db.CierraRecordset(rs);
  if (hay) return true;
  Mensaje = QStringLiteral("El Articulo (") + vb::Trim(Codigo) + QStringLiteral(") informado no existe en la lista de precios (") +
            lista + QStringLiteral(") especificada");
  cpte_.Comprobante.ErrorValidacion = true;
  return false;
}

// ---- the rules of the article's record

bool ChequeosArticulo::ReglasArticulo(ado::Recordset& articulo, const QString& base, int fila, const QString& Codigo,
                                      QString& Mensaje, int& FilaRepetida) {
  // The rules run in order and the first refusal ends them, so one message reaches the operator.
  // The final result is read from ErrorValidacion, which nothing here clears: the caller must
  // enter with it false, or an article that passes every rule is still refused.
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const EstadoInicio& inicio = cpte_.Inicio;
  ui::FlexGrid& g = cpte_.Articulos;
  // Sets the flag and the message together and returns false, so that each rule can refuse in a
  // single return statement.
  const auto rechaza = [&](const QString& mensaje) {
    comprobante.ErrorValidacion = true;
    Mensaje = mensaje;
    return false;
  };
  const bool cantidadCero = util::TextoAImporte(g.TextMatrix(fila, C::Cantidad)) == vb::Currency();
  // A suspended article is let through only while lines are being recalculated and its row has
  // quantity zero. With quantity 2 it is refused even in a recalculation, and with quantity 0 it
  // is refused when typed normally.
  if (ModGlobal::ValorBooleano(maestros::Campo(articulo, QStringLiteral("suspendido")), true) &&
      !(comprobante.RecalculandoLineas && cantidadCero)) {
    return rechaza(QStringLiteral("El Codigo ") + Codigo +
                   QStringLiteral(" Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro "
                                  "de Articulos"));
  }
  if (inicio.EsComodato && !ModGlobal::ValorBooleano(maestros::Campo(articulo, QStringLiteral("EnComodato")), false)) {
    return rechaza(QStringLiteral("El Codigo  ") + Codigo + QStringLiteral("  Informado no se encuenta en Comodato") +
                   QStringLiteral("\r\n") + QStringLiteral("Solo se permiten cargar Articulos en Comodato"));
  }
  const QString proveedor = vb::Trim(maestros::Campo(articulo, QStringLiteral("CuentaProveedor")));
  // The supplier's record is looked up only for an NP under EsSoloNotasPedidoCD whose article
  // names a supplier; the other vouchers are spared that read.
  if (base == QLatin1String("NP") && inicio.EsSoloNotasPedidoCD && !proveedor.isEmpty()) {
    const QString local = vb::CStr(maestros::Principal().DatosTabla(QStringLiteral("ma_cuentasadic"), proveedor,
                                                                    QStringLiteral("ProveedorLocal"), QStringLiteral("codigo")));
    if (ModGlobal::ValorBooleano(local, false)) {
      return rechaza(QStringLiteral("El Proveedor del articulo  ") + Codigo + QStringLiteral("  es un Proveedor Local"));
    }
  }
  // CampoValida6 returns nothing: its refusal is seen only through ErrorValidacion. It takes the
  // grid's current row and not `fila`, so the two must be the same row when this is called.
  CampoValida6(articulo, Mensaje, Codigo, FilaRepetida);
  return !comprobante.ErrorValidacion;
}

void ChequeosArticulo::CampoValida6(ado::Recordset& Registro, QString& Mensaje, const QString& Codigo, int& FilaRepetida) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  // Either flag skips all the rules below, the price class among them, and not just the sales
  // block.
  if (cpte_.Inicio.EsEnvioRepuesto || cpte_.Inicio.EsEnvioMantenimiento) return;
  ui::FlexGrid& g = cpte_.Articulos;
  const int fila = g.Row();
  const vb::Variant bloqueado = Registro.Fields(QStringLiteral("SUSPENDIDOV")).Value();
  // Null is tested apart because SiNo reads it as "" and is called here with a default of true; an
  // article with no value in SUSPENDIDOV is therefore not taken as blocked. The exception for a
  // zero quantity in a recalculation is the one ReglasArticulo makes for a suspended article.
  if (!bloqueado.IsNull() && SiNo(Registro, "SUSPENDIDOV", true)) {
    const bool cantidadCero = util::TextoAImporte(g.TextMatrix(fila, C::Cantidad)) == vb::Currency();
    if (!(comprobante.RecalculandoLineas && cantidadCero)) {
      comprobante.ErrorValidacion = true;
      Mensaje = QStringLiteral("El codigo ") + Codigo + QStringLiteral(" informado se encuentra bloqueado para ventas.") +
                QStringLiteral("\r\n") + QStringLiteral("Para usarlo debe habilitarlo desde el maestro de articulos.");
      return;
    }
  }
  const vb::Variant serie = Registro.Fields(QStringLiteral("UsaSerie")).Value();
  const vb::Variant lote = Registro.Fields(QStringLiteral("UsaLote")).Value();
  if (!serie.IsNull() && !lote.IsNull() && (SiNo(Registro, "UsaSerie", true) || SiNo(Registro, "UsaLote", true))) {
    std::int32_t encontrada = 0;
    // The search is given the current row along with the code. FilaRepetida is written only when a
    // repetition is found, so the caller must give it a starting value.
    if (cmn_.ArticuloRepetido(g, vb::Trim(Codigo), fila, encontrada)) {
      FilaRepetida = encontrada;
      comprobante.ErrorValidacion = true;
      Mensaje = QStringLiteral("No Puede Repetirse un Articulo que Use Lote o Serie");
      return;
    }
  }
  // Reached only when neither rule above refused, so this message cannot replace an earlier one.
  if (!cabecera::ValidaClasePRe(preguntas_.TextoCampo(QStringLiteral("CLASEPR")))) {
    Mensaje = QStringLiteral("No esta habilitado a usar esta clase de precio");
    comprobante.ErrorValidacion = true;
  }
}

// ---- exemptions of a line

void ChequeosArticulo::AsignaIvaProformaEspecial(int Linea, const QString& DescripAbrev) {
  const EstadoComprobante& comprobante = cpte_.Comprobante;
  if (comprobante.FacturacionEspecialEnCurso) return;
  const QString base = preguntas_.TipoComprobante();
  if (base != QLatin1String("FP") && base != QLatin1String("NCFP")) return;
  ui::FlexGrid& g = cpte_.Articulos;
  const QString d = vb::Trim(DescripAbrev);
  // The exact word is tested before the prefix. "PROFORMA" marks the line exempt, while
  // "PROFORMA10.5", 12 characters long, leaves "10.5" after the first 8 and that text becomes the
  // line's rate.
  if (Igual(d, "PROFORMA")) {
    g.SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
  } else if (d.length() > 8 && d.startsWith(QLatin1String("PROFORMA"), Qt::CaseInsensitive)) {
    g.SetTextMatrix(Linea, C::IVA, d.mid(8));
  } else if (base == QLatin1String("FP") && !comprobante.RobaIvaProforma) {
    // Only an FP is set to zero here; on an NCFP with any other description the line keeps the
    // rate it had.
    g.SetTextMatrix(Linea, C::IVA, QStringLiteral("0"));
  }
}

// Marks the line and never unmarks it: when no case applies, AuxEsExento keeps its earlier value.
// Conditions 3 and 5 need only the article's "EXENTO LEY"; condition 1 also needs a key for the
// customer's account; any other condition changes nothing.
void ChequeosArticulo::ExentoPorLey(int Linea, const QString& Procedencia, const QString& CondicionIva) {
  if (cpte_.Comprobante.FacturacionEspecialEnCurso) return;
  ui::FlexGrid& g = cpte_.Articulos;
  const QString k = vb::Trim(CondicionIva);
  const bool exentoLey = Igual(vb::Trim(Procedencia), "EXENTO LEY");
  if (k == QLatin1String("3") || k == QLatin1String("5")) {
    if (exentoLey) g.SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
    return;
  }
  if (k != QLatin1String("1") || !exentoLey) return;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // The key is the prefix followed by the trimmed account: account 1120 looks for IVACERO_1120.
  // The row's existence is what counts; its value is not read.
  maestros::Abrir(db,
                  QStringLiteral("SELECT clave FROM TA_CONFIGURACION WHERE clave = ") +
                      db.SQLValue(QStringLiteral("IVACERO_") + vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")))),
                  rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  if (hay) g.SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
}

// ---- the customer's earlier discount

void ChequeosArticulo::establecerDescuento(const QString& IdArticulo) {
  if (!cpte_.Comprobante.DescuentoPorArticulos) return;
  const double d = validaDescuentoArticulo(IdArticulo);
  // Zero stands for no earlier discount, since the query leaves out lines with PORCDTO 0.
  // Returning here keeps a discount already in the row from being overwritten with 0.
  if (d == 0) return;
  ui::FlexGrid& g = cpte_.Articulos;
  g.SetTextMatrix(g.Row(), C::PorcDto, vb::CStr(vb::Variant(d)));
}

double ChequeosArticulo::validaDescuentoArticulo(const QString& IdArticulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // TOP 1 depends on the ORDER BY: the oldest date comes first and, within one date, the line with
  // the highest ID. With 5 % in March and 8 % in June the result is 5. The conditions on
  // V_MV_CpteInsumos also drop the vouchers that the outer join brings without a line.
  maestros::Abrir(
      db,
      QStringLiteral("SELECT TOP 1 V_MV_Cpte.TC, V_MV_Cpte.IDCOMPROBANTE, V_MV_Cpte.FECHA, V_MV_CpteInsumos.IDARTICULO, "
                     "V_MV_CpteInsumos.PorcDto, V_MV_Cpte.Cuenta FROM V_MV_Cpte LEFT OUTER JOIN V_MV_CpteInsumos ON "
                     "V_MV_Cpte.TC = V_MV_CpteInsumos.TC AND V_MV_Cpte.IDCOMPROBANTE = V_MV_CpteInsumos.IDCOMPROBANTE AND "
                     "V_MV_Cpte.IDCOMPLEMENTO = V_MV_CpteInsumos.IDCOMPLEMENTO WHERE V_MV_Cpte.CUENTA = ") +
          db.SQLValue(vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")))) +
          QStringLiteral(" AND V_MV_CpteInsumos.IDARTICULO = ") + db.SQLValue(util::CodigoSQL(IdArticulo, 25)) +
          QStringLiteral(" AND V_MV_CpteInsumos.PORCDTO <> 0 ORDER BY V_MV_Cpte.FECHA, V_MV_CpteInsumos.ID DESC"),
      rs);
  const double d = maestros::HayFila(rs) ? util::TextoANumero(maestros::Campo(rs, QStringLiteral("PorcDto"))) : 0;
  db.CierraRecordset(rs);
  return d;
}

// ---- units and measures

void ChequeosArticulo::EquivalenciaUnidad(int fila, const QString& Codigo, const QString& UdStock) {
  ui::FlexGrid& g = cpte_.Articulos;
  // A row marked "-1" is left untouched: neither the equivalent unit nor the quantity is written.
  if (g.TextMatrix(fila, C::AuxPideEquivalencia) == QLatin1String("-1")) return;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset eq;
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM S_TA_EQUIV with(nolock) WHERE IDARTICULO = ") +
                      db.SQLValue(util::CodigoSQL(Codigo, 25)) + QStringLiteral(" AND IDUNIDAD = ") +
                      db.SQLValue(util::CodigoSQL(UdStock, 4)) + QStringLiteral(" AND IDUNIDAD_EQUIV = ") +
                      db.SQLValue(util::CodigoSQL(g.TextMatrix(fila, C::UD), 4)),
                  eq);
  // The search goes from the stock unit to the unit in the row. Without a match the row's own unit
  // and quantity are copied, so the equivalent cells are filled either way.
  if (!maestros::HayFila(eq)) {
    g.SetTextMatrix(fila, C::UDEquiv, g.TextMatrix(fila, C::UD));
    g.SetTextMatrix(fila, C::CantEquiv, g.TextMatrix(fila, C::Cantidad));
  } else {
    const double coeficiente = util::TextoANumero(maestros::Campo(eq, QStringLiteral("Coeficiente")));
    g.SetTextMatrix(fila, C::UDEquiv, maestros::Campo(eq, QStringLiteral("IdUnidad")));
    // A quantity of 3 with a coefficient of 12 gives an equivalent quantity of 36, in the unit the
    // equivalence record names. The coefficient is also kept on the voucher's state.
    g.SetTextMatrix(fila, C::CantEquiv, vb::CStr(vb::Variant(vb::Val(g.TextMatrix(fila, C::Cantidad)) * coeficiente)));
    cpte_.Comprobante.CoeficienteEquivalencia = coeficiente;
  }
  db.CierraRecordset(eq);
}

void ChequeosArticulo::CampoValida4(ado::Recordset& Registro) {
  ui::FlexGrid& g = cpte_.Articulos;
  const int fila = g.Row();
  // Row and column are taken before any colouring, because each call to color moves the grid's
  // cursor.
  const int columna = g.Col();
  const QString m = vb::Trim(maestros::Campo(Registro, QStringLiteral("pidemedidas")));
  // An empty field is settled as "0" before ValorBooleano is asked, since that call has a default
  // of true. The cell thus holds exactly "0" or "1", which the test below relies on.
  g.SetTextMatrix(fila, C::PideMedidas,
                  m.isEmpty() ? QStringLiteral("0") : (ModGlobal::ValorBooleano(m, true) ? QStringLiteral("1") : QStringLiteral("0")));
  const auto color = [&](int columnaColor, ui::OleColor c) {
    g.SetRow(fila);
    g.SetCol(columnaColor);
    g.SetCellForeColor(c);
  };
  // A cell is coloured by making it the current one; the cursor then goes back to the cell whose
  // code was validated, so that the line walk goes on from it (to the unit, then the quantity)
  // and not from the length cell coloured last.
  const auto vuelve = [&] {
    g.SetRow(fila);
    g.SetCol(columna);
  };
  constexpr ui::OleColor kBlanco = 0xFFFFFF;
  constexpr ui::OleColor kNegro = 0;
  if (g.TextMatrix(fila, C::PideMedidas) != QLatin1String("1")) {
    // The measures are hidden by white text; their contents are not erased, so a row may still
    // hold values from before.
    color(C::Espesor, kBlanco);
    color(C::Ancho, kBlanco);
    color(C::AuxCoeficiente, kBlanco);
    vuelve();
    return;
  }
  g.SetTextMatrix(fila, C::Espesor, maestros::Campo(Registro, QStringLiteral("Espesor")));
  g.SetTextMatrix(fila, C::Ancho, maestros::Campo(Registro, QStringLiteral("Ancho")));
  // The length goes into AuxCoeficiente, and it is written whatever the unit is; the unit decides
  // only whether it is shown.
  g.SetTextMatrix(fila, C::AuxCoeficiente, maestros::Campo(Registro, QStringLiteral("Largo")));
  color(C::Espesor, kNegro);
  color(C::Ancho, kNegro);
  const QString unidad = vb::Trim(g.TextMatrix(fila, C::UD));
  const auto& s = ModGlobal::Estado();
  // The row's unit must already be in place when this runs, as it is compared, trimmed and without
  // regard to case, with the two configured units. For any other unit the thickness and width show
  // and the length stays white.
  const bool muestraLargo = unidad.compare(vb::Trim(s.MadTiras), Qt::CaseInsensitive) == 0 ||
                            unidad.compare(vb::Trim(s.MadHojas), Qt::CaseInsensitive) == 0;
  color(C::AuxCoeficiente, muestraLargo ? kNegro : kBlanco);
  vuelve();
}

// ---- the size variants

QString ChequeosArticulo::ConsultaVariantesTalle(data::DB_Dll& db, const QString& IdArticulo) {
  // The "|" in the pattern keeps longer codes out: for REM10 it finds "REM10|XL" but not
  // "REM100|XL". The code is escaped before the wildcard is added, so that only the final % is
  // meant as one.
  return QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE LTRIM(idarticulo) LIKE ") +
         db.SQLValue(util::EscapaLike(vb::Trim(IdArticulo)) + QStringLiteral("|%")) + QStringLiteral(" AND TalleDefault <> ''");
}

QString ChequeosArticulo::ConsultaVariantesTalles(const QStringList& Codigos) {
  // The codes decide only whether there is anything to read; they do not enter the SQL. The rows
  // therefore include other families' variants, and whoever runs the query must match them as
  // LeeVariantesTalle does. An empty text means there is no query to run.
  if (ClavesVariantes(Codigos).isEmpty()) return QString();
  // Every article with a size and a "|" in its code, matched to the families here: one test of
  // each row, where a test of each row against every family's prefix costs the engines (a
  // case-insensitive LIKE each) far more than the rows themselves. A size above the empty text is
  // a size not empty, and reads the sized articles alone from their index.
  return QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE TalleDefault > '' AND idarticulo LIKE '%|%'");
}

// Returns those of the given codes that have at least one size variant, trimmed but in the
// caller's own letter case, so that they can be looked up as they were passed.
QSet<QString> ChequeosArticulo::LeeVariantesTalle(const QStringList& Codigos) {
  QSet<QString> con;
  const QStringList claves = ClavesVariantes(Codigos);
  if (claves.isEmpty()) return con;
  // The families by their codes as compared (letter case aside).
  QHash<QString, QStringList> familias;
  // Codes that differ only in case share one key: with "rem1" and "REM1" both given, a single
  // variant "Rem1|L" puts both in the result.
  for (const QString& c : claves) familias[c.toCaseFolded()] << c;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaVariantesTalles(claves), rs);
  while (maestros::HayFila(rs)) {
    // A variant of each family whose code and "|" its code begins with.
    const QString variante = vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO")));
    // Each "|" is tried as the end of the family's code, because the code itself may contain one:
    // "A|B|L" is tested as "A" and then as "A|B". This gives the same prefix match as the LIKE of
    // the single read, with a hash lookup for each bar.
    for (qsizetype barra = variante.indexOf(QLatin1Char('|')); barra >= 0;
         barra = variante.indexOf(QLatin1Char('|'), barra + 1)) {
      const auto f = familias.constFind(variante.left(barra).toCaseFolded());
      if (f == familias.cend()) continue;
      for (const QString& c : *f) con.insert(c);
    }
    // Must be reached on every pass, or the loop would stay on the same row; the continue above
    // belongs to the inner loop and does not skip it.
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return con;
}

// The read for a single article. For a list of codes LeeVariantesTalle does it with one query
// instead of one per code.
bool ChequeosArticulo::HayVariantesTalle(const QString& IdArticulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaVariantesTalle(db, IdArticulo), rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  return hay;
}

}  // namespace voucher
