// FrmConsArticulos: the lookup command of the window's boxes (F5, "F5 C&onsulta"), which opens the
// lookup that the Tag of the last focused box names, writes the chosen value back and checks it
// as if typed; in the filter boxes it runs the filtered search when any filter is filled. And the
// side buttons of the detail panel, which start the suite's stock-card and article master
// programs for the article shown.
#include <cstdint>

#include "articles/widgets/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/MenuExes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

// The lookups by Tag, in the order they are tried.
enum class Consulta { Seleccion, Descripcion, Codigo, Familia, Proveedor, RubroOMarca, Condicion, Lista, Definicion };

struct ConsultaDeTag {
  Consulta consulta;
  bool filtroPrimero;  // a filled filter box runs the filtered search instead
};

ConsultaDeTag ConsultaPara(const QString& tag) {
  const auto es = [&](const char* t) { return tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
  if (es("V_CPTES_MODELO_CAB")) return {Consulta::Seleccion, false};
  if (es("V_MA_ARTICULOS2")) return {Consulta::Descripcion, true};
  if (es("V_MA_ARTICULOS")) return {Consulta::Codigo, true};
  if (es("V_TA_FAMILIAS")) return {Consulta::Familia, true};
  if (es("VT_PROVEEDORES")) return {Consulta::Proveedor, true};
  if (es("V_TA_RUBROS") || es("V_ta_tipoarticulo")) return {Consulta::RubroOMarca, true};
  if (es("V_TA_Cpra_Vta")) return {Consulta::Condicion, false};
  if (es("V_MA_PRECIOSCAB")) return {Consulta::Lista, false};
  return {Consulta::Definicion, false};
}

// One lookup of the session's engine: the value of `devuelto` in the chosen row, "" when the
// operator closed it without choosing.
QString Busca(const QString& sql, const QString& devuelto, bool arbol = false) {
  lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
  motor.CampoDevuelto = devuelto;
  motor.ValorDevuelto = QString();
  QString campoBusqueda, condicion;
  motor.ConsultaSearch(sql, nullptr, QString(), campoBusqueda, condicion, QString(), arbol, QString());
  return motor.ValorDevuelto.IsNull() || motor.ValorDevuelto.IsEmpty() ? QString() : util::TextoCampo(motor.ValorDevuelto);
}

// The table definition lookup: the key the definition gives the table, of the chosen row.
QString BuscaDefinicion(const QString& tabla, const QString& condicion) {
  QString t = tabla, descripcion, devuelto, extra;
  Def_QConsulta::DefineConsulta(t, descripcion, devuelto, extra, true, condicion);
  return devuelto;
}

// A code that would add parameters of its own to the text a sibling program reads.
bool AlteraParametros(const QString& codigo) {
  return codigo.contains(QLatin1Char(';')) || codigo.contains(QLatin1Char('@')) || codigo.contains(QLatin1Char('='));
}

}  // namespace

bool FrmConsArticulos::HayFiltro() const {
  for (int i : {0, 5, 1, 2, 6, 4, 11}) {
    if (!TXTFIELDS[i]->text().isEmpty()) return true;
  }
  return false;
}

void FrmConsArticulos::TXTFIELDS_KeyDown(QLineEdit* Caja, int KeyCode) {
  if (!Caja || KeyCode != ui::vbKeyReturn) return;
  CampoValida(Caja);
  if (ErrorValidacion) return;
  int codigo = KeyCode;
  util::AvanzaFoco(Caja, codigo);
}

void FrmConsArticulos::CmdConsultar_Click() {
  QLineEdit* caja = CampoActual;
  if (!caja) return;
  const QString tag = util::TagDe(caja).trimmed();
  if (tag.isEmpty()) return;
  const ConsultaDeTag c = ConsultaPara(tag);
  if (c.filtroPrimero && HayFiltro()) {
    CmdBuscar_Click();
    return;
  }
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString valor;
  switch (c.consulta) {
    case Consulta::Seleccion:
      valor = Busca(QStringLiteral("select nombre,detalle from v_cptes_modelo_cab order by nombre"), QStringLiteral("nombre"));
      break;
    case Consulta::Descripcion:
      valor = Busca(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("Descripcion"));
      break;
    case Consulta::Codigo:
      valor = Busca(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("IDARTICULO"));
      break;
    case Consulta::Familia: {
      // The family box searches by description: the chosen family's description is written.
      const QString familia =
          Busca(QStringLiteral("SELECT IDFAMILIA,DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA"), QStringLiteral("IdFAmilia"), true);
      if (!familia.trimmed().isEmpty())
        valor = util::TextoCampo(
            db.DatosTabla(QStringLiteral("v_ta_familias"), familia, QStringLiteral("Descripcion"), QStringLiteral("idfamilia")));
      break;
    }
    case Consulta::Proveedor:
      valor = Busca(QStringLiteral("vt_proveedores"), QStringLiteral("Razon_Social"));
      break;
    case Consulta::RubroOMarca:
      valor = Busca(tag, QStringLiteral("DESCRIPCION"));
      break;
    case Consulta::Condicion:
      valor = BuscaDefinicion(tag, QStringLiteral(" WHERE (HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL)"));
      break;
    case Consulta::Lista: {
      QString sql = QStringLiteral("SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB ORDER BY NOMBRE");
      if (EsVentas) {
        sql = QStringLiteral("SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB WHERE (TIPOLISTA = 'V') ORDER BY NOMBRE");
      } else if (EsCompras) {
        sql = QStringLiteral("SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB WHERE (TIPOLISTA = 'C') ORDER BY NOMBRE");
      }
      valor = Busca(sql, QStringLiteral("IDLISTA"));
      break;
    }
    case Consulta::Definicion:
      valor = BuscaDefinicion(tag, QString());
      break;
  }
  valor = valor.trimmed();
  if (valor.isEmpty()) return;  // closed without choosing: the box keeps its text
  // A saved selection chosen keeps the items already picked and adds them back after it loads.
  const bool seleccion = c.consulta == Consulta::Seleccion && MSFlexGrid2;
  if (seleccion) ObtieneArt(*MSFlexGrid2, true);
  caja->setText(valor);
  if (util::EsElementoDeArreglo(caja)) {
    TXTFIELDS_KeyDown(caja, ui::vbKeyReturn);
    if (seleccion) ObtieneArt(*MSFlexGrid2, false);
  } else if (caja == txtEdit2) {
    txtEdit2->setVisible(true);
    txtEdit2->setFocus();
    txtEdit2_KeyDown(ui::vbKeyReturn);
  }
}

// ---------------------------------------------------------------- side programs

void FrmConsArticulos::AbreProgramaArticulo(const QString& Programa, const QString& Parametro) {
  QString codigo = TxtOculto->text().trimmed();
  if (codigo.isEmpty()) {
    if (ListView1->CantidadFilas() == 0) {
      ui::Operador::Actual().MsgBox(QStringLiteral("Cargue los articulos para continuar"), ui::vbCritical,
                                    QStringLiteral("Aviso al Operador"));
      return;
    }
    const int fila = ListView1->FilaSeleccionada();
    if (fila <= 0) return;
    codigo = ListView1->Texto(fila).trimmed();
  }
  if (AlteraParametros(codigo)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El codigo de articulo contiene caracteres no permitidos (; @ =)"),
                                  ui::vbExclamation, QStringLiteral("Atencion"));
    return;
  }
  std::int64_t proceso = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + Programa, Parametro + codigo, proceso);
}

void FrmConsArticulos::CmdFichaStock_Click() { AbreProgramaArticulo(ProgramaFichaStock, QStringLiteral("@IDARTICULO=")); }

void FrmConsArticulos::CmdMaestroart_Click() { AbreProgramaArticulo(ProgramaMaestroArticulos, QStringLiteral("@IdArticulo=")); }

}  // namespace articles
