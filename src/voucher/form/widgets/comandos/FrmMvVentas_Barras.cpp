// The bars of FrmMvVentas: the print toolbar TbarImp, the loading toolbar TbrCargaCpte, the
// article lookup-mode toolbar TBarTipoConsulta and the order toolbar TBPedidos with their design
// buttons; the side button bar and the code-search fields; the two status bars; and their
// handlers.
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "session/widgets/BarraEstado.h"
#include "controls/widgets/EventosControl.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"

namespace voucher {

using controls::EventosControl;

namespace {

struct BotonDiseno {
  const char* clave;
  const char* caption;
  const char* toolTip;
  int estilo;
};

// Moving into a code-search list does not validate the field or cell editor it serves (the list
// takes over the field's typing; the chosen code is validated as if typed): the list and its
// parts do not cause validation.
void SinValidacion(QWidget* lista) {
  lista->setProperty("CausesValidation", false);
  for (QWidget* parte : lista->findChildren<QWidget*>()) parte->setProperty("CausesValidation", false);
}

// The panels of the detail status bar, with their keys and design texts.
constexpr int kPanelesDetalle = 10;
constexpr struct {
  const char* clave;
  const char* texto;
} kPanelesDiseno[kPanelesDetalle] = {{"", ""},  {"", "Items:"}, {"UDS", "Uds:"},    {"Descripcion", ""}, {"M3", ""},
                                     {"BL", ""}, {"KG", ""},     {"STOCK", "Stock:"}, {"", "TOTAL"},       {"", ""}};

// A bar with its design buttons (and what `completa` adds to them), filled before its view is
// made: the view makes its tool buttons once, not again for each button added.
ui::ToolbarView* Barra(QWidget* padre, const QString& nombre, std::initializer_list<BotonDiseno> botones,
                       const std::function<void(ui::Toolbar&)>& completa = {}) {
  auto modelo = std::make_unique<ui::Toolbar>();
  for (const BotonDiseno& b : botones) {
    ui::Button& boton = modelo->AddButton(QString::fromLatin1(b.clave), QString::fromLatin1(b.caption), b.estilo);
    boton.SetToolTipText(QString::fromLatin1(b.toolTip));
  }
  if (completa) completa(*modelo);
  auto* v = new ui::ToolbarView(std::move(modelo), padre);
  v->setObjectName(nombre);
  return v;
}

}  // namespace

void FrmMvVentas::CreaBarras() {
  // Fecha and Cliente stay pressed as the print and message switches do: pressed, the next
  // voucher keeps the date and the customer of the one just saved.
  VistaTbarImp = Barra(this, QStringLiteral("TbarImp"),
                       {{"Imprimir", "Imprimir", "Imprimir Comprobante", ui::tbrCheck},
                        {"Fecha", "Fecha", "Fijar Fecha de Facturacion", ui::tbrCheck},
                        {"Cliente", "Cliente", "Fijar Cliente", ui::tbrCheck},
                        {"Usuario", "Usuario", "Cambiar usuario", ui::tbrDefault},
                        {"Mensaje", "Mensaje", "Enviar Mensaje", ui::tbrCheck}});
  VistaTbrCargaCpte = Barra(this, QStringLiteral("TbrCargaCpte"),
                            {{"PR", "Presupuestos", "(F12) - Cargar desde Presupuestos", ui::tbrDefault},
                             {"OT", "O.Trabajo", "(F7) - Cargar desde Orden de Trabajo", ui::tbrDefault},
                             {"RM", "Remitos", "(F8) - Cargar desde Remitos", ui::tbrDefault},
                             {"NP", "N.Pedido", "(F9) - Cargar desde Notas de Pedido", ui::tbrDefault},
                             {"Bonos", "Bonos", "Bonos pendientes de facturar", ui::tbrDefault},
                             {"Mutuales", "Mutuales", "Mutuales pendientes de facturar", ui::tbrDefault},
                             {"FP", "Proformas", "(Shift F11) - Cargar desde Proforma", ui::tbrDefault},
                             {"FC", "Facturas", "Cargar desde Factura", ui::tbrDefault}});
  VistaTBarTipoConsulta = Barra(this, QStringLiteral("TBarTipoConsulta"),
                                {{"TipoConsulta", "Consulta", "Consulta de Articulos Standard", ui::tbrDropdown}},
                                [](ui::Toolbar& barra) {
                                  ui::Button& tipo = barra.Buttons(1);
                                  const std::pair<const char*, const char*> modos[] = {
                                      {"NM", "Consulta de Articulos Standard"},
                                      {"MP", "Seleccion Multiple de Articulos"},
                                      {"NA", "Busqueda con Agrupacion (Listas de Precios de Proveedores)"},
                                      {"NAA", "Busqueda con Agrupacion (Segun Articulos)"},
                                      {"CT", "Busqueda c/Visualizacion de marcas"},
                                  };
                                  for (const auto& [tag, texto] : modos) {
                                    tipo.AddButtonMenu(QString::fromLatin1(tag), QString::fromLatin1(texto))
                                        .SetTag(QString::fromLatin1(tag));
                                  }
                                });
  VistaTBPedidos = Barra(this, QStringLiteral("TBPedidos"),
                         {{"Reposicion", "Filtros", "[F6] Filtros", ui::tbrDefault},
                          {"TomaPedido", "Toma de Pedidos", "Cargar desde Toma de Pedidos", ui::tbrDefault}});
  TbarImp = &VistaTbarImp->Modelo();
  TbrCargaCpte = &VistaTbrCargaCpte->Modelo();
  TBarTipoConsulta = &VistaTBarTipoConsulta->Modelo();
  TBPedidos = &VistaTBPedidos->Modelo();

  UtilTql1 = new controls::UtilTql(this);
  UtilTql1->setObjectName(QStringLiteral("UtilTql1"));
  // The code searches float over the field they serve; hidden until one opens.
  BusquedaCodigo1 = new controls::BusquedaCodigo(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  BusquedaCodigo2 = new controls::BusquedaCodigo(this);
  BusquedaCodigo2->setObjectName(QStringLiteral("BusquedaCodigo2"));
  for (controls::BusquedaCodigo* b : {BusquedaCodigo1, BusquedaCodigo2}) {
    SinValidacion(b);
    b->SetVisible(false);
  }

  // The detail status bar: ten panels with their design texts and keys. The caption "TOTAL" and
  // the voucher's total after it take the room of their widest texts; the current line's panel
  // takes what the others leave.
  StatB = new session::BarraEstado(this);
  StatB->setObjectName(QStringLiteral("StatB"));
  const QFontMetrics medida(StatB->font());
  const auto anchoDe = [&medida](const char* texto) {
    return (medida.horizontalAdvance(QString::fromLatin1(texto)) + 2 * medida.horizontalAdvance(QLatin1Char('x')) + 4) *
           session::BarraEstado::kTwipsPorPixel;
  };
  const int anchos[kPanelesDetalle] = {300, 1500, 1500, 0, 1200, 1200, 1200, 1500, anchoDe("TOTAL"), anchoDe("999.999.999,99")};
  for (int i = 0; i < kPanelesDetalle; ++i) {
    const int n = StatB->AgregaPanel(QString::fromLatin1(kPanelesDiseno[i].clave));
    if (anchos[i] > 0) StatB->SetAnchoPanel(n, anchos[i]);
  }
  LimpiaBarraDetalle();
  StatB->SetToolTipPanel(2, QStringLiteral("Haga Doble Click para Ver un detalle de los Item's"));
  sbStatusBar = session::BarraEstado::Estandar(this);
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
}

// The detail status bar back to its design texts: no count, line, weight, stock or total of
// another voucher stays on it.
void FrmMvVentas::LimpiaBarraDetalle() {
  for (int i = 0; i < kPanelesDetalle && i < StatB->CantidadPaneles(); ++i) {
    StatB->SetTextoPanel(i + 1, QString::fromLatin1(kPanelesDiseno[i].texto));
  }
}

void FrmMvVentas::ConectaBarras() {
  connect(TbarImp, &ui::Toolbar::ButtonClick, this, [this](ui::Button& b) { TbarImp_ButtonClick(b); });
  connect(TbrCargaCpte, &ui::Toolbar::ButtonClick, this, [this](ui::Button& b) { TbrCargaCpte_ButtonClick(b); });
  connect(TBPedidos, &ui::Toolbar::ButtonClick, this, [this](ui::Button& b) { TBPedidos_ButtonClick(b); });
  connect(TBarTipoConsulta, &ui::Toolbar::ButtonMenuClick, this,
          [this](ui::ButtonMenu& m) { Laterales().TBarTipoConsulta_ButtonMenuClick(m); });
  connect(UtilTql1, &controls::UtilTql::click, this, [this](const QString& tag) {
    QString t = tag;
    UtilTql1_click(t);
  });
  connect(UtilTql1, &controls::UtilTql::CheckClick, this, [this](const QString& tag, bool marcado) {
    QString t = tag;
    UtilTql1_CheckClick(t, marcado);
  });
  connect(BusquedaCodigo1, &controls::BusquedaCodigo::CodigoSeleccionado, this,
          [this] { BusquedaCodigo1_CodigoSeleccionado(); });
  connect(BusquedaCodigo2, &controls::BusquedaCodigo::CodigoSeleccionado, this,
          [this] { BusquedaCodigo2_CodigoSeleccionado(); });
  EventosControl::Conecta(BusquedaCodigo1, {.LostFocus = [this] { BusquedaCodigo1_LostFocus(); }});
  EventosControl::Conecta(BusquedaCodigo2, {.LostFocus = [this] { BusquedaCodigo2_LostFocus(); }});
  connect(StatB, &session::BarraEstado::PanelDblClick, this, [this](int panel) { StatB_PanelDblClick(panel); });
}

// ---- bar events: the shell, the save command and the loading from other vouchers fill them.

void FrmMvVentas::TbrCargaCpte_ButtonClick(ui::Button& Button) {
  const int indice = Button.Index();
  // The dialogs of a running load let events run, and the save that a client firm's closing
  // step runs unlocks the window and presses the order button for the pending-order
  // continuation: that press waits until the running load has ended; any other press meanwhile
  // does nothing.
  if (Comando.CargaEnCurso) {
    if (indice == 4 && !gCmnCpte().NPP_Cliente.isEmpty() && !gCmnCpte().NPP_IDCpte.isEmpty()) Comando.BotonCargaDiferido = 4;
    return;
  }
  if (!TbrCargaCpte->Enabled()) return;
  {
    struct EnCurso {
      bool& f;
      explicit EnCurso(bool& b) : f(b) { f = true; }
      ~EnCurso() { f = false; }
    } enCurso(Comando.CargaEnCurso);
    // The load gives the keys to where the clerk goes on once it is over (EnfocaTrasCarga).
    ComandoCargaPendientes(*this).CargaPendientes(indice);
  }
  if (Comando.BotonCargaDiferido != 0) {
    const int diferido = Comando.BotonCargaDiferido;
    Comando.BotonCargaDiferido = 0;
    TbrCargaCpte_ButtonClick(TbrCargaCpte->Buttons(diferido));
  }
}

void FrmMvVentas::BotonCargaCpte(int boton) { TbrCargaCpte_ButtonClick(TbrCargaCpte->Buttons(boton)); }

void FrmMvVentas::PresionaBotonImpresion(int boton) {
  if (TbarImp && boton >= 1 && boton <= TbarImp->ButtonsCount()) TbarImp->Buttons(boton).SetValue(1);
}

}  // namespace voucher
