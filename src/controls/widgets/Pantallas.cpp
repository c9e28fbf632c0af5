#include "controls/widgets/Pantallas.h"

#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/FrmCampos.h"
#include "controls/widgets/TqDbGrid.h"
#include "controls/widgets/UCTecladoNum.h"
#include "controls/widgets/UtilTql.h"
#include "data/ServiciosDatos.h"
#include "platform/ui/widgets/Pantallas.h"

namespace controls {

namespace {

// A window as its hosts lay these controls: the bar down the left side, a field and the keypad.
std::unique_ptr<QWidget> VentanaDeControles() {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(QStringLiteral("ControlesCompartidos"));
  w->setWindowTitle(QStringLiteral("Barra de botones y teclado numerico"));
  w->resize(560, 520);
  auto* barra = new UtilTql(w.get());
  barra->setGeometry(0, 0, 84, 520);
  barra->SetItemBadge(QStringLiteral("CONSULTAR"), 3);
  barra->SetItemAttention(QStringLiteral("REPORTE"), true);
  barra->SetImpresoraVisible(true);
  barra->SetImpresoraChecked(true);
  barra->SetItemEnabled(QStringLiteral("BORRAR"), false);
  auto* etiqueta = new QLabel(QStringLiteral("Importe:"), w.get());
  etiqueta->setGeometry(120, 40, 80, 24);
  auto* campo = new QLineEdit(w.get());
  campo->setObjectName(QStringLiteral("TxtImporte"));
  campo->setGeometry(200, 40, 140, 24);
  campo->setAlignment(Qt::AlignRight);
  auto* teclado = new UCTecladoNum(w.get());
  teclado->move(120, 90);
  QObject::connect(teclado, &UCTecladoNum::ImporteModificado, campo, [campo](QString& t) { campo->setText(t); });
  teclado->SetImporte(QStringLiteral("1250,50"));
  bool a = false;
  bool b = false;
  data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(w.get(), a, b);
  barra->RefreshLayout();
  return w;
}

// The paged grid over the demo company's articles, as a host shows it.
std::unique_ptr<QWidget> VentanaGrilla() {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(QStringLiteral("AnfitrionTqDbGrid"));
  w->setWindowTitle(QStringLiteral("Grilla paginada"));
  w->resize(876, 374);
  auto* g = new TqDbGrid(w.get());
  g->setGeometry(0, 0, 876, 374);
  g->Setsql(QStringLiteral("SELECT IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, COSTO FROM V_MA_ARTICULOS ORDER BY IDARTICULO"));
  g->SetPrimaryKey(QStringLiteral("IDARTICULO"));
  g->SetPageSizeValor(10);
  g->SetColumnas(true);
  g->pColorIntercalado = true;
  g->SetFind(2);
  g->SetOrder(1);
  g->LoadTqDBGrid();
  return w;
}

// The column chooser as the grid opens it after a choice of two columns.
std::unique_ptr<QWidget> VentanaCampos() {
  auto f = std::make_unique<FrmCampos>();
  f->gCampos = QStringLiteral("[IDARTICULO]|[DESCRIPCION]|[IDFAMILIA]|[IDRUBRO]|[COSTO]|[ID]|");
  f->gCamposSel = QStringLiteral("[DESCRIPCION], [COSTO], [ID]");
  f->gOrdinalSel = QStringLiteral("1|2|");
  f->Form_Load();
  return f;
}

}  // namespace

void RegistraPantallas(ui::Pantallas& p) {
  p.Registrar({QStringLiteral("FrmCampos"), QStringLiteral("El selector de columnas de la grilla paginada"),
               [] { return VentanaCampos(); }});
  p.Registrar({QStringLiteral("TqDbGrid"), QStringLiteral("La grilla paginada sobre los articulos"),
               [] { return VentanaGrilla(); }});
  p.Registrar({QStringLiteral("UtilTql_UCTecladoNum"), QStringLiteral("La barra de botones y el teclado numerico"),
               [] { return VentanaDeControles(); }});
}

}  // namespace controls
