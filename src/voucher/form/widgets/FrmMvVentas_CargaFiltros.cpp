// Many article lines in one run: the articles the load filter dialog selects, or the daily
// reposition of the voucher's deposit (stock under its minimum, or under its order point in a
// deposit without minimums). Every article becomes a line through the article-code check, so
// that description, unit, prices and amounts come out as if typed. The filter's conditions come
// back one by one and are joined here with " and "; every other value goes in as a literal.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace {

const QString kOpcionFiltros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString kOpcionReposicion = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");
const QString kAviso = QStringLiteral("Aviso al Usuario");

}  // namespace

void FrmMvVentas::TBPedidos_ButtonClick(ui::Button& Button) {
  // The toolbar's handling goes on past any failure: the insertion reports its own.
  data::IgnoraErrores([&] {
    if (Button.Key().compare(QLatin1String("Reposicion"), Qt::CaseInsensitive) != 0) return;
    SSTab1->setCurrentIndex(1);
    Comprobante.CancelarCarga = false;
    InsertaArticulosFiltro();
  });
}

void FrmMvVentas::MnuInsertar_Click() {
  if (TBPedidos) TBPedidos_ButtonClick(TBPedidos->Buttons(QStringLiteral("Reposicion")));
}

void FrmMvVentas::mnuFiltros_Click() {
  SSTab1->setCurrentIndex(1);
  Comprobante.CancelarCarga = false;
  InsertaArticulosFiltro();
}

QString FrmMvVentas::SentenciaFiltros(const QStringList& Clausulas, bool ConMinimos, const QString& Lista) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql;
  QStringList condiciones;
  if (ConMinimos && !Lista.isEmpty()) {
    sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS");
    condiciones << QStringLiteral("IDLISTA = ") + db.SQLValue(Lista)
                << QStringLiteral("TIPOLISTA = ") + db.SQLValue(Inicio.TablasCuenta[0]);
  } else {
    sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS");
    condiciones << QStringLiteral("SUSPENDIDO = 0");
  }
  condiciones << Clausulas;
  sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" and "));
  sql += ConMinimos ? QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO")
                    : QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
  return sql;
}

void FrmMvVentas::InsertaArticulosFiltro() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::Operador& op = ui::Operador::Actual();
  const QStringList opciones = Comprobante.NPReposicionFiltro ? QStringList{kOpcionFiltros, kOpcionReposicion}
                                                              : QStringList{kOpcionReposicion, kOpcionFiltros};
  const QString eleccion = lookup::Lib_ClsCons3::Actual().MenuOpciones(QStringLiteral("SELECCIONE UNA OPCION"), opciones);
  const bool porFiltros = eleccion.compare(kOpcionFiltros, Qt::CaseInsensitive) == 0;

  const QString sistema = Inicio.TablasCuenta[0];
  QString sql;
  bool porDescripcion = false;  // the notice's second line: code and description
  if (!porFiltros) {
    if (op.MsgBox(QStringLiteral("Este proceso cargara la reposicion diaria de articulos.\r\nConfirma?"),
                  ui::vbYesNo + ui::vbQuestion, QStringLiteral("ATENCION")) != ui::vbYes)
      return;
  }
  SSTab1->setCurrentIndex(1);
  const QString deposito = util::CodigoSQL(TextoCampo(QStringLiteral("IDDEPOSITO")), 4);
  const QString textoLista = vb::Trim(TextoCampo(QStringLiteral("IDLISTA")));
  const QString lista = textoLista.isEmpty() ? QString() : util::CodigoSQL(textoLista, 4);
  bool conMinimos = false;
  if (!data::CorrerPaso([&] {
        conMinimos = db.ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO_MM"), deposito, QStringLiteral("ltrim(rtrim(IDDEPOSITO))"));
        return true;
      },
      lineas::ManejadorGrilla(QString(), false)))
    return;

  if (!porFiltros) {
    porDescripcion = true;
    if (conMinimos) {
      sql = QStringLiteral("SELECT * FROM ") +
            (lista.isEmpty() ? QStringLiteral("STK_MA_ARTICULOS_DEPOSITOS_MM") : QStringLiteral("STK_MA_PRECIOS_DEPOSITOS_MM")) +
            QStringLiteral(" WHERE IDDEPOSITO = ") + db.SQLValue(deposito) + QStringLiteral(" and STOCK < MINIMO");
      if (!lista.isEmpty())
        sql += QStringLiteral(" and IDLISTA = ") + db.SQLValue(lista) + QStringLiteral(" and TIPOLISTA = ") + db.SQLValue(sistema);
      sql += QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO");
    } else {
      sql = QStringLiteral(
                "SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION, V_MA_ARTICULOS.IDUNIDAD, "
                "V_MA_ARTICULOS.CUENTAPROVEEDOR, V_MA_ARTICULOS.PUNTOPEDIDO, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PUNTOMAXIMO, "
                "STK_MA_ARTICULOS.STOCK AS Stock FROM V_MA_ARTICULOS INNER JOIN STK_MA_ARTICULOS ON "
                "V_MA_ARTICULOS.IDARTICULO = STK_MA_ARTICULOS.IDARTICULO WHERE (STK_MA_ARTICULOS.Deposito = ") +
            db.SQLValue(deposito) +
            QStringLiteral(" or STK_MA_ARTICULOS.Deposito = '') and ISNULL(V_MA_ARTICULOS.PUNTOPEDIDO, 0) + "
                           "ISNULL(V_MA_ARTICULOS.PUNTOMAXIMO, 0) > 0 and STK_MA_ARTICULOS.STOCK < V_MA_ARTICULOS.PUNTOPEDIDO");
      if (!lista.isEmpty())
        sql += QStringLiteral(" and V_MA_ARTICULOS.IDARTICULO IN (SELECT IDARTICULO FROM V_MA_PRECIOS WHERE TIPOLISTA = ") +
               db.SQLValue(sistema) + QStringLiteral(" and IDLISTA = ") + db.SQLValue(lista) + QStringLiteral(")");
      sql += QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
    }
  } else {
    FrmFiltrosCarga filtros(this);
    filtros.SinComodato = !Inicio.EsComodato;
    filtros.FiltrosFamilias = true;
    // The price view names its rubro column RUBRO.
    if (conMinimos && !lista.isEmpty()) filtros.ColumnaRubro = QStringLiteral("RUBRO");
    op.ShowModal(&filtros, QStringLiteral("FrmFiltrosCarga"));
    if (filtros.Cancelar) return;
    sql = SentenciaFiltros(filtros.Clausulas, conMinimos, lista);
  }

  // ---- the walk
  ui::FlexGrid* g = MSFlexGrid2;
  int encontrados = 0;
  bool primera = true;
  ado::Recordset rs;
  if (!data::CorrerPaso([&] {
        db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        return true;
      },
      lineas::ManejadorGrilla(QString(), false)))
    return;
  if (rs.State() != 0 && !rs.Eof()) {
    ModGlobal::Estado().CartelProceso().CartelInicio(QStringLiteral("Analizando Datos"), true);
    while (!rs.Eof()) {
      ui::DoEvents();
      if (Comprobante.CancelarCarga) break;
      const QString codigo = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value()));
      QString segunda = codigo;
      if (porDescripcion) segunda += QStringLiteral("-") + util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value());
      ModGlobal::Estado().CartelProceso().CartelMostrar(Comprobante.CancelarCarga, QStringLiteral("Espere un Momento Por Favor"),
                                                       segunda);
      data::CorrerPaso(
          [&] {
            if (primera && !vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty()) g->SetRows(g->Rows() + 1);
            primera = false;
            const int fila = g->Rows() - 1;
            g->SetTextMatrix(fila, ColArticulos::Codigo, codigo);
            g->SetTextMatrix(fila, ColArticulos::Cantidad, QStringLiteral("0"));
            g->MoverA(fila, ColArticulos::Codigo);
            txtEdit2->setProperty("DataField", QStringLiteral("IDARTICULO"));
            txtEdit2->setText(codigo);
            Comprobante.CargandoLineas = true;
            Comprobante.ErrorValidacion = false;
            CampoValida(txtEdit2);
            Comprobante.CargandoLineas = false;
            ++encontrados;
            if (Comprobante.ErrorValidacion) {
              // A refused code is no line: its row is emptied for the next article.
              for (int c = 0; c < g->Cols(); ++c) g->SetTextMatrix(fila, c, QString());
            } else {
              g->SetRows(g->Rows() + 1);
            }
            return true;
          },
          lineas::ManejadorGrilla(QString(), false));
      Comprobante.CargandoLineas = false;
      rs.MoveNext();
      ui::DoEvents();
    }
    ModGlobal::Estado().CartelProceso().CartelCerrar();
  }
  data::IgnoraErrores([&] { db.CierraRecordset(rs); });  // closing a read-only walk
  if (encontrados == 0) {
    op.MsgBox(QStringLiteral("No se han encontrado articulos que necesiten reposicion."), ui::vbInformation, kAviso);
    return;
  }
  if (g->Rows() > 2 && vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty()) g->SetRows(g->Rows() - 1);
  op.MsgBox(QStringLiteral("Se encontraron ") + QString::number(encontrados) +
                (encontrados == 1 ? QStringLiteral(" articulo que necesita reposicion.")
                                  : QStringLiteral(" articulos que necesitan reposicion.")),
            ui::vbInformation, kAviso);
  if (cmdAbrirInfoRep) cmdAbrirInfoRep->setVisible(true);
}

}  // namespace voucher
