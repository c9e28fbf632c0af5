// The layout of the line grids by voucher type and configuration, the cell-editor properties of
// each column and the run-time visibility of one column.
#include <array>
#include <initializer_list>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ast.h"

namespace voucher {

using vb::Igual;

namespace {

// VB's proper case: the first letter of each blank-separated word in capitals, the rest small.
QString EnMayusculaInicial(const QString& texto) {
  // All in small letters first, so that only the first letters need work: "CODIGO DE ARTICULO"
  // becomes "Codigo De Articulo".
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
        c == QChar(0)) {
      inicio = true;
    } else if (inicio) {
      // Any character that is not a separator uses up the start of the word, even a digit or a
      // sign: "3M" gives "3m", and "COD-ART" gives "Cod-art".
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

// One column: width and header.
void Columna(ui::FlexGrid& g, int col, int ancho, const QString& titulo) {
  // Widths are in the grid's own units, so callers convert characters through obj.w first. Row 0
  // is the header row.
  g.SetColWidth(col, ancho);
  g.SetTextMatrix(0, col, titulo);
}

// Width 0 and the header, for each (column, header) in order.
void Ocultas(ui::FlexGrid& g, std::initializer_list<std::pair<int, const char*>> columnas) {
  // The header is written even though it cannot be seen, so the column's name can still be read
  // from row 0.
  for (const auto& [col, titulo] : columnas) Columna(g, col, 0, QString::fromUtf8(titulo));
}

// Width 0 and an empty header, for each column in order.
void OcultasSinTitulo(ui::FlexGrid& g, std::initializer_list<int> columnas) {
  for (int col : columnas) Columna(g, col, 0, QString());
}
// Both ends are included, and a range with its ends reversed does nothing. The ranges rely on the
// order of the column constants: a constant inserted between two ends is hidden with the rest.
void OcultasSinTitulo(ui::FlexGrid& g, int desde, int hasta) {
  for (int col = desde; col <= hasta; ++col) Columna(g, col, 0, QString());
}

// Adds the widths of `columnas` to `destino` and hides them.
void PasaAnchos(ui::FlexGrid& g, int destino, std::initializer_list<int> columnas) {
  // The sum is made before anything is hidden, so the grid keeps its total width. Columns already
  // at 0 add nothing, which makes a repeated call harmless. The destination must not be among the
  // columns given: it would be counted twice and then hidden.
  int ancho = g.ColWidth(destino);
  for (int col : columnas) ancho += g.ColWidth(col);
  g.SetColWidth(destino, ancho);
  for (int col : columnas) g.SetColWidth(col, 0);
}

// Works on the current width, so the column must have been sized before; a negative amount takes
// room away.
void Suma(ui::FlexGrid& g, int col, int ancho) { g.SetColWidth(col, g.ColWidth(col) + ancho); }

// The values the layout works out before the grids.
struct Contexto {
  // Built by InicializaGrids and then passed to the grids as read only. The article title is
  // filled in after the tasks grid has been laid out, so that grid must not use it. A system that
  // is none of the three makes all three questions false, and the layout then takes the branches
  // for neither stock, sales nor purchases.
  QString sistema;
  bool depositoPedido = false;
  bool importesOcultos = false;
  QString tituloArticulo;
  bool EsStock() const { return Igual(sistema, QStringLiteral("STOCK")); }
  bool EsVentas() const { return Igual(sistema, QStringLiteral("VENTAS")); }
  bool EsCompras() const { return Igual(sistema, QStringLiteral("COMPRAS")); }
};

// The system of the type's books as the books read once give it: while the main connection's
// read memo is on (the window's load, the next voucher's preparation) every book comes from the
// one read of them all that the number makes too (ast::ConsultaLibrosDeLaGrabacion), answered
// again from the memo; the type's first book, its code compared as the server compares texts.
// False when the memo is off or that read gives no such columns: the caller asks the table.
bool SistemaDeLosLibros(const QString& TC, bool& hay, QString& sistema) {
  data::DB_Dll& db = Db();
  if (!db.gCnn.ReadMemo()) return false;
  ado::Recordset rs;
  // The result of the call is ignored because having no rows is also an answer: what decides is
  // whether the recordset is open and has both columns.
  interno::AbreConFilas(ast::ConsultaLibrosDeLaGrabacion(), rs);
  bool leido = false;
  if (rs.State() != ado::adStateClosed) {
    const int codigo = rs.Fields().IndexOf(QStringLiteral("CODIGO"));
    const int columna = rs.Fields().IndexOf(QStringLiteral("Sistema"));
    leido = codigo >= 0 && columna >= 0;
    const QString buscado = vb::RTrim(vb::Trim(TC));
    for (; leido && !rs.Eof(); rs.MoveNext()) {
      // Trailing blanks are removed on both sides, so a code stored padded to a fixed width still
      // matches.
      if (!Igual(vb::RTrim(util::TextoCampo(rs.Fields(codigo))), buscado)) continue;
      hay = true;
      sistema = vb::Trim(util::TextoCampo(rs.Fields(columna)));
      break;
    }
  }
  db.CierraRecordset(rs);
  // Tells whether the books could be read, not whether the type was found; that goes in hay. A
  // type without a book thus returns true with hay false, and the caller goes to its default
  // without asking the table again.
  return leido;
}

// Looks in three places in order: the books held in the memo, the table, and a default according
// to the program that is running.
QString SistemaDelTipo(const QString& TC) {
  data::DB_Dll& db = Db();
  bool hay = false;
  QString sistema;
  if (!SistemaDeLosLibros(TC, hay, sistema)) {
    ado::Recordset rs;
    hay = interno::AbreConFilas(ClsCmnCptes::ConsultaSistemaDelTipo(TC), rs);
    if (hay) sistema = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Sistema"))));
    db.CierraRecordset(rs);
  }
  // Only for a type without a book. A book whose system is blank keeps the empty text and is
  // treated as none of the three systems.
  if (!hay) sistema = Igual(interno::Ejecutable(), kEjecutableStock) ? QStringLiteral("STOCK") : QStringLiteral("Ventas");
  return sistema;
}

// Lays out the tasks grid from nothing, deleting its contents.
void Grilla1(ui::FlexGrid& g, EditorCelda* TxtEdit, const MedidaTexto& obj, const QString& TC, const Contexto& cx) {
  namespace C = ColTareas;
  g.Clear();
  // The header and one empty line. CargaTareas counts on that line: its first task goes into it,
  // and a row is added only from the second task on.
  g.SetRows(2);
  g.SetCols(C::kColumnas);
  Columna(g, C::Codigo, obj.w(7), QStringLiteral("Codigo"));
  Columna(g, C::Descripcion, obj.w(37), QStringLiteral("Descripcion"));
  g.SetColAlignment(C::Descripcion, ui::flexAlignLeftCenter);
  Columna(g, C::Cantidad, obj.w(7), QStringLiteral("Cantidad"));
  Columna(g, C::Importe, obj.w(11), QStringLiteral("Importe"));
  Columna(g, C::Total, obj.w(11), QStringLiteral("Total"));
  // The description absorbs the amounts: w(37) + w(11) + w(11).
  if (cx.importesOcultos) PasaAnchos(g, C::Descripcion, {C::Importe, C::Total});
  // An OT with hidden amounts gives up the quantity column too, adding w(7) to the description; an
  // OP keeps it.
  if (Igual(vb::Trim(TC), QStringLiteral("OT")) && cx.importesOcultos) PasaAnchos(g, C::Descripcion, {C::Cantidad});
  Ocultas(g, {{C::ImporteSinIVA, "ImporteSinIVA"},
              {C::AuxObservAdic, "AuxObservAdic"},
              {C::AuxEsExento, "AuxEsExento"},
              {C::AuxFechaInicio, "AuxFechaInicio"},
              {C::AuxFechaFin, "AuxFechaFin"},
              {C::AuxIdTecnico, "AuxIdTecnico"},
              {C::CodigoOriginal, "CodigoOriginal"},
              {C::AuxFechaREALInicio, "AuxFechaREALInicio"},
              {C::AuxFechaREALFin, "AuxFechaREALFin"},
              {C::AuxCuentaContable, "AuxCuentaContable"},
              {C::Prioridad, "Prioridad"},
              {C::Usuario, "Usuario"},
              {C::AuxTasaIVA, "AuxTasaIVA"},
              {C::AuxFhPresentacion, "AuxFhPresentacion"},
              {C::AuxFhEmision, "AuxFhEmision"},
              {C::AuxNroExp, "AuxNroExp"},
              {C::AuxFhEntrega, "AuxFhEntrega"}});
  g.Refresh();
  // The editor floats over a cell whose contents have just been cleared, so it is put away.
  if (TxtEdit) TxtEdit->SetVisible(false);
}

// Lays out the articles grid in numbered steps whose order counts. Several adjust widths set by an
// earlier step, and later ones hide, reopen or rename columns already handled, so a step cannot be
// moved without checking the columns it shares with the others.
void Grilla2(ui::FlexGrid& g, EditorCelda* txtEdit2, const MedidaTexto& obj, const QString& TC, const Contexto& cx,
             bool entregadoMostrador) {
  namespace C = ColArticulos;
  const bool stock = cx.EsStock();
  // 1. Contents, alignment of the cells, font size, size.
  g.Clear();
  // While the fill style is repeat, a cell property applies to the whole selection. It goes back
  // to single afterwards, so that later cell changes touch one cell only.
  g.SetFillStyle(ui::flexFillRepeat);
  g.SetCellAlignment(ui::flexAlignLeftTop);
  g.SetFillStyle(ui::flexFillSingle);
  g.SetFontSize(10);
  g.SetRows(2);
  g.SetCols(C::kColumnas);
  // 2. Code, description, list.
  Columna(g, C::Codigo, obj.w(15), cx.tituloArticulo);
  g.SetColAlignment(C::Codigo, ui::flexAlignLeftCenter);
  // Stock gets a wider description from the start, and step 18 adds the room of the amounts to it.
  Columna(g, C::Descripcion, stock ? obj.w(39) : obj.w(29), QStringLiteral("Descripcion"));
  g.SetColAlignment(C::Descripcion, ui::flexAlignLeftCenter);
  Columna(g, C::Lista, 0, QStringLiteral("Lista"));
  // 3. Price lists per item.
  if (CfgSi(QStringLiteral("V_ListaPreciosPorItemArticulos")) && cx.EsVentas()) {
    // The list column's w(4) comes out of the code, w(1), and the description, w(3), so the row
    // does not get wider.
    Suma(g, C::Codigo, -obj.w(1));
    Suma(g, C::Descripcion, -obj.w(3));
    g.SetColWidth(C::Lista, obj.w(4));
  }
  // 4. Unit, list price, line discount, quantity, equivalent unit.
  Columna(g, C::UD, obj.w(4), QStringLiteral("UD"));
  Columna(g, C::ImpLista, 0, QStringLiteral("Imp. Lista"));
  Columna(g, C::DtoLinea, 0, QStringLiteral("% Dto."));
  Columna(g, C::Cantidad, obj.w(6), QStringLiteral("Cant."));
  // These two get no header here, and Clear has emptied the old one; it appears only when the
  // setting below opens them.
  g.SetColWidth(C::UDEquiv, 0);
  g.SetColWidth(C::CantEquiv, 0);
  // 5. Unit confirmation.
  if (CfgSi(QStringLiteral("ConfirmaUDEquiv"))) {
    // Opened without taking room from other columns, so the row gets wider by both widths.
    Columna(g, C::UDEquiv, obj.w(7), QStringLiteral("UDEquiv"));
    Columna(g, C::CantEquiv, obj.w(9), QStringLiteral("Cant. Equiv"));
  }
  // 6. Deposit; 7. counter delivery; 8. price.
  Columna(g, C::Deposito, cx.depositoPedido ? obj.w(4) : 0, QStringLiteral("Dep."));
  // Counter delivery needs both one of these three types and the option held by the engine object.
  const bool entrega = (Igual(TC, QStringLiteral("FC")) || Igual(TC, QStringLiteral("FP")) ||
                        Igual(TC, QStringLiteral("RM"))) &&
                       entregadoMostrador;
  Columna(g, C::Entregado, entrega ? obj.w(8) : 0, QStringLiteral("Entregado"));
  Columna(g, C::Importe, obj.w(11), QStringLiteral("Importe"));
  // 9. Discount per item.
  if (stock) {
    Columna(g, C::PorcDto, 0, QString());
  } else {
    Columna(g, C::PorcDto, 0, QStringLiteral("% Dto."));
    // The two systems keep the option in different forms: sales through a yes/no setting,
    // purchases through a text that must be SI.
    const bool porArticulo =
        (CfgSi(QStringLiteral("V_DescuentoPorArticulos")) && cx.EsVentas()) ||
        (cx.EsCompras() && Igual(vb::Trim(Cfg(QStringLiteral("ComprasDescuentoPorArticulo"))), QStringLiteral("SI")));
    if (porArticulo) {
      // Again the new column is paid for by others: 1 + 1 + 3 = 5. In sales with price lists per
      // item as well, the code ends at 15 - 1 - 1 = 13 characters and the description at 29 - 3 -
      // 3 = 23.
      Suma(g, C::Importe, -obj.w(1));
      Suma(g, C::Codigo, -obj.w(1));
      Suma(g, C::Descripcion, -obj.w(3));
      g.SetColWidth(C::PorcDto, obj.w(5));
    }
  }
  // 10. Line total; 11. final total; 12. amounts hidden; 13.
  Columna(g, C::Total, 0, QStringLiteral("Total"));
  if (!stock) {
    Columna(g, C::TotalFinal, obj.w(10), QStringLiteral("TOTAL"));
  } else {
    Columna(g, C::TotalFinal, 0, QString());
  }
  // Outside stock, and without the optional columns, the description goes to w(29) + w(11) +
  // w(10); Total is already 0 and adds nothing. It has to come after the discount step, which
  // still changes the price width.
  if (cx.importesOcultos) PasaAnchos(g, C::Descripcion, {C::Importe, C::Total, C::TotalFinal});
  Ocultas(g, {{C::AuxEsExento, "AuxEsExento"}, {C::AuxPrecioSinIVA, "AuxPrecioSinIVA"}});
  // 14. Internal taxes and fuel tax.
  if (!stock) {
    Columna(g, C::Impuestos, obj.w(10), QStringLiteral("Impuestos"));
    // The column always has its title but is open only for fuel transport.
    Columna(g, C::ITC, CfgSi(QStringLiteral("TransporteCombustibles")) ? obj.w(10) : 0, QStringLiteral("ITC"));
  } else {
    OcultasSinTitulo(g, {C::ITC, C::Impuestos});
  }
  // 15.
  Ocultas(g, {{C::AuxPideSerie, "AuxPideSerie"},
              {C::AuxPidelote, "AuxPidelote"},
              {C::Auxesperecedero, "Auxesperecedero"},
              {C::AuxPideTalle, "AuxPideTalle"},
              {C::AuxPideEquivalencia, "AuxPideEquivalencia"},
              {C::Aux_InsumosPorPorcentaje, "Aux_InsumosPorPorcentaje"},
              {C::MotivoStock, "MotivoStock"},
              {C::ControladoPor, "ControladoPor"}});
  // 16. Lots and series.
  if (Igual(TC, QStringLiteral("DVPE"))) {
    // The width is measured on a text somewhat longer than the title shown.
    Columna(g, C::AuxNroSerie, obj.w(QStringLiteral("Nro. de Serie")), QStringLiteral("Nro. Serie"));
    Columna(g, C::AuxNroLote, obj.w(QStringLiteral("Nro. de Lote")), QStringLiteral("Nro. Lote"));
  } else {
    Ocultas(g, {{C::AuxNroSerie, "AuxNroSerie"}, {C::AuxNroLote, "AuxNroLote"}});
  }
  // 17.
  Ocultas(g, {{C::AuxRestoPorAplicar, "AuxRestoPorAplicar"}});
  // 18. Stock: the amounts give their room to the description, unit and quantity.
  if (stock) {
    // The price may already be 0 here, when step 12 passed its width to the description. Either
    // way the description ends at w(39) + w(11) less 480, so hidden amounts do not change the
    // stock layout.
    Suma(g, C::Descripcion, g.ColWidth(C::Importe) - 480);
    g.SetColWidth(C::Importe, 0);
    g.SetColWidth(C::IVA, 0);
    Suma(g, C::Descripcion, g.ColWidth(C::Total));
    g.SetColWidth(C::Total, 0);
    // Widens the columns by the measured width of the sample text, on top of what step 4 gave
    // them.
    Suma(g, C::UD, obj.w(QStringLiteral("XXXX")));
    Suma(g, C::Cantidad, obj.w(QStringLiteral("XXXXXXX")));
  }
  // 19.
  Ocultas(g, {{C::AuxRubroArticulo, "AuxRubroArticulo"},
              {C::AuxTipoArticulo, "AuxTipoArticulo"},
              {C::AuxListaConIVA, "AuxListaConIVA"},
              {C::AuxPrecioConIVA, "AuxPrecioConIVA"},
              {C::AuxCantidadInsumo, "AuxCantidadInsumo"},
              {C::AuxImporteDescuentoArticulo, "AuxImporteDescuentoArticulo"},
              {C::AuxTipoCoeficiente, "AuxTipoCoeficiente"},
              {C::AuxCoeficiente, "AuxCoeficiente"},
              {C::AuxStockDisponible, "AuxStockDisponible"},
              {C::AuxStockMinimo, "AuxStockMinimo"}});
  // 20. VAT.
  Columna(g, C::IVA, obj.w(10), QStringLiteral("IVA"));
  // Step 20 has just opened the VAT column for every system, undoing the 0 set in step 18, so
  // stock has to close it again.
  if (stock) OcultasSinTitulo(g, {C::IVA, C::Impuestos});
  // 21.
  Ocultas(g, {{C::AuxCpteOrigen, "AuxCpteOrigen"},
              {C::AuxIdCpteOrigen, "AuxIdCpteOrigen"},
              {C::AuxCodigoPercepcion, "AuxCodigoPercepcion"},
              {C::Lote_Origen, "Lote_Origen"},
              {C::Lote_Aduana, "Lote_Aduana"}});
  // 22. Untitled helpers (the titles of step 15 for 49, 64, 71, 89, 90 and 97 go with them).
  OcultasSinTitulo(g, {C::AuxCosto, C::AuxCuentaContable});
  // A range by constants: everything numbered between the two names is hidden and loses its title,
  // so check it when adding a column there.
  OcultasSinTitulo(g, C::AuxIdUnidadBase, C::Auxesperecedero);
  OcultasSinTitulo(g, {C::AuxPideTalle, C::AuxPideEquivalencia, C::Aux_InsumosPorPorcentaje});
  // The second range, with the same dependence on the numbering of the constants.
  OcultasSinTitulo(g, C::ListaPrecios50, C::AuxPresentacion);
  OcultasSinTitulo(g, {C::AuxPideTalle, C::AuxPideEquivalencia, C::Aux_InsumosPorPorcentaje, C::MotivoStock,
                       C::ControladoPor});
  // 23. Packages and supplier code.
  Columna(g, C::AuxCantBL, obj.w(QStringLiteral("XXXXX")), QStringLiteral("Bl/Pq"));
  Columna(g, C::CodProveedor, obj.w(QStringLiteral("XXXXXXXXXXX")), QStringLiteral("Cod.Proveedor"));
  // 24.
  OcultasSinTitulo(g, {C::AuxCantM3, C::AuxCantKG, C::Libre68, C::Libre69, C::IdCpteCargado, C::AuxOrigenesLinea,
                       C::AuxIdUnidadOriginal, C::AuxPuntoMaximo, C::AuxPuntoPedido});
  OcultasSinTitulo(g, C::CopiaDeposito, C::AuxIdFamilia);
  // 25. Measure columns.
  if (!cx.EsVentas() || !ModGlobal::Estado().Maderera) {
    // Only the widths are set; these columns stay without a title unless the measures are in use.
    for (int col : {C::Espesor, C::Ancho, C::UDP, C::ImporteUD}) g.SetColWidth(col, 0);
  } else {
    Columna(g, C::Espesor, obj.w(QStringLiteral("XXXXXXX")), QStringLiteral("Espesor"));
    Columna(g, C::Ancho, obj.w(QStringLiteral("XXXXXXX")), QStringLiteral("Ancho"));
    // The coefficient column, hidden in step 19, is reopened here as the length. This is why the
    // measures come after the steps that hide the helpers.
    Columna(g, C::AuxCoeficiente, obj.w(QStringLiteral("XXXXXXX")), QStringLiteral("Largo"));
    Columna(g, C::UDP, obj.w(QStringLiteral("XXXX")), QStringLiteral("UDP"));
    Columna(g, C::ImporteUD, obj.w(QStringLiteral("XXXXXXXXX")), QStringLiteral("Importe"));
    // The price per unit of measure, titled Importe just above, takes the place of the usual price
    // column, which would otherwise appear beside it under the same title.
    g.SetColWidth(C::Importe, 0);
    // Reuses a column that steps 15 and 22 had hidden, under another title.
    Columna(g, C::ControladoPor, obj.w(10), QStringLiteral("ML/M2"));
  }
  // 26.
  Ocultas(g, {{C::PideMedidas, "PideMedidas"},
              {C::LargoAnt, "LargoAnt"},
              {C::EnComodato, "EnComodato"},
              {C::MKBaseFamilia, "MKBaseFamilia"},
              {C::CodError, "CodError"},
              {C::Moneda, "Moneda"},
              {C::Cotizacion, "Cotizacion"},
              {C::AuxSecuenciaOrigen, "AuxSecuenciaOrigen"},
              {C::AuxRedondeoLinea, "AuxRedondeoLinea"},
              {C::ColorDefault, "ColorDefault"},
              {C::SexoDefault, "SexoDefault"}});
  OcultasSinTitulo(g, {C::AuxOferta, C::AuxUMCB4, C::AuxCantidadOferta2, C::AuxCantidadOferta3, C::AuxStockOferta});
  // 27. Purchase columns.
  const int compra = cx.EsCompras() ? obj.w(10) : 0;
  Columna(g, C::PrecioProveedor, compra, QStringLiteral("Precio Proveedor"));
  Columna(g, C::Descuentos, compra, QStringLiteral("Descuentos"));
  Columna(g, C::Recargos, compra, QStringLiteral("Recargos"));
  Columna(g, C::TotImpInt, compra, QStringLiteral("Tot.Imp.Int"));
  Columna(g, C::TotSinImpInt, compra, QStringLiteral("Tot.Sin Imp.Int"));
  // 28.
  OcultasSinTitulo(g, {C::Libre116});
  // The range ends just before Libre116, which the previous line has already hidden.
  OcultasSinTitulo(g, C::Libre110, C::Libre116 - 1);
  // 29. No column but the code wider than the grid less 400 twips. A grid without a width of
  // its own (not shown yet) caps nothing.
  const int limite = g.Width() - 400;
  // Runs last because earlier steps add widths together. In a grid 9000 wide the limit is 8600, so
  // a description of 10000 is cut to 8600. With a width of 400 or less the limit is not positive
  // and would otherwise shrink or break every column, so nothing is cut.
  if (limite > 0) {
    const int columnas = g.Cols();
    // Starts at 1 to leave the first column, the code, at its own width.
    for (int col = 1; col < columnas; ++col) {
      if (g.ColWidth(col) > limite) g.SetColWidth(col, limite);
    }
  }
  // 30.
  g.Refresh();
  if (txtEdit2) txtEdit2->SetVisible(false);
}

// Lays out the concepts grid. Unlike the two grids before it, it empties the text of its editor
// and does not hide it.
void Grilla3(ui::FlexGrid& g, EditorCelda* txtEdit3, const MedidaTexto& obj, const Contexto& cx) {
  namespace C = ColConceptos;
  if (txtEdit3) txtEdit3->SetText(QString());
  g.Clear();
  g.SetRows(2);
  g.SetCols(C::kColumnas);
  Columna(g, C::Detalle, obj.w(52), QStringLiteral("Detalle"));
  Columna(g, C::ImporteSinIVA, obj.w(8), QStringLiteral("Importe S/Iva"));
  Columna(g, C::Importe, obj.w(8), QStringLiteral("Importe"));
  Columna(g, C::Cuenta, 0, QStringLiteral("Cuenta"));
  g.SetColAlignment(C::Detalle, ui::flexAlignLeftCenter);
  // With hidden amounts the detail takes w(52) + w(8) + w(8).
  if (cx.importesOcultos) PasaAnchos(g, C::Detalle, {C::ImporteSinIVA, C::Importe});
  OcultasSinTitulo(g, {C::IdBonificacion, C::TipoOrigen});
}

// The control grid depends on neither the voucher type nor the settings: it has a fixed number of
// rows and no editor.
void Grilla4(ui::FlexGrid& g, const MedidaTexto& obj) {
  namespace C = ColControl;
  g.Clear();
  g.SetRows(C::kFilas);
  g.SetCols(C::kColumnas);
  Columna(g, C::Descripcion, obj.w(50), QStringLiteral("Descripcion"));
  g.SetColAlignment(C::Descripcion, ui::flexAlignLeftCenter);
  Columna(g, C::CantidadItems, obj.w(15), QStringLiteral("Cantidad ITEM'S"));
  Columna(g, C::Cantidad, obj.w(10), QStringLiteral("Cantidad"));
}

}  // namespace

// The query SistemaDelTipo falls back on when the memo cannot answer. The code is adjusted to four
// characters, and nolock reads without waiting for other users' locks, so data not yet committed
// may be seen.
QString ClsCmnCptes::ConsultaSistemaDelTipo(const QString& TC) {
  const QString codigo = util::ConversorValores::AjustaTexto(vb::Trim(TC), 4);
  return QStringLiteral("SELECT Sistema FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Db().SQLValue(vb::Variant(codigo));
}

// Prepares the four line grids for a voucher type, deleting what they hold, so it has to run
// before a voucher is loaded into them. Any grid may be null and is then skipped, and the first
// three may come without an editor. The system and the options are worked out once and shared by
// the grids, so that they agree with each other.
void ClsCmnCptes::InicializaGrids(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                                  EditorCelda* TxtEdit, EditorCelda* txtEdit2, EditorCelda* txtEdit3,
                                  const MedidaTexto& obj, const QString& TC, ui::FlexGrid* MSFlexGrid4) {
  Contexto cx;
  cx.sistema = SistemaDelTipo(TC);
  cx.depositoPedido = CfgSi(QStringLiteral("PideDepositoEnCptes"));
  // An OP hides its amounts always, an OT only by configuration, and the other types show them.
  if (Igual(TC, QStringLiteral("OP"))) {
    cx.importesOcultos = true;
  } else if (Igual(TC, QStringLiteral("OT"))) {
    cx.importesOcultos = CfgSi(QStringLiteral("NoMostrarImportesEnOT"));
  }
  // Has the last word over the setting read above: these two types do not show the deposit column.
  if (Igual(TC, QStringLiteral("OT")) || Igual(TC, QStringLiteral("PR"))) cx.depositoPedido = false;

  if (MSFlexGrid1) Grilla1(*MSFlexGrid1, TxtEdit, obj, TC, cx);

  QString titulo = Cfg(QStringLiteral("NombreArticulos"));
  // A title made only of blanks counts as not configured.
  if (vb::Trim(titulo).isEmpty()) titulo = QStringLiteral("Codigo");
  cx.tituloArticulo = EnMayusculaInicial(titulo);

  if (MSFlexGrid2) Grilla2(*MSFlexGrid2, txtEdit2, obj, TC, cx, entregadoMostrador_);
  if (MSFlexGrid3) Grilla3(*MSFlexGrid3, txtEdit3, obj, cx);
  if (MSFlexGrid4) Grilla4(*MSFlexGrid4, obj);
}

// ---- Cell editors ---------------------------------------------------------------------------

namespace {

// What the editor needs to know in one column of a grid. The texts are literals that last as long
// as the program, so the pointers need no owner.
struct PropiedadColumna {
  // Position of the column in its grid, counted from 0.
  int columna;
  // Goes to the editor's DataField.
  const char* campo;
  // Goes to the editor's Tag; an empty text means the column has no table.
  const char* tabla;
  // Longest text accepted; 0 sets no limit.
  int largo;
};

// Columns are given as numbers, not through the ColTareas constants, so renumbering those means
// correcting this table by hand.
constexpr PropiedadColumna kTareas[] = {
    {0, "IdTarea", "v_ta_tareas", 4}, {1, "Descripcion", "", 0}, {2, "HorasEstimadas", "", 0},
    {3, "ValorHora", "", 0},          {4, "Total", "", 0},
};

// The same dependence on ColArticulos. Numbers missing from the list, such as 9, 19 and 20, are
// columns whose editor gets no field, limit or table.
constexpr PropiedadColumna kArticulos[] = {
    {0, "IdArticulo", "v_ma_articulos", 35},
    {1, "Descripcion", "", 50},
    {2, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
    {3, "Espesor", "", 0},
    {4, "Ancho", "", 0},
    {5, "IdUnidad", "V_TA_UNIDAD", 4},
    {6, "IdDepositoArt", "V_TA_DEPOSITO", 4},
    {7, "ImporteLista", "", 0},
    {8, "Cantidad", "", 0},
    {10, "Largo", "", 0},
    {11, "IdUnidadEquiv", "V_TA_UNIDAD", 4},
    {12, "CantidadEquiv", "", 0},
    {13, "ProcDtoArticuloRenglon", "", 0},
    {14, "PorcDtoArticulo", "", 0},
    {15, "Ud_Pr", "V_TA_UNIDAD", 4},
    {16, "Importe_Ud", "", 0},
    {17, "ArtImporte", "", 0},
    {18, "Total", "", 0},
    {21, "TotalFinal", "", 0},
    {36, "TasaIVA", "", 0},
    {43, "Impuestos", "", 0},
    {96, "ITC", "", 0},
    {122, "porcentaje_cantidad", "", 0},
};

// The first row's table text carries a qualifier after the slash, and it is handed to the Tag
// whole.
constexpr PropiedadColumna kConceptos[] = {
    {0, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
    {1, "OCImporteSinIva", "", 0},
    {2, "OCImporte", "", 0},
};

// Takes the size from the array itself, so a table can grow without a count to maintain. The first
// row with the column wins, and a column not listed gives null, which the caller must expect.
template <std::size_t N>
const PropiedadColumna* Busca(const PropiedadColumna (&tabla)[N], std::int32_t columna) {
  for (const PropiedadColumna& p : tabla) {
    if (p.columna == columna) return &p;
  }
  return nullptr;
}

}  // namespace

// Chooses the table by the name of the editor control, so renaming a control on a form cuts it off
// from its properties. For example, TxtEdit2 in column 5 gets the field IdUnidad, a limit of 4 and
// the table V_TA_UNIDAD; column 9 gets nothing.
void ClsCmnCptes::TextPropiedades(EditorCelda& Texto, std::int32_t Columna) {
  // A column without properties leaves the editor without field, limit or table. Each property
  // is set once, to its final value: emptied first and set again, the editor would only be
  // written twice (on every cell entered).
  const QString nombre = vb::Trim(Texto.Name());
  const PropiedadColumna* p = nullptr;
  if (Igual(nombre, QStringLiteral("TxtEdit"))) {
    p = Busca(kTareas, Columna);
  } else if (util::ConversorValores::EstaEnLista(nombre, {QStringLiteral("TxtEdit2"), QStringLiteral("TXTAUX1"),
                                                          QStringLiteral("TXTAUX2"), QStringLiteral("TXTAUX3")})) {
    p = Busca(kArticulos, Columna);
  } else if (Igual(nombre, QStringLiteral("TxtEdit3"))) {
    p = Busca(kConceptos, Columna);
  }
  // A null p empties all three, so nothing of the previously edited cell stays in the editor. This
  // covers both an unlisted column and an unknown control name.
  Texto.SetDataField(p ? QString::fromUtf8(p->campo) : QString());
  Texto.SetMaxLength(p ? p->largo : 0);
  Texto.SetTag(p ? QString::fromUtf8(p->tabla) : QString());
}

// Shows or hides one column after the layout is done. The column comes back with a fixed width of
// 1000, not the one InicializaGrids had given it.
void ClsCmnCptes::SetColVisible(ui::FlexGrid& grd, std::int16_t ColIndex, bool Visible, double /*anchoChars*/,
                                const MedidaTexto* /*obj*/) {
  // Every error is ignored: a column outside the grid leaves it unchanged, and the repainting
  // is turned on again whatever happened.
  data::IgnoraErrores([&] { grd.SetRedraw(false); });
  // Wrapped separately from the two repaint calls, so that an error here cannot skip the one that
  // follows.
  data::IgnoraErrores([&] { grd.SetColWidth(ColIndex, Visible ? 1000 : 0); });
  data::IgnoraErrores([&] { grd.SetRedraw(true); });
}

}  // namespace voucher
