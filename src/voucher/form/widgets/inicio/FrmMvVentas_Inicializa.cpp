// FrmMvVentas: the per-voucher initialisation (Inicializa), which puts the window back into the
// state of a new, empty voucher of the type chosen in CmbTC, and the settings it reads again
// for each voucher.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/sql/Formatos.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

namespace {

// Every word with its first letter in upper case and the rest in lower case.
QString TipoTitulo(const QString& texto) {
  // "DETALLE de ARTICULOS" becomes "Detalle De Articulos". Only white space starts a new word, so
  // a word opening with a bracket or digit stays in lower case: that character uses up the start.
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

// The default passes through the same capitals rule as a configured text, so "Detalle de
// Servicios" is shown as "Detalle De Servicios".
QString Solapa(const char* clave, const char* defecto) {
  return TipoTitulo(CfgRecortada(QString::fromLatin1(clave), QString::fromLatin1(defecto)));
}

// Errors 481 (invalid picture), 53 (file not found) and 5 (invalid call) are passed over; any
// other goes to the database layer's error dialog under "Inicializa".
data::Tras TrasErrorInicializa(const data::ErrorCapturado& e, int) {
  // Inicializa raises error 5 itself for a short type text and counts on its being passed over
  // here without a dialog.
  if (e.numero == 481 || e.numero == 53 || e.numero == 5) return data::Tras::Seguir;
  const short r = ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(e.Lib(), data::kBotonesError,
                                                                          QStringLiteral("Inicializa"));
  return data::TrasDeRespuesta(r);
}

// The grids given stop repainting while it lives; those it stopped repaint again at its end,
// whatever happened between.
class SinRedibujar {
 public:
  explicit SinRedibujar(std::initializer_list<ui::FlexGrid*> grillas) {
    for (ui::FlexGrid* g : grillas) {
      // Only grids that are repainting now are stopped and remembered. One that an outer caller
      // had already stopped is not noted, so this object does not switch it on too early.
      if (!g || !g->Redraw()) continue;
      g->SetRedraw(false);
      grillas_.emplace_back(g);
    }
  }
  ~SinRedibujar() {
    for (const QPointer<ui::FlexGrid>& g : grillas_) {
      // The QPointer turns null if its grid is destroyed in the meantime, which makes the
      // destructor skip it.
      if (g) g->SetRedraw(true);
    }
  }
  // A copy would switch repainting back on at its own end while the first object still needs it
  // off, so copying is ruled out.
  SinRedibujar(const SinRedibujar&) = delete;
  SinRedibujar& operator=(const SinRedibujar&) = delete;

 private:
  std::vector<QPointer<ui::FlexGrid>> grillas_;
};

}  // namespace

// Builds the totals on first use and hands them the reserve then. Inicializa may drop the object,
// and the next call builds a new one, so callers should ask again and not keep the reference
// across a new voucher.
clsTotales& FrmMvVentas::Totales() {
  if (!totales_) {
    totales_ = std::make_unique<clsTotales>();
    totales_->UsaReserva(reservaTotales_);
  }
  return *totales_;
}

// The workstation's own setting decides first: "P" turns the mode on, "N" turns it off, and
// anything else, blank included, falls back to the general setting. The result is both stored in
// Comprobante and returned.
bool FrmMvVentas::fnEsModoTrabajoTPV() {
  bool modo = false;
  const QString propio = vb::Trim(ModGlobal::Cfg(QStringLiteral("ModoTpv_") + util::NombrePC().toUpper()));
  if (propio.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) {
    modo = true;
  } else if (propio.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) {
    modo = false;
  } else {
    modo = CfgSi("ModoTPVConsFinal");
  }
  // These start modes win over either setting: a workstation set to "P" but opened for delivery
  // notes only still gets false.
  if (Inicio.EsSoloRemitos || Inicio.EsSoloNotasPedido || Inicio.EsModificacionPresupuestos ||
      Inicio.EsDebitosProveedores || Inicio.EsRemitoTransferencia || Inicio.EsSoloNotasPedidoCD) {
    modo = false;
  }
  Comprobante.EsModoTrabajoTPV = modo;
  return modo;
}

// The first block of the per-voucher settings ("UsaItemDevoluciones" to
// "UsaFacturaProformaSinRegistracion").
void FrmMvVentas::LeeConfiguracionPrevia() {
  // Runs after the per-voucher reset, since it fills fields of Comprobante that the reset has just
  // put back.
  auto& c = Comprobante;
  const bool devoluciones = CfgSi("UsaItemDevoluciones");
  lblDevoluciones->setVisible(devoluciones);
  CampoEncabezado(QStringLiteral("Devoluciones"))->setVisible(devoluciones);
  // These three keys are worded negatively and are turned round here, so a yes in the
  // configuration switches the kind of line off. Inicializa later shows or hides tabs 0, 1 and 2
  // by these flags.
  c.UsaServicios = !CfgSi("NoUsaServicios");
  c.UsaArticulos = !CfgSi("NoUsaArticulos");
  c.UsaOtrosConceptos = !CfgSi("NoUsaOtrosConceptos");
  TBarTipoConsulta->Buttons(1).ButtonMenus(3).SetVisible(CfgSi("UsaListasDePreciosProveedores"));
  const bool listas = CfgSi("UsaListasDePrecios");
  CampoEncabezado(QStringLiteral("IDLISTA"))->setVisible(listas);
  CmdLista->setVisible(listas);
  // The titles share one array, so the one belonging to the price list is found by its DataField
  // and not by a position.
  for (QLabel* l : lblTitulo) {
    if (util::TieneDataField(l, QStringLiteral("IDLista"))) l->setVisible(listas);
  }
  c.RobaIvaProforma = CfgSi("RobaIvaProforma");
  c.PideOrdenDeCompraFC = CfgSi("PideOrdenDeCompraFC");
  c.AcotaLargoOCenFC = CfgSi("AcotaLargoOCenFC");
  c.UsaTipoArtEnDescripcionDeArt = CfgSi("UsaTipoArtEnDescripcionDeArt");
  // On unless the key says "NO", so a blank key leaves it on, unlike the settings around it, which
  // need a yes.
  c.UsaPresentacionEnDescripcionDeArt = !vb::Igual(Cfg("UsaPresentacionEnDescripcionDeArt"), "NO");
  c.ClaveCancelarTPV = vb::Trim(Cfg("TPV_ClaveCancelar"));
  c.PedirClaveNC = CfgSiSinBlancos("TPV_PedirClaveNC");
  c.UsaFacturaProformaSinRegistracion = CfgSi("UsaFacturaProformaSinRegistracion");
}

// The second block ("ConsultaArticulosSelectiva" to "NombreClases") with its side effects.
void FrmMvVentas::LeeConfiguracionVentas() {
  // Fills the voucher's settings and also the session's discount limits, the lot box, the delivery
  // run controls and the load toolbar, so calling it again changes what is on screen too.
  auto& c = Comprobante;
  auto& sesion = ModGlobal::Estado();
  c.ConsultaArticulosNoSelectiva = vb::Igual(Cfg("ConsultaArticulosSelectiva"), "NO");
  c.LimiteSinCheques = CfgSi("LimiteSinCheques");
  // The two discount limits are kept in the session, not in the voucher, so resetting Comprobante
  // does not clear them.
  sesion.DtoMaximo = util::TextoAImporte(vb::Trim(Cfg("MaxDto")));
  sesion.DtoMaximoProforma = util::TextoAImporte(vb::Trim(Cfg("MaxDtoProforma")));
  c.UsaCertificadoAvance = CfgSi("usaCertificadoAvance");
  c.CertificadoAvance.clear();
  c.ZonaCliente = vb::Variant();
  ChkLote->setChecked(!CfgSi("AsignacionAutomaticaDeLote"));
  // Asking for series overrides the line above: even with automatic lot assignment on, which
  // unticks the box, it ends visible and ticked.
  if (CfgSi("PideSerie")) {
    ChkLote->setVisible(true);
    ChkLote->setChecked(true);
  }
  // Put to false first so that the flag stays off if the reading below throws.
  c.DescuentoPorArticulos = false;
  c.DescuentoPorArticulos = CfgSi("V_DescuentoPorArticulos");
  // Read only when discounts go by article. Otherwise the field keeps its earlier value, which is
  // why Inicializa carries it over its reset.
  if (c.DescuentoPorArticulos) c.VentasModificaDescuento = CfgSi("VentasModificaDescuento");
  c.DescuentoRecAuto = false;
  c.DescuentoRecAuto = CfgSi("DescuentoRecAuto");
  c.VentasModificaPrecio = CfgSi("VentasModificaPrecio");
  c.PideDepositoEnCptes = CfgSi("PideDepositoEnCptes");
  c.ListaPreciosPorItem = CfgSi("V_ListaPreciosPorItemArticulos");
  const bool sinPR = CfgSi("NoHabilitaPREnVentas");
  const bool sinOT = CfgSi("NoHabilitaOTEnVentas");
  const bool sinNP = CfgSi("NoHabilitaNPEnVentas");
  c.NPReposicionFiltro = CfgSi("NPReposicionFiltro");
  c.CuentaCtroDist = vb::Trim(Cfg("CuentaCtroDist"));
  c.FacturandoNPPreparada = false;
  c.BloqueadoPorMarkup = false;
  c.PideNroReparto = CfgSi("PideNroReparto");
  lblReparto->setVisible(c.PideNroReparto);
  txtReparto->setVisible(c.PideNroReparto);
  c.ConfirmaUDEquiv = CfgSi("ConfirmaUDEquiv");
  // Buttons 1, 2 and 4 follow the PR, OT and NP settings, whose yes means hidden; button 3 is not
  // touched here.
  TbrCargaCpte->Buttons(1).SetVisible(!sinPR);
  TbrCargaCpte->Buttons(2).SetVisible(!sinOT);
  TbrCargaCpte->Buttons(4).SetVisible(!sinNP);
  const QString clases = Cfg("NombreClases");
  for (QLabel* l : lblTitulo) {
    if (util::TieneDataField(l, QStringLiteral("NombreClases"))) {
      // A blank setting gives the fixed title; a configured one is shown exactly as stored, blanks
      // around it included.
      l->setText(vb::Trim(clases).isEmpty() ? QStringLiteral("Clase Precio") : clases);
    }
  }
}

void FrmMvVentas::LimitaTextosEncabezado() {
  // Each header box takes no more characters than its column of the header table; the
  // observations box (CONCEPTO) is stored in OBSERVACIONES. The limits stay on the boxes, and the
  // columns cannot change while the program runs: they are read again only on another database.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // With the database closed nothing is read and the boxes keep their limits; limitesTextosDe_
  // stays as it was, so a later voucher tries again.
  if (!db.gOpenFlag) return;
  const QString base = db.gCnn.ConnectionString();
  if (!limitesTextosDe_.isEmpty() && limitesTextosDe_ == base) return;
  ado::Recordset rs;
  data::SinMensajesDb silencio(db);
  // The condition is never true, so no row travels, yet the recordset still describes every column
  // with its type and size.
  db.AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM V_MV_CPTE WHERE 1 = 0"), rs);
  if (rs.State() != ado::adStateClosed) {
    for (QLineEdit* t : TXTFIELDS) {
      const QString campo = util::DataFieldDe(t);
      const int i = rs.Fields().IndexOf(
          campo.compare(QLatin1String("CONCEPTO"), Qt::CaseInsensitive) == 0 ? QStringLiteral("OBSERVACIONES") : campo);
      // A box without a column of its name keeps its limit, and only text columns count: for a
      // numeric column the defined size is a storage size, not a number of characters.
      if (i >= 0 && rs.Fields(i).DefinedSize() > 0 && data::DB_Dll::ADOText(rs.Fields(i).Type())) {
        t->setMaxLength(rs.Fields(i).DefinedSize());
      }
    }
    // Noted only after the recordset has opened, so a failed reading is repeated with the next
    // voucher.
    limitesTextosDe_ = base;
  }
  db.CierraRecordset(rs);
}

// Builds a list of small steps and runs it at the end. A step that throws is cut short at that
// point and TrasErrorInicializa decides what follows, so unrelated work belongs in separate steps.
// The order matters: values to keep are saved first, then state and boxes are cleared, then
// settings are read and defaults written.
void FrmMvVentas::Inicializa() {
  const ui::RepintadoSuspendido sinRepintar(window());
  // Payments kept from a failed save belong to the voucher given up: a blank one starts without.
  if (Comando.PagosConservados) {
    Comando.PagosConservados = false;
    // The next call of Totales() builds a fresh object, here during the steps below.
    totales_.reset();
  }
  auto& c = Comprobante;
  auto& sesion = ModGlobal::Estado();
  float tramo = ModGlobal::Timer();
  // Each entry is given the moment of the previous one and then restarts the clock, so a time
  // covers only the stretch since the last entry.
  auto perf = [&tramo](const QString& paso) {
    ModGlobal::RegistraPerfInicio(paso, tramo, QString());
    tramo = ModGlobal::Timer();
  };
  // Wraps a function without a result as a step that reports true. The steps hold references to
  // locals of this method, so they must not be run or kept after it returns.
  const auto paso = [](auto f) -> data::Paso {
    return [f]() {
      f();
      return true;
    };
  };
  std::vector<data::Paso> pasos = {
      paso([&] {
        // Has to run before the reset below, because the flag it tests is part of the state that
        // the reset puts back.
        if (c.ModificacionRemitoPorCarga) {
          c.ModificacionRemitoPorCarga = false;
          Inicio.EsModificacionRemitos = false;
        }
      }),
      paso([&] {
        perf(QStringLiteral("FrmMvVentas.Inicializa inicio pAUTOCptes=") +
             (sesion.pAUTOCptes ? QStringLiteral("True") : QStringLiteral("False")));
      }),
      paso([&] { UtilTql1->setEnabled(true); }),
      // The delivery data and the order invoicing's mark belong to one voucher.
      paso([&] { Entrega.ReiniciaComprobante(); }),
      paso([&] {
        // The per-voucher state back to its start (what the steps below set is set there).
        const QString cuentaGuardada = c.CuentaGuardada;
        // These values outlive the reset: the account for the fixed-customer step, the discount
        // permission that is not always read again, and the marks of a recalculation or command
        // that may be running while this method is called.
        const bool modificaDescuento = c.VentasModificaDescuento;
        const bool recalculando = c.RecalculandoLineas;
        const bool comando = c.ComandoEnCurso;
        // The currency last confirmed outlives the voucher: the next one's lines are asked about
        // before they change currency.
        const QString monedaAnterior = c.MonedaAnterior;
        c.Reset();
        c.MonedaAnterior = monedaAnterior;
        c.ComandoEnCurso = comando;
        c.CuentaGuardada = cuentaGuardada;
        c.VentasModificaDescuento = modificaDescuento;
        c.RecalculandoLineas = recalculando;
        Cabecera.Reset();  // the header checks' limits and memories of the last customer
      }),
      // The article information panel beside the window starts empty with the new voucher.
      paso([&] {
        if (chkDatosImg && chkDatosImg->isChecked()) ServiciosMostrador::Actual().InicializaDatosImagen();
      }),
      paso([&] {
        ChkMiPymeRechazado->setVisible(false);
        LblClasificacion->setStyleSheet(QString());
        c.SaldoObtenido = QStringLiteral("No Obtenido");
      }),
      paso([&] {
        menus_->HabilitaInsercionMasiva(true);
      }),
      paso([&] {
        // A type text shorter than four characters leaves the caption as it was (error 5).
        if (CmbTC->currentText().size() < 4) vb::Raise(5, QStringLiteral("Inicializa"), QStringLiteral("Llamada no valida"));
        setWindowTitle(CaptionCarga(CmbTC->currentText(), false));
      }),
      paso([&] {
        CmdSaldo->setText(QStringLiteral("0.00"));
        LblDto->setVisible(false);
        LblMsj->setText(QStringLiteral("..."));
        UtilTql1->setEnabled(true);
      }),
      paso([&] {
        // The tax authority's service status, reused when checked less than 300 seconds ago.
        if (EsFacturacionAutomatica()) {
          // In the automatic run the service is not asked for each voucher; the label only gets a
          // fixed text in plain black.
          LblEstadoARCA->setText(QStringLiteral("ARCA verificado por Fact. Automatica"));
          LblEstadoARCA->setToolTip(QStringLiteral(
              "La verificacion de ARCA se realizo una sola vez desde QX_FACTURACIONAUTOMATICA."));
          LblEstadoARCA->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
          perf(QStringLiteral("FrmMvVentas.Inicializa ARCA omitido por FacturacionAutomatica"));
          // Leaves this step only; the ones after it still run.
          return;
        }
        MuestraEstadoARCA();
        perf(QStringLiteral("FrmMvVentas.Inicializa despues ARCA_WSFE_Verificar"));
      }),
      paso([&] { cmdRecalComision->setVisible(false); }),
      paso([&] { c.FechaGuardada = CampoEncabezado(QStringLiteral("FECHA"))->text(); }),
      paso([&] {
        // Taken before the header boxes are emptied further down, as is the date in the step
        // above. Outside a save, the account carried over the reset stays.
        if (Inicio.GrabacionEnCurso) c.CuentaGuardada = CampoEncabezado(QStringLiteral("CUENTA"))->text();
      }),
      paso([&] { fnEsModoTrabajoTPV(); }),
      paso([&] {
        // The flags read here are needed by later steps, among them the tabs' visibility and the
        // purchase order box.
        LeeConfiguracionPrevia();
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo configuracion previa"));
      }),
      paso([&] {
        QString razon, cuit, inicio, iibb, condicion, pdv, domicilio;
        // The seven texts serve only this call; the tax condition the voucher keeps is read from
        // the session afterwards.
        ModGlobal::DatosEmpresaUnidadNegocio(sesion.UnidadNegocioActual, razon, cuit, inicio, iibb, condicion, pdv,
                                             domicilio);
        c.CondIvaEmpresa = sesion.CondicionIvaEmpresa;
        Totales().mUnegocio = sesion.UnidadNegocioActual;
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo DatosUnegocio"));
      }),
      paso([&] {
        LeeConfiguracionVentas();
        c.RenumeracionOfrecida = false;
        SSTab1->SetTabVisible(0, c.UsaServicios);
        SSTab1->SetTabVisible(1, c.UsaArticulos);
        SSTab1->SetTabVisible(2, c.UsaOtrosConceptos);
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo configuracion ventas"));
      }),
      paso([&] {
        // Empties every header box, so each default, such as the date, account, branch and
        // deposit, has to be written in a later step.
        for (QLineEdit* t : TXTFIELDS) t->clear();
        for (QLabel* l : lblDesc) l->clear();
        LimitaTextosEncabezado();
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo ClsInicializa/LimitaTextos"));
      }),
      paso([&] {
        CampoEncabezado(QStringLiteral("Vencimiento"))->clear();
        for (QLineEdit* t : {TxtAux1, TxtAux2, TxtAux3}) t->clear();
        TxtAux1->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        TxtAux2->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        LblDescAux->clear();
        lblDetalle->clear();
      }),
      paso([&] {
        QFont f = VistaMSFlexGrid2->font();
        // Depends on the point-of-sale mode worked out in an earlier step: 14 points for the
        // counter, 8 for the ordinary window.
        f.setFamily(c.EsModoTrabajoTPV ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
        f.setPointSize(c.EsModoTrabajoTPV ? 14 : 8);
        // The same font again would only lay the grid out anew.
        if (f != VistaMSFlexGrid2->font()) VistaMSFlexGrid2->setFont(f);
      }),
      paso([&] {
        // Every voucher starts as not electronic; ModoFacturaElectronicaInicio sets the mark for
        // its own mode.
        gCmnCpte().esElectronica = false;
        // The grids are laid out again with their views following none of the steps: each view
        // shows its grid anew once, when its repainting comes back on (the column widths end
        // with that already).
        const SinRedibujar sinRedibujar({MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, MSFlexGrid4});
        gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                                   &EditorDe(txtEdit3), obj(), FNTC(), MSFlexGrid4);
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo gCmnCpte.InicializaGrids"));
        CargaAnchoColumnas();
      }),
      paso([&] {
        lblDevoluciones->setVisible(CfgSi("UsaItemDevoluciones"));
        // isVisibleTo tells whether the label would show once the window does. isVisible would
        // answer false while the window is still hidden, as during start-up, and the box would be
        // hidden with it.
        CampoEncabezado(QStringLiteral("Devoluciones"))->setVisible(lblDevoluciones->isVisibleTo(this));
        lblOC->setVisible(c.PideOrdenDeCompraFC);
        CampoEncabezado(QStringLiteral("NroComprobanteAsociado"))->setVisible(c.PideOrdenDeCompraFC);
      }),
      paso([&] {
        lblTC->setText(QStringLiteral("..."));
        c.NumeroInicial.clear();
      }),
      paso([&] {
        QLineEdit* fecha = CampoEncabezado(QStringLiteral("FECHA"));
        const QDate guardada = QDate::fromString(vb::Trim(c.FechaGuardada), QStringLiteral("dd/MM/yyyy"));
        // The previous voucher's date is kept only with button 2 pressed and a text that reads as
        // a real date; otherwise the server's date is used, not the workstation's.
        if (TbarImp->Buttons(2).Value() != 0 && !vb::Trim(c.FechaGuardada).isEmpty() && guardada.isValid()) {
          fecha->setText(guardada.toString(QStringLiteral("dd/MM/yyyy")));
        } else {
          fecha->setText(ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        }
        // The session's operating date comes last and so wins over both the kept and the server
        // date. If it cannot be read as a date, its text is written as it stands.
        const QString operativa = vb::Trim(sesion.FechaOperativaActual);
        if (!operativa.isEmpty()) {
          const QDate d = QDate::fromString(operativa, QStringLiteral("dd/MM/yyyy"));
          fecha->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : operativa);
        }
      }),
      paso([&] {
        if (Inicio.EsSoloNotasPedidoCD) {
          CampoEncabezado(QStringLiteral("Cuenta"))->setText(c.CuentaCtroDist);
          setWindowTitle(QStringLiteral("Nota de Pedido a: "));
        }
      }),
      paso([&] {
        SSTab1->SetTabCaption(0, Solapa("SolapaServicios", "Detalle de Servicios"));
        SSTab1->SetTabCaption(1, Solapa("SolapaArticulos", "Detalle de Articulos"));
        SSTab1->SetTabCaption(2, Solapa("SolapaOConceptos", "Detalle de Otros Conceptos"));
        DetalleOn(false);
        // The headings copy the captions by position, heading i from tab i, so the captions must
        // already be set.
        for (size_t i = 0; i < lblEncabezadoTAB.size(); ++i) {
          lblEncabezadoTAB[i]->setText(SSTab1->TabCaption(static_cast<int>(i)));
        }
      }),
      paso([&] { LblTotal->setText(ModGlobal::FmtMoneda(QStringLiteral("0"), vb::Variant(2)).AsString()); }),
      paso([&] {
        Totales().mUnegocio = sesion.UnidadNegocioActual;
        Totales().Inicializa();
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo cTotales.Inicializa"));
      }),
      // The previous voucher's counts, weights, stock and total leave the status bar with it.
      paso([&] { LimpiaBarraDetalle(); }),
      paso([&] {
        for (QCheckBox* x : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) x->setChecked(false);
        // Selects the first visible tab: with services switched off, tab 0 is hidden and tab 1 is
        // chosen. If none is visible, the current tab stays.
        for (int t = 0; t < SSTab1->Tabs(); ++t) {
          if (SSTab1->TabVisible(t)) {
            SSTab1->SetTab(t);
            break;
          }
        }
        DetalleOn(false);
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo DetalleOn"));
      }),
      paso([&] {
        // The account box starts with a title instead of a blank, the suppliers' one in the three
        // modes that deal with suppliers. Code that reads the box must tell this title from a real
        // account.
        const bool proveedores = Inicio.EsDevolucionProveedores || Inicio.EsDebitosProveedores || Inicio.EsEnvioRepuesto;
        QLineEdit* cuenta = CampoEncabezado(QStringLiteral("CUENTA"));
        cuenta->setText(vb::Trim(proveedores ? sesion.TituloProveedores : sesion.TituloClientes));
        cuenta->setCursorPosition(static_cast<int>(cuenta->text().size()));
      }),
      paso([&] {
        CmbTC->setFocus();
        TxtCliente->setText(QStringLiteral("..."));
      }),
      paso([&] {
        // The fixed customer after a save: its account back, and the focus on the condition.
        if (TbarImp->Buttons(3).Value() != 0 && !c.CuentaGuardada.isEmpty() && Inicio.GrabacionEnCurso) {
          // Comes after the step that writes the title, so the kept account replaces it.
          CampoEncabezado(QStringLiteral("CUENTA"))->setText(c.CuentaGuardada);
          CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA"))->setFocus();
        }
      }),
      paso([&] { LeeConmutadoresImpresion(); }),
      paso([&] { FrmObserv->setVisible(true); }),
      paso([&] { TBarTipoConsulta->Buttons(1).ButtonMenus(3).SetVisible(CfgSi("UsaListasDePreciosProveedores")); }),
      paso([&] {
        // Puts each grid's cursor on its first column and first line below the headings; a grid
        // with only its heading row keeps its row.
        for (ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
          g->SetCol(0);
          if (g->Rows() > 1) g->SetRow(1);
        }
      }),
      paso([&] {
        bool leer = false;
        ObtieneTabIndex(leer);
      }),
      paso([&] {
        TBarTipoConsulta->SetTag(util::LeeIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"),
                                              QStringLiteral("TipoConsultaFacturador"), QStringLiteral("NAA")));
      }),
      paso([&] {
        const bool listas = CfgSi("UsaListasDePrecios");
        CampoEncabezado(QStringLiteral("IDLISTA"))->setVisible(listas);
        CmdLista->setVisible(listas);
      }),
      paso([&] {
        // Clears the voucher's own currency and rate, while MonedaAnterior, kept over the reset,
        // still remembers the last one confirmed. The list is moved to its first entry only if it
        // has any.
        c.MonedaCpte.clear();
        c.CotizacionCpte = vb::Currency();
        if (CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo CargaMonedaCotizacion"));
      }),
      paso([&] { CampoEncabezado(QStringLiteral("SucursalCuenta"))->setEnabled(CfgSi("UsaSucursalCliente")); }),
      paso([&] { CampoEncabezado(QStringLiteral("PorcRecargo"))->setFocusPolicy(Qt::ClickFocus); }),
      paso([&] {
        c.SaldoCliente = vb::Currency();
        c.LimiteCredito = vb::Currency();
      }),
      paso([&] {
        cmdAbrirInfoRep->setVisible(false);
        frmInfoRep->setVisible(false);
      }),
      paso([&] {
        ui::Button& reposicion = TBPedidos->Buttons(QStringLiteral("Reposicion"));
        if (FNTC().compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0) {
          // The second half of the test keeps an empty CuentaCtroDist from matching an empty
          // account box.
          if (vb::Trim(CampoEncabezado(QStringLiteral("CUENTA"))->text()) == c.CuentaCtroDist &&
              !c.CuentaCtroDist.isEmpty()) {
            // Buttons 2 and 3 are the ones tested by the kept-date and fixed-customer steps, which
            // have already run here, so pressing them can affect those steps only from a later
            // call.
            TbarImp->Buttons(2).SetValue(1);
            TbarImp->Buttons(3).SetValue(1);
          } else {
            reposicion.SetEnabled(false);
          }
        } else {
          reposicion.SetEnabled(true);
        }
      }),
      paso([&] {
        c.CreditoExcedidoAvisado = false;
        txtReparto->clear();
        // The delivery box is the voucher's own: a new voucher starts unticked, unless every
        // voucher goes out by delivery.
        if (!CfgSi("FijarEgresoPorReparto")) ChkReparto->setChecked(false);
      }),
      paso([&] {
        if (Inicio.EsRemitosReparto) {
          // Follows the step that may untick the box, so that in this mode it ends ticked and the
          // operator cannot change it.
          ChkReparto->setEnabled(false);
          ChkReparto->setChecked(true);
          ChkReparto->setVisible(true);
        }
      }),
      paso([&] {
        QLineEdit* sucursal = CampoEncabezado(QStringLiteral("SUCURSAL"));
        // Fills the branch only if it is still empty, so a value put there by a step after the
        // clearing is respected.
        if (!vb::Trim(Inicio.SucursalActual).isEmpty() && sucursal->text().isEmpty()) sucursal->setText(Inicio.SucursalActual);
      }),
      paso([&] { LblUneg->setText(sesion.UnidadNegocioActual); }),
      paso([&] {
        CampoEncabezado(QStringLiteral("IdDeposito"))->setText(vb::Trim(ModGlobal::DepositoUsuario(sesion.UsuarioActual)));
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo ObtieneDepositoDefault"));
      }),
      paso([&] {
        ModGlobal::RegistraAccionCpte(QString(), QString(), QString(), false, true);
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo RegistraBuchonCancelar"));
      }),
      paso([&] { PctPercepciones->setVisible(ModGlobal::EsAgenteRetPerc()); }),
      paso([&] { c.VentaContado = true; }),
      paso([&] {
        if (!Inicio.HabilitaGrillaTPV) ChkCodigoBarra->setChecked(true);
      }),
      paso([&] {
        DatosEmpresaPantalla();
        perf(QStringLiteral("FrmMvVentas.Inicializa tramo DatosEmpresaPantalla"));
      }),
      paso([&] {
        QString vacio;
        MensajeMedio(vacio);
      }),
      paso([&] { perf(QStringLiteral("FrmMvVentas.Inicializa fin")); }),
      paso([&] { Normalizacolorskin(); }),
  };
  // Until this call no step has run; only the kept payments were dealt with above.
  data::CorrerPasos(pasos, &TrasErrorInicializa);
}

// The tax authority's status on its label: the last check, reused when less than 300 seconds old,
// or what the last call to the service found.
void FrmMvVentas::MuestraEstadoARCA() {
  // Without the label the service is not asked at all.
  if (!LblEstadoARCA) return;
  EstadoARCA& arca = ServiciosComprobante::Actual().ARCA();
  EstadoARCAInfo estado;
  // The result picks only the colour, green for true and red for false; the text and the tooltip
  // come from estado, which the call fills and which must therefore be read after it.
  const bool ok = arca.IniciaVerificacionARCA(estado, 0, QString(), 300, 0);
  LblEstadoARCA->setText(arca.TextoEstadoARCA(estado));
  LblEstadoARCA->setToolTip(arca.DetalleEstadoARCA(estado));
  LblEstadoARCA->setAutoFillBackground(true);
  LblEstadoARCA->setStyleSheet(ok ? QStringLiteral("background-color: rgb(192,255,192); color: black; font-weight: bold;")
                                  : QStringLiteral("background-color: rgb(255,128,128); color: black; font-weight: bold;"));
  // The status text varies in length, so the label is resized to fit it once text and style are
  // set.
  LblEstadoARCA->adjustSize();
}

}  // namespace voucher
