// The small controls around the line grids: the panels they show and hide (brand panel, quick
// entry bar, reposition information, article information beside the window), the side windows
// and sibling programs they start (balance detail, stock card, price list, scale, commission),
// the article lookup mode of the toolbar TBarTipoConsulta, and the family check ValidaFamilia
// that every article line runs (orders to the distribution centre stay within one family; the
// family's base markup goes into the line).
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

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

// ---------------------------------------------------------------- panels

void FrmMvVentas::ChkMarca_Click() { FrmMarca->setVisible(ChkMarca->isChecked()); }

void FrmMvVentas::ChkCodigoBarra_Click() { FrmCB->setVisible(ChkCodigoBarra->isChecked()); }

void FrmMvVentas::CmdCerrarAux_Click() { FrmCB->setVisible(false); }

void FrmMvVentas::cmdAbrirInfoRep_Click() {
  cmdAbrirInfoRep->setVisible(false);
  frmInfoRep->setGeometry(690 / kTwipsPorPixel, 1200 / kTwipsPorPixel, 8580 / kTwipsPorPixel, 1605 / kTwipsPorPixel);
  frmInfoRep->setVisible(true);
  frmInfoRep->raise();
}

void FrmMvVentas::cmdCerrarInfo_Click() {
  frmInfoRep->setVisible(false);
  cmdAbrirInfoRep->setVisible(true);
}

void FrmMvVentas::CMDOK_Click() {
  int indice = 1;
  campovalida3(indice);
  PctBLKG->setVisible(false);
}

void FrmMvVentas::cmdRecalComision_Click() { CalculaComision(); }

void FrmMvVentas::CmdSaldo_Click() {
  cabecera::ServiciosCabecera::Actual().FrmDetalleSaldoAnterior(TextoCampo(QStringLiteral("CUENTA")));
}

void FrmMvVentas::ChkReparto_Click() {
  const QString base = FNTC();
  const bool ver = (base == QLatin1String("RM") || base == QLatin1String("FC") || base == QLatin1String("FP")) &&
                   ChkReparto->isChecked() && Inicio.EntregadoMostrador;
  MSFlexGrid2->SetRedraw(false);
  gCmnCpte().SetColVisible(*MSFlexGrid2, C::Entregado, ver);
  MSFlexGrid2->SetRedraw(true);
}

void FrmMvVentas::chkDatosImg_Click() {
  ServiciosMostrador& s = ServiciosMostrador::Actual();
  // Each statement is tried on its own: a window system that refuses a place leaves the panel
  // where it was, and it still shows.
  if (!chkDatosImg->isChecked()) {
    data::IgnoraErrores([&] { s.OcultaDatosImagen(); });
    return;
  }
  // The panel stands at the right of this window, as tall as the screen's work area, and whole
  // on the screen: where this window reaches the screen's right edge, the panel lies over its
  // right part. This window keeps its size and state; the work area is read from the screen,
  // never from a maximise the window system may grant late or not at all.
  data::IgnoraErrores([&] {
    const QScreen* pantalla = screen();
    const QRect area = pantalla ? pantalla->availableGeometry() : frameGeometry();
    const QRect marco = frameGeometry();
    const int bordes = marco.width() - geometry().width(), barra = marco.height() - geometry().height();
    const int ancho = s.AnchoDatosImagen() / kTwipsPorPixel + bordes;
    const int junto = (geometry().left() + geometry().width()) * kTwipsPorPixel + 20;
    const int izquierda = std::max(area.left() * kTwipsPorPixel, std::min(junto, (area.right() + 1 - ancho) * kTwipsPorPixel));
    s.MuestraDatosImagen(izquierda, area.top() * kTwipsPorPixel, std::max(area.height() - barra, 1) * kTwipsPorPixel);
  });
}

// ---------------------------------------------------------------- side windows and programs

void FrmMvVentas::CmdFicha_Click() {
  const QString articulo = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), C::Codigo));
  if (articulo.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe seleccionar un articulo"));
    return;
  }
  const QString deposito = TextoCampo(QStringLiteral("iddeposito"));
  if (AlteraParametros(articulo) || AlteraParametros(deposito)) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("El codigo de articulo o de deposito contiene caracteres no permitidos (; @ =)"),
        ui::vbExclamation, QStringLiteral("Atencion"));
    return;
  }
  std::int64_t resultado = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + kProgramaFichaStock,
                      QStringLiteral("@IDARTICULO=") + articulo + QStringLiteral(";@IdDeposito=") + deposito, resultado);
}

void FrmMvVentas::CmdLista_Click() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString lista = vb::Trim(util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("IdLista"))), 4));
  if (lista.isEmpty()) return;
  const QString codigo = util::CodigoSQL(lista, 4);
  const QString nombre = vb::CStr(db.DatosTabla(QStringLiteral("V_MA_PRECIOS"), codigo, QStringLiteral("NOMBRE"),
                                                QStringLiteral("IDLISTA"), vb::Variant(8),
                                                QStringLiteral(" TIPOLISTA = 'V'")));
  FrmResultadoConsulta ventana(this);
  ventana.Titulo = QStringLiteral("Lista de Precios ") + nombre;
  ventana.Sentencia =
      QStringLiteral("SELECT IDARTICULO,DESCRIPCIONARTICULO,CUENTAPROVEEDOR,COSTO,PRECIO1,PRECIO2,PRECIO3,PRECIO4,PRECIO5 "
                     "FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ") +
      db.SQLValue(vb::Variant(codigo)) + QStringLiteral(" AND TIPOLISTA = 'V'");
  ventana.Form_Load();
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmResultadoConsulta"));
}

void FrmMvVentas::CmdPesar_Click() {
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
  data::IgnoraErrores([&] { s.FrmPesaje(*this); });
  data::IgnoraErrores([&] {
    for (QLineEdit* caja : {TxtAux1, TxtAux2, TxtAux3}) caja->clear();
  });
  if (TxtAux1->isVisible()) {
    data::IgnoraErrores([&] { TxtAux1->setFocus(Qt::OtherFocusReason); });
    return;
  }
  data::IgnoraErrores([&] { VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
  data::IgnoraErrores([&] {
    MSFlexGrid2->SetRows(MSFlexGrid2->Rows() + 1);
    MSFlexGrid2->SetRow(MSFlexGrid2->Rows() - 1);
    MSFlexGrid2->SetCol(C::Codigo);
  });
  data::IgnoraErrores([&] { VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
}

void FrmMvVentas::Mnu_LeerBalanza_Click() { CmdPesar_Click(); }

void FrmMvVentas::Mnu_ConfigBalanza_Click() {
  // Each statement is tried on its own.
  data::IgnoraErrores([&] { ServiciosMostrador::Actual().frmProps(); });
  data::IgnoraErrores([&] { CmdPesar->setEnabled(CfgSiSinBlancos(QStringLiteral("UsaBalanzaVentas"))); });
}

void FrmMvVentas::TBarTipoConsulta_ButtonMenuClick(ui::ButtonMenu& ButtonMenu) {
  for (const ModoConsulta& m : kModosConsulta) {
    if (m.item != ButtonMenu.Index()) continue;
    TBarTipoConsulta->SetTag(QString::fromLatin1(m.tag));
    TBarTipoConsulta->SetToolTipText(QString::fromLatin1(m.tip));
  }
  util::GrabaIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"), QStringLiteral("TipoConsultaFacturador"),
                 TBarTipoConsulta->Tag());
}

// ---------------------------------------------------------------- family check

void FrmMvVentas::ValidaFamilia() {
  ui::FlexGrid& g = *MSFlexGrid2;
  const int fila = g.Row();
  const QString base = FNTC();
  // 1. Orders to the distribution centre keep to one family (its first six characters).
  if (vb::Trim(TextoCampo(QStringLiteral("CUENTA"))).compare(vb::Trim(Comprobante.CuentaCtroDist), Qt::CaseInsensitive) ==
          0 &&
      base == QLatin1String("NP") && Comprobante.NPReposicionFiltro) {
    const QString f = vb::Trim(g.TextMatrix(fila, C::AuxIdFamilia));
    for (int r = 1; r < g.Rows(); ++r) {
      const QString otra = vb::Trim(g.TextMatrix(r, C::AuxIdFamilia));
      if (otra.isEmpty() || otra.compare(f, Qt::CaseInsensitive) == 0) continue;
      bool falla = f.length() < 6 || otra.length() < 6;
      if (!falla && f.left(6).compare(otra.left(6), Qt::CaseInsensitive) != 0) {
        falla = true;
        if (Comprobante.CargandoLineas) ModGlobal::Estado().CartelProceso().CartelCerrar();
      }
      if (!falla) continue;
      Comprobante.CancelarCarga = true;
      ui::Operador::Actual().MsgBox(
          QStringLiteral("La configuracion del sistema le impide mezclar Familias en la misma Nota de Pedido al Centro de "
                         "Distribucion"));
      Comprobante.ErrorValidacion = true;
      break;
    }
  }
  // 2. The family's base markup, inherited from the first parent code with a positive one.
  if (base == QLatin1String("NC") || !Inicio.MarkUpBase || Inicio.EsSoloNotasPedidoCD || Inicio.EsDebitosProveedores)
    return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString familia = vb::Trim(g.TextMatrix(fila, C::AuxIdFamilia));
  const auto markup = [&](const QString& codigo, bool& hallada) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT MkBase FROM v_ta_familias WHERE idfamilia = ") + db.SQLValue(vb::Variant(codigo)) +
                          QStringLiteral(" ORDER BY idfamilia"),
                      rs);
    hallada = rs.State() == ado::adStateOpen && !rs.Eof();
    const double valor = hallada ? util::TextoANumero(util::TextoCampo(rs.Fields(QStringLiteral("MkBase")).Value())) : 0;
    db.CierraRecordset(rs);
    return valor;
  };
  bool hallada = false;
  double m = markup(familia, hallada);
  if (hallada && m == 0) {
    while (familia.length() > 1) {
      familia.chop(1);
      bool existe = false;
      const double v = markup(familia, existe);
      if (!existe) continue;
      m = v;
      if (m > 0) break;
    }
  }
  g.SetTextMatrix(fila, C::MKBaseFamilia, vb::CStr(vb::Variant(vb::Currency::FromDouble(m))));
}

}  // namespace voucher
