// Many article lines in one run: the articles the load filter dialog selects, or the daily
// reposition of the voucher's deposit (stock under its minimum, or under its order point in a
// deposit without minimums). Every article becomes a line through the article-code check, so
// that description, unit, prices and amounts come out as if typed. The filter's conditions come
// back one by one and are joined here with " and "; every other value goes in as a literal.
#include <QApplication>
#include <QLabel>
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
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace {

const QString kOpcionFiltros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString kOpcionReposicion = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");
const QString kAviso = QStringLiteral("Aviso al Usuario");

}  // namespace

void FrmMvVentas::TBPedidos_ButtonClick(ui::Button& Button) {
  // The toolbar's handling goes on past any failure: the loads report their own.
  data::IgnoraErrores([&] { SSTab1->setCurrentIndex(1); });
  const QString clave = Button.Key();
  if (clave.compare(QLatin1String("Reposicion"), Qt::CaseInsensitive) == 0) {
    data::IgnoraErrores([&] {
      Comprobante.CancelarCarga = false;
      ArmaGrillaReposicion();
    });
    data::IgnoraErrores([&] { InsertaArticulosFiltro(); });
  } else if (clave.compare(QLatin1String("TomaPedido"), Qt::CaseInsensitive) == 0) {
    QString where;
    data::IgnoraErrores([&] {
      FrmFiltrosCarga filtros(this);
      filtros.FiltroEspecial = true;
      filtros.lblEspecial->setText(QStringLiteral("IdForm Toma de Pedidos"));
      filtros.txtFields[4]->setProperty("Tag", QStringLiteral("V_MV_FORMPEDIDOS"));
      filtros.EspecialName = QStringLiteral("IdFormPedido");
      ui::Operador::Actual().ShowModal(&filtros, QStringLiteral("FrmFiltrosCarga"));
      where = filtros.Where;
    });
    if (!vb::Trim(where).isEmpty()) {
      data::IgnoraErrores([&] { TomaPedidos(where); });
      Comprobante.CargandoLineas = false;
    }
  }
}

void FrmMvVentas::MnuInsertar_Click() {
  if (TBPedidos) TBPedidos_ButtonClick(TBPedidos->Buttons(QStringLiteral("Reposicion")));
}

void FrmMvVentas::mnuFiltros_Click() {
  SSTab1->setCurrentIndex(1);
  Comprobante.CancelarCarga = false;
  ArmaGrillaReposicion();
  InsertaArticulosFiltro();
}

QString FrmMvVentas::SentenciaMinimos(const CorridaReposicion& Corrida, bool Ordenada) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql = QStringLiteral("SELECT * FROM ") +
                (Corrida.lista.isEmpty() ? QStringLiteral("STK_MA_ARTICULOS_DEPOSITOS_MM") : QStringLiteral("STK_MA_PRECIOS_DEPOSITOS_MM")) +
                QStringLiteral(" WHERE IDDEPOSITO = ") + db.SQLValue(Corrida.deposito) + QStringLiteral(" and STOCK < MINIMO");
  if (!Corrida.lista.isEmpty())
    sql += QStringLiteral(" and IDLISTA = ") + db.SQLValue(Corrida.lista) + QStringLiteral(" and TIPOLISTA = ") +
           db.SQLValue(Corrida.sistema);
  if (Ordenada) sql += QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO");
  return sql;
}

QString FrmMvVentas::SentenciaPuntoPedido(const CorridaReposicion& Corrida, bool ParaFamilias) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql = QStringLiteral(
                    "SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION, V_MA_ARTICULOS.IDUNIDAD, "
                    "V_MA_ARTICULOS.CUENTAPROVEEDOR, V_MA_ARTICULOS.PUNTOPEDIDO, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PUNTOMAXIMO, ") +
                (ParaFamilias ? QStringLiteral("V_MA_ARTICULOS.IDFAMILIA AS idfamilia, ") : QString()) +
                QStringLiteral(
                    "STK_MA_ARTICULOS.STOCK AS Stock FROM V_MA_ARTICULOS INNER JOIN STK_MA_ARTICULOS ON "
                    "V_MA_ARTICULOS.IDARTICULO = STK_MA_ARTICULOS.IDARTICULO WHERE (STK_MA_ARTICULOS.Deposito = ") +
                db.SQLValue(Corrida.deposito) +
                QStringLiteral(" or STK_MA_ARTICULOS.Deposito = '') and ISNULL(V_MA_ARTICULOS.PUNTOPEDIDO, 0) + "
                               "ISNULL(V_MA_ARTICULOS.PUNTOMAXIMO, 0) > 0 and STK_MA_ARTICULOS.STOCK < V_MA_ARTICULOS.PUNTOPEDIDO");
  if (!Corrida.lista.isEmpty())
    sql += QStringLiteral(" and V_MA_ARTICULOS.IDARTICULO IN (SELECT IDARTICULO FROM V_MA_PRECIOS WHERE TIPOLISTA = ") +
           db.SQLValue(Corrida.sistema) + QStringLiteral(" and IDLISTA = ") + db.SQLValue(Corrida.lista) + QStringLiteral(")");
  if (!ParaFamilias) sql += QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
  return sql;
}

QString FrmMvVentas::SentenciaFiltros(const QStringList& Clausulas, const CorridaReposicion& Corrida) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql;
  QStringList condiciones;
  if (Corrida.conMinimos && Corrida.reposicion) {
    sql = SentenciaMinimos(Corrida, false) + Corrida.condicionFamilia;
  } else if (Corrida.conMinimos && !Corrida.lista.isEmpty()) {
    sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS");
    condiciones << QStringLiteral("IDLISTA = ") + db.SQLValue(Corrida.lista)
                << QStringLiteral("TIPOLISTA = ") + db.SQLValue(Corrida.sistema);
  } else {
    sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS");
    condiciones << QStringLiteral("SUSPENDIDO = 0");
  }
  condiciones << Clausulas;
  if (!condiciones.isEmpty())
    sql += (sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive) ? QStringLiteral(" and ") : QStringLiteral(" WHERE ")) +
           condiciones.join(QStringLiteral(" and "));
  sql += Corrida.conMinimos ? QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO")
                            : QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
  return sql;
}

void FrmMvVentas::InsertaArticulosFiltro() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::Operador& op = ui::Operador::Actual();
  const QStringList opciones = Comprobante.NPReposicionFiltro ? QStringList{kOpcionFiltros, kOpcionReposicion}
                                                              : QStringList{kOpcionReposicion, kOpcionFiltros};
  const QString eleccion = lookup::Lib_ClsCons3::Actual().MenuOpciones(QStringLiteral("SELECCIONE UNA OPCION"), opciones);
  // The menu closed without a choice (Esc, Cancelar) ends the command: nothing is loaded and no
  // question follows.
  if (vb::Trim(eleccion).isEmpty()) return;
  const bool porFiltros = eleccion.compare(kOpcionFiltros, Qt::CaseInsensitive) == 0;

  QString sql;
  bool porDescripcion = false;  // the notice's second line: code and description
  if (!porFiltros) {
    if (op.MsgBox(QStringLiteral("Este proceso cargara la reposicion diaria de articulos.\r\nConfirma?"),
                  ui::vbYesNo + ui::vbQuestion, QStringLiteral("ATENCION")) != ui::vbYes)
      return;
  }
  SSTab1->setCurrentIndex(1);
  CorridaReposicion corrida;
  corrida.fecha = TextoCampo(QStringLiteral("Fecha"));
  corrida.sistema = Inicio.TablasCuenta[0];
  corrida.deposito = util::CodigoSQL(TextoCampo(QStringLiteral("IDDEPOSITO")), 4);
  const QString textoLista = vb::Trim(TextoCampo(QStringLiteral("IDLISTA")));
  corrida.lista = textoLista.isEmpty() ? QString() : util::CodigoSQL(textoLista, 4);
  if (!data::CorrerPaso([&] {
        corrida.conMinimos =
            db.ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO_MM"), corrida.deposito, QStringLiteral("ltrim(rtrim(IDDEPOSITO))"));
        return true;
      },
      ManejadorDb(QString(), false)))
    return;

  if (!porFiltros) {
    porDescripcion = true;
    sql = corrida.conMinimos ? SentenciaMinimos(corrida, true) : SentenciaPuntoPedido(corrida, false);
  } else {
    FrmFiltrosCarga filtros(this);
    filtros.SinComodato = !Inicio.EsComodato;
    filtros.FiltrosFamilias = true;
    // The price view names its rubro column RUBRO.
    if (corrida.conMinimos && !corrida.lista.isEmpty()) filtros.ColumnaRubro = QStringLiteral("RUBRO");
    op.ShowModal(&filtros, QStringLiteral("FrmFiltrosCarga"));
    if (filtros.Cancelar) return;
    if (filtros.FiltrosFamilias) {
      bool aceptada = false;
      if (!data::CorrerPaso([&] {
            aceptada = FamiliasReposicion(corrida);
            return true;
          },
          ManejadorDb(QString(), false)) ||
          !aceptada)
        return;
      // The articles under their minimum name their rubro IDRUBRO: the conditions again for them.
      if (corrida.reposicion && filtros.ColumnaRubro != QLatin1String("IdRubro")) {
        filtros.ColumnaRubro = QStringLiteral("IdRubro");
        filtros.ArmaWhere();
      }
    }
    sql = SentenciaFiltros(filtros.Clausulas, corrida);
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
      ManejadorDb(QString(), false)))
    return;
  if (rs.State() != 0 && !rs.Eof()) {
    // The notice goes with the walk, however the walk ends.
    data::AvisoProgreso aviso(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Analizando Datos"), true);
    while (!rs.Eof()) {
      ui::DoEvents();
      if (Comprobante.CancelarCarga) break;
      const QString crudo = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());  // as stored
      const QString codigo = vb::Trim(crudo);
      QString segunda = codigo;
      if (porDescripcion) segunda += QStringLiteral("-") + util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value());
      aviso.Mostrar(Comprobante.CancelarCarga, QStringLiteral("Espere un Momento Por Favor"), segunda);
      data::CorrerPaso(
          [&] {
            vb::Currency cantidad;
            if (corrida.reposicion) {
              cantidad = CantidadAReponer(corrida, crudo);
              if (cantidad <= vb::Currency()) return true;  // nothing to replenish: no line
            }
            if (primera && !vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty()) g->SetRows(g->Rows() + 1);
            primera = false;
            const int fila = g->Rows() - 1;
            g->SetTextMatrix(fila, ColArticulos::Codigo, codigo);
            g->SetTextMatrix(fila, ColArticulos::Cantidad, cantidad.ToInvariantText());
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
          ManejadorDb(QString(), false));
      Comprobante.CargandoLineas = false;
      rs.MoveNext();
      ui::DoEvents();
    }
    aviso.Cerrar();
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
