#include "voucher/form/widgets/Pantallas.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"

#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/ControlesNombrados.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/ui/widgets/SSTab.h"
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmFiltroOCPend.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "voucher/form/widgets/FrmCuentayOrden.h"
#include "voucher/form/widgets/FrmFiltroReposicion.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/lineas/PanelMarca.h"
#include "voucher/form/widgets/FrmRenumera.h"
#include "voucher/form/widgets/FrmResultadoConsulta.h"
#include "voucher/form/widgets/FrmSistemaDeTransmisionFacturaDeCredito.h"
#include "voucher/form/widgets/FrmTareasOT.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"
#include "voucher/form/widgets/frmConsultaBONOS.h"
#include "voucher/form/widgets/frmToolTip.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace voucher {

namespace {

// The voucher type `nombre` chosen in the window's type box (the window opens on the type the
// workstation chose last, which an earlier screen may have changed).
void EligeTipo(FrmMvVentas& w, const QString& nombre) {
  QComboBox* tipos = ui::ControlDe<QComboBox>(w, QStringLiteral("CmbTC"));
  for (int i = 0; i < tipos->count(); ++i) {
    if (tipos->itemText(i).left(30).trimmed() == nombre) {
      tipos->setCurrentIndex(i);
      return;
    }
  }
}

// A new voucher window on an invoice. The copy an earlier screen's window left against a crash
// is archived first: the window would bring that voucher back.
std::unique_ptr<FrmMvVentas> VentanaDeFactura() {
  ServiciosAutoguardado& copia = ServiciosAutoguardado::Actual();
  if (copia.HayAutosave()) copia.ArchivaAutosave(QStringLiteral("Pantallas"));
  auto w = std::make_unique<FrmMvVentas>();
  w->Form_Load();
  EligeTipo(*w, QStringLiteral("Factura"));
  return w;
}

// The voucher window of account 2102 with one line of article 1 typed, on its article page.
std::unique_ptr<FrmMvVentas> VentanaConLinea() {
  std::unique_ptr<FrmMvVentas> w = VentanaDeFactura();
  ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2102"));
  w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
  ui::FlexGrid& g = *w->MSFlexGrid2;
  for (const auto& [columna, texto] : {std::pair{0, "1"}, std::pair{8, "2"}}) {
    g.SetRow(1);
    g.SetCol(columna);
    w->gCmnCpte().TextPropiedades(w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))), columna);
    ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QString::fromLatin1(texto));
    w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  }
  g.SetRow(1);
  g.SetCol(0);
  return w;
}

// The screen with the windows shown on it, each painted at its place (the offscreen platform
// frames none): what the operator sees of windows that place themselves beside one another. It
// owns the window it was made for; the others shown are that window's.
class Escritorio : public QWidget {
 public:
  explicit Escritorio(std::unique_ptr<QWidget> ventana) : ventana_(std::move(ventana)) {
    setWindowFlags(Qt::FramelessWindowHint);
    if (const QScreen* pantalla = ventana_->screen()) resize(pantalla->geometry().size());
  }
  ~Escritorio() override {
    // The windows it showed beside its own go with it.
    for (QWidget* v : QApplication::topLevelWidgets()) {
      if (v != this && v != ventana_.get() && v->isVisible()) v->hide();
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage imagen(size(), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter p(&imagen);
    std::vector<QWidget*> ventanas{ventana_.get()};
    for (QWidget* v : QApplication::topLevelWidgets()) {
      if (v != this && v != ventana_.get() && v->isVisible() && !v->geometry().isEmpty()) ventanas.push_back(v);
    }
    for (QWidget* v : ventanas) {
      p.save();
      v->render(&p, v->geometry().topLeft(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
      p.restore();
      p.setPen(QColor(0x20, 0x20, 0x20));
      p.drawRect(v->geometry().adjusted(0, 0, -1, -1));
    }
    p.end();
    QPainter(this).drawImage(0, 0, imagen);
  }

 private:
  std::unique_ptr<QWidget> ventana_;
};

}  // namespace

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmMvVentas"), QStringLiteral("La ventana de carga de comprobantes de ventas"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmRenumera"),
                       QStringLiteral("La renumeracion de un comprobante guardado: la factura de demostracion a otro punto de venta"),
                       [] {
                         auto w = std::make_unique<FrmRenumera>();
                         w->Form_Load(false);
                         for (const auto& [campo, valor] : {std::pair{"TC", "FC"}, {"SUC", "0009"}, {"NRO", "00003441"},
                                                            {"LETRA", "A"}, {"TC_D", "FC"}, {"SUC_D", "0010"},
                                                            {"NRO_D", "00003441"}, {"LETRA_D", "A"}})
                           w->motor.PoneCampo(QLatin1String(campo), QLatin1String(valor));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmFiltrosCarga"),
                       QStringLiteral("Los filtros de una carga de articulos, con la propuesta de familias"), [] {
                         auto w = std::make_unique<FrmFiltrosCarga>();
                         w->FiltrosFamilias = true;
                         w->Form_Load();
                         w->txtFields[0]->setText(QStringLiteral("10,1001"));
                         w->txtFields[3]->setText(QStringLiteral("2"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmFiltrosCargaPedidos"),
                       QStringLiteral("Los filtros de carga de los formularios de toma de pedidos"), [] {
                         auto w = std::make_unique<FrmFiltrosCarga>();
                         w->FiltroEspecial = true;
                         w->EspecialName = QStringLiteral("IdFormPedido");
                         w->lblEspecial->setText(QStringLiteral("IdForm Toma de Pedidos"));
                         w->txtFields[4]->setProperty("Tag", QStringLiteral("V_MV_FORMPEDIDOS"));
                         w->Form_Load();
                         w->txtFields[4]->setText(QStringLiteral("1,2"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The order sought by the loading toolbar (no type box), its boxes typed and padded.
  pantallas.Registrar({QStringLiteral("FrmFiltroOCPend"), QStringLiteral("El pedido buscado entre los pendientes"), [] {
                         auto w = std::make_unique<FrmFiltroOCPend>();
                         w->DesdeVentas = true;
                         w->Form_Load();
                         w->TxtFields[0]->setText(QStringLiteral("0005"));
                         w->TxtFields[1]->setText(QStringLiteral("00000123"));
                         w->TxtFields[2]->setText(QStringLiteral("A"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The voucher an electronic note applies to, asked by the save (type box shown).
  pantallas.Registrar({QStringLiteral("FrmFiltroOCPend_Aplicado"),
                       QStringLiteral("El comprobante aplicado de una nota electronica"), [] {
                         auto w = std::make_unique<FrmFiltroOCPend>();
                         w->Form_Load();
                         w->setWindowTitle(FrmFiltroOCPend::kTituloAplicado);
                         w->TxtFields[0]->setText(QStringLiteral("0010"));
                         w->TxtFields[1]->setText(QStringLiteral("00000001"));
                         w->TxtFields[2]->setText(QStringLiteral("A"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo work order's tasks that no invoice took yet, all ticked, the last one unticked.
  pantallas.Registrar({QStringLiteral("FrmTareasOT"), QStringLiteral("Las tareas sin facturar de una orden de trabajo"), [] {
                         auto w = std::make_unique<FrmTareasOT>();
                         data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
                         ado::Recordset rs;
                         db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC='OT' AND "
                                                          "IDCOMPROBANTE='000500000051A' AND (NROFACTURA='' OR NROFACTURA IS NULL)"),
                                           rs);
                         w->rs = &rs;
                         w->Form_Load();
                         w->rs = nullptr;
                         db.CierraRecordset(rs);
                         if (w->Lvw->CantidadFilas() > 0) w->Lvw->Marcar(w->Lvw->CantidadFilas(), false);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo customer's voucher books pending invoicing (the annulled one among them), the
  // newest ticked.
  pantallas.Registrar({QStringLiteral("frmConsultaBONOS"),
                       QStringLiteral("Las chequeras de bonos de un cliente pendientes de facturar"), [] {
                         auto w = std::make_unique<frmConsultaBONOS>();
                         w->IN_Cuenta = QStringLiteral("2110");
                         w->IN_idTipoBONO = QStringLiteral("   1");
                         w->IN_SoloChequerasPendientes = true;
                         w->Form_Load();
                         w->ListView1->Marcar(2, true);
                         w->ListView1->Seleccionar(2);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The families with articles under their minimum in the demo deposit, the second proposed.
  pantallas.Registrar({QStringLiteral("FrmFiltroReposicion"),
                       QStringLiteral("La familia a reponer, entre las que tienen articulos bajo su minimo"), [] {
                         auto w = std::make_unique<FrmFiltroReposicion>();
                         w->sql = QStringLiteral(
                             "SELECT * FROM STK_MA_ARTICULOS_DEPOSITOS_MM WHERE IDDEPOSITO = '   1' and STOCK < MINIMO "
                             "ORDER BY IDARTICULO");
                         w->sIndex = 0;
                         w->CargarFamilias();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The article grid after a family reposition proposal on the demo deposit, with the panel of
  // how each quantity came out.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_Reposicion"),
                       QStringLiteral("La informacion de reposicion de una propuesta por familias"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         FrmMvVentas::CorridaReposicion corrida;
                         corrida.fecha = QStringLiteral("15/01/2024");
                         corrida.deposito = QStringLiteral("   1");
                         corrida.sistema = QStringLiteral("V");
                         corrida.conMinimos = true;
                         w->ArmaGrillaReposicion();
                         for (const char* a : {"4", "21", "23"})
                           PreguntasCargaVentana(*w).CantidadAReponer(corrida, QString::fromLatin1(a).rightJustified(25, QLatin1Char(' ')));
                         w->Laterales().cmdAbrirInfoRep_Click();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The filters of an invoice on a supplier's behalf: the first half of June of the demo's
  // drinks supplier, the to-date field focused.
  pantallas.Registrar({QStringLiteral("FrmCuentayOrden"),
                       QStringLiteral("Los filtros de carga de una factura por cuenta y orden"), [] {
                         auto w = std::make_unique<FrmCuentayOrden>();
                         w->txtFields[0]->setText(QStringLiteral("01/06/2026"));
                         w->txtFields[1]->setText(QStringLiteral("15/06/2026"));
                         w->txtFields[3]->setText(QStringLiteral("3129"));
                         w->txtFields[5]->setText(QStringLiteral("10"));
                         w->TXTFIELDS_GotFocus(1);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The other concepts of an invoice on a supplier's behalf for the demo's consignment customer:
  // the base of the commission and the commission at its 10 %, "Recalcular" beside it.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_CuentaYOrden"),
                       QStringLiteral("La comision de una factura por cuenta y orden"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         EligeTipo(*w, QStringLiteral("Factura por Cuenta y Orden"));
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("3121"));
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         // Code, average price and quantity of each line through the article editor.
                         const auto entra = [&w](int fila, int col, const QString& texto) {
                           w->MSFlexGrid2->SetRow(fila);
                           w->MSFlexGrid2->SetCol(col);
                           w->MSFlexGrid2_DblClick();
                           ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(texto);
                           int enter = 13;
                           w->TxtEdit2_KeyDown(enter, 0);
                         };
                         entra(1, 0, QStringLiteral("3121"));
                         entra(1, 17, QStringLiteral("1600"));
                         entra(1, 8, QStringLiteral("40"));
                         w->MSFlexGrid2->SetRows(3);
                         entra(2, 0, QStringLiteral("3122"));
                         entra(2, 17, QStringLiteral("500"));
                         entra(2, 8, QStringLiteral("20"));
                         w->CalculaComision();
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmImportar"), QStringLiteral("El texto de un codigo QR: un codigo de articulo por linea"), [] {
                         auto w = std::make_unique<FrmImportar>();
                         w->txtqr->setPlainText(QStringLiteral("PEDIDO DEL CLIENTE 2101\n1\n7790002000013\n3"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The article grid with the brand panel open: an article of the demo brand added through the
  // panel, its information under the grid and its picture over the company name.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_Marca"),
                       QStringLiteral("La carga de articulos por marca y codigo de proveedor, con la imagen del articulo"),
                       [] {
                         std::unique_ptr<FrmMvVentas> w = VentanaDeFactura();
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2101"));
                         w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         ui::ControlDe<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(true);
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->setText(QStringLiteral("MOLINOS DEL SUR"));
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv"))->setText(QStringLiteral("MS-01"));
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtMarca_Cantidad"))->setText(QStringLiteral("3"));
                         w->Marca().AccionMarca();
                         w->MSFlexGrid2->SetRow(1);
                         w->InfoArticulo().MuestraMarca();
                         w->Marca().MostrarMarcaCodArtProv(w->MSFlexGrid2->TextMatrix(1, 0));
                         // The picture is fitted once the window has its size.
                         FrmMvVentas* v = w.get();
                         QTimer::singleShot(0, v, [v] {
                           v->Inicio.UltimoArticuloImagen.clear();
                           v->InfoArticulo().MostrarImagen(v->MSFlexGrid2->TextMatrix(1, 0));
                         });
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // An invoice to the demo customer with the longest header texts (2102: the wholesale list, the
  // 30-day current account, a general discount of 5 %), two of article 1 on its article grid.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_Cuenta"),
                       QStringLiteral("La ventana de ventas con una cuenta y una linea de articulo cargadas"),
                       [] { return std::unique_ptr<QWidget>(VentanaConLinea()); }});
  // The whole screen: the window narrowed at its left, the panel at its right.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_DatosArticulo"),
                       QStringLiteral("La ventana de ventas con el panel \"Ver Mas Info\" abierto a su derecha"), [] {
                         std::unique_ptr<FrmMvVentas> w = VentanaConLinea();
                         w->setAttribute(Qt::WA_DontShowOnScreen, true);
                         w->show();
                         QApplication::processEvents();
                         ui::ControlDe<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->click();
                         // The operator clicks the line: the panel shows its article.
                         ServiciosArticulo::Actual().CargarArticuloPanel(*w, QStringLiteral("1"), false);
                         QApplication::processEvents();
                         return std::unique_ptr<QWidget>(std::make_unique<Escritorio>(std::move(w)));
                       }});
  pantallas.Registrar({QStringLiteral("FrmMvVentas_EntradaRapida"),
                       QStringLiteral("La ventana de ventas con la barra de carga rapida (Cod.Barra)"), [] {
                         std::unique_ptr<FrmMvVentas> w = VentanaDeFactura();
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         ui::ControlDe<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"))->setChecked(true);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's invoice 0001-00000002 sold article 1 to account 1002.
  pantallas.Registrar({QStringLiteral("FrmMuestraUltimosPrecios"),
                       QStringLiteral("Los ultimos precios de venta de un articulo a la cuenta"), [] {
                         auto w = std::make_unique<FrmMuestraUltimosPrecios>();
                         w->pCuenta = QStringLiteral("1002");
                         w->pIdArticulo = QStringLiteral("1");
                         w->pTc = QStringLiteral("FC");
                         w->Form_Load();
                         w->ListView1->Seleccionar(1);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The voucher query as the loading of pending vouchers opens it for the demo customer 1004 (its
  // budgets, its delivery notes, its orders) and for the delivery notes carried by transport.
  const struct {
    const char* nombre;
    const char* descripcion;
    const char* tc;
    const char* filtro;
  } consultas[] = {
      {"FrmConsComprobantes", "Los presupuestos pendientes de un cliente", "PR/PENDIENTES", " CUENTA = '1004'"},
      {"FrmConsComprobantes_Remitos", "Los remitos pendientes de un cliente", "RM/PENDIENTES",
       " CUENTA = '1004' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)"},
      {"FrmConsComprobantes_Pedidos", "Las notas de pedido pendientes de un cliente", "NP",
       " CUENTA = '1004' AND  CUENTA <> '' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) "},
      {"FrmConsComprobantes_Transporte", "Los remitos entregados por transporte", "RM/TRANSPORTE", ""},
  };
  for (const auto& c : consultas) {
    pantallas.Registrar({QString::fromLatin1(c.nombre), QString::fromLatin1(c.descripcion), [c] {
                           auto w = std::make_unique<FrmConsComprobantes>();
                           w->TC = QString::fromLatin1(c.tc);
                           w->Filtro = QString::fromLatin1(c.filtro);
                           w->Form_Load();
                           w->ListView1->Seleccionar(1);
                           return std::unique_ptr<QWidget>(std::move(w));
                         }});
  }
  // The same budgets in the touch layout of a workstation that uses it.
  pantallas.Registrar({QStringLiteral("FrmConsComprobantes_Tactil"),
                       QStringLiteral("Los presupuestos pendientes de un cliente, en un puesto tactil"), [] {
                         auto w = std::make_unique<FrmConsComprobantes>();
                         w->TC = QStringLiteral("PR/PENDIENTES");
                         w->Filtro = QStringLiteral(" CUENTA = '1004'");
                         w->Form_Load();
                         w->AplicaModoTactil();
                         w->ListView1->Seleccionar(1);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmResultadoConsulta"), QStringLiteral("Los articulos de una lista de precios"), [] {
                         auto w = std::make_unique<FrmResultadoConsulta>();
                         w->Titulo = QStringLiteral("Lista de Precios 1");
                         w->Sentencia = QStringLiteral(
                             "SELECT IDARTICULO,DESCRIPCIONARTICULO,CUENTAPROVEEDOR,COSTO,PRECIO1,PRECIO2,PRECIO3,PRECIO4,PRECIO5 "
                             "FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = '   1' AND TIPOLISTA = 'V'");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"),
                       QStringLiteral("El sistema de transmision de una Factura de Credito MiPyme, al grabarla"), [] {
                         auto w = std::make_unique<FrmSistemaDeTransmisionFacturaDeCredito>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmStatusPeticionRentas"),
                       QStringLiteral("La espera de la alicuota de IIBB del servicio de Rentas"), [] {
                         auto w = std::make_unique<frmStatusPeticionRentas>();
                         w->lblMensaje->setText(QStringLiteral("Solicitando Alicuota de IIBB"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The borderless tip is a strip of one line: it is shown on a piece of the window's ground.
  pantallas.Registrar({QStringLiteral("frmToolTip"), QStringLiteral("El aviso breve sin borde (se cierra a los 5 segundos)"), [] {
                         auto marco = std::make_unique<QWidget>();
                         marco->setObjectName(QStringLiteral("frmToolTipMarco"));
                         marco->setWindowTitle(QStringLiteral("Alertas del cliente"));
                         marco->resize(260, 64);
                         auto* tip = new frmToolTip(marco.get());
                         tip->setWindowFlags(Qt::Widget);
                         tip->lblTip->setText(QStringLiteral("Pagar solo con transferencia"));
                         tip->move(12, 22);
                         tip->show();
                         tip->Timer1->stop();  // the picture keeps it
                         return marco;
                       }});
  // The demo's prepared order NP 0009-00000031 X of customer 1006 loaded into an invoice with
  // prepared-order invoicing, as the loading toolbar loads it (acceptance, copy, completion and
  // closing): each line at its own quantity to invoice, the weighed lines in kilograms, the
  // prepared lots on the lines of their articles, the order as the applied voucher.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_CopiaPedido"),
                       QStringLiteral("Un pedido preparado copiado en una factura: cantidades a facturar y lotes"), [] {
                         // Only prepared orders invoiced while the window loads the order; the
                         // setting goes back as it was for the other screens.
                         const QString antes = vb::Trim(ModGlobal::Cfg(QStringLiteral("FacturaNPPreparadas")));
                         ModGlobal::GrabaCfg(QStringLiteral("FacturaNPPreparadas"), vb::Variant(QStringLiteral("SI")));
                         std::unique_ptr<FrmMvVentas> w = VentanaDeFactura();
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("1006"));
                         w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
                         CargaPendiente carga;
                         carga.TC = QStringLiteral("NP");
                         carga.IdComprobante = QStringLiteral("000900000031X");
                         carga.IdComplemento = QStringLiteral(" 0");
                         if (ComandoCargaPendientes(*w).CargaAceptacion(carga) == AceptacionOrigen::Copia) {
                           ComandoCargaPendientes(*w).CargaCopia(carga);
                           ComandoCargaPendientes(*w).CargaCompletar(carga);
                         }
                         ComandoCargaPendientes(*w).CargaCierre(carga);
                         ModGlobal::GrabaCfg(QStringLiteral("FacturaNPPreparadas"),
                                             vb::Variant(antes.isEmpty() ? QStringLiteral("NO") : antes));
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         w->MSFlexGrid2->SetRow(1);
                         w->MSFlexGrid2->SetCol(0);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's delivery notes RM 0009-00000063 R and 00000064 R of customer 3061 ticked together
  // for an invoice: each note's own pending water (the second's partly invoiced), the chalk of
  // both merged into one line, the notes listed for the save in the other concepts.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_CargaConsolidada"),
                       QStringLiteral("Dos remitos consolidados en una factura: lo pendiente de cada uno"), [] {
                         std::unique_ptr<FrmMvVentas> w = VentanaDeFactura();
                         ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("3061"));
                         w->CampoValida(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
                         ComandoCargaPendientes(*w).CargaPendientesElegidos({QStringLiteral("000900000063R"), QStringLiteral("000900000064R")},
                                                    QStringLiteral("RM"));
                         ui::ControlDe<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                         w->MSFlexGrid2->SetRow(1);
                         w->MSFlexGrid2->SetCol(0);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace voucher
