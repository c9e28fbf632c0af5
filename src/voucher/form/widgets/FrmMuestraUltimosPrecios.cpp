#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace voucher {

namespace {

constexpr int kEsc = 27;

struct ColumnaLista {
  const char* clave;
  const char* titulo;
  double ancho;  // twips
};
constexpr ColumnaLista kColumnas[] = {
    {"FECHA", "Fecha", 1440},
    {"COMPROBANTE", "Comprobante", 2200},
    {"CANTIDAD", "Cantidad", 1200},
    {"IMPORTE", "Importe sin iva", 1600},
};

QString TextoDe(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value());
}

}  // namespace

FrmMuestraUltimosPrecios::FrmMuestraUltimosPrecios(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmMuestraUltimosPrecios"));
  setWindowTitle(QStringLiteral("Consulta ultimos Precios de VENTA"));
  // A fixed tool window: no minimise or maximise button, not in the taskbar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  lblDescArticulo = new QLabel(this);
  lblDescArticulo->setObjectName(QStringLiteral("lblDescArticulo"));
  QFont negrita = lblDescArticulo->font();
  negrita.setPointSize(12);
  negrita.setBold(true);
  lblDescArticulo->setFont(negrita);
  lblDescArticulo->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(QStringLiteral("(Ultimos 10 Precios de Venta de la cuenta seleccionada)"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  ListView1 = new ui::ListView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setMinimumSize(440, 180);
  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setDefault(true);
  CmdAceptar->setAutoDefault(true);

  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(Image1);
  auto* titulos = new QVBoxLayout;
  titulos->addWidget(lblDescArticulo);
  titulos->addWidget(Label1);
  cabeza->addLayout(titulos, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(CmdAceptar);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(cabeza);
  capa->addWidget(ListView1, 1);
  capa->addLayout(botones);

  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  // Enter on the list presses the default button.
  connect(ListView1, &ui::ListView::KeyDown, this, [this](int& KeyCode, int) {
    if (KeyCode == 13) {
      KeyCode = 0;
      CmdAceptar_Click();
    }
  });
  connect(ListView1, &ui::ListView::DblClick, this, [this] { CmdAceptar_Click(); });
}

int FrmMuestraUltimosPrecios::ColumnaDe(const QString& clave) {
  int n = 1;
  for (const ColumnaLista& c : kColumnas) {
    if (clave.compare(QLatin1String(c.clave), Qt::CaseInsensitive) == 0) return n;
    ++n;
  }
  return 0;
}

void FrmMuestraUltimosPrecios::Form_Load() {
  pAceptar = false;
  pImporte = vb::Currency();
  pAlicIva = 0;
  InicializaLst();
  CargarDatos();
  forms::AplicarEstiloFormulario(this);
}

void FrmMuestraUltimosPrecios::InicializaLst() {
  ModGlobal::CorrerRutina(QStringLiteral("InicializaLst()"), {[&] {
                                                                ListView1->LimpiaColumnas();
                                                                for (const ColumnaLista& c : kColumnas)
                                                                  ListView1->AgregaColumna(QString::fromLatin1(c.titulo), c.ancho);
                                                                return true;
                                                              }});
}

void FrmMuestraUltimosPrecios::CargarDatos() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString articulo = util::CodigoSQL(pIdArticulo, 25);
  // The description by the trimmed code on both sides.
  ado::Recordset art;
  db.AbrirRecordset(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS with(nolock) WHERE LTRIM(RTRIM(IDARTICULO)) = ") +
                        db.SQLValue(vb::Variant(vb::Trim(pIdArticulo))),
                    art);
  lblDescArticulo->setText(art.State() == ado::adStateOpen && !art.Eof() ? TextoDe(art, "DESCRIPCION") : QString());
  db.CierraRecordset(art);

  // The columns are named by their table: the line rows also carry an account and a date.
  ado::Recordset rs;
  db.AbrirRecordset(
      QStringLiteral("SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, b.IDUNIDAD, "
                     "b.CANTIDAD, b.IMPORTE_S_IVA, b.AlicIVA "
                     "FROM dbo.V_MV_Cpte a INNER JOIN dbo.V_MV_CpteInsumos b ON a.TC = b.TC AND a.IDCOMPROBANTE = "
                     "b.IDCOMPROBANTE WHERE ((a.TC = ") +
          db.SQLValue(vb::Variant(pTc)) + QStringLiteral(") AND (b.IDARTICULO = ") + db.SQLValue(vb::Variant(articulo)) +
          QStringLiteral(") AND a.CUENTA=") + db.SQLValue(vb::Variant(pCuenta)) + QStringLiteral(") ORDER BY a.FECHA DESC"),
      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  ListView1->LimpiaFilas();
  alicuotas_.clear();
  if (rs.State() != ado::adStateOpen) return;  // the data layer has told the operator
  while (!rs.Eof()) {
    const int fila = ListView1->AgregaFila(TextoDe(rs, "FECHA"));
    ListView1->FijaSubItem(fila, ColumnaDe(QStringLiteral("COMPROBANTE")) - 1,
                           TextoDe(rs, "TC") + QStringLiteral(" - ") + TextoDe(rs, "IDCOMPROBANTE"));
    ListView1->FijaSubItem(fila, ColumnaDe(QStringLiteral("CANTIDAD")) - 1, TextoDe(rs, "CANTIDAD"));
    ListView1->FijaSubItem(fila, ColumnaDe(QStringLiteral("IMPORTE")) - 1, TextoDe(rs, "IMPORTE_S_IVA"));
    alicuotas_.append(util::TextoANumero(TextoDe(rs, "AlicIVA")));
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

void FrmMuestraUltimosPrecios::CmdAceptar_Click() {
  const int fila = ListView1->FilaSeleccionada();
  if (fila > 0) {
    pImporte = util::TextoAImporte(ListView1->SubItem(fila, ColumnaDe(QStringLiteral("IMPORTE")) - 1));
    pAlicIva = fila <= alicuotas_.size() ? alicuotas_.at(fila - 1) : 0;
    pAceptar = true;
  } else {
    pAceptar = false;
  }
  accept();
}

void FrmMuestraUltimosPrecios::Form_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != kEsc) return;
  KeyCode = 0;
  reject();
}

void FrmMuestraUltimosPrecios::keyPressEvent(QKeyEvent* evento) {
  int tecla = evento->key() == Qt::Key_Escape ? kEsc : 0;
  if (tecla == kEsc) {
    Form_KeyDown(tecla, 0);
    return;
  }
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    CmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace voucher
