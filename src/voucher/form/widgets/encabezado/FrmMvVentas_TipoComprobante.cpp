// FrmMvVentas and its voucher type: the folding of the chosen entry of CmbTC (FNTC), the
// header rules of the type (DetalleAplicacion), the selection and entry states (DetalleOn), the
// type list's events, the type and code helpers, and the header's tab order.
#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "common/sql/Registros.h"
#include "controls/widgets/TeclasRetenidas.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/OrdenTabulacion.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

QLineEdit* FrmMvVentas::CampoEncabezado(const QString& dataField) const {
  const int i = CamposPorDataField.Indice(dataField, TXTFIELDS);
  return i < 0 ? nullptr : TXTFIELDS[static_cast<size_t>(i)];
}

int FrmMvVentas::IndiceEncabezado(const QString& dataField) const {
  return CamposPorDataField.IndiceObligado(dataField, TXTFIELDS);
}

// ---- the base type ------------------------------------------------------------------------

QString FrmMvVentas::FNTC() {
  gCmnCpte().esElectronica = false;
  const VarianteTipo v = PliegaTipo(CmbTC->currentText(), Inicio.EsModificacionFacturas);
  AplicaVarianteTipo(v, Comprobante, Inicio);
  if (v.EsRemitoProformaContado) {
    if (QLineEdit* suc = CampoEncabezado(QStringLiteral("Sucursal"))) suc->setText(QStringLiteral("9999"));
  }
  return v.base;
}

// ---- header rules of the type --------------------------------------------------------------

// The delivery box: offered for a type that takes stock out (from the voucher it applies and the
// source type shown beside it), and for the credit notes of "IncluirEnRepartoNC"; hidden and
// unticked otherwise.
bool FrmMvVentas::RepartoOfrecido() const { return ChkReparto && ChkReparto->isVisibleTo(this); }

bool FrmMvVentas::RepartoTildado() const { return ChkReparto && ChkReparto->isChecked(); }

QString FrmMvVentas::TextoReparto() const { return txtReparto ? txtReparto->text() : QString(); }

void FrmMvVentas::PoneReparto(bool tildado, const QString& texto) {
  // A note already on a delivery run, and the delivery start modes, keep the box as they fixed it.
  if (!Entrega.RemitoEnReparto && !Inicio.EsRemitosReparto && !Inicio.EsRemitoTR) {
    OfreceReparto();
    if (ChkReparto->isVisibleTo(this) && ChkReparto->isEnabled()) ChkReparto->setChecked(tildado);
  }
  if (txtReparto && txtReparto->isEnabled()) txtReparto->setText(texto);
}

void FrmMvVentas::OfreceReparto() {
  const QString tipo = FNTC();
  const bool egreso = cabecera::EsEgresoStock(tipo, tipo, !ClaveAplicadaDelEncabezado(*this).Vacia(), lblTC->text());
  const bool aplicaReparto = egreso || ((Igual(tipo, "NC") || Igual(tipo, "NCFP")) && CfgSi("IncluirEnRepartoNC"));
  if (aplicaReparto && CfgSi("UsaModuloRepartos")) {
    ChkReparto->setVisible(true);
    if (CfgSi("FijarEgresoPorReparto")) {
      ChkReparto->setChecked(true);
      ChkReparto->setEnabled(false);
    } else {
      ChkReparto->setEnabled(true);
    }
  } else {
    ChkReparto->setChecked(false);
    ChkReparto->setVisible(false);
  }
}

void FrmMvVentas::DetalleAplicacion() {
  const QString tipo = FNTC();
  auto& sesion = ModGlobal::Estado();
  // 1. The totals engine takes the type and re-reads the company's VAT.
  Totales().mTc = tipo;
  Totales().mUnegocio = sesion.UnidadNegocioActual;
  Totales().VerAlicIVA();
  // 2. The SME rejection mark.
  ChkMiPymeRechazado->setVisible(Igual(tipo, "NC") && Comprobante.EsFacturaCreditoMiPyme);
  // 3. The final-consumer account.
  QLineEdit* cuenta = CampoEncabezado(QStringLiteral("CUENTA"));
  const QString consumidorFinal = vb::Trim(Cfg("CuentaConsunmidorFinal"));
  QString candidato = consumidorFinal;
  if (Inicio.EsSoloNotasPedidoCD) {
    candidato = Comprobante.CuentaCtroDist;
    cuenta->setText(candidato);
  }
  // 4. The applied-voucher caption.
  QLabel* aplicacion = nullptr;
  for (QLabel* l : lblTitulo) {
    if (util::TieneDataField(l, QStringLiteral("Aplicacion"))) aplicacion = l;
  }
  const bool asociado = Igual(tipo, "FC") || Igual(tipo, "FP") || Igual(tipo, "TK") || Igual(tipo, "TKFC");
  if (aplicacion != nullptr) aplicacion->setText(asociado ? QStringLiteral("Cpte Asoc.") : QStringLiteral("Aplicacion"));
  lblTC->setVisible(asociado);
  const bool contado =
      Igual(tipo, "TK") || ((Igual(tipo, "FC") || Igual(tipo, "TKFC")) && Comprobante.EsFacturaContado);
  if (asociado && contado && CuentaSinCliente(cuenta->text(), sesion.TituloClientes)) cuenta->setText(candidato);
  // 5. With the key set, every type takes it on a header without a customer.
  if (!consumidorFinal.isEmpty() && CuentaSinCliente(cuenta->text(), sesion.TituloClientes)) cuenta->setText(candidato);
  // 6. VAT-exemption boxes.
  const bool exentos = EsTipoProforma(tipo) && !Comprobante.RobaIvaProforma;
  for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) c->setChecked(exentos);
  // 7. The delivery box.
  OfreceReparto();
  // 8. Order taking.
  TBPedidos->Buttons(QStringLiteral("TomaPedido")).SetEnabled(Igual(tipo, "NP"));
  // 9. Customer or supplier tables.
  if (!ModoConTablasPropias(sesion.gParametroAdicional)) {
    const bool cuentaYOrden = EsFacturaCuentaYOrden(CmbTC->currentText(), tipo);
    if (cuentaYOrden) {
      Inicio.TablasCuenta = {QStringLiteral("C"), QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("VT_Proveedores")};
    } else {
      Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    }
    Inicio.EsDebitosProveedores = cuentaYOrden;
  }
  // 10. Delivery start modes.
  if (Inicio.EsRemitosReparto) {
    ChkReparto->setEnabled(false);
    ChkReparto->setChecked(true);
    ChkReparto->setVisible(true);
  }
  if (Inicio.EsRemitoTR) {
    ChkReparto->setVisible(false);
    ChkReparto->setChecked(false);
  }
  menus_->MuestraEntregas(Inicio.EsRemitoTR);
  TbrCargaCpte->Buttons(8).SetVisible(Inicio.EsRemitoTR);
  // 11. Spare-parts and maintenance shipments.
  if (Inicio.EsEnvioRepuesto || Inicio.EsEnvioMantenimiento) {
    for (int b = 1; b <= 8; ++b) {
      TbrCargaCpte->Buttons(b).SetEnabled(false);
      TbrCargaCpte->Buttons(b).SetVisible(false);
    }
    TbrCargaCpte->Buttons(2).SetEnabled(true);
    TbrCargaCpte->Buttons(2).SetVisible(true);
    menus_->DeshabilitaPendientes();
  }
  // 12. The default print destination of the type and the letter it is chosen by.
  LblDestinoDefault->setText(QStringLiteral("Destino: ") + ServiciosValidacion::Actual().ObtieneImpresoraComprobante(
                                                                 tipo, LetraDestino(tipo, Inicio.EsRemitoTR)));
  // 13. The credit-note password.
  const QString tipoActual = FNTC();
  if ((Igual(tipoActual, "NC") || Igual(tipoActual, "NCFP")) && Comprobante.ClaveNCAceptada.isEmpty() &&
      !Comprobante.ClaveCancelarTPV.isEmpty() && Comprobante.PedirClaveNC) {
    if (Comprobante.RecalculandoLineas) return;
    forms::FrmInputContrasenia clave(this);
    clave.setObjectName(QStringLiteral("FrmInputContrasenia"));
    clave.ImgCandado->setVisible(true);
    clave.txtfields->clear();
    ui::Operador::Actual().ShowModal(&clave, QStringLiteral("FrmInputContrasenia"));
    QString tecleada = vb::Trim(clave.txtfields->text());
    clave.txtfields->clear();  // the typed password goes no further than the comparison
    const bool acepto = clave.iAcepto;
    const bool correcta = acepto && tecleada.compare(Comprobante.ClaveCancelarTPV, Qt::CaseInsensitive) == 0;
    if (correcta) Comprobante.ClaveNCAceptada = tecleada;
    tecleada.fill(QLatin1Char(' '));
    tecleada.clear();
    if (!correcta) {
      if (acepto) {
        ui::Operador::Actual().MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical,
                                      QStringLiteral("ATENCION"));
      }
      // Back to the invoice: a credit note never stays on screen without its password.
      const int factura = ObtieneIndexTC(QStringLiteral("FC"));
      const bool hayFactura = factura >= 0 && factura < CmbTC->count() &&
                              Igual(PliegaTipo(CmbTC->itemText(factura)).base, "FC");
      CmbTC->setCurrentIndex(hayFactura ? factura : -1);
      if (acepto) return;
    }
  }
  // 14. Numbering.
  if (!Comprobante.RecalculandoLineas) AsignarNumeroComprobante(false);
}

// ---- selection and entry states ------------------------------------------------------------

void FrmMvVentas::DetalleOn(bool Habilitar) {
  auto* bar = UtilTql1;
  if (Habilitar) {
    bar->SetPlanillaEnabled(true);
    for (QLineEdit* t : TXTFIELDS) {
      t->setEnabled(util::TieneDataField(t, QStringLiteral("DocumentoTipo")) || !Comprobante.EncabezadoBloqueado);
    }
    bar->SetNuevoEnabled(false);
    bar->SetCancelarEnabled(true);
    bar->SetBorrarEnabled(false);
    bar->SetGrabarEnabled(true);
    bar->SetCerrarEnabled(false);
    // A header locked by the load of its source keeps these disabled too.
    for (const char* campo : {"Fecha", "IdCond_Cpra_Vta", "Nombre", "DOMICILIO", "IDPROVINCIA", "CODIGOPOSTAL",
                              "LOCALIDAD", "TELEFONO", "CONDICIONIVA", "DOCUMENTONUMERO"}) {
      if (QLineEdit* t = CampoEncabezado(QString::fromLatin1(campo))) t->setEnabled(!Comprobante.EncabezadoBloqueado);
    }
  } else {
    for (QLineEdit* t : TXTFIELDS) t->setEnabled(false);
    FrmEnc->setEnabled(true);
    TXTFIELDS[0]->setEnabled(true);
    bar->SetNuevoEnabled(true);
    bar->SetBorrarEnabled(false);
    bar->SetGrabarEnabled(false);
    bar->SetCancelarEnabled(false);
    bar->SetCerrarEnabled(true);
  }
  if (!Inicio.EsComodato) CmbTC->setEnabled(true);
  TbrCargaCpte->SetEnabled(true);
  TbarImp->SetEnabled(true);
  bar->SetReporteEnabled(false);
  const QString tipo = FNTC();
  const bool aplicado = !Igual(tipo, "FP") && !Igual(tipo, "FC") && !Inicio.EsModificacionFacturas;
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) CampoEncabezado(QString::fromLatin1(campo))->setEnabled(aplicado);
  if (!Comprobante.EsModoTrabajoTPV) {
    TbrCargaCpte->SetVisible(Igual(tipo, "FC") || Igual(tipo, "FP") || Igual(tipo, "RM") || Igual(tipo, "TKFC") ||
                             Igual(tipo, "NP"));
  }
  TbrCargaCpte->Buttons(5).SetVisible(false);
  TbrCargaCpte->Buttons(6).SetVisible(false);
  auto boton = [this](int b) -> ui::Button& { return TbrCargaCpte->Buttons(b); };
  if (Igual(tipo, "RM")) {
    boton(2).SetVisible(false);
    boton(3).SetVisible(false);
  } else if (Igual(tipo, "FC")) {
    boton(5).SetVisible(true);
    boton(6).SetVisible(true);
    if (CampoEncabezado(QStringLiteral("CUENTA"))->text().compare(Comprobante.CuentaCtroDist, Qt::CaseInsensitive) == 0) {
      boton(4).SetVisible(false);
    }
  } else if (Igual(tipo, "NP")) {
    for (int b : {2, 3, 4}) boton(b).SetVisible(false);
  } else {
    boton(3).SetVisible(true);
    boton(4).SetVisible(true);
  }
  if (Inicio.EsDebitosProveedores) {
    TbrCargaCpte->SetVisible(true);
    TbrCargaCpte->SetEnabled(true);
    boton(5).SetVisible(true);
    for (int b : {4, 3, 2, 1}) boton(b).SetVisible(false);
  }
  FrmDetalle->setEnabled(Habilitar);
  FrmObserv->setEnabled(Habilitar);
  CampoEncabezado(QStringLiteral("Concepto"))->setEnabled(true);
  if (EsTipoProforma(tipo)) {
    for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) c->setChecked(!Comprobante.RobaIvaProforma);
  }
  if (Comprobante.EsFacturaAnticipo) {
    TbrCargaCpte->SetVisible(false);
    SSTab1->SetTabVisible(0, false);
    SSTab1->SetTabVisible(1, false);
    SSTab1->SetTabVisible(2, true);
  } else {
    SSTab1->SetTabVisible(0, Comprobante.UsaServicios);
    SSTab1->SetTabVisible(1, Comprobante.UsaArticulos);
    SSTab1->SetTabVisible(2, Comprobante.UsaOtrosConceptos);
  }
  CampoEncabezado(QStringLiteral("PorcRecargo"))->setEnabled(Inicio.PuedeAplicarRecargos);
  CampoEncabezado(QStringLiteral("CLASEPR"))->setEnabled(ModGlobal::Estado().ModificaCPrecioVentas);
  CampoEncabezado(QStringLiteral("IDLISTA"))->setEnabled(Inicio.EsDevolucionProveedores || Inicio.PuedeModificarLista);
  CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA"))->setEnabled(Inicio.PuedeModificarCondicionVenta);
}

// ---- the type list's events ----------------------------------------------------------------

// Print and message switches of the base type, per workstation and user (KV000pr.INI).
void FrmMvVentas::LeeConmutadoresImpresion() {
  const QString tipo = FNTC();
  const QString clave = ModGlobal::Estado().ClavePCUsuario;
  const QString archivo = QStringLiteral("KV000pr.INI");
  data::IgnoraErrores([&] {  // an unreadable INI file leaves the switch up
    const double v = util::TextoANumero(util::LeeIni(archivo, clave + QStringLiteral("ImpresionVentas"), tipo));
    TbarImp->Buttons(1).SetValue(static_cast<int>(std::nearbyint(v)));
    UtilTql1->SetImpresoraChecked(TbarImp->Buttons(1).Value() != 0);
  });
  data::IgnoraErrores([&] {  // likewise
    const double v = util::TextoANumero(util::LeeIni(archivo, clave + QStringLiteral("MensajeVentas"), tipo));
    TbarImp->Buttons(5).SetValue(static_cast<int>(std::nearbyint(v)));
    UtilTql1->SetCompartirChecked(TbarImp->Buttons(5).Value() != 0);
  });
}

bool FrmMvVentas::SucursalElectronica(const QString& sucursal) const {
  const QString s = vb::Trim(sucursal);
  if (s.isEmpty()) return false;
  if (!vb::Trim(Inicio.PuntoVentaFE).isEmpty() && util::TextoANumero(Inicio.PuntoVentaFE) == util::TextoANumero(s)) return true;
  return ChequeosComprobante::PuntoVentaElectronico(s);
}

void FrmMvVentas::CmbTC_Click() {
  // Every step is attempted on its own: a failing one is skipped without a message.
  QString tipo;
  data::IgnoraErrores([&] { UtilTql1->SetConsultaEnabled(false); });
  data::IgnoraErrores([&] { tipo = FNTC(); });
  data::IgnoraErrores([&] {
    if (Comprobante.EsComprobanteElectronico) {
      SucursalEFC();
    } else if (SucursalElectronica(TextoCampo(QStringLiteral("SUCURSAL")))) {
      // A voucher on paper chosen after an electronic one takes its own point of sale and number,
      // as when it is chosen first: the electronic point of sale is kept for electronic vouchers.
      PoneCampo(QStringLiteral("SUCURSAL"), QString());
      AsignarNumeroComprobante(false);
    }
  });
  data::IgnoraErrores([&] {
    if (Igual(tipo, "FP")) LecturasDeCabecera().SucursalFP();
  });
  data::IgnoraErrores([&] { DetalleAplicacion(); });
  data::IgnoraErrores([&] { LeeConmutadoresImpresion(); });
  data::IgnoraErrores([&] { setWindowTitle(CaptionCarga(CmbTC->currentText(), Inicio.EsModificacionFacturas)); });
  data::IgnoraErrores([&] { DetalleOn(false); });
  data::IgnoraErrores([&] {
    if (Igual(tipo, "NP") && CfgSiSinBlancos("valida_recomendadopor_NP")) {
      lblTituloRecomendadoPor->setText(QStringLiteral("Recomendado Por"));
    }
  });
}

void FrmMvVentas::CmbTC_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  // Enter moves on, and the steps below let pending events run (a configuration read does): the
  // keys typed after the Enter are held and handed to the field the focus lands in at the end,
  // not to the control the focus passes on its way there.
  std::optional<controls::TeclasRetenidas> retenidas;
  if (KeyCode == ui::vbKeyReturn) retenidas.emplace(this);
  // The list is browsed with the arrows only; Delete and Backspace step back; Enter moves on.
  auto mueve = [this](int paso) {
    const int i = CmbTC->currentIndex() + paso;
    if (i >= 0 && i < CmbTC->count()) CmbTC->setCurrentIndex(i);
  };
  switch (KeyCode) {
    case ui::vbKeyReturn:
      data::IgnoraErrores([&] {  // a focus that cannot move stays
        int k = ui::vbKeyReturn;
        util::AvanzaFoco(CmbTC, k);
      });
      break;
    case ui::vbKeyLeft:
    case ui::vbKeyUp:
    case ui::vbKeyDelete:
    case ui::vbKeyBack:
      mueve(-1);
      KeyCode = 0;
      break;
    case ui::vbKeyRight:
    case ui::vbKeyDown:
      mueve(1);
      KeyCode = 0;
      break;
    case ui::vbKeyTab:
    case ui::vbKeyShift:
    case ui::vbKeyControl:
    case ui::vbKeyMenu:
      break;  // focus moves and modifiers are the window's, not the list's
    default:
      KeyCode = 0;
      break;
  }
  data::IgnoraErrores([&] { DetalleAplicacion(); });
  if (KeyCode == ui::vbKeyReturn && Inicio.IndiceCampoActual == 0) {
    data::IgnoraErrores([&] {  // a disabled account field keeps the focus where it is
      QLineEdit* cuenta = TXTFIELDS[0];
      cuenta->setFocus();
      cuenta->setSelection(0, static_cast<int>(vb::Trim(cuenta->text()).size()));
    });
  }
}

void FrmMvVentas::CmbTC_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyBack) KeyAscii = 0;
}

// ---- type and code helpers -----------------------------------------------------------------

int FrmMvVentas::ObtieneIndexTC(const QString& TC) const {
  const QString buscado = vb::Trim(TC);
  for (int i = 0; i < CmbTC->count(); ++i) {
    if (CodigoDeEntrada(CmbTC->itemText(i).toUpper()).compare(buscado, Qt::CaseInsensitive) == 0) return i;
  }
  return 0;
}

void FrmMvVentas::BuscaCpteDefault() {
  QString defecto;
  data::IgnoraErrores([&] {  // a failing read leaves no default
    defecto = vb::Trim(ModGlobal::Cfg(util::NombrePC().toUpper() + QStringLiteral("_GOUR_CPTE_PC")));
  });
  data::IgnoraErrores([&] {  // likewise
    if (defecto.isEmpty() && CfgSi("USAFCELECTRONICA")) defecto = QStringLiteral("eFC");
  });
  data::IgnoraErrores([&] {  // an empty list selects nothing
    if (!defecto.isEmpty()) {
      CmbTC->setCurrentIndex(ObtieneIndexTC(defecto));
      return;
    }
    for (int i = 0; i < CmbTC->count(); ++i) {
      if (CodigoDeEntrada(CmbTC->itemText(i)).isEmpty()) {
        CmbTC->setCurrentIndex(i);
        return;
      }
    }
    if (CmbTC->count() > 0) CmbTC->setCurrentIndex(0);
  });
}

QString FrmMvVentas::LetraEfectiva(const QString& Letra) {
  QLineEdit* letra = CampoEncabezado(QStringLiteral("LETRA"));
  if (letra != nullptr && vb::Trim(letra->text()).toUpper() == QLatin1String("C")) return QStringLiteral("C");
  return Letra;
}

void FrmMvVentas::MensajeMedio(QString& Texto) {
  lblmorvel->clear();
  lblmorvel->setVisible(false);
  if (!Inicio.FacturacionPedidosMorvel && !Inicio.FacturacionPedidosKelto) return;
  auto colores = [this](const QString& fondo, const QString& letra) {
    lblmorvel->setAutoFillBackground(true);
    lblmorvel->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(fondo, letra));
  };
  lblmorvel->setText(QStringLiteral("  ") + Texto);
  colores(FrmCB->palette().color(QPalette::Window).name(), QStringLiteral("white"));
  lblmorvel->setVisible(true);
  const QString parametro = ModGlobal::Estado().gParametroAdicional;
  if (parametro.contains(QLatin1String("FacturaElectronica"), Qt::CaseInsensitive)) {
    lblmorvel->setText(QStringLiteral(" ELECTRONICA ") + Texto);
    colores(QStringLiteral("#5aa56e"), QStringLiteral("black"));  // 7251290: red 90, green 165, blue 110
  }
  if (parametro.contains(QLatin1String("FP"), Qt::CaseInsensitive)) {
    lblmorvel->setText(QStringLiteral(" PROFORMA ") + Texto);
    colores(QStringLiteral("#232323"), QStringLiteral("white"));  // 2302755
  }
}

// ---- header tab order ----------------------------------------------------------------------

std::vector<QWidget*> FrmMvVentas::OrdenTabulacionActual() {
  if (ordenTab_.empty()) {
    QWidget* w = this;
    do {
      w = w->nextInFocusChain();
      if (w != this && w->focusPolicy() & Qt::TabFocus) ordenTab_.push_back(w);
    } while (w != this && ordenTab_.size() < 2000);
  }
  return ordenTab_;
}

void FrmMvVentas::ObtieneTabIndex(bool& Leer) {
  auto& numeros = Inicio.NumerosTabulacion;
  if (Leer) {
    for (int i = 0; i < kClavesTabulacion; ++i) {
      data::IgnoraErrores([&] {  // a failing read keeps the number as it was
        const auto n = NumeroTabulacion(ModGlobal::Cfg(QStringLiteral("Sec_") + QString::fromLatin1(kCamposTabulacion[i])));
        if (n) numeros[static_cast<size_t>(i)] = *n;
      });
    }
  }
  auto control = [this](int clave) -> QWidget* {
    if (clave == 0) return CmbTC;
    if (clave == kTabServicios) return VistaMSFlexGrid1;
    if (clave == kTabArticulos) return VistaMSFlexGrid2;
    if (clave == kTabOtros) return VistaMSFlexGrid3;
    if (clave == kTabReparto) return txtReparto;
    return CampoEncabezado(QString::fromLatin1(kCamposTabulacion[static_cast<size_t>(clave)]));
  };
  std::vector<QWidget*> orden = OrdenTabulacionActual();
  bool movido = false;
  for (int clave : OrdenColocacion()) {
    const int n = numeros[static_cast<size_t>(clave)];
    QWidget* c = control(clave);
    if (n > 0 && c != nullptr) {
      ColocaEnOrden(orden, c, n - 1);
      movido = true;
    }
  }
  if (movido) {
    ordenTab_ = orden;
    for (size_t i = 1; i < orden.size(); ++i) QWidget::setTabOrder(orden[i - 1], orden[i]);
  }
  DefectosGrillas(numeros);
  data::IgnoraErrores([&] { SSTab1->SetTab(PrimeraPestana(numeros, SSTab1->Tab())); });  // a hidden tab stays as it is
}

}  // namespace voucher
