// The load step of FrmMvVentas, the program's start-up: its phases in their order, each with its
// status text and timing label, under the load step's one error handler; the status, timing and
// caption helpers; and the later phases (preferences, first voucher, grids, currency, start-up
// type, user, status bar, point-of-sale server, electronic numbering, code-search switches, grid
// look, unsaved load, window look, final caption).
#include <optional>
#include <QApplication>
#include <QLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "common/forms/UltimosValores.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/UtilTql.h"
#include "data/FilaUsuario.h"
#include "data/Pasos.h"
#include "lookup/widgets/ListaCombo.h"
#include "platform/ado/Enums.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "session/Rendimiento.h"
#include "session/Usuarios.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ModOfertasVencidas.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

using namespace inicio;
using vb::Igual;

namespace inicio {

void TerminaPrograma(int codigo) {
  ModGlobal::FinalizaAplicacion();
  ui::TerminarPrograma(codigo);
}

}  // namespace inicio

namespace {

const QString kRutinaCarga = QStringLiteral("Form_Load");
// The run-time errors the load step passes over: invalid picture, file not found.
constexpr int kErrImagenInvalida = 481;
constexpr int kErrArchivoNoEncontrado = 53;
constexpr int kEnter = 13;

QString TextoBool(bool v) { return vb::CStr(vb::Variant(v)); }

// An OLE colour of red, green and blue.
constexpr ui::OleColor Rgb(int r, int g, int b) { return static_cast<ui::OleColor>(r + g * 256 + b * 65536); }

// The flat look of a line grid (ModGlobal.AsignaFuente): no border, the light background and the
// grid and selection colours; the current cell on the first data row when there is one.
void AspectoPlano(ui::FlexGrid& g) {
  g.SetAppearance(0);
  g.SetBackColor(Rgb(250, 250, 250));
  g.SetBackColorBkg(Rgb(250, 250, 250));
  g.SetGridColor(Rgb(220, 220, 220));
  g.SetGridColorFixed(Rgb(180, 180, 180));
  g.SetBackColorFixed(Rgb(230, 230, 230));
  g.SetBackColorSel(Rgb(200, 220, 255));
  if (g.Rows() > g.FixedRows()) g.SetRow(g.FixedRows());
}

QColor ColorQt(ui::OleColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void ColorFondo(QWidget* w, const QColor& fondo) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fondo);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// ---- helpers -----------------------------------------------------------------------------------

ArranqueVentana::ArranqueVentana(FrmMvVentas& ventana) : w(ventana) {}

ArranqueVentana& FrmMvVentas::Arranque() {
  if (!arranque_) arranque_ = std::make_unique<ArranqueVentana>(*this);
  return *arranque_;
}

void ArranqueVentana::MuestraEstadoCarga(const QString& Texto) {
  data::IgnoraErrores([&] {  // the status text is a courtesy: the start-up goes on without it
    w.LblMsj->setText(Texto);
    w.LblMsj->repaint();
  });
  data::IgnoraErrores([&] {
    w.setWindowTitle(QStringLiteral("Carga de Comprobantes - ") + Texto);
    w.repaint();
  });
  data::IgnoraErrores([] { ui::DoEvents(); });
}

void FrmMvVentas::RegistraPerf(const QString& Paso, float Desde) { ModGlobal::RegistraPerfInicio(Paso, Desde, QString()); }

void ArranqueVentana::TituloSegunModo() {
  const EstadoInicio& m = w.Inicio;
  QString titulo = (m.PEsModificacionCpte || m.EsModificacionPedidos || m.EsModificacionPresupuestos)
                       ? QStringLiteral("Modificacion - Consulta - Comprobantes de Ventas")
                       : QStringLiteral("Carga de Comprobantes de Ventas");
  if (m.EsDevolucionProveedores) titulo = QStringLiteral("Carga de Comprobantes DEVOLUCION A PROVEEDORES");
  if (m.EsDebitosProveedores) titulo = QStringLiteral("Carga de Comprobantes - DEBITOS A PROVEEDORES");
  if (m.EsRemitosReparto) titulo = QStringLiteral("Carga de Comprobantes - REMITOS PARA REPARTO");
  if (m.EsEnvioRepuesto) titulo = QStringLiteral("Carga de Comprobantes - REMITOS POR REPUESTOS");
  if (m.EsEnvioMantenimiento) titulo = QStringLiteral("Carga de Comprobantes - REMITOS POR OT ");
  w.setWindowTitle(titulo);
}

// The session's status bar under the window: its panels take their shares of the bar's width,
// so the window's layout gives the bar its width first (the load runs before the window shows).
void ArranqueVentana::CompletaBarraEstado() {
  if (QLayout* l = w.layout()) l->activate();
  ModGlobal::ActualizaBarraEstado(*w.sbStatusBar, QString());
}

void FrmMvVentas::AgregaTC(const QString& Caption, const QString& Codigo) { CmbTC->addItem(EntradaTC(Caption, Codigo)); }

// ---- the load step -----------------------------------------------------------------------------

void FrmMvVentas::Form_Load() {
  const float carga = ModGlobal::Timer();
  float t = carga;
  auto tramo = [&](const QString& paso) {
    RegistraPerf(paso, t);
    t = ModGlobal::Timer();
  };
  EstadoInicio& m = Inicio;
  // The load asks the same rows (the business unit, the user) for one column after another.
  std::optional<data::LecturasRecordadas> recordadas;
  if (Db().gOpenFlag) recordadas.emplace(Db());

  const std::vector<data::Paso> pasos = {
      // 1
      [&] {
        m.PrimeraActivacion = true;
        m.LineaComandoProceso = ModGlobal::Estado().LineaComando;
        m.TipoCpteForzado.clear();
        Comprobante.FacturandoNPPreparada = false;
        Arranque().MuestraEstadoCarga(QStringLiteral("Iniciando carga..."));
        RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load inicio"), carga);
        return true;
      },
      // 2: the session, unless another window opened this one or the program's start opened it.
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Verificando conexion..."));
        if (!m.pLlamadaInterna && !Db().gOpenFlag) {
          QString cadena;
          if (!ModGlobal::VerificaConexion(false, QString(), cadena, ado::adUseClient)) return false;
        }
        return true;
      },
      [&] {
        ModOfertasVencidas::VerificarOfertasVencidas(false);
        RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load despues VerificaConexion pLlamadaInterna=") +
                         TextoBool(m.pLlamadaInterna),
                     carga);
        return true;
      },
      // 3 to 5 and the start modes
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Leyendo configuracion..."));
        LecturaInicio::Configuracion();
        UtilTql1->SetNuevoVisible(false);
        UtilTql1->SetBorrarVisible(false);
        UtilTql1->SetReporteEnabled(false);
        UtilTql1->SetImpresoraCheckable(true);
        UtilTql1->SetImpresoraVisible(true);
        UtilTql1->SetCompartirCheckable(true);
        UtilTql1->SetCompartirVisible(true);
        UtilTql1->SetTopOffset(-50);
        return true;
      },
      [&] { return Arranque().VerificaEstructuraDatos(); },
      [&] {
        Arranque().ParametrosVentas();
        return true;
      },
      [&] {
        LecturaInicio::Modos(m, ModGlobal::Estado());
        // What the start modes show: the transport deliveries' loading item and button, and the
        // supplier debits' pending credit notes on the bonus button.
        menus_->MuestraEntregas(m.EsRemitoTR);
        if (TbrCargaCpte->ButtonsCount() >= 8) TbrCargaCpte->Buttons(8).SetVisible(m.EsRemitoTR);
        if (m.EsDebitosProveedores && TbrCargaCpte->ButtonsCount() >= 5)
          TbrCargaCpte->Buttons(5).SetToolTipText(QStringLiteral("Notas de Credito Pendiente"));
        LecturaInicio::TablaComprobantes(m);
        return true;
      },
      [&] {
        LecturaInicio::ParametrosFinales(m);
        return true;
      },
      // 6, 7
      [&] {
        Arranque().ArmaComprobantes();
        t = ModGlobal::Timer();
        return true;
      },
      [&] {
        bool leer = true;
        ObtieneTabIndex(leer);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo ObtieneTabIndex inicial"));
        return true;
      },
      // 8
      [&] {
        m.ModificaDescArt = CfgSi(QStringLiteral("ModificaDescArt"));
        m.PreciosFinales = CfgSi(QStringLiteral("PreciosFinales"));
        m.PreciosFinalesNeto = CfgSi(QStringLiteral("PreciosFinalesNeto"));
        // The counter's switches: the quick entry bar's price confirmation and the code that
        // asks for its price, and the family base markups.
        m.ConfirmaPrecio = CfgSi(QStringLiteral("ConfirmaPrecio"));
        m.CodPidePrecio = CfgRecortada(QStringLiteral("CodPidePrecio"), QStringLiteral("A"));
        m.MarkUpBase = CfgSi(QStringLiteral("MarkUpBase"));
        return true;
      },
      [&] {
        if (!ModGlobal::Estado().pAUTOCptes) {
          ModGlobal::RecuperaUltimosValoresDB(this);
          tramo(QStringLiteral("FrmMvVentas.Form_Load RecuperaUltimosValoresDB principal"));
        }
        return true;
      },
      [&] {
        m.RutaImagenes = CfgRecortada(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes\\ImagenesWeb\\"));
        return true;
      },
      // 9
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Inicializando formulario..."));
        t = ModGlobal::Timer();
        Inicializa();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo Inicializa"));
        RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load despues Inicializa"), carga);
        return true;
      },
      // 10
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Configurando grillas..."));
        t = ModGlobal::Timer();
        CargaAnchoColumnas();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo AsignaConfigGrid"));
        return true;
      },
      [&] {
        Arranque().TituloSegunModo();
        return true;
      },
      [&] {
        ModGlobal::CargaMonedas(*CmbMoneda);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo CargaMoneda"));
        return true;
      },
      [&] {
        const double moneda = vb::Val(Cfg(QStringLiteral("MonedaVentas"))) - 1;
        if (ModGlobal::Estado().UsaMultiplesMonedas && moneda >= 0)
          CmbMoneda->setCurrentIndex(static_cast<int>(vb::Round(moneda)));
        return true;
      },
      [&] {
        PctPercepciones->setVisible(ModGlobal::EsAgenteRetPerc());
        return true;
      },
      [&] {
        if (!m.TipoCpteForzado.isEmpty()) {
          CmbTC->setCurrentIndex(ObtieneIndexTC(m.TipoCpteForzado));
        } else {
          BuscaCpteDefault();
          tramo(QStringLiteral("FrmMvVentas.Form_Load tramo BuscaCpteDefault"));
        }
        return true;
      },
      // 11: the caller's voucher
      [&] {
        if (m.AbiertoConComprobante) Arranque().CpteLlamadorInicio();
        return true;
      },
      // 12
      [&] {
        DatosUsuario();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo DatosUsuario"));
        return Arranque().CajaDeLaLlamada();
      },
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Recuperando preferencias de usuario..."));
        if (!ModGlobal::Estado().pAUTOCptes) {
          ModGlobal::RecuperaUltimosValoresDB(this, QString(), QStringLiteral("ChkCodigoBarra"));
          tramo(QStringLiteral("FrmMvVentas.Form_Load RecuperaUltimosValoresDB ChkCodigoBarra"));
        }
        return true;
      },
      [&] {
        if (Igual(Cfg(QStringLiteral("UsaNroLote")), QStringLiteral("NO"))) {
          ChkLote->setVisible(false);
        } else {
          ChkLote->setVisible(true);
          if (!ModGlobal::Estado().pAUTOCptes) {
            ModGlobal::RecuperaUltimosValoresDB(this, QString(), QStringLiteral("CHKLOTE"));
            tramo(QStringLiteral("FrmMvVentas.Form_Load RecuperaUltimosValoresDB CHKLOTE"));
          }
        }
        if (CfgSi(QStringLiteral("PideSerie"))) {
          ChkLote->setVisible(true);
          ChkLote->setChecked(true);
        }
        return true;
      },
      [&] {
        m.MarkUpBase = CfgSi(QStringLiteral("MarkUpBase"));
        if (!ModGlobal::Estado().pAUTOCptes) {
          ModGlobal::RecuperaUltimosValoresDB(this, QString(), QStringLiteral("CHKMARCA"));
          tramo(QStringLiteral("FrmMvVentas.Form_Load RecuperaUltimosValoresDB CHKMARCA"));
        }
        return true;
      },
      [&] {
        const double v = vb::Round(vb::Val(Cfg(QStringLiteral("LimiteMemFac"))));
        if (v < -32768 || v > 32767) vb::Raise(6, QStringLiteral("Form_Load"), QStringLiteral("Desbordamiento"));
        m.LimiteMemFac = static_cast<std::int16_t>(v);
        return true;
      },
      // 17 to 19: the words the start parameter still carries.
      [&] {
        const QString p = ModGlobal::Estado().gParametroAdicional;
        if (Igual(p, QStringLiteral("NP"))) {
          CmbTC->setCurrentIndex(ObtieneIndexTC(QStringLiteral("NP")));
          int enter = ui::vbKeyReturn;
          CmbTC_KeyDown(enter, 0);
        }
        if (Igual(p, QStringLiteral("EnComodato")) || Igual(p, QStringLiteral("DevolucionEnComodato"))) {
          m.EsComodato = true;
          m.EsDevolucionComodato = Igual(p, QStringLiteral("DevolucionEnComodato"));
          AgregaTC(m.EsDevolucionComodato ? QStringLiteral("Remito Dev. Comodato") : QStringLiteral("Remito Comodato"),
                   QStringLiteral("RM"));
          CmbTC->setCurrentIndex(CmbTC->count() - 1);
          CmbTC->setEnabled(false);
        }
        return true;
      },
      // 20: the automatic supplier-debit run, which may end the load step
      [&] { return Arranque().DebitosProveedoresInicio(); },
      [&] {
        m.FacRMConsDefault = CfgSi(QStringLiteral("FacRMConsDefault"));
        m.FacRMConsOpcional = CfgSi(QStringLiteral("FacRMConsOpcional"));
        m.FacOTConsOpcional = CfgSi(QStringLiteral("FacOTConsOpcional"));
        m.FacPRConsOpcional = CfgSi(QStringLiteral("FacPRConsOpcional"));
        return true;
      },
      // 22: the applied voucher named by the caller
      [&] {
        Arranque().CpteAplicadoInicio();
        return true;
      },
      // 23, 24
      [&] {
        m.FacturacionAutomatica = true;
        Arranque().MuestraEstadoCarga(QStringLiteral("Analizando parametros de entrada..."));
        Arranque().VerificarParametroAdicional();
        RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load despues VerificarParametroAdicional pAUTOCptes=") +
                         TextoBool(ModGlobal::Estado().pAUTOCptes),
                     carga);
        if (ModGlobal::Estado().pAUTOCptes) {
          RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load fin auto"), carga);
          return false;
        }
        t = ModGlobal::Timer();
        return true;
      },
      // 25, 26
      [&] {
        if (m.EsModificacionFacturas) {
          ui::Operador::Actual().MsgBox(
              QStringLiteral("Se encuentra trabajando en Modo \nMODIFICACION DE COMPROBANTES DE VENTAS\nEsta opcion debe "
                             "ser utilizada unicamente por usuarios avanzados del sistema\n"),
              ui::vbCritical, QStringLiteral("ATENCION"));
        }
        return true;
      },
      [&] {
        Arranque().CompletaBarraEstado();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo CompletaStatusBar"));
        return true;
      },
      // 27 to 33
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Verificando modo TPV..."));
        t = ModGlobal::Timer();
        ModGlobal::Estado().ServidorTPV = ModGlobal::ObtieneServidorTPV();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo VerificaSiEsTPV inicial"));
        if (m.EsSoloNotasPedidoCD && !vb::Trim(m.gIdForm).isEmpty()) ModGlobal::Estado().pAUTOCptes = true;
        return true;
      },
      [&] {
        Arranque().TiposFijadosPorParametro();
        return true;
      },
      // 31: the trip id of the command line
      [&] {
        Arranque().ViajeInicio();
        return true;
      },
      [&] {
        Arranque().ServidorTPVInicio();
        return true;
      },
      [&] {
        if (m.EsSoloNotasPedidoCD) inicio::Campo(*this, QStringLiteral("Letra"))->setText(QStringLiteral("X"));
        return true;
      },
      // 34 to 36
      [&] {
        m.ConfirmaPrecio = CfgSi(QStringLiteral("ConfirmaPrecio"));
        LblUneg->setText(ModGlobal::Estado().UnidadNegocioActual);
        CargarDescUnegocio(m.SucursalActual);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo CargarDescUnegocio"));
        return true;
      },
      [&] {
        m.RutaImagenes = CfgRecortada(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes\\ImagenesWeb\\"));
        return true;
      },
      [&] {
        static const QStringList kTiposFE = {"EFC", "ENC", "END", "EFCE", "ENCE", "FC", "NC", "ND", "EEFC", "EENC", "EEND"};
        const bool restringido = m.EsSoloRemitos || m.EsSoloNotasPedido || m.EsModificacionPresupuestos ||
                                 m.EsDebitosProveedores || m.EsRemitoTransferencia || m.EsSoloNotasPedidoCD ||
                                 m.EsEnvioRepuesto || m.EsEnvioMantenimiento;
        if (!CfgSi(QStringLiteral("USAFCELECTRONICA")) || restringido) return true;
        const QString base = FNTC();
        if (!kTiposFE.contains(base, Qt::CaseInsensitive) || !CfgSi(QStringLiteral("VerificaNumeracionFEAlIniciar")))
          return true;
        Arranque().MuestraEstadoCarga(QStringLiteral("Verificando ultimo comprobante electronico..."));
        t = ModGlobal::Timer();
        ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(base);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo VerificaUltimoComprobanteElectronico"));
        return true;
      },
      // 37 to 41
      [&] {
        m.CodPidePrecio = CfgRecortada(QStringLiteral("CodPidePrecio"), QStringLiteral("A"));
        return true;
      },
      // 38: the financial-discount credit note
      [&] {
        if (m.EsDescuentoFinanciero) Arranque().DescuentoFinancieroInicio();
        return true;
      },
      [&] {
        QString sinMensaje;
        MensajeMedio(sinMensaje);
        UtilTql1->SetBarEnabled(true);
        UtilTql1->setEnabled(true);
        BusquedaCodigo1->setVisible(false);
        BusquedaCodigo2->setVisible(false);
        return true;
      },
      [&] {
        QString aux;
        const bool articulos =
            vb::Igual(Rt_BusquedaCodigo::ObtieneCfgSP(QStringLiteral("DeshabilitaBusquedaCodigoArt"), aux), "SI");
        const bool todos = vb::Igual(Rt_BusquedaCodigo::ObtieneCfgSP(QStringLiteral("DeshabilitaBusquedaCodigo"), aux), "SI");
        for (controls::BusquedaCodigo* b : {BusquedaCodigo2, BusquedaCodigo1}) {
          b->DeshabilitarBCArticulos = articulos;
          b->DeshabilitarBCTodos = todos;
        }
        return true;
      },
      // 42, 43
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Configurando busquedas y listas..."));
        t = ModGlobal::Timer();
        LecturasDeCabecera().VerificarListaPorGrupo();
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo VerificarListaPorGrupo"));
        for (ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) AspectoPlano(*g);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo ConfigurarFlexGridModern"));
        return true;
      },
      // 44, 45
      [&] {
        Arranque().RecuperaBorrador();
        return true;
      },
      [&] {
        if (m.gLineaDeComando.indexOf(QChar(0xFF), 1) > 0) m.AbiertoConComprobante = false;
        return true;
      },
      // 46 to 49
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Aplicando estilo visual..."));
        t = ModGlobal::Timer();
        forms::AplicarEstiloFormulario(this);
        tramo(QStringLiteral("FrmMvVentas.Form_Load tramo CargarSkin"));
        return true;
      },
      [&] {
        Arranque().MuestraEstadoCarga(QStringLiteral("Carga lista."));
        RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load fin"), carga);
        Arranque().TituloSegunModo();
        return true;
      },
      // The date offered falls on a cash box already closed: told now, not after a voucher.
      [&] {
        AvisaCajaCerrada();
        return true;
      },
      [&] {
        const QColor activo = ColorQt(UtilTql1->ActiveBackColor());
        ColorFondo(Label6, activo);
        ColorFondo(FrmCB, Label6->palette().color(QPalette::Window));
        ColorFondo(lblmorvel, FrmCB->palette().color(QPalette::Window));
        Normalizacolorskin();
        return true;
      },
      // The credit notes of received bonus coupons take the window once it is ready (its bar,
      // types and grids laid out): the mode fixes the type, the customer and the bar's buttons.
      [&] {
        if (Igual(ModGlobal::Estado().gParametroAdicional, QStringLiteral("NCBONOS"))) CargarBonosRecepcionados();
        return true;
      },
  };

  const data::Manejador comun = ModGlobal::ManejadorError(kRutinaCarga);
  // For the load, the saved control values and the user's row are read once each.
  const ModGlobal::LecturaUnicaUltimosValores valoresUnaVez;
  const data::AmbitoFilaUsuario filaUsuarioUnaVez;
  data::CorrerPasos(pasos, [&](const data::ErrorCapturado& e, int paso) {
    if (e.numero == kErrImagenInvalida || e.numero == kErrArchivoNoEncontrado) return data::Tras::Seguir;
    return comun(e, paso);
  });
}

// ---- unsaved load ------------------------------------------------------------------------------

void ArranqueVentana::RecuperaBorrador() {
  ServiciosAutoguardado& autoguardado = ServiciosAutoguardado::Actual();
  MuestraEstadoCarga(QStringLiteral("Verificando borradores de carga..."));
  float t = ModGlobal::Timer();
  // A start that corrects stored vouchers takes up the copy of a correction that another start
  // kept for it.
  autoguardado.RetomaCorreccion(w);
  const bool hay = autoguardado.HayAutosave();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load tramo ExisteBorradorCarga HayBorrador=") + TextoBool(hay), t);
  if (!hay) return;
  // The recovered copy holds the header's texts, the article grid's cells and what a load of
  // sources left for the save (the source-type label, the delivery place, the other-concepts
  // grid): the voucher is made ready as the operator had it. Its account is accepted as Enter
  // accepts it (the header opens, the voucher is numbered afresh, the side bar's commands are
  // enabled), and since that brings the account's own data, the copy's texts go back over them
  // (the name typed for a final consumer, the seller chosen...), all but the voucher's key (the
  // correction of a stored voucher keeps that voucher's key: it is saved over it); then the lines'
  // counters and the totals are shown. The operator typed the account before loading
  // the sources: it is accepted under the label a new voucher shows (the account's data, its
  // exemptions and delivery flag are taken as then), and what the copy brought of the load goes
  // back over what the account brought. The lines were priced for that account: accepting it is
  // no change of account and asks nothing about prices. An account the database no longer takes
  // is told as Enter tells it, and the header stays as the copy holds it for the operator to
  // correct.
  const QString etiquetaNueva = w.lblTC->text();
  const auto preparaRecuperado = [&](const CopiaRestaurada& copia) {
    QLineEdit* cuenta = w.Campo(QStringLiteral("CUENTA"));
    if (!cuenta || vb::Trim(cuenta->text()).isEmpty()) return;
    QStringList textos;
    for (const char* campo : kDataFieldsCabecera) textos << w.TextoCampo(QString::fromLatin1(campo));
    const QString etiqueta = w.lblTC->text();
    const QString lugarEntrega = w.Cabecera.LugarEntrega;
    w.lblTC->setText(etiquetaNueva);
    w.Comprobante.ClienteAnterior = cuenta->text();
    w.CampoValida(cuenta);
    w.lblTC->setText(etiqueta);
    if (w.Comprobante.ErrorValidacion) return;
    // The copy named a source, and the delivery place it kept (or the carrier the source of a copy
    // of before names).
    if (copia.lugarEntrega && etiqueta != etiquetaNueva) w.Cabecera.LugarEntrega = lugarEntrega;
    for (int i = 0; i < kCamposCabecera; ++i) {
      const QString campo = QString::fromLatin1(kDataFieldsCabecera[static_cast<size_t>(i)]);
      if (!copia.correccion && (Igual(campo, "SUCURSAL") || Igual(campo, "NUMERO") || Igual(campo, "LETRA"))) continue;
      w.PoneCampo(campo, textos[i]);
    }
    // The delivery run the copy kept, over the account's delivery flag.
    if (copia.hayReparto) w.PoneReparto(copia.reparto, copia.textoReparto);
    // The names shown beside the codes put back: the price class's.
    const QString clase = vb::Trim(w.TextoCampo(QStringLiteral("CLASEPR")));
    if (!clase.isEmpty()) data::IgnoraErrores([&] { w.MuestraNombreClase(clase); });
    w.Comprobante.ClienteAnterior = cuenta->text();
    w.DetalleCelda(w.MSFlexGrid2);
    w.TotalizaSinDialogo();
    autoguardado.GuardaAutosave(w, *w.MSFlexGrid2, false);
    // The lines on their tab, the cursor on the row of the next line.
    w.SSTab1->SetTab(1);
    ui::FlexGrid& g = *w.MSFlexGrid2;
    if (g.Rows() > 1) {
      g.MoverA(g.Rows() - 1, ColArticulos::Codigo);
      if (!vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty()) w.SiguienteFila(&g, w.txtEdit2, kEnter);
    }
    if (w.VistaMSFlexGrid2) w.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason);
  };
  t = ModGlobal::Timer();
  const int r = ui::Operador::Actual().MsgBox(QStringLiteral("Hay una carga pendiente sin grabar.\r\nDesea recuperarla?"),
                                              ui::vbQuestion + ui::vbYesNo);
  if (r == ui::vbYes) {
    const CopiaRestaurada copia = autoguardado.RestauraAutosave(w, *w.MSFlexGrid2, QString());
    if (copia.restaurada) {
      preparaRecuperado(copia);
    } else if (!copia.rechazo.isEmpty()) {
      // Refused (cut short, or of before the source was kept and not worked out): the operator is
      // told why and where the copy lies, and starts the voucher again on the new one on screen.
      // The correction of a stored voucher is kept for the start that corrects it, as told.
      const QString donde = copia.conservada
                                ? QStringLiteral("\r\nLa copia quedo guardada para ese inicio en:\r\n") + copia.archivo
                                : QStringLiteral("\r\nLa copia quedo guardada en:\r\n") + copia.archivo +
                                      QStringLiteral("\r\nCargue el comprobante de nuevo.");
      ui::Operador::Actual().MsgBox(QStringLiteral("La carga pendiente sin grabar no se recupero: ") + copia.rechazo + donde,
                                    ui::vbExclamation, QStringLiteral("Aviso al Operador"));
    }
    w.RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load tramo CargarBorradorCarga"), t);
  } else {
    autoguardado.ArchivaAutosave(QString());
  }
}

}  // namespace voucher
