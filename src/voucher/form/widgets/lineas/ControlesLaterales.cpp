// The small controls around the line grids of the sales voucher window (ControlesLaterales.h).
#include "voucher/form/widgets/lineas/ControlesLaterales.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/MenuExes.h"
#include "platform/ado/Enums.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmResultadoConsulta.h"
#include "voucher/form/widgets/inicio/EncuadreVentana.h"
#include "voucher/form/widgets/lineas/CajaBultosKilos.h"

namespace voucher {

namespace C = ::ColArticulos;

namespace {

constexpr int kTwipsPorPixel = 15;

// The lookup modes of TBarTipoConsulta's menu: item, tag and tool tip.
struct ModoConsulta {
  int item;
  const char* tag;
  const char* tip;
};
constexpr ModoConsulta kModosConsulta[] = {
    {1, "NM", "Consulta de Articulos Standard"},
    {2, "MP", "Seleccion Multiple de Articulos"},
    {3, "NA", "Busqueda con Agrupacion"},
    {4, "NAA", "Busqueda con Agrupacion Maestro de Articulos"},
    {5, "CT", "Consulta de Articulos con Marca"},
};

// A code that would add items to the stock card's parameter text (";" separates them, "@" opens
// one, "=" gives its value).
bool AlteraParametros(const QString& codigo) {
  return codigo.contains(QLatin1Char(';')) || codigo.contains(QLatin1Char('@')) || codigo.contains(QLatin1Char('='));
}

}  // namespace

ControlesLaterales::ControlesLaterales(FrmMvVentas& ventana) : w(ventana) {}

ControlesLaterales& FrmMvVentas::Laterales() {
  if (!laterales_) laterales_ = std::make_unique<ControlesLaterales>(*this);
  return *laterales_;
}

void ControlesLaterales::Conecta() {
  const std::pair<QPushButton*, void (ControlesLaterales::*)()> botones[] = {
      {w.CmdCerrarAux, &ControlesLaterales::CmdCerrarAux_Click},
      {w.CMDOK, &ControlesLaterales::CMDOK_Click},
      {w.CmdFicha, &ControlesLaterales::CmdFicha_Click},
      {w.CmdPesar, &ControlesLaterales::CmdPesar_Click},
      {w.cmdRecalComision, &ControlesLaterales::cmdRecalComision_Click},
      {w.cmdAbrirInfoRep, &ControlesLaterales::cmdAbrirInfoRep_Click},
      {w.cmdCerrarInfo, &ControlesLaterales::cmdCerrarInfo_Click},
  };
  for (const auto& [b, f] : botones) QObject::connect(b, &QPushButton::clicked, &w, [this, f = f] { (this->*f)(); });
  // A check box's Click runs whenever its value changes, also when code changes it.
  const std::pair<QCheckBox*, void (ControlesLaterales::*)()> marcas[] = {
      {w.chkDatosImg, &ControlesLaterales::chkDatosImg_Click},
      {w.ChkMarca, &ControlesLaterales::ChkMarca_Click},
      {w.ChkCodigoBarra, &ControlesLaterales::ChkCodigoBarra_Click},
  };
  for (const auto& [c, f] : marcas) QObject::connect(c, &QCheckBox::toggled, &w, [this, f = f] { (this->*f)(); });
}

// ---------------------------------------------------------------- panels

void ControlesLaterales::ChkMarca_Click() { w.FrmMarca->setVisible(w.ChkMarca->isChecked()); }

void ControlesLaterales::ChkCodigoBarra_Click() { w.FrmCB->setVisible(w.ChkCodigoBarra->isChecked()); }

void ControlesLaterales::CmdCerrarAux_Click() { w.FrmCB->setVisible(false); }

void ControlesLaterales::cmdAbrirInfoRep_Click() {
  w.cmdAbrirInfoRep->setVisible(false);
  w.frmInfoRep->setGeometry(690 / kTwipsPorPixel, 1200 / kTwipsPorPixel, 8580 / kTwipsPorPixel, 1605 / kTwipsPorPixel);
  w.frmInfoRep->setVisible(true);
  w.frmInfoRep->raise();
}

void ControlesLaterales::cmdCerrarInfo_Click() {
  w.frmInfoRep->setVisible(false);
  w.cmdAbrirInfoRep->setVisible(true);
}

void ControlesLaterales::CMDOK_Click() {
  int indice = 1;
  CajaBultosKilos(w).campovalida3(indice);
  w.PctBLKG->setVisible(false);
}

void ControlesLaterales::cmdRecalComision_Click() { w.CalculaComision(); }

void ControlesLaterales::CmdSaldo_Click() {
  cabecera::ServiciosCabecera::Actual().FrmDetalleSaldoAnterior(w.TextoCampo(QStringLiteral("CUENTA")));
}

void ControlesLaterales::ChkReparto_Click() {
  // A voucher taken off the delivery run keeps no driver from its delivery data.
  if (!w.ChkReparto->isChecked()) w.Entrega.ChoferEntrega.clear();
  const QString base = w.FNTC();
  const bool ver = (base == QLatin1String("RM") || base == QLatin1String("FC") || base == QLatin1String("FP")) &&
                   w.ChkReparto->isChecked() && w.Inicio.EntregadoMostrador;
  w.MSFlexGrid2->SetRedraw(false);
  w.gCmnCpte().SetColVisible(*w.MSFlexGrid2, C::Entregado, ver);
  w.MSFlexGrid2->SetRedraw(true);
}

void ControlesLaterales::chkDatosImg_Click() {
  ServiciosMostrador& s = ServiciosMostrador::Actual();
  // Each statement is tried on its own: a window system that refuses a place leaves the window
  // or the panel where it was, and the panel still shows or hides.
  if (!w.chkDatosImg->isChecked()) {
    data::IgnoraErrores([&] { s.OcultaDatosImagen(); });
    data::IgnoraErrores([&] {
      if (!lugarSinPanel_) return;
      const QRect lugar = *lugarSinPanel_;
      lugarSinPanel_.reset();
      w.resize(lugar.size());
      w.move(lugar.topLeft());
      if (maximizadaSinPanel_) w.showMaximized();
    });
    return;
  }
  data::IgnoraErrores([&] {
    if (lugarSinPanel_) return;
    // The frame's place (what move takes) and the inner size (what resize takes) of the
    // window's normal state.
    maximizadaSinPanel_ = w.isMaximized();
    const QRect normal = w.isMaximized() ? w.normalGeometry() : w.geometry();
    const QMargins marco = MarcoNormal();
    lugarSinPanel_ = QRect(normal.topLeft() - QPoint(marco.left(), marco.top()), normal.size());
  });
  AcomodaJuntoAlPanel();
}

void ControlesLaterales::AcomodaJuntoAlPanel() {
  ServiciosMostrador& s = ServiciosMostrador::Actual();
  // The work area is read from the screen, never from a maximise the window system may grant
  // late or not at all. Both windows are framed alike: the panel's outer width is its own plus
  // this window's borders. 20 twips part them.
  const QScreen* pantalla = w.screen();
  const QRect area = pantalla ? pantalla->availableGeometry() : w.frameGeometry();
  const bool maximizada = w.isMaximized() || w.isFullScreen();
  const QMargins margenes = MarcoNormal();
  const int separacion = std::max(1, 20 / kTwipsPorPixel);
  int panel = 0;
  data::IgnoraErrores([&] { panel = s.AnchoDatosImagen() / kTwipsPorPixel + margenes.left() + margenes.right(); });
  // Over the window the panel ends above the totals bar: from there down (the total, the
  // observations, the status bars) the window keeps its height whatever its size.
  const int pie = w.lblDetalle ? w.height() - w.lblDetalle->mapTo(&w, QPoint(0, 0)).y() : 0;
  const LugarConPanel lugar = EncuadraConPanel(area, margenes, w.minimumSize(), panel, separacion, pie);
  data::IgnoraErrores([&] {
    if (maximizada) w.showNormal();
    w.resize(lugar.ventana.size());
    w.move(lugar.ventana.topLeft() - QPoint(margenes.left(), margenes.top()));
  });
  // On a screen too narrow for both the panel lies over this window's right part, above its
  // totals bar; it stays above this window either way.
  data::IgnoraErrores([&] {
    s.MuestraDatosImagen(w, lugar.panel.left() * kTwipsPorPixel, lugar.panel.top() * kTwipsPorPixel,
                         std::max(lugar.panel.height() - margenes.top() - margenes.bottom(), 1) * kTwipsPorPixel);
  });
}

QMargins ControlesLaterales::MarcoNormal() const {
  if (marcoNormal_ && w.windowState() != Qt::WindowNoState) return *marcoNormal_;
  const QRect marco = w.frameGeometry(), dentro = w.geometry();
  return QMargins(dentro.left() - marco.left(), dentro.top() - marco.top(), marco.right() - dentro.right(),
                  marco.bottom() - dentro.bottom());
}

void ControlesLaterales::VentanaMovida() {
  if (!w.isVisible() || w.windowState() != Qt::WindowNoState || w.frameGeometry() == w.geometry()) return;
  marcoNormal_ = MarcoNormal();
}

void ControlesLaterales::VentanaCambiaEstado() {
  // A maximise while the panel is open (the title bar's double click, the window system's menu)
  // would cover the panel: the window takes what the panel leaves it, the largest it can be
  // beside it, and unticking the box maximises it then.
  if (!w.chkDatosImg || !w.chkDatosImg->isChecked() || !(w.isMaximized() || w.isFullScreen())) return;
  maximizadaSinPanel_ = true;
  // After the window system's own change has been taken in.
  QTimer::singleShot(0, &w, [this] {
    if (w.chkDatosImg->isChecked() && (w.isMaximized() || w.isFullScreen())) AcomodaJuntoAlPanel();
  });
}

// ---------------------------------------------------------------- side windows and programs

void ControlesLaterales::CmdFicha_Click() {
  const QString articulo = vb::Trim(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), C::Codigo));
  if (articulo.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe seleccionar un articulo"));
    return;
  }
  const QString deposito = w.TextoCampo(QStringLiteral("iddeposito"));
  if (AlteraParametros(articulo) || AlteraParametros(deposito)) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("El codigo de articulo o de deposito contiene caracteres no permitidos (; @ =)"),
        ui::vbExclamation, QStringLiteral("Atencion"));
    return;
  }
  std::int64_t resultado = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + FrmMvVentas::kProgramaFichaStock,
                      QStringLiteral("@IDARTICULO=") + articulo + QStringLiteral(";@IdDeposito=") + deposito, resultado);
}

void ControlesLaterales::CmdLista_Click() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString lista = vb::Trim(util::CodigoSQL(vb::Trim(w.TextoCampo(QStringLiteral("IdLista"))), 4));
  if (lista.isEmpty()) return;
  const QString codigo = util::CodigoSQL(lista, 4);
  const QString nombre = vb::CStr(db.DatosTabla(QStringLiteral("V_MA_PRECIOS"), codigo, QStringLiteral("NOMBRE"),
                                                QStringLiteral("IDLISTA"), vb::Variant(8),
                                                QStringLiteral(" TIPOLISTA = 'V'")));
  FrmResultadoConsulta ventana(&w);
  ventana.Titulo = QStringLiteral("Lista de Precios ") + nombre;
  ventana.Sentencia =
      QStringLiteral("SELECT IDARTICULO,DESCRIPCIONARTICULO,CUENTAPROVEEDOR,COSTO,PRECIO1,PRECIO2,PRECIO3,PRECIO4,PRECIO5 "
                     "FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ") +
      db.SQLValue(vb::Variant(codigo)) + QStringLiteral(" AND TIPOLISTA = 'V'");
  ventana.Form_Load();
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmResultadoConsulta"));
}

void ControlesLaterales::CmdPesar_Click() {
  ServiciosMostrador& s = ServiciosMostrador::Actual();
  QString usa = QStringLiteral("NO");
  // Each statement is tried on its own: an unreadable settings store reads as a scale not set up.
  data::IgnoraErrores([&] {
    usa = util::LeeIni(QStringLiteral("V_MV_PESAJE_VENTAS"), QStringLiteral("PROPIEDADES"), QStringLiteral("USABALANZA"),
                       QStringLiteral("NO"));
  });
  if (vb::Trim(usa).compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0) {
    data::IgnoraErrores([&] {
      ui::Operador::Actual().MsgBox(QStringLiteral("Debe configurar la balanza"), ui::vbInformation,
                                    QStringLiteral("Atencion"));
    });
    data::IgnoraErrores([&] { s.frmProps(); });
    return;
  }
  data::IgnoraErrores([&] { s.FrmPesaje(w); });
  data::IgnoraErrores([&] {
    for (QLineEdit* caja : {w.TxtAux1, w.TxtAux2, w.TxtAux3}) caja->clear();
  });
  if (w.TxtAux1->isVisible()) {
    data::IgnoraErrores([&] { w.TxtAux1->setFocus(Qt::OtherFocusReason); });
    return;
  }
  data::IgnoraErrores([&] { w.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
  data::IgnoraErrores([&] {
    w.MSFlexGrid2->SetRows(w.MSFlexGrid2->Rows() + 1);
    w.MSFlexGrid2->SetRow(w.MSFlexGrid2->Rows() - 1);
    w.MSFlexGrid2->SetCol(C::Codigo);
  });
  data::IgnoraErrores([&] { w.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
}

void ControlesLaterales::Mnu_LeerBalanza_Click() { CmdPesar_Click(); }

void ControlesLaterales::Mnu_ConfigBalanza_Click() {
  // Each statement is tried on its own.
  data::IgnoraErrores([&] { ServiciosMostrador::Actual().frmProps(); });
  data::IgnoraErrores([&] { w.CmdPesar->setEnabled(CfgSiSinBlancos(QStringLiteral("UsaBalanzaVentas"))); });
}

void ControlesLaterales::TBarTipoConsulta_ButtonMenuClick(ui::ButtonMenu& ButtonMenu) {
  for (const ModoConsulta& m : kModosConsulta) {
    if (m.item != ButtonMenu.Index()) continue;
    w.TBarTipoConsulta->SetTag(QString::fromLatin1(m.tag));
    w.TBarTipoConsulta->SetToolTipText(QString::fromLatin1(m.tip));
  }
  util::GrabaIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"), QStringLiteral("TipoConsultaFacturador"),
                 w.TBarTipoConsulta->Tag());
}

}  // namespace voucher
