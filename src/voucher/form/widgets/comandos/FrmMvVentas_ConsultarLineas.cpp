// The lookup command (F5) of FrmMvVentas on the line controls: the cell editors of the three
// grids, the quick-entry code box and the brand panel. The lookup is chosen by the Tag the
// control carries for its column; the chosen value is written into the control and confirmed
// with Enter through the control's own key handler, so that the field validation follows as if
// typed. A multiple selection of articles inserts one line per chosen code through the article
// editor (the line-injection road). Every value reaches SQL through the literal builder.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/ConsultaLike.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/PanelMarca.h"

namespace voucher {

namespace {

// Runs a lookup on behalf of a line editor, then lets that editor's own key handler validate the
// chosen value. The two brand lookups and the multiple article selection do their own writing and
// leave early; the other lookups only fill one value, which the common tail writes back and
// confirms. State is shared through the lookup engine object, which carries settings in and
// results out, and through the flags of Comprobante, which can block a lookup or report a refused
// code. The result tells CmdConsultar whether the control was dealt with here.
constexpr int kEnter = 13;

using vb::IgualSinBlancos;

}  // namespace

bool FrmMvVentas::ConsultarLineas(QLineEdit* Control) {
  if (!Control) return false;
  const bool esLinea = Control == TxtEdit || Control == txtEdit2 || Control == txtEdit3 || Control == TxtAux1 ||
                       Control == TxtMarca_Nombre || Control == TxtMarca_CodArtProv;
  // False hands the control back to CmdConsultar, which then goes on with the header lookups for
  // the same Tag.
  if (!esLinea) return false;
  // Any failure ends the command; what was written stays.
  data::IgnoraErrores([&] {
    data::DB_Dll& db = maestros::Principal();
    // Can be null. Each branch that uses it tests it first and either leaves or goes on with an
    // empty value.
    maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
    const QString clave = vb::Trim(Control->property("Tag").toString());
    const bool porCodigo = Inicio.ConsultaPorCodigo;

    // ---- the brand panel writes its own boxes
    if (IgualSinBlancos(clave, "Marca")) {
      const QString elegido =
          motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(
                      QStringLiteral("SELECT DESCRIPCION, IDTIPO FROM V_TA_TIPOARTICULO ORDER BY DESCRIPCION"),
                      QStringLiteral("DESCRIPCION"), false)))
                : QString();
      // Written even when nothing was chosen: the brand box is then emptied and the Enter below is
      // still sent.
      TxtMarca_Nombre->setText(elegido);
      int enter = kEnter;
      Marca().TxtMarca_Nombre_KeyDown(enter, 0);
      return;
    }
    if (IgualSinBlancos(clave, "ArticuloMarca")) {
      QString tabla = QStringLiteral("Stk_MA_Articulos"), texto = Control->text(), valor;
      ModGlobal::SubConsultaLike(tabla, texto, valor, 0, porCodigo,
                                 QStringLiteral("DescMarca = ") + db.SQLValue(TxtMarca_Nombre->text()));
      // The engine's returned value replaces whatever the call left in valor. Without a choice the
      // branch ends here, with both brand boxes unchanged.
      valor = vb::Trim(vb::CStr(lookup::Lib_ClsCons3::Actual().ValorDevuelto));
      if (valor.isEmpty()) return;
      bool porBarra = false;
      QString descripcion, udBase, lote;
      double cantidad = 0;
      vb::Currency importe;
      std::int16_t modo = 1;
      // The article's record is read from RsBusqueda only when the code is found. Otherwise the
      // boxes keep their text, and the Enter below is sent all the same.
      if (ModGlobal::ExisteArticulo(valor, &RsBusqueda, true, porBarra, descripcion, QString(), udBase, QString(), cantidad,
                                   importe, lote, Comprobante.TCActual, modo)) {
        TxtMarca_CodArtProv->setText(util::TextoCampo(RsBusqueda.Fields(QStringLiteral("CodigoArtProveedor")).Value()));
        if (LblDescArticulo) LblDescArticulo->setText(util::TextoCampo(RsBusqueda.Fields(QStringLiteral("Descripcion")).Value()));
      }
      int enter = kEnter;
      Marca().TxtMarca_CodArtProv_KeyDown(enter, 0);
      return;
    }
    if (clave.isEmpty()) return;

    QString valor;
    const QString deposito = util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("iddeposito"))), 4);
    if (IgualSinBlancos(clave, "v_ma_articulos")) {
      if (Comprobante.CargadoDesdeOrigen) return;
      QString filtroLista;
      const QString lista = vb::Trim(TextoCampo(QStringLiteral("IdLista")));
      if (!lista.isEmpty()) {
        // Supplier returns and spare-parts shipments look in price lists of type C, all other
        // vouchers in type V. An empty list code leaves the filter empty, so articles are not
        // limited by list.
        const bool compra = Inicio.EsDevolucionProveedores || Inicio.EsEnvioRepuesto;
        filtroLista = QStringLiteral("v_ma_precios.Idlista = ") + db.SQLValue(util::CodigoSQL(lista, 4)) +
                      QStringLiteral(" and v_ma_precios.TipoLista = ") + db.SQLValue(compra ? QStringLiteral("C") : QStringLiteral("V"));
      }
      QString fuente = QStringLiteral("Stk_MA_Articulos");
      if (!Inicio.MostrarStockEnConsultas) {
        // Unticked before stockDeposito is read below, so with stock display off the warehouse
        // condition drops out of the lookup as well.
        if (ChkStockDeposito) ChkStockDeposito->setChecked(false);
        fuente = QStringLiteral("V_MA_Articulos");
      }
      // An empty Tag becomes NM. That mode has no branch of its own and takes the last one, as
      // does any value other than MP or CT.
      if (TBarTipoConsulta && vb::Trim(TBarTipoConsulta->Tag()).isEmpty()) TBarTipoConsulta->SetTag(QStringLiteral("NM"));
      const QString modo = TBarTipoConsulta ? vb::Trim(TBarTipoConsulta->Tag()) : QStringLiteral("NM");
      const bool stockDeposito = ChkStockDeposito && ChkStockDeposito->isChecked();
      // Rows without a warehouse are accepted too. The parentheses hold the three alternatives
      // together; without them, a condition joined on later with "and" would bind to the last
      // alternative only.
      const QString condicionDeposito = QStringLiteral("(Deposito = ") + db.SQLValue(deposito) +
                                        QStringLiteral(" or DEPOSITO = '' or DEPOSITO is null)");
      QString texto = Control->text();
      if (IgualSinBlancos(modo, "MP")) {
        lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
        // These settings live on the shared engine object, so they have to be in place before the
        // lookup opens. The ticked codes come back in its Valores list.
        cons.Checks = true;
        cons.UsaCantidades = true;
        cons.CampoDevuelto = QStringLiteral("IDARTICULO");
        ModGlobal::SubConsultaLike(fuente, texto, valor, 0, false, stockDeposito ? condicionDeposito : QString());
        Control->clear();
        valor = vb::Trim(vb::CStr(cons.ValorDevuelto));
        const QStringList codigos = cons.Valores ? *cons.Valores : QStringList();
        // Stays set while the codes are inserted, so that code run by the key handlers can tell
        // this from single entry.
        Comprobante.SeleccionMultipleEnCurso = true;
        for (const QString& elegido : codigos) {
          const QString codigo = vb::Trim(elegido);
          if (codigo.isEmpty()) continue;
          ui::FlexGrid* g = MSFlexGrid2;
          const int fila = g->Row();
          g->SetTextMatrix(fila, ColArticulos::Codigo, codigo);
          g->SetTextMatrix(fila, ColArticulos::AuxCantidadUD, g->TextMatrix(fila, ColArticulos::Cantidad));
          g->SetCol(ColArticulos::Codigo);
          txtEdit2->setProperty("DataField", QStringLiteral("idArticulo"));
          int trece = kEnter;
          MsflexGridEdt(MSFlexGrid2, txtEdit2, trece);
          txtEdit2->setText(codigo);
          txtEdit2->setProperty("DataField", QStringLiteral("idArticulo"));
          // Cleared before each Enter because it is tested right after. If code A was refused and
          // the flag stayed set, a good code B would be taken as refused too.
          Comprobante.ErrorValidacion = false;
          int enter = kEnter;
          TxtEdit2_KeyDown(enter, 0);
          ui::DoEvents();
          if (Comprobante.ErrorValidacion) {
            // A refused code stays for the operator; the next one goes on a fresh line.
            txtEdit2->setVisible(false);
            continue;
          }
          g->SetCol(ColArticulos::Cantidad);
          // Confirming the code may have moved the grid on to a new empty row. With the code on
          // row 3 and the grid now on row 4, this steps back to row 3 so the quantity lands beside
          // its article. It does not step back from row 1.
          if (vb::Trim(g->TextMatrix(g->Row(), ColArticulos::Codigo)).isEmpty() && g->Row() > 1) g->SetRow(g->Row() - 1);
          gCmnCpte().TextPropiedades(EditorDe(txtEdit2), ColArticulos::Cantidad);
          trece = kEnter;
          MsflexGridEdt(MSFlexGrid2, txtEdit2, trece);
          // A hidden editor means the quantity cell did not open, so there is nothing to confirm.
          if (!txtEdit2->isHidden()) {
            enter = kEnter;
            TxtEdit2_KeyDown(enter, 0);
          }
          ui::DoEvents();
          // The next code goes on the empty last line.
          if (!vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty()) g->SetRows(g->Rows() + 1);
          // With 5 rows the last is row 4: if it holds a code, the grid grows to 6 rows and moves
          // to row 5, otherwise it moves to row 4. The next pass takes its row from this position.
          g->MoverA(g->Rows() - 1, ColArticulos::Codigo);
        }
        Comprobante.SeleccionMultipleEnCurso = false;
        Control->clear();
        return;  // a lookup with check boxes returns no single value
      }
      if (IgualSinBlancos(modo, "CT")) {
        // Read before the box is cleared, since it becomes the search text. "tor" gives LIKE
        // '%tor%'; an empty box lists every article that is not suspended.
        const QString buscado = vb::Trim(Control->text());
        Control->clear();
        // ISNULL keeps articles without a type readable: joining a NULL type description to the
        // text would make the whole description NULL.
        QString sql = QStringLiteral(
            "SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION + ' - ' + ISNULL(V_TA_TipoArticulo.Descripcion, '') "
            "AS DESCRIPCION, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PRECIO1, V_MA_ARTICULOS.PRECIO2, V_MA_ARTICULOS.PRECIO3 "
            "FROM V_MA_ARTICULOS LEFT JOIN V_TA_TipoArticulo ON V_MA_ARTICULOS.IdTipo = V_TA_TipoArticulo.IdTipo "
            "WHERE V_MA_ARTICULOS.SUSPENDIDO = 0");
        if (!buscado.isEmpty())
          sql += QStringLiteral(" AND V_MA_ARTICULOS.DESCRIPCION LIKE ") + db.SQLValue(QStringLiteral("%") + buscado + QStringLiteral("%"));
        valor = motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(sql, QStringLiteral("IdArticulo"), false))) : QString();
      } else {
        QString condicion;
        if (stockDeposito) {
          condicion = condicionDeposito;
          if (Inicio.EsComodato) condicion += QStringLiteral(" and ENCOMODATO = 1");
        } else if (Inicio.EsComodato) {
          condicion = QStringLiteral("ENCOMODATO = 1");
        }
        // The price-list filter applies in this mode only. With the warehouse box ticked,
        // EsComodato set and a list given, the condition reads: warehouse alternatives and
        // ENCOMODATO = 1 and the list filter.
        if (!filtroLista.isEmpty()) condicion = condicion.isEmpty() ? filtroLista : condicion + QStringLiteral(" and ") + filtroLista;
        ModGlobal::SubConsultaLike(fuente, texto, valor, 0, porCodigo, condicion);
        Control->clear();
      }
      if (vb::Trim(valor).isEmpty()) return;
      Comprobante.ComandoEnCurso = false;
    } else if (IgualSinBlancos(clave, "v_ta_tareas")) {
      if (Comprobante.CargadoDesdeOrigen || !motor) return;
      valor = vb::CStr(motor->ConsultaSearch(
          QStringLiteral("SELECT IDTAREA, DESCRIPCION FROM V_TA_TAREAS WHERE HABILITARPARA LIKE '%V%'"), QStringLiteral("IDTAREA"), false));
    } else if (IgualSinBlancos(clave, "V_MA_PRECIOS")) {
      if (Comprobante.CargadoDesdeOrigen) {
        // Only the setting NO keeps the flag and ends the lookup. Any other value, an empty one
        // included, clears the flag on the voucher itself, so later article, task and warehouse
        // lookups that test it open as well.
        Comprobante.CargadoDesdeOrigen = IgualSinBlancos(ModGlobal::Cfg(QStringLiteral("ModificaFaturaDeOT")), "NO");
        if (Comprobante.CargadoDesdeOrigen) return;
      }
      if (!motor) return;
      valor = vb::CStr(motor->ConsultaSearch(QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = ") +
                                                 db.SQLValue(Inicio.TablasCuenta[0]),
                                             QStringLiteral("IDLISTA"), false));
    } else if (IgualSinBlancos(clave, "V_TA_UNIDAD")) {
      if (!motor) return;
      const QString articulo = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), ColArticulos::Codigo));
      // With an article on the current row, only units on either side of one of its equivalences
      // are offered, and the grouping removes units matched more than once. Without an article the
      // whole unit table is offered.
      const QString sql =
          articulo.isEmpty()
              ? QStringLiteral("v_ta_unidad")
              : QStringLiteral("SELECT V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad FROM V_TA_Unidad LEFT JOIN S_TA_EQUIV ON "
                               "(V_TA_Unidad.IdUnidad = S_TA_EQUIV.IDUNIDAD OR V_TA_Unidad.IdUnidad = S_TA_EQUIV.IDUNIDAD_EQUIV) "
                               "WHERE S_TA_EQUIV.IDARTICULO = ") +
                    db.SQLValue(util::CodigoSQL(articulo, 25)) +
                    QStringLiteral(" GROUP BY V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad");
      valor = vb::CStr(motor->ConsultaSearch(sql, QStringLiteral("idunidad"), false));
    } else if (IgualSinBlancos(clave, "V_TA_DEPOSITO")) {
      if (Comprobante.CargadoDesdeOrigen || !motor) return;
      valor = vb::CStr(motor->ConsultaSearch(QStringLiteral("SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO"),
                                             QStringLiteral("IDDEPOSITO"), false));
    } else if (IgualSinBlancos(clave, "MA_CUENTAS/SOLOIMPUTABLES")) {
      if (!motor) return;
      lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
      cons.CmpsDevueltos = QStringList{QStringLiteral("DESCRIPCION")};
      const QString codigo = vb::Trim(vb::CStr(motor->ConsultaSearch(
          QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE (TIPOVISTA IS NULL OR TIPOVISTA = '') AND "
                         "(MEDIODEPAGO IS NULL OR MEDIODEPAGO IN ('', 'RI', 'RG', 'RB')) AND TITULO = 0"),
          QStringLiteral("CODIGO"), false)));
      if (codigo.isEmpty()) return;
      const QString descripcion = vb::Trim(vb::CStr(maestros::Principal().DatosTabla(
          QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"))));
      // Code and description travel in one text, each preceded by two characters of code 255: 1101
      // and Caja give ÿÿ1101ÿÿCaja. The leading mark also makes the write-back below leave the
      // text untrimmed.
      const QString marca = QString(2, QChar(255));
      valor = marca + codigo + marca + descripcion;
    } else {
      return;  // a column without a lookup
    }
    if (vb::Trim(valor).isEmpty()) return;

    // ---- write back and confirm with Enter, as if typed
    const QString escrito = valor.startsWith(QChar(255)) ? valor : vb::Trim(valor);
    // This box is confirmed through its key-press handler and returns before the grid steps, so no
    // cell is opened for it.
    if (Control == TxtAux1) {
      TxtAux1->setText(escrito);
      int enter = kEnter;
      TxtAux1_KeyPress(enter);
      return;
    }
    ui::FlexGrid* grilla = GrillaDeEditor(Control);
    if (!grilla) return;
    if (Control->isHidden()) {
      // The editor opens over its cell first (the cell's locks hold for a looked-up value too).
      int trece = kEnter;
      MsflexGridEdt(grilla, Control, trece);
      if (Control->isHidden()) return;
    }
    // Written only once the editor is open, so that opening the cell cannot replace the looked-up
    // value.
    Control->setText(escrito);
    Control->setFocus(Qt::OtherFocusReason);
    int enter = kEnter;
    if (Control == TxtEdit) TxtEdit_KeyDown(enter, 0);
    if (Control == txtEdit2) TxtEdit2_KeyDown(enter, 0);
    if (Control == txtEdit3) txtEdit3_KeyDown(enter, 0);
  });
  // True even when nothing was chosen, the lookup was blocked or a step failed: the returns above
  // leave only the inner function. CmdConsultar therefore stops and does not try the header
  // lookups for a line control.
  return true;
}

}  // namespace voucher
