/*
 * Shows the rows of a query as a tree in a dialog and hands back the code of the selected node or
 * of the ticked ones. Form_Load saves the incoming sql and lets Arma choose between the family
 * tree, which runs its own query, and the general tree, which runs sql and works out parents from
 * the codes. Both builders key a node as kRaiz plus its code, and accepting strips that prefix to
 * get the code back. F5 in the search box rewrites sql and loads again, while typing only moves
 * the selection. The outcome is left in ValorDevuelto or Valores, which cancelling clears.
 */
#include "lookup/widgets/Lib_FrmCons3Tree.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "lookup/Acceso.h"
#include "lookup/BusquedaConsulta.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace lookup {

namespace {

// How many levels below a ticked node follow its tick. Marca starts at 1 and stops above 6, so a
// seventh level down keeps its own state.
constexpr int kNivelesTick = 6;
// Sizes are written in twips at 15 to the pixel and rounded to the nearest: 5910 becomes 394
// pixels.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// Key of the root node and also the prefix of every other key, so code 0102 has the key A0102.
// codigoDe cuts exactly one character, so a longer prefix would need a change there too.
const QString kRaiz = QStringLiteral("A");

}  // namespace

Lib_FrmCons3Tree::Lib_FrmCons3Tree(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Lib_FrmCons3Tree"));
  setWindowTitle(QStringLiteral("Consulta..."));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(Px(5910), Px(4755 - 450));
  CmbSearch = new QComboBox(this);
  CmbSearch->setEditable(true);
  CmbSearch->setInsertPolicy(QComboBox::NoInsert);
  CmbSearch->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
  CmbSearch->setGeometry(Px(60), Px(60), Px(5730), Px(315));
  // In an editable combo the keys go to its inner line edit, so the filter has to sit there to see
  // F5 and the arrows.
  CmbSearch->lineEdit()->installEventFilter(this);
  TreeV = new ui::TreeView(this);
  TreeV->setGeometry(Px(60), Px(420), Px(5730), Px(3120));
  auto boton = [this](const QString& t, int x) {
    auto* b = new QPushButton(t, this);
    b->setGeometry(Px(x), Px(3660), Px(1695), Px(495));
    b->setAutoDefault(false);
    return b;
  };
  CmdAceptar = boton(QStringLiteral("&Aceptar"), 120);
  CmdCancelar = boton(QStringLiteral("&Cancelar"), 2040);
  CmdNueva = boton(QStringLiteral("&Nueva Busqueda"), 3960);
  CmdAceptar->setDefault(true);
  CmdAceptar->setAutoDefault(true);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });
  connect(CmbSearch, &QComboBox::editTextChanged, this, [this] { CmbSearch_Change(); });
  connect(TreeV, &ui::TreeView::NodeCheck, this, [this](const QString& k) { TreeV_NodeCheck(k); });
  connect(TreeV, &ui::TreeView::DblClick, this, [this] { CmdAceptar_Click(); });
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() = default;

// The relative column is the parent: the highest code that sorts before the row's own and is
// shorter. With 01, 0101, 0102 and 02, the parent of 0102 is 01, since 0101 is not shorter, and 02
// gets null and hangs from the root. The final order by IdFamilia matters as well: a parent sorts
// before its children, so its node exists when they are added.
QString Lib_FrmCons3Tree::ConsultaFamilias() {
  return QStringLiteral(
      "SELECT F.IdFamilia, F.Descripcion, (SELECT TOP 1 P.IdFamilia FROM @Admin_V_TA_FAMILIAS P WITH(NOLOCK) "
      "WHERE P.IdFamilia < F.IdFamilia AND LEN(LTRIM(RTRIM(P.IdFamilia))) < LEN(LTRIM(RTRIM(F.IdFamilia))) "
      "ORDER BY P.IdFamilia DESC) AS relative FROM @Admin_V_TA_FAMILIAS F WITH(NOLOCK) "
      "WHERE LTRIM(RTRIM(ISNULL(F.IdFamilia, ''))) <> '' ORDER BY F.IdFamilia");
}

void Lib_FrmCons3Tree::Form_Load() {
  ModGlobal::CorrerRutina(QStringLiteral("FORM_LOAD"), {[&] {
                                                          Valores = QStringList();
                                                          TreeV->Limpia();
                                                          TreeV->FijaCheckboxes(CheckBoxes);
                                                          // Must be copied before Arma runs, because the
                                                          // family builder replaces sql with its own query.
                                                          SqlSinOrden = sql;
                                                          return true;
                                                        },
                                                        [&] {
                                                          Arma();
                                                          return true;
                                                        }});
  bool a = true, b = false;
  // Every load ends with the common look, also one that was abandoned.
  data::IgnoraErrores([&] { data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, a, b); });
}

void Lib_FrmCons3Tree::Arma() {
  // The test also matches the query that ConsultaFamilias puts in sql, so building again from the
  // current sql stays with the family tree.
  if (sql.contains(QLatin1String("v_ta_familias"), Qt::CaseInsensitive)) {
    ArmarTreeVFamilias();
  } else {
    ArmarTreeVAutomatico();
  }
}

void Lib_FrmCons3Tree::Raiz() {
  TreeV->Limpia();
  TreeV->AgregaNodo(QString(), kRaiz, QStringLiteral("Consulta..."));
  TreeV->Expandir(kRaiz, true);
}

void Lib_FrmCons3Tree::ArmarTreeVFamilias() {
  ado::Recordset rs;
  ModGlobal::CorrerRutina(
      QStringLiteral("ArmarTreeVFamilias"),
      {[&] {
         // The root goes in before the query is opened, so the old nodes are gone and the root is
         // there even if opening fails.
         Raiz();
         sql = ConsultaFamilias();
         Db().AbrirRecordset(sql, rs, &Db().gCnn);
         return rs.State() != ado::adStateClosed;
       },
       [&] {
         while (!rs.Eof()) {
           const QString codigo = util::TextoCampo(rs.Fields(0).Value());
           const QString relativo = util::TextoCampo(rs.Fields(2).Value());
           data::CorrerPaso(
               [&] {
                 // Raised before AgregaNodo, so a row with a null code adds no node.
                 if (rs.Fields(0).Value().IsNull()) throw vb::VbError(94, QStringLiteral("Uso no válido de Null"), QStringLiteral("TreeView"));
                 // Code 0102 with relative 01 becomes node A0102 under A01, with the code and
                 // description joined by a hyphen. CmbSearch_Change splits the text at that
                 // hyphen.
                 TreeV->AgregaNodo(relativo.isEmpty() ? kRaiz : kRaiz + relativo, kRaiz + codigo,
                                   codigo + QStringLiteral(" - ") + util::TextoCampo(rs.Fields(1).Value()));
                 return true;
               },
               ModGlobal::ManejadorError(QStringLiteral("ArmarTreeVFamilias")));
           // Kept outside the guarded step: inside it, a row that throws would skip the move and
           // the loop could meet the same row again.
           rs.MoveNext();
         }
         Db().CierraRecordset(rs);
         return true;
       }});
}

void Lib_FrmCons3Tree::ArmarTreeVAutomatico() {
  ado::Recordset rs;
  ModGlobal::CorrerRutina(
      QStringLiteral("ArmarTreeVAutomatico"),
      {[&] {
         Raiz();
         Db().AbrirRecordset(sql, rs, &Db().gCnn);
         return rs.State() != ado::adStateClosed;
       },
       [&] {
         while (!rs.Eof()) {
           data::CorrerPaso(
               [&] {
                 if (rs.Fields(0).Value().IsNull()) throw vb::VbError(94, QStringLiteral("Uso no válido de Null"), QStringLiteral("TreeView"));
                 const QString codigo = util::TextoCampo(rs.Fields(0).Value());
                 const QString clave = kRaiz + codigo;
                 QString padre = kRaiz;
                 // Finds the longest key already in the tree that is a proper prefix of the new
                 // one. With A, A1 and A12 present, code 123 goes under A12. Only rows read
                 // earlier can be parents, so the query has to return shorter codes before the
                 // longer ones that belong to them. The strict length test keeps a repeated code
                 // from being taken as its own parent.
                 for (const QString& k : TreeV->Claves()) {
                   if (k.size() > padre.size() && k.size() < clave.size() && clave.startsWith(k, Qt::CaseInsensitive)) padre = k;
                 }
                 // A query with a single column is accepted; its nodes show the code and an empty
                 // description.
                 const QString descripcion = rs.Fields().Count() > 1 ? util::TextoCampo(rs.Fields(1).Value()) : QString();
                 TreeV->AgregaNodo(padre, clave, codigo + QStringLiteral(" - ") + descripcion);
                 return true;
               },
               ModGlobal::ManejadorError(QStringLiteral("ArmarTreeVAutomatico")));
           rs.MoveNext();
         }
         Db().CierraRecordset(rs);
         return true;
       }});
}

void Lib_FrmCons3Tree::CmbSearch_Change() {
  data::IgnoraErrores([&] {
    const QString texto = CmbSearch->currentText();
    for (const QString& k : TreeV->Claves()) {
      const QString t = TreeV->Texto(k);
      // The first hyphen separates code from description, so typing the start of either one finds
      // the node. A text without a hyphen, like the root's, counts as description only. An empty
      // search text matches the first node tried.
      const int guion = t.indexOf(QLatin1Char('-'));
      const QString codigo = guion < 0 ? QString() : vb::Trim(t.left(guion));
      const QString descripcion = guion < 0 ? vb::Trim(t) : vb::Trim(t.mid(guion + 1));
      if (codigo.startsWith(texto, Qt::CaseInsensitive) || descripcion.startsWith(texto, Qt::CaseInsensitive)) {
        TreeV->Seleccionar(k);
        return;
      }
    }
  });
}

void Lib_FrmCons3Tree::CmbSearch_KeyDown(int& KeyCode, int) {
  if (KeyCode == ui::vbKeyF1 + 4) {
    // Zero tells eventFilter that the key is used up, so the line edit does not get it.
    KeyCode = 0;
    data::IgnoraErrores([&] {
      SqlOrden.clear();
      DataField = QStringLiteral("Descripcion");
      if (sql.contains(QLatin1String("order"), Qt::CaseInsensitive)) {
        // The ordering is cut off so that the condition can go before it. Without an order by
        // clause, SqlSinOrden keeps the value it already had.
        const int k = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
        if (k >= 0) {
          SqlOrden = sql.mid(k);
          SqlSinOrden = sql.left(k);
        }
      }
      sql = AgregaCondicionLike(sql, SqlSinOrden, SqlOrden, DataField,
                                QLatin1Char('%') + CmbSearch->currentText() + QLatin1Char('%'));
      // Cleared only after its text has gone into the condition. This also fires CmbSearch_Change,
      // which still searches the old tree.
      CmbSearch->setEditText(QString());
      SqlSinOrden = sql;
    });
    Form_Load();
    return;
  }
  // The focus moves to the tree, but KeyCode is left as it is, so this key press still goes on to
  // the line edit.
  if (KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyPageDown || KeyCode == ui::vbKeyPageUp) {
    TreeV->setFocus();
  }
}

// Copies the tick down the branch, depth first, one level per call; the node in clave itself is
// not touched.
void Lib_FrmCons3Tree::Marca(const QString& clave, bool marcado, int nivel) {
  if (nivel > kNivelesTick) return;
  for (const QString& hijo : TreeV->Hijos(clave)) {
    TreeV->Marcar(hijo, marcado);
    Marca(hijo, marcado, nivel + 1);
  }
}

void Lib_FrmCons3Tree::TreeV_NodeCheck(const QString& Clave) { Marca(Clave, TreeV->Marcado(Clave), 1); }

void Lib_FrmCons3Tree::CmdAceptar_Click() {
  ModGlobal::CorrerRutina(QStringLiteral("CmdAceptar_Click"), {[&] {
    data::DB_Dll& db = Db();
    const QString campo = vb::Trim(CampoDevuelto).toUpper();
    // Looks the code up in a table and returns it as stored there. It gives false and leaves valor
    // alone when the code is not found.
    auto almacenado = [&](const QString& tabla, const QString& columna, const QString& codigo, QString& valor) {
      ado::Recordset rs;
      if (!db.ExisteEnTabla(tabla, codigo, columna, &rs, vb::Variant(8), QString(), true)) return false;
      valor = util::TextoCampo(rs.Fields(columna).Value());
      db.CierraRecordset(rs);
      return true;
    };
    auto codigoDe = [](const QString& clave) { return clave.mid(1); };
    // Form_Load normally leaves an empty list here; one is created only if it is missing, since
    // the appends below need it.
    if (!Valores) Valores = QStringList();
    if (CheckBoxes) {
      for (const QString& k : TreeV->Claves()) {
        if (!TreeV->Marcado(k)) continue;
        const QString codigo = codigoDe(k);
        QString valor;
        if (campo == QLatin1String("IDFAMILIA") || campo == QLatin1String("CODIGO")) {
          // Ticked family and general codes go back trimmed, straight from the key. Position codes
          // are looked up first, and those not found are left out.
          Valores->append(vb::Trim(codigo));
        } else if (campo == QLatin1String("IDPOSICION") &&
                   almacenado(QStringLiteral("MA_POSICIONES"), QStringLiteral("IDPOSICION"), codigo, valor)) {
          Valores->append(valor);
        }
      }
    } else {
      const QString k = TreeV->Seleccionado();
      const QString codigo = k.isEmpty() ? QString() : codigoDe(k);
      QString valor;
      if (campo == QLatin1String("IDFAMILIA")) {
        ValorDevuelto = almacenado(QStringLiteral("@admin_V_TA_FAMILIAS"), QStringLiteral("IDFAMILIA"), codigo, valor) ? valor : QString();
      } else if (campo == QLatin1String("IDPOSICION")) {
        ValorDevuelto = almacenado(QStringLiteral("MA_POSICIONES"), QStringLiteral("IDPOSICION"), codigo, valor) ? valor : QString();
      } else if (campo == QLatin1String("CODIGO")) {
        // Cost centres are tried first and accounts only when the code is not there, so a code
        // present in both comes from TA_CCOSTO.
        if (almacenado(QStringLiteral("TA_CCOSTO"), QStringLiteral("CODIGO"), codigo, valor) ||
            almacenado(QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO"), codigo, valor)) {
          ValorDevuelto = valor;
        } else {
          ValorDevuelto = QString();
        }
      }
    }
    // Last in the step, so an exception in a lookup leaves the dialog open.
    QDialog::done(QDialog::Accepted);
    return true;
  }});
}

void Lib_FrmCons3Tree::CmdCancelar_Click() {
  ValorDevuelto = QString();
  CmpsDevueltos.reset();
  // No list at all, unlike the empty list left by accepting with nothing ticked.
  Valores.reset();
  QDialog::done(QDialog::Rejected);
}

// Esc and the window's close button arrive here, so they clear the results as the Cancelar button
// does. CmdCancelar_Click ends with done because calling reject there would come back to this
// method.
void Lib_FrmCons3Tree::reject() { CmdCancelar_Click(); }

// Builds the tree again from the current sql without going through Form_Load, so Valores and
// SqlSinOrden stay as they are.
void Lib_FrmCons3Tree::CmdNueva_Click() {
  data::IgnoraErrores([&] { Arma(); });
}

void Lib_FrmCons3Tree::Form_Unload() {
  try {
    TreeV->Limpia();
  } catch (const std::exception& e) {
    ui::Operador::Actual().MsgBox(QString::fromUtf8(e.what()), ui::vbCritical, QStringLiteral("Aviso al Operador"));
  }
}

bool Lib_FrmCons3Tree::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == CmbSearch->lineEdit() && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    int codigo = ui::CodigoTeclaVB(k->key(), k->modifiers());
    CmbSearch_KeyDown(codigo, ui::ShiftVB(k->modifiers()));
    // Returning true stops the key here; other keys follow the normal path with the line edit.
    if (codigo == 0) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace lookup
