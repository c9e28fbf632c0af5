// The menu bar of FrmMvVentas (MenusVentana): the three menus "Operaciones", "Consultas" and
// "Pendientes" with their items, captions and shortcuts, each item wired to its command, and the
// commands of the bar's own items.
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <utility>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/UtilTql.h"
#include "data/Pasos.h"
#include "lookup/maestros/Saldos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/servicios/ServiciosMenus.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"

namespace voucher {

namespace {

QAction* Item(QMenu* menu, const char* nombre, const QString& caption, const QKeySequence& atajo = QKeySequence()) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(nombre));
  if (!atajo.isEmpty()) a->setShortcut(atajo);
  return a;
}

QAction* Separador(QMenu* menu, const char* nombre) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

QMenu* Menu(QMenuBar* barra, const char* nombre, const QString& caption) {
  QMenu* m = barra->addMenu(caption);
  m->setObjectName(QString::fromLatin1(nombre));
  m->menuAction()->setObjectName(QString::fromLatin1(nombre));
  return m;
}

}  // namespace

MenusVentana::MenusVentana(FrmMvVentas& ventana) : w(ventana) {
  BarraMenu = new QMenuBar(&w);
  BarraMenu->setObjectName(QStringLiteral("BarraMenu"));

  MnuOperaciones = Menu(BarraMenu, "MnuOperaciones", QStringLiteral("Operaciones"));
  QMenu* m = MnuOperaciones;
  mnuGrabar = Item(m, "mnuGrabar", QStringLiteral("Grabar"), Qt::Key_F2);
  MnuSep0 = Separador(m, "MnuSep0");
  MnuComprobante1[0] = Item(m, "MnuComprobante1(0)", QStringLiteral("Comprobante FACTURA"), Qt::CTRL | Qt::Key_A);
  MnuComprobante1[1] = Item(m, "MnuComprobante1(1)", QStringLiteral("Comprobante PROFORMA"), Qt::CTRL | Qt::Key_S);
  MnuComprobante1[2] =
      Item(m, "MnuComprobante1(2)", QStringLiteral("Comprobante NOTA DE CREDITO"), Qt::CTRL | Qt::Key_N);
  for (int i = 0; i < 3; ++i) MnuComprobante1[static_cast<size_t>(i)]->setProperty("Index", i);
  MnuSep1 = Separador(m, "MnuSep1");
  mnu_CbzaCtaCte = Item(m, "mnu_CbzaCtaCte", QStringLiteral("Cobranza en Cuenta Corriente"), Qt::CTRL | Qt::Key_U);
  MnuEgresosCaja = Item(m, "MnuEgresosCaja", QStringLiteral("Egresos de caja"), Qt::CTRL | Qt::Key_P);
  MnuTransParciales = Item(m, "MnuTransParciales", QStringLiteral("Transferencias de dinero"), Qt::CTRL | Qt::Key_G);
  MnuComprobante6 = Item(m, "MnuComprobante6", QStringLiteral("Abrir Cajon "), Qt::CTRL | Qt::Key_J);
  mnusep5 = Separador(m, "mnusep5");
  MnuImportar2 = Item(m, "MnuImportar2", QStringLiteral("Insertar desde cargas anteriores"));
  MnuImportar = Item(m, "MnuImportar", QStringLiteral("Insertar desde un archivo de texto"), Qt::CTRL | Qt::Key_I);
  MnuInsertar = Item(m, "MnuInsertar", QStringLiteral("Insertar Articulos utilizando Filtros"), Qt::Key_F6);
  MnuInsertarBorrador = Item(m, "MnuInsertarBorrador", QStringLiteral("Insertar Articulos utilizando el Borrador de Carga"),
                             Qt::CTRL | Qt::Key_B);
  Mnu_LeerBalanza = Item(m, "Mnu_LeerBalanza", QStringLiteral("Leer Balanza"), Qt::Key_F11);
  Mnu_ConfigBalanza = Item(m, "Mnu_ConfigBalanza", QStringLiteral("Configurar &Balanza"));
  MnuRelacionadosVenta = Item(m, "MnuRelacionadosVenta", QStringLiteral("Articulos Relacionados por Venta"));
  MnuQR = Item(m, "MnuQR", QStringLiteral("Lector QR"), Qt::CTRL | Qt::Key_Q);
  mnuGrabarAnchocol = Item(m, "mnuGrabarAnchocol", QStringLiteral("Grabar configuracion Ancho Columnas actual"));
  MnuDatosZona = Item(m, "MnuDatosZona", QStringLiteral("Datos de Entrega y Zona"));
  Mnu_mododetrabajo = Item(m, "Mnu_mododetrabajo", QStringLiteral("Configurar modo de trabajo"));
  Mnu_CambiarUnidadNegocio =
      Item(m, "Mnu_CambiarUnidadNegocio", QStringLiteral("Cambiar Unidad de Negocio y Punto de Venta"));
  Mnu_CambiarUsuarios = Item(m, "Mnu_CambiarUsuarios", QStringLiteral("Cambiar de Usuario"));
  mnuFhOperativa = Item(m, "mnuFhOperativa", QStringLiteral("Fecha Operativa"));
  mnuCierreZ = Item(m, "mnuCierreZ", QStringLiteral("Cierre Z"), Qt::CTRL | Qt::Key_Z);
  mnusep = Separador(m, "mnusep");
  MnuSalir = Item(m, "MnuSalir", QStringLiteral("&Salir"));

  MnuConsultas = Menu(BarraMenu, "MnuConsultas", QStringLiteral("Consultas"));
  m = MnuConsultas;
  MnuBuscarClientes = Item(m, "MnuBuscarClientes", QStringLiteral("Cambiar / Buscar Clientes"), Qt::CTRL | Qt::Key_D);
  MnuClienteAfip = Item(m, "MnuClienteAfip", QStringLiteral("Buscar Cliente por CUIT en AFIP"), Qt::CTRL | Qt::Key_F);
  MnuSep2 = Separador(m, "MnuSep2");
  MnuDetalleDeuda = Item(m, "MnuDetalleDeuda", QStringLiteral("Detalle Deuda Cliente"), Qt::CTRL | Qt::Key_L);
  MnuUltimosPrecios = Item(m, "MnuUltimosPrecios", QStringLiteral("Ultimos 10 precios del Articulo"), Qt::CTRL | Qt::Key_O);
  MnuFichaStock =
      Item(m, "MnuFichaStock", QStringLiteral("Consultar Ficha de Movimientos del Articulo"), Qt::CTRL | Qt::Key_H);
  mnumaestroart = Item(m, "mnumaestroart", QStringLiteral("Consultar Articulos en Base Maestra"));
  MnuSep100 = Separador(m, "MnuSep100");
  Mnu_UltimosEmitidos =
      Item(m, "Mnu_UltimosEmitidos", QStringLiteral("Consulta Ultimos Comprobantes Emitidos"), Qt::CTRL | Qt::Key_T);
  Mnu_VerificarNumeracioneFC = Item(m, "Mnu_VerificarNumeracioneFC", QStringLiteral("Verificar numeracion eFC"));
  sep = Separador(m, "sep");
  mnuFiltros = Item(m, "mnuFiltros", QStringLiteral("Filtros"));

  MnuPendientes = Menu(BarraMenu, "MnuPendientes", QStringLiteral("Pendientes"));
  m = MnuPendientes;
  MnuOrdenesdeTrabajo = Item(m, "MnuOrdenesdeTrabajo", QStringLiteral("Ordenes de Trabajo"), Qt::Key_F7);
  MnuOperRemitosPendientes = Item(m, "MnuOperRemitosPendientes", QStringLiteral("Remitos Pendientes"), Qt::Key_F8);
  MnuOperRemitosPendientesContado = Item(m, "MnuOperRemitosPendientesContado",
                                         QStringLiteral("Remitos Pendientes CONTADO"), Qt::CTRL | Qt::Key_F8);
  MnuNotasdePedido = Item(m, "MnuNotasdePedido", QStringLiteral("Notas de Pedido"), Qt::Key_F9);
  MnuPresupuestos = Item(m, "MnuPresupuestos", QStringLiteral("Presupuestos"), Qt::Key_F12);
  MnuBonos = Item(m, "MnuBonos", QStringLiteral("Bonos "));
  MnuMutuales = Item(m, "MnuMutuales", QStringLiteral("Mutuales"), Qt::CTRL | Qt::Key_M);
  MnuProforma = Item(m, "MnuProforma", QStringLiteral("Proformas"), Qt::SHIFT | Qt::Key_F11);
  MnuDuplicarFactura = Item(m, "MnuDuplicarFactura", QStringLiteral("Duplicar Factura"));
  mnuFacturasTr = Item(m, "mnuFacturasTr", QStringLiteral("Entregas"));
  mnuFacturasTr->setVisible(false);  // a start mode shows it
}

void MenusVentana::Conecta() {
  // The bar's own commands, and those of the window's other parts.
  auto Propio = [this](void (MenusVentana::*f)()) { return std::function<void()>([this, f] { (this->*f)(); }); };
  auto DeVentana = [this](void (FrmMvVentas::*f)()) { return std::function<void()>([this, f] { (w.*f)(); }); };
  const std::pair<QAction*, std::function<void()>> items[] = {
      {mnuGrabar, Propio(&MenusVentana::mnuGrabar_Click)},
      {mnu_CbzaCtaCte, Propio(&MenusVentana::mnu_CbzaCtaCte_Click)},
      {MnuEgresosCaja, Propio(&MenusVentana::MnuEgresosCaja_Click)},
      {MnuTransParciales, Propio(&MenusVentana::MnuTransParciales_Click)},
      {MnuComprobante6, Propio(&MenusVentana::MnuComprobante6_Click)},
      {MnuImportar2, DeVentana(&FrmMvVentas::MnuImportar2_Click)},
      {MnuImportar, DeVentana(&FrmMvVentas::MnuImportar_Click)},
      {MnuInsertar, DeVentana(&FrmMvVentas::MnuInsertar_Click)},
      {MnuInsertarBorrador, DeVentana(&FrmMvVentas::MnuInsertarBorrador_Click)},
      {Mnu_LeerBalanza, [this] { w.Laterales().Mnu_LeerBalanza_Click(); }},
      {Mnu_ConfigBalanza, [this] { w.Laterales().Mnu_ConfigBalanza_Click(); }},
      {MnuRelacionadosVenta, Propio(&MenusVentana::MnuRelacionadosVenta_Click)},
      {MnuQR, DeVentana(&FrmMvVentas::MnuQR_Click)},
      {mnuGrabarAnchocol, DeVentana(&FrmMvVentas::mnuGrabarAnchocol_Click)},
      {MnuDatosZona, Propio(&MenusVentana::MnuDatosZona_Click)},
      {Mnu_mododetrabajo, Propio(&MenusVentana::Mnu_mododetrabajo_Click)},
      {Mnu_CambiarUnidadNegocio, Propio(&MenusVentana::Mnu_CambiarUnidadNegocio_Click)},
      {Mnu_CambiarUsuarios, Propio(&MenusVentana::Mnu_CambiarUsuarios_Click)},
      {mnuFhOperativa, Propio(&MenusVentana::mnuFhOperativa_Click)},
      {mnuCierreZ, Propio(&MenusVentana::mnuCierreZ_Click)},
      {MnuSalir, Propio(&MenusVentana::MnuSalir_Click)},
      {MnuBuscarClientes, Propio(&MenusVentana::MnuBuscarClientes_Click)},
      {MnuClienteAfip, Propio(&MenusVentana::MnuClienteAfip_Click)},
      {MnuDetalleDeuda, Propio(&MenusVentana::MnuDetalleDeuda_Click)},
      {MnuUltimosPrecios, DeVentana(&FrmMvVentas::MnuUltimosPrecios_Click)},
      {MnuFichaStock, Propio(&MenusVentana::MnuFichaStock_Click)},
      {mnumaestroart, DeVentana(&FrmMvVentas::mnumaestroart_Click)},
      {Mnu_UltimosEmitidos, Propio(&MenusVentana::Mnu_UltimosEmitidos_Click)},
      {Mnu_VerificarNumeracioneFC, Propio(&MenusVentana::Mnu_VerificarNumeracioneFC_Click)},
      {mnuFiltros, DeVentana(&FrmMvVentas::mnuFiltros_Click)},
      {MnuOrdenesdeTrabajo, Propio(&MenusVentana::MnuOrdenesdeTrabajo_Click)},
      {MnuOperRemitosPendientes, Propio(&MenusVentana::MnuOperRemitosPendientes_Click)},
      {MnuOperRemitosPendientesContado, Propio(&MenusVentana::MnuOperRemitosPendientesContado_Click)},
      {MnuNotasdePedido, Propio(&MenusVentana::MnuNotasdePedido_Click)},
      {MnuPresupuestos, Propio(&MenusVentana::MnuPresupuestos_Click)},
      {MnuBonos, Propio(&MenusVentana::MnuBonos_Click)},
      {MnuMutuales, Propio(&MenusVentana::MnuMutuales_Click)},
      {MnuProforma, Propio(&MenusVentana::MnuProforma_Click)},
      {MnuDuplicarFactura, Propio(&MenusVentana::MnuDuplicarFactura_Click)},
      {mnuFacturasTr, Propio(&MenusVentana::mnuFacturasTr_Click)},
  };
  for (const auto& [a, f] : items) QObject::connect(a, &QAction::triggered, &w, f);
  for (int i = 0; i < 3; ++i) {
    QObject::connect(MnuComprobante1[static_cast<size_t>(i)], &QAction::triggered, &w, [this, i] { MnuComprobante1_Click(i); });
  }
}

MenusVentana& FrmMvVentas::Menus() { return *menus_; }

void MenusVentana::HabilitaOperaciones(bool habilitar) { MnuOperaciones->setEnabled(habilitar); }
void MenusVentana::HabilitaInsercionMasiva(bool habilitar) {
  for (QAction* m : {MnuImportar, MnuInsertar, MnuInsertarBorrador, Mnu_LeerBalanza, MnuUltimosPrecios}) {
    if (m) m->setEnabled(habilitar);
  }
}
void MenusVentana::MuestraEntregas(bool visible) { mnuFacturasTr->setVisible(visible); }
void MenusVentana::DeshabilitaPendientes() {
  for (QAction* m : {MnuOperRemitosPendientes, MnuOperRemitosPendientesContado, MnuPresupuestos, MnuBonos, MnuMutuales,
                     MnuProforma, mnuFacturasTr, MnuNotasdePedido}) {
    m->setEnabled(false);
  }
}
void MenusVentana::HabilitaAbrirCajon(bool habilitar) { MnuComprobante6->setEnabled(habilitar); }

// ---- menu commands: save and close, the customer and article queries, the side dialogs, the
// pending-voucher loads. The sibling programs are in _MenuProgramas.cpp, the cash register's
// commands in _MenuCaja.cpp; the quick type switch is in _CambioTipo.cpp.

void MenusVentana::mnuGrabar_Click() {
  QString comando = QStringLiteral("GRABAR");
  w.UtilTql1_click(comando);
}

void MenusVentana::MnuSalir_Click() {
  QString comando = QStringLiteral("CERRAR");
  w.UtilTql1_click(comando);
}

void MenusVentana::Mnu_VerificarNumeracioneFC_Click() {
  // A company that issues no electronic vouchers has no numbering to check: the operator is told
  // so instead of a check that would do nothing.
  if (vb::Trim(ModGlobal::Cfg(QStringLiteral("USAFCELECTRONICA"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La empresa no emite comprobantes de factura electronica: no hay numeracion "
                                                 "que verificar con ARCA."),
                                  ui::vbInformation, QStringLiteral("Verificar numeracion eFC"));
    return;
  }
  data::IgnoraErrores([] { ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(QString()); });
}

void MenusVentana::MnuBuscarClientes_Click() {
  QLineEdit* cuenta = w.TXTFIELDS[0];
  cuenta->setFocus();
  cuenta->setProperty("CausesValidation", false);
  w.UtilTql1->SetConsultaEnabled(true);
  w.CampoActual = cuenta;
  cuenta->clear();
  w.CmdConsultar();
}

void MenusVentana::MnuDetalleDeuda_Click() {
  const QString cuenta = w.TextoCampo(QStringLiteral("CUENTA"));
  if (ModGlobal::Estado().ServidorTPV) {
    const vb::Currency saldo = ModGlobal::SaldoCuenta(cuenta, QString());
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Se encuentra trabajando en modo Punto de Venta, no se puede mostrar el detalle.\r\n\r\n"
                       "El saldo Actual del cliente es: ") +
            vb::Format(vb::Variant(saldo), QStringLiteral("Currency")),
        ui::vbInformation, QStringLiteral(" AVISO AL OPERADOR "));
    return;
  }
  cabecera::ServiciosCabecera::Actual().FrmDetalleSaldoAnterior(cuenta);
}

void MenusVentana::MnuFichaStock_Click() { w.Laterales().CmdFicha_Click(); }

void MenusVentana::MnuRelacionadosVenta_Click() {
  ServiciosMenus::Actual().ArticulosRelacionados(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), 0));
}

void MenusVentana::MnuDatosZona_Click() { ServiciosMenus::Actual().DatosReparto(); }

void MenusVentana::OcultaBusquedaCodigo() {
  if (!w.BusquedaCodigo1->isVisible()) return;
  const int indice = w.Inicio.IndiceCampoActual;
  if (indice >= 0 && indice < static_cast<int>(w.TXTFIELDS.size())) {
    w.TXTFIELDS[static_cast<size_t>(indice)]->setText(w.BusquedaCodigo1->CodigoNoConfirmado);
  }
  w.BusquedaCodigo1->setVisible(false);
}

void MenusVentana::PulsaCargaCpte(int Indice, bool OcultaBusqueda) {
  if (OcultaBusqueda) OcultaBusquedaCodigo();
  w.TbrCargaCpte_ButtonClick(w.TbrCargaCpte->Buttons(Indice));
}

void MenusVentana::MnuPresupuestos_Click() { PulsaCargaCpte(1, true); }
void MenusVentana::MnuOrdenesdeTrabajo_Click() { PulsaCargaCpte(2, true); }

void MenusVentana::MnuOperRemitosPendientes_Click() {
  OcultaBusquedaCodigo();
  if (!w.TbrCargaCpte->Enabled()) return;
  PulsaCargaCpte(3, false);
}

void MenusVentana::MnuOperRemitosPendientesContado_Click() {
  OcultaBusquedaCodigo();
  w.Comando.SoloRemitosContado = true;
  // The flag lives only for the press, whatever the press does.
  struct Baja {
    bool& flag;
    ~Baja() { flag = false; }
  } baja{w.Comando.SoloRemitosContado};
  PulsaCargaCpte(3, false);
}

void MenusVentana::MnuNotasdePedido_Click() {
  // During a load the press does nothing: the continuation it would empty may be waiting.
  if (w.Comando.CargaEnCurso) return;
  OcultaBusquedaCodigo();
  w.gCmnCpte().NPP_Cliente.clear();
  w.gCmnCpte().NPP_IDCpte.clear();
  w.gCmnCpte().NPP_TC.clear();
  PulsaCargaCpte(4, false);
}

void MenusVentana::MnuBonos_Click() { PulsaCargaCpte(5, true); }
void MenusVentana::MnuMutuales_Click() { PulsaCargaCpte(6, true); }
void MenusVentana::MnuProforma_Click() { PulsaCargaCpte(7, true); }
// "Duplicar Factura" and "Entregas" press the same button: the button's tag says which, so that
// the duplicate lists invoices and the transport deliveries their delivery notes.
void MenusVentana::MnuDuplicarFactura_Click() {
  ui::Button& boton = w.TbrCargaCpte->Buttons(8);
  boton.SetTag(QStringLiteral("FC"));
  PulsaCargaCpte(8, true);
  boton.SetTag(QString());
}
void MenusVentana::mnuFacturasTr_Click() { PulsaCargaCpte(8, false); }

// Items whose commands belong to the article line entry and to the customer by tax id.
void MenusVentana::Mnu_CambiarUnidadNegocio_Click() { w.CambiaUnidadNegocio(); }
void MenusVentana::Mnu_CambiarUsuarios_Click() { w.CambiaUsuario(); }
void MenusVentana::MnuClienteAfip_Click() { w.ClienteAfip(); }

}  // namespace voucher
