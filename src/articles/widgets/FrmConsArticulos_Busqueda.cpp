// FrmConsArticulos: the article search and its result list, the rubro and family trees, the
// quick, filtered and bar-code searches.
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <QFile>
#include <QPixmap>

#include "articles/ConsultaArticulos.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

const QColor kAzulElegido(0, 0, 128);

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// The common error dialog's answer as the step to take next.
data::Manejador ManejadorDe(const QString& rutina, bool* abandona = nullptr) {
  // Only the answer that maps to Salir touches the flag; any other leaves the caller's value as it
  // was. The lambda keeps the bare pointer, so the flag has to outlive the steps that use the
  // handler.
  return [rutina, abandona](const data::ErrorCapturado& e, int) {
    const data::Tras t = data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, rutina));
    if (t == data::Tras::Salir && abandona) *abandona = true;
    return t;
  };
}

// The last field of the row named `nombre` (a price-list search returns the list's price columns
// after the article view's own, under the same names), -1 when none.
int UltimoCampo(ado::Recordset& rs, const QString& nombre) {
  int r = -1;
  // The scan runs to the end without a break, which is what makes the last match win: with ConIva
  // at fields 3 and 20 the result is 20.
  for (int i = 0; i < rs.Fields().Count(); ++i) {
    if (rs.Fields(i).Name().compare(nombre, Qt::CaseInsensitive) == 0) r = i;
  }
  return r;
}

// A column that UltimoCampo did not find (-1) reads as empty text, so its cell stays blank and no
// field is asked for at -1.
QString Texto(ado::Recordset& rs, int campo) { return campo < 0 ? QString() : util::TextoCampo(rs.Fields(campo).Value()); }

QString Quita(const QString& t) { return t.trimmed(); }

}  // namespace

// ---------------------------------------------------------------- result list

void FrmConsArticulos::Encolumnar(int) {
  // The search type is ignored: the same eleven columns are built for every search, and
  // LeeFilaBusqueda decides which of them get text. The order of the titles is a contract with its
  // FijaSubItem calls, where sub-item 3 is the price and 10 the stock. The price title takes the
  // class typed at this moment.
  data::CorrerPasos({[&] {
                      ListView1->LimpiaFilas();
                      ListView1->LimpiaColumnas();
                      const QString titulos[] = {QStringLiteral("Código"),
                                                 QStringLiteral("Descripción"),
                                                 QString(),
                                                 QStringLiteral("Precio ") + Campo(QStringLiteral("CLASE"))->text(),
                                                 QStringLiteral("Marca"),
                                                 QStringLiteral("Rubro"),
                                                 QStringLiteral("Familia"),
                                                 QStringLiteral("Proveedor"),
                                                 QStringLiteral("Cantidad seleccionada "),
                                                 QStringLiteral("Fh Ultimo Costo"),
                                                 QStringLiteral("Stock")};
                      // The width of 1000 is provisional; the next call replaces it, measuring
                      // titles alone because the list has no rows yet.
                      for (const QString& t : titulos) ListView1->AgregaColumna(t, 1000);
                      AjustaAnchoColumnasLista();
                      return true;
                    }},
                    ManejadorDe(QStringLiteral("Encolumnar")));
}

void FrmConsArticulos::AjustaAnchoColumnasLista() {
  // One share per column, in the order of the titles in Encolumnar; the two lists have to change
  // together. The shares add up to 0.98. The untitled third column has share 0, skips the
  // measuring below and ends with width 0.
  static const double fracciones[] = {0.1, 0.22, 0, 0.05, 0.07, 0.1, 0.1, 0.1, 0.1, 0.1, 0.04};
  const double ancho = SSTab2->width() * ui::kTwipsPorPixel;
  // Each column takes its share of the list's width, and more when its title or one of its
  // values needs it (up to two fifths of the list): a value is never cut to "…" by a share too
  // small for it; the list scrolls sideways when the columns together are wider.
  QFont negrita = ListView1->font();
  // Rows of articles already chosen are written in bold, so values are measured in bold to fit
  // either way.
  negrita.setBold(true);
  const QFontMetrics letraNegrita(negrita);
  const QFontMetrics titulo(ListView1->header()->font());
  const int margen = 2 * ListView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListView1) + 12;
  for (int c = 1; c <= 11 && c <= ListView1->CantidadColumnas(); ++c) {
    double twips = ancho * fracciones[c - 1];
    if (fracciones[c - 1] > 0) {
      int pixeles = titulo.horizontalAdvance(ListView1->TextoColumna(c)) + margen + 8;
      for (int f = 1; f <= ListView1->CantidadFilas(); ++f) {
        const QString texto = ListView1->Celda(f, c).trimmed();
        if (texto.isEmpty()) continue;
        pixeles = std::max(pixeles, letraNegrita.horizontalAdvance(texto) + margen);
      }
      if (c == 1 && !ImageArticulos.isEmpty()) pixeles += ListView1->iconSize().width() + 4;
      // Text is measured in pixels and the column set in twips, hence the conversion. In a list
      // 10000 twips wide the price column has a share of 500: a value needing 900 gets 900, and
      // one needing 5000 stops at 4000. The cap limits only the measured need, never the share
      // itself.
      twips = std::max(twips, std::min(static_cast<double>(pixeles) * ui::kTwipsPorPixel, ancho * 0.4));
    }
    ListView1->FijaAnchoColumna(c, twips);
  }
}

// Walks the keys one by one because the comparison ignores case, which a direct key lookup would
// not do.
bool FrmConsArticulos::existeEnImage(const QString& Key) const {
  for (auto it = ImageArticulos.cbegin(); it != ImageArticulos.cend(); ++it) {
    if (it.key().compare(Key, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Shared by the trees, the text searches and the bar code. With Busqueda the condition in Where is
// used; without it the condition comes from the rubro, type, family and supplier codes.
// RepetirUltimaConsulta runs the stored statements of the last search in place of the ones built
// here.
void FrmConsArticulos::cargarArticulos(const QString& Rubro, const QString& Tipo, const QString& Familia,
                                       const QString& Proveedor, QString Where, bool Busqueda, bool RepetirUltimaConsulta) {
  // A search lets window events run between rows; a second one asked meanwhile is not started.
  if (buscando_ || cerrando_) return;
  // Set before anything that can run window events. Each return after this line has to clear it
  // again, or no later search would start.
  buscando_ = true;
  cancelado_ = false;
  data::DB_Dll& db = Db();
  const QString carpeta = ModGlobal::Cfg(QStringLiteral("RUTAIMAGENES")).trimmed();
  const bool catalogo = chkImagenes->isChecked();
  SSTab2->SetTab(0);
  // A repeat with nothing to repeat leaves before Encolumnar, so the rows on screen are kept.
  if (RepetirUltimaConsulta && UltimaConsulta.isEmpty()) {
    buscando_ = false;
    return;
  }
  // Text passed by a caller that is not searching is dropped before the tree filters are added.
  if (!Busqueda) Where.clear();
  int tipo = AgregaFiltrosArbol(db, Where, Rubro, Tipo, Familia, Proveedor);
  // Type 5 fills all the group columns. Text searches get it, and so does a click in the family
  // tree, since the family is not part of this test; a click on a rubro keeps the type returned by
  // AgregaFiltrosArbol.
  if (Busqueda || (Tipo.trimmed().isEmpty() && Rubro.trimmed().isEmpty() && Proveedor.trimmed().isEmpty())) tipo = 5;
  Encolumnar(tipo);
  data::Cartel& cartel = ModGlobal::Estado().CartelProceso();
  cartel.CartelInicio(QStringLiteral("Cargando Articulos"), true);
  bool cancelado = false;
  cartel.CartelMostrar(cancelado, QStringLiteral("Buscando..Espere por favor..."));

  PedidoBusqueda p;
  p.Where = Where;
  p.Lista = Campo(QStringLiteral("LISTA"))->text();
  p.Top = LimiteBusqueda(ModGlobal::Estado().TopDefault);
  p.ListasCompras = pListasCompras;
  p.EsCompras = EsCompras;
  p.EsVentas = EsVentas;
  // ConsultaActual and lectura come from the same request and form a pair. They are replaced
  // together on a repeat and stored together at the end, so a change to one has to reach the
  // other.
  ConsultaActual = ConsultaBusqueda(db, p);
  // What runs is the search with each article's stock read in the same statement.
  QString lectura = LecturaBusqueda(db, p);
  if (RepetirUltimaConsulta) {
    ConsultaActual = UltimaConsulta;
    lectura = UltimaLectura;
  }
  const bool conLista = !p.Lista.trimmed().isEmpty();

  ado::Recordset rs;
  bool abandona = false;
  // The first step answers false for a closed or empty recordset, a state in which the second
  // would have no row to read. The list then shows its titles alone, as Encolumnar left it.
  data::CorrerPasos(
      {[&] {
         db.AbrirRecordset(lectura, rs);
         return rs.State() != ado::adStateClosed && !rs.Eof();
       },
       [&] {
         // Has to be set before LeeFilaBusqueda, which looks for the price field under this name.
         jPrecio = ColumnaPrecio(Campo(QStringLiteral("CLASE"))->text());
         if (catalogo) {
           const int iCodigo = UltimoCampo(rs, QStringLiteral("IdArticulo"));
           // With images on, the whole result is walked once before any row is listed, so each
           // icon is ready when its row is added. An image already held is not loaded again, and a
           // file that is absent or cannot be decoded leaves the article without an icon.
           for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
             const QString c = Texto(rs, iCodigo).trimmed();
             const QString archivo = util::RutaMiniatura(util::CarpetaImagenes(carpeta), c, 3);
             const QString clave = QStringLiteral("ART_") + c;
             if (!archivo.isEmpty() && QFile::exists(archivo) && !existeEnImage(clave)) {
               const QPixmap px(archivo);
               if (!px.isNull()) ImageArticulos.insert(clave, QIcon(px));
             }
           }
           // The image pass ends at Eof; without going back, LeeFilaBusqueda would find no rows
           // and the list would stay empty.
           rs.MoveFirst();
         }
         LeeFilaBusqueda(rs, tipo, conLista, catalogo);
         return true;
       }},
      [&](const data::ErrorCapturado& e, int) {
        // The notice is closed before the error dialog opens. It is closed again after the steps,
        // so on this path the call happens twice.
        cartel.CartelCerrar();
        const data::Tras t = data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("CargarArticulos")));
        if (t == data::Tras::Salir) abandona = true;
        return t;
      });
  cartel.CartelCerrar();
  db.CierraRecordset(rs);
  // When the operator leaves after an error, the previous pair of statements remains the one to
  // repeat. A search that found nothing or was cancelled midway does become the last one.
  if (!abandona) {
    UltimaConsulta = ConsultaActual;
    UltimaLectura = lectura;
  }
  buscando_ = false;
}

// Reads from the current row to the end of the recordset, not a single row. It needs jPrecio set
// and rs placed on the first row. tipo tells how many group columns get text: 3 fills brand and
// rubro and leaves family and supplier blank.
void FrmConsArticulos::LeeFilaBusqueda(ado::Recordset& rs, int tipo, bool conLista, bool catalogo) {
  const auto campo = [&](const char* n) { return UltimoCampo(rs, QString::fromLatin1(n)); };
  // Field positions are looked up once here, so the search by name is not repeated for every row.
  const int iCodigo = campo("IdArticulo"), iDesc = campo("Descripcion"), iPres = campo("Presentacion"),
            iPrecio = UltimoCampo(rs, jPrecio), iConIva = campo("ConIva"), iTipo = campo("idTipo"), iDTipo = campo("DescrTipo"),
            iRubro = campo("idRubro"), iDRubro = campo("DescrRubros"), iFam = campo("IdFamilia"),
            iDFam = campo("DescrFamilia"), iFh = campo("fhultimocosto"), iStock = campo(kColumnaStock);
  const int iProv = pListasCompras ? campo("Proveedor") : campo("CuentaProveedor");
  const int iNProv = pListasCompras ? campo("razon_social") : campo("NombreProveedor");
  // The price is the one field the list cannot do without; other missing fields just leave blanks.
  // The error is raised before painting is switched off, so it cannot leave the list frozen.
  if (iPrecio < 0) vb::Raise(3265);
  data::Cartel& cartel = ModGlobal::Estado().CartelProceso();
  ListView1->setUpdatesEnabled(false);
  // Stays invalid until its first start, and the loop uses that to recognise the first row.
  QElapsedTimer turno;
  while (!rs.Eof()) {
    const QString codigo = Texto(rs, iCodigo).trimmed();
    const int fila = ListView1->AgregaFila(codigo);
    const bool elegido = ExisteEnBorrador(codigo);
    if (catalogo) {
      if (ImageArticulos.contains(QStringLiteral("ART_") + codigo))
        ListView1->topLevelItem(fila - 1)->setIcon(0, ImageArticulos.value(QStringLiteral("ART_") + codigo));
    }
    ListView1->FijaSubItem(fila, 1, Quita(Texto(rs, iDesc)) + QStringLiteral(" (") + Quita(Texto(rs, iPres)) + QStringLiteral(")"));
    const vb::Variant vp = rs.Fields(iPrecio).Value();
    // A Null price counts as zero and still goes through the surcharge of the sale condition.
    vb::Currency precio = vp.IsNull() ? vb::Currency() : vb::CCur(vp);
    precio = PrecioConRecargo(precio, RecargoCondicionVenta);
    QString textoPrecio = util::AlineaDerecha(
        util::TextoCampo(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(precio)), vb::Variant(ModGlobal::kDecimalesConfigurados), 0)), 10);
    // The tax mark appears only when a price list is in use and the row's ConIva is neither Null
    // nor zero. It is added after the alignment, so it is not counted in the width of 10.
    if (conLista && iConIva >= 0) {
      const vb::Variant ci = rs.Fields(iConIva).Value();
      if (!ci.IsNull() && vb::CDbl(ci) != 0) textoPrecio += QStringLiteral(" c/iva");
    }
    ListView1->FijaSubItem(fila, 3, textoPrecio);
    if (tipo >= 2) ListView1->FijaSubItem(fila, 4, Texto(rs, iTipo) + QLatin1Char('-') + Texto(rs, iDTipo));
    if (tipo >= 3) ListView1->FijaSubItem(fila, 5, Texto(rs, iRubro) + QLatin1Char('-') + Texto(rs, iDRubro));
    if (tipo >= 4) ListView1->FijaSubItem(fila, 6, Texto(rs, iFam) + QLatin1Char('-') + Texto(rs, iDFam));
    if (tipo >= 5) ListView1->FijaSubItem(fila, 7, Texto(rs, iProv) + QLatin1Char('-') + Texto(rs, iNProv));
    if (elegido) {
      for (int c = 1; c <= 8; ++c) {
        ListView1->FijaNegrita(fila, c, true);
        if (c >= 2) ListView1->FijaColor(fila, c, kAzulElegido);
      }
      // Row 0 of the grid is passed over. The first row with the same code, ignoring case,
      // supplies the quantity; later rows with that code are not added to it.
      for (int r = 1; r < MSFlexGrid2->Rows(); ++r) {
        if (MSFlexGrid2->TextMatrix(r, 0).trimmed().compare(codigo, Qt::CaseInsensitive) == 0) {
          ListView1->FijaSubItem(fila, 8, MSFlexGrid2->TextMatrix(r, 8));
          break;
        }
      }
    }
    ListView1->FijaSubItem(fila, 9, Texto(rs, iFh));
    // An article without stock rows shows no stock.
    const vb::Variant stock = iStock < 0 ? vb::Variant() : rs.Fields(iStock).Value();
    // A stock of zero is written as 0, and only Null or empty leaves the cell blank. The format
    // drops trailing zeros: 12.50 shows as 12.5.
    if (!stock.IsNull() && !stock.IsEmpty()) ListView1->FijaSubItem(fila, 10, QString::number(vb::CDbl(stock), 'g', 15));
    rs.MoveNext();
    // The notice shows the next row's code and the operator's cancel is read, and pending events
    // run, after the first row and then every few hundredths of a second: the notice and the
    // window stay responsive without drawing them again at every row, and the list shows the
    // rows listed so far.
    if (!turno.isValid() || turno.elapsed() >= 40 || rs.Eof()) {
      bool cancelado = false;
      cartel.CartelMostrar(cancelado, rs.Eof() ? QString() : Texto(rs, iCodigo).trimmed());
      // Leaves with painting still off; the lines after the loop switch it on again for every way
      // out.
      if (cancelado || cancelado_) break;
      if (rs.Eof()) {
        // The list is painted once, as the search leaves it.
        ui::DoEvents();
      } else {
        ListView1->setUpdatesEnabled(true);
        // The first rows are painted as soon as they are listed.
        if (!turno.isValid()) ListView1->viewport()->repaint();
        ui::DoEvents();
        ListView1->setUpdatesEnabled(false);
      }
      // Started after the events have run, so the time they took is not counted in the next 40 ms.
      turno.start();
    }
    // cancelado_ can change while DoEvents runs, so it is read again before another row is
    // touched.
    if (cancelado_) break;
  }
  // Widths are measured again now that the values are listed, and before painting returns, so the
  // columns are not seen moving.
  AjustaAnchoColumnasLista();
  ListView1->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- trees

void FrmConsArticulos::CargarRubros() {
  // Builds the tree from sorted rows, adding a node each time a code differs from the previous
  // row's. Keys hold the whole path: rubro 01, type 02 and supplier 77 give D|01|, D|01|02| and
  // D|01|02|77|. TreeView1_NodeClick takes its filters back from that key.
  TreeView1->Limpia();
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  // The grouping below depends on this order. The purchases query sorts by family before supplier,
  // so a supplier can come back under the same type after others; its second node has a key
  // already in use, which the handler lets pass.
  const QString sql = pListasCompras ? QStringLiteral("SELECT * FROM V_ConsultaDeRubroTipoProveedor ORDER BY IDRubro,IdTipo,idfamilia,Proveedor")
                                     : QStringLiteral("SELECT * FROM VT_RubroTipoDescripciones  ORDER BY IDRubro,IdTipo");
  // Blank codes and any spelling of null become the one text NULL, which the node titles compare
  // exactly. The result is never empty, so it always differs from a cleared previous code.
  const auto codigo = [](const QString& v) { return v.trimmed().isEmpty() || v.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL") : v.trimmed(); };
  // A node whose key exists already, a type mismatch or a missing object is passed over.
  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    if (e.numero == 35602 || e.numero == 13 || e.numero == 91) return data::Tras::Seguir;
    return data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("CargarRubros")));
  };
  bool vacio = false;
  data::CorrerPasos({[&] {
                      db.AbrirRecordset(sql, rs);
                      vacio = rs.State() == ado::adStateClosed || rs.Eof();
                      return !vacio;
                    }},
                    manejador);
  if (vacio) return;
  // The root goes first because each rubro node names D| as its parent.
  data::CorrerPaso([&] { TreeView1->AgregaNodo(QString(), QStringLiteral("D|"), QStringLiteral("(Todos)")); TreeView1->Expandir(QStringLiteral("D|"), true); return true; }, manejador);
  QString antR, antT, antP;
  const int iR = UltimoCampo(rs, QStringLiteral("idRubro")), iT = UltimoCampo(rs, QStringLiteral("idTipo")),
            iDR = UltimoCampo(rs, QStringLiteral("DescrRubros")), iDT = UltimoCampo(rs, QStringLiteral("DescrTipo")),
            iP = UltimoCampo(rs, QStringLiteral("Proveedor")), iRS = UltimoCampo(rs, QStringLiteral("razon_social"));
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString R = codigo(Texto(rs, iR)), T = codigo(Texto(rs, iT)), P = pListasCompras ? codigo(Texto(rs, iP)) : QString();
    const QString kR = QStringLiteral("D|") + R + QLatin1Char('|'), kT = kR + T + QLatin1Char('|');
    if (R.compare(antR, Qt::CaseInsensitive) != 0) {
      // Forgetting the lower levels gives a repeated code its own node under the new parent. With
      // rows 01/05 and 02/05, type 05 would otherwise look unchanged on the second row and
      // D|02|05| would be missing.
      antT.clear();
      antP.clear();
      // Each node is added in its own step, so an error the handler passes over costs that node
      // and the loop goes on.
      data::CorrerPaso([&] { TreeView1->AgregaNodo(QStringLiteral("D|"), kR, R == QLatin1String("NULL") ? QStringLiteral("(Sin Rubro Asociado)") : R + QLatin1Char('-') + Texto(rs, iDR)); return true; }, manejador);
    }
    if (T.compare(antT, Qt::CaseInsensitive) != 0) {
      antP.clear();
      data::CorrerPaso([&] { TreeView1->AgregaNodo(kR, kT, T == QLatin1String("NULL") ? QStringLiteral("(Sin Marca Asociada)") : T + QLatin1Char('-') + Texto(rs, iDT)); return true; }, manejador);
    }
    if (pListasCompras && P.compare(antP, Qt::CaseInsensitive) != 0) {
      data::CorrerPaso([&] { TreeView1->AgregaNodo(kT, kT + P + QLatin1Char('|'), P == QLatin1String("NULL") ? QStringLiteral("(Sin Proveedor Asociado)") : P + QLatin1Char('-') + Texto(rs, iRS)); return true; }, manejador);
    }
    antR = R;
    antT = T;
    antP = P;
  }
  db.CierraRecordset(rs);
}

// Keys are the letter A followed by the family code, and the root is A alone. All rows are read
// into two parallel lists first, because PadresFamilias works out the parents from the complete
// set of keys.
void FrmConsArticulos::CargarFamilias() {
  TreeView2->Limpia();
  TreeView2->AgregaNodo(QString(), QStringLiteral("A"), QStringLiteral("(Todas)"));
  TreeView2->Expandir(QStringLiteral("A"), true);
  TreeView2->Seleccionar(QStringLiteral("A"));
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  QStringList claves, textos;
  data::CorrerPasos({[&] {
                      db.AbrirRecordset(QStringLiteral("SELECT * FROM v_ta_familias ORDER BY IDFAMILIA"), rs);
                      if (rs.State() == ado::adStateClosed) return false;
                      for (; !rs.Eof(); rs.MoveNext()) {
                        // Fields are taken by position: 0 is the code and 1 the description, so
                        // the column order of the view matters.
                        const QString c = Texto(rs, 0);
                        if (c.isEmpty()) {
                          claves << QStringLiteral("ANULL");
                          textos << QStringLiteral("(Sin Familia Asociada)");
                        } else {
                          claves << QStringLiteral("A") + c;
                          textos << c + QStringLiteral(" - ") + Texto(rs, 1);
                        }
                      }
                      return true;
                    }},
                    ManejadorDe(QStringLiteral("CargarFamilias")));
  db.CierraRecordset(rs);
  const QStringList padres = PadresFamilias(claves);
  for (int i = 0; i < claves.size(); ++i) {
    // A node whose key exists already is skipped.
    if (TreeView2->Existe(claves[i]) || !TreeView2->Existe(padres[i])) continue;
    TreeView2->AgregaNodo(padres[i], claves[i], textos[i]);
  }
}

void FrmConsArticulos::TreeView1_NodeClick(const QString& clave) {
  QString rubro, tipo, familia, proveedor;
  ExtraeRubroTipoProveedor(clave, rubro, tipo, familia, proveedor);
  cargarArticulos(rubro, tipo, QString(), proveedor, QString(), false, false);
  ListView1->setFocus();
}

void FrmConsArticulos::TreeView2_NodeClick(const QString& clave) {
  // Dropping the leading A leaves the family code: A0102 gives 0102, ANULL gives NULL, and the
  // root gives empty text, which means no family is asked for.
  cargarArticulos(QString(), QString(), clave.mid(1), QString(), QString(), false, false);
}

// ---------------------------------------------------------------- text searches

void FrmConsArticulos::CmdAceptarBusqueda_Click() {
  // Blank text starts no search and leaves the list as it is, but the box is still cleared and the
  // focus still moves to the list.
  if (!TxtBusqueda->text().trimmed().isEmpty()) {
    const QString where = CondicionRapida(Db(), TxtBusqueda->text(), OptSearch[1]->isChecked());
    cargarArticulos(QString(), QString(), QString(), QString(), where, true, false);
  }
  TxtBusqueda->clear();
  ListView1->setFocus();
}

void FrmConsArticulos::CmdBuscar_Click() {
  QLineEdit* clase = Campo(QStringLiteral("CLASE"));
  // Val keeps the leading number, so 3x becomes 3 and text without one becomes 0. The result is
  // written back because Encolumnar and the choice of price column read the class from this field
  // again.
  const double valor = vb::Val(clase->text());
  clase->setText(QString::number(valor, 'g', 15));
  // A class above 5 stops here with a message, before the list is touched; 5 itself is accepted.
  if (valor > 5) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Clase de Precio incorrecta!"), ui::vbOKOnly, ModGlobal::NombreEjecutable());
    return;
  }
  const QString proveedor = pListasCompras ? QStringLiteral(" Razon_Social like '") : QStringLiteral(" NombreProveedor like '");
  // Each prefix ends inside an open quote, so CondicionFiltros has to supply the value and the
  // closing quote. The supplier name sits in a different column for purchase lists, hence the
  // separate prefix.
  const QVector<Filtro> filtros = {
      {QStringLiteral(" VT_RubroTipoArtDesc.IdArticulo like '"), Campo(QStringLiteral("Codigo"))->text()},
      {QStringLiteral(" Descripcion like '"), Campo(QStringLiteral("DescripcionArticulo"))->text()},
      {QStringLiteral(" DescrRubros like '"), Campo(QStringLiteral("DescripcionRubro"))->text()},
      {QStringLiteral(" DescrTipo like '"), Campo(QStringLiteral("DescripcionTipo"))->text()},
      {QStringLiteral(" DescrFamilia like '"), Campo(QStringLiteral("DescripcionFamilia"))->text()},
      {QStringLiteral(" CodigoArtProveedor like '"), Campo(QStringLiteral("CodigoArtProveedor"))->text()},
      {proveedor, Campo(QStringLiteral("NombreProveedor"))->text()},
  };
  cargarArticulos(QString(), QString(), QString(), QString(), CondicionFiltros(Db(), filtros, OptSearch[1]->isChecked()), true, false);
  ListView1->setFocus();
}

void FrmConsArticulos::TxtBarCode_KeyPress(int KeyAscii) {
  // Only Enter (13) starts the search; other keys, and Enter on a blank box, do nothing here.
  if (KeyAscii != 13 || TxtBarCode->text().trimmed().isEmpty()) return;
  // Bar codes are stored as read (the article lookup also finds them in the code form).
  const QString leido = TxtBarCode->text().trimmed();
  const QString codigo = util::CodigoSQL(leido, 25);
  // When the code form equals the text read, one comparison is enough. When they differ, both are
  // asked for, so an article stored under either one is found.
  const QString condicion = codigo == leido ? QStringLiteral("   codigobarra = ") + Db().SQLValue(codigo)
                                            : QStringLiteral("   codigobarra IN (") + Db().SQLValue(codigo) + QStringLiteral(", ") +
                                                  Db().SQLValue(leido) + QStringLiteral(")");
  cargarArticulos(QString(), QString(), QString(), QString(), condicion, true, false);
}

}  // namespace articles
