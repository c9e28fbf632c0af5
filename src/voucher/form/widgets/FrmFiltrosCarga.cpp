#include "voucher/form/widgets/FrmFiltrosCarga.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/Operador.h"
#include "platform/util/widgets/Controles.h"
#include "session/ModGlobal.h"

namespace voucher {

namespace {

constexpr int kTwips = 15;
enum { kFamilias = 0, kMarcas, kProveedores, kRubros, kEspecial };

// The items of a comma-separated list, each a quoted literal.
QString Literales(const QString& lista) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QStringList items;
  for (const QString& item : lista.split(QLatin1Char(','))) items << db.SQLValue(item);
  return items.join(QLatin1Char(','));
}

}  // namespace

FrmFiltrosCarga::FrmFiltrosCarga(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltrosCarga"));
  setWindowTitle(QStringLiteral("Filtros de Carga"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* grilla = new QGridLayout(this);
  const char* campos[] = {"Familias", "Marcas", "Proveedores", "Rubros", "Especial"};
  const char* tags[] = {"FAMILIAS", "MARCAS", "PROVEEDORES", "RUBROS", ""};
  const char* rotulos[] = {" Familia:", " Marca:", " Proveedor:", " Rubro:"};
  for (int i = 0; i < 5; ++i) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("txtFields_%1").arg(i));
    caja->setProperty("DataField", QString::fromLatin1(campos[i]));
    caja->setProperty("Tag", QString::fromLatin1(tags[i]));
    caja->setProperty("Index", i);
    caja->installEventFilter(this);
    txtFields[i] = caja;
  }
  for (int i = 0; i < 4; ++i) {
    lblFields[i] = new QLabel(QString::fromLatin1(rotulos[i]), this);
    grilla->addWidget(lblFields[i], i, 0);
    grilla->addWidget(txtFields[i], i, 1, 1, 3);
  }
  // The special box stands in a frame laid over the rows of the four boxes.
  FrmEspecial = new QGroupBox(QStringLiteral("Filtros de Carga"), this);
  FrmEspecial->setObjectName(QStringLiteral("FrmEspecial"));
  auto* especial = new QGridLayout(FrmEspecial);
  lblEspecial = new QLabel(QStringLiteral("IdForm Toma de Stock:"), FrmEspecial);
  txtFields[kEspecial]->setParent(FrmEspecial);
  especial->addWidget(lblEspecial, 0, 0);
  especial->addWidget(txtFields[kEspecial], 0, 1);
  especial->setRowStretch(1, 1);
  grilla->addWidget(FrmEspecial, 0, 0, 4, 4);
  FrmEspecial->setVisible(false);

  cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdFiltrosFlias = new QPushButton(QStringLiteral("&Proponer Familias"), this);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdFiltrosFlias->setObjectName(QStringLiteral("cmdFiltrosFlias"));
  for (QPushButton* b : {cmdAceptar, cmdConsultar, cmdCancelar, cmdFiltrosFlias}) b->setAutoDefault(false);
  grilla->addWidget(cmdAceptar, 4, 1);
  grilla->addWidget(cmdConsultar, 4, 2);
  grilla->addWidget(cmdCancelar, 4, 3);
  grilla->addWidget(cmdFiltrosFlias, 5, 1, 1, 3);
  cmdFiltrosFlias->setVisible(false);
  grilla->setColumnMinimumWidth(1, 1400 / kTwips);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(cmdFiltrosFlias, &QPushButton::clicked, this, [this] { cmdFiltrosFlias_Click(); });
  grilla->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmFiltrosCarga::showEvent(QShowEvent* evento) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
}

void FrmFiltrosCarga::Form_Load() {
  cargado_ = true;
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  cmdFiltrosFlias->setVisible(FiltrosFamilias);
  if (FiltroEspecial) {
    FrmEspecial->setVisible(true);
    FrmEspecial->raise();
    for (int i = 0; i < 4; ++i) {
      txtFields[i]->setVisible(false);
      lblFields[i]->setVisible(false);
    }
    setTabOrder(txtFields[kEspecial], cmdAceptar);
    txtFields[kEspecial]->setFocus();
  }
}

bool FrmFiltrosCarga::ArmaWhere() {
  Where.clear();
  Clausulas.clear();
  Cancelar = false;
  QStringList clausulas;
  if (FiltroEspecial) {
    const QString texto = txtFields[kEspecial]->text().trimmed();
    if (!texto.isEmpty()) {
      // The form numbers go in without quotes: only digits, commas and blanks are taken.
      static const QRegularExpression kNumeros(QStringLiteral("^\\s*\\d+\\s*(,\\s*\\d+\\s*)*$"));
      if (!kNumeros.match(texto).hasMatch()) {
        ui::Operador::Actual().MsgBox(QStringLiteral("Ingrese solo numeros de formulario separados por comas."),
                                      ui::vbExclamation, windowTitle());
        txtFields[kEspecial]->setFocus();
        return false;
      }
      QString lista = texto;
      lista.remove(QLatin1Char(' '));
      clausulas << EspecialName + QStringLiteral(" in (") + lista + QStringLiteral(")");
    }
  }
  if (!txtFields[kFamilias]->text().trimmed().isEmpty()) {
    QString lista = txtFields[kFamilias]->text();
    lista.remove(QLatin1Char(' '));
    txtFields[kFamilias]->setText(lista);
    clausulas << QStringLiteral("idfamilia in (") + Literales(lista) + QStringLiteral(")");
  }
  const struct {
    int caja;
    QString columna;
  } listas[] = {{kMarcas, QStringLiteral("ltrim(IdTipo)")},
                {kProveedores, QStringLiteral("CUENTAPROVEEDOR")},
                {kRubros, QStringLiteral("ltrim(") + ColumnaRubro + QStringLiteral(")")}};
  for (const auto& l : listas) {
    const QString texto = txtFields[l.caja]->text();
    if (!texto.trimmed().isEmpty()) clausulas << l.columna + QStringLiteral(" in (") + Literales(texto) + QStringLiteral(")");
  }
  if (SinComodato) clausulas << QStringLiteral("(EnComodato = 0 or EnComodato is null)");
  Clausulas = clausulas;
  if (!clausulas.isEmpty()) Where = QStringLiteral(" where ") + clausulas.join(QStringLiteral(" and ")) + QStringLiteral(" ");
  if (!propone_) FiltrosFamilias = false;
  return true;
}

void FrmFiltrosCarga::cmdAceptar_Click() {
  if (!ArmaWhere()) return;
  hide();
  done(QDialog::Accepted);
}

void FrmFiltrosCarga::cmdFiltrosFlias_Click() {
  FiltrosFamilias = true;
  propone_ = true;
  cmdAceptar_Click();
}

void FrmFiltrosCarga::cmdCancelar_Click() {
  Cancelar = true;
  Where.clear();
  Clausulas.clear();
  FiltrosFamilias = false;
  FiltroEspecial = false;
  propone_ = false;
  hide();
  done(QDialog::Rejected);
}

// Closed through its frame or with Esc: the outputs of "&Cancelar".
void FrmFiltrosCarga::reject() { cmdCancelar_Click(); }

void FrmFiltrosCarga::txtFields_GotFocus(int Index) { campoActual_ = Index; }

void FrmFiltrosCarga::txtFields_KeyDown(int Index, int& KeyCode, int) { util::AvanzaFoco(txtFields[Index], KeyCode); }

void FrmFiltrosCarga::cmdConsultar_Click() {
  if (campoActual_ < 0) return;
  QLineEdit* caja = txtFields[campoActual_];
  const QString tag = caja->property("Tag").toString().trimmed().toUpper();
  if (tag.isEmpty()) return;
  QString sql, campo;
  bool arbol = false;
  if (tag == QLatin1String("FAMILIAS")) {
    sql = QStringLiteral("SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA ");
    campo = QStringLiteral("IDFAMILIA");
    arbol = true;
  } else if (tag == QLatin1String("MARCAS")) {
    sql = QStringLiteral("V_TA_TIPOARTICULO");
    campo = QStringLiteral("IdTipo");
  } else if (tag == QLatin1String("PROVEEDORES")) {
    sql = QStringLiteral("VT_PROVEEDORES");
    campo = QStringLiteral("CODIGO");
  } else if (tag == QLatin1String("RUBROS")) {
    sql = QStringLiteral("V_TA_RUBROS");
    campo = QStringLiteral("IdRubro");
  } else if (tag == QLatin1String("V_MV_FORMPEDIDOS")) {
    sql = QStringLiteral(
        "SELECT IdFormPedido, FechaCarga,DepositoLocal, DepositoCD, Observaciones,TituloPrimerFiltro as [Tipo Filtro],  "
        "PrimerFiltro as Filtro from v_mv_formPedidos group by idformPedido, fechacarga, depositolocal,depositoCD, "
        "observaciones,tituloprimerfiltro, PrimerFiltro order by idformPedido");
    campo = QStringLiteral("IDFORMPEDIDO");
  } else {
    return;
  }
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = true;
  cons.CampoDevuelto = campo;
  QString busqueda, donde;
  cons.ConsultaSearch(sql, nullptr, QString(), busqueda, donde, QString(), arbol, caja->text());
  if (cons.Valores) {
    QStringList elegidos;
    for (const QString& v : *cons.Valores) elegidos << v.trimmed();
    caja->setText(elegidos.join(QLatin1Char(',')));
  }
  caja->setFocus();
  int enter = 13;
  txtFields_KeyDown(campoActual_, enter, 0);
}

void FrmFiltrosCarga::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F5) {
    cmdConsultar_Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

bool FrmFiltrosCarga::eventFilter(QObject* objeto, QEvent* evento) {
  for (int i = 0; i < 5; ++i) {
    if (objeto != txtFields[i]) continue;
    if (evento->type() == QEvent::FocusIn) txtFields_GotFocus(i);
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_F5) {
        cmdConsultar_Click();
        return true;
      }
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        int codigo = 13;
        txtFields_KeyDown(i, codigo, 0);
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace voucher
